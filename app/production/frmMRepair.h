#pragma once

#include "DatedNoteWindow.h"
#include "rules/production/clsBusMRepair.h"

namespace prodapp {

// "生管制造—返修单": the repair note, the order batches a production department sends back
// for repair and how many pieces of each. It writes only the note's header and lines and the
// day's note counter.
class frmMRepair : public DatedNoteWindowOf<prodrules::clsBusMRepairh, core::clsMRepairh,
                                            prodrules::clsBusMRepairi, core::clsMRepairi> {
    Q_OBJECT
public:
    explicit frmMRepair(QWidget *parent = nullptr);

    void UpdateClick() override;
    void SaveClick() override;

protected:
    void FillHeader(core::clsMRepairh &header, bool retakeNumber) override;

    // The stored lines, and the batch each loaded row was stored under: a changed row
    // rewrites that line, whatever else the note holds by the time of the save.
    void ShowLines() override;

private:
    bool updateChangedLines(int loaded);

    QList<double> m_loadedBatches;
};

} // namespace prodapp
