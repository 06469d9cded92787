/*
 * Registers the suite's stock windows by name, each with a factory that builds a new window
 * without a parent whenever it is called.
 */
#include "StockDocWindows.h"

#include "FrmAOmrv.h"
#include "frmAOIGE.h"
#include "frmAOIGN.h"
#include "frmAOcyc.h"
#include "frmAOibt.h"
#include "frmAOwtr.h"

#include "app/shell/WindowRegistry.h"

namespace suitestock {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmAOIGN"), [] { return new frmAOIGN; });
    registry.add(QStringLiteral("frmAOIGE"), [] { return new frmAOIGE; });
    registry.add(QStringLiteral("frmAOwtr"), [] { return new frmAOwtr; });
    registry.add(QStringLiteral("FrmAOmrv"), [] { return new FrmAOmrv; });
    // frmAOcyc is a function that allocates its window itself, hence no new.
    registry.add(QStringLiteral("frmAOcyc"), [] { return frmAOcyc(); });
    registry.add(QStringLiteral("frmAOibt"), [] { return new frmAOibt; });
}

} // namespace suitestock
