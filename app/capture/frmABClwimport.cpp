#include "frmABClwimport.h"

#include "ScanOrderPanel.h"
#include "SerialRows.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <utility>

namespace captureapp {

using namespace Qt::StringLiterals;
using suitestore::CaptureFilter;
using suitestore::SerialColumn;
using suitestore::SerialKey;

namespace {

enum Column {
    IntrSerialCol = 4,
    ItemNameCol = 8,
    ItemTypeCol = 9,
    QuantityCol = 12,
    CreateDateCol = 21,
    BaseTypeCol = 26,
    BaseEntryCol = 27,
    FreeFieldCol = 30,
};
const QString BaseType = u"内外条码对应关系"_s;
// Production line, grade, type, specification and model: a line takes row 1's where it has
// none.
constexpr int DefaultedFreeFields = 5;
constexpr int TwipsPerPixel = 15;

// A field of the outside barcode lines that a scan is sought in, with its grid column.
struct OutsideField {
    int col;
    SerialColumn column;
    bool newestFirst;
};
// In the order they are sought: a code is the unit's own serial before it is anything else.
constexpr OutsideField OutsideFields[] = {{4, SerialColumn::IntrSerial, false},
                                          {6, SerialColumn::SuppSerial, true},
                                          {3, SerialColumn::Batchnum, true},
                                          {5, SerialColumn::BatchId, true},
                                          {7, SerialColumn::ItemCode, true}};

QList<suite::clsBcwl1> outsideLines(const OutsideField &field, const QString &code)
{
    CaptureFilter filter;
    filter.serial = SerialKey::code(field.column, code);
    filter.sought = CaptureFilter::Sought::InRow;
    filter.newestSerialFirst = field.newestFirst;
    QList<suite::clsBcwl1> lines;
    suiterules::clsBusBcwl1().QueryForSql(lines, filter);
    return lines;
}

void placeTwips(QWidget &control, const QRect &twips)
{
    control.setGeometry(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel,
                        twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel);
}

} // namespace

frmABClwimport::frmABClwimport(QWidget *parent)
    : IncomingCaptureWindow({u"frmABClwimport"_s,
                             u"内外条码对应关系(自组 屏+玻璃)"_s,
                             {},
                             true},
                            u"Aap064"_s, u"t_Bclw"_s, u"t_Bclw2"_s, BaseType, parent),
      m_scanOrder(new ScanOrderPanel(this)), m_opt1(new QRadioButton(u"外来扫描"_s)),
      m_opt2(new QRadioButton(u"来源打印"_s))
{
    auto *source = new QGroupBox(this);
    source->setObjectName(u"Frame1"_s);
    auto *options = new QHBoxLayout(source);
    options->setContentsMargins(4, 0, 4, 0);
    m_opt2->setObjectName(u"Opt2"_s);
    m_opt1->setObjectName(u"Opt1"_s);
    options->addWidget(m_opt2);
    options->addWidget(m_opt1);
    m_opt2->setChecked(true);
    placeTwips(*source, {8640, 780, 2295, 420});
    // The design's "扫描顺序" opens the scan order here.
    auto *order = findChild<QPushButton *>(u"Command1"_s);
    order->setObjectName(u"cmdsmsx"_s);
    order->show();
    handle(order, &QPushButton::clicked, [this](bool) {
        m_scanOrder->show();
        m_scanOrder->raise();
    });
    placeTwips(*m_scanOrder, {3480, 1320, 3615, 2655});
    m_scanOrder->confirm();
    qc::designGrids(*this, {{20, 23, 24, 25, 26, 27, 28, 29}, {}});
}

void frmABClwimport::clearHeader()
{
    workOrder().clear();
    pendingNote()->clear();
    documentNumber().clear();
    scanBox().clear();
}

void frmABClwimport::dropWaitingLine()
{
    if (m_waitingRow == 0)
        return;
    const double document = documentNo();
    const int no = std::exchange(m_waitingRow, 0);
    // The defects typed for a line that waited for its fields and was never filed go with it,
    // so that no later line of that number inherits them; those of a line another workstation
    // filed under the number stay.
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        qe::db::Connection::ofThread().exec(
            {u"delete from t_Bclw2 where F_Bco = ? and F_No = ? and not exists "
             "(select 1 from t_Bclw1 where t_Bclw1.F_Bco = t_Bclw2.F_Bco and "
             "t_Bclw1.F_No = t_Bclw2.F_No)"_s,
             {document, no}});
        return 1;
    });
}

