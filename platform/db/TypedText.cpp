#include "TypedText.h"

#include "platform/runtime/Trimming.h"

#include <QRegularExpression>

namespace qe::db {

namespace {

// The text with LIKE's escape character escaped; its wildcards stay wildcards.
QString likePattern(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

} // namespace

QString likeContains(const QString &text)
{
    return QLatin1Char('%') + likePattern(text) + QLatin1Char('%');
}

QString likeStartsWith(const QString &text)
{
    return likePattern(text) + QLatin1Char('%');
}

QString trimBlanks(const QString &text)
{
    return qe::spacesTrimmed(text);
}

QString comparedCode(const QString &text)
{
    // Full-width and no-break blanks become spaces first, so a trailing one goes as a space does.
    QString code = text.normalized(QString::NormalizationForm_KC);
    while (code.endsWith(QLatin1Char(' ')))
        code.chop(1);
    return code.toCaseFolded();
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

} // namespace qe::db
