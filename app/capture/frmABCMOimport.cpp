#include "frmABCMOimport.h"

#include "CaptureLookups.h"
#include "ScannedLine.h"
#include "SerialRows.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Conditions.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace captureapp {

using namespace Qt::StringLiterals;
using suite::clsbcprint;

namespace {

const QString BaseType = u"生产数据采集"_s;
const QString BaseEntry = u"frmABCMOimport"_s;

QHash<QString, QRect> placements()
{
    return {{u"tvwBcView"_s, {0, 0, 2295, 6255}},
            {u"Label1"_s, {2400, 0, 495, 255}},
            {u"cbogx"_s, {2880, 0, 1095, 315}},
            {u"lblGxname"_s, {4080, 0, 2055, 255}},
            {u"Label11"_s, {2400, 360, 495, 255}},
            {u"cbobm"_s, {2880, 360, 1095, 315}},
            {u"lblBmname"_s, {4080, 360, 2055, 255}},
            {u"Label12"_s, {2400, 720, 495, 255}},
            {u"cbosb"_s, {2880, 720, 1095, 315}},
            {u"lblSbname"_s, {4080, 720, 2055, 255}},
            {u"Label2"_s, {6240, 0, 735, 255}},
            {u"txtMo"_s, {7080, 0, 1935, 285}},
            {u"txtMOQuantity"_s, {9120, 0, 1215, 285}},
            {u"Label3"_s, {6240, 480, 735, 255}},
            {u"txtBarCode"_s, {7080, 480, 3255, 285}},
            {u"Label4"_s, {10440, 30, 735, 255}},
            {u"txtBCo"_s, {11280, 0, 1815, 285}},
            {u"chk1"_s, {10440, 240, 1455, 255}},
            {u"chk2"_s, {10440, 480, 1455, 255}},
            {u"lbluserid"_s, {10560, 360, 735, 15}},
            {u"chkBC"_s, {7200, 840, 1095, 255}},
            {u"cmdChange"_s, {12000, 720, 1095, 375}},
            {u"gridBcprint"_s, {2400, 1080, 10695, 2895}},
            {u"gridMoList"_s, {2400, 4080, 10695, 2175}},
            {u"picErrstr"_s, {2760, 960, 6975, 2175}}};
}

// A line made from a serial of the serial master as its row shows it, filed under this window.
template <class Line> Line lineOf(const clsbcprint &serial, double document, int no, int lineNum)
{
    Line line;
    copyShared(serial, line);
    asRowShowsIt(line);
    line.BaseType = BaseType;
    line.BaseEntry = BaseEntry;
    line.BaseNum = QString();
    line.BaseLinNum = 0;
    line.Bco = document;
    line.No = frame::int16Value(no);
    line.LineNum = frame::int16Value(lineNum);
    return line;
}

} // namespace

frmABCMOimport::frmABCMOimport(QWidget *parent)
    : SerialCaptureWindow({.formName = u"frmABCMOimport"_s,
                           .caption = u"生产数据采集"_s,
                           .loadsGridLayouts = true,
                           .wheelToArrowKeys = true},
                          {u"gridMoList"_s, 0.8, true, true, u"Aap065"_s, u"t_BcMo"_s, {u"t_BcMo1"_s, u"t_BcOitm"_s},
                           placements(),
                           captureLookups(), {}, false, frame::SerialLocks::KeysOnlyBaseHidden,
                           {frame::SerialColumns}},
                          parent),
      m_chk3(new QCheckBox(u"子件自动添加"_s, this))
{
    m_chk3->setObjectName(u"chk3"_s);
    lowerGrid().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    handle(&lowerGrid(), &qe::widgets::Grid::changed,
           [this](int col, int row) { componentChanged(col, row); });
    // A double-click on a component row's header corrects that row.
    handle(lowerGrid().verticalHeader(), &QHeaderView::sectionDoubleClicked,
           [this](int section) { updateComponentRow(section + 1); });
    m_chk3->setGeometry(10440 / 15, 720 / 15, 1455 / 15, 255 / 15);
    resize(13110 / 15, 6270 / 15);
}

