#include "AttachmentList.h"

#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/runtime/OleDate.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QUrl>

#include <stdexcept>

namespace frame {

using qe::widgets::Grid;

namespace {

enum Column { NameCol = 1, DateCol, UserCol, SourceCol, CopyCol, LineCol };

QString folderOf(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace

AttachmentList::AttachmentList(QString docType, std::function<qlonglong()> entry, QWidget *parent)
    : QWidget(parent), m_docType(std::move(docType)), m_entry(std::move(entry)), m_grid(new Grid),
      m_add(new QPushButton(QStringLiteral("添加"))),
      m_save(new QPushButton(QStringLiteral("保存"))),
      m_view(new QPushButton(QStringLiteral("显示"))),
      m_delete(new QPushButton(QStringLiteral("删除")))
{
    m_grid->setObjectName(QStringLiteral("grdatc1"));
    m_grid->setMaxCols(6);
    const std::pair<const char *, double> columns[] = {{"名称或描述", 16}, {"添加日期", 9},
                                                       {"附加人", 8},      {"本地路径", 17},
                                                       {"服务器路径", 26}, {"Row", 0}};
    for (int col = 1; col <= 6; ++col)
        m_grid->setColumn(col, {.header = QString::fromUtf8(columns[col - 1].first),
                                .width = columns[col - 1].second,
                                .hidden = col == LineCol});
    const std::pair<QPushButton *, const char *> names[] = {
        {m_add, "cmdAdd"}, {m_save, "cmdsave"}, {m_view, "cmdview"}, {m_delete, "cmddelete"}};
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_grid, 0, 0, 5, 1);
    int row = 0;
    for (auto [button, name] : names) {
        button->setObjectName(QString::fromLatin1(name));
        layout->addWidget(button, row++, 1);
    }
    layout->setRowStretch(4, 1);
    const auto trapped = [this](void (AttachmentList::*step)()) {
        return [this, step] {
            try {
                (this->*step)();
            } catch (const qe::db::DbError &e) {
                qe::ui::msgBox(e.isValueTooLong() ? QStringLiteral("你输入的内容过长，请检查")
                                                  : e.text(),
                               qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            } catch (const std::exception &e) {
                qe::ui::msgBox(QString::fromStdString(e.what()), qe::ui::Buttons::Ok,
                               qe::ui::Icon::Information);
            }
        };
    };
    connect(m_add, &QPushButton::clicked, this, trapped(&AttachmentList::cmdAdd_Click));
    connect(m_save, &QPushButton::clicked, this, trapped(&AttachmentList::cmdsave_Click));
    connect(m_view, &QPushButton::clicked, this, trapped(&AttachmentList::cmdview_Click));
    connect(m_delete, &QPushButton::clicked, this, trapped(&AttachmentList::cmddelete_Click));
    setEditing(false);
}

void AttachmentList::setEditing(bool editing)
{
    m_grid->setOperationMode(editing ? Grid::OperationMode::Normal
                                     : Grid::OperationMode::ExtendedSelection);
    m_add->setEnabled(editing);
    m_delete->setEnabled(editing);
    m_save->setEnabled(false);
}

bool AttachmentList::waitsForCopyFolder() const
{
    return m_save->isEnabled();
}

void AttachmentList::LoadAttachments()
{
    m_grid->setMaxRows(0);
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(
             {QStringLiteral("select F_FileName, F_Date, F_UsrID, F_SrcPath, F_TrgtPath, F_Line "
                             "from t_atc1 where F_DocType = ? and F_AbsEntry = ? order by F_Line"),
              {m_docType, m_entry()}});
         c.next();) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        m_grid->setText(row, NameCol, c.value(0).toString());
        m_grid->setValue(row, DateCol, c.value(1).toDate());
        for (int col = UserCol; col <= LineCol; ++col)
            m_grid->setText(row, col, c.value(col - 1).toString());
    }
}

void AttachmentList::cmdAdd_Click()
{
    const int last = m_grid->maxRows();
    const QString file = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Open,
               .directory = last > 0 ? folderOf(m_grid->text(last, SourceCol)) : QString()});
    if (file.isEmpty())
        return;
    const int row = last + 1;
    m_grid->setMaxRows(row);
    m_grid->setText(row, NameCol, QFileInfo(file).fileName());
    m_grid->setValue(row, DateCol, QDate::currentDate());
    m_grid->setText(row, UserCol, shell::Session::current().userId);
    m_grid->setText(row, SourceCol, file);
    m_lastPicked = QFileInfo(file).fileName();
    m_add->setEnabled(false);
    m_delete->setEnabled(false);
    m_save->setEnabled(true);
}

