#pragma once

#include <QString>

class QWidget;

namespace commonapp {

// The window of that class a window hands its result to: its one instance, opened now in the
// main window at the top with its left edge at the caller's, or, when it is open already,
// left where it is (placed again, and brought to the front, with placesOpen). nullptr when it
// cannot be opened (its refusal shown).
QWidget *showBeside(const QString &className, QWidget &caller, bool placesOpen = false);
// Shows the window in the main window at the top with its left edge at the caller's, or, when
// it is shown already, where it is; either way in front of the others and active.
void placeBeside(QWidget &window, QWidget &caller);
// Shows the window in the main window in the middle of its work area, or, when it is shown
// already, where it is; either way in front of the others and active.
void showCentred(QWidget &window);

} // namespace commonapp
