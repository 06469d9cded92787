#include "frmQItemCheck.h"

#include "InspectionLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/quality/clsBusQBadCode.h"
#include "rules/quality/clsBusQItemh.h"
#include "rules/quality/clsBusQItemi.h"
#include "rules/quality/clsBusQTestMode.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/system/clsBusSDepartment.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

namespace qualityapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

namespace {

// The columns of the line grid.
enum Col {
    ColNo = 1,
    ColWaitTest,
    ColPick,
    ColSource,
    ColBatch,
    ColItem,
    ColType,
    ColName,
    ColDesc,
    ColUnit,
    ColSent,
    ColVerdict,
    ColGood,
    ColBadCode,
    ColBad,
    ColInspector,
    ColStockIn,
    ColRemark
};

const QString NumberField = u"txtChkItemINo"_s;
const QString DateField = u"txtChkitemiDate"_s;
const QString TypeField = u"cboQType"_s;
const QString DepartmentField = u"cboDepartNo"_s;
const QString SupplierField = u"txtProviderNo"_s;
const QString SupplierName = u"lblName"_s;
const QString Mismatch = u"您输入的单号或产品编号与厂商不符合，请查证后再输入"_s;
const QString Referenced = u"已经引用，不能修改删除"_s;
const QString LockShared = u" lock in share mode"_s;

frame::DocumentDeclaration inspectionWindow()
{
    using S = frame::CommandState;
    using K = frame::HeaderField::Kind;
    const auto text = [](const QString &header, double width) { return column({}, header, width); };
    return {
        .window = {.formName = u"frmQItemCheck"_s,
                   .caption = u"品保—入库验收单"_s,
                   .logCode = u"Qap003"_s,
                   .loadsGridLayouts = true},
        .documentKind = u"入库验收单"_s,
        .linesPage = u"验收明细"_s,
        .treeName = u"tvwQitem"_s,
        .gridName = u"gridQitem"_s,
        .toolbarName = u"tlbQitem"_s,
        .fields = {frame::textField(NumberField, u"验收单号"_s, 0, 0).fixed(),
                   // The date is read back at the save: a text that is no date ends it; an
                   // empty box (no counter day was proposed) is the empty date.
                   frame::textField(DateField, u"验收日期"_s, 0, 1, u"ChkItemIDate"_s)
                       .fixed()
                       .shortDateShown(),
                   frame::listField(TypeField, u"品检来由"_s, 1, 0).as(K::Choice),
                   frame::listField(DepartmentField, u"部门编号"_s, 1, 1)
                       .as(K::Choice)
                       .labelled(u"lblDep"_s),
                   // The supplier box shares the department's place: one of them is shown.
                   frame::textField(SupplierField, {}, 1, 1),
                   frame::textField(SupplierName, u"名称"_s, 2, 1).fixed()},
        // The quantities (送验, 良品, 不良) are number cells that keep the decimals typed: the
        // note stores the quantity as typed, never rounded to the cell's decimals.
        .columns = {text(u"验收单序号"_s, 6).locked(), text(u"待检单号"_s, 12),
                    frame::buttonColumn(2.5, u" "_s), text(u"来由批号"_s, 12), text(u"订单批号"_s, 10),
                    text(u"产品编号"_s, 12), text(u"物料类型"_s, 8).locked(),
                    text(u"品名"_s, 12).locked(), text(u"规格"_s, 12).locked(),
                    text(u"单位"_s, 5).locked(), text(u"送验数量"_s, 8).figureAsTyped(),
                    text(u"品检判定"_s, 10).list({}, true), text(u"良品数量"_s, 8).figureAsTyped(),
                    text(u"不良代码"_s, 8).list({}, true), text(u"不良数"_s, 7).figureAsTyped(),
                    text(u"验收员"_s, 8).list({}, true), text(u"成品入库单号"_s, 12).locked(),
                    text(u"备注"_s, 16)},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细(&W)"_s},
                        {u"cmddelete"_s, u"删除明细（&K）"_s, frame::LineButton::Action::Remove}},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     // While a note is entered only save, cancel and exit stay usable; the
                     // finder would write into the number of the note entered.
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Query, S::Right, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .enterMovesFields = false,
        // The grid as wide as the tab strip, the frame as high as the tree, the strip 50
        // twips above the frame's bottom.
        .margins = {.gridNarrower = 0, .frameBelowTree = 0, .tabsBottom = 50},
    };
}

const QStringList Types = {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s};
const QString ReportNames[] = {u"FrmQueryQitem1"_s, u"FrmQueryQitem2"_s, u"FrmQueryQitem3"_s,
                               u"FrmQueryQitem4"_s};
const QString ReportCaptions[] = {u"检验记录表"_s, u"验收单（依验收员）"_s,
                                  u"验收单（依物料编号）"_s, u"验收单（依不良代码）"_s};

// A quantity as the grid shows it: its number in the general form.
QString quantity(double value)
{
    return qe::numberText(value);
}

// A sum or difference of quantities at the most decimals they are shown with: the figure the
// clerk works out (10.1 less 10 is 0.1, 0.1 and 0.2 make 0.3), not the binary figures'
// remainder.
double atDecimalsOf(double value, std::initializer_list<QString> shown)
{
    qsizetype decimals = 0;
    for (const QString &text : shown)
        if (const qsizetype dot = text.trimmed().indexOf(u'.'); dot >= 0)
            decimals = std::max(decimals, text.trimmed().size() - dot - 1);
    const double scale = std::pow(10.0, double(decimals));
    return std::round(value * scale) / scale;
}

