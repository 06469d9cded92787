/*
 * Gives two kinds of user grants the same pair of windows: one lists and deletes what a user
 * holds, the other picks further entries from a catalogue. What differs sits in a GrantDesign
 * value that a window takes over when it is built, so the window code itself does not know which
 * kind it serves. The windows keep no pointers to each other but look one another up by form name
 * when needed. Confirming the picker stores the grants through the design's operations and then
 * makes the grant window read its list again.
 */
#include "GrantWindows.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "frmSUserRight.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusDataModule.h"
#include "rules/system/clsBusDataRight.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSSpecRight.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sysapp {

using core::clsSSpecModule;
using core::clsSSpecRight;

namespace {

// The form name under which the grant window looks for its user; without that window open there is
// no account to work on.
const QString UsersWindow = QStringLiteral("frmSUserRight");
// Both windows are administration of user accounts: they run under the users-and-rights
// window's right.
const QString UsersRight = QStringLiteral("Sap001");

// The operations of one kind of grant over its business classes.
template <class Grants, class Catalogue> GrantDesign grantOperations(GrantDesign design)
{
    // The design comes in with its texts filled and leaves with its operations. The business
    // classes of the two kinds need no common base, only the method names used here, because the
    // lambdas hide their types behind std::function.
    design.grantsOf = [](QList<clsSSpecRight> &rows, QString &user) {
        return Grants().QueryByUserID(rows, user);
    };
    design.grantExists = [](clsSSpecRight &grant) { return Grants().QueryByID(grant); };
    design.addGrant = [](clsSSpecRight &grant) { return Grants().AddRecord(grant); };
    design.deleteGrant = [](clsSSpecRight &grant) { return Grants().DeleteRecord(grant); };
    design.catalogue = [](QList<clsSSpecModule> &entries) { return Catalogue().QueryALL(entries); };
    design.catalogueEntry = [](clsSSpecModule &entry) { return Catalogue().QueryByID(entry); };
    return design;
}

GrantDesign groupRights()
{
    // The codes may be in mixed case because inGroup compares in upper case: a ModuleID that
    // begins with "PA" or "pa" falls under "Pa". savedLayouts stays false here, so these grids get
    // no header editor.
    return grantOperations<sysrules::clsBusSSpecRight, sysrules::clsBusSSpecModule>(
        {.grantForm = QStringLiteral("frmSpecialRight"),
         .grantCaption = QStringLiteral("系统-用户权限管理-特殊权限"),
         .pickerForm = QStringLiteral("frmSSpecModule"),
         .pickerCaption = QStringLiteral("系统-用户权限管理-订单审核权限"),
         .groups = {{QStringLiteral("全部"), QString()},
                    {QStringLiteral("系统"), QStringLiteral("SY")},
                    {QStringLiteral("MRP"), QStringLiteral("Pa")},
                    {QStringLiteral("OA"), QStringLiteral("OA")},
                    {QStringLiteral("文件"), QStringLiteral("Do")},
                    {QStringLiteral("价格"), QStringLiteral("op")},
                    {QStringLiteral("报表"), QStringLiteral("Re")}},
         .headers = {QStringLiteral("模块ID"), QStringLiteral("权限代号"),
                     QStringLiteral("权限名称")}});
}

GrantDesign dataRights()
{
    // A one-letter code matches only a group that is that single letter, since inGroup compares it
    // with up to two characters of the group: "C" takes "c" but not "C1".
    return grantOperations<sysrules::clsBusDataRight, sysrules::clsBusDataModule>(
        {.grantForm = QStringLiteral("frmDataRight"),
         .grantCaption = QStringLiteral("系统-用户权限管理-数据权限"),
         .pickerForm = QStringLiteral("frmDataModule"),
         .pickerCaption = QStringLiteral("系统-用户权限管理-数据管理权限"),
         .groups = {{QStringLiteral("全部"), QString()},
                    {QStringLiteral("客户"), QStringLiteral("C")},
                    {QStringLiteral("厂商"), QStringLiteral("S")}},
         .headers = {QStringLiteral("伙伴类别"), QStringLiteral("伙伴编码"),
                     QStringLiteral("伙伴名称")},
         .savedLayouts = true});
}

frame::WindowDeclaration windowDeclaration(const QString &form, const QString &caption, bool layouts)
{
    return {.formName = form,
            .caption = caption,
            .loadsGridLayouts = layouts,
            .centred = true,
            .runRight = UsersRight};
}

// The group combo with its label, the grid with its three columns of the given widths in
// characters, rows selectable in several blocks.
QComboBox *groupCombo(QWidget *owner, const GrantDesign &design)
{
    auto *combo = new QComboBox(owner);
    combo->setObjectName(QStringLiteral("cboModule"));
    // The code travels as item data beside the shown text, so the filter does not depend on the
    // wording. The first entry of both designs has an empty code, and the windows rely on this
    // when they select index 0 to list all groups.
    for (const auto &[text, code] : design.groups)
        combo->addItem(text, code);
    return combo;
}

qe::widgets::Grid *grantGrid(QWidget *owner, const char *name, const GrantDesign &design,
                             const double (&widths)[3])
{
    auto *grid = new qe::widgets::Grid(owner);
    grid->setObjectName(QLatin1StringView(name));
    grid->setMaxCols(3);
    // The grid counts columns from 1 while the headers and widths count from 0. A design has to
    // bring at least three headers, or the lookup would run past the end of the list.
    for (int c = 1; c <= 3; ++c) {
        qe::widgets::GridColumn column;
        column.header = design.headers[c - 1];
        column.width = widths[c - 1];
        // Deleting and granting read the ids back from the cell texts, so an edited cell would
        // name a different grant.
        column.locked = true;
        grid->setColumn(c, column);
    }
    grid->setMaxRows(0);
    grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    return grid;
}

// The label is decoded as UTF-8 because callers pass Chinese text; the object name is plain ASCII.
QPushButton *button(const char *name, const char *text, QWidget *owner)
{
    auto *b = new QPushButton(QString::fromUtf8(text), owner);
    b->setObjectName(QLatin1StringView(name));
    return b;
}

QHBoxLayout *comboRow(const char *label, QComboBox *combo, QWidget *owner)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8(label), owner));
    row->addWidget(combo);
    row->addStretch();
    return row;
}

