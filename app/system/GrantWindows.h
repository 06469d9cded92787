#pragma once

#include "app/frame/FunctionWindow.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QPushButton;

namespace sysapp {

// What differs between the special rights and the data rights of a user: the windows' names
// and texts, the group list, and the operations on the grants and on the catalogue of
// grantable entries. Every operation makes its business object anew.
struct GrantDesign {
    QString grantForm;   // the grant window's class name
    QString grantCaption;
    QString pickerForm;  // its picker's class name
    QString pickerCaption;
    // The group combo's entries and the group code each lists (empty: every group).
    QList<std::pair<QString, QString>> groups;
    QStringList headers;
    bool savedLayouts = false; // the grids take saved layouts and open the header editor
    std::function<qint16(QList<core::clsSSpecRight> &, QString &)> grantsOf;
    std::function<qint16(core::clsSSpecRight &)> grantExists;
    std::function<qint16(core::clsSSpecRight &)> addGrant;
    std::function<qint16(core::clsSSpecRight &)> deleteGrant;
    std::function<qint16(QList<core::clsSSpecModule> &)> catalogue;
    std::function<qint16(core::clsSSpecModule &)> catalogueEntry;
};

// Whether an entry's group falls under the group code: its first two characters, case
// ignored; an empty code takes every group.
bool inGroup(const QString &group, const QString &code);

// The grant window of one user (the one in the users-and-rights window's user-id box): his
// grants that the catalogue still names, filtered by group, deleted by the selected rows;
// "添加权限" hands over to the picker. Built twice: frmSpecialRight and frmDataRight.
class GrantWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    static GrantWindow *frmSpecialRight();
    static GrantWindow *frmDataRight();

    qe::widgets::Grid &grants() const { return *vasUser; }

    // What the picker does to its grant window: a granted row appended (and delete enabled),
    // and the group list set back to "全部" with the list read again.
    void appendGrant(const QString &group, const QString &right, const QString &name);
    void showAllGroups();
    // The account the grants belong to, read anew at every operation.
    QString userId() const;

protected:
    void Form_Activate() override;

private:
    explicit GrantWindow(GrantDesign design);

    void Form_Load() override;
    void Refresh();
    void DeleteClick();
    void AddClick();

    GrantDesign m_design;
    QComboBox *cboModule;
    qe::widgets::Grid *vasUser;
    QPushButton *cmdAdd;
    QPushButton *cmdDel;
    QPushButton *cmdExit;
};

// The picker of a grant window: the whole catalogue, filtered by group; "确定" grants the
// selected entries the user does not hold yet. Built twice: frmSSpecModule and frmDataModule.
class GrantPicker : public frame::FunctionWindow {
    Q_OBJECT
public:
    static GrantPicker *frmSSpecModule();
    static GrantPicker *frmDataModule();

    qe::widgets::Grid &entries() const { return *vasModule; }

private:
    explicit GrantPicker(GrantDesign design);

    void Form_Load() override;
    void Refresh();
    void OkClick();
    GrantWindow *grantWindow() const;

    GrantDesign m_design;
    QComboBox *cboModule;
    qe::widgets::Grid *vasModule;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace sysapp
