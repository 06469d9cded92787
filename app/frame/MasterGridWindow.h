#pragma once

#include "CommandTable.h"
#include "FunctionWindow.h"
#include "GridBinding.h"
#include "RecordSource.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"

#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QRadioButton;

namespace toolbar {
class BandBar;
}

namespace frame {

// What a new row's add answers that the window refuses: the key cell is emptied and typed
// again, the window stays adding. An add the database failed is as AddFailed declares.
enum class AddRefused {
    NotAdded, // anything but added (1)
    Never,    // the answer is not looked at
    Said      // anything but added says addRefusedMessage (when given); the row stays as typed
};

// What Save while adding does when the database failed on a new row's add (the data tier's
// box and the business class's said why, once the transaction ended).
enum class AddFailed {
    EmptiesKey, // as a refused add: the key cell emptied and typed again, the window adding
    EndsSave    // the save ends as one that stored: viewing, the list read again where the
                // window reads it after a save
};

// The question Delete asks: its buttons, icon, title and the button Enter presses (none: the
// first). Most ask with OK and Cancel, no icon, under the program's own title.
struct DeleteQuestionBox {
    qe::ui::Buttons buttons = qe::ui::Buttons::OkCancel;
    qe::ui::Icon icon = qe::ui::Icon::None;
    QString title = qe::ui::programTitle();
    std::optional<qe::ui::Answer> defaultAnswer;

