#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/SalesRecords.h"

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace salesapp {

// "销售-产品估价单": what one product costs and at which prices it could be quoted. The
// estimates by product in a tree; an estimate's part lines (from its bill of materials, priced
// from a chosen price source, each with the unit cost the estimate uses) and its wage lines
// (from the wage items of the product's type) give the part and wage cost; with the overhead
// share they make the total cost, which five profit rates turn into five quote prices and the
// tax rate into five sale prices. A save writes the header and both kinds of lines in one
// transaction.
class frmBCost : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmBCost(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;
    qe::widgets::Grid &wageGrid() const { return *vasWageCost; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // Re-reads the source currency and price of every part line from the chosen price source.
    void FillCost();

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    void FillEstimateTree();
    // The estimate's header into the header boxes; its callers fill the lines.
    void ShowCostHeader(const core::clsBCosth &estimate);
    void itemNoChanged();
    void enterChain();
    bool enteredOnLastRow(const qe::widgets::Grid &lines, int key) const;
    void leavePartLines();
    void proposeNumber();
    void LoadPartCost(const core::clsBCosth &estimate);
    bool sourcePrice(int row, const QString &itemNo, double batch);
    void ShowWageLines(double estNo);
    void refreshWageItems();
    void rebuildPartLines();
    void takeNoticeParts();
    void takeNotice(double woNo, const QString &custNo);
    void partCellChanged(int col, int row);
    void wageCellChanged();
    void sumPartCost();
    bool writeFigure(const QString &name, double value);
    void ComputeTotalCost();
    void computeQuotePrices();
    void computeQuoteLevel(int i);
    void computeSalePrices();
    void computeSaleLevel(int i);
    // What a change of the cost or price box runs: the total, the quote or the sale prices
    // that follow from it.
    void runChainOf(const QString &name);
    // Writes the estimate's costs, rates and prices box by box in the display's order, each
    // changed box running its chain before the next is written.
    void showFigures(const core::clsBCosth &estimate);
    bool numericBox(const QString &name, const QString &message);
    void setEditingState(frame::WindowMode mode);
    // The product finder beside the product box.
    QAction *itemFinder() const;
    bool CollectPartLines(QList<core::clsBCosti> &lines);
    bool CollectWageLines(QList<core::clsBCosts> &lines);
    bool CollectCostHeader(core::clsBCosth &header);
    // Writes the estimate inside the save's transaction: 1 written, NumberTakenMeanwhile when
    // a new estimate's number was stored by another workstation, else the failing code.
    qint16 writeEstimate(core::clsBCosth &header, QList<core::clsBCosti> &parts,
                         QList<core::clsBCosts> &wages, bool adding);

    qe::widgets::Grid *vasWageCost;
    QLabel *lblItemNoTip;
    QPushButton *cmdRefreshPartCost;
    QPushButton *cmdWageCost;
    QPushButton *cmdRefresh;
    QPushButton *cmdByMo;
    QList<QRadioButton *> m_options;
    bool m_partLinesRebuilt = false;
    bool m_wageItemsRebuilt = false;
    QStringList m_oldPartItemNos;
};

} // namespace salesapp
