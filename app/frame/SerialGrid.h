#pragma once

#include "Bindings.h"

namespace frame {

// The serial grid every window of serial rows shares: 39 columns, column k showing field k of
// the serial master (the same fields the serial stock, movements and capture lines carry),
// so windows hand such grids to one another and write them by column number.
constexpr int SerialColumns = 39;

// The property of the serial master that column col (from 1) shows.
QString serialProperty(int col);
// How the seven date columns (17, 18, 21 to 25) of a serial grid take typed text.
enum class SerialDates {
    Text,     // as any text; a text that is no date is refused when the row is stored
    DateCells // as dates from 1990-01-01 to 2100-12-31, in the grid's date spellings
};
// Which columns of a serial grid the design locks and hides.
enum class SerialLocks {
    Designed, // the name and base-document columns locked, the direction and base number hidden
    SystemNumber, // only the system number locked (it addresses the serial master row): the
                  // line number, the names and the base texts are typed in and stored as typed;
                  // every column shown, the rest is the grid's layout file's to decide
    KeysOnlyBaseHidden // only the system number and the line number locked, the direction and
                       // base number hidden as designed: the names and base texts are typed in
};
// The columns as designed: the headers, the locks and hidden columns, the state a list of
// "open" and "close", every date shown as stored (the empty date as 1899-12-30).
QList<ColumnBinding> serialColumns(SerialDates dates = SerialDates::Text,
                                   SerialLocks locks = SerialLocks::Designed);
// The seven date columns of a serial grid, by number.
inline constexpr int SerialDateColumns[] = {17, 18, 21, 22, 23, 24, 25};
// The state as the grid shows it: "open" for 1, "close" for any other.
QString serialStatusText(int status);

} // namespace frame
