#include "ProdWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmMReqBuy.h"

namespace prodapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmMReqBuy"), [] { return new frmMReqBuy; });
}

} // namespace prodapp
