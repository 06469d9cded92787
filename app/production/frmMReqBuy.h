#pragma once

#include "DatedNoteWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "rules/production/clsBusMReqBuy.h"

namespace prodapp {

// "生管制造—非批号请购单": the production department's purchase requisition for material
// needed outside an order batch. Every line raises its item's requested quantity; a saved
// requisition changes only by deleting lines or the whole requisition. Its print window starts
// at the requisition on show.
class frmMReqBuy : public DatedNoteWindowOf<prodrules::clsBusMReqBuyh, core::clsMReqBuyh>,
                   public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmMReqBuy(QWidget *parent = nullptr);

    void AddClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    QString shownDocumentNumber() const override;

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;
    void ShowLines() override;
    void ShowHeader(const core::clsMReqBuyh &header) override;
    void FillHeader(core::clsMReqBuyh &header, bool retakeNumber) override;
    void deleteLine(int row) override;

private:
    bool FillLine(int row, core::clsMReqBuyi &line);
    bool CheckPurchased();

    // The line grid's rules.
    void gridChange(int col, int row);
    void gridKeyDown(int key);
    void FillColumn(int row, int col);
    void itemChanged(int row);
    // A line's item as the grid shows it, with today as its delivery date.
    void showPickedItem(int row, const core::clsEItem &item);
    void pickItems(int row);

    // Per grid row: written by an earlier attempt of the current save.
    QList<bool> m_rowWritten;
};

} // namespace prodapp
