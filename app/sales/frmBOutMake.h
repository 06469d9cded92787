#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/SalesRecords.h"

class QAction;

namespace salesapp {

// "销售—外发加工": orders that give order batches to an outside processor. The orders of the
// last twelve months in a tree, one order at a time: its header takes the processor's
// defaults, each line is one batch whose quantity may not pass what is still open for it, and
// a line typed without a batch gets a new batch, decided as outsourced, when a new order is
// saved. A save writes the batches, the header with its day counter and the lines in one
// transaction. The order is then checked, approved and transferred, which books it on the
// order requirement rows of its batches.
class frmBOutMake : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmBOutMake(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    // The header's defaults for a new line: currency and rate, tax group and rate.
    struct LineDefaults {
        QString currency;
        double rate = 0;
        QString taxGroup;
        double taxRate = 0;
    };
    const LineDefaults &lineDefaults() const { return m_defaults; }
    // Fills a line taken from the open batches with the header's defaults and the
    // processor's own number for its item.
    void takeBatchLine(int row);

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;
    void lineAppended(int row) override;
    void enterAtLastCell() override;
    void transfer() override;

private:
    // Gives every line's currency cell the currencies as the table holds them now.
    void FillGridCombox();
    void loadTree();
    // Shows the newest order the user may see, selecting its node unless the tree keeps the
    // node the clerk chose.
    enum class KeepsSelection { No, Yes };
    void showNewest(KeepsSelection keepsSelection = KeepsSelection::No);
    void showChosenOrder(bool supplierFromMaster);
    void showNumberedOrder(double number, bool supplierFromMaster);
    void showOrder(core::clsBOutMakeh &order, bool supplierFromMaster);
    void showLines();
    void browse();

    // The processor and the header.
    void processorChanged();
    void leaveProcessor();
    void fillProcessorDefaults(const core::clsCProvider &processor);
    void clearProcessorFields();
    void currencyChosen();
    void termsChosen();
    void recalcTotal();
    void catchOrderBatches();

    // The lines.
    void gridChange(int col, int row);
    void markChanged(int row);
    bool batchRule(int row);
    bool itemRule(int row);
    bool priceRule(int row);
    bool CheckOutMakeQty(int row);
    double availableQty(double batch);
    QString partnerItemNo(const QString &itemNo) const;
    QString processorItemNo(const QString &itemNo) const;
    enum class UnknownItem { Emptied, Kept };
    void showItem(int row, int nameCol, int descCol, const QString &itemNo,
                  UnknownItem unknown = UnknownItem::Emptied);
    void ClearLineCell(int row, int col);
    void copyDown(int row, int col, int secondCol = 0);
    void CopyTaxDown();
    void RecalcLineAmounts();
    void pickPrice(int row);

    // The save and the delete.
    bool CheckOrderHeader();
    bool checkLines();
    bool headerOnly() const;
    void readHeader(core::clsBOutMakeh &header) const;
    void readLine(int row, core::clsBOutMakei &line) const;
    qint16 createOrderBatch(int row, const QDate &due, double &batch);
    void keepReceipt(core::clsBOutMakei &line, double orderOutNo, double batch);
    bool writesLine(int row) const;
    QString overOutsourced(double orderOutNo, bool adding);
    void deleteOrder();
    // False when the order stays, lines being stored under it meanwhile, or when the tree does
    // not list it; true when the newest order is shown after it.
    bool DeleteOrderHeader(bool supplierFromMaster);
    bool dropOrderNode(const QString &number);
    qint16 deleteHeaderRow(const core::clsBOutMakeh &order);
    void refuseSignedMeanwhile(const QString &refusal);
    void deleteLine();

    LineDefaults m_defaults;
    qint16 m_counterFound = 0;
    // 1 the order as a whole, 2 its lines: what Delete takes.
    int m_workFocus = 1;
    // Whether each row shown from the database was changed.
    QList<bool> m_changed;
    bool m_showing = false;
    QAction *m_calendar = nullptr;
};

} // namespace salesapp
