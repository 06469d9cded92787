#pragma once

#include "SupplierStatementStore.h"
#include "records/core/StockRecords.h"

#include <QDate>

namespace stockstore {

// Where the goods of a stock-in note come from (the note's F_InIType).
enum class StockInKind : qint16 { OwnMade = 1, Outsourced = 2, Purchased = 3 };

// What a stock-in line does to the other modules when it is stored and when it is taken back:
// the inspection line it came from, the order requirement and sales-order line of its batch,
// the stock of its place, the purchase or outsourcing order it receives against, the item's
// free stock, and the supplier's payables statement. Every step writes through a relative
// statement or a row locked for the step, and none traps its errors: the note's save runs
// them all in its one transaction, which an error rolls back whole.
class StockInPosting : public SupplierStatementStore {
public:
    // Applies the line's effects and stores it (ItemINo and No are its key).
    void postLine(StockInKind kind, const core::clsWInStocki &line);
    // Holds a line about to be posted against what its batch produced (own production), its
    // outsourcing line ordered or its purchase order ordered of the item, as those rows stand
    // now under the save's locks: another workstation may have received against them since
    // the window checked the line. The message that refuses the line, empty when it fits.
    QString overReceipt(StockInKind kind, const core::clsWInStocki &line);
    // Deletes a stored line and takes its effects back; a line already gone is taken back too,
    // a line whose note header is gone refuses with the note's message.
    void reverseLine(StockInKind kind, const core::clsWInStocki &line);

    // Files a purchased or outsourced line under the supplier's payables statement of its pay
    // date (opened when there is none) and writes the statement number onto the stored line.
    // The statement number, 0 for a line that makes no payable (own production, no quantity,
    // no order).
    double fileLine(StockInKind kind, const core::clsWInStockh &note,
                    const core::clsWInStocki &line);
    // Files the note's freight as the charge line "I<number>" of statement accNo: replaced
    // when it exists, removed when the freight is 0.
    void fileFreight(double accNo, const core::clsWInStockh &note);
    // Removes the note's freight charge line from every statement.
    void dropFreight(double noteNo);

    // The unit cost of a purchased line in the base currency: the order line's price less its
    // discount, times its exchange rate when that is above 0; 0 without an order line.
    double purchaseCost(double purNo, const QString &itemNo);
    // The unit cost of a made line: per component of the product's bill, its quantity with
    // waste at the highest stock cost of the component at its own place (any place when it has
    // none).
    double materialCost(const QString &itemNo);

private:
    // A line's own row written or removed. A failure is told as the line store tells it (under
    // its trap; a row already stored under the line's key says nothing) and then in the note's
    // words, but for a deadlock (retried) and a server out of reach (told as such).
    void lineStep(const qe::db::Statement &step, const qe::db::Trap &trap, const QString &failed);
    // Ends the posting in the note's words, told as the business layer tells them (the
    // information icon under the program's title) whatever trap the window's transaction runs
    // under.
    [[noreturn]] static void failWith(const QString &message);
    // A purchase-order line of the received item, as a receipt hands quantities out.
    struct OrderLine {
        QString no;
        bool ofBatch = false;
        double ordered = 0;
        double received = 0;
    };
    // The order's lines of the item (locked) and the line's quantity beyond what the order
    // binds to batches.
    struct Receipt {
        QList<OrderLine> lines;
        double quantity = 0;
        double excess = 0;
    };
    Receipt receiptOf(const core::clsWInStocki &line);
    double netReceived(const core::clsWInStocki &line);
    static QList<OrderLine *> batchLinesFirst(QList<OrderLine> &lines);
    static QList<OrderLine> orderLines(qe::db::Cursor q);
};

} // namespace stockstore
