#pragma once

#include "platform/runtime/Kinds.h"

// Records of price lists, item prices per list, partners' special prices and partners' own
// item numbers. The item names and specifications are filled from the item master when a
// listing joins it and are never stored.
namespace suite {

#define QE_COLUMNS_clsOpln(P)                                                                      \
    P(Text, ListCode, "F_ListCode")                                                                \
    P(Text, ListName, "F_ListName")                                                                \
    P(Text, BaseList, "F_BaseList")                                                                \
    P(Double, Factor, "F_Factor")                                                                  \
    P(Text, GroupCode, "F_GroupCode")
QE_RECORD(clsOpln)

#define QE_COLUMNS_clsItm1(P)                                                                      \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Text, ListCode, "F_ListCode")                                                                \
    P(Double, Price, "F_Price")                                                                    \
    P(Text, Currencys, "F_Currencys")                                                              \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Text, ItemDesc, QE_NOCOL)
QE_RECORD(clsItm1)

#define QE_COLUMNS_clsOspp(P)                                                                      \
    P(Text, CardCode, "F_CardCode")                                                                \
    P(Text, CardType, "F_CardType")                                                                \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Text, ListCode, "F_ListCode")                                                                \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Price, "F_Price")                                                                    \
    P(Text, Currencys, "F_Currencys")                                                              \
    P(Text, GroupCode, "F_GroupCode")                                                              \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Text, ItemDesc, QE_NOCOL)
QE_RECORD(clsOspp)

#define QE_COLUMNS_clsOscn(P)                                                                      \
    P(Text, CardCode, "F_CardCode")                                                                \
    P(Text, CardType, "F_CardType")                                                                \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Text, CardItem, "F_CardItem")                                                                \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Text, ItemDesc, QE_NOCOL)
QE_RECORD(clsOscn)

} // namespace suite
