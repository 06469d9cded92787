#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

namespace frame {
class StatementGrid;
}

namespace commonapp {

// What the follow-up narrows the order requirement lines by: each text given is compared for
// equality with its column, as typed.
struct FollowUpFilter {
    QString conditions; // " and M.F_CustNo = ?" ...
    qe::db::Params values;
};

// "客户订单跟进", the grid: the order requirement lines the filter finds with their ordered,
// open and shipped quantities; 确定 selects the active line's batch in the order requirement
// window and closes both follow-up windows; 打印 prints the list of the last filter.
class FrmGridPorder3 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmGridPorder3(QWidget *parent = nullptr);

    // Runs the follow-up for the filter and fills the grid; filled, the window comes up beside
    // the caller (in front of it and active, also when it was open already); after an error it
    // is not shown by this run.
    void GridView(const FollowUpFilter &filter);
    void cmdok_Click();
    void cmdprint_Click();
    qe::widgets::Grid &DBG() const { return *m_grid; }
    frame::StatementGrid &results() const { return *m_results; }

Q_SIGNALS:
    void filled();

private:
    FollowUpFilter m_filter;
    qe::widgets::Grid *m_grid;
    frame::StatementGrid *m_results;
};

// "客户订单跟进", the parameters: customer, customer item, product type, item and customer
// order number, each optional; 确定 hands them to the grid window.
class FrmQueryPorder3 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryPorder3(QWidget *parent = nullptr);

    FollowUpFilter filter() const;
    void cmdprint_Click();

private:
    void Form_Load() override;

    QLineEdit *txtCustNo, *txtCustItem, *txtItemNo, *txtCustOrder;
    QComboBox *cboType;
};

} // namespace commonapp
