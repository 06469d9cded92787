#pragma once

#include "app/frame/FormWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets

namespace sysapp {

// "系统-用户权限管理": the user accounts in a tree, the chosen account's fields beside it and
// its rights per window below them. Passwords are typed here only to be stored as hashes;
// a stored password is never shown.
class frmSUserRight : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmSUserRight(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *treUserRight; }
    qe::widgets::Grid &rights() const { return *msgUserRight; }
    // The account the special-right and data-right windows work on: the user-id box's text,
    // as it stands.
    QString userId() const;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    // The user's own rights row for "Sap001" narrows Add, Modify and Delete.
    void rightsStep() override;
    bool showsRecord() const override;
    void refreshCommands() override;

private:
    void LoadUserTree();
    void showAccount();
    void openGrantWindow(const QString &name);
    // The account's fields checked and read into the record; false when a check refused the
    // save (its message shown).
    bool CollectUserAndRights(core::clsSUser &user);
    void writeRightsRows(const QString &userId, const QString &previousUserId);
    void refuseTakenId();

    // The rights grid.
    void LoadRightsGrid(const QString &letter);
    void moduleFilterClick();
    void rightsClick(int col, int row);
    void markAllRightsColumn(int row);

    qe::widgets::NodeTree *treUserRight;
    QLineEdit &txtUserID;
    QComboBox &cboDepartment;
    QCheckBox &chkStop;
    QComboBox &cboModule;
    QPushButton *cmdSpecialRight;
    QPushButton *cmdDataRight;
    qe::widgets::Grid *msgUserRight;

    QString m_previousUserId;
    QString m_previousUser;
};

} // namespace sysapp
