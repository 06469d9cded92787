#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "报价单（依单号）": the quotations of a range of numbers, starting at the quotation the
// quotation window shows.
class FrmQueryBPrice1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBPrice1(QWidget *parent = nullptr);
};

// "报价单（依其它）": the quotations of a range of customer names (as the customer master names
// them), an item type and an item specification; the range starts at the customer the
// quotation window shows.
class FrmQueryBPrice2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBPrice2(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace salesapp
