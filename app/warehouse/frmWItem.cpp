#include "frmWItem.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "frmQueryProdNo.h"
#include "frmQureyOrderProdNo.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/quality/clsBusQItemh.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/warehouse/clsBusWItemh.h"
#include "rules/warehouse/clsBusWItemi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;

namespace {

const QString NumberField = u"txtChkItemINo"_s;
const QString TypeField = u"cboQType"_s;
const QString DepartmentField = u"cboDepartNo"_s;
const QString SupplierField = u"txtProviderNo"_s;
const QString TablerField = u"txtTabler"_s;
const QStringList Types = {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s};
const QString SourceHeaders[] = {u"来由批号"_s, u"自制单号"_s, u"外发单号"_s, u"采购单号"_s};
const QString Referenced = u"已经引用，不能修改删除"_s;
const QString LockShared = u" lock in share mode"_s;

enum Col : int { LineNo = 1, Source, Finder, Batch, Item, Type, Name, Desc, Unit, Waiting,
                 Inspected, State, Good, Bad, Remark };

// keyFilled: the rule of Enter in the last cell, that the row's key (the batch, or the item
// of a purchase line) is filled before the next row opens.
frame::DocumentDeclaration pendingWindow(const frame::Rule &keyFilled)
{
    const auto locked = [](const frame::ColumnBinding &c) { return c.locked(); };
    return {
        .window = {.formName = u"frmWItem"_s,
                   .caption = u"仓库—待检单"_s,
                   .logCode = u"Wap020"_s,
                   .loadsGridLayouts = true,
                   .headerEditRight = u"Cxj333"_s},
        .documentKind = u"待检单"_s,
        .heading = u"待检单"_s + QString(27, u' ') + u'X',
        .linesPage = u"待检明细"_s,
        .treeName = u"tvwWItem"_s,
        .gridName = u"gridWitem"_s,
        .toolbarName = u"tlbWItem"_s,
        .fields = {frame::textField(NumberField, u"待检单号"_s, 0, 0, u"WaitTestNo"_s).fixed(),
                   frame::textField(u"txtChkitemiDate"_s, u"待检日期"_s, 0, 1, u"WaitTestDate"_s)
                       .fixed(),
                   frame::listField(TypeField, u"待检来由"_s, 1, 0)
                       .as(frame::HeaderField::Kind::Choice),
                   frame::textField(TablerField, u"制单人"_s, 1, 1, u"Tabler"_s),
                   // The supplier number stands in the department list's place; the type
                   // shows one of them.
                   frame::listField(DepartmentField, u"部门编号"_s, 2, 0)
                       .as(frame::HeaderField::Kind::Choice),
                   frame::textField(SupplierField, u"采购厂商编号"_s, 2, 0)},
        .columns = {locked(column(u"No"_s, u"验收单序号"_s, 6)), column({}, u"来由批号"_s, 12),
                    frame::buttonColumn(2, u" "_s), column(u"ProdNo"_s, u"订单批号"_s, 11),
                    column(u"ItemNo"_s, u"物料编号"_s, 12),
                    locked(column(u"F_Type"_s, u"物料类型"_s, 8)),
                    locked(column(u"ItemName"_s, u"品名"_s, 14)),
                    locked(column(u"ItemDesc"_s, u"规格"_s, 14)),
                    locked(column(u"Unit"_s, u"单位"_s, 6)),
                    column(u"WaitQty"_s, u"待检数量"_s, 9),
                    locked(column(u"SendQtySum"_s, u"累计已检数"_s, 9)),
                    locked(column(u"TestMode"_s, u"品检状态"_s, 8)),
                    locked(column(u"AllowQtySum"_s, u"累计良品数"_s, 9)),
                    locked(column(u"BadQtySum"_s, u"累计不良数"_s, 9)),
                    column(u"Remark"_s, u"备注"_s, 16)
                        .check(frame::Check::rule(keyFilled,
                                                  u"不能为空，请填写完整才可以输入下一行记录"_s)
                                   .when(frame::Check::OnEnterAtEnd)
                                   .keep())},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细(&W)"_s},
                        {u"cmddelete"_s, u"删除明细（&K）"_s, frame::LineButton::Action::Remove}},
        // Modify and Delete only while the tree lists a note; the locate dialog by the query right.
        .commands = frame::withRow(frame::documentCommands(frame::DocumentCommands::ShownDocument),
                                   {toolbar::Command::Query, frame::CommandState::Right,
                                    frame::CommandState::Off, frame::CommandState::Off}),
        .enterMovesFields = false,
        .enterAddsLine = true,
        // Enter at the end of the lines appends one whether the document is entered or viewed.
        .enterAddsLineInAnyMode = true,
        // A line appended leaves the cursor and the focus where they are.
        .appendedLineTakesCursor = false,
        .printWindow = u"FrmQueryWItem"_s,
        .lineKey = u"No"_s,
        // A stored line goes only by Delete; the line button takes only new lines, silently.
        .keepsStoredLines = QString(),
        // Only rows added since the entry began go: every row shown then stays, a row Enter
        // appended while the note was only viewed too.
        .keepsRowsOfEntryStart = true,
        // A click on a line while viewing makes Delete take that line.
        .linesChosenByClick = true,
        // The grid as wide as the tab strip, the frame 50 twips below the tree, the tab strip
        // down to the frame's bottom.
        .margins = {.gridNarrower = 0, .frameBelowTree = 50, .tabsBottom = 0},
    };
}

