#pragma once

#include "IdNameFilter.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The material issuers T_WSendOuter.
class clsDataWSendOuter : public qe::db::Store {
public:
    // The issuers the filter selects, identifier and name: 1 some appended, 0 none, 2 error.
    qint16 QueryByStrSql(QList<core::clsWSendOuter> &colWSendOuter, const IdNameFilter &StrSql);
    // The first issuer named WSendOuter_1st, every column: 1 found, 0 none (record
    // untouched), 2 error.
    qint16 QueryIDByName(core::clsWSendOuter &Entity);
    // The issuer WSendOuterID, every column: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByID(core::clsWSendOuter &Entity);
    // Every issuer appended, every column: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsWSendOuter> &colWSendOuter);
    // 1 added, 2 the identifier exists (nothing written), 0 error.
    qint16 AddRecord(core::clsWSendOuter &Entity);
    // The issuer strid takes the record's four values: 1 done, 0 no such issuer, 2 error.
    qint16 UpdateRecord(core::clsWSendOuter &objEntWSendOuter, QString strid);
    // 1 deleted; 0 error, which includes an identifier that no issuer has.
    qint16 DeleteRecord(core::clsWSendOuter &Entity);
};

} // namespace stockstore