void appendRow(qe::widgets::Grid &grid, const QString &group, const QString &right,
               const QString &name)
{
    // The grid has to grow before the texts are set, as the new row does not exist until then. On
    // an empty grid maxRows is 0 and the first entry becomes row 1.
    const int row = grid.maxRows() + 1;
    grid.setMaxRows(row);
    grid.setText(row, 1, group);
    grid.setText(row, 2, right);
    grid.setText(row, 3, name);
}

// With nothing selected the item data is an invalid variant, which gives an empty text and so
// lists all groups.
QString chosenCode(const QComboBox &combo)
{
    return combo.currentData().toString();
}

// Also brings back a hidden window, as show comes before the raise; a null pointer is ignored.
void bringToFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// A group shorter than two characters is compared whole. "SY01" against "sy" compares "SY" with
// "SY" and matches; a code of three or more characters would match no group.
bool inGroup(const QString &group, const QString &code)
{
    return code.isEmpty() || group.left(2).toUpper() == code.toUpper();
}

// The grant window

GrantWindow *GrantWindow::frmSpecialRight()
{
    return new GrantWindow(groupRights());
}

GrantWindow *GrantWindow::frmDataRight()
{
    return new GrantWindow(dataRights());
}

// The base class reads its names from design before design is moved into m_design; the combo and
// the grid must then use m_design, since the parameter has been emptied. Members are initialised
// in the order of their declaration, so m_design has to stay declared ahead of the widgets built
// from it.
GrantWindow::GrantWindow(GrantDesign design)
    : FunctionWindow(windowDeclaration(design.grantForm, design.grantCaption, design.savedLayouts)),
      m_design(std::move(design)), cboModule(groupCombo(this, m_design)),
      vasUser(grantGrid(this, "vasUser", m_design, {19.62, 19.87, 27.12})),
      cmdAdd(button("cmdAdd", "添加权限", this)), cmdDel(button("cmdDel", "删除", this)),
      cmdExit(button("cmdExit", "关闭", this))
{
    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *inFrame = new QVBoxLayout(Frame1);
    inFrame->addWidget(vasUser);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdDel);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(comboRow("功能模块选择", cboModule, this));
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    // activated is emitted only for a choice by the user, not for setCurrentIndex. Code that sets
    // the index itself therefore has to call Refresh, and the list is not read twice.
    handle(cboModule, &QComboBox::activated, [this](int) { Refresh(); });
    handle(cmdAdd, &QPushButton::clicked, [this](bool) { AddClick(); });
    handle(cmdDel, &QPushButton::clicked, [this](bool) { DeleteClick(); });
    handle(cmdExit, &QPushButton::clicked, [this](bool) { close(); });
    if (m_design.savedLayouts)
        handle(vasUser, &qe::widgets::Grid::cellDoubleClicked,
               [this](int col, int row) { shell::frmAEditGrid::editHeader(*vasUser, col, row); });
}

