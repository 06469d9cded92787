#include "frmSUserRight.h"

#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/EnterMovesFocus.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace sysapp {

using core::clsSRight;
using core::clsSUser;

namespace {

const QString RootText = QStringLiteral("所有用户ID");
const QString Mark = QStringLiteral("√");
const QString On = QStringLiteral("1");
const QString Off = QStringLiteral("0");

// The rights grid: the module's code and name, the all-rights column, then one column per
// flag of the rights row in this order.
enum RightsColumn { ModuleIdCol = 1, ModuleNameCol = 2, AllCol = 3, FirstRightCol = 4 };
qint16 clsSRight::*const flags[] = {
    &clsSRight::RunRight,   &clsSRight::AddRight,        &clsSRight::ModifyRight,
    &clsSRight::DeleteRight, &clsSRight::QueryRight,     &clsSRight::PrintRight,
    &clsSRight::TabulationRight, &clsSRight::AuditRight, &clsSRight::ApprovedRight};
const int LastRightCol = FirstRightCol + int(std::size(flags)) - 1;
const char *const rightsHeaders[] = {"模块ID", "模块名", "全选", "执行", "增加", "修改",
                                     "删除",   "查询",   "打印", "制表", "审核", "核准"};

// The module filter: its entries and the first letter of the right codes each lists ("A":
// every module).
const struct {
    const char *text;
    char letter;
} moduleFilter[] = {{"全部", 'A'}, {"系统", 'S'}, {"公用", 'P'}, {"销售", 'B'}, {"工程", 'E'},
                    {"仓库", 'W'}, {"品保", 'Q'}, {"采购", 'C'}, {"生产", 'M'}, {"财务", 'F'}};

QLineEdit *field(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmSUserRight::frmSUserRight(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("frmSUserRight"),
                      .caption = QStringLiteral("系统-用户权限管理"),
                      .logCode = QStringLiteral("Sap001"),
                      .logStart = frame::Clock::Server,
                      .logEnd = frame::Clock::Server,
                      .wheelToArrowKeys = true},
                     parent),
      treUserRight(new qe::widgets::NodeTree(this)), tlbUser(new toolbar::BandBar3(this)),
      txtUserID(field("txtUserID", this)), txtUser(field("txtUser", this)),
      txtUserPassword(field("txtUserPassword", this)), txtUserName(field("txtUserName", this)),
      txtEmploymentDate(field("txtEmploymentDate", this)), cboDepartment(new QComboBox(this)),
      chkStop(new QCheckBox(QStringLiteral("停用"), this)), cboModule(new QComboBox(this)),
      cmdSpecialRight(new QPushButton(QStringLiteral("特殊权限"), this)),
      cmdDataRight(new QPushButton(QStringLiteral("数据权限"), this)),
      msgUserRight(new qe::widgets::Grid(this))
{
    treUserRight->setObjectName(QStringLiteral("treUserRight"));
    treUserRight->setFocusColours(true);
    tlbUser->setObjectName(QStringLiteral("tlbUser"));
    txtUserPassword->setEchoMode(QLineEdit::Password);
    cboDepartment->setObjectName(QStringLiteral("cboDepartment"));
    cboDepartment->setEditable(true);
    chkStop->setObjectName(QStringLiteral("chkStop"));
    cboModule->setObjectName(QStringLiteral("cboModule"));
    cmdSpecialRight->setObjectName(QStringLiteral("cmdSpecialRight"));
    cmdDataRight->setObjectName(QStringLiteral("cmdDataRight"));
    msgUserRight->setObjectName(QStringLiteral("msgUserRight"));
    msgUserRight->setMaxCols(int(std::size(rightsHeaders)));
    for (int c = 1; c <= msgUserRight->maxCols(); ++c) {
        qe::widgets::GridColumn column;
        column.header = QString::fromUtf8(rightsHeaders[c - 1]);
        column.locked = true;
        msgUserRight->setColumn(c, column);
    }
    msgUserRight->setMaxRows(0);
    msgUserRight->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);

