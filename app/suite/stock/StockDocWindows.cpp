#include "StockDocWindows.h"

#include "frmAOIGE.h"
#include "frmAOIGN.h"
#include "frmAOwtr.h"

#include "app/shell/WindowRegistry.h"

namespace suitestock {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmAOIGN"), [] { return new frmAOIGN; });
    registry.add(QStringLiteral("frmAOIGE"), [] { return new frmAOIGE; });
    registry.add(QStringLiteral("frmAOwtr"), [] { return new frmAOwtr; });
}

} // namespace suitestock
