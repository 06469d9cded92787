#include "SalesWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmQueryBCust.h"

namespace salesapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQueryBCust"), [] { return new frmQueryBCust; });
}

} // namespace salesapp
