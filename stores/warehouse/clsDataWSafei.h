#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The lines of safety-stock notes, t_wsafei: one item per note with the safety quantity that
// the note sets for it.
class clsDataWSafei : public qe::db::Store {
public:
    // Appends the lines of the note, in item order: 1 some; 0 none; 2 error.
    qint16 QueryWSafei(double CoNo, QList<core::clsWSafei> &collWSafei);
    // Adds the line: 1 added; 0 the note already has the item (nothing written); 2 error.
    qint16 AddRecord(core::clsWSafei &Entity);
    // Rewrites the note's line of PrevItemNo, its item included: 1 done; 0 no such line;
    // 2 error.
    qint16 UpdateRecord(core::clsWSafei &Entity, const QString &PrevItemNo);
    // Deletes the line of Entity's item on the note CoNo: 1 done, also when none matched;
    // 2 error.
    qint16 DeleteRecord(core::clsWSafei &Entity, double CoNo);
};

} // namespace stockstore
