/*
 * Supplies the statement window with what differs between receivables and payables: a rules object
 * that turns the rows of the business classes into the window's plain structures and back, and a
 * declaration of the controls, captions and columns. A template holds the reads and the save that
 * both kinds share; the two classes under it add the reads whose row types differ. The two makers
 * at the end pair a declaration with its rules and pass both to a new window, which takes
 * ownership of the rules. The cells a line read appends must match the declared columns in number
 * and order, because the declared currency, amount and offset columns point into them.
 */
#include "Statements.h"

#include "StatementWindow.h"

#include "app/shell/Session.h"
#include "platform/db/Transaction.h"
#include "rules/finance/clsBusFShouldPay.h"
#include "rules/finance/clsBusFShouldReceive.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/Customers.h"
#include "rules/system/clsBusSCurrency.h"

namespace finapp {

using namespace Qt::StringLiterals;

namespace {

// A note number as the plain number it is; an order or batch number of nought shows empty.
QString plain(double value)
{
    // Format 'f' with no decimals writes all the digits out: 1234567890 stays 1234567890, where
    // the default format would give 1.23457e+09.
    return QString::number(value, 'f', 0);
}

QString whole(double value)
{
    // The line reads use this for their second column; their first column goes through plain and
    // would show 0.
    return value == 0 ? QString() : plain(value);
}

// What both kinds of statement read and write alike: currencies, rates, the charge lines
// and the save of the header's figures with the charge lines.
template <class HeaderRules, class Header, class ChargeRules, class Charge>
class StatementsOf : public StatementRules {
public:
    // The result code of the query is not looked at here: the list holds whatever rows were filled
    // in, and is empty when there are none.
    QList<std::pair<QString, QString>> currencies() override
    {
        QList<core::clsSCurrency> rows;
        sysrules::clsBusSCurrency().QueryALL(rows);
        QList<std::pair<QString, QString>> list;
        for (const core::clsSCurrency &c : rows)
            list.append({c.CurrencyID, c.CurrencyName});
        return list;
    }
    // The record carries the name in and the rate out.
    double rate(const QString &currencyName) override
    {
        core::clsSCurrency currency;
        currency.CurrencyName = currencyName;
        if (m_headers.QueryCurrencyExchangeRate(currency) != 1)
            return 0;
        // Scaling by 10000 before rounding keeps four decimals: 0.123456 becomes 1234.56, then
        // 1235, then 0.1235. A rate below 0.00005 comes out as 0, the same answer as a currency
        // that was not found.
        return std::round(currency.CurrencyExchangeRate * 10000) / 10000;
    }
    // Asks the charge rules, not the header rules that give the rate, and reads the identifier
    // back from the record that carried the name.
    std::optional<QString> currencyOf(const QString &currencyName) override
    {
        core::clsSCurrency currency;
        currency.CurrencyName = currencyName;
        if (m_charges.QuerySCurreryID(currency) != 1)
            return std::nullopt;
        return currency.CurrencyID;
    }
    // Passes just the statement's number; the business class settles which currency that is.
    // Nothing is returned, so a caller that needs the new currency has to read the header again.
    void takeNationalCurrency(double number) override
    {
        Header h;
        h.Accno = number;
        m_headers.UpdateCurrencyID(h);
    }
    QList<ChargeLine> charges(double number) override
    {
        QList<Charge> rows;
        QList<ChargeLine> lines;
        // Any answer but 1 gives an empty list, so the caller sees the same result as for a
        // statement without charge lines.
        if (m_charges.QueryAll(rows, number) != 1)
            return lines;
        // The values fill ChargeLine by position: name, value, currency, sort, remark. A field
        // added to that struct needs its value at the same place here.
        for (const Charge &c : rows)
            lines.append({c.F_Name, c.Value, c.CurrencyID, c.Sort, c.Remark});
        return lines;
    }
    // Header row and charge rows are built in full before the transaction starts, so that it
    // covers nothing but the two writes.
    qint16 save(const StatementHeader &header, const QList<ChargeLine> &lines) override
    {
        // The number, the two amounts, PayOK and the remark are copied. The dates, the partner and
        // the currency of the window's header are not, so a change made to them there does not
        // travel with the save.
        Header h;
        h.Accno = header.number;
        h.SumPrice = header.sumPrice;
        h.MustPay = header.mustPay;
        h.PayOK = header.payOk;
        h.Remark = header.remark;
        QList<Charge> charges;
        for (const ChargeLine &line : lines) {
            Charge c;
            c.F_Name = line.name;
            c.Value = line.value;
            c.CurrencyID = line.currencyId;
            c.Sort = line.sort;
            c.Remark = line.remark;
            charges.append(c);
        }
        // The figures and the charge lines, whole or not at all. A header update that finds
        // no row (another workstation deleted the statement) answers 0 without a message.
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            // The header goes first because its answer tells whether the statement still exists;
            // leaving here keeps charge lines from being stored for a deleted one. The header's
            // own code is passed on to the caller.
            if (const qint16 written = m_headers.UpdateRecord(h); written != 1)
                return written;
            // Unlike the header's code, any failure code of the charge lines is folded into 0, so
            // the caller can rely on 1 alone as success.
            return m_charges.SaveAllRecord(header.number, charges) == 1 ? 1 : 0;
        });
    }

protected:
    // Both live as long as the rules object and also serve the reads of the derived classes. The
    // rules for currencies, partners, goods lines and return lines are made afresh for each call
    // instead.
    HeaderRules m_headers;
    ChargeRules m_charges;
};

