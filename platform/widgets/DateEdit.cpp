#include "DateEdit.h"

#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace qe::widgets {

DateEdit::DateEdit(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    // The lowest date is the empty one; the spin box shows its special text for it, and a
    // blank text would switch that display off, so one space stands for "no date".
    setMinimumDate(oleEpoch());
    setSpecialValueText(QStringLiteral(" "));
    setDate(oleEpoch());
    calendarWidget()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_programWrite)
            Q_EMIT changed(value());
    });
}

void DateEdit::setEmptyDateShown(bool shown)
{
    m_emptyDateShown = shown;
    showDateZero();
}

void DateEdit::setEmptyAllowed(bool allowed)
{
    m_emptyAllowed = allowed;
    showDateZero();
}

void DateEdit::showDateZero()
{
    // A field that always holds a day shows date zero as that day, whatever else it is told
    // about the empty date; an empty one shows 1899-12-30 or a blank, as declared.
    m_programWrite = true;
    if (!m_emptyAllowed)
        setSpecialValueText(QString());
    else
        setSpecialValueText(m_emptyDateShown ? oleEpoch().toString(u"yyyy-MM-dd")
                                             : QStringLiteral(" "));
    m_programWrite = false;
}

OleDate DateEdit::value() const
{
    return isEmpty() ? OleDate() : OleDate::fromDate(date());
}

void DateEdit::setValue(OleDate value)
{
    const QDate day =
        value.days() <= 0.0 ? oleEpoch() : oleEpoch().addDays(qint64(std::floor(value.days())));
    m_programWrite = true;
    setDate(day);
    m_programWrite = false;
}

namespace {

// The spellings a typed date may take; the field shows the first.
const QStringList typedSpellings = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-M-d"),
                                    QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy/M/d"),
                                    QStringLiteral("yyyy.M.d"),   QStringLiteral("yyyyMMdd")};

bool typedDateCharacter(QChar c)
{
    return c.isDigit() || c == u'-' || c == u'/' || c == u'.';
}

} // namespace

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    // A read-only box takes no typing, also while it is empty.
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool dateCharacter = !typed.isEmpty() && typedDateCharacter(typed.at(0));
    if (!m_typing && dateCharacter) {
        const QLineEdit *line = lineEdit();
        m_typing = isEmpty() || (line->hasSelectedText() && line->selectedText() == line->text());
        if (m_typing)
            m_typed.clear();
    }
    if (!m_typing) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        m_typed.chop(1);
        break;
    case Qt::Key_Escape:
        m_typed.clear();
        takeTypedDate();
        return;
    default:
        if (!dateCharacter) {
            takeTypedDate();
            QDateEdit::keyPressEvent(event);
            return;
        }
        if (m_typed.size() < 10)
            m_typed += typed;
    }
    // The typed text is shown as it is, past the sections of the date, which would take it
    // apart character by character.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(m_typed);
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    // A date typed whole is taken as the focus moves on, not as it leaves for a context menu,
    // the menu bar, another window or program: the clerk comes back to the text as typed.
    const Qt::FocusReason reason = event->reason();
    const bool away = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
                      reason == Qt::MenuBarFocusReason;
    if (m_typing && !away)
        takeTypedDate();
    QDateEdit::focusOutEvent(event);
    if (m_typing) {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(m_typed);
    }
}

QValidator::State DateEdit::validate(QString &input, int &pos) const
{
    // While a date is typed whole, the line holds what was typed so far.
    return m_typing ? QValidator::Intermediate : QDateEdit::validate(input, pos);
}

void DateEdit::takeTypedDate()
{
    m_typing = false;
    QDate date;
    for (const QString &spelling : typedSpellings)
        if (date = QDate::fromString(m_typed, spelling); date.isValid())
            break;
    const bool taken = date.isValid() && date > oleEpoch() && date <= maximumDate();
    if (taken) {
        setDate(date);
    } else if (m_noDateTakesToday && !m_typed.isEmpty()) {
        try {
            setDate(db::GetServerDate().toDate());
        } catch (const db::DbError &) {
        }
    }
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(isEmpty() ? specialValueText() : textFromDateTime(dateTime()));
}

bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // An empty field opens its calendar on the server's month rather than on December 1899;
    // without the server it opens where it stands.
    if (event->type() == QEvent::Show && watched == calendarWidget() && isEmpty()) {
        try {
            const QDate today = db::GetServerDate().toDate();
            calendarWidget()->setCurrentPage(today.year(), today.month());
        } catch (const db::DbError &) {
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace qe::widgets
