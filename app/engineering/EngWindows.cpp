#include "EngWindows.h"

#include "app/shell/WindowRegistry.h"
#include "BomFinders.h"
#include "frmEBOM.h"
#include "frmEBasicSet.h"
#include "frmEItem.h"
#include "frmEItemID.h"
#include "frmEItemQuery.h"
#include "frmEProject.h"
#include "frmQueryEItem.h"
#include "frmEItemQueryID.h"
#include "frmQueryAllItemNo.h"

namespace engapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQueryAllItemNo"), [] { return new frmQueryAllItemNo; });
    registry.add(QStringLiteral("frmEItem"), [] { return new frmEItem; });
    registry.add(QStringLiteral("frmEBasicSet"), [] { return new frmEBasicSet; });
    registry.add(QStringLiteral("frmQueryEItem"), [] { return new frmQueryEItem; });
    registry.add(QStringLiteral("frmEItemQuery"), [] { return new frmEItemQuery; });
    registry.add(QStringLiteral("frmEItemID"), [] { return new frmEItemID; });
    registry.add(QStringLiteral("frmEBOM"), [] { return new frmEBOM; });
    registry.add(QStringLiteral("frmEProject"), [] { return new frmEProject; });
    registry.add(QStringLiteral("frmQueryBOM"), [] { return new frmQueryBOM; });
    registry.add(QStringLiteral("frmEBomQuery"), [] { return new frmEBomQuery; });
    registry.add(QStringLiteral("frmEItemQueryID"), [] { return new frmEItemQueryID; });
}

} // namespace engapp
