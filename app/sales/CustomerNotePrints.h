#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "样品/模具制作通知单": the sample and mould notices of a period, a range of customers, a
// sample type, a purpose and a range of sample numbers, with the purpose and mould options
// as tick boxes.
class FrmQueryBSample1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBSample1(QWidget *parent = nullptr);
};

// "样品记录表": the list of the samples of a period, a range of customers, a type and a purpose.
class FrmQueryBSample2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBSample2(QWidget *parent = nullptr);
};

// "客户满意度（依单号）": filled-in satisfaction surveys of a range of survey numbers, the three
// ratings as tick boxes.
class FrmQueryBCstudy1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBCstudy1(QWidget *parent = nullptr);
};

// "客户满意度（依其它）": the blank survey form under the company's names.
class FrmQueryBCstudy2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBCstudy2(QWidget *parent = nullptr);
};

// "客户资料（依地区）": the customers of a country, province and city, by region; a picked
// country lists its provinces, a picked province its cities.
class FrmQueryBCustom2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBCustom2(QWidget *parent = nullptr);
};

} // namespace salesapp
