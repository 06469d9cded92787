#pragma once

#include <QString>

class QAction;
class QLineEdit;

namespace frame {

// The edge a month view shares with its date box: the right edges aligned, or the left ones.
enum class CalendarEdge { Right, Left };

// How a clicked date is written into its box: as yyyy-MM-dd, or in the workstation's short
// date form (shortDateText).
enum class CalendarText { Typed, ShortDate };

// A date box's calendar: a button at the box's right end (named buttonName) drops a month
// view (named calendarName) below the box, on the edge given aligned with the box's, on the
// workstation's today; a clicked date goes into the box as the text says and the view closes.
// The caller enables the button as its entry rules say.
QAction *addCalendar(QLineEdit &box, const QString &buttonName, const QString &calendarName,
                     CalendarEdge edge = CalendarEdge::Right,
                     CalendarText text = CalendarText::Typed);

} // namespace frame
