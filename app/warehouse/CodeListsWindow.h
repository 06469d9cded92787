#pragma once

#include "app/frame/Bindings.h"
#include "app/frame/CommandTable.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/MasterGridWindow.h"
#include "app/frame/RecordSource.h"

#include <array>
#include <memory>
#include <vector>

class QBoxLayout;
class QRadioButton;

namespace frame {
class CommandTable;
class GridBinding;
}

namespace toolbar {
class BandBar;
}

namespace stockapp {

// One of the two lists of a two-list window: its option button and grid, its columns with
// their checks, its table, and its delete's question, title and refusal.
struct ListDeclaration {
    QString optionName;
    QString optionCaption;
    QString gridName;
    QList<frame::ColumnBinding> columns;
    std::function<std::unique_ptr<frame::RecordSource>()> source;
    QString deleteQuestion; // %1 the row's key
    QString deleteTitle;
    // Where a key must not be in use for its row to be deleted (empty table: always).
    QString referencedTable;
    QString referencedColumn;
    QString referencedMessage = QStringLiteral("已经引用，不能删除");
    // The check looks the key up without its leading and trailing blanks; false: as shown.
    bool referenceTrimmed = false;
    // Modify locks the key column (the key can then not be changed), for the window's life.
    bool keyLockedOnModify = false;
    // While adding, a clerk with the modify right may type over a stored row's key too (the
    // save updates the row found by the key it was loaded with), until a Modify has locked
    // the key column; false: stored keys stay locked while adding.
    bool storedKeysOpenWhileAdding = true;
    // While modifying, a stored row whose typed change a check of one of these kinds refused
    // (an empty or a repeated entry) counts as changed, so the save checks it again and stops
    // there instead of passing over it; a refusal of any other kind (a look-up that found
    // nothing) leaves the row as it stood. Empty: no refusal marks a row.
    QList<frame::Check::Kind> refusalsThatMark;
    // A reading that finds no row shows one empty row; false: a grid without rows (Add gives
    // the first).
    bool emptyShowsARow = true;
    // Add takes an empty last row (as a delete may leave) for the new entry; false: Add always
    // appends one, also under a stored row whose cells are empty.
    bool addTakesEmptyLastRow = true;
    // Said by Delete over a grid without rows; empty: the question is asked all the same.
    QString nothingToDelete;
    // Delete reads the list again after its question, answered either way.
    bool deleteReloads = false;
    // The table's answer for a row deleted: a delete answered otherwise was refused (the tiers
    // said why) and keeps its row. Empty: the answer says nothing (a table whose delete always
    // answers alike), and the row goes.
    std::optional<int> deleteDone;
    // The table's answers for a row added and a row updated: a row answered otherwise was
    // refused (the tiers said why, where they say anything) and is passed by, a new one staying
    // new to be offered again. Empty: the answer says nothing (a table whose update always
    // answers alike) and the row counts as written.
    std::optional<int> addWritten = 1;
    std::optional<int> updateWritten = 1;
    // A row the table refuses with its own message ends the whole save unwritten instead, as a
    // failure does: the message shows once nothing is written, and the rows stay as typed.
    bool toldRefusalEndsSave = false;
    // Enter in the last cell of the last row while adding stores that row at once and opens
    // the next: the key's and the name's messages when empty, then the columns' own checks.
    std::optional<frame::EnterWritesRow> enterWritesRow;
    // The table's add stores the row's texts without the spaces around them, whatever the
    // window hands it: the row Enter stored is kept as the table holds it, so that a save
    // finds it by its stored key.
    bool addStoresSpacesTrimmed = false;
    // Enter leaves the missing key unsaid (the cursor still goes to it) when the edit it ended
    // was refused as a name another row holds: that refusal has spoken for the row.
    bool keyUnsaidAfterRepeatedName = false;
};

// What a code-lists window declares beyond the function window's declaration: its lists, in
// the order of their option buttons (none for a window that chooses the list otherwise).
struct CodeListsDeclaration {
    frame::WindowDeclaration window;
    QString toolbarName;
    QList<ListDeclaration> lists;
    bool optionButtons = true;
    // The commands' states; empty: the master-data windows' table.
    QList<frame::CommandRow> commands;
    // A completed save gives the serial and batch stock rows the current names of their
    // places.
    bool renamesStockPlaces = false;
    // Cancel of an addition takes away only the list's last row (a list left without rows gets
    // one empty row): rows Enter stored stay, and stored rows typed into meanwhile keep their
    // text and their change for the list's next save. False: Cancel reads the list again.
    bool cancelKeepsTyping = false;
    // Whether Enter stores a finished last row follows the last edit begun in the window, in
    // either list, not the window's state: it stores before any edit, while adding and after
    // an addition was saved or cancelled, and not after a Modify until the next Add. False:
    // only while adding.
    bool enterStoresUnlessLastEditModified = false;
    // The frame of the lists as designed, in twips, with each list's option button and grid
    // in it, in the lists' order: the frame keeps that size at the window's top left however
    // the window is resized, its controls where the design puts them. Empty: the frame fills
    // the window and its layout places them.
    QSize frameTwips;
    QList<QRect> optionTwips;
    QList<QRect> gridTwips;
};

// Small code tables kept in one window under one BandBar3: option buttons (or the window's
// own chooser) show one list; Add, Modify, Save, Cancel and Delete act on it. Add types new
// rows at the end (an empty last row takes the entry) under the stored rows, whose keys stay
// locked and which take typing only with the user's modify right; Save writes the changed rows
// over their loaded records and adds the new ones, all of them or none: the first row a check
// refuses stops it with the cursor there before anything is written, a row the table refuses
// is passed by (or ends the save unwritten, where the list says so); Delete asks, refuses a key
// in use and removes the row; an empty list shows one empty row unless its declaration says
// otherwise.
class CodeListsWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &grid(int list) const { return *m_lists[list].grid; }
    QRadioButton &option(int list) const { return *m_lists[list].option; }
    toolbar::BandBar &bar() const { return *m_bar; }
    // The list shown, by its place in the declaration.
    int shown() const { return m_shown; }
    frame::WindowMode mode() const { return m_mode; }