// The reads for customers. The template takes its arguments as rules, row, rules, row: first the
// header pair, then the charge pair. Goods and return lines have classes of their own, which
// lines() names directly.
class Receivables : public StatementsOf<finrules::clsBusFShouldReceiveh, core::clsFShouldReceiveh,
                                        finrules::clsBusFShouldReceivev, core::clsFShouldReceivev> {
public:
    // The user's identifier goes into the query, which does the narrowing to what that user may
    // see. The rows are taken in the order they arrive, with no sorting or removal of duplicates
    // here, so the order the window expects has to come from the query.
    QStringList partners() override
    {
        QList<core::clsFShouldReceiveh> rows;
        QStringList list;
        if (m_headers.QueryAllCustNo(rows, shell::Session::current().userId) == 1)
            for (const auto &r : rows)
                list.append(r.CustNo);
        return list;
    }
    // The number becomes text without exponent or decimals, so a whole number up to 2^53 reads
    // back as the same value.
    QList<ListedStatement> statements() override
    {
        QList<core::clsFShouldReceiveh> rows;
        QList<ListedStatement> list;
        if (m_headers.QueryAll(rows, shell::Session::current().userId) == 1)
            for (const auto &r : rows)
                list.append({r.CustNo, QString::number(r.Accno, 'f', 0)});
        return list;
    }
    // There is one root, so each customer belongs under index 0, and the listing is never ended by
    // a missing group.
    std::optional<int> group(const QString &) override { return 0; }
    // A customer on file with a blank name still gives a value, an empty one; none is kept for a
    // lookup that does not answer 1. The window's handling of unknown partners depends on that
    // difference.
    std::optional<QString> partnerName(const QString &partner) override
    {
        core::clsBCustom c;
        c.CustNo = partner;
        if (salesrules::clsBusBCustom().queryBCuctom(c) != 1)
            return std::nullopt;
        return c.CustName;
    }
    std::optional<StatementHeader> header(double number) override
    {
        core::clsFShouldReceiveh h;
        h.Accno = number;
        if (m_headers.QueryRecord(h) != 1)
            return std::nullopt;
        // Filled by position, in the order of StatementHeader's fields; RecDate lands in dueDate,
        // the third one. A field added to the struct must be added here and in the payables'
        // header() at the same place.
        return StatementHeader{h.Accno,      h.AccDate,  h.RecDate, h.TableTime, h.CustNo,
                               h.CurrencyID, h.SumPrice, h.MustPay, h.PayOK,     h.Remark};
    }
    QList<QStringList> lines(int kind, double number) override
    {
        QList<QStringList> rows;
        // Kind 0 is goods; any other value falls through to the returns.
        if (kind == 0) {
            QList<core::clsFShouldReceivei> lines;
            // Eleven cells, matching the goods columns: counted from 1, the currency identifier is
            // cell 7, the amount 9 and the offset 10. A quantity or price of zero shows empty
            // because of the {} argument, while a zero amount shows 0; a price of 0.5 shows as .5.
            if (finrules::clsBusFShouldReceivei().QueryAll(lines, number) == 1)
                for (const auto &l : lines)
                    rows.append({plain(l.OutNo), whole(l.ProdNo), l.COrderNo, l.CItemNo, l.ItemNo,
                                 figure(l.Qty, 6, {}), l.CurrencyID, figure(l.Price, 4, {}),
                                 figure(l.Value, 2), figure(l.PaySumPrice, 2), l.Remark});
            return rows;
        }
        QList<core::clsFShouldReceives> lines;
        // Ten cells: the first nine are laid out as for goods, but a return has no offset amount,
        // so the remark moves up to cell 10.
        if (finrules::clsBusFShouldReceives().QueryAll(lines, number) == 1)
            for (const auto &l : lines)
                rows.append({plain(l.Outbkno), whole(l.ProdNo), l.COrderNo, l.CItemNo, l.ItemNo,
                             figure(l.Qty, 6, {}), l.CurrencyID, figure(l.Price, 4, {}),
                             figure(l.Value, 2), l.Remark});
        return rows;
    }
};

