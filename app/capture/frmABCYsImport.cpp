#include "frmABCYsImport.h"

#include <algorithm>

namespace captureapp {

using namespace Qt::StringLiterals;

frmABCYsImport::frmABCYsImport(QWidget *parent)
    : IncomingCaptureWindow({u"frmABCYsImport"_s,
                             u"品质管理扫描(外购屏检测)"_s,
                             {},
                             true},
                            u"Aap062"_s, u"t_bcys"_s, u"t_bcys2"_s, u"品质管理扫描"_s, parent,
                            qc::incomingPlacements(), {13380, 6255},
                            frame::SerialLocks::SystemNumber,
                            // Only the approval flag 1 lists more than today's month.
                            frame::TreeMonths::OnlyForFlagOne)
{
    qc::setTabOrder(*this, {u"gridQcList"_s, u"cbogx"_s, u"txtMo"_s, u"txtBarCode"_s, u"txtBCo"_s,
                            u"txtQo"_s, u"cmdChange"_s, u"cbosb"_s, u"cbobm"_s, u"tvwBcView"_s,
                            u"gridBcprint"_s, u"Command1"_s, u"picErrstr"_s, u"txtMOQuantity"_s});
    qc::designGrids(*this, {{20, 23, 24, 25, 26, 27, 28, 29}, {{6, 12.75}, {17, 9}, {22, 9}}});
    qc::designInspectionFrame(*this);
}

// A serial of the serial master, an open one before a consumed one; refused when the document
// shows it already.
bool frmABCYsImport::takeSerial(const QString &code)
{
    qe::db::Conditions bySerial;
    bySerial.add(u"F_IntrSerial = ?"_s, {code});
    QList<suite::clsbcprint> serials;
    suiterules::clsBusBcprint().QueryForSql(serials, bySerial);
    if (serials.isEmpty())
        return false;
    std::stable_sort(serials.begin(), serials.end(),
                     [](const auto &a, const auto &b) { return a.Status < b.Status; });
    const suite::clsbcprint &master = serials.front();
    if (findSerialRow(serialText(master.SysSerial), upperGrid()))
        ShowScanMessage(u"记录重复自动放弃"_s);
    else
        showSerialLine(scannedLine(master));
    return true;
}

// A serial new to the serial master: stored there under the next system number together with
// its serial line.
void frmABCYsImport::takeUnknown(const QString &code)
{
    suite::clsbcprint serial = newSerial();
    serial.IntrSerial = code;
    if (fileNewSerial(serial))
        return;
    // An abandoned serial leaves the last line current, with its defects shown and its first
    // cell at the grid's top left, as a filed one does.
    m_currentRow = upperGrid().maxRows();
    loadLowerLines(m_currentRow);
    if (m_currentRow >= 1)
        showRowAtTop(upperGrid(), m_currentRow);
}

} // namespace captureapp
