#pragma once

#include "DatedNoteWindow.h"
#include "records/core/ProdRecords.h"

namespace prodapp {

// "生管制造—返修单": the repair note, the order batches a production department sends back
// for repair and how many pieces of each. It writes only the note's header and lines and the
// day's note counter.
class frmMRepair : public DatedNoteWindow {
    Q_OBJECT
public:
    explicit frmMRepair(QWidget *parent = nullptr);

    void Form_Load();
    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;

protected:
    void addLine() override;
    void LoadMonthTree() override;
    bool showLatestHeader() override;
    bool showHeader(double number) override;
    void ShowLines() override;
    qint16 storeHeader(bool adding) override;
    qint16 removeHeader() override;
    void deleteLine(int row) override;

private:
    void ShowHeader(const core::clsMRepairh &header);
    void FillHeader(core::clsMRepairh &header, bool retakeNumber);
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
