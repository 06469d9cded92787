/*
 * Builds five ledger reports over the posted journal lines from one window class; the factories at
 * the end pass it a declaration with columns, statement builder and completion mode. A run turns
 * the panel into a LedgerPeriod, builds SQL with bound values and fills the grid; when the fill
 * ends, complete() works on the grid's texts to add totals or balances. A double-click passes
 * account, partner and dates to the next report or opens a journal entry. Select lists, declared
 * columns and the declaration's column numbers must agree, because rows are read back by position.
 */
#include "LedgerReportWindow.h"

#include "JournalWindow.h"

#include "app/frame/DocumentWindow.h"
#include "app/frame/FindsByKey.h"
#include "app/frame/NumericText.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using qe::db::Statement;
using qe::widgets::Grid;

namespace {

// The last row of each account's block but the last takes the block mark.
const QColor BlockEnd(192, 255, 255);

// Returns the widget with its own type, so that a control can be named inside an initialiser list.
// The names are looked up later: layOutPanel() finds placements by them and cmdOk_Click() finds
// the query box.
template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The statements add a day to this and compare with <, so lines on 31 December count whatever time
// of day they carry. For 15 March 2024 the year ends on 2024-12-31 and the bound is 2025-01-01.
QDate yearEnd(const QDate &day)
{
    return QDate(day.year(), 12, 31);
}

// The posted lines of an account summed per account over a range of posting dates.
QString sums(const QString &range)
{
    return u"select F_Account, sum(F_Debit) as d, sum(F_Credit) as c from t_jdt1 where "_s + range +
           u" group by F_Account"_s;
}

// Four sums per account stand side by side: before the start, within the period, over the calendar
// year of the end date and up to the end date. The left joins keep postable accounts that have no
// lines, with nulls in their amounts. For February 2024 the year pair runs from 1 January to 31
// December 2024.
Statement balanceList(const LedgerPeriod &p)
{
    // The bound values follow the question marks from left to right: one date for the opening, two
    // for the period, two for the year, one for the closing and the account pattern last. A
    // subquery that is moved or added needs its dates moved with it.
    return {uR"(select a.F_AcctCode, a.F_AcctName, round(o.d, 2), round(o.c, 2), round(m.d, 2),
    round(m.c, 2), round(y.d, 2), round(y.c, 2), round(e.d, 2), round(e.c, 2), round(e.d - e.c, 2)
  from t_oact a
  left join (%1) o on o.F_Account = a.F_AcctCode
  left join (%2) m on m.F_Account = a.F_AcctCode
  left join (%3) y on y.F_Account = a.F_AcctCode
  left join (%4) e on e.F_Account = a.F_AcctCode
  where a.F_Postable = 'Y' and a.F_AcctCode like ?
  order by a.F_AcctCode)"_s.arg(
                sums(u"F_RefDate < ?"_s), sums(u"F_RefDate >= ? and F_RefDate < ?"_s),
                sums(u"F_RefDate >= ? and F_RefDate < ?"_s), sums(u"F_RefDate < ?"_s)),
            {p.start, p.start, p.end.addDays(1), QDate(p.end.year(), 1, 1),
             yearEnd(p.end).addDays(1), p.end.addDays(1), qe::db::likeContains(p.account)}};
}

// The accounts with posted lines that the filter takes.
const QString LedgerAccounts =
    u"(select distinct F_Account from t_jdt1) l join t_oact a on a.F_AcctCode = l.F_Account"_s;

// Gives three rows for each account taken, even where a range has no lines: the cross join makes
// the rows, the left join hangs the sums on them by account and kind, and coalesce() turns a
// missing sum into 0. Ordering by kind puts the opening row first, which balances() relies on.
Statement generalLedger(const LedgerPeriod &p)
{
    // The year range starts at the period's start, so its sum and the opening share no line and
    // balances() can add the two. With February 2024 the opening takes lines before 1 February and
    // the year row those from 1 February to 31 December.
    return {uR"(select a.F_AcctCode, a.F_AcctName, k.label, round(coalesce(s.d, 0), 2),
    round(coalesce(s.c, 0), 2), round(coalesce(s.d, 0) - coalesce(s.c, 0), 2)
  from %1
  cross join (select 1 as kind, '期初余额' as label union all select 2, '本期合计'
              union all select 3, '本年累计') k
  left join (select 1 as kind, x.* from (%2) x union all select 2, x.* from (%3) x
             union all select 3, x.* from (%4) x) s
    on s.F_Account = a.F_AcctCode and s.kind = k.kind
  where a.F_Postable = 'Y' and a.F_AcctCode like ?
  order by a.F_AcctCode, k.kind)"_s.arg(LedgerAccounts, sums(u"F_RefDate < ?"_s),
                                        sums(u"F_RefDate >= ? and F_RefDate < ?"_s),
                                        sums(u"F_RefDate >= ? and F_RefDate < ?"_s)),
            {p.start, p.start, p.end.addDays(1), p.start, yearEnd(p.end).addDays(1),
             qe::db::likeContains(p.account)}};
}

