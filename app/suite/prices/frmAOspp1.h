#pragma once

#include <optional>

#include "app/suite/setup/SetupGridWindow.h"

#include "records/suite/SuitePriceRecords.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace priceapp {

// "特殊价格清单": the special prices of one business partner, item by item: the price list a
// price derives from, that list's price, the discount off it and the special price (each
// computed from the other), in a currency. The special-price window hands it a partner, or
// none for a new one chosen in the header; a partner's list shows only to a user who holds
// its group. Rows are typed at the end, one row is modified at a time, and the grid keeps
// what was typed after a save.
class frmAOspp1 : public setupapp::SetupGridWindow {
    Q_OBJECT
public:
    explicit frmAOspp1(QWidget *parent = nullptr);

    QComboBox &cboCardType() const { return *m_type; }
    QLineEdit &txtCarCode() const { return *m_code; }
    QLabel &lblBussnespart() const { return *m_name; }
    QComboBox &cboPriceList() const { return *m_priceList; }
    QLineEdit &txtDistCount() const { return *m_discount; }
    QComboBox &cboGroupCode() const { return *m_group; }

    // The window afresh for a partner (its header locked to it, its list shown), or for a new
    // partner when the code is empty; what was shown and not saved is dropped. Given before
    // the load, the load ends with it.
    void showPartner(const QString &code, const QString &type, const QString &group);
    // Shows the header partner's special prices.
    void spdOsppView();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;

protected:
    void Form_Load() override;
    void loadList() override;
    void showRow(int row, const qe::Record &record) override;
    void finishSave() override;
    std::unique_ptr<qe::Record> deletedRecordOf(int row) const override;
    // Enter writes the row as Save does.
    std::unique_ptr<qe::Record> enteredRecordOf(int row) const override;

private:
    struct Partner {
        QString code, type, group;
    };
    void applyPartner();
    void fillPriceLists(const QString &group);
    void typeChosen();
    void lookUpPartner();
    void itemTyped(int row);
    void priceOrDiscountTyped(int row, int col);
    void lockHeader(bool locked);
    // The save's own checks of a row, before it is written; false after a message.
    bool rowComplete(int row);
    suite::clsOspp recordOf(int row) const;
    double listPrice(int row) const;

    QComboBox *m_type;
    QLineEdit *m_code;
    QLabel *m_name;
    QComboBox *m_priceList;
    QLineEdit *m_discount;
    QComboBox *m_group;
    QString m_groupOfLists;
    std::optional<Partner> m_partner;
};

} // namespace priceapp
