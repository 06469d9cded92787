#include "frmMProdOut.h"

#include "app/frame/CardWindow.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ProductionReturnRules.h"
#include "rules/warehouse/PurchaseReturnRules.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace prodapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using frame::textField;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

namespace {

const QString Caption = u"仓库—生产/外发退料单（生管）"_s;
const QString Production = u"生产"_s;
const QString Outsourcing = u"外发"_s;

enum {
    ItemCol = 1,
    FinderCol,
    BatchCol,
    PlaceCol,
    NameCol,
    DescCol,
    UnitCol,
    RetQtyCol,
    BadQtyCol,
    InQtyCol,
    RemarkCol
};

// A quantity as the grid shows it: blank for 0.
QString quantity(double value)
{
    return value == 0 ? QString() : qe::numberText(value);
}

QString dateText(const qe::OleDate &date)
{
    return date.isZero() || date.toDate() == qe::oleEpoch() ? QString() : date.toText();
}

frame::DocumentDeclaration returnWindow()
{
    return {
        .window = {.formName = u"frmMProdOut"_s,
                   .caption = Caption,
                   .logCode = u"Map004"_s,
                   .loadsGridLayouts = true,
                   .wheelToArrowKeys = true,
                   .emptyCatalogueKeepsToolbar = true},
        .documentKind = u"生产/外发退料单"_s,
        .heading = u"生产/外发退料单"_s + QString(17, u' ') + u"X"_s,
        .rootText = u"最近12个月所有生产/外发退料单号"_s,
        .monthText = u"%1-%2月份退料单号"_s,
        .linesPage = u"明细（生管）"_s,
        .treeName = u"tvwProdOut"_s,
        .gridName = u"gridProdOut"_s,
        .toolbarName = u"tlbProdOut"_s,
        .fields = {textField(u"lblRetNo"_s, u"退料单号"_s, 0, 0).fixed(),
                   textField(u"lblRetDate"_s, u"退料日期"_s, 0, 1).fixed(),
                   frame::listField(u"cboSort"_s, u"退料类型"_s, 0, 2)
                       .as(frame::HeaderField::Kind::Choice),
                   textField(u"lblIssuer"_s, u"收料人"_s, 1, 0).fixed(),
                   frame::listField(u"cboDep"_s, u"部门编号"_s, 1, 1)
                       .as(frame::HeaderField::Kind::Choice),
                   textField(u"txtRetMan"_s, u"退料人"_s, 1, 2),
                   textField(u"lblIssueDate"_s, u"收料日期"_s, 2, 0).fixed(),
                   // The return reason is a wide box across the frame.
                   textField(u"txtRemark"_s, u"退料原因"_s, 3, 0).across(3)},
        .columns = {column(u"ItemNo"_s, u"物料编号"_s, 12), frame::buttonColumn(3, u" "_s),
                    column(u"ProdNo"_s, u"订单批号"_s, 12), column({}, u"储位"_s, 10),
                    column({}, u"品名"_s, 12).locked(), column({}, u"规格"_s, 14).locked(),
                    column({}, u"单位"_s, 6).locked(), column(u"RetQty"_s, u"退料数量"_s, 9),
                    column(u"RetBadQty"_s, u"包含不良数"_s, 9),
                    column(u"InQty"_s, u"实退数量"_s, 9).locked(),
                    column(u"Remark"_s, u"备注"_s, 16)},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细（&W）"_s}},
        .commands = frame::documentCommands(frame::DocumentCommands::ShownDocumentViewPrint),
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .enterMovesFields = false,
        .rereadsRights = true,
        .printWindow = u"FrmQueryMProdOut"_s,
        // The grid as wide as the tab strip, the frame as high as the tree, the strip 50
        // twips above the frame's bottom.
        .margins = {.gridNarrower = 0, .frameBelowTree = 0, .tabsBottom = 50},
    };
}

} // namespace

