#include "StockWindows.h"

#include "FrmQueryWPurOut.h"
#include "FrmQueryWScrap.h"
#include "app/shell/WindowRegistry.h"

namespace stockapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmQueryWPurOut"), [] { return new FrmQueryWPurOut; });
    registry.add(QStringLiteral("FrmQueryWScrap"), [] { return new FrmQueryWScrap; });
}

} // namespace stockapp
