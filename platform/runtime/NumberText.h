#pragma once

#include <QString>

namespace qe {

// A figure as the program writes it wherever it shows one or hands one on as text: the plain
// decimal value rounded to 15 significant digits, with no trailing noughts, no grouping and
// no exponent, so a figure read back from its text is the figure that was written (1234567,
// 0.3333333, -0.0000001, 12.5; a whole number as its digits alone, nought as "0").
QString numberText(double value);
// The same text, appended.
void appendNumberText(QString &to, double value);
// A figure worked out from others (a price with its discount and tax, an amount of a quantity
// at a price) as the program keeps it: the value at the 15 significant digits it writes, so
// what the binary arithmetic adds below them (5649.999999999999 for 5000 at 13% tax) is not
// kept as part of it. Nothing a figure shows is rounded away; infinities and NaN pass.
double figure(double value);

} // namespace qe
