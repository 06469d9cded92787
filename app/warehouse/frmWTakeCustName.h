#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace stockapp {

// "查询-客户简称查询": lists customers by code and short name and writes the chosen short name
// into its caller's box. Only the customers the user may see under the customer data rights
// are listed.
class frmWTakeCustName : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmWTakeCustName(QWidget *parent = nullptr);

    // Shows the finder modal for the caller, writing into the box.
    static void pickInto(QLineEdit &box, QWidget &caller);

    void cmdQuery_Click();

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;

    QLineEdit *txtCustNo;
    QLineEdit *txtCustName;
};

} // namespace stockapp
