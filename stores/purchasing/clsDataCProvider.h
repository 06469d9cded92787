#pragma once

#include "platform/db/Store.h"
#include "records/core/PurchSupplierRecords.h"

#include <QStringList>

namespace purchstore {

// What the supplier finder and the supplier lists select suppliers by. Every part that is set
// narrows the selection (the parts are joined with "and"); an empty filter selects every
// supplier. Typed texts travel as bound values, their '%' and '_' as wildcards.
struct CProviderFilter {
    enum class Field { ProviderNo, Name, FullName };
    // The text anywhere in the column.
    struct Contains {
        Field field;
        QString text;
    };
    qint16 sort = 0; // the kind F_Sort equals it (1 purchase supplier, 2 outsourcing); 0 any
    QList<Contains> texts;
};

// The supplier master T_CProvider. QueryAll and GetItemBystrSql honour the user's supplier
// data rights; every other read sees all suppliers.
class clsDataCProvider : public qe::db::Store {
public:
    // The suppliers the filter selects, number and short name only: 1 some appended, 0 none,
    // 2 error.
    qint16 QueryByStrSql(QList<core::clsCProvider> &colCProvider, const CProviderFilter &strSql);
    // The suppliers whose full name or short name holds the text: number, short name, kind
    // and full name; 1 / 0 / 2.
    qint16 QueryByProviderName(QList<core::clsCProvider> &colProvider, const QString &strSql);
    // The supplier finder's list: the suppliers the filter selects among those the user's
    // supplier rights allow, once per rights row naming them; number, kind, short name and
    // full name; 1 / 0 / 2.
    qint16 GetItemBystrSql(const CProviderFilter &strSql,
                           QList<core::clsCProvider> &objcollProviderNo, const QString &UserId);
    // The supplier's stored kind; 0 no such supplier or no kind, 3 error.
    qint16 QuerySort(core::clsCProvider &Entity);
    // The supplier whose short name is the record's F_Name: number, kind and full name into
    // the record; 1 found, 0 none (record untouched), 2 error.
    qint16 CheckpvderbyName(core::clsCProvider &Entity);
    // The numbers of the outsourcing processors in elements 1 to n after an empty element 0;
    // 1 some, 0 none, 2 error (the array as passed when the query itself fails).
    qint16 QueryForTake(QStringList &strProviderNo);
    // Rewrites the supplier with every column: 1 done, 0 no such supplier (nothing written),
    // 2 error.
    qint16 UpdateRecord(core::clsCProvider &Entity);
    // Deletes the supplier's rows: 1 done, 0 no such supplier, 2 error.
    qint16 DeleteRecord(core::clsCProvider &Entity);
    // Every supplier the user's supplier rights allow, once per rights row naming it: number,
    // short name, kind and full name; 1 / 0 / 2.
    qint16 QueryAll(QList<core::clsCProvider> &collALLProviderNo, const QString &UserId);
    // Every supplier, rights aside: number, short name, kind and full name; 1 / 0 / 2.
    qint16 QueryAllRecord(QList<core::clsCProvider> &objColl, core::clsCProvider &EntityA);
    // The whole supplier: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryProviderNoRecord(core::clsCProvider &Entity);
    // The supplier whose number is the record's: short name, kind, full name, payment mode
    // and days into the record; 1 found, 0 none (record untouched), 2 error.
    qint16 QueryProviderNobyName(core::clsCProvider &Entity);
    // Every outsourcing processor: number, short name, kind and full name. 1 when some were
    // appended, else 0, also after an error.
    qint16 GetAllSendOutProvider(QList<core::clsCProvider> &objcollAllSendOutProvider);
    // Every column: 1 added, 0 the number exists (nothing written), 2 error.
    qint16 AddRecord(core::clsCProvider &Entity);
};

} // namespace purchstore
