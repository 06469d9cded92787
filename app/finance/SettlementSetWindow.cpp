/*
 * Builds and runs a window that edits one partner's settlement day, payment day and finance
 * contact, with the partners in a tree beside the form. What differs between kinds of partner
 * comes in through m_set, and reads and writes go through m_rules. A chosen node sets m_current
 * and showSetting fills the boxes; the number box's change signal then brings in the partner's
 * name and master data. Save checks the boxes, writes, and on success lists the partners again.
 * loadTree has to run before showListed, which finds partners by their position after the fixed
 * nodes.
 */
#include "SettlementSetWindow.h"

#include "app/frame/BesideTree.h"
#include "app/frame/CardWindow.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/NodeTree.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace finapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::FieldBinding;
using frame::FieldKind;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString Page = u"详细资料"_s;
// numberChanged pairs these by index with PartnerView::details, so both lists keep the same order:
// entry 3, the bank box, takes details[3]. The tab order and the grey ground follow this list too.
const QStringList DetailFields = {u"txtFullName"_s, u"txtEnglishName"_s, u"txtAddress"_s,
                                  u"txtBank"_s,     u"txtBankID1"_s,     u"txtBankID2"_s};

FieldBinding box(const QString &name, const QString &property, const QString &label, int row,
                 int column = 0, int span = 1)
{
    return frame::field(name, property, label).at(row, column, span).on(Page);
}

// The number box is the one field left off Page, so its cell (0, 0) does not clash with the full
// name's (0, 0) there. Captions are read with value(), so a short detailLabels gives an empty
// caption instead of an index error.
frame::FormDeclaration formOf(const SettlementSetDeclaration &set)
{
    using S = CommandState;
    const QStringList &labels = set.detailLabels;
    return {
        .window = set.window,
        .toolbarName = set.toolbarName,
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .fields = {frame::field(set.numberField, set.keyProperty, set.numberLabel)
                       .at(0, 0)
                       .length(set.lengths.number),
                   box(u"txtFullName"_s, {}, labels.value(0), 0, 0, 2),
                   box(u"txtEnglishName"_s, {}, labels.value(1), 1, 0, 2),
                   box(u"txtAddress"_s, {}, u"地址"_s, 2, 0, 2),
                   box(u"txtBank"_s, {}, u"开户银行"_s, 3, 0, 2),
                   box(u"txtBankID1"_s, {}, u"银行帐号1"_s, 4, 0),
                   box(u"txtBankID2"_s, {}, u"银行帐号2"_s, 4, 1),
                   box(u"txtSettleAccDay"_s, u"SettleAccDay"_s, u"结帐日"_s, 5, 0)
                       .length(set.lengths.day),
                   box(u"txtPayDay"_s, u"PayDay"_s, u"付款日"_s, 5, 1).length(set.lengths.day),
                   box(u"txtFContacter"_s, u"FContacter"_s, u"财务联系人"_s, 6, 0, 2)
                       .length(set.lengths.contact),
                   box(u"txtTel"_s, u"Tel"_s, u"联系电话"_s, 7, 0, 2)
                       .as(FieldKind::Lines)
                       .length(set.lengths.tel),
                   box(u"txtRemark"_s, u"Remark"_s, u"备注"_s, 8, 0, 2)
                       .as(FieldKind::Lines)
                       .length(set.lengths.remark)},
        // Modify and Delete need a listed partner, except after a save where the window
        // declares otherwise; Query, Refresh and Print are never offered.
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Print, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
    };
}

// The number before the first " (" of a partner's node.
QString numberOf(const QString &nodeText)
{
    // loadTree writes "A01 (North (HK))" and this gives back "A01", since the cut is at the first
    // separator. The two must change together, or nodes would no longer match their numbers.
    return nodeText.section(u" ("_s, 0, 0).trimmed();
}

QString plainText(QWidget &field)
{
    return frame::fieldText(field);
}

} // namespace