// Unites four selects of eight columns and sorts them by account, then kind 1 to 4, then date and
// entry. The kind keeps the two totals below the lines although they carry the end date, which a
// line may share.
Statement detailLedger(const LedgerPeriod &p)
{
    // The opening row, each line of the period, the period's and the year's totals.
    const auto total = [](const QString &label, int kind, const QString &range) {
        // The date range belongs to the join condition: in the where clause it would drop the
        // accounts without lines in the range, and their row with them. The empty entry tells a
        // total from a line when balances() reads column 2. Each use binds the shown date first,
        // then the range, then the account pattern.
        return uR"(select ? as dt, '' as entry, a.F_AcctCode, a.F_AcctName, '%1' as lbl,
        coalesce(sum(j.F_Debit), 0) as d, coalesce(sum(j.F_Credit), 0) as c, %2 as kind
      from %3 left join t_jdt1 j on j.F_Account = a.F_AcctCode and %4
      where a.F_Postable = 'Y' and a.F_AcctCode like ? group by a.F_AcctCode, a.F_AcctName)"_s.arg(
            label, QString::number(kind), LedgerAccounts, range);
    };
    const QString lines = uR"(select cast(date(j.F_RefDate) as char), cast(j.F_TransId as char),
        a.F_AcctCode, a.F_AcctName, j.F_LineMemo, j.F_Debit, j.F_Credit, 2
      from %1 join t_jdt1 j on j.F_Account = a.F_AcctCode
        and j.F_RefDate >= ? and j.F_RefDate < ?
      where a.F_Postable = 'Y' and a.F_AcctCode like ?)"_s.arg(LedgerAccounts);
    const QString like = qe::db::likeContains(p.account);
    const QString start = p.start.toString(u"yyyy-MM-dd"_s), end = p.end.toString(u"yyyy-MM-dd"_s);
    // The values run select by select in the order of the union: three for the opening, three for
    // the lines and four each for the period and the year, fourteen in all.
    return {
        u"select dt, entry, F_AcctCode, F_AcctName, lbl, round(d, 2), round(c, 2), "
        "round(d - c, 2) from ("_s +
            total(u"期初余额"_s, 1, u"j.F_RefDate < ?"_s) + u" union all "_s + lines +
            u" union all "_s + total(u"本期合计"_s, 3, u"j.F_RefDate >= ? and j.F_RefDate < ?"_s) +
            u" union all "_s + total(u"本年累计"_s, 4, u"j.F_RefDate >= ? and j.F_RefDate < ?"_s) +
            u") x order by F_AcctCode, kind, dt, entry"_s,
        {start, p.start, like, p.start, p.end.addDays(1), like, end, p.start, p.end.addDays(1),
         like, end, p.start, yearEnd(p.end).addDays(1), like}};
}

// The partner lines (those whose account is not their partner column) summed per account and
// partner over a range of posting dates.
QString partnerSums(const QString &range)
{
    // No line is left out here for its account; the join to PartnerAccounts drops the sums of
    // lines whose two account columns are equal.
    return u"select F_Account, F_ContraAct, sum(F_Debit) as d, sum(F_Credit) as c from t_jdt1 "
           "where "_s +
           range + u" group by F_Account, F_ContraAct"_s;
}

const QString PartnerAccounts = u"(select distinct F_ContraAct, F_Account, F_ShortName from "
                                "t_jdt1 where F_Account <> F_ContraAct) p"_s;

