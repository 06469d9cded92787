/*
 * Describes the finance records as list macros, each followed by its QE_RECORD line. Receivables
 * and payables mirror each other in four records: h for the statement, i for goods, s for returns
 * and v for other charges. All eight carry Accno, the number that ties lines to their statement.
 * The customer side names its party CustNo and the supplier side ProviderNo, in the statements as
 * in the settings and prepayments. A change to one side usually has a counterpart on the other,
 * but the pairs are not identical, so compare their rows first.
 */
#pragma once

#include "platform/runtime/Kinds.h"

// Records of the finance module: receivable and payable statements with their goods, return
// and other-charge lines, the settlement settings and prepayments of customers and suppliers,
// and the start month of cost accounting.
namespace core {

// This list has the same members as clsFShouldPayh except for RecDate and CustNo, which are
// PayDate and ProviderNo there. The order differs too: TableTime is third here but second to last
// in the payable statement, so code that goes by position cannot treat the two alike. Member and
// column may differ in letter case, as Accno does from "F_AccNo" and PayOK from "F_PayOk".
#define QE_COLUMNS_clsFShouldReceiveh(P)                                                           \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Date, AccDate, "F_AccDate")                                                                  \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Date, RecDate, "F_RecDate")                                                                  \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, SumPrice, "F_SumPrice")                                                              \
    P(Double, MustPay, "F_MustPay")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Int16, PayOK, "F_PayOk")
// Among the line records below, ReqPrice, ReqQty, ActPrice and ActQty have columns only in
// clsFShouldPayi; in clsFShouldReceivei, clsFShouldReceives and clsFShouldPays the same four
// members are marked QE_NOCOL. PaySumPrice exists on the goods lines but not on the return lines.
// A returned quantity is Qty for customers and BackQty for suppliers. The two charge records have
// identical rows. Prepayments refer to an order by COrderNo, a Text, for customers and by PurNo, a
// Double, for suppliers, so shared code cannot assume one kind for both.
QE_RECORD(clsFShouldReceiveh)

#define QE_COLUMNS_clsFShouldReceivei(P)                                                           \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Double, OutNo, "F_OutNo")                                                                    \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, CItemNo, "F_Citemno")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Qty, "F_Qty")                                                                        \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, Value, "F_Value")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, PaySumPrice, "F_PaySumPrice")                                                        \
    P(Double, ReqPrice, QE_NOCOL)                                                                  \
    P(Double, ReqQty, QE_NOCOL)                                                                    \
    P(Double, ActPrice, QE_NOCOL)                                                                  \
    P(Double, ActQty, QE_NOCOL)
QE_RECORD(clsFShouldReceivei)

#define QE_COLUMNS_clsFShouldReceives(P)                                                           \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Double, Outbkno, "F_OutBkNo")                                                                \
    P(Double, ProdNo, "F_ProdNo")                                                                  \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, CItemNo, "F_Citemno")                                                                  \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Qty, "F_Qty")                                                                        \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, Value, "F_Value")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ReqPrice, QE_NOCOL)                                                                  \
    P(Double, ReqQty, QE_NOCOL)                                                                    \
    P(Double, ActPrice, QE_NOCOL)                                                                  \
    P(Double, ActQty, QE_NOCOL)
QE_RECORD(clsFShouldReceives)

#define QE_COLUMNS_clsFShouldReceivev(P)                                                           \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Int16, No, "F_No")                                                                           \
    P(Text, F_Name, "F_Name")                                                                      \
    P(Double, Value, "F_Value")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Int16, Sort, "F_Sort")                                                                       \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsFShouldReceivev)

#define QE_COLUMNS_clsFShouldPayh(P)                                                               \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Date, AccDate, "F_AccDate")                                                                  \
    P(Date, PayDate, "F_PayDate")                                                                  \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, SumPrice, "F_SumPrice")                                                              \
    P(Double, MustPay, "F_MustPay")                                                                \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Date, TableTime, "F_TableTime")                                                              \
    P(Int16, PayOK, "F_PayOk")
QE_RECORD(clsFShouldPayh)

#define QE_COLUMNS_clsFShouldPayi(P)                                                               \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Double, ItemINo, "F_ItemINo")                                                                \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, Qty, "F_Qty")                                                                        \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, Value, "F_Value")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, PaySumPrice, "F_PaySumPrice")                                                        \
    P(Double, ReqPrice, "F_ReqPrice")                                                              \
    P(Double, ReqQty, "F_ReqQty")                                                                  \
    P(Double, ActPrice, "F_ActPrice")                                                              \
    P(Double, ActQty, "F_ActQty")
QE_RECORD(clsFShouldPayi)

#define QE_COLUMNS_clsFShouldPays(P)                                                               \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Double, BackNo, "F_BackNo")                                                                  \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Double, BackQty, "F_BackQty")                                                                \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Double, Value, "F_Value")                                                                    \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Double, ReqPrice, QE_NOCOL)                                                                  \
    P(Double, ReqQty, QE_NOCOL)                                                                    \
    P(Double, ActPrice, QE_NOCOL)                                                                  \
    P(Double, ActQty, QE_NOCOL)
QE_RECORD(clsFShouldPays)

#define QE_COLUMNS_clsFShouldPayv(P)                                                               \
    P(Double, Accno, "F_AccNo")                                                                    \
    P(Int16, No, "F_No")                                                                           \
    P(Text, F_Name, "F_Name")                                                                      \
    P(Double, Value, "F_Value")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Int16, Sort, "F_Sort")                                                                       \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsFShouldPayv)

#define QE_COLUMNS_clsFCustSet(P)                                                                  \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Int16, SettleAccDay, "F_SettleAccDay")                                                       \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, FContacter, "F_FContacter")                                                            \
    P(Text, Tel, "F_Tel")                                                                          \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsFCustSet)

#define QE_COLUMNS_clsFSuppSet(P)                                                                  \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Int16, SettleAccDay, "F_SettleAccDay")                                                       \
    P(Int16, PayDay, "F_PayDay")                                                                   \
    P(Text, FContacter, "F_FContacter")                                                            \
    P(Text, Tel, "F_Tel")                                                                          \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsFSuppSet)

#define QE_COLUMNS_clsFCustPreMoney(P)                                                             \
    P(Text, CustNo, "F_CustNo")                                                                    \
    P(Text, COrderNo, "F_COrderNo")                                                                \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, PreMoney, "F_PreMoney")                                                              \
    P(Date, PayDate, "F_PayDate")
QE_RECORD(clsFCustPreMoney)

#define QE_COLUMNS_clsFSuppPreMoney(P)                                                             \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Double, PurNo, "F_PurNo")                                                                    \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, PreMoney, "F_PreMoney")                                                              \
    P(Date, PayDate, "F_PayDate")
QE_RECORD(clsFSuppPreMoney)

#define QE_COLUMNS_clsFCostYMSet(P) P(Date, CostYMSet, "F_CostYMSet")
QE_RECORD(clsFCostYMSet)

} // namespace core
