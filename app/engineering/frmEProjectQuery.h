#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace engapp {

// "工程-BOM工单-查询": the products that have an engineering sheet, found by number, type, name,
// specification and customer name; "确定" selects the product in the engineering-sheet
// window, which shows it when it comes back.
class frmEProjectQuery : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmEProjectQuery(QWidget *parent = nullptr);

    void cmdquery_Click();
    void cmdok_Click();

protected:
    frame::Pick chosenRow() const override { return {}; }

private:
    QLineEdit *txtItemNo;
    QLineEdit *txtChildType;
    QLineEdit *txtItemName;
    QLineEdit *txtItemdesc;
    QLineEdit *txtCustName;
};

} // namespace engapp
