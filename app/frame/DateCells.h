#pragma once

class QString;

namespace frame {

// A grid date or time cell, or a header date box, of blanks alone is no empty cell but a text
// that is no date: where a date is required of it, the step stops with the type-mismatch
// message, as for any text that is no date. An empty cell, or one holding more than blanks,
// passes on to its reading.
void refuseDateCellOfBlanks(const QString &cellText);

} // namespace frame