frmMProdOut::frmMProdOut(QWidget *parent)
    : DocumentWindow(returnWindow(), parent),
      m_kind(qobject_cast<QComboBox *>(field(u"cboSort"_s))),
      m_departments(qobject_cast<QComboBox *>(field(u"cboDep"_s))), m_provider(new QLineEdit),
      m_providerFinder(new QPushButton(u"..."_s)), m_disassembly(new QPushButton(u"拆卸收货"_s))
{
    for (QLabel *label : findChildren<QLabel *>())
        if (label->text() == u"部门编号"_s)
            m_depLabel = label;
    m_depLabel->setObjectName(u"lblDep"_s);
    // The outsourcer's number stands where the department list stands, one shown at a time.
    m_provider->setObjectName(u"txtProviderNo"_s);
    m_providerFinder->setObjectName(u"cmdCProviderNo"_s);
    m_providerFinder->setMaximumWidth(32);
    auto *providerBox = new QWidget;
    auto *providerRow = new QHBoxLayout(providerBox);
    providerRow->setContentsMargins(0, 0, 0, 0);
    providerRow->addWidget(m_provider, 1);
    providerRow->addWidget(m_providerFinder);
    frame::placeBeside(*m_departments, providerBox);
    m_provider->hide();
    m_providerFinder->hide();
    m_disassembly->setObjectName(u"cmdCaixie"_s);
    m_disassembly->setEnabled(false);
    lineButtonRow().addWidget(m_disassembly);
    m_kind->addItems({Production, Outsourcing});
    m_kind->setCurrentIndex(-1);

    handle(m_kind, &QComboBox::activated, [this](int) { kindChosen(); });
    handle(m_provider, &QLineEdit::textChanged, [this](const QString &) { grid().setMaxRows(0); });
    handle(m_providerFinder, &QPushButton::clicked, [this](bool) {
        if (m_mode == WindowMode::Viewing || m_kind->currentText() != Outsourcing)
            return;
        frame::pickSupplier(*this, *m_provider, u"2"_s);
    });
    handle(m_disassembly, &QPushButton::clicked, [this](bool) { disassemblyReceipt(); });
    handle(&grid(), &Grid::changed, [this](int col, int row) { cellChanged(col, row); });
    handle(&grid(), &Grid::buttonClicked, [this](int, int row) {
        frame::ItemPicker::pick(*this, frame::GridCellTarget{&grid(), row, ItemCol},
                                frame::ItemPicker::Offer::AllItems,
                                [this, row] { fillLineItem(row); });
    });
    handle(&grid(), &Grid::cellClicked, [this](int, int) {
        m_target = m_mode == WindowMode::Viewing ? DeleteTarget::Line : DeleteTarget::None;
    });
}

bool frmMProdOut::signedByWarehouse() const
{
    return !fieldText(u"lblIssuer"_s).isEmpty();
}

void frmMProdOut::Form_Load()
{
    loadTree();
    showSelectedNode();
    // Delete waits for a click into the tree or the grid.
    m_target = DeleteTarget::None;
}

void frmMProdOut::loadTree()
{
    stockrules::clsBusWProdOuth notes;
    QList<core::clsWProdOuth> months;
    notes.QueryMonthDate(months);
    QList<core::clsWProdOuth> all;
    notes.QueryUpNo(all);
    QStringList keys;
    for (const core::clsWProdOuth &m : std::as_const(months))
        keys.append(m.RetDate.toDate().toString(u"yyyyMM"_s));
    loadMonthTree(keys, [&](const QString &month) {
        QStringList numbers;
        for (const core::clsWProdOuth &n : std::as_const(all))
            if (n.RetDate.toDate().toString(u"yyyyMM"_s) == month)
                numbers.append(digits(n.RetNo));
        return numbers;
    });
    tree().selectNode(tree().node(tree().nodeCount() > 2 ? 3 : 1));
}

