#include "AttachmentList.h"

#include "Bindings.h"
#include "FunctionWindow.h"
#include "NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/runtime/OleDate.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace frame {

using namespace Qt::StringLiterals;

namespace {

enum Column { FileName = 1, Added, AddedBy, LocalPath, ServerPath, StoredLine };

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// The folder part of a path, up to its last separator.
QString folderOf(const QString &path)
{
    const qsizetype at = path.lastIndexOf(u'/');
    return at < 0 ? QString() : path.left(at);
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The list's own steps trap as the card windows do: a value too long for its column has the
// card windows' wording.
const shell::ErrorBox stepBox{.valueTooLong = u"你输入的内容过长，请检查"_s};

// Whether a path can be tested for a file: no character a name may not have, and the share or
// disk it lies on (its first folder below the root, where shares and disks are mounted) there.
bool testable(const QString &path)
{
    if (path.contains(QChar(0)))
        return false;
    const QStringList folders =
        QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
    return folders.size() < 2 || QFileInfo(u'/' + folders.first()).isDir();
}

} // namespace

AttachmentList::AttachmentList(AttachmentDesign design, QWidget *parent)
    : QWidget(parent), m_design(std::move(design)), m_grid(new qe::widgets::Grid(this)),
      m_add(new QPushButton(u"添加"_s, this)), m_place(new QPushButton(u"保存"_s, this)),
      m_view(new QPushButton(u"显示"_s, this)), m_remove(new QPushButton(u"删除"_s, this))
{
    m_grid->setObjectName(u"grdatc1"_s);
    m_add->setObjectName(u"cmdAdd"_s);
    m_place->setObjectName(u"cmdsave"_s);
    m_view->setObjectName(u"cmdview"_s);
    m_remove->setObjectName(u"cmddelete"_s);
    // Names and paths take up to 200 characters, the other cells 60.
    const struct {
        const char16_t *header;
        double width;
        int maxLength;
    } columns[] = {{u"名称或描述", 15.87, 200}, {u"添加日期", 9, 60}, {u"附加人", 7.87, 60},
                   {u"本地路径", 17.37, 200},   {u"服务器路径", 26, 200}, {u"Row", 0, 60}};
    m_grid->setMaxCols(6);
    for (int col = 1; col <= 6; ++col) {
        qe::widgets::GridColumn c{QString::fromUtf16(columns[col - 1].header),
                                  columns[col - 1].width};
        c.format.maxLength = columns[col - 1].maxLength;
        c.hidden = col == StoredLine;
        m_grid->setColumn(col, c);
    }
    m_grid->setMaxRows(0);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_grid, 0, 0);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_add, m_place, m_view, m_remove})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 1);

    m_place->setEnabled(false);
    setEditing(false);
    using shell::connectTrapped;
    connectTrapped(
        m_add, &QPushButton::clicked, this, [this] { cmdAdd_Click(); }, stepBox);
    connectTrapped(
        m_place, &QPushButton::clicked, this, [this] { cmdsave_Click(); }, stepBox);
    connectTrapped(
        m_remove, &QPushButton::clicked, this, [this] { cmddelete_Click(); }, stepBox);
    // Opening a file tells only a path that cannot be tested; any other failure ends it silently.
    connectTrapped(
        m_view, &QPushButton::clicked, this, [this] { cmdview_Click(); },
        shell::ErrorBox::ignoring());
    if (m_design.editsHeaders)
        FunctionWindow::editsHeaderOnDoubleClick(*m_grid);
}

qlonglong AttachmentList::number() const
{
    return qlonglong(numericValue(m_design.number()));
}

bool AttachmentList::waitsForPlace() const
{
    return m_place->isEnabled();
}

void AttachmentList::setEditing(bool editing)
{
    m_editing = editing;
    enableLineButtons(editing);
}

void AttachmentList::enableLineButtons(bool enabled)
{
    m_add->setEnabled(enabled);
    m_remove->setEnabled(enabled);
}

void AttachmentList::clear()
{
    m_grid->setMaxRows(0);
    if (m_place->isEnabled()) {
        // The dropped file no longer holds the list: while the record is edited, the next
        // file may be added and a line removed again.
        m_place->setEnabled(false);
        enableLineButtons(m_editing);
        Q_EMIT waitingChanged(false);
    }
}

