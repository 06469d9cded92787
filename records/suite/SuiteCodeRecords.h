#pragma once

#include "platform/runtime/Kinds.h"

// Records of the suite's territory tables and of its small code tables: freight types,
// projects, tax groups, sales stages, partners, competitors, relationship types, partner
// groups and priorities, payment terms, banks and stock-counting cycles.
namespace suite {

// The core library declares a clsSCountry and a clsSCity of its own for the same tables; the
// suite's column lists go by names of their own so both headers can share a translation unit.
#define QE_SUITE_COLUMNS_clsSCountry(P)                                                            \
    P(Text, CountryID, "F_CountryID")                                                              \
    P(Text, CountryName, "F_CountryName")
QE_RECORD_WITH(clsSCountry, QE_SUITE_COLUMNS_clsSCountry)

#define QE_COLUMNS_clssprovince(P)                                                                 \
    P(Text, CountryID, "F_CountryID")                                                              \
    P(Text, ProvinceID, "F_ProvinceID")                                                            \
    P(Text, ProvinceName, "F_ProvinceName")
QE_RECORD(clssprovince)

#define QE_SUITE_COLUMNS_clsSCity(P)                                                               \
    P(Text, CountryID, "F_CountryID")                                                              \
    P(Text, ProvinceID, "F_ProvinceID")                                                            \
    P(Text, CityName, "F_CityName")
QE_RECORD_WITH(clsSCity, QE_SUITE_COLUMNS_clsSCity)

#define QE_COLUMNS_clsOexd(P)                                                                      \
    P(Text, ExpnsCode, "F_ExpnsCode")                                                              \
    P(Text, ExpnsName, "F_ExpnsName")                                                              \
    P(Text, RevAcct, "F_RevAcct")                                                                  \
    P(Text, ExpnsAcct, "F_ExpnsAcct")                                                              \
    P(Text, VatgroupI, "F_VatgroupI")                                                              \
    P(Text, VatgroupO, "F_VatgroupO")                                                              \
    P(Double, RevfixSum, "F_RevfixSum")                                                            \
    P(Double, ExpfixSum, "F_ExpfixSum")                                                            \
    P(Text, DistrbMthd, "F_DistrbMthd")                                                            \
    P(Double, Stock, "F_Stock")
QE_RECORD(clsOexd)

#define QE_COLUMNS_clsOprj(P)                                                                      \
    P(Text, PrjCode, "F_PrjCode")                                                                  \
    P(Text, prjName, "F_PrjName")
QE_RECORD(clsOprj)

#define QE_COLUMNS_clsOvtg(P)                                                                      \
    P(Text, Code, "F_Code")                                                                        \
    P(Text, Name, "F_Name")                                                                        \
    P(Double, Rate, "F_Rate")                                                                      \
    P(Text, Category, "F_Category")                                                                \
    P(Text, Account, "F_Account")
QE_RECORD(clsOvtg)

#define QE_COLUMNS_clsOost(P)                                                                      \
    P(Text, StepId, "F_StepId")                                                                    \
    P(Text, StepName, "F_StepName")                                                                \
    P(Double, Prcnt, "F_Prcnt")                                                                    \
    P(Text, Canceled, "F_Canceled")
QE_RECORD(clsOost)

#define QE_COLUMNS_clsOprt(P)                                                                      \
    P(Text, PrtId, "F_PrtId")                                                                      \
    P(Text, PrtName, "F_PrtName")                                                                  \
    P(Text, RelatCard, "F_RelatCard")                                                              \
    P(Text, DefaultORL, "F_DefaultORL")                                                            \
    P(Text, Memo, "F_Memo")
QE_RECORD(clsOprt)

#define QE_COLUMNS_clsOcmt(P)                                                                      \
    P(Text, CompetId, "F_CompetId")                                                                \
    P(Text, CompetName, "F_CompetName")                                                            \
    P(Int16, ThreatLeval, "F_ThreatLeval")                                                         \
    P(Text, Memo, "F_Memo")
QE_RECORD(clsOcmt)

#define QE_COLUMNS_clsOorl(P)                                                                      \
    P(Text, OrlCode, "F_OrlCode")                                                                  \
    P(Text, OrlName, "F_OrlName")
QE_RECORD(clsOorl)

#define QE_COLUMNS_clsOcrg(P)                                                                      \
    P(Text, GroupCode, "F_GroupCode")                                                              \
    P(Text, GroupName, "F_GroupName")                                                              \
    P(Text, GroupType, "F_GroupType")
QE_RECORD(clsOcrg)

#define QE_COLUMNS_clsObpp(P)                                                                      \
    P(Text, PrioCode, "F_PrioCode")                                                                \
    P(Text, PrioName, "F_PrioName")
QE_RECORD(clsObpp)

#define QE_COLUMNS_clsOctg(P)                                                                      \
    P(Text, GroupCode, "F_GroupCode")                                                              \
    P(Text, GroupName, "F_GroupName")                                                              \
    P(Text, BslineDate, "F_BslineDate")                                                            \
    P(Text, PayduMonth, "F_PayduMonth")                                                            \
    P(Int16, ExtraMonth, "F_ExtraMonth")                                                           \
    P(Int16, ExtraDays, "F_ExtraDays")
QE_RECORD(clsOctg)

#define QE_COLUMNS_clsOdsc(P)                                                                      \
    P(Text, BankCode, "F_BankCode")                                                                \
    P(Text, BankName, "F_BankName")                                                                \
    P(Text, BankBranch, "F_BankBranch")                                                            \
    P(Text, BankAccount, "F_BankAccount")                                                          \
    P(Text, GLAccount, "F_GLAccount")                                                              \
    P(Text, Street, "F_Street")
QE_RECORD(clsOdsc)

#define QE_COLUMNS_clsOcyc(P)                                                                      \
    P(Text, Code, "F_Code")                                                                        \
    P(Text, Name, "F_Name")                                                                        \
    P(Text, FreQuency, "F_FreQuency")                                                              \
    P(Int16, Day, "F_Day")                                                                         \
    P(Int16, Hour, "F_Hour")                                                                       \
    P(Date, NextDate, "F_NextDate")
QE_RECORD(clsOcyc)

} // namespace suite
