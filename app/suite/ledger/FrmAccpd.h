#pragma once

#include "MarkedPostingWindow.h"

class QComboBox;

namespace qe::widgets {
class DateEdit;
}

namespace ledgerapp {

// "期末结账": the cost or profit-and-loss accounts' balances over a range, the marked ones
// closed onto one closing account by one adjustment entry ("ACPD", dated the range's last
// day), written with its lines and their balances in one transaction.
class FrmAccpd : public MarkedPostingWindow {
    Q_OBJECT
public:
    explicit FrmAccpd(QWidget *parent = nullptr);

    QComboBox &cboType() const { return *m_type; }
    qe::widgets::DateEdit &dateBox(bool end) const { return *(end ? m_end : m_start); }

private:
    void Form_Load() override;
    bool listRows() override;
    void readBalances();
    void postMarked() override;

    QComboBox *m_type;
    qe::widgets::DateEdit *m_start;
    qe::widgets::DateEdit *m_end;
};

// "汇兑损益": per account, partner and foreign currency, the local balance of the lines up to a
// date against their foreign balance at the currency's present rate; each marked difference is
// posted as one "ORTM" entry onto the gain and loss account, in a transaction of its own.
class FrmAOrtm : public MarkedPostingWindow {
    Q_OBJECT
public:
    explicit FrmAOrtm(QWidget *parent = nullptr);

    qe::widgets::DateEdit &edate() const { return *m_date; }

private:
    void Form_Load() override;
    bool listRows() override;
    void readDifferences();
    void postMarked() override;

    qe::widgets::DateEdit *m_date;
};

} // namespace ledgerapp
