#pragma once

#include "platform/runtime/Kinds.h"

// Records of the sales module: sales orders, order types and order change notices; quotations,
// their line attachments and product cost estimates; customers, salesmen, satisfaction surveys
// and sample notices; outsourced-processing orders.
namespace core {

// ---- Sales orders, order types and order change notices ----

#define QE_COLUMNS_clsBOrderh(P)                                                                   \
    P(Double, OrderNo, "F_OrderNo")                                                                \
    P(Date, OrderDate, "F_OrderDate")                                                              \
    P(Text, SalerID, "F_SalerID")                                                                  \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, IncoMode, "F_IncoMode")                                                                \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckerTime, "F_CheckerTime")                                                          \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, "F_ApproveTime")                                                          \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Text, Package, "F_Package")                                                                  \
    P(Double, TotalBefore, "F_TotalBefore")                                                        \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, Total, "F_Total")                                                                    \
    P(Text, DocType, "F_DocType")                                                                  \
    P(Text, CustName, "F_CustName")                                                                \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, "F_UpdataUser")                                                            \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, Delivery, "F_Delivery")                                                                \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Text, Attn, "F_Attn")
QE_RECORD(clsBOrderh)

#define QE_COLUMNS_clsBOrderi(P)                                                                   \
    P(Double, OrderNo, "F_OrderNo")                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, OrdQty, "F_OrdQty")                                                                  \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Date, InDate, "F_InDate")                                                                    \
    P(Double, OutQty, "F_OutQty")                                                                  \
    P(Date, OutDate, "F_OutDate")                                                                  \
    P(Int16, Status, "F_Status")                                                                   \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Text, Package, "F_Package")                                                                  \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, BkQty, "F_BkQty")                                                                    \
    P(Text, No, "F_No")                                                                            \
    P(Text, CustItemNo, "F_CustItemNo")                                                            \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, PrjCode, "F_PrjCode")                                                                  \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, CustOrderNo, "F_CustOrderNo")                                                          \
    P(Double, ItemGross, "F_ItemGross")                                                            \
    P(Text, TrgType, "F_TrgType")                                                                  \
    P(Double, TrgCode, "F_TrgCode")                                                                \
    P(Text, TrgLine, "F_TrgLine")                                                                  \
    P(Text, BaseType, "F_BaseType")                                                                \
    P(Double, BaseCode, "F_BaseCode")                                                              \
    P(Text, BaseLine, "F_BaseLine")
QE_RECORD(clsBOrderi)

#define QE_COLUMNS_clsBOrderType(P) P(Text, OrderType, "F_OrderType")
QE_RECORD(clsBOrderType)

// Approve and ApproveTime are carried only: taking a notice into effect writes F_Approve and
// F_ApproveTime by a statement of its own.
#define QE_COLUMNS_clsBOrdChange(P)                                                                \
    P(Double, UpNo, "F_UpNo")                                                                      \
    P(Date, Update, "F_UpDate")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Double, OldQty, "F_OldQty")                                                                  \
    P(Double, NewQty, "F_NewQty")                                                                  \
    P(Date, Oldate, "F_Oldate")                                                                    \
    P(Date, NewDate, "F_NewDate")                                                                  \
    P(Int16, Cancel, "F_Cancel")                                                                   \
    P(Int16, QtyUp, "F_QtyUp")                                                                     \
    P(Int16, DateUp, "F_DateUp")                                                                   \
    P(Int16, ItemUp, "F_ItemUp")                                                                   \
    P(Text, Other, "F_Other")                                                                      \
    P(Text, UpCause, "F_UpCause")                                                                  \
    P(Text, UpDesc, "F_UpDesc")                                                                    \
    P(Text, PurDesc, "F_PurDesc")                                                                  \
    P(Text, WhDesc, "F_WhDesc")                                                                    \
    P(Text, SgDesc, "F_SgDesc")                                                                    \
    P(Text, EgDesc, "F_EgDesc")                                                                    \
    P(Text, BsDecide, "F_BsDecide")                                                                \
    P(Text, Burden, "F_Burden")                                                                    \
    P(Text, Deal, "F_Deal")                                                                        \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_Tabletime")                                                              \
    P(Text, OldcorderNo, "F_OldcorderNo")                                                          \
    P(Text, NewcorderNo, "F_NewcorderNo")                                                          \
    P(Text, NewcustNo, "F_NewcustNo")                                                              \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, Approve, QE_NOCOL)                                                                     \
    P(Date, ApproveTime, QE_NOCOL)                                                                 \
    P(Double, OldBkQty, "F_OldBkQty")                                                              \
    P(Double, NewBkQty, "F_NewBkQty")