    // Yes and No under the warning icon and the system's message title, as several lists ask.
    static DeleteQuestionBox yesNoWarning()
    {
        return {qe::ui::Buttons::YesNo, qe::ui::Icon::Exclamation, qe::ui::appTitle(), {}};
    }
};

// One view of a grid that has several: the option button that chooses it and the columns it
// shows. In a view that only modifies, rows are neither added nor deleted.
struct GridView {
    QString name;
    QString caption;
    int first = 1;
    int last = 1;
    bool modifyOnly = false;
};

// Enter on the last cell of the last row while editing writes that row at once, as typed, and
// opens the next, so many rows are entered in one go; a row without its key or (in a grid of
// more than one column) its second column's text is refused with these messages.
struct EnterWritesRow {
    QString keyMissing;
    QString nameMissing;
    // Also while modifying, not only while adding: Enter on a stored last row opens the next
    // row (the table holds that row already, so nothing is added and its key stays).
    bool whileModifying = false;
    // The columns written as typed, the others as their declaration reads them; none named:
    // every column as typed.
    QList<int> typedColumns;
    // Said when the table refuses the row (after the tiers' own message); empty: nothing more.
    QString refused;
    // False: Enter only opens the next row once the finished one passed, and Save writes every
    // new row (a list whose rows are entered in one go and saved together).
    bool writes = true;
    // A row refused for its missing key or name has the cursor put on that empty cell;
    // otherwise the cursor stays where Enter was pressed.
    bool cursorToMissing = false;
};

// A table whose rows name the window's keys in one column: a key found there is not deleted.
struct KeyReference {
    QString table;
    QString column;
    QString message = QStringLiteral("已经引用,不能删除"); // said when the key is found there
    // The column holds numbers: a key that begins with a number is compared as that number
    // (01 and 1 are one defect code); any other key, and every key otherwise, as its trimmed
    // text.
    bool numeric = false;
};

// While new rows are typed below them, the stored rows keep their keys (never typed over,
// the rows elsewhere that name them stay right) and, without the user's modify right, all
// their cells; with it, what becomes of a change typed into one:
enum class StoredWhileAdding {
    ReadOnly, // none is typed: the stored rows take no typing while adding
    Saved,    // the add's save writes it, as an update over the row's stored record
    Undone,   // it is undone at once: the row shows its stored record again
    Unsaved   // it stays on screen and is never saved; the list's next reading shows the record
};

// Which rows the modifying save writes.
enum class ModifySaves {
    EveryRow,      // every row, checked and rewritten in row order, changed or not
    DifferingRows, // every row checked first, then only the rows that differ from their record
    TypedRows      // only the rows typed into since Modify, each checked and rewritten in order
};

// What a master-data window declares beyond the function window's declaration: its grid and
// toolbar, its columns bound to the table's record, and the texts of its Add and Delete.
struct MasterGridDeclaration {
    WindowDeclaration window;
    QString gridName;
    QString toolbarName;
    ToolbarKind toolbarKind = ToolbarKind::BandBar3;
    QList<ColumnBinding> columns;
    // Said by Add while the last row's key is empty (the header row of an empty grid counts as
    // filled); empty: Add always appends a row.
    QString keyFirst;
    // Add refused by keyFirst leaves the grid as it was: viewing, no cell open to typing, or,
    // in the middle of an edit, its cells and locks as they stood; the mode and commands of
    // adding stay either way.
    bool keyFirstLeavesGrid = false;
    StoredWhileAdding storedWhileAdding = StoredWhileAdding::ReadOnly;
    // Said by Delete over a list without rows or without an active row, and, where
    // deleteNeedsFirstKey, while the first row's key is empty.
    QString nothingToDelete = QStringLiteral("请选择需要删除的记录");
    // Delete without an active row goes on as for a row whose key is empty (the reference
    // check, the question and the business class's delete of no key) instead of saying
    // nothingToDelete.
    bool deletesWithoutRow = false;
    bool deleteNeedsFirstKey = false;
    // The delete question, %1 the active row's key as shown (or its row number).
    QString deleteQuestion;
    bool deleteNamesRowNumber = false;
    DeleteQuestionBox deleteBox;
    // The business class's answer for a row deleted: the row leaves the grid on it and stays
    // on any other. Empty: the answer is not looked at (see deleteReadsList).
    std::optional<int> deleteDone;
    // Where neither deleteDone nor stillStored tells: the list is read again once the question
    // is answered and shows what the table holds. Otherwise the row answered OK leaves the grid
    // whatever the database did, and the other rows stay as they are (typing, shading and all)
    // until the next reading.
    bool deleteReadsList = false;
    // With deleteReadsList: only a question answered OK reads the list again; any other
    // answer ends the delete and leaves the grid as it is.
    bool deleteReadsListWhenConfirmed = false;
    // Where the answer says nothing but the row must not be read again: whether the table still
    // holds the record handed to the delete. The row leaves the grid only once it does not, so
    // a delete the database refused (a row still referenced, a lock wait) keeps its row.
    std::function<bool(const qe::Record &deleted)> stillStored;
    AddRefused addRefused = AddRefused::NotAdded;
    QString addRefusedMessage;
    // Not looked at where addRefused is Said: that row stays as typed whatever failed.
    AddFailed addFailed = AddFailed::EmptiesKey;
    // The business class's answer for an update written: a save stops at a row whose update
    // answers otherwise (refused, the tiers said why), the cursor on it. Empty: the answer says
    // nothing (the class's codes do not tell) and the save goes on.
    std::optional<int> updateWritten;
    // Said when an update answers otherwise than updateWritten (after the tiers' message).
    QString updateRefusedMessage;
    // Modify reads the list again, so each row is saved over the record it shows.
    bool modifyReloads = true;
    // A Modify whose reading finds no record modifies nothing: the window stays viewing.
    bool modifyNeedsRecords = false;
    // The rights row read for the toolbar whatever the function catalogue names; empty: the
    // catalogue's code for the window.
    QString rightCode;
    // The rights are read once, at opening, and kept: the toolbar and Add's modify right follow
    // them until the window closes. Otherwise they are read again at every toolbar change.
    bool rightsReadAtOpening = false;
    // The views of the grid, chosen by option buttons in the frame "Frame1" above it; the
    // first is shown at load.
    QList<GridView> views;
    // Where the table's keys are used; empty table: every row may be deleted.
    KeyReference referencedBy;
    std::optional<EnterWritesRow> enterWritesRow;
    // After the delete question, answered either way, a grid left with one row whose key is
    // empty is left with no rows (the row a Delete during an add leaves behind).
    bool deleteDropsLoneRowWithoutKey = false;
    // The commands' states; empty: the master-data windows' table.
    QList<CommandRow> commands;
    // The list is read at load only: Modify, Save and Cancel read it no more, the grid keeps
    // what was typed and saved here, and Cancel of a modification shows each row's record
    // again.
    bool readOnce = false;
    // A reading that finds no record leaves the grid, its rows and the records they show as
    // they were (Modify then edits those rows); otherwise it empties the grid.
    bool keepsGridOnEmptyReading = true;
    ModifySaves modifySaves = ModifySaves::EveryRow;
    // The modifying save checks the last row only; the rows above it are written as they
    // stand.
    bool modifyChecksLastRow = false;
    // An activation while adding or modifying turns Add, Modify and Delete on as the user's
    // rights allow (and the window's own command states then decide), the mode staying, until
    // the edit ends; otherwise they stay off until the edit ends.
    bool editCommandsOnActivation = false;
    // The columns the list colour shades on every second row; empty: every column.
    QList<int> shadedColumns;
    // Cancel of an add reads the list again: every row typed since Add that no save stored
    // goes, and every stored row shows what the table holds, also one whose typed text a check
    // refused; otherwise only the last row goes (the row Add or the last Enter opened), the
    // others staying on screen until the list is read again.
    bool cancelReadsList = false;
    // Add puts the cursor on the new row's first cell; false: the cursor stays where it is.
    bool addMovesCursor = true;
    // The row Enter opens after the last takes the cursor on its row header, no cell of it
    // open to typing; otherwise on its first cell, its editor open.
    bool enterRowOnHeader = false;
    // Save while adding first ends any cell edit by making the last row's header the active
    // cell, and a refused row leaves the cursor there; otherwise on the refused cell.
    bool saveFromRowHeader = true;
    // The grid grows and shrinks with the window; otherwise the layout is fixed and the grid
    // keeps the size the window opens with.
    bool gridFollowsWindow = false;
    // Where the layout is fixed: the toolbar's designed width, in twips (15 to a pixel), from
    // the window's left edge; 0: the toolbar spans the window.
    int toolbarWidth = 0;
    // Modify puts the cursor on the first row's first cell.
    bool modifyStartsAtFirstCell = false;
    // A save that ends the edit, and Cancel, give the grid the focus.
    bool browseFocusesGrid = false;
    // Enter on the last cell of the last row while editing saves; a row so added opens the
    // next at once (Add again), so rows are typed one after another without the toolbar. A
    // row the table did not store (where the add's answer is not looked at) opens none.
    bool enterSaves = false;
};

// The one-grid master-data window: the whole table in one grid under a nine-button toolbar,
// rows typed at the end while adding, edited in place while modifying, deleted one at a time.
// The base runs the protocol from the declaration and the record source: load, Add, Modify,
// Save, Cancel and Delete, the column checks, the commands' states per mode, the cursor kept
// on the new row while adding; a window overrides only the steps its rules do differently.
class MasterGridWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &grid() const { return *m_grid; }
    toolbar::BandBar &bar() const { return *m_bar; }
    CommandTable &commands() const { return *m_commands; }
    WindowMode windowMode() const { return m_mode; }
    // The option button of a declared view, and the frame that holds them.
    QRadioButton &viewButton(int view) const { return *m_viewButtons[view]; }
    QGroupBox &viewFrame() const { return *m_viewFrame; }

