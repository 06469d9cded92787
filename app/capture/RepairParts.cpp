#include "RepairParts.h"

#include "SerialRows.h"
#include "app/frame/CaptureWindow.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/shell/HandlerTrap.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/CaptureRules.h"
#include "rules/suite/SerialRules.h"

#include <cmath>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::column;
using suite::clsBcitm1;
using suite::clsBcMr3;
using suite::clsbcprint;

namespace {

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

// How a part's texts reach a replacement line: trimmed as a scanned or typed part is, or as
// the product's component list holds them.
enum class PartTexts { Trimmed, AsListed };

// A serial's seven part values as the new part of a replacement line, or as its old part
// (a part the product is found or made with).
void putPart(const clsbcprint &part, clsBcMr3 &line, bool asNew,
             PartTexts texts = PartTexts::Trimmed)
{
    const auto text = [texts](const QString &value) {
        return texts == PartTexts::Trimmed ? value.trimmed() : value;
    };
    (asNew ? line.NSysSerial : line.SysSerial) = part.SysSerial;
    (asNew ? line.NBatchnum : line.Batchnum) = text(part.Batchnum);
    (asNew ? line.NIntrSerial : line.IntrSerial) = text(part.IntrSerial);
    (asNew ? line.NBatchId : line.BatchId) = text(part.BatchId);
    (asNew ? line.NSuppSerial : line.SuppSerial) = text(part.SuppSerial);
    (asNew ? line.NItemCode : line.ItemCode) = text(part.ItemCode);
    (asNew ? line.NQuantity : line.Quantity) = part.Quantity;
}

// A serial's number as the serial master's key text.
QString serialKey(double serial)
{
    return qe::numberText(serial);
}

} // namespace

RepairParts::RepairParts(qe::widgets::Grid &grid, Context context)
    : QObject(&grid), m_grid(grid),
      m_binding(new frame::GridBinding(grid, replacementColumns(),
                                       [] { return frame::WindowMode::Modifying; })),
      m_context(std::move(context))
{
    m_grid.setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    shell::connectTrapped(&m_grid, &qe::widgets::Grid::changed, this,
                          [this](int col, int row) { edited(col, row); });
}

QString RepairParts::keyText() const
{
    return QString::number(m_context.document(), 'f', 0);
}

void RepairParts::show(int line)
{
    // The pane is emptied first and grows a row per line read, so a serial line that cannot
    // be read shows none of another line's parts, and a failure keeps the rows written; the
    // failure is told here and the caller goes on.
    shell::runTrapped([&] {
        m_grid.setMaxRows(0);
        clsBcMr3 key;
        key.Bco = m_context.document();
        key.No = frame::int16Value(line);
        QList<clsBcMr3> lines;
        suiterules::clsBusBcMr3().QueryByNo(lines, key);
        for (const clsBcMr3 &part : lines) {
            const int row = m_grid.maxRows() + 1;
            m_grid.setMaxRows(row);
            m_binding->showRow(row, part);
            // Each row is headed by its line's number within the serial line.
            m_grid.setText(row, 0, QString::number(part.LineNum));
        }
    });
}

std::optional<suite::clsBcOitm> RepairParts::productHead() const
{
    qe::db::Conditions ofProduct;
    ofProduct.add(u"F_SysSerial = ?"_s, {m_context.product()});
    QList<suite::clsBcOitm> heads;
    suiterules::clsBusBcOitm().QueryForSql(heads, ofProduct);
    if (heads.isEmpty())
        return std::nullopt;
    return heads.front();
}

void RepairParts::copyComponents(const suite::clsBcMr1 &line)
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
    // Replacement line i stands for the product's i-th component, its old part as the list
    // holds it.
    suiterules::clsBusBcMr3 replacements;
    for (int i = 1; i <= components.size(); ++i) {
        clsBcMr3 replacement;
        replacement.Bco = line.Bco;
        replacement.No = line.No;
        replacement.LineNum = frame::int16Value(i);
        clsbcprint part;
        copyShared(components[i - 1], part);
        putPart(part, replacement, false, PartTexts::AsListed);
        replacements.AddRecord(replacement);
    }
}

