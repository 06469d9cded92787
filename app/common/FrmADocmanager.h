#pragma once

#include "app/frame/CardWindow.h"

class QComboBox;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace commonapp {

// "文件管理": the company's document register, each document filed under a document group
// (the special-right groups of module "Doc"), opened only by a user holding its group's right,
// with a log that every creation, change and opening appends to, and its attached files.
class FrmADocmanager : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmADocmanager(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tredocmanager() const { return *m_tree; }
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // Does for the tree's selected node what a click on it does.
    Q_INVOKABLE void TreeviewClick();

protected:
    // The rights again, as every card does; while a document is added or changed, Save and
    // Cancel alone stay usable, the search included.
    void Form_Activate() override;
    void loadOwnSteps() override;
    void setAddDefaults() override;
    bool findRecord(const QString &key) override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    void nodeClick(QTreeWidgetItem *node);
    // Whether the user holds the special right of the document group of that name.
    bool holdsGroup(const QString &group) const;
    void BuildGroupTree();
    // Today's entry of the log: the date, the user and what was done (",创建;" ...).
    static QString logEntry(const char *what);
    qlonglong shownCode() const;

    qe::widgets::NodeTree *m_tree;
};

} // namespace commonapp