QString number(double value)
{
    return value == 0 ? QString() : qe::numberText(value);
}

} // namespace

frmWItem::frmWItem(QWidget *parent)
    : DocumentWindow(pendingWindow([this](int row, const QString &) {
                         return !grid().text(row, sourceType() == 3 ? Item : Batch).isEmpty();
                     }),
                     parent),
      m_findSupplier(new QPushButton(u"..."_s)),
      m_supplierName(new QLabel)
{
    m_findSupplier->setObjectName(u"cmdCProviderNo"_s);
    m_supplierName->setObjectName(u"lblName"_s);
    auto *beside = new QWidget;
    auto *row = new QHBoxLayout(beside);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_findSupplier);
    row->addWidget(m_supplierName);
    frame::placeBeside(*field(SupplierField), beside);
    // The labels' column is as wide for the department as for the supplier's longer caption,
    // so the fields keep their places whichever of the two the type shows.
    fieldLabel(DepartmentField)->setMinimumWidth(fieldLabel(SupplierField)->sizeHint().width());
    grid().setColHidden(LineNo, true);
    auto &types = *qobject_cast<QComboBox *>(field(TypeField));
    types.addItems(Types);
    types.setCurrentIndex(-1);
    handle(&types, &QComboBox::currentIndexChanged, [this](int) { typeChosen(); });
    auto *supplier = qobject_cast<QLineEdit *>(field(SupplierField));
    handle(supplier, &QLineEdit::textChanged, [this](const QString &) { supplierChanged(); });
    frame::onLostFocus(*supplier, [this] { ShowProviderName(); });
    handle(m_findSupplier, &QPushButton::clicked, [this, supplier](bool) {
        if (m_mode == WindowMode::Viewing)
            return;
        frame::pickSupplier(*this, *supplier, sourceType() == 2 ? u"2"_s : u"1"_s,
                            [this] { ShowProviderName(); });
    });
    // A failing step of the change handling is passed over without a word; only the source
    // look-up tells its error (cellChanged).
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellChanged(row, col); }, ErrorBox::ignoring());
    // Enter in the last cell appended a row (the base's handler ran first): it takes its number.
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int, Qt::KeyboardModifiers) { NumberNewRow(); });
    // The value a refused waiting quantity gets back is the one the cell held when clicked.
    handle(&grid(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (grid().operationMode() == qe::widgets::Grid::OperationMode::Normal)
            m_remembered = frame::numericValue(grid().text(row, col));
    });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == Finder)
            pickSources(row);
    });
    // An unforeseen error of the save shows with the critical icon under "错误提示".
    commands().showErrorsIn({toolbar::Command::Save}, ErrorBox::critical(u"错误提示"_s));
    commands().on(toolbar::Command::Query, [this] {
        shell::WindowRegistry::instance().open<frmQueryProdNo>(
            u"frmQueryProdNo"_s,
            [this](frmQueryProdNo &locate) {
                locate.forNote(*this);
                // Once the dialog is gone, chosen or not, the note whose number is shown is
                // loaded again.
                connect(&locate, &QObject::destroyed, this,
                        [this] { showNote(fieldText(NumberField)); });
            },
            [this](frmQueryProdNo &locate) { frame::showModalTo(locate, *this); });
    });
}

void frmWItem::showNote(const QString &number)
{
    if (number.trimmed().isEmpty())
        return;
    tree().setEnabled(true);
    tree().setFocus();
    openDocument(number.trimmed());
}

// The button cell, like Enter at the end of the lines, does not look at the window's mode.
void frmWItem::pickSources(int row)
{
    if (sourceType() == 0)
        return;
    const QString state = grid().text(row, State);
    if (state == u"全检"_s || state == u"抽检"_s)
        return say(u"本产品记录已全部或部分验收不能再修改"_s);
    grid().setActiveCell(row, Source);
    shell::WindowRegistry::instance().open<frmQureyOrderProdNo>(
        u"frmQureyOrderProdNo"_s,
        [this](frmQureyOrderProdNo &picker) {
            // The department list's whole text, number and name, for the own production
            // (whose sources the picker does not filter by it); the supplier number otherwise.
            picker.getStypeAndGridName(*this, sourceType(),
                                       sourceType() == 1 ? fieldText(DepartmentField) : partner());
        },
        [this](frmQureyOrderProdNo &picker) { frame::showModalTo(picker, *this); });
}

