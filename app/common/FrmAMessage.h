#pragma once

#include "app/frame/FormWindow.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace commonapp {

// "消息管理": short internal notices filed under the message groups (the special-right groups
// of module "OA"). The tree shows every group and message title to everybody; a message is
// read only by a user holding its group's special right.
class FrmAMessage : public frame::FormWindow {
    Q_OBJECT
public:
    explicit FrmAMessage(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tremessage() const { return *m_tree; }
    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // Does for the tree's selected node what a click on it does.
    Q_INVOKABLE void TreeviewClick();

private:
    void Form_Load() override;
    bool showsRecord() const override;
    void nodeClick(QTreeWidgetItem *node);
    void LoadMessageTree();
    void clearFields();

    qe::widgets::NodeTree *m_tree;
    QLineEdit *code, *txtname, *creatdate, *owner;
    QComboBox *cboType;
    QPlainTextEdit *txtmessage;
};

} // namespace commonapp