    virtual void AddClick();
    virtual void UpdateClick();
    virtual void SaveClick();
    virtual void NullClick();
    virtual void DeleteClick();

protected:
    MasterGridWindow(MasterGridDeclaration declaration, std::unique_ptr<RecordSource> source,
                     QWidget *parent = nullptr);

    const MasterGridDeclaration &master() const { return m_master; }
    GridBinding &columns() const { return *m_binding; }
    RecordSource &source() const { return *m_source; }
    // The record a row shows, as last read or written; nullptr for a row typed since.
    const qe::Record *shown(int row) const;
    std::unique_ptr<qe::Record> readRow(int row) const;

    // The load: the text columns limited to the table's, the list, viewing with its commands.
    void Form_Load() override;

    // Reads the table and shows it; without rows the grid is left as it was.
    virtual void loadList();
    // No rows, and no record paired with a row: a loader that shows another list (or none)
    // begins with it, so a row typed later is never saved over a record of the rows before.
    void emptyGrid();
    // Whether Add may open a row after the last one: its key is not empty (the header row of an
    // empty grid has its title). Used only where the declaration names keyFirst.
    virtual bool lastRowFilled() const;
    // Add refused with its message, as keyFirstLeavesGrid says: adding with its commands, the
    // grid as it was, no row opened.
    void refuseAdd(const QString &message);
    // A delete begins viewing, before any refusal. Its end, after either answer: viewing with
    // its commands; after a delete pressed during an edit (an activation turned it on), Add,
    // Modify and Delete as the rights give them, Save, Cancel and the grid as the edit had them.
    void beginDelete();
    void endDelete();
    // Whether a delete of a row (0 for none) stops after viewing began and before its question,
    // having said why: by default a declared table that names the row's key.
    virtual bool deleteRefusedAt(int row);
    // Writes a record into a row (the bound columns); every second row in the list colour.
    virtual void showRow(int row, const qe::Record &record);
    // Rewrites one row over the record it was read as, after the row's checks passed; false
    // when the table refused it (the tiers below said why) or the record is stored no longer
    // (RecordSource::RecordGone, told when the save's transaction ends).
    virtual bool updateRow(qe::Record &record, const qe::Record &former);
    // The modify save's writes: every row checked and rewritten over its record (each written
    // row handed to wrote), up to the first row a check or the table refuses, where the cursor
    // stays; true when every row is written. It runs in the save's one transaction, so a
    // refused row leaves none written.
    virtual bool saveModifiedRows();
    // One row of the modify save: checked, then rewritten over its record; a row opened while
    // modifying and not yet stored is added. False where a check or the table refused it.
    bool saveModifiedRow(int row);
    // A row the running save wrote shows that record once the save's transaction commits.
    void wrote(int row, const qe::Record &record);
    // Runs a save's writes in one transaction (messages shown after it ends): what they wrote
    // stays, and the rows they wrote show their records, only when they answer true. False
    // when they refused or the database failed (its message shown); failed, when given, tells
    // which of the two.
    bool writeWhole(const std::function<bool()> &writes, bool *failed = nullptr);
    // The save's end: the list again (unless it is read once), viewing.
    virtual void finishSave();
    // Re-reads the user's rights into the commands, as the declaration says for an edit.
    void Form_Activate() override;