qint16 frmABCMOimport::addHeader(qe::Record &header)
{
    qint16 added = 0;
    const qint16 stored = qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        // Inside the transaction an error ends the work on its own, so an add that answers
        // other than 1 found the number taken, in t_BcMo or in its twin, which the
        // component-list window numbers its documents in: the number passes to the next.
        added = 0;
        if (suiterules::clsBusBcMo().AddRecord(static_cast<suite::clsBcMo &>(header)) != 1) {
            added = frame::NumberTakenMeanwhile;
            return 2;
        }
        // The twin takes its own reading of the server's clock as its creation time.
        suite::clsBcMoBK twin;
        copyShared(header, twin);
        twin.CreateDate = qe::db::GetServerTime();
        added = suiterules::clsBusBcMoBK().AddRecord(twin) == 1 ? 1 : frame::NumberTakenMeanwhile;
        return added == 1 ? 1 : 2;
    });
    // Whatever was refused takes the header back with it.
    return stored == 1 ? 1 : added == frame::NumberTakenMeanwhile ? added : 0;
}

void frmABCMOimport::updateHeader(qe::Record &header)
{
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        SerialCaptureWindow::updateHeader(header);
        suite::clsBcMoBK twin;
        copyShared(header, twin);
        suiterules::clsBusBcMoBK().UpdateRecord(twin, documentNumber().text());
        return 1;
    });
}

void frmABCMOimport::documentShown()
{
    m_referenceComponentCount = lowerLineCount(1);
}

void frmABCMOimport::ProcessScanKey(const QString &code)
{
    // The first scan of a new document numbers it, also when the scan is then refused; a
    // document that could not be numbered takes no scan.
    if (documentNumber().text().trimmed().isEmpty()) {
        if (!SaveCaptureHeader(true))
            return;
        tree().setEnabled(false);
    }
    qe::db::Conditions bySerial;
    bySerial.add(u"F_IntrSerial = ?"_s, {code});
    QList<clsbcprint> serials;
    suiterules::clsBusBcprint().QueryForSql(serials, bySerial);
    if (serials.isEmpty()) {
        if (m_chk3->isChecked())
            AutoCreateSerial(code);
        else
            ShowScanMessage(u"不能识别自动放弃"_s);
        return;
    }
    // The product row the scan is judged against is the grid's current cell from here on.
    const int reference = m_currentRow != 0 ? m_currentRow : upperGrid().maxRows();
    upperGrid().setActiveCell(reference, ItemCodeCol);
    if (upperGrid().maxRows() == 0 ||
        upperGrid().text(reference, ItemCodeCol).trimmed() == serials.front().ItemCode)
        ScanProduct(serials.front());
    else
        ScanComponent(serials.front());
}

