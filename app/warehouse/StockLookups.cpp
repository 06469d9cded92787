#include "StockLookups.h"

#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/clsBusWSendOuter.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

namespace stockapp {

QStringList placeNames()
{
    QList<core::clsWPlace> places;
    QStringList names;
    if (stockrules::clsBusWPlace().QueryAll(places) == 1)
        for (const core::clsWPlace &p : std::as_const(places))
            names.append(p.PlaceName);
    return names;
}

QString placeIdOf(const QString &placeName)
{
    core::clsWPlace place;
    place.PlaceName = placeName;
    return stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place) == 1 ? place.PlaceID
                                                                         : QString();
}

QString placeNameOf(const QString &placeId)
{
    core::clsWPlace place;
    place.PlaceID = placeId;
    return stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1 ? place.PlaceName
                                                                           : QString();
}

QString pickedPlaceName(const QString &placeId)
{
    return placeNameOf(placeId).trimmed();
}

QStringList issuerNames()
{
    QList<core::clsWSendOuter> issuers;
    QStringList names;
    if (stockrules::clsBusWSendOuter().QueryAll(issuers) == 1)
        for (const core::clsWSendOuter &i : std::as_const(issuers))
            names.append(i.WSendOuter_1st);
    return names;
}

QString issuerIdOf(const QString &issuerName)
{
    core::clsWSendOuter issuer;
    issuer.WSendOuter_1st = issuerName;
    return stockrules::clsBusWSendOuter().QueryIDByName(issuer) == 1 ? issuer.WSendOuterID
                                                                      : QString();
}

QString issuerNameOf(const QString &issuerId)
{
    core::clsWSendOuter issuer;
    issuer.WSendOuterID = issuerId;
    return stockrules::clsBusWSendOuter().QueryByID(issuer) == 1 ? issuer.WSendOuter_1st
                                                                  : QString();
}

QStringList keeperNames()
{
    QList<core::clsWareEmp> keepers;
    QStringList names;
    // The keepers' list answers 0 when it has rows too: what it appended is the list.
    stockrules::clsBusWareEmp().QueryAll(keepers);
    for (const core::clsWareEmp &k : std::as_const(keepers))
            names.append(k.Wempname_1st);
    return names;
}

QString keeperIdOf(const QString &keeperName)
{
    core::clsWareEmp keeper;
    keeper.Wempname_1st = keeperName;
    return stockrules::clsBusWareEmp().QueryIDByName(keeper).toInt() == 1 ? keeper.WempID
                                                                           : QString();
}

QString keeperNameOf(const QString &keeperId)
{
    core::clsWareEmp keeper;
    keeper.WempID = keeperId;
    return stockrules::clsBusWareEmp().QueryName(keeper) == 1 ? keeper.Wempname_1st : QString();
}

std::optional<double> stockAt(const QString &itemNo, const QString &placeId)
{
    core::clsWStockQtyi stock;
    stock.ItemNo = itemNo;
    stock.PlaceID = placeId;
    if (stockrules::clsBusWStockQtyi().QueryByID(stock) != 1)
        return std::nullopt;
    return stock.StockQty;
}

void showItemColumns(qe::widgets::Grid &grid, int row, int itemColumn)
{
    core::clsEItem item;
    item.ItemNo = grid.text(row, itemColumn);
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return;
    grid.setText(row, itemColumn + 1, item.ItemName);
    grid.setText(row, itemColumn + 2, item.ItemDesc);
    grid.setText(row, itemColumn + 3, item.Unit);
}

} // namespace stockapp
