#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace purchapp {

// The supplier finder's window, which the shared finders register.
inline const QString SupplierFinder = QStringLiteral("frmGetCProviderNo");

// Opens the supplier finder modal to the caller with the box as its target (suppliers of
// every kind); once it has closed, closed runs in the caller. Nothing opens while the program
// has no supplier finder.
void pickSupplier(QWidget &caller, QLineEdit &box, std::function<void()> closed = {});

} // namespace purchapp
