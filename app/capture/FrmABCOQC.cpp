#include "FrmABCOQC.h"

#include "platform/widgets/Grid.h"

#include <QLabel>

namespace captureapp {

using namespace Qt::StringLiterals;

namespace {

QHash<QString, QRect> shippingPlacements()
{
    QHash<QString, QRect> design = qc::placements();
    design.insert(u"chk1"_s, {10800, 480, 1455, 255});
    return design;
}

} // namespace

FrmABCOQC::FrmABCOQC(QWidget *parent)
    : QcCaptureWindow({u"FrmABCOQC"_s,
                       u"出货检验(出货备货)"_s,
                       {},
                       true},
                      u"Aap071"_s, u"t_BcOqc"_s, u"t_BcOqc2"_s, parent, shippingPlacements(),
                      frame::SerialLocks::SystemNumber,
                      // Only the approval flag 1 lists more than today's month.
                      frame::TreeMonths::OnlyForFlagOne,
                      // The header, its server time read, is filled before an empty window is
                      // passed over.
                      frame::EmptyHeaderCheck::AfterFilling)
{
    findChild<QLabel *>(u"Label2"_s)->setText(u"出货单号"_s);
    qc::setTabOrder(*this,
                    {u"gridQcList"_s, u"gridBcprint"_s, u"chk1"_s, u"picErrstr"_s, u"cbogx"_s,
                     u"txtMo"_s, u"txtBarCode"_s, u"txtBCo"_s, u"cmdChange"_s, u"cbosb"_s,
                     u"cbobm"_s, u"Command1"_s, u"tvwBcView"_s, u"txtMOQuantity"_s});
    qc::designGrids(
        *this,
        {{20, 28, 29},
         {{6, 12.75}, {17, 9}, {22, 9}, {23, 8.75}, {24, 8.5}, {25, 8.5}, {27, 11}, {33, 8}}});
    qc::designInspectionFrame(*this);
    resize(13485 / 15, 6330 / 15);
}

// The product as a closed serial line of this inspection, and its serial master row consumed
// with this inspection as its base document, together.
void FrmABCOQC::addSerialLine(const suite::clsBcOitm &product)
{
    if (findSerialRow(serialText(product.SysSerial), upperGrid()) &&
        !productRepeats().isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    suite::clsBcOqc1 line = newSerialLine(product);
    line.Status = 2;
    line.BaseType = u"出货检验"_s;
    line.BaseEntry = u"FrmABcOQC"_s;
    line.BaseNum = serialText(documentNo());
    line.BaseLinNum = line.No;
    // The serial master is filed under the line as it was numbered when stored.
    showSerialLine(line, [&] {
        suite::clsbcprint master = masterFiledUnder(line, product.SysSerial, line);
        return suiterules::clsBusBcprint().UpdateRecord(master, u"0"_s) == 1;
    });
}

} // namespace captureapp
