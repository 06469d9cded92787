#pragma once

#include "DatedNoteWindow.h"
#include "rules/production/clsBusMRepair.h"

namespace prodapp {

// "生管制造—返修单": the repair note, the order batches a production department sends back
// for repair and how many pieces of each. It writes only the note's header and lines and the
// day's note counter.
class frmMRepair : public DatedNoteWindowOf<prodrules::clsBusMRepairh, core::clsMRepairh> {
    Q_OBJECT
public:
    explicit frmMRepair(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;

protected:
    void Form_Load() override;
    void addLine() override;
    void ShowLines() override;
    void ShowHeader(const core::clsMRepairh &header) override;
    void FillHeader(core::clsMRepairh &header, bool retakeNumber) override;
    void deleteLine(int row) override;

private:
    bool FillLine(int row, core::clsMRepairi &line);
    bool updateChangedLines(int loaded, const QList<double> &previous);
    void markChanged(int row);

    // The line grid's rules.
    void gridChange(int col, int row);
    void batchChanged(int row);
    void quantityChanged(int row);
    void gridKeyDown(int key);

    // Rows loaded from the stored note; per grid row: a loaded row changed since loading, or
    // a later row already written by an earlier attempt of the current save.
    int m_loadedRows = 0;
    QList<bool> m_rowState;
};

} // namespace prodapp
