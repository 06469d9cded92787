#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace qe::widgets {
class Grid;
}

namespace engapp {

// The item's attached files on the tab "附件": a line per file (name, date attached, who
// attached it, the path it was picked at, the path of its copy in a shared folder, its stored
// line number). Attaching and choosing the copy's path change only the grid; the files are
// copied and the lines stored at the item's save, under the item's attachment number in Attach.
// Removing a stored line deletes it at once.
class ItemAttachments : public QObject {
    Q_OBJECT
public:
    // Asks for a file to attach (open) or the path of its copy (save), from a folder with a
    // name preset; empty when cancelled.
    using Chooser = std::function<QString(bool save, const QString &folder, const QString &name)>;

    ItemAttachments(QWidget &page, QLineEdit &attach, Chooser choose);

    qe::widgets::Grid &grid() const { return *m_grid; }
    // A file is attached whose copy's path is not chosen yet: the item cannot be saved.
    bool pending() const;
    // Attaching and removing are offered while an item is edited.
    void setEditing(bool editing);

    // Lists the stored lines of the attachment number in Attach.
    void LoadAttachments();
    // Copies the attached files that have no copy yet and stores every row as a line of the
    // attachment number in Attach, numbered 1 to n in grid order. Runs inside the item's save.
    void SaveAttachments();

    void cmdAdd_Click();
    void cmdsave_Click();
    void cmddelete_Click();
    void cmdview_Click();

private:
    qe::widgets::Grid *m_grid;
    QLineEdit &m_attach;
    Chooser m_choose;
    QPushButton *cmdAdd;
    QPushButton *cmdsave;
    QPushButton *cmddelete;
    QPushButton *cmdview;
    QString m_lastPicked;
};

} // namespace engapp