// The general ledger's scheme with the pair of partner and account in place of the account: each
// pair gets its three rows and the sums are joined on both codes. The partner pattern is bound
// before the account pattern, as the where clause has them.
Statement partnerLedger(const LedgerPeriod &p)
{
    return {uR"(select p.F_ContraAct, p.F_ShortName, p.F_Account, k.label,
    round(coalesce(s.d, 0), 2), round(coalesce(s.c, 0), 2),
    round(coalesce(s.d, 0) - coalesce(s.c, 0), 2)
  from %1
  cross join (select 1 as kind, '期初余额' as label union all select 2, '本期合计'
              union all select 3, '本年累计') k
  left join (select 1 as kind, x.* from (%2) x union all select 2, x.* from (%3) x
             union all select 3, x.* from (%4) x) s
    on s.F_Account = p.F_Account and s.F_ContraAct = p.F_ContraAct and s.kind = k.kind
  where p.F_ContraAct like ? and p.F_Account like ?
  order by p.F_ContraAct, p.F_Account, k.kind)"_s.arg(
                PartnerAccounts, partnerSums(u"F_RefDate < ?"_s),
                partnerSums(u"F_RefDate >= ? and F_RefDate < ?"_s),
                partnerSums(u"F_RefDate >= ? and F_RefDate < ?"_s)),
            {p.start, p.start, p.end.addDays(1), p.start, yearEnd(p.end).addDays(1),
             qe::db::likeContains(p.partner), qe::db::likeContains(p.account)}};
}

// Works like detailLedger() with nine columns, the partner's code and name standing before the
// account. A block is one partner with one account, and each select binds the partner pattern and
// then the account pattern last.
Statement partnerDetailLedger(const LedgerPeriod &p)
{
    const auto total = [](const QString &label, int kind, const QString &range) {
        return uR"(select ? as dt, '' as entry, p.F_ContraAct, p.F_ShortName, p.F_Account,
        '%1' as lbl, coalesce(sum(j.F_Debit), 0) as d, coalesce(sum(j.F_Credit), 0) as c,
        %2 as kind
      from %3 left join t_jdt1 j on j.F_Account = p.F_Account
        and j.F_ContraAct = p.F_ContraAct and %4
      where p.F_ContraAct like ? and p.F_Account like ?
      group by p.F_ContraAct, p.F_ShortName, p.F_Account)"_s.arg(label, QString::number(kind),
                                                                 PartnerAccounts, range);
    };
    // The lines come straight from the journal table and repeat the test of PartnerAccounts, so
    // that no line outside the pairs appears without an opening row.
    const QString lines = uR"(select cast(date(j.F_RefDate) as char), cast(j.F_TransId as char),
        j.F_ContraAct, j.F_ShortName, j.F_Account, j.F_LineMemo, j.F_Debit, j.F_Credit, 2
      from t_jdt1 j where j.F_Account <> j.F_ContraAct and j.F_RefDate >= ?
        and j.F_RefDate < ? and j.F_ContraAct like ? and j.F_Account like ?)"_s;
    const QString partner = qe::db::likeContains(p.partner),
                  account = qe::db::likeContains(p.account);
    const QString start = p.start.toString(u"yyyy-MM-dd"_s), end = p.end.toString(u"yyyy-MM-dd"_s);
    return {
        u"select dt, entry, F_ContraAct, F_ShortName, F_Account, lbl, round(d, 2), "
        "round(c, 2), round(d - c, 2) from ("_s +
            total(u"期初余额"_s, 1, u"j.F_RefDate < ?"_s) + u" union all "_s + lines +
            u" union all "_s + total(u"本期合计"_s, 3, u"j.F_RefDate >= ? and j.F_RefDate < ?"_s) +
            u" union all "_s + total(u"本年累计"_s, 4, u"j.F_RefDate >= ? and j.F_RefDate < ?"_s) +
            u") x order by F_ContraAct, F_Account, kind, dt, entry"_s,
        {start, p.start, partner, account, p.start, p.end.addDays(1), partner, account, end,
         p.start, p.end.addDays(1), partner, account, end, p.start, yearEnd(p.end).addDays(1),
         partner, account}};
}

