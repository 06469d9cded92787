#include "frmABCMrimport.h"

#include "SerialRows.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/GridBinding.h"
#include "app/shell/WindowRegistry.h"
#include "frmABCCreate.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "rules/engineering/clsBusEItem.h"

#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::column;
using suite::clsBcitm1;
using suite::clsBcMr3;
using suite::clsbcprint;

namespace {

const QString BaseType = u"生产维修采集"_s;
const QString FormName = u"frmABCMrimport"_s;
// The caption of the after-sales entry, which products recorded by hand carry as base type.
const QString AfterSales = u"售后维修采集(新增)"_s;
constexpr int TwipsPerPixel = 15;
constexpr int DefectGridWidth = 5055;
constexpr int BaseTypeCol = 26;
constexpr int BaseEntryCol = 27;

// The replacement grid: the old part in 1 to 7, the new part in 8 to 14, cause and remark.
enum ReplacementColumn {
    OldItemCol = 6,
    NewSerialCol = 8,
    NewBatchnumCol = 9,
    NewIntrSerialCol = 10,
    NewBatchIdCol = 11,
    NewSuppSerialCol = 12,
    NewItemCol = 13,
    NewQuantityCol = 14,
    BlyyCol = 15,
    RemarkCol = 16,
};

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
    return design;
}

void placeAt(QWidget *control, const QString &name)
{
    const QRect twips = placements().value(name);
    control->setObjectName(name);
    control->setGeometry(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel,
                         twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel);
}

// The QC defect columns with the repair type after the cause.
QList<frame::ColumnBinding> defectColumns()
{
    QList<frame::ColumnBinding> columns = qc::defectColumns();
    columns.insert(4, column(u"RowFree1"_s, u"维修类型"_s, 10));
    return columns;
}

QList<frame::ColumnBinding> replacementColumns()
{
    return {column(u"SysSerial"_s, u"系统编号"_s, 8),
            column(u"Batchnum"_s, u"批次编号"_s, 10),
            column(u"IntrSerial"_s, u"序列号"_s, 12),
            column(u"BatchId"_s, u"批号"_s, 8),
            column(u"SuppSerial"_s, u"制造商序列号"_s, 12),
            column(u"ItemCode"_s, u"物料代码"_s, 10),
            column(u"Quantity"_s, u"数量"_s, 6),
            column(u"NSysSerial"_s, u"新系统编号"_s, 8),
            column(u"NBatchnum"_s, u"新批次编号"_s, 10),
            column(u"NIntrSerial"_s, u"新序列号"_s, 12),
            column(u"NBatchId"_s, u"新批号"_s, 8),
            column(u"NSuppSerial"_s, u"新制造商序列号"_s, 12),
            column(u"NItemCode"_s, u"新物料代码"_s, 10),
            column(u"NQuantity"_s, u"更换数量"_s, 6),
            column(u"Blyy"_s, u"不良原因"_s, 12),
            column(u"Remark"_s, u"备注"_s, 12)};
}

// A serial's seven part values as the new part of a replacement line, or as its old part
// (a part the product is found or made with).
void putPart(const clsbcprint &part, clsBcMr3 &line, bool asNew)
{
    (asNew ? line.NSysSerial : line.SysSerial) = part.SysSerial;
    (asNew ? line.NBatchnum : line.Batchnum) = part.Batchnum.trimmed();
    (asNew ? line.NIntrSerial : line.IntrSerial) = part.IntrSerial.trimmed();
    (asNew ? line.NBatchId : line.BatchId) = part.BatchId.trimmed();
    (asNew ? line.NSuppSerial : line.SuppSerial) = part.SuppSerial.trimmed();
    (asNew ? line.NItemCode : line.ItemCode) = part.ItemCode.trimmed();
    (asNew ? line.NQuantity : line.Quantity) = part.Quantity;
}

void tell(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::None);
}

} // namespace

frmABCMrimport::frmABCMrimport(QWidget *parent)
    : QcCaptureWindow({.formName = FormName,
                       .caption = BaseType,
                       .logStart = frame::Clock::Server,
                       .logEnd = frame::Clock::Server,
                       .loadsGridLayouts = true,
                       .wheelToArrowKeys = true},
                      {u"gridQcList"_s, 0.8, false, false, u"Aap067"_s, u"t_BcMr"_s, placements(),
                       captureLookups(), defectColumns()},
                      u"t_BcMr2"_s, parent),
      m_gridMrlist(new qe::widgets::Grid(this)),
      m_replacements(new frame::GridBinding(*m_gridMrlist, replacementColumns(),
                                            [] { return frame::WindowMode::Modifying; })),
      m_chk2(new QCheckBox(u"子件允许新增"_s, this))
{
    placeAt(m_gridMrlist, u"gridMrlist"_s);
    placeAt(m_chk2, u"chk2"_s);
    m_gridMrlist->setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    handle(m_gridMrlist, &qe::widgets::Grid::changed,
           [this](int col, int row) { replacementChanged(col, row); });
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
                              std::max(width() - m_gridMrlist->x() - 100 / TwipsPerPixel, 1),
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
    QcCaptureWindow::loadLowerLines(upperRow);
    ShowReplacementLines(upperRow);
}

