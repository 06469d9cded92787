#pragma once

#include "app/frame/FormWindow.h"

class QLineEdit;

namespace sysapp {

// "系统—公司资料": the data of the company that runs the system, the one row of T_SCompany,
// in ten text boxes. Printed reports take their heading from it. The boxes are read-only
// while viewing; Add is offered only while there is no company row, Update and Delete only
// while there is one.
class frmSCompany : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmSCompany(QWidget *parent = nullptr);

    QLineEdit &box(const QString &name) const { return field<QLineEdit>(name); }

    void DeleteClick() override;
};

} // namespace sysapp
