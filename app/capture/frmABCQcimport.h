#pragma once

#include "app/frame/CaptureWindow.h"
#include "records/suite/SuiteRecords.h"
#include "rules/suite/CaptureRules.h"

namespace core {
class clsQBadCode;
}

namespace captureapp {

// "质检数据采集": QC capture. A scanned product serial (one whose component list was
// captured) becomes a serial line of the scan document and the current line; a defect code
// scanned after it becomes a defect line of that serial and fails the serial ("NG") in the
// line, the serial master and the product record. Defects are also typed into the defect
// grid's empty row, and a stored defect corrected there is written at once.
class frmABCQcimport
    : public frame::CaptureWindowOf<suiterules::clsBusBcQc, suite::clsBcQc, suiterules::clsBusBcQc1,
                                    suite::clsBcQc1, suiterules::clsBusBcQc2, suite::clsBcQc2> {
    Q_OBJECT
public:
    explicit frmABCQcimport(QWidget *parent = nullptr);

protected:
    void ProcessScanKey(const QString &code) override;
    // The defect lines of a serial line, and one empty row for a new defect.
    void loadLowerLines(int upperRow) override;

private:
    void AddSerialLine(const suite::clsBcOitm &product);
    void AddDefectLine(const core::clsQBadCode &defect);
    // The serial row's direction into its serial line, its product record and the serial master.
    void storeDirection(int row, qint16 direction);
    void defectChanged(int col, int row);
};

} // namespace captureapp
