#pragma once

#include "app/suite/setup/SetupGridWindow.h"

namespace priceapp {

// "价格清单": the price lists, each a base list whose item prices are typed in the item-price
// window, or a list derived from its base list by a factor, rebuilt whenever its row is
// saved. A list a customer or supplier names is not deleted; a double-click opens the list's
// item prices for a user who holds the list's group.
class frmAOpln : public setupapp::SetupGridWindow {
    Q_OBJECT
public:
    explicit frmAOpln(QWidget *parent = nullptr);

    // A new row starts with the factor 1 and the first group.
    void AddClick() override;

protected:
    // The base-list choices gain the codes read (a deleted code stays offered until the
    // window is opened again).
    void loadList() override;
    void gridClick(int col, int row, bool twice) override;

private:
    void openItemPrices(int row);
};

} // namespace priceapp
