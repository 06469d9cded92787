#include "CustomerStatementStore.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/runtime/Kinds.h"
#include "stores/common/DayOfMonth.h"

#include <QDate>

#include <cmath>

namespace stockstore {

using qe::OleDate;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::kinds::dateToDb;

qint16 CustomerStatementStore::QueryItem(core::clsFShouldReceiveh &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const double accNo = statementOf(Entity.AccDate, Entity.CustNo);
        if (accNo == 0)
            return 0;
        Entity.Accno = accNo;
        return 1;
    });
}

double CustomerStatementStore::statementOf(OleDate accDate, const QString &custNo)
{
    Cursor own = exec({QStringLiteral("select F_AccNo from T_FShouldReceiveh "
                                      "where F_AccDate = ? and F_CustNo = ? for update"),
                       {dateToDb(accDate), custNo}});
    return own.next() ? Row(own).number(u"F_AccNo") : 0;
}

double CustomerStatementStore::statementHolding(const StatementLines &lines, double noteNumber,
                                                double key, const QString &custNo)
{
    // Only the note's own saves write its lines, and they hold the note's lines while they do,
    // so a plain read finds where they stand; the line found is then locked by its key alone.
    // A locking read of the note's range would lock the gap in which another note's posting
    // inserts its first line, and the two would deadlock on the day's statements.
    Statement find{QStringLiteral("select i.F_AccNo from %1 i where i.%2 = ? and i.F_ProdNo = ?")
                       .arg(lines.table, lines.noteColumn),
                   {qe::db::exactNumber(noteNumber), qe::db::exactNumber(key)}};
    if (!custNo.isEmpty()) {
        find.sql += QStringLiteral(" and exists (select 1 from T_FShouldReceiveh h "
                                   "where h.F_AccNo = i.F_AccNo and h.F_CustNo = ?)");
        find.params << custNo;
    }
    find.sql += QStringLiteral(" order by i.F_AccNo limit 1");
    Cursor line = exec(find);
    if (!line.next())
        return 0;
    const double accNo = Row(line).number(u"F_AccNo");
    if (exec({QStringLiteral("select 1 from %1 where F_AccNo = ? and %2 = ? and F_ProdNo = ? "
                             "for update")
                  .arg(lines.table, lines.noteColumn),
              {qe::db::exactNumber(accNo), qe::db::exactNumber(noteNumber),
               qe::db::exactNumber(key)}})
            .next())
        return accNo;
    // The save's snapshot is older than a save of the same note on another workstation that
    // took the line from there meanwhile: where it stands now is read current.
    find.sql += QStringLiteral(" for update");
    Cursor now = exec(find);
    return now.next() ? Row(now).number(u"F_AccNo") : 0;
}

qint16 CustomerStatementStore::GetMaxAccoNo(core::clsFShouldReceiveh &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(F_AccNo) as m from T_FShouldReceiveh "
                                        "where F_AccDate = ?"),
                         {dateToDb(Entity.AccDate)}});
        Entity.Accno = q.next() ? Row(q).number(u"m") : 0;
        return 1;
    });
}

Trap CustomerStatementStore::stepTrap(const QString &step)
{
    return Trap::telling([&step](const qe::db::DbError &e) {
        qe::db::report(Trap::error(), qe::db::DbError(e.number(), e.text() + step));
    });
}

Trap CustomerStatementStore::reversalTrap()
{
    return Trap::stop();
}

qint16 CustomerStatementStore::reverseThenPost(const std::function<void()> &reverse,
                                               const std::function<qint16(QString &)> &post,
                                               qint16 postErrorCode)
{
    trapped(reversalTrap(), 0, [&]() -> qint16 {
        reverse();
        return 1;
    });
    QString step;
    try {
        return trapped(stepTrap(step), postErrorCode, [&] { return post(step); });
    } catch (const qe::db::DbError &e) {
        // After the posting's own message, the edit tells what it tells of a posting that
        // answered its error code; a deadlock runs the edit again, a lost server is told once.
        if (!e.isRetriable() && !e.isServerLost())
            toldRepost(postErrorCode, {}, postErrorCode);
        throw;
    }
}

qint16 CustomerStatementStore::toldRepost(qint16 posted, const QString &overMessage,
                                          qint16 errorCode)
{
    const auto tell = [](const QString &text) {
        qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    };
    switch (posted) {
    case 0:
        tell(QStringLiteral("添加子表失败"));
        return errorCode;
    case 3:
        tell(QStringLiteral("客户订单明细表中无该订单批号存在或该订单的币别或单价为空"));
        return 3;
    case 4:
        tell(overMessage);
        return 4;
    default:
        return posted;
    }
}

OleDate CustomerStatementStore::dayOfNote(double number)
{
    return OleDate::fromDate(QDate::fromString(qe::db::dayOf(number), QStringLiteral("yyyyMMdd")));
}

