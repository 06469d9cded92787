#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QLineEdit;

namespace stockapp {

// "物料盘点卡": count cards of the items in a range of numbers, with the count date typed
// written on them.
class FrmQueryWCheck2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryWCheck2(QWidget *parent = nullptr);

    qe::db::Statement reportStatement() const;
    void cmdPrint_Click();

protected:
    void Form_Load() override;

private:
    QLineEdit *StarDate;
    QLineEdit *txtCustStat;
    QLineEdit *txtCustEnd;
};

} // namespace stockapp
