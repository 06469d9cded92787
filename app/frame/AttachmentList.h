#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace frame {

// Where a record's attached files are filed: the document type of its window, the record's
// number as its key box shows it, and the field whose emptiness says the record is not
// stored yet (so a line removed from it was never written).
struct AttachmentDesign {
    QString docType;
    std::function<QString()> number;
    std::function<QString()> storedName;
    // A double-click on the empty list's header opens the header editor for the editing right.
    bool editsHeaders = true;
};

// The attachment list of a card: the grid grdatc1 (file, date, user, local path, server
// path, stored line) with "添加" (pick a file), "保存" (choose the server path its copy goes
// to), "显示" (open it) and "删除" (remove the line, from the database at once when stored).
// The copies and the lines are written only with the record, by save().
class AttachmentList : public QWidget {
    Q_OBJECT
public:
    AttachmentList(AttachmentDesign design, QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }
    QPushButton &placeButton() const { return *m_place; }
    QPushButton &viewButton() const { return *m_view; }
    QPushButton &removeButton() const { return *m_remove; }

    // The stored lines of the record now in the key box, in line order.
    void load();
    // No lines; a file that waited for its server path is dropped with its line.
    void clear();
    // Copies each file not yet on the server to its server path (never over a file there) and
    // writes every line under the record's number, numbered 1 to n in grid order. It runs
    // inside the record's transaction; the grid still shows the lines as they were stored
    // before, so that a save undone after it leaves the grid matching the table.
    void save();
    // The record's transaction committed: each row shows the line save() stored it under.
    void saved();
    // A file was added whose server path is not chosen yet: the record may not be saved.
    bool waitsForPlace() const;
    // "添加" and "删除" usable: while the record is added or modified.
    void setEditing(bool editing);

    void cmdAdd_Click();
    void cmdsave_Click();
    void cmddelete_Click();
    void cmdview_Click();

Q_SIGNALS:
    // A file was added and waits for its server path (true), or got it (false).
    void waitingChanged(bool waiting);

private:
    qlonglong number() const;
    // "添加" and "删除" on or off, the mode they return to kept apart.
    void enableLineButtons(bool enabled);
    // The stored lines read again, with the rows never stored (files attached since the last
    // save) after them as they stood.
    void reloadKeepingUnsaved();

    AttachmentDesign m_design;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
    QPushButton *m_place;
    QPushButton *m_view;
    QPushButton *m_remove;
    QString m_lastPicked;
    bool m_editing = false;
};

} // namespace frame
