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
    qc::designInspectionFrame(*this);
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
    // The system number is the barcode lines' highest plus one, read with that line locked in
    // the transaction that stores the new line: a workstation recording at the same moment
    // waits for it and takes the number after. A maximum that cannot be read ends the scan
    // with its error instead of numbering 1, which would clash.
    showSerialLine(scannedLine(barcode), {}, NewSerialDates, [](suite::clsBcwl1 &line) {
        qe::db::Cursor largest = qe::db::Connection::ofThread().exec(
            {u"select F_SysSerial from t_bcwl1 order by F_SysSerial desc limit 1 for update"_s,
             {}});
        line.SysSerial = largest.next() ? largest.value(0).toDouble() + 1 : 1;
    });
}

} // namespace captureapp
