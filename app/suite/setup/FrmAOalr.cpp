/*
 * Maintains the rows of t_alert through a locked list and three boxes: a click copies a row into
 * the boxes, and saving, deleting and running work on what the boxes hold. The list is read again
 * after a save, a cancel or a delete, and is disabled while an alert is being added or changed.
 * The trimmed name identifies an alert, so it is locked during a change. SaveClick picks insert or
 * update by the window mode, which AddClick or UpdateClick has to set first.
 */
#include "FrmAOalr.h"

#include "app/shell/MDIMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

namespace setupapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::WindowMode;

namespace {

// Values go in as bound parameters, in the order of the question marks. A DbError passes through
// to the caller; SaveClick relies on that to recognise a duplicate name.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

frame::FormDeclaration alerts()
{
    // All three fields are read trimmed, so blanks alone fail the required checks.
    return {
        .window = {.formName = u"FrmAOalr"_s,
                   .caption = u"消息警报设置"_s,
                   .logCode = u"Aap059"_s,
                   .loadsGridLayouts = true,
                   // A function catalogue without rows ends the rights step with the buttons'
                   // rights as the last step over the catalogue read them.
                   .emptyCatalogueKeepsToolbar = true},
        .toolbarName = u"tlbReport"_s,
        .fields = {field(u"txtname"_s, {}, u"名称"_s)
                       .read(ReadAs::Trimmed)
                       .check(Check::required(u"名称不能为空，请输入"_s))
                       .at(0, 0),
                   field(u"cboType"_s, {}, u"标题"_s)
                       .as(FieldKind::Lines)
                       .read(ReadAs::Trimmed)
                       .check(Check::required(u"标题不能为空，请输入"_s))
                       .at(1, 0),
                   field(u"txtSqlText"_s, {}, u"明细"_s)
                       .as(FieldKind::Lines)
                       .read(ReadAs::Trimmed)
                       .check(Check::required(u"明细不能为空，请输入"_s))
                       .at(2, 0)},
        .activationAppliesRights = true,
    };
}

} // namespace

// The base class gets nullptr as its second argument: this class reads and writes t_alert itself.
// The list and the button are children of the window, which deletes them.
FrmAOalr::FrmAOalr(QWidget *parent)
    : FormWindow(alerts(), nullptr, parent), m_list(new qe::widgets::Grid(this)),
      m_run(new QPushButton(u"执行"_s, this))
{
    m_list->setObjectName(u"SpdReport"_s);
    m_run->setObjectName(u"cmdexe"_s);
    m_list->setMaxCols(3);
    // The columns follow the select in fillAlerts: name, title, detail. The headers are plain char
    // literals, hence fromUtf8 below.
    const struct {
        const char *header;
        double width;
    } columns[] = {{"名称", 22.87}, {"标题", 38.75}, {"明细", 40}};
    for (int col = 1; col <= 3; ++col) {
        qe::widgets::GridColumn c;
        c.header = QString::fromUtf8(columns[col - 1].header);
        c.width = columns[col - 1].width;
        // Cells can't be typed in; changes go through the boxes and SaveClick.
        c.locked = true;
        m_list->setColumn(col, c);
    }
    m_list->setMaxRows(0);
    // Several rows may be selected, but Modify, Delete and the report use only the alert whose
    // name is in the box.
    m_list->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    addBody(m_list);
    addBody(&form());
    addBody(m_run);
    handle(m_list, &qe::widgets::Grid::cellClicked, [this](int, int row) { showAlert(row); });
    editsHeaderOnDoubleClick(*m_list);
    handle(m_run, &QPushButton::clicked, [this](bool) { runReport(); });
}

// The three accessors find their controls by the names declared in alerts(). The type asked for
// must match the declared kind: fields declared as Lines are QPlainTextEdit.
QLineEdit &FrmAOalr::nameBox() const
{
    return field<QLineEdit>(u"txtname"_s);
}

QPlainTextEdit &FrmAOalr::titleBox() const
{
    return field<QPlainTextEdit>(u"cboType"_s);
}

QPlainTextEdit &FrmAOalr::detailBox() const
{
    return field<QPlainTextEdit>(u"txtSqlText"_s);
}

void FrmAOalr::Form_Load()
{
    // The commands are refreshed last because showsRecord goes by the number of rows fillAlerts
    // has put in the list.
    FormWindow::Form_Load();
    fillAlerts();
    refreshCommands();
}

bool FrmAOalr::showsRecord() const
{
    // True as soon as the list has a row, even with empty boxes, which is why UpdateClick and
    // DeleteClick test the name box themselves.
    return m_list->maxRows() > 0;
}

void FrmAOalr::fillAlerts()
{
    // Emptied before the query runs, so a query that fails leaves no old rows on show.
    m_list->setMaxRows(0);
    qe::db::Cursor rows = run(u"select F_Name, F_Type, F_SqlText from t_alert"_s);
    while (rows.next()) {
        // Grid rows and columns count from 1 and cursor values from 0: column 1 takes value 0,
        // F_Name. The row has to exist before its cells are set.
        const int row = m_list->maxRows() + 1;
        m_list->setMaxRows(row);
        for (int col = 1; col <= 3; ++col)
            m_list->setText(row, col, rows.value(col - 1).toString());
    }
}

