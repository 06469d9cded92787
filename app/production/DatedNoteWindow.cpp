#include "DatedNoteWindow.h"

#include "ProdLookups.h"
#include "app/frame/NumericText.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/clsBusBCStudy.h"

#include <QComboBox>
#include <QEvent>
#include <QTreeWidgetItem>

namespace prodapp {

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

} // namespace

DatedNoteWindow::DatedNoteWindow(DatedNoteDeclaration declaration, QWidget *parent)
    : DocumentWindow(declaration.document, parent), m_note(std::move(declaration))
{
    connect(&grid(), &qe::widgets::Grid::leaveCell, this,
            [this](int, int, int, int, bool &) { m_deleteTarget = 2; });
    field(m_note.departmentField)->installEventFilter(this);
    field(m_note.personField)->installEventFilter(this);
}

void DatedNoteWindow::showNotes()
{
    readRights();
    LoadMonthTree();
    shell::ClearForm(*this);
    setEditing(false);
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
    QTreeWidgetItem *node = tree().currentItem();
    if (isDocumentNode(node) && showHeader(node->text(0).toDouble()))
        ShowLines();
    m_deleteTarget = 1;
}

void DatedNoteWindow::AddClick()
{
    setEditToolbar();
    shell::ClearForm(*this);
    setEditing(true);
    m_editMode = 1;
    m_strandedHeader = 0;
    setFieldText(m_note.personField, shell::Session::current().loginName);
    const qe::OleDate today = salesrules::clsBusBCStudy().QueryDate();
    setFieldText(m_note.dateField, today.toText());
    const NewNumber number = proposeNumber(m_note.counterTable, today);
    setFieldText(m_note.numberField, digits(number.number));
    m_numberFromCounter = number.fromCounter;
    grid().setMaxRows(0);
    field(m_note.departmentField)->setFocus();
}

double DatedNoteWindow::headerNumber(bool retakeNumber)
{
    const double shown = frame::numericValue(fieldText(m_note.numberField));
    if (!retakeNumber)
        return shown;
    // Today's highest + 1 when another workstation took the shown number meanwhile.
    const double highest = shell::GetTodayMaxNo(m_note.counterTable, m_note.numberColumn);
    const double number = shown > highest ? shown : highest + 1;
    if (number != shown) {
        say(m_note.numberTaken + digits(number));
        setFieldText(m_note.numberField, digits(number));
    }
    return number;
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
    if (!headerComplete() || storeHeader(m_editMode == 1) != 1)
        return false;
    if (m_editMode == 1) {
        // From here a stop resumes with the header in place: the next save updates it.
        m_editMode = 2;
        m_strandedHeader = frame::numericValue(fieldText(m_note.numberField));
    }
    return true;
}

void DatedNoteWindow::endSave()
{
    setEditing(false);
    LoadMonthTree();
    selectDocumentNode(fieldText(m_note.numberField));
    ShowLines();
    restoreToolbar();
    m_deleteTarget = 1;
}

void DatedNoteWindow::reloadAfterCancel()
{
    grid().setMaxRows(0);
    LoadMonthTree();
    setEditing(false);
    if (showLatestHeader()) {
        ShowLines();
        // A header that this window's stopped save left without lines is taken back; one
        // that another workstation is filling at this moment is left alone.
        if (grid().maxRows() == 0 &&
            frame::numericValue(fieldText(m_note.numberField)) == m_strandedHeader)
            DeleteHeader();
    }
    m_strandedHeader = 0;
}

void DatedNoteWindow::DeleteClick()
{
    m_editMode = 0;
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
        for (int row = g.maxRows(); row >= 1; --row)
            deleteLine(row);
        g.setMaxRows(0);
        DeleteHeader();
        return;
    }
    const int row = g.activeRow();
    m_deleteTarget = 1;
    if (row < 1 ||
        !ask(QStringLiteral("注意！你正在执行明细中") + m_note.lineKeyName + QStringLiteral("为") +
                 g.text(row, m_note.lineKeyColumn) + QStringLiteral("的删除操作！！！"),
             m_note.questionTitle))
        return;
    deleteLine(row);
    g.deleteRow(row);
    m_deleteTarget = 1;
    if (g.maxRows() == 0)
        DeleteHeader();
    ShowLines();
}

void DatedNoteWindow::DeleteHeader()
{
    const qint16 deleted = removeHeader();
    tree().setEnabled(true);
    if (deleted != 1)
        return;
    // The tree is built again rather than pruned: the leaf goes, and its month with it when
    // the month has no other note.
    LoadMonthTree();
    restoreToolbar();
    if (treeIsEmpty()) {
        shell::ClearForm(*this);
        showEmptyTree();
    }
    showLatest();
    selectDocumentNode(fieldText(m_note.numberField));
}

void DatedNoteWindow::PrintClick()
{
    if (!shell::CheckRunRight(m_note.printRight, shell::ReportKind))
        return;
    if (QWidget *print = shell::WindowRegistry::instance().window(m_note.printWindow)) {
        print->show();
        print->raise();
    }
}

void DatedNoteWindow::checkDepartmentName()
{
    const QString name = fieldText(m_note.departmentField);
    if (name.isEmpty() || !noDepartmentNamed(name))
        return;
    say(QStringLiteral("输入部门不存在，请重新输入或选取！"));
    setFieldText(m_note.departmentField, QString());
}

void DatedNoteWindow::checkPerson()
{
    if (isLoginName(fieldText(m_note.personField)))
        return;
    say(m_note.personRefusal);
    setFieldText(m_note.personField, QString());
}

bool DatedNoteWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == field(m_note.departmentField))
            trapped([this] { checkDepartmentName(); });
        else if (watched == field(m_note.personField))
            trapped([this] { checkPerson(); });
    }
    return DocumentWindow::eventFilter(watched, event);
}

} // namespace prodapp
