#pragma once

#include "platform/runtime/Kinds.h"

// Records of the warehouse module: warehouses, places, keepers and issuers; stock per item and
// place, item stock totals, batch reservations and safety-stock notes; and the warehouse
// documents with their lines: stock-in, pending inspection, purchase return, shipping, customer
// return, finished-goods return, material issue, production return, scrap and stocktaking.
// The document classes also carry the terms of an order header or line under the same names;
// those that no table stores are carried only.
namespace core {

#define QE_COLUMNS_clsWareName(P)                                                                  \
    P(Text, WareNameID, "F_WareNameID")                                                            \
    P(Text, WareName, "F_WareName")
QE_RECORD(clsWareName)

#define QE_COLUMNS_clsWPlace(P)                                                                    \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Text, PlaceName, "F_PlaceName")
QE_RECORD(clsWPlace)

#define QE_COLUMNS_clsWarePlace(P)                                                                 \
    P(Text, WareNameID, "F_WareNameID")                                                            \
    P(Text, PlaceID, "F_PlaceID")
QE_RECORD(clsWarePlace)

#define QE_COLUMNS_clsWareEmp(P)                                                                   \
    P(Text, WempID, "F_WempID")                                                                    \
    P(Text, Wempname_1st, "F_WempName_1st")                                                        \
    P(Text, Wempname_m, QE_NOCOL)                                                                  \
    P(Text, Wempname_last, QE_NOCOL)
QE_RECORD(clsWareEmp)

#define QE_COLUMNS_clsWSendOuter(P)                                                                \
    P(Text, WSendOuterID, "F_WSendOuterID")                                                        \
    P(Text, WSendOuter_1st, "F_WSendOuter_1st")                                                    \
    P(Text, WSendOuter_m, "F_WSendOuter_m")                                                        \
    P(Text, WSendOuter_last, "F_WSendOuter_last")
QE_RECORD(clsWSendOuter)

#define QE_COLUMNS_clsWStockQtyi(P)                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Double, StockQty, "F_StockQty")                                                              \
    P(Date, LastDay, "F_LastDay")
QE_RECORD(clsWStockQtyi)

#define QE_COLUMNS_clsWStockQtyh(P)                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, SafeQty, "F_SafeQty")                                                                \
    P(Double, NoPoStockQty, "F_NoPoStockQty")                                                      \
    P(Double, ReqQty, "F_ReqQty")
QE_RECORD(clsWStockQtyh)

#define QE_COLUMNS_clsWStockQtys(P)                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, ReduceQty, "F_ReduceQty")
QE_RECORD(clsWStockQtys)

// The approval stores CheckerTime under F_ApproveTime; ApproveTime itself is carried only.
#define QE_COLUMNS_clsWSafeh(P)                                                                    \
    P(Double, CoNo, "F_CoNo")                                                                      \
    P(Date, CoDate, "F_CoDate")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TablerTime, "F_TablerTime")                                                            \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckerTime, "F_CheckerTime")                                                          \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Int16, Flags, "F_Flags")
QE_RECORD(clsWSafeh)

#define QE_COLUMNS_clsWSafei(P)                                                                    \
    P(Double, CoNo, "F_CoNo")                                                                      \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, SafeQty, "F_SafeQty")
QE_RECORD(clsWSafei)

#define QE_COLUMNS_clsWInStockh(P)                                                                 \
    P(Double, ItemINo, "F_ItemiNO")                                                                \
    P(Date, ItemIDate, "F_ItemiDate")                                                              \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableDate, "F_TableDate")                                                              \
    P(Int16, InIType, "F_Initype")                                                                 \
    P(Text, DepartNo, "F_DepartNo")                                                                \
    P(Text, BuYerID, "F_BuYerID")                                                                  \
    P(Text, SOrderNo, QE_NOCOL)                                                                    \
    P(Text, PayMode, QE_NOCOL)                                                                     \
    P(Int16, PayDay, QE_NOCOL)                                                                     \
    P(Text, Checker, QE_NOCOL)                                                                     \
    P(Date, CheckerTime, QE_NOCOL)                                                                 \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, TotalBefore, QE_NOCOL)                                                               \
    P(Double, DisCount, QE_NOCOL)                                                                  \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, Total, QE_NOCOL)                                                                     \
    P(Text, DocType, QE_NOCOL)                                                                     \
    P(Text, ProviderName, "F_ProviderName")                                                        \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, QE_NOCOL)                                                                  \
    P(Int16, PayMonth, QE_NOCOL)                                                                   \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, Delivery, "F_Delivery")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, DeliverAddr, "F_DeliverAddr")