    // The commands' states for the mode and the grid's rows, the user's rights read afresh
    // (with the edit commands an activation turned on, as the declaration says). A window
    // whose commands differ from the table overrides it and calls it first.
    virtual void refreshCommands();
    // Editing or viewing: the mode, the grid's operation mode, the commands.
    void setMode(WindowMode mode);
    // Viewing again after a save or a cancel, the grid focused where the declaration says.
    void browse();
    // Enter on the last cell of the last row while the grid edits, the window not modifying
    // (or also then, where whileModifying): the key that finishes a new row. A Delete pressed
    // during an add leaves the grid editing, so Enter still finishes the row there.
    bool enterOnLastCell(int key, bool whileModifying = false) const;
    // Appends a row and puts the cursor on its first cell; while modifying its key cell alone
    // is open to typing.
    void appendRow();
    // The row Enter opens after the last: appended, the cursor where the declaration says.
    void appendEnteredRow();
    // Removes the active row (and the record it showed).
    void removeActiveRow();
    // After a delete question, answered either way: a grid left with one row whose key is
    // empty (or, trimmed, only blanks) is left with no rows.
    void dropLoneRowWithoutKey(bool trimmed = false);
    // A modification of one row: every other row's editable cells are locked (true), or
    // unlocked again (false); cells locked by their column stay locked either way.
    void holdToRow(int row, bool hold);
    // A row that was saved as typed shows that record from now on.
    void keepShown(int row, const qe::Record &record);
    // While adding, a click on any cell moves the cursor to the last row in that column; on
    // the header row of a grid with saved layouts, a double-click opens the header editor.
    virtual void gridClick(int col, int row, bool twice);
    // The delete question for a row (the declared question with the row's key as shown), and
    // the record its delete hands the business class (that key); a window whose rows are
    // keyed otherwise asks and deletes its own way.
    virtual QString deleteQuestionOf(int row) const;
    virtual std::unique_ptr<qe::Record> deletedRecordOf(int row) const;
    // Asks the delete question in its declared box; true on its first button (OK or Yes).
    bool confirm(const QString &question) const;

