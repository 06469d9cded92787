#include "DatedNoteWindow.h"

#include "ProdLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/clsBusBCStudy.h"

#include <QComboBox>
#include <QTreeWidgetItem>

namespace prodapp {

using frame::Check;
using frame::WindowMode;

namespace {

// A new note's number: the day counter's last number + 1, or yyyymmdd001 for the day's first
// note; fromCounter says which, for the counter's booking.
struct NewNumber {
    double number = 0;
    bool fromCounter = false;
};

NewNumber proposeNumber(const QString &counterTable, qe::OleDate day)
{
    core::clsSItemNo counter;
    if (salesrules::clsBusBCStudy().QueryCondition(day, counterTable, counter) == 1)
        return {counter.No + 1, true};
    return {day.toDate().toString(QStringLiteral("yyyyMMdd")).toDouble() * 1000 + 1, false};
}

// What the family adds to a window's declaration: a department name and a login name (the
// empty one included) that nobody has are refused when their field is left, and a stored
// line shows its item.
frame::DocumentDeclaration familyDeclaration(const DatedNoteDeclaration &note)
{
    frame::DocumentDeclaration document = note.document;
    // A stored line shows its item's name, description and unit.
    document.shownLineKey = QStringLiteral("ItemNo");
    document.shownLineLookUp = engapp::itemLookUp();
    for (frame::HeaderField &f : document.fields) {
        if (f.name == note.departmentField)
            f = f.check(Check::rule(
                            [](int, const QString &name) {
                                return name.isEmpty() || !noDepartmentNamed(name);
                            },
                            QStringLiteral("输入部门不存在，请重新输入或选取！"))
                            .resetTo({}));
        else if (f.name == note.personField)
            f = f.check(Check::rule([](int, const QString &login) { return isLoginName(login); },
                                    note.personRefusal)
                            .resetTo({}));
    }
    return document;
}

} // namespace

DatedNoteWindow::DatedNoteWindow(DatedNoteDeclaration declaration, QWidget *parent)
    : DocumentWindow(familyDeclaration(declaration), parent), m_note(std::move(declaration))
{
    for (const frame::HeaderField &f : std::as_const(m_note.document.fields))
        if (f.name == m_note.numberField)
            m_numberProperty = f.property;
    connect(&grid(), &qe::widgets::Grid::leaveCell, this,
            [this](int, int, int, int, bool &) { m_deleteTarget = 2; });
}

void DatedNoteWindow::Form_Load()
{
    readRights();
    LoadMonthTree();
    shell::ClearForm(*this);
    resetToViewing();
    fillDepartments(*qobject_cast<QComboBox *>(field(m_note.departmentField)),
                    DepartmentText::Name);
    showLatest();
    selectDocumentNode(fieldText(m_note.numberField));
    if (treeIsEmpty())
        showEmptyTree();
    m_deleteTarget = 1;
}

void DatedNoteWindow::showLatest()
{
    if (showLatestHeader())
        ShowLines();
}

void DatedNoteWindow::treeClick()
{
    if (m_note.treeRestoresToolbar)
        refreshCommands();
    QTreeWidgetItem *node = tree().currentItem();
    if (isDocumentNode(node) && showHeader(node->text(0).toDouble()))
        ShowLines();
    m_deleteTarget = 1;
}

double DatedNoteWindow::shownNumber() const
{
    return frame::numericValue(fieldText(m_note.numberField));
}

void DatedNoteWindow::showNoteHeader(const qe::Record &record, const QString &departmentId)
{
    header().show(record);
    setFieldText(m_note.departmentField, departmentName(departmentId));
}

void DatedNoteWindow::fillNoteHeader(qe::Record &record, bool retakeNumber)
{
    header().read(record);
    qe::putProperty(record, m_numberProperty, headerNumber(retakeNumber));
    qe::putProperty(record, QStringLiteral("DepartmentID"),
                    departmentId(fieldText(m_note.departmentField)));
}

void DatedNoteWindow::linesLoaded(int count)
{
    m_loadedRows = count;
    m_rowState = QList<bool>(count, false);
    // Filling the grid moves its active cell, which is no choice of a line by the user.
    m_deleteTarget = 1;
}

void DatedNoteWindow::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    m_loadedRows = 0;
    m_rowState.clear();
    setFieldText(m_note.personField, shell::Session::current().loginName);
    const qe::OleDate today = salesrules::clsBusBCStudy().QueryDate();
    // The note's date, like every date the family shows, in the workstation's short form.
    setFieldText(m_note.dateField, frame::shortDateText(today));
    const NewNumber number = proposeNumber(m_note.counterTable, today);
    setFieldText(m_note.numberField, digits(number.number));
    m_numberFromCounter = number.fromCounter;
    grid().setMaxRows(0);
    field(m_note.departmentField)->setFocus();
}

