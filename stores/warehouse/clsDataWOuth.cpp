#include "clsDataWOuth.h"

#include "platform/runtime/Kinds.h"

#include <cmath>

namespace stockstore {

using core::clsWOuth;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WOuth");

// The day rows of the notes, under the counter name the window passes.
qe::db::NumberedTable notesCounted(const QString &counterName)
{
    return {counterName, headers, QStringLiteral("F_OutNo"), QStringLiteral("F_OutDate")};
}

QVariant numberOf(double outNo)
{
    return qe::db::exactNumber(outNo);
}

// The name of a note's freight charge line on the statement: "O" and the note number.
QString freightLine(double outNo)
{
    return QStringLiteral("O") + QString::number(qe::db::exactNumber(outNo));
}

// A note as the reads give it: everything but its making user and time. The number, and with
// dateStrict the date, take no null.
void readNote(const Row &row, clsWOuth &e, bool dateStrict)
{
    if (dateStrict)
        row.fillStrict(e, {"OutNo", "OutDate"});
    else {
        row.fillStrict(e, {"OutNo"});
        row.fill(e, {"OutDate"});
    }
    row.fill(e, {"CustNo", "CustName", "DeliverAddr", "SendMode", "Accno", "OrderType", "DueDate",
                 "TaxDate", "SalerID", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"});
}

} // namespace

Statement clsDataWOuth::visibleNotes(const QString &UserId)
{
    return selectWithinDataRights(QStringLiteral("C"), headers, QStringLiteral("F_CustNo"), UserId);
}

qint16 clsDataWOuth::QueryAll(QList<clsWOuth> &collitem)
{
    return readList<clsWOuth>(
        {QStringLiteral("select * from T_WOuth order by F_OutNo")}, collitem,
        [](const Row &row, clsWOuth &e) { readNote(row, e, true); }, 2, Trap::stop());
}

qint16 clsDataWOuth::QueryMaxItem(clsWOuth &maxitem)
{
    return readRecord(
        {QStringLiteral("select * from T_WOuth order by F_OutNo desc limit 1")},
        [&](const Row &row) { readNote(row, maxitem, true); }, 0, Trap::stop());
}

qint16 clsDataWOuth::QueryItemByOutNo(clsWOuth &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_WOuth where F_OutNo = ?"), {numberOf(Entity.OutNo)}},
        [&](const Row &row) { readNote(row, Entity, true); }, 0, Trap::stop());
}

qint16 clsDataWOuth::QueryOutNo(clsWOuth &Entity, qe::OleDate Outdate)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        Entity.OutNo = highestOn(notesCounted(QString()), Outdate);
        return Entity.OutNo != 0 ? 1 : 0;
    });
}

qe::OleDate clsDataWOuth::QueryDateTime()
{
    qe::OleDate now(2);
    trapped(Trap::stop(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select now()")});
        if (!q.next())
            throw DbError::noCurrentRow();
        now = qe::OleDate::fromDateTime(q.value(0).toDateTime());
        return 1;
    });
    return now;
}

qint16 clsDataWOuth::AddRecord(clsWOuth &Entity, const QString &strTableName, qint16 Istatus)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        if (exec({QStringLiteral("select 1 from T_WOuth where F_OutNo = ?"),
                  {numberOf(Entity.OutNo)}})
                .next())
            return 2;
        return writeUnlessTaken(2, [&] {
            addDated(
                notesCounted(strTableName),
                insertOf(headers, Entity,
                         {"OutNo", "OutDate", "TableTime", "Tabler", "CustNo", "CustName",
                          "DeliverAddr", "SendMode", "Accno", "OrderType", "DueDate", "TaxDate",
                          "SalerID", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"}),
                Entity.OutNo, Entity.OutDate, Istatus != 0);
        });
    });
}

