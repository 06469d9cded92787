#pragma once

#include "platform/runtime/Kinds.h"

// Records of sales invoices (receivables) and purchase invoices (payables), each a header with
// numbered lines. They keep the property lists of the sales and purchase orders they come from;
// the properties without a column are carried only, and apart from the quantities that the
// not-yet-invoiced listings fill, nothing reads or writes them.
namespace suite {

#define QE_COLUMNS_clsOinv(P)                                                                      \
    P(Double, OinvNo, "F_OinvNo")                                                                  \
    P(Date, OinvDate, "F_OinvDate")                                                                \
    P(Text, SalerID, "F_SalerID")                                                                  \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, IncoMode, "F_IncoMode")                                                                \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, Tabler, QE_NOCOL)                                                                      \
    P(Date, TableTime, QE_NOCOL)                                                                   \
    P(Text, Checker, QE_NOCOL)                                                                     \
    P(Date, CheckerTime, QE_NOCOL)                                                                 \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, TotalBefore, "F_TotalBefore")                                                        \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, Total, "F_Total")                                                                    \
    P(Text, DocType, QE_NOCOL)                                                                     \
    P(Text, CustName, "F_CustName")                                                                \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, QE_NOCOL)                                                                  \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, Delivery, QE_NOCOL)                                                                    \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")
QE_RECORD(clsOinv)

#define QE_COLUMNS_clsInv1(P)                                                                      \
    P(Double, OinvNo, "F_OinvNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, OrdQty, "F_Qty")                                                                     \
    P(Date, DeliverDate, QE_NOCOL)                                                                 \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, InQty, QE_NOCOL)                                                                     \
    P(Date, Indate, QE_NOCOL)                                                                      \
    P(Double, OutQty, QE_NOCOL)                                                                    \
    P(Date, OutDate, QE_NOCOL)                                                                     \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, BkQty, QE_NOCOL)                                                                     \
    P(Text, No, "F_No")                                                                            \
    P(Text, CustItemNo, "F_CustItemNo")                                                            \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, PrjCode, "F_PrjCode")                                                                  \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, CustOrderNo, "F_CustOrderNo")                                                          \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsInv1)

// PayDay is the library's one 32-bit whole number.
#define QE_COLUMNS_clsOpch(P)                                                                      \
    P(Double, PchNo, "F_PchNo")                                                                    \
    P(Date, PchDate, "F_PchDate")                                                                  \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, DeliverMode, QE_NOCOL)                                                                 \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Int32, PayDay, "F_PayDay")                                                                   \
    P(Int16, VerMode, QE_NOCOL)                                                                    \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Text, Tabler, QE_NOCOL)                                                                      \
    P(Date, TableTime, QE_NOCOL)                                                                   \
    P(Text, Checker, QE_NOCOL)                                                                     \
    P(Date, CheckTime, QE_NOCOL)                                                                   \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Text, BuYerID, "F_BuyerID")                                                                  \
    P(Int16, EmailYN, QE_NOCOL)                                                                    \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SOrderNo, "F_SOrderNo")                                                                \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, TotalBefore, "F_TotalBefore")                                                        \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, Total, "F_Total")                                                                    \
    P(Text, DocType, QE_NOCOL)                                                                     \
    P(Text, ProviderName, "F_ProviderName")                                                        \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, QE_NOCOL)                                                                  \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, DeliverAddr, "F_DeliverAddr")
QE_RECORD(clsOpch)

// The stored quantity is Qty; OrdQty has no column here.
#define QE_COLUMNS_clsPch1(P)                                                                      \
    P(Double, PchNo, "F_PchNo")                                                                    \
    P(Text, No, "F_No")                                                                            \
    P(Int16, PchType, QE_NOCOL)                                                                    \
    P(Double, ReqNo, QE_NOCOL)                                                                     \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Qty, "F_Qty")                                                                        \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Date, DeliverDate, QE_NOCOL)                                                                 \
    P(Text, TestMode, QE_NOCOL)                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, SendQty, QE_NOCOL)                                                                   \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, BkQty, QE_NOCOL)                                                                     \
    P(Double, OrdQty, QE_NOCOL)                                                                    \
    P(Double, InQty, QE_NOCOL)                                                                     \
    P(Date, Indate, QE_NOCOL)                                                                      \
    P(Double, BackQty, QE_NOCOL)                                                                   \
    P(Date, BackDate, QE_NOCOL)                                                                    \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, PrjCode, "F_PrjCode")                                                                  \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, SOrderNo, "F_SOrderNo")                                                                \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsPch1)

} // namespace suite
