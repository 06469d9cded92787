/*
 * Keeps user accounts and their per-module rights: a tree chooses the account, a form shows its
 * fields, and a grid shows its marks. The tree's current text is the key by which the account and
 * its rights are read, so saving and deleting bring the tree up to date before showing the account
 * again. The window mode decides how the same grid is filled and whether clicks change it, so the
 * mode is set before the grid is loaded. Marks live in the cells as text until a save turns them
 * into rights rows, in one transaction with the account. The previous id and login name, noted
 * when Modify starts, let a save find the stored rows after the id was changed.
 */
#include "frmSUserRight.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSRight.h"
#include "rules/system/clsBusSSpecRight.h"
#include "rules/system/clsBusSUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace sysapp {

using namespace Qt::StringLiterals;
using core::clsSRight;
using core::clsSUser;
using frame::Check;
using frame::WindowMode;
using toolbar::Command;

namespace {

// The root is told from an account by this text alone, so showsRecord() and LoadUserTree() must
// use the same constant.
const QString RootText = u"所有用户ID"_s;
// The cell text is the state of a right: this character means granted, and any other text is saved
// as 0.
const QString Mark = u"√"_s;

// The rights grid: the module's code and name, the all-rights column, then one column per
// flag of the rights row in this order.
enum RightsColumn { ModuleIdCol = 1, ModuleNameCol = 2, AllCol = 3, FirstRightCol = 4 };
// Pointers to members let loading and saving run one loop over the flags. Entry i belongs to
// column FirstRightCol + i: ModifyRight is entry 2, so it stands in column 6, whose header is 修改.
// A flag added here needs its header at the same place in rightsHeaders.
qint16 clsSRight::*const flags[] = {
    &clsSRight::RunRight,        &clsSRight::AddRight,   &clsSRight::ModifyRight,
    &clsSRight::DeleteRight,     &clsSRight::QueryRight, &clsSRight::PrintRight,
    &clsSRight::TabulationRight, &clsSRight::AuditRight, &clsSRight::ApprovedRight};
// Nine flags from column 4 on give 4 + 9 - 1 = 12, which is also the number of headers.
const int LastRightCol = FirstRightCol + int(std::size(flags)) - 1;
const char *const rightsHeaders[] = {"模块ID", "模块名", "全选", "执行", "增加", "修改",
                                     "删除",   "查询",   "打印", "制表", "审核", "核准"};

// The module filter: its entries and the first letter of the right codes each lists ("A":
// every module).
const struct {
    // The entries are added to the combo box in this order, and moduleFilterClick() uses the box's
    // index to find the letter, so the two orders must stay the same.
    const char *text;
    char letter;
} moduleFilter[] = {{"全部", 'A'}, {"系统", 'S'}, {"公用", 'P'}, {"销售", 'B'}, {"工程", 'E'},
                    {"仓库", 'W'}, {"品保", 'Q'}, {"采购", 'C'}, {"生产", 'M'}, {"财务", 'F'}};

// The account's fields in the order of their checks; loginIsFree is the rule that no other
// account has the login name.
frame::FormDeclaration accounts(std::function<bool(const QString &)> loginIsFree)
{
    using frame::field;
    using K = frame::FieldKind;
    // The password is required while adding only, because showAccount() empties its box and a
    // modified account may therefore be saved with the box still blank.
    return {
        .window = {.formName = u"frmSUserRight"_s,
                   .caption = u"系统-用户权限管理"_s,
                   .logCode = u"Sap001"_s,
                   .wheelToArrowKeys = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .toolbarName = u"tlbUser"_s,
        .fields = {field(u"txtUserID"_s, u"UserID"_s, u"用户ID"_s)
                       .check(Check::required(u"用户ID不能为空，请重新输入！"_s))
                       .check(Check::maxLength(u"用户ID最长不能超过19个字符"_s, 19)),
                   field(u"txtUser"_s, u"User"_s, u"用户名"_s)
                       .at(0, 1)
                       .check(Check::required(u"用户名不能为空，请重新输入！"_s))
                       .check(Check::maxLength(u"用户名最长不能超过99个字符"_s, 99))
                       .check(Check::satisfies(loginIsFree, u"用户名重复，请重新输入！"_s)),
                   field(u"txtUserPassword"_s, u"UserPassword"_s, u"用户密码"_s)
                       .as(K::Password)
                       .at(1, 0)
                       .check(Check::required(u"用户密码不能为空，请重新输入！"_s).whenAdding())
                       .check(Check::maxLength(u"用户密码最长不能超过49个字符"_s, 49)),
                   field(u"cboDepartment"_s, {}, u"部门"_s).as(K::EditableList).at(1, 1),
                   field(u"txtUserName"_s, u"UserName"_s, u"用户姓名"_s)
                       .read(frame::ReadAs::Trimmed)
                       .at(2, 0)
                       .check(Check::maxLength(u"用户姓名最长不能超过99个字符"_s, 99)),
                   field(u"txtEmploymentDate"_s, u"EmploymentDate"_s, u"创建日期"_s)
                       .at(2, 1)
                       .check(Check::date(u"创建日期必须是日期，请重新输入！"_s).asTyped()),
                   field(u"cboModule"_s, {}, u"模块过滤"_s).as(K::List).at(3, 0),
                   field(u"chkStop"_s, {}, u"停用"_s).as(K::Tick).at(3, 1)},
        .enterMovesFocus = true,
    };
}

} // namespace

frmSUserRight::frmSUserRight(QWidget *parent)
    : FormWindow(accounts([this](const QString &login) {
                     // Outside Adding, the login name the account had when Modify began passes
                     // without a query, as the query would find the account itself. Any other name
                     // is free when QueryUser does not answer 1. The check works on a copy of the
                     // typed name.
                     QString name = login;
                     return (windowMode() != WindowMode::Adding && login == m_previousUser) ||
                            sysrules::clsBusSUser().QueryUser(name) != 1;
                 }),
                 nullptr, parent),
      treUserRight(new qe::widgets::NodeTree(this)), txtUserID(field<QLineEdit>(u"txtUserID"_s)),
      cboDepartment(field<QComboBox>(u"cboDepartment"_s)), chkStop(field<QCheckBox>(u"chkStop"_s)),
      cboModule(field<QComboBox>(u"cboModule"_s)),
      cmdSpecialRight(new QPushButton(u"特殊权限"_s, this)),
      cmdDataRight(new QPushButton(u"数据权限"_s, this)), msgUserRight(new qe::widgets::Grid(this))
{
    treUserRight->setObjectName(u"treUserRight"_s);
    treUserRight->setFocusColours(true);
    treUserRight->setMaximumWidth(180);
    cmdSpecialRight->setObjectName(u"cmdSpecialRight"_s);
    cmdDataRight->setObjectName(u"cmdDataRight"_s);
    msgUserRight->setObjectName(u"msgUserRight"_s);
    // The column count comes from the header table; columns count from 1 and the table from 0,
    // hence c - 1 below. The cells are locked against typing, so marks change through
    // rightsClick().
    msgUserRight->setMaxCols(int(std::size(rightsHeaders)));
    for (int c = 1; c <= msgUserRight->maxCols(); ++c)
        msgUserRight->setColumn(
            c, {.header = QString::fromUtf8(rightsHeaders[c - 1]), .locked = true});
    msgUserRight->setColHidden(0, true); // no row numbers: the module's code leads each row
    msgUserRight->setMaxRows(0);
    msgUserRight->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    for (const auto &entry : moduleFilter)
        cboModule.addItem(QString::fromUtf8(entry.text));
    // The filter keeps its entry when Add empties the fields; Add still lists every module.
    shell::KeepChoiceThroughClear(cboModule);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSpecialRight);
    buttons->addWidget(cmdDataRight);
    auto *right = new QVBoxLayout;
    right->addWidget(&form());
    right->addLayout(buttons);
    right->addWidget(msgUserRight, 1);
    auto *body = new QWidget(this);
    auto *columns = new QHBoxLayout(body);
    columns->addWidget(treUserRight);
    columns->addLayout(right, 1);
    addBody(body);
    resize(980, 600);