double DatedNoteWindow::headerNumber(bool retakeNumber)
{
    const double shown = shownNumber();
    if (!retakeNumber)
        return shown;
    // Today's highest + 1 when another workstation took the shown number meanwhile.
    const double highest = shell::GetTodayMaxNo(m_note.counterTable, m_note.numberColumn);
    const double number = shown > highest ? shown : highest + 1;
    if (number != shown)
        renumbered(number);
    return number;
}

void DatedNoteWindow::renumbered(double number)
{
    say(m_note.numberTaken + digits(number));
    setFieldText(m_note.numberField, digits(number));
}

bool DatedNoteWindow::headerComplete()
{
    if (!fieldText(m_note.numberField).isEmpty() && !fieldText(m_note.personField).isEmpty() &&
        !fieldText(m_note.departmentField).isEmpty())
        return true;
    say(m_note.headerIncomplete);
    field(m_note.departmentField)->setFocus();
    return false;
}

bool DatedNoteWindow::writeHeader()
{
    return headerComplete() && storeHeader(m_mode == WindowMode::Adding) == 1;
}

bool DatedNoteWindow::fillLine(int row, qe::Record &line)
{
    if (!readLine(row, line))
        return false;
    qe::putProperty(line, m_numberProperty, shownNumber());
    return true;
}

void DatedNoteWindow::endSave()
{
    setMode(WindowMode::Viewing);
    LoadMonthTree();
    selectDocumentNode(fieldText(m_note.numberField));
    ShowLines();
}

bool DatedNoteWindow::writeNewRows(int first)
{
    for (int row = first; row <= grid().maxRows(); ++row)
        if ((row == first && !writeHeader()) || !writeLine(row))
            return false;
    return true;
}

bool DatedNoteWindow::wholly(const std::function<bool()> &writes)
{
    return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
               return writes() ? 1 : 0;
           }) == 1;
}

void DatedNoteWindow::saveWhole(const std::function<bool()> &writes)
{
    // Every run of the writes starts from the number shown when the save began, so a save run
    // again after a deadlock tells the clerk of its new number as the first run did.
    // A modify locks the note's header before it writes any line, in the order a delete takes
    // them, whichever the writes come to first: a delete under way is waited for, not met head-on.
    // A new note whose number another workstation stored since the look at today's highest is
    // saved again under today's next number, which the clerk is told as by that look. A new
    // note's header is checked for its number, person and department first, as the header
    // write checks it before it looks at the number: an incomplete header takes no new number.
    const bool adding = m_mode == WindowMode::Adding;
    const auto write = [&]() -> qint16 {
        const QString shown = fieldText(m_note.numberField);
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            setFieldText(m_note.numberField, shown);
            if (adding && !headerComplete())
                return 0;
            if (adding && shell::TodaysNumberStoredNow(m_note.counterTable, m_note.numberColumn,
                                                       shownNumber()))
                return frame::NumberTakenMeanwhile;
            if (m_mode == WindowMode::Modifying)
                lockHeader();
            return writes() ? 1 : 0;
        });
    };
    double number = shownNumber();
    const qint16 saved =
        adding ? frame::saveRenumbering(
                     number,
                     [this] {
                         return shell::GetTodayNextNo(m_note.counterTable, m_note.numberColumn);
                     },
                     [this](double next) { renumbered(next); }, write)
               : write();
    if (saved == 1)
        endSave();
}

