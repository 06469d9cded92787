#include "GridColumn.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace qe::widgets {

namespace {

// The date spellings a person types; the cell keeps the first.
const QStringList dateSpellings = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd"),
                                   QStringLiteral("yyyy-M-d"),   QStringLiteral("yyyy/M/d"),
                                   QStringLiteral("yyyyMMdd"),   QStringLiteral("yyyy.MM.dd")};

std::optional<QString> acceptedNumber(const GridCellFormat &format, const QString &typed)
{
    bool ok = false;
    const double value = typed.toDouble(&ok);
    if (!ok || value < format.minimum || value > format.maximum)
        return std::nullopt;
    if (format.type == GridCellType::Integer) {
        const qlonglong whole = typed.toLongLong(&ok);
        return ok ? std::optional(QString::number(whole)) : std::nullopt;
    }
    return QString::number(value, 'f', format.decimals);
}

std::optional<QString> acceptedDate(const QString &typed)
{
    for (const QString &spelling : dateSpellings) {
        const QDate date = QDate::fromString(typed, spelling);
        if (date.isValid())
            return date.toString(dateSpellings.first());
    }
    return std::nullopt;
}

bool lettersAndDigits(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

} // namespace

std::optional<QString> acceptedText(const GridCellFormat &format, const QString &typed)
{
    const QString trimmed = typed.trimmed();
    switch (format.type) {
    case GridCellType::Static:
    case GridCellType::Button:
        return std::nullopt;
    case GridCellType::Integer:
    case GridCellType::Float:
        if (trimmed.isEmpty())
            return QString();
        return acceptedNumber(format, trimmed);
    case GridCellType::Date:
        if (trimmed.isEmpty())
            return QString();
        return acceptedDate(trimmed);
    case GridCellType::CheckBox:
        if (typed == u"1" || typed == u"0")
            return typed;
        return std::nullopt;
    case GridCellType::ComboBox:
        if (format.listEditable || typed.isEmpty() || format.items.contains(typed))
            return typed;
        return std::nullopt;
    case GridCellType::Edit:
        if (format.maxLength > 0 && typed.size() > format.maxLength)
            return std::nullopt;
        if (format.lettersAndDigitsOnly && !lettersAndDigits(typed))
            return std::nullopt;
        return typed;
    }
    return std::nullopt;
}

QString cellText(const GridCellFormat &format, const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(dateSpellings.first());
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        if (format.type == GridCellType::Date || at.time() == QTime(0, 0))
            return at.date().toString(dateSpellings.first());
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        if (format.type == GridCellType::Float)
            return QString::number(value.toDouble(), 'f', format.decimals);
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace qe::widgets
