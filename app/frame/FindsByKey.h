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

// A further window of the class (beside the one the navigator shows), in the main window's
// work area at the opener's left edge, finding the key; nothing when the class is not held or
// the user may not run it (its refusal shown).
void openFoundBeside(const QString &className, QWidget &opener, const QString &key);

} // namespace frame