void AttachmentList::load()
{
    clear();
    qe::db::Cursor rows =
        run(u"select F_FileName, F_Date, F_UsrID, F_SrcPath, F_TrgtPath, F_Line "
            "from t_atc1 where F_DocType = ? and F_AbsEntry = ? order by F_Line"_s,
            {m_design.docType, number()});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        const QDate date = rows.value(1).toDate();
        const QString texts[] = {rows.value(0).toString(),
                                 date.isValid() && date != QDate(1899, 12, 30)
                                     ? date.toString(u"yyyy-MM-dd"_s)
                                     : QString(),
                                 rows.value(2).toString(),
                                 rows.value(3).toString(),
                                 rows.value(4).toString(),
                                 rows.value(5).toString()};
        for (int col = FileName; col <= StoredLine; ++col)
            m_grid->setText(row, col, texts[col - 1]);
        // The file the stored line names, as stored (its name and both paths, for files of
        // one name come from different folders): a remove takes the line only while it
        // still names it.
        m_grid->setRowKey(row, QVariantList{rows.value(0), rows.value(3), rows.value(4)});
    }
}

void AttachmentList::cmdAdd_Click()
{
    const int last = m_grid->maxRows();
    const QString folder = last > 0 ? folderOf(m_grid->text(last, LocalPath)) : QString();
    const QString picked =
        qe::ui::chooseFile(window(), {.kind = qe::ui::FileDialog::Open, .directory = folder});
    if (picked.isEmpty())
        return;
    m_lastPicked = picked;
    const int row = last + 1;
    m_grid->setMaxRows(row);
    m_grid->setText(row, FileName, nameOf(picked));
    m_grid->setText(row, Added, shell::GetServerDate().toDate().toString(u"yyyy-MM-dd"_s));
    m_grid->setText(row, AddedBy, shell::Session::current().userId);
    m_grid->setText(row, LocalPath, picked);
    enableLineButtons(false);
    m_place->setEnabled(true);
    Q_EMIT waitingChanged(true);
}

void AttachmentList::cmdsave_Click()
{
    const int last = m_grid->maxRows();
    const QString folder = last >= 2 ? folderOf(m_grid->text(last - 1, ServerPath)) : QString();
    const QString chosen = qe::ui::chooseFile(
        window(),
        {.kind = qe::ui::FileDialog::Save, .directory = folder, .fileName = nameOf(m_lastPicked)});
    if (!chosen.contains(u'/') || last < 1)
        return;
    m_grid->setText(last, ServerPath, chosen);
    enableLineButtons(true);
    m_place->setEnabled(false);
    Q_EMIT waitingChanged(false);
}

void AttachmentList::cmddelete_Click()
{
    const int row = m_grid->activeRow();
    if (m_grid->maxRows() < 1 || row < 1)
        return;
    if (m_design.storedName().trimmed().isEmpty()) {
        m_grid->deleteRow(row);
        return;
    }
    // Asked with no icon under the program's own title, as by every window with attachments.
    if (qe::ui::msgBox(u"您确实需要删除%1的记录吗？"_s.arg(m_grid->text(row, FileName)),
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) != qe::ui::Answer::Ok)
        return;
    // A row never stored is only taken off the list. A stored one takes its line only while
    // that line still names the row's file (name, local and server path): after another
    // workstation removed or renumbered lines meanwhile, nothing is deleted, the clerk is told,
    // and the lines are shown as stored, with the files attached since and not yet saved.
    if (!m_grid->text(row, StoredLine).isEmpty()) {
        qe::db::Params params{m_design.docType, number(),
                              qlonglong(numericValue(m_grid->text(row, StoredLine)))};
        params.append(m_grid->rowKey(row).toList());
        const qe::db::Cursor deleted =
            run(u"delete from t_atc1 where F_DocType = ? and F_AbsEntry = ? and F_Line = ? "
                "and F_FileName <=> ? and F_SrcPath <=> ? and F_TrgtPath <=> ?"_s,
                params);
        if (deleted.numRowsAffected() < 1) {
            reloadKeepingUnsaved();
            qe::ui::msgBox(FunctionWindow::changedMeanwhileText(
                               FunctionWindow::ChangedMeanwhile::LineGone),
                           qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            return;
        }
    }
    m_grid->deleteRow(row);
}

void AttachmentList::reloadKeepingUnsaved()
{
    QList<QStringList> unsaved;
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        if (!m_grid->text(row, StoredLine).isEmpty())
            continue;
        QStringList texts;
        for (int col = FileName; col <= StoredLine; ++col)
            texts.append(m_grid->text(row, col));
        unsaved.append(texts);
    }
    load();
    for (const QStringList &texts : std::as_const(unsaved)) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        for (int col = FileName; col <= StoredLine; ++col)
            m_grid->setText(row, col, texts[col - FileName]);
    }
}

