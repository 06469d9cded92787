#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

// The expenses of a service call ("费用管理"), kept as the call's expense claim: a t_ojwo
// header of type 'oscl' whose base reference is the call's number, one t_jwo1 line per
// expense. Amounts are entered in any currency with its rate; the local amount and the total
// follow. The call's save writes the claim (its header at the first save with expenses,
// numbered by the day); a line deleted here goes from the stored claim at once, found by
// the number it was stored under.
class ExpenseClaim : public QWidget {
    Q_OBJECT
public:
    using Text = std::function<QString()>;
    using Closed = std::function<bool()>;
    ExpenseClaim(Text callNumber, Closed closed, QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }
    QPushButton &deleteButton() const { return *m_delete; }
    QString total() const;

    // The currency, project and expense-type lists, once per window.
    void fillLists();
    void load();
    void setEditing(bool editing);
    // Whether every line the save writes (a new one, or a stored one changed) can be
    // written: a currency, a rate above nought and dates or empty date cells (else it says
    // which and puts the cursor there).
    bool linesComplete();
    // Writes the claim of the call; part of the call's save, in its transaction: its header,
    // the lines changed since they were read or written and the lines added.
    void save();
    // After the call's save has committed: the lines it added count as stored.
    void saved();

    void addClick();
    void deleteClick();

private:
    void cellChanged(int col, int row);
    // Says why a cell is refused, empties it and puts the cursor on it; an entry refused as it
    // is typed keeps the cursor there also when Enter or Tab ended it.
    enum class Refused { AtAddOrSave, AsTyped };
    void refuse(int row, int col, const QString &message, Refused when = Refused::AtAddOrSave);
    void showTotal();
    // Whether the save writes the row: a line added since the claim was read, or a stored
    // line changed since it was read or written.
    bool writes(int row) const;
    // The stored claim's identifier, 0 when the call has none.
    double claimId() const;

    Text m_callNumber;
    Closed m_closed;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
    QPushButton *m_delete;
    QLabel *m_total;
    QString m_nationalCurrency;
    // The numbers of the stored lines changed since they were read or written.
    QSet<QString> m_changed;
    // The rows the last save added, with the numbers they were stored under.
    QList<std::pair<int, QString>> m_written;
};

} // namespace crmapp
