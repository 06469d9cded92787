#pragma once

#include "app/frame/Bindings.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/SerialPicking.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "records/core/SalesRecords.h"
#include "records/core/StockRecords.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace stockapp {

// The names by which a customer's stock note (a shipping note, a sales return note) knows its
// header fields, its day counter and its serial movements.
struct CustomerNoteNames {
    QString numberField; // the note number
    QString dateField;   // the note date
    QString orderTypeField;
    QString counterTable; // the day counter's table name ("t_wouth")
    QString numberColumn; // the note number's column ("F_OutNo")
    QString lineTable;    // the lines' table, numbered by the same column ("t_wouti")
    QString numberTaken;  // said with the new number when another workstation took the shown one
    // A customer counts as known only within the user's customer data rights.
    bool customerWithinDataRights = false;
};

// The base of the notes a warehouse keeps per customer: the customer box with its finder,
// whose change fills the customer's salesman, currency, contact, delivery mode and addresses
// and empties the lines, and whose leaving refuses an unknown customer; the header's lists;
// the month tree of the notes the user's customer rights let him see; the day's number a new
// note proposes and the number a save settles on; the refusal of a note with serial
// movements; and the place and stock look-ups of the lines.
class CustomerStockNoteWindow : public frame::DocumentWindow {
    Q_OBJECT
public:
    // The lines go (a line picker's first step).
    void clearLines();

protected:
    CustomerStockNoteWindow(frame::DocumentDeclaration declaration, CustomerNoteNames names,
                            QWidget *parent = nullptr);

    // The header's lists: delivery modes, salesmen, order types and currencies.
    void fillHeaderLists();
    // The month tree of the header rules' months and each month's notes, the newest first.
    template <class Rules, class Header> void loadNoteTree(double Header::*numberOf)
    {
        Rules notes;
        QString user = userId();
        QList<Header> months;
        notes.QueryLasted12month(months, user);
        QStringList keys;
        for (const Header &m : std::as_const(months))
            keys.append(digits(m.*numberOf));
        loadMonthTree(keys, [&](const QString &month) {
            QList<Header> inMonth;
            QString yyyymm = month;
            notes.QueryMonthItem(inMonth, yyyymm, user);
            QList<double> numbers;
            for (const Header &n : std::as_const(inMonth))
                numbers.append(n.*numberOf);
            return sortedDigits(numbers);
        });
    }
    // The header's fields beyond the bound ones: due and tax dates, freight and the statement
    // number, shown from the note and read into it (the statement number 0, the maker the
    // user).
    template <class Header> void showOtherFields(const Header &note)
    {
        const auto date = [](qe::OleDate d) { return d.isZero() ? QString() : d.toText(); };
        setFieldText(QStringLiteral("txtDueDate"), date(note.DueDate));
        setFieldText(QStringLiteral("txtTaxDate"), date(note.TaxDate));
        setFieldText(QStringLiteral("txtgreight"), plain(note.Greight));
        setFieldText(QStringLiteral("lblAccno"), note.Accno == 0 ? QString() : digits(note.Accno));
    }
    template <class Header> void readOtherFields(Header &note) const
    {
        note.Accno = 0;
        note.Tabler = userLogin();
        note.DeliverAddr = fieldText(QStringLiteral("cboDeliveraddr"));
        // A date typed as the box takes one (yyyy-mm-dd, the workstation's short form) is
        // stored; any other text leaves the date unset.
        for (auto [name, target] : {std::pair{QStringLiteral("txtDueDate"), &note.DueDate},
                                    std::pair{QStringLiteral("txtTaxDate"), &note.TaxDate}})
            if (const std::optional<qe::OleDate> typed = frame::shownDateOf(fieldText(name)))
                *target = *typed;
        note.Greight = numberIn(QStringLiteral("txtgreight"));
    }
    // Deletes the note's header with the day counter (the counter falls back when it is the
    // day's newest); a number above the day's newest is no stored note of that day, true.
    template <class Rules, class Header>
    bool deleteHeader(double number, double Header::*numberOf, qe::OleDate Header::*dateOf)
    {
        // The note's date as its box holds it: left as shown, with the time of day it has.
        Header shown;
        header().read(shown);
        const qe::OleDate date = shown.*dateOf;
        Rules headers;
        Header note;
        headers.QueryMaxItemDelete(note, date);
        if (number > note.*numberOf)
            return true;
        const qint16 newest = number == note.*numberOf ? 1 : 0;
        note.*numberOf = number;
        note.*dateOf = date;
        return headers.DeleteRecord(note, newest, m_names.counterTable) != 0;
    }

