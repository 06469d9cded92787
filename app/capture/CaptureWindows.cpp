#include "CaptureWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmABcOitm.h"

namespace captureapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmABcOitm"), [] { return new frmABcOitm; });
}

} // namespace captureapp