void frmWItem::takeArrivedLines(const QList<ArrivedLine> &arrived)
{
    qe::widgets::Grid &g = grid();
    const auto key = [&](int r) {
        return g.text(r, Source) + (sourceType() == 3 ? QString() : g.text(r, Batch)) +
               g.text(r, Item);
    };
    bool first = true;
    for (const ArrivedLine &line : arrived) {
        const QString batch = line.batch == 0 ? QString() : QString::number(line.batch, 'f', 0);
        const QString wanted = QString::number(line.source, 'f', 0) +
                               (sourceType() == 3 ? QString() : batch) + line.itemNo;
        bool there = false;
        for (int r = 1; r <= g.maxRows() && !there; ++r)
            there = key(r) == wanted;
        if (there)
            continue;
        int row = g.activeRow();
        if (!first || row < 1 || row > g.maxRows()) {
            row = g.maxRows() + 1;
            g.setMaxRows(row);
            g.setText(row, LineNo, QString::number(row));
        }
        first = false;
        g.setText(row, Source, QString::number(line.source, 'f', 0));
        if (sourceType() != 3)
            g.setText(row, Batch, batch);
        g.setText(row, Item, line.itemNo);
        g.setText(row, Waiting, qe::numberText(line.open));
        m_typedWaiting.remove(lineKeyOf(row));
    }
    for (int r = 1; r <= g.maxRows(); ++r) {
        FillItemInfo(r);
        for (int c : {int(Inspected), int(Good), int(Bad)})
            g.setText(r, c, u"0"_s);
    }
}

int frmWItem::sourceType() const
{
    return qobject_cast<QComboBox *>(field(TypeField))->currentIndex() + 1;
}

QString frmWItem::partner() const
{
    if (sourceType() == 1)
        return qobject_cast<QComboBox *>(field(DepartmentField))->currentText().section(u'-', 0, 0);
    return fieldText(SupplierField).trimmed();
}

void frmWItem::Form_Load()
{
    limitToTables(u"T_WItemh"_s, core::clsWItemh::staticType(), u"T_WItemi"_s,
                  core::clsWItemi::staticType());
    // The rights are read at opening and again by Cancel and a save, not at every click.
    readRights();
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    for (const core::clsSDepartment &d : std::as_const(departments))
        qobject_cast<QComboBox *>(field(DepartmentField))
            ->addItem(d.DepartmentID + u'-' + d.DepartmentName);
    typeChosen();
    FillNoteTree();
    TreeviewClick();
}

void frmWItem::FillNoteTree()
{
    QList<core::clsWItemh> notes;
    stockrules::clsBusWItemh().QueryAll(notes);
    // The root and the three type nodes come first, then every note under its type, newest
    // first: node 5 is the newest note of any type.
    tree().removeAll();
    QTreeWidgetItem *root = tree().addNode(nullptr, u"所有待检单号"_s);
    root->setExpanded(true);
    QList<QTreeWidgetItem *> typeNodes;
    for (const QString &type : Types)
        typeNodes.append(tree().addNode(root, type));
    for (const core::clsWItemh &note : std::as_const(notes))
        if (note.QType >= 1 && note.QType <= 3)
            tree().addNode(typeNodes[note.QType - 1], digits(note.WaitTestNo));
    tree().selectNode(tree().node(tree().nodeCount() > 4 ? 5 : 1));
}

void frmWItem::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    const bool leaf = node && isDocumentNode(node);
    // Modify and Delete stay on while the tree lists a note, whichever node was clicked: a
    // click on the root or a type node keeps the shown note.
    setMode(WindowMode::Viewing, tree().nodeCount() > 4);
    m_findSupplier->setEnabled(false);
    if (leaf && showStored(node->text(0).toDouble()))
        return;
    // A type node, and a note another workstation took away meanwhile, keep the header shown
    // and read its note's lines again; the root loads nothing.
    const QString shown = fieldText(NumberField).trimmed();
    if (node && node != tree().node(1) && !shown.isEmpty())
        showStoredLines(shown.toDouble(), sourceType());
}

bool frmWItem::showStored(double noteNumber)
{
    // The list of headers carries the note's date; the look-up by number does not.
    QList<core::clsWItemh> notes;
    stockrules::clsBusWItemh().QueryAll(notes);
    const auto found = std::find_if(notes.cbegin(), notes.cend(), [&](const core::clsWItemh &n) {
        return digits(n.WaitTestNo) == digits(noteNumber);
    });
    if (found == notes.cend())
        return false;
    const core::clsWItemh note = *found;
    shell::ClearForm(*this);
    qobject_cast<QComboBox *>(field(TypeField))->setCurrentIndex(note.QType - 1);
    header().show(note);
    setFieldText(NumberField, digits(note.WaitTestNo));
    if (note.QType == 1) {
        auto *departments = qobject_cast<QComboBox *>(field(DepartmentField));
        // The first entry of the number, blanks around it aside: a department whose own
        // number holds a "-" shares its key with another.
        for (int i = 0; i < departments->count(); ++i)
            if (departments->itemText(i).section(u'-', 0, 0).trimmed() == note.DepartNo) {
                departments->setCurrentIndex(i);
                break;
            }
    } else {
        setFieldText(SupplierField, note.DepartNo);
    }
    ShowProviderName();
    showStoredLines(note.WaitTestNo, note.QType);
    return true;
}