    // Deletes the shown note in one transaction: its lines as stored now, read under lock, from
    // the last to the first, each reversing what it holds, then its header with the day
    // counter. Lines another workstation changed since the note was shown give back what they
    // hold now; a note it deleted meanwhile has given everything back already. True when done.
    template <class LineRules, class HeaderRules, class Line, class Header>
    bool deleteWholeNote(double number, double Header::*numberOf, qe::OleDate Header::*dateOf)
    {
        const QString customer = customerNo();
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                   LineRules lineRules;
                   // The header is locked before the lines, in the order a save takes them.
                   numberTakenNow(number);
                   const QList<Line> stored = storedLinesNow<Line>(number);
                   for (qsizetype i = 0; i < stored.size(); ++i) {
                       Line line = stored[i];
                       if (lineRules.DeleteRecord(onlyOfBatch(stored.mid(i), line), customer,
                                                  number, line) != 1)
                           return 0;
                   }
                   return deleteHeader<HeaderRules>(number, numberOf, dateOf) ? 1 : 0;
               }) == 1;
    }
    // Whether the newest stored note is one the user may not see: the tree, which lists the
    // notes of the user's customers from the newest month on, does not list it.
    template <class HeaderRules, class Header> bool newestNoteHidden(double Header::*numberOf)
    {
        Header newest;
        return HeaderRules().QueryMaxItem(newest) == 1 &&
               tree().findText(digits(newest.*numberOf)) == nullptr;
    }
    // Whether the note shown is the newest stored and has no lines: one no save finished, as a
    // save stores a note whole and a note another workstation is saving is never seen so.
    template <class HeaderRules, class Header>
    bool showsNewestWithoutLines(double Header::*numberOf)
    {
        const QString shown = fieldText(m_names.numberField);
        Header newest;
        return !shown.isEmpty() && !fieldText(m_names.dateField).isEmpty() &&
               grid().maxRows() == 0 && tree().nodeCount() > 2 &&
               HeaderRules().QueryMaxItem(newest) == 1 && digits(newest.*numberOf) == shown;
    }
    // Deletes the newest note shown without lines (showsNewestWithoutLines), its header with
    // the day counter, in one transaction that reads the header locking and looks for its
    // lines again: a note another workstation has stored lines under since it was shown keeps
    // them and its header, and nothing is deleted. True when deleted.
    template <class HeaderRules, class Header>
    bool deleteShownNoteWithoutLines(double Header::*numberOf, qe::OleDate Header::*dateOf)
    {
        const double number = shownNumber();
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                   return stillWithoutLinesNow(number) &&
                                  deleteHeader<HeaderRules>(number, numberOf, dateOf)
                              ? 1
                              : 0;
               }) == 1;
    }
    // Whether a line as stored now is the one row shows: it holds the row's number, order batch,
    // item, note and order or shipping line, and the place the row names (samePlace). Another
    // workstation deleting an earlier line moves a later one up into the row's number; one of
    // the same batch and item from another note, order line or place is not the row's. A stored
    // line without an item shows its batch's.
    template <class Line> static bool isShownLine(const Line &stored, int row, const Line &shown)
    {
        return stored.No == row && stored.ProdNo == shown.ProdNo &&
               (stored.ItemNo.isEmpty() || stored.ItemNo == shown.ItemNo) &&
               stored.OutNo == shown.OutNo && stored.BaseCode == shown.BaseCode &&
               stored.BaseLine.trimmed() == shown.BaseLine.trimmed() &&
               samePlace(stored.PlaceID, shown.PlaceID);
    }
    // Whether a stored line's place is the one a row names, the row's name read as the place
    // of code shownId: the same code, or a place bearing the same name (places of other codes
    // may bear it too). A row whose name no longer finds a place names any.
    static bool samePlace(const QString &storedId, const QString &shownId);
    // Deletes the line shown in row current of the shown note in one transaction: the line as
    // stored now, read under lock with the note's other lines, with what it holds reversed; the
    // later lines numbered one down so the lines stay numbered 1 to n; and with the note's last
    // line its header and counter. The stored line is the shown one while it is the row's
    // (isShownLine): a line another workstation deleted meanwhile, alone or with its note, is
    // not deleted again and gives back nothing, nor is the line that moved up into its number.
    // Either way the note's lines are shown as stored now (showStored, false when none is
    // left), else the newest note (showNewest), as deleteStoredLine ends. True unless it failed.
    template <class LineRules, class HeaderRules, class Line, class Header>
    bool deleteOneLine(int current, const Line &shown, double number, double Header::*numberOf,
                       qe::OleDate Header::*dateOf, const std::function<bool()> &showStored,
                       const std::function<void()> &showNewest)
    {
        const QString customer = customerNo();
        const auto write = [&]() -> LineDelete {
            LineRules lineRules;
            // The note's header is locked before its lines, in the order a save takes them, so
            // a save storing a line under the note meanwhile is waited for, not deadlocked.
            numberTakenNow(number);
            const QList<Line> stored = storedLinesNow<Line>(number);
            const auto gone = std::find_if(stored.cbegin(), stored.cend(), [&](const Line &l) {
                return isShownLine(l, current, shown);
            });
            if (gone == stored.cend())
                return LineDelete::Gone;
            Line line = *gone;
            if (lineRules.DeleteRecord(onlyOfBatch(stored, line), customer, number, line) != 1)
                return LineDelete::Failed;
            // The later lines, stored the last first, each move up one number.
            for (auto later = std::make_reverse_iterator(gone); later != stored.crend(); ++later) {
                Line moved = *later;
                const qint16 was = moved.No;
                moved.No = qint16(was - 1);
                lineRules.UpdateF_No(moved, was);
            }
            if (stored.size() == 1 && !deleteHeader<HeaderRules>(number, numberOf, dateOf))
                return LineDelete::Failed;
            return LineDelete::Done;
        };
        return deleteStoredLine(write, showStored, showNewest);
    }
    // Inside a modify's transaction: writes each stored row that rewrites names over its
    // stored line through rewrite (given the row and its line as it now reads; false: it
    // failed). shownFrom holds the line each stored row 1 to n was shown from, which tells
    // the row's line even where the user has since changed the row's batch or place. The
    // note and its lines are read under lock first. A note another workstation deleted
    // meanwhile ends the save with the error that the record to change is gone. A row is
    // written only while its line is still the row's (isShownLine): a line another
    // workstation deleted meanwhile would be stored again, and one that moved up into the
    // row's number would take the row's values and postings. Either ends the writing, false,
    // with linesChanged set, for the window to tell once the transaction has ended
    // (refuseChangedMeanwhile); a failed rewrite ends it false too; true when every row named
    // was written.
    template <class Line>
    bool rewriteStoredRows(double number, const QList<Line> &shownFrom, const QList<Line> &rows,
                           const std::function<bool(int)> &rewrites,
                           const std::function<bool(int, Line &)> &rewrite,
                           bool &linesChanged) const
    {
        linesChanged = false;
        if (!numberTakenNow(number))
            throw qe::db::DbError::noCurrentRow();
        const QList<Line> stored = storedLinesNow<Line>(number);
        for (int row = 1; row <= shownFrom.size(); ++row) {
            if (!rewrites(row))
                continue;
            const Line &shown = shownFrom[row - 1];
            Line line = rows[row - 1];
            linesChanged = std::none_of(stored.cbegin(), stored.cend(),
                                        [&](const Line &l) { return isShownLine(l, row, shown); });
            if (linesChanged || !rewrite(row, line))
                return false;
        }
        return true;
    }
    // The note's lines as stored now, the last first, read locking inside the caller's
    // transaction.
    template <class Line> QList<Line> storedLinesNow(double number) const
    {
        return shell::StoredLinesNow<Line>(m_names.lineTable, m_names.numberColumn, number);
    }
    // Whether no other of the lines holds the line's order batch: its posting is reversed
    // differently then.
    template <class Line> static bool onlyOfBatch(const QList<Line> &lines, const Line &line)
    {
        return std::count_if(lines.cbegin(), lines.cend(),
                             [&](const Line &l) { return l.ProdNo == line.ProdNo; }) <= 1;
    }

    // Shows the first note of the newest month, or the empty window whose root reads
    // emptyText (empty: the text the tree was built with), with nothing to modify or delete.
    void showNewestNote(const QString &emptyText);
    // The window browsing; with no note shown there is nothing to modify or delete.
    void browse(bool showsNote);
    // A new note's date (the server's) and number: the day counter's next, else the day's
    // first. True when the counter had a row for the day.
    bool proposeNumber();
    // Add's common steps: the window adding, its fields and lists emptied, no lines, and the
    // proposed number (proposeNumber's answer).
    bool beginNewNote();
    // The number a save of a new note writes: the shown one, or today's highest + 1 (said)
    // when another workstation took it meanwhile.
    double settleNumber();
    // Saves a new note whose number another workstation may store first: write runs the whole
    // save under number (which it writes into the header and lines) and answers
    // frame::NumberTakenMeanwhile when numberTakenNow found it stored; the note then takes
    // today's highest + 1, said as settleNumber says it, and is written again.
    qint16 saveNewNote(double &number, const std::function<qint16()> &write);
    // Inside the save's transaction: whether the number is stored already, read locking, so a
    // number found free stays free to this save's header add.
    bool numberTakenNow(double number) const;
    // Inside a transaction: whether the note's header is stored and none of its lines, both
    // read locking, so none is stored under it until the transaction ends.
    bool stillWithoutLinesNow(double number) const;
    // The number in the note number box.
    double shownNumber() const;
    // Whether serial or batch movements are stored for the shown note (said when so); a failed
    // look-up counts as stored when unreadRefuses (before a delete or a return's Modify).
    bool hasSerialRows(bool unreadRefuses = false);
    // The note as the serial pickers file its movements: the customer, the note's date, the
    // window, and picking only while a note is added.
    frame::SerialPickDocument pickDocument() const;

    // Opens the line picker of that name for the note's customer ("请输入客户编号" without one).
    void openLinePicker(const QString &windowName);

    // The customer box's change: the lines go, the customer's defaults come.
    virtual void customerChanged();
    void leaveCustomer();
    // Reads the customer of the record's number; false for an unknown one (or one outside the
    // user's customer data rights, where the note asks for them).
    bool knownCustomer(core::clsBCustom &customer) const;
    // The delivery address list holds the customer's three addresses, empty ones included.
    void listAddresses(const core::clsBCustom &customer);

    QString placeId(const QString &placeName) const;
    std::optional<double> stockAt(const QString &itemNo, const QString &placeName) const;
    double cell(int row, int col) const;
    static QString plain(double value);
    static double round6(double value);

    const CustomerNoteNames &names() const { return m_names; }

private:
    // The number another workstation's note made this one take: in the field, and said.
    void renumbered(double number);
    static QString userId();
    static QString userLogin();
    QString customerNo() const;
    double numberIn(const QString &field) const;
    static QStringList sortedDigits(QList<double> numbers);

    CustomerNoteNames m_names;
};

} // namespace stockapp
