#include "SalesWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmAQuerySales10.h"
#include "frmQueryBCust.h"
#include "frmaquerysales11.h"

namespace salesapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQueryBCust"), [] { return new frmQueryBCust; });
    registry.add(QStringLiteral("frmAQuerySales10"), [] { return new frmAQuerySales10; });
    registry.add(QStringLiteral("frmaquerysales11"), [] { return new frmaquerysales11; });
}

} // namespace salesapp
