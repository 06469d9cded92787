#pragma once

#include "LineList.h"

class QDateTime;

namespace crmapp {

// What a call's log declares: its grid and button, its table, and the columns after the three
// every entry starts with (when, who, which department), with their lists.
struct CallLogDeclaration {
    QString gridName;
    QString addName;
    QString table;
    QList<LineColumn> columns;
    // The first entry of a call says what it was (its first column after the three).
    QString firstEntry;
};

// The running log of a service call (its process records, its return visits): an entry is
// stored the moment it is added, stamped with the time, the user and his department, and
// its later columns are written back as soon as they change. Only the newest entry can be
// edited; entries are never deleted one by one.
class CallLog : public QWidget {
    Q_OBJECT
public:
    using Key = std::function<QString()>;
    using Closed = std::function<bool()>;
    CallLog(CallLogDeclaration declaration, Key key, Closed closed, QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }

    void load();
    // Adds an entry to a saved call that is not closed.
    void addClick();
    // Stores the first entry of a call being saved, unshown: load shows it once the save has
    // committed. False, with addClick's refusal said, for a call closed or without a number.
    bool storeFirstEntry();

private:
    bool refused() const;
    // The texts of a new entry of the line, stamped now by the current user.
    QStringList newEntry(int line, const QDateTime &now) const;
    // Stores an entry under the line after the call's highest; returns that line.
    qlonglong store(const QDateTime &now, const QStringList &texts);
    void writeBack(int row);

    CallLogDeclaration m_log;
    Key m_key;
    Closed m_closed;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
};

} // namespace crmapp