clsBcMr3 RepairParts::replacementLine(int row) const
{
    clsBcMr3 line;
    m_binding->readRow(row, line);
    line.Bco = m_context.document();
    line.No = frame::int16Value(m_context.line());
    line.LineNum = frame::int16Value(row);
    return line;
}

RepairParts::ComponentFound RepairParts::componentLine(qint16 lineNum, clsBcitm1 &component) const
{
    const std::optional<suite::clsBcOitm> head = productHead();
    if (!head)
        return ComponentFound::NoList;
    component.Bco = head->Bco;
    component.No = head->No;
    component.LineNum = lineNum;
    return suiterules::clsBusBcitm1().QueryByLineNum(component) == 1 ? ComponentFound::Line
                                                                     : ComponentFound::NoLine;
}

QString RepairParts::refusal(ComponentFound found, const QString &noList)
{
    return found == ComponentFound::NoList ? noList : u"替换失败"_s;
}

bool RepairParts::replaceTogether(const std::function<qint16(QString &)> &work)
{
    QString told;
    const qint16 stored = qe::db::atomically(qe::db::Trap::error(), 2, [&] {
        told.clear();
        return work(told);
    });
    // An error was told by the trap; a refusal once, here or by the operation that met it.
    if (stored != 2 && !told.isEmpty())
        m_context.flash(told);
    return stored == 1 && told.isEmpty();
}

bool RepairParts::consume(clsbcprint part)
{
    part.Status = 2;
    return suiterules::clsBusBcprint().UpdateRecord(part, serialKey(part.SysSerial)) == 1;
}

template <class R> void RepairParts::stamp(R &record) const
{
    record.Status = 2;
    record.BaseType = RepairBaseType;
    record.BaseEntry = RepairBaseEntry;
    record.BaseNum = QString::number(m_context.document(), 'f', 0);
    record.BaseLinNum = frame::int16Value(m_context.line());
}

void RepairParts::fitPart(const clsbcprint &part, clsBcitm1 &component, bool warehouse) const
{
    const clsBcitm1 before = component;
    copyShared(part, component);
    component.Bco = before.Bco;
    component.No = before.No;
    component.LineNum = before.LineNum;
    if (!warehouse) {
        component.WhsCode = before.WhsCode;
        component.WhsName = before.WhsName;
    }
    stamp(component);
}

void RepairParts::fitScanned(clsbcprint part, bool addUnmatched)
{
    // The first open line of the part's item: its new part not yet recorded.
    qe::widgets::Grid &g = m_grid;
    int match = 0;
    for (int row = 1; row <= g.maxRows() && match == 0; ++row)
        if (g.text(row, OldItemCol).trimmed() == part.ItemCode.trimmed() &&
            frame::numericValue(g.text(row, NewSerialCol)) == 0)
            match = row;
    if (match == 0 && !addUnmatched) {
        m_context.flash(u"匹配失败自动放弃"_s);
        return;
    }
    // The replacement line, the consumed part and the product's component line together: a
    // row gone meanwhile or a component line the list lacks stores none of them. A product
    // without a component list keeps the first two (a product recorded by hand has none),
    // after "替换失败".
    replaceTogether([&](QString &told) {
        if (match == 0)
            return addAsComponent(part, told);
        clsBcMr3 line = replacementLine(match);
        putPart(part, line, true);
        return replaceInLine(line, part, u"替换失败"_s, told,
                             [&](clsBcitm1 &component) { fitPart(part, component, true); });
    });
    show(m_context.line());
}

