#pragma once

#include <QColor>
#include <QDate>
#include <QStringList>

#include <optional>

// What the grid knows of a column and of a single cell: how its text is typed and checked,
// whether it is locked, and how it looks. A cell's own description, where it has one,
// replaces its column's.
namespace qe::widgets {

// A time cell takes a time of day from 00:00:00 to 23:59:59, typed with ':' between hour,
// minute and second, and keeps it as HH:mm (HH:mm:ss where it has seconds).
enum class GridCellType { Edit, Static, Integer, Float, Date, Time, CheckBox, ComboBox, Button };

// The decimals of a number cell that keeps a figure with the decimals typed, shown in its
// general form (0.125 stays 0.125, 5 shows 5).
constexpr int decimalsAsTyped = -1;

struct GridCellFormat {
    GridCellType type = GridCellType::Edit;
    // The windows' designs allow 60 characters in a text cell (or a list cell that takes typed
    // text) unless they say otherwise; the editor takes no more while typing.
    int maxLength = 60;
    bool lettersAndDigitsOnly = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double minimum = -99999999999.0;
    double maximum = 99999999999.0;
    int decimals = 2; // or decimalsAsTyped
    QStringList items;
    bool listEditable = false; // a drop-down cell that also takes typed text
    QString buttonText;
    bool emptyDateShown = false; // the empty date shows as 1899-12-30 rather than blank
    // A date that carries a time of day shows it after the date, the empty date its bare time
    // (midnight's text); otherwise the date alone.
    bool timeOfDayShown = false;
    // The dates a date cell takes, from the first to the last; none given: any date.
    QDate firstDate;
    QDate lastDate;
    // The same text typed over again is a change too (a status word that stamps each time it
    // is typed); otherwise only a different text is.
    bool retypingChanges = false;

    bool operator==(const GridCellFormat &) const = default;
};

struct GridLooks {
    std::optional<QColor> backColor;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<int> pointSize;
    // The edges (Qt::Edges) the cell draws a solid line on, in the button-text colour.
    std::optional<int> borders;

    bool isEmpty() const { return !backColor && !bold && !italic && !pointSize && !borders; }
    bool operator==(const GridLooks &) const = default;
};

struct GridColumn {
    QString header;
    double width = 9.0; // in characters of the grid's font, as the windows' designs give it
    bool hidden = false;
    bool locked = false;
    GridCellFormat format;
    GridLooks looks;
};

struct GridCell {
    std::optional<GridCellFormat> format;
    std::optional<bool> locked;
    GridLooks looks;

    bool isEmpty() const { return !format && !locked && looks.isEmpty(); }
};

// The text a typed entry is kept as, or nothing when the cell's format refuses it.
std::optional<QString> acceptedText(const GridCellFormat &format, const QString &typed);

// The text a value written by the program shows in a cell of the format: numbers with the
// cell's decimals, dates as yyyy-MM-dd (the empty date 1899-12-30 blank), a tick as "1".
QString cellText(const GridCellFormat &format, const QVariant &value);
// The same text appended to a row being written, without a string of its own on the way.
void appendCellText(QString &to, const GridCellFormat &format, const QVariant &value);

} // namespace qe::widgets
