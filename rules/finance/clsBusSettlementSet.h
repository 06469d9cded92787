/*
 * Wraps the settlement stores of customers and suppliers so that results are spoken as well as
 * returned. Every row used here maps a code to itself, so the mapping only adds messages and
 * callers still receive the store's codes. A code without a row passes silently. The shared rows
 * fix 1 as success and 2 as error; operations that use codes differently bring rows of their own.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/finance/clsDataFCustSet.h"
#include "stores/finance/clsDataFSuppSet.h"

namespace finrules {

using namespace qe::rules;

// What the settlement settings say: each write how it went, and a database error (2) a
// second time after the data-access class's own message.
inline const Case settingAdded{1, 1, {QStringLiteral("成功增加！")}};
inline const Case settingUpdated{1, 1, {QStringLiteral("成功更新！")}};
inline const Case settingDeleted{1, 1, {QStringLiteral("成功删除记录")}};
// The title is read once, when this constant is initialized, whereas the customer AddRecord reads
// it again at each call.
inline const Case settingFailed{2, 2, {QStringLiteral("失败"), qe::ui::appTitle()}};

// The customers' settlement settings.
class clsBusFCustSet : public BusinessClass<finstore::clsDataFCustSet> {
public:
    clsBusFCustSet() : BusinessClass("FinStore.clsDataFCustSet") {}

    qint16 QueryAll(QList<core::clsBCustom> &objColl) { return data().QueryAll(objColl); }
    // Only 2 has a message; 0 and 1 return without a box, so the caller has to tell the user about
    // them if needed.
    qint16 QueryCustNoRecord(core::clsFCustSet &entity)
    {
        return mappedCall([&] { return data().QueryCustNoRecord(entity); }, {settingFailed});
    }
    qint16 QueryNameRecord(core::clsBCustom &entity)
    {
        return mappedCall([&] { return data().QueryNameRecord(entity); }, {settingFailed});
    }
    // Here 2 is the customer that has a setting already and 0 the error.
    qint16 AddRecord(core::clsFCustSet &entity)
    {
        return mappedCall([&] { return data().AddRecord(entity); },
                          {settingAdded,
                           {2, 2, {QStringLiteral("记录重复，不能添加")}},
                           {0, 0, {QStringLiteral("失败"), qe::ui::appTitle()}}});
    }
    qint16 UpdateRecord(core::clsFCustSet &entity, const QString &CustNo)
    {
        // All three codes speak: 1 reports the update, 0 says that it failed, and 2 shows the
        // general failure under the application title.
        return mappedCall([&] { return data().UpdateRecord(entity, CustNo); },
                          {settingUpdated, {0, 0, {QStringLiteral("更新失败")}}, settingFailed});
    }
    qint16 DeleteRecord(core::clsFCustSet &entity)
    {
        // A 0 from the store has no row, so it comes back without any message.
        return mappedCall([&] { return data().DeleteRecord(entity); },
                          {settingDeleted, settingFailed});
    }
};

// The suppliers' settlement settings.
class clsBusFSuppSet : public BusinessClass<finstore::clsDataFSuppSet> {
public:
    clsBusFSuppSet() : BusinessClass("FinStore.clsDataFSuppSet") {}

    qint16 QueryAll(QList<core::clsCProvider> &objColl) { return data().QueryAll(objColl); }
    qint16 QueryProviderNoRecord(core::clsFSuppSet &entity)
    {
        return mappedCall([&] { return data().QueryProviderNoRecord(entity); }, {settingFailed});
    }
    qint16 QueryNameRecord(core::clsCProvider &entity)
    {
        return mappedCall([&] { return data().QueryNameRecord(entity); }, {settingFailed});
    }
    qint16 AddRecord(core::clsFSuppSet &entity)
    {
        // The codes for a duplicate and an error are the reverse of the customer class: here 0 is
        // the ID that exists already and 2 the error, while there 2 is the duplicate and 0 the
        // error. Code that handles both classes must not share one test.
        return mappedCall(
            [&] { return data().AddRecord(entity); },
            {settingAdded, {0, 0, {QStringLiteral("增加失败，已经存在相同的ID")}}, settingFailed});
    }
    qint16 UpdateRecord(core::clsFSuppSet &entity, const QString &ProviderNo)
    {
        return mappedCall([&] { return data().UpdateRecord(entity, ProviderNo); },
                          {settingUpdated, {0, 0, {QStringLiteral("更新失败")}}, settingFailed});
    }
    qint16 DeleteRecord(core::clsFSuppSet &entity)
    {
        return mappedCall([&] { return data().DeleteRecord(entity); },
                          {settingDeleted, settingFailed});
    }
};

} // namespace finrules
