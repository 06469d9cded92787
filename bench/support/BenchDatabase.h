#pragma once

#include <QString>

// Arranging rows for a benchmark on the private database's own connection.
namespace qe::bench {

// Runs a statement; a failure stops the program, since nothing after it would measure what
// it says.
void execute(const QString &sql);

} // namespace qe::bench
