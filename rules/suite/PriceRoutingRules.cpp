/*
 * Ties the price, routing and circulation classes to their stores by name and, for the keyed
 * tables, to the text told when a key is already taken. The routing class has no such text in its
 * constructor, so its add supplies one itself.
 */
#include "PriceRoutingRules.h"

namespace suiterules {

using qe::rules::mapped;
using qe::rules::mappedCall;
using qe::rules::variant;

clsBusOpln::clsBusOpln() : CodeTableRules("SuiteStore.clsDataOpln", "已经成在相同的价格清单代号！") {}
clsBusItm1::clsBusItm1() : CodeTableRules("SuiteStore.clsDataItm1", "已经成在相同的记录！") {}
clsBusOspp::clsBusOspp() : CodeTableRules("SuiteStore.clsDataOspp", "已经成在相同的记录！") {}
ClsBusOscn::ClsBusOscn() : CodeTableRules("SuiteStore.clsDataOscn", "已经成在相同的代号！") {}
clsBusMakeStep::clsBusMakeStep()
    : CodeTableRules("SuiteStore.clsDataMakeStep", "已经成在相同的工序工艺代号！")
{
}
clsBusEquipment::clsBusEquipment()
    : CodeTableRules("SuiteStore.clsDataEquipment", "已经成在相同的设备代号！")
{
}
clsBusMcircul::clsBusMcircul() : CodeTableRules("SuiteStore.ClsDataMcircul", "已经成在相同的序号！") {}

clsBusMGoodsStep::clsBusMGoodsStep() : BusinessClass("SuiteStore.clsDataMGoodsStep") {}

QVariant clsBusMGoodsStep::AddRecord(suite::clsMGoodsStep &Entity)
{
    // The table has one entry, for the store's 0, a step the item has already; other answers have
    // no text here.
    return variant(mappedCall([&] { return data().AddRecord(Entity); },
                              {{0, 0, {QStringLiteral("已经成在相同的代号！")}}}));
}

} // namespace suiterules