QE_RECORD(clsWInStockh)

#define QE_COLUMNS_clsWInStocki(P)                                                                 \
    P(Double, ItemINo, "F_ItemiNO")                                                                \
    P(Double, WoNo, "F_WoNO")                                                                      \
    P(Double, OrderOutNo, "F_OrderoutNo")                                                          \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Type, "F_Type")                                                                      \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Text, Incause, "F_InCause")                                                                  \
    P(Double, Chkitemino, "F_ChkItemiNO")                                                          \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Int16, No, "F_No")                                                                           \
    P(Double, Price, "F_Price")                                                                    \
    P(Text, F_Currency, QE_NOCOL)                                                                  \
    P(Double, OrdQty, QE_NOCOL)                                                                    \
    P(Double, PurQty, QE_NOCOL)                                                                    \
    P(Date, DeliverDate, QE_NOCOL)                                                                 \
    P(Date, InDate, QE_NOCOL)                                                                      \
    P(Double, BackQty, QE_NOCOL)                                                                   \
    P(Date, BackDate, QE_NOCOL)                                                                    \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, Rate, QE_NOCOL)                                                                      \
    P(Text, TaxSort, QE_NOCOL)                                                                     \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, BkQty, "F_Bkqty")                                                                    \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Double, DisPerRow, QE_NOCOL)                                                                 \
    P(Text, PrjCode, QE_NOCOL)                                                                     \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Double, FcTotal, QE_NOCOL)                                                                   \
    P(Double, LcTotal, QE_NOCOL)                                                                   \
    P(Text, SOrderNo, QE_NOCOL)                                                                    \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, QE_NOCOL)                                                                  \
    P(Text, BaseLine, QE_NOCOL)                                                                    \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsWInStocki)

#define QE_COLUMNS_clsWItemh(P)                                                                    \
    P(Double, WaitTestNo, "F_WaitTestNo")                                                          \
    P(Date, WaitTestDate, "F_WaitTestDate")                                                        \
    P(Int16, QType, "F_QType")                                                                     \
    P(Text, DepartNo, "F_DepartNo")                                                                \
    P(Text, Tabler, "F_Tabler")
QE_RECORD(clsWItemh)

#define QE_COLUMNS_clsWItemi(P)                                                                    \
    P(Double, WaitTestNo, "F_WaitTestNo")                                                          \
    P(Text, No, "F_No")                                                                            \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, WoNo, "F_WoNO")                                                                      \
    P(Double, OrderOutNo, "F_OrderoutNo")                                                          \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Type, "F_Type")                                                                      \
    P(Double, WaitQty, "F_WaitQty")                                                                \
    P(Double, SendQtySum, "F_SendQtySum")                                                          \
    P(Double, AllowQtySum, "F_AllowQtySum")                                                        \
    P(Double, BadQtySum, "F_BadQtySum")                                                            \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, TestMode, "F_TestMode")
QE_RECORD(clsWItemi)

#define QE_COLUMNS_clsWPurOuth(P)                                                                  \
    P(Double, BackNo, "F_BackNo")                                                                  \
    P(Date, BackDate, "F_BackDate")                                                                \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Text, BuYerID, "F_BuYerID")                                                                  \
    P(Text, SOrderNo, QE_NOCOL)                                                                    \
    P(Text, PayMode, QE_NOCOL)                                                                     \
    P(Int16, PayDay, QE_NOCOL)                                                                     \
    P(Text, Checker, QE_NOCOL)                                                                     \
    P(Date, CheckerTime, QE_NOCOL)                                                                 \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, TotalBefore, QE_NOCOL)                                                               \
    P(Double, DisCount, QE_NOCOL)                                                                  \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, Total, QE_NOCOL)                                                                     \
    P(Text, DocType, QE_NOCOL)                                                                     \
    P(Text, ProviderName, "F_ProviderName")                                                        \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, QE_NOCOL)                                                                  \
    P(Int16, PayMonth, QE_NOCOL)                                                                   \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, Delivery, "F_Delivery")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, DeliverAddr, "F_DeliverAddr")
