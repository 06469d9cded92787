/*
 * Shows a ledger statement in a grid and prints it; a StatementDeclaration holds what differs
 * between the balance sheet and the profit statement. A run loads the layout texts from t_orpt,
 * replaces account formulas by sums of ledger balances, then resolves the totals, and last writes
 * the title rows and header. Layout rows and grid rows differ by m_top. m_values holds the
 * computed amounts by layout cell; totals and printing both read it, and each layout load clears
 * it.
 */
#include "FinancialStatementWindow.h"

#include "StatementLayout.h"

#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using qe::db::Statement;
using qe::widgets::Grid;
using qe::widgets::GridCellFormat;
using qe::widgets::GridCellType;

namespace {

// Returns the widget under its own type, so that it can be created and named inside the
// constructor's initializer list.
template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QDate yearStart(const QDate &day)
{
    return QDate(day.year(), 1, 1);
}

// Balances per account (debit minus credit) of the lines the condition takes.
QString balanceQuery(const QString &join, const QString &where)
{
    // computeStatement reads this result by position, the account from column 0 and the total from
    // column 2, so the select order matters. The coalesce lets an account whose debits are all
    // null count as 0 instead of making the whole difference null.
    return uR"(select j.F_Account, a.F_AcctName,
    sum(coalesce(j.F_Debit, 0)) - sum(coalesce(j.F_Credit, 0)) as F_total
  from t_jdt1 j join t_oact a on a.F_AcctCode = j.F_Account %1
  where %2
  group by j.F_Account, a.F_AcctName order by j.F_Account)"_s.arg(join, where);
}

// Every posted line up to the posting date, or up to the first day of its year.
Statement sheetBalances(QDate, QDate end, bool yearStartSet)
{
    // The bound is the day after, compared with "<", so entries with a time on the last day still
    // count. For 2024-03-31 it is 2024-04-01; with the flag set it is 2024-01-02, which takes in
    // the lines of 1 January.
    const QDate day = yearStartSet ? yearStart(end) : end;
    return {balanceQuery({}, u"j.F_RefDate < ?"_s), {day.addDays(1)}};
}

// The profit-and-loss lines of the period, or of the year to its last day, without the
// adjustment entries that close a period.
Statement profitBalances(QDate start, QDate end, bool yearToDate)
{
    // The dates are bound in the order of the question marks. For 1 to 31 March 2024 the first
    // pass covers 2024-03-01 up to but not including 2024-04-01, and the year-to-date pass starts
    // at 2024-01-01 with the same end.
    return {balanceQuery(u"join t_ojdt o on o.F_TransId = j.F_TransId"_s,
                         u"j.F_RefDate >= ? and j.F_RefDate < ? and a.F_AcctType = 6 "
                         "and o.F_AdjTran <> 1"_s),
            {yearToDate ? yearStart(end) : start, end.addDays(1)}};
}

const GridCellFormat Amount{
    .type = GridCellType::Float, .alignment = Qt::AlignRight | Qt::AlignVCenter, .decimals = 2};

} // namespace

