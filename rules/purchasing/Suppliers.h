/*
 * Forwards supplier, evaluation and buyer work to three data-access classes and settles how
 * failures reach the caller. The supplier class keeps the store's code 2 and adds a message to it
 * in its single-record read and its writes. The evaluation class instead turns 2 into 0 when
 * adding or updating, and folds several look-ups to 1 or 0. The buyer class returns the store's
 * answers untouched, so the same number can call for different handling in each of the three.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/purchasing/clsDataCBuyer.h"
#include "stores/purchasing/clsDataCProvider.h"
#include "stores/purchasing/clsDataCScore.h"

// The suppliers, their evaluations, and the buyers who deal with them.
namespace purchrules {

using namespace qe::rules;

class clsBusCProvider : public BusinessClass<purchstore::clsDataCProvider> {
public:
    clsBusCProvider() : BusinessClass("PurchStore.clsDataCProvider") {}

    qint16 QueryByStrSql(QList<core::clsCProvider> &colCProvider,
                         const purchstore::CProviderFilter &strSql)
    {
        return data().QueryByStrSql(colCProvider, strSql);
    }
    // strSql is a plain QString here, while QueryByStrSql takes a typed CProviderFilter under the
    // same parameter name.
    qint16 QueryByProviderName(QList<core::clsCProvider> &colProvider, const QString &strSql)
    {
        return data().QueryByProviderName(colProvider, strSql);
    }
    qint16 QueryAll(QList<core::clsCProvider> &collALLProviderNo, const QString &UserId)
    {
        return data().QueryAll(collALLProviderNo, UserId);
    }
    // The filter comes first and the list second, the reverse of QueryByStrSql.
    qint16 GetItemBystrSql(const purchstore::CProviderFilter &strSql,
                           QList<core::clsCProvider> &objcollProviderNo, const QString &UserId)
    {
        return data().GetItemBystrSql(strSql, objcollProviderNo, UserId);
    }
    qint16 GetAllSendOutProvider(QList<core::clsCProvider> &objcollAllSendOutProvider)
    {
        return data().GetAllSendOutProvider(objcollAllSendOutProvider);
    }
    qint16 QueryForTake(QStringList &strProviderNo) { return data().QueryForTake(strProviderNo); }
    qint16 QueryProviderNoRecord(core::clsCProvider &Entity)
    {
        // The failed case matches 2 alone: a 2 is announced and still returned as 2, and the other
        // codes pass through without a message.
        return mapped(data().QueryProviderNoRecord(Entity), {failed});
    }
    // Looks the supplier up by its number, whatever the name says.
    qint16 QueryProviderNobyName(core::clsCProvider &Entity)
    {
        return data().QueryProviderNobyName(Entity);
    }
    // Returns the store's code without the failed case, so an error gets no message from this
    // method.
    qint16 CheckpvderbyName(core::clsCProvider &Entity) { return data().CheckpvderbyName(Entity); }
    // The supplier's kind, 1 or 2; 0 for any other stored kind, a missing supplier and after
    // an error.
    qint16 QuerySort(core::clsCProvider &Entity)
    {
        // Kept in a local so that the query runs once although the value is tested twice. A stored
        // kind of 2 returns 2, and a 3 returns 0. A caller that gets 0 cannot tell an odd kind
        // from a missing supplier or an error.
        const qint16 sort = data().QuerySort(Entity);
        return sort == 1 || sort == 2 ? sort : qint16(0);
    }
    qint16 AddRecord(core::clsCProvider &Entity) { return mapped(data().AddRecord(Entity), {failed}); }
    qint16 UpdateRecord(core::clsCProvider &Entity)
    {
        return mapped(data().UpdateRecord(Entity), {failed});
    }
    qint16 DeleteRecord(core::clsCProvider &Entity)
    {
        return mapped(data().DeleteRecord(Entity), {failed});
    }

private:
    // A database error (2) is followed by the supplier classes' own word.
    inline static const Case failed = {2, 2, {QStringLiteral("失败")}};
};

class clsBusCScore : public BusinessClass<purchstore::clsDataCScore> {
public:
    clsBusCScore() : BusinessClass("PurchStore.clsDataCScore") {}

    // The server's date; 1 January 1900 after an error.
    qe::OleDate QueryDate() { return data().QueryDate(); }
    // 1 found, else 0.
    qint16 QueryCondition(qe::OleDate CurrentDate, const QString &TableName,
                          core::clsSItemNo &Entity)
    {
        // A 2 from the store becomes 0 here, so not found and failed look the same to the caller;
        // QueryMaxItem and GetScoreNo fold their answers in the same way.
        return oneIfOne(data().QueryCondition(CurrentDate, TableName, Entity));
    }
    qint16 QueryMaxItem(core::clsCScore &maxitem) { return oneIfOne(data().QueryMaxItem(maxitem)); }
    QVariant GetAllProvider(QList<core::clsCProvider> &CollALLProvider)
    {
        return data().GetAllProvider(CollALLProvider);
    }
    qint16 GetScoreNo(QList<core::clsCScore> &objcollScoreNo, const QString &ProviderNo)
    {
        return oneIfOne(data().GetScoreNo(objcollScoreNo, ProviderNo));
    }
    // ScoreNo is a double here but a QString in UpdateRecord, so a caller that uses both has to
    // convert the number.
    qint16 GetItemByCompNo(core::clsCScore &Entity, double ScoreNo)
    {
        return data().GetItemByCompNo(Entity, ScoreNo);
    }
    // Entity is const, so nothing the store works out while adding is written back into it; a
    // caller that needs such a value has to read it again.
    qint16 AddRecord(const core::clsCScore &Entity, const QString &strTableName, qint16 Istatus,
                     qe::OleDate CurrentDate)
    {
        const Say refused = {QStringLiteral("未添加成功")};
        // Both 0 and 2 give the same message and return 0, so the caller tests for 1 and does not
        // see which of the two happened.
        return mappedCall(
            [&] { return data().AddRecord(Entity, strTableName, Istatus, CurrentDate); },
            {{0, 0, refused}, {2, 0, refused}});
    }
    qint16 UpdateRecord(core::clsCScore &Entity, const QString &ScoreNo)
    {
        // A 2 is announced and returned as 0. A plain 0 has no case, so it returns as 0 without a
        // message: the return value alone does not show whether the user was told.
        return mappedCall([&] { return data().UpdateRecord(Entity, ScoreNo); },
                          {{2, 0, {QStringLiteral("更新失败")}}});
    }
    // Unlike adding and updating, the store's code comes back as it is, with 2 still 2 and no
    // message.
    qint16 DeleteRecord(core::clsCScore &Entity, const QString &strTableName)
    {
        return data().DeleteRecord(Entity, strTableName);
    }
};

class clsBusCBuyer : public BusinessClass<purchstore::clsDataCBuyer> {
public:
    clsBusCBuyer() : BusinessClass("PurchStore.clsDataCBuyer") {}

    qint16 QueryAll(QList<core::clsCBuyer> &colCBuyer) { return data().QueryAll(colCBuyer); }
    qint16 QueryByStrSql(QList<core::clsCBuyer> &colCBuyer, const purchstore::CBuyerFilter &strSql)
    {
        return data().QueryByStrSql(colCBuyer, strSql);
    }
    qint16 QueryIDByName(core::clsCBuyer &Entity) { return data().QueryIDByName(Entity); }
    qint16 QueryByID(core::clsCBuyer &Entity) { return data().QueryByID(Entity); }
    qint16 AddRecord(core::clsCBuyer &Entity) { return data().AddRecord(Entity); }
    // The new values come first and the old ones second. Both are clsCBuyer, so swapped arguments
    // compile and would hand the store the old values as the new ones.
    qint16 UpdateRecord(core::clsCBuyer &objEntCBuyer, core::clsCBuyer &objEntOldCBuyer)
    {
        return data().UpdateRecord(objEntCBuyer, objEntOldCBuyer);
    }
    qint16 DeleteRecord(core::clsCBuyer &Entity) { return data().DeleteRecord(Entity); }
};

} // namespace purchrules
