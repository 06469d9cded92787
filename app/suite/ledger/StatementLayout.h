#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ledgerapp {

// One term of an account formula: its sign and the account code it names, exactly as typed.
struct FormulaTerm {
    bool plus = true;
    QString code;

    bool operator==(const FormulaTerm &) const = default;
};

// The terms of an account formula such as =-2221+2241: every "+" and "-" after the "=" (and
// its optional leading sign) splits the text; the pieces are taken character for character,
// empty ones included. A blank text has no terms.
QList<FormulaTerm> parseFormula(const QString &text);

// The signed sum of the terms' balances; a code the balances do not hold counts 0.
double sumTerms(const QList<FormulaTerm> &terms, const QHash<QString, double> &balances);

// What a statement cell holds, told apart by its trimmed text.
enum class CellKind { Label, Total, AccountFormula };
CellKind cellKind(const QString &text);

// The value of a total such as =SUM(B5:B9) or =SUM(B5,C7:C9), the cells read through
// `value` (row and column from 1); none when the text is no sum the statements know.
std::optional<double> sumOfCells(const QString &text,
                                 const std::function<double(int row, int col)> &value);

} // namespace ledgerapp
