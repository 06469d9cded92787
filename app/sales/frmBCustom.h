#pragma once

#include "app/frame/FormWindow.h"
#include "records/core/SalesRecords.h"
#include "records/suite/SuiteCodeRecords.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qe::widgets {
class NodeTree;
}

namespace salesapp {

// "销售—客户资料": the customer master. The numbers of the customers the user may see (the
// customer data rights decide) in a tree on the left; the chosen customer in a header and the
// four pages "基本资料", "联系方式", "其他资料" and "会计". The customer's codes are chosen from
// their lists, the country, province and city from lists that follow each other, and an
// account code must be a postable account of the chart.
class frmBCustom : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmBCustom(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *tvwBCustom; }
    // Shows the customer of the tree's selected node; the root shows nothing.
    void TreeviewClick();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    void rightsStep() override;
    bool showsRecord() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillCustomerTree();
    void showCustomer();
    // Shows the customer read for the selected node, whose text the number field takes.
    void showCustomer(const core::clsBCustom &customer, const QString &nodeText);
    void showTerritory(const QString &custNo, const QString &cityName);
    // The entry checks, then the record filled from the fields; false after a message.
    bool CheckAndFill(core::clsBCustom &customer);
    // True, after its message, when sales orders name the shown customer; locked, the orders
    // read stay as they are until the transaction it runs in ends.
    bool CustomerHasOrders(bool locked = false);
    void countryChanged();
    void provinceChanged();
    void paymentTermChosen();
    void payDayChanged();
    void checkAccount(QLineEdit &box);
    void locate();
    // Shows the query panel over the customer frame's top right when hidden, hides it when
    // shown.
    void toggleQueryPanel();
    // Selects the first customer node, or the root when there is none; shown, its customer is
    // shown at once, otherwise at the next click or focus of the tree.
    void selectFirstCustomer(bool shown = true);
    // The status option buttons: 0, 1, 2 for the chosen one, -1 for none.
    int status() const;
    void setStatus(int status);

    qe::widgets::NodeTree *tvwBCustom;
    QWidget *Picture1;
    QLabel *dtpCreateDate;
    QLabel *dtpEditDate;
    QList<QRadioButton *> optStatus;
    QString m_oldCustNo;
    // The payment term last picked: a term deleted meanwhile is not found and leaves it as it
    // was, so the months and days take the term picked before.
    suite::clsOctg m_term;
};

} // namespace salesapp
