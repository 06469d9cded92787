#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace frame {

// The files attached to a record (rows of t_atc1 under the record's document type and key):
// each names a file of the workstation and the copy of it in a shared folder. "添加" picks a
// file, "保存" chooses where its copy goes (the copy is made when the record is saved), "显示"
// opens the file or its copy, "删除" takes an attachment away.
class AttachmentList : public QWidget {
    Q_OBJECT
public:
    // entry: the key of the record shown, 0 for a record not stored yet.
    AttachmentList(QString docType, std::function<qlonglong()> entry, QWidget *parent = nullptr);

    qe::widgets::Grid &grdatc1() const { return *m_grid; }
    // The record's attachments, in their line order.
    void LoadAttachments();
    // Copies the files whose copy is missing and stores the rows, numbered 1, 2 ... in the
    // list's order; throws on the first that fails, the rows after it left as they were.
    void SaveAttachments();
    // Adding and deleting attachments while the record is edited; the list only shown else.
    void setEditing(bool editing);
    // Whether a picked file still waits for the folder of its copy.
    bool waitsForCopyFolder() const;

    void cmdAdd_Click();
    void cmdsave_Click();
    void cmdview_Click();
    void cmddelete_Click();

private:
    QString m_docType;
    std::function<qlonglong()> m_entry;
    QString m_lastPicked;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add, *m_save, *m_view, *m_delete;
};

} // namespace frame