// The base is built first, so formOf reads declaration before the move into m_set empties it; the
// body must use m_set from there on.
SettlementSetWindow::SettlementSetWindow(SettlementSetDeclaration declaration,
                                         std::unique_ptr<SettlementRules> rules, QWidget *parent)
    : FormWindow(formOf(declaration), nullptr, parent), m_set(std::move(declaration)),
      m_rules(std::move(rules)), m_tree(new qe::widgets::NodeTree(this)),
      m_name(frame::valueLabel(u"lblName"_s, this))
{
    m_tree->setObjectName(m_set.treeName);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);

    auto *finder = new QPushButton(u"..."_s, this);
    finder->setObjectName(m_set.finderButton);
    frame::placeBeside(box(m_set.numberField), finder);
    // Tab goes from the number to its finder, then through the boxes that are stored, and only
    // then to the partner's master data shown beside them.
    QWidget *previous = &box(m_set.numberField);
    QWidget::setTabOrder(previous, finder);
    previous = finder;
    for (const QString &name : QStringList{u"txtSettleAccDay"_s, u"txtPayDay"_s, u"txtFContacter"_s,
                                           u"txtTel"_s, u"txtRemark"_s} +
                                   DetailFields) {
        QWidget::setTabOrder(previous, &box(name));
        previous = &box(name);
    }
    auto *grid = static_cast<QGridLayout *>(form().layout());
    m_name->setParent(&form());
    grid->addWidget(new QLabel(m_set.nameLabel, &form()), 0, 2);
    grid->addWidget(m_name, 0, 3);
    // The partner's master data is shown on a grey ground; it opens with the other boxes while
    // editing, but what is typed there is never stored.
    for (const QString &name : DetailFields)
        box(name).setStyleSheet(u"background: palette(button)"_s);
    finder->setFixedWidth(28);
    m_name->setMinimumWidth(160);
    for (auto *lines : form().findChildren<QPlainTextEdit *>())
        lines->setFixedHeight(52);
    for (const QString &day : {u"txtSettleAccDay"_s, u"txtPayDay"_s}) {
        auto *row = box(day).parentWidget();
        // The boxes on the page use rows 0 to 8, so stretching the empty row 9 takes up the spare
        // height and keeps them together at the top. The cast is unchecked and relies on a grid
        // layout.
        static_cast<QGridLayout *>(row->layout())->setRowStretch(9, 1);
        frame::placeBeside(box(day), new QLabel(u"（号）"_s, row));
    }

    QWidget *left = m_tree;
    if (!m_set.treeHeading.isEmpty()) {
        left = new QWidget(this);
        auto *column = new QVBoxLayout(left);
        column->setContentsMargins(0, 0, 0, 0);
        auto *heading = new QPushButton(m_set.treeHeading, left);
        heading->setObjectName(u"Command1"_s);
        column->addWidget(heading);
        column->addWidget(m_tree, 1);
    }
    addBody(frame::besideTree(*left, form(), 220, this));
    resize(720, 470);

    // A click's errors are passed over; TreeviewClick tells them. A click beside the partners
    // shows the chosen one again.
    handle(
        m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { nodeChosen(); },
        ErrorBox::ignoring());
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { nodeChosen(); },
           ErrorBox::ignoring());
    handle(finder, &QPushButton::clicked, [this](bool) { pickPartner(); });
    // textChanged also fires for setText, so a number put in by showSetting looks up its partner
    // just as typing does.
    handle(&box(m_set.numberField), &QLineEdit::textChanged,
           [this](const QString &) { numberChanged(); });
    // The lambda captures name and caption by value because the list they refer to is gone once
    // the loop ends.
    for (const auto &[name, caption] :
         {std::pair{u"txtSettleAccDay"_s, u"结帐日"_s}, std::pair{u"txtPayDay"_s, u"付款日"_s}})
        handle(&box(name), &QLineEdit::textChanged,
               [this, name, caption](const QString &) { dayChanged(box(name), caption); });
}

QString SettlementSetWindow::shownName() const
{
    return m_name->text();
}

// Counts nodes rather than asking the rules: with two groups the root and groups make 3, so a
// fourth node means a partner is listed.
bool SettlementSetWindow::showsRecord() const
{
    return m_tree->nodeCount() > 1 + m_set.groups.size();
}

void SettlementSetWindow::Form_Load()
{
    shell::ClearForm(form());
    m_name->clear();
    loadTree();
    setMode(WindowMode::Viewing);
    showListed();
}

// Refreshing only while viewing protects an entry in progress, which showListed would overwrite
// with the stored setting.
void SettlementSetWindow::Form_Activate()
{
    if (!m_set.refreshesOnActivate || windowMode() != WindowMode::Viewing)
        return;
    loadTree();
    showListed(m_current);
    m_tree->setFocus();
}

// Nodes go in as root, then groups, then partners; showListed relies on that order to tell
// partners by position.
void SettlementSetWindow::loadTree()
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, m_set.rootText);
    root->setExpanded(true);
    QHash<QString, QTreeWidgetItem *> groups;
    // Only the root opens; each group shows its partners when the clerk opens it.
    for (const QString &group : m_set.groups)
        groups.insert(group, m_tree->addNode(root, group));
    for (const ListedPartner &p : m_rules->listed()) {
        // A group name that was not declared yields null here, and its partner is then left out of
        // the tree rather than put under the root.
        QTreeWidgetItem *under = p.group.isEmpty() ? root : groups.value(p.group);
        if (under)
            m_tree->addNode(under, p.number + u" ("_s + p.shortName + u")"_s);
    }
}

