/*
 * Joins a line edit, its button and one reused popup month view through two signal handlers: one
 * opens the view, the other writes the clicked day back.
 */
#include "CalendarButton.h"

#include "Bindings.h"
#include "FieldButton.h"

#include "app/shell/SharedProcedures.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>

namespace frame {

QAction *addCalendar(QLineEdit &box, const QString &buttonName, const QString &calendarName,
                     CalendarEdge edge, CalendarText text)
{
    QAction *button = addFieldButton(box, QStyle::SP_FileDialogDetailedView, buttonName);
    auto *calendar = new QCalendarWidget(&box);
    calendar->setObjectName(calendarName);
    // As a popup the view is a top-level window though the box owns it, so move() takes screen
    // coordinates.
    calendar->setWindowFlags(Qt::Popup);
    calendar->hide();
    QObject::connect(button, &QAction::triggered, calendar, [&box, calendar, edge] {
        calendar->setSelectedDate(shell::GetServerDate().toDate());
        // Sized before its width is read: a box 120 wide and a view 250 wide give a left offset of
        // -130.
        calendar->adjustSize();
        const int left = edge == CalendarEdge::Right ? box.width() - calendar->width() : 0;
        calendar->move(box.mapToGlobal(QPoint(left, box.height())));
        calendar->show();
    });
    // Unlike selectionChanged, clicked stays silent when opening preselects today, so the box
    // keeps its text.
    QObject::connect(calendar, &QCalendarWidget::clicked, &box, [&box, calendar, text](QDate date) {
        box.setText(text == CalendarText::ShortDate ? shortDateText(qe::OleDate::fromDate(date))
                                                    : date.toString(QStringLiteral("yyyy-MM-dd")));
        calendar->hide();
    });
    return button;
}

} // namespace frame
