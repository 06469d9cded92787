#include "ProdWindows.h"

#include "FrmQueryMRepair.h"
#include "FrmQueryMReqBuy.h"
#include "FrmQueryMScrap.h"
#include "app/shell/WindowRegistry.h"
#include "frmAQueryMake1.h"
#include "frmAQueryMake2.h"
#include "frmAQueryMake3.h"
#include "frmAQueryMake4.h"
#include "frmMRepair.h"
#include "frmMReqBuy.h"
#include "frmMScrap.h"

namespace prodapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmMReqBuy"), [] { return new frmMReqBuy; });
    registry.add(QStringLiteral("frmMScrap"), [] { return new frmMScrap; });
    registry.add(QStringLiteral("frmMRepair"), [] { return new frmMRepair; });
    registry.add(QStringLiteral("FrmQueryMReqBuy"), [] { return new FrmQueryMReqBuy; });
    registry.add(QStringLiteral("FrmQueryMScrap"), [] { return new FrmQueryMScrap; });
    registry.add(QStringLiteral("FrmQueryMRepair"), [] { return new FrmQueryMRepair; });
    registry.add(QStringLiteral("frmAQueryMake1"), [] { return new frmAQueryMake1; });
    registry.add(QStringLiteral("frmAQueryMake2"), [] { return new frmAQueryMake2; });
    registry.add(QStringLiteral("frmAQueryMake3"), [] { return new frmAQueryMake3; });
    registry.add(QStringLiteral("frmAQueryMake4"), [] { return new frmAQueryMake4; });
}

} // namespace prodapp
