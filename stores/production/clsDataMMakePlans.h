#pragma once

#include "NoticeLineStore.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The inspection-item lines of manufacturing notices: numbered inspection items, one line per
// notice and line number (T_MMakePlans).
class clsDataMMakePlans : public NoticeLineStore<core::clsMMakePlans> {
public:
    clsDataMMakePlans();

protected:
    qe::db::Statement rewriteOf(const core::clsMMakePlans &Entity,
                                const qe::db::Statement &line) const override;
};

} // namespace prodstore
