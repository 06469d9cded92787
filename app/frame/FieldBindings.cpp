#include "FieldBindings.h"

#include "DateCells.h"
#include "NumericText.h"

#include "FunctionWindow.h"
#include "LostFocus.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/TypingLimit.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace frame {

FieldBindings::FieldBindings(QWidget &form, QList<FieldBinding> fields,
                             std::function<WindowMode()> mode)
    : QObject(&form), m_form(form), m_fields(std::move(fields)), m_mode(std::move(mode))
{
    for (const FieldBinding &f : m_fields) {
        if (QWidget *w = m_form.findChild<QWidget *>(f.name))
            declareShowing(*w, f);
        // A box takes a length of its own only where the window declares one: any other text
        // reaches the save whole, which refuses one too long for its column with its message.
        // The length limits the clerk's typing; a longer value shown stays whole.
        if (auto *line = f.most > 0 ? m_form.findChild<QLineEdit *>(f.name) : nullptr)
            qe::widgets::limitTyping(*line, f.most);
        // The date kept for a short-form box belongs to the text it was shown with: once the
        // box holds another text (emptied for a new document, typed over) it reads as typed.
        if (auto *box = f.showsShortDate ? m_form.findChild<QLineEdit *>(f.name) : nullptr)
            connect(box, &QLineEdit::textChanged, this,
                    [this, name = f.name] { m_shownDates.remove(name); });
        const bool checksOnChange =
            std::any_of(f.checks.begin(), f.checks.end(),
                        [](const Check &c) { return c.runsOn(Check::OnChange); });
        if (!checksOnChange)
            continue;
        // A field's checks run as the focus moves on from it to another control of the window
        // (also where Enter moves it on), never as it leaves for a menu or another window.
        QWidget &box = widget(f.name);
        if (qobject_cast<QLineEdit *>(&box) ||
            (qobject_cast<QComboBox *>(&box) && qobject_cast<QComboBox *>(&box)->lineEdit()))
            onLostFocus(box, [this, f] { checkField(f, Check::OnChange); });
    }
}

QWidget &FieldBindings::widget(const QString &name) const
{
    return *m_form.findChild<QWidget *>(name);
}

void FieldBindings::limitToTable(const QString &table, const qe::RecordType *type)
{
    for (const FieldBinding &f : m_fields) {
        const qe::Property *p = type ? type->property(f.property) : nullptr;
        const QString column =
            type ? (p && p->hasColumn() ? p->columnName() : QString()) : f.property;
        const int width = column.isEmpty() ? 0 : columnWidth(table, column);
        const int longest =
            width > 0 && f.most > 0 ? std::min(width, f.most) : std::max(width, f.most);
        if (longest > 0)
            m_tableWidths.insert(f.name, longest);
    }
}

void FieldBindings::show(const qe::Record &record)
{
    showOf(record, nullptr);
}

void FieldBindings::show(const qe::Record &record, const QStringList &properties)
{
    showOf(record, &properties);
}

void FieldBindings::showOf(const qe::Record &record, const QStringList *only)
{
    const qe::RecordType &type = record.recordType();
    show([&](const QString &property) {
        return type.property(property) ? qe::getProperty(record, property) : QVariant();
    }, only);
}

void FieldBindings::show(const std::function<QVariant(const QString &)> &value,
                         const QStringList *only)
{
    for (const FieldBinding &f : m_fields) {
        if (f.property.isEmpty() || (only && !only->contains(f.property)))
            continue;
        const QVariant v = value(f.property);
        const QString shown = f.words ? f.words->wordOf(v.toString()) : shownValue(f, v);
        setFieldText(widget(f.name), shown);
        if (f.showsShortDate)
            m_shownDates.insert(f.name, {shown, v.value<qe::OleDate>()});
    }
}

QString FieldBindings::shownValue(const FieldBinding &field, const QVariant &value)
{
    if (!field.showsShortDate || value.metaType() != QMetaType::fromType<qe::OleDate>())
        return valueText({.timeOfDayShown = field.showsTimeOfDay}, value);
    const qe::OleDate date = value.value<qe::OleDate>();
    if (!field.showsTimeOfDay)
        return shortDateText(date);
    // The short form with the time of day where the date has one; the empty date is its bare
    // time, midnight's text.
    if (date.isZero())
        return midnightText();
    return date.toDateTime().time() == QTime(0, 0) ? shortDateText(date) : shortDateTimeText(date);
}

