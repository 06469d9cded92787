#include "frmABcOitm.h"

#include "CaptureLookups.h"
#include "ScannedLine.h"
#include "app/frame/NumericText.h"
#include "platform/db/Conditions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <QCheckBox>

namespace captureapp {

namespace {

QHash<QString, QRect> placements()
{
    return {{QStringLiteral("tvwBcView"), {0, 0, 2295, 6255}},
            {QStringLiteral("Label1"), {2400, 0, 495, 255}},
            {QStringLiteral("cbogx"), {2880, 0, 1095, 315}},
            {QStringLiteral("lblGxname"), {4080, 0, 2055, 255}},
            {QStringLiteral("Label11"), {2400, 360, 495, 255}},
            {QStringLiteral("cbobm"), {2880, 360, 1095, 315}},
            {QStringLiteral("lblBmname"), {4080, 360, 2055, 255}},
            {QStringLiteral("Label12"), {2400, 720, 495, 255}},
            {QStringLiteral("cbosb"), {2880, 720, 1095, 315}},
            {QStringLiteral("lblSbname"), {4080, 720, 2055, 255}},
            {QStringLiteral("Label2"), {6240, 0, 735, 255}},
            {QStringLiteral("txtMo"), {7080, 0, 1935, 285}},
            {QStringLiteral("txtMOQuantity"), {9120, 0, 1215, 285}},
            {QStringLiteral("Label3"), {6240, 480, 735, 255}},
            {QStringLiteral("txtBarCode"), {7080, 480, 3255, 285}},
            {QStringLiteral("Label4"), {10440, 30, 735, 255}},
            {QStringLiteral("txtBCo"), {11280, 0, 1815, 285}},
            {QStringLiteral("chk1"), {10440, 480, 1455, 255}},
            {QStringLiteral("chk2"), {10440, 720, 1455, 255}},
            {QStringLiteral("lbluserid"), {10560, 360, 735, 15}},
            {QStringLiteral("chkBC"), {7200, 840, 1095, 255}},
            {QStringLiteral("cmdChange"), {12000, 720, 1095, 375}},
            {QStringLiteral("gridBcprint"), {2400, 1080, 10695, 2895}},
            {QStringLiteral("gridMoList"), {2400, 4080, 10695, 2175}},
            {QStringLiteral("picErrstr"), {2760, 960, 6975, 2175}}};
}

const QString BaseType = QStringLiteral("产品组件清单");
const QString BaseEntry = QStringLiteral("frmABcOitm");

} // namespace

frmABcOitm::frmABcOitm(QWidget *parent)
    : SerialCaptureWindow({.formName = QStringLiteral("frmABcOitm"),
                           .caption = QStringLiteral("产品组件清单"),
                           .loadsGridLayouts = true,
                           .wheelToArrowKeys = true},
                          {QStringLiteral("gridMoList"), 0.8, true, true, QStringLiteral("Aap070"),
                           QStringLiteral("t_BcMoBK"), {QStringLiteral("t_BcOitm")}, placements(),
                           captureLookups(), {}, false, frame::SerialLocks::Designed, {},
                           frame::TreeMonths::WhileFlagNotNought,
                           // The header is filled, the server's time read with it, before an
                           // empty window is passed over.
                           frame::EmptyHeaderCheck::AfterFilling},
                          parent)
{
    resize(13125 / 15, 6285 / 15);
    lowerGrid().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    handle(&lowerGrid(), &qe::widgets::Grid::changed,
           [this](int col, int row) { componentChanged(col, row); });
    // A click on a component row goes to its system number.
    handle(&lowerGrid(), &qe::widgets::Grid::cellClicked, [this](int, int row) {
        if (row >= 1)
            lowerGrid().setActiveCell(row, SysSerialCol);
    });
}

void frmABcOitm::componentChanged(int col, int row)
{
    // The component line is itself the genealogy row: nothing is stored beside it.
    lowerLineChanged(col, row, copySerial, [](const suite::clsBcitm1 &) {});
}

void frmABcOitm::documentShown()
{
    m_referenceComponentCount = lowerLineCount(1);
}

void frmABcOitm::ProcessScanKey(const QString &code)
{
    if (documentNumber().text().trimmed().isEmpty()) {
        qe::ui::msgBox(QStringLiteral("请选择现有单据"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return;
    }
    qe::db::Conditions bySerial;
    bySerial.add(QStringLiteral("F_IntrSerial = ?"), {code});
    QList<suite::clsbcprint> serials;
    suiterules::clsBusBcprint().QueryForSql(serials, bySerial);
    if (serials.isEmpty()) {
        ShowScanMessage(QStringLiteral("不能识别自动放弃"));
        return;
    }
    const int reference = m_currentRow != 0 ? m_currentRow : upperGrid().maxRows();
    if (upperGrid().maxRows() == 0 ||
        upperGrid().text(reference, ItemCodeCol).trimmed() == serials.front().ItemCode)
        AddProductLine(serials.front());
    else
        AddComponentLine(serials.front(), m_currentRow);
}

void frmABcOitm::AddProductLine(const suite::clsbcprint &serial)
{
    if (findSerialRow(serialText(serial.SysSerial), upperGrid()) && !productRepeats().isChecked()) {
        ShowScanMessage(QStringLiteral("记录重复自动放弃"));
        return;
    }
    const int row = upperGrid().maxRows() + 1;
    auto line = lineOf<suite::clsBcOitm>(serial, row, row);
    // Product line 1 is the reference; a later line is flagged until its components match.
    line.Direction = row == 1 ? 0 : 1;
    // A line number another workstation stored meanwhile passes to the next.
    fileNewLine(
        row, line, [&] { return suiterules::clsBusBcOitm().AddRecord(line) == 1; },
        ScannedDates::AsStored, {QStringLiteral("No"), QStringLiteral("LineNum")});
}

void frmABcOitm::AddComponentLine(suite::clsbcprint serial, int productLine)
{
    showCurrentLowerLines();
    if (findSerialRow(serialText(serial.SysSerial), lowerGrid()) &&
        !componentRepeats()->isChecked()) {
        ShowScanMessage(QStringLiteral("记录重复自动放弃"));
        return;
    }
    qe::widgets::Grid &grid = lowerGrid();
    const int row = grid.maxRows() > 0 && grid.text(grid.maxRows(), SysSerialCol).isEmpty()
                        ? grid.maxRows()
                        : grid.maxRows() + 1;
    auto line = lineOf<suite::clsBcitm1>(serial, productLine, row);
    line.Direction = 0;
    if (serial.Status == 2)
        ShowScanMessage(QStringLiteral("重复引用"));
    // The serial is consumed: taken into this product.
    line.Status = 2;
    serial.Status = 2;
    grid.setMaxRows(std::max(grid.maxRows(), row));
    writeScannedRow(grid, row, line);
    // The component line, the consumed serial and the product's flag with its serial master,
    // together: a line another workstation stored under this number meanwhile consumes nothing
    // and flags nothing.
    const int product = m_currentRow;
    const bool filed =
        qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            // Numbered after the product's components, another workstation's included.
            line.LineNum = takeLineNumber({QStringLiteral("t_Bcitm1")}, QStringLiteral("F_LineNum"),
                                          row, {{QStringLiteral("F_No"), line.No}});
            if (suiterules::clsBusBcitm1().AddRecord(line) != 1 ||
                suiterules::clsBusBcprint().UpdateRecord(serial, serialText(serial.SysSerial)) !=
                    1)
                return 2;
            if (product != 1)
                flagProduct(product != 0 ? product : upperGrid().maxRows(), row);
            return 1;
        }) == 1;
    if (filed && product == 1)
        m_referenceComponentCount = frame::int16Value(grid.maxRows());
    loadLowerLines(m_currentRow);
}

template <class Line> Line frmABcOitm::lineOf(const suite::clsbcprint &serial, int no, int lineNum)
{
    Line line;
    copySerial(serial, line);
    asRowShowsIt(line);
    line.BaseType = BaseType;
    line.BaseEntry = BaseEntry;
    line.Bco = documentNo();
    line.No = frame::int16Value(no);
    line.LineNum = frame::int16Value(lineNum);
    return line;
}

void frmABcOitm::flagProduct(int productRow, int componentCount)
{
    // The product row stored whole with its flag, as a change of its 方向 cell stores it.
    storeDirection(productRow, componentCount == m_referenceComponentCount ? 0 : 1);
}

} // namespace captureapp