    // The account chosen in the tree, by a click or with the keys, is shown; a click beside the
    // accounts shows the chosen one again.
    handle(treUserRight, &qe::widgets::NodeTree::nodeClick, [this] { showAccount(); });
    handle(treUserRight, &qe::widgets::NodeTree::spaceClick, [this] { showAccount(); });
    // The login name follows the user id as it is typed.
    handle(&txtUserID, &QLineEdit::textChanged,
           [this](const QString &id) { field<QLineEdit>(u"txtUser"_s).setText(id); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex(), so
    // showAccount() can reset the filter without loading the grid a second time.
    handle(&cboModule, &QComboBox::activated, [this](int) { moduleFilterClick(); });
    // A click on a column header arrives here as row 0, which rightsClick() treats as a command
    // for the whole column.
    handle(msgUserRight, &qe::widgets::Grid::cellClicked,
           [this](int col, int row) { rightsClick(col, row); });
    handle(cmdSpecialRight, &QPushButton::clicked,
           [this](bool) { openGrantWindow(u"frmSpecialRight"_s); });
    handle(cmdDataRight, &QPushButton::clicked,
           [this](bool) { openGrantWindow(u"frmDataRight"_s); });
}

void frmSUserRight::Form_Load()
{
    // The tree comes before showAccount() because its selected node names the account to show, and
    // the departments come before it because the account's department is looked up among the
    // entries of the list.
    FormWindow::Form_Load();
    LoadUserTree();
    QList<core::clsSDepartment> departments;
    if (sysrules::clsBusSDepartment().QueryALL(departments) == 1)
        for (const core::clsSDepartment &department : departments)
            cboDepartment.addItem(department.DepartmentName);
    showAccount();
}

void frmSUserRight::LoadUserTree()
{
    treUserRight->removeAll();
    QTreeWidgetItem *root = treUserRight->addNode(nullptr, RootText);
    root->setExpanded(true);
    QList<clsSUser> users;
    if (sysrules::clsBusSUser().QueryALL(users) == 1)
        for (const clsSUser &user : users)
            treUserRight->addNode(root, user.UserID);
    // Nodes count from 1 and the root is the first. With three accounts there are four nodes and
    // node 2, the first account, is selected; without accounts the root is.
    treUserRight->selectNode(treUserRight->node(treUserRight->nodeCount() > 1 ? 2 : 1));
}

// False for no selection as well as for the root; showAccount() then empties the form and the grid
// instead of querying.
bool frmSUserRight::showsRecord() const
{
    QTreeWidgetItem *node = treUserRight->currentItem();
    return node && node->text(0) != RootText;
}

// The tree, the stop box and the grant buttons follow the mode; the module filter stays
// usable while viewing.
void frmSUserRight::refreshCommands()
{
    // The base class goes first so that the settings below have the last word on these controls.
    FormWindow::refreshCommands();
    treUserRight->setEnabled(windowMode() == WindowMode::Viewing);
    chkStop.setEnabled(windowMode() != WindowMode::Viewing);
    cmdSpecialRight->setEnabled(windowMode() == WindowMode::Modifying);
    cmdDataRight->setEnabled(windowMode() == WindowMode::Modifying);
    // These two lines give the filter back its mouse and keyboard access in whatever mode the
    // window is, since choosing a module group changes no field of the account.
    cboModule.setAttribute(Qt::WA_TransparentForMouseEvents, false);
    cboModule.setFocusPolicy(Qt::StrongFocus);
}

// Sets the toolbar by the rights of the person logged in, not those of the account shown.
// Everything is first cleared, then the three editing commands are opened one by one. A row with
// AddRight 1 and ModifyRight 0 opens Add and leaves Update shut; without a row all three stay
// shut.
void frmSUserRight::rightsStep()
{
    clsSRight own;
    own.UserID = shell::Session::current().userId;
    own.ModuleID = u"Sap001"_s;
    const bool found = sysrules::clsBusSRight().QueryByID(own) == 1;
    bar().setRightStr(u"00000000"_s);
    for (auto [command, flag] : {std::pair{Command::Add, own.AddRight},
                                 {Command::Update, own.ModifyRight},
                                 {Command::Delete, own.DeleteRight}})
        bar().setRight(command, found && flag == 1 ? u"1"_s : u"0"_s);
}

// The common way back to viewing: opening, a tree click, Cancel, and the end of a save or delete
// all come through here. Fields and marks are read from the database again, so anything typed and
// not saved is dropped.
void frmSUserRight::showAccount()
{
    // Adding ends first, so the grid reads the shown account's stored rights.
    setMode(WindowMode::Viewing);
    if (showsRecord()) {
        clsSUser user;
        user.UserID = treUserRight->currentItem()->text(0);
        if (sysrules::clsBusSUser().QueryByUserID(user) == 1) {
            user.UserPassword.clear(); // a stored password is never shown
            fields().show(user);
            core::clsSDepartment department;
            department.DepartmentID = user.DepartmentID;
            if (sysrules::clsBusSDepartment().QueryByID(department) == 1) {
                const int at = cboDepartment.findText(department.DepartmentName);
                cboDepartment.setCurrentIndex(at >= 0 ? at : cboDepartment.count() - 1);
            } else {
                cboDepartment.setCurrentIndex(-1);
            }
            // Any status other than 1 shows as stopped. A save writes 0 or 1 only, so a stored 2
            // would come back as 0 if the tick is left.
            chkStop.setChecked(user.UserStatus != 1);
        }
        // Entry 0 is the one with the letter A, so the box agrees with the full list loaded next.
        cboModule.setCurrentIndex(0);
        LoadRightsGrid(u"A"_s);
    } else {
        shell::ClearForm(form());
        chkStop.setChecked(false);
        cboModule.setCurrentIndex(0);
        cboDepartment.setCurrentIndex(-1);
        msgUserRight->setMaxRows(0);
    }
    msgUserRight->fitColumnsToText();
}

void frmSUserRight::AddClick()
{
    shell::ClearForm(form());
    chkStop.setChecked(false);
    cboDepartment.setCurrentIndex(-1);
    // The mode must change before the grid is loaded: LoadRightsGrid() leaves the marks blank only
    // while Adding, and would otherwise read the rights of the account still selected in the tree.
    setMode(WindowMode::Adding);
    LoadRightsGrid(u"A"_s); // every module, no rights while adding
    txtUserID.setFocus();
    // The date is filled in after the form was cleared, which would have wiped it.
    field<QLineEdit>(u"txtEmploymentDate"_s).setText(shell::GetServerDate().toText());
}

void frmSUserRight::UpdateClick()
{
    setMode(WindowMode::Modifying);
    txtUserID.selectAll();
    txtUserID.setFocus();
    // Both values are taken before the user can type. The id is the key under which the stored
    // rows are found on saving, and the login name is the one the repeat check lets pass.
    m_previousUserId = txtUserID.text();
    m_previousUser = field<QLineEdit>(u"txtUser"_s).text();
}

void frmSUserRight::NullClick()
{
    // The return to viewing comes before the focus, because a disabled tree cannot take it.
    showAccount();
    treUserRight->setFocus();
}

// Fills the account record only; the marks stay in the grid until writeRightsRows() reads them.
// False means a check failed and the record must not be used.
bool frmSUserRight::CollectUserAndRights(clsSUser &user)
{
    if (!fields().check(frame::Check::OnSave))
        return false;
    fields().read(user);
    core::clsSDepartment department;
    department.DepartmentName = cboDepartment.currentText().trimmed();
    // The box holds a name while the account stores an id, so the name is looked up. A name that
    // is not found leaves the record's DepartmentID untouched.
    if (sysrules::clsBusSDepartment().QueryByName(department) == 1)
        user.DepartmentID = department.DepartmentID;
    user.UserStatus = chkStop.isChecked() ? 0 : 1;
    return true;
}

void frmSUserRight::refuseTakenId()
{
    // The window stays in its mode with everything as typed, and the id is selected so that the
    // next key replaces it.
    say(u"用户ID重复，请重新输入！"_s);
    txtUserID.selectAll();
    txtUserID.setFocus();
}

void frmSUserRight::SaveClick()
{
    // The tree is usable again from the moment Save is pressed, also when a check then keeps
    // the window adding or modifying.
    treUserRight->setEnabled(true);
    clsSUser user;
    if (!CollectUserAndRights(user))
        return;
    const bool adding = windowMode() == WindowMode::Adding;
    const QString previous = m_previousUserId;
    // The account, its rights rows and, on a changed id, its special rights are written whole
    // or not at all: a write that fails has told the data layer's message (after the
    // transaction) and leaves the account as it was stored.
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        sysrules::clsBusSUser users;
        // The copies handed to the data calls are made inside the function, so a repeated run of
        // the transaction starts again from the unchanged previous id.
        QString old = previous;
        const qint16 written = adding ? users.AddRecord(user) : users.UpdateRecord(user, old);
        if (written != 1)
            return written;
        // While adding, the new id also serves as the previous one, so a rights row already stored
        // under it is overwritten rather than added twice.
        writeRightsRows(user.UserID, adding ? user.UserID : previous);
        if (!adding && user.UserID != previous) {
            QString newId = user.UserID;
            old = previous;
            sysrules::clsBusSSpecRight().UpdateRecord(newId, old);
        }
        return 1;
    });
    // The answer 2 from adding or updating means the id is taken. It returns before showAccount(),
    // which would discard what was typed.
    if (saved == 2)
        return refuseTakenId();
    if (saved == 1 && adding) {
        // The new account goes under the root and is selected, so that showAccount() below reads
        // it and not the one selected before.
        treUserRight->selectNode(treUserRight->addNode(treUserRight->node(1), user.UserID));
    } else if (saved == 1 && user.UserID != previous) {
        // The node's text is the key showAccount() queries with, so it must carry the new id
        // first.
        treUserRight->currentItem()->setText(0, user.UserID);
        // A reference, so the assignment changes the session itself. Someone who renames their own
        // account from U1 to U2 is then still found by rightsStep(), which looks up rights by this
        // id.
        QString &current = shell::Session::current().userId;
        if (previous == current)
            current = user.UserID;
    }
    treUserRight->setFocus();
    showAccount();
}

