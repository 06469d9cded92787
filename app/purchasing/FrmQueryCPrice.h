#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/frame/PrintParameterWindow.h"

class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace purchapp {

// "供应商报价": the lines of the supplier quotations of a date range, narrowed to a range of
// suppliers and of items. It starts at this month and the supplier the quotation window shows.
class FrmQueryCPrice : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryCPrice(QWidget *parent = nullptr);

    QLineEdit &box(const QString &name) const;
    qe::widgets::DateEdit &date(const QString &name) const;
    qe::db::Statement reportStatement() const;
    void cmdPrint_Click();

protected:
    void Form_Load() override;
};

// "供应商历史报价明细": the price history of a range of suppliers.
class FrmQueryCProPrice : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryCProPrice(QWidget *parent = nullptr);
};

// "物料历史报价明细": the price history of a range of items, by supplier.
class FrmQueryCItemPrice : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryCItemPrice(QWidget *parent = nullptr);
};

} // namespace purchapp
