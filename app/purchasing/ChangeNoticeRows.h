#pragma once

#include "records/core/PurchRecords.h"

#include <QString>

namespace qe::widgets {
class Grid;
}

// The rows of a purchase change notice as its window's two grids hold them, and what a row
// becomes: the change line or terms row the notice stores, and the purchase-order line or
// header it writes when the notice is put into effect.
namespace purchapp::changenotice {

// The change lines' columns.
enum LineCol {
    PurNo = 1,
    ProdNo,
    PartNo,
    ItemButton,
    Name,
    Desc,
    Unit,
    Type,
    OldQty,
    NewQty,
    OldDate,
    NewDate,
    OldPrice,
    NewPrice,
    OldCurrency,
    NewCurrency,
    OldTaxSort,
    NewTaxSort,
    OldTax,
    NewTax,
    Remark
};
// The terms rows' columns.
enum TermsCol {
    TermsPurNo = 1,
    TermsType,
    OldSendMode,
    NewSendMode,
    OldPayMode,
    NewPayMode,
    OldPayDay,
    NewPayDay,
    OldVerMode,
    NewVerMode
};

// The change types as the grids offer them.
extern const QString FollowUp;
extern const QString AddLine;
extern const QString Close;
extern const QString Cancel;
// A type that closes or cancels: it takes no new values.
bool ends(const QString &type);

// A cell's number (the number its trimmed text begins with), a number as plain text, a date
// as yyyy-MM-dd (blank for the empty date) and a date cell as stored (the empty date for an
// empty or unreadable text).
double valueOf(const QString &text);
QString plain(double value);
QString dateText(const qe::OleDate &date);
qe::OleDate dateOf(const QString &text);
// The name of a currency; empty for an unknown one.
QString currencyName(const QString &id);
// A verification mode's word ("国税发票", "转厂", "其它" for 1 to 3) and code (0 for another).
QString verModeText(qint16 code);
qint16 verModeCode(const QString &text);

// The change line a row of the lines grid is stored as (its UpNo left to the caller).
core::clsCChangei changeLine(const qe::widgets::Grid &lines, int row);
// The terms row a row of the terms grid is stored as (its UpNo left to the caller).
core::clsCChanges changeTerms(const qe::widgets::Grid &terms, int row);
// Every stored added line names its new quantity, date, price, currency, tax code and rate.
bool addedLinesComplete(const QList<core::clsCChangei> &stored);
// The purchase-order line a stored change line writes, and by how much its batch's plan goes
// down.
core::clsCPuri orderLine(const core::clsCChangei &stored, double &difference);
// The purchase-order header a stored terms row writes.
core::clsCPurh orderTerms(const core::clsCChanges &stored);

} // namespace purchapp::changenotice
