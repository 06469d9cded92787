#pragma once

#include "SalesDocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"

#include <QVariantMap>

#include <functional>

class QAction;
class QPushButton;

namespace salesapp {

// "销售—销售订单": a customer's sales order. The orders of the last twelve months in a tree,
// one order at a time: its header takes the customer's defaults (currency and rate, terms,
// delivery and packing, tax group, salesman, addresses), its lines are checked cell by cell,
// priced from the customer's special price or price list and totalled after every change. A
// save numbers the order by the day and writes header and lines in one transaction, then
// takes each line's stock cost. The order is then checked, approved and passed to the order
// review sheet, where each line becomes an order batch.
class frmBOrder : public SalesDocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmBOrder(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    QString documentNumber() const override;
    QString lineTable() const override;
    QString numberColumn() const override;
    // Locates an order among all order lines (the order-locate dialog on this tree).
    void QureyClick();

protected:
    ProfitColumns profitColumns() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Form_Load() override;
    void treeClick() override;
    bool refusesApproval() override;
    bool refusesTransfer() override;
    void transfer() override;

private:
    // The mode, with the salesman and delivery-date buttons usable while an order is entered.
    void setOrderMode(frame::WindowMode mode);
    void LoadMonthTree();
    void tvwView();
    void ShowOrderLines();
    void selectNewest();
    void showWhileLinesTakeEntries(const std::function<void()> &show);

    // The customer's fields and the defaults of new lines.
    void customerChanged();
    void FillCustomerFields();
    void ApplyCustomerDefaults();
    void leaveCustomer();
    void currencyChosen();
    void termsChosen();

    // The lines.
    void gridChange(int col, int row);
    void itemRule(int row);
    void customerItemRule(int row);
    void dateRule(int row, int col);
    void FillLinePrice(int row);
    void RecalcOrderTotals();
    bool CheckItemDateUnique(int row);
    void addLine() override;
    void pickItems(int row);
    void pickQuotedPrice(int row);
    void showBillOfMaterials();

    // The save.
    bool CheckOrderHeader();
    bool CheckOrderLines();
    bool readOrder(struct OrderToSave &order);
    void CaptureStockCost(const struct OrderToSave &order);
    void numberNewLines(struct OrderToSave &order, const QList<core::clsBOrderi> &storedNow);
    bool shipped(const QString &message);
    void refuseSignedMeanwhile(const QString &refusal);

    QString m_custCurrency;
    double m_custRate = 0;
    QString m_custTaxCode;
    double m_custTaxRate = 0;
    QString m_custPrjCode;
    QString m_priceList;
    // Whether the window has added or modified an order since it opened.
    bool m_entered = false;
    QString m_selSource;
    QString m_serverNow;
    // The values shared with the quoted-price lookup, kept from one lookup to the next.
    QVariantMap m_priceQuery;
    QPushButton *Command4 = nullptr;
    QPushButton *cmdBSaler = nullptr;
    QAction *m_dueCalendar = nullptr;
    // The stored lines the shown rows were shown from: a modify writes a row over the line of
    // its number only while that line is still one of these.
    QList<core::clsBOrderi> m_shownLines;
};

} // namespace salesapp
