#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/ProdRecords.h"

namespace prodapp {

// "生管制造—非批号请购单": the production department's purchase requisition for material
// needed outside an order batch. Every line raises its item's requested quantity; a saved
// requisition changes only by deleting lines or the whole requisition. Its print window starts
// at the requisition on show.
class frmMReqBuy : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmMReqBuy(QWidget *parent = nullptr);

    // 0 browsing, 1 adding, 2 modifying (a save that stopped after writing the header).
    int editMode() const { return m_editMode; }

    void Form_Load();
    void AddClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void PrintClick();

    QString shownDocumentNumber() const override;

protected:
    void treeClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadMonthTree();
    void showLatest();
    void ShowHeader(core::clsMReqBuyh &header);
    void ShowLines();
    void FillHeader(core::clsMReqBuyh &header, bool retakeNumber);
    bool FillLine(int row, core::clsMReqBuyi &line);
    void DeleteHeader();
    bool CheckPurchased();
    void deleteLine(int row);
    void endSave();

    // The line grid's rules.
    void gridChange(int col, int row);
    void gridKeyDown(int key);
    void addDetail();
    void FillColumn(int row, int col);
    void itemChanged(int row);
    void pickItems(int row);

    int m_editMode = 0;
    // 1: Delete removes the whole requisition; 2: the grid's active line.
    int m_deleteTarget = 1;
    bool m_numberFromCounter = false;
    // Per grid row: written by an earlier attempt of the current save.
    QList<bool> m_rowWritten;
    // The header a stopped save of this window wrote, which Cancel may take back.
    double m_strandedHeader = 0;
};

} // namespace prodapp
