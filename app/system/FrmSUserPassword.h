#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;

namespace sysapp {

// "系统－用户密码": the logged-in user changes his own password. Open to every user; no
// toolbar and no usage-log row. The old password is checked against the stored hash, and the
// new one is stored only as a fresh salted hash.
class FrmSUserPassword : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmSUserPassword(QWidget *parent = nullptr);

    // The checks before a save, in their order; a refusal shows its message and gives false.
    bool CheckPassword();

private:
    void Form_Load() override;
    void CmdSaveClick();

    QLineEdit *txtUserid;
    QLineEdit *txtOldpassword;
    QLineEdit *txtNewpassword;
    QLineEdit *txtAginpassword;
};

} // namespace sysapp
