#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/core/ProdRecords.h"

namespace prodapp {

// "生管制造—返修单": the repair note, the order batches a production department sends back
// for repair and how many pieces of each. It writes only the note's header and lines and the
// day's note counter.
class frmMRepair : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmMRepair(QWidget *parent = nullptr);

    // 0 browsing, 1 adding, 2 modifying (also a save that stopped after writing the header).
    int editMode() const { return m_editMode; }

    void Form_Load();
    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void PrintClick();

protected:
    void treeClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadMonthTree();
    void showLatest();
    void ShowHeader(const core::clsMRepairh &header);
    void ShowLines();
    bool headerComplete();
    bool writeHeader();
    void FillHeader(core::clsMRepairh &header, bool retakeNumber);
    bool FillLine(int row, core::clsMRepairi &line);
    bool updateChangedLines(int loaded, const QList<double> &previous);
    void DeleteHeader();
    void deleteLine(int row);
    void endSave();
    void markChanged(int row);

    // The line grid's rules.
    void gridChange(int col, int row);
    void batchChanged(int row);
    void quantityChanged(int row);
    void gridKeyDown(int key);
    void addDetail();

    int m_editMode = 0;
    // 1: Delete removes the whole note; 2: the grid's active line.
    int m_deleteTarget = 1;
    bool m_numberFromCounter = false;
    // Rows loaded from the stored note; per grid row: a loaded row changed since loading, or
    // a later row already written by an earlier attempt of the current save.
    int m_loadedRows = 0;
    QList<bool> m_rowState;
    // The header a stopped save of this window wrote, which Cancel may take back.
    double m_strandedHeader = 0;
};

} // namespace prodapp
