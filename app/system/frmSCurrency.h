#pragma once

#include "app/frame/MasterGridWindow.h"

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
    void DeleteClick() override;

protected:
    void Form_Load() override;
    void loadList() override;
    void showRow(int row, const qe::Record &record) override;
    void saveModifiedRows() override;
    void refreshCommands() override;
    void gridClick(int col, int row, bool twice) override;

private:
    void ReadBaseCurrency();
    void showView(bool rates);
    void Opt2Click();
    bool rateView() const;
    bool CheckRateCell(int row);
    void gridChange(int col, int row);

    QRadioButton *m_opt1;
    QRadioButton *m_opt2;
    QString m_baseName;
    double m_rememberedRate = 0;
};

} // namespace sysapp
