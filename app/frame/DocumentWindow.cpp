#include "DocumentWindow.h"

#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar2.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace frame {

using qe::widgets::Grid;
using toolbar::Command;

namespace {

const QString rootPrefix = QStringLiteral("最近12个月的");

qint16 rightFlag(const core::clsSRight &right, Command command)
{
    switch (command) {
    case Command::Add:
        return right.AddRight;
    case Command::Update:
        return right.ModifyRight;
    case Command::Delete:
        return right.DeleteRight;
    case Command::Query:
        return right.QueryRight;
    case Command::Print:
        return right.PrintRight;
    default:
        return 0;
    }
}

toolbar::BandBar *makeBar(ToolbarKind kind, QWidget *parent)
{
    if (kind == ToolbarKind::BandBar3)
        return new toolbar::BandBar3(parent);
    return new toolbar::BandBar2(parent);
}

} // namespace

qe::widgets::GridColumn lineColumn(const char *header, double width, qe::widgets::GridCellType type,
                                   bool locked)
{
    qe::widgets::GridColumn c;
    c.header = QString::fromUtf8(header);
    c.width = width;
    c.locked = locked;
    c.format.type = type;
    if (type == qe::widgets::GridCellType::Button)
        c.format.buttonText = QStringLiteral("...");
    return c;
}