    // The view shown (0 for a grid of one view); showing one hides the others' columns and
    // gives its own their designed widths, over the widths a saved layout gave them.
    int view() const;
    void showView(int view);
    // A view's option button clicked while viewing: that view, its list read again.
    virtual void viewClicked(int view);

    WindowMode m_mode = WindowMode::Viewing;
    bool m_deleteDuringEdit = false;
    // What Cancel undoes: the rows appended since Add, or the edits since Modify.
    WindowMode m_cancelUndoes = WindowMode::Viewing;

private:
    // Appends a row, the cursor on that column of it (0: its row header).
    void appendRowWithCursor(int col);
    void saveNewRow();
    void saveModified();
    // The add's save of the stored rows changed meanwhile; false at the first one refused.
    bool saveChangedStoredRows();
    // A stored row typed into while adding, as the declaration says.
    void storedRowTyped(int row);
    bool mayModify();
    void enterAtEnd(int key);
    void enterSaves(int key);
    // An update refused at a row: the declared message, the cursor there.
    void updateRefusedAt(int row);
    // The modify save's add of a row that has no stored record; a refused key is typed again.
    bool addModifiedRow(int row, qe::Record &record);
    bool isReferenced(int row) const;
    // The key a row shows; empty for no row.
    QString keyOf(int row) const;
    // Whether a row read from the grid holds the values of its record in every bound column.
    bool sameBoundValues(const qe::Record &record, const qe::Record &former) const;

    MasterGridDeclaration m_master;
    std::unique_ptr<RecordSource> m_source;
    qe::widgets::Grid *m_grid;
    toolbar::BandBar *m_bar;
    GridBinding *m_binding;
    CommandTable *m_commands;
    QGroupBox *m_viewFrame = nullptr;
    QList<QRadioButton *> m_viewButtons;
    std::vector<std::unique_ptr<qe::Record>> m_shown;
    std::vector<std::pair<int, std::unique_ptr<qe::Record>>> m_written; // by the running save
    bool m_recordGone = false; // the running save found a row's record deleted meanwhile
    QSet<int> m_changedWhileAdding; // stored rows typed into since Add
    QSet<int> m_typedWhileModifying; // stored rows typed into since Modify
    bool m_addStored = false; // the last save while adding stored its rows
    bool m_editCommandsOn = false; // an activation turned the edit commands on in this edit
    core::clsSRight m_rights; // read at opening, where the declaration keeps them
};

// A copy of a record of any type, property by property.
std::unique_ptr<qe::Record> copyOf(const qe::Record &record);

} // namespace frame
