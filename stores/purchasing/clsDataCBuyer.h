#pragma once

#include "platform/db/Store.h"
#include "records/core/PurchSupplierRecords.h"

namespace purchstore {

// What the buyer look-up selects buyers by: each text narrows the selection to the buyers
// whose column holds it anywhere ('%' and '_' wildcards); the texts are joined with "and", and none
// selects every buyer.
struct CBuyerFilter {
    enum class Field { BuyerID, Buyer_1st };
    struct Contains {
        Field field;
        QString text;
    };
    QList<Contains> texts;
};

// The buyers T_CBuyer.
class clsDataCBuyer : public qe::db::Store {
public:
    // The identifier of a buyer named as the record's Buyer_1st into its BuYerID: 1 found,
    // 0 none (record untouched), 2 error.
    qint16 QueryIDByName(core::clsCBuyer &Entity);
    // The buyers the filter selects, identifier and name only: 1 some appended, 0 none,
    // 2 error.
    qint16 QueryByStrSql(QList<core::clsCBuyer> &colCBuyer, const CBuyerFilter &strSql);
    // Every column of the buyer: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByID(core::clsCBuyer &Entity);
    // Every buyer with every column: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsCBuyer> &colCBuyer);
    // 1 added, 2 the identifier exists (nothing written), 0 error.
    qint16 AddRecord(core::clsCBuyer &Entity);
    // Rewrites the buyer of the old record's identifier with the new record's four values:
    // 1 done, 2 a changed identifier that another buyer has (nothing written), 0 error (also
    // no buyer with the old identifier).
    qint16 UpdateRecord(core::clsCBuyer &objEntCBuyer, core::clsCBuyer &objEntOldCBuyer);
    // 1 deleted, also when no buyer has the identifier; 0 error.
    qint16 DeleteRecord(core::clsCBuyer &Entity);
};

} // namespace purchstore
