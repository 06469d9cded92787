#pragma once

#include "BackupSchedule.h"
#include "app/frame/FunctionWindow.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace sysapp {

class BackupRun;

// "系统-数据备份": a backup of the whole database (with its picture twin) or of one table,
// made now with the server's dump tool into a folder of this workstation, and the three lists
// of scheduled backups (daily, weekly, monthly) kept in config.ini, each saved kind a task of
// this system's scheduler.
class frmSDataBackup : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmSDataBackup(QWidget *parent = nullptr);
    ~frmSDataBackup() override;

    void cmdBackup_Click();
    // The three kinds' buttons: 增加, 删除, 选择备份路径, 保存.
    void addRow(ScheduleKind kind);
    void deleteMarkedRows(ScheduleKind kind);
    void choosePath(ScheduleKind kind);
    void saveSchedule(ScheduleKind kind);
    void cmdExport_Click();
    void cmdImport_Click();

    qe::widgets::Grid &scheduleGrid(ScheduleKind kind) const;
    QLabel &pathLabel(ScheduleKind kind) const;
    bool isBackingUp() const;

Q_SIGNALS:
    // The manual backup has ended, well or not.
    void backupEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load() override;
    void LoadScheduleLists();
    void FillRowContentList(ScheduleKind kind, int row);
    // The row as the kind's columns hold it.
    ScheduleRow rowOf(ScheduleKind kind, int row) const;
    void sayHere(const QString &text) const;

    struct KindControls;
    QList<KindControls> m_kinds;
    QStringList m_tables; // the company database's tables at load: the backup content list
    QComboBox *cboSelBak;
    QPushButton *cmdBackup;
    QProgressBar *bakBar;
    BackupRun *m_backup = nullptr;
};

} // namespace sysapp
