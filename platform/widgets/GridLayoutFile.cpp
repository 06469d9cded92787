/*
 * Turns a grid model into JSON and back. Saving walks the model through small functions that build
 * the objects for formats, looks and columns; loading runs their counterparts, which throw
 * Unreadable on input they refuse. What they read gathers in a Contents, and the model is changed
 * once that is complete. The load then goes columns, rows, cells, because the model passes over a
 * column or cell outside its current size.
 */
#include "GridLayoutFile.h"

#include "GridModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <array>

namespace qe::widgets {

namespace {

const QString formatName = QStringLiteral("QuennickGrid");
// The highest version the loader takes: a file saying 2 is refused, one saying 1 or giving no
// version is read.
constexpr int formatVersion = 1;

struct TypeName {
    GridCellType type;
    const char16_t *name;
};
// These names are stored in the files, so changing one makes files with the old name unreadable. A
// type missing from the table would be saved under an empty name, which typeOf refuses.
constexpr std::array typeNames = {
    TypeName{GridCellType::Edit, u"text"},         TypeName{GridCellType::Static, u"static"},
    TypeName{GridCellType::Integer, u"integer"},   TypeName{GridCellType::Float, u"decimal"},
    TypeName{GridCellType::Date, u"date"},         TypeName{GridCellType::Time, u"time"},
    TypeName{GridCellType::CheckBox, u"checkbox"}, TypeName{GridCellType::ComboBox, u"list"},
    TypeName{GridCellType::Button, u"button"},
};

// A file that does not say what it is, or says it wrongly, is refused as a whole.
struct Unreadable {};

QString typeName(GridCellType type)
{
    for (const TypeName &t : typeNames)
        if (t.type == type)
            return QString::fromUtf16(t.name);
    return {};
}

// A missing type arrives as an empty string, matches nothing and refuses the file, while the other
// keys of a format fall back to a default.
GridCellType typeOf(const QString &name)
{
    for (const TypeName &t : typeNames)
        if (name == QStringView(t.name))
            return t.type;
    throw Unreadable{};
}

QJsonObject formatObject(const GridCellFormat &f)
{
    QJsonObject o{{QStringLiteral("type"), typeName(f.type)},
                  {QStringLiteral("maxLength"), f.maxLength},
                  {QStringLiteral("lettersAndDigitsOnly"), f.lettersAndDigitsOnly},
                  {QStringLiteral("alignment"), int(f.alignment)},
                  {QStringLiteral("minimum"), f.minimum},
                  {QStringLiteral("maximum"), f.maximum},
                  {QStringLiteral("decimals"), f.decimals}};
    // From here on a key is written only where the value differs from the default, and formatFrom
    // reads an absent key as that default.
    if (!f.items.isEmpty())
        o.insert(u"items", QJsonArray::fromStringList(f.items));
    if (f.listEditable)
        o.insert(u"listEditable", true);
    if (!f.buttonText.isEmpty())
        o.insert(u"buttonText", f.buttonText);
    if (f.emptyDateShown)
        o.insert(u"emptyDateShown", true);
    if (f.retypingChanges)
        o.insert(u"retypingChanges", true);
    if (f.firstDate.isValid())
        o.insert(u"firstDate", f.firstDate.toString(Qt::ISODate));
    if (f.lastDate.isValid())
        o.insert(u"lastDate", f.lastDate.toString(Qt::ISODate));
    return o;
}

GridCellFormat formatFrom(const QJsonValue &value)
{
    // An absent format is not an object either, so a column without one refuses the file; a cell's
    // format is asked for only when its key is there.
    if (!value.isObject())
        throw Unreadable{};
    const QJsonObject o = value.toObject();
    const GridCellFormat defaults;
    GridCellFormat f;
    f.type = typeOf(o.value(u"type").toString());
    f.maxLength = o.value(u"maxLength").toInt(defaults.maxLength);
    f.lettersAndDigitsOnly = o.value(u"lettersAndDigitsOnly").toBool();
    f.alignment = Qt::Alignment(o.value(u"alignment").toInt(int(defaults.alignment)));
    f.minimum = o.value(u"minimum").toDouble(defaults.minimum);
    f.maximum = o.value(u"maximum").toDouble(defaults.maximum);
    f.decimals = o.value(u"decimals").toInt(defaults.decimals);
    for (const QJsonValue &item : o.value(u"items").toArray())
        f.items << item.toString();
    f.listEditable = o.value(u"listEditable").toBool();
    f.buttonText = o.value(u"buttonText").toString();
    f.emptyDateShown = o.value(u"emptyDateShown").toBool();
    f.retypingChanges = o.value(u"retypingChanges").toBool();
    // An absent bound gives an empty string, which parses to an invalid QDate, the same as no
    // bound.
    f.firstDate = QDate::fromString(o.value(u"firstDate").toString(), Qt::ISODate);
    f.lastDate = QDate::fromString(o.value(u"lastDate").toString(), Qt::ISODate);
    return f;
}

QJsonObject looksObject(const GridLooks &looks)
{
    QJsonObject o;
    // An unset look writes no key, so unset and false stay apart: a cell with bold false overrules
    // a bold column, one without the key follows it.
    if (looks.backColor)
        o.insert(u"backColor", looks.backColor->name(QColor::HexArgb));
    if (looks.bold)
        o.insert(u"bold", *looks.bold);
    if (looks.italic)
        o.insert(u"italic", *looks.italic);
    return o;
}

GridLooks looksFrom(const QJsonObject &o)
{
    GridLooks looks;
    if (o.contains(u"backColor")) {
        const QColor color = QColor::fromString(o.value(u"backColor").toString());
        if (!color.isValid())
            throw Unreadable{};
        looks.backColor = color;
    }
    if (o.contains(u"bold"))
        looks.bold = o.value(u"bold").toBool();
    if (o.contains(u"italic"))
        looks.italic = o.value(u"italic").toBool();
    return looks;
}

QJsonObject columnObject(const GridColumn &c)
{
    QJsonObject o{{QStringLiteral("header"), c.header},
                  {QStringLiteral("width"), c.width},
                  {QStringLiteral("hidden"), c.hidden},
                  {QStringLiteral("locked"), c.locked},
                  {QStringLiteral("format"), formatObject(c.format)}};
    if (!c.looks.isEmpty())
        o.insert(u"looks", looksObject(c.looks));
    return o;
}

GridColumn columnFrom(const QJsonValue &value)
{
    if (!value.isObject())
        throw Unreadable{};
    const QJsonObject o = value.toObject();
    GridColumn c;
    c.header = o.value(u"header").toString();
    c.width = o.value(u"width").toDouble(c.width);
    c.hidden = o.value(u"hidden").toBool();
    c.locked = o.value(u"locked").toBool();
    c.format = formatFrom(o.value(u"format"));
    c.looks = looksFrom(o.value(u"looks").toObject());
    return c;
}

// A cell's own description with its place as the model counts it: row 0 is the header row, columns
// start at 1.
struct CellEntry {
    int row = 0;
    int col = 0;
    GridCell cell;
};

// Everything a file holds, read before any of it reaches the grid.
struct Contents {
    // hasLayout and hasRows tell an absent section, which leaves that part of the grid alone, from
    // an empty one, which empties it.
    bool hasLayout = false;
    std::optional<GridColumn> rowHeaders;
    QList<GridColumn> columns;
    QList<CellEntry> cells;
    bool hasRows = false;
    QList<QStringList> rows;
};

Contents contentsOf(const QJsonObject &root)
{
    if (root.value(u"format").toString() != formatName ||
        root.value(u"version").toInt() > formatVersion)
        throw Unreadable{};
    Contents contents;
    if (root.contains(u"columns")) {
        contents.hasLayout = true;
        for (const QJsonValue &column : root.value(u"columns").toArray())
            contents.columns << columnFrom(column);
        if (root.contains(u"rowHeaders"))
            contents.rowHeaders = columnFrom(root.value(u"rowHeaders"));
        for (const QJsonValue &value : root.value(u"cells").toArray()) {
            const QJsonObject o = value.toObject();
            CellEntry entry{o.value(u"row").toInt(-1), o.value(u"col").toInt(-1), {}};
            // The columns are read first because their count bounds col: with 4 columns, col 5
            // refuses the file. A missing row or col has become -1 and is refused too. A row has
            // no upper bound here; setCell passes over one the grid lacks.
            if (entry.row < 0 || entry.col < 1 || entry.col > contents.columns.size())
                throw Unreadable{};
            if (o.contains(u"format"))
                entry.cell.format = formatFrom(o.value(u"format"));
            if (o.contains(u"locked"))
                entry.cell.locked = o.value(u"locked").toBool();
            entry.cell.looks = looksFrom(o.value(u"looks").toObject());
            contents.cells << entry;
        }
    }
    if (root.contains(u"rows")) {
        contents.hasRows = true;
        for (const QJsonValue &row : root.value(u"rows").toArray()) {
            if (!row.isArray())
                throw Unreadable{};
            QStringList texts;
            // A value that is not a string becomes an empty text, so the texts after it keep their
            // columns.
            for (const QJsonValue &text : row.toArray())
                texts << text.toString();
            contents.rows << texts;
        }
    }
    return contents;
}

} // namespace

// With dataOnly the columns and cells are left out, and loading such a file keeps the grid's own
// columns.
bool GridLayoutFile::save(const GridModel &model, const QString &path, bool dataOnly)
{
    QJsonObject root{{QStringLiteral("format"), formatName},
                     {QStringLiteral("version"), formatVersion}};
    if (!dataOnly) {
        QJsonArray columns;
        QJsonArray cells;
        for (int col = 1; col <= model.maxCols(); ++col) {
            columns << columnObject(model.column(col));
            // Row 0 is included because header cells can have looks of their own.
            for (int row = 0; row <= model.maxRows(); ++row) {
                const GridCell cell = model.cell(row, col);
                if (cell.isEmpty())
                    continue;
                QJsonObject o{{QStringLiteral("row"), row}, {QStringLiteral("col"), col}};
                if (cell.format)
                    o.insert(u"format", formatObject(*cell.format));
                if (cell.locked)
                    o.insert(u"locked", *cell.locked);
                if (!cell.looks.isEmpty())
                    o.insert(u"looks", looksObject(cell.looks));
                cells << o;
            }
        }
        root.insert(u"columns", columns);
        root.insert(u"cells", cells);
        // The row headers with the top-left corner, once anything was set on them.
        const GridColumn &rowHeaders = model.rowHeaderColumn();
        if (!rowHeaders.header.isEmpty() || rowHeaders.hidden || !rowHeaders.looks.isEmpty())
            root.insert(u"rowHeaders", columnObject(rowHeaders));
    }
    QJsonArray rows;
    // The stored texts are written, not the shown ones: an empty date that the grid shows blank
    // goes out as 1899-12-30.
    for (int row = 1; row <= model.maxRows(); ++row) {
        QJsonArray texts;
        for (int col = 1; col <= model.maxCols(); ++col)
            texts << model.text(row, col);
        rows << texts;
    }
    root.insert(u"rows", rows);

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed save leaves
    // an earlier file whole. Commit also answers false after a failed write, so write's own result
    // need not be checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson());
    return file.commit();
}

bool GridLayoutFile::load(GridModel &model, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    Contents contents;
    try {
        contents = contentsOf(document.object());
    } catch (const Unreadable &) {
        return false;
    }
    if (contents.hasLayout) {
        // A grid of 8 columns that loads 5 loses the last 3 here, with their texts and cell
        // descriptions.
        model.setMaxCols(int(contents.columns.size()));
        for (int col = 1; col <= model.maxCols(); ++col)
            model.setColumn(col, contents.columns.at(col - 1));
        if (contents.rowHeaders)
            model.setRowHeaderColumn(*contents.rowHeaders);
    }
    if (contents.hasRows) {
        // Going through 0 clears the old texts, row keys, row header texts and the descriptions of
        // cells below the header. Without it, a short row in the file would leave old texts
        // standing in the columns it does not reach.
        model.setMaxRows(0);
        model.setMaxRows(int(contents.rows.size()));
        // Texts go in as they are, without a check against the format; those past the last column
        // are ignored.
        for (int row = 1; row <= model.maxRows(); ++row)
            for (int col = 1;
                 col <= std::min(model.maxCols(), int(contents.rows.at(row - 1).size())); ++col)
                model.setText(row, col, contents.rows.at(row - 1).at(col - 1));
    }
    // This comes last because setMaxRows(0) above would drop these descriptions again, and setCell
    // needs their rows to exist.
    for (const CellEntry &entry : contents.cells)
        model.setCell(entry.row, entry.col, entry.cell);
    return true;
}

} // namespace qe::widgets
