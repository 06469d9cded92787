#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The stock-in note headers T_WInStockh. A note is numbered by its note date: the day's
// highest number plus one, or YYYYMMDD001; the window forms the number, the store keeps it.
// The lines are the line store's; deleting a header removes the header alone.
class clsDataWInStockh : public qe::db::Store {
public:
    // 1 deleted, 2 no such note, 0 error.
    qint16 DeleteRecord(core::clsWInStockh &objEntWinStockh);
    // Rewrites every column but the number: 1 done, 2 no such note, 0 error.
    qint16 UpdateRecord(core::clsWInStockh &objEntWinStockh);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsWInStockh &objEntWinStockh);
    // The highest number of the notes dated mydate: 1 found, 0 none (left as it was), 2 error.
    // A day whose highest is its 999th number has none left for a next note: refused as an
    // error with the message that the day's numbers are used up, maxItemINo left as it was.
    qint16 QueryMaxItemINo(const qe::OleDate &mydate, double &maxItemINo);
    // Whether a note is dated mydate: 1 yes, 0 no, 2 error.
    qint16 QueryDate(const qe::OleDate &mydate);
    // Fills the note ItemINo names, ItemINo itself untouched: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsWInStockh &objEntWinStockh);
    // The numbers of the notes dated after the first day of the month eleven months before the
    // server's month, newest first, behind a 0 at index 0. A user with supplier rights sees only
    // the outsourced and purchase notes of his suppliers. 1 some, 0 none, 2 error.
    qint16 QueryAllItemINo(QList<double> &dblItemINo, const QString &UserId);
};

} // namespace stockstore