    auto *fields = new QGridLayout;
    const std::pair<const char *, QWidget *> rows[] = {
        {"用户ID", txtUserID},       {"用户名", txtUser},     {"用户密码", txtUserPassword},
        {"部门", cboDepartment},     {"用户姓名", txtUserName}, {"创建日期", txtEmploymentDate},
        {"模块过滤", cboModule}};
    for (int i = 0; i < int(std::size(rows)); ++i) {
        fields->addWidget(new QLabel(QString::fromUtf8(rows[i].first), this), i / 2, (i % 2) * 2);
        fields->addWidget(rows[i].second, i / 2, (i % 2) * 2 + 1);
    }
    fields->addWidget(chkStop, 3, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSpecialRight);
    buttons->addWidget(cmdDataRight);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(buttons);
    right->addWidget(msgUserRight, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(treUserRight);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tlbUser);
    layout->addLayout(body, 1);
    treUserRight->setMaximumWidth(180);
    resize(980, 600);
    qe::widgets::EnterMovesFocus::install({txtUserID, txtUser, txtUserPassword, txtUserName,
                                           txtEmploymentDate, cboDepartment, cboModule, chkStop});

    using toolbar::BandBar;
    handle(tlbUser, &BandBar::AddClick, [this] { AddClick(); });
    handle(tlbUser, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(tlbUser, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(tlbUser, &BandBar::NullClick, [this] { NullClick(); });
    handle(tlbUser, &BandBar::DeleteClick, [this] { DeleteClick(); });
    handle(tlbUser, &BandBar::ExitClick, [this] { close(); });
    handle(treUserRight, &qe::widgets::NodeTree::itemClicked,
           [this](QTreeWidgetItem *, int) { showAccount(); });
    // The login name follows the user id as it is typed.
    handle(txtUserID, &QLineEdit::textChanged, [this](const QString &id) { txtUser->setText(id); });
    handle(cboModule, &QComboBox::activated, [this](int) { moduleFilterClick(); });
    handle(msgUserRight, &qe::widgets::Grid::cellClicked,
           [this](int col, int row) { rightsClick(col, row); });
    handle(cmdSpecialRight, &QPushButton::clicked,
           [this](bool) { openGrantWindow(QStringLiteral("frmSpecialRight")); });
    handle(cmdDataRight, &QPushButton::clicked,
           [this](bool) { openGrantWindow(QStringLiteral("frmDataRight")); });
}

void frmSUserRight::Form_Load()
{
    LoadUserTree();
    for (const auto &entry : moduleFilter)
        cboModule->addItem(QString::fromUtf8(entry.text));
    cboModule->setCurrentIndex(0);
    shell::LockForm(*this);
    LoadDepartmentCombo();
    tlbUser->setRightAdd(On);
    showAccount();
}

void frmSUserRight::LoadUserTree()
{
    treUserRight->removeAll();
    QTreeWidgetItem *root = treUserRight->addNode(nullptr, RootText);
    root->setExpanded(true);
    QList<clsSUser> users;
    if (sysrules::clsBusSUser().QueryALL(users) == 1) {
        for (const clsSUser &user : users)
            treUserRight->addNode(root, user.UserID);
    }
    treUserRight->selectNode(treUserRight->node(treUserRight->nodeCount() > 1 ? 2 : 1));
}

void frmSUserRight::LoadDepartmentCombo()
{
    QList<core::clsSDepartment> departments;
    if (sysrules::clsBusSDepartment().QueryALL(departments) == 1) {
        for (const core::clsSDepartment &department : departments)
            cboDepartment->addItem(department.DepartmentName);
    }
}

void frmSUserRight::showAccount()
{
    m_adding = false;
    QTreeWidgetItem *node = treUserRight->currentItem();
    if (node && node->text(0) != RootText) {
        clsSUser user;
        user.UserID = node->text(0);
        if (sysrules::clsBusSUser().QueryByUserID(user) == 1) {
            txtUserID->setText(user.UserID);
            txtUser->setText(user.User);
            txtUserPassword->clear();
            txtEmploymentDate->setText(user.EmploymentDate.isZero()
                                           ? QString()
                                           : user.EmploymentDate.toText());
            txtUserName->setText(user.UserName);
            core::clsSDepartment department;
            department.DepartmentID = user.DepartmentID;
            if (sysrules::clsBusSDepartment().QueryByID(department) == 1) {
                const int at = cboDepartment->findText(department.DepartmentName);
                cboDepartment->setCurrentIndex(at >= 0 ? at : cboDepartment->count() - 1);
            } else {
                cboDepartment->setCurrentIndex(-1);
            }
            chkStop->setChecked(user.UserStatus != 1);
        }
        cboModule->setCurrentIndex(0);
        LoadRightsGrid(QStringLiteral("A"));
        tlbUser->setRightUpdate(On);
        tlbUser->setRightDelete(On);
    } else {
        shell::ClearForm(*this);
        chkStop->setChecked(false);
        cboModule->setCurrentIndex(0);
        msgUserRight->setMaxRows(0);
        cboDepartment->setCurrentIndex(-1);
        tlbUser->setRightUpdate(Off);
        tlbUser->setRightDelete(Off);
    }
    shell::LockForm(*this);
    chkStop->setEnabled(false);
    m_gridEditing = false;
    cmdSpecialRight->setEnabled(false);
    cmdDataRight->setEnabled(false);
    tlbUser->setRightAdd(On);
    tlbUser->setRightSave(Off);
    tlbUser->setRightNull(Off);
    // The module filter stays usable while viewing.
    cboModule->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    cboModule->setFocusPolicy(Qt::StrongFocus);
    ApplyOwnToolbarRights();
    FitRightsGridColumns();
}

void frmSUserRight::ApplyOwnToolbarRights()
{
    clsSRight own;
    own.UserID = shell::Session::current().userId;
    own.ModuleID = QStringLiteral("Sap001");
    const bool found = sysrules::clsBusSRight().QueryByID(own) == 1;
    const std::pair<qint16, void (toolbar::BandBar::*)(const QString &)> buttons[] = {
        {own.AddRight, &toolbar::BandBar::setRightAdd},
        {own.ModifyRight, &toolbar::BandBar::setRightUpdate},
        {own.DeleteRight, &toolbar::BandBar::setRightDelete},
        {own.QueryRight, &toolbar::BandBar::setRightQuery},
        {own.PrintRight, &toolbar::BandBar::setRightPrint}};
    for (auto [flag, set] : buttons) {
        if (!found || flag != 1)
            (tlbUser->*set)(Off);
    }
}

void frmSUserRight::AddClick()
{
    shell::ClearForm(*this);
    shell::UnlockForm(*this);
    treUserRight->setEnabled(false);
    chkStop->setChecked(false);
    chkStop->setEnabled(true);
    msgUserRight->setMaxRows(0);
    m_gridEditing = true;
    cboDepartment->setCurrentIndex(-1);
    tlbUser->setRightAdd(Off);
    tlbUser->setRightUpdate(Off);
    tlbUser->setRightDelete(Off);
    tlbUser->setRightSave(On);
    tlbUser->setRightNull(On);
    m_adding = true;
    LoadRightsGrid(QStringLiteral("A")); // every module, no rights while adding
    txtUserID->setFocus();
    txtEmploymentDate->setText(shell::GetServerDate().toText());
}

void frmSUserRight::UpdateClick()
{
    shell::UnlockForm(*this);
    treUserRight->setEnabled(false);
    chkStop->setEnabled(true);
    m_gridEditing = true;
    cmdSpecialRight->setEnabled(true);
    cmdDataRight->setEnabled(true);
    tlbUser->setRightAdd(Off);
    tlbUser->setRightUpdate(Off);
    tlbUser->setRightDelete(Off);
    tlbUser->setRightSave(On);
    tlbUser->setRightNull(On);
    txtUserID->selectAll();
    txtUserID->setFocus();
    m_adding = false;
    m_previousUserId = txtUserID->text();
    m_previousUser = txtUser->text();
}

void frmSUserRight::NullClick()
{
    treUserRight->setEnabled(true);
    m_adding = false;
    showAccount();
    treUserRight->setFocus();
}

bool frmSUserRight::refuse(QWidget *field, const QString &message)
{
    say(message);
    field->setFocus();
    return false;
}

bool frmSUserRight::CollectUserAndRights(clsSUser &user, QList<clsSRight> &rows)
{
    if (txtUserID->text().isEmpty())
        return refuse(txtUserID, QStringLiteral("用户ID不能为空，请重新输入！"));
    if (txtUserID->text().size() > 19)
        return refuse(txtUserID, QStringLiteral("用户ID最长不能超过19个字符"));
    user.UserID = txtUserID->text();
    if (txtUser->text().isEmpty())
        return refuse(txtUser, QStringLiteral("用户名不能为空，请重新输入！"));
    if (txtUser->text().size() > 99)
        return refuse(txtUser, QStringLiteral("用户名最长不能超过99个字符"));
    QString login = txtUser->text();
    if ((m_adding || login != m_previousUser) && sysrules::clsBusSUser().QueryUser(login) == 1)
        return refuse(txtUser, QStringLiteral("用户名重复，请重新输入！"));
    user.User = login;
    if (m_adding && txtUserPassword->text().isEmpty())
        return refuse(txtUserPassword, QStringLiteral("用户密码不能为空，请重新输入！"));
    if (txtUserPassword->text().size() > 49)
        return refuse(txtUserPassword, QStringLiteral("用户密码最长不能超过49个字符"));
    user.UserPassword = txtUserPassword->text();
    core::clsSDepartment department;
    department.DepartmentName = cboDepartment->currentText().trimmed();
    if (sysrules::clsBusSDepartment().QueryByName(department) == 1)
        user.DepartmentID = department.DepartmentID;
    if (txtUserName->text().size() > 99)
        return refuse(txtUserName, QStringLiteral("用户姓名最长不能超过99个字符"));
    user.UserName = txtUserName->text().trimmed();
    const QString date = txtEmploymentDate->text().trimmed();
    if (!date.isEmpty() && !qe::OleDate::fromText(date, &user.EmploymentDate))
        return refuse(txtEmploymentDate, QStringLiteral("创建日期必须是日期，请重新输入！"));
    user.UserStatus = chkStop->isChecked() ? 0 : 1;
    for (int row = 1; row <= msgUserRight->maxRows(); ++row) {
        clsSRight rights;
        rights.UserID = txtUserID->text();
        rights.ModuleID = msgUserRight->text(row, ModuleIdCol);
        for (int i = 0; i < int(std::size(flags)); ++i)
            rights.*flags[i] = msgUserRight->text(row, FirstRightCol + i) == Mark ? 1 : 0;
        rows.append(rights);
    }
    return true;
}

void frmSUserRight::SaveClick()
{
    treUserRight->setEnabled(true);
    clsSUser user;
    QList<clsSRight> rows;
    if (!CollectUserAndRights(user, rows))
        return;
    sysrules::clsBusSUser users;
    auto refuseTakenId = [this] {
        say(QStringLiteral("用户ID重复，请重新输入！"));
        txtUserID->selectAll();
        txtUserID->setFocus();
    };
    if (m_adding) {
        const qint16 added = users.AddRecord(user);
        if (added == 2) {
            refuseTakenId();
            return;
        }
        if (added == 1) {
            treUserRight->selectNode(treUserRight->addNode(treUserRight->node(1), user.UserID));
            treUserRight->setFocus();
            writeRightsRows(rows, user.UserID);
        }
        m_adding = false;
    } else {
        QString previous = m_previousUserId;
        const qint16 updated = users.UpdateRecord(user, previous);
        if (updated == 2) {
            refuseTakenId();
            return;
        }
        if (updated == 1) {
            writeRightsRows(rows, m_previousUserId);
            if (user.UserID != m_previousUserId) {
                treUserRight->currentItem()->setText(0, user.UserID);
                QString &current = shell::Session::current().userId;
                if (m_previousUserId == current)
                    current = user.UserID;
                QString newId = user.UserID;
                sysrules::clsBusSSpecRight().UpdateRecord(newId, previous);
            }
            treUserRight->setFocus();
        }
    }
    cboModule->setCurrentIndex(0);
    showAccount();
}

void frmSUserRight::writeRightsRows(QList<clsSRight> &rows, const QString &previousUserId)
{
    sysrules::clsBusSRight rights;
    for (clsSRight &row : rows) {
        clsSRight stored;
        stored.UserID = previousUserId;
        stored.ModuleID = row.ModuleID;
        QString old = previousUserId;
        if (rights.QueryByID(stored) == 1)
            rights.UpdateRecord(row, old);
        else
            rights.AddRecord(row);
    }
}

void frmSUserRight::DeleteClick()
{
    QString id = txtUserID->text();
    if (id.trimmed().toUpper() == QStringLiteral("ADMIN"))
        return;
    if (qe::ui::msgBox(QStringLiteral("您确实需要删除用户") + id + QStringLiteral("吗？"),
                       qe::ui::Buttons::YesNo, qe::ui::Icon::Question, windowTitle())
        != qe::ui::Answer::Yes)
        return;
    if (sysrules::clsBusSUser().DeleteRecord(id) != 1)
        return;
    sysrules::clsBusSRight().DeleteRecord(id);
    sysrules::clsBusSSpecRight().DeleteRecordByUserID(id);
    if (QTreeWidgetItem *node = treUserRight->findText(id); node && node != treUserRight->node(1))
        treUserRight->removeNode(node);
    treUserRight->setFocus();
    showAccount();
}

QString frmSUserRight::userId() const
{
    return txtUserID->text();
}

void frmSUserRight::openGrantWindow(const QString &name)
{
    if (txtUserID->text().isEmpty()) {
        refuse(txtUserID, QStringLiteral("用户ID不能为空，请重新输入！"));
        return;
    }
    // A grant window the user may not run has said so and is gone; this window then stays.
    QWidget *grants = shell::WindowRegistry::instance().window(name);
    if (!grants)
        return;
    grants->show();
    grants->raise();
    grants->activateWindow();
    hide();
}

void frmSUserRight::LoadRightsGrid(const QString &letter)
{
    QList<core::clsSModule> modules;
    if (sysrules::clsBusSModule().QueryALL(modules) != 1) {
        msgUserRight->setMaxRows(0);
        return;
    }
    if (letter != QStringLiteral("A"))
        modules.removeIf([&](const core::clsSModule &m) { return !m.ModuleID.startsWith(letter); });
    msgUserRight->setMaxRows(int(modules.size()));
    const QString userId = treUserRight->currentItem() ? treUserRight->currentItem()->text(0)
                                                       : QString();
    sysrules::clsBusSRight rights;
    for (int row = 1; row <= modules.size(); ++row) {
        const core::clsSModule &module = modules[row - 1];
        msgUserRight->setText(row, ModuleIdCol, module.ModuleID);
        msgUserRight->setText(row, ModuleNameCol, module.ModuleName);
        for (int col = AllCol; col <= LastRightCol; ++col)
            msgUserRight->setText(row, col, QString());
        if (m_adding)
            continue;
        clsSRight stored;
        stored.UserID = userId;
        stored.ModuleID = module.ModuleID;
        if (rights.QueryByID(stored) != 1)
            continue;
        for (int i = 0; i < int(std::size(flags)); ++i)
            msgUserRight->setText(row, FirstRightCol + i, stored.*flags[i] == 1 ? Mark : QString());
        markAllRightsColumn(row);
    }
}

void frmSUserRight::moduleFilterClick()
{
    const int at = std::max(cboModule->currentIndex(), 0);
    LoadRightsGrid(QString(QLatin1Char(moduleFilter[at].letter)));
}

void frmSUserRight::markAllRightsColumn(int row)
{
    bool all = true;
    for (int col = FirstRightCol; col <= LastRightCol; ++col)
        all = all && msgUserRight->text(row, col) == Mark;
    msgUserRight->setText(row, AllCol, all ? Mark : QString());
}

void frmSUserRight::rightsClick(int col, int row)
{
    if (!m_gridEditing)
        return;
    auto &g = *msgUserRight;
    auto toggle = [&](int r, int c) { g.setText(r, c, g.text(r, c) == Mark ? QString() : Mark); };
    if (row == 0) {
        for (int r = 1; r <= g.maxRows(); ++r) {
            if (col == AllCol) {
                for (int c = AllCol; c <= LastRightCol; ++c)
                    g.setText(r, c, Mark);
            } else if (col >= FirstRightCol && col <= LastRightCol) {
                toggle(r, col);
            }
        }
        return;
    }
    if (col < AllCol || row > g.maxRows())
        return;
    toggle(row, col);
    if (col == AllCol) {
        const QString all = g.text(row, AllCol);
        for (int c = FirstRightCol; c <= LastRightCol; ++c)
            g.setText(row, c, all);
    }
    markAllRightsColumn(row);
}

void frmSUserRight::FitRightsGridColumns()
{
    msgUserRight->fitColumnsToContent();
}

} // namespace sysapp
