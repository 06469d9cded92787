/*
 * Maintains the named SQL texts of t_sqlreport, shown in a list above the edit fields. A click on
 * a list row copies it into the fields, and saving, deleting and running all start from the name
 * found there, which is the key of the stored row. While a report is added or modified the list is
 * disabled, so that a click cannot overwrite the typing; each way back to viewing has to enable it
 * again. The list is reread from the database after every save, cancel and delete.
 */
#include "FrmAReportEdit.h"

#include "ReportGroups.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace commonapp {

using frame::Check;

namespace {

// All three fields are required. The type is a plain list, so a report can be filed under the
// groups loaded by Form_Load and no others.
frame::FormDeclaration reportEditor()
{
    return {
        .window = {.formName = QStringLiteral("FrmAReportEdit"),
                   .caption = QStringLiteral("查询编辑器"),
                   .logCode = QStringLiteral("Aap028"),
                   .loadsGridLayouts = true},
        .toolbarName = QStringLiteral("tlbReport"),
        .fields = {frame::field(QStringLiteral("txtname"), {}, QStringLiteral("名称"))
                       .labelNamed(QStringLiteral("Label1"))
                       .read(frame::ReadAs::Trimmed)
                       .check(Check::required(QStringLiteral("名称不能为空，请输入")))
                       .at(0, 0),
                   frame::field(QStringLiteral("cboType"), {}, QStringLiteral("类别"))
                       .labelNamed(QStringLiteral("Label2"))
                       .read(frame::ReadAs::Trimmed)
                       .as(frame::FieldKind::List)
                       .check(Check::required(QStringLiteral("类型不能为空，请输入")))
                       .at(0, 1),
                   frame::field(QStringLiteral("txtSqlText"), {}, QStringLiteral("内容"))
                       .read(frame::ReadAs::Trimmed)
                       .as(frame::FieldKind::Lines)
                       .check(Check::required(QStringLiteral("内容不能为空，请输入")))
                       .at(1, 0, 3)},
        .activationAppliesRights = true,
    };
}

} // namespace

FrmAReportEdit::FrmAReportEdit(QWidget *parent)
    : FormWindow(reportEditor(), nullptr, parent), m_list(new qe::widgets::Grid)
{
    txtname = &field<QLineEdit>(QStringLiteral("txtname"));
    cboType = &field<QComboBox>(QStringLiteral("cboType"));
    txtSqlText = &field<QPlainTextEdit>(QStringLiteral("txtSqlText"));
    m_list->setObjectName(QStringLiteral("SpdReport"));
    m_list->setMaxCols(3);
    // The order is that of the select in LoadReportList and of the cells read on a click. The
    // array counts from 0 and the grid from 1.
    const std::pair<const char *, double> columns[] = {{"名称", 20}, {"类别", 14}, {"内容", 60}};
    for (int col = 1; col <= 3; ++col) {
        qe::widgets::GridColumn column{.header = QString::fromUtf8(columns[col - 1].first),
                                       .width = columns[col - 1].second,
                                       .locked = true};
        column.format.type = qe::widgets::GridCellType::Static;
        m_list->setColumn(col, column);
    }
    m_list->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *cmdexe = new QPushButton(QStringLiteral("执行"));
    cmdexe->setObjectName(QStringLiteral("cmdexe"));
    // The cast is unchecked: it relies on the form being laid out by a QGridLayout. The button
    // goes into row 0, beside the name and type.
    static_cast<QGridLayout *>(form().layout())->addWidget(cmdexe, 0, 4);
    addBody(m_list);
    addBody(&form());
    resize(760, 520);
    handle(cmdexe, &QPushButton::clicked, [this](bool) { cmdexe_Click(); });
    editsHeaderOnDoubleClick(*m_list);
    // The fields are filled from the grid's own cells, without a query, so they show the report as
    // it was when the list was last loaded. Rows below 1 are not reports and are ignored.
    handle(m_list, &qe::widgets::Grid::cellClicked, [this](int, int row) {
        if (row < 1)
            return;
        txtname->setText(m_list->text(row, 1));
        // A group that is no longer offered gives -1 and an empty type, and the required check
        // then makes the user choose one before saving.
        cboType->setCurrentIndex(cboType->findText(m_list->text(row, 2)));
        txtSqlText->setPlainText(m_list->text(row, 3));
    });
}

void FrmAReportEdit::Form_Load()
{
    // The groups are added before clearFields, because filling an empty combo box selects its
    // first entry.
    cboType->addItems(reportGroups(QStringLiteral("Report")));
    LoadReportList();
    clearFields();
    setMode(frame::WindowMode::Viewing);
}

bool FrmAReportEdit::showsRecord() const
{
    return m_list->maxRows() > 0;
}

void FrmAReportEdit::LoadReportList()
{
    // Starting from 0 rows drops the old list; the grid then grows by one row for each record
    // read.
    m_list->setMaxRows(0);
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(
             {QStringLiteral("select f_Name, f_Type, f_SqlText from t_sqlreport")});
         c.next();) {
        const int row = m_list->maxRows() + 1;
        m_list->setMaxRows(row);
        // Grid column 1 takes result column 0 (f_Name), and so on up to f_SqlText in column 3.
        for (int col = 1; col <= 3; ++col)
            m_list->setText(row, col, c.value(col - 1).toString());
    }
}

