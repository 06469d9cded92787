#include "CustomerNoteWindow.h"

#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "frmQueryBCust.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/NodeTree.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include <limits>

namespace salesapp {

CustomerNoteWindow::CustomerNoteWindow(frame::FormDeclaration form, CustomerNoteDeclaration note,
                                       QWidget *parent)
    : FormWindow(std::move(form), nullptr, parent), m_note(std::move(note))
{
    // Only a notice's node shows something; a click beside the nodes shows the chosen one again.
    // The user's click shows its errors in the window's box, as every handler of the window.
    const auto treeClicked = [this] { showSelectedNode(); };
    handle(recordTree(), &qe::widgets::NodeTree::nodeClick, treeClicked);
    handle(recordTree(), &qe::widgets::NodeTree::spaceClick, treeClicked);
}

QString CustomerNoteWindow::text(const QString &name) const
{
    return frame::fieldText(field(name));
}

void CustomerNoteWindow::setText(const QString &name, const QString &text)
{
    frame::setFieldText(field(name), text);
}

QLineEdit &CustomerNoteWindow::customerBoxWithFinder(frame::ButtonPlace place)
{
    auto &customer = field<QLineEdit>(QStringLiteral("txtCustNo"));
    m_finder = frmQueryBCust::addButton(customer, place);
    // The finder's button is on only while a note is edited.
    m_finder->setEnabled(windowMode() != frame::WindowMode::Viewing);
    handle(m_finder, &QAction::triggered, [this, &customer](bool) {
        if (windowMode() != frame::WindowMode::Viewing)
            frmQueryBCust::pickInto(customer, *this);
    });
    return customer;
}

double CustomerNoteWindow::shownNumber() const
{
    return frame::numericValue(text(m_note.numberField));
}

void CustomerNoteWindow::rightsStep()
{
    ApplyToolbarRightsWithPrint(bar());
}

void CustomerNoteWindow::Form_Load()
{
    shell::ClearForm(form());
    setMode(frame::WindowMode::Viewing);
    edit(false);
    FillTree();
    nameEmptyRoot();
    showNote(0);
    selectShownNode();
    refreshCommands();
}

bool CustomerNoteWindow::showsRecord() const
{
    return recordTree()->nodeCount() > 1;
}

void CustomerNoteWindow::FillTree()
{
    qe::widgets::NodeTree &tree = *recordTree();
    tree.removeAll();
    QTreeWidgetItem *root = tree.addNode(nullptr, m_note.rootText);
    root->setExpanded(true);
    for (const QString &customer : customersWithNotes()) {
        QTreeWidgetItem *node = tree.addNode(root, customer + m_note.customerSuffix);
        const QList<double> numbers = notesOf(customer);
        for (auto n = numbers.crbegin(); n != numbers.crend(); ++n)
            tree.addNode(node, QString::number(*n, 'f', 0));
    }
}

void CustomerNoteWindow::nameEmptyRoot()
{
    if (recordTree()->nodeCount() == 1)
        recordTree()->node(1)->setText(0, m_note.emptyRootText);
}

void CustomerNoteWindow::selectShownNode()
{
    if (QTreeWidgetItem *node = recordTree()->findText(text(m_note.numberField)))
        recordTree()->selectNode(node);
}

void CustomerNoteWindow::TreeviewClick()
{
    trapped([this] { showSelectedNode(); },
            {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

void CustomerNoteWindow::showSelectedNode()
{
    const QTreeWidgetItem *node = recordTree()->currentItem();
    if (node && frame::isNumeric(node->text(0)))
        showNote(node->text(0).toDouble());
}

void CustomerNoteWindow::edit(bool editing)
{
    if (m_finder)
        m_finder->setEnabled(editing);
    setEditing(editing);
}

void CustomerNoteWindow::lockNumber()
{
    for (const QString &name : {m_note.numberField, m_note.dateField})
        field<QLineEdit>(name).setReadOnly(true);
}

qe::OleDate CustomerNoteWindow::entryClock()
{
    return shell::GetServerDate();
}

void CustomerNoteWindow::AddClick()
{
    setMode(frame::WindowMode::Adding);
    shell::ClearForm(form());
    edit(true);
    recordTree()->setEnabled(false);
    m_enteredAt = entryClock();
    m_entryDate = qe::OleDate::fromDate(m_enteredAt.toDate());
    setText(m_note.dateField, frame::shortDateText(m_entryDate));
    const std::optional<double> counter = counterOf(m_entryDate);
    m_counterFound = counter.has_value();
    setText(m_note.numberField, counter
                                    ? QString::number(*counter + 1, 'f', 0)
                                    : m_entryDate.toText().remove(u'-') + QStringLiteral("001"));
    lockNumber();
    presetNew();
}

double CustomerNoteWindow::highestOf(const qe::OleDate &)
{
    return std::numeric_limits<double>::infinity();
}

void CustomerNoteWindow::UpdateClick()
{
    setMode(frame::WindowMode::Modifying);
    edit(true);
    lockNumber();
}

void CustomerNoteWindow::renumbered(double number)
{
    const QString next = QString::number(number, 'f', 0);
    say(m_note.renumbered + next);
    setText(m_note.numberField, next);
}

void CustomerNoteWindow::SaveClick()
{
    if (!checkFields())
        return;
    const bool adding = windowMode() == frame::WindowMode::Adding;
    if (adding) {
        const double highest = shell::GetTodayMaxNo(m_note.counterTable, m_note.numberColumn);
        if (shownNumber() <= highest)
            renumbered(highest + 1);
    }
    // A note the business layer refuses has been told so there; the window goes on to viewing
    // all the same with the tree as stored, the note's fields showing what was not stored, or,
    // where a save shows the note again, what the rebuilt tree chooses. A new note whose number
    // another workstation stored since the look at today's highest is stored under today's
    // next number, which the clerk is told as by that look.
    if (adding) {
        double number = shownNumber();
        frame::saveRenumbering(
            number,
            [this] { return shell::GetTodayNextNo(m_note.counterTable, m_note.numberColumn); },
            [this](double next) { renumbered(next); },
            [this] {
                // The add's own refusal of a number stored meanwhile is not told: the note is
                // added again under the next number instead.
                qe::ui::MessageHold hold;
                const qint16 added = addNote(m_counterFound, m_entryDate);
                if (added != 1 && shell::TodaysNumberStoredNow(
                                      m_note.counterTable, m_note.numberColumn, shownNumber())) {
                    hold.discard();
                    return frame::NumberTakenMeanwhile;
                }
                return added;
            });
    } else {
        updateNote();
    }
    recordTree()->setEnabled(true);
    setMode(frame::WindowMode::Viewing);
    edit(false);
    FillTree();
    recordTree()->setFocus();
    selectShownNode();
    if (m_note.showsSavedAgain) {
        shell::ClearForm(form());
        showSelectedNode();
    }
    refreshCommands();
}

void CustomerNoteWindow::NullClick()
{
    if (!m_note.cancelKeepsTyping)
        shell::ClearForm(form());
    recordTree()->setEnabled(true);
    if (m_note.cancelNamesEmptyRoot)
        nameEmptyRoot();
    setMode(frame::WindowMode::Viewing);
    edit(false);
    if (!showNote(0) && m_note.cancelKeepsTyping)
        for (const QString &name : {m_note.numberField, m_note.dateField})
            setText(name, {});
}

void CustomerNoteWindow::DeleteClick()
{
    const QString number = text(m_note.numberField);
    if (text(m_note.shownField.isEmpty() ? m_note.numberField : m_note.shownField).isEmpty())
        return say(QStringLiteral("已无记录可删除！！！"));
    if (refusesDelete())
        return;
    if (qe::ui::msgBox(m_note.deleteQuestion.arg(number), qe::ui::Buttons::YesNo,
                       qe::ui::Answer::No, qe::ui::Icon::Exclamation,
                       m_note.deleteTitle) != qe::ui::Answer::Yes)
        return;
    // The entry date as the field shows it, in the workstation's short form; midnight's text
    // (the empty date) or any other text that is no date counts as the empty date.
    const double highest =
        highestOf(frame::shownDateOf(text(m_note.dateField)).value_or(qe::OleDate()));
    if (shownNumber() > highest)
        return;
    const qint16 deleted = deleteNote(shownNumber() == highest);
    if (deleted != 1 && deleted != 2)
        return;
    // The tree loses the note's node, or its customer's with it when that was the customer's
    // last note; every other customer stays open or closed as the clerk left it.
    qe::widgets::NodeTree &tree = *recordTree();
    QTreeWidgetItem *node = tree.findText(number);
    if (!node || !node->parent())
        return;
    tree.selectNode(node);
    QTreeWidgetItem *customer = node->parent();
    const QString customerNo = customer->text(0).section(u'号', 0, 0);
    tree.removeNode(notesOf(customerNo).isEmpty() ? customer : node);
    // The fields show the newest note of all; with the tree down to its root they are empty
    // and there is nothing left to modify or delete. The toolbar keeps the rights it has: a
    // delete reads none.
    showNewestLeft();
    if (tree.nodeCount() == 1) {
        shell::ClearForm(form());
        tree.node(1)->setText(0, m_note.deletedRootText.isEmpty() ? m_note.emptyRootText
                                                                  : m_note.deletedRootText);
        commands().set(toolbar::Command::Update, frame::CommandState::Off);
        commands().set(toolbar::Command::Delete, frame::CommandState::Off);
    }
    if (m_note.deleteSelectsShown)
        selectShownNode();
}

} // namespace salesapp
