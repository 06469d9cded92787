#include "clsDataBSample.h"

#include "platform/runtime/Kinds.h"

namespace salesstore {

using core::clsBSample;
using qe::db::Row;
using qe::db::Trap;

namespace {

const QString notices = QStringLiteral("T_BSample");

// The columns a notice's add and rewrite write, in the order the notice window has them.
#define QE_BSAMPLE_COLUMNS                                                                         \
    "Appgist", "AskEmp", "CItemNo", "CreaDate", "CustNo", "Deform", "ItemDesc", "ItemName",        \
        "ModeDesc", "ModeINo", "Modoption", "NumNo", "OkDate", "OrderNo", "Qty", "Remark",         \
        "ReqDate", "Samask", "SampleType", "SenDate", "SendQty", "Tabler", "TableTime", "Timber",  \
        "TimberNumber", "Useful", "PlaceID"

// The notices as the day rows named counterName count them.
qe::db::NumberedTable countedAs(const QString &counterName)
{
    return {counterName, notices, QStringLiteral("F_NumNo"), QStringLiteral("F_TableTime")};
}

// A notice as every read gives it: a null basis of request reads "0".
void readNotice(const Row &row, clsBSample &e)
{
    row.fill(e);
    e.Appgist = row.text(u"F_Appgist", QStringLiteral("0"));
}

} // namespace

qint16 clsDataBSample::GetSampleRecord(clsBSample &Entity)
{
    return readRecord({QStringLiteral("select * from T_BSample where F_NumNo = ?"), {Entity.NumNo}},
                      [&](const Row &row) { readNotice(row, Entity); });
}

qint16 clsDataBSample::QueryMaxItem(clsBSample &maxitem)
{
    return readRecord(
        {QStringLiteral("select * from t_bsample where F_NumNO in "
                        "(select max(F_NumNo) from t_bsample)")},
        [&](const Row &row) {
            readNotice(row, maxitem);
            maxitem.CustNo = row.text(u"F_CustNo", QStringLiteral("0"));
        },
        0);
}

QVariant clsDataBSample::QueryEGoodsType(QList<core::clsEGoodsType> &CollEGoodsType)
{
    return readList<core::clsEGoodsType>(
        {QStringLiteral("select distinct F_GoodStype from t_egoodstype order by F_GoodStype asc")},
        CollEGoodsType,
        [](const Row &row, core::clsEGoodsType &e) { e.GoodsType = row.text(u"F_GoodStype"); }, 0);
}

qint16 clsDataBSample::AddRecord(clsBSample &Entity, const QString &strTableName, qint16 Istatus,
                                 qe::OleDate currentdate)
{
    const bool found = Istatus != 0;
    // The add has no "exists" answer: a number another workstation took is an error.
    return datedAdd(countedAs(found ? strTableName : qe::db::trimBlanks(strTableName)),
                    insertOf(notices, Entity, {QE_BSAMPLE_COLUMNS}), Entity.NumNo, currentdate,
                    found, 0, Trap::error(), std::nullopt);
}

qint16 clsDataBSample::UpdateRecord(clsBSample &Entity, const QString &NumNo)
{
    return cursorUpdate(
        updateOf(notices, Entity, {QE_BSAMPLE_COLUMNS}, {QStringLiteral("F_NumNo = ?"), {NumNo}}),
        0);
}

qint16 clsDataBSample::QueryMaxItemDelete(clsBSample &maxitemdelete, qe::OleDate currentdate)
{
    return readRecord(
        {QStringLiteral("select max(F_NumNo) as F_NumNo from t_bsample "
                        "where F_TableTime = ?"),
         {qe::kinds::dateToDb(currentdate)}},
        [&](const Row &row) { row.fillStrict(maxitemdelete, {"NumNo"}); }, 0);
}

qint16 clsDataBSample::DeleteRecord(clsBSample &Entity, qint16 DeleteStatus,
                                    const QString &strTableName)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        return deleteDated(countedAs(strTableName), Entity.NumNo, Entity.TableTime,
                           DeleteStatus == 1)
                   ? 2
                   : 1;
    });
}

QVariant clsDataBSample::QueryAllCustmo(QList<clsBSample> &CollALL)
{
    const qint16 result = readList<clsBSample>(
        {QStringLiteral("select distinct F_Custno from t_bsample order by F_Custno asc")}, CollALL,
        [](const Row &row, clsBSample &e) { row.fill(e, {"CustNo"}); }, -1);
    return result < 0 ? QVariant(qint16(0)) : QVariant();
}

qint16 clsDataBSample::QueryAlldetaile(QList<clsBSample> &CollALL2, const QString &NumNo)
{
    return readList<clsBSample>(
        {QStringLiteral("select * from T_BSample where F_CustNo = ?"), {NumNo}}, CollALL2,
        readNotice, 0);
}

qint16 clsDataBSample::QueryCondition(qe::OleDate InvestnoDate, const QString &TableName,
                                      core::clsSItemNo &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        return dayRowOn(countedAs(TableName), InvestnoDate, Entity) ? 1 : 0;
    });
}

} // namespace salesstore
