/*
 * Wraps the store of material receivers and puts its answers into words for the user. Reading,
 * adding and deleting go through mappedCall with a list of cases, each keeping the store's number
 * and adding a text, so callers still see 0, 1 or 2. The error case is built in one place,
 * failed(), and updating is passed on without any text.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/production/clsDataMTaker.h"

namespace prodrules {

using namespace qe::rules;

// The material receivers. Adds and deletes say how they went, a failure a second time after
// the data-access class's own message.
class clsBusMTaker : public BusinessClass<prodstore::clsDataMTaker> {
public:
    clsBusMTaker() : BusinessClass("ProdStore.clsDataMTaker") {}

    qint16 QueryAll(QList<core::clsMTaker> &colTaker)
    {
        return mappedCall([&] { return data().QueryAll(colTaker); },
                          {failed(QStringLiteral("失败"))});
    }
    qint16 AddRecord(core::clsMTaker &Entity)
    {
        // For an ID that is already taken the store's 0 shows the first text and is still returned
        // as 0; 1 reports success and 2 the failed add.
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{0, 0, {QStringLiteral("增加失败，已经存在相同的ID")}},
                           {1, 1, {QStringLiteral("增加成功")}},
                           failed(QStringLiteral("增加失败"))});
    }
    // TempId goes to the store beside the entity.
    qint16 UpdateRecord(core::clsMTaker &Entity, const QString &TempId)
    {
        return data().UpdateRecord(Entity, TempId);
    }
    qint16 DeleteRecord(core::clsMTaker &Entity)
    {
        // Here 0 means there was no record to delete. The success case sets its own title and
        // information icon, which the add leaves at their defaults.
        return mappedCall([&] { return data().DeleteRecord(Entity); },
                          {{0, 0, {QStringLiteral("没有您所需要删除的记录，删除失败")}},
                           {1,
                            1,
                            {QStringLiteral("删除成功"), QStringLiteral("提示"),
                             qe::ui::Icon::Information, true}},
                           failed(QStringLiteral("删除失败"))});
    }

private:
    // A database error (2), told again under "错误提示".
    static Case failed(const QString &text) { return {2, 2, {text, QStringLiteral("错误提示")}}; }
};

} // namespace prodrules
