/*
 * Two period-end windows list ledger balances in a grid and turn the marked rows into posted
 * journal entries. Each one's listRows runs a query and appends its rows, and postMarked later
 * reads accounts and amounts back from the grid's texts by column number, so the column
 * declarations, the order of the appended texts and the numbers used in posting must change
 * together. The closing window gathers its marked accounts into one entry against the chosen
 * account, while the revaluation window posts one two-line entry per marked row. Both build their
 * lines with the same helper and hand them to the same transaction for numbering, dating and
 * storing.
 */
#include "FrmAccpd.h"

#include "JournalWindow.h"
#include "Posting.h"

#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/LedgerRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ledgerapp {

using namespace Qt::StringLiterals;

namespace {

// Names a widget inside the constructor's argument list. The base class is built before the
// window's own members, which then look the widgets up with findChild, so the names here and there
// must match or the member is null.
template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// One posted journal entry of the day with its lines, whole or not at all: the next
// transaction id and the day's next number, the user as its maker and approver.
struct PostedEntry {
    suite::clsOjdt header;
    QList<suite::clsJdt1> lines;
};

qint16 post(PostedEntry &entry, qe::OleDate day)
{
    return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // Numbering comes first because every line below copies the header's TransId.
        numberEntry(entry.header, day);
        entry.header.RefDate = entry.header.DueDate = entry.header.TaxDate = day;
        entry.header.Tabler = entry.header.Approver = shell::Session::current().userId;
        if (suiterules::clsBusOjdt().AddRecord(entry.header, u"t_ojdt"_s, 1) != 1)
            return 0;
        suiterules::clsBusJdt1 lines;
        for (int i = 0; i < entry.lines.size(); ++i) {
            suite::clsJdt1 line = entry.lines[i];
            line.TransId = entry.header.TransId;
            line.No = QString::number(i + 1);
            line.LineMemo = entry.header.Memo;
            line.RefDate = line.DueDate = line.TaxDate = day;
            line.Rate = 1;
            if (lines.AddRecord(line) != 1)
                return 0;
        }
        return 1;
    });
}

// Builds a line in local amounts only, with the account as its own ContraAct. Callers that need
// another ContraAct or foreign amounts set them afterwards; post fills in the id, line number,
// memo, dates and rate.
suite::clsJdt1 line(const QString &account, const QString &name, const QString &currency,
                    double debit, double credit)
{
    suite::clsJdt1 l;
    l.Account = l.ContraAct = account;
    l.ShortName = name;
    l.F_Currency = currency;
    l.Debit = debit;
    l.Credit = credit;
    return l;
}

} // namespace

FrmAccpd::FrmAccpd(QWidget *parent)
    : MarkedPostingWindow(
          {.formName = u"FrmAccpd"_s, .caption = u"期末结账"_s, .loadsGridLayouts = true},
          {{u"开始日期"_s, named(new qe::widgets::DateEdit, u"sdate"_s)},
           {u"结束日期"_s, named(new qe::widgets::DateEdit, u"edate"_s)},
           {u"科目类型"_s, named(new QComboBox, u"cboType"_s)}},
          {{"选择", 4.5}, {"科目代码", 13}, {"科目名称", 20.75}, {"本币余额", 16.75}},
          u"期末结帐科目"_s, parent),
      m_type(findChild<QComboBox *>(u"cboType"_s)),
      m_start(findChild<qe::widgets::DateEdit *>(u"sdate"_s)),
      m_end(findChild<qe::widgets::DateEdit *>(u"edate"_s))
{
    m_type->addItems({u"成本类"_s, u"损益类"_s});
    // No type is preselected, so listRows refuses until one is chosen; the query would otherwise
    // compute type 4 from index -1.
    m_type->setCurrentIndex(-1);
}

void FrmAccpd::Form_Load()
{
    // The previous calendar month, by the server's date.
    const QDate today = shell::GetServerDate().toDate();
    // Going back by the day of the month lands on the last day of the month before: from 15 March
    // 2023, 15 days back is 28 February, and 1 - 28 days from there is 1 February.
    const QDate last = today.addDays(-today.day());
    m_end->setDate(last);
    m_start->setDate(last.addDays(1 - last.day()));
}

bool FrmAccpd::listRows()
{
    if (m_type->currentText().isEmpty()) {
        say(u"请选则类型"_s);
        m_type->setFocus();
        return false;
    }
    if (!readNationalCurrency())
        return false;
    readQuietly([this] { readBalances(); });
    return true;
}

// The balance of each account of the type over the range, every line dated in it counted.
void FrmAccpd::readBalances()
{
    // The end bound is the day after the last date, exclusive, so lines with a time on the last
    // day still count. The list's index 0 or 1 plus 5 gives account type 5 or 6, the numbers the
    // chart of accounts stores for the same two names.
    const qe::db::Statement balances{
        u"select j.F_Account, a.F_AcctName, round(sum(j.F_Debit) - sum(j.F_Credit), 2) "
        "from t_jdt1 j join t_oact a on a.F_AcctCode = j.F_Account "
        "where j.F_RefDate >= ? and j.F_RefDate < ? and a.F_AcctType = ? "
        "group by j.F_Account, a.F_AcctName order by j.F_Account"_s,
        {m_start->date(), m_end->date().addDays(1), m_type->currentIndex() + 5}};
    qe::db::Cursor rows = runList(balances);
    spdsql().setMaxRows(0);
    while (rows.next())
        // An account whose range nets to nothing has nothing to close.
        if (rows.value(2).toDouble() != 0)
            appendRow({rows.value(0).toString(), rows.value(1).toString(),
                       qe::numberText(rows.value(2).toDouble())});
}