void AttachmentList::cmdview_Click()
{
    const int row = m_grid->activeRow();
    if (m_grid->maxRows() < 1 || row < 1)
        return;
    // The local file, else the server copy (a workstation that lacks the local file opens
    // the copy). A path that cannot be tested at all (the share or disk it names is not there,
    // or it holds a character no name may have) is told when neither opened; a file or folder
    // merely missing on a share or disk that is there is not.
    bool untestable = false;
    for (int col : {LocalPath, ServerPath}) {
        const QString path = m_grid->text(row, col);
        if (path.isEmpty())
            continue;
        if (!testable(path)) {
            untestable = true;
        } else if (QFileInfo(path).isFile()) {
            qe::ui::openWithAssociatedProgram(path);
            return;
        }
    }
    if (untestable)
        qe::ui::msgBox(u"文件夹不存在或错误"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

void AttachmentList::save()
{
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const QString local = m_grid->text(row, LocalPath);
        const QString server = m_grid->text(row, ServerPath);
        // A copy that fails ends the save with the file system's own description of why.
        QFile file(local);
        if (!server.isEmpty() && !QFileInfo::exists(server) && QFileInfo(local).isFile() &&
            !file.copy(server))
            throw qe::ui::StepFailed(file.errorString());
        qlonglong stored = qlonglong(numericValue(m_grid->text(row, StoredLine)));
        if (stored == 0)
            stored = row;
        // The date column is read as a typed date is anywhere: the program's own forms and
        // the workstation's short date form. A new line without one is filed without a date;
        // a stored line keeps its date for an empty cell, and a text that is no date stops the
        // save, as the column cannot hold it.
        const QString dateText = m_grid->text(row, Added);
        const std::optional<qe::OleDate> typed = shownDateOf(dateText);
        const QDate date = typed ? typed->toDate() : QDate();
        const QVariantList texts = {m_grid->text(row, FileName), m_grid->text(row, AddedBy), local,
                                    server};
        qe::db::Cursor found = run(u"select 1 from t_atc1 where F_DocType = ? and F_Line = ? "
                                   "and F_AbsEntry = ?"_s,
                                   {m_design.docType, stored, number()});
        const QString dateColumn = date.isValid() ? u", F_Date = ?"_s : QString();
        QVariantList values = {row};
        values.append(texts);
        if (date.isValid())
            values.append(date);
        if (found.next()) {
            if (!typed && !dateText.trimmed().isEmpty())
                throw qe::ui::StepFailed(u"类型不匹配: %1"_s.arg(dateText));
            values.append(QVariantList{m_design.docType, stored, number()});
            run(u"update t_atc1 set F_Line = ?, F_FileName = ?, F_UsrID = ?, F_SrcPath = ?, "
                "F_TrgtPath = ?%1 where F_DocType = ? and F_Line = ? and F_AbsEntry = ?"_s.arg(
                    dateColumn),
                values);
        } else {
            values.append(QVariantList{m_design.docType, number()});
            run(u"insert into t_atc1 set F_Line = ?, F_FileName = ?, F_UsrID = ?, F_SrcPath = ?, "
                "F_TrgtPath = ?%1, F_DocType = ?, F_AbsEntry = ?"_s.arg(dateColumn),
                values);
        }
    }
}

void AttachmentList::saved()
{
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        m_grid->setText(row, StoredLine, QString::number(row));
        m_grid->setRowKey(row, QVariantList{m_grid->text(row, FileName),
                                            m_grid->text(row, LocalPath),
                                            m_grid->text(row, ServerPath)});
    }
}

} // namespace frame
