#pragma once

#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "stores/purchasing/clsDataCProvider.h"

class QPushButton;

namespace commonapp {

// "查询—厂商名称": the modal lookup through which other windows put a supplier number into a
// text box. It opens on the suppliers of the kind the caller wants (purchase suppliers,
// outsourcing processors, or any); a search lists every kind, and a chosen supplier of the
// wrong kind is refused. Every list keeps to the user's supplier data rights.
class frmGetCProviderNo : public frame::PickerWindow, public frame::SupplierFinder {
    Q_OBJECT
public:
    explicit frmGetCProviderNo(QWidget *parent = nullptr);

    // The caller's box and the kind wanted: "1" purchase suppliers, "2" outsourcing
    // processors, any other number every supplier. Given before each opening, ahead of the
    // load that lists that kind (frame::pickSupplier).
    void FillProviderNo(QLineEdit &box, const QString &kind) override;

    void cmdquery_Click();
    // Writes the active row's supplier into the caller's box and closes, unless it is of the
    // wrong kind.
    void ReturnProvider();

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;
    void LoadProviders(const purchstore::CProviderFilter &filter);
    void pickActiveRow() override { ReturnProvider(); }

    QString m_kind;
    QLineEdit *txtCproviderNo;
    QLineEdit *txtCproviderName;
    QLineEdit *txtCproviderFullName;
};

} // namespace commonapp