void AttachmentList::cmdsave_Click()
{
    const int last = m_grid->maxRows();
    const QString copy = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Save,
               .directory = last >= 2 ? folderOf(m_grid->text(last - 1, CopyCol)) : QString(),
               .fileName = m_lastPicked});
    if (copy.isEmpty() || last < 1)
        return;
    m_grid->setText(last, CopyCol, copy);
    m_add->setEnabled(true);
    m_delete->setEnabled(true);
    m_save->setEnabled(false);
}

void AttachmentList::cmdview_Click()
{
    const int row = m_grid->activeRow();
    if (row < 1 || row > m_grid->maxRows())
        return;
    for (int col : {SourceCol, CopyCol})
        if (const QString file = m_grid->text(row, col); !file.isEmpty() && QFile::exists(file)) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
                qe::ui::msgBox(QStringLiteral("文件夹不存在或错误"), qe::ui::Buttons::Ok,
                               qe::ui::Icon::Information);
            return;
        }
}

void AttachmentList::cmddelete_Click()
{
    const int row = m_grid->activeRow();
    if (row < 1 || row > m_grid->maxRows())
        return;
    if (m_entry() != 0) {
        if (qe::ui::msgBox(
                QStringLiteral("您确实需要删除%1的记录吗？").arg(m_grid->text(row, NameCol)),
                qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
            return;
        // A stored attachment goes at once; its files stay where they are.
        if (const int line = m_grid->text(row, LineCol).toInt(); line > 0)
            qe::db::Connection::ofThread().exec(
                {QStringLiteral("delete from t_atc1 where F_DocType = ? and F_Line = ? and "
                                "F_AbsEntry = ?"),
                 {m_docType, line, m_entry()}});
    }
    m_grid->deleteRow(row);
}

void AttachmentList::SaveAttachments()
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const QString source = m_grid->text(row, SourceCol), copy = m_grid->text(row, CopyCol);
        if (!copy.isEmpty() && !QFile::exists(copy) && QFile::exists(source) &&
            !QFile::copy(source, copy))
            throw std::runtime_error(
                QStringLiteral("无法复制 %1 到 %2").arg(source, copy).toStdString());
        const int stored = m_grid->text(row, LineCol).toInt();
        const int line = stored > 0 ? stored : row;
        m_grid->setText(row, LineCol, QString::number(row));
        const bool found = db.exec({QStringLiteral("select 1 from t_atc1 where F_DocType = ? and "
                                                   "F_Line = ? and F_AbsEntry = ?"),
                                    {m_docType, line, m_entry()}})
                               .next();
        const QString date = m_grid->text(row, DateCol);
        if (!found) {
            const QDate typed = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
            db.exec(
                {QStringLiteral(
                     "insert into t_atc1 (F_AbsEntry, F_Line, F_DocType, F_FileName, "
                     "F_UsrID, F_SrcPath, F_TrgtPath, F_Date) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {m_entry(), row, m_docType, m_grid->text(row, NameCol), m_grid->text(row, UserCol),
                  source, copy, typed.isValid() ? QVariant(typed) : QVariant(qe::oleEpoch())}});
        } else {
            db.exec(
                {QStringLiteral("update t_atc1 set F_Line = ?, F_FileName = ?, F_Date = ?, "
                                "F_UsrID = ?, F_SrcPath = ?, F_TrgtPath = ? where F_DocType = ? "
                                "and F_Line = ? and F_AbsEntry = ?"),
                 {row, m_grid->text(row, NameCol), date, m_grid->text(row, UserCol), source, copy,
                  m_docType, line, m_entry()}});
        }
    }
}

} // namespace frame
