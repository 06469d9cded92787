/*
 * Puts five thin business classes between their callers and the engineering stores, one class for
 * each store. An operation gets its store from data(), which makes it on first use and keeps it in
 * the object, then hands the arguments on and returns the store's qint16 unchanged. No code is
 * mapped and no message is added at this level, so a caller works with the stores' own codes. The
 * classes share no state with one another.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/engineering/clsDataEProSort.h"
#include "stores/engineering/clsDataEProjecth.h"
#include "stores/engineering/clsDataEProjecti.h"
#include "stores/engineering/clsDataEProjects.h"
#include "stores/engineering/clsDataEProjectv.h"

// The engineering sheets: headers with their pictures, material lines, sheet items, revision
// lines, and the sheet-item templates of the product types.
namespace engrules {

using namespace qe::rules;

class clsBusEProjecth : public BusinessClass<engstore::clsDataEProjecth> {
public:
    // The name has to lead to a store of type clsDataEProjecth. A store of another type does not
    // fail here but at the first operation, when data() throws ClassNotRegistered.
    clsBusEProjecth() : BusinessClass("EngStore.clsDataEProjecth") {}

    qint16 QueryAll(QList<core::clsEProjecth> &colEProjecth) { return data().QueryAll(colEProjecth); }
    qint16 QueryByID(core::clsEProjecth &entity) { return data().QueryByID(entity); }
    qint16 AddRecord(core::clsEProjecth &entity) { return data().AddRecord(entity); }
    qint16 UpdateRecord(core::clsEProjecth &entity) { return data().UpdateRecord(entity); }
    qint16 DeleteRecord(core::clsEProjecth &entity) { return data().DeleteRecord(entity); }
    qint16 AddPic(const QString &strFileName, const QString &strItemNo, qint16 intNo)
    {
        return data().AddPic(strFileName, strItemNo, intNo);
    }
    qint16 DelPic(const QString &strItemNo, qint16 intNo) { return data().DelPic(strItemNo, intNo); }
    // The bytes come back through rgbArray; the return value carries only the store's code.
    qint16 GetPic(QByteArray &rgbArray, const QString &strItemNo, qint16 intNo)
    {
        return data().GetPic(rgbArray, strItemNo, intNo);
    }
};

// Offers no update and no delete of a single line: lines are added one at a time, but read and
// removed by goods number.
class clsBusEProjecti : public BusinessClass<engstore::clsDataEProjecti> {
public:
    clsBusEProjecti() : BusinessClass("EngStore.clsDataEProjecti") {}

    // The item is taken by non-const reference, so a temporary cannot be passed and the store is
    // free to write to the record.
    qint16 QueryByGoodsNo(QList<core::clsEProjecti> &colEProjecti, core::clsEItem &objEntEItem)
    {
        return data().QueryByGoodsNo(colEProjecti, objEntEItem);
    }
    qint16 AddRecord(core::clsEProjecti &entity) { return data().AddRecord(entity); }
    qint16 DeleteByGoodsNo(const QString &strGoodsNo) { return data().DeleteByGoodsNo(strGoodsNo); }
};

class clsBusEProjects : public BusinessClass<engstore::clsDataEProjects> {
public:
    clsBusEProjects() : BusinessClass("EngStore.clsDataEProjects") {}

    qint16 QueryByItemNo(QList<core::clsEProjects> &colEProjects, core::clsEItem &objEntEItem)
    {
        return data().QueryByItemNo(colEProjects, objEntEItem);
    }
    qint16 AddRecord(core::clsEProjects &entity) { return data().AddRecord(entity); }
    qint16 DeleteByItemNo(const QString &strItemNo) { return data().DeleteByItemNo(strItemNo); }
};

// Has the same shape as clsBusEProjects, over a store and a record type of its own.
class clsBusEProjectv : public BusinessClass<engstore::clsDataEProjectv> {
public:
    clsBusEProjectv() : BusinessClass("EngStore.clsDataEProjectv") {}

    qint16 QueryByItemNo(QList<core::clsEProjectv> &colEProjectv, core::clsEItem &objEntEItem)
    {
        return data().QueryByItemNo(colEProjectv, objEntEItem);
    }
    qint16 AddRecord(core::clsEProjectv &entity) { return data().AddRecord(entity); }
    qint16 DeleteByItemNo(const QString &strItemNo) { return data().DeleteByItemNo(strItemNo); }
};

class clsBusEProSort : public BusinessClass<engstore::clsDataEProSort> {
public:
    clsBusEProSort() : BusinessClass("EngStore.clsDataEProSort") {}

    qint16 QueryByGoodsType(QList<core::clsEProSort> &colEProSort, const QString &strGoodsType)
    {
        return data().QueryByGoodsType(colEProSort, strGoodsType);
    }
    // Has the same signature as QueryByGoodsType but reaches a different store operation, so the
    // compiler cannot catch a mix-up of the two.
    qint16 QueryByGoodsTypeNow(QList<core::clsEProSort> &colEProSort, const QString &strGoodsType)
    {
        return data().QueryByGoodsTypeNow(colEProSort, strGoodsType);
    }
    qint16 AddRecord(core::clsEProSort &entity) { return data().AddRecord(entity); }
    // strNo travels beside the entity, so the store receives it apart from the values the entity
    // carries.
    qint16 UpdateRecord(core::clsEProSort &entity, const QString &strNo)
    {
        return data().UpdateRecord(entity, strNo);
    }
    qint16 DeleteRecord(core::clsEProSort &entity) { return data().DeleteRecord(entity); }
};

} // namespace engrules
