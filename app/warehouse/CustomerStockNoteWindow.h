#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/SerialPicking.h"
#include "records/core/StockRecords.h"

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
    QString numberTaken;  // said with the new number when another workstation took the shown one
};

// The base of the notes a warehouse keeps per customer: the customer box with its finder,
// whose change fills the customer's salesman, currency, contact, delivery mode and addresses
// and empties the lines, and whose leaving refuses an unknown customer; the header's lists;
// the month tree of the notes the user's customer rights let him see; the day's number a new
// note proposes and the number a save settles on; the refusal of a note with serial
// movements; and the place and stock look-ups of the lines.
class CustomerStockNoteWindow : public frame::DocumentWindow {
    Q_OBJECT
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
    // Shows the first note of the newest month, or the empty window whose root reads
    // emptyText, with nothing to modify or delete.
    void showNewestNote(const QString &emptyText);
    // A new note's date (the server's) and number: the day counter's next, else the day's
    // first. True when the counter had a row for the day.
    bool proposeNumber();
    // The number a save of a new note writes: the shown one, or today's highest + 1 (said)
    // when another workstation took it meanwhile.
    double settleNumber();
    // Whether serial or batch movements are stored for the shown note (said when so).
    bool hasSerialRows();
    // The note as the serial pickers file its movements: the customer, the note's date, the
    // window, and picking only while a note is added.
    frame::SerialPickDocument pickDocument() const;

    // The customer box's change: the lines go, the customer's defaults come.
    virtual void customerChanged();
    void leaveCustomer();

    QString placeId(const QString &placeName) const;
    std::optional<double> stockAt(const QString &itemNo, const QString &placeName) const;
    double cell(int row, int col) const;
    static QString plain(double value);
    static double round6(double value);

    const CustomerNoteNames &names() const { return m_names; }

private:
    static QString userId();
    static QStringList sortedDigits(QList<double> numbers);

    CustomerNoteNames m_names;
};

} // namespace stockapp
