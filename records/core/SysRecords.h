#pragma once

#include "platform/runtime/Kinds.h"

// Records of the system module: accounts, rights, the function catalogue, the usage log,
// the document-number counter, the company and the shared master tables.
namespace core {

#define QE_COLUMNS_clsSUser(P)                                                                     \
    P(Text, UserID, "F_UserID")                                                                    \
    P(Text, User, "F_User")                                                                        \
    P(Text, UserPassword, "F_UserPassword")                                                        \
    P(Text, DepartmentID, "F_DepartmentID")                                                        \
    P(Text, UserName, "F_UserName")                                                                \
    P(Date, EmploymentDate, "F_EmploymentDate")                                                    \
    P(Int16, UserStatus, "F_UserStatus")
QE_RECORD(clsSUser)

#define QE_COLUMNS_clsSRight(P)                                                                    \
    P(Text, UserID, "F_UserID")                                                                    \
    P(Text, ModuleID, "F_ModuleID")                                                                \
    P(Int16, RunRight, "F_RunRight")                                                               \
    P(Int16, AddRight, "F_AddRight")                                                               \
    P(Int16, ModifyRight, "F_ModifyRight")                                                         \
    P(Int16, DeleteRight, "F_DeleteRight")                                                         \
    P(Int16, QueryRight, "F_QueryRight")                                                           \
    P(Int16, PrintRight, "F_PrintRight")                                                           \
    P(Int16, TabulationRight, "F_TabulationRight")                                                 \
    P(Int16, AuditRight, "F_AuditRight")                                                           \
    P(Int16, ApprovedRight, "F_ApprovedRight")
QE_RECORD(clsSRight)

#define QE_COLUMNS_clsSModule(P)                                                                   \
    P(Text, ModuleID, "F_ModuleID")                                                                \
    P(Text, ModuleName, "F_ModuleName")                                                            \
    P(Text, Forms, "F_Forms")
QE_RECORD(clsSModule)

#define QE_COLUMNS_clsSSpecModule(P)                                                               \
    P(Text, ModuleID, "F_ModuleID")                                                                \
    P(Text, RightID, "F_RightID")                                                                  \
    P(Text, RightName, "F_RightName")
QE_RECORD(clsSSpecModule)

#define QE_COLUMNS_clsSSpecRight(P)                                                                \
    P(Text, UserID, "F_UserID")                                                                    \
    P(Text, ModuleID, "F_ModuleID")                                                                \
    P(Text, RightID, "F_RightID")
QE_RECORD(clsSSpecRight)

#define QE_COLUMNS_clsSLog(P)                                                                      \
    P(Text, UserID, "F_UserID")                                                                    \
    P(Text, ModuleID, "F_ModuleID")                                                                \
    P(Date, StartTime, "F_StartTime")                                                              \
    P(Date, EndTime, "F_EndTime")                                                                  \
    P(Text, IPAddress, "F_IPAddress")
QE_RECORD(clsSLog)

#define QE_COLUMNS_clsSItemNo(P)                                                                   \
    P(Text, TableName, "F_TableName")                                                              \
    P(Date, FnDate, "F_FnDate")                                                                    \
    P(Double, No, "F_No")
QE_RECORD(clsSItemNo)

#define QE_COLUMNS_clsSCompany(P)                                                                  \
    P(Text, CompanyID, "F_CompanyID")                                                              \
    P(Text, CompanyName, "F_CompanyName")                                                          \
    P(Text, CompanyShort, "F_CompanyShort")                                                        \
    P(Text, CompanyEnglishName, "F_CompanyEnglishName")                                            \
    P(Text, CompanyTelephone, "F_CompanyTelephone")                                                \
    P(Text, CompanyEmail, "F_CompanyEmail")                                                        \
    P(Text, CompanyContact, "F_CompanyContact")                                                    \
    P(Text, CompanyFax, "F_CompanyFax")                                                            \
    P(Text, CompanyAddress, "F_CompanyAddress")                                                    \
    P(Text, CompanyPostal, "F_CompanyPostal")                                                      \
    P(Text, Company_www, "F_Companywww")
QE_RECORD(clsSCompany)

#define QE_COLUMNS_clsSDepartment(P)                                                               \
    P(Text, DepartmentID, "F_DepartmentID")                                                        \
    P(Text, DepartmentName, "F_DepartmentName")
QE_RECORD(clsSDepartment)

#define QE_COLUMNS_clsSCurrency(P)                                                                 \
    P(Text, CurrencyID, "F_CurrencyID")                                                            \
    P(Text, CurrencyName, "F_CurrencyName")                                                        \
    P(Text, CurrencySymbols, "F_CurrencySymbols")                                                  \
    P(Double, CurrencyExchangeRate, "F_CurrencyExchangeRate")                                      \
    P(Int16, CurrencyWhetherNational, "F_CurrencyWhetherNational")
QE_RECORD(clsSCurrency)

#define QE_COLUMNS_clsSUnit(P)                                                                     \
    P(Text, UnitID, "F_UnitID")                                                                    \
    P(Text, UnitName, "F_UnitName")                                                                \
    P(Text, UnitSymbols, "F_UnitSymbols")                                                          \
    P(Text, UnitGroup, "F_UnitGroup")                                                              \
    P(Int16, UnitStandard, "F_UnitStandard")                                                       \
    P(Double, UnitConversionValue, "F_UnitConversionValue")
QE_RECORD(clsSUnit)

// Package1 is carried only: a variant at the interface that holds its value as text.
#define QE_COLUMNS_clsSPackage(P)                                                                  \
    P(VariantText, Package1, QE_NOCOL)                                                             \
    P(Text, Package, "F_Package")
QE_RECORD(clsSPackage)

#define QE_COLUMNS_clsSSendMode(P)                                                                 \
    P(Text, SendMode, "F_SendMode")                                                                \
    P(Text, Sendmode1, QE_NOCOL)
QE_RECORD(clsSSendMode)

// The identifier is spelt CoutryID but stored under F_CountryID.
#define QE_COLUMNS_clsSCountry(P)                                                                  \
    P(Text, CoutryID, "F_CountryID")                                                               \
    P(Text, CountryName, "F_CountryName")
QE_RECORD(clsSCountry)

#define QE_COLUMNS_clsSProvince(P)                                                                 \
    P(Text, CountryID, "F_CountryID")                                                              \
    P(Text, ProvinceID, "F_ProvinceID")                                                            \
    P(Text, ProvinceName, "F_ProvinceName")
QE_RECORD(clsSProvince)

#define QE_COLUMNS_clsSCity(P)                                                                     \
    P(Text, CountryID, "F_CountryID")                                                              \
    P(Text, ProvinceID, "F_ProvinceID")                                                            \
    P(Text, CityName, "F_cityname")
QE_RECORD(clsSCity)

} // namespace core
