/*
 * Stores customer surveys and keeps the day rows that number them in step. Adding and deleting go
 * through countedAs, which tells the shared numbering code which table, number column and date
 * column a counter covers; the other reads and UpdateRecord work on the surveys alone.
 * QueryCondition finds the day row of a date, and AddRecord has to be told through Istatus whether
 * that row was there.
 */
#include "clsDataBCStudy.h"

#include "platform/db/ServerClock.h"
#include "platform/runtime/Kinds.h"

namespace salesstore {

using core::clsBCStudy;
using qe::db::Row;
using qe::db::Trap;

namespace {

const QString surveys = QStringLiteral("T_BCStudy");

// The surveys as the day rows named counterName count them.
qe::db::NumberedTable countedAs(const QString &counterName)
{
    return {counterName, surveys, QStringLiteral("F_InvestNo"), QStringLiteral("F_InvestDate")};
}

} // namespace

qint16 clsDataBCStudy::QueryMaxItem(clsBCStudy &maxitem)
{
    // In an empty table max gives null, which matches no row, so the result is 0 rather than an
    // error.
    return readRecord({QStringLiteral("select * from t_bcstudy where F_InvestNo in "
                                      "(select max(F_InvestNo) from t_bcstudy)")},
                      [&](const Row &row) { row.fill(maxitem); });
}

qint16 clsDataBCStudy::QueryMaxItemDelete(clsBCStudy &maxitemdelete, qe::OleDate currentdate)
{
    // An aggregate without grouping returns one row even for a date without surveys, with a null
    // in it. The strict fill makes that null an error, which is why such a date gives 2 and not 0.
    return readRecord({QStringLiteral("select max(F_InvestNo) as F_InvestNo from t_bcstudy "
                                      "where F_InvestDate = ?"),
                       {qe::kinds::dateToDb(currentdate)}},
                      [&](const Row &row) { row.fillStrict(maxitemdelete, {"InvestNo"}); });
}

qint16 clsDataBCStudy::AddRecord(clsBCStudy &Entity, const QString &strTableName, qint16 Istatus)
{
    // Only an Istatus of 0 means that the day row was not found; every other value counts as
    // found.
    return datedAdd(countedAs(strTableName), insertOf(surveys, Entity), Entity.InvestNo,
                    Entity.InvestDate, Istatus != 0);
}

qint16 clsDataBCStudy::UpdateRecord(clsBCStudy &Entity, const QString &InvestNo)
{
    // The row is found by the InvestNo argument, not by the record's own number, so a survey can
    // be renumbered: with argument "A" and "B" in the record, row A becomes B.
    return cursorUpdate(updateOf(surveys, Entity, {QStringLiteral("F_InvestNo = ?"), {InvestNo}}),
                        2);
}

qint16 clsDataBCStudy::DeleteRecord(clsBCStudy &Entity, qint16 DeleteStatus,
                                    const QString &strTableName)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // A removed day row gives 2, the value the trap also gives for an error, so 2 alone does
        // not tell a caller which of them happened.
        return deleteDated(countedAs(strTableName), Entity.InvestNo, Entity.InvestDate,
                           DeleteStatus == 1)
                   ? 2
                   : 1;
    });
}

qint16 clsDataBCStudy::QueryAll(QList<clsBCStudy> &CollALL)
{
    return readList<clsBCStudy>(
        {QStringLiteral("select distinct F_CustNo from t_bcstudy order by F_CustNo asc")}, CollALL,
        [](const Row &row, clsBCStudy &e) { row.fill(e, {"CustNo"}); });
}

qint16 clsDataBCStudy::QueryAlldetaile(QList<clsBCStudy> &CollALL2, const QString &CustName)
{
    return readList<clsBCStudy>(
        {QStringLiteral("select F_InvestNo from T_BCStudy where F_CustNo = ?"), {CustName}},
        CollALL2, [](const Row &row, clsBCStudy &e) { row.fill(e, {"InvestNo"}); });
}

qint16 clsDataBCStudy::BackEntity(clsBCStudy &Entity, const QString &Chooseitem)
{
    return readRecord(
        {QStringLiteral("select * from T_BCStudy where F_InvestNo = ?"), {Chooseitem}},
        [&](const Row &row) {
            row.fill(Entity, {"InvestDate", "CustNo", "Director", "SendQc", "SendDate", "Service",
                              "Result", "Suggestion", "SendQcDesc", "SendDateDesc", "ServiceDesc"});
        });
}

qint16 clsDataBCStudy::QueryCondition(qe::OleDate InvestnoDate, const QString &TableName,
                                      core::clsSItemNo &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        return dayRowOn(countedAs(TableName), InvestnoDate, Entity) ? 1 : 0;
    });
}

qe::OleDate clsDataBCStudy::QueryDate()
{
    // Declared outside the work so that it is still the empty date when the work fails; the result
    // code of trapped is dropped, and the empty date is the caller's only sign of an error.
    qe::OleDate today;
    trapped(Trap::plain(), 0, [&]() -> qint16 {
        today = qe::db::GetServerDate(database());
        return 1;
    });
    return today;
}

} // namespace salesstore
