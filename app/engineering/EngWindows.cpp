#include "EngWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmQueryAllItemNo.h"

namespace engapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQueryAllItemNo"), [] { return new frmQueryAllItemNo; });
}

} // namespace engapp