void frmABCMrimport::ShowReplacementLines(int line)
{
    clsBcMr3 key;
    key.Bco = documentNo();
    key.No = qint16(line);
    QList<clsBcMr3> lines;
    suiterules::clsBusBcMr3().QueryByNo(lines, key);
    m_gridMrlist->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row)
        m_replacements->showRow(row, lines[row - 1]);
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
    showSerialLine(line, [&] {
        CopyQcDefects(line);
        CopyComponents(line);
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

std::optional<suite::clsBcOitm> frmABCMrimport::productHead() const
{
    qe::db::Conditions ofProduct;
    ofProduct.add(u"F_SysSerial = ?"_s,
                  {frame::numericValue(upperGrid().text(m_currentRow, SysSerialCol))});
    QList<suite::clsBcOitm> heads;
    suiterules::clsBusBcOitm().QueryForSql(heads, ofProduct);
    if (heads.isEmpty())
        return std::nullopt;
    return heads.front();
}

void frmABCMrimport::CopyComponents(const suite::clsBcMr1 &line)
{
    qe::db::Conditions ofProduct;
    ofProduct.add(u"F_SysSerial = ?"_s, {line.SysSerial});
    QList<suite::clsBcOitm> heads;
    suiterules::clsBusBcOitm().QueryForSql(heads, ofProduct);
    if (heads.isEmpty())
        return;
    clsBcitm1 key;
    key.Bco = heads.front().Bco;
    key.No = heads.front().No;
    QList<clsBcitm1> components;
    suiterules::clsBusBcitm1().QueryByNo(components, key);
    // Replacement line i stands for the product's i-th component.
    suiterules::clsBusBcMr3 replacements;
    for (int i = 1; i <= components.size(); ++i) {
        clsBcMr3 replacement;
        replacement.Bco = line.Bco;
        replacement.No = line.No;
        replacement.LineNum = qint16(i);
        clsbcprint part;
        copyShared(components[i - 1], part);
        putPart(part, replacement, false);
        replacements.AddRecord(replacement);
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
            ScanReplacementPart(parts.front());
            return;
        }
    }
    ShowScanMessage(u"产品组件没有生产"_s);
}

clsBcMr3 frmABCMrimport::replacementLine(int row) const
{
    clsBcMr3 line;
    m_replacements->readRow(row, line);
    line.Bco = documentNo();
    line.No = qint16(m_currentRow);
    line.LineNum = qint16(row);
    return line;
}

std::optional<clsBcitm1> frmABCMrimport::componentLine(qint16 lineNum, const QString &noList)
{
    const std::optional<suite::clsBcOitm> head = productHead();
    if (!head) {
        ShowScanMessage(noList);
        return std::nullopt;
    }
    clsBcitm1 component;
    component.Bco = head->Bco;
    component.No = head->No;
    component.LineNum = lineNum;
    if (suiterules::clsBusBcitm1().QueryByLineNum(component) != 1) {
        ShowScanMessage(u"替换失败"_s);
        return std::nullopt;
    }
    return component;
}

template <class R> void frmABCMrimport::stamp(R &record) const
{
    record.Status = 2;
    record.BaseType = BaseType;
    record.BaseEntry = FormName;
    record.BaseNum = QString::number(documentNo(), 'f', 0);
    record.BaseLinNum = qint16(m_currentRow);
}

void frmABCMrimport::fitPart(const clsbcprint &part, clsBcitm1 &component, bool warehouse) const
{
    const clsBcitm1 before = component;
    copySerial(part, component);
    component.Bco = before.Bco;
    component.No = before.No;
    component.LineNum = before.LineNum;
    if (!warehouse) {
        component.WhsCode = before.WhsCode;
        component.WhsName = before.WhsName;
    }
    stamp(component);
}

void frmABCMrimport::ScanReplacementPart(clsbcprint part)
{
    // The first open line of the part's item: its new part not yet recorded.
    qe::widgets::Grid &g = *m_gridMrlist;
    int match = 0;
    for (int row = 1; row <= g.maxRows() && match == 0; ++row)
        if (g.text(row, OldItemCol).trimmed() == part.ItemCode.trimmed() &&
            frame::numericValue(g.text(row, NewSerialCol)) == 0)
            match = row;
    if (match == 0 && !m_chk2->isChecked()) {
        ShowScanMessage(u"匹配失败自动放弃"_s);
        return;
    }
    // The replacement line, the consumed part and the product's component line together; a
    // product without a component list keeps the first two (a product recorded by hand has
    // none), after "替换失败".
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        if (match != 0) {
            clsBcMr3 line = replacementLine(match);
            putPart(part, line, true);
            suiterules::clsBusBcMr3().UpdateRecord(line, documentNumber().text());
        } else {
            // An added part stands as a part of the product, to be replaced in its turn.
            clsBcMr3 line;
            line.Bco = documentNo();
            line.No = qint16(m_currentRow);
            line.LineNum = qint16(g.maxRows() + 1);
            putPart(part, line, false);
            suiterules::clsBusBcMr3().AddRecord(line);
        }
        part.Status = 2;
        suiterules::clsBusBcprint().UpdateRecord(part, serialText(part.SysSerial));
        if (match != 0) {
            std::optional<clsBcitm1> component = componentLine(qint16(match), u"替换失败"_s);
            if (component) {
                fitPart(part, *component, true);
                suiterules::clsBusBcitm1().UpdateRecord(*component, documentNumber().text());
            }
            return 1;
        }
        const std::optional<suite::clsBcOitm> head = productHead();
        if (!head) {
            ShowScanMessage(u"替换失败"_s);
            return 1;
        }
        qe::db::Cursor last = qe::db::Connection::ofThread().exec(
            {u"select coalesce(max(F_LineNum), 0) from t_Bcitm1 where F_Bco = ? and F_No = ? "
             "for update"_s,
             {head->Bco, head->No}});
        clsBcitm1 component;
        component.Bco = head->Bco;
        component.No = head->No;
        component.LineNum = qint16(last.next() ? last.value(0).toInt() + 1 : 1);
        fitPart(part, component, true);
        suiterules::clsBusBcitm1().AddRecord(component);
        return 1;
    });
    ShowReplacementLines(m_currentRow);
}

