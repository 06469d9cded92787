/*
 * Turns typed text into the text a cell keeps, and program values into the text a cell shows.
 * Typing goes through acceptedText, which picks a check by the cell's type and answers nullopt for
 * a refusal, while an accepted empty cell is an empty string. Values go through cellText or
 * appendCellText, which refuse nothing and choose the spelling by the value's own type first. Both
 * directions write dates as the first entry of dateSpellings, so that entry must stay in step with
 * the digits appendDate writes by hand.
 */
#include "GridColumn.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/OleDate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

#include <charconv>

namespace qe::widgets {

namespace {

// The date spellings a person types; the cell keeps the first.
const QStringList dateSpellings = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd"),
                                   QStringLiteral("yyyy-M-d"),   QStringLiteral("yyyy/M/d"),
                                   QStringLiteral("yyyyMMdd"),   QStringLiteral("yyyy.MM.dd")};

// Expects trimmed, non-empty text. Both limits are inclusive and are tested on the number as
// typed, before it is rounded to the cell's decimals.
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
    // With 2 decimals "3.14159" is kept as "3.14" and "5" as "5.00".
    return format.decimals == decimalsAsTyped ? qe::numberText(value)
                                              : QString::number(value, 'f', format.decimals);
}

// A date typed in one of the program's spellings or as the workstation writes short dates,
// kept as yyyy-MM-dd.
std::optional<QString> acceptedDate(const QString &typed)
{
    // The first spelling that fits the whole text wins: "2024/3/5" fails yyyy/MM/dd for want of
    // two-digit parts, fits yyyy/M/d and is kept as 2024-03-05.
    for (const QString &spelling : dateSpellings) {
        const QDate date = QDate::fromString(typed, spelling);
        if (date.isValid())
            return date.toString(dateSpellings.first());
    }
    // Tried last, so the workstation's settings cannot change how the fixed spellings are read.
    if (const std::optional<QDate> date = qe::shortDateValue(typed))
        return date->toString(dateSpellings.first());
    return std::nullopt;
}

// A time of day typed as hour and minute, with or without seconds.
std::optional<QString> acceptedTime(const QString &typed)
{
    for (const char *spelling : {"H:m", "H:m:s"}) {
        // Seconds are kept only when not zero: "9:5" becomes "09:05", "9:05:30" becomes "09:05:30"
        // and "9:05:00" becomes "09:05".
        const QTime time = QTime::fromString(typed, QLatin1StringView(spelling));
        if (time.isValid())
            return time.toString(time.second() ? u"HH:mm:ss" : u"HH:mm");
    }
    return std::nullopt;
}

// ASCII only, so accented letters and full-width digits fail; empty text passes.
bool lettersAndDigits(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

void appendLatin1(QString &to, const char *begin, const char *end)
{
    to.append(QLatin1StringView(begin, end - begin));
}

void appendWhole(QString &to, qlonglong value)
{
    // The longest qlonglong takes 20 characters with its sign, so to_chars always has room and its
    // error code needs no look.
    char digits[24];
    appendLatin1(to, digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// yyyy-MM-dd, written digit by digit for the years a business keeps; others as the date
// format spells them.
void appendDate(QString &to, QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // An invalid date gives year 0 and comes this way too, adding nothing.
    if (year < 1000 || year > 9999) {
        to += date.toString(dateSpellings.first());
        return;
    }
    // Exactly ten characters with no terminating zero, so the length must come from the array's
    // size.
    const char spelled[10] = {char('0' + year / 1000),
                              char('0' + year / 100 % 10),
                              char('0' + year / 10 % 10),
                              char('0' + year % 10),
                              '-',
                              char('0' + month / 10),
                              char('0' + month % 10),
                              '-',
                              char('0' + day / 10),
                              char('0' + day % 10)};
    appendLatin1(to, spelled, spelled + sizeof spelled);
}

} // namespace

std::optional<QString> acceptedText(const GridCellFormat &format, const QString &typed)
{
    // Only numbers, dates and times are read without their outer blanks; the other types judge and
    // keep the text exactly as typed.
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
    case GridCellType::Date: {
        // Blanks alone are kept as typed: no empty cell, but a text whose reading decides
        // whether it is a date.
        if (trimmed.isEmpty())
            return typed;
        const std::optional<QString> date = acceptedDate(trimmed);
        // Text that is no date leaves this day invalid; it ends as nullopt either way, from the
        // limit test or from returning the empty optional.
        const QDate day = date ? QDate::fromString(*date, dateSpellings.first()) : QDate();
        if ((format.firstDate.isValid() && day < format.firstDate) ||
            (format.lastDate.isValid() && day > format.lastDate))
            return std::nullopt;
        return date;
    }
    case GridCellType::Time:
        // Blanks alone are kept as typed, as in a date cell.
        if (trimmed.isEmpty())
            return typed;
        return acceptedTime(trimmed);
    case GridCellType::CheckBox:
        if (typed == u"1" || typed == u"0")
            return typed;
        return std::nullopt;
    case GridCellType::ComboBox:
        // A listed item is accepted whatever its length; maxLength binds only free text in an
        // editable list, and 0 or less means no limit.
        if (format.items.contains(typed) || typed.isEmpty())
            return typed;
        if (format.listEditable && (format.maxLength <= 0 || typed.size() <= format.maxLength))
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
    // A string is handed back as it is, without building a second one.
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    QString text;
    appendCellText(text, format, value);
    return text;
}

// Adds to what the string already holds and never clears it, so a caller can gather many cells in
// one buffer.
void appendCellText(QString &to, const GridCellFormat &format, const QVariant &value)
{
    if (value.isNull())
        return;
    switch (value.typeId()) {
    case QMetaType::QString:
        to += value.toString();
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
        appendWhole(to, value.toLongLong());
        return;
    case QMetaType::QDate:
        if (value.toDate() != oleEpoch())
            appendDate(to, value.toDate());
        return;
    case QMetaType::QDateTime: {
        // The empty date shows blank, or as its time of day alone where it has one.
        const QDateTime at = value.toDateTime();
        // A date cell drops the time of day; elsewhere only midnight does, so 2024-03-05 00:00
        // shows as "2024-03-05" and 14:30 that day as "2024-03-05 14:30:00".
        const bool dayOnly = format.type == GridCellType::Date || at.time() == QTime(0, 0);
        if (at.date() == oleEpoch())
            to += dayOnly ? QString() : at.time().toString(QStringLiteral("HH:mm:ss"));
        else if (dayOnly)
            appendDate(to, at.date());
        else
            to += at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return;
    }
    case QMetaType::Bool:
        to += value.toBool() ? u'1' : u'0';
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // Fixed decimals apply only in a Float cell; a double in a cell of another type is spelled
        // by appendNumberText, whatever the format's decimals say.
        if (format.type == GridCellType::Float && format.decimals != decimalsAsTyped)
            to += QString::number(value.toDouble(), 'f', format.decimals);
        else
            qe::appendNumberText(to, value.toDouble());
        return;
    default:
        to += value.toString();
        return;
    }
}

} // namespace qe::widgets
