/*
 * Ties the names under which the quality windows are opened to the code that builds them: each
 * lambda makes a fresh window without a parent whenever it is called. The inspection note names
 * its finder and its four reports by these same strings, so a key changed here must change there
 * too.
 */
#include "QualityWindows.h"

#include "AdviceWindows.h"
#include "QualityCodeWindows.h"
#include "QualityPrints.h"
#include "app/shell/WindowRegistry.h"
#include "frmQItemBadRec.h"
#include "frmQItemCheck.h"
#include "frmQueryQItemNo.h"

namespace qualityapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQItemCheck"), [] { return new frmQItemCheck; });
    registry.add(QStringLiteral("frmQItemBadRec"), [] { return new frmQItemBadRec; });
    registry.add(QStringLiteral("frmQueryQItemNo"), [] { return new frmQueryQItemNo; });
    registry.add(QStringLiteral("frmQBadCode"), [] { return new frmQBadCode; });
    registry.add(QStringLiteral("frmQCheck"), [] { return new frmQCheck; });
    registry.add(QStringLiteral("frmQTestMode"), [] { return new frmQTestMode; });
    registry.add(QStringLiteral("frmQCustAdvice"), [] { return new frmQCustAdvice; });
    registry.add(QStringLiteral("frmQProviderAdvice"), [] { return new frmQProviderAdvice; });
    // ReportNames in frmQItemCheck.cpp spells these four keys exactly so, with a capital F; they
    // are plain strings, so the compiler notices no mismatch.
    registry.add(QStringLiteral("FrmQueryQitem1"), [] { return new FrmQueryQitem1; });
    registry.add(QStringLiteral("FrmQueryQitem2"), [] { return new FrmQueryQitem2; });
    registry.add(QStringLiteral("FrmQueryQitem3"), [] { return new FrmQueryQitem3; });
    registry.add(QStringLiteral("FrmQueryQitem4"), [] { return new FrmQueryQitem4; });
    registry.add(QStringLiteral("FrmQueryQItemBadRec"), [] { return new FrmQueryQItemBadRec; });
    registry.add(QStringLiteral("FrmQueryQCustAdvice"), [] { return new FrmQueryQCustAdvice; });
}

} // namespace qualityapp
