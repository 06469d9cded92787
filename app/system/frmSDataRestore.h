#pragma once

#include "app/frame/FunctionWindow.h"

class QProgressBar;
class QPushButton;

namespace sysapp {

class RestoreRun;

// "系统-数据恢复": loads a backup file into the company's databases with the server's client
// tool, after the user has confirmed it. The file loads into new databases first and takes
// the company's place only once it has loaded whole.
class frmSDataRestore : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmSDataRestore(QWidget *parent = nullptr);

    void cmdRestore_Click();
    bool isRestoring() const;

Q_SIGNALS:
    void restoreEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *cmdRestore;
    QProgressBar *pgbRestore;
    RestoreRun *m_restore = nullptr;
};

} // namespace sysapp