void frmABCMrimport::replacementChanged(int col, int row)
{
    const QString typed = m_gridMrlist->text(row, col).trimmed();
    core::clsEItem item;
    if (col == NewItemCol) {
        item.ItemNo = typed;
        engrules::clsBusEItem().QueryByItemNo(item);
        if (item.ItemName.trimmed().isEmpty()) {
            say(u"物料编码错误，请重新输入"_s);
            ShowReplacementLines(m_currentRow);
            return;
        }
    }
    clsBcMr3 line = replacementLine(row);
    if (line.NSysSerial == 0 && (col < NewSerialCol || col > NewQuantityCol)) {
        // The old part, cause or remark of a line whose new part is not yet named: only the
        // line changes, no serial is made from it.
        suiterules::clsBusBcMr3().UpdateRecord(line, documentNumber().text());
        ShowReplacementLines(m_currentRow);
    } else if (line.NSysSerial != 0)
        storeTypedPart(line, col, item);
    else if (std::optional<clsbcprint> part = partFor(col, typed))
        takeOverPart(line, *part, col, item);
    else
        createPart(line, col, typed, item);
}

void frmABCMrimport::storeTypedPart(clsBcMr3 line, int col, const core::clsEItem &item)
{
    clsbcprint part;
    part.SysSerial = line.NSysSerial;
    suiterules::clsBusBcprint serials;
    if (serials.QueryByID(part) != 1) {
        ShowScanMessage(u"替换失败"_s);
        return;
    }
    part.Batchnum = line.NBatchnum;
    part.IntrSerial = line.NIntrSerial;
    part.BatchId = line.NBatchId;
    part.SuppSerial = line.NSuppSerial;
    part.ItemCode = line.NItemCode;
    part.Quantity = line.NQuantity;
    if (col == NewItemCol) {
        part.ItemName = item.ItemName;
        part.ItemType = item.ChildType;
    }
    part.Status = 2;
    bool fitted = false;
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        suiterules::clsBusBcMr3().UpdateRecord(line, documentNumber().text());
        serials.UpdateRecord(part, serialText(part.SysSerial));
        std::optional<clsBcitm1> component = componentLine(line.LineNum, u"生产组件替换失败"_s);
        if (!component)
            return 1;
        // The component names the part as the row shows it.
        component->SysSerial = part.SysSerial;
        component->Batchnum = part.Batchnum;
        component->IntrSerial = part.IntrSerial;
        component->BatchId = part.BatchId;
        component->SuppSerial = part.SuppSerial;
        component->ItemCode = part.ItemCode;
        component->ItemName = part.ItemName;
        component->ItemType = part.ItemType;
        component->Quantity = part.Quantity;
        suiterules::clsBusBcitm1().UpdateRecord(*component, documentNumber().text());
        fitted = true;
        return 1;
    });
    if (fitted)
        ShowReplacementLines(m_currentRow);
}

