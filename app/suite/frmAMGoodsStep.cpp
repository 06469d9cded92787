/*
 * Shows process steps as a tree of products with their steps and edits one step's record in a
 * bound field form. A search text goes through LoadRoutingTree into the tree, a chosen node gives
 * the product and step codes for a query, and ShowStep writes the result into the fields. On the
 * way back FormToRecord reads the fields into a record for the rule class, and the tree is loaded
 * anew. m_mode decides what is locked and which commands are on, while m_shows decides whether
 * Modify and Delete can be on in viewing. Codes raise name lookups as they change, and saving
 * relies on the names those lookups leave behind.
 */
#include "frmAMGoodsStep.h"

#include "app/frame/CommandTable.h"
#include "app/frame/LostFocus.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/QueryBy.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/system/clsBusSDepartment.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;
using frame::WindowMode;
using suite::clsMGoodsStep;
using toolbar::Command;

namespace {

using Routing = suiterules::clsBusMGoodsStep;
// Serves as window title, tree heading, root node text and title of the delete question.
const QString Caption = u"产品工艺工时"_s;

// Left and right column of the field frame; a finder button stands right of its box.
constexpr int Left = 0;
// Finder buttons sit at grid column 2 * column + 2, which gives 2 for Left and 6 for Right.
constexpr int Right = 2;

// The four name fields have an empty property because they are not part of the routing record;
// lookups fill them from the codes. Object names given here are the ones box() and the finder
// set-up ask for, so a rename has to be made in both places.
QList<frame::FieldBinding> routingFields()
{
    // Makes the same kind of binding as a plain field() call and only folds in the position.
    const auto figure = [](const QString &name, const QString &property, const QString &label,
                           int row,
                           int column) { return field(name, property, label).at(row, column); };
    return {
        field(u"txtItemCode"_s, u"ItemCode"_s, u"产品编码"_s).at(0, Left),
        field(u"txtStepCode"_s, u"StepCode"_s, u"工序工艺"_s).at(0, Right),
        field(u"txtItemName"_s, {}, u"产品名称"_s).at(1, Left),
        field(u"txtStepName"_s, {}, u"工艺名称"_s).at(1, Right),
        field(u"txtDepartCode"_s, u"DepartCode"_s, u"所属部门"_s).at(2, Left),
        field(u"txtAotoCode"_s, u"AotoCode"_s, u"机器编号"_s).at(2, Right),
        field(u"txtDepartName"_s, {}, u"部门名称"_s).at(3, Left),
        field(u"txtAotoName"_s, {}, u"机器描述"_s).at(3, Right),
        figure(u"txtWorkPHour"_s, u"WorkPhour"_s, u"标准工时"_s, 4, Left),
        figure(u"txtAotoPhour"_s, u"AotoPhour"_s, u"机器时数"_s, 4, Right),
        figure(u"txtWorkNum"_s, u"WorkNum"_s, u"标准人数"_s, 5, Left),
        figure(u"txtAotoNum"_s, u"AotoNum"_s, u"机器数量"_s, 5, Right),
        figure(u"txtWorkTHour"_s, u"WorkThour"_s, u"工作小时"_s, 6, Left),
        figure(u"txtAotoThour"_s, u"AotoThour"_s, u"机器小时"_s, 6, Right),
        figure(u"txtWorkEff"_s, u"WorkEff"_s, u"人工效率"_s, 7, Left),
        figure(u"txtAotoEff"_s, u"AotoEff"_s, u"机器负荷"_s, 7, Right),
        figure(u"txtWorkCost"_s, u"WorkCost"_s, u"人工成本"_s, 8, Left),
        figure(u"txtAotoCost"_s, u"AotoCost"_s, u"制造成本"_s, 8, Right),
        // A stored rule other than the list's two chooses none.
        field(u"cboType"_s, u"StepType"_s, u"分摊规则"_s)
            .as(FieldKind::List)
            .whenUnlisted(frame::Unlisted::Cleared)
            .at(9, Left),
        field(u"chkkey"_s, u"Key"_s, u"关键"_s).as(FieldKind::Tick).at(9, Right),
        field(u"txtRemark"_s, u"Remark"_s, u"备注"_s).as(FieldKind::Lines).at(10, Left, 3),
    };
}

// Query while viewing; Add, Modify and Delete by the rights, the last two once a row has been
// shown; only Save and Cancel while editing.
const QList<frame::CommandRow> &routingCommands()
{
    using S = frame::CommandState;
    // The three states of a row stand for viewing, adding and modifying, in that order. The list
    // is static because the function hands out a reference to it.
    static const QList<frame::CommandRow> rows = {
        {Command::Add, S::Right, S::Off, S::Off},
        {Command::Update, S::RightIfAny, S::Off, S::Off},
        {Command::Delete, S::RightIfAny, S::Off, S::Off},
        {Command::Save, S::Off, S::On, S::On},
        {Command::Null, S::Off, S::On, S::On},
        {Command::Query, S::On, S::Off, S::Off},
        {Command::Refresh, S::Off, S::Off, S::Off},
        {Command::Print, S::Off, S::Off, S::Off},
        {Command::Tabulation, S::Off, S::Off, S::Off},
        {Command::Audit, S::Off, S::Off, S::Off},
        {Command::Approved, S::Off, S::Off, S::Off},
    };
    return rows;
}

frame::WindowDeclaration routingWindow()
{
    frame::WindowDeclaration window{u"frmAMGoodsStep"_s, Caption, u"Aap020"_s};
    window.centred = true;
    // The toolbar's code is the catalogue row naming the window exactly, and a rights flag
    // other than 1 turns its button off.
    window.rightsFormExact = true;
    window.otherRightFlags = frame::OtherRightFlags::NoRight;
    return window;
}

} // namespace