// The reads for suppliers. They differ from the customers' in that partners fall into two groups,
// and in that lines have no customer order and customer item cells, which puts currency and amount
// two columns further left.
class Payables : public StatementsOf<finrules::clsBusFShouldPayh, core::clsFShouldPayh,
                                     finrules::clsBusFShouldPayv, core::clsFShouldPayv> {
public:
    QStringList partners() override
    {
        QList<core::clsFShouldPayh> rows;
        QStringList list;
        if (m_headers.QueryAllCustNo(rows, shell::Session::current().userId) == 1)
            for (const auto &r : rows)
                list.append(r.ProviderNo);
        return list;
    }
    QList<ListedStatement> statements() override
    {
        QList<core::clsFShouldPayh> rows;
        QList<ListedStatement> list;
        if (m_headers.QueryAll(rows, shell::Session::current().userId) == 1)
            for (const auto &r : rows)
                list.append({r.ProviderNo, QString::number(r.Accno, 'f', 0)});
        return list;
    }
    // Purchase suppliers stand under the first root, outsourcing ones under the second.
    std::optional<int> group(const QString &partner) override
    {
        core::clsCProvider p;
        p.ProviderNo = partner;
        const qint16 sort = purchrules::clsBusCProvider().QuerySort(p);
        // Sort 1 becomes index 0 and sort 2 index 1, the positions used by roots, groupLabels and
        // secondColumnByGroup in payables(). Any other answer gives none, which stops the tree's
        // listing at this partner instead of passing over it.
        if (sort != 1 && sort != 2)
            return std::nullopt;
        return sort - 1;
    }
    std::optional<QString> partnerName(const QString &partner) override
    {
        core::clsCProvider p;
        p.ProviderNo = partner;
        // The lookup gets the number set above and leaves the name in F_Name.
        if (purchrules::clsBusCProvider().QueryProviderNobyName(p) != 1)
            return std::nullopt;
        return p.F_Name;
    }
    std::optional<StatementHeader> header(double number) override
    {
        core::clsFShouldPayh h;
        h.Accno = number;
        if (m_headers.QueryRecord(h) != 1)
            return std::nullopt;
        return StatementHeader{h.Accno,      h.AccDate,  h.PayDate, h.TableTime, h.ProviderNo,
                               h.CurrencyID, h.SumPrice, h.MustPay, h.PayOK,     h.Remark};
    }
    QList<QStringList> lines(int kind, double number) override
    {
        QList<QStringList> rows;
        if (kind == 0) {
            QList<core::clsFShouldPayi> lines;
            // Nine cells: currency 5, amount 7, offset 8. Quantities are cut to four decimals
            // here, against six for receivables.
            if (finrules::clsBusFShouldPayi().QueryAll(lines, number) == 1)
                for (const auto &l : lines)
                    rows.append({plain(l.ItemINo), whole(l.PurNo), l.ItemNo, figure(l.Qty, 4, {}),
                                 l.CurrencyID, figure(l.Price, 4, {}), figure(l.Value, 2),
                                 figure(l.PaySumPrice, 2), l.Remark});
            return rows;
        }
        QList<core::clsFShouldPays> lines;
        // Eight cells: currency 5 and amount 7 as for goods, no offset, and the remark last.
        if (finrules::clsBusFShouldPays().QueryAll(lines, number) == 1)
            for (const auto &l : lines)
                rows.append({plain(l.BackNo), whole(l.PurNo), l.ItemNo, figure(l.BackQty, 4, {}),
                             l.CurrencyID, figure(l.Price, 4, {}), figure(l.Value, 2), l.Remark});
        return rows;
    }
};

