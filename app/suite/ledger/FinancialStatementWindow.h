#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

#include <QDate>
#include <QHash>

class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace ledgerapp {

// A cell of the frame rows written above a computed statement.
struct FrameCell {
    int row = 0;
    int col = 0;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool heading = false; // the large title type
};

// A computed column of a statement: its amounts come from the balances of one set, and a
// credit-side column shows a non-zero amount negated.
struct StatementColumn {
    int col = 0;
    bool creditSide = false;
    bool yearToDate = false; // the second set: the year start or the year to date
};

struct StatementDeclaration {
    QString formName;
    QString title; // the caption and the layout's title in t_orpt
    QList<double> widths;
    int signatureColumn = 0; // where the footer puts "主管："
    QList<StatementColumn> columns;
    // The balances of the first (false) or second (true) set for the panel's dates.
    std::function<qe::db::Statement(QDate start, QDate end, bool second)> balances;
    QList<FrameCell> frame;
    int periodColumn = 0;
    int currencyColumn = 0;
    int sideMargins = 340;      // twips, left and right
    bool range = false;         // the panel takes a first date as well as the last
    bool reportsErrors = false; // a failed computation is shown, not passed over
    // The frame's steps the window takes at its load and on its grid.
    bool loadsGridLayouts = false;
    bool wheelToArrowKeys = false;
    bool editsHeader = true; // a header double-click on the empty grid opens the header editor
};

// A financial statement over the stored cell layout of its title: fixed texts, account
// formulas computed from the posted balances of two sets of dates, and totals over other cells.
// "计算" shows the date panel, "执行" computes and frames the statement with its title,
// company, period and currency, "取消" hides the panel and "打印" prints the grid.
class FinancialStatementWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FinancialStatementWindow(StatementDeclaration declaration, QWidget *parent = nullptr);

    qe::widgets::Grid &spdsql() const { return *m_grid; }
    qe::widgets::DateEdit &sdate() const { return *m_start; }
    qe::widgets::DateEdit &edate() const { return *m_end; }
    void cmdok_Click();
    void cmdprint_Click();
    // The printer job name: the title followed by the period cell.
    QString jobName() const;
    // The statement as it prints: its data area as one framed table, each text running on
    // into the empty cells to its right.
    QString printedTable() const;

private:
    void Form_Load() override;
    // Puts the stored layout below `top` frame rows, with the footer row under it.
    void loadLayout(int top);
    void computeStatement();
    void computeColumn(const StatementColumn &column, const QHash<QString, double> &balances);
    double cellValue(int row, int col, int depth);
    void fillHeader();

    StatementDeclaration m_statement;
    qe::widgets::Grid *m_grid;
    QWidget *m_panel;
    qe::widgets::DateEdit *m_start;
    qe::widgets::DateEdit *m_end;
    QLineEdit *m_sql;
    int m_top = 0;
    // The computed cells, by layout row and column.
    QHash<std::pair<int, int>, double> m_values;
};

// The balance sheet (FrmABalance) and the profit statement (FrmAProfit).
QWidget *makeBalanceSheet();
QWidget *makeProfitStatement();

} // namespace ledgerapp
