#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/quality/clsDataQItemh.h"

namespace qualityrules {

using namespace qe::rules;

// The incoming-inspection note headers. A new note takes its number from the day counter,
// which its add advances.
class clsBusQItemh : public BusinessClass<qualitystore::clsDataQItemh> {
public:
    clsBusQItemh() : BusinessClass("QualityStore.clsDataQItemh") {}

    // Adds the note and advances today's counter past it, both or neither: 1 added, 2 the
    // number exists (nothing written), 0 error (nothing written, the counter as it was).
    qint16 AddRecord(core::clsQItemh &entity)
    {
        return mapped(addCounted([&] { return data().AddRecord(entity); },
                                 [&] { data().UpdateAddSitemNo(); }),
                      {{1, 1}, {2, 2}}, 0);
    }
    // 1 done, 2 error; any other answer 0.
    qint16 UpdateRecord(core::clsQItemh &entity)
    {
        return mapped(data().UpdateRecord(entity), {{1, 1}, {2, 2}}, 0);
    }
    qint16 DeleteRecord(core::clsQItemh &entity) { return data().DeleteRecord(entity); }
    QVariant QueryAll(QList<core::clsQItemh> &colQitemh) { return data().QueryAll(colQitemh); }
    qint16 QueryByID(core::clsQItemh &objEntQitemh) { return data().QueryByID(objEntQitemh); }
    qint16 QueryTF() { return data().QueryTF(); }
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh)
    {
        return data().QueryChkitemiNo(objQitemh);
    }
    qint16 QueryProviderType(core::clsCProvider &entity) { return data().QueryProviderType(entity); }
};

} // namespace qualityrules
