/*
 * Names the store behind each ledger class and adds a message to the deletion of journal-entry
 * lines.
 */
#include "LedgerRules.h"

namespace suiterules {

clsBusOjdt::clsBusOjdt() : JournalHeaderRules("SuiteStore.clsDataOjdt") {}
clsBusObtd::clsBusObtd() : JournalHeaderRules("SuiteStore.clsDataObtd") {}
clsBusOtrt::clsBusOtrt() : JournalHeaderRules("SuiteStore.clsDataOtrt") {}
clsBusJdt1::clsBusJdt1() : ListedLineRules("SuiteStore.clsDataJdt1") {}
clsBusBtd1::clsBusBtd1() : ListedLineRules("SuiteStore.clsDataBtd1") {}
clsBusTrt1::clsBusTrt1() : ListedLineRules("SuiteStore.clsDataTrt1") {}

// Hides the DeleteRecord of LineRules, which has no message of its own. A call through a reference
// to that base would run the plain version.
qint16 clsBusJdt1::DeleteRecord(suite::clsJdt1 &Entity, double DocNo)
{
    return qe::rules::mappedCall([&] { return data().DeleteRecord(Entity, DocNo); },
                                 {{0, 0, {QStringLiteral("子表删除失败")}}});
}

} // namespace suiterules