void frmMProdOut::treeClick()
{
    // The root and the month nodes show nothing of their own: the shown note stays.
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || node->text(0).endsWith(u"单号"_s))
        return;
    if (windowMode() != WindowMode::Viewing) {
        m_target = DeleteTarget::None;
        return;
    }
    setMode(WindowMode::Viewing, true);
    m_disassembly->setEnabled(false);
    m_providerFinder->setEnabled(false);
    shell::SetFieldLocked(*m_provider, true);
    m_target = DeleteTarget::Note;
    grid().setMaxRows(0);
    m_chosen = digits(node->text(0).toDouble());
    showNote(node->text(0).toDouble());
}

void frmMProdOut::showSelectedNode()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (node && !node->text(0).endsWith(u"单号"_s))
        return TreeviewClick();
    // No note to show: an empty window, Modify and Delete off.
    setMode(WindowMode::Viewing, false);
    m_disassembly->setEnabled(false);
    m_providerFinder->setEnabled(false);
    shell::SetFieldLocked(*m_provider, true);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    m_chosen.clear();
}

bool frmMProdOut::showNote(double number)
{
    core::clsWProdOuth header;
    header.RetNo = number;
    if (stockrules::clsBusWProdOuth().QueryRecord(header) != 1)
        return false;
    shell::ClearForm(*this);
    m_kind->setCurrentIndex(header.Sort == 1 ? 0 : header.Sort == 2 ? 1 : -1);
    kindChosen();
    if (header.Sort != 1 && header.Sort != 2) {
        m_departments->hide();
        m_provider->hide();
        m_providerFinder->hide();
        m_finderGone = true;
    }
    if (header.Sort == 1) {
        // The entry "code-name" whose code it is.
        m_departments->setCurrentIndex(-1);
        for (int i = 0; i < m_departments->count(); ++i)
            if (m_departments->itemText(i).section(u'-', 0, 0).trimmed() == header.DepartNo) {
                m_departments->setCurrentIndex(i);
                break;
            }
    } else if (header.Sort == 2)
        m_provider->setText(header.DepartNo);
    setFieldText(u"lblRetNo"_s, digits(header.RetNo));
    setFieldText(u"lblRetDate"_s, dateText(header.RetDate));
    setFieldText(u"txtRemark"_s, header.Remark);
    setFieldText(u"txtRetMan"_s, header.RetMan);
    setFieldText(u"lblIssuer"_s, header.Issuer);
    setFieldText(u"lblIssueDate"_s, dateText(header.IssueDate));
    QList<core::clsWProdOuti> lines;
    if (stockrules::clsBusWProdOuti().QueryRecord(lines, number) != 1)
        return true;
    grid().setMaxRows(int(lines.size()));
    for (int r = 1; r <= lines.size(); ++r) {
        const core::clsWProdOuti &line = lines[r - 1];
        grid().setText(r, ItemCol, line.ItemNo);
        fillLineItem(r);
        grid().setText(r, BatchCol, line.ProdNo == 0 ? QString() : digits(line.ProdNo));
        core::clsWPlace place;
        place.PlaceID = line.PlaceID;
        if (stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1)
            grid().setText(r, PlaceCol, place.PlaceName);
        grid().setText(r, RetQtyCol, quantity(line.RetQty));
        grid().setText(r, BadQtyCol, quantity(line.RetBadQty));
        grid().setText(r, InQtyCol, quantity(line.InQty));
        grid().setText(r, RemarkCol, line.Remark);
    }
    return true;
}

void frmMProdOut::kindChosen()
{
    const QString kind = m_kind->currentText();
    const bool outsourcing = kind == Outsourcing;
    m_provider->setVisible(outsourcing);
    m_providerFinder->setVisible(outsourcing && !m_finderGone);
    m_departments->setVisible(!outsourcing);
    m_depLabel->setText(outsourcing ? u"厂商编号"_s : u"部门编号"_s);
    if (kind == Production)
        loadDepartments();
    else if (outsourcing)
        m_departments->clear();
    else
        m_departments->setCurrentIndex(-1);
    grid().setMaxRows(0);
}