// The search box is a child of the panel and not of the form, so it hides with the panel and
// clearBoxes has to clear it separately.
frmAMGoodsStep::frmAMGoodsStep(QWidget *parent)
    : FunctionWindow(routingWindow(), parent), m_bar(new toolbar::BandBar2(this)),
      m_commands(new frame::CommandTable(*m_bar, routingCommands(),
                                         [this] { ApplyToolbarRights(*m_bar); })),
      m_tree(new qe::widgets::NodeTree(this)), m_form(new QWidget(this)), m_panel(new QFrame(this)),
      m_qcode(new QLineEdit(m_panel))
{
    setWindowTitle(Caption);
    m_bar->setObjectName(u"tbarMGoodsStep"_s);
    m_tree->setObjectName(u"tvwMGoodsStep"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    // A step shows on a click; a move with the arrow keys only chooses it.
    m_tree->setKeysClick(false);

    const QList<frame::FieldBinding> fields = routingFields();
    frame::buildFields(*m_form, fields);
    // The mode is passed as a function, so the bindings see the mode at the time of use and not
    // the one at construction. box() and ruleList() go through m_fields and work only from here
    // on.
    m_fields = new frame::FieldBindings(*m_form, fields, [this] { return m_mode; });
    // No rule is chosen until the clerk chooses one, so a row added without one stores none.
    ruleList().addItems({u"计件"_s, u"计时"_s});
    // Qt makes the first entry current when items are added to an empty combo box, so the choice
    // has to be taken back after the items are in.
    ruleList().setCurrentIndex(-1);
    // A disabled box still accepts setText and still raises textChanged. The department code
    // therefore cannot be typed, yet its finder can write it and the name follows.
    for (const char *name :
         {"txtItemName", "txtStepName", "txtDepartName", "txtAotoName", "txtDepartCode"})
        box(QString::fromLatin1(name)).setEnabled(false);
    // The product is checked when its box is left and not at each keystroke, because checkProduct
    // empties the box if the code does not hold; checking half-typed codes would wipe them.
    frame::onLostFocus(box(u"txtItemCode"_s), [this] { checkProduct(); });

    // The engineering item finder, its filters as it was last left; the product is checked
    // as it closes, whether or not it wrote an item.
    handle(finderButton(u"cmdItemNo"_s, 0, 2 * Left + 2), &QPushButton::clicked, [this](bool) {
        frame::openPicker<frame::PickerWindow>(
            *this, u"frmQueryEItem"_s,
            [this](frame::PickerWindow &finder) {
                finder.setTarget(frame::TextBoxTarget{&box(u"txtItemCode"_s)});
            },
            [this] { checkProduct(); });
    });
    handle(finderButton(u"cmdQueryStepcode"_s, 0, 2 * Right + 2), &QPushButton::clicked,
           [this](bool) { pickInto(u"frmQueryStepCode"_s, box(u"txtStepCode"_s)); });
    handle(finderButton(u"cmdQueryDepartmentID"_s, 2, 2 * Left + 2), &QPushButton::clicked,
           [this](bool) { pickInto(u"frmQueryDepartment"_s, box(u"txtDepartCode"_s)); });
    handle(finderButton(u"cmdQueryAotoCode"_s, 2, 2 * Right + 2), &QPushButton::clicked,
           [this](bool) { pickInto(u"frmQueryAotoCode"_s, box(u"txtAotoCode"_s)); });
    // textChanged fires for typing and for setText alike, so showing a row, a finder's choice and
    // clearing the boxes all refresh the names. It also means a lookup runs for each change of the
    // text. The product name has no such handler and must be set by checkProduct or ShowStep.
    handle(&box(u"txtStepCode"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpStep(); });
    handle(&box(u"txtAotoCode"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpMachine(); });
    handle(&box(u"txtDepartCode"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpDepartment(); });

    // The search panel, shown over the fields while searching.
    m_panel->setObjectName(u"Picture1"_s);
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
    m_panel->setStyleSheet(u"#Picture1 { background: #FFFFC0; }"_s);
    m_qcode->setObjectName(u"Qcode"_s);
    auto *ok = new QPushButton(u"确定"_s, m_panel);
    ok->setObjectName(u"Command1"_s);
    auto *cancel = new QPushButton(u"取消"_s, m_panel);
    cancel->setObjectName(u"Command2"_s);
    auto *panel = new QGridLayout(m_panel);
    panel->addWidget(new QLabel(u"查找"_s, m_panel), 0, 0, 1, 2);
    panel->addWidget(new QLabel(u"产品编码"_s, m_panel), 1, 0);
    panel->addWidget(m_qcode, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    panel->addLayout(buttons, 2, 0, 1, 2);
    handle(ok, &QPushButton::clicked, [this](bool) { Command1Click(); });
    handle(cancel, &QPushButton::clicked, [this](bool) { Command2Click(); });

    auto *title = new QPushButton(Caption, this);
    title->setObjectName(u"Command3"_s);
    auto *left = new QVBoxLayout;
    left->addWidget(title);
    left->addWidget(m_tree, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_panel);
    right->addWidget(m_form);
    right->addStretch();
    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addLayout(body, 1);
    resize(900, 520);

    m_commands->onEditing(*this);
    m_commands->on(Command::Query, [this] { QureyClick(); });
    // A click beside the steps shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { showChosenStep(); });
    // Both tree handlers work from the tree's current item, not from one passed to them.
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { showChosenStep(); });
}

// The cast is unchecked, so the name must belong to a plain text field of routingFields().
// cboType, chkkey and txtRemark are other widget kinds and must not be fetched here.
QLineEdit &frmAMGoodsStep::box(const QString &name) const
{
    return static_cast<QLineEdit &>(m_fields->widget(name));
}

QComboBox &frmAMGoodsStep::ruleList() const
{
    return static_cast<QComboBox &>(m_fields->widget(u"cboType"_s));
}

// The form must already have its grid layout, so this is called after buildFields. The button is
// also kept in m_finders, through which lockFields switches it together with the fields.
QPushButton *frmAMGoodsStep::finderButton(const QString &name, int row, int col)
{
    auto *button = new QPushButton(m_form);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    static_cast<QGridLayout *>(m_form->layout())->addWidget(button, row, col);
    m_finders << button;
    return button;
}

// No closing step is passed, unlike for the product finder: the step, machine and department boxes
// look up their names themselves once their text changes.
void frmAMGoodsStep::pickInto(const QString &finder, QLineEdit &target)
{
    frame::openPicker<frame::PickerWindow>(*this, finder, [&](frame::PickerWindow &picker) {
        picker.setTarget(frame::TextBoxTarget{&target});
    });
}

void frmAMGoodsStep::Form_Load()
{
    m_fields->limitToTable(u"t_MGoodsStep"_s, &clsMGoodsStep::staticType());
    shell::ClearForm(*m_form);
    m_qcode->clear();
    setMode(WindowMode::Viewing);
    m_panel->hide();
    m_tree->removeAll();
    // This hint is the tree's single node, so showChosenStep, which wants at least three nodes,
    // ignores clicks on it.
    m_tree->addNode(nullptr, u"请查询产品工艺工时"_s);
}

// Applies the viewing state whatever m_mode holds. NullClick depends on this, as it calls here
// before it sets the mode back.
void frmAMGoodsStep::applyRights()
{
    m_commands->apply(WindowMode::Viewing, m_shows);
}

void frmAMGoodsStep::lockFields(bool locked)
{
    shell::SetFormLocked(*m_form, locked);
    for (QPushButton *finder : std::as_const(m_finders))
        finder->setEnabled(!locked);
    // The product code is typed while viewing too, to check an item before a search.
    box(u"txtItemCode"_s).setReadOnly(false);
}

// Set m_shows before calling this, since the toolbar state is worked out from it here. DeleteClick
// and NullClick assign m_mode directly instead.
void frmAMGoodsStep::setMode(WindowMode mode)
{
    m_mode = mode;
    if (mode == WindowMode::Viewing) {
        lockFields(true);
        applyRights();
    } else {
        lockFields(false);
        m_commands->apply(mode, m_shows);
    }
}

void frmAMGoodsStep::clearBoxes()
{
    // Emptying the code boxes runs their lookups with empty text as well.
    for (QLineEdit *line : m_form->findChildren<QLineEdit *>())
        line->clear();
    m_form->findChild<QPlainTextEdit *>(u"txtRemark"_s)->clear();
    m_qcode->clear();
}

void frmAMGoodsStep::QureyClick()
{
    if (m_mode != WindowMode::Viewing)
        return;
    m_qcode->clear();
    m_qcode->setReadOnly(false);
    // Turns Modify and Delete off for the search. Closing the panel with cancel does not set this
    // back; showing a step does.
    m_shows = false;
    applyRights();
    m_panel->show();
    m_qcode->setFocus();
}

void frmAMGoodsStep::Command1Click()
{
    // The tree must be loaded before the panel is hidden, because LoadRoutingTree takes a visible
    // panel as the sign of a search and otherwise insists on a product name.
    LoadRoutingTree();
    m_panel->hide();
}

void frmAMGoodsStep::findByKey(const QString &key)
{
    m_qcode->setText(key);
    Command1Click();
}

void frmAMGoodsStep::Command2Click()
{
    m_panel->hide();
}

// Builds the root, the products below it and the steps below each product. With product A whose
// steps are read as 10, 20, the nodes are 1 root, 2 A, 3 step 20, 4 step 10. Other methods count
// on this order: node 1 is the root and node 3 the first step.
void frmAMGoodsStep::LoadRoutingTree()
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, Caption);
    root->setExpanded(true);
    // With the panel open any search text is accepted, even an empty one. Reloads after saving or
    // deleting come with the panel closed and pass because both have already required a product
    // name. When the test fails, the tree is left with its root alone.
    if (!m_panel->isVisible() && box(u"txtItemName"_s).text().trimmed().isEmpty()) {
        say(u"请输入物料编号"_s);
        box(u"txtItemCode"_s).setFocus();
        return;
    }
    QList<clsMGoodsStep> products;
    // A reload uses whatever the search box still holds. AddClick has emptied it through
    // clearBoxes, so the reload after adding a row searches with empty text.
    QString search = m_qcode->text().trimmed();
    Routing().QueryAllItemCode(products, search);
    for (const clsMGoodsStep &product : std::as_const(products)) {
        QTreeWidgetItem *node = m_tree->addNode(root, product.ItemCode);
        QList<clsMGoodsStep> steps;
        QString item = product.ItemCode;
        Routing().QueryAllStepCodeByItemCode(steps, item);
        // The steps under their product in the reverse of the order they were read in.
        for (auto step = steps.crbegin(); step != steps.crend(); ++step)
            m_tree->addNode(node, step->StepCode);
    }
}