// One rights row per listed module, written over the row the previous id had or added.
void frmSUserRight::writeRightsRows(const QString &userId, const QString &previousUserId)
{
    sysrules::clsBusSRight rights;
    for (int row = 1; row <= msgUserRight->maxRows(); ++row) {
        clsSRight marked;
        marked.UserID = userId;
        marked.ModuleID = msgUserRight->text(row, ModuleIdCol);
        // The 全选 column is not stored; it is worked out from the nine flags whenever a row is
        // loaded or clicked.
        for (int i = 0; i < int(std::size(flags)); ++i)
            marked.*flags[i] = msgUserRight->text(row, FirstRightCol + i) == Mark ? 1 : 0;
        clsSRight stored;
        stored.UserID = previousUserId;
        stored.ModuleID = marked.ModuleID;
        QString old = previousUserId;
        // The lookup only decides between update and add; the values written come from the grid.
        // When U1 becomes U2, the row of U1 is found and updated with a record that already
        // carries U2.
        if (rights.QueryByID(stored) == 1)
            rights.UpdateRecord(marked, old);
        else
            rights.AddRecord(marked);
    }
}

void frmSUserRight::DeleteClick()
{
    QString id = txtUserID.text();
    // The built-in administrator is kept in any spelling: " admin " is trimmed and raised to
    // ADMIN, and the command ends without a message.
    if (id.trimmed().toUpper() == u"ADMIN")
        return;
    if (qe::ui::msgBox(u"您确实需要删除用户%1吗？"_s.arg(id), qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Question, windowTitle()) != qe::ui::Answer::Yes)
        return;
    // The account goes with its rights rows and special rights, or stays with them.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        QString key = id;
        // The account goes first, and any answer but 1 ends the work before its rights are
        // touched.
        const qint16 removed = sysrules::clsBusSUser().DeleteRecord(key);
        if (removed != 1)
            return removed;
        sysrules::clsBusSRight().DeleteRecord(key);
        sysrules::clsBusSSpecRight().DeleteRecordByUserID(key);
        return 1;
    });
    if (deleted != 1)
        return;
    // The root is excluded in case its text matches the id, as removing it would take the whole
    // tree along.
    if (QTreeWidgetItem *node = treUserRight->findText(id); node && node != treUserRight->node(1))
        treUserRight->removeNode(node);
    treUserRight->setFocus();
    showAccount();
}