void frmMProdOut::loadDepartments()
{
    QList<core::clsSDepartment> departments;
    if (sysrules::clsBusSDepartment().QueryALL(departments) != 1)
        return;
    m_departments->clear();
    for (const core::clsSDepartment &d : std::as_const(departments))
        m_departments->addItem(d.DepartmentID + u'-' + d.DepartmentName);
    m_departments->setCurrentIndex(-1);
}

void frmMProdOut::cellChanged(int col, int row)
{
    grid().setActiveCell(row, col);
    for (int c : {RetQtyCol, BadQtyCol}) {
        const QString text = grid().text(row, c).trimmed();
        if (!text.isEmpty() && !frame::isNumeric(text)) {
            say(u"输入数据类型不正确"_s);
            grid().setText(row, c, {});
            return;
        }
    }
    if (col == ItemCol) {
        fillLineItem(row);
    } else if (col == BatchCol) {
        checkLineBatch(row);
    } else if (col == RetQtyCol) {
        const QString text = grid().text(row, RetQtyCol).trimmed();
        if (text.isEmpty() || frame::numericValue(text) <= 0) {
            say(u"退料数量不能为空、小于或等于0 "_s);
            grid().setText(row, RetQtyCol, {});
        }
    } else if (col == BadQtyCol && frame::numericValue(grid().text(row, BadQtyCol)) < 0) {
        say(u"包含不良数量不能小于0 "_s);
        grid().setText(row, BadQtyCol, {});
    }
}

bool frmMProdOut::fillLineItem(int row)
{
    const QString code = grid().text(row, ItemCol).trimmed();
    if (code.isEmpty()) {
        for (int c = NameCol; c <= UnitCol; ++c)
            grid().setText(row, c, {});
        return false;
    }
    core::clsEItem item;
    item.ItemNo = code;
    if (stockrules::clsBusWPurOuti().QueryEItemNo(item) != 1) {
        say(u"没有您输入的材料编号"_s);
        grid().setText(row, ItemCol, {});
        return false;
    }
    grid().setText(row, NameCol, item.ItemName);
    grid().setText(row, DescCol, item.ItemDesc);
    grid().setText(row, UnitCol, item.Unit);
    return true;
}

void frmMProdOut::checkLineBatch(int row)
{
    if (m_mode == WindowMode::Viewing)
        return;
    const QString batchText = grid().text(row, BatchCol).trimmed();
    if (batchText.isEmpty())
        return say(u"批号为空，请检查"_s);
    // A batch that is no number is told as the failed conversion it is; the cell keeps it.
    if (!frame::isNumeric(batchText))
        throw qe::ui::StepFailed(u"类型不匹配"_s);
    const double batch = frame::numericValue(batchText);
    const auto refuse = [&](const QString &message) {
        say(message);
        grid().setText(row, BatchCol, {});
    };
    if (m_kind->currentText() == Outsourcing) {
        QList<core::clsBOutMakei> lines;
        if (salesrules::clsBusBOutMakei().QueryByProdNo(lines, batch) != 1 || lines.isEmpty())
            return refuse(u"你输入的批号不存在或者还没有做外发加工"_s);
        core::clsBOutMakeh order;
        order.OrderOutNo = lines.last().OrderOutNo;
        if (salesrules::clsBusBOutMakeh().QueryChkItem(order) != 1)
            return refuse(u"没有相应的外发单存在"_s);
        if (m_provider->text().trimmed() != order.ProviderNo)
            return refuse(u"批号与外发厂商不一致，请确认"_s);
    } else {
        core::clsPOrder found;
        found.ProdNo = batch;
        if (planrules::clsBusPOrder().QueryItem(found) != 1)
            return refuse(u"批号不存在"_s);
    }
    const QString key = grid().text(row, ItemCol).trimmed() + batchText;
    for (int r = 1; r <= grid().maxRows(); ++r)
        if (r != row &&
            grid().text(r, ItemCol).trimmed() + grid().text(r, BatchCol).trimmed() == key) {
            say(u"物料编号+订单批号 已经存在，不能重复！"_s);
            grid().setText(row, ItemCol, {});
            grid().setText(row, BatchCol, {});
            return;
        }
}

