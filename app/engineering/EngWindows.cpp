#include "EngWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmEBasicSet.h"
#include "frmEItem.h"
#include "frmEItemQueryID.h"
#include "frmQueryAllItemNo.h"

namespace engapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQueryAllItemNo"), [] { return new frmQueryAllItemNo; });
    registry.add(QStringLiteral("frmEItem"), [] { return new frmEItem; });
    registry.add(QStringLiteral("frmEBasicSet"), [] { return new frmEBasicSet; });
    registry.add(QStringLiteral("frmEItemQueryID"), [] { return new frmEItemQueryID; });
}

} // namespace engapp
