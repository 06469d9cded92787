#pragma once

#include "app/frame/MasterGridWindow.h"
#include "records/core/PurchSupplierRecords.h"

namespace purchapp {

// "采购-采购员资料": the purchasing department's buyers, number and name in one grid. A new
// buyer is typed in a row of its own at the end; Modify edits the names in place and writes
// only the rows that changed; a buyer that a supplier names is not deleted. Enter on the last
// row's name saves, and while adding opens the next row.
class frmCBuyer : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmCBuyer(QWidget *parent = nullptr);

    void UpdateClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void saveModifiedRows() override;
    void finishSave() override;

private:
    void gridKeyDown(int key);
    void writeSnapshotBack();

    // The rows as they stood when Modify began: what a save compares with and Cancel restores.
    QList<core::clsCBuyer> m_snapshot;
    bool m_added = false;
};

} // namespace purchapp
