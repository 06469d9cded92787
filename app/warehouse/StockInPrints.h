#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace stockapp {

// "入库单（依入库来由）" and "入库单（依是否验收）": stock-in lines of a period printed with
// the quantities their batch or purchase order ordered, summed per stock-in kind or per
// inspected or not. The two windows are one design told by their declaration.
class StockInPrintWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    QComboBox &choice() const { return *m_choice; }
    QLineEdit &box(const QString &name) const;
    qe::widgets::DateEdit &date(int i) const { return *m_dates[i]; }
    // The report's statement with the chosen conditions; none after the refusal of a batch
    // range that mixes batch and purchase-order numbers.
    std::optional<qe::db::Statement> reportStatement() const;
    void cmdprint_Click();

protected:
    // byKind: the stock-in kind print (kind list, batch or order range, item and name
    // ranges, group sums per kind); else the inspected-or-not print (list, item range, group
    // sums per inspected or not).
    StockInPrintWindow(const QString &formName, const QString &caption, bool byKind,
                       QWidget *parent);

private:
    void Form_Load() override;

    bool m_byKind;
    QComboBox *m_choice;
    std::array<qe::widgets::DateEdit *, 2> m_dates;
};

class FrmQueryStock2 : public StockInPrintWindow {
    Q_OBJECT
public:
    explicit FrmQueryStock2(QWidget *parent = nullptr);
};

class FrmQueryStock3 : public StockInPrintWindow {
    Q_OBJECT
public:
    explicit FrmQueryStock3(QWidget *parent = nullptr);
};

} // namespace stockapp
