#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The sales quotation lines T_BPricei: one line per quotation and item.
class clsDataBPricei : public qe::db::Store {
public:
    // The distinct prices ever quoted for the item, in Price: 1 some, 0 none or error.
    qint16 QueryPrice(QList<core::clsBPricei> &objColl, const QString &PItemNo);
    // Appends the quotation's lines in line order (their QuotNo left 0); afterwards Entity is
    // a new blank record when lines were found. 1 some, 0 none or error.
    qint16 QueryBPricei(core::clsBPricei &Entity, double QuotNo,
                        QList<core::clsBPricei> &collBPricei);
    // 1 added, 0 the quotation has the item already (nothing written), 2 error.
    qint16 AddRecord(core::clsBPricei &Entity);
    // Rewrites the line of QuotNo and varItemNo, its quotation and item included:
    // 1 done, 0 error or no such line.
    qint16 UpdateRecord(core::clsBPricei &Entity, double QuotNo, const QString &varItemNo);
    // Deletes the line of QuotNo and the record's item: 1 also when none matched, 0 error.
    qint16 DeleteRecord(core::clsBPricei &Entity, double QuotNo);
};

} // namespace salesstore