void frmABCMOimport::ScanProduct(const clsbcprint &serial)
{
    if (findSerialRow(serialText(serial.SysSerial), upperGrid()) && !productRepeats().isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    const int row = upperGrid().maxRows() + 1;
    auto line = lineOf<suite::clsBcMo1>(serial, documentNo(), row, row);
    // Product line 1 is the reference; a later line is flagged until its components match.
    line.Direction = row == 1 ? 0 : 1;
    // The document's product line and the head of the product's genealogy, together. A line
    // number another workstation stored meanwhile passes to the next.
    fileNewLine(
        row, line,
        [&] {
            suite::clsBcOitm head;
            copyShared(line, head);
            return suiterules::clsBusBcMo1().AddRecord(line) == 1 &&
                   suiterules::clsBusBcOitm().AddRecord(head) == 1;
        },
        ScannedDates::AsStored, {u"No"_s, u"LineNum"_s});
}

void frmABCMOimport::ScanComponent(clsbcprint serial)
{
    showCurrentLowerLines();
    if (findSerialRow(serialText(serial.SysSerial), lowerGrid()) &&
        !componentRepeats()->isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        loadLowerLines(m_currentRow);
        return;
    }
    qe::widgets::Grid &grid = lowerGrid();
    const int row = grid.maxRows() > 0 && grid.text(grid.maxRows(), SysSerialCol).isEmpty()
                        ? grid.maxRows()
                        : grid.maxRows() + 1;
    if (serial.Status == 2)
        ShowScanMessage(u"重复引用"_s);
    bindComponent(serial, row);
}

bool frmABCMOimport::storeComponent(clsbcprint &serial, int row, const suite::clsBcMo2 &model)
{
    auto line = lineOf<suite::clsBcMo2>(serial, documentNo(), m_currentRow, row);
    // Numbered after the product's components, another workstation's of this moment included.
    line.LineNum =
        takeLineNumber({u"t_BcMo2"_s, u"t_Bcitm1"_s}, u"F_LineNum"_s, row, {{u"F_No"_s, line.No}});
    // The serial is consumed: taken into this product.
    line.Status = 2;
    serial.Status = 2;
    suite::clsBcitm1 genealogy;
    copyShared(line, genealogy);
    qe::widgets::Grid &grid = lowerGrid();
    grid.setMaxRows(std::max(grid.maxRows(), row));
    // The row shows no base document; the component line of a created serial keeps its
    // model's, shown once the components are listed again from storage.
    writeScannedRow(grid, row, line);
    line.BaseNum = model.BaseNum;
    line.BaseLinNum = model.BaseLinNum;
    return suiterules::clsBusBcMo2().AddRecord(line) == 1 &&
           suiterules::clsBusBcitm1().AddRecord(genealogy) == 1 &&
           suiterules::clsBusBcprint().UpdateRecord(serial, serialText(serial.SysSerial)) == 1;
}

void frmABCMOimport::bindComponent(clsbcprint &serial, int row)
{
    // A line another workstation filed under this number meanwhile consumes nothing and flags
    // nothing; a flag that cannot be stored files no component.
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        if (!storeComponent(serial, row))
            return 2;
        countComponent(row);
        return 1;
    });
    loadLowerLines(m_currentRow);
}

void frmABCMOimport::countComponent(int row)
{
    if (m_currentRow == 1)
        m_referenceComponentCount = qint16(lowerGrid().maxRows());
    else
        flagProduct(m_currentRow, row);
}

void frmABCMOimport::flagProduct(int productRow, int componentCount)
{
    storeDirection(productRow, componentCount == m_referenceComponentCount ? 0 : 1);
    m_currentRow = productRow;
}

std::optional<suite::clsBcOitm> frmABCMOimport::genealogyHead(int row, double serial)
{
    suite::clsBcOitm head;
    head.Bco = documentNo();
    head.No = qint16(row);
    suiterules::clsBusBcOitm().QueryByNo(head);
    head.SysSerial = serial;
    return head;
}

void frmABCMOimport::updateComponentRow(int row)
{
    if (row < 1)
        return;
    qe::widgets::Grid &grid = lowerGrid();
    grid.setActiveCell(row, SysSerialCol);
    // Only an empty system number is none; one of blanks is corrected all the same.
    if (grid.text(row, SysSerialCol).isEmpty())
        return;
    auto *update =
        qobject_cast<frmABCUpdate *>(shell::WindowRegistry::instance().window(u"frmABCUpdate1"_s));
    if (!update)
        return;
    update->setSpdBarCode(grid);
    update->setRow(row);
    // Copied once the window has closed, whichever way: after "取消" or the close box the row
    // is stored as it stands.
    update->updateRowsFor(*this, [this](int first, int) { storeComponentPosition(first); });
}

