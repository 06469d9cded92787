#pragma once

#include "FunctionWindow.h"

#include "platform/widgets/GridColumn.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QVariantMap>

#include <initializer_list>
#include <variant>

namespace frame {

// The five places a picker writes its choice into. The caller hands the picker one of them
// before showing it; the picker writes nothing else of the caller.

// A cell of the caller's grid. Writing raises no change event there: after the picker closes
// the caller reads its grid again and fills the dependent columns itself. Unless repeats are
// allowed, a key that some row already holds in the column (exactly) is not written again.
struct GridCellTarget {
    QPointer<qe::widgets::Grid> grid;
    int row = 0;
    int col = 0;
    bool repeatAllowed = false;
    // A single picked key also makes its cell the grid's current cell; false: the text alone,
    // the caller's cursor staying where it was.
    bool becomesCurrent = true;
};
// A text box of the caller: its text becomes the key, so the box's own change handling runs
// as for a typed value.
// Where the caller also shows the name, the chosen row's name (its value "name") is written
// into the name box after the key's own handling.
struct TextBoxTarget {
    QPointer<QLineEdit> box;
    QPointer<QLineEdit> nameBox = {};
    // A caption that shows the picked row's name, written after the box.
    QPointer<QLabel> nameLabel = {};
};
// A text the caller keeps for itself (its tag), read after the picker has closed.
struct TagTarget {
    QString *tag = nullptr;
};
// The caller's whole line grid: each chosen row becomes a new line at the grid's end, written
// by the caller's column numbers; a row whose texts in keyColumns equal those of a line already
// there (one added by this pick included) is skipped. lineAdded lets the caller set up each
// new line as it would its own.
struct LineGridTarget {
    QPointer<qe::widgets::Grid> grid;
    QList<int> keyColumns;
    std::function<void(int row)> lineAdded;
    // Before each picked line, a last row whose first key cell is empty is removed.
    bool emptyLastRowGivesWay = false;
};
// Values the caller and the picker share by name (a price, its currency and rate).
struct SharedValuesTarget {
    QVariantMap *values = nullptr;
};

using PickTarget = std::variant<std::monostate, GridCellTarget, TextBoxTarget, TagTarget,
                                LineGridTarget, SharedValuesTarget>;

// One row the user chose: its key, and what it writes into a line grid (by the caller's
// column) and into shared values (by name).
struct PickedRow {
    QString key;
    QMap<int, QString> line;
    QVariantMap values;
};

// What the user chose: one row picked, or the rows ticked in a multi-row list. Into a grid
// cell a ticked pick fills the target row and the rows below it, skipping keys the column
// already holds and growing the grid by a row where it ends.
struct Pick {
    QList<PickedRow> rows;
    bool ticked = false;
};

// A column of a picker's list as its design gives it: a header, a width, locked.
qe::widgets::GridColumn listColumn(const char *header, double width);

// Writes a pick into its target as the target's rules say. An empty pick writes nothing.
void writeBack(const PickTarget &target, const Pick &pick);
// Whether some row of the grid holds the text in the column exactly, letter case and blanks
// counted.
bool columnHolds(const qe::widgets::Grid &grid, int col, const QString &text);

// What a double-click on the header row of a picker's list does.
enum class HeaderDoubleClick {
    EditsHeader, // on the empty list the header editor opens (for a user with its right)
    Confirms,    // the active row is written back as a double-click on it would be
    Closes,      // the picker closes without writing anything
    Nothing,
};
// What a double-click on a data row of a picker's list does.
enum class RowDoubleClick {
    Confirms, // that row becomes the active one and is written back (pickActiveRow)
    Nothing,  // a ticked list, whose own button takes the ticks
};
// Whether the caller's window stays usable while the picker it opened is open, or stands
// aside (hidden) until the picker closes, whichever way, and then comes back in front.
enum class CallerWhileOpen { Stays, Hidden };

// Hides the caller's window (its child window inside the main window) while the window it
// opened is open, and shows it again in front once that window has closed or gone, whichever
// way it went: so nothing is typed into a document that the opened window then writes into.
void hideCallerWhileOpen(QWidget &caller, QWidget &opened);

// The window through which another window picks a key: a list of what its filters find, and
// the choice written into the target the caller handed over. It has no toolbar and keeps no
// usage log; its list takes its saved layout, it stands centred on the screen, and, where it
// declares so, the wheel steps through its list. It is modal to its caller's window unless declared modeless. By
// default a double-click on the header of the empty list opens the header editor (for a user
// with its right) and one on a data row writes that row back and closes the picker.
class PickerWindow : public FunctionWindow {
    Q_OBJECT
public:
    void setTarget(PickTarget target) { m_target = std::move(target); }
    // What the caller handed over to take the choice.
    const PickTarget &target() const { return m_target; }

    // Shows the picker for the caller's window and returns at once: the program's one event
    // loop goes on running. The picker is modal to that window, or modeless in front of it as
    // the picker declares; the caller stands aside meanwhile when asked. Once the picker has
    // closed (its choice written into the target, or cancelled) and is out of the way, closed
    // runs in the caller, unless the caller has gone meanwhile; that is where the caller reads
    // its target again and puts the focus back.
    void showFor(QWidget &caller, std::function<void()> closed = {},
                 CallerWhileOpen callerWhileOpen = CallerWhileOpen::Stays);
    // While the picker is open (shown, or standing aside) and was shown for the caller, a
    // later showing for another caller included: stands again where a showing for that caller
    // places it, in front, as the caller's window becomes active again.
    void showAgainFor(QWidget &caller);