void frmWItem::showStoredLines(double noteNumber, int type)
{
    QList<core::clsWItemi> stored;
    stockrules::clsBusWItemi().QueryAll(stored, noteNumber);
    m_typedWaiting.clear();
    showLines(stored);
    m_shownLines = stored;
    for (int row = 1; row <= stored.size(); ++row) {
        const core::clsWItemi &l = stored[row - 1];
        const double source = type == 1 ? l.WoNo : type == 2 ? l.OrderOutNo : l.PurNo;
        grid().setText(row, Source, number(source));
        grid().setText(row, Batch, type == 3 ? QString() : number(l.ProdNo));
        // Completed from the item master as a typed item is (an item it no longer knows
        // shows no number), then the type as stored.
        FillItemInfo(row);
        grid().setText(row, Type, l.F_Type);
        // Quantities as "####.####" writes them ("100.", ".25"); a sum of nought as 0.
        grid().setText(row, Waiting, frame::decimalsText(l.WaitQty, 4));
        for (const auto &[col, sum] : {std::pair{int(Inspected), l.SendQtySum},
                                       std::pair{int(Good), l.AllowQtySum},
                                       std::pair{int(Bad), l.BadQtySum}})
            grid().setText(row, col, sum == 0 ? u"0"_s : frame::decimalsText(sum, 4));
    }
}

void frmWItem::typeChosen()
{
    const int type = sourceType();
    qobject_cast<QComboBox *>(field(DepartmentField))->setCurrentIndex(-1);
    setFieldText(SupplierField, {});
    m_supplierName->clear();
    grid().setMaxRows(0);
    m_typedWaiting.clear();
    const bool department = type <= 1;
    for (QWidget *w : {field(DepartmentField), static_cast<QWidget *>(fieldLabel(DepartmentField))})
        w->setVisible(department);
    for (QWidget *w : {field(SupplierField), static_cast<QWidget *>(fieldLabel(SupplierField)),
                       m_findSupplier->parentWidget()})
        w->setVisible(!department);
    fieldLabel(SupplierField)->setText(type == 2 ? u"外发厂商编号"_s : u"采购厂商编号"_s);
    grid().setText(0, Source, SourceHeaders[std::max(type, 0)]);
    // Without a type the line number is headed in the general words too; a type leaves it.
    if (type == 0)
        grid().setText(0, LineNo, u"验收单批号"_s);
    grid().setColHidden(Batch, type == 3);
}

// The lines always belong to the supplier shown: a change of the number drops them.
void frmWItem::supplierChanged()
{
    grid().setMaxRows(0);
    m_typedWaiting.clear();
    if (fieldText(SupplierField).trimmed().isEmpty())
        m_supplierName->clear();
}

// The supplier must be one of the kind the note's type takes (purchase suppliers for a
// purchase arrival, outsourcing suppliers for outsourced work); another number is emptied
// with its name and the lines, without a message.
void frmWItem::ShowProviderName()
{
    if (sourceType() != 2 && sourceType() != 3) {
        setFieldText(SupplierField, {});
        return;
    }
    core::clsCProvider supplier;
    supplier.ProviderNo = fieldText(SupplierField).trimmed();
    supplier.Sort = qint16(sourceType() == 3 ? 1 : 2);
    if (qualityrules::clsBusQItemh().QueryProviderType(supplier) == 1) {
        m_supplierName->setText(supplier.F_Name);
        return;
    }
    setFieldText(SupplierField, {});
    m_supplierName->clear();
    grid().setMaxRows(0);
}

void frmWItem::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    qobject_cast<QComboBox *>(field(TypeField))->setCurrentIndex(2);
    grid().setMaxRows(0);
    setFieldText(TablerField, shell::Session::current().loginName);
    stockrules::clsBusWItemh notes;
    core::clsSItemNo counter;
    notes.QueryWaitTestNo(counter);
    const qint16 today = notes.QueryTF();
    setFieldText(NumberField, today == 1   ? digits(counter.No)
                              : today == 2 ? digits(counter.No + 1)
                                           : QString());
    setFieldText(u"txtChkitemiDate"_s, counter.FnDate.toText());
    m_findSupplier->setEnabled(true);
}

void frmWItem::UpdateClick()
{
    if (CheckNoteReferenced(frame::numericValue(fieldText(NumberField))))
        return;
    setMode(WindowMode::Modifying);
    // Locked as the shown fields are, so the next Add opens it with the rest.
    shell::SetFieldLocked(*field(TypeField), true);
    m_findSupplier->setEnabled(true);
}

void frmWItem::addLine()
{
    if (sourceType() == 0) {
        // This one refusal of the line button carries no title.
        qe::ui::msgBox(u"待检来由不能为空，请输入"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       QString());
        return;
    }
    if (sourceType() != 1 && fieldText(SupplierField).trimmed().isEmpty())
        return say(u"厂商编号不能为空，请输入"_s);
    if (sourceType() == 1 && partner().isEmpty())
        return say(u"部门编号不能为空，请输入"_s);
    const int key = sourceType() == 3 ? int(Item) : int(Batch);
    if (grid().maxRows() >= 1 && grid().text(grid().maxRows(), key).trimmed().isEmpty())
        return say(u"本条记录不能为空，请输入完整！"_s);
    DocumentWindow::addLine();
    NumberNewRow();
}

void frmWItem::NumberNewRow()
{
    const int last = grid().maxRows();
    if (last >= 1 && grid().text(last, LineNo).isEmpty())
        grid().setText(last, LineNo, QString::number(last));
}

