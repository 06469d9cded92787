#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/SysRecords.h"

namespace purchstore {

// The supplier evaluations t_cscore, numbered by their evaluation day through the day rows of
// T_SItemNo.
class clsDataCScore : public qe::db::NumberedStore {
public:
    // The evaluation with the highest number: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryMaxItem(core::clsCScore &maxitem);
    // Adds the evaluation and books its number in the day row strTableName of CurrentDate;
    // Istatus tells whether the window found that day row. 1 added, 0 the number exists
    // (nothing written), 2 error (nothing written).
    qint16 AddRecord(const core::clsCScore &Entity, const QString &strTableName, qint16 Istatus,
                     qe::OleDate CurrentDate);
    // Rewrites the evaluation numbered ScoreNo with every column, number and day included; the
    // day rows stay. 1 done, 2 error (also no such evaluation).
    qint16 UpdateRecord(core::clsCScore &Entity, const QString &ScoreNo);
    // Deletes the evaluation; when it was the highest of its day, the day row strTableName of
    // that day follows the day's highest remaining number, or goes with the day's last one.
    // 1 done (also no such evaluation), 2 error.
    qint16 DeleteRecord(core::clsCScore &Entity, const QString &strTableName);
    // One supplier record per evaluated supplier: number, kind and short name, the last two
    // empty for a supplier missing from the master. Empty after a read, 2 after an error.
    QVariant GetAllProvider(QList<core::clsCProvider> &CollALLProvider);
    // The numbers of the supplier's evaluations, ScoreNo only: 1 some, 0 none, 2 error.
    qint16 GetScoreNo(QList<core::clsCScore> &objcollScoreNo, const QString &ProviderNo);
    // Every column of the evaluation: 1 found, 0 none (record untouched), 2 error.
    qint16 GetItemByCompNo(core::clsCScore &Entity, double ScoreNo);
    // The day row of TableName and the date: its number into Entity.No. 1 found, 0 none
    // (record untouched), 2 error.
    qint16 QueryCondition(qe::OleDate CurrentDate, const QString &TableName,
                          core::clsSItemNo &Entity);
    // The server's date; 1 January 1900 after an error.
    qe::OleDate QueryDate();
};

} // namespace purchstore