    qe::widgets::Grid &list() const { return *m_list; }

protected:
    // What a picker declares beyond its list's design; a plain list takes none of it.
    struct ListExtras {
        bool savedLayout = true; // the list's saved layout at load
        HeaderDoubleClick headerDoubleClick = HeaderDoubleClick::EditsHeader;
        bool wheelSteps = false; // the wheel steps through the list (the shell's wheel helper)
        // The right whose run right opens the header editor.
        QString headerEditRight = QStringLiteral("Aap079");
        RowDoubleClick rowDoubleClick = RowDoubleClick::Confirms;
        // The filter boxes search their texts trimmed, or exactly as typed (spaces included).
        bool filtersTrimmed = true;
        // Shown without blocking its caller, in front of it.
        bool modeless = false;
        // Stands at its caller's left (the caller's own left within the main window), at a top
        // of half the difference of the two windows' heights, each time it is shown for it,
        // instead of centred on the screen.
        bool besideCaller = false;
        // The first row of the list's grey rows, every second one from it on (1 or 2).
        int firstGreyRow = 1;
        // Every second row takes the finders' grey; false: the list keeps the grid's colour.
        bool greyRows = false;
        // Shared windows that close as the picker closes (the content tip).
        QStringList closesWith = {};
        // Centred by its own load where that fills the list, not at every opening.
        bool centredByLoad = false;
    };
    // columns: the list as the window is designed, no rows.
    PickerWindow(const QString &formName, const QString &caption, const QString &listName,
                 const QList<qe::widgets::GridColumn> &columns, QWidget *parent = nullptr);
    PickerWindow(const QString &formName, const QString &caption, const QString &listName,
                 const QList<qe::widgets::GridColumn> &columns, ListExtras extras,
                 QWidget *parent = nullptr);

    // Fills the list with count rows, each written by writeRow; every second row from the
    // declared first grey row takes the finders' grey in its data columns (from firstDataCol). With no rows, when
    // sayNotFound, "未查到指定记录，请重新输入！".
    void fillList(int count, const std::function<void(int row)> &writeRow, int firstDataCol = 1,
                  bool sayNotFound = true);
    // The rows of the list that are selected; in cell mode the rows of the selected cells.
    int selectedRowCount() const;

    // Writes the pick into the caller's target and closes the picker.
    void choose(const Pick &pick);
    // Closes the picker without writing anything.
    void cancel() { close(); }
    // Hides the picker, which stays open with its list and its target, until its caller's
    // window is activated again: then it stands in front of that window again as it was shown
    // and back runs in it. A further showing for a caller, or the picker's close, ends the wait.
    void standAsideUntilCallerActive(std::function<void()> back = {});
    // The "新增" of a picker: the picker closes first, then, when the user holds the run right
    // of rightCode, the master window opens beside the navigator as the navigator opens it.
    void openMasterWindow(const QString &rightCode, const QString &className);

    // The texts of the non-empty filter boxes, each with the field it searches (a box of
    // blanks counts as not empty), trimmed or as typed as the picker declares; they travel to
    // the store as bound values.
    template <class Field>
    QList<std::pair<Field, QString>>
    filterTexts(std::initializer_list<std::pair<QLineEdit *, Field>> boxes) const
    {
        QList<std::pair<Field, QString>> texts;
        for (const auto &[box, field] : boxes)
            if (!box->text().isEmpty())
                texts.append(
                    {field, m_extras.filtersTrimmed ? box->text().trimmed() : box->text()});
        return texts;
    }

    // The one row a double-click on a data row (or the window's single-row confirm) writes
    // back; an empty pick when there is none to write.
    virtual Pick chosenRow() const = 0;
    // The confirm of a double-click on a data row (once that row is the active one) or, where
    // declared, on the header row: by default it writes chosenRow() back and closes; a picker
    // that may refuse the row, or confirms more than that, overrides it.
    virtual void pickActiveRow() { choose(chosenRow()); }

    // Enter on a button of the picker that holds the focus clicks it, as a click would.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void doubleClicked(int col, int row);
    void showToCaller(QWidget &caller);

    qe::widgets::Grid *m_list;
    ListExtras m_extras;
    PickTarget m_target;
    QPointer<QWidget> m_caller;
    // Every caller it has been shown for since it opened.
    QList<QPointer<QWidget>> m_shownFor;
    std::function<void()> m_closed;
    QPointer<QObject> m_awaitingCaller;
};

// Shows a window as a dialog of the caller's top-level window, in front: it stays in front of
// that window and blocks only it.
void showModalTo(QWidget &dialog, QWidget &caller);

// Opens the picker of that class name for the caller as it declares (modal by default):
// configure gives it what it is opened with (its target, what it lists) before it loads; once
// it has closed, closed runs in the caller, which stands aside meanwhile when asked. nullptr,
// nothing shown, when the picker is not of the class or may not open.
template <class Picker>
Picker *openPicker(QWidget &caller, const QString &name,
                   const std::function<void(Picker &)> &configure,
                   std::function<void()> closed = {},
                   CallerWhileOpen callerWhileOpen = CallerWhileOpen::Stays)
{
    return shell::WindowRegistry::instance().open<Picker>(
        name, configure, [&caller, &closed, callerWhileOpen](Picker &picker) {
            picker.showFor(caller, std::move(closed), callerWhileOpen);
        });
}

} // namespace frame