// A stored number of a line, blank for 0.
QString blankForZero(double value)
{
    return value == 0 ? QString() : QString::number(value, 'f', 0);
}

} // namespace

frmQItemCheck::frmQItemCheck(QWidget *parent) : DocumentWindow(inspectionWindow(), parent)
{
    auto *finder = new QPushButton(u"..."_s);
    finder->setObjectName(u"cmdCProviderNo"_s);
    finder->setMaximumWidth(28);
    frame::placeBeside(supplierBox(), finder);
    handle(finder, &QPushButton::clicked, [this](bool) { pickSupplier(); });

    auto *tip = new QPushButton(u"打开内容提示窗口"_s);
    tip->setObjectName(u"cmdTip"_s);
    lineButtonRow().addWidget(tip);

    m_reports = new QWidget;
    m_reports->setObjectName(u"Picture1"_s);
    auto *reports = new QHBoxLayout(m_reports);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(ReportCaptions[i]);
        button->setObjectName(u"Command%1"_s.arg(i + 2));
        reports->addWidget(button);
        m_reportButtons.append(button);
        handle(button, &QPushButton::clicked, [this, i](bool) { openReport(i); });
    }
    reports->addStretch(1);
    m_reports->hide();
    addBelowLines(m_reports);

    handle(&typeBox(), &QComboBox::activated, [this](int) { typeChosen(); });
    handle(&supplierBox(), &QLineEdit::textChanged, [this](const QString &text) {
        grid().setMaxRows(0);
        if (text.trimmed().isEmpty())
            setFieldText(SupplierName, {});
    });
    // Leaving the box checks the supplier in every state: a note on view whose supplier is
    // gone, or of the other kind, loses the box and its lines on screen.
    frame::onLostFocus(supplierBox(), [this] { checkSupplier(); });
    handle(&grid(), &Grid::changed, [this](int col, int row) { cellChanged(col, row); });
    handle(&grid(), &Grid::buttonClicked, [this](int, int row) { pickPending(row); });
    handle(&grid(), &Grid::cellClicked, [this](int, int) { m_fromTree = false; });
    handle(&grid(), &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) {
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
            grid().activeRow() != grid().maxRows() || grid().activeCol() != grid().maxCols())
            return;
        if (grid().text(grid().maxRows(), inspectionType() == 3 ? ColSource : ColBatch).isEmpty())
            return say(u"不能为空，请填写完整才可以输入下一行记录"_s);
        grid().setMaxRows(grid().maxRows() + 1);
        numberLastRow();
    });
    commands().on(Command::Query, [this] { QureyClick(); });
}

QComboBox &frmQItemCheck::typeBox() const
{
    return *qobject_cast<QComboBox *>(field(TypeField));
}

QComboBox &frmQItemCheck::departmentBox() const
{
    return *qobject_cast<QComboBox *>(field(DepartmentField));
}

QLineEdit &frmQItemCheck::supplierBox() const
{
    return *qobject_cast<QLineEdit *>(field(SupplierField));
}

QPushButton &frmQItemCheck::reportButton(int report) const
{
    return *m_reportButtons[report - 1];
}

int frmQItemCheck::inspectionType() const
{
    return typeBox().currentIndex() + 1;
}

void frmQItemCheck::chooseType(int type)
{
    typeBox().setCurrentIndex(type - 1);
    typeChosen();
}

void frmQItemCheck::Form_Load()
{
    setMode(WindowMode::Viewing, false);
    shell::ClearForm(*this);
    loadNoteTree();
    grid().setColumnList(ColInspector, inspectorNames(), true);
    typeBox().addItems(Types);
    typeBox().setCurrentIndex(-1);
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    for (const core::clsSDepartment &d : departments)
        departmentBox().addItem(d.DepartmentID + u"-"_s + d.DepartmentName);
    departmentBox().setCurrentIndex(-1);
    QList<core::clsQBadCode> codes;
    qualityrules::clsBusQBadCode().QueryAll(codes);
    QStringList badNos;
    for (const core::clsQBadCode &c : codes)
        badNos.append(c.BadNo);
    grid().setColumnList(ColBadCode, badNos, true);
    QList<core::clsQTestMode> modes;
    qualityrules::clsBusQTestMode().QueryAll(modes);
    QStringList verdicts;
    for (const core::clsQTestMode &m : modes)
        verdicts.append(m.TestMode);
    grid().setColumnList(ColVerdict, verdicts, true);
    grid().setColHidden(ColNo, true);
    typeChosen();
    readRights();
    showNewest();
}

void frmQItemCheck::loadNoteTree()
{
    // The notes of every date under their type, highest number first; node 5 is the newest
    // note of all.
    tree().removeAll();
    QTreeWidgetItem *root = tree().addNode(nullptr, u"所有入库验收单号"_s);
    root->setExpanded(true);
    QList<QTreeWidgetItem *> typeNodes;
    for (const QString &type : Types)
        typeNodes.append(tree().addNode(root, type));
    QList<core::clsQItemh> headers;
    qualityrules::clsBusQItemh().QueryAll(headers);
    for (const core::clsQItemh &h : headers)
        if (h.QType >= 1 && h.QType <= 3)
            tree().addNode(typeNodes[h.QType - 1], digits(h.Chkitemino));
}

void frmQItemCheck::showNewest()
{
    const bool any = tree().nodeCount() > 4;
    tree().selectNode(tree().node(any ? 5 : 1));
    if (any)
        TreeviewClick();
    else
        grid().setMaxRows(0);
    refreshCommands(any);
}

