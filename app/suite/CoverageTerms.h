#pragma once

#include "app/frame/CardWindow.h"

// The coverage terms a service contract and a contract template carry alike under the same
// columns and controls: contract type, response and resolution times, renewal, reminder, the
// service hours of each weekday and what the service includes.
namespace suiteapp::coverage {

// The terms' fields: the type, times, renewal and reminder on termsPage (empty: above the
// tab strip) from row firstRow on, the weekday rows and the inclusions on the page "区间".
QList<frame::FieldBinding> fields(const QString &termsPage, int firstRow);
// How the terms are stored: the three values as numbers, the fourteen hours as times.
QHash<QString, frame::Stored> stored();
// Fills the fixed lists and puts the time-entry rule on the fourteen hour boxes: leaving one
// writes the time it reads as (hh:mm:ss), or its default "08:00" or "17:00".
void prepare(frame::CardWindow &window);
// The values a new contract or template starts with.
void setNewRecordValues(frame::CardWindow &window);
// The check boxes that emptying a card clears (the weekdays Monday to Friday keep theirs).
void clearFlags(frame::CardWindow &window);

// The weekday prefixes, Monday first, and the hour boxes of a weekday (Friday's end box is
// friEnd1).
extern const QStringList Days;
QString startBox(const QString &day);
QString endBox(const QString &day);

} // namespace suiteapp::coverage
