#pragma once

#include "app/frame/MasterGridWindow.h"
#include "app/navigator/WindowModes.h"

namespace sysapp {

// "系统—货币汇率": the currencies and their exchange rates in one grid with two views, the
// currencies (identifier, name, symbol, base-currency flag) and the rates against the base
// currency. Currencies are added and modified, rates only modified, nothing deleted.
class frmSCurrency : public frame::MasterGridWindow, public navigator::ExchangeRateEditing {
    Q_OBJECT
public:
    explicit frmSCurrency(QWidget *parent = nullptr);

    // The navigator's 汇率: the rate view, as a click on its option chooses it.
    void chooseExchangeRates() override;

    QRadioButton &opt1() const { return viewButton(0); }
    QRadioButton &opt2() const { return viewButton(1); }

    void AddClick() override;
    void DeleteClick() override;

protected:
    void loadList() override;
    void showRow(int row, const qe::Record &record) override;
    bool saveModifiedRows() override;
    void viewClicked(int view) override;
    void gridClick(int col, int row, bool twice) override;

private:
    void ReadBaseCurrency();
    bool rateView() const;
    bool CheckRateCell(int row);
    void gridChange(int col, int row);

    QString m_baseName;
    double m_rememberedRate = 0;
};

} // namespace sysapp
