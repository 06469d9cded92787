/*
 * Sets up three rule classes and tells the user when a change to a warehouse's places fails. The
 * store's code comes back unchanged from these changes; the lists only choose which codes get a
 * message.
 */
#include "KeeperPlaceRules.h"

namespace stockrules {

using qe::rules::Case;
using qe::rules::mapped;
using qe::rules::mappedCall;

namespace {

// Shared by the three calls below, so code 2 shows the same text in each and stays 2.
const Case dataError{2, 2, {QStringLiteral("数据出错！")}};

} // namespace

clsBusWareEmp::clsBusWareEmp() : BusinessClass("StockStore.clsDataWareEmp") {}
clsBusWPlace::clsBusWPlace() : BusinessClass("StockStore.clsDataWPlace") {}
clsBusWarePlace::clsBusWarePlace() : BusinessClass("StockStore.clsDataWarePlace") {}

qint16 clsBusWarePlace::AddRecord(core::clsWarePlace &Entity)
{
    return mappedCall([&] { return data().AddRecord(Entity); },
                      {{0, 0, {QStringLiteral("添加失败！")}}, dataError});
}

qint16 clsBusWarePlace::UpdateRecord(core::clsWarePlace &Entity, QString WareNameID,
                                     QString PlaceID)
{
    return mappedCall([&] { return data().UpdateRecord(Entity, WareNameID, PlaceID); },
                      {{0, 0, {QStringLiteral("更新失败！")}}, dataError});
}

qint16 clsBusWarePlace::DeleteRecord(QString WareNameID, QString PlaceID)
{
    // 0 is not listed here, unlike in the add and the update, so a delete that answers 0 shows no
    // box from this class.
    return mappedCall([&] { return data().DeleteRecord(WareNameID, PlaceID); }, {dataError});
}

} // namespace stockrules
