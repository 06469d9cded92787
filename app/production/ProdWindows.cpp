#include "ProdWindows.h"

#include "FrmQueryMRepair.h"
#include "FrmQueryMReqBuy.h"
#include "FrmQueryMScrap.h"
#include "app/shell/WindowRegistry.h"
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
}

} // namespace prodapp
