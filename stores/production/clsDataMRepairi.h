#pragma once

#include "platform/db/Store.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The lines of repair notes, t_mrepairi: per line an order batch, an item, the repaired
// quantity and a remark. The add refuses a second line of an item within a note; the repair
// window updates and deletes lines by note and order batch.
class clsDataMRepairi : public qe::db::Store {
public:
    // Rewrites the line of Entity's RepairNo and ItemNo, InNo included: 1 rewritten; 0 no such
    // line; 2 error.
    qint16 UpdateForPur(core::clsMRepairi &Entity);
    // Fills the line of Entity's RepairNo and ItemNo: 1 found; 0 none; 2 error.
    qint16 QueryByID(core::clsMRepairi &Entity);
    // Appends the lines of the note RepairNo in item order, without InNo: 1 some; 0 none;
    // 2 error.
    qint16 QueryMRpairi(double RepairNo, QList<core::clsMRepairi> &collMRpairi);
    // Adds the line: 1 added; 0 the note already has a line of that item (nothing written);
    // 2 error.
    qint16 AddRecord(core::clsMRepairi &Entity);
    // Rewrites the first line of Entity's RepairNo and order batch PrevProdNo, its InNo kept:
    // 1 rewritten; 0 no such line; 2 error.
    qint16 UpdateRecord(core::clsMRepairi &Entity, double PrevProdNo);
    // Deletes the lines of note RepairNo and Entity's ProdNo: 1 done, also when none matched;
    // 2 error.
    qint16 DeleteRecord(core::clsMRepairi &Entity, double RepairNo);
};

} // namespace prodstore
