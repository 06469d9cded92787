#include "clsDataWOutBackh.h"

#include "platform/runtime/Kinds.h"

#include <cmath>

namespace stockstore {

using core::clsWOutBackh;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WOutBackh");

// The day rows of the notes, under the counter name the window passes.
qe::db::NumberedTable notesCounted(const QString &counterName)
{
    return {counterName, headers, QStringLiteral("F_OutbkNo"), QStringLiteral("F_OutBkDate")};
}

QVariant numberOf(double outbkNo)
{
    return qe::db::exactNumber(outbkNo);
}

// The name of a note's freight charge line on the statement: "B" and the note number.
QString freightLine(double outbkNo)
{
    return QStringLiteral("B") + QString::number(qe::db::exactNumber(outbkNo));
}

// A whole note. The number takes no null, nor, with datesStrict, the return and making dates.
void readNote(const Row &row, clsWOutBackh &e, bool datesStrict)
{
    if (datesStrict)
        row.fillStrict(e, {"Outbkno", "OutBkDate", "TableDate"});
    else {
        row.fillStrict(e, {"Outbkno"});
        row.fill(e, {"OutBkDate", "TableDate"});
    }
    row.fill(e, {"Tabler", "CustNo", "CustName", "DeliverAddr", "Delivery", "Accno", "OrderType",
                 "DueDate", "TaxDate", "SalerID", "Comments", "Greight", "jrnlMemo", "Attn",
                 "F_Currency"});
}

} // namespace

Statement clsDataWOutBackh::visibleNotes(const QString &UserId)
{
    return selectWithinDataRights(QStringLiteral("C"), headers, QStringLiteral("F_CustNo"), UserId);
}

qe::OleDate clsDataWOutBackh::serverNow()
{
    Cursor q = exec({QStringLiteral("select now()")});
    if (!q.next())
        throw DbError::noCurrentRow();
    return qe::OleDate::fromDateTime(q.value(0).toDateTime());
}

qint16 clsDataWOutBackh::QueryMaxItem(clsWOutBackh &maxitem)
{
    return readRecord(
        {QStringLiteral("select * from T_WOutBackh order by F_OutbkNo desc limit 1")},
        [&](const Row &row) { readNote(row, maxitem, true); }, 0, Trap::stop());
}

qint16 clsDataWOutBackh::QueryOutbkno(clsWOutBackh &Entity, qe::OleDate Outbkdate)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        Entity.Outbkno = highestOn(notesCounted(QString()), Outbkdate);
        return Entity.Outbkno != 0 ? 1 : 0;
    });
}

qe::OleDate clsDataWOutBackh::QueryDateTime()
{
    qe::OleDate now;
    trapped(Trap::stop(), 0, [&]() -> qint16 {
        now = serverNow();
        return 1;
    });
    return now;
}

qint16 clsDataWOutBackh::AddRecord(clsWOutBackh &Entity, const QString &strTableName,
                                   qint16 Istatus)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        if (exec({QStringLiteral("select 1 from T_WOutBackh where F_OutbkNo = ?"),
                  {numberOf(Entity.Outbkno)}})
                .next())
            return 0;
        // The making time is the moment of the add, whatever the record holds.
        clsWOutBackh note = Entity;
        note.TableDate = serverNow();
        return writeUnlessTaken(0, [&] {
            addDated(
                notesCounted(strTableName),
                insertOf(headers, note,
                         {"Outbkno", "OutBkDate", "Tabler", "TableDate", "CustNo", "CustName",
                          "DeliverAddr", "Delivery", "Accno", "OrderType", "DueDate", "TaxDate",
                          "SalerID", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"}),
                note.Outbkno, note.OutBkDate, Istatus != 0);
        });
    });
}