// The base is initialized before m_statement, so it still reads the declaration before it is moved
// from. The body has to use m_statement, not the parameter.
FinancialStatementWindow::FinancialStatementWindow(StatementDeclaration declaration,
                                                   QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.title,
                      .loadsGridLayouts = declaration.loadsGridLayouts,
                      .wheelToArrowKeys = declaration.wheelToArrowKeys},
                     parent),
      m_statement(std::move(declaration)), m_grid(named(new Grid(this), u"spdsql"_s)),
      m_panel(named(new QWidget(this), u"Picture1"_s)),
      m_start(named(new qe::widgets::DateEdit(m_panel), u"sdate"_s)),
      m_end(named(new qe::widgets::DateEdit(m_panel), u"edate"_s)),
      m_sql(named(new QLineEdit(this), u"txtSql"_s))
{
    // Never shown; it receives the text of each balance query as it is run.
    m_sql->hide();
    m_grid->setOperationMode(Grid::OperationMode::ExtendedSelection);

    auto *fields = new QHBoxLayout(m_panel);
    if (m_statement.range) {
        fields->addWidget(new QLabel(u"过帐日期从"_s, m_panel));
        fields->addWidget(m_start);
        fields->addWidget(new QLabel(u"过帐日期到"_s, m_panel));
    } else {
        // The start field exists for a single-date statement too, because computeStatement passes
        // its date in either case; sheetBalances ignores it.
        m_start->hide();
        fields->addWidget(new QLabel(u"过帐日期"_s, m_panel));
    }
    fields->addWidget(m_end);
    auto *run = named(new QPushButton(u"执行"_s, m_panel), u"cmdok"_s);
    auto *hide = named(new QPushButton(u"取消"_s, m_panel), u"cmdexit"_s);
    fields->addWidget(run);
    fields->addWidget(hide);
    // The panel lies over the grid, which would show through it without a background of its own.
    m_panel->setAutoFillBackground(true);

    auto *compute = named(new QPushButton(u"计算"_s, this), u"cmdexe"_s);
    auto *print = named(new QPushButton(u"打印"_s, this), u"cmdprint"_s);
    auto *below = new QHBoxLayout;
    below->addWidget(compute);
    below->addWidget(print);
    below->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(below);
    // The panel belongs to no layout of the window, so showing or hiding it does not resize the
    // grid.
    frame::floatCentred(*m_panel);
    resize(900, 560);

    handle(run, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(hide, &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    handle(compute, &QPushButton::clicked, [this](bool) {
        m_panel->show();
        m_panel->raise();
    });
    handle(print, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    if (m_statement.editsHeader)
        editsHeaderOnDoubleClick(*m_grid);
}

void FinancialStatementWindow::Form_Load()
{
    // The balance sheet proposes today, the profit statement the previous calendar month.
    const QDate today = shell::GetServerDate().toDate();
    if (m_statement.range) {
        // Going back by the day of the month reaches the last day of the month before, across a
        // year's end too: 15 March 2024 less 15 days is 29 February, and 10 January gives 31
        // December.
        const QDate last = today.addDays(-today.day());
        m_end->setDate(last);
        // From 29 February this adds 1 - 29 = -28 days, which is 1 February.
        m_start->setDate(last.addDays(1 - last.day()));
    } else {
        m_end->setDate(today);
    }
    // The single-date statement opens with its panel showing; the one with a range waits for the
    // 计算 button.
    m_panel->setVisible(!m_statement.range);
    // With no rows kept free above, the window first shows the bare layout, its formulas still as
    // text.
    loadLayout(0);
}

// Fills the grid from the stored layout, leaving the given number of rows free above it. The
// amounts of the run before are dropped first, since they belong to cells that are about to be
// replaced. A title without layout rows leaves the grid with no rows, which cmdok_Click tests for.
void FinancialStatementWindow::loadLayout(int top)
{
    m_top = top;
    m_values.clear();
    m_grid->setMaxRows(0);
    m_grid->setMaxCols(0);
    trapped([&] {
        qe::db::Cursor cells = qe::db::Connection::ofThread().exec(
            {u"select F_row, F_col, F_text from t_orpt where F_title = ?"_s, {m_statement.title}});
        int rows = 0, cols = 0;
        // The texts are gathered first because the grid's size follows from the highest row and
        // column among them.
        QList<std::tuple<int, int, QString>> texts;
        while (cells.next()) {
            texts.append(
                {cells.value(0).toInt(), cells.value(1).toInt(), cells.value(2).toString()});
            rows = std::max(rows, std::get<0>(texts.back()));
            cols = std::max(cols, std::get<1>(texts.back()));
        }
        if (rows == 0)
            return;
        m_grid->setMaxCols(std::max(cols, int(m_statement.widths.size())));
        // The layout's width unit is somewhat wider than one character of the grid's font:
        // an amount column of 8 shows a six-figure amount with its decimals.
        for (int c = 0; c < m_statement.widths.size(); ++c)
            m_grid->setColWidth(c + 1, m_statement.widths[c] * 1.5);
        // One row more than the layout needs, for the signatures: 3 free rows and 30 layout rows
        // make 34, with the footer on row 34. The compute loops stop before maxRows() and so never
        // take the footer for a statement row.
        m_grid->setMaxRows(top + rows + 1);
        for (const auto &[row, col, text] : texts)
            m_grid->setText(top + row, col, text);
        // Outlines go only to layout rows and to columns with a declared width; the title rows and
        // the footer stay open.
        for (int row = top + 1; row <= top + rows; ++row)
            for (int col = 1; col <= m_statement.widths.size(); ++col)
                m_grid->setBorders(row, col, Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge |
                                                 Qt::BottomEdge);
        const int footer = top + rows + 1;
        m_grid->setText(footer, 1, u"编制人："_s);
        m_grid->setText(footer, m_statement.signatureColumn, u"主管："_s);
    });
}

// Runs the statement afresh from the stored layout, as the run before has overwritten its formulas
// with amounts.
void FinancialStatementWindow::cmdok_Click()
{
    // Rows 1 and 2 take the frame texts, row 3 the company, period and currency.
    loadLayout(3);
    computeStatement();
    m_panel->hide();
    // With no layout there are no cells to write the title rows into.
    if (m_grid->maxRows() == 0)
        return;
    // The period is the month of the end date, so 2024-03-31 gives "2024-03" even when the range
    // begins earlier.
    const QString period = m_end->date().toString(u"yyyy-MM"_s);
    for (const FrameCell &cell : m_statement.frame) {
        m_grid->setCellFormat(
            cell.row, cell.col,
            {.type = GridCellType::Static, .alignment = cell.alignment | Qt::AlignVCenter});
        m_grid->setText(cell.row, cell.col, cell.text);
        if (cell.heading)
            m_grid->setFontSize(cell.row, cell.col, 24);
    }
    m_grid->setText(3, m_statement.periodColumn, period);
    fillHeader();
}

// Makes two passes, since each column needs one of two balance sets. The second serves the columns
// marked yearToDate, which for the balance sheet means the balances at the start of the year.
// Totals wait for both passes because they may add cells from either.
void FinancialStatementWindow::computeStatement()
{
    try {
        for (const bool second : {false, true}) {
            const Statement query = m_statement.balances(m_start->date(), m_end->date(), second);
            m_sql->setText(query.sql);
            QHash<QString, double> balances;
            qe::db::Cursor rows = qe::db::Connection::ofThread().exec(query);
            while (rows.next())
                balances.insert(rows.value(0).toString(), rows.value(2).toDouble());
            for (const StatementColumn &column : m_statement.columns)
                if (column.yearToDate == second)
                    computeColumn(column, balances);
        }
        // Totals are worked out once every account formula stands, in layout cells, so the
        // frame rows above the layout do not move what they add up.
        for (const StatementColumn &column : m_statement.columns)
            for (int row = m_top + 1; row < m_grid->maxRows(); ++row)
                if (cellKind(m_grid->text(row, column.col)) == CellKind::Total)
                    cellValue(row - m_top, column.col, 0);
    } catch (const qe::db::DbError &e) {
        // An error ends the computation, but amounts already written stay in the grid. It is told
        // only if the statement asks for that and it has not been reported before.
        if (m_statement.reportsErrors && !e.reported())
            say(e.text());
    }
}

// Replaces the account formulas of one column by their amounts. Labels are passed over, and totals
// are left to cellValue.
void FinancialStatementWindow::computeColumn(const StatementColumn &column,
                                             const QHash<QString, double> &balances)
{
    for (int row = m_top + 1; row < m_grid->maxRows(); ++row) {
        const QString text = m_grid->text(row, column.col);
        if (cellKind(text) != CellKind::AccountFormula)
            continue;
        double value = sumTerms(parseFormula(text), balances);
        // Balances are debit minus credit, so a credit balance of 5000 arrives as -5000 and is
        // turned to 5000 here. Zero is left alone so that it does not become a negative zero.
        if (column.creditSide && value != 0)
            value = -value;
        // Stored by layout row, as totals name their cells that way: grid row 7 with 3 rows above
        // is row 4.
        m_values.insert({row - m_top, column.col}, value);
        m_grid->setCellFormat(row, column.col, Amount);
        m_grid->setValue(row, column.col, value);
    }
}

// Returns the amount of a layout cell, working it out on first need. A stored amount is returned
// at once; a total asks this method for each cell it names, so a total built on other totals
// resolves those first, whatever their order in the grid.
double FinancialStatementWindow::cellValue(int row, int col, int depth)
{
    if (const auto known = m_values.constFind({row, col}); known != m_values.cend())
        return *known;
    const int gridRow = m_top + row;
    const bool computed = std::any_of(m_statement.columns.cbegin(), m_statement.columns.cend(),
                                      [col](const StatementColumn &c) { return c.col == col; });
    // A row at or beyond the footer reads as empty text and so counts 0.
    const QString text = gridRow < m_grid->maxRows() ? m_grid->text(gridRow, col) : QString();
    // A total of a computed column sums the cells it names; labels, empty cells and a total
    // that names itself round about count 0.
    if (!computed || cellKind(text) != CellKind::Total || depth > 64)
        return 0;
    const auto sum = sumOfCells(text, [&](int r, int c) { return cellValue(r, c, depth + 1); });
    // A total that yields no sum counts 0 and is not stored, so its cell keeps the original text.
    if (!sum)
        return 0;
    // Besides sparing a second sum, the entry marks the cell as an amount for printedTable.
    m_values.insert({row, col}, *sum);
    m_grid->setCellFormat(gridRow, col, Amount);
    m_grid->setValue(gridRow, col, *sum);
    return *sum;
}

// Writes into row 3, which exists because cmdok_Click calls this only after a layout was loaded
// below three free rows. If a query returns no row, its cell is left as it was.
void FinancialStatementWindow::fillHeader()
{
    trapped([&] {
        auto &db = qe::db::Connection::ofThread();
        qe::db::Cursor company = db.exec({u"select F_CompanyName from T_SCompany limit 1"_s, {}});
        if (company.next())
            m_grid->setText(3, 1, u"编制单位:"_s + company.value(0).toString());
        qe::db::Cursor currency =
            db.exec({u"select F_CurrencyName from T_SCurrency where F_CurrencyWhetherNational = 1 "
                     "limit 1"_s,
                     {}});
        if (currency.next())
            m_grid->setText(3, m_statement.currencyColumn,
                            u"单位:"_s + currency.value(0).toString());
    });
}

// After a run for March 2024 the profit statement's job is "利润表2024-03"; a grid with fewer than
// three rows gives the title alone.
QString FinancialStatementWindow::jobName() const
{
    return m_statement.title +
           (m_grid->maxRows() >= 3 ? m_grid->text(3, m_statement.periodColumn) : QString());
}

QString FinancialStatementWindow::printedTable() const
{
    // The data area of the grid, without grid lines or headers, framed by a border.
    int lastRow = 0, lastCol = 0;
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        for (int col = 1; col <= m_grid->maxCols(); ++col)
            if (!m_grid->text(row, col).isEmpty()) {
                // Rows are visited in ascending order, so the latest hit is the last row, while
                // the last column needs the maximum over all rows.
                lastRow = row;
                lastCol = std::max(lastCol, col);
            }
    // One framed cell holds the grid's table, whose cells draw no grid lines, only the outlines
    // and the type sizes they carry on screen. A text runs on into the empty cells to its
    // right, up to the next that holds one.
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" "
                   "style=\"border-style: solid\"><tr><td>"
                   "<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">"_s;
    // Gives the style of a printed cell that may cover several grid columns. Its right edge comes
    // from the last column covered and the other edges from the first, so the outline closes where
    // the merged cell ends.
    const auto looks = [this](int row, int first, int last) {
        const std::pair<Qt::Edge, const char *> edges[] = {{Qt::LeftEdge, "left"},
                                                           {Qt::RightEdge, "right"},
                                                           {Qt::TopEdge, "top"},
                                                           {Qt::BottomEdge, "bottom"}};
        QString style;
        for (const auto &[edge, side] : edges) {
            const int col = edge == Qt::RightEdge ? last : first;
            if (m_grid->borders(row, col).testFlag(edge))
                style += u"border-%1: 1px solid black; "_s.arg(QLatin1StringView(side));
        }
        // The model counts from 0 and the grid from 1.
        const QVariant font = m_grid->model()->index(row - 1, first - 1).data(Qt::FontRole);
        if (font.isValid())
            style += u"font-size: %1pt; "_s.arg(font.value<QFont>().pointSize());
        return style.isEmpty() ? QString() : u" style=\"%1\""_s.arg(style.trimmed());
    };
    for (int row = 1; row <= lastRow; ++row) {
        html += u"<tr>"_s;
        for (int col = 1; col <= lastCol; ++col) {
            const QString text = m_grid->text(row, col);
            // An amount is aligned right and keeps to its own column, even when the cells beside
            // it are empty.
            const bool amount = m_values.contains({row - m_top, col}) && row > m_top;
            int span = 1;
            // A text in column 1 with columns 2 and 3 empty and lastCol 3 gets a span of 3.
            if (!amount && !text.isEmpty())
                while (col + span <= lastCol && m_grid->text(row, col + span).isEmpty())
                    ++span;
            // Escaping keeps characters such as "<" and "&" in a text from being read as markup.
            html += u"<td nowrap"_s + (span > 1 ? u" colspan=\"%1\""_s.arg(span) : QString()) +
                    looks(row, col, col + span - 1) +
                    (amount ? u" align=\"right\">"_s : u">"_s) + text.toHtmlEscaped() + u"</td>"_s;
            // Skips the columns already covered; the loop's own step adds the last one, so a span
            // of 3 at column 1 continues at column 4.
            col += span - 1;
        }
        html += u"</tr>"_s;
    }
    return html + u"</table></td></tr></table>"_s;
}

// Prints the grid as it stands, without a dialog, on the default printer.
void FinancialStatementWindow::cmdprint_Click()
{
    QTextDocument document;
    document.setHtml(printedTable());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName());
    printer.setColorMode(QPrinter::Color);
    // Margins are declared in 1440ths of an inch and converted to millimetres: 340 gives about 6.0
    // mm, 440 about 7.8 mm, and the fixed 570 at top and bottom about 10.1 mm.
    const double side = m_statement.sideMargins / 1440.0 * 25.4, edge = 570 / 1440.0 * 25.4;
    printer.setPageMargins(QMarginsF(side, edge, side, edge), QPageLayout::Millimeter);
    document.print(&printer);
}

// Columns 2 and 5 show the balances at the posting date, 3 and 6 those at the start of the year; 5
// and 6 are on the credit side and have their sign turned.
QWidget *makeBalanceSheet()
{
    // The title is split over columns 3 and 4, one half aligned right and the other left, so that
    // they meet and read as one heading.
    return new FinancialStatementWindow(
        {.formName = u"FrmABalance"_s,
         .title = u"资产负债表"_s,
         .widths = {28, 8, 8, 28, 8, 8},
         .signatureColumn = 4,
         .columns = {{2, false, false}, {5, true, false}, {3, false, true}, {6, true, true}},
         .balances = sheetBalances,
         .frame = {{1, 3, u"资产"_s, Qt::AlignRight, true},
                   {1, 4, u"负债表"_s, Qt::AlignLeft, true},
                   {2, 5, u"会企01表"_s}},
         .periodColumn = 3,
         .currencyColumn = 5,
         .sideMargins = 340,
         .wheelToArrowKeys = true,
         .editsHeader = false});
}

// Column 2 covers the chosen range and column 3 the year up to its end. Neither is on the credit
// side, so computeColumn leaves the sign as the formula and balances give it. The window has no
// parent; its caller has to take it over.
QWidget *makeProfitStatement()
{
    return new FinancialStatementWindow(
        {.formName = u"FrmAProfit"_s,
         .title = u"利润表"_s,
         .widths = {35, 13, 13},
         .signatureColumn = 2,
         .columns = {{2, false, false}, {3, false, true}},
         .balances = profitBalances,
         .frame = {{1, 1, u"利润表"_s, Qt::AlignRight, true}, {2, 3, u"会企02表"_s}},
         .periodColumn = 2,
         .currencyColumn = 3,
         .sideMargins = 440,
         .range = true,
         .reportsErrors = true,
         .loadsGridLayouts = true});
}

} // namespace ledgerapp
