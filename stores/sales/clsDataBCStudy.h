#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/SalesRecords.h"
#include "records/core/SysRecords.h"

namespace salesstore {

// The customer satisfaction surveys T_BCStudy, numbered by their survey date through the
// day rows of T_SItemNo; also the day-row look-up and the server's date for the numbering
// windows of other documents.
class clsDataBCStudy : public qe::db::NumberedStore {
public:
    // The survey with the highest number: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryMaxItem(core::clsBCStudy &maxitem);
    // The highest number of the date into InvestNo: 1; a date without surveys is an error
    // (InvestNo untouched): 2.
    qint16 QueryMaxItemDelete(core::clsBCStudy &maxitemdelete, qe::OleDate currentdate);
    // Adds the survey and books its number in the day row strTableName of its survey date;
    // Istatus tells whether the window found that day row. 1 added, 0 the number exists
    // (nothing written), 2 error (nothing written).
    qint16 AddRecord(core::clsBCStudy &Entity, const QString &strTableName, qint16 Istatus);
    // Rewrites the survey numbered InvestNo with every column, number and date included; the
    // day rows stay. 1 done, 2 error (also no such survey).
    qint16 UpdateRecord(core::clsBCStudy &Entity, const QString &InvestNo);
    // Deletes the survey; with DeleteStatus 1 the day row strTableName of its survey date
    // follows the date's highest remaining number: 1 done, 2 done and the date's day row
    // removed, 2 error as well.
    qint16 DeleteRecord(core::clsBCStudy &Entity, qint16 DeleteStatus, const QString &strTableName);
    // The customers with surveys, ascending, CustNo only: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsBCStudy> &CollALL);
    // The numbers of the customer's surveys, InvestNo only: 1 some, 0 none, 2 error.
    qint16 QueryAlldetaile(QList<core::clsBCStudy> &CollALL2, const QString &CustName);
    // Every column but the number of the survey numbered Chooseitem: 1 found, 0 none
    // (record untouched), 2 error.
    qint16 BackEntity(core::clsBCStudy &Entity, const QString &Chooseitem);
    // The day row of TableName and the date: its number into Entity.No. 1 found, 0 none
    // (record untouched), 2 error.
    qint16 QueryCondition(qe::OleDate InvestnoDate, const QString &TableName,
                          core::clsSItemNo &Entity);
    // The server's date; the empty date after an error.
    qe::OleDate QueryDate();
};

} // namespace salesstore