void frmQItemCheck::treeClick()
{
    m_fromTree = true;
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || node == tree().node(1))
        return;
    // A type node names no note: the note shown before is shown again.
    if (isDocumentNode(node))
        showNote(frame::numericValue(node->text(0)));
    if (const QString shown = fieldText(NumberField).trimmed(); !shown.isEmpty())
        showLines(frame::numericValue(shown));
}

void frmQItemCheck::showNote(double number)
{
    core::clsQItemh header;
    header.Chkitemino = number;
    if (qualityrules::clsBusQItemh().QueryByID(header) != 1)
        return;
    setFieldText(NumberField, digits(header.Chkitemino));
    setFieldText(DateField, frame::shortDateText(header.ChkItemIDate));
    chooseType(header.QType >= 1 && header.QType <= 3 ? header.QType : 0);
    if (header.QType == 1)
        departmentBox().setCurrentIndex(FindDepartmentIndex(departmentBox(), header.DepartNo));
    else
        supplierBox().setText(header.DepartNo);
    checkSupplier();
}

void frmQItemCheck::showLines(double number)
{
    QList<core::clsQItemi> lines;
    qualityrules::clsBusQItemi().QueryAll(lines, number);
    grid().setMaxRows(0);
    m_loadedLines = 0;
    m_shownLines.clear();
    m_changedLines.clear();
    if (lines.isEmpty() || inspectionType() == 0)
        return;
    grid().setMaxRows(int(lines.size()));
    m_loadedLines = int(lines.size());
    m_shownLines = lines;
    for (int row = 1; row <= m_loadedLines; ++row)
        showLine(row, lines[row - 1]);
}

void frmQItemCheck::showLine(int row, const core::clsQItemi &line)
{
    Grid &g = grid();
    const int type = inspectionType();
    g.setText(row, ColNo, line.No);
    g.setText(row, ColWaitTest, blankForZero(line.WaitTestNo));
    const double source = type == 1 ? line.WoNo : type == 2 ? line.OrderOutNo : line.PurNo;
    g.setText(row, ColSource, digits(source));
    if (type != 3)
        g.setText(row, ColBatch, digits(line.ProdNo));
    g.setText(row, ColItem, line.ItemNo);
    fillLineItem(row);
    g.setText(row, ColType, line.F_Type);
    g.setText(row, ColSent, quantity(line.SendQty));
    g.setText(row, ColVerdict, line.TestMode);
    g.setText(row, ColGood, quantity(line.AllowQty));
    g.setText(row, ColBadCode, line.BadNo);
    g.setText(row, ColBad, quantity(line.BadQty));
    g.setText(row, ColInspector, inspectorName(line.QCheckerID));
    g.setText(row, ColStockIn, blankForZero(line.ItemINo));
    g.setText(row, ColRemark, line.Remark);
}

void frmQItemCheck::typeChosen()
{
    const int type = inspectionType();
    Grid &g = grid();
    g.setText(0, ColNo, type == 0 ? u"验收单批号"_s : u"验收单序号"_s);
    g.setText(0, ColSource,
              QStringList{u"来由批号"_s, u"自制单号"_s, u"外发单号"_s, u"采购单号"_s}[type]);
    g.setColHidden(ColBatch, type == 3);
    g.setMaxRows(0);
    const bool supplier = type == 2 || type == 3;
    supplierBox().setVisible(supplier);
    findChild<QPushButton *>(u"cmdCProviderNo"_s)->setVisible(supplier);
    departmentBox().setVisible(!supplier);
    if (type == 0)
        departmentBox().setCurrentIndex(-1);
    findChild<QLabel *>(u"lblDep"_s)
        ->setText(type == 2   ? u"外发厂商编号"_s
                  : type == 3 ? u"采购厂商编号"_s
                              : u"部门编号"_s);
}

void frmQItemCheck::checkSupplier()
{
    const int type = inspectionType();
    if (type != 2 && type != 3) {
        supplierBox().clear();
        return;
    }
    core::clsCProvider supplier;
    supplier.ProviderNo = supplierBox().text().trimmed();
    supplier.Sort = type == 3 ? 1 : 2;
    if (qualityrules::clsBusQItemh().QueryProviderType(supplier) == 1) {
        setFieldText(SupplierName, supplier.F_Name);
        return;
    }
    supplierBox().clear();
    grid().setMaxRows(0);
}

void frmQItemCheck::pickSupplier()
{
    const int type = inspectionType();
    if (m_mode == WindowMode::Viewing || (type != 2 && type != 3))
        return;
    frame::pickSupplier(*this, supplierBox(), type == 3 ? u"1"_s : u"2"_s,
                        [this] { checkSupplier(); });
}

void frmQItemCheck::pickPending(int row)
{
    if (m_mode == WindowMode::Viewing)
        return;
    const int type = inspectionType();
    const QString partner = type == 1 ? departmentBox().currentText() : supplierBox().text();
    grid().setActiveCell(row, ColPick);
    // The picker writes its first ticked line into this row: on a loaded line while modifying
    // that is the line's change, as a cell typed into is, so the save writes it.
    const auto rowTexts = [this, row] {
        QStringList texts;
        for (int c = 1; c <= grid().maxCols(); ++c)
            texts << grid().text(row, c);
        return texts;
    };
    const QStringList before = rowTexts();
    openPendingPicker(*this, grid(), type, partner, [this, row, before, rowTexts] {
        if (rowTexts() != before)
            markChanged(row);
        for (int r = 1; r <= grid().maxRows(); ++r)
            fillLineItem(r);
    });
}

