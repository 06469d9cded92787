#pragma once

#include "rules/frame/BusinessClass.h"
#include "rules/sales/Customers.h"
#include "rules/sales/SalesMessages.h"
#include "stores/sales/clsDataBCStudy.h"

namespace salesrules {

using namespace qe::rules;

// The customer satisfaction surveys, and the look-ups of the windows that number their
// documents by day.
class clsBusBCStudy : public BusinessClass<salesstore::clsDataBCStudy> {
public:
    clsBusBCStudy() : BusinessClass("SalesStore.clsDataBCStudy") {}

    // The server's date; the empty date after an error.
    qe::OleDate QueryDate() { return data().QueryDate(); }
    // 1 found, else 0.
    qint16 QueryCondition(qe::OleDate InvestnoDate, const QString &TableName,
                          core::clsSItemNo &Entity)
    {
        return oneIfOne(data().QueryCondition(InvestnoDate, TableName, Entity));
    }
    // The surveyed customer, looked up as the customer classes do.
    qint16 queryBCuctom(core::clsBCustom &Entity) { return m_customers.queryBCuctom(Entity); }
    qint16 QueryMaxItem(core::clsBCStudy &maxitem) { return oneIfOne(data().QueryMaxItem(maxitem)); }
    qint16 QueryMaxItemDelete(core::clsBCStudy &maxitemdelete, qe::OleDate currentdate)
    {
        const Say none = says(QStringLiteral("查找失败表中已无记录！"));
        return mappedCall([&] { return data().QueryMaxItemDelete(maxitemdelete, currentdate); },
                          {{0, 0, none}, {2, 0, none}});
    }
    // 0 whatever was read: the caller reads the list.
    qint16 QueryAll(QList<core::clsBCStudy> &CollALL) { return zero(data().QueryAll(CollALL)); }
    qint16 QueryAlldetaile(QList<core::clsBCStudy> &CollALL2, const QString &CustName)
    {
        return oneIfOne(data().QueryAlldetaile(CollALL2, CustName));
    }
    qint16 BackEntity(core::clsBCStudy &Entity, const QString &Chooseitem)
    {
        return data().BackEntity(Entity, Chooseitem);
    }
    qint16 AddRecord(core::clsBCStudy &Entity, const QString &strTableName, qint16 Istatus)
    {
        const Say refused = says(QStringLiteral("未添加成功"));
        return mappedCall([&] { return data().AddRecord(Entity, strTableName, Istatus); },
                          {{0, 0, refused}, {2, 0, refused}});
    }
    qint16 UpdateRecord(core::clsBCStudy &Entity, const QString &InvestNo)
    {
        return mappedCall([&] { return data().UpdateRecord(Entity, InvestNo); },
                          {{2, 0, says(QStringLiteral("更新失败"))}});
    }
    qint16 DeleteRecord(core::clsBCStudy &Entity, qint16 DeleteStatus, const QString &strTableName)
    {
        // The store answers 2 for an error as for a delete that emptied its day, so the delete
        // runs in a transaction of this operation's own, where its error reaches this trap.
        return mappedWhole([&] { return data().DeleteRecord(Entity, DeleteStatus, strTableName); },
                           0, {{0, 0, says(QStringLiteral("删除失败"))}});
    }

private:
    clsBusBCustom m_customers;
};

} // namespace salesrules
