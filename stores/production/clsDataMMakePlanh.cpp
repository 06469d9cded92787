/*
 * Reads and writes the header rows of T_MMakePlanh and reports most outcomes as small numbers.
 * Methods for one notice build a statement around F_WoNo and pass it to the inherited helpers,
 * while the lists share readNotice, numbersOf and customersOf to turn rows into entries. The
 * customer lists draw either on the whole table or on the part of it that selectWithinDataRights
 * leaves to a user. The codes differ between methods: 2 is an error for the reads, but a missing
 * or an existing notice for the delete and the add.
 */
#include "clsDataMMakePlanh.h"

#include "platform/db/MonthList.h"

namespace prodstore {

using core::clsMMakePlanh;
using qe::db::Cursor;
using qe::db::likeContains;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// The parameter of numbersOf and customersOf has the same name and hides this table name inside
// them.
const QString notices = QStringLiteral("T_MMakePlanh");

// Gives the bare condition without the word where, as the update and delete helpers take it.
Statement byNumber(double woNo)
{
    return {QStringLiteral("F_WoNo = ?"), {woNo}};
}

// The condition a status choice adds to a customer list, empty for every status.
QString statusCondition(NoticeStatus status)
{
    // Each text starts with " and" and names the alias h, so it fits only behind an existing
    // condition in a select that calls its notices h.
    switch (status) {
    case NoticeStatus::Open:
        // Without ifnull a NULL status would compare as unknown and the notice would drop out of
        // the open list.
        return QStringLiteral(" and ifnull(h.F_Status,0)=0");
    case NoticeStatus::ClearedOrCancelled:
        // NULL needs no ifnull here, since NULL >= 1 is not true and leaves the row out.
        return QStringLiteral(" and h.F_Status>=1");
    case NoticeStatus::History:
        // Differs from the case above only for figures below 1 other than 0: a status of -1 is
        // taken here and not there.
        return QStringLiteral(" and ifnull(h.F_Status,0)<>0");
    case NoticeStatus::Any:
        break;
    }
    return {};
}

Statement selectionOf(const MMakePlanhFilter &filter)
{
    qe::db::Conditions c;
    // The cast lets part of a number match: the text 12 finds notice 3123 as well as 12.
    c.contains(QStringLiteral("cast(F_WoNo as char)"), filter.WoNo);
    c.contains(QStringLiteral("cast(F_ProdNo as char)"), filter.ProdNo);
    c.contains(QStringLiteral("F_ItemNo"), filter.ItemNo);
    // An equality with an empty text would select only notices with an empty customer code, so the
    // condition is added only for a customer given.
    if (!filter.CustNo.isEmpty())
        c.add(QStringLiteral("F_CustNo = ?"), {filter.CustNo});
    // The T_POrder rows are compared one by one: 100 in stock of 100 counts as closed, 99 of 100
    // as in progress. A notice that no such row names is selected by neither choice, and Any adds
    // no condition. F_WoNo > 0 passes over rows that name no notice.
    if (filter.Progress == NoticeProgress::Closed)
        c.add(QStringLiteral(
            "F_WoNo in (select F_WoNo from T_POrder where F_WoNo > 0 and F_InQty >= F_ProdQty)"));
    else if (filter.Progress == NoticeProgress::InProgress)
        c.add(QStringLiteral(
            "F_WoNo in (select F_WoNo from T_POrder where F_WoNo > 0 and F_InQty < F_ProdQty)"));
    return c.appliedTo(QStringLiteral("select * from T_MMakePlanh"));
}

// Serves the full selects as well as those that fetch only one or two columns, such as
// GetAllProdNoByWoNo and QueryAllRecordPre.
void readNotice(const Row &row, clsMMakePlanh &e)
{
    row.fill(e);
}

} // namespace

qint16 clsDataMMakePlanh::QueryBySql(QList<clsMMakePlanh> &colMMakePlanh,
                                     const MMakePlanhFilter &filter)
{
    return readList<clsMMakePlanh>(selectionOf(filter), colMMakePlanh, readNotice, 2, Trap::stop());
}