void frmQItemCheck::fillLineItem(int row)
{
    const QString number = grid().text(row, ColItem).trimmed();
    if (number.isEmpty()) {
        grid().setText(row, ColItem, {});
        return;
    }
    const std::optional<core::clsEItem> item = engapp::findItem(number);
    if (!item) {
        grid().setText(row, ColItem, {});
        return;
    }
    grid().setText(row, ColType, item->F_Type);
    grid().setText(row, ColName, item->ItemName);
    grid().setText(row, ColDesc, item->ItemDesc);
    grid().setText(row, ColUnit, item->Unit);
    grid().setText(row, ColInspector, inspectorName(item->QCheckerID));
}

bool frmQItemCheck::isRepeatedRow()
{
    const int type = inspectionType();
    const auto key = [&](int r) {
        QString k = grid().text(r, ColWaitTest).trimmed() + grid().text(r, ColSource).trimmed();
        if (type == 2)
            k += grid().text(r, ColBatch).trimmed();
        else if (type == 3)
            k += grid().text(r, ColItem).trimmed();
        return k;
    };
    const int active = grid().activeRow();
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (r == active || key(r) != key(active))
            continue;
        say(u"输入数据已经存在，不能重复！"_s);
        for (int c : {ColSource, ColBatch, ColItem})
            grid().setText(active, c, {});
        return true;
    }
    return false;
}

void frmQItemCheck::lookUpRow()
{
    Grid &g = grid();
    const int row = g.activeRow();
    const int type = inspectionType();
    const auto number = [&](int c) { return frame::numericValue(g.text(row, c).trimmed()); };
    const QString supplier = supplierBox().text().trimmed();
    if (!g.text(row, ColWaitTest).trimmed().isEmpty()) {
        core::clsWItemi pending;
        pending.WaitTestNo = number(ColWaitTest);
        if (type == 1)
            pending.WoNo = number(ColSource);
        if (type == 2) {
            pending.OrderOutNo = number(ColSource);
            pending.ProdNo = number(ColBatch);
        }
        if (type == 3) {
            pending.PurNo = number(ColSource);
            pending.ItemNo = g.text(row, ColItem).trimmed();
        }
        if (qualityrules::clsBusQItemi().QuerWaitTestNoAndProdNo(
                pending, qint16(type), type == 1 ? QString() : supplier) == 1) {
            if (type == 1)
                g.setText(row, ColBatch, digits(pending.ProdNo));
            if (type != 3)
                g.setText(row, ColItem, pending.ItemNo);
            g.setText(row, ColSent, quantity(pending.WaitQty - pending.SendQtySum));
            return;
        }
        say(Mismatch);
        for (int c : {ColWaitTest, ColSource, ColBatch, ColItem})
            g.setText(row, c, {});
        return;
    }
    core::clsBOutMakei source;
    source.OrderOutNo = number(ColSource);
    if (type == 2) {
        source.CustNo = supplier;
        source.ProdNo = number(ColBatch);
    }
    if (type == 3) {
        source.CustNo = supplier;
        source.ItemNo = g.text(row, ColItem).trimmed();
    }
    if (salesrules::clsBusBOutMakei().QueryProdNo(source, qint16(type)) == 1) {
        if (type == 1)
            g.setText(row, ColBatch, digits(source.ProdNo));
        if (type != 3)
            g.setText(row, ColItem, source.ItemNo);
        return;
    }
    say(Mismatch);
    for (int c : {ColSource, ColBatch, ColItem})
        g.setText(row, c, {});
}

void frmQItemCheck::copyDown(int col)
{
    Grid &g = grid();
    const int active = g.activeRow();
    const QString value = g.text(active, col);
    for (int r = active + 1; r <= g.maxRows(); ++r)
        if (g.text(r, col).isEmpty()) {
            g.setText(r, col, value);
            markChanged(r);
        }
}

void frmQItemCheck::markChanged(int row)
{
    if (m_mode == WindowMode::Modifying && row >= 1 && row <= m_loadedLines)
        m_changedLines.insert(row);
}

void frmQItemCheck::quantitiesChanged(int col)
{
    // Good and defective always add up to what was sent: the one not typed follows.
    Grid &g = grid();
    const int row = g.activeRow();
    const auto number = [&](int c) { return frame::numericValue(g.text(row, c)); };
    const double sent = number(ColSent);
    g.setText(row, ColSent, quantity(sent));
    if (sent == 0) {
        g.setText(row, ColGood, u"0"_s);
        g.setText(row, ColBad, u"0"_s);
        return;
    }
    const int typed = col == ColBad ? ColBad : ColGood;
    const int other = typed == ColBad ? ColGood : ColBad;
    const double value = number(typed);
    g.setText(row, typed, quantity(value));
    g.setText(row, other,
              quantity(atDecimalsOf(sent - value, {g.text(row, ColSent), g.text(row, typed)})));
}

void frmQItemCheck::cellChanged(int col, int row)
{
    const int type = inspectionType();
    if (type == 0 && (col == ColSource || col == ColBatch)) {
        say(u"请先选择品检来由"_s);
        typeBox().setFocus();
        return;
    }
    const int active = grid().activeRow();
    markChanged(active);
    if (col == ColItem)
        fillLineItem(row);
    if (type == 0)
        return;
    if (col == ColWaitTest)
        for (int c : {ColSource, ColBatch, ColItem, ColType, ColSent})
            grid().setText(active, c, {});
    if (type == 1 && col == ColSource && !isRepeatedRow()) {
        lookUpRow();
        fillLineItem(row);
    }
    if (type != 1 && (col == ColBatch || col == ColItem)) {
        lookUpRow();
        if (!isRepeatedRow())
            fillLineItem(row);
    }
    if (col == ColSent)
        grid().setText(row, ColVerdict, {});
    if (col == ColVerdict || col == ColInspector)
        copyDown(col);
    if (col == ColSent || col == ColGood || col == ColBad)
        quantitiesChanged(col);
}

