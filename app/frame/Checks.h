#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace qe::widgets {
class Grid;
}

namespace frame {

enum class WindowMode;

// A look-up of a key typed into a field or cell: the values of the record found, by property
// name, or nothing when the key names none. The window gives it (its business class or an
// interface), so the frame links no module's business library.
using LookUp = std::function<std::optional<QVariantMap>(const QString &key)>;
// A rule of the window's own on a field's or cell's text, which may read the rest of the row
// (row 0 for a form field): true when the text passes.
using Rule = std::function<bool(int row, const QString &text)>;

// One declared check of a field or grid column. The first check that fails says its message
// (information icon, the program's title), puts the text to what the check says (a cell is
// emptied and a field keeps its text unless stated) and puts the focus back on the field or
// cell, so typing goes on there.
class Check {
public:
    enum class Kind { Required, Unique, Numeric, Range, Date, MaxLength, LookUp, Rule };
    // When a check runs: when its cell or field changes, when the window saves, or both; in
    // a document's line grid also when Enter in the last cell of the last line or the line
    // button asks for a new line.
    enum When { OnChange = 1, OnSave = 2, OnEnterAtEnd = 4, OnAddLine = 8 };

    // The text read from the field or cell (trimmed where its binding reads it trimmed) is not
    // empty. Runs on save.
    static Check required(const QString &message);
    // No other grid row holds the same trimmed text in the column (and in every column of
    // with()); an empty text counts like any other. Runs on change, only while editing.
    static Check unique(const QString &message);
    // The trimmed text is a finite number (an empty text is none, nor are "nan" and "inf").
    static Check numeric(const QString &message);
    // A number no lower than minimum and no higher than maximum; a text that is no number
    // passes (numeric() says that).
    static Check range(double minimum, double maximum, const QString &message);
    // A number above the limit.
    static Check above(double limit, const QString &message);
    // The trimmed text is empty or a date. Runs on save.
    static Check date(const QString &message);
    // No longer than length characters; 0 takes the length of the bound column. Runs on save.
    static Check maxLength(const QString &message, int length = 0);
    // A non-empty key that find() knows writes the values it found into the bound cells or
    // fields that fills() names (the key's own property too, when the values carry it); one it
    // does not know says notFound (nothing when empty) and empties the key and those cells.
    static Check lookUp(LookUp find, const QString &notFound);
    // A rule of the window's own that the text must pass (a login name no other account
    // has, say). Runs on save.
    static Check satisfies(std::function<bool(const QString &text)> rule, const QString &message);
    // A rule of the window's own that may read the rest of the cell's row. Runs on change.
    static Check rule(Rule passes, const QString &message);

    // A unique check over a combination: the text of these columns must match too.
    Check with(const QList<int> &columns) const;
    // A unique check that compares the texts without regard to letter case ('a1' repeats 'A1').
    Check ignoringCase() const;
    // A unique check that finds a repeat between any two rows of the column, not only between
    // the changed row and another: a repeat left standing elsewhere refuses the next change of
    // the column in any row.
    Check amongAllRows() const;
    // A unique check that runs first on a change of any cell of its row, not only of its own
    // columns (a line's item is compared again whichever of its cells is typed into).
    Check onEveryCellOfRow() const;
    // A unique check that compares the cell's trimmed text with the other rows' texts as they
    // stand: a row typed with blanks around its text repeats no other.
    Check againstOthersAsTheyStand() const;
    // The text the cell or field shows after the message.
    Check resetTo(const QString &text) const;
    // The text stays as typed after the message (a look-up then empties nothing either).
    Check keep() const;
    // Judges the text as typed, whatever the binding reads into the record: a text of blanks
    // is not empty (the record then gets what the binding reads, an empty trimmed value), a
    // date check takes it for no date, and a unique check counts blanks.
    Check asTyped() const;
    // The property names whose bound cells or fields a look-up fills.
    Check fills(const QStringList &properties) const;
    // A look-up that asks for an empty key too, so an emptied key it does not know says
    // notFound and empties the cells it fills.
    Check looksUpEmpty() const;
    // Runs at these times instead of the kind's own.
    Check when(int times) const;
    // Runs only while the window is adding (a check of new rows only).
    Check whenAdding() const;
    // Runs only while the window is modifying (a stored row's own rule).
    Check whenModifying() const;
    // A refusal of a changed cell does not end the change: after the message and the reset the
    // cell's later checks and the window's own reaction run on the text it was reset to (a
    // line's totals are recomputed after its emptied quantity).
    Check goOn() const;
    // A grid check whose refusal empties and returns to another cell of the row than its own
    // (a line's name refused at its account or partner).
    Check inColumn(int col) const;
    // A field's refusal leaves the focus where the user moved it (at a save, where it stood)
    // rather than bringing it back to the field; a cell's leaves the grid's cursor where the
    // grid moves on to.
    Check leavesFocus() const;

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    bool runsOn(When time) const { return m_when & time; }
    bool runsIn(WindowMode mode) const;
    const QList<int> &columns() const { return m_columns; }
    int length() const { return m_length; }
    const Rule &rule() const { return m_rule; }
    bool goesOn() const { return m_goesOn; }
    bool returnsFocus() const { return !m_leavesFocus; }
    bool readsTyped() const { return m_typed; }
    int column() const { return m_column; }
    Qt::CaseSensitivity caseSensitivity() const { return m_caseSensitivity; }
    bool watchesWholeRow() const { return m_wholeRow; }
    bool comparesAllRows() const { return m_allRows; }
    bool comparesOthersAsTheyStand() const { return m_othersAsTheyStand; }

