#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace salesapp {

// "销售-客户代号查询": a plain finder of a customer number by number and full name, for the
// windows that filter by customer. It opens with the filter of its last confirmed search (and
// that search's result), and lists only the customers the user may see under the customer
// data rights.
class frmQueryCustNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryCustNo(QWidget *parent = nullptr);

    // The caller's text box that takes the chosen customer number.
    void setTextInput(QLineEdit &box) { setTarget(frame::TextBoxTarget{&box}); }

    void QueryCust();

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;

    QLineEdit *txtCustNo;
    QLineEdit *txtCustName;
    QPushButton *cmdQuery;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace salesapp
