/*
 * Rewrites a record in place through its type's property list: texts are trimmed, dates are
 * floored to whole days (45000.75 becomes 45000), other kinds stay untouched.
 */
#include "ScannedLine.h"

#include "platform/runtime/OleDate.h"
#include "platform/runtime/Record.h"

#include <cmath>

namespace captureapp {

void asRowShowsIt(qe::Record &line)
{
    for (const qe::Property &p : line.recordType().properties()) {
        if (p.kind == qe::Kind::Text)
            p.put(line, p.get(line).toString().trimmed());
        else if (p.kind == qe::Kind::Date)
            p.put(line, QVariant::fromValue(
                            qe::OleDate(std::floor(p.get(line).value<qe::OleDate>().days()))));
    }
}

} // namespace captureapp
