#include "frmABCMrimport.h"

#include "RepairParts.h"
#include "SerialRows.h"
#include "app/frame/DocumentWindow.h"
#include "app/shell/WindowRegistry.h"
#include "frmABCCreate.h"
#include "platform/db/Conditions.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::column;
using suite::clsbcprint;

namespace {

// The caption of the after-sales entry, which products recorded by hand carry as base type.
const QString AfterSales = u"售后维修采集(新增)"_s;
constexpr int TwipsPerPixel = 15;
constexpr int DefectGridWidth = 5055;
constexpr int BaseTypeCol = 26;
constexpr int BaseEntryCol = 27;

QHash<QString, QRect> placements()
{
    QHash<QString, QRect> design = qc::placements();
    design.insert(u"gridBcprint"_s, {2640, 1200, 11895, 2655});
    design.insert(u"gridQcList"_s, {2640, 3960, DefectGridWidth, 2295});
    design.insert(u"gridMrlist"_s, {7800, 3960, 6735, 2295});
    design.insert(u"cmdChange"_s, {12240, 840, 1095, 330});
    design.insert(u"chk2"_s, {10800, 600, 1600, 255});
    design.insert(u"cmdAddBarcode"_s, {13440, 0, 1095, 285});
    design.insert(u"cmdAddZJ"_s, {13440, 300, 1095, 285});
    design.insert(u"cmdIn"_s, {13440, 600, 1095, 285});
    design.insert(u"cmdOut"_s, {13440, 900, 1095, 285});
    // The reopened document's user shows at the right of the header, under the options.
    design.insert(u"lbluserid"_s, {10800, 900, 1335, 255});
    return design;
}

void placeAt(QWidget *control, const QString &name)
{
    const QRect twips = placements().value(name);
    control->setObjectName(name);
    control->setGeometry(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel,
                         twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel);
}

// The QC defect columns, their inspection type and verdict lists included, with the repair
// type, picked from its own list, after the cause.
QList<frame::ColumnBinding> defectColumns()
{
    QList<frame::ColumnBinding> columns = qc::defectColumns();
    frame::ColumnBinding repairType =
        column(u"RowFree1"_s, u"维修类型"_s, 10).type(qe::widgets::GridCellType::ComboBox);
    repairType.design.format.items = {u"客责"_s, u"人为"_s, u"运输"_s, u"工艺"_s,
                                      u"电性"_s, u"屏"_s,   u"其他"_s};
    columns.insert(4, repairType);
    return columns;
}

} // namespace

frmABCMrimport::frmABCMrimport(QWidget *parent)
    : QcCaptureWindow({.formName = RepairBaseEntry,
                       .caption = RepairBaseType,
                       .loadsGridLayouts = true,
                       .wheelToArrowKeys = true},
                      {u"gridQcList"_s, 0.8, false, false, u"Aap067"_s, u"t_BcMr"_s, {u"t_BcMr1"_s},
                       placements(),
                       captureLookups(), defectColumns(), false, frame::SerialLocks::SystemNumber,
                       {}, frame::TreeMonths::WhileFlagNotNought,
                       // The header is filled, the server's time read with it, before an empty
                       // window is passed over.
                       frame::EmptyHeaderCheck::AfterFilling,
                       // A serial line's dates are typed as text, read as a date when stored.
                       frame::SerialDates::Text},
                      u"t_BcMr2"_s, parent),
      m_gridMrlist(new qe::widgets::Grid(this)),
      m_parts(new RepairParts(
          *m_gridMrlist,
          // A part typed or scanned into the pane belongs to the serial line the pane shows,
          // also after a click on the header row made line 1 the current one.
          {[this] { return documentNo(); }, [this] { return lowerLinesRow(); },
           [this] { return frame::numericValue(upperGrid().text(lowerLinesRow(), SysSerialCol)); },
           [this](const QString &text) { ShowScanMessage(text); }})),
      m_chk2(new QCheckBox(u"子件允许新增"_s, this))
{
    placeAt(m_gridMrlist, u"gridMrlist"_s);
    placeAt(m_chk2, u"chk2"_s);
    handle(m_gridMrlist, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_gridMrlist, col, row); });
    const std::pair<QString, void (frmABCMrimport::*)()> buttons[] = {
        {u"新增主件"_s, &frmABCMrimport::cmdAddBarcode_Click},
        {u"新增子件"_s, &frmABCMrimport::cmdAddZJ_Click},
        {u"旧件入库"_s, &frmABCMrimport::cmdIn_Click},
        {u"领用出库"_s, &frmABCMrimport::cmdOut_Click}};
    const QString names[] = {u"cmdAddBarcode"_s, u"cmdAddZJ"_s, u"cmdIn"_s, u"cmdOut"_s};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(buttons[i].first, this);
        placeAt(button, names[i]);
        handle(button, &QPushButton::clicked,
               [this, click = buttons[i].second](bool) { (this->*click)(); });
    }
    creator().show();
    // The grids' headers are bold.
    for (qe::widgets::Grid *grid : {&upperGrid(), &lowerGrid(), m_gridMrlist})
        for (int col = 1; col <= grid->maxCols(); ++col)
            grid->setBold(0, col, true);
    resize(14640 / TwipsPerPixel, 7200 / TwipsPerPixel);
}

