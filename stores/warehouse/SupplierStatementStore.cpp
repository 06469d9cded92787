#include "SupplierStatementStore.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/common/DayOfMonth.h"

#include <cmath>

namespace stockstore {

using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;

QDate SupplierStatementStore::payDate(const QDate &noteDate, int payDays, int supplierPayDay,
                                      int payMonths)
{
    const QDate base = noteDate.addDays(payDays);
    int year = base.year();
    int month = base.month() + payMonths;
    if (supplierPayDay < base.day())
        ++month;
    while (month >= 13) {
        month -= 12;
        ++year;
    }
    // Pay months that reach back before January give no pay date: said, never looped over.
    if (month < 1)
        throw qe::db::DbError(qe::db::DbError::BadStatement,
                              QStringLiteral("付款月数使付款月份早于一月，无法计算付款日期，"
                                             "请检查厂商的付款月数"));
    return storecommon::dayOfMonth(year, month,
                                   supplierPayDay < 1 || supplierPayDay > 31 ? 1 : supplierPayDay);
}

double SupplierStatementStore::statementOf(const QString &supplier, const QDate &payDay,
                                           const QDate &tableTime)
{
    // One statement per supplier and pay date, kept by the table's unique key: an insert that
    // the key refuses met a statement another workstation stored after this one's look-up (of
    // the supplier and date, or under the number), and the look-up and numbering are taken
    // again, read as the rows now stand. A few rounds at most; the key never refuses forever.
    for (int round = 1;; ++round) {
        Cursor found = exec({QStringLiteral("select F_AccNo from T_FShouldPayh "
                                            "where F_ProviderNo = ? and F_PayDate = ? "
                                            "order by F_AccNo limit 1 for update"),
                             {supplier, payDay}});
        if (found.next())
            return Row(found).number(u"F_AccNo");
        // The day's statements are locked while the next number is taken, so two stock-ins
        // of the same pay date number one after the other.
        Cursor highest =
            exec({QStringLiteral("select F_AccNo from T_FShouldPayh where F_AccDate = ? "
                                 "order by F_AccNo desc limit 1 for update"),
                  {payDay}});
        const double accNo =
            highest.next() ? Row(highest).number(u"F_AccNo") + 1
                           : payDay.toString(QStringLiteral("yyyyMMdd")).toDouble() * 1000 + 1;
        try {
            if (tableTime.isValid())
                exec({QStringLiteral("insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, "
                                     "F_ProviderNo, F_TableTime, F_PayOK) "
                                     "values (?, ?, ?, ?, ?, 2)"),
                      {exactNumber(accNo), payDay, payDay, supplier, tableTime}});
            else
                exec({QStringLiteral("insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, "
                                     "F_ProviderNo, F_PayOK) values (?, ?, ?, ?, 2)"),
                      {exactNumber(accNo), payDay, payDay, supplier}});
            return accNo;
        } catch (const qe::db::DbError &e) {
            if (!e.isDuplicateKey() || round == 3)
                throw;
        }
    }
}

void SupplierStatementStore::fileCharge(double accNo, const QString &name, double amount,
                                        const QString &currency)
{
    // Found by a plain read and deleted by key: only the note's own saves file its charge.
    Cursor elsewhere = exec({QStringLiteral("select F_AccNo, F_No from T_FShouldPayv "
                                            "where F_Name = ? and F_AccNo <> ?"),
                             {name, exactNumber(accNo)}});
    QList<std::pair<QVariant, QVariant>> moved;
    while (elsewhere.next())
        moved.append({elsewhere.value(0), elsewhere.value(1)});
    for (const auto &[statement, no] : moved)
        exec({QStringLiteral("delete from T_FShouldPayv where F_AccNo = ? and F_No = ?"),
              {statement, no}});
    Cursor lines = exec({QStringLiteral("select F_No, F_Name from T_FShouldPayv where F_AccNo = ? "
                                        "order by F_No for update"),
                         {exactNumber(accNo)}});
    int highest = 0;
    int own = 0;
    while (lines.next()) {
        const Row row(lines);
        const int no = row.int16(u"F_No");
        highest = std::max(highest, no);
        if (row.text(u"F_Name") == name)
            own = no;
    }
    if (own != 0)
        exec({QStringLiteral("delete from T_FShouldPayv where F_AccNo = ? and F_No = ?"),
              {exactNumber(accNo), own}});
    if (amount == 0)
        return;
    exec({QStringLiteral("insert into T_FShouldPayv (F_AccNo, F_No, F_Name, F_Value, F_CurrencyID, "
                         "F_Sort) values (?, ?, ?, ?, ?, ?)"),
          {exactNumber(accNo), qint16(own != 0 ? own : highest + 1), name, std::abs(amount),
           currency, qint16(amount > 0 ? 1 : 2)}});
}

void SupplierStatementStore::dropCharge(const QString &name)
{
    exec({QStringLiteral("delete from T_FShouldPayv where F_Name = ?"), {name}});
}

void SupplierStatementStore::dropReturns(const QString &supplier, double backNo)
{
    dropReturnsWhere({QStringLiteral("F_BackNo = ? and F_AccNo in (select F_AccNo from "
                                     "T_FShouldPayh where F_ProviderNo = ?)"),
                      {exactNumber(backNo), supplier}});
}

double SupplierStatementStore::dropReturnLine(const QString &supplier, double backNo,
                                             double orderNo, const QString &itemNo)
{
    return dropReturnsWhere({QStringLiteral("F_BackNo = ? and F_PurNo = ? and F_ItemNo = ? and "
                                            "F_AccNo in (select F_AccNo from T_FShouldPayh "
                                            "where F_ProviderNo = ?)"),
                             {exactNumber(backNo), exactNumber(orderNo), itemNo, supplier}});
}

double SupplierStatementStore::dropReturnsWhere(const qe::db::Statement &lines)
{
    // Only the note's own saves file its return lines: a plain read finds them and each is
    // deleted by its key, so no other note's range is locked.
    Cursor found = exec({QStringLiteral("select F_AccNo, F_BackNo, F_PurNo, F_ItemNo "
                                        "from T_FShouldPays where ") +
                             lines.sql,
                         lines.params});
    QList<qe::db::Params> keys;
    while (found.next())
        keys.append({found.value(0), found.value(1), found.value(2), found.value(3)});
    for (const qe::db::Params &key : keys)
        exec({QStringLiteral("delete from T_FShouldPays where F_AccNo = ? and F_BackNo = ? "
                             "and F_PurNo = ? and F_ItemNo = ?"),
              key});
    return keys.isEmpty() ? 0 : keys.front().front().toDouble();
}

} // namespace stockstore
