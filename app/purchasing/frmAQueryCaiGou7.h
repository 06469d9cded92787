#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "采购价格分析": per item, supplier and currency of the purchase order lines of a range of
// order dates, the average, highest and lowest price and the price and date of the latest
// purchase, within the suppliers the user may see.
class frmAQueryCaiGou7 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou7(QWidget *parent = nullptr);
};

} // namespace purchapp
