#pragma once

#include "FindsByKey.h"
#include "FormWindow.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace qe::db {
class Cursor;
}

namespace frame {

class AttachmentList;

// When the find panel may open while viewing, by the state of the window's key box.
enum class KeyBoxTest {
    Disabled, // the key box is never enabled: the panel opens whenever the window is viewing
    Locked    // the panel opens while the key box is locked, which it is exactly while viewing
};

// How a field's text is stored in its column and shown from it.
enum class Stored {
    Text,       // the text as its binding reads it
    Number,     // the number the text begins with (0 for none); shown in its general form
    Time,       // a time of day (the save fails on a text that is none); shown hh:mm:ss
    DateIfValid // a date when the text reads as one, else the column is left as it is (a
                // date field without a date included, which as Text writes the empty date)
};

// What a card window declares beyond the form: the find panel's key caption and key box
// test, the key box (what the find panel finds, Delete names and Cancel finds again), and the
// table its fields are columns of (their properties name the columns): the column the key
// box's text is found by, the record's number (its column and the box that shows it, the key
// box unless the number is hidden behind a name) under which its attachments are filed with
// their document type.
struct CardDeclaration {
    FormDeclaration form;
    QString findCaption;
    KeyBoxTest keyBoxTest = KeyBoxTest::Disabled;
    QString keyField;
    QString table;
    QString keyColumn;   // the column of the record's number
    QString numberField; // the box of the record's number; empty: the key box
    QString findColumn;  // the column the key box's text is found by; empty: keyColumn
    QString attachmentType;
    // Whether the attachment list's header opens the header editor.
    bool attachmentHeadersEdited = true;
    // The pages of the tab strip in their order: the fields' pages, the window's own and the
    // attachment list's "附件", which the card adds.
    QStringList pages;
    QHash<QString, Stored> stored; // by field name; a field not named stores its text
    // Buttons of the window usable with the attachment buttons, while adding and modifying.
    QStringList furtherButtons;
    // The grids that take typing while adding and modifying; empty: every grid of the card.
    QStringList editedGrids;
    // The grids that take typing while modifying; empty: those that take it while adding.
    QStringList modifiedGrids;
};

// The card window: one record at a time as a card of fields under its toolbar, found by its
// key through a small find panel, added, modified, deleted and saved with statements of the
// window's own table, with the list of files attached to it. The base runs the load, the
// activation, the modes and their toolbar states, the find panel, and Add, Modify, Cancel,
// Delete and Save; by default it finds, writes and deletes the declared table's row (a new
// number the largest plus one, the next when another workstation took it; a delete takes the
// record's attachment rows with it), and a save writes the row, the attached files and the
// window's lines in one transaction. A window supplies its lists, its add defaults, its
// checks and what its statements do differently.
class CardWindow : public FormWindow, public FindsByKey {
    Q_OBJECT
public:
    QLineEdit &findBox() const { return *m_qcode; }
    QFrame &findPanel() const { return *m_findPanel; }
    QPushButton &findButton() const { return *m_findOk; }
    QPushButton &findCancelButton() const { return *m_findCancel; }
    AttachmentList &attachments() const { return *m_attachments; }
    // The page of the tab strip SSTab1 of that name, made when the card has none.
    QWidget &page(const QString &name);

    // The find panel's find: the record whose key is the find box's trimmed text, shown with
    // its attachments and the window's lists, or "没有找到记录存在"; the panel closes and the
    // rights are applied either way.
    void Command1Click();
    // The find, as another window asks for a record by its key.
    void findByKey(const QString &key) override;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    CardWindow(CardDeclaration declaration, QWidget *parent = nullptr);

    // The load after the frame's: the window emptied and locked, viewing, the window's own
    // load steps, then every button but Exit off until the first activation.
    void Form_Load() override;
    void Form_Activate() override;

    // The window's steps, each called inside the frame's skeleton.
    virtual void loadOwnSteps() {}
    virtual void setAddDefaults() {}
    // The window's checks of a save beyond its fields' (each says its message); false stops
    // the save with nothing written.
    virtual bool checkOwnFields() { return true; }
    // Fills the fields from the record of the key; false when there is none.
    virtual bool findRecord(const QString &key);
    // The window's own lists of the record just found (lines, calls).
    virtual void loadOwnLists() {}
    // Gives a new record its number, shows it and adds the row; false when the window's rules
    // refuse it (their message said), which ends the save with nothing written.
    virtual bool insertRecord();
    // Rewrites the shown record's row; false when the row is missing.
    virtual bool updateRecord();
    // Writes the window's own lines with the record (after its attachments). What the grids
    // learn from the writes (the numbers lines were stored under) waits for ownLinesSaved, so
    // that a save undone leaves the grids as the tables keep them.
    virtual void saveOwnLines() {}
    // After the save's transaction has committed: the grids take what saveOwnLines wrote.
    virtual void ownLinesSaved() {}
    // Deletes the record with what goes with it (its attachment rows, the window's lines);
    // Delete runs it in one transaction, so all of it goes or none.
    virtual void deleteRecord(const QString &key);
    // Why the record may not go, decided inside the delete's transaction on the rows as they
    // are stored (read under the delete's lock); empty lets the delete run. The refusal is told
    // once the transaction has ended, so no lock is held while the clerk reads it.
    virtual QString deleteRefusal(const QString &key)
    {
        Q_UNUSED(key);
        return {};
    }
    // Empties the card: the text boxes, the lists' selections and every grid.
    virtual void emptyCard();
    // The attachment buttons, the further buttons and the grids follow the editing.
    virtual void setEditing(bool editing);

    // Every drop-down list of the window without a selected entry.
    void clearListSelections();
    // Every grid of the card without rows; a file that waited for its server path is dropped.
    void emptyGrids();
    const CardDeclaration &card() const { return m_card; }
    QLineEdit &numberBox() const;
    // The fields' columns and the values a save writes into them (the number's aside).
    QList<std::pair<QString, QVariant>> columnValues() const;
    // The row of a cursor shown in the fields (only those of the columns named, when named),
    // each as it is stored.
    void showRow(qe::db::Cursor &row, const QStringList &onlyColumns = {});
    // Runs a save's or a delete's work in one transaction under the retrying runner (a
    // deadlock runs it again, so it begins from the card as it stood), its database errors
    // told in the card's box; true when the work returned true and its writes committed.
    bool storeWhole(const std::function<bool()> &work);

private:
    void QureyClick();
    void closeFindPanel();
    bool keyBoxPasses() const;
    // The column the key box's text is found by.
    QString findColumn() const;
    // Runs a find, save or delete in the trap with the card windows' too-long message.
    void trappedCard(const std::function<void()> &handler);

    CardDeclaration m_card;
    QFrame *m_findPanel;
    QLineEdit *m_qcode;
    QPushButton *m_findOk;
    QPushButton *m_findCancel;
    AttachmentList *m_attachments;
};

// The card windows' commands: Add, Modify, Delete and Query by the user's rights while
// viewing, only Save and Cancel while editing.
const QList<CommandRow> &cardCommands();

// Puts a widget (a finder's button) right beside a field the frame placed, in the field's cell.
void placeBeside(QWidget &field, QWidget *extra);

// The position of the first entry of the list whose text, trimmed, equals the text; -1 when
// none does.
int FindListIndex(const QComboBox &list, const QString &text);

} // namespace frame
