#include "DateEdit.h"

#include <QCalendarWidget>
#include <QEvent>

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

bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // An empty field opens its calendar on this month rather than on December 1899.
    if (event->type() == QEvent::Show && watched == calendarWidget() && isEmpty()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace qe::widgets
