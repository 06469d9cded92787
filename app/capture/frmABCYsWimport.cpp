#include "frmABCYsWimport.h"

namespace captureapp {

using namespace Qt::StringLiterals;

namespace {

constexpr int SuppSerialCol = 6;

} // namespace

frmABCYsWimport::frmABCYsWimport(QWidget *parent)
    : IncomingCaptureWindow({u"frmABCYsWimport"_s,
                             u"外来条码扫描(cell检玻璃)"_s,
                             {},
                             frame::Clock::Server,
                             frame::Clock::Server,
                             true},
                            u"Aap063"_s, u"t_Bcwl"_s, u"t_bcwl2"_s, u"外来条码扫描"_s, parent)
{
}

// An outside barcode, once per document, under the next system number of the barcode lines.
void frmABCYsWimport::takeUnknown(const QString &code)
{
    if (findSerialRow(code, upperGrid(), SuppSerialCol)) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    suite::clsbcprint barcode = newSerial();
    barcode.SuppSerial = code;
    qe::db::Cursor largest = qe::db::Connection::ofThread().exec(
        {u"select coalesce(max(F_SysSerial), 0) from t_bcwl1"_s, {}});
    barcode.SysSerial = largest.next() ? largest.value(0).toDouble() + 1 : 1;
    showSerialLine(scannedLine(barcode));
}

} // namespace captureapp
