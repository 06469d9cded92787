#include "BenchDatabase.h"

#include "tests/support/PrivateDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>

namespace qe::bench {

void execute(const QString &sql)
{
    QSqlQuery q(test::privateDatabase());
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(2);
    }
}

} // namespace qe::bench
