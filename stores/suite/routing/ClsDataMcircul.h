#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteRoutingRecords.h"

#include <QVariant>

namespace suitestore {

// The circulation of production work orders (T_Mcircul): one line per process step a work
// order passes through, keyed by work order, line number and step. Null numbers and dates
// read as 0 and the empty date.
class ClsDataMcircul : public qe::db::Store {
public:
    // 1 found and copied into Entity, 0 none (Entity untouched), 2 error (the error's own text).
    qint16 QueryByID(suite::clsMCircul &Entity);
    // Appends the lines of the work order; always empty.
    QVariant QueryAll(QList<suite::clsMCircul> &colMcircul, double Wono);
    // 1 appended, 2 the line exists (nothing written), 0 error.
    qint16 AddRecord(suite::clsMCircul &Entity);
    // Rewrites the line that was listed under Oldno, giving it Entity's line number: when the
    // number is unchanged the line of Entity's key, else the work order's line numbered Oldno
    // whatever its step. 1 done, 2 no such line (nothing written), 0 error.
    qint16 UpdateRecord(suite::clsMCircul &Entity, const QString &Oldno);
    // Deletes the line of Entity's key; 0 whatever happened.
    qint16 DeleteRecord(suite::clsMCircul &Entity);
    // Deletes every line of the work order: 1 (also when it had none), 0 on an error.
    QVariant DeleteByWono(double Wono);
    // Appends exactly one record: the line's WoNo and No, or an empty No when the line does
    // not exist; nothing on an error. Always empty.
    QVariant QueryNo(QList<suite::clsMCircul> &colMcircul, double Wono, const QString &No,
                     const QString &StepCode);
};

} // namespace suitestore
