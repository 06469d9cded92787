#pragma once

#include "app/frame/MasterGridWindow.h"

#include "records/suite/SuitePriceRecords.h"

namespace priceapp {

// The item prices of one price list: every item of the item master with its price and
// currency in the list (empty where the list has none). The price-list window hands it the
// list; one row at a time is modified, which stores the item's price in the list, adding it
// where the list had none. Items are neither added nor deleted here.
class frmAitm1 : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmAitm1(QWidget *parent = nullptr);

    const QString &parentListCode() const { return m_listCode; }
    // The list whose prices the window shows: given before the load, the load shows it; given
    // while the window is open, it is shown at once.
    void setParentListCode(const QString &code);
    // Shows the items with the prices of the list handed over.
    void spditm1View();

    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;

protected:
    // The currencies offered, then the list handed over before the load.
    void Form_Load() override;
    void loadList() override;
    void showRow(int row, const qe::Record &record) override;
    void refreshCommands() override;

private:
    void endModification();

    QString m_listCode;
    // The modified row and its stored price as Modify found it (no currency: no price row).
    int m_row = 0;
    suite::clsItm1 m_snapshot;
};

} // namespace priceapp
