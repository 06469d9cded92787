#pragma once

#include "IdNameFilter.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The warehouse keepers T_WareEmp.
class clsDataWareEmp : public qe::db::Store {
public:
    // The identifier of the first keeper named Wempname_1st: a variant holding 1 found,
    // 0 none (record untouched), 2 error.
    QVariant QueryIDByName(core::clsWareEmp &Entity);
    // The name of the keeper WempID: a variant holding 1 found, 0 none (record untouched),
    // 2 error.
    QVariant QueryName(core::clsWareEmp &Entity);
    // The keepers the filter selects, identifier and name: 1 some appended, 0 none, 2 error.
    qint16 QueryByStrSql(QList<core::clsWareEmp> &colWareEmp, const IdNameFilter &StrSql);
    // Every keeper strid takes the record's identifier and name: 1 done, also when no keeper
    // had strid; 2 error.
    qint16 UpdateRecord(core::clsWareEmp &Entity, const QString &strid);
    // 1 done, also when no keeper has the identifier; 2 error.
    qint16 DeleteRecord(core::clsWareEmp &Entity);
    // Adds the keeper, identifier and name without outer spaces: 1 added, 0 the identifier
    // (as given) exists (nothing written), 2 error.
    qint16 AddRecord(core::clsWareEmp &Entity);
    // Every keeper appended, identifier and name: 0 done (callers count the list), 2 error.
    qint16 QueryAll(QList<core::clsWareEmp> &collitem);
    // The name of the keeper WempID, or the empty text when there is none; 0 always.
    qint16 QueryWempName(core::clsWareEmp &Entity);
};

} // namespace stockstore