void FrmAReportEdit::clearFields()
{
    txtname->clear();
    cboType->setCurrentIndex(-1);
    txtSqlText->clear();
}

void FrmAReportEdit::AddClick()
{
    FormWindow::AddClick();
    // Adding starts from empty fields, not from a copy of the report shown before.
    clearFields();
    m_list->setEnabled(false);
    txtname->setFocus();
}

void FrmAReportEdit::UpdateClick()
{
    // The name tells whether a report is shown; one of spaces alone counts as none.
    if (frame::spacesTrimmed(txtname->text()).isEmpty()) {
        say(QStringLiteral("请选择需要修改的记录"));
        return;
    }
    FormWindow::UpdateClick();
    txtname->setReadOnly(true); // a stored name is never changed
    m_list->setEnabled(false);
}

// Tells the user and returns true if the typed name is already listed. A modified report keeps its
// own name, which is in the list, so the check applies to adding alone.
bool FrmAReportEdit::IsDuplicateName() const
{
    if (windowMode() != frame::WindowMode::Adding)
        return false;
    // Names are compared without the spaces around them; a tab is part of a name.
    const QString name = frame::spacesTrimmed(txtname->text());
    // Looks through the loaded list, not the table. The comparison is exact as to case: " Stock "
    // matches "Stock", while "stock" does not.
    for (int row = 1; row <= m_list->maxRows(); ++row)
        if (frame::spacesTrimmed(m_list->text(row, 1)) == name) {
            say(QStringLiteral("此名称 已经存在，不能重复！"));
            return true;
        }
    return false;
}

void FrmAReportEdit::SaveClick()
{
    // The required fields are checked first, so an empty name is never searched for as a
    // duplicate. Either failure leaves the window editing with its text intact.
    if (!fields().check(Check::OnSave) || IsDuplicateName())
        return;
    // A stored value loses only the spaces around it: line breaks and tabs stay.
    const QString name = frame::spacesTrimmed(txtname->text());
    const QString type = frame::spacesTrimmed(cboType->currentText());
    // The SQL text is stored as typed and passed as a bound value, so quotes within it need no
    // escaping.
    const QString sql = frame::spacesTrimmed(txtSqlText->toPlainText());
    qe::db::Connection &db = qe::db::Connection::ofThread();
    if (windowMode() == frame::WindowMode::Adding)
        db.exec(
            {QStringLiteral("insert into t_sqlreport (f_Name, f_Type, f_SqlText) values (?, ?, ?)"),
             {name, type, sql}});
    // A report another workstation deleted meanwhile is not written again: the clerk is told
    // and keeps modifying.
    else if (db.exec({QStringLiteral(
                          "update t_sqlreport set f_Type = ?, f_SqlText = ? where f_Name = ?"),
                      {type, sql, name}})
                 .numRowsAffected() == 0)
        return say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
    // Reached when the row was written. The early returns above skip these steps, so the list
    // stays disabled for as long as editing goes on.
    LoadReportList();
    setMode(frame::WindowMode::Viewing);
    m_list->setEnabled(true);
}

void FrmAReportEdit::NullClick()
{
    // Cancelling discards the typed text without asking and rereads the list, which has to be
    // enabled here because AddClick and UpdateClick disabled it.
    LoadReportList();
    clearFields();
    setMode(frame::WindowMode::Viewing);
    m_list->setEnabled(true);
}

void FrmAReportEdit::DeleteClick()
{
    // A delete reached while adding or modifying (an activation offers it there) ends in
    // browsing, the list usable again, whatever becomes of the delete itself.
    setMode(frame::WindowMode::Viewing);
    m_list->setEnabled(true);
    // The question shows the name as it stands in the box, while the delete uses it without
    // surrounding spaces, the form in which SaveClick stores names.
    const QString name = txtname->text();
    if (frame::spacesTrimmed(name).isEmpty()) {
        say(QStringLiteral("请选择需要删除的记录"));
        return;
    }
    if (qe::ui::msgBox(QStringLiteral("您确实需要删除%1的记录吗？").arg(name),
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) == qe::ui::Answer::Ok)
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("delete from t_sqlreport where f_Name = ?"), {frame::spacesTrimmed(name)}});
    // Done whatever the answer was. The list comes before the commands because showsRecord goes by
    // its row count: after the last report is deleted there are 0 rows and no record to offer.
    LoadReportList();
    refreshCommands();
    clearFields();
}

// Hands over the name alone. SQL text changed in the box but not yet saved is not passed on, so it
// has to be saved first to be run.
void FrmAReportEdit::cmdexe_Click()
{
    const QString name = frame::spacesTrimmed(txtname->text());
    // With no name there is nothing to look up, and the click ends without a message.
    if (name.isEmpty())
        return;
    openReportViewer(name, *this);
}

} // namespace commonapp
