#pragma once

#include <optional>

#include "CustomerStatementStore.h"
#include "records/core/FinRecords.h"
#include "records/core/PlanRecords.h"
#include "records/core/SalesRecords.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The shipping-note lines t_wouti. Adding a line is a posting: the line is tested against what
// its order link still owes (its order batch, else its sales-order line), stored, taken off
// its place's stock, booked as shipped on the order requirement and the sales-order line, and
// put on the customer's receivables statement.
class clsDataWOuti : public CustomerStatementStore {
public:
    // Appends the lines of the batch dblProdNo, else of the sales-order line BaseCode +
    // BaseLine, in note and line order, without their batch: 1 some, 0 none, 2 error.
    qint16 QueryByProdNo(QList<core::clsWOuti> &colWouti, double dblProdNo, double BaseCode,
                         const QString &BaseLine);
    // Appends one record per note that ships the batch mvarProno, else the sales-order line
    // BaseCode + BaseLine, with only OutNo set, in note order: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsWOuti> &collitem, double mvarProno, double BaseCode,
                    const QString &BaseLine);
    // Appends the lines of note OutNo in line order, without their line numbers; after one or
    // more lines Entity is emptied. 1 some, 0 none, 2 error.
    qint16 QueryWouti(core::clsWOuti &Entity, double OutNo, QList<core::clsWOuti> &collWouti);
    // Posts a new line; Custno is the note's customer and OutNo the note number as the window
    // holds it, for the statement. 1 posted, 0 the note has the line number already, 2 error
    // (nothing stays), 3 no sales-order line for the order link, 4 more than is owed; nothing
    // is written but on 1. A line without a batch comes back with ProdNo set to its statement
    // order key.
    qint16 AddRecord(core::clsWOuti &Entity, const QString &Custno, const QVariant &OutNo);
    // Offsets the customer's prepayment on customer order COrderNo against ThisMoney on the
    // statement line Accno + OutNo + ProdNo, as far as the prepayment is not used yet on the
    // customer's statements: 0 done (also when nothing is left), 2 error.
    qint16 UpdatePaySumPrice(const QString &COrderNo, const QString &Custno,
                             const QString &CurrentID, double Accno, double OutNo, double ProdNo,
                             double ThisMoney);
    // Rewrites the stored line OutNo + No: the stored line is reversed and the edited one
    // posted, all or nothing. 1 done, 3 no sales-order line for the edited line, 4 more than
    // is owed, 2 error; the stored line stays as it was unless the result is 1.
    qint16 UpdateRecord(core::clsWOuti &Entity, const QString &Custno, double OutNo);
    // Removes the stored line and reverses its posting, all or nothing: place stock, order
    // requirement, sales-order line and, for a shipped quantity, its statement line (deleted
    // when ProdNoStatus, else reduced). A line without a batch comes back with ProdNo set to
    // its statement order key. 1 done (also when the line is gone already), 2 error.
    qint16 DeleteRecord(bool ProdNoStatus, const QString &Custno, double OutNo,
                        core::clsWOuti &Entity);
    // Gives line number No to the line of note OutNo numbered PrevNo (the line moved up after a
    // line before it was deleted): 0 done, 2 error.
    qint16 UpdateF_No(core::clsWOuti &Entity, qint16 PrevNo);
    // Whether note varmOutno ships the batch varmProdNo, else the sales-order line BaseCode +
    // BaseLine: 1 yes, 0 no, 2 error.
    qint16 CheckProNoAndOutNo(double varmOutno, double varmProdNo, double BaseCode,
                              const QString &BaseLine);
    // BalQty := ordered - shipped + returned of the record's batch, else of the sales-order
    // line SalesOrderNo + SalesOrderLine: 1 done, 2 error (also no order row).
    qint16 GetBalQty(core::clsPOrder &Entity, double SalesOrderNo, const QString &SalesOrderLine);
    // BkQty := the spare quantity the record's batch, else its sales-order line OrderNo + No,
    // grants less the spare shipped: 1 done, 2 error (also no order line).
    qint16 GetOweQty(core::clsBOrderi &Entity);
    // Fills the record from the line OutNo + No: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryItemByID(core::clsWOuti &Entity);
    // OutQty and Outbkqty of the line OutNo + No (of batch ProdNo when it is not 0), 0 when
    // there is none: 1 done, 2 error.
    qint16 GetPreOutQty(core::clsWOuti &Entity);
    // OutQty and Outbkqty := what note OutNo ships in all of the record's order link: 1 done,
    // 2 error.
    qint16 GetProdQtyOfOutN0(core::clsWOuti &Entity);
    // Fills CurrencyID, PreMoney and PayDate of the customer's prepayment on the customer
    // order: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByID(core::clsFCustPreMoney &Entity);

private:
    static const StatementLines shipmentLines;

    // What the sales-order line sells at, read before the posting for its statement line.
    struct SalesPrice {
        QString currency;
        double price = 0;
        double disPerRow = 0; // row discount, percent
        double tax = 0;       // percent
    };

    // The posting of AddRecord inside the caller's transaction, with AddRecord's codes; step
    // holds the text of the step under way, for the message of an error. Throws DbError.
    qint16 postSteps(core::clsWOuti &Entity, const QString &Custno, const QVariant &OutNo,
                     QString &step);
    // The statement side of a posted line that ships a quantity: statement, shipment line,
    // freight charge line and prepayment offset. step as in postSteps; throws DbError.
    void postStatement(core::clsWOuti &Entity, const QString &Custno, const QVariant &OutNo,
                       const SalesPrice &price, QString &step);
    // The reversal of DeleteRecord inside the caller's transaction: 1 done. Throws DbError.
    qint16 reverse(bool ProdNoStatus, const QString &Custno, double OutNo, core::clsWOuti &Entity);
    // The statement date of a shipment: the date in the note number, moved on by its sales
    // order's terms and the customer's pay day; 1900-01-01 after an error (told), which inside
    // a posting ends the posting instead.
    qe::OleDate GetAccDate(double ProdNo, double OutNo, double OrderNo, const QString &OrderLine);
    // Locks the order rows of the lines' links in the one order every posting and reversal
    // takes them: the sales-order lines of every link, then their order requirements, then the
    // customer orders' prepayments, each kind in key order. So an edit that moves a line from
    // one link to another and a posting on either wait for each other instead of deadlocking,
    // and an operation that takes them before its first plain read reads what the postings
    // before it committed. Throws DbError.
    void lockOrderRows(const QList<core::clsWOuti> &lines, const QString &Custno);
    // Locks the customer order's prepayment to the end of the caller's transaction, so two
    // postings never spend the same remainder; every posting and reversal of a shipping line
    // takes it before it reads anything plainly. Throws DbError.
    void lockPrepayment(const QString &Custno, const QString &COrderNo);
    // What is left of a customer order's prepayment, in the currency given, beside what the
    // customer's statement lines settled with it, the lines the condition names (on the
    // statement-line alias "i.") not counted; none when the order has no prepayment. Inside a
    // posting or reversal the caller already holds the prepayment's lock. Throws DbError.
    std::optional<double> prepaymentLeft(const QString &Custno, const QString &COrderNo,
                                         const QString &currency,
                                         const qe::db::Statement &exceptLine);
    // Puts the note's freight on the statement; an error is told and ends the posting.
    void AddFreightCharge(double OutNo, double Accno);
};

} // namespace stockstore
