#pragma once

#include "app/frame/FindsByKey.h"
#include "app/frame/FunctionWindow.h"
#include "platform/widgets/GridColumn.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// How a criterion narrows the list.
enum class Match {
    Equals,    // its text (a list's chosen text), trimmed and not blank: the column equals it
    Position,  // an item chosen: the column equals the item's position, 1 for the first
    Range,     // a from and a to box (as typed; blank when only blanks): between both, or equal
               // to the one given
    DateRange, // a from and a to date: the column lies between them, the whole of both days
    Value      // none of its own: the fixed condition takes its value
};

// Where a date criterion starts when the window opens.
enum class DateStart { None, Today, FirstOfMonth, FirstOfYear, LastOfYear };

// A criterion of the panel: its control (a text box, a list with its items or the items a
// statement reads at load, an editable list, or a date), its label and how it narrows the
// rows; a range has a second control, labelled "到".
struct Criterion {
    enum class Kind { Text, List, EditableList, Date };
    QString name;
    QString label;
    Kind kind = Kind::Text;
    QString column;
    Match match = Match::Equals;
    QStringList items;
    QString itemsFrom; // a statement whose first column's values the list gets at load
    QString toName;
    DateStart start = DateStart::None;
    DateStart toStart = DateStart::None;
};

// How a run fills the grid.
enum class Fill {
    Headed,          // the result's columns, headed by their names, as static text
    HeadedTimesOnly, // the same, with the times of timeColumns shown as times of day alone
    Designed         // the grid keeps its design's columns, headers and formats
};

// One report list: name, caption and run right, whether it has the criteria button "查询",
// whether it runs as it opens, its criteria, its statement ("select ... from ...") with the
// fixed condition that begins its where-clause (its values: "@user" the logged-in user, or a
// criterion's name for its value), the ordering, the column of the customer whose data
// rights limit it, the fill, and the window a row's double-click opens on column 1.
struct ReportListDeclaration {
    QString name;
    QString caption;
    QString rightCode;
    bool criteriaButton = true;
    bool runsAtLoad = false;
    QList<Criterion> criteria;
    QString select;
    QString where = QStringLiteral("1=1");
    QStringList whereValues;
    QString order;
    QString customerRightsColumn;
    Fill fill = Fill::Headed;
    QList<int> timeColumns;
    QList<qe::widgets::GridColumn> design;
    QString target;
};

// The report list window: a criteria panel (Picture1) over a read-only result grid (spdsql),
// "执行" composing the statement from the criteria with every value bound, filling the grid
// and hiding the panel, "查询" showing it again, "取消" closing the window; a double-click on
// a row opens the row's record in its document window, one on the header of the empty grid
// the header editor.
class ReportListWindow : public frame::FunctionWindow, public frame::RunsOnCriterion {
    Q_OBJECT
public:
    explicit ReportListWindow(ReportListDeclaration declaration, QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QFrame &panel() const { return *m_panel; }
    QPlainTextEdit &statement() const { return *m_sql; }
    QWidget &criterion(const QString &name) const;

    // The run command: the statement from the criteria, the grid filled, the panel hidden.
    void cmdok_Click();
    void cmdcx_Click();
    // The criterion's text set, then the list run.
    void runOn(const QString &criterion, const QString &text) override;
    // Runs the statement of txtSql with the values the run command bound and fills the grid;
    // a failing statement leaves the grid as it was, without a word.
    void FillGrid(const QVariantList &values);

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centrePanel();

    ReportListDeclaration m_report;
    qe::widgets::Grid *m_grid;
    QFrame *m_panel;
    QPlainTextEdit *m_sql;
    QPushButton *m_query = nullptr;
};

// The report lists of the suite's CRM, service, employee and sales areas.
QList<ReportListDeclaration> opportunityReports();
QList<ReportListDeclaration> activityReports();
QList<ReportListDeclaration> employeeReports();
QList<ReportListDeclaration> serviceCallReports();
ReportListDeclaration openSalesOrderReport();

} // namespace suiteapp
