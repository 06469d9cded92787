#pragma once

#include "DatedNoteWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "rules/production/clsBusMReqBuy.h"

namespace prodapp {

// "生管制造—非批号请购单": the production department's purchase requisition for material
// needed outside an order batch. Every line raises its item's requested quantity; a saved
// requisition changes only by deleting lines or the whole requisition. Its print window starts
// at the requisition on show.
class frmMReqBuy : public DatedNoteWindowOf<prodrules::clsBusMReqBuyh, core::clsMReqBuyh,
                                            prodrules::clsBusMReqBuyi, core::clsMReqBuyi>,
                   public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmMReqBuy(QWidget *parent = nullptr);

    void SaveClick() override;
    void DeleteClick() override;

    QString shownDocumentNumber() const override;

protected:
    void ShowHeader(const core::clsMReqBuyh &header) override;
    void FillHeader(core::clsMReqBuyh &header, bool retakeNumber) override;
    bool deleteRefused() override;

private:
    bool CheckPurchased(bool locked = false);
    void pickItems(int row);
    void pickLines(const QString &pickerName);
};

} // namespace prodapp
