#pragma once

#include "platform/runtime/Kinds.h"

// Records of the planning module, all keyed by the order batch: the order requirement, the
// order review sheet, and the MRP header and component rows.
namespace core {

#define QE_COLUMNS_clsPOrder(P)                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, OrderMode, "F_OrderMode")                                                              \
    P(Double, OrderNo, "F_OrderNO")                                                                \
    P(Double, OrderOutNo, "F_OrderOutNo")                                                          \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, COrderNo, "F_COrderNO")                                                                \
    P(Double, InQty, "F_InQty")                                                                    \
    P(Date, InDate, "F_InDate")                                                                    \
    P(Double, OutQty, "F_OutQty")                                                                  \
    P(Date, OutDate, "F_OutDate")                                                                  \
    P(Double, Outbkqty, "F_Outbkqty")                                                              \
    P(Double, BalQty, "F_BalQty")                                                                  \
    P(Double, OrdQty, "F_OrdQty")                                                                  \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Double, ProdQty, "F_ProdQty")                                                                \
    P(Date, ProdDate, "F_ProdDate")                                                                \
    P(Int16, Status, "F_Status")                                                                   \
    P(Text, SalerID, "F_SalerID")                                                                  \
    P(Double, WoNo, "F_WoNo")
QE_RECORD(clsPOrder)

#define QE_COLUMNS_clsPOrderChk(P)                                                                 \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, OrderNo, "F_OrderNo")                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, COrderNo, "F_CorderNo")                                                                \
    P(Text, CItemNo, "F_CItemNo")                                                                  \
    P(Double, OrderCount, "F_OrderCount")                                                          \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Int16, BStradCon, "F_BStradCon")                                                             \
    P(Text, BSNote, "F_BSNote")                                                                    \
    P(Text, BSAlertNote, "F_BSAlertNote")                                                          \
    P(Text, BSChecker, "F_BSChecker")                                                              \
    P(Date, BSCheckTime, "F_BSCheckTime")                                                          \
    P(Int16, EGAdmit, "F_EGAdmit")                                                                 \
    P(Int16, EGModel, "F_EGModel")                                                                 \
    P(Text, EGNote, "F_EGNote")                                                                    \
    P(Text, EGChecker, "F_EGChecker")                                                              \
    P(Date, EGCheckTime, "F_EGCheckTime")                                                          \
    P(Double, WIFill, "F_WIFill")                                                                  \
    P(Date, WIEndtime, "F_WIEndtime")                                                              \
    P(Double, WPStock, "F_WPStock")                                                                \
    P(Date, WPEndTime, "F_WPEndTime")                                                              \
    P(Text, WINote, "F_WINote")                                                                    \
    P(Text, WIChecker, "F_WIChecker")                                                              \
    P(Date, WIChecktime, "F_WIChecktime")                                                          \
    P(Int16, PUprovider, "F_PUprovider")                                                           \
    P(Text, PUNote, "F_PUNote")                                                                    \
    P(Text, PUChecker, "F_PUChecker")                                                              \
    P(Date, PUCheckTime, "F_PUCheckTime")                                                          \
    P(Int16, QCStd, "F_QCStd")                                                                     \
    P(Text, QCNote, "F_QCNote")                                                                    \
    P(Text, QChecker, "F_QChecker")                                                                \
    P(Date, QCheckTime, "F_QCheckTime")                                                            \
    P(Int16, MKDate, "F_MKDate")                                                                   \
    P(Text, MKNote, "F_MKNote")                                                                    \
    P(Text, MKChecker, "F_MKChecker")                                                              \
    P(Date, MKCheckTime, "F_MKCheckTime")                                                          \
    P(Text, Way, "F_Way")                                                                          \
    P(Text, CSNote, "F_CSNote")                                                                    \
    P(Text, CSChecker, "F_CSChecker")                                                              \
    P(Date, CSCheckTime, "F_CSCheckTime")                                                          \
    P(Date, AlerTime, "F_AlerTime")                                                                \
    P(Int16, Status, "F_Status")
QE_RECORD(clsPOrderChk)

#define QE_COLUMNS_clsPMrph(P)                                                                     \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, OrderQty, "F_OrderQty")                                                              \
    P(Double, SafeQty, "F_SafeQty")                                                                \
    P(Double, NeedQty, "F_NeedQty")                                                                \
    P(Double, PlanPurQty, "F_PlanPurQty")                                                          \
    P(Int16, Status, "F_Status")
QE_RECORD(clsPMrph)

#define QE_COLUMNS_clsPMrpi(P)                                                                     \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Dosage, "F_Dosage")                                                                  \
    P(Double, Waste, "F_Waste")                                                                    \
    P(Double, SafeQty, "F_SafeQty")                                                                \
    P(Double, RequestQty, "F_RequestQty")                                                          \
    P(Int16, LeadTime, "F_LeadTime")                                                               \
    P(Int16, Status, "F_Status")
QE_RECORD(clsPMrpi)

} // namespace core