void frmWItem::cellChanged(int row, int col)
{
    qe::widgets::Grid &g = grid();
    const QString state = g.text(row, State);
    if (state == u"全检"_s || state == u"抽检"_s)
        return say(u"本产品记录已全部或部分验收不能再修改"_s);
    if (sourceType() == 0) {
        say(u"请先选择品检来由"_s);
        return field(TypeField)->setFocus();
    }
    if (partner().isEmpty()) {
        say(sourceType() == 1 ? u"部门编号不能为空，请选择"_s : u"厂商编号不能为空，请填写"_s);
        return field(sourceType() == 1 ? DepartmentField : SupplierField)->setFocus();
    }
    const QString remembered = qe::numberText(m_remembered);
    if (col == Source)
        for (int c : {int(Batch), int(Item), int(Type), int(Waiting)})
            g.setText(row, c, {});
    if (col == Waiting) {
        if (g.text(row, Source).isEmpty())
            return g.setText(row, Waiting, remembered);
        core::clsBOutMakei source;
        source.OrderOutNo = frame::numericValue(g.text(row, Source).trimmed());
        source.CustNo = fieldText(SupplierField);
        if (stockrules::clsBusWItemi().QueryOrderQty(source, sourceType(), g.text(row, Item)) != 1)
            return;
        if (frame::numericValue(g.text(row, Waiting)) > source.OrdoutQty) {
            say(u"输入的待检数量大于 实际待检数量，请检查"_s);
            g.setText(row, Waiting, remembered);
            return;
        }
        m_typedWaiting.insert(lineKeyOf(row));
        return;
    }
    const int type = sourceType();
    if (type == 1 ? col != Source : col != Batch && col != Item)
        return;
    if (type == 2) {
        if (g.text(row, Source).trimmed().isEmpty()) {
            for (int c : {int(Batch), int(Item)})
                g.setText(row, c, {});
            return;
        }
        if (g.text(row, Batch).trimmed().isEmpty())
            return g.setText(row, Item, {});
    }
    // Each step that fails is passed over and the next one runs.
    const auto step = [](const std::function<void()> &work) {
        trapped(work, ErrorBox::ignoring());
    };
    bool duplicate = false;
    step([&] { duplicate = CheckDuplicateLine(row); });
    if (duplicate)
        return;
    if (type == 3 && g.text(row, Source).trimmed().isEmpty())
        step([&] { CheckPurchaseItem(row); });
    else
        trapped([&] { FillFromSource(row); }, ErrorBox::critical(u"错误提示"_s));
    step([&] { FillItemInfo(row); });
    for (int c : {int(Inspected), int(Good), int(Bad)})
        g.setText(row, c, u"0"_s);
}

// A line's key within the note: the work order alone, the outsourcing order with its batch,
// the purchase order with its item, joined as typed.
QString frmWItem::lineKeyOf(int row) const
{
    const qe::widgets::Grid &g = grid();
    const QString source = g.text(row, Source).trimmed();
    switch (sourceType()) {
    case 1:
        return source;
    case 2:
        return source + g.text(row, Batch).trimmed();
    default:
        return source + g.text(row, Item).trimmed();
    }
}

bool frmWItem::CheckDuplicateLine(int row)
{
    for (int r = 1; r <= grid().maxRows(); ++r)
        if (r != row && lineKeyOf(r) == lineKeyOf(row)) {
            say(u"输入数据已经存在，不能重复！"_s);
            for (int c : {int(Source), int(Batch), int(Item)})
                grid().setText(row, c, {});
            return true;
        }
    return false;
}

// A purchase line typed by its item alone: the supplier must have an open purchase line of
// that item; otherwise the item goes without a message.
void frmWItem::CheckPurchaseItem(int row)
{
    core::clsBOutMakei wanted;
    wanted.CustNo = fieldText(SupplierField);
    wanted.ItemNo = grid().text(row, Item);
    grid().setText(row, Item,
                   stockrules::clsBusWItemi().QueryOrderItemNo(wanted) == 1 ? wanted.ItemNo
                                                                           : QString());
}

bool frmWItem::FillFromSource(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsBOutMakei source;
    source.OrderOutNo = frame::numericValue(g.text(row, Source).trimmed());
    source.CustNo = fieldText(SupplierField).trimmed();
    source.ProdNo = frame::numericValue(g.text(row, Batch).trimmed());
    source.ItemNo = g.text(row, Item).trimmed();
    if (salesrules::clsBusBOutMakei().QueryProdNo(source, qint16(sourceType())) != 1) {
        say(u"您输入的单号或物料编码与厂商不相符，请查证后再输入"_s);
        for (int c : {int(Source), int(Batch), int(Item)})
            g.setText(row, c, {});
        return false;
    }
    if (sourceType() == 1)
        g.setText(row, Batch, number(source.ProdNo));
    if (sourceType() != 3)
        g.setText(row, Item, source.ItemNo);
    g.setText(row, Waiting, qe::numberText(source.OrdoutQty));
    m_typedWaiting.remove(lineKeyOf(row));
    return true;
}

