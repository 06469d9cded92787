#include "Conditions.h"

namespace qe::db {

void Conditions::add(const QString &condition, const Params &values)
{
    m_parts << condition;
    m_params << values;
}

void Conditions::contains(const QString &column, const QString &text)
{
    if (!text.isEmpty())
        add(column + QStringLiteral(" like ?"), {likeContains(text)});
}

Statement Conditions::appliedTo(const QString &select) const
{
    if (m_parts.isEmpty())
        return {select, {}};
    return {select + QStringLiteral(" where ") + m_parts.join(QStringLiteral(" and ")), m_params};
}

} // namespace qe::db
