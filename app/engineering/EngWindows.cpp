/*
 * Ties window names to functions that create the windows, so that other code can open them by name
 * through the registry without including their headers. registerWindows has to run before the
 * first such lookup. It constructs no window itself, since each lambda only says how to make one.
 */
#include "EngWindows.h"

#include "BomFinders.h"
#include "FrmQueryEBom1.h"
#include "FrmQueryEBom3.h"
#include "FrmQueryEProject.h"
#include "WhereUsed.h"
#include "app/shell/WindowRegistry.h"
#include "frmEBOM.h"
#include "frmEBasicSet.h"
#include "frmEItem.h"
#include "frmEItemID.h"
#include "frmEItemQuery.h"
#include "frmEItemQueryID.h"
#include "frmEProSort.h"
#include "frmEProject.h"
#include "frmEProjectQuery.h"
#include "frmQueryAllItemNo.h"
#include "frmQueryEItem.h"

namespace engapp {

void registerWindows(shell::WindowRegistry &registry)
{
    // The name is the key by which a window is asked for, so renaming one means changing its
    // callers too; BomFinder, for one, finds the bill under frmEBOM.
    registry.add(QStringLiteral("frmQueryAllItemNo"), [] { return new frmQueryAllItemNo; });
    // The factories give the new window no parent, so ownership passes to whoever calls them.
    registry.add(QStringLiteral("frmEItem"), [] { return new frmEItem; });
    registry.add(QStringLiteral("frmEBasicSet"), [] { return new frmEBasicSet; });
    registry.add(QStringLiteral("frmQueryEItem"), [] { return new frmQueryEItem; });
    registry.add(QStringLiteral("frmEItemQuery"), [] { return new frmEItemQuery; });
    registry.add(QStringLiteral("frmEItemID"), [] { return new frmEItemID; });
    registry.add(QStringLiteral("frmEBOM"), [] { return new frmEBOM; });
    registry.add(QStringLiteral("frmEProject"), [] { return new frmEProject; });
    registry.add(QStringLiteral("frmQueryBOM"), [] { return new frmQueryBOM; });
    registry.add(QStringLiteral("frmEBomQuery"), [] { return new frmEBomQuery; });
    registry.add(QStringLiteral("FrmQueryEBom1"), [] { return new FrmQueryEBom1; });
    registry.add(QStringLiteral("FrmQueryEBom2"), [] { return new FrmQueryEBom2; });
    registry.add(QStringLiteral("FrmGridEBom2"), [] { return new FrmGridEBom2; });
    registry.add(QStringLiteral("FrmQueryEProject"), [] { return new FrmQueryEProject; });
    registry.add(QStringLiteral("frmEProSort"), [] { return new frmEProSort; });
    registry.add(QStringLiteral("frmEProjectQuery"), [] { return new frmEProjectQuery; });
    registry.add(QStringLiteral("FrmQueryEBom3"), [] { return new FrmQueryEBom3; });
    registry.add(QStringLiteral("frmEItemQueryID"), [] { return new frmEItemQueryID; });
}

} // namespace engapp
