#pragma once

#include "Checks.h"

#include "platform/widgets/GridColumn.h"

#include <optional>
#include <utility>

class QWidget;

namespace qe {
class Record;
class RecordType;
} // namespace qe

namespace frame {

enum class WindowMode;

// How a bound text is read back into its property.
enum class ReadAs {
    Trimmed,         // blanks around it dropped
    TypedWhenAdding, // as typed in a new row or record, trimmed when modifying
    Typed            // as typed
};

// The codes a column stores shown as words, each code with its word in the order a list cell
// offers them. A stored code without a word shows `otherWord` (an empty cell when there is
// none); a text that is no word is stored as `otherCode`. Both compare trimmed texts exactly.
struct Words {
    QList<std::pair<QString, QString>> codes; // code, word
    std::optional<QString> otherWord;
    QString otherCode;

    QString wordOf(const QString &code) const;
    QString codeOf(const QString &word) const;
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
    std::optional<Words> words;
    bool lengthSaid = false;

    ColumnBinding type(qe::widgets::GridCellType type) const;
    // At most n characters, also when the table's column would take more.
    ColumnBinding length(int n) const;
    // The window's own rule refuses a text too long for the table's column with its message,
    // so the cell takes what its design takes, as with a maxLength check.
    ColumnBinding saysLength() const;
    ColumnBinding lettersAndDigits() const;
    ColumnBinding asKey() const;
    ColumnBinding locked() const;
    ColumnBinding read(ReadAs how) const;
    // Shows its property, which another column reads back.
    ColumnBinding shownOnly() const;
    ColumnBinding check(const Check &check) const;
    // A drop-down list of these items (one that also takes typed text when editable).
    ColumnBinding list(const QStringList &items, bool editable = false) const;
    // Whole numbers from minimum to maximum, right-aligned.
    ColumnBinding whole(double minimum, double maximum) const;
    // Numbers with decimals from minimum to maximum, right-aligned.
    ColumnBinding decimal(double minimum, double maximum, int decimals = 2) const;
    ColumnBinding tick() const;
    // A list of the words of the codes the column stores, shown and read back through them.
    ColumnBinding shownAs(const Words &words) const;
};
ColumnBinding column(const QString &property, const QString &header, double width);

// What a form field is on the screen.
enum class FieldKind {
    Text,         // a text box
    Password,     // a text box that shows stars
    List,         // a list chosen from
    CodeList,     // a list of code-name entries chosen from: shows a code, reads the code back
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
    std::optional<Words> words;
    bool number = false;
    bool nullWhenEmpty = false;

    FieldBinding read(ReadAs how) const;
    FieldBinding check(const Check &check) const;
    FieldBinding length(int n) const;
    FieldBinding as(FieldKind kind) const;
    FieldBinding at(int row, int column, int span = 1) const;
    FieldBinding on(const QString &page) const;
    // A list of the words of the codes the property stores, shown and read back through them.
    FieldBinding shownAs(const Words &words) const;
    // Its value is the number its text begins with (0 for none).
    FieldBinding asNumber() const;
    // Its value is none (null) while its text is empty.
    FieldBinding optional() const;
};
FieldBinding field(const QString &name, const QString &property, const QString &label = {});

// Builds the fields on a form: each field (with its label unless it has none) at its place in
// the form's grid, or on its page of the tab strip "SSTab1" below them.
void buildFields(QWidget &form, const QList<FieldBinding> &fields);

// The text of a field as the binding reads it: a text box's or list's text (a code list's code,
// "" with no entry chosen), a check box's "1" or "0", a date field's yyyy-MM-dd ("" for no
// date).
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

// Reads a text as a binding reads it in the window's mode.
QString readText(const QString &text, ReadAs how, WindowMode mode);

} // namespace frame