void frmQItemCheck::addLine()
{
    Grid &g = grid();
    const int key = inspectionType() == 3 ? ColSource : ColBatch;
    // The cursor goes to the last row's key cell first, where a refusal wants it filled.
    if (g.maxRows() > 0)
        g.setActiveCell(g.maxRows(), key);
    if (g.text(g.maxRows(), key).isEmpty())
        return say(u"本条记录不能为空，请输入完整！"_s);
    g.setMaxRows(g.maxRows() + 1);
    numberLastRow();
}

void frmQItemCheck::numberLastRow()
{
    // The new row's position, unless a removed row left a higher number in the grid: then one
    // past the highest, so no two rows of the note carry one line number.
    Grid &g = grid();
    int number = g.maxRows();
    for (int row = 1; row < g.maxRows(); ++row)
        number = std::max(number, g.text(row, ColNo).trimmed().toInt() + 1);
    g.setText(g.maxRows(), ColNo, QString::number(number));
}

void frmQItemCheck::removeLine()
{
    // Only a row added since editing began; stored lines go through Delete.
    Grid &g = grid();
    if (g.maxRows() > m_firstNewRow && g.activeRow() > m_firstNewRow)
        g.deleteRow(g.activeRow());
}

void frmQItemCheck::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    chooseType(3);
    m_firstNewRow = 0;
    m_loadedLines = 0;
    m_shownLines.clear();
    m_changedLines.clear();
    qualityrules::clsBusQItemh headers;
    core::clsSItemNo counter;
    headers.QueryChkitemiNo(counter);
    const qint16 today = headers.QueryTF();
    if (today == 1)
        setFieldText(NumberField, QString::number(counter.No, 'f', 0).rightJustified(11, u'0'));
    else if (today != 0 && headers.QueryTF() > 1)
        setFieldText(NumberField, digits(counter.No + 1));
    setFieldText(DateField, frame::shortDateText(counter.FnDate));
}

void frmQItemCheck::UpdateClick()
{
    if (isStockedIn())
        return;
    setMode(WindowMode::Modifying);
    m_firstNewRow = grid().maxRows();
    // Number, date and type stay as stored; the type locked, not disabled, so the next Add
    // unlocks it with the rest of the form.
    shell::SetFieldLocked(typeBox(), true);
}

bool frmQItemCheck::isStockedIn()
{
    const bool taken = stockedIn(frame::numericValue(fieldText(NumberField)), {});
    if (taken)
        say(Referenced);
    return taken;
}

// Whether a stock-in line refers to the note. Inside a change's transaction the read is
// locking: a stock-in committed meanwhile counts, and none can come until the change ends.
bool frmQItemCheck::stockedIn(double note, const QString &lock)
{
    return qe::db::Connection::ofThread()
        .exec({u"select distinct F_ChkItemiNO from t_winstocki where F_ChkItemiNO = ?"_s + lock,
               {qe::db::exactNumber(note)}})
        .next();
}

double frmQItemCheck::nextNumber()
{
    return shell::GetTodayNextNo(u"t_qitemh"_s, u"F_ChkItemINo"_s);
}

void frmQItemCheck::renumber(double number)
{
    setFieldText(NumberField, digits(number));
    qe::ui::msgBox(u"系统生成的验收单号已经存在，系统重新生成为"_s + digits(number),
                   qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"提示'"_s);
}

bool frmQItemCheck::checksPass(core::clsQItemh &header)
{
    if (m_mode == WindowMode::Adding) {
        const double highest = shell::GetTodayMaxNo(u"t_qitemh"_s, u"F_ChkItemINo"_s);
        if (frame::numericValue(fieldText(NumberField).trimmed()) <= highest)
            renumber(highest + 1);
    }
    // The date as the box shows it, in the workstation's short date form; a text that is no
    // date stops the save with the type-mismatch message.
    this->header().read(header);
    const auto refuse = [this](const QString &message, QWidget &focus) {
        say(message);
        focus.setFocus();
        return false;
    };
    if (typeBox().currentText().trimmed().isEmpty())
        return refuse(u"品检来由不能为空，请选择"_s, typeBox());
    if (departmentBox().currentText().trimmed().isEmpty() && !supplierBox().isVisible() &&
        inspectionType() == 1)
        return refuse(u"部门不能为空，请选择"_s, departmentBox());
    if (supplierBox().text().trimmed().isEmpty() && inspectionType() != 1)
        return refuse(u"厂商编号不能为空，填写完整"_s, supplierBox());
    if (grid().maxRows() == 0) {
        say(u"没有明细记录，不能保存"_s);
        return false;
    }
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (!rowPasses(row))
            return false;
    return true;
}