void frmMProdOut::addLine()
{
    if (m_kind->currentText().isEmpty())
        return say(u"你没有选择退料类型，请选择"_s);
    if (m_kind->currentText() == Outsourcing && m_provider->text().trimmed().isEmpty())
        return say(u"你没有输入厂商编号或部门"_s);
    const int last = grid().maxRows();
    if (last > 0 && grid().text(last, ItemCol).isEmpty())
        return say(u"上一行不能为空，请输入完整"_s);
    grid().setMaxRows(last + 1);
    grid().setActiveCell(last + 1, ItemCol);
    grid().setFocus();
}

void frmMProdOut::disassemblyReceipt()
{
    grid().setMaxRows(0);
    if (m_kind->currentText().trimmed() != Production) {
        say(u"退料类型必须为生产"_s);
        m_kind->setFocus();
        return;
    }
    if (m_departments->currentText().trimmed().isEmpty()) {
        say(u"请输入部门编号"_s);
        m_departments->setFocus();
        return;
    }
    if (auto *picker = qobject_cast<frame::PickerWindow *>(
            shell::WindowRegistry::instance().window(u"frmCaixie"_s)))
        picker->showFor(*this);
}

void frmMProdOut::takeDisassembly(const QList<QStringList> &lines)
{
    grid().setMaxRows(0);
    for (const QStringList &line : lines) {
        const int row = grid().maxRows() + 1;
        grid().setMaxRows(row);
        grid().setText(row, ItemCol, line.value(0));
        grid().setText(row, BatchCol, line.value(1));
        grid().setText(row, NameCol, line.value(2));
        grid().setText(row, DescCol, line.value(3));
        grid().setText(row, UnitCol, line.value(4));
        grid().setText(row, RetQtyCol, line.value(5));
    }
}

void frmMProdOut::AddClick()
{
    setMode(WindowMode::Adding);
    // The shown note's number stays until the day counter proposes the new one, so a number
    // query that fails leaves it there.
    for (const QString &name : {u"txtRemark"_s, u"lblIssuer"_s, u"lblIssueDate"_s})
        setFieldText(name, {});
    m_provider->clear();
    m_kind->setCurrentIndex(-1);
    kindChosen();
    shell::SetFieldLocked(*m_provider, false);
    m_providerFinder->setEnabled(true);
    m_disassembly->setEnabled(true);
    setFieldText(u"txtRetMan"_s, shell::Session::current().loginName);
    core::clsSItemNo counter;
    stockrules::clsBusWProdOuth notes;
    notes.QueryChkitemiNo(counter);
    if (const qint16 today = notes.QueryTF(); today == 1)
        setFieldText(u"lblRetNo"_s, digits(counter.No));
    else if (today == 2)
        setFieldText(u"lblRetNo"_s, digits(counter.No + 1));
    setFieldText(u"lblRetDate"_s, counter.FnDate.toText());
}

void frmMProdOut::UpdateClick()
{
    if (signedByWarehouse())
        return say(u"仓库已经签收，不能保存修改"_s);
    m_storedLines.clear();
    for (int r = 1; r <= grid().maxRows(); ++r) {
        core::clsWProdOuti shown;
        shown.No = QString::number(r);
        shown.ItemNo = grid().text(r, ItemCol).trimmed();
        shown.ProdNo = frame::numericValue(grid().text(r, BatchCol).trimmed());
        m_storedLines.append(shown);
    }
    setMode(WindowMode::Modifying);
    shell::SetFieldLocked(*m_provider, false);
    m_providerFinder->setEnabled(true);
}

void frmMProdOut::NullClick()
{
    setMode(WindowMode::Viewing, false);
    // Back in view, Delete acts on the note, also when the tree holds none to show.
    m_target = DeleteTarget::Note;
    // Nothing of the abandoned entry stays on show, also when the newest note cannot be read
    // again (another workstation deleted it meanwhile).
    for (const QString &name : {u"lblRetNo"_s, u"lblRetDate"_s, u"txtRetMan"_s, u"txtRemark"_s})
        setFieldText(name, {});
    m_provider->clear();
    tree().setEnabled(true);
    tree().setFocus();
    // Back at the newest note, whichever was shown before.
    tree().selectNode(tree().node(tree().nodeCount() > 2 ? 3 : 1));
    showSelectedNode();
}

