#pragma once

#include <QString>

#include <ostream>

// Counting a record library's classes and properties, for the census tests of both libraries.
namespace qe::test {

struct Census {
    int classes = 0;
    int properties = 0;
    int text = 0;
    int doubles = 0;
    int dates = 0;
    int int16 = 0;
    int int32 = 0;
    int variants = 0;
    int withoutColumn = 0;

    bool operator==(const Census &) const = default;
};

Census censusOf(const QString &library);
std::ostream &operator<<(std::ostream &os, const Census &c);

// Every class of the library is registered once under an identity and a class id of its own,
// and creating it by either gives a new object of that class.
void expectEachClassCreatableOnce(const QString &library);

} // namespace qe::test
