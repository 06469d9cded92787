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
// The general form of a figure: numberText's, but with an exponent where the rounded figure's
// decimal exponent is below -4 or at least 15 ("1E-05", "-1.5E+17").
QString generalNumberText(double value);

} // namespace qe
