/*
 * Serves purchase requisitions through a header class and a line class that don't call each other.
 * Headers get their writes and month queries from DatedNoteRules. Adding or deleting a line shows
 * a message when the store answers 0; the other line calls return the store's answer without a
 * word.
 */
#pragma once

#include "DatedNoteRules.h"
#include "stores/production/clsDataMReqBuyh.h"
#include "stores/production/clsDataMReqBuyi.h"

namespace prodrules {

// The headers of purchase requisitions outside order batches.
class clsBusMReqBuyh : public DatedNoteRules<prodstore::clsDataMReqBuyh, core::clsMReqBuyh> {
public:
    clsBusMReqBuyh() : DatedNoteRules("ProdStore.clsDataMReqBuyh") {}

    qint16 GetItemByReqNo(core::clsMReqBuyh &Entity) { return data().GetItemByReqNo(Entity); }
};

// The requisition lines, which purchasing orders from.
class clsBusMReqBuyi : public BusinessClass<prodstore::clsDataMReqBuyi> {
public:
    clsBusMReqBuyi() : BusinessClass("ProdStore.clsDataMReqBuyi") {}

    qint16 AddRecord(core::clsMReqBuyi &Entity)
    {
        return mappedCall([&] { return data().AddRecord(Entity); }, {lineNotAdded});
    }
    // The requisition number is a separate argument here, whereas AddRecord passes the entity
    // alone.
    qint16 DeleteRecord(core::clsMReqBuyi &Entity, double ReqNo)
    {
        return mappedCall([&] { return data().DeleteRecord(Entity, ReqNo); }, {lineNotDeleted});
    }
    // Rewrites the line that had the item PrevItemNo: 1 changed, 0 no such line, 2 error.
    qint16 UpdateRecord(core::clsMReqBuyi &Entity, const QString &PrevItemNo)
    {
        // Not mapped, so a caller that wants the user to know about a 0 has to say so itself.
        return data().UpdateRecord(Entity, PrevItemNo);
    }
    qint16 QueryByID(core::clsMReqBuyi &Entity) { return data().QueryByID(Entity); }
    qint16 QueryMReqBuyi(double ReqNo, QList<core::clsMReqBuyi> &collWSafei)
    {
        return data().QueryMReqBuyi(ReqNo, collWSafei);
    }
    // Takes no requisition number: which lines qualify is decided wholly in the store, and they
    // come back in colMReqBuyi.
    qint16 QueryForPur(QList<core::clsMReqBuyi> &colMReqBuyi)
    {
        return data().QueryForPur(colMReqBuyi);
    }
    qint16 UpdateForPur(core::clsMReqBuyi &Entity) { return data().UpdateForPur(Entity); }
};

} // namespace prodrules
