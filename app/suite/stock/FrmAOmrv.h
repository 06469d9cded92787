#pragma once

#include "GoodsDocumentWindow.h"
#include "records/suite/SuiteSerialRecords.h"
#include "rules/suite/InventoryRules.h"

namespace suitestock {

// "成本重估": new stock prices for items at the places that hold them; each stored line
// replaces the price of its item and place.
class FrmAOmrv
    : public GoodsDocumentWindowOf<suiterules::clsBusOmrv, suite::clsOmrv, suiterules::clsBusMrv1,
                                   suite::clsMrv1, suite::clsIbt1> {
    Q_OBJECT
public:
    explicit FrmAOmrv(QWidget *parent = nullptr);

protected:
    void addLine() override;
    void showLine(int row, const qe::Record &line) override;
    std::optional<QVariantMap> CheckLine(int row) override;
    bool checkLinesBeforeSave() override;
    bool headerComplete() override;
    void cellAccepted(int row, int col) override;
    // The places holding the item the finder put on a row become its place list.
    void pickedItemShown(int row) override { FillPlaceID(row); }
    qint16 writeCosts(double) override { return 1; }
    // Revaluations pick no serials.
    bool checkPicks(const QString &) override { return true; }
    qint16 savePicks(double) override { return 0; }

private:
    // The places that hold the row's item become its place list.
    bool FillPlaceID(int row);
    // The stock, price and currency of the row's item at its place.
    void showStockAtPlace(int row);
};

} // namespace suitestock
