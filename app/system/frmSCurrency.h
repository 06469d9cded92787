#pragma once

#include "app/frame/MasterGridWindow.h"
#include "records/core/SysRecords.h"

class QRadioButton;

namespace sysapp {

// "系统—货币汇率": the currencies and their exchange rates in one grid with two views, the
// currencies (identifier, name, symbol, base-currency flag) and the rates against the base
// currency. Currencies are added and modified, rates only modified, nothing deleted.
class frmSCurrency : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmSCurrency(QWidget *parent = nullptr);

    QRadioButton &opt1() const { return *m_opt1; }
    QRadioButton &opt2() const { return *m_opt2; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void Opt1Click();
    void Opt2Click();

protected:
    void Form_Load() override;

private:
    void ReadBaseCurrency();
    void LoadCurrencyList();
    void LoadRateList();
    void ShowCurrencyView();
    bool CheckRateCell(int row);
    void gridChange(int col);
    void gridClick(int col);
    bool rateView() const;
    void enableViews();
    // Viewing in the rate view: only modify, whatever the rights say of add and delete.
    void rateViewRights();

    QRadioButton *m_opt1;
    QRadioButton *m_opt2;
    QString m_baseName;
    QString m_baseFlag;
    // The rows as the grid shows them, read once for both column sets.
    QList<core::clsSCurrency> m_list;
    double m_rememberedRate = 0;
};

} // namespace sysapp
