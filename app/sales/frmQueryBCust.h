#pragma once

#include "app/frame/FieldButton.h"
#include "app/frame/PickerWindow.h"

class QAction;
class QPushButton;

namespace salesapp {

// "查询—客户代号": the modal lookup through which other windows pick a customer number. The
// caller names its customer-number box and shows the lookup; the chosen number lands in the
// box, whose own change handling then runs. The list holds only the customers the user may
// see under the customer data rights.
class frmQueryBCust : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryBCust(QWidget *parent = nullptr);

    // The caller's text box that takes the chosen customer number.
    void FillCustNo(QLineEdit &box) { setTarget(frame::TextBoxTarget{&box}); }

    // The finder button of a window's customer box, at its end inside it or beside it (its
    // trigger is the window's).
    static QAction *addButton(QLineEdit &box,
                              frame::ButtonPlace place = frame::ButtonPlace::InBox);
    // Shows the lookup modal for the caller, filling its customer box; closed runs after it
    // closes. Nothing in a program without the lookup.
    static void pickInto(QLineEdit &box, QWidget &caller, std::function<void()> closed = {});

    void QueryCust();

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;

    QLineEdit *txtBCustNo;
    QLineEdit *txtBCustName;
    QLineEdit *txtBCustFullName;
    QPushButton *cmdQuery;
    QPushButton *cmdnew;
    QPushButton *cmdConfirm;
    QPushButton *cmdConcel;
};

} // namespace salesapp