void frmABCMrimport::hideStockButtons()
{
    for (const char *name : {"cmdOut", "cmdIn", "cmdAddBarcode", "cmdAddZJ"})
        findChild<QPushButton *>(QString::fromLatin1(name))->hide();
}

void frmABCMrimport::resizeEvent(QResizeEvent *event)
{
    QcCaptureWindow::resizeEvent(event);
    // The defect grid keeps its width; the replacement grid beside it takes the rest.
    qe::widgets::Grid &defects = lowerGrid();
    defects.resize(DefectGridWidth / TwipsPerPixel, defects.height());
    m_gridMrlist->setGeometry(m_gridMrlist->x(), defects.y(),
                              std::max(outerSize().width() - m_gridMrlist->x() - 100 / TwipsPerPixel, 1),
                              defects.height());
}

void frmABCMrimport::NodeClick(QTreeWidgetItem *node)
{
    QcCaptureWindow::NodeClick(node);
    if (documentNumber().text().isEmpty())
        m_gridMrlist->setMaxRows(0);
}

void frmABCMrimport::loadLowerLines(int upperRow)
{
    // Each pane tells its own failure (the defect pane's fill traps its own), so a defect pane
    // that cannot be filled leaves the replacement pane to be filled all the same.
    QcCaptureWindow::loadLowerLines(upperRow);
    m_parts->show(upperRow);
}

std::optional<suite::clsBcOitm> frmABCMrimport::genealogyHead(int row, double serial)
{
    if (upperGrid().text(row, BaseTypeCol).trimmed() == AfterSales)
        return std::nullopt;
    return QcCaptureWindow::genealogyHead(row, serial);
}

