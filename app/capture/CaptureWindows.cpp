/*
 * Registers the shop-floor capture windows by name, each with a small function that makes the
 * window. Registering builds no window: a constructor runs only when its function is called, and
 * each call makes another one.
 */
#include "CaptureWindows.h"

#include "app/shell/WindowRegistry.h"
#include "FrmABCOQC.h"
#include "frmABCCreate.h"
#include "frmABCList.h"
#include "frmABCMOimport.h"
#include "frmABCMrimport.h"
#include "frmABCQcUpdate.h"
#include "frmABCQcimport.h"
#include "frmABCUpdate.h"
#include "frmABClwimport.h"
#include "frmABCYsImport.h"
#include "frmABCYsWimport.h"
#include "frmABarCode.h"
#include "frmABcOitm.h"
#include "frmAMESMOQuery.h"

namespace captureapp {

void registerWindows(shell::WindowRegistry &registry)
{
    // The names are plain text keys, so a misspelt one still compiles; the class after `new` is
    // checked, the text is not.
    registry.add(QStringLiteral("frmABcOitm"), [] { return new frmABcOitm; });
    registry.add(QStringLiteral("frmABarCode"), [] { return new frmABarCode; });
    registry.add(QStringLiteral("frmABCCreate"), [] { return new frmABCCreate; });
    registry.add(QStringLiteral("frmABCList"), [] { return new frmABCList; });
    registry.add(QStringLiteral("frmABCUpdate"), [] { return new frmABCUpdate; });
    // This second name is served by frmABCUpdate too, through its static function instead of a
    // plain `new`.
    registry.add(QStringLiteral("frmABCUpdate1"), [] { return frmABCUpdate::frmABCUpdate1(); });
    registry.add(QStringLiteral("frmABCMOimport"), [] { return new frmABCMOimport; });
    registry.add(QStringLiteral("frmABCQcimport"), [] { return new frmABCQcimport; });
    registry.add(QStringLiteral("frmABCQcUpdate"), [] { return new frmABCQcUpdate; });
    registry.add(QStringLiteral("frmAMESMOQuery"), [] { return new frmAMESMOQuery; });
    registry.add(QStringLiteral("frmABCYsImport"), [] { return new frmABCYsImport; });
    registry.add(QStringLiteral("frmABCYsWimport"), [] { return new frmABCYsWimport; });
    // The key is the same text as the formName this window declares in its constructor. No parent
    // is passed, so no Qt parent deletes the window.
    registry.add(QStringLiteral("FrmABCOQC"), [] { return new FrmABCOQC; });
    registry.add(QStringLiteral("frmABClwimport"), [] { return new frmABClwimport; });
    registry.add(QStringLiteral("frmABCMrimport"), [] { return new frmABCMrimport; });
}

} // namespace captureapp