bool frmMProdOut::checkReturnNote()
{
    const auto refuse = [this](const QString &message, QWidget *focus) {
        say(message);
        if (focus)
            focus->setFocus();
        return false;
    };
    const QString kind = m_kind->currentText();
    if (kind.isEmpty())
        return refuse(u"退料类型不能为空，请选择"_s, m_kind);
    if (kind == Production && m_departments->currentText().isEmpty())
        return refuse(u"部门编号不能为空，请选择"_s, m_departments);
    if (kind == Outsourcing && m_provider->text().trimmed().isEmpty())
        return refuse(u"厂商编号不能为空，请选择"_s, m_provider);
    if (fieldText(u"txtRetMan"_s).isEmpty())
        return refuse(u"退料人不能为空，请选择"_s, field(u"txtRetMan"_s));
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (grid().text(r, ItemCol).trimmed().isEmpty())
            return refuse(u"物料编号不能为空，请输入"_s, nullptr);
        if (frame::numericValue(grid().text(r, RetQtyCol)) <= 0)
            return refuse(u"退料数量不能小于等于零，或者为空，请输入"_s, nullptr);
    }
    return true;
}

void frmMProdOut::readNote(core::clsWProdOuth &header, QList<core::clsWProdOuti> &lines) const
{
    header.RetNo = frame::numericValue(fieldText(u"lblRetNo"_s));
    qe::OleDate::fromText(fieldText(u"lblRetDate"_s), &header.RetDate);
    header.Sort = m_kind->currentText().trimmed() == Production ? 1 : 2;
    header.DepartNo = header.Sort == 1 ? m_departments->currentText().section(u'-', 0, 0)
                                       : m_provider->text().trimmed();
    header.RetMan = fieldText(u"txtRetMan"_s).trimmed();
    header.Remark = fieldText(u"txtRemark"_s).trimmed();
    for (int r = 1; r <= grid().maxRows(); ++r) {
        core::clsWProdOuti line;
        line.RetNo = header.RetNo;
        line.No = QString::number(r);
        line.ItemNo = grid().text(r, ItemCol).trimmed();
        line.ProdNo = frame::numericValue(grid().text(r, BatchCol).trimmed());
        line.PlaceID = grid().text(r, PlaceCol).trimmed();
        line.RetQty = frame::numericValue(grid().text(r, RetQtyCol).trimmed());
        line.RetBadQty = frame::numericValue(grid().text(r, BadQtyCol).trimmed());
        line.Remark = grid().text(r, RemarkCol).trimmed();
        lines.append(line);
    }
}

