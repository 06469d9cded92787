/*
 * Reads and writes the supplier evaluations and keeps their day counters in step. Adding, deleting
 * and the day lookup hand the shared numbering routines a description of the table together with
 * the counter name the caller passes. That name must be the same in all three calls, or they work
 * on different day rows.
 */
#include "clsDataCScore.h"

#include "platform/db/ServerClock.h"
#include "platform/db/TypedText.h"

namespace purchstore {

using core::clsCProvider;
using core::clsCScore;
using qe::db::Row;
using qe::db::Trap;

namespace {

const QString evaluations = QStringLiteral("t_cscore");

// The evaluations as the day rows named counterName count them.
qe::db::NumberedTable countedAs(const QString &counterName)
{
    return {counterName, evaluations, QStringLiteral("F_ScoreNo"), QStringLiteral("F_ScoreDate")};
}

} // namespace

qint16 clsDataCScore::QueryMaxItem(clsCScore &maxitem)
{
    // On an empty table max gives null, which matches no row, so the read answers 0.
    return readRecord({QStringLiteral("select * from t_cscore where F_ScoreNo in "
                                      "(select max(F_ScoreNo) from t_cscore)")},
                      [&](const Row &row) { row.fill(maxitem); });
}

qint16 clsDataCScore::AddRecord(const clsCScore &Entity, const QString &strTableName,
                                qint16 Istatus, qe::OleDate CurrentDate)
{
    // Any Istatus but 0 counts as a day row found, so it has to come from a lookup for this same
    // CurrentDate and counter name.
    return datedAdd(countedAs(strTableName), insertOf(evaluations, Entity), Entity.ScoreNo,
                    CurrentDate, Istatus != 0);
}

qint16 clsDataCScore::UpdateRecord(clsCScore &Entity, const QString &ScoreNo)
{
    // The row is found by the ScoreNo passed in, while the new number comes from Entity; the two
    // differ when an evaluation is renumbered.
    return cursorUpdate(
        updateOf(evaluations, Entity,
                 {QStringLiteral("F_ScoreNo = ?"), {qe::db::exactNumber(qe::db::leadingNumber(ScoreNo))}}),
        2);
}

// Entity needs its ScoreNo and ScoreDate filled, since the date picks the day row; its other
// fields are not used.
qint16 clsDataCScore::DeleteRecord(clsCScore &Entity, const QString &strTableName)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Only the day's last-issued number goes back to the counter; an earlier one leaves a
        // gap.
        deleteDatedHighest(countedAs(strTableName), Entity.ScoreNo, Entity.ScoreDate);
        return 1;
    });
}

QVariant clsDataCScore::GetAllProvider(QList<clsCProvider> &CollALLProvider)
{
    const qint16 result = readList<clsCProvider>(
        {QStringLiteral("select distinct s.F_ProviderNo, p.F_Sort, p.F_Name from t_cscore s "
                        "left join T_CProvider p on p.F_ProviderNo = s.F_ProviderNo")},
        CollALLProvider,
        [](const Row &row, clsCProvider &e) {
            row.fill(e, {"ProviderNo", "Sort", "F_Name"});
        },
        2, Trap::stop());
    // Some suppliers and none both give an empty QVariant, so the caller tells these two apart by
    // the list.
    return result == 2 ? QVariant(qint16(2)) : QVariant();
}

qint16 clsDataCScore::GetScoreNo(QList<clsCScore> &objcollScoreNo, const QString &ProviderNo)
{
    return readList<clsCScore>(
        {QStringLiteral("select F_ScoreNo from t_cscore where F_ProviderNo = ?"), {ProviderNo}},
        objcollScoreNo, [](const Row &row, clsCScore &e) { row.fill(e, {"ScoreNo"}); }, 2,
        Trap::stop());
}

qint16 clsDataCScore::GetItemByCompNo(clsCScore &Entity, double ScoreNo)
{
    return readRecord({QStringLiteral("select * from t_cscore where F_ScoreNo = ?"),
                       {qe::db::exactNumber(ScoreNo)}},
                      [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataCScore::QueryCondition(qe::OleDate CurrentDate, const QString &TableName,
                                     core::clsSItemNo &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        return dayRowOn(countedAs(TableName), CurrentDate, Entity) ? 1 : 0;
    });
}

qe::OleDate clsDataCScore::QueryDate()
{
    qe::OleDate today(2); // 1 January 1900, what an error gives
    // The result code is dropped here: an error shows only by the preset date being left in place.
    trapped(Trap::plain(), 0, [&]() -> qint16 {
        today = qe::db::GetServerDate(database());
        return 1;
    });
    return today;
}

} // namespace purchstore