// Cancel shows the newest note, not the one that was being edited. A save writes its note
// whole or not at all, so no header of this window waits without lines to be taken back.
void DatedNoteWindow::NullClick()
{
    m_deleteTarget = 1;
    resetToViewing();
    if (treeIsEmpty())
        showEmptyTree();
    grid().setMaxRows(0);
    LoadMonthTree();
    if (showLatestHeader())
        ShowLines();
    if (treeIsEmpty()) {
        shell::ClearForm(*this);
        if (m_note.emptyRootAfterCancel)
            showEmptyTree();
    }
    selectDocumentNode(fieldText(m_note.numberField));
}

void DatedNoteWindow::DeleteClick()
{
    m_mode = WindowMode::Viewing;
    auto &g = grid();
    const QString number = fieldText(m_note.numberField);
    if (m_deleteTarget == 1) {
        if (number.isEmpty()) {
            say(QStringLiteral("已无记录可删除！！！"));
            return;
        }
        if (!ask(QStringLiteral("注意！你正在执行") + m_note.numberName + QStringLiteral("为") +
                     number + QStringLiteral("的删除操作,执行该操作将删除本") + m_note.numberName +
                     QStringLiteral("所对应的所有明细！！！，是否真的执行该命令？"),
                 m_note.questionTitle))
            return;
        // Every line stored under the note and its header go together, or the note stays as
        // it is: as the question says, a line another workstation stored under it since it was
        // shown goes with the others, each giving back what it holds as stored.
        const bool deleted = wholly([&] {
            lockHeader();
            return !deleteRefused() && deleteStoredLines() && removeHeader() == 1;
        });
        tree().setEnabled(true);
        if (!deleted) {
            ShowLines();
            return;
        }
        g.setMaxRows(0);
        headerDeleted();
        return;
    }
    const int row = g.activeRow();
    m_deleteTarget = 1;
    if (row < 1 ||
        !ask(QStringLiteral("注意！你正在执行明细中") + m_note.lineKeyName + QStringLiteral("为") +
                 g.text(row, m_note.lineKeyColumn) + QStringLiteral("的删除操作！！！"),
             m_note.questionTitle))
        return;
    // The note's last stored line takes the note with it, in the same transaction; a line
    // another workstation stored under it meanwhile, found under lock, keeps it.
    bool last = false;
    const bool deleted = wholly([&] {
        lockHeader();
        if (deleteRefused())
            return false;
        deleteLine(row);
        last = !linesStoredNow();
        return !last || removeHeader() == 1;
    });
    if (last)
        tree().setEnabled(true);
    if (!deleted)
        return;
    g.deleteRow(row);
    m_deleteTarget = 1;
    if (last)
        headerDeleted();
    ShowLines();
}

void DatedNoteWindow::lockHeader() const
{
    shell::NumberStoredNow(m_note.counterTable, m_note.numberColumn, shownNumber());
}

bool DatedNoteWindow::linesStoredNow() const
{
    return shell::NumberStoredNow(m_note.lineTable, m_note.numberColumn, shownNumber());
}

void DatedNoteWindow::headerDeleted()
{
    // The tree is built again rather than pruned: the leaf goes, and its month with it when
    // the month has no other note.
    LoadMonthTree();
    if (treeIsEmpty()) {
        shell::ClearForm(*this);
        showEmptyTree();
    }
    // Update and Delete follow the user's rights again, also when no note is left.
    refreshCommands();
    showLatest();
    selectDocumentNode(fieldText(m_note.numberField));
}

} // namespace prodapp
