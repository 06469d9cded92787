#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace frame {

// The supplier finder ("查询—厂商名称") as every window opens it: the window registered under
// windowName implements it (and is a PickerWindow). FillProviderNo gives it the caller's box
// and the kind of supplier wanted before it loads, so its first list is of that kind.
class SupplierFinder {
public:
    static inline const QString windowName = QStringLiteral("frmGetCProviderNo");
    // kind: "1" purchase suppliers, "2" outsourcing processors, any other every supplier.
    virtual void FillProviderNo(QLineEdit &box, const QString &kind) = 0;

protected:
    ~SupplierFinder() = default;
};

// Opens the supplier finder modal to the caller, for the box and the kind; once it has closed,
// closed runs in the caller. Nothing opens while the program has no supplier finder.
void pickSupplier(QWidget &caller, QLineEdit &box, const QString &kind,
                  std::function<void()> closed = {});

} // namespace frame