// Gives an empty id when the users window is not there or the window found is of another class.
QString GrantWindow::userId() const
{
    auto *users = qobject_cast<frmSUserRight *>(
        shell::WindowRegistry::instance().openWindow(UsersWindow));
    return users ? users->userId() : QString();
}

void GrantWindow::Form_Load()
{
    showAllGroups();
}

void GrantWindow::showAllGroups()
{
    cboModule->setCurrentIndex(0);
    Refresh();
}

// The id in the users window may have changed while this window was in the background, so the list
// is read again on activation.
void GrantWindow::Form_Activate()
{
    trapped([this] { Refresh(); });
}

void GrantWindow::Refresh()
{
    const QString code = chosenCode(*cboModule);
    // Emptying the grid before the query means that a result other than 1 leaves an empty list and
    // a disabled delete button, not the rows of an earlier read.
    vasUser->setMaxRows(0);
    QList<clsSSpecRight> held;
    // The operation takes the id by non-const reference, so it needs a variable and cannot be
    // handed the result of userId() directly.
    QString user = userId();
    if (m_design.grantsOf(held, user) == 1) {
        for (const clsSSpecRight &grant : held) {
            // A grant the catalogue no longer names is shown under no group.
            clsSSpecModule entry;
            entry.ModuleID = grant.ModuleID;
            entry.RightID = grant.RightID;
            // The lookup runs for each grant held, even one the group filter then drops; it also
            // supplies the RightName shown in the third column, which is not taken from the grant.
            if (m_design.catalogueEntry(entry) != 1 || !inGroup(grant.ModuleID, code))
                continue;
            appendRow(*vasUser, grant.ModuleID, grant.RightID, entry.RightName);
        }
    }
    cmdDel->setEnabled(vasUser->maxRows() > 0);
}

// Changes only the display; storing the grant is the picker's own step. The later showAllGroups
// rebuilds the list from the stored grants, so a row that was not stored disappears again.
void GrantWindow::appendGrant(const QString &group, const QString &right, const QString &name)
{
    appendRow(*vasUser, group, right, name);
    cmdDel->setEnabled(true);
}

void GrantWindow::DeleteClick()
{
    const auto blocks = vasUser->selectedBlocks();
    if (blocks.isEmpty()) {
        say(QStringLiteral("请选中一个当前行！"));
        Refresh();
        return;
    }
    // Every row at once (the corner or Ctrl+A) is no block of rows: the delete ends there,
    // the list not read again.
    if (vasUser->wholeColumnsSelected())
        return;
    // The rows stay in the grid during the loop, so the row numbers of later blocks remain valid;
    // the one Refresh at the end removes them. Blocks 2 to 3 and 6 to 6 delete the grants of rows
    // 2, 3 and 6.
    for (const auto &[first, last] : blocks) {
        for (int row = first; row <= last; ++row) {
            clsSSpecRight grant;
            grant.UserID = userId();
            grant.ModuleID = vasUser->text(row, 1);
            grant.RightID = vasUser->text(row, 2);
            // The result is not looked at: the loop goes on, and the Refresh below shows a grant
            // that is still stored.
            m_design.deleteGrant(grant);
        }
    }
    Refresh();
}

