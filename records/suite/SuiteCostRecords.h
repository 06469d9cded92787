#pragma once

#include "platform/runtime/Kinds.h"

// Records of stock cost revaluation. A revaluation line also serves as the parameter of the
// stock-price look-up and of the moving-average update that stock documents make.
namespace suite {

#define QE_COLUMNS_clsOmrv(P)                                                                      \
    P(Double, DocNo, "F_DocNo")                                                                    \
    P(Date, DocDate, "F_DocDate")                                                                  \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Ref1, "F_Ref1")                                                                        \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Text, Comments, "F_Comments")
QE_RECORD(clsOmrv)

#define QE_COLUMNS_clsMrv1(P)                                                                      \
    P(Double, DocNo, "F_DocNo")                                                                    \
    P(Int16, LineNum, "F_LineNum")                                                                 \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, StockQty, "F_StockQty")                                                              \
    P(Text, PlaceId, "F_PlaceId")                                                                  \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, RActPrice, "F_RActPrice")                                                            \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Text, RincmAcct, "F_RincmAcct")                                                              \
    P(Text, RdcrmAcct, "F_RdcrmAcct")                                                              \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, CurrencyOld, "F_CurrencyOld")
QE_RECORD(clsMrv1)

} // namespace suite
