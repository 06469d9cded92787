#pragma once

#include "Checks.h"
#include "NumericText.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/OleDate.h"
#include "platform/runtime/Trimming.h"

#include "platform/widgets/GridColumn.h"

#include <QDate>

#include <optional>
#include <utility>

class QPlainTextEdit;
class QWidget;

namespace qe {
class Record;
class RecordType;
} // namespace qe

namespace frame {

enum class WindowMode;

// How a bound text is read back into its property.
enum class ReadAs {
    Trimmed,         // the spaces around it dropped; tabs and line breaks stay
    TypedWhenAdding, // as typed in a new row or record, trimmed when modifying
    Typed            // as typed
};

// What a text that is no date (a month 13, letters) gives a date property when it is read back.
enum class NoDate {
    Refused, // the step stops with the type-mismatch message
    Empty,   // the empty date, as for an empty text
    Always   // refused, and so is an empty text or one of blanks: the value must be a date
};

// The codes a column stores shown as words, each code with its word in the order a list cell
// offers them. A stored code without a word shows `otherWord` (an empty cell when there is
// none); a text that is no word is stored as `otherCode`. Both compare trimmed texts exactly.
struct Words {
    QList<std::pair<QString, QString>> codes; // code, word
    std::optional<QString> otherWord;
    QString otherCode;
    // Codes and words match only as they stand (case and blanks count); by default trimmed.
    bool exact = false;

    QString wordOf(const QString &code) const;
    QString codeOf(const QString &word) const;
};

// What a check box shows for a stored value that is neither "1" (ticked) nor "0".
enum class OtherTick {
    Unticked, // unticked, and read back as "0" like any unticked box
    Kept,     // unticked, the value read back as it was until the box is ticked or unticked
    Refused   // the showing stops there with the message of a value the box cannot take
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
    NoDate noDate = NoDate::Refused;
    bool trimmedOnShow = false;
    OtherTick otherTicks = OtherTick::Unticked;
    bool shortDate = false;

    ColumnBinding type(qe::widgets::GridCellType type) const;
    // At most n characters, also when the table's column would take more.
    ColumnBinding length(int n) const;
    ColumnBinding lettersAndDigits() const;
    ColumnBinding asKey() const;
    ColumnBinding locked() const;
    // Its cells stand on this back colour.
    ColumnBinding shaded(const QColor &colour) const;
    ColumnBinding read(ReadAs how) const;
    // Shows its property, which another column reads back.
    ColumnBinding shownOnly() const;
    // Shows its stored text without leading and trailing blanks.
    ColumnBinding showsTrimmed() const;
    ColumnBinding check(const Check &check) const;
    // A drop-down list of these items (one that also takes typed text when editable).
    ColumnBinding list(const QStringList &items, bool editable = false) const;
    // Whole numbers from minimum to maximum, right-aligned.
    ColumnBinding whole(double minimum, double maximum) const;
    // Numbers with decimals from minimum to maximum, right-aligned.
    ColumnBinding decimal(double minimum, double maximum, int decimals = 2) const;
    // A number cell, right-aligned, that keeps a figure with the decimals typed.
    ColumnBinding figureAsTyped() const;
    ColumnBinding tick() const;
    // A check box cell's way with a stored value other than "1" and "0".
    ColumnBinding whenOtherTick(OtherTick how) const;
    // Dates from first to last, typed in any of the grid's date spellings.
    ColumnBinding dates(const QDate &first, const QDate &last) const;
    // A list of the words of the codes the column stores, shown and read back through them.
    ColumnBinding shownAs(const Words &words) const;
    // The empty date shows as 1899-12-30 rather than blank.
    ColumnBinding emptyDateShown() const;
    // A date shows in the workstation's short form (shortDateText), which reads back as that
    // day (the cells' own form where the short one drops the century); the empty date shows
    // blank.
    ColumnBinding shortDateShown() const;
    // A text that is no date reads back as the empty date rather than stopping the step.
    ColumnBinding noDateReadsEmpty() const;
    // A text cell that takes any text while it is typed, and whose reading back stops the step
    // with the type-mismatch message unless it holds a date, also when it is empty or blank.
    ColumnBinding dateAtReading() const;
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
    Date,         // a date field
    Label         // a value the window fills and no one types (valueLabel): emptying or
                  // locking the form's boxes passes it by
};

// What a list shows for a stored text that none of its entries holds. Kept and FirstEntry
// apply to a list chosen from (not typed into): unless an entry is chosen, a save writes the
// stored text back as it was; a list that takes typed text shows the text as typed.
enum class Unlisted {
    Kept,       // no entry selected, the text shown greyed in the list
    FirstEntry, // the first entry selected; a list without entries stops the showing with the
                // message of a value the list cannot take
    Refused,    // the showing stops there with a message naming the text
    Cleared     // no entry selected and an empty text, also in a list that takes typed text
};

// Which text of a list's entry a stored text is compared with, exactly, to find its entry.
enum class ListEntries {
    Trimmed,        // the entry's text, blanks around it dropped
    SpacesTrimmed,  // the entry's text, the space character around it dropped (a code list's
                    // code is the part before the first "-" of that text)
    AfterUnderscore, // the entry's text after its first "_" (all of it without one), trimmed
    Exact            // the entry's text as it stands, blanks included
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
    int most = 0; // the characters it takes at most; 0: any (the save refuses one too long)
    QString label;
    QString labelName; // the object name of its label; empty: the label goes unnamed
    FieldKind kind = FieldKind::Text;
    int row = 0;
    int column = 0;
    int span = 1;
    QString page;
    // The titled group it stands in: the fields of one group stand one after another in a frame
    // at the first one's place, over the form columns its span gives; empty: none.
    QString group;
    QString caption; // a caption after the field in its cell (followedBy)
    std::optional<Words> words;
    bool number = false;
    bool nullWhenEmpty = false;
    Unlisted unlisted = Unlisted::Kept;
    ListEntries entries = ListEntries::Trimmed;
    bool showsEmptyDate = false;
    bool showsTimeOfDay = false;
    bool noDateToday = false;
    bool holdsADay = false;
    bool emptyKeeps = false;
    NoDate noDate = NoDate::Refused;
    bool showsShortDate = false;
    NumberForm numbers = NumberForm::Typed; // how a number property reads the field's text
    OtherTick otherTicks = OtherTick::Unticked;
    bool keptLocked = false; // filled by the window only, never typed into

