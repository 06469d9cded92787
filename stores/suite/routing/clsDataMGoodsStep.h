#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteRoutingRecords.h"

namespace suitestore {

// The routing of each item (t_MGoodsStep): its process steps with their department, machine,
// labour and machine figures, one row per item and step.
class clsDataMGoodsStep : public qe::db::Store {
public:
    // 1 added, 0 the item already has the step (nothing written), 2 error.
    qint16 AddRecord(suite::clsMGoodsStep &Entity);
    // Rewrites the step of Entity's item and step: 1 done, 0 no such step, 2 error.
    qint16 UpdateRecord(suite::clsMGoodsStep &Entity);
    // 1 deleted, 0 no such step (no message), 2 error.
    qint16 DeleteRecord(suite::clsMGoodsStep &Entity);
    // Appends one record (ItemCode only) per item with a routing, in code order: every item
    // when itemcode is blank, else that item. 1 appended, 0 none, 2 error.
    qint16 QueryAllItemCode(QList<suite::clsMGoodsStep> &CollALL, const QString &itemcode);
    // Appends one record (StepCode only) per step of the item; 1 appended, 0 none, 2 error.
    qint16 QueryAllStepCodeByItemCode(QList<suite::clsMGoodsStep> &CollALL2,
                                      const QString &itemcode);
    // 1 found and copied into Entity, 0 none (Entity untouched), 2 error.
    qint16 QueryByCode(suite::clsMGoodsStep &Entity, const QString &itemcode,
                       const QString &StepCode);
};

} // namespace suitestore
