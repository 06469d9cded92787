#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace qe::widgets {
class Grid;
}

namespace salesapp {

// "订单变更通知单（依单号）": the change notices of a range of notice numbers, starting at the
// notice the change notice window shows.
class FrmQueryBOrdChange1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBOrdChange1(QWidget *parent = nullptr);
};

// "订单变更通知单（依其它）": chooses change notices by item number, name and specification and
// a range of customer names; "确定" lists them in the grid view, which prints them.
class FrmQueryBOrdChange2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBOrdChange2(QWidget *parent = nullptr);

    void cmdPrint_Click() override;
};

// "订单变更通知单": the notices the query window chose, one row each (batch, item, name,
// specification, customer, item type, every second row light green); "打印" prints the full
// notices of that choice.
class FrmGrodBOrdChange2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmGrodBOrdChange2(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *DBG; }
    // Keeps the conditions, lists the notices they choose and shows the window.
    void GridView(const qe::db::Statement &criteria);
    void cmdprint_Click();

private:
    qe::widgets::Grid *DBG;
    qe::db::Statement m_viewCriteria;
};

} // namespace salesapp
