#pragma once

#include "NoticeLineStore.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The material lines of manufacturing notices: one line per notice and material item
// (T_MMakePlani).
class clsDataMMakePlani : public NoticeLineStore<core::clsMMakePlani> {
public:
    clsDataMMakePlani();

protected:
    qe::db::Statement rewriteOf(const core::clsMMakePlani &Entity,
                                const qe::db::Statement &line) const override;
};

} // namespace prodstore
