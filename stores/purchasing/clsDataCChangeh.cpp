/*
 * Keeps the headers of purchase change notices in T_CChangeh, from numbering through approval to
 * deletion, and looks up the orders, batches, items and providers a notice refers to. The
 * numbering methods share the description in notices, so they work on the same counter.
 * UpdateFlags makes a notice effective, which works once. Result codes differ: the look-ups of
 * orders, batches, items and providers return 2 on error, reading a notice returns 0, and some
 * methods return the same value whatever happens.
 */
#include "clsDataCChangeh.h"

#include "platform/db/MonthList.h"
#include "stores/common/ApprovalStamp.h"

namespace purchstore {

using core::clsCChangeh;
using core::clsCPurh;
using core::clsCPuri;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using storecommon::ApprovalStamp;

namespace {

const QString headers = QStringLiteral("T_CChangeh");
// Built from headers, which must stay defined above it, because the constants of a file are
// initialised in the order they are written.
const qe::db::NumberedTable notices{headers, headers, QStringLiteral("F_UpNo")};

// A notice without a number or a date cannot be read: it takes the error path.
void readNotice(const Row &row, clsCChangeh &Entity)
{
    row.fillStrict(Entity, {"UpNo", "Update"});
    row.fill(Entity, {"ProviderNo", "Approve", "ApproveTime"});
    // A flag without a value reads as 2, which keeps it apart from the 1 that UpdateFlags sets.
    Entity.Flags = row.int16(u"F_Flags", 2);
}

} // namespace

qint16 clsDataCChangeh::QueryRecord(clsCChangeh &Entity)
{
    // 0 stands for a missing notice as well as for an error, so callers can rely on 1 alone.
    return readRecord({QStringLiteral("select * from T_CChangeh where F_UpNo = ?"), {Entity.UpNo}},
                      [&](const Row &row) { readNotice(row, Entity); }, 0, Trap::error());
}

// The row lock lasts until the surrounding transaction ends, so this has to be called inside one;
// otherwise the notice could change between this read and the write that follows.
qint16 clsDataCChangeh::QueryRecordForUpdate(clsCChangeh &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_CChangeh where F_UpNo = ? for update"), {Entity.UpNo}},
        [&](const Row &row) { readNotice(row, Entity); }, 0, Trap::error());
}

qint16 clsDataCChangeh::QueryMonthDate(QList<clsCChangeh> &objColl)
{
    // The result of readList is dropped and 0 returned in every case; what was found shows in
    // objColl alone. The first seven characters of a date are its year and month, so all notices
    // of one month fall together.
    readList<clsCChangeh>(
        qe::db::newestMonths(
            {QStringLiteral("select distinct left(F_UpDate,7) as m from T_CChangeh")},
            QStringLiteral("F_UpDate")),
        objColl, [](const Row &row, clsCChangeh &e) { row.fillStrict(e, {"Update"}); }, 0,
        Trap::error());
    return 0;
}

qint16 clsDataCChangeh::QueryUpNo(QList<clsCChangeh> &objColl)
{
    // Here too the return value says nothing, and an error cannot be told from a table without
    // notices.
    readList<clsCChangeh>(
        {QStringLiteral("select F_UpNo, F_UpDate from T_CChangeh")}, objColl,
        [](const Row &row, clsCChangeh &e) {
            // A notice without a number or a date ends the list as an error.
            row.fillStrict(e, {"UpNo", "Update"});
        },
        0, Trap::error());
    return 0;
}

qint16 clsDataCChangeh::QueryTF()
{
    // Gives 2 when numberedToday reports true, 1 when it does not and 0 on error.
    return trapped(Trap::error(), 0, [&]() -> qint16 { return numberedToday(notices) ? 2 : 1; });
}

QVariant clsDataCChangeh::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    // The counter comes back through objQitemh; the returned QVariant is empty on success and on
    // error alike.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        todaysCounter(notices, objQitemh);
        return 1;
    });
    return {};
}

