#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace finapp {

struct StockValuationDeclaration {
    QString formName;
    QString caption; // also the caption of the result window
    QString rangeLabel;
    QString rangeStart, rangeEnd; // the range boxes
    QString startMissing, endMissing;
    QString rangeColumn;    // the stock rows' and movement lines' column the range narrows
    QString priceListOrder; // the column the price lists are listed by
};

// The stock valuation of a period: every stock row of a range of items or places with its
// current stock, its opening, receipts, issues and closing of the period, each valued at one
// price (the row's stock cost, the item's latest system price, or a price list's), handed as
// one statement to the result window FrmAItemCost. "物料成本" (FrmQueryFItemCost) and
// "仓库成本" (FrmQueryFWareCost).
class StockValuationWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit StockValuationWindow(StockValuationDeclaration declaration, QWidget *parent = nullptr);

    QComboBox &cboPriceList() const { return *m_prices; }
    QLineEdit &rangeBox(bool end) const { return *(end ? m_end : m_start); }
    qe::widgets::DateEdit &dateBox(bool end) const { return *(end ? m_endDate : m_startDate); }

    // The checks, then the statement handed to the result window.
    void cmdPrint_Click();
    // The statement for the fields as they stand (the checks passed).
    qe::db::Statement statement() const;

private:
    void Form_Load() override;
    bool checked();

    StockValuationDeclaration m_valuation;
    QComboBox *m_prices;
    QLineEdit *m_start;
    QLineEdit *m_end;
    qe::widgets::DateEdit *m_startDate;
    qe::widgets::DateEdit *m_endDate;
};

// The two windows of stock valuation, by item and by place.
QWidget *makeItemValuationWindow();
QWidget *makePlaceValuationWindow();

} // namespace finapp