void frmAMGoodsStep::TreeviewClick()
{
    trapped([this] { showChosenStep(); }, captionedStop());
}

void frmAMGoodsStep::showChosenStep()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    // The smallest tree with a step has three nodes: root, product and step. Anything smaller, no
    // current node, or the root itself leaves the fields as they are.
    if (m_tree->nodeCount() <= 2 || !node || node == m_tree->node(1))
        return;
    // For a step, the texts of the node and its parent are the query keys, so steps and products
    // must be added with their bare codes and no extra wording.
    const QString product = node->parent() ? node->parent()->text(0) : QString();
    box(u"txtItemCode"_s).setText(product);
    box(u"txtStepCode"_s).setText(node->text(0));
    clsMGoodsStep row;
    if (!product.trimmed().isEmpty() && !node->text(0).trimmed().isEmpty()) {
        QString item = product, step = node->text(0);
        Routing().QueryByCode(row, item, step);
    }
    // The result of the query is not tested here, so the fields are written in any case; NullClick
    // shows a row only on a result of 1.
    ShowStep(row);
}

void frmAMGoodsStep::ShowStep(const clsMGoodsStep &row)
{
    m_fields->show(row);
    // The record carries only the product code, so its name is fetched separately. The step,
    // machine and department names follow from the text changes made by show().
    core::clsEItem item;
    item.ItemNo = row.ItemCode;
    engrules::clsBusEItem().QueryByItemNo(item);
    box(u"txtItemName"_s).setText(item.ItemName);
    m_shows = true;
    applyRights();
}