void frmABClwimport::closeEvent(QCloseEvent *event)
{
    dropWaitingLine();
    IncomingCaptureWindow::closeEvent(event);
}

void frmABClwimport::NodeClick(QTreeWidgetItem *node)
{
    dropWaitingLine();
    IncomingCaptureWindow::NodeClick(node);
}

void frmABClwimport::loadLowerLines(int upperRow)
{
    qe::widgets::Grid &g = upperGrid();
    if (upperRow >= 1 && upperRow <= g.maxRows() && g.activeRow() != upperRow)
        g.setActiveCell(upperRow, std::max(g.activeCol(), 1));
    IncomingCaptureWindow::loadLowerLines(upperRow);
}

void frmABClwimport::ProcessScanKey(const QString &code)
{
    m_scan = code;
    const auto handled = qScopeGuard([this] { m_scan.clear(); });
    IncomingCaptureWindow::ProcessScanKey(code);
}

bool frmABClwimport::takeSerial(const QString &code)
{
    qe::widgets::Grid &g = upperGrid();
    const int last = g.maxRows();
    // Every scan puts the cursor on the last line first, whatever becomes of the scan.
    g.setActiveCell(last, std::max(g.activeCol(), 1));
    if (const int col = m_scanOrder->firstEmptyColumn(g, last)) {
        g.setActiveCell(last, col);
        g.setText(last, col, code);
        serialLineChanged(col, last);
        return true;
    }
    // The last line is complete: a serial a source knows starts the next.
    if (!m_opt1->isChecked()) {
        if (!m_scanOrder->boxSet(IntrSerialCol))
            return false;
        const QList<suite::clsbcprint> found = printedSerials(code);
        if (found.isEmpty())
            return false;
        m_matchCol = IntrSerialCol;
        writeFoundLine(found.front(), last + 1, true);
        return true;
    }
    for (const OutsideField &field : OutsideFields) {
        if (!m_scanOrder->boxSet(field.col))
            continue;
        const QList<suite::clsBcwl1> found = outsideLines(field, code);
        if (found.isEmpty())
            continue;
        m_matchCol = field.col;
        // The line is filed without a system number, also when the barcode completes it: its
        // serial comes when a change of its row stores it.
        writeFoundLine(found.front(), last + 1, false);
        return true;
    }
    return false;
}

void frmABClwimport::takeUnknown(const QString &code)
{
    StartLineFromScan(code, m_scanOrder->firstColumn());
}

void frmABClwimport::StartLineFromScan(const QString &code, int col)
{
    core::clsEItem item;
    if (col == ItemCodeCol) {
        item.ItemNo = code;
        engrules::clsBusEItem().QueryByItemNo(item);
        if (item.ItemName.trimmed().isEmpty()) {
            say(u"物料编码错误，请重新输入"_s);
            return;
        }
    }
    qe::widgets::Grid &g = upperGrid();
    if (m_scanOrder->fieldCount() >= 2) {
        // The line waits in the grid for its other fields; nothing is stored before.
        const int row = g.maxRows() + 1;
        g.setMaxRows(row);
        m_waitingRow = row;
        g.setText(row, LineNumCol, u"0"_s);
        g.setText(row, col, code);
        if (col == ItemCodeCol) {
            g.setText(row, ItemNameCol, item.ItemName);
            g.setText(row, ItemTypeCol, item.ChildType);
        }
        showRowAtTop(g, row);
        return;
    }
    suite::clsbcprint serial = newSerial();
    qe::putProperty(serial, serialProperty(col), code);
    serial.ItemName = item.ItemName;
    serial.ItemType = item.ChildType;
    fileNewSerial(serial);
}

