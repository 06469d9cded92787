#pragma once

#include "DocumentLineStore.h"
#include "records/suite/SuiteJournalRecords.h"

namespace suitestore {

// The expense claim lines (t_jwo1).
class clsDataJwo1 : public DocumentLineStore {
public:
    clsDataJwo1();

    qint16 QueryByID(suite::clsJwo1 &Entity);
    qint16 Queryjwo1(double TransId, QList<suite::clsJwo1> &colljwo1);
    qint16 AddRecord(suite::clsJwo1 &Entity);
    // PrevNo does not change which line is rewritten.
    qint16 UpdateRecord(suite::clsJwo1 &Entity, const QString &PrevNo);
    qint16 DeleteRecord(suite::clsJwo1 &Entity, double TransId);
};

} // namespace suitestore
