#pragma once

#include "platform/db/Store.h"
#include "records/core/QualityRecords.h"

namespace qualitystore {

// The test modes T_QTestMode: each a text that is its own key.
class clsDataQTestMode : public qe::db::Store {
public:
    // 1 some appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsQTestMode> &colTestMode);
    // 1 added, 2 the text exists (nothing written), 0 error.
    qint16 AddRecord(core::clsQTestMode &entity);
    // Renames the old text to the new: 1 changed, 2 another row has the new text (nothing
    // written), 0 error, also when no row has the old text.
    qint16 UpdateRecord(core::clsQTestMode &objEntTestMode, core::clsQTestMode &objEntOldTestMode);
    // 1 deleted, 0 error, also when no row has the text.
    qint16 DeleteRecord(core::clsQTestMode &entity);
};

} // namespace qualitystore