void frmWItem::FillItemInfo(int row)
{
    const QString itemNo = grid().text(row, Item).trimmed();
    if (itemNo.isEmpty())
        return grid().setText(row, Type, {});
    const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
    if (!item)
        return grid().setText(row, Item, {});
    grid().setText(row, Type, item->F_Type);
    engapp::showItem(grid(), row, Name, *item);
}

bool frmWItem::CheckNoteReferenced(double note)
{
    // A read that fails shows its error and lets the modify or delete go on: the change reads
    // the reference again under its own lock before it writes anything.
    const auto read = [note]() -> qint16 { return referenced(note, {}) ? 1 : 2; };
    if (qe::db::trapped(qe::db::Trap::plain(), 0, read) != 1)
        return false;
    say(Referenced);
    return true;
}

// Whether an incoming inspection line refers to the note. Inside a change's transaction the
// read is locking: an inspection committed meanwhile counts, and none can come until the
// change ends.
bool frmWItem::referenced(double note, const QString &lock)
{
    return qe::db::Connection::ofThread()
        .exec({u"select 1 from t_qitemi where F_WaitTestNo = ? limit 1"_s + lock,
               {qe::db::exactNumber(note)}})
        .next();
}

// Every row whose waiting quantity was typed, and held then against what its source orders,
// holds it again as the source's rows stand now under the save's locks: another workstation
// may have changed the order since the quantity was typed. A quantity the source picker wrote
// (it counts the order's spare quantity and the returns) or the note was stored with is not
// held against the order, as it was not when it came. The message that refuses the note,
// empty when every row fits; a row whose source is no longer found passes, as it does when
// typed.
QString frmWItem::overOrdered()
{
    stockrules::clsBusWItemi lineRules;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (grid().text(row, Source).isEmpty() || !m_typedWaiting.contains(lineKeyOf(row)))
            continue;
        core::clsBOutMakei source;
        source.OrderOutNo = frame::numericValue(grid().text(row, Source).trimmed());
        source.CustNo = fieldText(SupplierField);
        const std::optional<double> ordered =
            lineRules.orderedNow(source, sourceType(), grid().text(row, Item));
        if (ordered && frame::numericValue(grid().text(row, Waiting)) > *ordered)
            return u"输入的待检数量大于 实际待检数量，请检查"_s;
    }
    return {};
}

bool frmWItem::isShownLine(const core::clsWItemi &stored) const
{
    const auto shown = std::find_if(m_shownLines.cbegin(), m_shownLines.cend(),
                                    [&](const core::clsWItemi &l) { return l.No == stored.No; });
    return shown != m_shownLines.cend() && stored.WoNo == shown->WoNo &&
           stored.OrderOutNo == shown->OrderOutNo && stored.PurNo == shown->PurNo &&
           stored.ProdNo == shown->ProdNo && stored.ItemNo == shown->ItemNo;
}

