#pragma once

#include "app/frame/FunctionWindow.h"

#include <QTimer>

namespace commonapp {

// "消息警报": the user's alerts (t_alert) that have matching records now, evaluated at once and
// every minute while the window is open; a click on an alert lists its records, and a
// double-click on a record opens the window that handles it at that record.
class FrmAlog : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAlog(QWidget *parent = nullptr);

    qe::widgets::Grid &spdzb() const { return *m_alerts; }
    qe::widgets::Grid &spdmx() const { return *m_records; }
    // One pass over every alert: each whose detail and title queries find rows is listed.
    void refresh();
    // Lists the records of the active alert.
    void showRecords();
    // Opens the active alert's window at the record of that row.
    void openRecord(int row);
    // Whether the alerts are evaluated again every minute.
    bool evaluatesEveryMinute() const { return m_timer.isActive(); }

private:
    void Form_Load() override;

    qe::widgets::Grid *m_alerts;
    qe::widgets::Grid *m_records;
    QTimer m_timer;
};

} // namespace commonapp
