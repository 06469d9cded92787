/*
 * Connects each code table of the suite to the shared operations of CodeTable. Every constructor
 * passes one shape: table, key column, key property, name column, name property. From then on the
 * base class builds its SQL from these texts and reads and writes the record through the two
 * member pointers. The compiler checks the properties but not the column texts, and since both
 * properties are QString members, a swapped key and name would compile and fail only in use.
 */
#include "SuiteCodeTables.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataOexd::clsDataOexd()
    : CodeTable({u"T_Oexd"_s, u"F_ExpnsCode"_s, &suite::clsOexd::ExpnsCode, u"F_ExpnsName"_s,
                 &suite::clsOexd::ExpnsName})
{
}

// The record spells this property prjName with a small p; column text and property are given
// separately, so they need not match.
clsDataOprj::clsDataOprj()
    : CodeTable({u"T_Oprj"_s, u"F_PrjCode"_s, &suite::clsOprj::PrjCode, u"F_PrjName"_s,
                 &suite::clsOprj::prjName})
{
}

clsDataOvtg::clsDataOvtg()
    : CodeTable(
          {u"T_Ovtg"_s, u"F_Code"_s, &suite::clsOvtg::Code, u"F_Name"_s, &suite::clsOvtg::Name})
{
}

clsDataOdsc::clsDataOdsc()
    : CodeTable({u"T_Odsc"_s, u"F_BankCode"_s, &suite::clsOdsc::BankCode, u"F_BankName"_s,
                 &suite::clsOdsc::BankName})
{
}

clsDataOctg::clsDataOctg()
    : CodeTable({u"T_Octg"_s, u"F_GroupCode"_s, &suite::clsOctg::GroupCode, u"F_GroupName"_s,
                 &suite::clsOctg::GroupName})
{
}

// Uses the same column names as clsDataOvtg; only the table and the record class keep the two
// apart.
clsDataOcyc::clsDataOcyc()
    : CodeTable(
          {u"T_Ocyc"_s, u"F_Code"_s, &suite::clsOcyc::Code, u"F_Name"_s, &suite::clsOcyc::Name})
{
}

clsDataOost::clsDataOost()
    : CodeTable({u"T_Oost"_s, u"F_StepId"_s, &suite::clsOost::StepId, u"F_StepName"_s,
                 &suite::clsOost::StepName})
{
}

clsDataOcmt::clsDataOcmt()
    : CodeTable({u"T_Ocmt"_s, u"F_CompetId"_s, &suite::clsOcmt::CompetId, u"F_CompetName"_s,
                 &suite::clsOcmt::CompetName})
{
}

clsDataOprt::clsDataOprt()
    : CodeTable({u"T_Oprt"_s, u"F_PrtId"_s, &suite::clsOprt::PrtId, u"F_PrtName"_s,
                 &suite::clsOprt::PrtName})
{
}

clsDataOorl::clsDataOorl()
    : CodeTable({u"T_Oorl"_s, u"F_OrlCode"_s, &suite::clsOorl::OrlCode, u"F_OrlName"_s,
                 &suite::clsOorl::OrlName})
{
}

clsDataObpp::clsDataObpp()
    : CodeTable({u"T_Obpp"_s, u"F_PrioCode"_s, &suite::clsObpp::PrioCode, u"F_PrioName"_s,
                 &suite::clsObpp::PrioName})
{
}

clsDataOcrg::clsDataOcrg()
    : CodeTable({u"T_Ocrg"_s, u"F_GroupCode"_s, &suite::clsOcrg::GroupCode, u"F_GroupName"_s,
                 &suite::clsOcrg::GroupName})
{
}

QVariant clsDataOcrg::QueryAllByType(QList<suite::clsOcrg> &colOcrg, const QString &GroupType)
{
    // Uses the base class's appendRows, so records are filled and errors shown just as in
    // QueryAll. The type only filters this list; the key remains the group code alone, so adding
    // code 100 under a second type returns 2 if 100 exists.
    return appendRows({QStringLiteral("select * from T_Ocrg where F_GroupType = ?"), {GroupType}},
                      colOcrg);
}

clsDataMakeStep::clsDataMakeStep()
    : CodeTable({u"T_MakeStep"_s, u"F_StepCode"_s, &suite::clsMakeStep::StepCode, u"F_StepName"_s,
                 &suite::clsMakeStep::StepName})
{
}

// Column and property share the spelling Aoto, which has to be kept for the SQL to find the
// columns.
clsDataEquipment::clsDataEquipment()
    : CodeTable({u"T_Equipment"_s, u"F_AotoCode"_s, &suite::clsEquipment::AotoCode, u"F_AotoName"_s,
                 &suite::clsEquipment::AotoName})
{
}

} // namespace suitestore