void frmWItem::SaveClick()
{
    const bool adding = m_mode == WindowMode::Adding;
    const auto renumbered = [this](double number) {
        setFieldText(NumberField, digits(number));
        qe::ui::msgBox(u"系统生成的待检单号已经存在，系统重新生成为"_s + digits(number),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"提示'"_s);
    };
    if (adding) {
        const double highest = shell::GetTodayMaxNo(u"t_witemh"_s, u"F_WaitTestNo"_s);
        if (frame::numericValue(fieldText(NumberField)) <= highest)
            renumbered(highest + 1);
    }
    const auto refuse = [this](const QString &message, const QString &focus) {
        say(message);
        field(focus)->setFocus();
    };
    if (sourceType() == 0)
        return refuse(u"品检来由不能为空，请选择"_s, TypeField);
    if (sourceType() == 1 && partner().isEmpty())
        return refuse(u"部门不能为空，请选择"_s, DepartmentField);
    if (sourceType() != 1 && partner().isEmpty())
        return refuse(u"厂商编号不能为空，填写完整"_s, SupplierField);
    if (fieldText(TablerField).trimmed().isEmpty())
        return refuse(u"制单人不能为空，请填写"_s, TablerField);
    if (grid().maxRows() < 1)
        return say(u"没有明细记录，不能保存"_s);
    for (int row = 1; row <= grid().maxRows(); ++row) {
        QString refusal;
        if (sourceType() != 3 && grid().text(row, Batch).isEmpty())
            refusal = grid().text(0, Batch) + u"不能为空！"_s;
        else if (grid().text(row, Item).isEmpty())
            refusal = u"物料编号不能为空！"_s;
        else if (grid().text(row, Name).isEmpty())
            refusal = u"物料编号不正确或者为空！"_s;
        else if (frame::numericValue(grid().text(row, Waiting)) <= 0)
            refusal = u"待检数量 不能小于等于0"_s;
        if (!refusal.isEmpty())
            return say(refusal);
    }
    core::clsWItemh note;
    note.WaitTestNo = frame::numericValue(fieldText(NumberField));
    // The date the note shows, as it was given when the note was begun.
    const std::optional<QDate> shown = frame::dateValue(fieldText(u"txtChkitemiDate"_s).trimmed());
    note.WaitTestDate = shown ? qe::OleDate::fromDate(*shown) : shell::GetServerDate();
    note.QType = qint16(sourceType());
    note.DepartNo = partner();
    note.Tabler = fieldText(TablerField).trimmed();
    // A stored line keeps its number; new rows are numbered past every stored line, those
    // shown and those another workstation stored under the note since (read under the
    // header's lock), so no two lines of the note share one and no new row is passed over.
    double nextNumber = 0;
    const auto lineOf = [&](int row) {
        core::clsWItemi l;
        l.WaitTestNo = note.WaitTestNo;
        const QVariant key = grid().rowKey(row);
        l.No = key.isValid() && !adding ? key.toString() : qe::numberText(++nextNumber);
        const double source = frame::numericValue(grid().text(row, Source).trimmed());
        (sourceType() == 1 ? l.WoNo : sourceType() == 2 ? l.OrderOutNo : l.PurNo) = source;
        l.ProdNo = frame::numericValue(grid().text(row, Batch).trimmed());
        l.ItemNo = grid().text(row, Item).trimmed();
        l.F_Type = grid().text(row, Type);
        l.WaitQty = frame::numericValue(grid().text(row, Waiting));
        l.SendQtySum = frame::numericValue(grid().text(row, Inspected));
        // The inspection's mark is its own to set: a note that may be saved has no inspection
        // lines, so the save stores the line as not under inspection.
        l.TestMode = QString();
        l.AllowQtySum = frame::numericValue(grid().text(row, Good));
        l.BadQtySum = frame::numericValue(grid().text(row, Bad));
        l.Remark = grid().text(row, Remark);
        return l;
    };
    // The header with its counter and the lines as the grid shows them, or nothing: a stored
    // line no row shows goes, each shown one is written over by its number, new rows are added.
    // A typed quantity beyond what its source orders now refuses the whole note.
    // A new note whose number another workstation stored since it was settled is written again
    // under the day's next one.
    QString refused;
    // The note as stored is no longer the one shown: deleted, or its lines changed.
    constexpr qint16 deletedMeanwhile = 2;
    constexpr qint16 linesChangedMeanwhile = 3;
    bool linesChanged = false;
    const auto saveNote = [&]() -> qint16 {
        linesChanged = false;
        if (adding && shell::NumberStoredNow(u"T_WItemh"_s, u"F_WaitTestNo"_s, note.WaitTestNo))
            return frame::NumberTakenMeanwhile;
        // A note another workstation deleted since it was shown gets none of its lines back.
        if (!adding && !shell::NumberStoredNow(u"T_WItemh"_s, u"F_WaitTestNo"_s, note.WaitTestNo))
            return deletedMeanwhile;
        nextNumber = adding ? 0 : highestLineKey();
        const QList<core::clsWItemi> storedNow =
            adding ? QList<core::clsWItemi>()
                   : shell::StoredLinesNow<core::clsWItemi>(u"T_WItemi"_s, u"F_WaitTestNo"_s,
                                                            note.WaitTestNo);
        for (const core::clsWItemi &stored : storedNow)
            nextNumber = std::max(nextNumber, frame::numericValue(stored.No));
        // A stored line is written over or deleted only while the line under its number is
        // still the one shown; else the save writes nothing.
        const auto stillShown = [&](const QVariant &key) {
            const auto numbered = [&](const core::clsWItemi &l) { return l.No == key.toString(); };
            const auto now = std::find_if(storedNow.cbegin(), storedNow.cend(), numbered);
            linesChanged = now == storedNow.cend() || !isShownLine(*now);
            return !linesChanged;
        };
        refused = !adding && referenced(note.WaitTestNo, LockShared) ? Referenced : overOrdered();
        if (!refused.isEmpty())
            return 0;
        stockrules::clsBusWItemh headers;
        stockrules::clsBusWItemi lineRules;
        if ((adding ? headers.AddRecord(note) : headers.UpdateRecord(note)) != 1)
            return 0;
        // The business class answers nothing on an add or a delete; a failure ends the
        // transaction.
        const auto add = [&](int row) {
            core::clsWItemi l = lineOf(row);
            lineRules.AddWItemiWItems(l);
            return true;
        };
        if (adding) {
            for (int row = 1; row <= grid().maxRows(); ++row)
                add(row);
            return 1;
        }
        return writeLines({.remove =
                               [&](const QVariant &key) {
                                   if (!stillShown(key))
                                       return false;
                                   lineRules.DeleteRecord(note.WaitTestNo,
                                                          frame::numericValue(key.toString()));
                                   return true;
                               },
                           .update =
                               [&](int row, const QVariant &key) {
                                   if (!stillShown(key))
                                       return false;
                                   core::clsWItemi l = lineOf(row);
                                   return lineRules.UpdateRecord(l) == 1;
                               },
                           .add = add})
                   ? 1
               : linesChanged ? linesChangedMeanwhile
                              : 0;
    };
    const auto write = [&] { return qe::db::atomically(qe::db::Trap::error(), 0, saveNote); };
    const qint16 saved =
        adding ? frame::saveRenumbering(
                     note.WaitTestNo,
                     [] { return shell::GetTodayNextNo(u"t_witemh"_s, u"F_WaitTestNo"_s); },
                     renumbered, write)
               : write();
    if (!refused.isEmpty())
        say(refused);
    if (saved == deletedMeanwhile || saved == linesChangedMeanwhile)
        return refuseChangedMeanwhile(saved == deletedMeanwhile ? ChangedMeanwhile::Deleted
                                                                : ChangedMeanwhile::Lines);
    if (saved != 1)
        return;
    // A new note joins the tree; a change keeps the tree as filled, its number, date and type
    // being the ones stored before.
    if (adding)
        FillNoteTree();
    tree().setEnabled(true);
    tree().setFocus();
    readRights();
    showNewest();
}

