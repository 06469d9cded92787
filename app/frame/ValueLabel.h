#pragma once

#include <QLabel>

namespace frame {

// A label that shows a value the user does not type (a date stamped by the window, a figure
// worked out, a signer): a sunken panel one text line high, at least a date wide, found by its
// object name.
QLabel *valueLabel(const QString &name, QWidget *parent);

} // namespace frame
