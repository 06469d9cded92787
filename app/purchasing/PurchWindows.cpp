#include "PurchWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmAQueryCaiGou1.h"

namespace purchapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmAQueryCaiGou1"), [] { return new frmAQueryCaiGou1; });
}

} // namespace purchapp