void frmABCMOimport::storeComponentPosition(int row)
{
    qe::widgets::Grid &grid = lowerGrid();
    // Each product's component keeps its own serial and base document.
    const auto keepIdentity = [](const qe::Record &from, qe::Record &to) {
        for (const char *p : {"SysSerial", "IntrSerial", "SuppSerial", "BaseNum", "BaseLinNum"})
            qe::putProperty(to, QString::fromLatin1(p),
                            qe::getProperty(from, QString::fromLatin1(p)));
    };
    // The row over the line it shows, of the product whose components the grid shows: a date
    // the row leaves blank is that line's in every component line, the empty date in the
    // genealogy lines and the serial masters.
    suite::clsBcMo2 model;
    model.Bco = documentNo();
    model.No = frame::int16Value(lowerLinesRow());
    model.LineNum = frame::int16Value(frame::numericValue(grid.text(row, LineNumCol)));
    suiterules::clsBusBcMo2 lines;
    lines.QueryByLineNum(model);
    readSerialRow(grid, row, model, true);
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        suiterules::clsBusBcitm1 genealogy;
        suiterules::clsBusBcprint serials;
        for (int product = 1; product <= upperGrid().maxRows(); ++product) {
            suite::clsBcMo2 stored;
            stored.Bco = documentNo();
            stored.No = frame::int16Value(product);
            stored.LineNum = frame::int16Value(row);
            if (lines.QueryByLineNum(stored) != 1)
                continue;
            suite::clsBcMo2 line = model;
            line.No = stored.No;
            line.LineNum = stored.LineNum;
            keepIdentity(stored, line);
            lines.UpdateRecord(line, documentNumber().text());
            suite::clsBcitm1 component;
            copyShared(line, component);
            readSerialRow(grid, row, component, true, BlankDate::Emptied);
            keepIdentity(stored, component);
            component.LineNum = stored.LineNum;
            genealogy.UpdateRecord(component, documentNumber().text());
            // A component whose serial master is gone is written all the same, and its
            // update says that it found no row.
            clsbcprint master;
            master.SysSerial = stored.SysSerial;
            serials.QueryByID(master);
            const clsbcprint before = master;
            readSerialRow(grid, row, master, true, BlankDate::Emptied);
            keepIdentity(before, master);
            master.LineNum = 0;
            serials.UpdateRecord(master, serialText(master.SysSerial));
        }
        return 1;
    });
    // The row keeps what the dialog wrote into it; the other products show the change when
    // their components are listed again.
}

void frmABCMOimport::componentChanged(int col, int row)
{
    lowerLineChanged(col, row, copyShared, [this, row](const suite::clsBcMo2 &line) {
        suite::clsBcitm1 component;
        copyShared(line, component);
        // A date the row leaves blank is the empty date in the genealogy line.
        readSerialRow(lowerGrid(), row, component, true, BlankDate::Emptied);
        suiterules::clsBusBcitm1().UpdateRecord(component, documentNumber().text());
    });
}

void frmABCMOimport::AutoCreateSerial(const QString &code)
{
    // A component needs a product to belong to.
    if (m_currentRow < 1) {
        ShowScanMessage(u"不能识别自动放弃"_s);
        return;
    }
    showCurrentLowerLines();
    const int row = lowerGrid().maxRows() + 1;
    // The component at the same place in product line 1 is the model of the new one.
    suite::clsBcMo2 model;
    if (m_currentRow > 1) {
        model.Bco = documentNo();
        model.No = 1;
        model.LineNum = qint16(row);
        suiterules::clsBusBcMo2().QueryByLineNum(model);
    }
    clsbcprint serial;
    copyShared(model, serial);
    asRowShowsIt(serial);
    serial.BaseNum = QString();
    serial.BaseLinNum = 0;
    serial.IntrSerial = code;
    serial.Quantity = 1;
    serial.Status = 2;
    serial.Direction = 0;
    serial.LineNum = 0;
    serial.CreateDate = qe::OleDate::fromDate(shell::GetServerDate().toDate());
    serial.BaseType = BaseType;
    serial.BaseEntry = BaseEntry;
    // The serial, its component line, its genealogy line and the product's flag, together;
    // refused when the serial number, or the batch number for the item, is taken. A created
    // component, like an abandoned one, leaves the last product's components shown.
    storeNewSerial(serial, [&] {
        if (!storeComponent(serial, row, model))
            return false;
        countComponent(row);
        return true;
    });
    loadLowerLines(upperGrid().maxRows());
}

} // namespace captureapp
