#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QLineEdit;
class QPushButton;

namespace qe::widgets {
class DateEdit;
}
namespace frame {
class StatementGrid;
}

namespace commonapp {

// The grid window of a stock list: the rows of the statement its parameter window hands over,
// in its designed columns, followed by one empty row. "库存状态" (FrmQueryStocki) shows each
// item's stock per place with its opening, receipts, issues and balance of a period;
// "库存过帐清单" (FrmQueryStockv) every movement line of the period; FrmAItemCost each stock
// row's quantities of a period valued at one price, under the caption its caller gives.
class StockGridWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    static StockGridWindow *FrmQueryStocki();
    static StockGridWindow *FrmQueryStockv();
    static StockGridWindow *FrmAItemCost();

    // Runs the statement and refills the grid with its rows as they come.
    void CallSql(const qe::db::Statement &statement);
    qe::widgets::Grid &spdStock() const { return *m_grid; }
    frame::StatementGrid &results() const { return *m_results; }

Q_SIGNALS:
    // A run has ended: every row shown, or a failure said.
    void filled();

private:
    struct Column {
        const char *header;
        double width;
    };
    StockGridWindow(const QString &name, const QString &caption, const QList<Column> &columns);

    qe::widgets::Grid *m_grid;
    frame::StatementGrid *m_results;
};

// The parameter window of a stock list: an item range, a place range (each pair both filled
// or both empty) and a period, handed as one statement to its grid window, which opens at the
// parameter window's left at the top. "库存状态" (FrmQueryStock) and "库存过帐清单"
// (FrmQueryStocks).
class StockRangeWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    static StockRangeWindow *FrmQueryStock();
    static StockRangeWindow *FrmQueryStocks();

    // Checks the ranges and hands the statement to the grid window.
    void cmdprint_Click();
    // The list's statement for the boxes as they stand (the ranges checked before).
    qe::db::Statement statement() const;

private:
    enum class List { Status, Postings };
    StockRangeWindow(const QString &name, List list);
    void Form_Load() override;
    // The message of the first pair filled on one side only, with the focus put into its
    // empty box; empty when the ranges are complete.
    bool rangesComplete();

    List m_list;
    QLineEdit *txtItemStar, *txtItemEnd, *txtStockstar, *txtStockend;
    qe::widgets::DateEdit *StarDate, *enddate;
};

} // namespace commonapp
