#pragma once

#include "platform/runtime/Kinds.h"

// Records of the purchasing documents: purchase orders, purchase change notices (header, line
// changes and order changes), the price-proposal setting and supplier quotations.
namespace core {

// ---- Purchase orders, purchase change notices and the price setting ----

#define QE_COLUMNS_clsCPurh(P)                                                                     \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Date, PurDate, "F_PurDate")                                                                  \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, DeliverMode, "F_DeliverMode")                                                          \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Int32, PayDay, "F_PayDay")                                                                   \
    P(Int16, VerMode, "F_VerMode")                                                                 \
    P(Int16, Status, "F_Status")                                                                   \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckTime, "F_CheckTime")                                                              \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, "F_ApproveTime")                                                          \
    P(Text, BuYerID, "F_BuyerID")                                                                  \
    P(Int16, EmailYN, "F_EmailYN")                                                                 \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, SOrderNo, "F_SOrderNo")                                                                \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, "F_Package")                                                                  \
    P(Double, TotalBefore, "F_TotalBefore")                                                        \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, Total, "F_Total")                                                                    \
    P(Text, DocType, "F_DocType")                                                                  \
    P(Text, ProviderName, "F_ProviderName")                                                        \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, "F_UpdataUser")                                                            \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, DeliverAddr, "F_DeliverAddr")
QE_RECORD(clsCPurh)

#define QE_COLUMNS_clsCPuri(P)                                                                     \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, No, "F_No")                                                                            \
    P(Int16, PurType, "F_PurType")                                                                 \
    P(Double, ReqNo, "F_ReqNo")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, PurQty, "F_PurQty")                                                                  \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Text, TestMode, "F_TestMode")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, SendQty, "F_SendQty")                                                                \
    P(Int16, Status, "F_Status")                                                                   \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, BkQty, "F_BkQty")                                                                    \
    P(Double, OrdQty, "F_OrdQty")                                                                  \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Date, InDate, "F_InDate")                                                                    \
    P(Double, BackQty, "F_BackQty")                                                                \
    P(Date, BackDate, "F_BackDate")                                                                \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Text, Package, "F_Package")                                                                  \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, PrjCode, "F_PrjCode")                                                                  \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, SOrderNo, "F_SOrderNo")                                                                \
    P(Double, ItemGross, "F_ItemGross")                                                            \
    P(Text, TrgType, "F_TrgType")                                                                  \
    P(Double, TrgCode, "F_TrgCode")                                                                \
    P(Text, TrgLine, "F_TrgLine")                                                                  \
    P(Text, BaseType, "F_BaseType")                                                                \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsCPuri)

#define QE_COLUMNS_clsCChangeh(P)                                                                  \
    P(Double, UpNo, "F_UpNo")                                                                      \
    P(Date, Update, "F_UpDate")                                                                    \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, "F_ApproveTime")
QE_RECORD(clsCChangeh)

#define QE_COLUMNS_clsCChangei(P)                                                                  \
    P(Double, UpNo, "F_UpNo")                                                                      \
    P(Text, No, "F_No")                                                                            \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, PartNo, "F_PartNo")                                                                    \
    P(Int16, F_Type, "F_Type")                                                                     \
    P(Double, OldQty, "F_OldQty")                                                                  \
    P(Text, NewQty, "F_NewQty")                                                                    \
    P(Date, OldDate, "F_OldDate")                                                                  \
    P(Date, NewDate, "F_NewDate")                                                                  \
    P(Double, OldPrice, "F_OldPrice")                                                              \
    P(Double, NewPrice, "F_NewPrice")                                                              \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, OldCurrID, "F_OldCurrID")                                                              \
    P(Text, NewCurrID, "F_NewCurrID")                                                              \
    P(Text, OldPriceType, "F_OldPriceType")                                                        \
    P(Text, NewPriceType, "F_NewPriceType")                                                        \
    P(Double, OldTax, "F_OldTax")                                                                  \
    P(Double, NewTax, "F_NewTax")
QE_RECORD(clsCChangei)

#define QE_COLUMNS_clsCChanges(P)                                                                  \
    P(Double, UpNo, "F_UpNo")                                                                      \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, OldSendMode, "F_OldSendMode")                                                          \
    P(Text, NewSendMode, "F_NewSendMode")                                                          \
    P(Text, OldPayMode, "F_OldPayMode")                                                            \
    P(Int32, OldPayDay, "F_OldPayDay")                                                             \
    P(Int32, NewPayDay, "F_NewPayDay")                                                             \
    P(Int16, OldVerMode, "F_OldVerMode")                                                           \
    P(Int16, NewVerMode, "F_NewVerMode")                                                           \
    P(Text, NewPayMode, "F_NewPayMode")                                                            \
    P(Int16, F_Type, "F_Type")
QE_RECORD(clsCChanges)

#define QE_COLUMNS_clsCPriceSet(P) P(Int16, PriceSet, "F_PriceSet")
QE_RECORD(clsCPriceSet)

// ---- Supplier quotations ----

// The audit and approval times are written only by the audit and approval statements; the
// record carries CheckerTime and ApproveTime only.
#define QE_COLUMNS_clsCPriceh(P)                                                                   \
    P(Double, PriceNo, "F_PriceNo")                                                                \
    P(Date, PriceDate, "F_PriceDate")                                                              \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TablerTime, "F_TablerTime")                                                            \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckerTime, QE_NOCOL)                                                                 \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, BuYerID, "F_BuyerID")                                                                  \
    P(Text, SOrderNo, "F_SOrderNo")                                                                \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, "F_Package")                                                                  \
    P(Double, TotalBefore, "F_TotalBefore")                                                        \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, Total, "F_Total")                                                                    \
    P(Text, DocType, "F_DocType")                                                                  \
    P(Text, ProviderName, "F_ProviderName")                                                        \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, "F_UpdataUser")                                                            \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, Delivery, "F_Delivery")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, DeliverAddr, "F_DeliverAddr")
QE_RECORD(clsCPriceh)

#define QE_COLUMNS_clsCPricei(P)                                                                   \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, PriceNo, "F_PriceNo")                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, DisCount, "F_Discount")                                                              \
    P(Double, Price, "F_Price")                                                                    \
    P(Date, StartDate, "F_StartDate")                                                              \
    P(Date, EndDate, "F_EndDate")                                                                  \
    P(Double, Account1, "F_Account1")                                                              \
    P(Double, Account2, "F_Account2")                                                              \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, OrdQty, "F_OrdQty")                                                                  \
    P(Double, PurQty, "F_PurQty")                                                                  \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Date, InDate, "F_InDate")                                                                    \
    P(Double, BackQty, "F_BackQty")                                                                \
    P(Date, BackDate, "F_BackDate")                                                                \
    P(Int16, Status, "F_Status")                                                                   \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Text, Package, "F_Package")                                                                  \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Double, BkQty, "F_BkQty")                                                                    \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Text, PrjCode, "F_PrjCode")                                                                  \
    P(Text, No, "F_No")                                                                            \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, SOrderNo, "F_SOrderNo")                                                                \
    P(Double, ItemGross, "F_ItemGross")                                                            \
    P(Text, TrgType, "F_TrgType")                                                                  \
    P(Double, TrgCode, "F_TrgCode")                                                                \
    P(Text, TrgLine, "F_TrgLine")                                                                  \
    P(Text, BaseType, "F_BaseType")                                                                \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsCPricei)

} // namespace core
