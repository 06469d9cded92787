#pragma once

#include "app/frame/FunctionWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace toolbar {
class BandBar3;
}
namespace qe::widgets {
class Grid;
class NodeTree;
}

namespace sysapp {

// "系统-用户权限管理": the user accounts in a tree, the chosen account's fields beside it and
// its rights per window below them. Passwords are typed here only to be stored as hashes;
// a stored password is never shown.
class frmSUserRight : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmSUserRight(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *treUserRight; }
    qe::widgets::Grid &rights() const { return *msgUserRight; }
    toolbar::BandBar3 &bar() const { return *tlbUser; }
    // The account the special-right and data-right windows work on: the user-id box's text,
    // as it stands.
    QString userId() const;

private:
    void Form_Load() override;
    void LoadUserTree();
    void LoadDepartmentCombo();
    void showAccount();
    void ApplyOwnToolbarRights();
    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void openGrantWindow(const QString &name);
    // The account's fields checked and read into the record, the rights rows from the
    // grid; false when a check refused the save (its message shown).
    bool CollectUserAndRights(core::clsSUser &user, QList<core::clsSRight> &rows);
    bool refuse(QWidget *field, const QString &message);
    void writeRightsRows(QList<core::clsSRight> &rows, const QString &previousUserId);

    // The rights grid.
    void LoadRightsGrid(const QString &letter);
    void moduleFilterClick();
    void rightsClick(int col, int row);
    void markAllRightsColumn(int row);
    void FitRightsGridColumns();

    qe::widgets::NodeTree *treUserRight;
    toolbar::BandBar3 *tlbUser;
    QLineEdit *txtUserID;
    QLineEdit *txtUser;
    QLineEdit *txtUserPassword;
    QLineEdit *txtUserName;
    QLineEdit *txtEmploymentDate;
    QComboBox *cboDepartment;
    QCheckBox *chkStop;
    QComboBox *cboModule;
    QPushButton *cmdSpecialRight;
    QPushButton *cmdDataRight;
    qe::widgets::Grid *msgUserRight;

    bool m_adding = false;
    bool m_gridEditing = false;
    QString m_previousUserId;
    QString m_previousUser;
};

} // namespace sysapp
