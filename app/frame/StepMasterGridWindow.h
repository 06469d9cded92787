#pragma once

#include "FunctionWindow.h"

#include "platform/widgets/GridColumn.h"

namespace toolbar {
class BandBar3;
}

namespace frame {

// (Being replaced by MasterGridWindow; the windows not yet moved stand on it.)
// The one-grid master-data window: the whole table in one grid under a nine-button toolbar,
// rows typed at the end while adding, edited in place while modifying, deleted one at a
// time. The base holds the steps these windows share; each window writes its handlers from
// them as its own rules say.
class StepMasterGridWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &grid() const { return *m_grid; }
    toolbar::BandBar3 &bar() const { return *m_bar; }
    WindowMode windowMode() const { return m_mode; }

    // The toolbar's commands, which the base connects (Exit closes the window); each window
    // writes them as its own rules say.
    virtual void AddClick() = 0;
    virtual void UpdateClick() = 0;
    virtual void SaveClick() = 0;
    virtual void NullClick() = 0;
    virtual void DeleteClick() = 0;

protected:
    // columns: the grid as the window is designed, no rows.
    StepMasterGridWindow(WindowDeclaration declaration, const QString &gridName,
                         const QString &toolbarName, const QList<qe::widgets::GridColumn> &columns,
                         QWidget *parent = nullptr);

    // Viewing: whole rows are selected and nothing is edited; Enter moves to the next cell
    // and typing replaces a cell's text once editing begins.
    void viewingSettings();
    // Add or Update: the mask "00000" leaves Save, Cancel and Exit; the grid takes typing.
    void beginEditing(WindowMode mode);
    // The rights step and the empty-list rule.
    void refreshRights(const QString &rightCode = {});
    // A save reaching its end, or a cancel: Save and Cancel off, viewing again, the rights.
    void endEditing(const QString &rightCode = {});

    // Fills the grid with count rows, each written by writeRow; every second row takes the
    // list's back colour. With no rows the grid is left as it was.
    void fillRows(int count, const std::function<void(int row)> &writeRow);
    // Appends an empty row.
    void appendRow();
    // Shows or hides the columns first to last (a window with two views of one grid); a shown
    // column takes its designed width, over the width a saved layout gave it.
    void showColumns(int first, int last, bool shown);
    // The columns first to last take their designed widths; hidden ones stay hidden.
    void designWidths(int first, int last);

    // The duplicate check on a change while editing: another row whose trimmed text in the
    // column equals the active row's shows the message and empties the active cell. True
    // when it found one.
    bool rejectDuplicate(int col, const QString &message);
    // The same check on a combination of columns: another row equal to the active row in
    // every one of them (trimmed) shows the message and empties the active row's cell in
    // emptiedCol.
    bool rejectDuplicate(const QList<int> &cols, int emptiedCol, const QString &message);
    // While adding, a click on any cell moves to the last row in that column.
    void keepToLastRow(int col);
    // A double-click on the grid: on the header row the header editor (which opens only
    // over an empty grid), on a data row what a click does while adding.
    void headerEditorOrLastRow(int col, int row);

    // Asks the delete question; true on OK.
    static bool confirm(const QString &question);
    // Removes the active row; the grid is empty after the last row went.
    void removeActiveRow();

    WindowMode m_mode = WindowMode::Viewing;

private:
    qe::widgets::Grid *m_grid;
    toolbar::BandBar3 *m_bar;
    QList<double> m_designWidths;
};

} // namespace frame
