#pragma once

#include "app/frame/PickerWindow.h"

class QLabel;
class QPushButton;

namespace engapp {

// "工程-物料-ID查询": the modal finder of the parties an item names (storage place, warehouse
// keeper, material issuer, incoming inspector, buyer). It lists the identifiers and names of
// one kind, narrowed by a part of each, and writes the chosen identifier into the caller's box.
class frmEItemQueryID : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmEItemQueryID(QWidget *parent = nullptr);

    // The caller's box and the kind (1 places, 2 keepers, 3 issuers, 4 inspectors, 5 buyers),
    // set before the finder is shown: the headings follow the kind and every entry is listed.
    void setTxtAndIDType(QLineEdit &txtInput, qint16 intIDType);
    // Opens the finder modal to the caller, given the box and the kind before it loads.
    static void pickInto(QWidget &caller, QLineEdit &txtInput, qint16 intIDType);

    void cmdQuery_Click();

protected:
    frame::Pick chosenRow() const override;

private:
    QLineEdit *txtID;
    QLineEdit *txtName;
    QLabel *lblID;
    QLabel *lblName;
    QPushButton *cmdQuery;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    qint16 m_kind = 0;
};

} // namespace engapp
