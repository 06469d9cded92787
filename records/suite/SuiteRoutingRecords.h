#pragma once

#include "platform/runtime/Kinds.h"

// Records of production routing: process steps, equipment, the steps of each product's
// routing and the flow of each production order through its steps.
namespace suite {

#define QE_COLUMNS_clsMakeStep(P)                                                                  \
    P(Text, StepCode, "F_StepCode")                                                                \
    P(Text, StepName, "F_StepName")
QE_RECORD(clsMakeStep)

#define QE_COLUMNS_clsEquipment(P)                                                                 \
    P(Text, AotoCode, "F_AotoCode")                                                                \
    P(Text, AotoName, "F_AotoName")                                                                \
    P(Text, AotoDesc, "F_AotoDesc")                                                                \
    P(Text, Aototype, "F_AotoType")                                                                \
    P(Text, AotoStatus, "F_AotoStatus")                                                            \
    P(Text, AotoSeq, "F_AotoSeq")                                                                  \
    P(Text, AotoDepart, "F_AotoDepart")                                                            \
    P(Text, AotoPosition, "F_AotoPosition")
QE_RECORD(clsEquipment)

#define QE_COLUMNS_clsMGoodsStep(P)                                                                \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Text, StepCode, "F_StepCode")                                                                \
    P(Text, DepartCode, "F_DepartCode")                                                            \
    P(Text, AotoCode, "F_AotoCode")                                                                \
    P(Text, StepType, "F_StepType")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, WorkPhour, "F_WorkPhour")                                                            \
    P(Double, WorkNum, "F_WorkNum")                                                                \
    P(Double, WorkThour, "F_WorkThour")                                                            \
    P(Double, WorkEff, "F_WorkEff")                                                                \
    P(Double, WorkCost, "F_WorkCost")                                                              \
    P(Double, AotoPhour, "F_AotoPhour")                                                            \
    P(Double, AotoNum, "F_AotoNum")                                                                \
    P(Double, AotoThour, "F_AotoThour")                                                            \
    P(Double, AotoEff, "F_AotoEff")                                                                \
    P(Double, AotoCost, "F_AotoCost")                                                              \
    P(Int16, Key, "F_Key")
QE_RECORD(clsMGoodsStep)

#define QE_COLUMNS_clsMCircul(P)                                                                   \
    P(Double, WoNo, "F_Wono")                                                                      \
    P(Text, No, "F_No")                                                                            \
    P(Text, StepCode, "F_StepCode")                                                                \
    P(Text, Depart, "F_Depart")                                                                    \
    P(Text, AotoCode, "F_AotoCode")                                                                \
    P(Text, Maker, "F_Maker")                                                                      \
    P(Double, PlanQty, "F_PlanQty")                                                                \
    P(Double, MPhour, "F_MPhour")                                                                  \
    P(Date, PlanStartTime, "F_PlanStartTime")                                                      \
    P(Date, MakeStarttime, "F_MakeStarttime")                                                      \
    P(Date, MakeEndtime, "F_MakeEndtime")                                                          \
    P(Double, MakeQty, "F_MakeQty")                                                                \
    P(Text, Chkcode, "F_Chkcode")                                                                  \
    P(Double, OkQty, "F_OkQty")                                                                    \
    P(Double, FXQty, "F_FXQty")                                                                    \
    P(Double, BFQty, "F_BFQty")                                                                    \
    P(Text, Status, "F_Status")                                                                    \
    P(Int16, WX, "F_WX")                                                                           \
    P(Double, FY, "F_FY")                                                                          \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TabDate, "F_TabDate")                                                                  \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsMCircul)

} // namespace suite
