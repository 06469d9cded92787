#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

// The attachment tab of a CRM document ("附件"): the files attached to the document shown, each
// a row of t_atc1 under the document's type and key. A file is picked ("添加"), the place of
// its copy chosen ("保存"), and the document's save copies it there and stores the rows,
// numbered 1 to n in the list's order; "显示" opens the local file or its copy, "删除" takes a
// stored row away at once. While a picked file waits for the place of its copy, "保存" is on and
// the document must not be saved (`pending`).
class AttachmentList : public QWidget {
    Q_OBJECT
public:
    // The document's key as its key field shows it (empty for a document not yet saved).
    using Key = std::function<QString()>;
    // The file dialogs, which tests replace: a file to open or a place to save a copy at,
    // from a start folder and a proposed name; empty when cancelled.
    using Chooser = std::function<QString(const QString &folder, const QString &name)>;

    AttachmentList(QString docType, Key key, QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }
    QPushButton &saveButton() const { return *m_save; }
    QPushButton &viewButton() const { return *m_view; }
    QPushButton &deleteButton() const { return *m_delete; }

    Chooser openFile;
    Chooser saveFileAs;

    // Lists the stored attachments of the document shown.
    void load();
    // Copies each file whose copy is missing and stores every row, renumbered in list order;
    // part of the document's save, so in its transaction.
    void save();
    // Add and Delete usable (editing) or not; Save follows a pending row.
    void setEditing(bool editing);
    bool pending() const;

    void addClick();
    void saveClick();
    void viewClick();
    void deleteClick();

Q_SIGNALS:
    // A file was picked, or its copy's place chosen: the document's other lists follow.
    void pendingChanged(bool pending);

private:
    QString m_docType;
    Key m_key;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
    QPushButton *m_save;
    QPushButton *m_view;
    QPushButton *m_delete;
    bool m_editing = false;
    QString m_lastPicked;
};

} // namespace crmapp
