#pragma once

#include "CustomerStatementStore.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The sales-return note lines t_woutbacki. Adding a line posts the return: the goods go back
// into the stock of the item at the line's place, the order requirement and the sales-order
// line get the quantity back and open again, and the line lands on the customer's receivables
// statement of its due date together with the note's freight. A line belongs to its order
// batch, or else to the shipping line it returns (shipping note BaseCode, line BaseLine),
// through which its sales-order line is reached. Every posting, reversal and edit is all or
// nothing.
class clsDataWOutBacki : public CustomerStatementStore {
public:
    // Appends batch, shipping note, item and reference of every return line of the customer:
    // 1 some, 0 none, 2 error.
    qint16 QueryProdNo(QList<core::clsWOutBacki> &colProdNo, const QString &Custno);
    // Appends the return lines of the batch, or without a batch of the shipping line BaseCode
    // and BaseLine: 1 some, 0 none, 2 error.
    qint16 QueryByProdNo(QList<core::clsWOutBacki> &colWoutbacki, double dblProdNo, double BaseCode,
                         const QString &BaseLine);
    // Appends the lines of the note, in line order; when there are some, Entity is emptied:
    // 1 some, 0 none or error.
    qint16 QueryWoutBacki(core::clsWOutBacki &Entity, double OutBkno,
                          QList<core::clsWOutBacki> &collWoutbacki);
    // Posts the line: 1 posted, 3 no sales-order line for its batch or shipping line, 4 more
    // returned than the sales-order line has shipped, 0 the line exists or error (nothing
    // written in each of these).
    qint16 AddRecord(core::clsWOutBacki &Entity, const QString &Custno, double OutBkno);
    // Takes the stored line back out and posts the edited one in its place, all or nothing:
    // 1 done, 3 and 4 as AddRecord (told; the stored line stays), 0 error.
    qint16 UpdateRecord(core::clsWOutBacki &Entity, const QString &Custno, double OutBkno);
    // Deletes the stored line and undoes its posting; ProdNoStatus: the line is the only one of
    // the note with its statement order key, so its statement line goes, else the line's
    // quantity comes off it. Sets ProdNo to the statement order key. 1 done, 0 error.
    qint16 DeleteRecord(bool ProdNoStatus, const QString &Custno, double OutBkno,
                        core::clsWOutBacki &Entity);
    // Gives line number No to the note's line numbered PrevNo (the line moved up after a line
    // before it was deleted): 1 done, 2 error.
    qint16 UpdateF_No(core::clsWOutBacki &Entity, qint16 PrevNo);
    // Sets Outbkqty to what of the named shipped goods can still be returned (shipped and spare
    // less every return of them): 1 done, 2 error.
    qint16 GetOutBackQty(core::clsWOutBacki &Entity);
    // Fills the line Outbkno and No name: 1 found, 0 none, 2 error.
    qint16 QueryItemByID(core::clsWOutBacki &Entity);
    // Sets Outbkqty to what the note Outbkno returns of the named shipped goods: 1, 2 error.
    qint16 GetTotalOutBkCount(core::clsWOutBacki &Entity);
    // Appends the customer's shipped lines (of shipping note OutNo, all when 0) whose shipped
    // and spare quantity exceeds what came back through them, on notes without a journal memo:
    // 1 some lines read, 0 none, 2 error.
    qint16 QueryOutBackForOut(QList<core::clsWOutBacki> &collAllNeedOutItem,
                              const QString &CardCode, double OutNo);

private:
    static const StatementLines returnLines;

    // The posting and the reversal inside the caller's transaction; both throw DbError. The
    // posting keeps its current step in step, for the message of an error; the reversal is
    // false when the line is no longer there and nothing was taken back.
    qint16 post(const core::clsWOutBacki &Entity, const QString &Custno, double OutBkno,
                QString &step);
    bool reverse(bool ProdNoStatus, double OutBkno, const core::clsWOutBacki &Entity);
    // The statement date of a return line: its note's day under the terms of its sales order.
    qe::OleDate statementDateOf(const core::clsWOutBacki &line);
};

} // namespace stockstore
