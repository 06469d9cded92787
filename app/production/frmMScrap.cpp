#include "frmMScrap.h"

#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMScrap.h"
#include "rules/system/clsBusSDepartment.h"

#include <QComboBox>
#include <QEvent>

namespace prodapp {

using frame::HeaderField;
using frame::lineColumn;
using qe::widgets::GridCellType;
using toolbar::Command;

namespace {

enum Column { ItemCol = 1, NameCol = 2, DescCol = 3, UnitCol = 4, QtyCol = 5, RemarkCol = 6 };

const QString numberField = QStringLiteral("txtScrapNo");
const QString dateField = QStringLiteral("txtScrapDate");
const QString departmentField = QStringLiteral("cboDepartmentID");
const QString departmentNameField = QStringLiteral("lblDepartmentName");
const QString batchField = QStringLiteral("TxtProdNo");
const QString orderField = QStringLiteral("txtWoNo");
const QString remarkField = QStringLiteral("txtRemark");

frame::DocumentDeclaration scrapWindow()
{
    const auto text = [](const QString &name, const char *label, int row, int column,
                         bool locked = false) {
        return HeaderField{
            name, QString::fromUtf8(label), HeaderField::Kind::Text, row, column, false, locked};
    };
    return {
        {.formName = QStringLiteral("frmMScrap"),
         .caption = QStringLiteral("生管/制造-报废单"),
         .logCode = QStringLiteral("Map005"),
         .logStart = frame::Clock::Server,
         .logEnd = frame::Clock::Server,
         .loadsGridLayouts = true,
         .centred = true},
        QStringLiteral("报废单"),
        QStringLiteral("treMScrap"),
        QStringLiteral("vasMScrap"),
        QStringLiteral("tlbMScrap"),
        {text(numberField, "报废单号", 0, 0, true),
         text(dateField, "报废日期", 0, 1, true),
         {departmentField, QStringLiteral("部门"), HeaderField::Kind::List, 1, 0, false},
         text(departmentNameField, "名称", 1, 1, true),
         text(batchField, "订单批号", 2, 0),
         text(orderField, "生产单号外发单号", 2, 1),
         text(remarkField, "备注", 3, 0)},
        {lineColumn("物料编号", 12), lineColumn("品名", 14, GridCellType::Edit, true),
         lineColumn("规格", 14, GridCellType::Edit, true),
         lineColumn("单位", 6, GridCellType::Edit, true), lineColumn("报废数量", 10),
         lineColumn("备注", 16)},
        {{QStringLiteral("cmdAdd"), QStringLiteral("增加明细")},
         {QStringLiteral("cmdDel"), QStringLiteral("删除明细"), frame::LineButton::Action::Remove}},
        {Command::Add, Command::Update, Command::Delete, Command::Query, Command::Print},
        1,
        frame::ToolbarKind::BandBar3,
    };
}

// The batch and order number as the note stores them: the text's leading number in plain
// digits, "0" for a text that begins with none.
QString storedNumber(const QString &text)
{
    return QString::number(frame::numericValue(text), 'f', 0);
}

} // namespace

frmMScrap::frmMScrap(QWidget *parent) : DocumentWindow(scrapWindow(), parent)
{
    handle(&grid(), &qe::widgets::Grid::changed,
           [this](int col, int row) { itemChanged(col, row); });
    handle(qobject_cast<QComboBox *>(field(departmentField)), &QComboBox::currentIndexChanged,
           [this](int) { departmentClick(); });
    field(batchField)->installEventFilter(this);
}

void frmMScrap::Form_Load()
{
    setEditing(false);
    LoadMonthTree();
    FillDepartments(departmentField, DepartmentText::Number);
    bar().setRightPrint(QStringLiteral("1"));
    TreeviewClick();
}

void frmMScrap::LoadMonthTree()
{
    QList<double> numbers;
    prodrules::clsBusMScraph().QueryAllScrapNo(numbers);
    // One list of the period's numbers, newest first behind its placeholder: a month for
    // every change of the first six digits, the numbers under it in the list's order.
    QStringList months;
    QHash<QString, QStringList> ofMonth;
    for (qsizetype i = 1; i < numbers.size(); ++i) {
        const QString number = digits(numbers[i]);
        const QString month = number.left(6);
        if (months.isEmpty() || months.last() != month)
            months.append(month);
        ofMonth[month].prepend(number); // the frame adds a month's numbers from the last
    }
    loadMonthTree(months, [&](const QString &month) { return ofMonth.value(month); });
    tree().selectNode(tree().node(numbers.size() > 1 ? 3 : 1));
}

void frmMScrap::ApplyRights()
{
    // Only takes away: a button the user has no right to goes off, whatever the state set.
    const core::clsSRight rights = readRightsRow(QStringLiteral("Map005"));
    const std::pair<Command, qint16> flags[] = {{Command::Add, rights.AddRight},
                                                {Command::Update, rights.ModifyRight},
                                                {Command::Delete, rights.DeleteRight},
                                                {Command::Query, rights.QueryRight},
                                                {Command::Print, rights.PrintRight}};
    for (auto [command, flag] : flags)
        if (flag != 1)
            bar().setRight(command, QStringLiteral("0"));
}

void frmMScrap::editingToolbar()
{
    for (Command c : {Command::Add, Command::Delete, Command::Update})
        bar().setRight(c, QStringLiteral("0"));
    bar().setRightSave(QStringLiteral("1"));
    bar().setRightNull(QStringLiteral("1"));
}

void frmMScrap::clearFields()
{
    shell::ClearForm(*this);
    grid().setMaxRows(0);
}

void frmMScrap::treeClick()
{
    setEditing(false);
    clearFields();
    m_adding = false;
    const QTreeWidgetItem *node = tree().currentItem();
    const bool leaf = node && node->parent() && node->parent()->parent();
    const QString onLeaf = leaf ? QStringLiteral("1") : QStringLiteral("0");
    bar().setRightDelete(onLeaf);
    bar().setRightUpdate(onLeaf);
    if (leaf) {
        core::clsMScraph header;
        header.ScrapNo = node->text(0).toDouble();
        if (prodrules::clsBusMScraph().QueryByID(header) == 1)
            ShowHeader(header);
        QList<core::clsMScrapi> lines;
        if (prodrules::clsBusMScrapi().QueryByScrapNo(lines, header) == 1)
            ShowLines(lines);
    }
    bar().setRightAdd(QStringLiteral("1"));
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    ApplyRights();
}

void frmMScrap::ShowHeader(const core::clsMScraph &header)
{
    setFieldText(numberField, digits(header.ScrapNo));
    setFieldText(dateField, header.ScrapDate.toText());
    auto *list = qobject_cast<QComboBox *>(field(departmentField));
    list->setCurrentIndex(list->findText(header.DepartmentID, Qt::MatchExactly));
    setFieldText(remarkField, header.Remark);
    setFieldText(batchField, header.ProdNo);
    setFieldText(orderField, header.WoNo);
}

void frmMScrap::ShowLines(const QList<core::clsMScrapi> &lines)
{
    auto &g = grid();
    g.setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const core::clsMScrapi &line = lines[row - 1];
        g.setText(row, ItemCol, line.ItemNo);
        showItemOf(row, NameCol, line.ItemNo);
        g.setText(row, QtyCol, QString::number(line.ScrapQty));
        g.setText(row, RemarkCol, line.Remark);
    }
}

