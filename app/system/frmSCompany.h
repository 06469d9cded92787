#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;

namespace toolbar {
class BandBar3;
}

namespace sysapp {

// "系统—公司资料": the data of the company that runs the system, the one row of T_SCompany,
// in ten text boxes. Printed reports take their heading from it. The boxes are read-only
// while viewing; Add is offered only while there is no company row, Update and Delete only
// while there is one.
class frmSCompany : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmSCompany(QWidget *parent = nullptr);

    toolbar::BandBar3 &bar() const { return *tlbSCompany; }
    frame::WindowMode windowMode() const { return m_mode; }
    // The text box of a record property's column, by the box's name.
    QLineEdit &box(const QString &name) const;

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();

private:
    void Form_Load() override;
    void LoadCompany();
    // The single-row rule: no company name, no Update or Delete; a name, no Add.
    void SingleRowRule();
    void beginEditing(frame::WindowMode mode);

    toolbar::BandBar3 *tlbSCompany;
    frame::WindowMode m_mode = frame::WindowMode::Viewing;
};

} // namespace sysapp