void frmMProdOut::SaveClick()
{
    if (grid().maxRows() == 0)
        return say(u"退料单没有明细，不能保存"_s);
    if (!checkReturnNote())
        return;
    const bool adding = isAdding();
    // The number of a new note is taken again as the save begins (one above today's highest
    // when it is no longer above it), and once more when another workstation stores it while
    // this save writes: then today's next, today's first on a day without notes.
    const auto next = [] { return shell::GetTodayNextNo(u"t_wprodouth"_s, u"F_RetNo"_s); };
    const auto renumbered = [this](double number) {
        setFieldText(u"lblRetNo"_s, digits(number));
        qe::ui::msgBox(u"系统生成的退料单号已经存在，系统重新生成为"_s + digits(number),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"提示'"_s);
    };
    double number = frame::numericValue(fieldText(u"lblRetNo"_s).trimmed());
    if (adding) {
        if (const double highest = shell::GetTodayMaxNo(u"t_wprodouth"_s, u"F_RetNo"_s);
            number <= highest)
            renumbered(number = highest + 1);
    }
    core::clsWProdOuth header;
    QList<core::clsWProdOuti> lines;
    // The header, its counter and every line are stored whole or not at all; a note the
    // warehouse signed meanwhile is left as it was signed.
    bool signedMeanwhile = false;
    // The stored lines are no longer those shown: nothing is written.
    constexpr qint16 linesChangedMeanwhile = 2;
    const auto write = [&] {
        header = {};
        lines.clear();
        readNote(header, lines);
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            stockrules::clsBusWProdOuth headers;
            stockrules::clsBusWProdOuti lineRules;
            signedMeanwhile = !adding && headers.signedNow(header.RetNo);
            if (signedMeanwhile)
                return 0;
            // A stored line is rewritten or deleted by its number only while the line under the
            // number is still the one shown: after another workstation deleted a line and the
            // rest moved up, the number names another line, and the save stops as a line update
            // that found no row, writing nothing.
            if (!adding) {
                const QList<core::clsWProdOuti> storedNow =
                    shell::StoredLinesNow<core::clsWProdOuti>(u"T_WProdOuti"_s, u"F_RetNo"_s,
                                                              header.RetNo);
                const auto sameLine = [](const core::clsWProdOuti &now,
                                         const core::clsWProdOuti &shown) {
                    return now.ItemNo.trimmed() == shown.ItemNo && now.ProdNo == shown.ProdNo;
                };
                for (const core::clsWProdOuti &shown : m_storedLines)
                    if (!shell::ShownLineStoredNow(storedNow, shown, sameLine))
                        return linesChangedMeanwhile;
            }
            const qint16 written =
                adding ? headers.AddRecord(header) : headers.UpdateRecord(header);
            if (adding && written == 0)
                return frame::NumberTakenMeanwhile;
            if (written != 1)
                return 0;
            for (int r = 0; r < lines.size(); ++r) {
                const bool stored = !adding && r < m_storedLines.size();
                if ((stored ? lineRules.UpdateRecord(lines[r]) : lineRules.AddRecord(lines[r])) !=
                    1)
                    return 0;
            }
            // Stored lines beyond the grid's rows (emptied by a change of kind or outsourcer
            // and fewer entered again) go, so the note keeps the lines the clerk sees.
            for (int r = int(lines.size()) + 1; !adding && r <= m_storedLines.size(); ++r) {
                core::clsWProdOuti gone;
                gone.RetNo = header.RetNo;
                gone.No = QString::number(r);
                if (lineRules.DeleteWProdOuti(gone) != 1)
                    return 0;
            }
            return 1;
        });
    };
    const qint16 stored =
        adding ? frame::saveRenumbering(number, next, renumbered, write) : write();
    if (signedMeanwhile)
        say(u"仓库已经签收，不能保存修改"_s);
    if (stored == linesChangedMeanwhile)
        return refuseChangedMeanwhile(ChangedMeanwhile::Lines);
    if (stored != 1)
        return;
    setMode(WindowMode::Viewing, true);
    tree().setEnabled(true);
    if (adding)
        loadTree();
    else
        selectDocumentNode(digits(header.RetNo));
    tree().setFocus();
    showSelectedNode();
}

// The note of the shown number as stored now, browsing.
void frmMProdOut::showAsStored()
{
    const QString number = fieldText(u"lblRetNo"_s);
    setMode(WindowMode::Viewing, true);
    tree().setEnabled(true);
    loadTree();
    selectDocumentNode(number);
    tree().setFocus();
    showSelectedNode();
}