QE_RECORD(clsWPurOuth)

#define QE_COLUMNS_clsWPurOuti(P)                                                                  \
    P(Double, BackNo, "F_BackNo")                                                                  \
    P(Text, No, "F_No")                                                                            \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Type, "F_Type")                                                                      \
    P(Double, BackQty, "F_BackQty")                                                                \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Int16, BackType, "F_BackType")                                                               \
    P(Double, ProdNo, QE_NOCOL)                                                                    \
    P(Text, F_Currency, QE_NOCOL)                                                                  \
    P(Double, Price, QE_NOCOL)                                                                     \
    P(Double, OrdQty, QE_NOCOL)                                                                    \
    P(Double, PurQty, QE_NOCOL)                                                                    \
    P(Date, DeliverDate, QE_NOCOL)                                                                 \
    P(Double, InQty, QE_NOCOL)                                                                     \
    P(Date, InDate, QE_NOCOL)                                                                      \
    P(Date, BackDate, QE_NOCOL)                                                                    \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, Rate, QE_NOCOL)                                                                      \
    P(Text, TaxSort, QE_NOCOL)                                                                     \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, BkQty, QE_NOCOL)                                                                     \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Double, DisPerRow, QE_NOCOL)                                                                 \
    P(Text, PrjCode, QE_NOCOL)                                                                     \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Double, FcTotal, QE_NOCOL)                                                                   \
    P(Double, LcTotal, QE_NOCOL)                                                                   \
    P(Text, SOrderNo, QE_NOCOL)                                                                    \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, QE_NOCOL)                                                                  \
    P(Text, BaseLine, QE_NOCOL)                                                                    \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsWPurOuti)

#define QE_COLUMNS_clsWOuth(P)                                                                     \
    P(Double, OutNo, "F_Outno")                                                                    \
    P(Date, OutDate, "F_OutDate")                                                                  \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_Tabletime")                                                              \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Double, Accno, "F_Accno")                                                                    \
    P(Text, SalerID, "f_SalerID")                                                                  \
    P(Text, COrderNo, QE_NOCOL)                                                                    \
    P(Text, PayMode, QE_NOCOL)                                                                     \
    P(Int16, PayDay, QE_NOCOL)                                                                     \
    P(Text, Checker, QE_NOCOL)                                                                     \
    P(Date, CheckerTime, QE_NOCOL)                                                                 \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, OrderType, "f_OrderType")                                                              \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, TotalBefore, QE_NOCOL)                                                               \
    P(Double, DisCount, QE_NOCOL)                                                                  \
    P(Double, Greight, "f_Greight")                                                                \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, Total, QE_NOCOL)                                                                     \
    P(Text, DocType, QE_NOCOL)                                                                     \
    P(Text, CustName, "F_CustName")                                                                \
    P(Text, jrnlMemo, "f_jrnlMemo")                                                                \
    P(Date, DueDate, "f_DueDate")                                                                  \
    P(Date, TaxDate, "f_TaxDate")                                                                  \
    P(Text, UpdataUser, QE_NOCOL)                                                                  \
    P(Int16, PayMonth, QE_NOCOL)                                                                   \
    P(Text, Comments, "f_Comments")                                                                \
    P(Text, Delivery, QE_NOCOL)                                                                    \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")
QE_RECORD(clsWOuth)

#define QE_COLUMNS_clsWOuti(P)                                                                     \
    P(Double, OutNo, "F_OutNo")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, CItemNo, "F_Citemno")                                                                  \
    P(Double, OutQty, "F_OutQty")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Int16, No, "F_No")                                                                           \
    P(Double, Outbkqty, "F_Outbkqty")                                                              \
    P(Text, F_Currency, QE_NOCOL)                                                                  \
    P(Double, Price, QE_NOCOL)                                                                     \
    P(Double, OrdQty, QE_NOCOL)                                                                    \
    P(Date, DeliverDate, QE_NOCOL)                                                                 \
    P(Double, InQty, QE_NOCOL)                                                                     \
    P(Date, InDate, QE_NOCOL)                                                                      \
    P(Date, OutDate, QE_NOCOL)                                                                     \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, Rate, QE_NOCOL)                                                                      \
    P(Text, TaxSort, QE_NOCOL)                                                                     \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, BkQty, QE_NOCOL)                                                                     \
    P(Double, DisPerRow, QE_NOCOL)                                                                 \
    P(Text, PrjCode, QE_NOCOL)                                                                     \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Double, FcTotal, QE_NOCOL)                                                                   \
    P(Double, LcTotal, QE_NOCOL)                                                                   \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsWOuti)

