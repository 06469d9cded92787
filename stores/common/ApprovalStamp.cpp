#include "ApprovalStamp.h"

#include "platform/runtime/Kinds.h"

#include <utility>

namespace storecommon {

using qe::db::Params;
using qe::db::Statement;

ApprovalStamp::ApprovalStamp(Step step, QString person) : m_step(step), m_person(std::move(person))
{
}

ApprovalStamp::ApprovalStamp(Step step, QString person, qe::OleDate time)
    : m_step(step), m_person(std::move(person)), m_time(time)
{
}

Statement ApprovalStamp::update(const QString &table, const Statement &condition,
                                const QString &alongside) const
{
    const QString person =
        m_step == Step::Check ? QStringLiteral("F_Checker") : QStringLiteral("F_Approve");
    Params params{m_person};
    if (m_time)
        params << qe::kinds::dateToDb(*m_time);
    return {QStringLiteral("update %1 set %2%3 = ?, %3Time = %4 where %5")
                .arg(table, alongside.isEmpty() ? QString() : alongside + QStringLiteral(", "),
                     person, m_time ? QStringLiteral("?") : QStringLiteral("now()"), condition.sql),
            params + condition.params};
}

} // namespace storecommon
