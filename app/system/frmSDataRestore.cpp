#include "frmSDataRestore.h"

#include "DatabaseTools.h"
#include "platform/ui/FileDialogs.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace sysapp {

frmSDataRestore::frmSDataRestore(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("frmSDataRestore"),
                      .caption = QStringLiteral("系统-数据恢复"),
                      .logCode = QStringLiteral("Sap011"),
                      .centred = true},
                     parent),
      cmdRestore(new QPushButton(QStringLiteral("立即恢复"))), pgbRestore(new QProgressBar)
{
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    pgbRestore->setObjectName(QStringLiteral("pgbRestore"));
    pgbRestore->setRange(1, 100);
    pgbRestore->setValue(1);
    // The advice for a load refused on the dump's table locks holds for the staged restore too.
    auto *lblTip = new QLabel(QStringLiteral(
        "提示：使用本功能前，建议先用数据备份功能再做两个备份！注意：如果恢复失败； 打开备份文件，"
        "LOCK TABLES  替换为 -- LOCK TABLES  ;UNLOCK TABLES 替换为 -- UNLOCK TABLES"));
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setWordWrap(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(cmdRestore, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("恢复进度")), 1, 0);
    layout->addWidget(pgbRestore, 1, 1, 1, 2);
    layout->addWidget(lblTip, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    resize(460, 170);
    // The restore's unforeseen errors show with the critical icon under the program's title.
    handle(cmdRestore, &QPushButton::clicked, [this](bool) { cmdRestore_Click(); },
           ErrorBox::critical(qe::ui::appTitle()));
}

// A restore once begun runs to its end, as 立即恢复 waits for it: closing the window (also by
// 关闭所有 or 退出) waits for the load and its switch before the window goes.
void frmSDataRestore::closeEvent(QCloseEvent *event)
{
    if (isRestoring())
        m_restore->waitForEnd();
    FunctionWindow::closeEvent(event);
}

bool frmSDataRestore::isRestoring() const
{
    return m_restore && m_restore->isRunning();
}

void frmSDataRestore::cmdRestore_Click()
{
    if (isRestoring())
        return;
    const QString file = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Open, .filter = QStringLiteral("*.bak")});
    // A cancelled dialog is the click's error: its description is shown and nothing runs.
    if (file.isEmpty()) {
        qe::ui::msgBox(qe::ui::cancelledDialogText(), qe::ui::Buttons::Ok, qe::ui::Icon::Critical,
                       qe::ui::appTitle());
        return;
    }
    if (!QFileInfo::exists(file)) {
        qe::ui::msgBox(QStringLiteral("文件不存在！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, windowTitle());
        return;
    }
    const QString question = QStringLiteral("您确定要使用\"%1\"来恢复数据库吗（此过程不可逆！）？")
                                 .arg(QFileInfo(file).absoluteFilePath());
    if (qe::ui::msgBox(question, qe::ui::Buttons::YesNo, qe::ui::Icon::Question, windowTitle()) !=
        qe::ui::Answer::Yes)
        return;
    delete m_restore;
    m_restore = new RestoreRun(this);
    connect(m_restore, &RestoreRun::finished, this, [this](const QString &error) {
        pgbRestore->setValue(100);
        cmdRestore->setEnabled(true);
        if (error.isEmpty())
            restartUsageLog(); // the restored log holds no row of this opening
        else
            qe::ui::msgBox(QStringLiteral("恢复失败，数据库未做任何改变：") + error,
                           qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
        Q_EMIT restoreEnded();
    });
    pgbRestore->setValue(30);
    m_restore->start(file);
    cmdRestore->setEnabled(false);
}

} // namespace sysapp