bool frmABClwimport::listedElsewhere(int col, const QString &code, int row)
{
    qe::widgets::Grid &g = upperGrid();
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (r == row || g.text(r, col).trimmed() != code)
            continue;
        showRowAtTop(g, r);
        m_currentRow = r;
        loadLowerLines(r);
        return true;
    }
    return false;
}

bool frmABClwimport::writeFoundLine(const qe::Record &source, int row, bool ownPrint)
{
    qe::widgets::Grid &g = upperGrid();
    // A row showing the source's system number lists it already; for an outside barcode that
    // is the number of its outside line.
    if (listedElsewhere(SysSerialCol,
                        serialText(qe::getProperty(source, u"SysSerial"_s).toDouble()), row)) {
        scanBox().clear();
        ShowScanMessage(u"记录重复自动放弃"_s);
        return false;
    }
    suite::clsBclw1 line = scannedLine(source);
    line.No = qint16(row);
    const bool shown = row <= g.maxRows();
    // The fields the scan order leaves for the next scans keep what their cells hold.
    for (int col : ScanOrderPanel::FieldColumns)
        if (col != m_matchCol && m_scanOrder->boxSet(col))
            qe::putProperty(line, serialProperty(col),
                            shown ? g.text(row, col).trimmed() : QString());
    const QString serialCell = shown ? g.text(row, SysSerialCol) : QString();
    if (!ownPrint) {
        // An outside barcode gets its serial once its line is complete (storeRow).
        line.SysSerial = 0;
        line.Status = 1;
    }
    // A line this window filed under the row already stays as stored: the row shows what was
    // found, stands at the top left, and is stored whole once it is complete.
    if (shown && row != m_waitingRow) {
        suite::clsBclw1 filed;
        filed.Bco = documentNo();
        filed.No = qint16(row);
        if (suiterules::clsBusBclw1().QueryByNo(filed) == 1) {
            writeScannedRow(g, row, line);
            if (!ownPrint)
                g.setText(row, SysSerialCol, serialCell);
            showRowAtTop(g, row);
            return true;
        }
    }
    if (!showSerialLine(line))
        return false;
    // The line is filed now: a row that waited for its fields waits no more.
    if (row == m_waitingRow)
        m_waitingRow = 0;
    if (!ownPrint)
        g.setText(row, SysSerialCol, serialCell);
    return true;
}

QList<suite::clsbcprint> frmABClwimport::printedSerials(const QString &serial)
{
    qe::db::Conditions bySerial;
    bySerial.add(u"F_IntrSerial = ?"_s, {serial});
    QList<suite::clsbcprint> found;
    suiterules::clsBusBcprint().QueryForSql(found, bySerial);
    return found;
}

void frmABClwimport::serialLineChanged(int col, int row)
{
    qe::widgets::Grid &g = upperGrid();
    // The defect grid always shows the defects of the line its rows are written to.
    followLine(row);
    // A defect fails its line: the cursor on the line's row header and its system number red
    // at once, also while the line still waits for its fields.
    if (col == DirectionCol) {
        g.setActiveCell(row, 0);
        markFailed(g, row, frame::numericValue(g.text(row, DirectionCol)) == 1);
    }
    if (!lookUpSerialCode(g, row, col, CodeText::Trimmed) && !ReloadSerialRow(row, col))
        return;
    if (g.text(row, SysSerialCol).trimmed().isEmpty()) {
        const QString scan = m_scan.isEmpty() ? scanBox().text().trimmed() : m_scan;
        if (!m_opt1->isChecked()) {
            const QList<suite::clsbcprint> found =
                scan.isEmpty() ? QList<suite::clsbcprint>() : printedSerials(scan);
            if (!found.isEmpty()) {
                m_matchCol = IntrSerialCol;
                if (writeFoundLine(found.front(), row, true))
                    storeRow(row);
                return;
            }
        } else if (!scan.isEmpty()) {
            for (const OutsideField &field : {OutsideFields[0], OutsideFields[1]}) {
                const QList<suite::clsBcwl1> found = outsideLines(field, scan);
                if (found.isEmpty())
                    continue;
                m_matchCol = field.col;
                // A barcode the grid lists already only stops its own look-up: the next
                // field is still sought and the changed row still stored once complete.
                writeFoundLine(found.front(), row, false);
            }
        }
        // A line still missing a field of the scan order stays in the grid alone.
        if (m_scanOrder->firstEmptyColumn(g, row) != 0)
            return;
    }
    storeRow(row);
}