QString FieldBindings::shownText(const FieldBinding &field) const
{
    return readText(fieldText(widget(field.name)), field.readAs, m_mode());
}

QString FieldBindings::text(const FieldBinding &field) const
{
    const QString text = shownText(field);
    return field.words ? field.words->codeOf(text) : text;
}

void FieldBindings::read(qe::Record &record) const
{
    for (const FieldBinding &f : m_fields) {
        if (f.property.isEmpty())
            continue;
        const QString t = text(f);
        // Blanks alone in a date box are no empty box but a text that is no date.
        if (const qe::Property *p = record.recordType().property(f.property);
            p && p->kind == qe::Kind::Date && f.noDate == NoDate::Refused)
            refuseDateCellOfBlanks(t);
        if (f.showsShortDate) {
            readShortDate(record, f, t.trimmed());
            continue;
        }
        // A field that shows the empty date as midnight's text gives the empty date for it.
        const bool emptyDate = f.showsTimeOfDay && t.trimmed() == midnightText();
        putText(record, f.property, emptyDate ? QString() : t, f.noDate, f.numbers);
    }
}

void FieldBindings::readShortDate(qe::Record &record, const FieldBinding &field,
                                  const QString &typed) const
{
    const auto put = [&](const qe::OleDate &date) {
        refuseUnlessTaken(qe::putProperty(record, field.property, QVariant::fromValue(date)));
    };
    // The short form may drop what the date holds (the century, a time of day): a box left as
    // shown stores the date it was shown with.
    if (const auto shown = m_shownDates.constFind(field.name);
        shown != m_shownDates.cend() && !typed.isEmpty() && typed == shown->first)
        return put(shown->second);
    if (field.showsTimeOfDay && typed == midnightText())
        return put(qe::OleDate());
    if (!dateValue(typed))
        if (const std::optional<qe::OleDate> date = shownDateOf(typed))
            return put(*date);
    putText(record, field.property, typed, field.noDate);
}

QVariantMap FieldBindings::values() const
{
    QVariantMap values;
    for (const FieldBinding &f : m_fields) {
        const QString t = text(f);
        // A date field without a date stays empty: the save decides what that writes.
        if (f.number)
            values.insert(f.property, numericValue(t, f.numbers));
        else if (f.nullWhenEmpty && (t.isEmpty() || (f.words && shownText(f).isEmpty())))
            values.insert(f.property, QVariant()); // a list of words shows none
        else
            values.insert(f.property, t);
    }
    return values;
}

bool FieldBindings::check(Check::When time)
{
    return std::all_of(m_fields.begin(), m_fields.end(),
                       [&](const FieldBinding &f) { return checkField(f, time); });
}

bool FieldBindings::checkField(const FieldBinding &f, Check::When time)
{
    const QString value = text(f);
    for (const Check &check : f.checks) {
        if (!check.runsOn(time) || !check.runsIn(m_mode()))
            continue;
        const QString judged = check.readsTyped() ? fieldText(widget(f.name)) : value;
        // A look-up searches with the key trimmed, or as typed where the check judges it so.
        const QString key = check.readsTyped() ? judged : value.trimmed();
        if (check.kind() == Check::Kind::LookUp ? lookUp(f, check, key)
                                                : check.passes(judged, m_tableWidths.value(f.name)))
            continue;
        sayCheck(check.message());
        QWidget &w = widget(f.name);
        if (const std::optional<QString> reset = check.resetText(false))
            setFieldText(w, *reset);
        if (!check.returnsFocus())
            return false;
        if (!w.window()->isActiveWindow())
            w.window()->activateWindow();
        w.setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(&w))
            line->selectAll();
        return false;
    }
    return true;
}

bool FieldBindings::lookUp(const FieldBinding &f, const Check &check, const QString &key)
{
    return check.lookUpKey(
        key, f.property, [this](const QString &property, const std::optional<QVariant> &value) {
            for (const FieldBinding &other : std::as_const(m_fields))
                if (other.property == property)
                    setFieldText(widget(other.name), value ? shownValue(other, *value) : QString());
        });
}

} // namespace frame
