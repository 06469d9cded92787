#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/core/PurchRecords.h"

#include <functional>
#include <optional>

class QPushButton;

namespace purchapp {

// "采购—供应商报价": the quotations suppliers send, a header and one line per quoted item with
// its quantity band, untaxed price, currency, discount, tax and validity. Each line's amounts
// and the quotation's totals follow every entry. A saved quotation is checked, then approved
// into the price history, and may then become the supplier's special prices.
class frmCPrice : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmCPrice(QWidget *parent = nullptr);

    QPushButton &button(const QString &name) const;
    // The supplier's tax group and its rate, copied into new lines.
    const QString &Vats() const { return m_vats; }
    double Vatl() const { return m_vatl; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void cmdChecker_Click();
    void cmdApprove_Click();
    void cmdFlags_Click();
    // A cell's accepted change: the item look-up, the fill-down and the amounts.
    void gridCPrice_Change(int col, int row);
    // A line of an item picked from a manufacturing notice, unless the quotation has one of
    // it: the item with its name, specification and unit, the supplier's tax, then what a
    // typed item and quantity go through.
    void addBatchItem(const QString &itemNo, const QString &name, const QString &desc,
                      const QString &unit);

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    void fillLists();
    void setQuotationMode(frame::WindowMode mode);
    void queryProductionOrder();
    void pickItems(int col, int row);
    void ApplyRights();
    void refreshQuotationCommands();
    void LoadQuotationTree();
    void showFirstQuotation();
    // Shows the chosen quotation again, as stored now (another workstation may have signed it),
    // whichever node of the tree is the chosen one.
    void showChosenQuotation();
    void ShowPrice();
    void supplierChanged();
    void supplierLeft();
    bool fillFromSupplier();
    void FillLineFromItem(int row);
    void SuggestLinePrice(int row);
    void CalcLine(int row);
    void fillData(int row, int col);
    void RecalcTotals();
    void grandTotal();
    bool CheckLines();
    core::clsCPricei LineToRecord(int row) const;
    core::clsCPriceh headerRecord();
    bool IsSavedQuotation() const;
    // What a save, delete or sign-off answers for a quotation signed otherwise since it was
    // shown.
    static constexpr qint16 SignedMeanwhile = 2;
    // What a line delete or sign-off answers for a quotation no longer stored.
    static constexpr qint16 GoneMeanwhile = 3;
    bool refusesShownSigned(const frame::SignedRefusals &refusals);
    std::optional<QString> signedMeanwhile(double number, const frame::SignedRefusals &refusals);
    std::optional<frame::StoredSignOff> storedSignOff(double number);
    bool storeCheck(double number, const QString &checker);
    bool signedAsStored(qint16 stored, const std::function<void()> &refusal);
    // A save reads the month tree again (its quotation may be new); a Cancel keeps it.
    enum class TreeAfterwards { Rebuilt, Kept };
    void backToViewing(TreeAfterwards tree);
    QString userName(const QString &userId) const;

    QString m_editMode;
    QString m_selPriceNo;
    QString m_deleteScope = QStringLiteral("1");
    double m_currencyRate = 0;
    QString m_priceList; // the supplier's, taken as its number is entered
    // The list lines' prices are suggested from: the one the supplier number as typed found
    // last, none at first.
    QString m_linePriceList;
    QString m_vats;
    double m_vatl = 0;
    QString m_approveFlag;
};

} // namespace purchapp
