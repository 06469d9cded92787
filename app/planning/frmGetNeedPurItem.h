#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace planapp {

// A picker of items for a requisition: a ticked list, "全选" to tick or untick every row, and
// "确定" that appends the ticked items (once each) to the requisition's lines as item, name,
// specification, unit, the quantity still to requisition, nothing bought yet and today, and
// where the list says so the sales order.
class RequisitionPicker : public frame::PickerWindow {
    Q_OBJECT
public:
    void cmdSelectAll_Click();
    void cmdConfirm_Click();
    QPushButton &button(const QString &name) const;

protected:
    // lineColumns: the list's column for each requisition column it fills (1 item, 3 name,
    // 4 specification, 5 unit, 6 quantity, 9 sales order).
    RequisitionPicker(const QString &formName, const QString &caption,
                      const QList<qe::widgets::GridColumn> &columns, QMap<int, int> lineColumns,
                      QWidget *parent);
    frame::Pick chosenRow() const override { return {}; }
    // The tick column, which every requisition picker's list leads with.
    static qe::widgets::GridColumn tickColumn();

private:
    QMap<int, int> m_lineColumns;
};

// "生管制造—获取需采购物料": the items whose safety stock is above their stock not tied to a
// batch and what is requisitioned already, with the quantity still to requisition.
class frmGetNeedPurItem : public RequisitionPicker {
    Q_OBJECT
public:
    explicit frmGetNeedPurItem(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

// "依销售单需要采购物料": the items of approved sales orders still to requisition, one row per
// order and item, read afresh each time the picker opens.
class frmOrderNeedPurItem : public RequisitionPicker {
    Q_OBJECT
public:
    explicit frmOrderNeedPurItem(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace planapp
