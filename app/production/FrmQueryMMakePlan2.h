#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;

namespace prodapp {

// "生产指令单": previews one manufacturing notice as the shop floor's instruction sheet: the
// notice with its product, customer, sales order and inspection items, and the product's two
// pictures, which the template reads from the files of pictureFile.
class FrmQueryMMakePlan2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryMMakePlan2(QWidget *parent = nullptr);

    QLineEdit &txtProdStat() const { return *m_number; }
    void cmdprint_Click();
    // Where the print leaves the product's picture 1 or 2 for the template.
    static QString pictureFile(int number);

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *m_number;
};

} // namespace prodapp
