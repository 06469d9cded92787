#pragma once

#include "rules/frame/BusinessClass.h"
#include "rules/sales/SalesMessages.h"
#include "stores/sales/clsDataBCustom.h"
#include "stores/sales/clsDataBSaler.h"

// The customers and the salesmen who look after them.
namespace salesrules {

using namespace qe::rules;

class clsBusBCustom : public BusinessClass<salesstore::clsDataBCustom> {
public:
    clsBusBCustom() : BusinessClass("SalesStore.clsDataBCustom") {}

    // 1 found, 0 none, 2 error: a failed look-up is not taken for a found customer.
    qint16 queryBCuctom(core::clsBCustom &Entity) { return data().queryBCustom(Entity); }
    // The same within the user's customer data rights.
    qint16 queryBCuctomWithinRights(core::clsBCustom &Entity, const QString &UserId)
    {
        return data().queryBCustomWithinRights(Entity, UserId);
    }
    // -1 (true) when a customer has the record's number, else 0.
    qint16 QueryBCustNo(core::clsBCustom &Entity) { return data().QueryBCustNo(Entity) ? -1 : 0; }
    QVariant QueryAll(QList<core::clsBCustom> &colBCustom, const QString &UserId)
    {
        return data().QueryAll(colBCustom, UserId);
    }
    QVariant QueryByStrSql(const salesstore::BCustomFilter &strSql,
                           QList<core::clsBCustom> &objCollSql, const QString &UserId)
    {
        return data().QueryByStrSql(strSql, objCollSql, UserId);
    }
    // Every customer number, ascending: 1 some, 0 none, 2 error.
    QVariant QueryAllCustNo(QList<core::clsBCustom> &CollALL) { return data().QueryAllCustNo(CollALL); }
    qint16 AddRecord(core::clsBCustom &Entity) { return data().AddRecord(Entity); }
    // The customer's country, province and city as display texts; empty.
    QVariant QueryArea(QList<core::clsBCustom> &ColArea, const QString &CustNo)
    {
        return data().QueryArea(ColArea, CustNo);
    }
    qint16 UpdateRecord(core::clsBCustom &Entity, const QString &CustNo)
    {
        return mappedCall([&] { return data().UpdateRecord(Entity, CustNo); },
                          {{2, 2, says(QStringLiteral("客户编号已经存在，请重新输入"))}});
    }
    qint16 DeleteRecord(core::clsBCustom &Entity) { return data().DeleteRecord(Entity); }
};

class clsBusBSaler : public BusinessClass<salesstore::clsDataBSaler> {
public:
    clsBusBSaler() : BusinessClass("SalesStore.clsDataBSaler") {}

    QVariant QueryAll(QList<core::clsBSaler> &colSaler)
    {
        data().QueryAll(colSaler);
        return {};
    }
    QVariant QuerySalerName(QList<core::clsBSaler> &colSaler, const QString &SalerID)
    {
        data().QuerySalerName(colSaler, SalerID);
        return {};
    }
    qint16 QueryByID(core::clsBSaler &Entity) { return data().QueryByID(Entity); }
    qint16 AddRecord(core::clsBSaler &Entity)
    {
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{2, 2, says(QStringLiteral("已经成在相同的销售员代号！"))},
                           {0, 0, says(QStringLiteral("失败"))}});
    }
    qint16 UpdateRecord(core::clsBSaler &Entity, const QString &TempId)
    {
        return data().UpdateRecord(Entity, TempId);
    }
    qint16 DeleteRecord(core::clsBSaler &Entity) { return data().DeleteRecord(Entity); }
};

} // namespace salesrules
