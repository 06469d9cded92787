#pragma once

#include "platform/runtime/Kinds.h"

// Records of the suite's inventory documents: goods receipts and goods issues outside
// purchasing and sales, and stock transfers between places, each a header with numbered lines.
namespace suite {

// The inventory header: receipts and issues carry it as it is; transfers add the partner's
// particulars behind it.
#define QE_INVENTORY_HEADER(P)                                                                     \
    P(Double, DocNo, "F_DocNo")                                                                    \
    P(Date, DocDate, "F_DocDate")                                                                  \
    P(Text, User, "F_User")                                                                        \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, PartNo, "F_PartNo")                                                                    \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Text, Comments, "F_Comments")

// The inventory line: receipts and issues carry it as it is; a transfer line adds the place
// the goods go to.
#define QE_INVENTORY_LINE(P)                                                                       \
    P(Double, DocNo, "F_DocNo")                                                                    \
    P(Int16, No, "F_No")                                                                           \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, Qty, "F_Qty")                                                                        \
    P(Text, PlaceId, "F_PlaceId")                                                                  \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Text, ProJect, "F_ProJect")                                                                  \
    P(Text, Accont, "F_Accont")                                                                    \
    P(Text, CItemNo, "F_CItemNo")                                                                  \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Text, Free1, "F_Free1")                                                                      \
    P(Text, Remark, "F_Remark")

#define QE_COLUMNS_clsOign(P) QE_INVENTORY_HEADER(P)
QE_RECORD(clsOign)

#define QE_COLUMNS_clsOige(P) QE_INVENTORY_HEADER(P)
QE_RECORD(clsOige)

#define QE_COLUMNS_clsOwtr(P)                                                                      \
    QE_INVENTORY_HEADER(P)                                                                         \
    P(Text, UserName, "F_UserName")                                                                \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, SalesId, "F_SalesId")                                                                  \
    P(Double, Greight, "F_Greight")
QE_RECORD(clsOwtr)

#define QE_COLUMNS_clsIgn1(P) QE_INVENTORY_LINE(P)
QE_RECORD(clsIgn1)

#define QE_COLUMNS_clsIge1(P) QE_INVENTORY_LINE(P)
QE_RECORD(clsIge1)

#define QE_COLUMNS_clsWtr1(P)                                                                      \
    QE_INVENTORY_LINE(P)                                                                           \
    P(Text, PlaceTo, "F_PlaceTo")
QE_RECORD(clsWtr1)

} // namespace suite
