#pragma once

#include "app/frame/FieldButton.h"
#include "app/frame/FormWindow.h"

class QAction;
class QLineEdit;

namespace salesapp {

// What a customer note window declares beyond its form: the texts of its tree, the counter
// table of its numbers, its number and date fields and the message of a renumbering.
struct CustomerNoteDeclaration {
    QString rootText;      // "所有客户样品"
    QString emptyRootText; // the root's text while no note exists
    // The root's text once a delete took the last note; empty: emptyRootText.
    QString deletedRootText;
    QString customerSuffix; // a customer node is its number and this text ("号客户样品")
    QString counterTable;   // "t_bsample": the counter of the day's numbers, and the table
    QString numberColumn;   // "F_NumNo"
    QString numberField;    // "txtNumNo"
    QString dateField;      // the note's entry date, the server's date at Add
    QString renumbered;     // the save's message when another workstation took the number
    QString deleteQuestion; // %1 the number
    QString deleteTitle;
    // A save ends by emptying the form and showing the saved note again as the store holds it;
    // false: the fields keep what was typed.
    bool showsSavedAgain = false;
    // Cancel shows the newest note over what was typed; with no note stored it empties only
    // the number and date fields, the rest of the typing staying locked on screen. False:
    // Cancel empties the form first.
    bool cancelKeepsTyping = false;
    // Cancel names the root for an empty tree when it holds nothing but the root; false: the
    // root keeps the text it has (only opening and a delete name it).
    bool cancelNamesEmptyRoot = true;
    // A delete ends by selecting the node of the note it shows; false: the tree keeps whatever
    // selection the removal of the deleted note's node left.
    bool deleteSelectsShown = true;
    // The field whose emptiness tells Delete that no note is shown ("已无记录可删除！！！");
    // empty: the number field.
    QString shownField;
};

// The notes of a customer kept one at a time (samples, satisfaction surveys): listed by
// customer in the tree on the left, numbered by their entry date (yyyymmdd and the date's
// sequence from the day's counter, renumbered at the save when another workstation took the
// number), the newest shown after a cancel or a delete. A window gives its store's steps and
// its own checks; the base runs the tree, Add, Modify, Save, Cancel and Delete.
class CustomerNoteWindow : public frame::FormWindow {
    Q_OBJECT
public:
    // Shows the note of the tree's selected node, its errors in a critical box under the
    // window's caption (the user's click shows them in the window's own box).
    void TreeviewClick();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    CustomerNoteWindow(frame::FormDeclaration form, CustomerNoteDeclaration note,
                       QWidget *parent = nullptr);

    void Form_Load() override;
    bool showsRecord() const override;
    // The toolbar follows the user's rights, the print right among them.
    void rightsStep() override;

    // The store's steps.
    virtual QStringList customersWithNotes() = 0;
    virtual QList<double> notesOf(const QString &customer) = 0;
    // Shows a note, or the newest of all (number 0); false when there is none.
    virtual bool showNote(double number) = 0;
    // The day's counter: the last number used on the date; none when the date has no row.
    virtual std::optional<double> counterOf(const qe::OleDate &date) = 0;
    // The highest number of a date: a Delete of a note above it ends without a word, and the
    // note at it is its date's last. Unbounded by default, for a store that alone gives a
    // deleted day's highest number back under its own lock: every shown note goes to it.
    virtual double highestOf(const qe::OleDate &date);
    // The shown note stored: added with the counter found at Add or not, or rewritten; 1 done.
    // The save goes on to viewing whatever they give: a refusal is told by the business layer.
    virtual qint16 addNote(bool counterFound, const qe::OleDate &date) = 0;
    virtual qint16 updateNote() = 0;
    // Deletes the shown note; lastOfDay: it holds its date's highest number. 1 or 2 done.
    virtual qint16 deleteNote(bool lastOfDay) = 0;
    // The window's checks before a save; false after the message.
    virtual bool checkFields() = 0;
    // The server's clock as Add reads it, once, for a new note: its day; a note that records
    // the time it is entered at reads the time too. The note's day is the day of that reading.
    virtual qe::OleDate entryClock();
    // What Add presets beyond the number and date (defaults of a new note).
    virtual void presetNew() {}
    // What editing enables beyond the fields (option groups, buttons).
    virtual void setEditing(bool editing) { Q_UNUSED(editing) }
    // A refusal of the delete of the shown note; true after its message.
    virtual bool refusesDelete() { return false; }
    // Shows the newest note left after a delete.
    virtual void showNewestLeft() { showNote(0); }

    // The reading of entryClock the last Add took.
    const qe::OleDate &enteredAt() const { return m_enteredAt; }
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    double shownNumber() const;
    // The customer box, given the customer finder's button (in the box or beside it), which
    // opens the finder while a note is edited.
    QLineEdit &customerBoxWithFinder(frame::ButtonPlace place = frame::ButtonPlace::InBox);

private:
    // The tree of the stored notes by customer, under the root's own text.
    void FillTree();
    // The root named for an empty tree when it holds nothing but the root (at opening, and at
    // Cancel where the window says so; a save's rebuilt tree keeps the root's own text).
    void nameEmptyRoot();
    void selectShownNode();
    void showSelectedNode();
    void lockNumber();
    // A new note's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);
    // Editing on or off: the window's own steps and the customer finder's button.
    void edit(bool editing);

    CustomerNoteDeclaration m_note;
    qe::OleDate m_enteredAt;
    qe::OleDate m_entryDate;
    bool m_counterFound = false;
    QAction *m_finder = nullptr;
};

} // namespace salesapp