// The panel's labelled inputs over its two buttons: at the twips the window places them at,
// or, where it places none, in rows of their own.
void layOutPanel(QWidget &panel, const QList<std::pair<QString, QWidget *>> &inputs,
                 const QList<QWidget *> &buttons, const QMap<QString, QRect> &placements)
{
    // Without placements a grid layout sizes the panel. With them no layout is set, so each input
    // and button needs an entry under its object name: a missing one gives an empty rectangle and
    // a control of no size.
    if (placements.isEmpty()) {
        auto *fields = new QGridLayout(&panel);
        int row = 0;
        for (const auto &[label, field] : inputs) {
            fields->addWidget(new QLabel(label, &panel), row, 0);
            fields->addWidget(field, row++, 1);
        }
        for (int col = 0; col < buttons.size(); ++col)
            fields->addWidget(buttons[col], row, col);
        return;
    }
    const auto place = [](QWidget &control, const QRect &twips) {
        control.setGeometry(QRect(twips.topLeft() / shell::TwipsPerPixel,
                                  twips.size() / shell::TwipsPerPixel));
    };
    QRect used;
    for (const auto &[label, field] : inputs) {
        const QRect at = placements.value(field->objectName());
        place(*field, at);
        place(*new QLabel(label, &panel), QRect(360, at.top(), 975, 255));
        used |= at;
    }
    // With the detail ledger's placements the union reaches right 3494 and bottom 1874, since
    // QRect's edges are inclusive, so the panel is at least 3854 by 2114 twips.
    for (QWidget *button : buttons) {
        place(*button, placements.value(button->objectName()));
        used |= placements.value(button->objectName());
    }
    // The panel keeps the margin its first control stands off its top left on the other sides.
    panel.setMinimumSize(QSize(used.right() + 360, used.bottom() + 240) / shell::TwipsPerPixel);
}

} // namespace

