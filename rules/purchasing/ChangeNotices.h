/*
 * Carries calls on purchase change notices to the data-access classes, split into one business
 * class for the header, one for the line changes and one for the terms changes. Apart from the
 * header's AddRecord, the methods hold no logic beyond one call on data(), and the entities and
 * lists pass by reference, so results come back in the caller's own objects. The return codes are
 * the store's own except in the two methods that go through oneIfOne. No method here calls into
 * another of the three classes, so the caller decides when lines, terms and orders follow the
 * header.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/purchasing/clsDataCChangeh.h"
#include "stores/purchasing/clsDataCChangei.h"
#include "stores/purchasing/clsDataCChanges.h"

// The purchase change notices: headers, line changes and terms changes, and how a notice is
// carried into the purchase orders it names.
namespace purchrules {

using namespace qe::rules;

class clsBusCChangeh : public BusinessClass<purchstore::clsDataCChangeh> {
public:
    // The data-access class is given twice, as the template argument that types data() and as this
    // text name. The compiler cannot compare the two, so a rename has to change both.
    clsBusCChangeh() : BusinessClass("PurchStore.clsDataCChangeh") {}

    qint16 QueryMonthDate(QList<core::clsCChangeh> &objColl) { return data().QueryMonthDate(objColl); }
    qint16 QueryUpNo(QList<core::clsCChangeh> &objColl) { return data().QueryUpNo(objColl); }
    qint16 QueryRecord(core::clsCChangeh &Entity) { return data().QueryRecord(Entity); }
    qint16 QueryRecordForUpdate(core::clsCChangeh &Entity)
    {
        return data().QueryRecordForUpdate(Entity);
    }
    qint16 QueryProviderNo(QList<core::clsCPurh> &objColl, const QString &ProviderNo,
                           const QString &PurNo)
    {
        return data().QueryProviderNo(objColl, ProviderNo, PurNo);
    }
    qint16 QuerySalAndPurNo(QList<core::clsCPuri> &objColl, const QString &PurNo)
    {
        return data().QuerySalAndPurNo(objColl, PurNo);
    }
    qint16 QueryProdNoAndPurNo(QList<core::clsCPuri> &objColl, core::clsCPuri &Entity)
    {
        return data().QueryProdNoAndPurNo(objColl, Entity);
    }
    // Takes the same arguments as QueryProdNoAndPurNo, so the compiler accepts either in place of
    // the other, yet they are two separate store queries.
    qint16 QueryProdNoAndPurNo1(QList<core::clsCPuri> &objColl, core::clsCPuri &Entity)
    {
        return data().QueryProdNoAndPurNo1(objColl, Entity);
    }
    qint16 QueryProvidName(core::clsCProvider &Entity) { return data().QueryProvidName(Entity); }
    qint16 QueryTF() { return data().QueryTF(); }
    // The answer is a QVariant, unlike the qint16 codes around it. An invalid one turns into 0
    // under toInt(), so test isValid() where empty and 0 must differ.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh) { return data().QueryChkitemiNo(objQitemh); }
    // Adds the notice and advances today's change-notice counter, both or neither: 1 added,
    // 0 the number is taken (after its message), 2 error.
    qint16 AddRecord(core::clsCChangeh &Entity);
    qint16 UpdateRecord(core::clsCChangeh &Entity) { return data().UpdateRecord(Entity); }
    // 1 made effective, else 0.
    qint16 UpdateFlags(core::clsCChangeh &Entity) { return oneIfOne(data().UpdateFlags(Entity)); }
    // Hands on the header alone; line and terms changes have their own delete calls in
    // clsBusCChangei and clsBusCChanges.
    qint16 DeleteRecord(core::clsCChangeh &Entity) { return data().DeleteRecord(Entity); }
};

class clsBusCChangei : public BusinessClass<purchstore::clsDataCChangei> {
public:
    clsBusCChangei() : BusinessClass("PurchStore.clsDataCChangei") {}

    // UpNo is a double, which is exact for whole numbers up to 2^53 (9007199254740992); a longer
    // one would reach the query rounded.
    qint16 QueryRecord(QList<core::clsCChangei> &objColl, double UpNo)
    {
        return data().QueryRecord(objColl, UpNo);
    }
    // 1 the order line exists, else 0.
    qint16 QueryStatus(core::clsCPuri &Entity) { return oneIfOne(data().QueryStatus(Entity)); }
    qint16 QueryOldDataView(core::clsCPuri &Entity) { return data().QueryOldDataView(Entity); }
    // The item's name, description and unit: 1 found, 0 none, 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity) { return data().QueryEItemNo(Entity); }
    qint16 AddRecord(core::clsCChangei &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsCChangei &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsCChangei &Entity) { return data().DeleteRecord(Entity); }
    qint16 DeleteCChangei(core::clsCChangei &Entity) { return data().DeleteCChangei(Entity); }
    // Returns nothing, so the caller cannot learn from the call itself whether a row was changed.
    void UpdateNo(core::clsCChangei &Entity) { data().UpdateNo(Entity); }
    // Qty is a non-const reference: the caller needs a double variable, not a literal or an int,
    // and cannot count on its value staying the same.
    qint16 UpdateCPuri(core::clsCPuri &Entity, double &Qty) { return data().UpdateCPuri(Entity, Qty); }
};

class clsBusCChanges : public BusinessClass<purchstore::clsDataCChanges> {
public:
    clsBusCChanges() : BusinessClass("PurchStore.clsDataCChanges") {}

    qint16 QueryRecord(QList<core::clsCChanges> &objColl, double UpNo)
    {
        return data().QueryRecord(objColl, UpNo);
    }
    qint16 QueryOldDataView(core::clsCPurh &Entity) { return data().QueryOldDataView(Entity); }
    qint16 AddRecord(core::clsCChanges &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsCChanges &Entity, double PurNo)
    {
        return data().UpdateRecord(Entity, PurNo);
    }
    qint16 DeleteRecord(core::clsCChanges &Entity) { return data().DeleteRecord(Entity); }
    qint16 DeleteCChanges(core::clsCChanges &Entity) { return data().DeleteCChanges(Entity); }
    qint16 UpdateCPurh(core::clsCPurh &Entity) { return data().UpdateCPurh(Entity); }
};

} // namespace purchrules
