/*
 * Names the store behind each invoice and expense-claim class.
 */
#include "InvoiceRules.h"

namespace suiterules {

clsBusOinv::clsBusOinv() : HeaderRules("SuiteStore.clsDataOinv") {}
clsBusOpch::clsBusOpch() : HeaderRules("SuiteStore.clsDataOpch") {}
clsBusInv1::clsBusInv1() : ListedLineRules("SuiteStore.clsDataInv1") {}
clsBusPch1::clsBusPch1() : ListedLineRules("SuiteStore.clsDataPch1") {}
// Expense claims take the journal shape: their header is found by TransId.
clsBusOjwo::clsBusOjwo() : JournalHeaderRules("SuiteStore.clsDataOjwo") {}
clsBusJwo1::clsBusJwo1() : LineRules("SuiteStore.clsDataJwo1") {}

} // namespace suiterules
