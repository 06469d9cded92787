#pragma once

#include "KeyedRowRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/serials/clsDataBcplist.h"
#include "stores/suite/serials/clsDataBcpmodule.h"
#include "stores/suite/serials/clsDataIbt1.h"
#include "stores/suite/serials/clsDataOibt.h"
#include "stores/suite/serials/clsDatabcprint.h"

// Label value lists and print rules, the serial master, the serial/batch stock and its
// movements, with the saves that take serials into and out of stock.
namespace suiterules {

// A serial table's operations: the keyed rows and the look-up of one row by its key.
template <class Data, class R> class SerialTableRules : public KeyedRowRules<Data, R> {
public:
    qint16 QueryByID(R &Entity) { return this->data().QueryByID(Entity); }

protected:
    using KeyedRowRules<Data, R>::KeyedRowRules;
};

class clsBusBcpList : public SerialTableRules<suitestore::clsDataBcplist, suite::clsBcplist> {
public:
    clsBusBcpList();
};

class clsBusBcpmodule : public SerialTableRules<suitestore::clsDataBcpmodule, suite::clsBcpModule> {
public:
    clsBusBcpmodule();
};

// The serial master: an add of a taken key answers 3, without a message.
class clsBusBcprint : public SerialTableRules<suitestore::clsDatabcprint, suite::clsbcprint> {
public:
    clsBusBcprint();
};

// The serial/batch stock: one row per serial, item and warehouse with its balance.
class clsBusOibt : public SerialTableRules<suitestore::clsDataOibt, suite::clsOibt> {
public:
    clsBusOibt();
    // Takes the serials into stock: each record's quantity is added to its stock row (the
    // record becomes the row when there is none) and one movement line is written for it,
    // numbered after the serial's last. All records or none, in one transaction: 1 done; 2
    // after an error or a refused step (told), nothing of the save kept.
    qint16 SaVaData(QList<suite::clsOibt> &objCollOibt);

private:
    qe::rules::StoreField<suitestore::clsDataIbt1> m_movements{"SuiteStore.clsDataIbt1"};
};

// The serial movements: one line per booking of a serial, numbered over all its items and
// warehouses.
class clsBusIbt1 : public SerialTableRules<suitestore::clsDataIbt1, suite::clsIbt1> {
public:
    clsBusIbt1();
    // The serial's highest movement line, 0 when it has none or after an error.
    qint16 GetMaxLineNum(suite::clsIbt1 &Entity) { return data().GetMaxLineNum(Entity); }
    // Takes the serials out of stock: each record is written as a movement line numbered after
    // the serial's last (the number is set into the caller's record) and its quantity is taken
    // off its stock row (a row of the negative quantity is made when there is none). All
    // records or none, in one transaction: 1 done; 2 after an error or a refused step (told).
    qint16 SaVaData(QList<suite::clsIbt1> &objCollIbt1);
    // Appends the rows of the chosen grid over the lines the conditions select: 1 some, 0 none,
    // 2 error.
    qint16 QueryForGridIbt1(QList<suite::clsIbt1> &colibt1, suitestore::SerialGrid grid,
                            const qe::db::Conditions &StrSql)
    {
        return data().QueryForGridIbt1(colibt1, grid, StrSql);
    }

private:
    qe::rules::StoreField<suitestore::clsDataOibt> m_stock{"SuiteStore.clsDataOibt"};
};

} // namespace suiterules
