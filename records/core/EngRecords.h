/*
 * Describes each engineering record once, as a list macro followed by a QE_RECORD line with the
 * same record name. Each row of a list hands P a kind, a member name and either a column name or
 * QE_NOCOL. A list produces nothing until a macro is passed in as P, so the same rows can serve
 * several uses without being written again. The sheet's header, sheet-item and revision records
 * carry ItemNo, while its material record clsEProjecti names GoodsNo and PartNo as clsEBom does,
 * and has the same columns apart from LeadDay, StartDate and EndDate.
 */
#pragma once

#include "platform/runtime/Kinds.h"

// Records of the engineering module: the item master and its three sub-type tables,
// single-level bills of materials with their approval state, engineering sheets (header,
// material, sheet-item and revision lines) and the sheet-item templates of product types.
namespace core {

// F_2 is carried only.
#define QE_COLUMNS_clsEItem(P)                                                                     \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Type, "F_Type")                                                                      \
    P(Text, ChildType, "F_ChildType")                                                              \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Text, ItemDesc, "F_ItemDesc")                                                                \
    P(Double, Waste, "F_Waste")                                                                    \
    P(Text, Unit, "F_Unit")                                                                        \
    P(Text, VerNo, "F_VerNo")                                                                      \
    P(Text, Timber, "F_Timber")                                                                    \
    P(Text, Deform, "F_DeForm")                                                                    \
    P(Int16, LeadDay, "F_LeadDay")                                                                 \
    P(Int16, Layers, "F_Layers")                                                                   \
    P(Double, UntWeight, "F_UntWeight")                                                            \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, CItemNo, "F_CItemNo")                                                                  \
    P(Text, CItemDesc, "F_CItemDesc")                                                              \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, UWUnit, "F_UWUnit")                                                                    \
    P(Text, UserID, "F_UserID")                                                                    \
    P(Date, ModifyTime, "F_ModifyTime")                                                            \
    P(Text, PlaceID, "F_PlaceID")                                                                  \
    P(Text, WempID, "F_WEmpID")                                                                    \
    P(Text, WSendOuterID, "F_WSendOuterID")                                                        \
    P(Text, QCheckerID, "F_QCheckerID")                                                            \
    P(Text, F_2, QE_NOCOL)                                                                         \
    P(Text, BuYerID, "F_BuyerID")                                                                  \
    P(Int16, InvItem, "F_InvItem")                                                                 \
    P(Int16, SellItem, "F_SellItem")                                                               \
    P(Int16, PurItem, "F_PurItem")                                                                 \
    P(Int16, AsseItem, "F_AsseItem")                                                               \
    P(Text, CardCode, "F_CardCode")                                                                \
    P(Text, SuppCardNum, "F_SuppCardNum")                                                          \
    P(Text, PurVat, "F_PurVat")                                                                    \
    P(Text, SellVat, "F_SellVat")                                                                  \
    P(Text, AsseDepart, "F_AsseDepart")                                                            \
    P(Double, PurLong, "F_PurLong")                                                                \
    P(Double, PurWidth, "F_PurWidth")                                                              \
    P(Double, PurHeight, "F_PurHeight")                                                            \
    P(Double, PurWeight, "F_PurWeight")                                                            \
    P(Double, SellLong, "F_SellLong")                                                              \
    P(Double, SellWidth, "F_SellWidth")                                                            \
    P(Double, SellHeight, "F_SellHeight")                                                          \
    P(Double, SellWeight, "F_SellWeight")                                                          \
    P(Date, AsseDate, "F_AsseDate")                                                                \
    P(Double, AsseDisCount, "F_AsseDisCount")                                                      \
    P(Double, AsseUMonth, "F_AsseUMonth")                                                          \
    P(Double, AsseValue, "F_AsseValue")                                                            \
    P(Double, AsseDValue, "F_AsseDValue")                                                          \
    P(Double, AsseYear, "F_AsseYear")                                                              \
    P(Double, AsseDsum, "F_AsseDsum")                                                              \
    P(Double, AsseYValue, "F_AsseYValue")                                                          \
    P(Double, AsseTValue, "F_AsseTValue")                                                          \
    P(Text, Check, "F_Check")                                                                      \
    P(Text, Picture, "F_Picture")                                                                  \
    P(Text, Attach, "F_Attach")                                                                    \
    P(Int16, ItemBtch, "F_ItemBtch")                                                               \
    P(Double, StockPrice, "F_StockPrice")                                                          \
    P(Int16, PrcrmntMtd, "F_PrcrmntMtd")