#define QE_COLUMNS_clsWOutBackh(P)                                                                 \
    P(Double, Outbkno, "F_OutbkNO")                                                                \
    P(Date, OutBkDate, "F_outbkdate")                                                              \
    P(Text, CustNo, "F_Custno")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableDate, "F_TableDate")                                                              \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Text, SalerID, "f_SalerID")                                                                  \
    P(Text, COrderNo, QE_NOCOL)                                                                    \
    P(Text, PayMode, QE_NOCOL)                                                                     \
    P(Int16, PayDay, QE_NOCOL)                                                                     \
    P(Text, Checker, QE_NOCOL)                                                                     \
    P(Date, CheckerTime, QE_NOCOL)                                                                 \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, OrderType, "f_OrderType")                                                              \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, TotalBefore, QE_NOCOL)                                                               \
    P(Double, DisCount, QE_NOCOL)                                                                  \
    P(Double, Greight, "f_Greight")                                                                \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, Total, QE_NOCOL)                                                                     \
    P(Text, DocType, QE_NOCOL)                                                                     \
    P(Text, CustName, "F_CustName")                                                                \
    P(Text, jrnlMemo, "f_jrnlMemo")                                                                \
    P(Date, DueDate, "f_DueDate")                                                                  \
    P(Date, TaxDate, "f_TaxDate")                                                                  \
    P(Text, UpdataUser, QE_NOCOL)                                                                  \
    P(Int16, PayMonth, QE_NOCOL)                                                                   \
    P(Text, Comments, "f_Comments")                                                                \
    P(Text, Delivery, "F_Delivery")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")
QE_RECORD(clsWOutBackh)

// OutQty, BkQty and CustOrderNo are filled only when the shipping lines of a customer are
// offered for return: from f_Outqty and f_corderno of t_wouti and from the returned quantity
// summed over t_woutbacki as f_OutBackQty.
#define QE_COLUMNS_clsWOutBacki(P)                                                                 \
    P(Double, Outbkno, "F_OutBkNo")                                                                \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Outbkqty, "F_Outbkqty")                                                              \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Double, OutNo, "F_OutNo")                                                                    \
    P(Int16, No, "F_No")                                                                           \
    P(Text, F_Currency, QE_NOCOL)                                                                  \
    P(Double, Price, QE_NOCOL)                                                                     \
    P(Double, OrdQty, QE_NOCOL)                                                                    \
    P(Date, DeliverDate, QE_NOCOL)                                                                 \
    P(Double, InQty, QE_NOCOL)                                                                     \
    P(Date, InDate, QE_NOCOL)                                                                      \
    P(Double, OutQty, "f_Outqty")                                                                  \
    P(Date, OutDate, QE_NOCOL)                                                                     \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, Rate, QE_NOCOL)                                                                      \
    P(Text, TaxSort, QE_NOCOL)                                                                     \
    P(Double, Tax, QE_NOCOL)                                                                       \
    P(Double, BkQty, "f_OutBackQty")                                                               \
    P(Text, CustItemNo, "F_CustItemNo")                                                            \
    P(Double, DisPerRow, QE_NOCOL)                                                                 \
    P(Text, PrjCode, QE_NOCOL)                                                                     \
    P(Text, ItemName, QE_NOCOL)                                                                    \
    P(Double, FcTotal, QE_NOCOL)                                                                   \
    P(Double, LcTotal, QE_NOCOL)                                                                   \
    P(Text, CustOrderNo, "f_corderno")                                                             \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsWOutBacki)

#define QE_COLUMNS_clsWItemChkOuth(P)                                                              \
    P(Double, ItemONo, "F_ItemONo")                                                                \
    P(Date, ItemODate, "F_ItemODate")                                                              \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableDate, "F_TableDate")                                                              \
    P(Int16, Source, "F_Source")
QE_RECORD(clsWItemChkOuth)

