/*
 * Keeps an editable grid in step with the t_PrintReport table and previews a chosen row's
 * template. Add and Update put a row number in m_editRow and then call setMode, which unlocks that
 * row; Save and Null end the edit by going back to Viewing, which sets m_editRow to 0. After a
 * successful save or an answered delete question the table is read again, so the grid shows stored
 * rows instead of typed text. Update, Delete and Print work on the grid's active row, while
 * m_editRow marks the row under edit.
 */
#include "FrmAReportManager.h"

#include "ReportGroups.h"
#include "app/frame/CommandTable.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"

#include <QVBoxLayout>

namespace commonapp {

using frame::CommandState;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

namespace {

// Columns count from 1 as in the grid, while cursor values count from 0, hence the col - 1 in
// LoadTemplateList. ChooseCol holds just the button and has no database column, so loading stops
// at FileCol.
enum Column { NameCol = 1, GroupCol, FileCol, ChooseCol };

QList<frame::CommandRow> managerCommands()
{
    using S = CommandState;
    // The first state of a row is the one for viewing, the other two are for an edit. Save and
    // Null are on just during an edit; Query and Refresh stay off in all three.
    return {{Command::Add, S::Right, S::Off, S::Off},
            {Command::Update, S::RightIfAny, S::Off, S::Off},
            {Command::Delete, S::RightIfAny, S::Off, S::Off},
            {Command::Print, S::Right, S::Off, S::Off},
            {Command::Save, S::Off, S::On, S::On},
            {Command::Null, S::Off, S::On, S::On},
            {Command::Query, S::Off, S::Off, S::Off},
            {Command::Refresh, S::Off, S::Off, S::Off}};
}

} // namespace

FrmAReportManager::FrmAReportManager(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmAReportManager"),
                      .caption = QStringLiteral("报表管理器"),
                      .logCode = QStringLiteral("Aap030"),
                      .loadsGridLayouts = true},
                     parent),
      m_mode(WindowMode::Viewing), m_grid(new Grid), m_bar(new toolbar::BandBar3)
{
    m_grid->setObjectName(QStringLiteral("SpdPrint"));
    m_bar->setObjectName(QStringLiteral("tlbPrint"));
    m_grid->setMaxCols(4);
    const std::pair<const char *, double> columns[] = {
        {"报表名称", 20}, {"类型", 14}, {"文件路径", 50}, {"选择", 5}};
    for (int col = 1; col <= 4; ++col)
        m_grid->setColumn(col, {.header = QString::fromUtf8(columns[col - 1].first),
                                .width = columns[col - 1].second});
    qe::widgets::GridCellFormat group;
    group.type = qe::widgets::GridCellType::ComboBox;
    m_grid->setColumnFormat(GroupCol, group);
    qe::widgets::GridCellFormat file;
    file.maxLength = 255;
    m_grid->setColumnFormat(FileCol, file);
    qe::widgets::GridCellFormat choose;
    choose.type = qe::widgets::GridCellType::Button;
    choose.buttonText = QStringLiteral("...");
    m_grid->setColumnFormat(ChooseCol, choose);

    auto *layout = new QVBoxLayout(this);
    // The grid and the bar are created without a parent; adding them to this window's layout makes
    // the window their owner.
    layout->addWidget(m_bar);
    layout->addWidget(m_grid, 1);
    resize(760, 420);

    // The callback brings the user's rights to the bar. A PrintRight of exactly 1 becomes "1", and
    // whatever else it holds becomes "0".
    m_commands = new frame::CommandTable(*m_bar, managerCommands(), [this] {
        ApplyToolbarRights(*m_bar);
        m_bar->setRightPrint(readRightsRow().PrintRight == 1 ? QStringLiteral("1")
                                                             : QStringLiteral("0"));
    });
    m_commands->setParent(this);
    m_commands->onEditing(*this);
    m_commands->on(Command::Print, [this] { PrintClick(); });
    handle(m_grid, &Grid::buttonClicked, [this](int, int row) { chooseFile(row); });
    editsHeaderOnDoubleClick(*m_grid);
    // Only the name cell of the row under edit is checked as it changes; other columns and rows
    // are ignored. SaveClick repeats the check before it writes.
    handle(m_grid, &Grid::changed, [this](int col, int row) {
        if (col == NameCol && row == m_editRow && m_mode != WindowMode::Viewing)
            CheckDuplicateName();
    });
}

