#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWItemh.h"

namespace stockrules {

using namespace qe::rules;

// The pending-inspection note headers. A new note takes its number from the day counter,
// which its add advances.
class clsBusWItemh : public BusinessClass<stockstore::clsDataWItemh> {
public:
    clsBusWItemh() : BusinessClass("StockStore.clsDataWItemh") {}

    // Adds the note and advances today's counter past it, both or neither: 1 added, 2 the
    // number exists (nothing written), 0 error (nothing written, the counter as it was).
    qint16 AddRecord(core::clsWItemh &Entity)
    {
        return addCounted([&] { return data().AddRecord(Entity); },
                          [&] { data().UpdateAddSitemNo(); });
    }
    qint16 UpdateRecord(core::clsWItemh &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsWItemh &Entity) { return data().DeleteRecord(Entity); }
    QVariant QueryAll(QList<core::clsWItemh> &objColl) { return data().QueryAll(objColl); }
    qint16 QueryByID(core::clsWItemh &Entity) { return data().QueryByID(Entity); }
    qint16 QueryTF() { return data().QueryTF(); }
    // 1 the supplier is of the record's kind (or the kind is neither 1 nor 2), 0 not, 2 error.
    qint16 QueryProviderType(core::clsCProvider &Entity) { return data().QueryProviderType(Entity); }
    QVariant QueryWaitTestNo(core::clsSItemNo &objSItemNo)
    {
        return data().QueryWaitTestNo(objSItemNo);
    }
};

} // namespace stockrules
