/*
 * Keeps the log of a service call in the table its declaration names, one numbered entry per grid
 * row. addClick inserts an entry as soon as the button is pressed, and later typing in its cells
 * is stored by writeBack, not collected for a separate save. Each row carries its entry's f_line
 * as row key, set by load or addClick, and writeBack finds the entry by it. Both ways of adding,
 * addClick and storeFirstEntry, first ask refused and then share newEntry and store.
 */
#include "CallLog.h"

#include "app/frame/FunctionWindow.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"

#include <QDateTime>
#include <QPushButton>
#include <QVBoxLayout>

namespace crmapp {

using namespace Qt::StringLiterals;

namespace {

// Serves both ways of counting: grid columns 1 to 3 are stamped and column 4 is the first open
// one, while in a text list, counted from 0, index 3 is that same column.
constexpr int Stamped = 3; // when, who and which department

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

} // namespace

CallLog::CallLog(CallLogDeclaration declaration, Key key, Closed closed, QWidget *parent)
    : QWidget(parent), m_log(std::move(declaration)), m_key(std::move(key)),
      m_closed(std::move(closed)), m_grid(new qe::widgets::Grid(this)),
      m_add(new QPushButton(u"添加"_s, this))
{
    m_grid->setObjectName(m_log.gridName);
    m_add->setObjectName(m_log.addName);
    QList<LineColumn> columns = {lineColumn("日期时间", 14, "f_dtime"),
                                 lineColumn("操作员", 8, "f_userid"),
                                 lineColumn("部门网点", 8, "f_department")};
    columns.append(m_log.columns);
    // The joined list replaces the declared one, so from here on grid column col is
    // m_log.columns[col - 1], stamped columns included.
    m_log.columns = columns;
    m_grid->setMaxCols(int(columns.size()));
    for (int col = 1; col <= columns.size(); ++col) {
        qe::widgets::GridColumn design = columns[col - 1].design;
        design.locked = col <= Stamped;
        m_grid->setColumn(col, design);
    }
    m_grid->setMaxRows(0);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*m_grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    shell::connectTrapped(m_add, &QPushButton::clicked, this, [this] { addClick(); });
    // The column of the change is dropped, since writeBack stores all the open cells of the row.
    shell::connectTrapped(m_grid, &qe::widgets::Grid::changed, this,
                          [this](int, int row) { writeBack(row); });
}

void CallLog::load()
{
    const QString key = m_key().trimmed();
    // Leaves the rows shown as they are when the call has no number.
    if (key.isEmpty())
        return;
    m_grid->setMaxRows(0);
    QStringList columns;
    for (const LineColumn &c : std::as_const(m_log.columns))
        columns.append(c.column);
    // Selected after the columns shown, so its index equals their count: with three stamped and
    // two declared columns, values 0 to 4 fill the cells and value 5 is the line.
    columns.append(u"f_line"_s);
    qe::db::Cursor rows = run(u"select %1 from %2 where f_callid = ? order by f_line"_s.arg(
                                  columns.join(u", "_s), m_log.table),
                              {key});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        m_grid->setRowKey(row, rows.value(int(m_log.columns.size())).toLongLong());
        for (int col = 1; col <= m_log.columns.size(); ++col) {
            const QVariant value = rows.value(col - 1);
            m_grid->setText(row, col,
                            col == 1 ? value.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s)
                            : m_log.columns[col - 1].stored == LineColumn::Number
                                ? numberText(value.toDouble())
                                : value.toString());
            // Entries read from the table are closed to typing, the declared columns too; only one
            // added afterwards can be edited.
            m_grid->setCellLocked(row, col, true);
        }
    }
}

bool CallLog::refused() const
{
    // The closed test runs only when there is a number. In the refusing case the user has already
    // been told when true is returned, so callers just stop.
    if (!m_key().trimmed().isEmpty() && !m_closed())
        return false;
    qe::ui::msgBox(u"服务编码为空或者单据已经结案"_s, qe::ui::Buttons::Ok,
                   qe::ui::Icon::Information);
    return true;
}

QStringList CallLog::newEntry(int line, const QDateTime &now) const
{
    const shell::Session &session = shell::Session::current();
    QStringList texts(m_log.columns.size());
    texts[0] = now.toString(u"yyyy-MM-dd hh:mm:ss"_s);
    texts[1] = session.userId;
    texts[2] = session.departmentId;
    // The preset text goes into the first declared column, so a declaration with firstEntry needs
    // at least one column of its own.
    if (line == 1 && !m_log.firstEntry.isEmpty())
        texts[Stamped] = m_log.firstEntry;
    return texts;
}

