#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteSerialRecords.h"

namespace suitestore {

// What the stock windows ask of the serial movement lines, each over the lines the
// conditions select.
enum class SerialGrid {
    LineSummary, // per document line: the six line columns, the summed quantity and, in
                 // LineNum, the number of serial lines
    FirstLine,   // at most one whole line: whether a document has serial lines
    Lines,       // the whole lines, in key order
    Movements,   // per document line and partner: ten columns, quantity summed, 1000 at most
};

// The serial movement lines t_Ibt1, keyed by serial, line, item and warehouse; the lines of
// one serial are numbered over all its items and warehouses.
class clsDataIbt1 : public KeyedTableStore<suite::clsIbt1> {
public:
    clsDataIbt1();
    // 1 added; 0 a line of the same four key values exists (nothing written); 2 error. The
    // serial's lines stay locked while the number is checked: a number that another line of
    // the serial took since GetMaxLineNum is replaced by the serial's next, written back
    // into Entity.LineNum.
    qint16 AddRecord(suite::clsIbt1 &Entity);
    // 1 found and copied, 0 none, 2 error.
    qint16 QueryByID(suite::clsIbt1 &Entity) { return readByKey(Entity); }
    // The serial's highest line number over every item and warehouse; 0 when it has none
    // and, silently, after an error. Inside the caller's transaction the serial's lines stay
    // locked until it ends.
    qint16 GetMaxLineNum(const suite::clsIbt1 &Entity);
    // Appends one record per row of the chosen grid; each property the row carries and its
    // kind can hold is set, the others keep their empty values. 1 rows appended, 0 none,
    // 2 error (told).
    qint16 QueryForGridIbt1(QList<suite::clsIbt1> &CollIbt1, SerialGrid grid,
                            const qe::db::Conditions &where);
};

} // namespace suitestore
