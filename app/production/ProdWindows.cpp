#include "ProdWindows.h"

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
}

} // namespace prodapp
