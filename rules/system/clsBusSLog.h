/*
 * Saves the start and the end of a usage record and lists or deletes stored ones, each by one
 * store call. Saving answers through the return value, while queries and deletes write into a
 * variable that the caller owns and reads after the call.
 */
#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSLog.h"

namespace sysrules {

// The usage log T_SLog. The queries and deletes hand their result back through their last
// argument.
class clsBusSLog : public qe::rules::BusinessClass<sysstore::clsDataSLog> {
public:
    clsBusSLog() : BusinessClass("SysStore.clsDataSLog") {}

    bool SaveStartLog(core::clsSLog &objEntSLog) { return data().SaveStartLog(objEntSLog); }
    bool SaveEndLog(core::clsSLog &objEntSLog) { return data().SaveEndLog(objEntSLog); }
    // result is overwritten on each call, so its earlier value does not matter.
    void Query30day(QList<qe::OleDate> &datDate, qint16 &result) { result = data().Query30day(datDate); }
    void QueryByDate(QList<core::clsSLog> &colSLog, qe::OleDate &selDate, qint16 &result)
    {
        result = data().QueryByDate(colSLog, selDate);
    }
    void DeleteOneRecord(core::clsSLog &objEntSLog, bool &result) { result = data().DeleteOneRecord(objEntSLog); }
    void DeleteAllRecord(core::clsSLog &objEntSLog, bool &result) { result = data().DeleteAllRecord(objEntSLog); }
};

} // namespace sysrules