void FrmAOalr::showAlert(int row)
{
    // A click outside the data rows, such as row 0, leaves the boxes as they are.
    if (row < 1 || row > m_list->maxRows())
        return;
    nameBox().setText(m_list->text(row, 1));
    titleBox().setPlainText(m_list->text(row, 2));
    detailBox().setPlainText(m_list->text(row, 3));
}

void FrmAOalr::AddClick()
{
    FormWindow::AddClick();
    nameBox().clear();
    titleBox().clear();
    detailBox().clear();
    // A click in the list would overwrite the typed text through showAlert; endEditing enables the
    // list again.
    m_list->setEnabled(false);
}

void FrmAOalr::UpdateClick()
{
    // The list may have rows while no alert has been clicked, so the box decides.
    if (nameBox().text().trimmed().isEmpty()) {
        say(u"请选择需要修改的记录"_s);
        return;
    }
    FormWindow::UpdateClick();
    // The alert is the one whose name is shown; only its queries change.
    nameBox().setReadOnly(true);
    // A click now would put another name in the box, and the update would go to that alert.
    m_list->setEnabled(false);
}

void FrmAOalr::SaveClick()
{
    if (!fields().check(Check::OnSave))
        return;
    // Trimmed as the check read them, so the stored name has no blanks around it and matches the
    // trimmed name used by update and delete.
    const QString name = nameBox().text().trimmed();
    const QString title = titleBox().toPlainText().trimmed();
    const QString detail = detailBox().toPlainText().trimmed();
    if (windowMode() == WindowMode::Adding) {
        // The list is compared first and may be older than the table, so a duplicate key reported
        // by the insert leads to the same message.
        bool taken = false;
        for (int row = 1; row <= m_list->maxRows() && !taken; ++row)
            taken = m_list->text(row, 1).trimmed() == name;
        try {
            if (!taken)
                run(u"insert into t_alert (F_Name, F_Type, F_SqlText) values (?, ?, ?)"_s,
                    {name, title, detail});
        } catch (const qe::db::DbError &e) {
            // Another workstation stored the name meanwhile.
            if (!e.isDuplicateKey())
                throw;
            taken = true;
        }
        if (taken) {
            say(u"此名称 已经存在，不能重复！"_s);
            // Leaving before endEditing keeps the window adding with the typed text, so only the
            // name needs changing.
            return;
        }
    } else if (windowMode() == WindowMode::Modifying) {
        // An alert deleted meanwhile is not made again: the clerk is told and keeps modifying.
        if (run(u"update t_alert set F_Type = ?, F_SqlText = ? where F_Name = ?"_s,
                {title, detail, name})
                .numRowsAffected() == 0) {
            say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
            return;
        }
    }
    endEditing();
}

void FrmAOalr::NullClick()
{
    // endEditing leaves the boxes alone, so after a save the alert stays on show, while a cancel
    // clears them here.
    endEditing();
    nameBox().clear();
    titleBox().clear();
    detailBox().clear();
}

void FrmAOalr::endEditing()
{
    // Read before the mode changes, so showsRecord already answers for the new rows.
    fillAlerts();
    setMode(WindowMode::Viewing);
    nameBox().setReadOnly(true);
    m_list->setEnabled(true);
}

void FrmAOalr::DeleteClick()
{
    // The question shows the name as it stands in the box; the delete uses it trimmed.
    const QString shown = nameBox().text();
    if (shown.trimmed().isEmpty()) {
        say(u"请选择需要删除的记录"_s);
        return;
    }
    // Asked under the program's own title, with no icon, as the setup lists ask.
    if (qe::ui::msgBox(u"您确实需要删除%1的记录吗？"_s.arg(shown), qe::ui::Buttons::OkCancel,
                       qe::ui::Icon::None, qe::ui::programTitle()) == qe::ui::Answer::Ok)
        run(u"delete from t_alert where F_Name = ?"_s, {shown.trimmed()});
    // Runs after either answer, and so does the clearing below: a refused deletion also ends with
    // empty boxes.
    fillAlerts();
    // A list left with one row that names no alert shows none, and only Add stays usable.
    if (m_list->maxRows() == 1 && m_list->text(1, 1).isEmpty())
        m_list->setMaxRows(0);
    refreshCommands();
    nameBox().clear();
    titleBox().clear();
    detailBox().clear();
}

void FrmAOalr::runReport()
{
    const QString name = nameBox().text().trimmed();
    shell::MDIMain *main = shell::MDIMain::current();
    // Without a chosen alert or a main window the button does nothing and says nothing.
    if (name.isEmpty() || !main)
        return;
    // The runner is given its report before it loads, so it reads that definition only.
    QWidget *viewer =
        shell::WindowRegistry::instance().newWindow(u"FrmAReportView"_s, [&name](QWidget &opened) {
            // Despite its name, the property carries the alert's name, not a statement.
            opened.setProperty("StrSql", name);
            opened.setWindowTitle(name);
        });
    if (!viewer) {
        say(shell::notAvailableText(u"FrmAReportView"_s));
        return;
    }
    QMdiSubWindow *sub = main->adopt(viewer);
    sub->showNormal();
    // Lines the viewer up with this window's left edge, at the top. Inside a sub-window the parent
    // holds the position; without a parent the window's own is used.
    const QWidget *frame = parentWidget() ? parentWidget() : this;
    sub->move(frame->x(), 0);
}

} // namespace setupapp
