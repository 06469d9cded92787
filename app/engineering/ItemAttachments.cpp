/*
 * Keeps an item's attached files as rows of a grid and, at save time, as lines of t_atc1. A new
 * file takes two steps: cmdAdd_Click appends a row with the picked path, then cmdsave_Click puts
 * the copy's path into that last row, and the enabled state of cmdsave marks the time in between.
 * LoadAttachments fills the grid from the table, and SaveAttachments copies files and writes the
 * rows back. The hidden Line column ties a row to its stored line: it is empty until the row has
 * been stored.
 */
#include "ItemAttachments.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

const QString docType = u"eitem"_s;
// The order matches the columns selected in LoadAttachments, and Line, being last, doubles as the
// column count.
enum Col { FileName = 1, Date, User, SrcPath, TrgtPath, Line };

// The folder part of a path: up to its last separator.
QString folderOf(const QString &path)
{
    // "/docs/a/plan.pdf" gives "/docs/a"; a path without a separator gives an empty string.
    const int slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Empty or non-numeric text gives 0.
qlonglong attachNumber(const QLineEdit &attach)
{
    return attach.text().trimmed().toLongLong();
}

} // namespace

// The page must already have a QGridLayout, because the cast below is unchecked. The reference to
// attach is kept, and its text is read anew at each load, save and delete.
ItemAttachments::ItemAttachments(QWidget &page, QLineEdit &attach, Chooser choose)
    : QObject(&page), m_grid(new qe::widgets::Grid(&page)), m_attach(attach),
      m_choose(std::move(choose)), cmdAdd(new QPushButton(u"添加"_s, &page)),
      cmdsave(new QPushButton(u"保存"_s, &page)), cmddelete(new QPushButton(u"删除"_s, &page)),
      cmdview(new QPushButton(u"显示"_s, &page))
{
    m_grid->setObjectName(u"grdatc1"_s);
    m_grid->setMaxCols(Line);
    const QList<qe::widgets::GridColumn> columns = {
        frame::listColumn("名称或描述", 20), frame::listColumn("添加日期", 11),
        frame::listColumn("附加人", 8),      frame::listColumn("本地路径", 30),
        frame::listColumn("服务器路径", 30), frame::listColumn("", 4)};
    for (int c = 0; c < columns.size(); ++c)
        m_grid->setColumn(c + 1, columns[c]);
    // Hidden from the user, yet its cells are what saving and deleting go by.
    m_grid->setColHidden(Line, true);
    m_grid->setMaxRows(0);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    cmdAdd->setObjectName(u"cmdAdd"_s);
    cmdsave->setObjectName(u"cmdsave"_s);
    cmddelete->setObjectName(u"cmddelete"_s);
    cmdview->setObjectName(u"cmdview"_s);
    // Disabled means that no file waits for its copy's path, which is what pending() reports.
    cmdsave->setEnabled(false);
    setEditing(false);

    auto *layout = static_cast<QGridLayout *>(page.layout());
    const int row = layout->rowCount();
    layout->addWidget(m_grid, row, 0, 1, 6);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdAdd, cmdsave, cmddelete, cmdview})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons, row + 1, 0, 1, 6);

    const auto trapped = [](auto handler) {
        return [handler] {
            frame::FunctionWindow::trapped(handler,
                                           {.valueTooLong = u"你输入的内容过长，请检查"_s});
        };
    };
    connect(cmdAdd, &QPushButton::clicked, this, trapped([this] { cmdAdd_Click(); }));
    connect(cmdsave, &QPushButton::clicked, this, trapped([this] { cmdsave_Click(); }));
    connect(cmddelete, &QPushButton::clicked, this, trapped([this] { cmddelete_Click(); }));
    connect(cmdview, &QPushButton::clicked, this, [this] { cmdview_Click(); });
    connect(m_grid, &qe::widgets::Grid::cellDoubleClicked, this, [this](int col, int row) {
        frame::FunctionWindow::trapped([&] { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
    });
}

bool ItemAttachments::pending() const
{
    return cmdsave->isEnabled();
}

// Leaves cmdsave alone, so switching the editing state does not change what pending() answers.
void ItemAttachments::setEditing(bool editing)
{
    cmdAdd->setEnabled(editing);
    cmddelete->setEnabled(editing);
}

void ItemAttachments::LoadAttachments()
{
    // Cleared before the check, so an item without an attachment number does not keep showing the
    // previous item's files.
    m_grid->setMaxRows(0);
    if (m_attach.text().isEmpty())
        return;
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select F_FileName, F_Date, F_UsrID, F_SrcPath, F_TrgtPath, F_Line from t_atc1 "
         "where F_DocType = ? and F_AbsEntry = ? order by F_Line"_s,
         {docType, attachNumber(m_attach)}});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        // Grid columns count from 1 and query columns from 0: F_FileName, value 0, goes to column
        // 1 and F_Line, value 5, to column 6.
        for (int c = FileName; c <= Line; ++c)
            m_grid->setValue(row, c, rows.value(c - 1));
    }
}