QString frmSUserRight::userId() const
{
    return txtUserID.text();
}

void frmSUserRight::openGrantWindow(const QString &name)
{
    // The grant windows work on the account named in this box, so they are not opened without one.
    if (txtUserID.text().isEmpty()) {
        say(u"用户ID不能为空，请重新输入！"_s);
        txtUserID.setFocus();
        return;
    }
    QWidget *grants = shell::WindowRegistry::instance().window(name);
    if (!grants)
        return;
    grants->show();
    // A grant window the user may not run never shows; this window then stays.
    if (!grants->isVisible())
        return;
    grants->raise();
    grants->activateWindow();
    // Hiding comes last, once the other window is known to be visible; otherwise the user could be
    // left with neither.
    frame::hideCallerWhileOpen(*this, *grants);
}

void frmSUserRight::LoadRightsGrid(const QString &letter)
{
    QList<core::clsSModule> modules;
    // A module list that cannot be read empties the grid, so no marks of an earlier account stay
    // on view.
    if (sysrules::clsBusSModule().QueryALL(modules) != 1) {
        msgUserRight->setMaxRows(0);
        return;
    }
    // A right code guards every window filed under it and its rights are one row, so the grid
    // shows each code once, under its first window's name.
    QSet<QString> listed;
    // The test remembers the codes it has met and so depends on the list being walked from the
    // front. With the letter S, a first Sap001 is kept, a second one is dropped as a repeat, and a
    // code starting with P is dropped by the filter.
    modules.removeIf([&](const core::clsSModule &m) {
        if (listed.contains(m.ModuleID))
            return true;
        listed.insert(m.ModuleID);
        return letter != u"A" && !m.ModuleID.startsWith(letter);
    });
    msgUserRight->setMaxRows(int(modules.size()));
    // The id comes from the tree and not from the box, so changing the filter while an id is being
    // retyped still reads the rights stored under the old one.
    const QString userId =
        treUserRight->currentItem() ? treUserRight->currentItem()->text(0) : QString();
    sysrules::clsBusSRight rights;
    for (int row = 1; row <= modules.size(); ++row) {
        msgUserRight->setText(row, ModuleIdCol, modules[row - 1].ModuleID);
        msgUserRight->setText(row, ModuleNameCol, modules[row - 1].ModuleName);
        // Rows are reused between loads, so old marks are cleared before the early continue below
        // can leave a row without rights.
        for (int col = AllCol; col <= LastRightCol; ++col)
            msgUserRight->setText(row, col, QString());
        clsSRight stored;
        stored.UserID = userId;
        stored.ModuleID = modules[row - 1].ModuleID;
        if (windowMode() == WindowMode::Adding || rights.QueryByID(stored) != 1)
            continue;
        for (int i = 0; i < int(std::size(flags)); ++i)
            msgUserRight->setText(row, FirstRightCol + i, stored.*flags[i] == 1 ? Mark : QString());
        markAllRightsColumn(row);
    }
}

