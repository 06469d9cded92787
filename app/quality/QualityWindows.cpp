#include "QualityWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmQItemCheck.h"

namespace qualityapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQItemCheck"), [] { return new frmQItemCheck; });
}

} // namespace qualityapp