qint16 clsDataMMakePlanh::ChkNoByWoNo(double WoNo, const QString &DepartmentName)
{
    // The row reader is empty because only the existence of a row matters. The subselect may give
    // several departments of the same name, and any of them will do.
    return readRecord(
        {QStringLiteral("select F_WoNo from T_MMakePlanh where F_WoNo = ? and "
                        "F_DepartmentID in (select F_DepartmentID from "
                        "T_SDepartment where F_DepartmentName = ?)"),
         {WoNo, DepartmentName}},
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataMMakePlanh::ChkProdNobyWoNo(clsMMakePlanh &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Asked first, without the notice number, because the second select alone could not tell
        // an unknown batch (3) from a batch that belongs to other notices (0).
        if (!exec({QStringLiteral("select F_WoNo from T_MMakePlanh where F_ProdNo = ?"),
                   {Entity.ProdNo}})
                 .next())
            return 3;
        Cursor q = exec({QStringLiteral("select F_ItemNo, F_OrdQty, F_ProdQty from T_MMakePlanh "
                                        "where F_ProdNo = ? and F_WoNo = ?"),
                         {Entity.ProdNo, Entity.WoNo}});
        if (!q.next())
            return 0;
        // Only these three are filled; ProdNo and WoNo are the caller's search values and stay as
        // given.
        Row(q).fill(Entity, {"ItemNo", "OrdQty", "ProdQty"});
        return 1;
    });
}

qint16 clsDataMMakePlanh::GetAllProdNoByWoNo(QList<clsMMakePlanh> &colMMakePlanh, double WoNo)
{
    return readList<clsMMakePlanh>(
        {QStringLiteral("select F_ProdNo from T_MMakePlanh where F_WoNo = ?"), {WoNo}},
        colMMakePlanh, readNotice, 2, Trap::stop());
}

qint16 clsDataMMakePlanh::QueryByProdNo(QList<clsMMakePlanh> &colMMakePlanh, double dblProdNo)
{
    return readList<clsMMakePlanh>(
        {QStringLiteral("select * from T_MMakePlanh where F_ProdNo = ?"), {dblProdNo}},
        colMMakePlanh, readNotice, 2, Trap::stop());
}

qint16 clsDataMMakePlanh::DeleteRecord(double dblWoNo)
{
    // The 2 stands for a missing notice and the 0 for an error, the reverse of the reads in this
    // class.
    return cursorDeleteTested(notices, byNumber(dblWoNo), 2, 0, Trap::stop());
}

qint16 clsDataMMakePlanh::UpdateRecord(clsMMakePlanh &Entity)
{
    return cursorUpdate(updateOf(notices, Entity, byNumber(Entity.WoNo)), 0, Trap::error());
}

qint16 clsDataMMakePlanh::AddRecord(clsMMakePlanh &Entity)
{
    // WoNo must already be set in the record, since no number is chosen here; QueryMaxWoNo gives
    // the caller the highest one used on a date.
    return guardedAdd(
        {QStringLiteral("select F_WoNo from T_MMakePlanh where F_WoNo = ?"), {Entity.WoNo}},
        insertOf(notices, Entity));
}

qint16 clsDataMMakePlanh::QueryMaxWoNo(const qe::OleDate &mydate, double &dblMaxWoNo)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(F_WoNo) as F_WoNo from T_MMakePlanh "
                                        "where F_WoDate = ?"),
                         {mydate.toDateTime()}});
        // max without a group gives one row even when no notice has the date, with NULL in it, so
        // the NULL test is what detects an empty day. The return comes before the assignment and
        // leaves dblMaxWoNo untouched.
        if (!q.next() || Row(q).isNull(u"F_WoNo"))
            return 0;
        dblMaxWoNo = Row(q).number(u"F_WoNo");
        return 1;
    });
}

qint16 clsDataMMakePlanh::QueryDate(const qe::OleDate &mydate)
{
    return readRecord(
        {QStringLiteral("select F_WoNo from T_MMakePlanh where F_WoDate = ?"),
         {mydate.toDateTime()}},
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataMMakePlanh::QueryByID(clsMMakePlanh &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_MMakePlanh where F_WoNo = ?"), {Entity.WoNo}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataMMakePlanh::numbersOf(QList<double> &dblWoNo, const Statement &notices)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblWoNo = {0.0};
        Cursor q = exec(notices);
        while (q.next())
            dblWoNo.append(Row(q).number(u"F_WoNo"));
        // The leading 0 is counted in the size: notices 5 and 8 give {0, 5, 8} and the result 1,
        // no notice gives {0} and the result 0.
        return dblWoNo.size() > 1 ? 1 : 0;
    });
}

