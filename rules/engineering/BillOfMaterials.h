#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/engineering/clsDataEBOM.h"
#include "stores/engineering/clsDataEBOMCheck.h"

// The single-level bills of materials and their sign-off rows.
namespace engrules {

using namespace qe::rules;

class clsBusEBOM : public BusinessClass<engstore::clsDataEBOM> {
public:
    clsBusEBOM() : BusinessClass("EngStore.clsDataEBOM") {}

    qint16 QueryByGoodsNo(QList<core::clsEBom> &colEBOM, core::clsEItem &objEntEItem)
    {
        return data().QueryByGoodsNo(colEBOM, objEntEItem);
    }
    qint16 QueryByPartNo(const QString &strPartNo) { return data().QueryByPartNo(strPartNo); }
    qint16 AddRecord(core::clsEBom &entity) { return data().AddRecord(entity); }
    qint16 UpdateRecord(const QString &strPartNo, core::clsEBom &entity)
    {
        return data().UpdateRecord(strPartNo, entity);
    }
    qint16 DeleteRecord(core::clsEBom &entity) { return data().DeleteRecord(entity); }
    qint16 DeleteByGoodsNo(const QString &strGoodsNo) { return data().DeleteByGoodsNo(strGoodsNo); }
};

class clsBusEBOMCheck : public BusinessClass<engstore::clsDataEBOMCheck> {
public:
    clsBusEBOMCheck() : BusinessClass("EngStore.clsDataEBOMCheck") {}

    qint16 DeleteRecord(core::clsEBOMCheck &entity) { return data().DeleteRecord(entity); }
    qint16 AddRecord(core::clsEBOMCheck &entity) { return data().AddRecord(entity); }
    qint16 QueryByID(core::clsEBOMCheck &entity) { return data().QueryByID(entity); }
    qint16 UpdateRecord(core::clsEBOMCheck &entity) { return data().UpdateRecord(entity); }
};

} // namespace engrules
