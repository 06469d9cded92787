#pragma once

#include <QString>

class QWidget;

namespace frame {

// A window that shows a record found by its key, as its own find does: the report lists and
// the card windows' lists open a row's record through it.
class FindsByKey {
public:
    virtual ~FindsByKey() = default;
    virtual void findByKey(const QString &key) = 0;
};

// A further window of the class (beside the one the navigator shows), made and opened, shown
// in the main window's work area at the opener's left edge and in front; nullptr when the
// class is not held (said so) or the user may not run it (its refusal shown).
QWidget *openBeside(const QString &className, QWidget &opener);
// The same window finding the key.
void openFoundBeside(const QString &className, QWidget &opener, const QString &key);

} // namespace frame
