/*
 * Adapts the shared notice line operations to T_MMakePlani, with ItemNo as second key beside WoNo.
 */
#include "clsDataMMakePlani.h"

namespace prodstore {

clsDataMMakePlani::clsDataMMakePlani() : NoticeLineStore(QStringLiteral("T_MMakePlani"), "ItemNo")
{
}

qe::db::Statement clsDataMMakePlani::rewriteOf(const core::clsMMakePlani &Entity,
                                               const qe::db::Statement &line) const
{
    // WoNo and ItemNo are left out because they select the line.
    return updateOf(table(), Entity,
                    {"Dosage", "Waste", "NeedQty", "Remark", "RowFree1", "RowFree2", "RowFree3",
                     "RowFree4", "RowFree5"},
                    line);
}

} // namespace prodstore