StatementDeclaration receivables()
{
    // Designated initialisers must follow the order of the struct's fields, and a field left out
    // keeps its default: the returns' offsetColumn stays 0, meaning none. Column numbers count
    // from 1, so currencyColumn 7 is the seventh entry, 币别. Inserting a column means moving these
    // numbers and the cells in lines() together.
    return {
        .window = {.formName = u"frmFShouldReceive"_s,
                   .caption = u"财务—应收帐款"_s,
                   .logCode = u"Fap006"_s,
                   .loadsGridLayouts = true,
                   .wheelToArrowKeys = true},
        .treeName = u"tvwFShouldReceive"_s,
        .toolbarName = u"tlbFShouldReceive"_s,
        .roots = {u"  所有客户的帐款单号"_s},
        .partnerLabel = u"客户编号"_s,
        .namesPartnerNodes = true,
        .dueDateLabel = u"收款日期"_s,
        .mustPayLabel = u"还需支付金额"_s,
        .goods = {.name = u"gridFShouldReceivei"_s,
                  .tab = u"出货明细"_s,
                  .columns = {{u"出货单号"_s, 16},
                              {u"订单批号"_s, 16},
                              {u"客户订单号"_s, 14},
                              {u"客户料号"_s, 14},
                              {u"物料编号"_s, 14},
                              {u"出货数量"_s, 10},
                              {u"币别"_s, 8},
                              {u"单价"_s, 10},
                              {u"金额"_s, 11},
                              {u"本次冲抵金额"_s, 12},
                              {u"备注"_s, 20}},
                  .currencyColumn = 7,
                  .amountColumn = 9,
                  .offsetColumn = 10},
        .returns = {.name = u"gridFShouldReceives"_s,
                    .tab = u"出货退回"_s,
                    .columns = {{u"出货退回单"_s, 16},
                                {u"订单批号"_s, 16},
                                {u"客户订单号"_s, 14},
                                {u"客户料号"_s, 14},
                                {u"物料编号"_s, 14},
                                {u"退回数量"_s, 10},
                                {u"币别"_s, 8},
                                {u"单价"_s, 10},
                                {u"金额"_s, 11},
                                {u"备注"_s, 20}},
                    .currencyColumn = 7,
                    .amountColumn = 9},
        .chargeGrid = u"gridFShouldReceivev"_s,
        .deleteButton = u"cmdDelete"_s,
        .reportTitle = u"应收帐款"_s + QString(23, u' ') + u"X"_s,
        .reports = {u"FrmQueryFShouldReceive1"_s, u"FrmQueryFShouldReceive2"_s},
        .reportCaptions = {u"应收帐款1"_s, u"应收帐款2"_s},
    };
}

StatementDeclaration payables()
{
    // The order of roots, groupLabels and secondColumnByGroup must stay alike, since group() gives
    // one index for all three. Control names differ in case from the receivables' (lblAccno,
    // cmddelete), and lookups by QString tell the two spellings apart.
    return {
        .window = {.formName = u"frmFShouldPay"_s,
                   .caption = u"财务—应付帐款"_s,
                   .logCode = u"Fap007"_s,
                   .loadsGridLayouts = true,
                   .wheelToArrowKeys = true},
        .treeName = u"tvwFShouldPay"_s,
        .toolbarName = u"tlbFShouldPay"_s,
        .numberLabel = u"lblAccno"_s,
        .roots = {u"  所有采购厂商的帐款单号"_s, u"  所有外发厂商的帐款单号"_s},
        .partnerLabel = u"厂商编号"_s,
        .groupLabels = {u"采购厂商"_s, u"外发厂商"_s},
        .unknownPartnerClearsNumber = true,
        .dueDateLabel = u"付款日"_s,
        .mustPayLabel = u"还需付款金额"_s,
        .goods = {.name = u"gridFShouldPayi"_s,
                  .tab = u"进料明细"_s,
                  .columns = {{u"入货单号"_s, 16},
                              {u"采购单号"_s, 16},
                              {u"物料编号"_s, 14},
                              {u"入库数量"_s, 10},
                              {u"币别"_s, 8},
                              {u"单价"_s, 10},
                              {u"金额"_s, 11},
                              {u"本次冲抵金额"_s, 12},
                              {u"备注"_s, 20}},
                  .currencyColumn = 5,
                  .amountColumn = 7,
                  .offsetColumn = 8},
        .returns = {.name = u"gridFShouldPays"_s,
                    .tab = u"退回明细"_s,
                    .columns = {{u"退料单号"_s, 16},
                                {u"采购单号"_s, 16},
                                {u"物料编号"_s, 14},
                                {u"退料数量"_s, 10},
                                {u"币别"_s, 8},
                                {u"单价"_s, 10},
                                {u"金额"_s, 11},
                                {u"备注"_s, 20}},
                    .currencyColumn = 5,
                    .amountColumn = 7},
        .chargeGrid = u"gridFShouldPayv"_s,
        .deleteButton = u"cmddelete"_s,
        .reportTitle = u"应付帐款"_s + QString(23, u' ') + u"X"_s,
        .reports = {u"FrmQueryFShouldPay1"_s, u"FrmQueryFShouldPay2"_s},
        .reportCaptions = {u"应付帐款1"_s, u"应付帐款2"_s},
        .secondColumnByGroup = {u"采购单号"_s, u"外发单号"_s},
        .partnerReloadsLines = true,
        .remarkOpenUntilFirstLeave = true,
    };
}

} // namespace

QWidget *makeReceivableStatementWindow()
{
    // The window is made without a parent, so whoever receives it has to give it one or delete it.
    return new StatementWindow(receivables(), std::make_unique<Receivables>());
}

QWidget *makePayableStatementWindow()
{
    // Declaration and rules must be of the same kind: with the receivables' rules the cells would
    // not fit these columns.
    return new StatementWindow(payables(), std::make_unique<Payables>());
}

} // namespace finapp
