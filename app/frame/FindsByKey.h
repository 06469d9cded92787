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

// A window that runs at once on the text of one of its criteria: the report lists, showing the
// activities or the service calls of the partner a master window shows.
class RunsOnCriterion {
public:
    virtual ~RunsOnCriterion() = default;
    virtual void runOn(const QString &criterion, const QString &text) = 0;
};

// A business partner as its master window shows it ("C" a customer, "S" a supplier).
struct PartnerContact {
    QString kind;
    QString code;
    QString name;
    QString contact;
    QString tel;
};

// The activity window: a new activity with the partner, attended and owned by the user.
class StartsPartnerActivity {
public:
    virtual ~StartsPartnerActivity() = default;
    virtual void startActivityWith(const PartnerContact &partner) = 0;
};

// A further window of the class (beside the one the navigator shows), made and opened, shown
// in the main window's work area at the opener's left edge and in front; nullptr when the
// class is not held (said so) or the user may not run it (its refusal shown).
QWidget *openBeside(const QString &className, QWidget &opener);
// The window that stands in the work area for a window: its child window there, or itself.
QWidget &placed(QWidget &window);
// The same window finding the key.
void openFoundBeside(const QString &className, QWidget &opener, const QString &key);
// The same window run on the text of one of its criteria.
void openRunningOn(const QString &className, QWidget &opener, const QString &criterion,
                   const QString &text);
// A new activity of the activity window with the partner.
void openActivityWith(QWidget &opener, const PartnerContact &partner);

} // namespace frame