void SettlementSetWindow::showListed(const QString &number)
{
    const int fixed = 1 + int(m_set.groups.size());
    if (m_tree->nodeCount() <= fixed) {
        m_tree->selectNode(m_tree->node(1));
        m_current.clear();
        shell::ClearForm(form());
        refreshCommands();
        return;
    }
    // The last partner is the fallback when number is empty or not listed. The loop runs to the
    // end, so of two nodes with the same number the later one wins.
    QTreeWidgetItem *chosen = m_tree->node(m_tree->nodeCount());
    for (int i = fixed + 1; i <= m_tree->nodeCount(); ++i)
        if (!number.isEmpty() && numberOf(m_tree->node(i)->text(0)) == number)
            chosen = m_tree->node(i);
    m_tree->selectNode(chosen);
    // number may be a reference to m_current itself, as in SaveClick and Form_Activate, so it must
    // not be read after this assignment.
    m_current = numberOf(chosen->text(0));
    showSetting(m_current);
    refreshCommands();
}

// Another window's jump to the selected node shows its errors under the caption with the
// critical icon.
void SettlementSetWindow::TreeviewClick()
{
    trapped([this] { nodeChosen(); }, captionedStop());
}

// The root's and the groups' nodes leave the boxes and m_current as they are. Nodes are told apart
// by their text, the root's compared untrimmed, so it has to stand in the tree exactly as
// declared.
void SettlementSetWindow::nodeChosen()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node || node->text(0) == m_set.rootText || m_set.groups.contains(node->text(0).trimmed()))
        return;
    m_current = numberOf(node->text(0));
    showSetting(m_current);
}

void SettlementSetWindow::showSetting(const QString &number)
{
    const std::optional<Setting> s = m_rules->setting(number);
    if (!s)
        return;
    // A stored 0 shows as an empty box, since the text "0" would set off dayChanged's message; 25
    // shows as "25".
    const auto day = [](qint16 d) { return d == 0 ? QString() : QString::number(d); };
    // This setText runs numberChanged, which is what fills the name and the master data; nothing
    // here sets them directly.
    box(m_set.numberField).setText(s->number.trimmed());
    box(u"txtSettleAccDay"_s).setText(day(s->settleAccDay));
    box(u"txtPayDay"_s).setText(day(s->payDay));
    box(u"txtFContacter"_s).setText(s->contact.trimmed());
    frame::setFieldText(field(u"txtTel"_s), s->tel.trimmed());
    frame::setFieldText(field(u"txtRemark"_s), s->remark.trimmed());
}

void SettlementSetWindow::numberChanged()
{
    const QString number = box(m_set.numberField).text().trimmed();
    const std::optional<PartnerView> partner =
        number.isEmpty() ? std::nullopt : m_rules->partner(number);
    m_name->setText(partner ? partner->shortName.trimmed() : QString());
    for (int i = 0; i < DetailFields.size(); ++i)
        box(DetailFields[i]).setText(partner ? partner->details.value(i).trimmed() : QString());
}

void SettlementSetWindow::dayChanged(QLineEdit &box, const QString &name)
{
    const QString text = box.text().trimmed();
    if (text.isEmpty())
        return;
    const double value = text.toDouble();
    if (!frame::isNumeric(text)) {
        say(name + u"为数字型，请重新输入！"_s);
        box.clear();
    } else if (value <= 0) {
        say(name + u"不能小于等于零，请重新输入！"_s);
        box.clear();
    }
}

void SettlementSetWindow::pickPartner()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    frame::openPicker<frame::PickerWindow>(
        *this, m_set.finderWindow, [&](frame::PickerWindow &finder) {
            finder.setTarget(frame::TextBoxTarget{&box(m_set.numberField)});
        });
}

// The tree is disabled so that a click on a node cannot overwrite the new entry; backToViewing
// enables it again.
void SettlementSetWindow::AddClick()
{
    shell::ClearForm(form());
    m_tree->setEnabled(false);
    setMode(WindowMode::Adding);
}

// m_current keeps the number shown before the edit, and SaveClick hands it to update as the old
// key, so the number box may be changed meanwhile.
void SettlementSetWindow::UpdateClick()
{
    setMode(WindowMode::Modifying);
}

