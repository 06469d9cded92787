#pragma once

#include "Statement.h"

namespace qe::db {

// Data rights (t_dataright): whether the user's rows of a kind ('C' customers, 'S' suppliers)
// limit what the user sees of that kind. A user with no row of a kind sees every object of
// it; one with rows sees only the objects whose numbers they name. Throws DbError.
bool limitedByDataRights(const QString &kind, const QString &userId);

// The join that limits a statement's rows to the objects a user's rows of a kind name:
// t_dataright joined on F_RightID equal to `column` (a column of the statement's tables that
// holds the customer's or supplier's number), with the kind and the user bound. It adds no
// column to the statement's own when they are selected by table.
Statement joinDataRights(const QString &kind, const QString &column, const QString &userId);

// The rows of a table that a list shows under a user's data rights of a kind: "select t.*
// from <table> t", for a limited user joined to the user's rows of the kind on F_RightID
// equal to t's key column, so a row comes once for each rights row naming it. A condition
// the list adds follows as "where ...".
Statement selectWithinDataRights(bool limited, const QString &kind, const QString &table,
                                 const QString &keyColumn, const QString &userId);

} // namespace qe::db
