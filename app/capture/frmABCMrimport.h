#pragma once

#include "QcCaptureWindow.h"
#include "app/navigator/WindowModes.h"

namespace captureapp {

class RepairParts;

// "生产维修采集": the repair of products, in scan documents of their own (t_BcMr). A scanned
// product serial becomes a serial line with the product's QC defects and its component list
// copied in as its defect and replacement lines; a defect code fails the current line; a
// scanned part serial takes the place of the first part of its item not yet replaced (with
// "子件允许新增" an unmatched part is added), and the product's component list names it from then
// on. Opened as after-sales repair ("售后维修采集(新增)") it also records products and parts under
// new serials, and opens the old-part receipt and the part issue as stock documents whose
// reference is "SHWX" and the scan number.
class frmABCMrimport
    : public QcCaptureWindow<suiterules::clsBusBcMr, suite::clsBcMr, suiterules::clsBusBcMr1,
                             suite::clsBcMr1, suiterules::clsBusBcMr2, suite::clsBcMr2>,
      public navigator::ProductionRepairCapture {
    Q_OBJECT
public:
    explicit frmABCMrimport(QWidget *parent = nullptr);

    qe::widgets::Grid &replacementGrid() const { return *m_gridMrlist; }
    QCheckBox &partsAdded() const { return *m_chk2; }
    void hideStockButtons() override;

    // "新增主件": a product made in the serial creation window becomes a serial line.
    void cmdAddBarcode_Click();
    // "新增子件": a part made there becomes a replacement line of the current serial line.
    void cmdAddZJ_Click();
    // "旧件入库" and "领用出库": a new goods receipt or issue referring to the scan document.
    void cmdIn_Click() { openStockDocument(QStringLiteral("frmAOIGN")); }
    void cmdOut_Click() { openStockDocument(QStringLiteral("frmAOIGE")); }

protected:
    void addSerialLine(const suite::clsBcOitm &product) override;
    // A part serial of the serial master replaces a part of the current product; anything
    // else is refused.
    void takeUnknown(const QString &code) override;
    // A product comes to repair failed: its line is no news.
    bool tellsFailedLines() const override { return false; }
    // A corrected defect keeps the free texts copied from QC that the grid does not show.
    bool correctionKeepsUnshownColumns() const override { return true; }
    // A click on the header row makes line 1 the current one, the panes keeping what they show.
    bool headerClickTakesLineOne() const override { return true; }
    // A product recorded by hand in after-sales repair has no genealogy of its own.
    std::optional<suite::clsBcOitm> genealogyHead(int row, double serial) override;
    // A serial line's defects and its replacement lines.
    void loadLowerLines(int upperRow) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Closing a document empties the replacement grid too.
    void NodeClick(QTreeWidgetItem *node) override;
    // The product's QC defects as the new serial line's defect lines.
    void CopyQcDefects(const suite::clsBcMr1 &line);
    // Opens the serial creation window on a grid, one serial at a time; done runs with the
    // rows it added.
    void createSerials(qe::widgets::Grid &grid, std::function<void(int first, int last)> done);
    bool AddMainSerial(int row);
    // A new serial line with its QC defects and the product's parts, or nothing of it.
    bool fileRepairLine(suite::clsBcMr1 &line);
    void openStockDocument(const QString &window);

    qe::widgets::Grid *m_gridMrlist;
    RepairParts *m_parts;
    QCheckBox *m_chk2;
};

} // namespace captureapp
