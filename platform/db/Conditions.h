#pragma once

#include "Statement.h"
#include "TypedText.h"

#include <QStringList>

namespace qe::db {

// The conditions a user narrows a list by, each with its bound values, joined with "and".
class Conditions {
public:
    void add(const QString &condition, const Params &values = {});
    // "column like ?" finding the text anywhere, its '%' and '_' as wildcards; nothing when
    // the text is empty.
    void contains(const QString &column, const QString &text);
    // The select, followed by " where " and the conditions when there are any.
    Statement appliedTo(const QString &select) const;

private:
    QStringList m_parts;
    Params m_params;
};

} // namespace qe::db
