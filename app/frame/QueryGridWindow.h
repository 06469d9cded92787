#pragma once

#include "FunctionWindow.h"

#include "platform/db/Statement.h"

class QCheckBox;
class QSqlRecord;
class QFrame;
class QLineEdit;
class QPushButton;

namespace qe::widgets {
class DateEdit;
}

namespace frame {

// One from/to row of a report's criteria panel: its caption and the column it narrows.
struct RangeCriterion {
    QString caption;
    QString column;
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

// A box of the grouping row ("分组"). Ticked, its columns lead the select list and its key
// column joins the grouping, both in the order of the boxes.
struct GroupingBox {
    QString name;
    QString caption;
    QString columns;
    QString key;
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
    // A report of several kinds of row declares them here; each is narrowed by the panel on its
    // own columns, and select, dateColumn, the ranges' columns and dataRightColumn go unread.
    QList<QueryPart> parts;
    // A report that sums its rows by the boxes ticked in a grouping row. Its select then holds
    // what follows the group columns: the measures and the tables ("sum(...) as ... from ...").
    QList<GroupingBox> groupings;
    // Whether every run heads the grid with the result's columns, whatever columns it had.
    bool headsEachRun = false;
    // The result columns whose numbers show with at most two decimals and no leading zero.
    QStringList twoDecimalColumns;
    // Whether the default date range comes from the workstation's clock, not the server's.
    bool datesFromWorkstation = false;
};

// The report query window: a criteria panel over a read-only result grid. "执行" composes the
// report's one statement from the panel (every value bound), runs it and shows every row of
// the result with an empty totals row after them; "查询" empties the grid and shows the panel
// again; "取消" closes. A header double-click sorts the result rows (the totals row stays
// last) or, on an empty grid, opens the header editor; Ctrl with the left button in the totals
// row totals the column above.
class QueryGridWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &grid() const { return *m_grid; }
    QFrame &panel() const { return *m_panel; }
    // The statement of the last run, with its bound values; its text is in the statement box.
    const qe::db::Statement &statement() const { return m_statement; }

    void cmdok_Click();
    void cmdquery_Click();
    // Double-click on a grid cell; row 0 is the header row.
    void spdsql_DblClick(int col, int row);
    // A mouse press in the grid, by the button and the keys held.
    void spdsql_MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift);

protected:
    explicit QueryGridWindow(QueryGridDeclaration declaration, QWidget *parent = nullptr);

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void LoadQueryGrid();
    // The report's statement for the panel as it stands, within the user's data rights.
    qe::db::Statement composeStatement() const;
    void addRangeRow(int row, const QString &caption, QWidget *from, QWidget *to);
    void addGroupingRow();
    // One kind of row of the statement, narrowed by the panel as it stands.
    qe::db::Statement composePart(const QueryPart &part, bool limited) const;
    void showTwoDecimals(const QSqlRecord &fields);

    QueryGridDeclaration m_report;
    qe::db::Statement m_statement;
    // The grid's sort key order: 0 before the first sort, 1 ascending, 2 descending.
    int m_sortOrder = 0;

    qe::widgets::Grid *m_grid;
    QFrame *m_panel;
    qe::widgets::DateEdit *m_dateFrom;
    qe::widgets::DateEdit *m_dateTo;
    QList<std::pair<QLineEdit *, QLineEdit *>> m_rangeBoxes;
    QList<QCheckBox *> m_groupingBoxes;
    QPushButton *m_query;
    QLineEdit *m_sqlBox;
};

} // namespace frame