qint16 clsDataWOuth::UpdateRecord(clsWOuth &Entity, const QString &OutNo)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const QString line = freightLine(Entity.OutNo);
        Transaction tx(database());
        exec(updateOf(headers, Entity,
                      {"OutNo", "CustNo", "CustName", "DeliverAddr", "SendMode", "Accno",
                       "OrderType", "DueDate", "TaxDate", "SalerID", "Comments", "Greight",
                       "jrnlMemo", "Attn", "F_Currency"},
                      {QStringLiteral("F_OutNo = ?"), {OutNo}}));
        // The line is the posting's to make; a header changes only a line already there.
        if (Entity.Greight != 0)
            exec(
                {QStringLiteral("update T_FShouldReceivev set F_Value = ?, F_CurrencyID = ?, "
                                "F_Sort = ? where F_Name = ?"),
                 {std::fabs(Entity.Greight), Entity.F_Currency, Entity.Greight > 0 ? 1 : 2, line}});
        else
            exec({QStringLiteral("delete from T_FShouldReceivev where F_Name = ?"), {line}});
        tx.commit();
        return 1;
    });
}

qint16 clsDataWOuth::QueryMaxItemDelete(clsWOuth &maxitemdelete, qe::OleDate currentdate)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(F_OutNo) as F_OutNo from T_WOuth "
                                        "where F_OutDate = ?"),
                         {qe::kinds::dateToDb(currentdate)}});
        if (!q.next())
            throw DbError::noCurrentRow();
        const Row row(q);
        if (row.isNull(u"F_OutNo"))
            throw DbError::invalidUseOfNull();
        maxitemdelete.OutNo = row.number(u"F_OutNo");
        return 1;
    });
}

qint16 clsDataWOuth::DeleteRecord(clsWOuth &Entity, qint16 DeleteStatus,
                                  const QString &strTableName)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        const bool emptied =
            deleteDated(notesCounted(strTableName), Entity.OutNo, Entity.OutDate, DeleteStatus == 1,
                        {{QStringLiteral("delete from T_FShouldReceivev where F_Name = ?"),
                          {freightLine(Entity.OutNo)}}});
        return emptied ? 2 : 1;
    });
}

QVariant clsDataWOuth::QueryLasted12month(QList<clsWOuth> &objcollMonth, const QString &UserId)
{
    return QVariant(trapped(Trap::stop(), 0, [&]() -> qint16 {
        const Statement visible = visibleNotes(UserId);
        const qint16 read = readList<clsWOuth>(
            {QStringLiteral("select distinct left(h.F_OutNo,6) as F_Month from (%1) h "
                            "order by F_Month desc limit 0,12")
                 .arg(visible.sql),
             visible.params},
            objcollMonth,
            [](const Row &row, clsWOuth &e) {
                if (row.isNull(u"F_Month"))
                    throw DbError::invalidUseOfNull();
                e.OutNo = row.number(u"F_Month");
            },
            -1, Trap::stop());
        return read < 0 ? 0 : 1;
    }));
}

qint16 clsDataWOuth::QueryMonthItem(QList<clsWOuth> &objcollMonthItem, const QString &OutMonth,
                                    const QString &UserId)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        const Statement visible = visibleNotes(UserId);
        return readList<clsWOuth>(
            {QStringLiteral("select h.* from (%1) h where left(h.F_OutNo,6) = ? "
                            "order by h.F_OutNo")
                 .arg(visible.sql),
             visible.params + Params{OutMonth}},
            objcollMonthItem, [](const Row &row, clsWOuth &e) { readNote(row, e, false); }, 0,
            Trap::stop());
    });
}

qint16 clsDataWOuth::QueryByOutNo(clsWOuth &Entity)
{
    return readRecord(
        {QStringLiteral("select F_OutNo, F_OutDate, F_CustNo, F_Tabler, F_TableTime, "
                        "F_DeliverAddr, F_SendMode, F_AccNo from T_WOuth where F_OutNo = ?"),
         {numberOf(Entity.OutNo)}},
        [&](const Row &row) {
            row.fillStrict(Entity, {"OutNo", "TableTime"});
            row.fill(Entity, {"OutDate", "CustNo", "Tabler", "DeliverAddr", "SendMode", "Accno"});
        },
        2, Trap::stop());
}

qint16 clsDataWOuth::CheckByOutNo(clsWOuth &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        return exec({QStringLiteral("select 1 from T_WOuth where F_CustNo = ? and F_OutNo = ?"),
                     {Entity.CustNo, numberOf(Entity.OutNo)}})
                       .next()
                   ? 1
                   : 0;
    });
}

} // namespace stockstore
