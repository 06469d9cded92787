#include "StockWindows.h"

#include "FrmQueryWPurOut.h"
#include "FrmQueryWScrap.h"
#include "app/shell/WindowRegistry.h"
#include "frmAQueryStock10.h"
#include "frmAQueryStock11.h"
#include "frmAQueryStock8.h"
#include "frmAQueryStock9.h"

namespace stockapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmQueryWPurOut"), [] { return new FrmQueryWPurOut; });
    registry.add(QStringLiteral("FrmQueryWScrap"), [] { return new FrmQueryWScrap; });
    registry.add(QStringLiteral("frmAQueryStock8"), [] { return new frmAQueryStock8; });
    registry.add(QStringLiteral("frmAQueryStock9"), [] { return new frmAQueryStock9; });
    registry.add(QStringLiteral("frmAQueryStock10"), [] { return new frmAQueryStock10; });
    registry.add(QStringLiteral("frmAQueryStock11"), [] { return new frmAQueryStock11; });
}

} // namespace stockapp