qint16 clsDataCChangeh::QueryProviderNo(QList<clsCPurh> &objColl, const QString &ProviderNo,
                                        const QString &PurNo)
{
    // The join leaves out an order without lines, and distinct folds three lines of one order into
    // a single entry. Both tests on F_Approve are there because an unapproved order may hold null
    // or an empty text.
    return readList<clsCPurh>(
        {QStringLiteral("select distinct i.F_PurNo from T_CPuri i "
                        "join T_CPurh h on h.F_PurNo = i.F_PurNo "
                        "where h.F_ProviderNo = ? and h.F_PurNo = ? "
                        "and h.F_Approve is not null and h.F_Approve <> ''"),
         {ProviderNo, PurNo}},
        objColl, [](const Row &row, clsCPurh &e) { row.fill(e, {"PurNo"}); }, 2, Trap::stop());
}

qint16 clsDataCChangeh::QuerySalAndPurNo(QList<clsCPuri> &objColl, const QString &PurNo)
{
    // Four lines spread over two batches give two entries, with ProdNo as the one field filled.
    return readList<clsCPuri>(
        {QStringLiteral("select distinct F_ProdNo from T_CPuri where F_PurNo = ?"), {PurNo}},
        objColl, [](const Row &row, clsCPuri &e) { row.fill(e, {"ProdNo"}); }, 2, Trap::stop());
}

namespace {

void copyItem(const Row &row, clsCPuri &e)
{
    row.fill(e, {"ItemNo"});
}

} // namespace

qint16 clsDataCChangeh::QueryProdNoAndPurNo1(QList<clsCPuri> &objColl, clsCPuri &Entity)
{
    // Without distinct, an item that stands on two lines of the order is listed twice.
    return readList<clsCPuri>(
        {QStringLiteral("select F_ItemNo from T_CPuri where F_PurNo = ?"), {Entity.PurNo}}, objColl,
        copyItem, 2, Trap::stop());
}

qint16 clsDataCChangeh::QueryProdNoAndPurNo(QList<clsCPuri> &objColl, clsCPuri &Entity)
{
    // Same list as QueryProdNoAndPurNo1, narrowed to the lines of one batch; Entity has to carry
    // both PurNo and ProdNo.
    return readList<clsCPuri>(
        {QStringLiteral("select F_ItemNo from T_CPuri where F_PurNo = ? and F_ProdNo = ?"),
         {Entity.PurNo, Entity.ProdNo}},
        objColl, copyItem, 2, Trap::stop());
}

qint16 clsDataCChangeh::QueryProvidName(core::clsCProvider &Entity)
{
    return readRecord(
        {QStringLiteral("select F_FullName from T_CProvider where F_ProviderNo = ?"),
         {Entity.ProviderNo}},
        [&](const Row &row) { row.fill(Entity, {"FullName"}); }, 2, Trap::stop());
}

QVariant clsDataCChangeh::UpdateAddSitemNo()
{
    // A failure is not reported, as the empty QVariant is returned either way.
    trapped(Trap::stop(), 0, [&]() -> qint16 {
        advanceCounter(notices);
        return 1;
    });
    return {};
}

qint16 clsDataCChangeh::AddRecord(clsCChangeh &Entity)
{
    // Approval and flag are left to the columns' defaults until the notice is made effective.
    return numberedAdd(notices, Entity.UpNo,
                       insertOf(headers, Entity, {"UpNo", "Update", "ProviderNo"}), 2,
                       Trap::error(), 0);
}

qint16 clsDataCChangeh::UpdateFlags(clsCChangeh &Entity)
{
    // A notice takes effect once: its approver and time stay those of the first time.
    return cursorUpdateTested(
        ApprovalStamp(ApprovalStamp::Step::Approval, Entity.Approve)
            .update(headers, {QStringLiteral("F_UpNo = ? and not (F_Flags <=> 1)"), {Entity.UpNo}},
                    QStringLiteral("F_Flags = 1")),
        0, 2);
}

qint16 clsDataCChangeh::UpdateRecord(clsCChangeh &Entity)
{
    // ProviderNo is the one column written, so number, date, approval and flag stay as stored. 0
    // means no such notice, 2 an error.
    return cursorUpdateTested(
        updateOf(headers, Entity, {"ProviderNo"}, {QStringLiteral("F_UpNo = ?"), {Entity.UpNo}}), 0,
        2);
}

qint16 clsDataCChangeh::DeleteRecord(clsCChangeh &Entity)
{
    // When deleteNumbered reports false the result is 0, the same as on error.
    return trapped(Trap::error(), 0,
                   [&]() -> qint16 { return deleteNumbered(notices, Entity.UpNo) ? 1 : 0; });
}

} // namespace purchstore
