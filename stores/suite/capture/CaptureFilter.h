#pragma once

#include <QVariant>

#include <optional>

namespace suitestore {

// The serial-record columns a scanned code or a system number is compared with.
enum class SerialColumn { SysSerial, IntrSerial, SuppSerial, Batchnum, BatchId, ItemCode };

// One serial: a serial-record column equal to a value (the system number, or a code as the
// caller trimmed it). The value travels bound.
struct SerialKey {
    SerialColumn column = SerialColumn::SysSerial;
    QVariant value;

    static SerialKey number(double sysSerial) { return {SerialColumn::SysSerial, sysSerial}; }
    static SerialKey code(SerialColumn column, const QString &code) { return {column, code}; }
};

// What the list of a capture store reads in place of a caller's clause: the rows that concern
// one serial, or every row when no serial is named.
struct CaptureFilter {
    // Where the serial is sought.
    enum class Sought {
        // In the rows a row stands on: a header's serial lines, the serial line of a defect or
        // of a part replacement, the product line of a component, the part replacements of a
        // repaired serial (the part taken out or the part put in). A serial line without
        // such rows is its own. A row is read once for every such row that carries the serial.
        OnLinked,
        // In the row's own serial columns (headers and defects carry none: an error).
        InRow,
    };

    std::optional<SerialKey> serial;
    Sought sought = Sought::OnLinked;
    // Part replacements only: those whose new part is recorded.
    bool exchangedOnly = false;
    // Lines by system number, highest first, instead of key order.
    bool newestSerialFirst = false;
};

} // namespace suitestore
