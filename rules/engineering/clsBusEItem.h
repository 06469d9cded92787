#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/engineering/clsDataEItem.h"

namespace engrules {

using namespace qe::rules;

// The item master.
class clsBusEItem : public BusinessClass<engstore::clsDataEItem> {
public:
    clsBusEItem() : BusinessClass("EngStore.clsDataEItem") {}

    qint16 QueryByItemNo(core::clsEItem &entity) { return data().QueryByItemNo(entity); }
    qint16 QueryItemName(core::clsEItem &entity) { return data().QueryItemName(entity); }
    qint16 QueryByProdNo(core::clsEItem &entity, double varProdNo)
    {
        return data().QueryByProdNo(entity, varProdNo);
    }
    qint16 QueryAllItemNo(QStringList &strItemNo, const QString &strSql)
    {
        return data().QueryAllItemNo(strItemNo, strSql);
    }
    qint16 QueryAll(QList<core::clsEItem> &colEItem, const QString &strSql)
    {
        return data().QueryAll(colEItem, strSql);
    }
    qint16 QueryBy(const engstore::EItemFilter &strSql, QList<core::clsEItem> &colByStrSql)
    {
        return data().QueryBy(strSql, colByStrSql);
    }
    qint16 UpdateID(core::clsEItem &entity) { return data().UpdateID(entity); }
    // A waste rate outside 0 to 1 is refused with 3 before anything is written; else 1 added,
    // 2 the number is taken, 0 error, each refusal after its message.
    qint16 AddRecord(core::clsEItem &entity);
    // 1 done, 2 the new number is taken (after its message), 0 error (the data tier's message).
    qint16 UpdateRecord(const QString &strItemNo, core::clsEItem &entity);
    qint16 DeleteRecord(core::clsEItem &entity) { return data().DeleteRecord(entity); }
};

} // namespace engrules