// Leaves the product name filled only for a known item that is not a material, and SaveClick takes
// that name as proof of a valid product. A material is refused with a message; an unknown or empty
// code is cleared silently. Both clear code and name together.
void frmAMGoodsStep::checkProduct()
{
    core::clsEItem item;
    item.ItemNo = box(u"txtItemCode"_s).text().trimmed();
    engrules::clsBusEItem().QueryByItemNo(item);
    if (item.F_Type != u"材料" && !item.ItemName.isEmpty()) {
        box(u"txtItemName"_s).setText(item.ItemName);
        return;
    }
    if (item.F_Type == u"材料")
        say(u"材料不能设置工艺路线"_s);
    box(u"txtItemCode"_s).clear();
    box(u"txtItemName"_s).clear();
}

// The name is more than display: SaveClick and DeleteClick treat an empty step name as no valid
// step.
void frmAMGoodsStep::lookUpStep()
{
    box(u"txtStepName"_s)
        .setText(frame::queryBy<suiterules::clsBusMakeStep>(&suiterules::clsBusMakeStep::QueryByID,
                                                            &suite::clsMakeStep::StepCode,
                                                            box(u"txtStepCode"_s).text().trimmed())
                     .record.StepName);
}

void frmAMGoodsStep::lookUpMachine()
{
    box(u"txtAotoName"_s)
        .setText(frame::queryBy<suiterules::clsBusEquipment>(
                     &suiterules::clsBusEquipment::QueryByID, &suite::clsEquipment::AotoCode,
                     box(u"txtAotoCode"_s).text().trimmed())
                     .record.AotoName);
}