#define QE_COLUMNS_clsWItemChkOuti(P)                                                              \
    P(Double, ItemONo, "F_ItemONo")                                                                \
    P(Text, No, "F_No")                                                                            \
    P(Double, OrderOutNo, "F_OrderOutNo")                                                          \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, OutQty, "F_OutQty")                                                                  \
    P(Double, ProdQty, "F_ProdQty")                                                                \
    P(Double, TotInQty, "F_TotInQty")                                                              \
    P(Text, OutCause, "F_OutCause")                                                                \
    P(Double, InNo, "F_InNo")                                                                      \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Int16, BackType, "F_BackType")
QE_RECORD(clsWItemChkOuti)

#define QE_COLUMNS_clsWTakeh(P)                                                                    \
    P(Double, TakeNo, "F_TakeNo")                                                                  \
    P(Date, TakeDate, "F_TakeDate")                                                                \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, Receiver, "F_Receiver")                                                                \
    P(Text, DepartNo, "F_DepartNo")                                                                \
    P(Text, F_Property, "F_Property")                                                              \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Int16, Status, "F_Status")                                                                   \
    P(Int16, Source, "F_Source")
QE_RECORD(clsWTakeh)

#define QE_COLUMNS_clsWTakei(P)                                                                    \
    P(Double, TakeNo, "F_TakeNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, NeedQty, "F_NeedQty")                                                                \
    P(Double, AskQty, "F_AskQty")                                                                  \
    P(Double, AllowQty, "F_AllowQty")                                                              \
    P(Double, OverQty, "F_OverQty")                                                                \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Int16, No, "F_No")                                                                           \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, Issuer, "F_Issuer")                                                                    \
    P(Date, IssueDate, "F_IssueDate")                                                              \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsWTakei)

// Status is carried only: the warehouse sign-off writes F_Status without it.
#define QE_COLUMNS_clsWProdOuth(P)                                                                 \
    P(Double, RetNo, "F_RetNo")                                                                    \
    P(Date, RetDate, "F_RetDate")                                                                  \
    P(Int16, Sort, "F_Sort")                                                                       \
    P(Text, DepartNo, "F_DepartNo")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, RetMan, "F_RetMan")                                                                    \
    P(Text, Issuer, "F_Issuer")                                                                    \
    P(Date, IssueDate, "F_IssueDate")                                                              \
    P(Int16, Status, QE_NOCOL)
QE_RECORD(clsWProdOuth)

#define QE_COLUMNS_clsWProdOuti(P)                                                                 \
    P(Double, RetNo, "F_RetNo")                                                                    \
    P(Text, No, "F_No")                                                                            \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, RetQty, "F_RetQty")                                                                  \
    P(Double, RetBadQty, "F_RetBadQty")                                                            \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, PlaceID, "F_PlaceID")
QE_RECORD(clsWProdOuti)

#define QE_COLUMNS_clsWScraph(P)                                                                   \
    P(Double, ScrapNo, "F_ScrapNo")                                                                \
    P(Date, ScrapDate, "F_ScrapDate")                                                              \
    P(Text, DepartNo, "F_DepartNo")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")
QE_RECORD(clsWScraph)

#define QE_COLUMNS_clsWScrapi(P)                                                                   \
    P(Double, ScrapNo, "F_ScrapNo")                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, ScrapQty, "F_ScrapQty")                                                              \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsWScrapi)

#define QE_COLUMNS_clsWCheckh(P)                                                                   \
    P(Double, ChkNo, "F_ChkNo")                                                                    \
    P(Date, ChkDate, "F_ChkDate")                                                                  \
    P(Int16, ChkMode, "F_ChkMode")                                                                 \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_Tabletime")                                                              \
    P(Int16, Flags, "F_Flags")
QE_RECORD(clsWCheckh)

#define QE_COLUMNS_clsWChecki(P)                                                                   \
    P(Double, ChkNo, "F_ChkNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Type, "F_Type")                                                                      \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Text, EmpID, "F_EmpID")                                                                      \
    P(Double, AccQty, "F_AccQty")                                                                  \
    P(Double, ChkQty, "F_ChkQty")                                                                  \
    P(Text, No, "F_No")                                                                            \
    P(Double, NoPoStockQty, "F_NoPoStockQty")
QE_RECORD(clsWChecki)

} // namespace core
