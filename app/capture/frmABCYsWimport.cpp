#include "frmABCYsWimport.h"

namespace captureapp {

using namespace Qt::StringLiterals;

namespace {

constexpr int SuppSerialCol = 6;

// The incoming-inspection design with the hidden creator label further right.
QHash<QString, QRect> externalPlacements()
{
    QHash<QString, QRect> design = qc::incomingPlacements();
    design.insert(u"lbluserid"_s, {10800, 360, 735, 15});
    return design;
}

} // namespace

frmABCYsWimport::frmABCYsWimport(QWidget *parent)
    : IncomingCaptureWindow({u"frmABCYsWimport"_s,
                             u"外来条码扫描(cell检玻璃)"_s,
                             {},
                             true},
                            u"Aap063"_s, u"t_Bcwl"_s, u"t_bcwl2"_s, u"外来条码扫描"_s, parent,
                            externalPlacements(), {13410, 6240},
                            frame::SerialLocks::SystemNumber,
                            // Only the approval flag 1 lists more than today's month.
                            frame::TreeMonths::OnlyForFlagOne,
                            // The header, its server time read, is filled before an empty window
                            // is passed over.
                            frame::EmptyHeaderCheck::AfterFilling)
{
    qc::setTabOrder(*this,
                    {u"gridBcprint"_s, u"gridQcList"_s, u"Command1"_s, u"tvwBcView"_s, u"cbobm"_s,
                     u"cbosb"_s, u"cmdChange"_s, u"txtQo"_s, u"txtBCo"_s, u"txtBarCode"_s,
                     u"txtMo"_s, u"cbogx"_s, u"picErrstr"_s, u"txtMOQuantity"_s});
    qc::designGrids(*this,
                    {{10, 11, 20, 23, 24, 25, 26, 27, 28, 29}, {{6, 12.75}, {17, 9}, {22, 9}}});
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
    showSerialLine(scannedLine(barcode), {}, NewSerialDates);
}

} // namespace captureapp
