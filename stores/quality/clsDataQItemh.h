#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/QualityRecords.h"
#include "records/core/SysRecords.h"

namespace qualitystore {

// The incoming-inspection note headers T_QItemh, numbered by day through the counter row
// "t_qitemh" of T_SItemNo.
class clsDataQItemh : public qe::db::NumberedStore {
public:
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsQItemh &entity);
    // Sets the department or supplier (trimmed); 1 also when no note has the number, 2 error.
    qint16 UpdateRecord(core::clsQItemh &entity);
    // Appends every header, highest number first (maker not read). Always empty.
    QVariant QueryAll(QList<core::clsQItemh> &colQitemh);
    // 1 no note numbered today, 2 at least one, 0 error.
    qint16 QueryTF();
    // Fills the proposal for the next note number (always empty).
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // Advances today's counter after a successful add (always empty).
    QVariant UpdateAddSitemNo();
    // Deletes the header (not its lines) and gives its number back; 0 always.
    qint16 DeleteRecord(core::clsQItemh &entity);
    // 1 found and filled, 0 no such note, 2 error.
    qint16 QueryByID(core::clsQItemh &objEntQitemh);
    // The supplier's name by code and kind (1 vendor, 2 processor): 1 found or another kind,
    // 0 no such supplier, 2 error.
    qint16 QueryProviderType(core::clsCProvider &entity);
};

} // namespace qualitystore
