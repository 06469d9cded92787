/*
 * Keeps a document's attachments in a grid that holds the working state until save writes it to
 * t_atc1. addClick appends a row with a local path and turns the save button on; saveClick gives
 * that row its server path and turns the button off. The button's enabled state is itself the
 * pending flag, which setEditing reads to switch adding and deleting. The hidden line column ties
 * a row to its stored record: load fills it, deleteClick deletes by it, and save finds the record
 * by it and renumbers it.
 */
#include "AttachmentList.h"

#include "app/frame/FunctionWindow.h"
#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace crmapp {

using namespace Qt::StringLiterals;
using qe::widgets::GridColumn;

namespace {

// Counts from 1 like the grid's columns and follows the select in load, which reads value col - 1
// for column col. LineCol ends that loop and so has to stay last.
enum Column { NameCol = 1, DateCol, UserCol, LocalCol, ServerCol, LineCol };

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

GridColumn column(const QString &header, double width, int most)
{
    GridColumn c;
    c.header = header;
    c.width = width;
    c.format.maxLength = most;
    return c;
}

// The folder of a path, without its last separator.
QString folderOf(const QString &path)
{
    // For example, /docs/a.pdf gives /docs.
    return QFileInfo(path).path();
}

} // namespace

AttachmentList::AttachmentList(QString docType, Key key, QWidget *parent)
    : QWidget(parent), m_docType(std::move(docType)), m_key(std::move(key)),
      m_grid(new qe::widgets::Grid(this)), m_add(new QPushButton(u"添加"_s, this)),
      m_save(new QPushButton(u"保存"_s, this)), m_view(new QPushButton(u"显示"_s, this)),
      m_delete(new QPushButton(u"删除"_s, this))
{
    // Both choosers are set here as defaults, so a replacement has to be assigned after
    // construction. This one ignores the proposed name, and addClick passes none.
    openFile = [this](const QString &folder, const QString &) {
        return QFileDialog::getOpenFileName(this, {}, folder);
    };
    saveFileAs = [this](const QString &folder, const QString &name) {
        return QFileDialog::getSaveFileName(this, {}, QDir(folder).filePath(name));
    };
    m_grid->setObjectName(u"grdatc1"_s);
    m_add->setObjectName(u"cmdadd"_s);
    m_save->setObjectName(u"cmdsave"_s);
    m_view->setObjectName(u"cmdview"_s);
    m_delete->setObjectName(u"cmddelete"_s);
    m_grid->setMaxCols(6);
    m_grid->setColumn(NameCol, column(u"名称或描述"_s, 15.87, 200));
    m_grid->setColumn(DateCol, column(u"添加日期"_s, 9, 60));
    m_grid->setColumn(UserCol, column(u"附加人"_s, 7.87, 60));
    m_grid->setColumn(LocalCol, column(u"本地路径"_s, 17.37, 200));
    m_grid->setColumn(ServerCol, column(u"服务器路径"_s, 26, 200));
    GridColumn line = column(u"Row"_s, 0, 60);
    line.hidden = true;
    m_grid->setColumn(LineCol, line);
    m_grid->setMaxRows(0);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_add, m_save, m_view, m_delete})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    // A new button starts enabled, which pending would report as a waiting file.
    m_save->setEnabled(false);
}

void AttachmentList::setEditing(bool editing)
{
    m_editing = editing;
    // Both stay off while a file is pending, so its row remains the last one, where saveClick
    // expects it.
    m_add->setEnabled(editing && !pending());
    m_delete->setEnabled(editing && !pending());
}

bool AttachmentList::pending() const
{
    return m_save->isEnabled();
}

void AttachmentList::addClick()
{
    const int rows = m_grid->maxRows();
    // The dialog starts in the folder of the last row's local file; an empty list passes no
    // folder.
    const QString folder = rows > 0 ? folderOf(m_grid->text(rows, LocalCol)) : QString();
    const QString picked = openFile(folder, {});
    if (picked.isEmpty())
        return;
    m_lastPicked = picked;
    // The new row gets no server path and no line number. The empty line cell reads as 0, which
    // marks the row as not yet stored.
    m_grid->setMaxRows(rows + 1);
    m_grid->setText(rows + 1, NameCol, QFileInfo(picked).fileName());
    m_grid->setText(rows + 1, DateCol, QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    m_grid->setText(rows + 1, UserCol, shell::Session::current().userId);
    m_grid->setText(rows + 1, LocalCol, QDir::toNativeSeparators(picked));
    // Has to come before setEditing, which reads this state through pending to switch Add and
    // Delete off. saveClick keeps the same order to switch them on again.
    m_save->setEnabled(true);
    setEditing(m_editing);
    Q_EMIT pendingChanged(true);
}

void AttachmentList::saveClick()
{
    const int rows = m_grid->maxRows();
    // The last row is the pending one and has no server path yet, so the folder comes from the row
    // above: row 2 of 3. A single row passes no folder.
    const QString folder = rows > 1 ? folderOf(m_grid->text(rows - 1, ServerCol)) : QString();
    const QString chosen = saveFileAs(folder, QFileInfo(m_lastPicked).fileName());
    // After a cancelled dialog the row stays pending and the save button stays on.
    if (chosen.isEmpty() || rows < 1)
        return;
    m_grid->setText(rows, ServerCol, QDir::toNativeSeparators(chosen));
    m_save->setEnabled(false);
    setEditing(m_editing);
    Q_EMIT pendingChanged(false);
}

void AttachmentList::viewClick()
{
    const int row = m_grid->activeRow();
    if (row < 1 || row > m_grid->maxRows())
        return;
    // The local file is tried first, then the copy. If neither path is an existing file, nothing
    // opens and no message appears.
    for (int col : {LocalCol, ServerCol}) {
        const QString path = QDir::fromNativeSeparators(m_grid->text(row, col));
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            return;
        }
    }
}

