/*
 * Passes the sample-notice operations to the store behind data() and settles which code the caller
 * gets back. Some look-ups hand on the store's answer as it is, others run it through oneIfOne or
 * zero, and the three writes go through mappedCall with a message for failure. Records and lists
 * travel by reference, so what was read comes back in them and not in the return value.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "rules/sales/SalesMessages.h"
#include "stores/sales/clsDataBSample.h"

namespace salesrules {

using namespace qe::rules;

// The sample notices.
class clsBusBSample : public BusinessClass<salesstore::clsDataBSample> {
public:
    // The compiler does not check this text against the template argument, so the two have to be
    // changed together.
    clsBusBSample() : BusinessClass("SalesStore.clsDataBSample") {}

    // The store's code goes back unconverted here, unlike the look-ups below that use oneIfOne.
    qint16 GetSampleRecord(core::clsBSample &Entity) { return data().GetSampleRecord(Entity); }
    qint16 QueryMaxItem(core::clsBSample &maxitem) { return oneIfOne(data().QueryMaxItem(maxitem)); }
    qint16 QueryMaxItemDelete(core::clsBSample &maxitemdelete, qe::OleDate currentdate)
    {
        return oneIfOne(data().QueryMaxItemDelete(maxitemdelete, currentdate));
    }
    qint16 QueryCondition(qe::OleDate InvestnoDate, const QString &TableName,
                          core::clsSItemNo &Entity)
    {
        return oneIfOne(data().QueryCondition(InvestnoDate, TableName, Entity));
    }
    // 0 whatever was read: the caller reads the list.
    qint16 QueryAllCustmo(QList<core::clsBSample> &CollALL)
    {
        return zero(data().QueryAllCustmo(CollALL));
    }
    qint16 QueryAlldetaile(QList<core::clsBSample> &CollALL2, const QString &NumNo)
    {
        return oneIfOne(data().QueryAlldetaile(CollALL2, NumNo));
    }
    QVariant QueryEGoodsType(QList<core::clsEGoodsType> &CollEGoodsType)
    {
        return data().QueryEGoodsType(CollEGoodsType);
    }
    qint16 AddRecord(core::clsBSample &Entity, const QString &strTableName, qint16 Istatus,
                     qe::OleDate currentdate)
    {
        // The row pairs store code 0 with returned code 0 and a text: a store answer of 0 shows
        // the message and still reaches the caller as 0.
        return mappedCall(
            [&] { return data().AddRecord(Entity, strTableName, Istatus, currentdate); },
            {{0, 0, says(QStringLiteral("未添加成功"))}});
    }
    qint16 UpdateRecord(core::clsBSample &Entity, const QString &NumNo)
    {
        return mappedCall([&] { return data().UpdateRecord(Entity, NumNo); },
                          {{0, 0, says(QStringLiteral("更新失败"))}});
    }
    qint16 DeleteRecord(core::clsBSample &Entity, qint16 DeleteStatus, const QString &strTableName)
    {
        return mappedCall([&] { return data().DeleteRecord(Entity, DeleteStatus, strTableName); },
                          {{0, 0, says(QStringLiteral("删除失败"))}});
    }
};

} // namespace salesrules