void FrmAccpd::postMarked()
{
    PostedEntry entry;
    entry.header.Memo = u"期末结转"_s;
    entry.header.TransType = u"ACPD"_s;
    entry.header.AdjTran = 1;
    double sum = 0;
    // Each account gets a line opposite to its balance, and the chosen account takes the net.
    // Balances of 100 and -30 give a credit of 100 and a debit of 30; the sum of 70 is then
    // debited to the chosen account, so both sides total 100.
    for (int row : markedRows()) {
        const double b = frame::numericValue(spdsql().text(row, 4));
        sum += b;
        entry.lines.append(line(spdsql().text(row, 2), spdsql().text(row, 3), nationalCurrencyId(),
                                b < 0 ? -b : 0, b >= 0 ? b : 0));
    }
    sum = qe::numberText(sum).toDouble();
    entry.lines.append(line(TxtAcct().text().trimmed(), AcctName().text(), nationalCurrencyId(),
                            sum > 0 ? sum : 0, sum <= 0 ? -sum : 0));
    // The entry is wholly in the national currency, so its foreign amounts equal the local ones.
    for (suite::clsJdt1 &l : entry.lines) {
        l.FCDebit = l.Debit;
        l.FCCredit = l.Credit;
    }
    post(entry, qe::OleDate::fromDate(m_end->date()));
}

FrmAOrtm::FrmAOrtm(QWidget *parent)
    : MarkedPostingWindow(
          {.formName = u"FrmAOrtm"_s, .caption = u"汇兑损益"_s, .loadsGridLayouts = true},
          {{u"日期"_s, named(new qe::widgets::DateEdit, u"edate"_s)}},
          {{"选择", 4.5},
           {"总帐科目", 11},
           {"科目名称", 14},
           {"科目代码", 10},
           {"币别", 6},
           {"本币余额", 11},
           {"外币余额", 11},
           {"汇率", 8},
           {"差异", 10}},
          u"汇兑损益科目"_s, parent),
      m_date(findChild<qe::widgets::DateEdit *>(u"edate"_s))
{
}

void FrmAOrtm::Form_Load()
{
    m_date->setDate(shell::GetServerDate().toDate());
}

bool FrmAOrtm::listRows()
{
    if (!readNationalCurrency())
        return false;
    // Each account, partner and foreign currency: its local and foreign balances up to the
    // date and the difference at the currency's present rate.
    readQuietly([this] { readDifferences(); });
    return true;
}

void FrmAOrtm::readDifferences()
{
    // The difference is the local balance less the foreign balance at the currency's rate: 720
    // local against 100 foreign at 7 gives 20. The national currency is left out.
    qe::db::Cursor rows = runList(
        {uR"(select j.F_ContraAct, j.F_ShortName, j.F_Account, j.F_Currency,
    sum(j.F_Debit) - sum(j.F_Credit), sum(j.F_FCDebit) - sum(j.F_FCCredit),
    y.F_CurrencyExchangeRate,
    round(sum(j.F_Debit) - sum(j.F_Credit) - (sum(j.F_FCDebit) - sum(j.F_FCCredit))
          * y.F_CurrencyExchangeRate, 2)
  from t_jdt1 j join T_SCurrency y on y.F_CurrencyID = j.F_Currency
  where y.F_CurrencyWhetherNational <> 1 and j.F_RefDate < ?
  group by j.F_ContraAct, j.F_ShortName, j.F_Account, j.F_Currency, y.F_CurrencyExchangeRate
  order by j.F_ContraAct)"_s,
         {m_date->date().addDays(1)}});
    spdsql().setMaxRows(0);
    while (rows.next()) {
        const double difference = rows.value(7).toDouble();
        if (difference == 0)
            continue;
        // The codes and names as read; the two balances and the rate as their plain figures,
        // so a million shows its digits rather than an exponent.
        QStringList texts;
        for (int c = 0; c < 4; ++c)
            texts.append(rows.value(c).toString());
        for (int c = 4; c < 7; ++c)
            texts.append(qe::numberText(rows.value(c).toDouble()));
        texts.append(frame::twoDecimals(difference));
        appendRow(texts);
    }
}

void FrmAOrtm::postMarked()
{
    // Each marked difference is an entry of its own; one that fails leaves the others.
    for (int row : markedRows()) {
        // A positive difference is credited to the revalued account and debited to the chosen one;
        // a negative one goes the other way. With the 20 above, the credit brings the local
        // balance from 720 to 700, which is the foreign balance at the rate.
        const double v = frame::numericValue(spdsql().text(row, 9));
        PostedEntry entry;
        entry.header.Memo = u"汇兑损益"_s;
        entry.header.TransType = u"ORTM"_s;
        suite::clsJdt1 revalued = line(spdsql().text(row, 4), spdsql().text(row, 3),
                                       spdsql().text(row, 5), v < 0 ? -v : 0, v < 0 ? 0 : v);
        // The listing groups by ContraAct as well as name, account and currency. Keeping the row's
        // own value puts this line in the same group, so it offsets the difference there; the
        // helper's default could place it in a separate group.
        revalued.ContraAct = spdsql().text(row, 2);
        entry.lines = {revalued, line(TxtAcct().text().trimmed(), AcctName().text(), nationalCurrencyId(),
                                      v > 0 ? v : 0, v > 0 ? 0 : -v)};
        post(entry, qe::OleDate::fromDate(m_date->date()));
    }
}

} // namespace ledgerapp