bool frmQItemCheck::rowPasses(int row)
{
    Grid &g = grid();
    const auto text = [&](int c) { return g.text(row, c); };
    const auto number = [&](int c) { return frame::numericValue(text(c)); };
    const auto refuse = [this](const QString &message) {
        say(message);
        return false;
    };
    const int type = inspectionType();
    if (type != 3 && text(ColBatch).isEmpty())
        return refuse(g.text(0, ColBatch) + u"不能为空！"_s);
    if (type == 3 && text(ColSource).isEmpty())
        return refuse(u"物料编号不能为空！"_s);
    if (text(ColItem).trimmed().isEmpty())
        return refuse(u"物料名称不能为空，请重新输入"_s);
    const double sent = number(ColSent);
    if (sent <= 0)
        return refuse(u"送验数量 不能小于等于0"_s);
    if (text(ColVerdict).trimmed().isEmpty())
        return refuse(u"品检判定 不能为空，请选择！"_s);
    const double good = number(ColGood);
    if (good > sent)
        return refuse(u"良品数量 不可能大于送验数量，请检查"_s);
    if (good == sent && !text(ColBadCode).isEmpty()) {
        g.setText(row, ColBadCode, {});
        markChanged(row);
        return refuse(u"送验产品全部合格，没有不良代码！"_s);
    }
    const double bad = number(ColBad);
    if (good == 0 && bad == 0)
        return refuse(u"良品数量 和 不良品数量 不能同时为空！"_s);
    if (bad > sent)
        return refuse(u"不良品数量 不可能大于送验数量，请检查"_s);
    if (atDecimalsOf(good + bad, {text(ColGood), text(ColBad), text(ColSent)}) != sent)
        return refuse(u"良品数量、不良品数量 的和 不等于 送验数量，请重新输入！"_s);
    if (text(ColBadCode).isEmpty() && good != sent)
        return refuse(u"不良代码 不能为空！"_s);
    if (text(ColInspector).trimmed().isEmpty())
        return refuse(u"验收员 不能为空！"_s);
    return true;
}

core::clsQItemi frmQItemCheck::pendingKeyOf(int row) const
{
    const Grid &g = grid();
    const auto number = [&](int c) { return frame::numericValue(g.text(row, c).trimmed()); };
    const int type = inspectionType();
    core::clsQItemi line;
    line.Chkitemino = frame::numericValue(fieldText(NumberField).trimmed());
    line.WaitTestNo = number(ColWaitTest);
    (type == 1 ? line.WoNo : type == 2 ? line.OrderOutNo : line.PurNo) = number(ColSource);
    if (type != 3)
        line.ProdNo = number(ColBatch);
    line.ItemNo = g.text(row, ColItem).trimmed();
    return line;
}

core::clsQItemi frmQItemCheck::pendingKeyOf(const core::clsQItemi &line, int type)
{
    core::clsQItemi key;
    key.Chkitemino = line.Chkitemino;
    key.WaitTestNo = line.WaitTestNo;
    (type == 1 ? key.WoNo : type == 2 ? key.OrderOutNo : key.PurNo) =
        type == 1 ? line.WoNo : type == 2 ? line.OrderOutNo : line.PurNo;
    if (type != 3)
        key.ProdNo = line.ProdNo;
    key.ItemNo = line.ItemNo.trimmed();
    return key;
}

bool frmQItemCheck::samePendingLine(const core::clsQItemi &a, const core::clsQItemi &b, int type)
{
    const core::clsQItemi x = pendingKeyOf(a, type);
    const core::clsQItemi y = pendingKeyOf(b, type);
    return x.WaitTestNo == y.WaitTestNo && x.WoNo == y.WoNo && x.OrderOutNo == y.OrderOutNo &&
           x.PurNo == y.PurNo && x.ProdNo == y.ProdNo && x.ItemNo == y.ItemNo;
}

QStringList frmQItemCheck::numbersOf(const QList<core::clsQItemi> &lines)
{
    QStringList numbers;
    for (const core::clsQItemi &line : lines)
        numbers.append(line.No);
    return numbers;
}

QString frmQItemCheck::freeNumber(const QString &number, QStringList &taken)
{
    QString free = number;
    if (taken.contains(number)) {
        int highest = 0;
        for (const QString &t : std::as_const(taken))
            highest = std::max(highest, t.trimmed().toInt());
        free = QString::number(highest + 1);
    }
    taken.append(free);
    return free;
}

core::clsQItemi frmQItemCheck::lineOf(int row) const
{
    const Grid &g = grid();
    core::clsQItemi line = pendingKeyOf(row);
    line.No = g.text(row, ColNo).isEmpty() ? QString::number(row) : g.text(row, ColNo);
    line.F_Type = g.text(row, ColType);
    line.SendQty = frame::numericValue(g.text(row, ColSent));
    line.TestMode = g.text(row, ColVerdict);
    line.AllowQty = frame::numericValue(g.text(row, ColGood));
    line.BadNo = g.text(row, ColBadCode).trimmed();
    line.BadQty = frame::numericValue(g.text(row, ColBad));
    line.QCheckerID = inspectorId(g.text(row, ColInspector));
    line.ItemINo = frame::numericValue(g.text(row, ColStockIn));
    line.Remark = g.text(row, ColRemark);
    return line;
}

void frmQItemCheck::SaveClick()
{
    core::clsQItemh header;
    if (!checksPass(header))
        return;
    header.Chkitemino = frame::numericValue(fieldText(NumberField).trimmed());
    header.QType = qint16(inspectionType());
    header.DepartNo = header.QType == 1 ? departmentBox().currentText().section(u'-', 0, 0)
                                        : supplierBox().text().trimmed();
    if (writeNote(header) != 1)
        return;
    backToBrowsing();
}

