#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/production/clsDataMMakePlani.h"
#include "stores/production/clsDataMMakePlans.h"

namespace prodrules {

using namespace qe::rules;

// The two line classes of a manufacturing notice, material lines and inspection-item lines:
// the same four operations over their line stores, every answer the store's own.
template <class Data, class Line> class NoticeLineRules : public BusinessClass<Data> {
public:
    qint16 AddRecord(Line &Entity) { return this->data().AddRecord(Entity); }
    qint16 DeleteRecord(double dblWoNo) { return this->data().DeleteRecord(dblWoNo); }
    // Rewrites the line's non-key columns: 1 done, 0 no such line or error.
    qint16 UpdateRecord(Line &Entity) { return this->data().UpdateRecord(Entity); }
    qint16 QueryByWoNo(QList<Line> &lines, double dblWoNo)
    {
        return this->data().QueryByWoNo(lines, dblWoNo);
    }

protected:
    using BusinessClass<Data>::BusinessClass;
};

class clsBusMMakePlani : public NoticeLineRules<prodstore::clsDataMMakePlani, core::clsMMakePlani> {
public:
    clsBusMMakePlani() : NoticeLineRules("ProdStore.clsDataMMakePlani") {}
};

class clsBusMMakePlans : public NoticeLineRules<prodstore::clsDataMMakePlans, core::clsMMakePlans> {
public:
    clsBusMMakePlans() : NoticeLineRules("ProdStore.clsDataMMakePlans") {}
};

} // namespace prodrules
