/*
 * Lets the logged-in account replace its stored password once the old one has been proved. The
 * user id is taken from the session and not from the read-only box, so the displayed text has no
 * part in which row is read or written. Saving runs the checks first and writes only when they all
 * pass: empty boxes, the account's row, the old password, then the two new entries against each
 * other. The first failed check shows its message and leaves the window open with what was typed.
 */
#include "FrmSUserPassword.h"

#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/settings/PasswordHash.h"
#include "platform/widgets/StarMask.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sysapp {

namespace {

// Gives false after the message, so that a check can report and fail in one return statement.
bool refuse(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
    return false;
}

} // namespace

FrmSUserPassword::FrmSUserPassword(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmSUserPassword"),
                      .caption = QStringLiteral("系统－用户密码"),
                      .opensForEveryUser = true},
                     parent),
      txtUserid(new QLineEdit(this)), txtOldpassword(new QLineEdit(this)),
      txtNewpassword(new QLineEdit(this)), txtAginpassword(new QLineEdit(this))
{
    auto *form = new QFormLayout;
    txtUserid->setObjectName(QStringLiteral("txtUserid"));
    txtUserid->setReadOnly(true);
    auto *lblUserid = new QLabel(QStringLiteral("用户ID："), this);
    lblUserid->setObjectName(QStringLiteral("lblUserid"));
    form->addRow(lblUserid, txtUserid);
    const struct {
        QLineEdit *box;
        const char *name;
        const char *label;
    } passwordBoxes[] = {{txtOldpassword, "txtOldpassword", "旧密码："},
                         {txtNewpassword, "txtNewpassword", "新密码："},
                         {txtAginpassword, "txtAginpassword", "确   认："}};
    for (const auto &p : passwordBoxes) {
        p.box->setObjectName(QString::fromLatin1(p.name));
        qe::widgets::maskWithStars(*p.box);
        form->addRow(QString::fromUtf8(p.label), p.box);
    }
    auto *CmdSave = new QPushButton(QStringLiteral("Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    auto *CmdExit = new QPushButton(QStringLiteral("Exit"), this);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(320, 180);

    // The check and the save show their errors with the critical icon.
    handle(CmdSave, &QPushButton::clicked, [this] { CmdSaveClick(); }, {qe::ui::Icon::Critical});
    handle(CmdExit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmSUserPassword::Form_Load()
{
    txtUserid->setText(shell::Session::current().userId);
    for (QLineEdit *box : {txtOldpassword, txtNewpassword, txtAginpassword})
        box->clear();
}

bool FrmSUserPassword::CheckPassword()
{
    // Stops at the first box that is empty or holds only blanks, and puts the focus there before
    // the message appears.
    for (QLineEdit *box : {txtOldpassword, txtNewpassword, txtAginpassword}) {
        if (box->text().trimmed().isEmpty()) {
            box->setFocus();
            return refuse(QStringLiteral("内容不能为空"));
        }
    }
    const QString userId = shell::Session::current().userId;
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {QStringLiteral("select F_UserID, F_UserPassword from T_SUser where F_UserID = ?"),
         {userId}});
    // The rows are counted so that a missing id and a duplicate one get messages of their own.
    // stored keeps the last row read and is used only when exactly one was found.
    int found = 0;
    QString stored;
    while (rows.next()) {
        ++found;
        stored = rows.value(1).toString();
    }
    const QString account = QStringLiteral("Userid:") + userId;
    if (found == 0)
        return refuse(account + QStringLiteral("不存在"));
    if (found > 1)
        return refuse(account + QStringLiteral("重复"));
    // The entries are trimmed here and again on saving, so blanks at the ends do not count: " ab1
    // " and "ab1" are the same password.
    if (!qe::settings::passwordMatches(stored, txtOldpassword->text().trimmed()))
        return refuse(account + QStringLiteral("旧密码错误"));
    // This comparison comes last, so a wrong old password is reported before a mismatch of the new
    // entries.
    if (txtAginpassword->text().trimmed() != txtNewpassword->text().trimmed())
        return refuse(QStringLiteral("新密码和确认密码不一致"));
    return true;
}

void FrmSUserPassword::CmdSaveClick()
{
    if (!CheckPassword())
        return;
    // The hash is made from the same trimmed text that was compared. An exception from the update
    // skips the lines below, so the success message and the closing follow only a statement that
    // returned.
    qe::db::Connection::ofThread().exec(
        {QStringLiteral("update T_SUser set F_UserPassword = ? where F_UserID = ?"),
         {qe::settings::hashPassword(txtNewpassword->text().trimmed()),
          shell::Session::current().userId}});
    say(QStringLiteral("密码修改成功"));
    close();
}

} // namespace sysapp