// The list has to stand before this line, under the name QE_COLUMNS_ plus the record's name. Every
// row but the last ends in a backslash, so a row added at the end needs one put on the row before
// it, and a // comment within the list would swallow the rows after it. Member and column names
// cannot be derived from each other: F_Type keeps its prefix, and Deform, WempID and BuYerID
// differ in letter case from "F_DeForm", "F_WEmpID" and "F_BuyerID".
QE_RECORD(clsEItem)

#define QE_COLUMNS_clsEGoodsType(P)                                                                \
    P(Text, ID, "F_ID")                                                                            \
    P(Text, GoodsType, "F_GoodsType")
QE_RECORD(clsEGoodsType)

#define QE_COLUMNS_clsEHalfGType(P)                                                                \
    P(Text, ID, "F_ID")                                                                            \
    P(Text, HalfGtype, "F_HalfGtype")
QE_RECORD(clsEHalfGType)

#define QE_COLUMNS_clsEPartType(P)                                                                 \
    P(Text, ID, "F_ID")                                                                            \
    P(Text, PartType, "F_PartType")
QE_RECORD(clsEPartType)

#define QE_COLUMNS_clsEBom(P)                                                                      \
    P(Text, GoodsNo, "F_GoodsNo")                                                                  \
    P(Text, PartNo, "F_PartNo")                                                                    \
    P(Double, Dosage, "F_Dosage")                                                                  \
    P(Double, Waste, "F_Waste")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Int16, LeadDay, "F_LeadDay")                                                                 \
    P(Date, StartDate, "F_StartDate")                                                              \
    P(Date, EndDate, "F_EndDate")                                                                  \
    P(Text, RowFree1, "F_RowFree1")                                                                \
    P(Text, RowFree2, "F_RowFree2")                                                                \
    P(Text, RowFree3, "F_RowFree3")                                                                \
    P(Text, RowFree4, "F_RowFree4")                                                                \
    P(Text, RowFree5, "F_RowFree5")
QE_RECORD(clsEBom)

#define QE_COLUMNS_clsEBOMCheck(P)                                                                 \
    P(Text, GoodsNo, "F_GoodsNo")                                                                  \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Date, CheckerTime, "F_CheckerTime")                                                          \
    P(Text, Approve, "F_Approve")                                                                  \
    P(Date, ApproveTime, "F_ApproveTime")
QE_RECORD(clsEBOMCheck)

#define QE_COLUMNS_clsEProjecth(P)                                                                 \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsEProjecth)

#define QE_COLUMNS_clsEProjecti(P)                                                                 \
    P(Text, GoodsNo, "F_GoodsNo")                                                                  \
    P(Text, PartNo, "F_PartNo")                                                                    \
    P(Double, Dosage, "F_Dosage")                                                                  \
    P(Double, Waste, "F_Waste")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, RowFree1, "F_RowFree1")                                                                \
    P(Text, RowFree2, "F_RowFree2")                                                                \
    P(Text, RowFree3, "F_RowFree3")                                                                \
    P(Text, RowFree4, "F_RowFree4")                                                                \
    P(Text, RowFree5, "F_RowFree5")
QE_RECORD(clsEProjecti)

#define QE_COLUMNS_clsEProjects(P)                                                                 \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Int16, No, "F_No")                                                                           \
    P(Text, ProjItem, "F_ProjItem")                                                                \
    P(Text, ProjDesc, "F_ProjDesc")
QE_RECORD(clsEProjects)

#define QE_COLUMNS_clsEProjectv(P)                                                                 \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Int16, No, "F_No")                                                                           \
    P(Text, MoDesc, "F_MoDesc")                                                                    \
    P(Date, MoDate, "F_MoDate")                                                                    \
    P(Text, MoDifer, "F_MoDifer")
QE_RECORD(clsEProjectv)

#define QE_COLUMNS_clsEProSort(P)                                                                  \
    P(Text, GoodsType, "F_GoodsType")                                                              \
    P(Int16, No, "F_No")                                                                           \
    P(Text, ProjItem, "F_ProjItem")
QE_RECORD(clsEProSort)

} // namespace core
