/*
 * Reads the texts of statement cells: cellKind() tells a caption, a total and an account formula
 * apart, parseFormula() with sumTerms() works out a formula from account balances, and
 * sumOfCells() a total from other cells. The functions keep no results between calls and reach
 * balances and cells through their arguments.
 */
#include "StatementLayout.h"

#include <QRegularExpression>

namespace ledgerapp {

using namespace Qt::StringLiterals;

QList<FormulaTerm> parseFormula(const QString &text)
{
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return {};
    if (rest.startsWith(u'='))
        rest.remove(0, 1);
    bool plus = true;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        plus = rest.front() == u'+';
        rest.remove(0, 1);
    }
    QList<FormulaTerm> terms;
    QString code;
    for (const QChar c : rest) {
        // A sign closes the term before it and opens the next: in =-2221+2241 the second sign
        // stores minus 2221, and the last code, 2241, is stored after the loop.
        if (c == u'+' || c == u'-') {
            terms.append({plus, code});
            plus = c == u'+';
            code.clear();
        } else {
            code += c;
        }
    }
    terms.append({plus, code});
    return terms;
}

double sumTerms(const QList<FormulaTerm> &terms, const QHash<QString, double> &balances)
{
    double total = 0;
    for (const FormulaTerm &term : terms) {
        const double balance = balances.value(term.code, 0.0);
        total += term.plus ? balance : -balance;
    }
    return total;
}

CellKind cellKind(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(u'='))
        return CellKind::Label;
    return t.startsWith(u"=SUM"_s) ? CellKind::Total : CellKind::AccountFormula;
}

namespace {

// A cell in column-letter and row-number notation, as B5 or AA12.
std::optional<std::pair<int, int>> cellAt(QStringView ref)
{
    static const QRegularExpression Cell(u"^([A-Z]+)([0-9]+)$"_s);
    const auto match = Cell.match(ref);
    if (!match.hasMatch())
        return std::nullopt;
    int col = 0;
    // Letters count as base 26 digits from A = 1 to Z = 26, so AA is 1 * 26 + 1 = 27.
    for (const QChar c : match.capturedView(1))
        col = col * 26 + (c.unicode() - u'A' + 1);
    return std::pair{match.capturedView(2).toInt(), col};
}

} // namespace

std::optional<double> sumOfCells(const QString &text,
                                 const std::function<double(int row, int col)> &value)
{
    static const QRegularExpression Sum(u"^=SUM\\((.*)\\)$"_s);
    const auto match = Sum.match(text.trimmed().toUpper().remove(u' '));
    if (!match.hasMatch())
        return std::nullopt;
    double total = 0;
    for (const QString &range : match.captured(1).split(u',')) {
        const QStringList ends = range.split(u':');
        if (ends.size() > 2)
            return std::nullopt;
        // A lone cell such as B5 splits into one piece, which is both first and last.
        const auto first = cellAt(ends.front()), last = cellAt(ends.back());
        if (!first || !last)
            return std::nullopt;
        // The corners may come in either order, so B9:B5 adds the same cells as B5:B9.
        for (int row = std::min(first->first, last->first);
             row <= std::max(first->first, last->first); ++row)
            for (int col = std::min(first->second, last->second);
                 col <= std::max(first->second, last->second); ++col)
                total += value(row, col);
    }
    return total;
}

} // namespace ledgerapp
