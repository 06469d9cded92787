#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace stockapp {

// "出货单（依送货方式）": the shipping lines of a period, narrowed by item number, item name and
// delivery mode, each with the totals of its delivery mode.
class FrmQueryWout2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryWout2(QWidget *parent = nullptr);

    void cmdPrint_Click();

private:
    void Form_Load() override;

    qe::widgets::DateEdit *StarDate;
    qe::widgets::DateEdit *EndDate;
    QLineEdit *txtItemStar;
    QLineEdit *txtItemEnd;
    QLineEdit *txtCustStat;
    QLineEdit *txtCustEnd;
    QComboBox *SendMode;
};

} // namespace stockapp
