/*
 * Passes production scrap notes through to two data-access objects, one for headers and one for
 * lines, with no code mapped and no message added. The two classes share no state and don't call
 * each other. The header entity links them: the line class takes it to read or delete the lines of
 * a note.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/production/clsDataMScraph.h"
#include "stores/production/clsDataMScrapi.h"

namespace prodrules {

using namespace qe::rules;

// The production scrap note headers; every answer is the data-access class's own.
class clsBusMScraph : public BusinessClass<prodstore::clsDataMScraph> {
public:
    clsBusMScraph() : BusinessClass("ProdStore.clsDataMScraph") {}

    qint16 AddRecord(core::clsMScraph &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsMScraph &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsMScraph &Entity) { return data().DeleteRecord(Entity); }
    qint16 QueryByID(core::clsMScraph &Entity) { return data().QueryByID(Entity); }
    qint16 QueryDate(const qe::OleDate &mydate) { return data().QueryDate(mydate); }
    // Two results come back: the number in dblMaxScrapNo and the store's code as the return value,
    // which is worth checking before the number is used.
    qint16 QueryMaxScrapNo(const qe::OleDate &mydate, double &dblMaxScrapNo)
    {
        return data().QueryMaxScrapNo(mydate, dblMaxScrapNo);
    }
    // Fills plain numbers, not header entities.
    qint16 QueryAllScrapNo(QList<double> &dblScrapNo) { return data().QueryAllScrapNo(dblScrapNo); }
};

// The production scrap note lines.
class clsBusMScrapi : public BusinessClass<prodstore::clsDataMScrapi> {
public:
    clsBusMScrapi() : BusinessClass("ProdStore.clsDataMScrapi") {}

    qint16 AddRecord(core::clsMScrapi &Entity) { return data().AddRecord(Entity); }
    // Takes the header entity, not a line. clsBusMScraph::DeleteRecord doesn't call this method.
    qint16 DeleteByScrapNo(core::clsMScraph &Entity) { return data().DeleteByScrapNo(Entity); }
    qint16 QueryByScrapNo(QList<core::clsMScrapi> &colMScrapi, core::clsMScraph &objEntMScraph)
    {
        return data().QueryByScrapNo(colMScrapi, objEntMScraph);
    }
};

} // namespace prodrules
