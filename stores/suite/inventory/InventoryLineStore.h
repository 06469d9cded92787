#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteInventoryRecords.h"

namespace suitestore {

// The lines of goods receipts, goods issues and stock transfers, which move stock: a stored
// line counts in the on-hand quantity (t_wstockqtyi) of its item at its place from its add to
// its delete, and a receipt or issue line in the item's free stock (t_wstockqtyh) as well.
// Every write of a line runs in one transaction with its stock moves, so the stock always
// matches the stored lines: an edit moves the difference, a delete takes back what the stored
// line moved, and a line already stored is not counted twice.
template <class R> class InventoryLineStore : public qe::db::Store {
public:
    // Every column but the two stock-cost ones, which the window writes: 1 rewritten, 2 no
    // line of that number, 0 error.
    qint16 UpdateForPur(R &Entity);
    // The line of the record's DocNo and No: 1 found, 0 none (record unchanged), 2 error.
    qint16 QueryByID(R &Entity);
    // Every line of every document: 1 found, 0 none, 2 error.
    qint16 QueryForPur(QList<R> &lines);
    // The lines of document DocNo, in line order: 1 found, 0 none, 2 error.
    qint16 QueryLines(double DocNo, QList<R> &lines);
    // 1 done, also when the line was stored already (then nothing moves); 2 error.
    qint16 AddRecord(R &Entity);
    // As UpdateForPur, with 0 for a missing line and 2 for an error; PrevNo changes nothing.
    qint16 UpdateRecord(R &Entity, const QString &PrevNo);
    // Deletes line No of document DocNo and takes back what it moved: 1 done, also when no
    // such line was stored (nothing moves); 2 error.
    qint16 DeleteRecord(R &Entity, double DocNo);

protected:
    // sign: what a line does to the stock at its place (+1 a receipt, -1 an issue or the
    // place a transfer takes from); freeStock: whether the item's free stock moves with it.
    InventoryLineStore(QString table, double sign, bool freeStock)
        : m_table(std::move(table)), m_sign(sign), m_freeStock(freeStock)
    {
    }

private:
    qint16 rewrite(R &Entity, qint16 missingCode, qint16 errorCode);
    // The stored line of document docNo and line no, locked until the transaction ends.
    bool storedLine(double docNo, qint16 no, R &line);
    // Moves what a line counts in the stock, times direction (+1 to book it, -1 to take it
    // back). A missing stock row is made, dated lastDay.
    void move(const R &line, double direction, const QString &lastDay);
    void moveAt(const QString &item, const QString &place, double qty, const QString &lastDay);

    QString m_table;
    double m_sign;
    bool m_freeStock;
};

class clsDataIgn1 : public InventoryLineStore<suite::clsIgn1> {
public:
    clsDataIgn1() : InventoryLineStore(QStringLiteral("t_ign1"), 1, true) {}
    qint16 Queryign1(double DocNo, QList<suite::clsIgn1> &collign1)
    {
        return QueryLines(DocNo, collign1);
    }
};

class clsDataIge1 : public InventoryLineStore<suite::clsIge1> {
public:
    clsDataIge1() : InventoryLineStore(QStringLiteral("t_ige1"), -1, true) {}
    qint16 Queryige1(double DocNo, QList<suite::clsIge1> &collige1)
    {
        return QueryLines(DocNo, collige1);
    }
};

// A transfer line takes its quantity from PlaceId and puts it on PlaceTo.
class clsDataWtr1 : public InventoryLineStore<suite::clsWtr1> {
public:
    clsDataWtr1() : InventoryLineStore(QStringLiteral("t_wtr1"), -1, false) {}
    qint16 Querywtr1(double DocNo, QList<suite::clsWtr1> &collwtr1)
    {
        return QueryLines(DocNo, collwtr1);
    }
};

} // namespace suitestore
