#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

// The login window "系统—用户登录": the login name and password, and behind 切换公司 the
// database server, database, database user and password, each list with its history from
// my.ini. A good login fills the session, shows the navigator, unlocks the main window and
// starts the stock check; the window then goes. The account password is only checked, never
// written anywhere; the database password goes to my.ini sealed.
class frmSUser : public QWidget {
    Q_OBJECT
public:
    // The login window, made and filled from my.ini when it is not loaded, shown centred.
    static frmSUser &show();
    // The loaded login window, or nullptr.
    static frmSUser *loaded();
    ~frmSUser() override;

    // The screen lock: the login name cannot be changed and the company cannot be switched.
    void lockToUser();
    // Makes the server fields visible (the navigator's change of company).
    void showServerFields();

    // The login; true when it passed.
    bool cmdSLogon_Click();
    // Unloads every window of the program, then this one.
    void cmdScancel_Click();
    void CmdChangeCompany_Click();

private:
    frmSUser();
    void fillFromMyIni();
    void rememberInMyIni();
    QList<QWidget *> serverFields() const;

    QComboBox *m_user = nullptr;       // txtSUser
    QLineEdit *m_password = nullptr;   // txtSPassword
    QComboBox *m_server = nullptr;     // txtServerIPAdd
    QComboBox *m_database = nullptr;   // txtServerID
    QLineEdit *m_dbUser = nullptr;     // UID
    QLineEdit *m_dbPassword = nullptr; // PWD
    QLabel *m_picture = nullptr;       // Picture1
    QPushButton *m_changeCompany = nullptr;
    QList<QWidget *> m_serverFields;
};

} // namespace shell
