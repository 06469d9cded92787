#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/shell/GrossProfit.h"

class QComboBox;
class QRadioButton;

namespace commonapp {

// "毛利": the gross profit of every line of a sales document, its cost from the document or
// from stock, its margin on the sales price or on the cost as the user chooses.
class FrmAGrossProfit : public frame::FunctionWindow, public shell::ShowsGrossProfit {
    Q_OBJECT
public:
    explicit FrmAGrossProfit(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *gridProfit; }
    QRadioButton &onSalePrice() const { return *Opt1; }
    QRadioButton &onCost() const { return *Opt2; }
    void showRows(const QString &sourceLabel, const QList<shell::GrossProfitRow> &rows) override;
    // The profit of every row, and its margin on the sales price (Opt1) or on the cost (Opt2);
    // a row whose divisor is 0 keeps the margin it had.
    void computeProfits();

private:
    QComboBox *cboPriceList;
    qe::widgets::Grid *gridProfit;
    QRadioButton *Opt1;
    QRadioButton *Opt2;
};

} // namespace commonapp
