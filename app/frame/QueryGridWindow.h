#pragma once

#include <QHash>

#include "FunctionWindow.h"

#include "platform/db/Statement.h"

#include <QStringList>

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qe::db {
class DbError;
class QueryRunner;
struct ResultColumns;
struct TextRows;
} // namespace qe::db
namespace qe::widgets {
class DateEdit;
}

namespace frame {

// One from/to row of a report's criteria panel: its caption and the column it narrows.
struct RangeCriterion {
    QString caption;
    QString column;
};

// A check box of the criteria panel that, ticked, narrows the report by one more condition.
struct FilterBox {
    QString name;
    QString caption;
    qe::db::Statement condition;
};

// A grouping check box of an analysis report: ticked, the result is grouped by its key and
// shows its columns ahead of the sums. Its place in the panel is given in twips.
struct GroupingBox {
    QString name;
    QString caption;
    QString key;     // the column grouped by
    QString columns; // the columns it shows: "h.F_CustNo, max(h.F_CustName) as F_CustName"
    int top = 1560;
    int left = 960;
    int width = 855;
};

// One kind of row of a report that stacks several kinds into one result ("union all"): its
// columns, tables and joins, and the columns the panel's rows narrow within it.
struct QueryPart {
    QString select;
    QString dateColumn;
    QStringList rangeColumns; // rows 2 to 4 of the panel
    QString dataRightColumn;
    // The select of the form limited by data rights where its columns differ; empty: select.
    QString limitedSelect;
};

// Where the criteria panel's controls and "查询" stand, in twips. The rows lie 360 apart, the
// captions 735 wide and "到" 255 wide; date pickers are 255 high, text boxes 285.
struct PanelLayout {
    // Empty: 4095 x 2175, or with a grouping row 4215 wide and reaching 495 below the buttons.
    QSize size;
    int firstRowTop = 120;
    int labelLeft = 120;
    int fromLeft = 960;
    int fromWidth = 1215;
    int wordLeft = 2280;
    int toLeft = 2640;
    int toWidth = 1215;
    int executeLeft = 480;
    int exitLeft = 2400;
    // "查询" on the window, and the room the resize leaves below it.
    int queryLeft = 600;
    int queryBottom = 400;
};

// The panel of the reports whose boxes stand wider: at 840 and 2760, 1335 wide, "到" at 2400.
PanelLayout widePanel(QSize size = {});

// The order Tab takes through a report window: the order its controls are made in (grid, date
// row, "查询", statement box, panel rows, "执行", "取消"), or one of two designed orders.
enum class TabOrder {
    AsMade,
    // Grid, statement box, the panel's text boxes from the last to the first, "执行", "取消",
    // the grouping boxes, the date row from its end, "查询".
    StatementBoxFirst,
    // Grid, "查询", "取消", "执行", the panel's text boxes from the first, the date row from its
    // end, the statement box.
    QueryFirst,
};

// What a report query window declares of itself.
struct QueryGridDeclaration {
    QString formName;
    QString caption;
    QString runRight;   // the right code the window's opening checks
    QString dateColumn; // the column the date row ("日期从") narrows
    // Rows 2 to 4 of the panel, in the order their conditions follow the date's.
    QList<RangeCriterion> ranges;
    // The report's columns, tables and joins, without conditions: "select h.*, i.* from ...".
    // Columns are selected by table, so the data-right join adds none.
    QString select;
    // Data rights: the kind ('C' customers, 'S' suppliers) and the column that holds the
    // customer's or supplier's number; no kind, no restriction.
    QString dataRightKind;
    QString dataRightColumn;
    // What follows the conditions: the grouping and order of the rows ("group by ... order by").
    QString groupAndOrder;
    // The headings the grid is designed with, kept (or a saved layout's) over the statement's
    // column names; none: the statement heads a grid of at most one column.
    QStringList headings;
    // The caption of the date row.
    QString dateCaption = QStringLiteral("日期从");
    // The date row's default: the month so far, or the whole current year.
    bool wholeYearDates = false;
    // The from/to texts are trimmed to decide whether a row applies; a report that compares
    // them as typed also passes them untrimmed.
    bool valuesAsTyped = false;
    // The statement heads the grid on every run, over a saved layout's headings or the columns
    // of an earlier run, each column by its name in the result and a blank.
    bool headsEveryRun = false;
    // Above 0: only that many leading result columns become static-text cells; the columns
    // after them keep the cell type they were designed or loaded with.
    int staticColumns = 0;
    // A header double-click on a filled grid sorts it and Ctrl-click totals a column; a list
    // to be followed up does neither.
    bool sortsAndTotals = true;
    // "查询" brings the panel back over the last rows instead of emptying the grid.
    bool queryKeepsRows = false;
    // Above 0: the date row is one picker, the last day a row's date may hold, preset to that
    // many days before today, under dateCaption; a filter box may take the to-picker's place.
    int cutOffDays = 0;
    std::optional<FilterBox> filterBox;
    // An analysis report: its grouping boxes ("分组", one at least ticked for a run) and the
    // sums that follow the ticked boxes' columns; its select is then the "from ..." part.
    QList<GroupingBox> groupings;
    QString sums;
    // Above 0: an analysis comparing the chosen period, shorter than that many days, with the
    // one that many days earlier. Its groups are those of both periods and the days between;
    // comparedFigures are its columns after the groups' own, over the earlier period's sums
    // (qn) and the chosen period's (jn).
    int comparedDays = 0;
    QString comparedFigures;
    // Result columns, counted from the last (1), shown as "#.##": two decimals at most, the
    // decimal separator always written, no nought before it.
    QList<int> twoDecimalColumns;
    // A report of several kinds of row declares them here; each is narrowed by the panel on its
    // own columns, and select, dateColumn, the ranges' columns and dataRightColumn go unread.
    QList<QueryPart> parts;
    PanelLayout panel;
    TabOrder tabOrder = TabOrder::AsMade;
    // The statement box stands over the grid at the window's top right, where it is seen once
    // the window is as wide as its design; otherwise it lies behind the grid.
    bool statementBoxShown = false;
    // The names a window's design gives the frame's controls, by the frame's name ("txtRqS",
    // "cmdquery", "Label5" ...); a control not named here keeps the frame's.
    QHash<QString, QString> controlNames;
};

// The report query window: a criteria panel over a read-only result grid. "执行" composes the
// report's one statement from the panel (every value bound) and starts it on a query runner of
// its own, so the window stays alive while the rows come: they show batch by batch, the rows
// read so far are counted beside "查询", and "停止" stops the server's query, keeping the rows
// already shown. The result ends with an empty totals row; a result lists its first 32,766 rows,
// and a longer one stops there with the overflow message. The columns keep the widths they were
// designed or saved with. "查询" empties the grid (stopping a
// run) and shows the panel again; "取消" closes, stopping a run too. A header double-click sorts
// the result rows (the totals row stays last) or, on an empty grid, opens the header editor;
// Ctrl with the left button in the totals row totals the column above.
class QueryGridWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &grid() const { return *m_grid; }
    QFrame &panel() const { return *m_panel; }
    // The date row's pickers and "查询", whatever the window's design names them.
    qe::widgets::DateEdit &dateFrom() const { return *m_dateFrom; }
    qe::widgets::DateEdit &dateTo() const { return *m_dateTo; }
    QPushButton &queryButton() const { return *m_query; }
    // The statement of the last run, with its bound values; its text is in the statement box.
    const qe::db::Statement &statement() const { return m_statement; }
    // Whether a run's rows are still coming.
    bool isRunning() const;
    // The names of the last result's columns, as the statement gives them.
    const QStringList &resultColumns() const { return m_resultColumns; }

