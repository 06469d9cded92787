#pragma once

#include "app/frame/FunctionWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace ledgerapp {

// "期末结账": the cost or profit-and-loss accounts' balances over a range, the marked ones
// closed onto one closing account by one adjustment entry ("ACPD", dated the range's last
// day), written with its lines and their balances in one transaction.
class FrmAccpd : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAccpd(QWidget *parent = nullptr);

    QComboBox &cboType() const { return *m_type; }
    qe::widgets::DateEdit &dateBox(bool end) const { return *(end ? m_end : m_start); }
    qe::widgets::Grid &spdsql() const { return *m_grid; }
    QLineEdit &TxtAcct() const { return *m_account; }
    QLabel &AcctName() const { return *m_accountName; }
    // Lists the balances of the chosen type over the range.
    void cmdok_Click();
    // Posts the closing entry of the marked accounts, then lists again.
    void cmdGz_Click();

private:
    void Form_Load() override;
    void accountTyped();
    void postClosingEntry();

    QWidget *m_panel;
    QComboBox *m_type;
    qe::widgets::DateEdit *m_start;
    qe::widgets::DateEdit *m_end;
    qe::widgets::Grid *m_grid;
    QCheckBox *m_all;
    QLineEdit *m_account;
    QLabel *m_accountName;
    QString m_baseCurrency;
};

} // namespace ledgerapp