qint16 clsDataMMakePlanh::QueryByCustNo(QList<double> &dblWoNo, const QString &strCustNo,
                                        const QString &UserId, NoticeStatus StatusSql)
{
    // numbersOf traps its own read; this outer trap also covers the building of the rights select.
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblWoNo = {0.0};
        const Statement visible = selectWithinDataRights(QStringLiteral("C"), notices,
                                                         QStringLiteral("F_CustNo"), UserId);
        // The rights select stands before the customer condition in the text, so its parameters
        // must come first, or the values would bind to the wrong question marks. Both texts go
        // into a single arg call, which keeps a percent sign within the first from being taken for
        // a place marker.
        return numbersOf(dblWoNo, {QStringLiteral("select h.F_WoNo from (%1) h where "
                                                  "h.F_CustNo = ?%2")
                                       .arg(visible.sql, statusCondition(StatusSql)),
                                   visible.params + Params{strCustNo}});
    });
}

qint16 clsDataMMakePlanh::QueryByCustNoWQ(QList<double> &dblWoNo, const QString &strCustNo)
{
    return numbersOf(dblWoNo, {QStringLiteral("select h.F_WoNo from T_MMakePlanh h where "
                                              "h.F_CustNo = ?%1")
                                   .arg(statusCondition(NoticeStatus::Open)),
                               {strCustNo}});
}

qint16 clsDataMMakePlanh::QueryByCustNoYQ(QList<double> &dblWoNo, const QString &strCustNo)
{
    // A notice with status 1 or 2 is listed here; one with 0 or NULL belongs to QueryByCustNoWQ.
    return numbersOf(dblWoNo, {QStringLiteral("select h.F_WoNo from T_MMakePlanh h where "
                                              "h.F_CustNo = ?%1")
                                   .arg(statusCondition(NoticeStatus::ClearedOrCancelled)),
                               {strCustNo}});
}

// Runs without a trap, so a database error passes through to the caller instead of becoming a
// code.
QVariant clsDataMMakePlanh::customersOf(QStringList &strCustNo, const Statement &notices)
{
    Cursor q = exec(notices);
    // A first customer without a code counts as no customer at all.
    if (!q.next() || Row(q).isNull(u"F_CustNo"))
        return QVariant(qint16(0));
    // Replaced only once a first customer is certain, which keeps the caller's list intact when
    // there is none.
    strCustNo = {QString()};
    // The test above already stands on the first row, so it must be read before moving on; a plain
    // while loop would lose it. Customers A and B give an empty text, A, B.
    do
        strCustNo.append(Row(q).text(u"F_CustNo"));
    while (q.next());
    return QVariant(qint16(1));
}

QVariant clsDataMMakePlanh::QueryAllCustNo(QStringList &strCustNo, const QString &UserId,
                                           NoticeStatus StatusSql)
{
    const Statement visible =
        selectWithinDataRights(QStringLiteral("C"), notices, QStringLiteral("F_CustNo"), UserId);
    // The 1=1 gives the status text a condition to follow and keeps the statement valid when that
    // text is empty.
    return customersOf(strCustNo,
                       {QStringLiteral("select distinct h.F_CustNo from (%1) h where 1=1%2")
                            .arg(visible.sql, statusCondition(StatusSql)),
                        visible.params});
}

QVariant clsDataMMakePlanh::QueryAllCustNoWQ(QStringList &strCustNo)
{
    return customersOf(strCustNo, {QStringLiteral("select distinct F_CustNo from T_MMakePlanh "
                                                  "where ifnull(f_status,0)=0")});
}

QVariant clsDataMMakePlanh::QueryAllCustNoYQ(QStringList &strCustNo)
{
    return customersOf(strCustNo, {QStringLiteral("select distinct F_CustNo from T_MMakePlanh "
                                                  "where f_status>=1")});
}

qint16 clsDataMMakePlanh::QueryMonthDate(QList<clsMMakePlanh> &objColl)
{
    // The date 2024-03-15 is cut to 2024-03, so distinct leaves one row per month. The result of
    // the read is dropped, and the caller cannot tell an error from an empty table.
    readList<clsMMakePlanh>(
        qe::db::newestMonths({QStringLiteral("select distinct left(F_WoDate,7) as m "
                                             "from t_mmakeplanh")},
                             QStringLiteral("F_WoDate")),
        objColl, readNotice, 0, Trap::error());
    return 0;
}

qint16 clsDataMMakePlanh::QueryAllRecordPre(QList<clsMMakePlanh> &objColl)
{
    // Here too the result of the read is dropped, so 0 says nothing about success.
    readList<clsMMakePlanh>({QStringLiteral("select F_WoNo, F_WoDate from T_MMakePlanh")}, objColl,
                            readNotice, 0, Trap::error());
    return 0;
}

} // namespace prodstore