std::optional<clsbcprint> frmABCMrimport::partFor(int col, const QString &value) const
{
    static const QHash<int, QString> compared = {{NewBatchnumCol, u"F_Batchnum"_s},
                                                 {NewIntrSerialCol, u"F_IntrSerial"_s},
                                                 {NewBatchIdCol, u"F_BatchId"_s},
                                                 {NewSuppSerialCol, u"F_SuppSerial"_s},
                                                 {NewItemCol, u"F_ItemCode"_s}};
    if (!compared.contains(col) || value.isEmpty())
        return std::nullopt;
    // Serials never taken out of a product first, then the lowest system number.
    qe::db::Cursor found = qe::db::Connection::ofThread().exec(
        {u"select p.F_SysSerial, p.F_LineNum from t_bcprint p left join t_BcMr3 m "
         "on m.F_SysSerial = p.F_SysSerial where p.%1 = ? "
         "order by m.F_SysSerial, p.F_SysSerial limit 1"_s.arg(compared.value(col)),
         {value}});
    if (!found.next())
        return std::nullopt;
    clsbcprint part;
    part.SysSerial = found.value(0).toDouble();
    part.LineNum = qint16(found.value(1).toInt());
    suiterules::clsBusBcprint().QueryByID(part);
    return part;
}

void frmABCMrimport::takeOverPart(clsBcMr3 line, clsbcprint part, int col,
                                  const core::clsEItem &item)
{
    const QString typedItem = line.NItemCode;
    putPart(part, line, true);
    if (col == NewItemCol)
        line.NItemCode = typedItem;
    part.Status = 2;
    bool fitted = false;
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        suiterules::clsBusBcMr3().UpdateRecord(line, documentNumber().text());
        suiterules::clsBusBcprint().UpdateRecord(part, serialText(part.SysSerial));
        std::optional<clsBcitm1> component = componentLine(line.LineNum, u"生产组件替换失败"_s);
        if (!component)
            return 1;
        fitPart(part, *component, false);
        if (col == NewItemCol) {
            component->ItemCode = typedItem;
            component->ItemName = item.ItemName;
            component->ItemType = item.ChildType;
        }
        suiterules::clsBusBcitm1().UpdateRecord(*component, documentNumber().text());
        fitted = true;
        return 1;
    });
    if (fitted)
        ShowReplacementLines(m_currentRow);
}

void frmABCMrimport::createPart(clsBcMr3 line, int col, const QString &typed,
                                const core::clsEItem &item)
{
    std::optional<clsBcitm1> component = componentLine(line.LineNum, u"生产组件替换失败"_s);
    if (!component)
        return;
    // The new part is the component as it stands with the edited value.
    const struct {
        int col;
        QString clsBcMr3::*inLine;
        QString clsBcitm1::*inComponent;
    } texts[] = {{NewBatchnumCol, &clsBcMr3::NBatchnum, &clsBcitm1::Batchnum},
                 {NewIntrSerialCol, &clsBcMr3::NIntrSerial, &clsBcitm1::IntrSerial},
                 {NewBatchIdCol, &clsBcMr3::NBatchId, &clsBcitm1::BatchId},
                 {NewSuppSerialCol, &clsBcMr3::NSuppSerial, &clsBcitm1::SuppSerial},
                 {NewItemCol, &clsBcMr3::NItemCode, &clsBcitm1::ItemCode}};
    for (const auto &t : texts) {
        if (col == t.col)
            (*component).*t.inComponent = typed;
        line.*t.inLine = (*component).*t.inComponent;
    }
    if (col == NewItemCol) {
        component->ItemName = item.ItemName;
        component->ItemType = item.ChildType;
    }
    if (col == NewQuantityCol)
        component->Quantity = frame::numericValue(typed);
    line.NQuantity = component->Quantity;

    clsbcprint part;
    copySerial(*component, part);
    part.LineNum = 0;
    part.WhsCode.clear();
    part.WhsName.clear();
    stamp(part);
    qe::db::Conditions sameSerial;
    sameSerial.add(u"F_IntrSerial = ?"_s, {part.IntrSerial});
    qe::db::Conditions sameBatch;
    sameBatch.add(u"F_Batchnum = ?"_s, {part.Batchnum});
    sameBatch.add(u"F_ItemCode = ?"_s, {part.ItemCode});
    if (!part.IntrSerial.isEmpty() && serialStored(sameSerial))
        tell(u"序列号有重复，已经自动放弃"_s);
    else if (!part.Batchnum.isEmpty() && serialStored(sameBatch))
        tell(u"批次编码有重复，已经自动放弃"_s);
    else if (addNumberedSerial(part)) {
        // The lines name the part once it is in the serial master.
        line.NSysSerial = part.SysSerial;
        component->SysSerial = part.SysSerial;
        stamp(*component);
        qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            suiterules::clsBusBcMr3().UpdateRecord(line, documentNumber().text());
            suiterules::clsBusBcitm1().UpdateRecord(*component, documentNumber().text());
            return 1;
        });
    }
    ShowReplacementLines(m_currentRow);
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
    create->showModalFor(*this, [this, &grid, before, done = std::move(done)] {
        if (grid.maxRows() > before)
            trapped([&] { done(before + 1, grid.maxRows()); });
    });
}