    // Whether the text passes the checks that need nothing but the text and the window's rule
    // (not Unique, not LookUp); columnLength is the bound column's length for a MaxLength of 0.
    bool passes(const QString &text, int columnLength = 0) const;
    // What the cell or field holds after a failure of this check (nothing: it keeps its
    // text); emptied tells whether the place is emptied unless the check says otherwise.
    std::optional<QString> resetText(bool emptied) const;
    // Runs a look-up on a key: true for one it finds, and for an empty key unless the check
    // looks up empty keys. `write` gets the value
    // found for the key's own property and each one fills() names (a property the values lack
    // is left alone); for a key it does not know it gets none for each, to empty the place,
    // unless the check keeps the text.
    using Write =
        std::function<void(const QString &property, const std::optional<QVariant> &value)>;
    bool lookUpKey(const QString &key, const QString &ownProperty, const Write &write) const;

private:
    Check(Kind kind, const QString &message, int when);

    Kind m_kind;
    QString m_message;
    int m_when;
    std::optional<WindowMode> m_onlyIn; // none: in every mode
    double m_minimum = 0;
    double m_maximum = 0;
    bool m_exclusive = false;
    int m_length = 0;
    QList<int> m_columns;
    QStringList m_fills;
    LookUp m_find;
    Rule m_rule;
    std::optional<QString> m_reset;
    bool m_keep = false;
    bool m_goesOn = false;
    bool m_leavesFocus = false;
    bool m_typed = false;
    bool m_looksUpEmpty = false;
    int m_column = 0; // 0: the checked cell
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    bool m_wholeRow = false;
    bool m_allRows = false;
    bool m_othersAsTheyStand = false;
};

// Says a failed check's message: the information box of the windows' rules.
void sayCheck(const QString &message);

// Puts the grid's cursor back on a cell, after a check at save or a picker: the cell becomes
// active with its editor open and the grid takes the focus (its window active again, which a
// closed message box or picker can leave without one), so typing goes on there.
void returnToCell(qe::widgets::Grid &grid, int row, int col);
// The same after a cell's entry was refused as it was made: the move the grid makes next as
// part of the same key or click (Enter or Tab after the entry, or the click that ended it) is
// refused too, so the cursor stays on the refused cell.
void keepCell(qe::widgets::Grid &grid, int row, int col);
// A cell whose entry was refused as it was made: emptied, and the cursor kept there as
// keepCell keeps it, for the clerk to type again.
void refuseCell(qe::widgets::Grid &grid, int row, int col);
// Whether a refused entry holds the cell for the rest of the key or click that ended it.
bool isHeld(const qe::widgets::Grid &grid, int row, int col);

} // namespace frame
