#pragma once

#include "platform/runtime/Kinds.h"

// Records of the production module: manufacturing notices with their material and
// inspection-item lines, repair notes, non-batch requisitions, production scrap notes and the
// material takers.
namespace core {

#define QE_COLUMNS_clsMMakePlanh(P)                                                                \
    P(Double, WoNo, "F_WoNo")                                                                      \
    P(Date, WoDate, "F_WoDate")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, DepartmentID, "F_DepartmentID")                                                        \
    P(Double, OrdQty, "F_OrdQty")                                                                  \
    P(Double, PrdCan, "F_PrdCan")                                                                  \
    P(Double, ProdQty, "F_ProdQty")                                                                \
    P(Date, ProdDate, "F_ProdDate")                                                                \
    P(Double, OutQty, "F_OutQty")                                                                  \
    P(Date, OutDate, "F_OutDate")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Int16, PrdType, "F_PrdType")                                                                 \
    P(Date, MustDate, "F_MustDate")                                                                \
    P(Date, ActDate, "F_ActDate")                                                                  \
    P(Text, Decide, "F_Decide")                                                                    \
    P(Date, DecDate, "F_DecDate")                                                                  \
    P(Text, HeadFree1, "F_HeadFree1")                                                              \
    P(Text, HeadFree2, "F_HeadFree2")                                                              \
    P(Text, HeadFree3, "F_HeadFree3")                                                              \
    P(Text, HeadFree4, "F_HeadFree4")                                                              \
    P(Text, HeadFree5, "F_HeadFree5")                                                              \
    P(Int16, Status, "F_Status")
QE_RECORD(clsMMakePlanh)

#define QE_COLUMNS_clsMMakePlani(P)                                                                \
    P(Double, WoNo, "F_WoNo")                                                                      \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Dosage, "F_Dosage")                                                                  \
    P(Double, Waste, "F_Waste")                                                                    \
    P(Double, NeedQty, "F_NeedQty")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, RowFree1, "F_RowFree1")                                                                \
    P(Text, RowFree2, "F_RowFree2")                                                                \
    P(Text, RowFree3, "F_RowFree3")                                                                \
    P(Text, RowFree4, "F_RowFree4")                                                                \
    P(Text, RowFree5, "F_RowFree5")
QE_RECORD(clsMMakePlani)

#define QE_COLUMNS_clsMMakePlans(P)                                                                \
    P(Double, WoNo, "F_WoNo")                                                                      \
    P(Int16, No, "F_No")                                                                           \
    P(Text, ProjItem, "F_ProjItem")                                                                \
    P(Text, ProjDesc, "F_ProjDesc")                                                                \
    P(Text, StdValue, "F_StdValue")                                                                \
    P(Text, Decide, "F_Decide")
QE_RECORD(clsMMakePlans)

#define QE_COLUMNS_clsMRepairh(P)                                                                  \
    P(Double, RepairNo, "F_RepairNo")                                                              \
    P(Date, RepairDate, "F_RepairDate")                                                            \
    P(Text, DepartmentID, "F_DepartmentID")                                                        \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")
QE_RECORD(clsMRepairh)

#define QE_COLUMNS_clsMRepairi(P)                                                                  \
    P(Double, RepairNo, "F_RepairNo")                                                              \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, RepairQty, "F_RepairQty")                                                            \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, InNo, "F_InNo")
QE_RECORD(clsMRepairi)

#define QE_COLUMNS_clsMReqBuyh(P)                                                                  \
    P(Double, ReqNo, "F_ReqNo")                                                                    \
    P(Date, ReqDate, "F_ReqDate")                                                                  \
    P(Text, ReqNote, "F_ReqNote")                                                                  \
    P(Text, UserID, "F_UserID")                                                                    \
    P(Text, DepartmentID, "F_DepartmentID")
QE_RECORD(clsMReqBuyh)

#define QE_COLUMNS_clsMReqBuyi(P)                                                                  \
    P(Double, ReqNo, "F_ReqNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, ReqQty, "F_ReqQty")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Date, DeliverDate, "F_DeliverDate")                                                          \
    P(Double, PurQtySum, "F_PurQtySum")
QE_RECORD(clsMReqBuyi)

#define QE_COLUMNS_clsMScraph(P)                                                                   \
    P(Double, ScrapNo, "F_ScrapNo")                                                                \
    P(Date, ScrapDate, "F_ScrapDate")                                                              \
    P(Text, DepartmentID, "F_DepartmentId")                                                        \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Text, WoNo, "F_WoNo")                                                                        \
    P(Text, ProdNo, "F_ProdNo")
QE_RECORD(clsMScraph)

#define QE_COLUMNS_clsMScrapi(P)                                                                   \
    P(Double, ScrapNo, "F_ScrapNo")                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, ScrapQty, "F_ScrapQty")                                                              \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsMScrapi)

// The middle and last parts of the name are carried only.
#define QE_COLUMNS_clsMTaker(P)                                                                    \
    P(Text, TakerID, "F_TakerID")                                                                  \
    P(Text, TakerName_1st, "F_TakerName_1st")                                                      \
    P(Text, TakerName_m, QE_NOCOL)                                                                 \
    P(Text, TakerName_last, QE_NOCOL)
QE_RECORD(clsMTaker)

} // namespace core
