#include "InvoiceVoucher.h"

#include "app/frame/Bindings.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/db/TypedText.h"
#include "platform/ui/MessageBox.h"
#include "rules/suite/LedgerRules.h"

#include <QDate>

#include <algorithm>

namespace suiteinvoice {

using namespace Qt::StringLiterals;

namespace {

// One line of the voucher: its account, the partner or the account itself as contra account,
// and what it debits and credits.
struct VoucherLine {
    QString account;
    double debit = 0;
    double credit = 0;
    bool partnerLine = false;
};

// An account the partner's master row must name, and the message when it does not.
struct NamedAccount {
    const char *column;
    QString missing;
};

QList<NamedAccount> accountsOf(bool receivable)
{
    if (receivable)
        return {{"F_YinsAcct", u"应收账款科目缺失，请维护"_s},
                {"F_ZyywsrAcct", u"主营业务收入科目缺失，请维护"_s},
                {"F_XscbAcct", u"销售成本科目缺失，请维护"_s},
                {"F_KcspAcct", u"库存商品科目缺失，请维护"_s},
                {"F_OthAcct", u"运费科目缺失，请维护"_s},
                {"F_VatGroupCode", u"税收缺失，请维护"_s}};
    return {{"F_YinfAcct", u"应付账款科目缺失，请维护"_s},
            {"F_KcspAcct", u"库存科目缺失，请维护"_s},
            {"F_OthAcct", u"运费科目缺失，请维护"_s},
            {"F_VatGroupCode", u"税收缺失，请维护"_s}};
}

qe::db::Cursor query(const QString &sql, const QVariantList &params)
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// The partner's accounts in the order of accountsOf, as the master row holds them (a null one
// empty), or none when the partner is missing.
std::optional<QStringList> partnerAccounts(const VoucherInvoice &invoice)
{
    QStringList columns;
    for (const NamedAccount &a : accountsOf(invoice.receivable))
        columns.append(u"ifnull("_s + QLatin1StringView(a.column) + u", '')"_s);
    qe::db::Cursor row =
        query(u"select %1 from %2 where %3 = ?"_s.arg(
                  columns.join(u", "_s), invoice.receivable ? u"T_BCustom"_s : u"T_CProvider"_s,
                  invoice.receivable ? u"F_CustNo"_s : u"F_ProviderNo"_s),
              {invoice.partnerNo});
    if (!row.next())
        return std::nullopt;
    QStringList accounts;
    for (int i = 0; i < columns.size(); ++i)
        accounts.append(row.value(i).toString());
    return accounts;
}

QString nationalCurrency()
{
    // The currency list comes in key order and its last flagged currency is the national one.
    qe::db::Cursor row = query(u"select F_CurrencyID from T_SCurrency where "
                               "F_CurrencyWhetherNational = 1 order by F_CurrencyID desc limit 1"_s,
                               {});
    return row.next() ? row.value(0).toString() : QString();
}

// The cost of the goods an A/R invoice sold: each stored line's unit stock cost (the delivery
// line's when the line was made from one, else the one the invoice captured at its save) in
// the national currency, times its quantity.
double costOfSales(const QString &number, const QString &national)
{
    qe::db::Cursor rows = query(
        u"select i.F_Qty, o.F_StockPrice, o.F_StockCurrency, i.F_StockPrice, i.F_StockCurrency "
        "from t_inv1 i left join t_wouti o on o.F_OutNo = i.F_BaseCode and o.F_No = i.F_BaseLine "
        "where i.F_OinvNo = ? order by i.F_No + 0"_s,
        {qe::db::exactNumber(frame::numericValue(number))});
    double cost = 0;
    while (rows.next()) {
        const bool delivered = !rows.value(1).isNull();
        const QVariant price = rows.value(delivered ? 1 : 3);
        const QString currency = rows.value(delivered ? 2 : 4).toString();
        if (price.isNull())
            return 0;
        double factor = 1;
        if (currency != national) {
            qe::db::Cursor rate =
                query(u"select F_CurrencyExchangeRate from T_SCurrency where F_CurrencyID = ?"_s,
                      {currency});
            factor = rate.next() ? rate.value(0).toDouble() : 0;
        }
        cost += price.toDouble() * factor * rows.value(0).toDouble();
    }
    return cost;
}

QString accountName(const QString &account)
{
    qe::db::Cursor row = query(
        u"select F_AcctName from t_oact where F_AcctCode = ? and F_Postable = 'Y'"_s, {account});
    return row.next() ? row.value(0).toString() : QString();
}

// Writes the voucher and marks the invoice; 1 done. The number is taken here, under the lock
// of the invoice date's vouchers: that date's highest plus one, or the date's first, yet not
// below `lowest` (0, or the number after one another date's voucher was found to hold); it is
// left in `number`. A number another voucher holds (of another date, or stored meanwhile)
// answers frame::NumberTakenMeanwhile and writes nothing.
qint16 writeVoucher(const VoucherInvoice &invoice, const QDate &day, const QStringList &accounts,
                    const QString &taxAccount, double lowest, double &number)
{
    suiterules::clsBusObtd headers;
    suite::clsObtd h;
    qe::OleDate refDate = qe::OleDate::fromDate(day);
    if (headers.GetMaxNo(h, refDate) != 1)
        return 0;
    number = std::max(lowest, h.Number != 0 ? h.Number + 1
                                            : day.toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1);
    if (shell::NumberStoredNow(u"t_obtd"_s, u"F_Number"_s, number))
        return frame::NumberTakenMeanwhile;
    h.Number = number;
    if (headers.GetMaxid(h) != 1)
        return 0;
    h.TransId = h.TransId + 1;
    const QString kind = invoice.receivable ? u"应收发票-"_s : u"应付发票-"_s;
    h.Series = invoice.series;
    h.RefDate = h.DueDate = h.TaxDate = refDate;
    h.Memo = kind + invoice.number;
    h.TransType = invoice.receivable ? u"Oinv"_s : u"Opch"_s;
    h.BaseRef = frame::numericValue(invoice.number.trimmed());
    h.Tabler = shell::Session::current().userId;
    if (headers.AddRecord(h, u"t_obtd"_s, 1) != 1)
        return 0;
    const QString national = nationalCurrency();
    const double t = invoice.total;
    const double x = invoice.tax;
    const double g = invoice.freight;
    QList<VoucherLine> lines;
    if (invoice.receivable) {
        const double c = costOfSales(invoice.number, national);
        lines = {{accounts[0], t, 0, true}, {taxAccount, 0, x},  {accounts[1], 0, t - x - g},
                 {accounts[2], c, 0},       {accounts[3], 0, c}, {accounts[4], 0, g}};
    } else {
        lines = {{accounts[0], 0, t, true},
                 {taxAccount, x, 0},
                 {accounts[1], t - x - g, 0},
                 {accounts[2], g, 0}};
    }
    suiterules::clsBusBtd1 lineRules;
    for (int i = 0; i < lines.size(); ++i) {
        const VoucherLine &v = lines[i];
        suite::clsbtd1 line;
        line.TransId = h.TransId;
        line.No = QString::number(i + 1);
        line.Account = v.account;
        line.ContraAct = v.partnerLine ? invoice.partnerNo : v.account;
        line.ShortName = v.partnerLine
                             ? (invoice.receivable ? u"C_"_s : u"S_"_s) + invoice.partnerName
                             : accountName(v.account);
        line.Debit = line.FCDebit = v.debit;
        line.Credit = line.FCCredit = v.credit;
        line.F_Currency = national;
        line.Rate = 1;
        line.LineMemo = h.Memo;
        line.RefDate = line.DueDate = line.TaxDate = refDate;
        if (lineRules.AddRecord(line) != 1)
            return 0;
    }
    query(u"update %1 set F_jrnlMemo = ? where %2 = ?"_s.arg(
              invoice.receivable ? u"t_oinv"_s : u"t_Opch"_s,
              invoice.receivable ? u"F_OinvNo"_s : u"F_PchNo"_s),
          {QString::number(qe::db::exactNumber(number)),
           qe::db::exactNumber(frame::numericValue(invoice.number.trimmed()))});
    return 1;
}

} // namespace

std::optional<QString> makeInvoiceVoucher(const VoucherInvoice &invoice)
{
    if (!shell::CheckRunRight(u"Aap033"_s, shell::ReportKind))
        return std::nullopt;
    const auto refuse = [](const QString &message) -> std::optional<QString> {
        qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return std::nullopt;
    };
    if (!qe::db::trimBlanks(invoice.memo).isEmpty())
        return refuse(u"凭证不允许重复生成！"_s);
    if (invoice.editing)
        return refuse(u"请先保存"_s);
    std::optional<QString> made;
    shell::runTrapped([&] {
        // The date box's day in any form a date box takes, the workstation's short form
        // included; one that holds no date (no invoice shown) ends the click with the
        // conversion's own error.
        const std::optional<QDate> day = frame::shownDayOf(invoice.date);
        if (!day)
            frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
        if (query(u"select 1 from t_Ojdt where F_AdjTran = 1 and F_RefDate >= ? limit 1"_s,
                  {day->toString(u"yyyy-MM-dd"_s)})
                .next()) {
            refuse(u"该账期已经结帐，不允许再生成凭证"_s);
            return;
        }
        const std::optional<QStringList> accounts = partnerAccounts(invoice);
        if (!accounts) {
            refuse(invoice.receivable ? u"客户资料不存在，请检查"_s
                                      : u"供应商资料不存在，请检查"_s);
            return;
        }
        const QList<NamedAccount> named = accountsOf(invoice.receivable);
        for (int i = 0; i < named.size(); ++i)
            if (accounts->at(i).isEmpty()) {
                refuse(named[i].missing);
                return;
            }
        qe::db::Cursor tax = query(u"select ifnull(F_Account, '') from T_Ovtg where F_Code = ?"_s,
                                   {accounts->last()});
        if (!tax.next()) {
            refuse(u"税收科目设置不存在，请检查"_s);
            return;
        }
        const QString taxAccount = tax.value(0).toString();
        if (taxAccount.isEmpty()) {
            refuse(u"税收科目缺失，请维护"_s);
            return;
        }
        // The header, its lines and the invoice's mark: a voucher is whole or absent. Each run
        // takes its number afresh from the round's lowest, so a run the server undid leaves
        // nothing to the next. A number another voucher holds gives the next of the invoice
        // date; the memo box shows the number the voucher went under.
        double lowest = 0;
        double number = 0;
        const qe::OleDate refDate = qe::OleDate::fromDate(*day);
        if (frame::saveRenumbering(
                number,
                [&] {
                    return shell::GetDaysNextNoAfter(u"t_obtd"_s, u"F_Number"_s, u"F_RefDate"_s,
                                                     refDate, number);
                },
                [&](double next) { lowest = next; },
                [&] {
                    return qe::db::atomically(qe::db::Trap::error(), 0, [&] {
                        return writeVoucher(invoice, *day, *accounts, taxAccount, lowest, number);
                    });
                }) == 1)
            made = QString::number(qe::db::exactNumber(number));
    });
    return made;
}

} // namespace suiteinvoice
