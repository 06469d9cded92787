#pragma once

#include "platform/db/Store.h"
#include "records/core/PurchRecords.h"

#include <optional>

namespace purchstore {

// The criteria of the purchase-order query: a criterion left empty is not applied, and an
// order is listed when every applied one holds. Texts are found anywhere in their column;
// the three line criteria may each be met by a different line of the order.
struct CPurhFilter {
    QString ProviderNo;
    QString BuyerID;
    QString PurNo;                    // within the digits of the order number
    QString PurDate;                  // within the order date written as yyyy-mm-dd
    QString ItemNo;                   // a line of the order carries a matching item
    std::optional<double> ProdNoFrom; // a line of the order has a batch at or above it
    std::optional<double> ProdNoTo;   // a line of the order has a batch at or below it
    std::optional<qint16> Status;
};

// The purchase order headers T_CPurh. Orders are numbered by their order date: the day's
// largest number plus one, or the day's 001.
class clsDataCPurh : public qe::db::Store {
public:
    // Appends every header the filter selects: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsCPurh> &colCPurh, const CPurhFilter &filter);
    // 1 deleted (its lines stay), 2 no such order, 0 error.
    qint16 DeleteRecord(core::clsCPurh &objEntCPurh);
    // Rewrites every column from the record: 1 done, 2 no such order, 0 error.
    qint16 UpdateRecord(core::clsCPurh &objEntCPurh);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsCPurh &objEntCPurh);
    // The largest number of the orders dated mydate: 1 found, 0 none (left as it was), 2 error.
    qint16 QueryMaxPurNo(const qe::OleDate &mydate, double &dblMaxPurNo);
    // Whether an order is dated mydate: 1 yes, 0 no, 2 error.
    qint16 QueryDate(const qe::OleDate &mydate);
    // Fills the order PurNo names, PurNo itself untouched: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsCPurh &objEntCPurh);
    // The same read with the header row locked until the caller's transaction ends, so that a
    // sign-off decides on the row as it stands.
    qint16 QueryByIDForUpdate(core::clsCPurh &objEntCPurh);
    // The numbers of the orders of the last twelve months the user may see, newest first,
    // behind a 0 at index 0: 1 some, 0 none, 2 error.
    qint16 QueryAllPurNo(QList<double> &dblPurNo, const QString &UserId);

private:
    qint16 readHeader(core::clsCPurh &objEntCPurh, const QString &lock);
};

} // namespace purchstore