void frmAMGoodsStep::lookUpDepartment()
{
    using Departments = sysrules::clsBusSDepartment;
    const auto found =
        frame::queryBy<Departments>(&Departments::QueryByID, &core::clsSDepartment::DepartmentID,
                                    box(u"txtDepartCode"_s).text().trimmed());
    // An unknown code loses its name but is itself left in the box.
    if (found.record.DepartmentName.isEmpty()) {
        box(u"txtDepartName"_s).clear();
        return;
    }
    // The code as found, blanks dropped; the same text raises no change again.
    if (box(u"txtDepartCode"_s).text() != found.record.DepartmentID)
        box(u"txtDepartCode"_s).setText(found.record.DepartmentID);
    // When the code was rewritten just above, the nested call has already set this name, and
    // setting the same text again changes nothing.
    box(u"txtDepartName"_s).setText(found.record.DepartmentName);
}

void frmAMGoodsStep::AddClick()
{
    box(u"txtItemCode"_s).setFocus();
    box(u"txtItemName"_s).clear();
    setMode(WindowMode::Adding);
    // Keeps a click on another step from overwriting the new entry. SaveClick turns the tree on
    // again after a successful save, NullClick on cancelling.
    m_tree->setEnabled(false);
    // The allocation rule and the key flag keep what they showed.
    clearBoxes();
}

void frmAMGoodsStep::UpdateClick()
{
    // Must come before the read-only calls, because lockFields opens the product box again each
    // time it runs.
    setMode(WindowMode::Modifying);
    // A finder still changes product and step; typing does not.
    box(u"txtItemCode"_s).setReadOnly(true);
    box(u"txtStepCode"_s).setReadOnly(true);
}

// Reads the form into a fresh record, so properties without a field keep their default values.
// Only in adding mode does it first look for an existing row of the same product and step.
clsMGoodsStep frmAMGoodsStep::FormToRecord()
{
    clsMGoodsStep row;
    if (m_mode == WindowMode::Adding) {
        QString item = box(u"txtItemCode"_s).text().trimmed();
        QString step = box(u"txtStepCode"_s).text().trimmed();
        // This only informs the user; the record is still returned and SaveClick goes on to
        // AddRecord.
        if (Routing().QueryByCode(row, item, step) == 1)
            say(u"生成的工艺路线已存在，请重新处理"_s);
        // The query may have filled the record from the existing row, and those values must not
        // slip into the new one.
        row = clsMGoodsStep();
    }
    m_fields->read(row);
    return row;
}

