#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/widgets/Grid.h"

class QCheckBox;
class QLineEdit;


namespace shell {

// The column-header editor "表格设置": renames a header of a grid, sets it bold or italic and
// hides (masks) its column. It changes the grid it is given and stores nothing itself; the
// main window's 表格设置 command makes the change the window's saved layout.
class frmAEditGrid : public QDialog {
    Q_OBJECT
public:
    // The opening every grid shares, run on a double-click: only on the header row of a grid
    // that holds no rows, and only for a user holding the right its window names for it
    // (HeaderEditRight; "Aap079" where none does), else the refusal of the kind given; then
    // the one editor opens modally on the clicked column.
    static void editHeader(qe::widgets::Grid &grid, int col, int row, qint16 kind = 1);

    frmAEditGrid();

    void setSpdgrid(qe::widgets::Grid &grid) { m_grid = &grid; }
    int tmpRow = 0;
    int tmpCol = 0;

    // Fills the boxes from the edited cell, as the window's load does.
    void load();
    // Leaving the column box: a column number from 1 to the column count moves the editor
    // to that column; anything else is refused with a message.
    void txtline_LostFocus();
    void cmdUpdate_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCurrentHeader();

    QPointer<qe::widgets::Grid> m_grid;
    QLineEdit *m_column = nullptr;  // txtline
    QLineEdit *m_current = nullptr; // txtYsms
    QLineEdit *m_new = nullptr;     // txtxdms
    QCheckBox *m_bold = nullptr;    // Check1
    QCheckBox *m_italic = nullptr;  // Check2
    QCheckBox *m_hide = nullptr;    // Check3
};

} // namespace shell