void FrmAReportManager::Form_Load()
{
    m_grid->setColumnList(GroupCol, reportGroups(QStringLiteral("Report")));
    // Rows are loaded before setMode, because setMode locks cells up to maxRows and tells the
    // command table whether there are rows at all.
    LoadTemplateList();
    setMode(WindowMode::Viewing);
}

void FrmAReportManager::Form_Activate()
{
    // The rights are read again on every activation, also while a row is added or changed:
    // Add, Modify, Delete and Print then stand beside Save and Cancel as the rights allow.
    const bool rows = m_grid->maxRows() > 0;
    // This call goes first: during an edit it switches the four viewing commands off, and the next
    // call puts them back. In the reverse order they would end up off.
    m_commands->apply(m_mode, rows);
    if (m_mode != WindowMode::Viewing)
        m_commands->applyViewingStates(
            {Command::Add, Command::Update, Command::Delete, Command::Print}, rows);
}

void FrmAReportManager::LoadTemplateList()
{
    // The grid is emptied first, since each record is appended at maxRows + 1 and a second load
    // would otherwise double the list. The query has no ordering, so row numbers may differ
    // between loads and must not be kept across one.
    m_grid->setMaxRows(0);
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(
             {QStringLiteral("select f_name, f_type, f_FileDis from t_PrintReport")});
         c.next();) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        for (int col = NameCol; col <= FileCol; ++col)
            m_grid->setText(row, col, c.value(col - 1).toString());
    }
}

void FrmAReportManager::setMode(WindowMode mode)
{
    // For an edit, m_editRow must be set before the call. Adding with m_editRow 4 unlocks columns
    // 1 to 4 of row 4; Modifying with m_editRow 2 unlocks columns 2 to 4 of row 2, because the
    // name is the key of the update statement.
    m_mode = mode;
    const bool viewing = mode == WindowMode::Viewing;
    // Only the row being added or changed takes typing; a stored name is never changed.
    m_grid->setBlockLocked(1, 1, m_grid->maxRows(), 4, true);
    if (!viewing && m_editRow > 0)
        m_grid->setBlockLocked(m_editRow, mode == WindowMode::Adding ? NameCol : GroupCol,
                               m_editRow, ChooseCol, false);
    m_grid->setOperationMode(viewing ? Grid::OperationMode::ExtendedSelection
                                     : Grid::OperationMode::Normal);
    // Once zeroed, the number of the edited row is lost, so a caller that still needs it has to
    // read it before switching to Viewing, as NullClick does.
    if (viewing)
        m_editRow = 0;
    m_commands->apply(mode, m_grid->maxRows() > 0);
}

void FrmAReportManager::AddClick()
{
    const int last = m_grid->maxRows();
    // A last row without a name blocks another Add, so blank rows do not pile up. This path sets
    // the mode without setMode, leaving m_editRow and the cell locks as they were.
    if (last > 0 && m_grid->text(last, NameCol).isEmpty()) {
        m_mode = WindowMode::Adding;
        m_commands->apply(m_mode, true);
        say(QStringLiteral("不能为空，请填写完整才可以输入下一行记录"));
        return;
    }
    m_grid->setMaxRows(last + 1);
    // With three rows the grid grows to four and m_editRow becomes 4. Both steps come before
    // setMode, which unlocks the row by that number.
    m_editRow = last + 1;
    setMode(WindowMode::Adding);
    m_grid->setActiveCell(m_editRow, NameCol);
}

void FrmAReportManager::UpdateClick()
{
    // An active row of 0, meaning none, becomes row 1.
    m_editRow = std::max(m_grid->activeRow(), 1);
    setMode(WindowMode::Modifying);
    m_grid->setActiveCell(m_editRow, GroupCol);
}

bool FrmAReportManager::CheckDuplicateName()
{
    // Names are compared trimmed and case-sensitively. The edited row is skipped, as it would
    // otherwise match itself, so m_editRow must be right before the call.
    const QString name = m_grid->text(m_editRow, NameCol).trimmed();
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        if (row != m_editRow && m_grid->text(row, NameCol).trimmed() == name) {
            say(QStringLiteral("此报表名称 已经存在，不能重复！"));
            m_grid->setText(m_editRow, NameCol, QString());
            return false;
        }
    return true;
}

