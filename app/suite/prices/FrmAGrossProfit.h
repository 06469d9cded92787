#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QRadioButton;

namespace priceapp {

// "毛利": the gross profit of each line of a sales document against its cost. The opener
// writes each line's product, cost currency and cost, net sales price in local currency and
// quantity; the window works out each line's profit and its rate over the sales price (Opt1)
// or over the cost (Opt2).
class FrmAGrossProfit : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAGrossProfit(QWidget *parent = nullptr);

    qe::widgets::Grid &gridProfit() const { return *m_grid; }
    QComboBox &cboPriceList() const { return *m_basis; }

    // The document's lines, seven texts each (code, name, specification, currency, cost,
    // price, quantity), under the cost basis "项目成本" or "系统成本", which the user cannot
    // change; the two profit columns follow the chosen option.
    void fill(const QString &basis, const QList<QStringList> &lines);
    void Opt1_Click();
    void Opt2_Click();

private:
    // Profit and rate of every row; a rate over a zero keeps what its cell showed.
    void compute(bool overSales);

    qe::widgets::Grid *m_grid;
    QComboBox *m_basis;
    QRadioButton *m_overSales;
};

} // namespace priceapp
