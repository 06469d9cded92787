#pragma once

#include "records/suite/SuiteSerialRecords.h"

#include <QString>

#include <functional>

namespace qe {
class Record;
}
namespace qe::db {
class Conditions;
}
namespace qe::widgets {
class Grid;
}

namespace captureapp {

// How a code cell of a serial grid is looked up: its text trimmed, or exactly as it stands
// (a leading blank then finds no code).
enum class CodeText { Trimmed, AsTyped };

// The codes of a row of a serial grid that name something on a file: the item (column 7: its
// name and type into 8 and 9), the place (10: its name into 11) and the partner (13: "C_" or
// "S_" and its name into 14, its address into 15; a customer before a supplier of the same
// code). False, after the column's message, for a code on no file; true for other columns.
bool lookUpSerialCode(qe::widgets::Grid &grid, int row, int col, CodeText text);

// What a blank date cell gives a record read from a serial row.
enum class BlankDate {
    Kept,   // the record's date as it stands, the stored one
    Emptied // the empty date
};

// A row of a serial grid into a record over its stored values: texts trimmed, numbers by the
// number they begin with, a date where its cell holds one in a form a date box reads
// (frame::shownDateOf; else as `blank` says), the state "open" as 1 and anything else as 2;
// never the system number or the base document's number and line, and the direction only when
// asked.
void readSerialRow(const qe::widgets::Grid &grid, int row, qe::Record &record, bool direction,
                   BlankDate blank = BlankDate::Kept);

// Copies every property the two records share by name (a serial into a capture line, one
// capture line into another).
void copyShared(const qe::Record &from, qe::Record &to);

// Whether the serial master holds a serial that meets the conditions.
bool serialStored(const qe::db::Conditions &conditions);

// Adds a serial to the serial master under the next free system number, together with what
// `alongside` files under that number (true when filed), in one transaction: the serial and
// what goes with it are stored whole or not at all. A number another workstation took
// meanwhile is taken afresh; when the tenth retry, or any later one, still clashes the user is
// asked whether to go on. False when the user gives up, the add fails or `alongside` does
// (nothing of it stored). With ownNumberFirst, a serial that carries a system number is tried
// under it first, and takes the next free one only when that is taken.
bool addNumberedSerial(suite::clsbcprint &serial, const std::function<bool()> &alongside = {},
                       bool ownNumberFirst = false);

// The duplicate message when another row of the serial master holds the serial's number, or
// its item's batch number; empty when none does. Read past the snapshot and locked, so that,
// run as what goes along with addNumberedSerial, a serial another workstation stores meanwhile
// is met before the add commits.
QString storedElsewhere(const suite::clsbcprint &serial);

// Creates a serial the serial master does not hold yet, with what `alongside` files under it
// (addNumberedSerial). Refused, after "序列号有重复，已经自动放弃", when the master holds its
// serial number already, or, after "批次编码有重复，已经自动放弃", its batch number for the
// same item. False when refused, given up or not stored (nothing stored).
bool storeNewSerial(suite::clsbcprint &serial, const std::function<bool()> &alongside = {},
                    bool ownNumberFirst = false);

} // namespace captureapp
