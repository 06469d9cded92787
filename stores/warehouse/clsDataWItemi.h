#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"
#include "records/core/StockRecords.h"

#include <optional>

namespace stockstore {

// The criteria of the pending-inspection locate query: a text criterion left empty (after
// trimming blanks) is not applied; an applied one is found anywhere in its column, with
// '%' and '_' as wildcards. A note is listed when one of its lines meets every applied criterion.
struct WItemiLocateFilter {
    enum class Inspection {
        All,         // every line with a test mode
        Inspected,   // lines an inspection has taken (test mode not empty)
        NotInspected // lines no inspection has taken yet
    };
    Inspection inspection = Inspection::All;
    std::optional<qint16> QType; // the note's source type: 1 self-made, 2 outsourced, 3 purchase
    QString DepartNo;            // the note's department or supplier
    QString WaitTestNo;          // within the digits of the note number
    QString WaitTestDate;        // within the note date written as yyyy-mm-dd hh:mm:ss
    QString ProdNo;              // within the digits of the line's order batch
    QString ItemNo;
    // Within the digits of the line's source number: the work order, outsourcing order or
    // purchase order as QType says; not applied without one of those types.
    QString SourceNo;
};

// The pending-inspection note lines T_WItemi, keyed by note number and line number, and the
// look-ups a new note takes its lines from: the open work orders, outsourcing lines and
// purchase lines with their ordered, waiting and returned quantities.
//
// A source line of any type travels as a clsBOutMakei: CustNo the supplier or processor,
// OrderOutNo the work order, outsourcing order or purchase order, ItemNo, ProdNo the order
// batch and OrdoutQty its quantity.
class clsDataWItemi : public qe::db::Store {
public:
    // The quantity waiting on the lines of the record's purchase order, else work order,
    // else outsourcing order (the first that is not 0), and item, of notes of any type;
    // -1 after an error, also when all three are 0.
    double QuerySumWaitQtyByCPur(core::clsWItemi &objEntWItemi);
    // Appends one line per note the filter selects, by note number; Remark carries the note
    // date as text ("0:00:00" for none) and TestMode the note's source type ("0" for none).
    // 1 some, 0 none or error.
    qint16 QueryLocationWaitNo(const WItemiLocateFilter &filter, QList<core::clsWItemi> &objColl);
    // Numbers the note's lines 1, 2, 3 ... in the numeric order of their line numbers.
    // Always empty.
    QVariant UpdateNo(double WaitTestNo);
    // The Integer 1 when a line of any note refers to the purchase order, 0 when none does,
    // 2 after an error.
    QVariant QueryForCChangei(double dblPurNo);
    // The ordered quantity of a source line into OrdoutQty, the source type in ProdNo:
    // 1 found, 2 not, 0 another type or error.
    qint16 QueryOrderQty(core::clsBOutMakei &clsEntBOutMakei, double &ProdNo, QString &ItemNo);
    // The same ordered quantity as a save decides on it inside its transaction: read current,
    // the source rows share-locked to its end; none when there is no such source line. Throws
    // on an error.
    std::optional<double> orderedNow(const core::clsBOutMakei &source, double type,
                                     const QString &itemNo);
    // Appends the note's lines in line-number order (a null item reads "0"). Always empty.
    QVariant QueryAll(QList<core::clsWItemi> &colWItemi, double &WaitTestNo);
    // The Integer 1 added, 0 the line exists (nothing written); empty after an error.
    QVariant AddWItemiWItems(core::clsWItemi &Entityi);
    // Deletes every line of the note. 0 in every case.
    qint16 DeleteAllRecord(double &WaitTestNo);
    // Deletes the note's line whose number is ProdNo. 0 in every case.
    qint16 DeleteRecord(double &WaitTestNo, double &ProdNo);
    // Rewrites every column of the line of the record's note and number from the record:
    // 1 done, 0 no such line or error.
    qint16 UpdateRecord(core::clsWItemi &Entityi);
    // The quantity waiting on self-made notes for the record's work order, item and batch
    // into WaitQty: 1 set, 0 error.
    qint16 getWItemWaitQtySum2(core::clsWItemi &Entity);
    // Appends the source lines of type SType (1 work orders, 2 outsourcing lines, 3 purchase
    // lines) that contain the filters, grouped with their quantities: 1 some, 2 none,
    // 0 another type or error.
    qint16 QueryOrderNo(core::clsBOutMakei &clsEntBOutMakei, QList<core::clsBOutMakei> &objColl,
                        qint16 &SType, QString &ProdNoStr);
    // The quantity waiting on outsourced notes for the record's outsourcing order, item and
    // batch into WaitQty: 1 set, 0 error.
    qint16 getWItemWaitQtySum1(core::clsWItemi &Entity);
    // The quantity waiting on notes of any type for the record's purchase order and item
    // into WaitQty: 1 set, 0 error.
    qint16 getWItemWaitQtySum(core::clsWItemi &Entity);
    // Whether the supplier has an open purchase line of the item that purchase-type notes
    // have not taken (its order, or the item, never on one): 1 yes (ItemNo set), 2 no,
    // 0 error.
    qint16 QueryOrderItemNo(core::clsBOutMakei &Entity);
    // The quantity returned to the supplier for the record's purchase order and item into
    // BadQtySum: 1 set, 0 error.
    qint16 QueryBackCpur(core::clsWItemi &Entity);
    // The quantity returned to the producer or processor for the record's outsourcing order
    // (or work order), batch and item into BadQtySum: 1 set, 0 error.
    qint16 QueryBackChkout(core::clsWItemi &Entity);

private:
    // Sets the total of a one-row sum (0 when null): 1 set, 0 no row (total 0) or error.
    qint16 sumInto(const qe::db::Statement &sum, double &total);
};

} // namespace stockstore
