/*
 * Fills two registries at start-up: the business classes through calls that take no argument, then
 * the windows through calls that each receive the same WindowRegistry. The class calls come first,
 * so the classes are registered by the time the first window module is called. Nothing here keeps
 * state of its own. A new module needs its include above and one call in the matching half of the
 * function.
 */
#include "Program.h"

#include "app/capture/CaptureWindows.h"
#include "app/common/CommonWindows.h"
#include "app/engineering/EngWindows.h"
#include "app/finance/FinWindows.h"
#include "app/navigator/FrmMainMenu.h"
#include "app/planning/PlanWindows.h"
#include "app/production/ProdWindows.h"
#include "app/purchasing/PurchWindows.h"
#include "app/quality/QualityWindows.h"
#include "app/sales/SalesWindows.h"
#include "app/shell/StartUp.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/SuiteWindows.h"
#include "app/suite/crm/CrmWindows.h"
#include "app/suite/prices/PriceWindows.h"
#include "app/suite/invoices/InvoiceWindows.h"
#include "app/suite/stock/StockDocWindows.h"
#include "app/suite/ledger/JournalWindows.h"
#include "app/suite/setup/SetupWindows.h"
#include "app/system/SysWindows.h"
#include "app/warehouse/StockWindows.h"
#include "rules/engineering/EngRules.h"
#include "rules/finance/FinRules.h"
#include "rules/planning/PlanRules.h"
#include "rules/production/ProdRules.h"
#include "rules/purchasing/PurchRules.h"
#include "rules/quality/QualityRules.h"
#include "rules/sales/SalesRules.h"
#include "rules/suite/SuiteRules.h"
#include "rules/system/SysRules.h"
#include "rules/warehouse/StockRules.h"

namespace program {

void registerClassesAndWindows(shell::WindowRegistry &windows)
{
    // Every business class can be made by name, as the component registry offered them.
    engrules::registerClasses();
    finrules::registerClasses();
    planrules::registerClasses();
    prodrules::registerClasses();
    purchrules::registerClasses();
    qualityrules::registerClasses();
    salesrules::registerClasses();
    suiterules::registerClasses();
    sysrules::registerClasses();
    stockrules::registerClasses();
    // From here on each call adds to the caller's registry by reference; the ten calls above never
    // touch `windows`.
    shell::registerShellWindows(windows);
    navigator::registerWindows(windows);
    sysapp::registerWindows(windows);
    prodapp::registerWindows(windows);
    qualityapp::registerWindows(windows);
    engapp::registerWindows(windows);
    salesapp::registerWindows(windows);
    suiteapp::registerWindows(windows);
    setupapp::registerWindows(windows);
    priceapp::registerWindows(windows);
    // suitestock and stockapp are separate modules with a call each, so leaving out one does not
    // stop the other from registering its windows.
    suitestock::registerWindows(windows);
    suiteinvoice::registerWindows(windows);
    crmapp::registerWindows(windows);
    captureapp::registerWindows(windows);
    stockapp::registerWindows(windows);
    purchapp::registerWindows(windows);
    planapp::registerWindows(windows);
    finapp::registerWindows(windows);
    ledgerapp::registerWindows(windows);
    // No result of the calls is looked at, and the caller keeps the filled registry.
    commonapp::registerWindows(windows);
}

} // namespace program
