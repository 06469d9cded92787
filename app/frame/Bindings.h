#pragma once

#include "Checks.h"

#include "platform/widgets/GridColumn.h"

#include <QHash>
#include <QObject>

namespace qe {
class Record;
class RecordType;
} // namespace qe
namespace qe::widgets {
class Grid;
}

namespace frame {

enum class WindowMode;

// How a bound text is read back into its property.
enum class ReadAs {
    Trimmed,         // blanks around it dropped
    TypedWhenAdding, // as typed in a new row or record, trimmed when modifying
    Typed            // as typed
};

// A grid column bound to a record property by name: the column as designed, how its text is
// read back, the checks declared on it, and whether it is a key (typed while adding, locked
// while modifying). A column of the window's own has no property. Declared in a table at the
// top of the window's .cpp:
//     column(u"DepartmentID"_s, u"部门编号"_s, 18.62).asKey().lettersAndDigits().length(60)
//         .check(Check::unique(u"此部门编号 已经存在，不能重复！"_s))
struct ColumnBinding {
    QString property;
    qe::widgets::GridColumn design;
    ReadAs readAs = ReadAs::Trimmed;
    QList<Check> checks;
    bool key = false;
    bool readBack = true;

    ColumnBinding type(qe::widgets::GridCellType type) const;
    // At most n characters, also when the table's column would take more.
    ColumnBinding length(int n) const;
    ColumnBinding lettersAndDigits() const;
    ColumnBinding asKey() const;
    ColumnBinding locked() const;
    ColumnBinding read(ReadAs how) const;
    // Shows its property, which another column reads back.
    ColumnBinding shownOnly() const;
    ColumnBinding check(const Check &check) const;
};
ColumnBinding column(const QString &property, const QString &header, double width);

// What a form field is on the screen.
enum class FieldKind {
    Text,         // a text box
    Password,     // a text box that shows stars
    List,         // a list chosen from
    EditableList, // a list that also takes typed text
    Lines,        // a text of several lines
    Tick,         // a check box, its label its text ("1" ticked)
    Date          // a date field
};

// A form field bound to a record property (or a column of a row, for a window with
// statements of its own), found by its object name in the window; a field without a property
// is the window's own, built and checked with the others but neither shown nor read back. Where the
// frame builds the form, the field also declares its kind, its label and its place: row and column
// of the form's grid (a label and its field take two grid columns) and the columns it spans, or the
// page of the form's tab strip it stands on, in that page's grid.
struct FieldBinding {
    QString name;
    QString property;
    ReadAs readAs = ReadAs::Typed;
    QList<Check> checks;
    int most = 0; // the characters it takes at most; 0: what the table's column takes
    QString label;
    FieldKind kind = FieldKind::Text;
    int row = 0;
    int column = 0;
    int span = 1;
    QString page;

    FieldBinding read(ReadAs how) const;
    FieldBinding check(const Check &check) const;
    FieldBinding length(int n) const;
    FieldBinding as(FieldKind kind) const;
    FieldBinding at(int row, int column, int span = 1) const;
    FieldBinding on(const QString &page) const;
};
FieldBinding field(const QString &name, const QString &property, const QString &label = {});

// Builds the fields on a form: each field (with its label unless it has none) at its place in
// the form's grid, or on its page of the tab strip "SSTab1" below them.
void buildFields(QWidget &form, const QList<FieldBinding> &fields);

// The text of a field as the binding reads it: a text box's or list's text, a check box's "1"
// or "0", a date field's yyyy-MM-dd ("" for no date).
QString fieldText(const QWidget &field);
void setFieldText(QWidget &field, const QString &text);

// The text a property value shows in a cell of the format, and the value a text gives a
// property of the kind: numbers read as the windows read them (the number the text begins
// with), dates from yyyy-MM-dd.
QString valueText(const qe::widgets::GridCellFormat &format, const QVariant &value);
void putText(qe::Record &record, const QString &property, const QString &text);

// The width of a text column of a table in the company database (0 for a column that is no
// text or that the table lacks), read once per table.
int columnWidth(const QString &table, const QString &column);

// A window's grid with its columns bound to a record's properties: it designs the grid,
// writes a record into a row and reads a row back, and runs the columns' checks when a cell
// changes and when the window saves.
class GridBinding : public QObject {
    Q_OBJECT
public:
    GridBinding(qe::widgets::Grid &grid, QList<ColumnBinding> columns,
                std::function<WindowMode()> mode);

    qe::widgets::Grid &grid() const { return m_grid; }
    const QList<ColumnBinding> &columns() const { return m_columns; }
    const ColumnBinding &binding(int col) const { return m_columns[col - 1]; }
    // The grid column bound to a property; 0 when none is.
    int columnOf(const QString &property) const;

    // The text cells take no more than the table's columns hold (the declared length where
    // it is less); run when the database can be reached, at the window's open step.
    void limitToTable(const QString &table, const qe::RecordType &type);

    void showRow(int row, const qe::Record &record);
    void readRow(int row, qe::Record &record) const;

    // Runs the checks of the column (and the unique checks that compare it) due at that time
    // on a row; the first failure says its message, resets the cell and returns the cursor to
    // it. False when one failed.
    bool checkCell(int row, int col, Check::When time);
    // The checks of every column of the row, in column order.
    bool checkRow(int row, Check::When time);

    // Editing (cells typed into) or viewing (rows selected; an editor still open is closed
    // with its text untaken, so nothing typed while viewing reaches the grid).
    void setEditing(bool editing);
    // Locks or unlocks the key columns in every row.
    void lockKeys(bool locked);
    // The first key column (1 when none is declared), and the first shown column.
    int keyColumn() const;
    int firstColumn() const;

Q_SIGNALS:
    // A cell the user changed passed its checks (what a window does next with a good entry).
    void changeAccepted(int row, int col);

private:
    bool failed(int row, int col, const Check &check, int resetCol, Check::When time);
    // Writes what a look-up found into the cells it fills; false when it found nothing.
    bool lookUp(int row, int col, const Check &check);
    bool isDuplicate(int row, int col, const Check &check) const;

    qe::widgets::Grid &m_grid;
    QList<ColumnBinding> m_columns;
    std::function<WindowMode()> m_mode;
    QHash<int, int> m_tableWidths;
};

// A window's form fields bound to a record's properties: shows a record in them, reads them
// back, and runs their checks (when a field is left, and when the window saves).
class FieldBindings : public QObject {
    Q_OBJECT
public:
    FieldBindings(QWidget &form, QList<FieldBinding> fields, std::function<WindowMode()> mode);

    QWidget &widget(const QString &name) const;
    const QList<FieldBinding> &fields() const { return m_fields; }

    // The text boxes take no more than the table's columns hold (or their declared length);
    // without a record type the properties are the table's column names.
    void limitToTable(const QString &table, const qe::RecordType *type = nullptr);

    // Shows a record, or values by property name (a row of a window's own statement).
    void show(const qe::Record &record);
    void show(const std::function<QVariant(const QString &property)> &value);
    void read(qe::Record &record) const;
    // The fields' texts by property, as the bindings read them.
    QVariantMap values() const;
    QString text(const FieldBinding &field) const;

    // The checks due at that time, field by field in declared order; the first failure says
    // its message, resets the field and puts the focus into it. False when one failed.
    bool check(Check::When time);

private:
    bool checkField(const FieldBinding &field, Check::When time);
    bool lookUp(const FieldBinding &field, const Check &check, const QString &key);

    QWidget &m_form;
    QList<FieldBinding> m_fields;
    std::function<WindowMode()> m_mode;
    QHash<QString, int> m_tableWidths;
};

} // namespace frame