qint16 frmQItemCheck::writeNote(core::clsQItemh &header)
{
    // The note as stored is no longer the one shown: deleted, or its lines changed.
    constexpr qint16 deletedMeanwhile = 3;
    constexpr qint16 linesChangedMeanwhile = 4;
    // The header, its lines and the sums of the pending-inspection lines they work off are
    // written together or not at all.
    const qint16 type = header.QType;
    const bool adding = m_mode == WindowMode::Adding;
    // A note a stock-in took meanwhile stays as it was taken.
    bool taken = false;
    const auto write = [&] {
        header.Chkitemino = frame::numericValue(fieldText(NumberField).trimmed());
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            qualityrules::clsBusQItemh headers;
            qualityrules::clsBusQItemi lines;
            taken = !adding && stockedIn(header.Chkitemino, LockShared);
            if (taken)
                return 0;
            // A note another workstation deleted meanwhile gets none of its rows back, nor do
            // its pending-inspection lines count them: the save ends as a header update that
            // found nothing to rewrite.
            if (!adding && !shell::NumberStoredNow(u"T_QItemh"_s, u"F_ChkItemINo"_s,
                                                   header.Chkitemino))
                return deletedMeanwhile;
            // The note's lines as stored now, locked until the save ends, so the numbers the new
            // rows take are the ones no other workstation holds, in a new note too (lines left
            // under its number). A loaded row is written over its stored line only while the
            // line under the row's number is still the one the row was shown from: after
            // another workstation deleted a line and the rest moved up, the number names
            // another line, and the save ends as a header update that found nothing to rewrite.
            const QList<core::clsQItemi> storedNow = shell::StoredLinesNow<core::clsQItemi>(
                u"T_QItemi"_s, u"F_ChkItemINo"_s, header.Chkitemino);
            if (!adding) {
                const auto sameLine = [type](const core::clsQItemi &now,
                                             const core::clsQItemi &shown) {
                    return samePendingLine(now, shown, type);
                };
                for (const core::clsQItemi &shown : m_shownLines)
                    if (!shell::ShownLineStoredNow(storedNow, shown, sameLine))
                        return linesChangedMeanwhile;
            }
            const qint16 stored = adding ? headers.AddRecord(header) : headers.UpdateRecord(header);
            if (adding && stored == 2)
                return frame::NumberTakenMeanwhile;
            if (stored != 1)
                return 0;
            QStringList taken = numbersOf(storedNow);
            for (int row = 1; row <= grid().maxRows(); ++row) {
                core::clsQItemi line = lineOf(row);
                if (adding || row > m_loadedLines) {
                    // A new row whose number another workstation's line took meanwhile takes
                    // the one past the highest of the note, under the lock of its lines.
                    line.No = freeNumber(line.No, taken);
                    const QVariant added = lines.AddQitemiQitems(line);
                    if (!adding && added.isValid() && added.toInt() == 0)
                        return linesChangedMeanwhile;
                    if (added.toInt() != 1)
                        return 0;
                } else if (m_changedLines.contains(row)) {
                    lines.UpdateRecord(line);
                } else {
                    // A line left as shown counts in its pending line as it is stored now,
                    // with the judgement another workstation may have given it meanwhile.
                    const QString no = m_shownLines.value(row - 1).No;
                    const auto now = std::find_if(
                        storedNow.cbegin(), storedNow.cend(),
                        [&](const core::clsQItemi &stored) { return stored.No == no; });
                    if (now != storedNow.cend())
                        line = *now;
                }
                lines.UpdateWItemiQty(line, type);
            }
            return 1;
        });
    };
    // A number another workstation stored while this save wrote: the note takes the next.
    double number = header.Chkitemino;
    const qint16 written = adding ? frame::saveRenumbering(
                                        number, [this] { return nextNumber(); },
                                        [this](double next) { renumber(next); }, write)
                                  : write();
    if (taken)
        say(Referenced);
    if (written == deletedMeanwhile || written == linesChangedMeanwhile)
        refuseChangedMeanwhile(written == deletedMeanwhile ? ChangedMeanwhile::Deleted
                                                           : ChangedMeanwhile::Lines);
    return written;
}

// The note of the shown number as stored now, browsing; the newest where it has gone.
void frmQItemCheck::showAsStored()
{
    const QString number = fieldText(NumberField).trimmed();
    loadNoteTree();
    readRights();
    setMode(WindowMode::Viewing);
    tree().setFocus();
    if (selectDocumentNode(number))
        TreeviewClick();
    else
        showNewest();
}

void frmQItemCheck::backToBrowsing()
{
    if (m_mode == WindowMode::Adding)
        loadNoteTree();
    // The rights are read at opening and again as a save or a cancel ends the entry.
    readRights();
    setMode(WindowMode::Viewing);
    tree().setFocus();
    showNewest();
}

void frmQItemCheck::NullClick()
{
    readRights();
    setMode(WindowMode::Viewing);
    shell::ClearForm(*this);
    tree().setFocus();
    chooseType(0);
    showNewest();
}

void frmQItemCheck::DeleteClick()
{
    if (isStockedIn())
        return;
    if (fieldText(NumberField).trimmed().isEmpty())
        return say(u"请选择需要删除的记录"_s);
    if (m_fromTree)
        deleteWholeNote();
    else
        deleteLineOrHeader();
}

