#pragma once

#include "platform/runtime/Kinds.h"

// Records of the quality module: incoming inspection notes and their lines, defect codes,
// inspectors, acceptance methods, and customer complaints with the supplier problem notices.
namespace core {

#define QE_COLUMNS_clsQItemh(P)                                                                    \
    P(Double, Chkitemino, "F_ChkItemINo")                                                          \
    P(Date, ChkItemIDate, "F_ChkItemIDate")                                                        \
    P(Text, DepartNo, "F_DepartNo")                                                                \
    P(Text, Tabler, "F_Tabler")                                                                    \
    P(Date, TablerTime, "F_TablerTime")                                                            \
    P(Int16, QType, "F_QType")
QE_RECORD(clsQItemh)

#define QE_COLUMNS_clsQItemi(P)                                                                    \
    P(Double, Chkitemino, "F_ChkItemINo")                                                          \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Double, WoNo, "F_WoNo")                                                                      \
    P(Double, OrderOutNo, "F_OrderOutNo")                                                          \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, F_Type, "F_Type")                                                                      \
    P(Double, SendQty, "F_SendQty")                                                                \
    P(Double, AllowQty, "F_AllowQty")                                                              \
    P(Double, ItemINo, "F_ItemINo")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, No, "F_No")                                                                            \
    P(Text, BadNo, "F_BadNo")                                                                      \
    P(Double, BadQty, "F_BadQty")                                                                  \
    P(Double, WaitTestNo, "F_WaitTestNo")                                                          \
    P(Text, QCheckerID, "F_QCheckerID")                                                            \
    P(Text, TestMode, "F_TestMode")
QE_RECORD(clsQItemi)

#define QE_COLUMNS_clsQBadCode(P)                                                                  \
    P(Text, BadNo, "F_BadNo")                                                                      \
    P(Text, BadName, "F_BadName")
QE_RECORD(clsQBadCode)

// The middle and last parts of the name are carried only.
#define QE_COLUMNS_clsQCheck(P)                                                                    \
    P(Text, QCheckerID, "F_QCheckerID")                                                            \
    P(Text, QCheckerName_1st, "F_QCheckerName_1st")                                                \
    P(Text, QCheckerName_m, QE_NOCOL)                                                              \
    P(Text, QCheckerName_last, QE_NOCOL)
QE_RECORD(clsQCheck)

#define QE_COLUMNS_clsQTestMode(P) P(Text, TestMode, "F_TestMode")
QE_RECORD(clsQTestMode)

// Also carries a supplier problem notice, whose table keeps CustNo under F_providerNo.
#define QE_COLUMNS_clsQCustAdvice(P)                                                               \
    P(Double, CompNo, "F_CompNo")                                                                  \
    P(Date, CompTime, "F_CompTime")                                                                \
    P(Text, CustNo, "F_Custno")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, CompDesc, "F_CompDesc")                                                                \
    P(Date, ReplyDate, "F_ReplyDate")                                                              \
    P(Text, AskDesc, "F_AskDesc")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, QcAd, "F_QcAd")                                                                        \
    P(Text, EngAd, "F_EngAd")                                                                      \
    P(Text, PurAd, "F_PurAd")                                                                      \
    P(Text, StockAd, "F_StockAd")
QE_RECORD(clsQCustAdvice)

} // namespace core
