/*
 * Shows the numbered lines of one document in an editable grid and keeps them in a table that a
 * declaration describes: its columns, its key column and its line-number column. Each grid row
 * carries the stored number of its line as its row key, and a row without one counts as not stored
 * yet. load() fills both text and keys, save() writes the rows back by those keys, and saved()
 * hands new numbers to the grid. save() has to run inside the caller's transaction, with saved()
 * called only once that has committed. Deleting a line may go to the database at once, without
 * waiting for a save.
 */
#include "LineList.h"

#include "app/frame/FunctionWindow.h"
#include "app/frame/NumericText.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace crmapp {

using namespace Qt::StringLiterals;

namespace {

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

} // namespace

QString numberText(double value)
{
    return qe::numberText(value);
}

// The header is read as UTF-8 because captions are Chinese, while the column name goes into SQL
// text and is plain Latin-1.
LineColumn lineColumn(const char *header, double width, const char *column,
                      LineColumn::Stored stored, int most)
{
    LineColumn c;
    c.design.header = QString::fromUtf8(header);
    c.design.width = width;
    c.design.format.maxLength = most;
    c.column = QString::fromLatin1(column);
    c.stored = stored;
    return c;
}

// The range bounds what the grid cell accepts; save() parses the cell's text on its own and stores
// null when that gives no date.
LineColumn dateColumn(const char *header, double width, const char *column)
{
    LineColumn c = lineColumn(header, width, column, LineColumn::Date);
    c.design.format.type = qe::widgets::GridCellType::Date;
    c.design.format.firstDate = QDate(1990, 1, 1);
    c.design.format.lastDate = QDate(2100, 12, 31);
    return c;
}

// The add button takes its caption from m_list, so m_list must be declared before m_add in the
// class. The key is a function asked anew at each load, save and delete, so the list follows the
// document its owner currently shows.
LineList::LineList(LineListDeclaration declaration, Key key, QWidget *parent)
    : QWidget(parent), m_list(std::move(declaration)), m_key(std::move(key)),
      m_grid(new qe::widgets::Grid(this)), m_add(new QPushButton(m_list.addCaption, this)),
      m_delete(new QPushButton(u"删除"_s, this))
{
    m_grid->setObjectName(m_list.gridName);
    m_add->setObjectName(m_list.addName);
    // A list whose lines come from elsewhere has no add button of its own.
    m_add->setVisible(!m_list.addName.isEmpty());
    m_delete->setObjectName(m_list.deleteName);
    m_grid->setMaxCols(int(m_list.columns.size()));
    // Grid columns count from 1 and the declaration from 0: grid column 1 is columns[0]. The same
    // shift recurs in load() and save().
    for (int col = 1; col <= m_list.columns.size(); ++col)
        m_grid->setColumn(col, m_list.columns[col - 1].design);
    m_grid->setMaxRows(0);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*m_grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    layout->addLayout(buttons);
    shell::connectTrapped(m_add, &QPushButton::clicked, this, [this] { addClick(); });
    shell::connectTrapped(m_delete, &QPushButton::clicked, this, [this] { deleteClick(); });
}

// The buttons follow editing alone: a list that is edited but not typed into still adds and
// deletes lines, though its cells take no input.
void LineList::setEditing(bool editing, bool typedInto)
{
    using Mode = qe::widgets::Grid::OperationMode;
    m_grid->setOperationMode(editing && typedInto ? Mode::Normal : Mode::ExtendedSelection);
    m_add->setEnabled(editing);
    m_delete->setEnabled(editing);
}

void LineList::addClick()
{
    // The header row of an empty list holds its captions, so the first line always comes.
    const int last = m_grid->maxRows();
    // The cursor moves before the checks, so a check that fails leaves the user on the line that
    // has to be completed.
    if (m_list.addFromLastLine && last > 0)
        m_grid->setActiveCell(last, std::max(m_grid->activeCol(), 1));
    for (const LineCheck &check : std::as_const(m_list.addChecks)) {
        if (m_grid->text(last, check.column).isEmpty()) {
            qe::ui::msgBox(check.message, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            m_grid->setFocus();
            return;
        }
    }
    m_grid->setMaxRows(last + 1);
    if (newLine)
        newLine(last + 1);
}

void LineList::deleteClick()
{
    const int row = m_grid->activeRow();
    if (row < 1 || row > m_grid->maxRows())
        return;
    const QString key = m_key().trimmed();
    // A document without a key has nothing stored, and a list replaced on save rewrites its lines
    // then anyway. In both cases the row leaves the grid without a question or a statement.
    if (!key.isEmpty() && !m_list.replacedOnSave) {
        if (qe::ui::msgBox(
                u"您确实需要删除%1的记录吗？"_s.arg(m_grid->text(row, m_list.namedColumn)),
                qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                qe::ui::programTitle()) != qe::ui::Answer::Ok)
            return;
        // The stored line the row shows goes, and no other; the later stored lines move up
        // one number with the list, all of it or nothing, and their rows carry their new
        // numbers.
        const QVariant line = m_grid->rowKey(row);
        if (line.isValid()) {
            if (qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                    run(u"delete from %1 where %2 = ? and %3 = ?"_s.arg(
                            m_list.table, m_list.keyColumn, m_list.lineColumn),
                        {key, line});
                    run(u"update %1 set %3 = %3 - 1 where %2 = ? and %3 > ? order by %3"_s.arg(
                            m_list.table, m_list.keyColumn, m_list.lineColumn),
                        {key, line});
                    return 1;
                }) != 1)
                return;
            // Keys are compared, not row positions, and rows not stored yet are skipped. Without
            // this step the next save would write the later rows under their old numbers.
            for (int r = 1; r <= m_grid->maxRows(); ++r)
                if (const QVariant k = m_grid->rowKey(r);
                    k.isValid() && k.toLongLong() > line.toLongLong())
                    m_grid->setRowKey(r, k.toLongLong() - 1);
        }
    }
    m_grid->deleteRow(row);
}