qlonglong CallLog::store(const QDateTime &now, const QStringList &texts)
{
    // The line is a placeholder at index 1, set anew on each attempt below. The texts follow from
    // index 2 in grid order.
    QStringList columns = {u"f_callid"_s, u"f_line"_s};
    QVariantList values = {m_key().trimmed(), 0};
    for (int col = 1; col <= m_log.columns.size(); ++col) {
        columns.append(m_log.columns[col - 1].column);
        const QString &text = texts[col - 1];
        // The time is stored from now itself, not from its text; number columns are converted and
        // the rest go in as text.
        values.append(col == 1 ? QVariant(now)
                      : m_log.columns[col - 1].stored == LineColumn::Number
                          ? QVariant(frame::numericValue(text))
                          : QVariant(text));
    }
    const QString insert = u"insert into %1 (%2) values (%3)"_s.arg(
        m_log.table, columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s));
    // The line after the call's highest; a line another workstation took meanwhile is passed
    // for the next, never written over.
    for (int attempt = 1;; ++attempt) {
        // Inside a MySQL transaction a plain select may repeat its earlier snapshot and return the
        // same highest line again; the locking read used from the second attempt sees committed
        // rows. If the highest was 4 and another station took 5, the retry finds 5 and tries 6.
        qe::db::Cursor largest =
            run(u"select coalesce(max(f_line), 0) from %1 where f_callid = ?%2"_s.arg(
                    m_log.table, attempt > 1 ? u" lock in share mode"_s : QString()),
                {values[0]});
        largest.next();
        const qlonglong line = largest.value(0).toLongLong() + 1;
        values[1] = line;
        try {
            run(insert, values);
            return line;
        } catch (const qe::db::DbError &e) {
            // Only a duplicate key is tried again, and the fifth one in a row is passed on like
            // other errors.
            if (!e.isDuplicateKey() || attempt == 5)
                throw;
        }
    }
}

void CallLog::addClick()
{
    if (refused())
        return;
    // Only the entry added last stays open for typing.
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        for (int col = Stamped + 1; col <= m_log.columns.size(); ++col)
            m_grid->setCellLocked(row, col, true);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    const int row = m_grid->maxRows() + 1;
    // One server time serves both the cell and the stored value.
    const QDateTime now = shell::GetServerTime().toDateTime();
    const QStringList texts = newEntry(row, now);
    m_grid->setMaxRows(row);
    for (int col = 1; col <= texts.size(); ++col)
        m_grid->setText(row, col, texts[col - 1]);
    // A row whose entry could not be stored carries no line: a later change of it says so.
    m_grid->setRowKey(row, store(now, texts));
    m_grid->setActiveCell(row, Stamped + 1);
}

bool CallLog::storeFirstEntry()
{
    if (refused())
        return false;
    // Passing 1 asks for the preset text only; store still picks the line after the highest. The
    // grid is not touched, so the entry appears with the next load.
    const QDateTime now = shell::GetServerTime().toDateTime();
    store(now, newEntry(1, now));
    return true;
}

void CallLog::writeBack(int row)
{
    QStringList sets;
    QVariantList values;
    // Starts after the stamped columns, so time, user and department stay as they were when the
    // entry was added.
    for (int col = Stamped + 1; col <= m_log.columns.size(); ++col) {
        sets.append(u"%1 = ?"_s.arg(m_log.columns[col - 1].column));
        const QString text = m_grid->text(row, col);
        values.append(m_log.columns[col - 1].stored == LineColumn::Number
                          ? QVariant(frame::numericValue(text))
                          : QVariant(text));
    }
    const QString key = m_key().trimmed();
    // The entry the row shows, by the line it carries; a row without one has none behind it.
    const QVariant line = m_grid->rowKey(row);
    if (!line.isValid())
        throw qe::ui::StepFailed(u"该行记录不存在，修改没有保存"_s);
    // The where clause's values come after those of the set list, matching the order of the
    // placeholders.
    values.append({key, line});
    const qe::db::Cursor written =
        run(u"update %1 set %2 where f_callid = ? and f_line = ?"_s.arg(m_log.table,
                                                                        sets.join(u", "_s)),
            values);
    // A row with no entry behind it (its add failed, or it went meanwhile) stores nothing,
    // and says so; an entry left as it was is no failure.
    if (written.numRowsAffected() == 0 &&
        !run(u"select 1 from %1 where f_callid = ? and f_line = ?"_s.arg(m_log.table), {key, line})
             .next())
        throw qe::ui::StepFailed(u"该行记录不存在，修改没有保存"_s);
}

} // namespace crmapp