QE_RECORD(clsBOrdChange)

// ---- Quotations, quotation attachments and cost estimates ----

// F_Currency is stored under F_CurrencyID.
#define QE_COLUMNS_clsBPriceh(P)                                                                   \
    P(Double, QuotNo, "F_QuotNo")                                                                  \
    P(Date, QuotDate, "F_QuotDate")                                                                \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, Attn, "F_Attn")                                                                        \
    P(Text, CC, "F_CC")                                                                            \
    P(Text, F_Currency, "F_CurrencyID")                                                            \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, Delivery, "F_Delivery")                                                                \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TablerTime, "F_TablerTime")                                                            \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckerTime, "F_CheckerTime")                                                          \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, "F_ApproveTime")                                                          \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, OrderType, "F_OrderType")                                                              \
    P(Double, TotalBefore, "F_TotalBefore")                                                        \
    P(Double, DisCount, "F_DisCount")                                                              \
    P(Double, Greight, "F_Greight")                                                                \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, Total, "F_Total")                                                                    \
    P(Text, DocType, "F_DocType")                                                                  \
    P(Text, CustName, "F_CustName")                                                                \
    P(Text, jrnlMemo, "F_jrnlMemo")                                                                \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, UpdataUser, "F_UpdataUser")                                                            \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, Comments, "F_Comments")                                                                \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, SalerID, "F_SalerID")
QE_RECORD(clsBPriceh)

// A quotation line has the properties of a sales-order line; those a quotation does not use
// are carried only. The store writes 0 into the table's F_ProdNo, F_InQty, F_OutQty and F_Flags.
#define QE_COLUMNS_clsBPricei(P)                                                                   \
    P(Double, QuotNo, "F_QuotNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CItemNo, "F_CitemNO")                                                                  \
    P(Double, Price, "F_Price")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ProdNo, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Double, OrdQty, "F_OrdQty")                                                                  \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Double, InQty, QE_NOCOL)                                                                     \
    P(Date, InDate, QE_NOCOL)                                                                      \
    P(Double, OutQty, QE_NOCOL)                                                                    \
    P(Date, OutDate, QE_NOCOL)                                                                     \
    P(Int16, Status, QE_NOCOL)                                                                     \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, BkQty, "F_BkQty")                                                                    \
    P(Text, No, "F_No")                                                                            \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, PrjCode, QE_NOCOL)                                                                     \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, CustOrderNo, QE_NOCOL)                                                                 \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, QE_NOCOL)                                                                  \
    P(Text, BaseLine, QE_NOCOL)
QE_RECORD(clsBPricei)

// Mirrors the attachment table of the picture database. The attachment store takes plain
// arguments, so every property is carried only.
#define QE_COLUMNS_clsBPrice_Attach(P)                                                             \
    P(Int16, AttachNo, QE_NOCOL)                                                                   \
    P(Double, QuotNo, QE_NOCOL)                                                                    \
    P(Text, ItemNo, QE_NOCOL)                                                                      \
    P(Text, FileName, QE_NOCOL)
QE_RECORD(clsBPrice_Attach)

#define QE_COLUMNS_clsBCosth(P)                                                                    \
    P(Double, EstNo, "F_EstNo")                                                                    \
    P(Date, EstDate, "F_EstDate")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, PartCost, "F_PartCost")                                                              \
    P(Double, WageCost, "F_WageCost")                                                              \
    P(Double, ManageCost, "F_ManageCost")                                                          \
    P(Double, TotCost, "F_TotCost")                                                                \
    P(Double, QuotPrice_1, "F_QuotPrice_1")                                                        \
    P(Double, QuotPrice_2, "F_QuotPrice_2")                                                        \
    P(Double, QuotPrice_3, "F_QuotPrice_3")                                                        \
    P(Double, QuotPrice_4, "F_QuotPrice_4")                                                        \
    P(Double, QuotPrice_5, "F_QuotPrice_5")                                                        \
    P(Double, ProFit_1, "F_ProFit_1")                                                              \
    P(Double, ProFit_2, "F_ProFit_2")                                                              \
    P(Double, ProFit_3, "F_ProFit_3")                                                              \
    P(Double, ProFit_4, "F_ProFit_4")                                                              \
    P(Double, ProFit_5, "F_ProFit_5")                                                              \
    P(Double, SalePrice_1, "F_SalePrice_1")                                                        \
    P(Double, SalePrice_2, "F_SalePrice_2")                                                        \
    P(Double, SalePrice_3, "F_SalePrice_3")                                                        \
    P(Double, SalePrice_4, "F_SalePrice_4")                                                        \
    P(Double, SalePrice_5, "F_SalePrice_5")                                                        \
    P(Double, TaxPrice, "F_TaxPrice")
