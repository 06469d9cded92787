#pragma once

#include <QString>
#include <QVariantList>

namespace qe::db {

using Params = QVariantList;

// One statement with its bound values; every value from outside travels as a parameter
// behind a '?' placeholder and never changes what the statement does.
struct Statement {
    QString sql;
    Params params;
};

} // namespace qe::db
