#pragma once

#include "platform/widgets/GridColumn.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

// One column of a document's line list: the grid column as designed and the table column it
// is stored in, with how the cell's text is stored.
struct LineColumn {
    enum Stored { Text, Trimmed, Number, Date };
    qe::widgets::GridColumn design;
    QString column;
    Stored stored = Text;
};
LineColumn lineColumn(const char *header, double width, const char *column,
                      LineColumn::Stored stored = LineColumn::Text, int most = 60);
// A date column whose cells take only a day from 1990-01-01 to 2100-12-31, kept as
// yyyy-MM-dd, so that no typed date is lost at the save.
LineColumn dateColumn(const char *header, double width, const char *column);

// A cell that must be filled before the list takes another line, with what is said otherwise.
struct LineCheck {
    int column;
    QString message;
};

// What a line list is: its grid and buttons, its table with the document's key column and the
// line column, its columns, the checks of the last line before another is added, and the
// column the delete question names.
struct LineListDeclaration {
    QString gridName;
    QString addName; // empty: lines come from elsewhere
    QString addCaption = QStringLiteral("添加");

    QString deleteName;
    QString table;
    QString keyColumn;
    QString lineColumn;
    QList<LineColumn> columns;
    QList<LineCheck> addChecks;
    // "添加" first makes the last line the current one, refused or not: a delete then takes it.
    bool addFromLastLine = false;
    int namedColumn = 1;
    // Lines are written up to the first whose first cell is empty.
    bool stopsAtEmptyFirst = false;
    // "删除" only takes the line from the list, unasked; the save replaces the stored lines.
    bool replacedOnSave = false;
    // What the save says when a line's value does not fit its column; empty: the document's
    // own words for it.
    QString valueTooLong;
};

// A document's lines in a grid with "添加" and "删除": stored one row per line, each grid row
// carrying the number of the stored line it shows. The document's save writes them all (in its
// transaction): a shown line under its number, a new one under the number after the
// document's highest; a line of a stored document deleted here goes from the table at once, by
// its number, the later stored lines moving up one number with it. A list replaced on save is written whole, its lines numbered by position.
class LineList : public QWidget {
    Q_OBJECT
public:
    using Key = std::function<QString()>;
    LineList(LineListDeclaration declaration, Key key, QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }
    QPushButton &deleteButton() const { return *m_delete; }
    // Presets a line added by "添加" (row).
    std::function<void(int row)> newLine;

    void load();
    // Writes the lines inside the document's save; what the rows learn from it (the numbers
    // new lines were stored under) waits for saved(), so a save undone or run again starts
    // from the rows as they were.
    void save();
    // After the save's transaction has committed: new rows carry the numbers they got.
    void saved();
    // Its buttons on while the card is edited, and its grid typed into unless it stays a list
    // (read-only row selection) while editing too.
    void setEditing(bool editing, bool typedInto = true);
    void addClick();
    void deleteClick();

private:
    LineListDeclaration m_list;
    Key m_key;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
    QPushButton *m_delete;
    QList<std::pair<int, qlonglong>> m_written; // grid row, stored line of the last save
};

// A number as the windows write it into a cell or box: plain decimal, up to 15 digits.
QString numberText(double value);

} // namespace crmapp