void ItemAttachments::SaveAttachments()
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    const qlonglong number = attachNumber(m_attach);
    for (int k = 1; k <= m_grid->maxRows(); ++k) {
        const QString source = m_grid->text(k, SrcPath);
        const QString target = m_grid->text(k, TrgtPath);
        // A file already at the target path is left as it is, so a repeated save does not copy it
        // again.
        if (!QFileInfo::exists(target) && QFileInfo::exists(source))
            QFile::copy(source, target);
        // An empty Line cell converts to 0, the sign of a row not stored yet.
        const int stored = m_grid->text(k, Line).toInt();
        const QDate date = QDate::fromString(m_grid->text(k, Date), Qt::ISODate);
        // Text that is no ISO date is stored as this fixed date, not as null.
        const QVariant day = date.isValid() ? QVariant(date) : QVariant(QDate(1899, 12, 30));
        // Lines keep their grid order, so a stored line moves down to its position and never
        // meets the number of a line after it.
        const qe::db::Params key{docType, number, stored != 0 ? stored : k};
        qe::db::Cursor found = db.exec(
            {u"select F_Line from t_atc1 where F_DocType = ? and F_AbsEntry = ? and F_Line = ? "
             "for update"_s,
             key});
        // These six values fill the first placeholders of both statements in this order; the
        // update adds the three key values, the insert only the type and the attachment number.
        const qe::db::Params line{
            k, m_grid->text(k, FileName), day, m_grid->text(k, User), source, target};
        if (found.next())
            db.exec({u"update t_atc1 set F_Line = ?, F_FileName = ?, F_Date = ?, F_UsrID = ?, "
                     "F_SrcPath = ?, F_TrgtPath = ? where F_DocType = ? and F_AbsEntry = ? and "
                     "F_Line = ?"_s,
                     line + key});
        else
            db.exec({u"insert into t_atc1 (F_Line, F_FileName, F_Date, F_UsrID, F_SrcPath, "
                     "F_TrgtPath, F_DocType, F_AbsEntry) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                     line + qe::db::Params{docType, number}});
        // Records the new number, so a later save or delete finds the line where it now is.
        m_grid->setText(k, Line, QString::number(k));
    }
}

void ItemAttachments::cmdAdd_Click()
{
    // The chooser starts in the folder the last row's file was picked from.
    const int last = m_grid->maxRows();
    const QString folder = last > 0 ? folderOf(m_grid->text(last, SrcPath)) : QString();
    const QString path = m_choose(false, folder, {});
    if (path.isEmpty())
        return;
    m_lastPicked = path;
    const int row = last + 1;
    m_grid->setMaxRows(row);
    m_grid->setText(row, FileName, QFileInfo(path).fileName());
    m_grid->setText(row, Date, QDate::currentDate().toString(Qt::ISODate));
    m_grid->setText(row, User, shell::Session::current().userId);
    m_grid->setText(row, SrcPath, path);
    // Adding and deleting stay off until the copy's path is chosen, so the waiting file remains
    // the last row, where cmdsave_Click writes the path.
    cmdAdd->setEnabled(false);
    cmddelete->setEnabled(false);
    cmdsave->setEnabled(true);
}

void ItemAttachments::cmdsave_Click()
{
    const int rows = m_grid->maxRows();
    // The last row is the waiting one, so the folder comes from the row before it: with 3 rows,
    // from row 2's copy.
    const QString folder = rows >= 2 ? folderOf(m_grid->text(rows - 1, TrgtPath)) : QString();
    const QString path = m_choose(true, folder, QFileInfo(m_lastPicked).fileName());
    // Cancelling gives an empty path; the row then stays waiting and cmdsave stays enabled.
    if (!path.contains(u'/') || rows == 0)
        return;
    m_grid->setText(rows, TrgtPath, path);
    cmdAdd->setEnabled(true);
    cmddelete->setEnabled(true);
    cmdsave->setEnabled(false);
}

void ItemAttachments::cmddelete_Click()
{
    const int row = m_grid->activeRow();
    if (m_grid->maxRows() == 0 || row < 1 || row > m_grid->maxRows())
        return;
    // Without an attachment number the row is dropped from the grid with no question asked.
    // Otherwise the user confirms, and the table is touched only if the row has a stored number.
    // The files themselves stay on disk.
    if (!m_attach.text().trimmed().isEmpty()) {
        if (qe::ui::msgBox(u"您确实需要删除"_s + m_grid->text(row, FileName) + u"的记录吗？"_s,
                           qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
            return;
        if (!m_grid->text(row, Line).isEmpty())
            qe::db::Connection::ofThread().exec(
                {u"delete from t_atc1 where F_DocType = ? and F_AbsEntry = ? and F_Line = ?"_s,
                 {docType, attachNumber(m_attach), m_grid->text(row, Line).toInt()}});
    }
    m_grid->deleteRow(row);
}

void ItemAttachments::cmdview_Click()
{
    const int row = m_grid->activeRow();
    if (m_grid->maxRows() == 0 || row < 1 || row > m_grid->maxRows())
        return;
    // The picked file comes first and its copy serves when that is gone. Only the first one found
    // is tried, even if opening it fails.
    for (const QString &path : {m_grid->text(row, SrcPath), m_grid->text(row, TrgtPath)})
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                qe::ui::msgBox(u"文件夹不存在或错误"_s);
            return;
        }
}

} // namespace engapp
