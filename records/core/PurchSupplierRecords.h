#pragma once

#include "platform/runtime/Kinds.h"

// Records of the purchasing master data: suppliers, supplier evaluations, buyers and the
// purchase price history that approved supplier quotations build.
namespace core {

#define QE_COLUMNS_clsCProvider(P)                                                                 \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Text, CountryID, "F_countryid")                                                              \
    P(Text, ProvinceID, "F_provinceid")                                                            \
    P(Text, CityName, "F_cityname")                                                                \
    P(Text, F_Name, "F_Name")                                                                      \
    P(Text, FullName, "F_FullName")                                                                \
    P(Text, EnglishName, "F_EnglishName")                                                          \
    P(Text, Corp, "F_Corp")                                                                        \
    P(Text, Linkman_1st, "F_Linkman_1st")                                                          \
    P(Text, Linkman_m, QE_NOCOL)                                                                   \
    P(Text, Linkman_last, QE_NOCOL)                                                                \
    P(Text, Comb, "F_Comb")                                                                        \
    P(Text, Fax, "F_Fax")                                                                          \
    P(Text, Tel, "F_Tel")                                                                          \
    P(Int32, Zip, "F_Zip")                                                                         \
    P(Text, Address, "F_Address")                                                                  \
    P(Text, Bank, "F_Bank")                                                                        \
    P(Text, BankID1, "F_Bankid1")                                                                  \
    P(Text, BankID2, "F_Bankid2")                                                                  \
    P(Text, Stand, "F_Stand")                                                                      \
    P(Text, PayMode, "F_PayMode")                                                                  \
    P(Text, Email, "F_Email")                                                                      \
    P(Text, Www, "F_Www")                                                                          \
    P(Date, CreateDate, "F_CreateDate")                                                            \
    P(Date, EditDate, "F_EditDate")                                                                \
    P(Text, BuYerID, "F_BuyerID")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Int16, Status, "F_Status")                                                                   \
    P(Int16, Sort, "F_Sort")                                                                       \
    P(Date, EndDate, "F_EndDate")                                                                  \
    P(Int32, PayDay, "F_PayDay")                                                                   \
    P(Text, GroupCode, "F_GroupCode")                                                              \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Text, ProjectCode, "F_ProjectCode")                                                          \
    P(Text, Technology, "F_Technology")                                                            \
    P(Text, Priority, "F_Priority")                                                                \
    P(Text, Packpage, "F_PackPage")                                                                \
    P(Int16, PayMonth, "F_Paymonth")                                                               \
    P(Text, PriceList, "F_PriceList")                                                              \
    P(Double, CreditLimit, "F_CreditLimit")                                                        \
    P(Text, VatGroupCode, "F_VatgroupCode")                                                        \
    P(Double, AccountBlance, "F_AccountBlance")                                                    \
    P(Text, YufAcct, "F_YufAcct")                                                                  \
    P(Text, YinfAcct, "F_YinfAcct")                                                                \
    P(Text, OthAcct, "F_othAcct")                                                                  \
    P(Text, GoodsAddr1, "F_GoodsAddr1")                                                            \
    P(Text, GoodsAddr2, "F_GoodsAddr2")                                                            \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Text, KcspAcct, "F_KcspAcct")                                                                \
    P(Text, WzzzAcct, "F_WzzzAcct")                                                                \
    P(Text, FylAcct, "F_FylAcct")
QE_RECORD(clsCProvider)

#define QE_COLUMNS_clsCScore(P)                                                                    \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Double, SendScore, "F_SendScore")                                                            \
    P(Double, QScore, "F_QScore")                                                                  \
    P(Double, PriceScore, "F_PriceScore")                                                          \
    P(Double, ServiceScore, "F_ServiceScore")                                                      \
    P(Double, BusyScore, "F_BusyScore")                                                            \
    P(Double, AvgScore, "F_AvgScore")                                                              \
    P(Double, ScoreNo, "F_ScoreNo")                                                                \
    P(Date, ScoreDate, "F_ScoreDate")
QE_RECORD(clsCScore)

#define QE_COLUMNS_clsCBuyer(P)                                                                    \
    P(Text, BuYerID, "F_BuyerID")                                                                  \
    P(Text, Buyer_1st, "F_Buyer_1st")                                                              \
    P(Text, Buyer_m, "F_Buyer_m")                                                                  \
    P(Text, Buyer_last, "F_Buyer_last")
QE_RECORD(clsCBuyer)

#define QE_COLUMNS_clsCItemPrice(P)                                                                \
    P(Text, ItemNo, "F_ItemNo")                                                                    \
    P(Text, ProviderNo, "F_ProviderNo")                                                            \
    P(Double, PriceNo, "F_PriceNo")                                                                \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Double, Price, "F_Price")                                                                    \
    P(Date, StartDate, "F_StartDate")                                                              \
    P(Date, EndDate, "F_EndDate")                                                                  \
    P(Double, Account1, "F_Account1")                                                              \
    P(Double, Account2, "F_Account2")
QE_RECORD(clsCItemPrice)

} // namespace core