void frmMScrap::AddClick()
{
    editingToolbar();
    clearFields();
    setEditing(true);
    const qe::OleDate day = shell::GetServerDate();
    prodrules::clsBusMScraph headers;
    double number = 0;
    const qint16 dayHasNotes = headers.QueryDate(day);
    if (dayHasNotes == 1) {
        double highest = 0;
        if (headers.QueryMaxScrapNo(day, highest) == 1)
            number = highest + 1;
    } else if (dayHasNotes == 0) {
        number = day.toDate().toString(QStringLiteral("yyyyMMdd")).toDouble() * 1000 + 1;
    }
    setFieldText(numberField, digits(number));
    setFieldText(dateField, shell::GetServerDate().toText());
    field(departmentField)->setFocus();
    grid().setMaxRows(1);
    m_adding = true;
}

void frmMScrap::UpdateClick()
{
    m_adding = false;
    setEditing(true);
    editingToolbar();
    field(numberField)->setFocus();
}

bool frmMScrap::FillHeader(core::clsMScraph &header)
{
    bool filled = false;
    trapped(
        [&] {
            if (fieldText(numberField).isEmpty()) {
                say(QStringLiteral("报废单号不能为空！"));
                return;
            }
            header.ScrapNo = frame::numericValue(fieldText(numberField));
            double highest = 0;
            if (m_adding &&
                prodrules::clsBusMScraph().QueryMaxScrapNo(shell::GetServerDate(), highest) == 1 &&
                highest + 1 != header.ScrapNo) {
                header.ScrapNo = highest + 1;
                setFieldText(numberField, digits(header.ScrapNo));
                qe::ui::msgBox(QStringLiteral("该报废单号已被占用，系统将自动修改，请留意！"),
                               qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                               declaration().caption);
            }
            if (fieldText(dateField).isEmpty()) {
                say(QStringLiteral("报废日期不能为空！"));
                return;
            }
            qe::OleDate::fromText(fieldText(dateField), &header.ScrapDate);
            if (fieldText(departmentField).isEmpty()) {
                say(QStringLiteral("部门代号不能为空！"));
                return;
            }
            header.DepartmentID = fieldText(departmentField);
            header.Remark = fieldText(remarkField);
            header.Tabler = shell::Session::current().userId;
            header.TableTime = shell::GetServerTime();
            header.ProdNo = storedNumber(fieldText(batchField));
            header.WoNo = storedNumber(fieldText(orderField));
            filled = true;
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
    return filled;
}

bool frmMScrap::FillLines(QList<core::clsMScrapi> &lines)
{
    const auto &g = grid();
    engrules::clsBusEItem items;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (fieldText(numberField).isEmpty()) {
            say(QStringLiteral("报废单号不能为空！"));
            return false;
        }
        core::clsMScrapi line;
        line.ScrapNo = frame::numericValue(fieldText(numberField));
        const QString itemNo = g.text(row, ItemCol);
        if (itemNo.isEmpty()) {
            say(QStringLiteral("物料编号不能为空！"));
            return false;
        }
        core::clsEItem item;
        item.ItemNo = itemNo;
        if (items.QueryByItemNo(item) != 1) {
            say(QStringLiteral("物料编号不存在！"));
            return false;
        }
        const QString qty = g.text(row, QtyCol);
        if (qty.isEmpty()) {
            say(QStringLiteral("报废数量不能为空！"));
            return false;
        }
        if (!frame::isNumeric(qty)) {
            say(QStringLiteral("报废数量必须是合法的数字！"));
            return false;
        }
        if (qty.toDouble() <= 0) {
            say(QStringLiteral("报废数量必须大于0！"));
            return false;
        }
        line.ItemNo = itemNo;
        line.ScrapQty = qty.toDouble();
        line.Remark = g.text(row, RemarkCol);
        lines.append(line);
    }
    return true;
}

void frmMScrap::SaveClick()
{
    tree().setEnabled(true);
    core::clsMScraph header;
    QList<core::clsMScrapi> lines;
    if (!FillHeader(header) || !FillLines(lines))
        return;
    if (grid().maxRows() == 0) {
        say(QStringLiteral("至少要有一条明细!"));
        return;
    }
    if (writeNote(header, lines) != 1)
        return;
    if (m_adding)
        LoadMonthTree();
    showSelected();
}

qint16 frmMScrap::writeNote(core::clsMScraph &header, QList<core::clsMScrapi> &lines)
{
    // The header and all its lines are written together or not at all, so a refused line
    // leaves neither a note without its lines nor, when modifying, a note that lost them.
    return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        prodrules::clsBusMScraph headers;
        prodrules::clsBusMScrapi lineRules;
        if (m_adding) {
            if (headers.AddRecord(header) != 1)
                return 0;
        } else if (headers.UpdateRecord(header) != 1 || lineRules.DeleteByScrapNo(header) == 0) {
            return 0;
        }
        for (core::clsMScrapi &line : lines)
            if (lineRules.AddRecord(line) != 1)
                return 0;
        return 1;
    });
}

