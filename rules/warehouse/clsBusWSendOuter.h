#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWSendOuter.h"

namespace stockrules {

using namespace qe::rules;

// The material issuers; every answer is the data-access class's own.
class clsBusWSendOuter : public BusinessClass<stockstore::clsDataWSendOuter> {
public:
    clsBusWSendOuter() : BusinessClass("StockStore.clsDataWSendOuter") {}

    qint16 QueryAll(QList<core::clsWSendOuter> &colWSendOuter)
    {
        return data().QueryAll(colWSendOuter);
    }
    qint16 QueryByStrSql(QList<core::clsWSendOuter> &colWSendOuter,
                         const stockstore::IdNameFilter &StrSql)
    {
        return data().QueryByStrSql(colWSendOuter, StrSql);
    }
    qint16 QueryIDByName(core::clsWSendOuter &Entity) { return data().QueryIDByName(Entity); }
    qint16 QueryByID(core::clsWSendOuter &Entity) { return data().QueryByID(Entity); }
    qint16 AddRecord(core::clsWSendOuter &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsWSendOuter &objEntWSendOuter, const QString &strid)
    {
        return data().UpdateRecord(objEntWSendOuter, strid);
    }
    qint16 DeleteRecord(core::clsWSendOuter &Entity) { return data().DeleteRecord(Entity); }
};

} // namespace stockrules