void frmABCMrimport::cmdAddBarcode_Click()
{
    createSerials(upperGrid(), [this](int first, int last) {
        for (int row = first; row <= last; ++row) {
            upperGrid().setText(row, DirectionCol, u"0"_s);
            upperGrid().setText(row, BaseTypeCol, windowTitle());
            upperGrid().setText(row, BaseEntryCol, FormName);
            AddMainSerial(row);
        }
    });
}

void frmABCMrimport::AddMainSerial(int row)
{
    if (documentNumber().text().trimmed().isEmpty()) {
        SaveCaptureHeader(true);
        tree().setEnabled(false);
    }
    qe::widgets::Grid &g = upperGrid();
    suite::clsBcMr1 line;
    readSerialRow(g, row, line, false);
    line.Bco = documentNo();
    line.No = qint16(row);
    line.SysSerial = frame::numericValue(g.text(row, SysSerialCol));
    line.LineNum = qint16(row);
    line.Status = 1;
    line.Direction = 0;
    line.BaseNum = QString::number(frame::numericValue(g.text(row, BaseNumCol)), 'g', 15);
    line.BaseLinNum = qint16(std::lround(frame::numericValue(g.text(row, BaseLinNumCol))));
    writeLineRow(g, row, line);
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        suiterules::clsBusBcMr1().AddRecord(line);
        CopyQcDefects(line);
        CopyComponents(line);
        return 1;
    });
    m_currentRow = row;
    loadLowerLines(row);
    g.setActiveCell(row, SysSerialCol);
}

void frmABCMrimport::cmdAddZJ_Click()
{
    if (upperGrid().maxRows() == 0) {
        say(u"没有主件不能增加子件，请先增加主件"_s);
        return;
    }
    createSerials(*m_gridMrlist, [this](int first, int last) {
        for (int row = first; row <= last && upperGrid().maxRows() > 0; ++row) {
            qe::db::Conditions bySerial;
            bySerial.add(u"F_IntrSerial = ?"_s, {m_gridMrlist->text(row, 4).trimmed()});
            QList<clsbcprint> parts;
            suiterules::clsBusBcprint().QueryForSql(parts, bySerial);
            if (!parts.isEmpty()) {
                AddComponentLine(parts.front(), row);
                return;
            }
        }
    });
}

void frmABCMrimport::AddComponentLine(clsbcprint part, int row)
{
    if (documentNumber().text().trimmed().isEmpty()) {
        say(u"没有扫描单号，没有主件错误"_s);
        return;
    }
    // The part stands in the line as a part of the product; the creation window's location
    // and remark are its cause and remark.
    clsBcMr3 line;
    line.Bco = documentNo();
    line.No = qint16(m_currentRow);
    line.LineNum = qint16(row);
    putPart(part, line, false);
    line.Blyy = m_gridMrlist->text(row, BlyyCol).trimmed();
    line.Remark = m_gridMrlist->text(row, RemarkCol).trimmed();
    part.Status = 2;
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        suiterules::clsBusBcMr3().AddRecord(line);
        suiterules::clsBusBcprint().UpdateRecord(part, serialText(part.SysSerial));
        return 1;
    });
    ShowReplacementLines(m_currentRow);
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
