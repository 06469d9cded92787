#pragma once

namespace qe {
class Record;
}

namespace captureapp {

// A line taken from a serial as the serial grid's row shows it and reads it back: its texts
// without leading and trailing blanks, each date as the day it falls on (its time of day is no
// part of the row).
void asRowShowsIt(qe::Record &line);

} // namespace captureapp