// The base takes the form name and caption before the declaration is moved into m_ledger; the body
// therefore reads m_ledger. The members depend on their order of declaration: the results need the
// grid, and the inputs need the panel as their parent.
LedgerReportWindow::LedgerReportWindow(LedgerDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.caption,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true},
                     parent),
      m_ledger(std::move(declaration)), m_grid(named(new Grid(this), u"spdsql"_s)),
      m_results(new frame::StatementGrid(*m_grid, frame::StatementGrid::Columns::Designed, this)),
      m_panel(named(new QWidget(this), u"Picture1"_s)),
      m_start(named(new qe::widgets::DateEdit(m_panel), u"sdate"_s)),
      m_end(named(new qe::widgets::DateEdit(m_panel), u"edate"_s)),
      m_account(named(new QLineEdit(m_panel), u"account"_s)),
      m_partner(named(new QLineEdit(m_panel), u"cardcode"_s))
{
    m_results->setFitsColumnsToContent(m_ledger.fitsColumnsToContent);
    m_grid->setMaxCols(int(m_ledger.columns.size()));
    for (int c = 0; c < m_ledger.columns.size(); ++c)
        m_grid->setColumn(c + 1, {.header = m_ledger.columns[c].first,
                                  .width = m_ledger.columns[c].second,
                                  .locked = true});
    m_grid->setMaxRows(0);
    m_grid->setOperationMode(Grid::OperationMode::ExtendedSelection);
    // The hidden box that holds the query of the last run.
    named(new QLineEdit(this), u"txtSql"_s)->hide();

    QList<std::pair<QString, QWidget *>> rows = {
        {u"过帐日期从"_s, m_start}, {u"过帐日期到"_s, m_end}, {u"科目代码"_s, m_account}};
    // The partner box exists in each ledger, hidden where it is not asked for, so period() and
    // runFor() can use it without a test.
    if (m_ledger.partnerBox)
        rows.prepend({u"伙伴代码"_s, m_partner});
    else
        m_partner->hide();
    auto *run = named(new QPushButton(u"执行"_s, m_panel), u"cmdok"_s);
    auto *quit = named(new QPushButton(u"取消"_s, m_panel), u"cmdexit"_s);
    layOutPanel(*m_panel, rows, {run, quit}, m_ledger.placements);
    m_panel->setAutoFillBackground(true);
    auto *ask = named(new QPushButton(u"查询"_s, this), u"cmdquery"_s);
    auto *below = new QHBoxLayout;
    below->addWidget(ask);
    below->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(below);
    if (const QRect designed = m_ledger.queryButton; designed.isValid()) {
        // The grid then stands at the window's left edge, as designed, and the button at its
        // designed left.
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(0, margins.top(), margins.right(), margins.bottom());
        below->setContentsMargins(designed.left() / shell::TwipsPerPixel, 0, 0, 0);
        ask->setFixedSize(designed.size() / shell::TwipsPerPixel);
    }
    frame::floatCentred(*m_panel);
    resize(860, 520);

    handle(run, &QPushButton::clicked, [this](bool) { cmdOk_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
    handle(ask, &QPushButton::clicked, [this](bool) { m_panel->show(); });
    editsHeaderOnDoubleClick(*m_grid);
    handle(m_grid, &Grid::cellDoubleClicked, [this](int, int row) {
        if (row > 0)
            drillDown(row);
    });
    // A fill the server refuses or breaks off ends in silence: a refused statement leaves the
    // last run's rows, completed already.
    connect(m_results, &frame::StatementGrid::ended, this, [this](const QString &) {
        trapped([&] {
            if (m_results->opened())
                complete();
        });
        // The signal follows a refused statement too, so a listener cannot take it as proof of new
        // rows.
        Q_EMIT filled();
    });
}

void LedgerReportWindow::Form_Load()
{
    // The previous calendar month, by the server's date.
    const QDate today = shell::GetServerDate().toDate();
    // Going back by the day of the month lands on the last day of the month before, at any month
    // length and across the year. From 15 March 2024, 15 days back is 29 February, and 28 days
    // more gives 1 February.
    const QDate last = today.addDays(-today.day());
    m_end->setDate(last);
    m_start->setDate(last.addDays(1 - last.day()));
    m_panel->show();
}

LedgerPeriod LedgerReportWindow::period() const
{
    return {m_start->date(), m_end->date(), qe::db::trimBlanks(m_account->text()),
            qe::db::trimBlanks(m_partner->text())};
}

// Writes the filter into the inputs instead of passing it on, because cmdOk_Click() reads them
// through period(). The panel therefore shows this filter when it is opened again.
void LedgerReportWindow::runFor(const LedgerPeriod &period)
{
    m_start->setDate(period.start);
    m_end->setDate(period.end);
    m_account->setText(period.account);
    m_partner->setText(period.partner);
    cmdOk_Click();
}

void LedgerReportWindow::cmdOk_Click()
{
    const qe::db::Statement query = m_ledger.statement(period());
    // The text holds question marks, not the bound values. findChild() goes by the object name, so
    // the box must keep the name given in the constructor.
    findChild<QLineEdit *>(u"txtSql"_s)->setText(query.sql);
    m_results->run(query);
    m_panel->hide();
}

void LedgerReportWindow::complete()
{
    if (m_ledger.fill == LedgerFill::Totals)
        totals();
    else
        balances(m_ledger.fill == LedgerFill::RunningBalance);
}

// Takes the grid's last row as a spare one below the statement's rows: it receives the totals and
// is left out of the sums. An empty grid is left as it is.
void LedgerReportWindow::totals()
{
    const int last = m_grid->maxRows();
    if (last == 0)
        return;
    // The label goes into column 2 and column 1 is not written; drillDown() opens nothing for a
    // row whose first column is empty.
    m_grid->setText(last, 2, u"合计"_s);
    for (int col = 3; col <= m_grid->maxCols(); ++col) {
        double sum = 0;
        for (int row = 1; row < last; ++row)
            sum += frame::numericValue(m_grid->text(row, col));
        m_grid->setText(last, col, frame::twoDecimals(sum));
    }
}

// Walks the rows once from top to bottom, stopping before the grid's last row. It must run once
// per fill: where the balance goes into the movement's own column, a second pass would add the
// opening again. An opening of 100 and a year movement of 30 show 130; read again, they would give
// 230.
void LedgerReportWindow::balances(bool running)
{
    // The opening row's balance stands as given; the period and year rows (and with a
    // running balance each line) add it to their own movement, the statement's last column,
    // and show it in the grid's last column, which a saved layout may have moved on.
    const int balance = m_grid->maxCols();
    const int moved = int(m_ledger.columns.size());
    // The separator keeps codes from running together: partner 1 with account 23 and partner 12
    // with account 3 would both read 123 without it.
    const auto key = [this](int row) {
        QString text;
        for (int col : m_ledger.blockColumns)
            text += m_grid->text(row, col) + u'\x1f';
        return text;
    };
    double opening = 0, current = 0;
    for (int row = 1; row < m_grid->maxRows(); ++row) {
        const QString kind = m_grid->text(row, m_ledger.labelColumn);
        const double movement = frame::numericValue(m_grid->text(row, moved));
        // The year row that closes a block is coloured and bordered below and at its sides.
        if (row > 1 && key(row) != key(row - 1)) {
            for (int col = 1; col <= m_grid->maxCols(); ++col) {
                m_grid->setBackColor(row - 1, col, BlockEnd);
                m_grid->setBorders(row - 1, col, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
            }
        }
        // A row with an entry number is a journal line whatever its memo reads.
        const bool line = running && !m_grid->text(row, 2).isEmpty();
        // Only a running ledger has entry numbers in column 2; the general ledgers hold a name
        // there, which would turn their total rows into lines.
        if (line) {
            current += movement;
            m_grid->setText(row, balance, frame::twoDecimals(current));
        } else if (kind == u"期初余额"_s) {
            // Both figures restart here, so nothing is carried over from the block above; the
            // statement must give this row first in each block.
            opening = current = movement;
        } else if (kind == u"本期合计"_s || kind == u"本年累计"_s) {
            m_grid->setText(row, balance, frame::twoDecimals(opening + movement));
        } else {
            current += movement;
            m_grid->setText(row, balance, frame::twoDecimals(current));
        }
    }
}

void LedgerReportWindow::drillDown(int row)
{
    if (m_ledger.drillDown.isEmpty()) {
        // Opening and total rows have an empty entry column; zero stands for no entry, and nothing
        // opens.
        const double transId = frame::numericValue(qe::db::trimBlanks(m_grid->text(row, 2)));
        if (transId == 0)
            return;
        qe::db::Cursor entry = qe::db::Connection::ofThread().exec(
            {u"select F_Number from t_ojdt where F_TransId = ?"_s, {transId}});
        auto *journal =
            qobject_cast<frame::DocumentWindow *>(frame::openBeside(u"FrmAOjdt"_s, *this));
        if (!journal)
            return;
        // The journal opens by F_Number, not by the F_TransId in the row. Formatting with no
        // decimals keeps long numbers whole: 1234567 would become 1.23457e+06 in
        // QString::number()'s default format.
        if (!(entry.next() &&
              journal->openDocument(QString::number(entry.value(0).toDouble(), 'f', 0)))) {
            say(u"没有找到凭证，请检查是否超过期限"_s);
            return;
        }
        // The entry's node stands out on the window ground and the journal's tree takes the
        // focus.
        if (QTreeWidgetItem *node = journal->tree().currentItem())
            node->setBackground(0, journal->palette().base());
        journal->tree().setFocus();
        return;
    }
    const QString account = qe::db::trimBlanks(m_grid->text(row, m_ledger.accountColumn));
    // A partner column of 0 stands for a ledger without partners and passes an empty filter on.
    const QString partner = m_ledger.partnerColumn > 0
                                ? qe::db::trimBlanks(m_grid->text(row, m_ledger.partnerColumn))
                                : QString();
    if (qe::db::trimBlanks(m_grid->text(row, 1)).isEmpty())
        return;
    if (auto *next =
            qobject_cast<LedgerReportWindow *>(frame::openBeside(m_ledger.drillDown, *this)))
        next->runFor({m_start->date(), m_end->date(), account, partner});
}

// The eleven columns follow balanceList()'s select list. The amounts start at column 3, where
// totals() begins to sum, and column 1 holds the account that the general ledger is opened for.
QWidget *makeBalanceList()
{
    return new LedgerReportWindow({.formName = u"FrmActYE"_s,
                                   .caption = u"期末余额"_s,
                                   .columns = {{u"科目代码"_s, 10},
                                               {u"科目名称"_s, 14},
                                               {u"期初借方余额"_s, 11},
                                               {u"期初贷方余额"_s, 11},
                                               {u"本期发生借方"_s, 11},
                                               {u"本期发生贷方"_s, 11},
                                               {u"本年累计借方"_s, 11},
                                               {u"本年累计贷方"_s, 11},
                                               {u"期末余额借方"_s, 11},
                                               {u"期末余额贷方"_s, 11},
                                               {u"余额"_s, 11}},
                                   .statement = balanceList,
                                   .fill = LedgerFill::Totals,
                                   .drillDown = u"FrmActZFLZ"_s,
                                   .fitsColumnsToContent = true});
}

// Column 3 holds the row labels that balances() compares, so the labels in the statement and there
// must be spelled alike.
QWidget *makeGeneralLedger()
{
    return new LedgerReportWindow({.formName = u"FrmActZFLZ"_s,
                                   .caption = u"总分类账"_s,
                                   .columns = {{u"科目代码"_s, 10},
                                               {u"科目名称"_s, 14},
                                               {u"摘要"_s, 11.75},
                                               {u"借方"_s, 10.87},
                                               {u"贷方"_s, 11},
                                               {u"余额"_s, 11.62}},
                                   .statement = generalLedger,
                                   .fill = LedgerFill::BlockBalances,
                                   .labelColumn = 3,
                                   .blockColumns = {1},
                                   .drillDown = u"FrmActMxFLZ"_s,
                                   .fitsColumnsToContent = true});
}

// No next ledger is named, so a double-click reads the entry number in column 2. Column 3 tells
// the accounts apart, and column 5 holds either a row label or a line's memo.
QWidget *makeDetailLedger()
{
    return new LedgerReportWindow({.formName = u"FrmActMxFLZ"_s,
                                   .caption = u"明细分类账"_s,
                                   .columns = {{u"日期"_s, 12.12},
                                               {u"凭证字号"_s, 9},
                                               {u"科目代码"_s, 9.87},
                                               {u"科目名称"_s, 13.62},
                                               {u"摘要"_s, 11.75},
                                               {u"借方"_s, 10.87},
                                               {u"贷方"_s, 11},
                                               {u"余额"_s, 11.62}},
                                   .statement = detailLedger,
                                   .fill = LedgerFill::RunningBalance,
                                   .labelColumn = 5,
                                   .blockColumns = {3},
                                   .placements = {{u"sdate"_s, {1440, 240, 1455, 255}},
                                                  {u"edate"_s, {1440, 600, 1455, 255}},
                                                  {u"account"_s, {1440, 960, 1455, 285}},
                                                  {u"cmdok"_s, {360, 1560, 1215, 315}},
                                                  {u"cmdexit"_s, {2280, 1560, 1215, 315}}},
                                   .queryButton = {120, 4935, 855, 375}});
}

// Two block columns are needed because one partner can have several accounts, each with its own
// opening. The same two columns supply the filter for the partner detail ledger.
QWidget *makePartnerLedger()
{
    return new LedgerReportWindow({.formName = u"FrmActHBZFLZ"_s,
                                   .caption = u"伙伴总分类帐"_s,
                                   .columns = {{u"伙伴代码"_s, 10.12},
                                               {u"名称"_s, 9.87},
                                               {u"科目代码"_s, 13.62},
                                               {u"摘要"_s, 11.75},
                                               {u"借方"_s, 10.87},
                                               {u"贷方"_s, 11},
                                               {u"余额"_s, 11.62}},
                                   .statement = partnerLedger,
                                   .fill = LedgerFill::BlockBalances,
                                   .labelColumn = 4,
                                   .blockColumns = {1, 3},
                                   .drillDown = u"FrmActHBMXFLZ"_s,
                                   .accountColumn = 3,
                                   .partnerColumn = 1,
                                   .partnerBox = true});
}

// Partner, account and label stand two columns further right than in the partner ledger, behind
// date and entry number, hence blocks by columns 3 and 5 and labels in column 6.
QWidget *makePartnerDetailLedger()
{
    return new LedgerReportWindow({.formName = u"FrmActHBMXFLZ"_s,
                                   .caption = u"伙伴明细分类帐"_s,
                                   .columns = {{u"日期"_s, 9.5},
                                               {u"凭证字号"_s, 9.87},
                                               {u"伙伴代码"_s, 10.12},
                                               {u"名称"_s, 9.87},
                                               {u"科目代码"_s, 13.62},
                                               {u"摘要"_s, 11.75},
                                               {u"借方"_s, 10.87},
                                               {u"贷方"_s, 11},
                                               {u"余额"_s, 11.62}},
                                   .statement = partnerDetailLedger,
                                   .fill = LedgerFill::RunningBalance,
                                   .labelColumn = 6,
                                   .blockColumns = {3, 5},
                                   .partnerBox = true});
}

} // namespace ledgerapp