void frmMScrap::showSelected()
{
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

void frmMScrap::NullClick()
{
    showSelected();
}

void frmMScrap::DeleteClick()
{
    if (qe::ui::msgBox(QStringLiteral("您确定要删除这张报废单吗？"), qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Information) != qe::ui::Answer::Yes)
        return;
    core::clsMScraph header;
    header.ScrapNo = frame::numericValue(fieldText(numberField));
    // The header and its lines go together; a failure leaves both.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (prodrules::clsBusMScraph().DeleteRecord(header) != 1)
            return 0;
        return prodrules::clsBusMScrapi().DeleteByScrapNo(header) == 0 ? 0 : 1;
    });
    // The tree is built again, as after a save: the leaf goes, with its month when the month
    // has no other note, and the newest note is shown.
    if (deleted == 1)
        LoadMonthTree();
    showSelected();
}

void frmMScrap::PrintClick()
{
    if (shell::CheckFormRight(QStringLiteral("FrmQueryMScrap")) != 1) {
        qe::ui::msgBox(QStringLiteral("对不起，您没有查看本表单的权限！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, declaration().caption);
        return;
    }
    if (QWidget *print =
            shell::WindowRegistry::instance().window(QStringLiteral("FrmQueryMScrap"))) {
        print->show();
        print->raise();
    }
}

bool frmMScrap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == field(batchField))
        trapped([this] { batchLeft(); });
    return DocumentWindow::eventFilter(watched, event);
}