void frmMProdOut::DeleteClick()
{
    if (signedByWarehouse())
        return say(u"仓库已经签收，不能删除"_s);
    if (m_target == DeleteTarget::Line)
        return deleteLine();
    // A chosen note that could not be shown (gone meanwhile) leaves another one on screen.
    if (m_target != DeleteTarget::Note || fieldText(u"lblRetNo"_s) != m_chosen)
        return;
    const QString number = fieldText(u"lblRetNo"_s).trimmed();
    if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除退料单号为 "_s + number +
                                            u" 的记录吗？本单号下的所有明细也将全部删除"_s))
        return;
    // With no note shown and none chosen there is nothing to delete: the window is only
    // read again.
    if (!number.isEmpty() && !deleteNote(frame::numericValue(number)))
        return;
    // Whatever the deletes found, the note leaves the window and the tree is read again.
    for (const QString &name : {u"lblRetNo"_s, u"lblRetDate"_s, u"txtRemark"_s, u"txtRetMan"_s})
        setFieldText(name, {});
    grid().setMaxRows(0);
    m_kind->setCurrentIndex(-1);
    m_departments->setCurrentIndex(-1);
    loadTree();
    showSelectedNode();
}

// The header, its counter and its lines go together, unless the warehouse signed the note
// meanwhile (told). A header another workstation deleted meanwhile leaves its lines to go; an
// error in either step undoes both, is told, and leaves the note shown. True when deleted.
bool frmMProdOut::deleteNote(double number)
{
    core::clsWProdOuth header;
    header.RetNo = number;
    core::clsWProdOuti lines;
    lines.RetNo = number;
    bool signedMeanwhile = false;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        signedMeanwhile = stockrules::clsBusWProdOuth().signedNow(number);
        if (signedMeanwhile)
            return 0;
        stockrules::clsBusWProdOuth().DeleteRecord(header);
        stockrules::clsBusWProdOuti().DeleteRecord(lines);
        return 1;
    });
    if (signedMeanwhile)
        say(u"仓库已经签收，不能删除"_s);
    return deleted == 1;
}

void frmMProdOut::deleteLine()
{
    const int row = grid().activeRow();
    if (grid().maxRows() == 0 || row < 1 || grid().text(row, ItemCol).trimmed().isEmpty())
        return;
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除选中的记录吗？"_s))
        return;
    const double number = frame::numericValue(fieldText(u"lblRetNo"_s));
    const QString item = grid().text(row, ItemCol).trimmed();
    const double batch = frame::numericValue(grid().text(row, BatchCol).trimmed());
    grid().deleteRow(row);
    // The line goes and the note's other lines, as stored now, are numbered 1 to n again in
    // their order, together, unless the warehouse signed the note meanwhile. The line is the
    // row's only while it still holds the row's number, item and batch: one another
    // workstation deleted meanwhile, or one that moved up into the row's number since, is not
    // deleted.
    bool signedMeanwhile = false;
    const auto write = [&]() -> LineDelete {
        signedMeanwhile = stockrules::clsBusWProdOuth().signedNow(number);
        if (signedMeanwhile)
            return LineDelete::Failed;
        QList<core::clsWProdOuti> stored =
            shell::StoredLinesNow<core::clsWProdOuti>(u"T_WProdOuti"_s, u"F_RetNo"_s, number);
        std::reverse(stored.begin(), stored.end());
        const auto at = std::find_if(stored.cbegin(), stored.cend(),
                                     [&](const auto &l) { return l.No == QString::number(row); });
        if (at == stored.cend() || at->ItemNo.trimmed() != item || at->ProdNo != batch)
            return LineDelete::Gone;
        core::clsWProdOuti line = stored.takeAt(at - stored.cbegin());
        stockrules::clsBusWProdOuti lineRules;
        if (lineRules.DeleteWProdOuti(line) != 1)
            return LineDelete::Failed;
        shell::NumberLinesFromOne(stored, [&](core::clsWProdOuti &kept, const QString &held) {
            lineRules.UpdateNo(kept, held);
        });
        return LineDelete::Done;
    };
    // The lines are shown as stored now; a note another workstation deleted meanwhile is
    // gone from the tree, and the newest note left is shown.
    const bool done = deleteStoredLine(
        write, [&] { return showNote(number); },
        [this] {
            loadTree();
            showSelectedNode();
        });
    if (signedMeanwhile)
        say(u"仓库已经签收，不能删除"_s);
    if (!done)
        showNote(number);
}

} // namespace prodapp
