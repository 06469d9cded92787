#pragma once

#include "PriceHistoryBrowser.h"
#include "records/core/EngRecords.h"
#include "records/core/PurchSupplierRecords.h"

namespace purchapp {

// "采购—物料历史报价": every approved purchase price of an item, the items under their kinds.
class frmCItemPrice : public PriceHistoryBrowser {
    Q_OBJECT
public:
    explicit frmCItemPrice(QWidget *parent = nullptr);

protected:
    void fillTree() override;
    QTreeWidgetItem *firstNode() const override;
    void showNode(const QString &text) override;

private:
    QList<core::clsEItem> m_items;
};

// "采购—供应商历史报价": every approved purchase price of a supplier.
class frmCProPrice : public PriceHistoryBrowser {
    Q_OBJECT
public:
    explicit frmCProPrice(QWidget *parent = nullptr);

protected:
    void fillTree() override;
    QTreeWidgetItem *firstNode() const override;
    void showNode(const QString &text) override;

private:
    QList<core::clsCProvider> m_suppliers;
};

} // namespace purchapp