void FrmAReportManager::SaveClick()
{
    // A refused Add leaves no row of its own: the active row's values are what is at hand.
    const int row = m_editRow > 0 ? m_editRow : m_grid->activeRow();
    if (row < 1)
        return;
    // Stored before the duplicate check, which reads m_editRow both to find the name and to leave
    // that row out.
    m_editRow = row;
    const QString name = m_grid->text(row, NameCol).trimmed();
    const QString group = m_grid->text(row, GroupCol).trimmed();
    const QString file = m_grid->text(row, FileCol).trimmed();
    // The values are trimmed, so a cell with only spaces counts as empty. The return keeps the
    // mode, and typing can go on.
    if (name.isEmpty() || group.isEmpty() || file.isEmpty()) {
        say(QStringLiteral("不能保存空记录，请填写完整"));
        return;
    }
    if (!CheckDuplicateName())
        return;
    qe::db::Connection &db = qe::db::Connection::ofThread();
    // Adding inserts a record; otherwise the name finds the record and only type and path are
    // written. Values are bound as parameters, so quotes in them need no treatment.
    if (m_mode == WindowMode::Adding)
        db.exec({QStringLiteral("insert into t_PrintReport (f_name, f_type, f_FileDis) "
                                "values (?, ?, ?)"),
                 {name, group, file}});
    // A row another workstation deleted meanwhile is not written again: the clerk is told and
    // keeps modifying.
    else if (db.exec({QStringLiteral("update t_PrintReport set f_type = ?, f_FileDis = ? "
                                     "where f_name = ?"),
                      {group, file, name}})
                 .numRowsAffected() == 0)
        return say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
    LoadTemplateList();
    setMode(WindowMode::Viewing);
}

void FrmAReportManager::NullClick()
{
    // Cancelling an added row 4 just shrinks the grid to 3 rows, with no database read. In other
    // cases typed text may have replaced stored values, so the table is read again.
    if (m_mode == WindowMode::Adding && m_editRow == m_grid->maxRows() && m_editRow > 0)
        m_grid->setMaxRows(m_editRow - 1);
    else
        LoadTemplateList();
    setMode(WindowMode::Viewing);
}

void FrmAReportManager::DeleteClick()
{
    // Delete can be pressed during an edit, so the edit is ended first; the active row is then the
    // one that counts.
    setMode(WindowMode::Viewing);
    const int row = m_grid->activeRow();
    if (row < 1) {
        say(QStringLiteral("请选择需要删除的记录"));
        return;
    }
    const QString name = m_grid->text(row, NameCol);
    // No icon, under the program's own title.
    if (qe::ui::msgBox(QStringLiteral("您确实需要删除%1的记录吗？").arg(name),
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) == qe::ui::Answer::Ok)
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("delete from t_PrintReport where f_name = ?"), {name.trimmed()}});
    // Runs after a refused question too, which also discards text typed in an edit that was not
    // saved.
    LoadTemplateList();
    setMode(WindowMode::Viewing);
}

void FrmAReportManager::chooseFile(int row)
{
    const QString file = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Open, .filter = QStringLiteral("dnr文件 (*.dnr)")});
    // An empty result leaves the row's path as it was.
    if (!file.isEmpty())
        m_grid->setText(row, FileCol, file);
}

void FrmAReportManager::PrintClick()
{
    const int row = m_grid->activeRow();
    if (row < 1) {
        say(QStringLiteral("请选择行"));
        return;
    }
    // A file that is no template says why; the template then runs with what it holds.
    qe::report::Report report;
    // Loading happens before a preview window is created, so a template that cannot be read ends
    // in a message and opens no window.
    try {
        report.load(m_grid->text(row, FileCol));
    } catch (const qe::report::ReportError &e) {
        say(e.text());
        return;
    }
    // The report is moved into the preview and must not be used after this step.
    qe::report::reportSteps([&] { (new qe::report::FrmReports)->Preview(std::move(report), 1); });
}

} // namespace commonapp