qint16 RepairParts::replaceInLine(clsBcMr3 &line, const clsbcprint &part, const QString &noList,
                                  QString &told, const std::function<void(clsBcitm1 &)> &fill)
{
    if (suiterules::clsBusBcMr3().UpdateRecord(line, keyText()) != 1 || !consume(part))
        return 0;
    clsBcitm1 component;
    const ComponentFound found = componentLine(line.LineNum, component);
    if (found != ComponentFound::Line) {
        told = refusal(found, noList);
        return found == ComponentFound::NoList ? 1 : 0;
    }
    fill(component);
    return suiterules::clsBusBcitm1().UpdateRecord(component, keyText()) == 1 ? 1 : 0;
}

qint16 RepairParts::addAsComponent(const clsbcprint &part, QString &told)
{
    // An added part stands as a part of the product, to be replaced in its turn.
    clsBcMr3 line;
    line.Bco = m_context.document();
    line.No = frame::int16Value(m_context.line());
    // Numbered after the pane's rows, or after the parts another workstation fitted to this
    // repaired line meanwhile.
    line.LineNum = frame::takeLineNumber(
        {u"t_BcMr"_s, m_context.document(), {u"t_BcMr3"_s}, u"F_LineNum"_s, {{u"F_No"_s, line.No}}},
        m_grid.maxRows() + 1);
    putPart(part, line, false);
    if (suiterules::clsBusBcMr3().AddRecord(line) != 1 || !consume(part))
        return 0;
    const std::optional<suite::clsBcOitm> head = productHead();
    if (!head) {
        told = u"替换失败"_s;
        return 1;
    }
    qe::db::Cursor last = qe::db::Connection::ofThread().exec(
        {u"select coalesce(max(F_LineNum), 0) from t_Bcitm1 where F_Bco = ? and F_No = ? "
         "for update"_s,
         {head->Bco, head->No}});
    clsBcitm1 component;
    component.Bco = head->Bco;
    component.No = head->No;
    component.LineNum = frame::int16Value(last.next() ? last.value(0).toInt() + 1 : 1);
    fitPart(part, component, true);
    return suiterules::clsBusBcitm1().AddRecord(component) == 1 ? 1 : 0;
}

void RepairParts::edited(int col, int row)
{
    const QString typed = m_grid.text(row, col).trimmed();
    core::clsEItem item;
    if (col == NewItemCol) {
        item.ItemNo = typed;
        engrules::clsBusEItem().QueryByItemNo(item);
        if (item.ItemName.trimmed().isEmpty()) {
            qe::ui::msgBox(u"物料编码错误，请重新输入"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information);
            show(m_context.line());
            return;
        }
    }
    // A line whose new part is not yet named takes the serial the typed value names, or a new
    // one made from the product's component, whichever column was edited.
    clsBcMr3 line = replacementLine(row);
    if (line.NSysSerial != 0)
        storeTypedPart(line, col, item);
    else if (std::optional<clsbcprint> part = partFor(col, typed))
        takeOverPart(line, *part, row, col, item);
    else
        createPart(line, col, typed, item);
}

void RepairParts::storeTypedPart(clsBcMr3 line, int col, const core::clsEItem &item)
{
    clsbcprint part;
    part.SysSerial = line.NSysSerial;
    suiterules::clsBusBcprint serials;
    if (serials.QueryByID(part) != 1) {
        m_context.flash(u"替换失败"_s);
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
    // The component names the part as the row shows it.
    const auto asShown = [&](clsBcitm1 &component) {
        component.SysSerial = part.SysSerial;
        component.Batchnum = part.Batchnum;
        component.IntrSerial = part.IntrSerial;
        component.BatchId = part.BatchId;
        component.SuppSerial = part.SuppSerial;
        component.ItemCode = part.ItemCode;
        component.ItemName = part.ItemName;
        component.ItemType = part.ItemType;
        component.Quantity = part.Quantity;
    };
    if (replaceTogether([&](QString &told) {
            return replaceInLine(line, part, u"生产组件替换失败"_s, told, asShown);
        }))
        show(m_context.line());
}

std::optional<clsbcprint> RepairParts::partFor(int col, const QString &value) const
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
    part.LineNum = frame::int16Value(found.value(1).toInt());
    suiterules::clsBusBcprint().QueryByID(part);
    return part;
}