void frmABClwimport::storeRow(int row)
{
    qe::widgets::Grid &g = upperGrid();
    for (int col = FreeFieldCol; col < FreeFieldCol + DefaultedFreeFields; ++col)
        if (g.text(row, col).trimmed().isEmpty())
            g.setText(row, col, g.text(1, col).trimmed());
    if (frame::numericValue(g.text(row, QuantityCol)) == 0)
        g.setText(row, QuantityCol, u"1"_s);
    g.setText(row, StatusCol,
              g.text(row, StatusCol).trimmed() == u"close" ? u"close"_s : u"open"_s);
    if (g.text(row, CreateDateCol).trimmed().isEmpty())
        g.setText(row, CreateDateCol, shell::GetServerDate().toDate().toString(u"yyyy-MM-dd"_s));

    // The row's serial: the one it shows, else the master's of its serial number, else new.
    suite::clsbcprint serial;
    const QString shown = g.text(row, SysSerialCol).trimmed();
    if (!shown.isEmpty()) {
        serial.SysSerial = frame::numericValue(shown);
    } else if (const QString intr = g.text(row, IntrSerialCol).trimmed(); !intr.isEmpty()) {
        const QList<suite::clsbcprint> found = printedSerials(intr);
        if (!found.isEmpty())
            serial.SysSerial = found.front().SysSerial;
    }
    serial.LineNum = 0;
    suiterules::clsBusBcprint serials;
    const bool known = serial.SysSerial != 0 && serials.QueryByID(serial) == 1;
    suite::clsBclw1 line;
    line.Bco = documentNo();
    line.No = qint16(row);
    suiterules::clsBusBclw1 lines;
    // A line that waited for its fields was never filed: it is added, never written over a
    // line another workstation filed under its number meanwhile.
    const bool waited = row == m_waitingRow;
    const bool stored = !waited && lines.QueryByNo(line) == 1;
    readSerialRow(g, row, line, true);
    readSerialRow(g, row, serial, true);
    serial.LineNum = 0;
    // A refused serial or line takes its row with it, unless the row's line is stored already,
    // so that nothing later (a defect, a correction) is filed under a line this window does not
    // own: the last line becomes the current one.
    const auto refused = [&] {
        if (!stored && row == g.maxRows()) {
            g.setMaxRows(row - 1);
            if (row == m_waitingRow)
                dropWaitingLine();
            m_waitingRow = 0;
            m_currentRow = g.maxRows();
            loadLowerLines(m_currentRow);
        }
    };
    // The pairing line under the row's serial; a stored line is rewritten, a new one added.
    const auto fileLine = [&] {
        line.SysSerial = serial.SysSerial;
        if (!stored)
            return lines.AddRecord(line) == 1;
        lines.UpdateRecord(line, serialText(line.SysSerial));
        return true;
    };
    // A new serial is created together with its line; a known one is rewritten with it. A line
    // another workstation stored under this number meanwhile undoes either.
    const bool filed =
        known ? qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            serials.UpdateRecord(serial, serialText(serial.SysSerial));
            return fileLine() ? 1 : 2;
        }) == 1
              : storeNewSerial(serial, fileLine, true); // under the number the row shows
    if (!filed) {
        refused();
        return;
    }
    g.setText(row, SysSerialCol, serialText(serial.SysSerial));
    markFailed(g, row, line.Direction == 1);
    if (waited)
        m_waitingRow = 0;
}

} // namespace captureapp