// The note of the shown number as stored now, browsing; the newest where it has gone.
void frmWItem::showAsStored()
{
    const double number = frame::numericValue(fieldText(NumberField));
    FillNoteTree();
    tree().setEnabled(true);
    tree().setFocus();
    readRights();
    setMode(WindowMode::Viewing, true);
    if (!selectDocumentNode(digits(number)) || !showStored(number))
        showNewest();
}

void frmWItem::NullClick()
{
    tree().setEnabled(true);
    tree().setFocus();
    readRights();
    showNewest();
}

void frmWItem::showNewest()
{
    // The newest note is shown, or with none an empty window with no type chosen.
    shell::ClearForm(*this);
    {
        auto *types = qobject_cast<QComboBox *>(field(TypeField));
        const QSignalBlocker quiet(types);
        types->setCurrentIndex(-1);
    }
    typeChosen();
    tree().selectNode(tree().node(tree().nodeCount() > 4 ? 5 : 1));
    TreeviewClick();
}

void frmWItem::DeleteClick()
{
    const QString number = fieldText(NumberField).trimmed();
    if (number.isEmpty())
        return say(u"请选择需要删除的记录"_s);
    if (CheckNoteReferenced(number.toDouble()))
        return;
    const QTreeWidgetItem *node = tree().currentItem();
    const QString nodeText = node ? node->text(0).trimmed() : QString();
    const int row = grid().activeRow();
    const bool wholeNote = !lineChosen() && nodeText == number;
    // A row that holds a line number offers its line, also one appended since the note was
    // shown: that one has no stored line, and only leaves the grid.
    if (!wholeNote && row >= 1 && row <= grid().maxRows() &&
        !grid().text(row, LineNo).trimmed().isEmpty())
        return deleteLine(row);
    const QString question = wholeNote ? u" 的记录吗？本单号下的所有明细也将全部删除"_s
                                       : u" 的记录吗？"_s;
    if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除单号为 "_s + nodeText + question))
        return;
    // The header and its lines go together, unless an inspection took the note meanwhile.
    bool taken = false;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsWItemh note;
        note.WaitTestNo = number.toDouble();
        taken = referenced(note.WaitTestNo, LockShared);
        if (taken)
            return 0;
        stockrules::clsBusWItemh().DeleteRecord(note);
        stockrules::clsBusWItemi().DeleteAllRecord(note.WaitTestNo);
        return 1;
    });
    if (taken)
        say(Referenced);
    if (deleted != 1)
        return;
    FillNoteTree();
    tree().setFocus();
    // A note that showed no lines leaves its fields and empty grid on screen when no note is
    // left to show; the whole note's delete empties them.
    if (!wholeNote && tree().nodeCount() <= 4)
        return TreeviewClick();
    showNewest();
}

// One stored line goes at once; the note's other lines are numbered 1, 2, 3 ... again in
// their order, and the note is shown anew so the rows carry the numbers the store now holds.
// The line is the row's only while the line under the row's number is still the one the row
// was shown from (its source, batch and item): one another workstation deleted meanwhile, or
// the line its renumbering moved up into the row's number, is left alone, and the note is
// shown with its lines as stored.
void frmWItem::deleteLine(int row)
{
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除表格中选中的记录吗？"_s))
        return;
    // A row appended while the note is viewed stores nothing: it leaves the grid, the rows
    // below moving up, and the note's lines stay as they are.
    if (!grid().rowKey(row).isValid())
        return grid().deleteRow(row);
    const double note = frame::numericValue(fieldText(NumberField));
    const QString lineNo = grid().rowKey(row).toString();
    bool taken = false;
    const bool done = deleteStoredLine(
        [&] {
            // The header is locked before the lines, in the order a save takes them, so a
            // save under way is waited for rather than met head-on.
            if (!shell::NumberStoredNow(u"T_WItemh"_s, u"F_WaitTestNo"_s, note))
                return LineDelete::Gone;
            taken = referenced(note, LockShared);
            if (taken)
                return LineDelete::Failed;
            const QList<core::clsWItemi> stored = shell::StoredLinesNow<core::clsWItemi>(
                u"T_WItemi"_s, u"F_WaitTestNo"_s, note, QVariant(lineNo));
            if (stored.isEmpty() || !isShownLine(stored.first()))
                return LineDelete::Gone;
            stockrules::clsBusWItemi lineRules;
            lineRules.DeleteRecord(note, frame::numericValue(lineNo));
            lineRules.UpdateNo(note);
            return LineDelete::Done;
        },
        [&] { return showStored(note); }, [this] { showNewest(); });
    if (taken)
        say(Referenced);
    if (done)
        refreshCommands(true);
}

} // namespace stockapp