void frmQItemCheck::deleteWholeNote()
{
    const QString number = fieldText(NumberField);
    if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除单号为 "_s + number +
                                            u" 的记录吗？本单号下的所有明细也将全部删除"_s))
        return;
    const qint16 type = qint16(inspectionType());
    // The note goes whole, and the pending-inspection lines its rows worked off are summed
    // again over the inspection lines that remain.
    bool taken = false;
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsQItemh header;
        header.Chkitemino = frame::numericValue(number.trimmed());
        // A note a stock-in took meanwhile is kept.
        taken = stockedIn(header.Chkitemino, LockShared);
        if (taken)
            return 0;
        qualityrules::clsBusQItemh().DeleteRecord(header);
        // Every line stored under the note goes, also one stored since it was shown, so the
        // pending-inspection lines summed again are those of the lines deleted, first to last
        // (they are read the last first, hence walked backwards): where two rows share a
        // pending line, the judgement it keeps is the later row's.
        const QList<core::clsQItemi> stored = shell::StoredLinesNow<core::clsQItemi>(
            u"T_QItemi"_s, u"F_ChkItemINo"_s, header.Chkitemino);
        qualityrules::clsBusQItemi lines;
        lines.DeleteAllRecord(header.Chkitemino);
        for (auto line = stored.crbegin(); line != stored.crend(); ++line) {
            core::clsQItemi key = pendingKeyOf(*line, type);
            key.TestMode = line->TestMode.trimmed();
            lines.UpdateWItemiQty(key, type);
        }
        return 1;
    });
    if (taken)
        return say(Referenced);
    loadNoteTree();
    tree().setFocus();
    if (tree().nodeCount() > 4)
        return showNewest();
    tree().selectNode(tree().node(1));
    for (const QString &f : {NumberField, DateField, SupplierField})
        setFieldText(f, {});
    chooseType(0);
    refreshCommands(false);
}

void frmQItemCheck::deleteLineOrHeader()
{
    Grid &g = grid();
    const int row = g.activeRow();
    const double number = frame::numericValue(fieldText(NumberField).trimmed());
    if (row < 1 || g.text(row, ColNo).isEmpty()) {
        const QTreeWidgetItem *node = tree().currentItem();
        const QString shown = node ? node->text(0).trimmed() : QString();
        if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除单号为 "_s + shown +
                                                u" 的记录吗？"_s))
            return;
        // The header goes alone only while no line is stored under it, read under lock: a line
        // another workstation stored meanwhile keeps the note, shown with its lines as stored.
        // The header is locked before the lines are read, as a save locks it before it writes
        // lines, so a save under way is waited for rather than met head-on.
        bool linesMeanwhile = false;
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            shell::NumberStoredNow(u"T_QItemh"_s, u"F_ChkItemINo"_s, number);
            linesMeanwhile = shell::NumberStoredNow(u"T_QItemi"_s, u"F_ChkItemINo"_s, number);
            if (linesMeanwhile)
                return 0;
            core::clsQItemh header;
            header.Chkitemino = number;
            qualityrules::clsBusQItemh().DeleteRecord(header);
            return 1;
        });
        if (linesMeanwhile)
            return showLines(number);
        loadNoteTree();
        tree().setFocus();
        return showNewest();
    }
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除表格中选中的记录吗？"_s))
        return;
    const int type = inspectionType();
    const QString lineNo = g.text(row, ColNo);
    const core::clsQItemi shown = pendingKeyOf(row);
    // The line goes only while it is still the row's: stored under the row's number with the
    // row's pending note, source, batch and item. One another workstation deleted meanwhile,
    // or the line its renumbering moved up into the number, is left alone. The line goes with
    // its pending-inspection line summed again and the lines that remain numbered 1 to n,
    // together, and the note is shown with its lines as stored.
    bool taken = false;
    deleteStoredLine(
        [&] {
            taken = stockedIn(number, LockShared);
            if (taken)
                return LineDelete::Failed;
            // The header is locked before the lines, as a save takes them, so a save under way
            // is waited for rather than met head-on.
            if (!shell::NumberStoredNow(u"T_QItemh"_s, u"F_ChkItemINo"_s, number))
                return LineDelete::Gone;
            const QList<core::clsQItemi> stored = shell::StoredLinesNow<core::clsQItemi>(
                u"T_QItemi"_s, u"F_ChkItemINo"_s, number, QVariant(lineNo));
            if (stored.isEmpty())
                return LineDelete::Gone;
            if (!samePendingLine(stored.first(), shown, type))
                return LineDelete::Gone;
            const core::clsQItemi key = pendingKeyOf(stored.first(), type);
            qualityrules::clsBusQItemi lines;
            lines.DeleteRecord(number, frame::numericValue(lineNo));
            lines.UpdateWItemiQty(key, qint16(type));
            core::clsQItemi note;
            note.Chkitemino = number;
            lines.UpdateNo(note);
            return LineDelete::Done;
        },
        [&] {
            core::clsQItemh header;
            header.Chkitemino = number;
            if (qualityrules::clsBusQItemh().QueryByID(header) != 1)
                return false;
            showLines(number);
            return true;
        },
        [this] {
            loadNoteTree();
            tree().setFocus();
            showNewest();
        });
    if (taken)
        say(Referenced);
}

void frmQItemCheck::PrintClick()
{
    m_reports->setVisible(!m_reports->isVisible());
}

void frmQItemCheck::openReport(int report)
{
    m_reports->hide();
    openPrintWindow(ReportNames[report]);
}

void frmQItemCheck::QureyClick()
{
    frame::openPicker<frame::PickerWindow>(
        *this, u"frmQueryQItemNo"_s,
        [&](frame::PickerWindow &finder) {
            finder.setTarget(frame::TextBoxTarget{qobject_cast<QLineEdit *>(field(NumberField))});
        },
        [this] {
            const QString number = fieldText(NumberField).trimmed();
            if (number.isEmpty() || !selectDocumentNode(number))
                return;
            tree().setFocus();
            TreeviewClick();
        });
}

} // namespace qualityapp
