#pragma once

#include "platform/runtime/Kinds.h"

namespace qe::kinds {

// Text at the interface with a number behind it: a put reads the text as a number (blanks
// around it ignored; empty or non-numeric text is a type mismatch, a number beyond the double
// range an overflow, and either keeps the old value); a get writes the number back as text,
// so "007" reads "7" and "1.50" reads "1.5". A null column reads as 0.
struct NumericText {
    using type = double;
    static constexpr Kind kind = Kind::Text;
    static constexpr bool getBeforePut = false;
    static QVariant get(const type &m);
    static DispatchError put(type &m, const QVariant &v);
    static void load(type &m, const QVariant &v);
    static QVariant store(const type &m) { return get(m); }
};

} // namespace qe::kinds

// Records of label printing: the segments of a label print category and the value list of a
// segment.
namespace suite {

#define QE_COLUMNS_clsBcplist(P)                                                                   \
    P(Text, BcModule, "F_BcModule")                                                                \
    P(Text, BcName, "F_BcName")                                                                    \
    P(Text, BcLCode, "F_BcLCode")                                                                  \
    P(Text, BcLname, "F_BcLname")                                                                  \
    P(Text, BcRemark, "F_BcRemark")
QE_RECORD(clsBcplist)

// BcLine is the segment's position in its category, handed over as text and kept as a number
// so that segments sort by it.
#define QE_COLUMNS_clsBcpModule(P)                                                                 \
    P(NumericText, BcLine, "F_BcLine")                                                             \
    P(Text, BcModule, "F_BcModule")                                                                \
    P(Text, BcPrintpath, "F_BcPrintpath")                                                          \
    P(Text, BcName, "F_BcName")                                                                    \
    P(Text, BcType, "F_BcType")                                                                    \
    P(Text, BcOperation, "F_BcOperation")                                                          \
    P(Text, BcRemark, "F_BcRemark")
QE_RECORD(clsBcpModule)

} // namespace suite