QE_RECORD(clsBCosth)

#define QE_COLUMNS_clsBCosti(P)                                                                    \
    P(Double, EstNo, "F_EstNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Dosage, "F_Dosage")                                                                  \
    P(Double, Waste, "F_Waste")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, CostPrice, "F_CostPrice")
QE_RECORD(clsBCosti)

#define QE_COLUMNS_clsBCosts(P)                                                                    \
    P(Double, EstNo, "F_EstNo")                                                                    \
    P(Text, WageItem, "F_WageItem")                                                                \
    P(Double, Wage, "F_Wage")
QE_RECORD(clsBCosts)

#define QE_COLUMNS_clsBWageSort(P)                                                                 \
    P(Text, ID, "F_ID")                                                                            \
    P(Text, WageItem, "F_WageItem")                                                                \
    P(Double, Wage, "F_Wage")
QE_RECORD(clsBWageSort)

// ---- Customers, salesmen, satisfaction surveys and sample notices ----

#define QE_COLUMNS_clsBCustom(P)                                                                   \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, CountryID, "F_countryid")                                                              \
    P(Text, ProvinceID, "F_provinceid")                                                            \
    P(Text, CityName, "F_cityname")                                                                \
    P(Text, CustName, "F_CustName")                                                                \
    P(Text, CustFullName, "F_CustFullName")                                                        \
    P(Text, EnglishName, "F_EnglishName")                                                          \
    P(Text, Corp, "F_corp")                                                                        \
    P(Text, Linkman_1st, "F_Linkman_1st")                                                          \
    P(Text, Linkman_m, "F_Linkman_m")                                                              \
    P(Text, Linkman_last, "F_Linkman_last")                                                        \
    P(Text, SalerID, "F_SalerID")                                                                  \
    P(Text, Comb, "F_Comb")                                                                        \
    P(Text, Fax, "F_Fax")                                                                          \
    P(Text, Tel, "F_tel")                                                                          \
    P(Text, Zip, "F_zip")                                                                          \
    P(Text, Address, "F_Address")                                                                  \
    P(Text, Bank, "F_bank")                                                                        \
    P(Text, BankID1, "F_bankid1")                                                                  \
    P(Text, BankID2, "F_bankid2")                                                                  \
    P(Text, Stand, "F_Stand")                                                                      \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Int16, PayDay, "F_payday")                                                                   \
    P(Text, Email, "F_email")                                                                      \
    P(Text, Www, "F_www")                                                                          \
    P(Text, GoodsAddr1, "F_GoodsAddr1")                                                            \
    P(Text, GoodsAddr2, "F_GoodsAddr2")                                                            \
    P(Text, GoodsAddr3, "F_GoodsAddr3")                                                            \
    P(Date, CreateDate, "F_CreateDate")                                                            \
    P(Date, EditDate, "F_EditDate")                                                                \
    P(Text, Descr, "F_descr")                                                                      \
    P(Int16, Status, "F_Status")                                                                   \
    P(Text, GroupCode, "F_GroupCode")                                                              \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Text, ProjectCode, "F_ProjectCode")                                                          \
    P(Text, Technology, "F_Technology")                                                            \
    P(Text, Priority, "F_Priority")                                                                \
    P(Text, Packpage, "F_PackPage")                                                                \
    P(Int16, PayMonth, "F_PayMonth")                                                               \
    P(Text, PriceList, "F_PriceList")                                                              \
    P(Double, CreditLimit, "F_CreditLimit")                                                        \
    P(Text, VatGroupCode, "F_VatgroupCode")                                                        \
    P(Double, AccountBlance, "F_AccountBlance")                                                    \
    P(Double, Deliveries, "F_Deliveries")                                                          \
    P(Double, Orders, "F_Orders")                                                                  \
    P(Double, Opports, "F_Opports")                                                                \
    P(Text, YusAcct, "F_YusAcct")                                                                  \
    P(Text, YinsAcct, "F_YinsAcct")                                                                \
    P(Text, OthAcct, "F_othAcct")                                                                  \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Text, ZyywsrAcct, "F_ZyywsrAcct")                                                            \
    P(Text, XscbAcct, "F_XscbAcct")                                                                \
    P(Text, KcspAcct, "F_KcspAcct")