    virtual void AddClick();
    virtual void UpdateClick();
    virtual void SaveClick();
    virtual void NullClick();
    virtual void DeleteClick();

protected:
    CodeListsWindow(CodeListsDeclaration declaration, QWidget *parent = nullptr);
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The row the lists stand in, for a window's own chooser beside them.
    QBoxLayout &body() const { return *m_body; }
    void show(int list);
    // Reads a list again from its table.
    void reload(int list);
    frame::CommandTable &commands() const { return *m_commands; }
    // A refusal of the window's own before Add starts on the list shown; true after its message.
    virtual bool refusesAdd() { return false; }
    // Runs once a completed save has reloaded the lists.
    virtual void saved() {}
    // Runs for each row a completed save has written, once the save's writes are committed,
    // with the record the table took and the record the row was loaded as (none for a row the
    // save added).
    virtual void rowWritten(int /*list*/, const qe::Record & /*record*/,
                            const qe::Record * /*former*/)
    {
    }
    // Runs after Delete handed a row's record to the list's table, with the table's answer.
    virtual void deleted(int /*list*/, const qe::Record & /*record*/, int /*result*/) {}

private:
    struct List {
        ListDeclaration declaration;
        std::unique_ptr<frame::RecordSource> source;
        qe::widgets::Grid *grid = nullptr;
        frame::GridBinding *binding = nullptr;
        QRadioButton *option = nullptr;
        std::vector<std::unique_ptr<qe::Record>> loaded; // what each loaded row was read as
        QSet<int> changed;
        bool keysLockedByModify = false; // a Modify locked the key column for good
        bool nameRepeated = false; // a change this key press ended typed a name another row holds
    };
    void load(List &list);
    void enterAtEnd(int list, int key);
    void setMode(frame::WindowMode mode);
    bool isReferenced(const List &list, const QString &key);

    frame::WindowMode m_mode = frame::WindowMode::Viewing;
    // The edit Add or Modify last began (Viewing: none yet); Save and Cancel leave it.
    frame::WindowMode m_lastEdit = frame::WindowMode::Viewing;
    // The user's rights, read when the window opens.
    core::clsSRight m_rights;
    std::vector<List> m_lists;
    int m_shown = 0;
    QBoxLayout *m_body;
    toolbar::BandBar *m_bar;
    frame::CommandTable *m_commands;
    bool m_renamesStockPlaces;
    bool m_cancelKeepsTyping;
    bool m_enterFollowsLastEdit;
};

} // namespace stockapp