    void cmdok_Click();
    void cmdquery_Click();
    // Stops the run: the server's query ends and the rows shown so far stay.
    void cmdstop_Click();
    // Double-click on a grid cell; row 0 is the header row.
    void spdsql_DblClick(int col, int row);
    // A mouse press in the grid, by the button and the keys held.
    void spdsql_MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift);

Q_SIGNALS:
    // A run has ended: all its rows are shown, it was stopped, or it failed.
    void runEnded();

protected:
    explicit QueryGridWindow(QueryGridDeclaration declaration, QWidget *parent = nullptr);

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load() override;
    void LoadQueryGrid();
    // The report's statement for the panel as it stands, within the user's data rights.
    qe::db::Statement composeStatement() const;
    // The columns and keys of the ticked grouping boxes, in the order of the declaration.
    struct Grouping {
        QStringList columns;
        QStringList keys;
    };
    Grouping tickedGroupings() const;
    // The date row's days; the first day of a cut-off is a null date.
    QDate firstDay() const;
    QDate lastDay() const;
    // The report's parts, each led by `leading` (the grouping's columns, or none), narrowed by
    // the panel between two days (a null first day: open), within the user's data rights when
    // limited, grouped, and stacked with "union all".
    qe::db::Statement narrowed(const QString &leading, const QString &groupBy, const QDate &first,
                               const QDate &last, bool limited) const;
    // A run's rows as they come, the first ones shaping the grid's columns; its end adds the
    // totals row.
    void showRows(const qe::db::TextRows &rows);
    void shapeColumns();
    void endRun();
    // Writes the figures of the two-decimal columns of rows first to last through "#.##".
    void showTwoDecimals(int first, int last);
    void addRangeRow(int row, const QString &caption, QWidget *from, QWidget *to);
    void orderTabs(QWidget *exit);

    QueryGridDeclaration m_report;
    qe::db::Statement m_statement;
    // The grid's sort key order: 0 before the first sort, 1 ascending, 2 descending.
    int m_sortOrder = 0;

    qe::widgets::Grid *m_grid;
    QFrame *m_panel;
    qe::widgets::DateEdit *m_dateFrom;
    qe::widgets::DateEdit *m_dateTo;
    QList<std::pair<QLineEdit *, QLineEdit *>> m_rangeBoxes;
    // The declared parts, or the one part of a report with a single select.
    QList<QueryPart> m_parts;
    QCheckBox *m_filterBox = nullptr;
    QList<QCheckBox *> m_groupingBoxes;
    QPushButton *m_query;
    QPlainTextEdit *m_sqlBox;
    QPushButton *m_execute = nullptr;
    // The run of the statement, and what the window knows of it.
    qe::db::QueryRunner *m_runner;
    QLabel *m_progress;
    QPushButton *m_stop;
    QStringList m_resultColumns;
    bool m_shaped = false; // the run's first rows have shaped the grid's columns
    bool m_overflowed = false; // the run stopped at the row counter's end
};

} // namespace frame
