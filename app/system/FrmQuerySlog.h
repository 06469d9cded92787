#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QPushButton;

namespace qe::widgets {
class DateEdit;
}

namespace sysapp {

// "系统日记": the usage-log report. A range of days and, where given, a login name and a
// window name choose the entries; each preview opens a window of its own.
class FrmQuerySlog : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQuerySlog(QWidget *parent = nullptr);

    qe::widgets::DateEdit &StarDate() const { return *m_starDate; }
    qe::widgets::DateEdit &EndDate() const { return *m_endDate; }
    QComboBox &txtuser() const { return *m_user; }
    QComboBox &txtmodule() const { return *m_module; }
    QPushButton &cmdPrint() const { return *m_print; }

private:
    void Form_Load() override;
    void cmdPrint_Click();

    qe::widgets::DateEdit *m_starDate;
    qe::widgets::DateEdit *m_endDate;
    QComboBox *m_user;
    QComboBox *m_module;
    QPushButton *m_print;
};

} // namespace sysapp