DocumentWindow::DocumentWindow(DocumentDeclaration declaration, QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_document(std::move(declaration)),
      m_tree(new qe::widgets::NodeTree(this)), m_grid(new Grid(this)),
      m_bar(makeBar(m_document.toolbarKind, this))
{
    buildForm();
    m_tree->setFocusColours(true);
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { treeClick(); });
    handle(m_grid, &Grid::cellDoubleClicked, [this](int col, int row) {
        shell::frmAEditGrid::editHeader(*m_grid, col, row, m_document.headerEditorKind);
    });
    using toolbar::BandBar;
    handle(m_bar, &BandBar::AddClick, [this] { AddClick(); });
    handle(m_bar, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(m_bar, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(m_bar, &BandBar::NullClick, [this] { NullClick(); });
    handle(m_bar, &BandBar::DeleteClick, [this] { DeleteClick(); });
    handle(m_bar, &BandBar::PrintClick, [this] { PrintClick(); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
    for (const LineButton &b : std::as_const(m_document.lineButtons)) {
        if (b.action == LineButton::Action::Add)
            handle(m_lineButtons.value(b.name), &QAbstractButton::clicked,
                   [this](bool) { addLine(); });
        else
            handle(m_lineButtons.value(b.name), &QAbstractButton::clicked,
                   [this](bool) { removeActiveRow(); });
    }
}

void DocumentWindow::buildForm()
{
    m_tree->setObjectName(m_document.treeName);
    m_grid->setObjectName(m_document.gridName);
    m_bar->setObjectName(m_document.toolbarName);
    m_grid->setMaxCols(int(m_document.columns.size()));
    for (int c = 0; c < m_document.columns.size(); ++c)
        m_grid->setColumn(c + 1, m_document.columns[c]);
    m_grid->setMaxRows(0);

    auto *heading = new QPushButton(m_document.documentKind + QStringLiteral("              X"));
    heading->setObjectName(QStringLiteral("cmdMain"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(220);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(m_tree, 1);

    auto *header = new QGroupBox;
    header->setObjectName(QStringLiteral("frmFatherMain"));
    auto *fields = new QGridLayout(header);
    qe::widgets::EnterMovesFocus *enter = nullptr;
    for (const HeaderField &f : m_document.fields) {
        QWidget *box = nullptr;
        if (f.kind == HeaderField::Kind::List) {
            auto *list = new QComboBox;
            list->setEditable(true);
            box = list;
        } else {
            box = new QLineEdit;
        }
        box->setObjectName(f.name);
        fields->addWidget(new QLabel(f.label), f.row, f.column * 2);
        fields->addWidget(box, f.row, f.column * 2 + 1);
        m_fields.insert(f.name, box);
        if (!f.enterMoves)
            continue;
        if (enter)
            enter->watch(box);
        else
            enter = qe::widgets::EnterMovesFocus::install({box});
    }

    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget;
    auto *lines = new QVBoxLayout(page);
    lines->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    for (const LineButton &b : m_document.lineButtons) {
        auto *button = new QPushButton(b.caption);
        button->setObjectName(b.name);
        button->setEnabled(false);
        buttons->addWidget(button);
        m_lineButtons.insert(b.name, button);
    }
    buttons->addStretch(1);
    lines->addLayout(buttons);
    tabs->addTab(page, QStringLiteral("物料明细"));

    auto *right = new QVBoxLayout;
    right->addWidget(m_bar);
    right->addWidget(header);
    right->addWidget(tabs, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

QString DocumentWindow::fieldText(const QString &name) const
{
    QWidget *box = field(name);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *list = qobject_cast<QComboBox *>(box))
        return list->currentText();
    return {};
}

void DocumentWindow::setFieldText(const QString &name, const QString &text)
{
    QWidget *box = field(name);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(box))
        list->setCurrentText(text);
}

void DocumentWindow::TreeviewClick()
{
    trapped([this] { treeClick(); },
            {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

bool DocumentWindow::openDocument(const QString &number)
{
    if (!selectDocumentNode(number))
        return false;
    TreeviewClick();
    return true;
}

void DocumentWindow::loadMonthTree(const QStringList &months,
                                   const std::function<QStringList(const QString &)> &numbersOf)
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, rootPrefix + m_document.documentKind);
    root->setExpanded(true);
    for (const QString &month : months) {
        QTreeWidgetItem *node =
            m_tree->addNode(root, month.left(4) + QStringLiteral("年") + month.mid(4, 2) +
                                      QStringLiteral("月") + m_document.documentKind);
        const QStringList numbers = numbersOf(month);
        for (auto n = numbers.crbegin(); n != numbers.crend(); ++n)
            m_tree->addNode(node, *n);
    }
}

bool DocumentWindow::treeIsEmpty() const
{
    return m_tree->nodeCount() <= 1;
}

void DocumentWindow::showEmptyTree()
{
    if (QTreeWidgetItem *root = m_tree->node(1))
        root->setText(0, QStringLiteral("无") + m_document.documentKind + QStringLiteral("存在"));
    m_bar->setRightDelete(QStringLiteral("0"));
    m_bar->setRightUpdate(QStringLiteral("0"));
}

QTreeWidgetItem *DocumentWindow::selectDocumentNode(const QString &number)
{
    QTreeWidgetItem *node = number.isEmpty() ? nullptr : m_tree->findText(number);
    if (node)
        m_tree->selectNode(node);
    return node;
}

bool DocumentWindow::isDocumentNode(const QTreeWidgetItem *node)
{
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    return node && number.match(node->text(0)).hasMatch();
}

QString DocumentWindow::monthOf(const QTreeWidgetItem *monthNode)
{
    const QString text = monthNode ? monthNode->text(0) : QString();
    return text.left(4) + text.mid(5, 2);
}

void DocumentWindow::setEditing(bool editing)
{
    shell::SetFormLocked(*this, !editing);
    for (const HeaderField &f : std::as_const(m_document.fields))
        if (f.locked)
            qobject_cast<QLineEdit *>(m_fields.value(f.name))->setReadOnly(true);
    m_grid->setOperationMode(editing ? Grid::OperationMode::Normal
                                     : Grid::OperationMode::ExtendedSelection);
    for (QAbstractButton *button : std::as_const(m_lineButtons))
        button->setEnabled(editing);
    m_tree->setEnabled(!editing);
}

void DocumentWindow::setEditToolbar()
{
    m_bar->setRightStr(QStringLiteral("00000"));
    for (Command c : {Command::Add, Command::Update, Command::Delete, Command::Query,
                      Command::Print, Command::Refresh})
        m_bar->setRight(c, QStringLiteral("0"));
    m_bar->setRightSave(QStringLiteral("1"));
    m_bar->setRightNull(QStringLiteral("1"));
}

void DocumentWindow::restoreToolbar()
{
    m_bar->setRightStr(QStringLiteral("00000000"));
    for (Command c : std::as_const(m_document.rightfulCommands))
        m_bar->setRight(c, hasRight(c) ? QStringLiteral("1") : QStringLiteral("0"));
    m_bar->setRightSave(QStringLiteral("0"));
    m_bar->setRightNull(QStringLiteral("0"));
}

void DocumentWindow::readRights()
{
    m_rights = readRightsRow();
    restoreToolbar();
    for (Command c : {Command::Refresh, Command::Query})
        m_bar->setRight(c, QStringLiteral("0"));
}

bool DocumentWindow::hasRight(Command command) const
{
    return rightFlag(m_rights, command) == 1;
}

DocumentWindow::NewNumber DocumentWindow::proposeNumber(const QString &counterTable,
                                                        qe::OleDate day)
{
    core::clsSItemNo counter;
    if (salesrules::clsBusBCStudy().QueryCondition(day, counterTable, counter) == 1)
        return {counter.No + 1, true};
    return {day.toDate().toString(QStringLiteral("yyyyMMdd")).toDouble() * 1000 + 1, false};
}

double DocumentWindow::freeNumber(double proposed, const QString &table, const QString &column)
{
    const double highest = shell::GetTodayMaxNo(table, column);
    return proposed > highest ? proposed : highest + 1;
}

QString DocumentWindow::digits(double number)
{
    return QString::number(number, 'f', 0);
}

bool DocumentWindow::ask(const QString &question, const QString &title)
{
    return qe::ui::msgBox(question, qe::ui::Buttons::YesNo, qe::ui::Answer::No,
                          qe::ui::Icon::Exclamation, title)
           == qe::ui::Answer::Yes;
}

void DocumentWindow::ResetCell(int row, int col)
{
    m_grid->setText(row, col, QString());
    m_grid->setActiveCell(row, col);
    m_grid->setFocus();
}

void DocumentWindow::removeActiveRow()
{
    if (m_grid->maxRows() > 0 && m_grid->activeRow() >= 1)
        m_grid->deleteRow(m_grid->activeRow());
}

bool DocumentWindow::requiredCellsFilled(int row, const QList<RequiredCell> &cells)
{
    for (const RequiredCell &cell : cells) {
        if (m_grid->text(row, cell.column).isEmpty()) {
            say(cell.message);
            ResetCell(row, cell.column);
            return false;
        }
    }
    return true;
}

bool DocumentWindow::isEnterInLastCell(int key) const
{
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           m_grid->operationMode() == Grid::OperationMode::Normal &&
           m_grid->activeRow() == m_grid->maxRows() && m_grid->activeCol() == m_grid->maxCols();
}

void DocumentWindow::appendLine(int col)
{
    m_grid->setMaxRows(m_grid->maxRows() + 1);
    m_grid->setActiveCell(m_grid->maxRows(), col);
    m_grid->setFocus();
}

void DocumentWindow::showItem(int row, int nameCol, const core::clsEItem &item)
{
    m_grid->setText(row, nameCol, item.ItemName);
    m_grid->setText(row, nameCol + 1, item.ItemDesc);
    m_grid->setText(row, nameCol + 2, item.Unit);
}

bool DocumentWindow::showItemOf(int row, int nameCol, const QString &itemNo)
{
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return false;
    showItem(row, nameCol, item);
    return true;
}

void DocumentWindow::FillDepartments(const QString &fieldName, DepartmentText text)
{
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    auto *list = qobject_cast<QComboBox *>(field(fieldName));
    for (const core::clsSDepartment &d : departments)
        list->addItem(text == DepartmentText::Number ? d.DepartmentID : d.DepartmentName);
    list->setCurrentIndex(-1);
}

void DocumentWindow::checkDepartmentName(const QString &fieldName)
{
    const QString name = fieldText(fieldName);
    if (name.isEmpty())
        return;
    core::clsSDepartment department;
    department.DepartmentName = name;
    if (sysrules::clsBusSDepartment().QueryByName(department) == 0) {
        say(QStringLiteral("输入部门不存在，请重新输入或选取！"));
        setFieldText(fieldName, QString());
    }
}

void DocumentWindow::checkLoginName(const QString &fieldName, const QString &refusal)
{
    core::clsSUser user;
    user.User = fieldText(fieldName);
    if (sysrules::clsBusSUser().QueryUserName(user) != 1) {
        say(refusal);
        setFieldText(fieldName, QString());
    }
}

} // namespace frame