void RepairParts::takeOverPart(clsBcMr3 line, clsbcprint part, int row, int col,
                               const core::clsEItem &item)
{
    const QString typedItem = line.NItemCode;
    putPart(part, line, true);
    // The row shows the serial taken over, also when a later step fails and leaves the grid.
    const std::pair<int, QString> shown[] = {
        {NewSerialCol, serialKey(part.SysSerial)}, {NewBatchnumCol, part.Batchnum},
        {NewIntrSerialCol, part.IntrSerial},       {NewBatchIdCol, part.BatchId},
        {NewSuppSerialCol, part.SuppSerial},       {NewQuantityCol, qe::numberText(part.Quantity)}};
    for (const auto &[cell, text] : shown)
        m_grid.setText(row, cell, text);
    if (col == NewItemCol)
        line.NItemCode = typedItem;
    const auto takenOver = [&](clsBcitm1 &component) {
        fitPart(part, component, false);
        if (col == NewItemCol) {
            component.ItemCode = typedItem;
            component.ItemName = item.ItemName;
            component.ItemType = item.ChildType;
        }
    };
    if (replaceTogether([&](QString &told) {
            return replaceInLine(line, part, u"生产组件替换失败"_s, told, takenOver);
        }))
        show(m_context.line());
}

void RepairParts::createPart(clsBcMr3 line, int col, const QString &typed,
                             const core::clsEItem &item)
{
    std::optional<clsBcitm1> component(std::in_place);
    if (const ComponentFound found = componentLine(line.LineNum, *component);
        found != ComponentFound::Line) {
        m_context.flash(refusal(found, u"生产组件替换失败"_s));
        return;
    }
    clsBcMr3 asTyped = line;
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
    copyShared(*component, part);
    part.LineNum = 0;
    part.WhsCode.clear();
    part.WhsName.clear();
    stamp(part);
    // The lines name the part with the serial, in its add's transaction: a creation refused
    // for a serial or batch number taken, given up or failed leaves both as they were. The
    // component line changes only by the new part's number and the edited value; it keeps its
    // own status and base document.
    // Another workstation may store the same serial, or the item's same batch, after the
    // checks before the add: the add stands only when no other row of the master holds it,
    // read under lock inside the add's transaction, and the refusal is told once it has ended.
    QString clash;
    const bool made = storeNewSerial(part, [&] {
        clash = storedElsewhere(part);
        if (!clash.isEmpty())
            return false;
        line.NSysSerial = part.SysSerial;
        component->SysSerial = part.SysSerial;
        return suiterules::clsBusBcMr3().UpdateRecord(line, keyText()) == 1 &&
               suiterules::clsBusBcitm1().UpdateRecord(*component, keyText()) == 1;
    });
    if (!clash.isEmpty())
        qe::ui::msgBox(clash, qe::ui::Buttons::Ok, qe::ui::Icon::None);
    // No part made: the line still names no new part, and keeps the old part, cause or remark
    // that was typed.
    if (!made && (col < NewSerialCol || col > NewQuantityCol))
        suiterules::clsBusBcMr3().UpdateRecord(asTyped, keyText());
    show(m_context.line());
}

void RepairParts::addMadePart(clsbcprint part, int row)
{
    // The part stands in the line as a part of the product; the creation window's location
    // and remark are its cause and remark.
    clsBcMr3 line;
    line.Bco = m_context.document();
    line.No = frame::int16Value(m_context.line());
    line.LineNum = frame::int16Value(row);
    putPart(part, line, false);
    line.Blyy = m_grid.text(row, BlyyCol).trimmed();
    line.Remark = m_grid.text(row, RemarkCol).trimmed();
    replaceTogether([&](QString &) -> qint16 {
        return suiterules::clsBusBcMr3().AddRecord(line) == 1 && consume(part) ? 1 : 0;
    });
    show(m_context.line());
}

} // namespace captureapp
