/*
 * Builds the select in two layers: an inner one picks the open batches from T_POrder within the
 * bounds, an outer one the table's rows for those batches.
 */
#include "StillToBuy.h"

#include "platform/db/Conditions.h"

namespace planstore {

std::optional<qe::db::Statement> stillToBuy(const QString &table, const QString &quantity,
                                            const QString &boundColumn, const QVariant &low,
                                            const QVariant &high, qint16 boundMode,
                                            const QString &itemNo)
{
    // Rejected up front, since a mode such as 5 would skip both bounds below and act like mode 4.
    if (boundMode < 1 || boundMode > 4)
        return std::nullopt;
    qe::db::Conditions open;
    // A null status compares as unknown, so a batch without status is not open.
    open.add(QStringLiteral("F_Status <> 1 and F_Status <> 2"));
    if (boundMode == 1 || boundMode == 2)
        open.add(boundColumn + QStringLiteral(" >= ?"), {low});
    if (boundMode == 1 || boundMode == 3)
        open.add(boundColumn + QStringLiteral(" <= ?"), {high});
    const qe::db::Statement batches =
        open.appliedTo(QStringLiteral("select F_ProdNo from T_POrder"));

    qe::db::Conditions rows;
    rows.add(quantity + QStringLiteral(" > 0"));
    // The inner select's values are added together with its text, which keeps placeholders and
    // parameters in the same order.
    rows.add(QStringLiteral("F_ProdNo in (%1)").arg(batches.sql), batches.params);
    rows.contains(QStringLiteral("F_ItemNo"), itemNo);
    return rows.appliedTo(QStringLiteral("select * from ") + table);
}

} // namespace planstore
