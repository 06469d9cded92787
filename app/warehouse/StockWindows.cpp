#include "StockWindows.h"

#include "FrmABatchOutput.h"
#include "FrmQueryWItemChkOut.h"
#include "FrmQueryWPurOut.h"
#include "FrmQueryWScrap.h"
#include "FrmQueryWout2.h"
#include "app/shell/WindowRegistry.h"
#include "frmAQueryStock1.h"
#include "frmAQueryStock10.h"
#include "frmAQueryStock11.h"
#include "frmAQueryStock2.h"
#include "frmAQueryStock3.h"
#include "frmAQueryStock4.h"
#include "frmAQueryStock5.h"
#include "frmAQueryStock6.h"
#include "frmAQueryStock7.h"
#include "frmAQueryStock8.h"
#include "frmAQueryStock9.h"
#include "frmWItemChkOut.h"
#include "frmWOut.h"
#include "frmWOutBack.h"
#include "frmWoutByorder.h"
#include "frmWoutbackByout.h"

namespace stockapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmQueryWPurOut"), [] { return new FrmQueryWPurOut; });
    registry.add(QStringLiteral("FrmQueryWScrap"), [] { return new FrmQueryWScrap; });
    registry.add(QStringLiteral("frmAQueryStock1"), [] { return new frmAQueryStock1; });
    registry.add(QStringLiteral("frmAQueryStock2"), [] { return new frmAQueryStock2; });
    registry.add(QStringLiteral("frmAQueryStock3"), [] { return new frmAQueryStock3; });
    registry.add(QStringLiteral("frmAQueryStock4"), [] { return new frmAQueryStock4; });
    registry.add(QStringLiteral("frmAQueryStock5"), [] { return new frmAQueryStock5; });
    registry.add(QStringLiteral("frmAQueryStock6"), [] { return new frmAQueryStock6; });
    registry.add(QStringLiteral("frmAQueryStock7"), [] { return new frmAQueryStock7; });
    registry.add(QStringLiteral("frmAQueryStock8"), [] { return new frmAQueryStock8; });
    registry.add(QStringLiteral("frmAQueryStock9"), [] { return new frmAQueryStock9; });
    registry.add(QStringLiteral("frmAQueryStock10"), [] { return new frmAQueryStock10; });
    registry.add(QStringLiteral("frmAQueryStock11"), [] { return new frmAQueryStock11; });
    // Shipping, sales and product returns, their pickers and prints, and the serial picker of
    // stock-out documents.
    registry.add(QStringLiteral("frmWOut"), [] { return new frmWOut; });
    registry.add(QStringLiteral("frmWoutByorder"), [] { return new frmWoutByorder; });
    registry.add(QStringLiteral("FrmQueryWout1"), [] { return new FrmQueryWout1; });
    registry.add(QStringLiteral("FrmQueryWout2"), [] { return new FrmQueryWout2; });
    registry.add(QStringLiteral("frmWOutBack"), [] { return new frmWOutBack; });
    registry.add(QStringLiteral("frmWoutbackByout"), [] { return new frmWoutbackByout; });
    registry.add(QStringLiteral("FrmQueryWoutback"), [] { return new FrmQueryWoutback; });
    registry.add(QStringLiteral("frmWItemChkOut"), [] { return new frmWItemChkOut; });
    registry.add(QStringLiteral("FrmQueryWItemChkOut"), [] { return new FrmQueryWItemChkOut; });
    registry.add(QStringLiteral("FrmABatchOutput"), [] { return new FrmABatchOutput; });
}

} // namespace stockapp
