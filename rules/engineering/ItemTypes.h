/*
 * Fronts three type stores whose operations look alike but do not answer alike. Queries and most
 * adds return the store's code, while several updates and deletes go through zero() and tell the
 * caller nothing. The finished-goods class also translates codes and shows a message for a failed
 * add. Check which shape an operation uses before testing its result.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/engineering/clsDataEGoodsType.h"
#include "stores/engineering/clsDataEHalfGType.h"
#include "stores/engineering/clsDataEPartType.h"

// The three item type tables: material types, finished-goods types and semi-finished types.
namespace engrules {

using namespace qe::rules;

class clsBusPartType : public BusinessClass<engstore::clsDataEPartType> {
public:
    clsBusPartType() : BusinessClass("EngStore.clsDataEPartType") {}

    qint16 QueryAll(QList<core::clsEPartType> &colEPartType) { return data().QueryAll(colEPartType); }
    qint16 AddRecord(core::clsEPartType &entity) { return data().AddRecord(entity); }
    // zero() discards the store's code, so 0 here means neither success nor failure. A thrown
    // error still reaches the caller, because zero() only sees a code that was returned.
    qint16 UpdateRecord(core::clsEPartType &entity, const QString &sPartTypeId)
    {
        return zero(data().UpdateRecord(entity, sPartTypeId));
    }
    qint16 DeleteRecord(core::clsEPartType &entity) { return zero(data().DeleteRecord(entity)); }
};

class clsBusGoodsType : public BusinessClass<engstore::clsDataEGoodsType> {
public:
    clsBusGoodsType() : BusinessClass("EngStore.clsDataEGoodsType") {}

    qint16 QueryAll(QList<core::clsEGoodsType> &colEGoodsType)
    {
        return data().QueryAll(colEGoodsType);
    }
    qint16 QueryID(core::clsEGoodsType &entity) { return data().QueryID(entity); }
    qint16 AddRecord(core::clsEGoodsType &entity)
    {
        // Only code 0 has a row: it shows the critical box and stays 0. Any other code, such as 1,
        // passes through silently. mappedCall rather than mapped lets the message also appear when
        // a data error is on its way to a caller's transaction.
        return mappedCall(
            [&] { return data().AddRecord(entity); },
            {{0, 0, {QStringLiteral("失败"), QStringLiteral("错误提示"), qe::ui::Icon::Critical}}});
    }
    // 2 when the rewrite ran, 0 after an error.
    qint16 UpdateRecord(core::clsEGoodsType &entity, const QString &GoodsTypeId)
    {
        // Store code 1 becomes 2 and every other code becomes 0, so a store answer of 2 also ends
        // as 0. The row has no text, so nothing is shown.
        return mapped(data().UpdateRecord(entity, GoodsTypeId), {{1, 2}}, 0);
    }
    qint16 DeleteRecord(core::clsEGoodsType &entity) { return zero(data().DeleteRecord(entity)); }
};

class clsBusEHalfGType : public BusinessClass<engstore::clsDataEHalfGType> {
public:
    clsBusEHalfGType() : BusinessClass("EngStore.clsDataEHalfGType") {}

    qint16 QueryAll(QList<core::clsEHalfGType> &colEHalfGType)
    {
        return data().QueryAll(colEHalfGType);
    }
    // Looks the type up by its name.
    qint16 QueryByID(core::clsEHalfGType &entity) { return data().QueryByID(entity); }
    qint16 AddRecord(core::clsEHalfGType &entity) { return data().AddRecord(entity); }
    qint16 UpdateRecord(core::clsEHalfGType &entity, const QString &sHalfTypeId)
    {
        return zero(data().UpdateRecord(entity, sHalfTypeId));
    }
    qint16 DeleteRecord(core::clsEHalfGType &entity) { return zero(data().DeleteRecord(entity)); }
};

} // namespace engrules
