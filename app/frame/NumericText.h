#pragma once

#include <QString>
#include <QStringView>

namespace frame {

// The number a text begins with, as the windows read numbers typed into text boxes: blanks,
// tabs and line feeds are skipped wherever they stand; then an optional sign, digits with at
// most one decimal point and an optional exponent (E or D), or digits after &H (hexadecimal)
// or &O (octal). Reading stops at the first other character; a text that begins with no
// number, the empty text included, gives 0.
double numericValue(QStringView text);

// Whether the whole text, blanks around it aside, is a number, as the line checks require of
// a quantity.
bool isNumeric(const QString &text);

} // namespace frame
