#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The sign-off rows T_EBOMCheck: who saved, checked and approved a parent's bill of materials.
class clsDataEBOMCheck : public qe::db::Store {
public:
    // 1 deleted, 0 error or no row for the parent.
    qint16 DeleteRecord(core::clsEBOMCheck &entity);
    // 1 added, 2 the parent has a row (nothing written), 0 error.
    qint16 AddRecord(core::clsEBOMCheck &entity);
    // Every column into the record; 1 found, 0 none (record untouched), 2 error. Inside a
    // transaction the row stays locked until it ends, so a write built on it loses nothing
    // another workstation stores meanwhile.
    qint16 QueryByID(core::clsEBOMCheck &entity);
    // Rewrites every column of the parent's row; 1 done, 0 error or no row for the parent.
    qint16 UpdateRecord(core::clsEBOMCheck &entity);
};

} // namespace engstore
