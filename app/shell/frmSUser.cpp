#include "frmSUser.h"

#include "HandlerTrap.h"

#include "MDIMain.h"
#include "Session.h"
#include "SharedProcedures.h"
#include "WindowRegistry.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/settings/MyIni.h"
#include "platform/settings/SettingsError.h"
#include "platform/ui/MessageBox.h"
#include "rules/system/clsBusSUser.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

using qe::settings::MyIni;

namespace {

QPointer<frmSUser> g_login;

// A my.ini history list: the values under key1, key2, ... up to the first empty one.
QStringList history(const QString &section)
{
    QStringList values;
    for (int i = 1;; ++i) {
        const QString v = MyIni::value(section, QStringLiteral("key%1").arg(i));
        if (v.isEmpty())
            return values;
        values << v;
    }
}

// Adds a value to the end of a history list unless the list holds it.
void remember(const QString &section, const QString &value)
{
    const QStringList values = history(section);
    if (value.isEmpty() || values.contains(value))
        return;
    MyIni::setValue(section, value, QStringLiteral("key%1").arg(values.size() + 1));
}

QComboBox *historyList(const char *name)
{
    auto *list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    qe::widgets::allowTyping(*list);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

QLineEdit *field(const char *name, bool secret)
{
    auto *line = new QLineEdit;
    line->setObjectName(QString::fromLatin1(name));
    if (secret)
        line->setEchoMode(QLineEdit::Password);
    return line;
}

QLabel *label(const char *name, const QString &caption)
{
    auto *l = new QLabel(caption);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

void info(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

// Keeps a list box's text as it stands: no typing, no arrow or page key, no wheel and no
// click picks another entry; Tab still moves on.
class KeepsItsText : public QObject {
public:
    explicit KeepsItsText(QComboBox &box) : QObject(&box)
    {
        box.installEventFilter(this);
        box.lineEdit()->installEventFilter(this);
        box.setAttribute(Qt::WA_TransparentForMouseEvents, true);
        box.lineEdit()->setReadOnly(true);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        case QEvent::Wheel:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

frmSUser &frmSUser::show()
{
    if (!g_login) {
        g_login = new frmSUser;
        g_login->fillFromMyIni();
        g_login->adjustSize();
        SetFroms(*g_login);
    }
    g_login->QWidget::show();
    return *g_login;
}

frmSUser *frmSUser::loaded()
{
    return g_login.data();
}

frmSUser::frmSUser()
{
    setObjectName(QStringLiteral("frmSUser"));
    setWindowTitle(QStringLiteral("系统—用户登录"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_picture = label("Picture1", QStringLiteral("QuennickERP 标准版"));
    QFont big = m_picture->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    m_picture->setFont(big);
    m_picture->setAlignment(Qt::AlignCenter);
    auto *tips = label("lblTips", QString());
    tips->hide();

    m_user = historyList("txtSUser");
    m_password = field("txtSPassword", true);
    m_server = historyList("txtServerIPAdd");
    m_database = historyList("txtServerID");
    m_dbUser = field("UID", false);
    m_dbPassword = field("PWD", true);

    auto *form = new QFormLayout;
    form->addRow(label("lblUser", QStringLiteral("用户名")), m_user);
    form->addRow(label("lblPassword", QStringLiteral("密码")), m_password);
    QLabel *server = label("lblServer", QStringLiteral("服务器"));
    QLabel *database = label("lblDB", QStringLiteral("数据库"));
    QLabel *dbUser = label("Label1", QStringLiteral("服务用户"));
    QLabel *dbPassword = label("Label2", QStringLiteral("服务口令"));
    form->addRow(server, m_server);
    form->addRow(database, m_database);
    form->addRow(dbUser, m_dbUser);
    form->addRow(dbPassword, m_dbPassword);
    m_serverFields = {server, database, m_server, m_database, dbUser, dbPassword, m_dbUser,
                      m_dbPassword};
    for (QWidget *w : std::as_const(m_serverFields))
        w->hide();

    auto *logon = new QPushButton(QStringLiteral("登录"));
    logon->setObjectName(QStringLiteral("cmdSLogon"));
    logon->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"));
    cancel->setObjectName(QStringLiteral("cmdScancel"));
    m_changeCompany = new QPushButton(QStringLiteral("切换公司"));
    m_changeCompany->setObjectName(QStringLiteral("CmdChangeCompany"));
    connectTrapped(logon, &QPushButton::clicked, this, [this](bool) { cmdSLogon_Click(); });
    // Enter in the password box logs on, as the default button would in a dialog.
    connectTrapped(m_password, &QLineEdit::returnPressed, this, [this] { cmdSLogon_Click(); });
    connectTrapped(cancel, &QPushButton::clicked, this, [this](bool) { cmdScancel_Click(); });
    connectTrapped(m_changeCompany, &QPushButton::clicked, this,
                   [this](bool) { CmdChangeCompany_Click(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_changeCompany);
    buttons->addStretch();
    buttons->addWidget(logon);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture);
    layout->addWidget(tips);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // As large as its fields and no larger: a dialog of fixed size gets no resize bar from the
    // window manager, and it grows by itself when the server fields are shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(360);
}

frmSUser::~frmSUser() = default;

void frmSUser::fillFromMyIni()
{
    m_user->addItems(history(QStringLiteral("namelist")));
    m_server->addItems(history(QStringLiteral("serverIPlist")));
    m_database->addItems(history(QStringLiteral("servernamelist")));
    m_user->setEditText(MyIni::value(QStringLiteral("name")));
    // The remembered name stands selected, so a clerk who types another replaces it.
    m_user->lineEdit()->selectAll();
    m_server->setEditText(MyIni::value(QStringLiteral("serverIP")));
    m_database->setEditText(MyIni::value(QStringLiteral("servername")));
    m_dbUser->setText(MyIni::value(QStringLiteral("serverUID")));
    try {
        m_dbPassword->setText(MyIni::password());
    } catch (const qe::settings::SettingsError &e) {
        info(e.text());
    }
}

QList<QWidget *> frmSUser::serverFields() const
{
    return m_serverFields;
}

void frmSUser::CmdChangeCompany_Click()
{
    for (QWidget *w : serverFields())
        w->setVisible(!w->isVisibleTo(this));
    m_picture->hide();
    adjustSize();
}

void frmSUser::showServerFields()
{
    for (QWidget *w : serverFields())
        w->setVisible(true);
    adjustSize();
}

void frmSUser::lockToUser()
{
    m_user->setEnabled(true);
    if (!m_user->property("keepsItsText").toBool()) {
        m_user->setProperty("keepsItsText", true);
        new KeepsItsText(*m_user);
    }
    m_changeCompany->setEnabled(false);
    m_password->clear();
    m_password->setFocus();
}

void frmSUser::rememberInMyIni()
{
    const QString name = m_user->currentText().trimmed();
    const QString server = m_server->currentText().trimmed();
    const QString database = m_database->currentText().trimmed();
    MyIni::setValue(QStringLiteral("name"), name);
    MyIni::setValue(QStringLiteral("serverIP"), server);
    MyIni::setValue(QStringLiteral("servername"), database);
    MyIni::setValue(QStringLiteral("serverUID"), m_dbUser->text().trimmed());
    MyIni::setPassword(m_dbPassword->text().trimmed());
    remember(QStringLiteral("namelist"), name);
    remember(QStringLiteral("serverIPlist"), server);
    remember(QStringLiteral("servernamelist"), database);
}

bool frmSUser::cmdSLogon_Click()
{
    core::clsSUser account;
    account.User = m_user->currentText().trimmed();
    account.UserPassword = m_password->text();
    qint16 passed = 0;
    try {
        rememberInMyIni();
        // The next statement connects with what was typed.
        qe::db::Connection::closeThreadConnections();
        sysrules::clsBusSUser users;
        passed = users.Query(account);
    } catch (const qe::settings::SettingsError &e) {
        info(e.text());
        return false;
    } catch (const qe::db::DbError &e) {
        info(e.text());
        return false;
    }
    account.UserPassword.clear();
    if (passed != 1) {
        info(QStringLiteral("该用户不存在，或密码错误！"));
        return false;
    }
    if (account.UserStatus != 1) {
        info(QStringLiteral("该用户已被停用，请输入新的帐号！"));
        return false;
    }
    m_password->clear();

    Session &session = Session::current();
    session.userId = account.UserID;
    session.userName = account.UserName;
    session.loginName = account.User;
    session.departmentId = account.DepartmentID;
    session.localIp = GetLocalIP();
    session.serverIp = m_server->currentText().trimmed();
    session.databaseName = m_database->currentText().trimmed();
    session.dbUserId = m_dbUser->text().trimmed();

    if (MDIMain *main = MDIMain::current()) {
        main->mnuMainMenu_Click();
        main->LockScreen(true);
        main->startStockCheck();
    }
    close();
    return true;
}

void frmSUser::cmdScancel_Click()
{
    if (MDIMain *main = MDIMain::current()) {
        main->mnuCloseAll_Click();
        main->close();
    }
    close();
}

} // namespace shell