OleDate CustomerStatementStore::dueDate(OleDate base, int months, int days, int payDay)
{
    const QDate d = base.toDate().addDays(days);
    // Whole years are carried both ways, so any number of months, negative too, lands on a
    // month of the calendar.
    const int monthsFromYearZero = d.year() * 12 + (d.month() - 1) + months;
    int year = int(std::floor(monthsFromYearZero / 12.0));
    int month = monthsFromYearZero - year * 12 + 1;
    if (payDay < d.day()) {
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    // A pay day below 0 gives no date: the posting ends with the message that says so.
    return OleDate::fromDate(storecommon::dayOfMonth(year, month, payDay == 0 ? 1 : payDay));
}

OleDate CustomerStatementStore::statementDate(OleDate base, const Statement &terms,
                                              const Statement &payDay, const Trap &trap,
                                              OleDate onError)
{
    OleDate result = onError;
    trapped(trap, 0, [&]() -> qint16 {
        int months = 0;
        int days = 0;
        Cursor t = exec(terms);
        if (t.next()) {
            const Row row(t);
            months = row.int32(u"F_PayMonth");
            days = row.int32(u"F_PayDay");
        } else {
            qe::ui::msgBox(
                QStringLiteral("客户订单主表中没该客户的月结天数记录或月结天数为0，"
                               "请在客户订单主表中确定该客户的付款方式和付款日是否存在！"),
                qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        }
        if (months == 0 && days == 0) {
            result = base;
            return 1;
        }
        int customerPayDay = 0;
        Cursor p = exec(payDay);
        if (p.next())
            customerPayDay = Row(p).int32(u"F_PayDay");
        else
            qe::ui::msgBox(QStringLiteral("客户结帐日，付款日中无该客户的付款日存在或付款日为0，"),
                           qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        result = dueDate(base, months, days, customerPayDay);
        return 1;
    });
    return result;
}

double CustomerStatementStore::openStatement(OleDate accDate, const QString &custNo,
                                             QString &step)
{
    const QVariant day = dateToDb(accDate);
    // The day's statements are locked first and the customer's looked up after, both read as
    // they stand now: a posting that waited here finds the statement the one before it made.
    Cursor highest = exec({QStringLiteral("select max(F_AccNo) as m from T_FShouldReceiveh "
                                          "where F_AccDate = ? for update"),
                           {day}});
    const double dayHighest = highest.next() ? Row(highest).number(u"m") : 0;
    if (const double own = statementOf(accDate, custNo); own != 0)
        return own;
    if (dayHighest > 0)
        qe::db::requireNumberAfter(dayHighest);
    const double accNo =
        dayHighest > 0
            ? dayHighest + 1
            : (accDate.toDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("001"))
                  .toDouble();
    step = QStringLiteral("帐款单号不存在则添加一条帐款单号到表t_FshouldReceiveh");
    exec({QStringLiteral("insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo) "
                         "values (?, ?, ?, ?)"),
          {qe::db::exactNumber(accNo), day, day, custNo}});
    return accNo;
}

void CustomerStatementStore::putFreightCharge(const FreightSource &source, double noteNumber,
                                              double accNo)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        writeFreightCharge(source, noteNumber, accNo);
        return 0;
    });
}

void CustomerStatementStore::writeFreightCharge(const FreightSource &source, double noteNumber,
                                                double accNo)
{
    Cursor note = exec({QStringLiteral("select f_Greight, F_Currency, f_Comments from %1 "
                                       "where %2 = ?")
                            .arg(source.table, source.numberColumn),
                        {qe::db::exactNumber(noteNumber)}});
    if (!note.next())
        throw qe::db::DbError::noCurrentRow();
    const Row header(note);
    const double freight = header.number(u"f_Greight");
    if (freight == 0)
        return;
    const QString name = source.prefix + QString::number(qe::db::exactNumber(noteNumber));
    const qint16 sort = freight > 0 ? 1 : 2;
    const QVariant acc = qe::db::exactNumber(accNo);
    // A note's freight is charged once: when its lines fall on several statements, the charge
    // line stays on the statement it was first put on and is only rewritten there.
    Cursor line = exec({QStringLiteral("select F_AccNo from T_FShouldReceivev "
                                       "where F_Name = ? for update"),
                        {name}});
    if (line.next()) {
        exec({QStringLiteral("update T_FShouldReceivev set F_Value = ?, F_CurrencyID = ?, "
                             "F_Sort = ?, F_Remark = ? where F_Name = ?"),
              {std::abs(freight), header.text(u"F_Currency"), sort, header.text(u"f_Comments"),
               name}});
        return;
    }
    // The statement is locked by the posting, so its charge lines have no other writer; the
    // next line number is read locked and written by a plain insert, which takes no gap lock
    // that a neighbouring statement's posting could meet.
    Cursor last = exec({QStringLiteral("select coalesce(max(F_No), 0) + 1 as n "
                                       "from T_FShouldReceivev where F_AccNo = ? for update"),
                        {acc}});
    if (!last.next())
        throw qe::db::DbError::noCurrentRow();
    exec({QStringLiteral("insert into T_FShouldReceivev (F_AccNo, F_No, F_Name, F_Value, "
                         "F_CurrencyID, F_Sort, F_Remark) values (?, ?, ?, ?, ?, ?, ?)"),
          {acc, Row(last).int32(u"n"), name, std::abs(freight), header.text(u"F_Currency"), sort,
           header.text(u"f_Comments")}});
}

} // namespace stockstore