void AttachmentList::deleteClick()
{
    const int row = m_grid->activeRow();
    if (row < 1 || row > m_grid->maxRows())
        return;
    const QString key = m_key().trimmed();
    // Without a key the row leaves the grid with no question and no database access.
    if (!key.isEmpty()) {
        if (qe::ui::msgBox(u"您确实需要删除%1的记录吗？"_s.arg(m_grid->text(row, NameCol)),
                           qe::ui::Buttons::OkCancel, qe::ui::Icon::None) != qe::ui::Answer::Ok)
            return;
        // A row added since the list was read carries no line and has nothing stored.
        if (const int line = m_grid->text(row, LineCol).toInt(); line > 0)
            run(u"delete from t_atc1 where F_DocType = ? and F_AbsEntry = ? and F_Line = ?"_s,
                {m_docType, key, line});
    }
    m_grid->deleteRow(row);
}

void AttachmentList::load()
{
    // Cleared whatever the key is, so the rows of a document shown before do not remain.
    m_grid->setMaxRows(0);
    qe::db::Cursor rows =
        run(u"select F_FileName, F_Date, F_UsrID, F_SrcPath, F_TrgtPath, F_Line from t_atc1 "
            "where F_DocType = ? and F_AbsEntry = ? order by F_Line"_s,
            {m_docType, m_key().trimmed()});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        for (int col = NameCol; col <= LineCol; ++col) {
            const QVariant value = rows.value(col - 1);
            m_grid->setText(row, col,
                            col == DateCol ? value.toDate().toString(u"yyyy-MM-dd"_s)
                                           : value.toString());
        }
    }
}

void AttachmentList::save()
{
    const QString key = m_key().trimmed();
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const QString local = QDir::fromNativeSeparators(m_grid->text(row, LocalCol));
        const QString server = QDir::fromNativeSeparators(m_grid->text(row, ServerCol));
        // A copy already there is never overwritten; a local file gone is passed over.
        if (!server.isEmpty() && !QFileInfo::exists(server) && QFileInfo(local).isFile())
            QFile::copy(local, server);
        // The number the record has now, or 0 for a row not yet stored.
        const int stored = m_grid->text(row, LineCol).toInt();
        const QDate date = QDate::fromString(m_grid->text(row, DateCol), u"yyyy-MM-dd"_s);
        // A date cell that does not read as yyyy-MM-dd is stored as 1899-12-30 instead of null.
        // The five values stand in the column order of both the update and the insert.
        const QVariantList texts = {m_grid->text(row, NameCol),
                                    date.isValid() ? QVariant(date) : QVariant(QDate(1899, 12, 30)),
                                    m_grid->text(row, UserCol), m_grid->text(row, LocalCol),
                                    m_grid->text(row, ServerCol)};
        // Rows stand in line order and each takes its new number after the ones before it,
        // so no two stored rows meet on one number.
        QVariantList values = texts;
        values.append({row, m_docType, key, stored > 0 ? stored : row});
        // MySQL can report 0 affected rows for an update that changes nothing, so 0 alone does not
        // prove the record absent. The select decides, and only a missing record is inserted.
        if (run(u"update t_atc1 set F_FileName = ?, F_Date = ?, F_UsrID = ?, F_SrcPath = ?, "
                "F_TrgtPath = ?, F_Line = ? where F_DocType = ? and F_AbsEntry = ? and F_Line = ?"_s,
                values)
                    .numRowsAffected() == 0 &&
            !run(u"select 1 from t_atc1 where F_DocType = ? and F_AbsEntry = ? and F_Line = ?"_s,
                 {m_docType, key, row})
                 .next()) {
            QVariantList insert = {m_docType, key, row};
            insert.append(texts);
            run(u"insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName, F_Date, F_UsrID, "
                "F_SrcPath, F_TrgtPath) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                insert);
        }
        // Without this, a record moved from 3 to 2 would still be sought under 3 by the next save
        // or deleteClick.
        m_grid->setText(row, LineCol, QString::number(row));
    }
}

} // namespace crmapp
