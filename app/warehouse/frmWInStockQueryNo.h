#pragma once

#include "app/frame/PickerWindow.h"

namespace stockapp {

// "仓库-入库单-部门厂商编号查询": the departments (own production) or the outsourcing
// processors or purchase suppliers (within the user's supplier data rights) a stock-in note
// may name as its deliverer; a double-click writes the number into the caller's box.
class frmWInStockQueryNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmWInStockQueryNo(QWidget *parent = nullptr);

    // The deliverers of a stock-in kind (1 departments, 2 processors, 3 purchase suppliers)
    // into the list, and the box that takes the chosen number; the list is read once, when
    // the window opens.
    void listFor(int kind, QLineEdit &box, QLineEdit *nameBox = nullptr);

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override {}

    bool m_listed = false;
};

} // namespace stockapp
