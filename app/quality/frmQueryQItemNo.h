#pragma once

#include "app/frame/PickerWindow.h"
#include "records/core/QualityRecords.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qualityapp {

// "验收入库—定位查询": the modal search of inspection lines by type, stock-in state and six
// texts, each line with the quantity its pending-inspection line waited with and the quantity
// a stock-in took; the chosen line's inspection note number goes back to the inspection note.
class frmQueryQItemNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryQItemNo(QWidget *parent = nullptr);

    // Lists the lines the criteria find.
    void SearchNotes();
    QComboBox &queryType() const { return *cboQueryType; }
    QComboBox &stockInState() const { return *cboType; }
    QLineEdit &box(const QString &name) const;
    QPushButton &searchButton() const { return *cmdQueryBCust; }
    QPushButton &okButton() const { return *cmdok; }

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;
    void queryTypeChosen();
    void fillRow(int row, const core::clsQItemi &line);

    QComboBox *cboQueryType;
    QComboBox *cboType;
    QLabel *lblName;
    QLineEdit *TxtProdNo;
    QPushButton *cmdQueryBCust;
    QPushButton *cmdok;
};

} // namespace qualityapp