QE_RECORD(clsBCustom)

#define QE_COLUMNS_clsBSaler(P)                                                                    \
    P(Text, SalerID, "F_SalerID")                                                                  \
    P(Text, Saler_1st, "F_Saler_1st")                                                              \
    P(Text, Saler_m, "F_Saler_m")                                                                  \
    P(Text, Saler_last, "F_Saler_last")
QE_RECORD(clsBSaler)

#define QE_COLUMNS_clsBCStudy(P)                                                                   \
    P(Double, InvestNo, "F_InvestNo")                                                              \
    P(Date, InvestDate, "F_InvestDate")                                                            \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, Director, "F_Director")                                                                \
    P(Int16, SendQc, "F_SendQc")                                                                   \
    P(Int16, SendDate, "F_SendDate")                                                               \
    P(Int16, Service, "F_Service")                                                                 \
    P(Int16, Result, "F_Result")                                                                   \
    P(Text, Suggestion, "F_Suggestion")                                                            \
    P(Text, SendQcDesc, "F_SendQcDesc")                                                            \
    P(Text, SendDateDesc, "F_SendDateDesc")                                                        \
    P(Text, ServiceDesc, "F_ServiceDesc")
QE_RECORD(clsBCStudy)

// The mould number ModeINo is stored under F_ModelNo.
#define QE_COLUMNS_clsBSample(P)                                                                   \
    P(Double, NumNo, "F_NumNo")                                                                    \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, CItemNo, "F_CitemNO")                                                                  \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Text, ItemDesc, "F_ItemDesc")                                                                \
    P(Text, Timber, "F_Timber")                                                                    \
    P(Text, ModeDesc, "F_ModeDesc")                                                                \
    P(Int32, Deform, "F_Deform")                                                                   \
    P(Int32, Qty, "F_Qty")                                                                         \
    P(Text, TimberNumber, "F_TimberNumber")                                                        \
    P(Date, CreaDate, "F_CreaDate")                                                                \
    P(Date, ReqDate, "F_ReqDate")                                                                  \
    P(Date, SenDate, "F_SenDate")                                                                  \
    P(Date, OkDate, "F_OkDate")                                                                    \
    P(Text, Useful, "F_Useful")                                                                    \
    P(Text, OrderNo, "F_OrderNo")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Int32, SendQty, "F_SendQty")                                                                 \
    P(Text, ModeINo, "F_ModelNo")                                                                  \
    P(Text, SampleType, "F_SampleType")                                                            \
    P(Text, Samask, "F_Samask")                                                                    \
    P(Text, Appgist, "F_Appgist")                                                                  \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Int16, Modoption, "F_Modoption")                                                             \
    P(Text, AskEmp, "F_AskEmp")                                                                    \
    P(Text, PlaceID, "F_PlaceID")
