#pragma once

#include "platform/db/Statement.h"
#include "platform/runtime/OleDate.h"

#include <optional>

// What the inspection-line and pending-line look-ups select by, in place of statement text:
// every value travels bound. A range end left empty (or unset) leaves that side open; a
// "contains" text left empty is not applied and an applied one keeps '%' and '_' as wildcards.
namespace qualitystore {

struct NumberRange {
    std::optional<double> from, to;
};
struct TextRange {
    QString from, to;
};
struct DateRange {
    std::optional<qe::OleDate> from, to;
};

// The stock-in picker: inspection lines whose note no stock-in line names yet, by note number.
struct QItemiStockInFilter {
    NumberRange PurNo;
    NumberRange ProdNo;
    TextRange ItemNo;
    DateRange ChkItemIDate; // the note's inspection date
};

// The inspection locate query: lines with their note's type and date, newest note first.
struct QItemiLocateFilter {
    enum class StockIn {
        All,
        Taken,   // a stock-in note has taken the line (F_ItemINo above 0)
        NotTaken // none has
    };
    StockIn stockIn = StockIn::All;
    std::optional<qint16> QType; // 1 own production, 2 outsourced processing, 3 purchase
    QString DepartNo;            // within the note's department or supplier
    QString WaitTestNo;          // within the digits of the pending-inspection number
    QString ChkItemIDate;        // within the note date written as yyyy-mm-dd hh:mm:ss
    QString ProdNo;              // within the digits of the order batch
    QString ItemNo;
    // Within the digits of the type's order number (work order, outsourcing order, purchase
    // order); not applied without one of those types.
    QString OrderNo;
};

// The defect record: lines with a rejected quantity, their defect name and note department.
struct QItemiDefectFilter {
    std::optional<qint16> QType;
    QString DepartNo; // the note's department or supplier, equal; empty: any
    DateRange ChkItemIDate;
};

// The pending-note picker: open pending lines of one note type.
struct WItemiBetweenFilter {
    qint16 QType = 1;
    QString DepartNo; // types 2 and 3: the supplier of the pending note
    DateRange WaitTestDate;
    NumberRange ProdNo;
    NumberRange WaitTestNo;
    TextRange ItemNo;
    NumberRange OrderNo; // the type's order number column
};

// The responsible-person look-up of inspectors: code and name each contain a typed text.
struct QCheckFilter {
    QString QCheckerID;
    QString QCheckerName_1st;
};

// The order-number column of a note type (1 work order, 2 outsourcing order, 3 purchase
// order), qualified by the alias; empty for another type.
QString orderColumn(qint16 type, const QString &alias);

qe::db::Statement selectionOf(const QItemiStockInFilter &filter);
qe::db::Statement selectionOf(const QItemiLocateFilter &filter);
qe::db::Statement selectionOf(const QItemiDefectFilter &filter);
qe::db::Statement selectionOf(const WItemiBetweenFilter &filter);
qe::db::Statement selectionOf(const QCheckFilter &filter);

} // namespace qualitystore
