#include "frmABCQcimport.h"

namespace captureapp {

using namespace Qt::StringLiterals;

frmABCQcimport::frmABCQcimport(QWidget *parent)
    : QcCaptureWindow({u"frmABCQcimport"_s,
                       u"质检数据采集"_s,
                       {},
                       true},
                      u"Aap066"_s, u"t_BcQc"_s, u"t_BcQc2"_s, parent, qc::placements(),
                      frame::SerialLocks::Designed, frame::TreeMonths::WhileFlagNotNought,
                      // The header is filled, the server's time read with it, before an empty
                      // window is passed over.
                      frame::EmptyHeaderCheck::AfterFilling)
{
    resize(13425 / 15, 6300 / 15);
}

void frmABCQcimport::addSerialLine(const suite::clsBcOitm &product)
{
    if (findSerialRow(serialText(product.SysSerial), upperGrid()) &&
        !productRepeats().isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    showSerialLine(newSerialLine(product));
}

} // namespace captureapp