QE_RECORD(clsBSample)

// ---- Outsourced processing ----

#define QE_COLUMNS_clsBOutMakeh(P)                                                                 \
    P(Double, OrderOutNo, "F_OrderOutNo")                                                          \
    P(Date, OrderOutDate, "F_OrderoutDate")                                                        \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, DeliverMode, "F_DeliverMode")                                                          \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_Tabletime")                                                              \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckerTime, "F_CheckerTime")                                                          \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, "F_ApproveTime")                                                          \
    P(Int16, Flags, "F_Flags")                                                                     \
    P(Text, DeliverAddr, "F_DeliverAddr")                                                          \
    P(Text, BuYerID, "F_BuYerID")                                                                  \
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
    P(Text, Attn, "F_Attn")
QE_RECORD(clsBOutMakeh)

// An outsourcing line has the properties of a purchase-order line; those it does not use are
// carried only. The table's F_PrjCode is read by the receipt listings, never through PrjCode.
#define QE_COLUMNS_clsBOutMakei(P)                                                                 \
    P(Double, OrderOutNo, "F_OrderOutNo")                                                          \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, OrdoutQty, "F_OrdoutQty")                                                            \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Int16, SupportPart, "F_SupportPart")                                                         \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Date, InDate, "F_InDate")                                                                    \
    P(Int16, Status, "F_Status")                                                                   \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, COrderNo, "F_CorderNo")                                                                \
    P(Double, OrdQty, QE_NOCOL)                                                                    \
    P(Double, PurQty, QE_NOCOL)                                                                    \
    P(Double, BackQty, QE_NOCOL)                                                                   \
    P(Date, BackDate, QE_NOCOL)                                                                    \
    P(Int16, Flags, QE_NOCOL)                                                                      \
    P(Text, SendMode, QE_NOCOL)                                                                    \
    P(Text, Package, QE_NOCOL)                                                                     \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, TaxSort, "F_TaxSort")                                                                  \
    P(Double, Tax, "F_Tax")                                                                        \
    P(Double, BkQty, "F_BkQty")                                                                    \
    P(Text, SItemNo, "F_SItemNo")                                                                  \
    P(Double, DisPerRow, "F_DisPerRow")                                                            \
    P(Text, PrjCode, QE_NOCOL)                                                                     \
    P(Text, No, QE_NOCOL)                                                                          \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Double, FcTotal, "F_FcTotal")                                                                \
    P(Double, LcTotal, "F_LcTotal")                                                                \
    P(Text, SOrderNo, QE_NOCOL)                                                                    \
    P(Double, ItemGross, QE_NOCOL)                                                                 \
    P(Text, TrgType, QE_NOCOL)                                                                     \
    P(Double, TrgCode, QE_NOCOL)                                                                   \
    P(Text, TrgLine, QE_NOCOL)                                                                     \
    P(Text, BaseType, QE_NOCOL)                                                                    \
    P(Double, BaseCode, QE_NOCOL)                                                                  \
    P(Text, BaseLine, QE_NOCOL)                                                                    \
    P(Text, StepCode, "F_StepCode")                                                                \
    P(Text, Eitem, "F_Eitem")                                                                      \
    P(Text, Ename, "F_Ename")
QE_RECORD(clsBOutMakei)

} // namespace core
