#pragma once

#include "platform/runtime/Kinds.h"

// Records of the four ledger documents laid out as journal entries: posted journal entries,
// journal vouchers waiting for posting, voucher templates and expense claims, each a header
// with numbered lines.
namespace suite {

// The journal header up to the user who entered it. Templates hold their description in
// BaseRef, where the other documents hold a source number, hence its kind as a parameter.
#define QE_JOURNAL_HEADER_THROUGH_TABLER(P, BaseRefKind)                                           \
    P(Double, TransId, "F_TransId")                                                                \
    P(Double, Number, "F_Number")                                                                  \
    P(Text, Series, "F_Series")                                                                    \
    P(Date, RefDate, "F_RefDate")                                                                  \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, Ref1, "F_Ref1")                                                                        \
    P(Text, Ref2, "F_Ref2")                                                                        \
    P(Text, Memo, "F_Memo")                                                                        \
    P(Text, TransType, "F_TransType")                                                              \
    P(BaseRefKind, BaseRef, "F_BaseRef")                                                           \
    P(Text, Indicator, "F_Indicator")                                                              \
    P(Text, ProJect, "F_ProJect")                                                                  \
    P(Int16, AotoStorno, "F_AotoStorno")                                                           \
    P(Int16, AdjTran, "F_AdjTran")                                                                 \
    P(Text, Tabler, "F_Tabler")

#define QE_JOURNAL_HEADER(P, BaseRefKind)                                                          \
    QE_JOURNAL_HEADER_THROUGH_TABLER(P, BaseRefKind)                                               \
    P(Text, Approver, "F_Approver")

// The journal line, the same in all four documents. Its currency property keeps the column's
// prefix in its own name.
#define QE_JOURNAL_LINE(P)                                                                         \
    P(Double, TransId, "F_TransId")                                                                \
    P(Text, No, "F_No")                                                                            \
    P(Text, Account, "F_Account")                                                                  \
    P(Double, Debit, "F_Debit")                                                                    \
    P(Double, Credit, "F_Credit")                                                                  \
    P(Text, F_Currency, "F_Currency")                                                              \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, ContraAct, "F_ContraAct")                                                              \
    P(Text, ShortName, "F_ShortName")                                                              \
    P(Double, FCDebit, "F_FCDebit")                                                                \
    P(Double, FCCredit, "F_FCCredit")                                                              \
    P(Text, LineMemo, "F_LineMemo")                                                                \
    P(Text, Ref1, "F_Ref1")                                                                        \
    P(Text, Ref2, "F_Ref2")                                                                        \
    P(Date, RefDate, "F_RefDate")                                                                  \
    P(Date, DueDate, "F_DueDate")                                                                  \
    P(Date, TaxDate, "F_TaxDate")                                                                  \
    P(Text, ProJect, "F_ProJect")

#define QE_COLUMNS_clsOjdt(P) QE_JOURNAL_HEADER(P, Double)
QE_RECORD(clsOjdt)

#define QE_COLUMNS_clsObtd(P) QE_JOURNAL_HEADER(P, Double)
QE_RECORD(clsObtd)

#define QE_COLUMNS_clsOtrt(P) QE_JOURNAL_HEADER(P, Text)
QE_RECORD(clsOtrt)

// An expense claim is checked before it is approved; the checker stands between the claimant
// and the approver.
#define QE_COLUMNS_clsOjwo(P)                                                                      \
    QE_JOURNAL_HEADER_THROUGH_TABLER(P, Double)                                                    \
    P(Text, Checker, "F_Checker")                                                                  \
    P(Text, Approver, "F_Approver")
QE_RECORD(clsOjwo)

#define QE_COLUMNS_clsJdt1(P) QE_JOURNAL_LINE(P)
QE_RECORD(clsJdt1)

#define QE_COLUMNS_clsbtd1(P) QE_JOURNAL_LINE(P)
QE_RECORD(clsbtd1)

#define QE_COLUMNS_clsTrt1(P) QE_JOURNAL_LINE(P)
QE_RECORD(clsTrt1)

#define QE_COLUMNS_clsJwo1(P) QE_JOURNAL_LINE(P)
QE_RECORD(clsJwo1)

} // namespace suite