bool SettlementSetWindow::dayAccepted(const QString &name, bool emptyWhenTooLate)
{
    QLineEdit &field = box(name);
    const QString caption = name == u"txtPayDay"_s ? u"付款日"_s : u"结帐日"_s;
    // A box holding two blanks is refused here when blankDayIsEmpty is set; otherwise it goes on
    // to SaveClick, where the conversion fails.
    if ((m_set.blankDayIsEmpty ? field.text().trimmed() : field.text()).isEmpty()) {
        say(caption + u"不能为空，请重新填写"_s);
        field.setFocus();
        return false;
    }
    if (frame::numericValue(field.text().trimmed()) > 31) {
        say(caption + u"不能大于 31 号，请重新填写"_s);
        if (emptyWhenTooLate)
            field.clear();
        field.setFocus();
        return false;
    }
    return true;
}

bool SettlementSetWindow::checkInput()
{
    QLineEdit &number = box(m_set.numberField);
    if (number.text().trimmed().isEmpty()) {
        say(m_set.noNumber);
        number.setFocus();
        return false;
    }
    if (!dayAccepted(u"txtSettleAccDay"_s, true) ||
        !dayAccepted(u"txtPayDay"_s, m_set.emptiesTooLatePayDay))
        return false;
    if (!m_rules->partner(number.text().trimmed())) {
        say(m_set.unknownNumber);
        // Clearing the number also empties the name and the master data, through numberChanged.
        number.clear();
        number.setFocus();
        return false;
    }
    return true;
}

void SettlementSetWindow::SaveClick()
{
    if (!checkInput())
        return;
    // The days go in as whole numbers (a half to the even one); a box of blanks that passed
    // the checks holds no number.
    const std::optional<double> settleAccDay =
        frame::convertedValue(box(u"txtSettleAccDay"_s).text());
    const std::optional<double> payDay = frame::convertedValue(box(u"txtPayDay"_s).text());
    if (!settleAccDay || !payDay)
        return say(u"类型不匹配"_s);
    // Halves go to the even neighbour under the default rounding mode: 14.5 gives 14 and 15.5
    // gives 16. dayAccepted has capped both days at 31, so they fit a qint16.
    const Setting s{.number = box(m_set.numberField).text().trimmed(),
                    .settleAccDay = qint16(std::nearbyint(*settleAccDay)),
                    .payDay = qint16(std::nearbyint(*payDay)),
                    .contact = box(u"txtFContacter"_s).text().trimmed(),
                    .tel = plainText(field(u"txtTel"_s)).trimmed(),
                    .remark = plainText(field(u"txtRemark"_s))};
    const qint16 result =
        windowMode() == WindowMode::Adding ? m_rules->add(s) : m_rules->update(s, m_current);
    // Any answer but 1 leaves the mode and the boxes as they are, so the entry can be corrected
    // and saved again.
    if (result != 1)
        return;
    // Set before the list is rebuilt, so that showListed looks for the number just saved and not
    // the one it replaced.
    m_current = s.number;
    backToViewing();
    if (m_set.keepsSavedUnchosen) {
        m_tree->setCurrentItem(nullptr);
        // The setting just saved can be modified or deleted at once, though its partner's
        // sort may keep it out of the list.
        commands().apply(WindowMode::Viewing, true);
    } else {
        showListed(m_current);
        m_tree->setFocus();
    }
}

void SettlementSetWindow::backToViewing()
{
    m_tree->setEnabled(true);
    loadTree();
    setMode(WindowMode::Viewing);
}

void SettlementSetWindow::NullClick()
{
    backToViewing();
    showListed();
    // Must follow showListed, which may have just filled the boxes.
    if (m_set.emptiesAfterCancel)
        shell::ClearForm(form());
    m_tree->setFocus();
}

void SettlementSetWindow::DeleteClick()
{
    // The number comes from the box and not from m_current, so once the boxes have been emptied
    // there is nothing to delete.
    const QString number = box(m_set.numberField).text().trimmed();
    if (number.isEmpty())
        return;
    const bool ok =
        qe::ui::msgBox(u"您确实需要删除"_s + m_set.numberLabel + number + u" 的记录吗？"_s,
                       qe::ui::Buttons::OkCancel) == qe::ui::Answer::Ok;
    // Only a delete lists the partners again and gives the list the focus.
    if (ok) {
        m_rules->remove(number);
        loadTree();
        showListed();
        m_tree->setFocus();
    }
    // A declined delete leaves the commands as they stand, unless it empties the boxes.
    if (m_set.emptiesAfterCancel) {
        shell::ClearForm(form());
        refreshCommands();
    }
}

} // namespace finapp