void frmMScrap::departmentClick()
{
    core::clsSDepartment department;
    department.DepartmentID = fieldText(departmentField);
    if (sysrules::clsBusSDepartment().QueryByID(department) == 1)
        setFieldText(departmentNameField, department.DepartmentName);
}

void frmMScrap::batchLeft()
{
    const QString batch = fieldText(batchField).trimmed();
    if (batch.isEmpty())
        return;
    core::clsPOrder order;
    order.ProdNo = frame::numericValue(batch);
    if (planrules::clsBusPOrder().QueryItem(order) != 1) {
        setFieldText(batchField, QString());
        setFieldText(orderField, QString());
        say(QStringLiteral("订单批号不存在"));
        return;
    }
    if (order.WoNo != 0)
        setFieldText(orderField, digits(order.WoNo));
    else if (order.OrderOutNo != 0)
        setFieldText(orderField, digits(order.OrderOutNo));
}

void frmMScrap::itemChanged(int col, int row)
{
    if (col != ItemCol || row < 1)
        return;
    auto &g = grid();
    const QString itemNo = g.text(row, ItemCol);
    for (int other = g.maxRows(); other >= 1; --other) {
        if (other != row && g.text(other, ItemCol) == itemNo) {
            say(QStringLiteral("物料编码重复，请重新输入"));
            g.setText(row, ItemCol, QString());
            return;
        }
    }
    if (showItemOf(row, NameCol, itemNo))
        return;
    for (int c : {ItemCol, NameCol, DescCol, UnitCol})
        g.setText(row, c, QString());
    say(QStringLiteral("物料编号不存在！"));
}

void frmMScrap::addLine()
{
    auto &g = grid();
    // A new row only follows a row whose item was found (its name is filled).
    if (g.text(g.maxRows(), NameCol).isEmpty()) {
        say(QStringLiteral("你输入物料有误，或者物料为空"));
        return;
    }
    appendLine(ItemCol);
}

} // namespace prodapp
