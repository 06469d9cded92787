#pragma once

#include "app/frame/MasterGridWindow.h"

namespace salesapp {

// "销售—订单类型设定": the sales order types, one per row; types are only added here (Enter
// on a new type writes it at once and opens the next), never changed or deleted.
class frmBOrderType : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmBOrderType(QWidget *parent = nullptr);

    void UpdateClick() override;
    void DeleteClick() override;
};

} // namespace salesapp
