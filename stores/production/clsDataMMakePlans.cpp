/*
 * Adapts the shared notice line operations to T_MMakePlans, with No as second key.
 */
#include "clsDataMMakePlans.h"

namespace prodstore {

clsDataMMakePlans::clsDataMMakePlans() : NoticeLineStore(QStringLiteral("T_MMakePlans"), "No") {}

qe::db::Statement clsDataMMakePlans::rewriteOf(const core::clsMMakePlans &Entity,
                                               const qe::db::Statement &line) const
{
    // WoNo and No only select the line.
    return updateOf(table(), Entity, {"ProjItem", "ProjDesc", "StdValue", "Decide"}, line);
}

} // namespace prodstore