    FieldBinding read(ReadAs how) const;
    FieldBinding check(const Check &check) const;
    FieldBinding length(int n) const;
    FieldBinding as(FieldKind kind) const;
    FieldBinding at(int row, int column, int span = 1) const;
    FieldBinding on(const QString &page) const;
    FieldBinding inGroup(const QString &title) const;
    // A caption after the field in its cell, behind its label if it has one: a unit behind a
    // figure ("个月"), or the field's only caption ("月", "（天）").
    FieldBinding followedBy(const QString &caption) const;
    // Its label is named so, as a window's design names it ("Label1").
    FieldBinding labelNamed(const QString &name) const;
    // A list of the words of the codes the property stores, shown and read back through them.
    FieldBinding shownAs(const Words &words) const;
    // Its value is the number its text begins with (0 for none).
    FieldBinding asNumber() const;
    // Its value is none (null) while its text is empty (a list of words: while it shows none).
    FieldBinding optional() const;
    // A list's way with a stored text none of its entries holds.
    FieldBinding whenUnlisted(Unlisted how) const;
    // A check box's way with a stored value other than "1" and "0".
    FieldBinding whenOtherTick(OtherTick how) const;
    // A list finds a stored text's entry by the entries' texts after their first "_".
    FieldBinding entriesAfterUnderscore() const;
    // A list finds a stored text's entry only where the entry's text equals it exactly.
    FieldBinding entriesExact() const;
    // A list finds a stored text's entry, and a code list reads its code, with only the space
    // character around the entry's text dropped: an entry behind a tab is not a stored text's.
    FieldBinding entriesSpacesTrimmed() const;
    // A number property reads the decimal number the text begins with, only spaces skipped.
    FieldBinding decimalNumbers() const;
    // A date field shows the empty date as 1899-12-30 rather than blank.
    FieldBinding emptyDateShown() const;
    // A date shown in a text box keeps its time of day, when it has one, after the date, and
    // the empty date shows as its bare time, midnight's text (dateTimeText), which reads back
    // as the empty date: a record saved as shown stores what it was read with.
    FieldBinding timeOfDayShown() const;
    // A date field given a typed text that is no date takes today's date instead of bringing
    // its date back.
    FieldBinding noDateTakesToday() const;
    // A date field always holds a day: the user can neither step nor clear it to no date.
    FieldBinding alwaysADay() const;
    // A text that is no date reads back as the empty date rather than stopping the step.
    FieldBinding noDateReadsEmpty() const;
    // A date shown in a text box in the workstation's short form (shortDateText). Left as it
    // was shown, the box reads back as the date it was shown with, whatever that form drops;
    // a typed text reads as dates are typed or in that short form (with a time of day too).
    // With timeOfDayShown as well, a date that has a time of day shows in the short date and
    // time form (shortDateTimeText) and the empty date as midnight's text, which reads back
    // as the empty date.
    FieldBinding shortDateShown() const;
    // A record shown with an empty value here leaves the field as it was (the record shown
    // before keeps its choice there).
    FieldBinding emptyKeepsShown() const;
    // Filled by the window only and never typed into, in any mode: read-only while the other
    // fields are unlocked, its text still scrolled, selected and copied (a log of several lines).
    FieldBinding locked() const;
};
FieldBinding field(const QString &name, const QString &property, const QString &label = {});

// Builds the fields on a form: each field (with its label unless it has none) at its place in
// the form's grid, or on its page of the tab strip "SSTab1" below them.
void buildFields(QWidget &form, const QList<FieldBinding> &fields);

// The text of a field as the binding reads it: a text box's or list's text (a code list's code,
// "" with no entry chosen, the stored text a list does not hold while no entry was chosen), a
// check box's "1" or "0", a date field's yyyy-MM-dd ("" for no date), a label's caption.
QString fieldText(const QWidget &field);
// Shows a text in a field; a list selects the entry that holds it as its bindings say (by
// default the first whose trimmed text is the text), a list that takes typed text shows it as
// typed.
void setFieldText(QWidget &field, const QString &text);
// Stops the step with the message of a text that a list chosen from cannot show, as a list
// that refuses an unlisted text stops its showing.
[[noreturn]] void refuseUnlisted(const QString &text);
// The text a check box shows a stored value with, as `how` says ("1" or "0", or the value
// itself where the box keeps it); a value it refuses stops the step with its message.
QString tickText(const QString &stored, OtherTick how);
// Lets a multi-line box take at most that many characters, as a text box's maximum length.
void limitLength(QPlainTextEdit &lines, int most);
// Gives a field's widget what its binding declares of the way it shows values.
void declareShowing(QWidget &field, const FieldBinding &binding);

// The text a property value shows in a cell of the format, and the value a text gives a
// property of the kind: numbers read as the windows read them (the number the text begins
// with), dates as they are typed (yyyy-MM-dd, yyyy/M/d, yyyy.M.d, a time after them allowed;
// an empty text no date). A value the property refuses, a number that does not fit a
// whole-number property or a text that is no date (unless noDate reads it as the empty date),
// stops the step with its message (frame::refuseUnlessTaken) and leaves the property as it was.
QString valueText(const qe::widgets::GridCellFormat &format, const QVariant &value);
// A date as the workstation writes it in short (its locale's short date form); the empty date
// writes nothing.
QString shortDateText(const qe::OleDate &date);
// A date and time of day as the workstation writes them in short (its locale's short date and
// time form); the empty date writes nothing.
QString shortDateTimeText(const qe::OleDate &time);
// A date and time of day in the workstation's general form: its short date and its time of day
// with the seconds (the locale's long time form without the time zone); midnight writes the
// date alone, the empty date nothing.
QString generalDateTimeText(const qe::OleDate &time);
// The day a text in the workstation's short date form gives (two-digit years 1930 to 2029).
using qe::shortDateValue;
// A date as a box shows it (the workstation's short date form, or its short date and time
// form) or as dates are typed; none for a text that is no date.
std::optional<qe::OleDate> shownDateOf(const QString &text);
// The day a date box names, read as shownDateOf reads it, blanks around it aside; none for a
// text that is no date.
std::optional<QDate> shownDayOf(const QString &text);
// A text put into a record's property: a number read in the form given, a date as dateOf reads
// it, a text as it stands.
void putText(qe::Record &record, const QString &property, const QString &text,
             NoDate noDate = NoDate::Refused, NumberForm numbers = NumberForm::Typed);

// The width of a text column of a table in the company database (0 for a column that is no
// text or that the table lacks), read once per table.
int columnWidth(const QString &table, const QString &column);

// Reads a text as a binding reads it in the window's mode.
QString readText(const QString &text, ReadAs how, WindowMode mode);
// The text without the space characters around it; tabs and line breaks stay.
using qe::spacesTrimmed;

} // namespace frame
