#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/EngRecords.h"
#include "records/core/SalesRecords.h"
#include "records/core/SysRecords.h"

namespace salesstore {

// The sample notices T_BSample, numbered by the day they are made out through the day rows
// of T_SItemNo. Reads give a null basis of request "0".
class clsDataBSample : public qe::db::NumberedStore {
public:
    // 1 found, 0 none (record untouched), 2 error.
    qint16 GetSampleRecord(core::clsBSample &Entity);
    // The notice with the highest number (a null customer reads "0"): 1 found, 0 none
    // (record untouched) or error.
    qint16 QueryMaxItem(core::clsBSample &maxitem);
    // The finished-goods type names, ascending: 1 some, 0 none or error.
    QVariant QueryEGoodsType(QList<core::clsEGoodsType> &CollEGoodsType);
    // Adds the notice and books its number in the day row strTableName of currentdate;
    // Istatus tells whether the window found that day row, and a day row it did not find is
    // made under the name trimmed. 1 added, 0 error (nothing written; also the number taken).
    qint16 AddRecord(core::clsBSample &Entity, const QString &strTableName, qint16 Istatus,
                     qe::OleDate currentdate);
    // Rewrites the notice numbered NumNo with every column, its number included: 1 done,
    // 0 error (also no such notice).
    qint16 UpdateRecord(core::clsBSample &Entity, const QString &NumNo);
    // The highest number made out on the date into NumNo: 1; a date without notices is an
    // error (NumNo untouched): 0.
    qint16 QueryMaxItemDelete(core::clsBSample &maxitemdelete, qe::OleDate currentdate);
    // Deletes the notice; with DeleteStatus 1 the day row strTableName of its day follows the
    // day's highest remaining number: 1 done, 2 done and the day's row removed, 0 error.
    qint16 DeleteRecord(core::clsBSample &Entity, qint16 DeleteStatus, const QString &strTableName);
    // The customers with notices, ascending, CustNo only: empty, the Integer 0 after an error.
    QVariant QueryAllCustmo(QList<core::clsBSample> &CollALL);
    // The notices of the customer NumNo: 1 some, 0 none or error.
    qint16 QueryAlldetaile(QList<core::clsBSample> &CollALL2, const QString &NumNo);
    // The day row of TableName and the date: its number into Entity.No. 1 found, 0 none
    // (record untouched), 2 error.
    qint16 QueryCondition(qe::OleDate InvestnoDate, const QString &TableName,
                          core::clsSItemNo &Entity);
};

} // namespace salesstore
