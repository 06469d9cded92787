/*
 * Trims a text at both ends, by its own scan or by QString::trimmed.
 */
#include "Trimming.h"

namespace qe {

QString spacesTrimmed(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    // For three spaces, first is already 3, so nothing remains.
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString trimmedBy(const QString &text, Trimming how)
{
    return how == Trimming::Spaces ? spacesTrimmed(text) : text.trimmed();
}

} // namespace qe