void GrantWindow::AddClick()
{
    // A picker the user may not run has said so and is gone; this window then stays.
    QWidget *picker = shell::WindowRegistry::instance().window(m_design.pickerForm);
    if (!picker)
        return;
    // The picker is not told who called it; on confirmation it finds the grant window through the
    // registry by the design's form name.
    bringToFront(picker);
    frame::hideCallerWhileOpen(*this, *picker);
}

// The picker

GrantPicker *GrantPicker::frmSSpecModule()
{
    // Uses the same design function as frmSpecialRight. The pair depends on this, because it gives
    // both windows matching form names, group codes and operations.
    return new GrantPicker(groupRights());
}

GrantPicker *GrantPicker::frmDataModule()
{
    return new GrantPicker(dataRights());
}

GrantPicker::GrantPicker(GrantDesign design)
    : FunctionWindow(windowDeclaration(design.pickerForm, design.pickerCaption, design.savedLayouts)),
      m_design(std::move(design)), cboModule(groupCombo(this, m_design)),
      vasModule(grantGrid(this, "vasModule", m_design, {17.37, 22.87, 26.62})),
      cmdOK(button("cmdOK", "确定", this)), cmdCancel(button("cmdCancel", "取消", this))
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(comboRow("模块选择", cboModule, this));
    layout->addWidget(vasModule, 1);
    layout->addLayout(buttons);
    resize(540, 420);

    handle(cboModule, &QComboBox::activated, [this](int) { Refresh(); });
    handle(cmdOK, &QPushButton::clicked, [this](bool) { OkClick(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { close(); });
    if (m_design.savedLayouts)
        handle(vasModule, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
            shell::frmAEditGrid::editHeader(*vasModule, col, row);
        });
}

void GrantPicker::Form_Load()
{
    cboModule->setCurrentIndex(0);
    Refresh();
}

GrantWindow *GrantPicker::grantWindow() const
{
    // The cast gives null for a missing window or one of another class, and OkClick then does
    // nothing.
    return qobject_cast<GrantWindow *>(
        shell::WindowRegistry::instance().openWindow(m_design.grantForm));
}

void GrantPicker::Refresh()
{
    const QString code = chosenCode(*cboModule);
    vasModule->setMaxRows(0);
    // The rows are already gone at this point, so a failed or empty catalogue read leaves an empty
    // grid.
    QList<clsSSpecModule> entries;
    if (m_design.catalogue(entries) != 1)
        return;
    // The group filter is applied here and not in the query, so a change of group reads the whole
    // catalogue again.
    for (const clsSSpecModule &entry : entries) {
        if (inGroup(entry.ModuleID, code))
            appendRow(*vasModule, entry.ModuleID, entry.RightID, entry.RightName);
    }
}

void GrantPicker::OkClick()
{
    // Without the grant window there is no account to grant to, so the confirmation ends before
    // anything is stored.
    GrantWindow *grants = grantWindow();
    if (!grants)
        return;
    // Every row at once (the corner or Ctrl+A) is no block of rows: the confirmation ends
    // there and the picker stays open.
    if (vasModule->wholeColumnsSelected())
        return;
    // With no row selected the loop does not run, and the picker still refreshes the grant window
    // and closes.
    for (const auto &[first, last] : vasModule->selectedBlocks()) {
        for (int row = first; row <= last; ++row) {
            clsSSpecRight grant;
            grant.UserID = grants->userId();
            grant.ModuleID = vasModule->text(row, 1);
            grant.RightID = vasModule->text(row, 2);
            // Only an entry the user does not hold yet; one held or a failed check is skipped.
            if (m_design.grantExists(grant) != 0)
                continue;
            grants->appendGrant(grant.ModuleID, grant.RightID, vasModule->text(row, 3));
            m_design.addGrant(grant);
        }
    }
    // Going back to the first group makes the new grants visible whatever group was chosen before,
    // and replaces the rows appended above with those read from storage.
    grants->showAllGroups();
    close();
}

} // namespace sysapp