qint16 clsDataWOutBackh::UpdateRecord(clsWOutBackh &Entity, const QString &OutBkno)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const QString line = freightLine(Entity.Outbkno);
        Transaction tx(database());
        const Statement stored{QStringLiteral("F_OutbkNo = ?"), {OutBkno}};
        const bool found =
            exec({QStringLiteral("select 1 from T_WOutBackh where %1 for update").arg(stored.sql),
                  stored.params})
                .next();
        if (found)
            exec(updateOf(headers, Entity,
                          {"Outbkno", "OutBkDate", "Tabler", "CustNo", "CustName", "DeliverAddr",
                           "Delivery", "Accno", "OrderType", "DueDate", "TaxDate", "SalerID",
                           "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"},
                          stored));
        // The line is the posting's to make; a header changes only a line already there.
        if (Entity.Greight != 0)
            exec(
                {QStringLiteral("update T_FShouldReceivev set F_Value = ?, F_CurrencyID = ?, "
                                "F_Sort = ? where F_Name = ?"),
                 {std::fabs(Entity.Greight), Entity.F_Currency, Entity.Greight > 0 ? 1 : 2, line}});
        else
            exec({QStringLiteral("delete from T_FShouldReceivev where F_Name = ?"), {line}});
        tx.commit();
        return found ? 1 : 0;
    });
}

qint16 clsDataWOutBackh::QueryMaxItemDelete(clsWOutBackh &maxitemdelete, qe::OleDate currentdate)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(F_OutbkNo) as F_OutbkNo from T_WOutBackh "
                                        "where F_OutBkDate = ?"),
                         {qe::kinds::dateToDb(currentdate)}});
        if (!q.next())
            throw DbError::noCurrentRow();
        clsWOutBackh highest = maxitemdelete;
        Row(q).fillStrict(highest, {"Outbkno"});
        maxitemdelete.Outbkno = highest.Outbkno;
        return 1;
    });
}

qint16 clsDataWOutBackh::DeleteRecord(clsWOutBackh &Entity, qint16 DeleteStatus,
                                      const QString &strTableName)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const bool emptied = deleteDated(
            notesCounted(strTableName), Entity.Outbkno, Entity.OutBkDate, DeleteStatus == 1,
            {{QStringLiteral("delete from T_FShouldReceivev where F_Name = ?"),
              {freightLine(Entity.Outbkno)}}});
        return emptied ? 2 : 1;
    });
}

QVariant clsDataWOutBackh::QueryLasted12month(QList<clsWOutBackh> &objcollMonth,
                                              const QString &UserId)
{
    return QVariant(trapped(Trap::stop(), 0, [&]() -> qint16 {
        const Statement visible = visibleNotes(UserId);
        const qint16 read = readList<clsWOutBackh>(
            {QStringLiteral("select distinct left(h.F_OutbkNo,6) as F_Month from (%1) h "
                            "order by F_Month desc limit 0,12")
                 .arg(visible.sql),
             visible.params},
            objcollMonth,
            [](const Row &row, clsWOutBackh &e) { e.Outbkno = row.number(u"F_Month"); }, -1,
            Trap::stop());
        // No month is no error.
        return read < 0 ? 0 : 1;
    }));
}

qint16 clsDataWOutBackh::QueryMonthItem(QList<clsWOutBackh> &objcollMonthItem,
                                        const QString &OutMonth, const QString &UserId)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        const Statement visible = visibleNotes(UserId);
        return readList<clsWOutBackh>(
            {QStringLiteral("select h.* from (%1) h where left(h.F_OutbkNo,6) = ? "
                            "order by h.F_OutbkNo")
                 .arg(visible.sql),
             visible.params + Params{OutMonth}},
            objcollMonthItem, [](const Row &row, clsWOutBackh &e) { readNote(row, e, false); }, 0,
            Trap::stop());
    });
}

qint16 clsDataWOutBackh::GetItem(clsWOutBackh &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_WOutBackh where F_OutbkNo = ?"),
         {numberOf(Entity.Outbkno)}},
        [&](const Row &row) { readNote(row, Entity, true); }, 2, Trap::stop());
}

} // namespace stockstore