void frmAMGoodsStep::SaveClick()
{
    // The name is tested and not the code, since a name is there only if the product was found.
    if (box(u"txtItemName"_s).text().isEmpty()) {
        say(u"产品编码错误或者为空，请填写完整才可以保存"_s);
        box(u"txtItemCode"_s).setFocus();
        return;
    }
    if (box(u"txtStepName"_s).text().isEmpty()) {
        say(u"工艺路线错误或者为空，请填写完整才可以保存"_s);
        box(u"txtStepCode"_s).clear();
        box(u"txtStepCode"_s).setFocus();
        return;
    }
    clsMGoodsStep row = FormToRecord();
    // The tiers say why a row was not written and the window goes on alike, but for a modify
    // that finds no row of the pair (deleted meanwhile, or another pair chosen by a finder),
    // which writes nothing and tells nothing: the clerk is told here and keeps modifying.
    if (m_mode == WindowMode::Adding) {
        Routing().AddRecord(row);
    } else if (Routing().UpdateRecord(row) == 0) {
        say(u"没有该产品的这道工艺路线，本次修改没有完成！"_s);
        return;
    }
    m_tree->setEnabled(true);
    // The saved row stays shown: Modify and Delete as the rights give them.
    m_shows = true;
    setMode(WindowMode::Viewing);
    // The boxes still hold the saved row at this point, which supplies both the product name the
    // reload asks for and the step code searched below.
    LoadRoutingTree();
    // The last node of the saved step is chosen, under whichever product it stands.
    m_tree->setFocus();
    const QString step = box(u"txtStepCode"_s).text();
    // Nodes count from 1 and the loop does not stop at a match: with the step at nodes 3 and 6,
    // both are selected in turn and 6 stays chosen.
    for (int n = 1; n <= m_tree->nodeCount(); ++n)
        if (m_tree->node(n)->text(0) == step)
            m_tree->selectNode(m_tree->node(n));
}

void frmAMGoodsStep::DeleteClick()
{
    // Set before FormToRecord runs, which in adding mode would report the existing row as a
    // duplicate.
    m_mode = WindowMode::Viewing;
    if (box(u"txtStepName"_s).text().isEmpty() || box(u"txtItemName"_s).text().isEmpty()) {
        say(u"已无记录可删除！！！"_s);
        return;
    }
    const QString question =
        u"注意！你正在执行编号为%1的产品工艺工时单的删除操作，是否真的执行该命令？"_s.arg(
            box(u"txtItemCode"_s).text());
    if (qe::ui::msgBox(question, qe::ui::Buttons::YesNo, qe::ui::Answer::No,
                       qe::ui::Icon::Exclamation, Caption) != qe::ui::Answer::Yes)
        return;
    clsMGoodsStep row = FormToRecord();
    const qint16 result = Routing().DeleteRecord(row);
    m_tree->setEnabled(true);
    // Any other result leaves the tree as it was. The fields are not cleared in either case.
    if (result == 1 || result == 2)
        LoadRoutingTree();
}

void frmAMGoodsStep::NullClick()
{
    m_tree->setEnabled(true);
    // Modify and Delete as the rights give them, whether or not a row is shown again below;
    // only a tree without products turns them off.
    m_shows = true;
    applyRights();
    // A single node is either the opening hint or a root without products; its text is replaced to
    // say that there is nothing to show.
    if (m_tree->nodeCount() <= 1) {
        if (QTreeWidgetItem *only = m_tree->node(1))
            only->setText(0, u"无产品工艺工时存在"_s);
        m_shows = false;
        applyRights();
    }
    if (m_tree->nodeCount() < 3) {
        box(u"txtItemCode"_s).clear();
        box(u"txtStepCode"_s).clear();
    } else {
        // Cancelling goes to the first step of the first product, not back to the step shown
        // before editing. In a tree of root, A, step 20, step 10, that is step 20 under A.
        QTreeWidgetItem *first = m_tree->node(3);
        m_tree->selectNode(first);
        QString item = first->parent()->text(0), step = first->text(0);
        box(u"txtItemCode"_s).setText(item);
        box(u"txtStepCode"_s).setText(step);
        clsMGoodsStep row;
        if (Routing().QueryByCode(row, item, step) == 1)
            ShowStep(row);
    }
    // The toolbar was already set for viewing by applyRights above, so only the mode and the locks
    // remain to be put back.
    m_mode = WindowMode::Viewing;
    lockFields(true);
}

} // namespace suiteapp