void LineList::load()
{
    m_grid->setMaxRows(0);
    QStringList columns;
    for (const LineColumn &c : std::as_const(m_list.columns))
        columns.append(c.column);
    // The line number is selected last, so its index equals the number of declared columns: with
    // four columns they are values 0 to 3 and the number is value 4.
    columns.append(m_list.lineColumn);
    qe::db::Cursor rows =
        run(u"select %1 from %2 where %3 = ? order by %4"_s.arg(
                columns.join(u", "_s), m_list.table, m_list.keyColumn, m_list.lineColumn),
            {m_key().trimmed()});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        m_grid->setRowKey(row, rows.value(int(m_list.columns.size())).toLongLong());
        for (int col = 1; col <= m_list.columns.size(); ++col) {
            const QVariant value = rows.value(col - 1);
            const LineColumn::Stored stored = m_list.columns[col - 1].stored;
            m_grid->setText(row, col,
                            value.isNull()               ? QString()
                            : stored == LineColumn::Date ? value.toDate().toString(u"yyyy-MM-dd"_s)
                            : stored == LineColumn::Number ? numberText(value.toDouble())
                                                           : value.toString());
        }
    }
}

// The numbers given here are only noted in m_written, not set in the grid: after a rollback the
// rows would otherwise carry numbers of lines that were never stored.
void LineList::save()
{
    m_written.clear();
    const QString key = m_key().trimmed();
    QStringList columns = {m_list.keyColumn, m_list.lineColumn};
    QStringList updates;
    for (const LineColumn &c : std::as_const(m_list.columns)) {
        columns.append(c.column);
        // A date cell that is no date keeps the date the line had.
        updates.append(
            (c.stored == LineColumn::Date ? u"%1 = ifnull(values(%1), %1)"_s : u"%1 = values(%1)"_s)
                .arg(c.column));
    }
    // The placeholders follow the order of columns: key, line number, then the declared columns.
    // The values bound for each row must keep that order.
    const QString upsert = u"insert into %1 (%2) values (%3) on duplicate key update %4"_s.arg(
        m_list.table, columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s),
        updates.join(u", "_s));
    if (m_list.replacedOnSave)
        run(u"delete from %1 where %2 = ?"_s.arg(m_list.table, m_list.keyColumn), {key});
    // A new line takes the number after the document's highest, read under the save's lock,
    // so a line another workstation stored meanwhile is never written over.
    qlonglong highest = -1;
    // The highest number is read once, at the first new line, and counted on in memory: with 5
    // stored, two new lines become 6 and 7. A document without lines gives 0, so its first is 1;
    // -1 means not read yet.
    const auto nextLine = [&] {
        if (highest < 0) {
            qe::db::Cursor largest =
                run(u"select coalesce(max(%1), 0) from %2 where %3 = ? for update"_s.arg(
                        m_list.lineColumn, m_list.table, m_list.keyColumn),
                    {key});
            largest.next();
            highest = largest.value(0).toLongLong();
        }
        return ++highest;
    };
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        // The first row with an empty first cell ends the save, so rows below it are not written
        // even when filled.
        if (m_list.stopsAtEmptyFirst && m_grid->text(row, 1).isEmpty())
            break;
        const QVariant stored = m_grid->rowKey(row);
        // A replaced list is numbered by row, which closes gaps. Otherwise a stored line keeps its
        // number and only a row without a key takes a new one.
        const qlonglong line = m_list.replacedOnSave ? row
                               : stored.isValid()    ? stored.toLongLong()
                                                     : nextLine();
        QVariantList values = {key, line};
        for (int col = 1; col <= m_list.columns.size(); ++col) {
            const QString text = m_grid->text(row, col);
            switch (m_list.columns[col - 1].stored) {
            case LineColumn::Text:
                values.append(text);
                break;
            case LineColumn::Trimmed:
                values.append(text.trimmed());
                break;
            case LineColumn::Number:
                values.append(frame::numericValue(text));
                break;
            case LineColumn::Date: {
                // A cell that is no date leaves the line without one.
                const std::optional<QDate> date = frame::dateValue(text);
                values.append(date ? QVariant(*date) : QVariant());
                break;
            }
            }
        }
        // A value too long becomes the list's own message if it has one; other errors pass on
        // unchanged. Either way the exception ends the save at this row.
        try {
            run(upsert, values);
        } catch (const qe::db::DbError &e) {
            if (!e.isValueTooLong() || m_list.valueTooLong.isEmpty())
                throw;
            throw qe::ui::StepFailed(m_list.valueTooLong);
        }
        m_written.append({row, line});
    }
}

// Without these keys the next save would take the same rows for new lines and insert them again.
// The pairs hold row positions, so rows must not be added or removed above them between save() and
// this call.
void LineList::saved()
{
    for (const auto &[row, line] : std::as_const(m_written))
        m_grid->setRowKey(row, line);
    m_written.clear();
}

} // namespace crmapp
