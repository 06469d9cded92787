/*
 * Serves repair notes through two business classes, one for headers and one for lines. The header
 * class inherits its writes and month queries from DatedNoteRules and adds one lookup of its own,
 * while the line class wraps its add, update and delete so that a 0 is also told in words. Neither
 * class calls the other, so a caller that saves a whole note works with both.
 */
#pragma once

#include "DatedNoteRules.h"
#include "stores/production/clsDataMRepairh.h"
#include "stores/production/clsDataMRepairi.h"

namespace prodrules {

// The repair note headers.
class clsBusMRepairh : public DatedNoteRules<prodstore::clsDataMRepairh, core::clsMRepairh> {
public:
    clsBusMRepairh() : DatedNoteRules("ProdStore.clsDataMRepairh") {}

    qint16 GetItemByRepairNo(core::clsMRepairh &Entity) { return data().GetItemByRepairNo(Entity); }
};

// The repair note lines.
class clsBusMRepairi : public BusinessClass<prodstore::clsDataMRepairi> {
public:
    clsBusMRepairi() : BusinessClass("ProdStore.clsDataMRepairi") {}

    qint16 AddRecord(core::clsMRepairi &Entity)
    {
        return mappedCall([&] { return data().AddRecord(Entity); }, {lineNotAdded});
    }
    // PrevProdNo travels beside the entity; the requisition lines pass a previous item number in
    // its place.
    qint16 UpdateRecord(core::clsMRepairi &Entity, double PrevProdNo)
    {
        return mappedCall([&] { return data().UpdateRecord(Entity, PrevProdNo); },
                          {lineNotUpdated});
    }
    qint16 DeleteRecord(core::clsMRepairi &Entity, double RepairNo)
    {
        return mappedCall([&] { return data().DeleteRecord(Entity, RepairNo); }, {lineNotDeleted});
    }
    qint16 QueryMRpairi(double RepairNo, QList<core::clsMRepairi> &collMRpairi)
    {
        return data().QueryMRpairi(RepairNo, collMRpairi);
    }
    // One line by note number and item number.
    qint16 QueryByID(core::clsMRepairi &Entity) { return data().QueryByID(Entity); }
    // Unlike UpdateRecord, this has no message case, so a 0 gets no text from this class.
    qint16 UpdateForPur(core::clsMRepairi &Entity) { return data().UpdateForPur(Entity); }
};

} // namespace prodrules