void frmABCMrimport::addSerialLine(const suite::clsBcOitm &product)
{
    if (findSerialRow(serialText(product.SysSerial), upperGrid()) &&
        !productRepeats().isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    suite::clsBcMr1 line = newSerialLine(product);
    // The line keeps the product's days, not their times.
    for (const qe::Property &p : line.recordType().properties())
        if (p.kind == qe::Kind::Date)
            p.put(line, QVariant::fromValue(
                            qe::OleDate(std::floor(p.get(line).value<qe::OleDate>().days()))));
    fileRepairLine(line);
}

bool frmABCMrimport::fileRepairLine(suite::clsBcMr1 &line)
{
    return showSerialLine(line, [&] {
        CopyQcDefects(line);
        m_parts->copyComponents(line);
        return true;
    });
}

void frmABCMrimport::CopyQcDefects(const suite::clsBcMr1 &line)
{
    // Every QC inspection of the serial; a test number already copied keeps its first line.
    QList<suite::clsBcQc2> found;
    suiterules::clsBusBcQc2().QueryForSql(
        found, suitestore::CaptureFilter{suitestore::SerialKey::number(line.SysSerial)});
    suiterules::clsBusBcMr2 defects;
    for (const suite::clsBcQc2 &qc : found) {
        suite::clsBcMr2 defect;
        copyShared(qc, defect);
        defect.Bco = line.Bco;
        defect.No = line.No;
        defects.AddRecord(defect);
    }
}

void frmABCMrimport::takeUnknown(const QString &code)
{
    if (upperGrid().maxRows() > 0) {
        qe::db::Conditions bySerial;
        bySerial.add(u"F_IntrSerial = ?"_s, {code});
        QList<clsbcprint> parts;
        suiterules::clsBusBcprint().QueryForSql(parts, bySerial);
        if (!parts.isEmpty()) {
            // A scanned part replaces a part of the current line, matched against its parts.
            showCurrentLowerLines();
            m_parts->fitScanned(parts.front(), m_chk2->isChecked());
            return;
        }
    }
    ShowScanMessage(u"产品组件没有生产"_s);
}

void frmABCMrimport::createSerials(qe::widgets::Grid &grid,
                                   std::function<void(int first, int last)> done)
{
    auto *create =
        qobject_cast<frmABCCreate *>(shell::WindowRegistry::instance().window(u"frmABCCreate"_s));
    if (!create)
        return;
    // One serial a time, never a batch.
    create->setSerial({}, {});
    create->box(u"txtQuantity"_s).setText(u"1"_s);
    create->box(u"txtQuantity"_s).setReadOnly(true);
    create->box(u"txtBatchnum"_s).setReadOnly(true);
    create->setSpdBarCode(grid);
    const int before = grid.maxRows();
    // The panel runs this in the handlers' trap once it has closed.
    create->showModalFor(*this, [&grid, before, done = std::move(done)] {
        if (grid.maxRows() > before)
            done(before + 1, grid.maxRows());
    });
}

void frmABCMrimport::cmdAddBarcode_Click()
{
    createSerials(upperGrid(), [this](int first, int last) {
        for (int row = first; row <= last; ++row) {
            upperGrid().setText(row, DirectionCol, u"0"_s);
            upperGrid().setText(row, BaseTypeCol, windowTitle());
            upperGrid().setText(row, BaseEntryCol, RepairBaseEntry);
            if (!AddMainSerial(row))
                return;
        }
    });
}

bool frmABCMrimport::AddMainSerial(int row)
{
    qe::widgets::Grid &g = upperGrid();
    if (documentNumber().text().trimmed().isEmpty()) {
        if (!SaveCaptureHeader(true)) {
            g.setMaxRows(row - 1);
            return false;
        }
        tree().setEnabled(false);
    }
    suite::clsBcMr1 line;
    readSerialRow(g, row, line, false);
    line.Bco = documentNo();
    line.No = frame::int16Value(row);
    line.SysSerial = frame::numericValue(g.text(row, SysSerialCol));
    line.LineNum = frame::int16Value(row);
    line.Status = 1;
    line.Direction = 0;
    line.BaseNum = qe::numberText(frame::numericValue(g.text(row, BaseNumCol)));
    line.BaseLinNum = frame::int16Value(frame::numericValue(g.text(row, BaseLinNumCol)));
    writeLineRow(g, row, line);
    // The line with its defects and parts, or nothing: a line number another workstation
    // stored meanwhile keeps them from going under that workstation's line.
    return fileRepairLine(line);
}

void frmABCMrimport::cmdAddZJ_Click()
{
    if (upperGrid().maxRows() == 0) {
        say(u"没有主件不能增加子件，请先增加主件"_s);
        return;
    }
    // The part becomes a line of the current serial line, numbered after its parts.
    showCurrentLowerLines();
    createSerials(*m_gridMrlist, [this](int first, int last) {
        for (int row = first; row <= last && upperGrid().maxRows() > 0; ++row) {
            qe::db::Conditions bySerial;
            bySerial.add(u"F_IntrSerial = ?"_s, {m_gridMrlist->text(row, 4).trimmed()});
            QList<clsbcprint> parts;
            suiterules::clsBusBcprint().QueryForSql(parts, bySerial);
            if (parts.isEmpty())
                continue;
            if (documentNumber().text().trimmed().isEmpty())
                say(u"没有扫描单号，没有主件错误"_s);
            else {
                m_parts->addMadePart(parts.front(), row);
                // The serial grid's cursor goes back to the line the part was added to.
                upperGrid().setActiveCell(lowerLinesRow(), SysSerialCol);
            }
            return;
        }
    });
}

void frmABCMrimport::openStockDocument(const QString &window)
{
    const QString number = documentNumber().text().trimmed();
    if (number.isEmpty()) {
        say(u"没有明细资料，请检查"_s);
        return;
    }
    frame::DocumentWindow::addReferenced(window, u"SHWX"_s + number);
}

} // namespace captureapp
