#pragma once

#include "ParameterQueryWindow.h"

namespace priceapp {

// "系统价格": every item's latest price, from the newest of its purchase orders, cost
// estimates and goods receipts, the latest date winning. It runs as it opens.
class FrmASystemPrice : public ParameterQueryWindow {
    Q_OBJECT
public:
    explicit FrmASystemPrice(QWidget *parent = nullptr);

protected:
    std::optional<qe::db::Statement> statement() override;
};

// "系统成本": the moving-average stock price of each item at each place, by an item prefix and
// a place.
class FrmASysStockPrice : public ParameterQueryWindow {
    Q_OBJECT
public:
    explicit FrmASysStockPrice(QWidget *parent = nullptr);

protected:
    std::optional<qe::db::Statement> statement() override;
};

// "物料可用量": for one place, each item's stock there plus its open supply less its open
// demand, every term in a column of its own. "查询" brings the criteria back.
class FrmAMrp : public ParameterQueryWindow {
    Q_OBJECT
public:
    explicit FrmAMrp(QWidget *parent = nullptr);

protected:
    // The four lists are the values the items and the stock rows hold.
    void Form_Load() override;
    std::optional<qe::db::Statement> statement() override;
};

} // namespace priceapp