void frmSUserRight::moduleFilterClick()
{
    // A box without a choice has index -1, which is raised to 0 and lists every module.
    const int at = std::max(cboModule.currentIndex(), 0);
    LoadRightsGrid(QString(QLatin1Char(moduleFilter[at].letter)));
}

// Derives the 全选 mark from the nine rights of the row: eight marks leave it blank, the ninth sets
// it.
void frmSUserRight::markAllRightsColumn(int row)
{
    bool all = true;
    for (int col = FirstRightCol; col <= LastRightCol; ++col)
        all = all && msgUserRight->text(row, col) == Mark;
    msgUserRight->setText(row, AllCol, all ? Mark : QString());
}

// While editing, a click marks or clears a right; 全选 marks or clears the row, and its header
// marks every row; a right's header toggles it in every row.
void frmSUserRight::rightsClick(int col, int row)
{
    if (windowMode() == WindowMode::Viewing)
        return;
    auto &g = *msgUserRight;
    auto toggle = [&](int r, int c) { g.setText(r, c, g.text(r, c) == Mark ? QString() : Mark); };
    if (row == 0) {
        for (int r = 1; r <= g.maxRows(); ++r) {
            // The 全选 header only sets marks, however often it is clicked. A right's header flips
            // each row by itself, so a mixed column stays mixed with its marks exchanged.
            if (col == AllCol)
                for (int c = AllCol; c <= LastRightCol; ++c)
                    g.setText(r, c, Mark);
            else if (col >= FirstRightCol && col <= LastRightCol)
                toggle(r, col);
        }
        return;
    }
    // The code and name columns hold no marks, and a click below the last row has no module.
    if (col < AllCol || row > g.maxRows())
        return;
    // The clicked cell changes first, because a click on 全选 then copies its new state over columns
    // 4 to 12. The final call brings 全选 in line after a single right was changed: clearing one in
    // a full row also clears 全选.
    toggle(row, col);
    if (col == AllCol)
        for (int c = FirstRightCol; c <= LastRightCol; ++c)
            g.setText(row, c, g.text(row, AllCol));
    markAllRightsColumn(row);
}

} // namespace sysapp
