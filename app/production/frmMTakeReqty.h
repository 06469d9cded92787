#pragma once

#include "app/frame/PickerWindow.h"

class QCheckBox;

namespace prodapp {

class frmMTake;

// "领料单（生管）-批号领料": what a batch still has to take of each material, from its
// manufacturing notice's material lines (opt "1") or its product's bill of materials (opt "2"):
// the order and its spare by dosage and waste, less what take notes of the batch asked and
// over-took. Ticked rows become lines of the take note that opened it.
class frmMTakeReqty : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmMTakeReqty(QWidget *parent = nullptr);

    // Set by the take note before the window opens.
    QString opt;
    frmMTake *takeNote = nullptr;
    double batch = 0;
    double notice = 0;

    void cmdok_Click();
    QCheckBox &chkall() const { return *m_all; }

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }

private:
    // Appends the row of one source line when something remains to take.
    void propose(const QString &item, double dosage, double waste, double orderAndSpare,
                 const std::function<QString(double remaining)> &totalNeed);

    QCheckBox *m_all;
};

} // namespace prodapp
