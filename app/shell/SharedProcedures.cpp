/*
 * Gives windows their common helpers: clearing, locking and centring forms, waiting for a program,
 * reading the server clock, and finding or checking document numbers. The form helpers walk a
 * window's child widgets and keep their marks as properties on the widgets, so a mark set once
 * holds for later calls. The number helpers check table and column names before putting them into
 * SQL. Those that propose a number turn a database error into 0; those that look for stored rows
 * let it reach the caller, whose transaction holds their locks.
 */
#include "SharedProcedures.h"
#include "StoredLines.h"

#include "platform/db/Trap.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/ServerClock.h"
#include "platform/runtime/Kinds.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/ListChoice.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>

namespace shell {

QString GetLocalIP()
{
    QString last;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            last = address.toString();
    }
    return last;
}

namespace {

// The mark of a list chosen from that keeps its entry through ClearForm.
constexpr char KeepsChoice[] = "qe_keepsChoiceThroughClear";
// The mark of a text box that no unlocking makes writable.
constexpr char KeepsLocked[] = "qe_keepsLocked";

qe::OleDate serverClockOrEmpty(qe::OleDate (*read)())
{
    try {
        return read();
    } catch (const qe::db::DbError &e) {
        if (!qe::db::toldServerLost(e))
            qe::ui::msgBox(e.text());
        return qe::OleDate();
    }
}

// Text boxes and lists of a window, with how each is made read-only.
void forEachField(QWidget &window, bool withDates, const std::function<void(QWidget &)> &apply)
{
    // The search goes through all levels, so it also yields the line edits held inside editable
    // lists and date fields; the callbacks have to recognise those by their parent.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            apply(*w);
        else if (withDates && qobject_cast<QDateTimeEdit *>(w))
            apply(*w);
    }
}

void setReadOnly(QWidget &field, bool locked)
{
    // The mark outranks the request: unlocking a marked field gives false || true, so it stays
    // read-only. An unmarked field has no such property, which reads as false.
    locked = locked || field.property(KeepsLocked).toBool();
    if (auto *line = qobject_cast<QLineEdit *>(&field)) {
        // The line edit inside an editable list is handled with its list.
        if (!qobject_cast<QComboBox *>(line->parentWidget()))
            line->setReadOnly(locked);
    } else if (auto *text = qobject_cast<QTextEdit *>(&field)) {
        text->setReadOnly(locked);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(&field)) {
        plain->setReadOnly(locked);
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(&field)) {
        spin->setReadOnly(locked);
    } else if (auto *list = qobject_cast<QComboBox *>(&field)) {
        // A list has no read-only state of its own: a locked list neither opens nor takes
        // typed text, and still shows its entry in full.
        list->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
        // Without focus, the arrow keys cannot change the entry of a locked list. Unlocked, it
        // takes focus by Tab or click but not by the wheel.
        list->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
        // The inner line edit was passed over above as a field of its own, so it has to follow its
        // list here.
        if (list->lineEdit())
            list->lineEdit()->setReadOnly(locked);
    }
}

} // namespace

qe::OleDate GetServerTime()
{
    return serverClockOrEmpty(&qe::db::GetServerTime);
}

qe::OleDate GetServerDate()
{
    return serverClockOrEmpty(&qe::db::GetServerDate);
}

void ClearForm(QWidget &window)
{
    forEachField(window, false, [](QWidget &field) {
        if (auto *line = qobject_cast<QLineEdit *>(&field)) {
            // The line inside a date field shows the field's date.
            if (!qobject_cast<QAbstractSpinBox *>(line->parentWidget()))
                line->clear();
        } else if (auto *list = qobject_cast<QComboBox *>(&field)) {
            if (list->isEditable() || !list->property(KeepsChoice).toBool()) {
                ClearChoice(*list);
                return;
            }
            qe::widgets::dropUnlisted(*list);
            // A list chosen from takes an empty text only as an entry of its own.
            for (int i = 0; i < list->count(); ++i)
                if (list->itemText(i).isEmpty()) {
                    list->setCurrentIndex(i);
                    break;
                }
        } else if (auto *text = qobject_cast<QTextEdit *>(&field)) {
            text->clear();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(&field)) {
            plain->clear();
        }
    });
}

void KeepChoiceThroughClear(QComboBox &list)
{
    list.setProperty(KeepsChoice, true);
}

void ClearChoice(QComboBox &list)
{
    // An editable list can hold typed text while its index is already -1; setting -1 again changes
    // nothing then, so the text is emptied separately below.
    list.setCurrentIndex(-1);
    qe::widgets::dropUnlisted(list);
    if (list.isEditable())
        list.setEditText(QString());
}

void SetFieldLocked(QWidget &field, bool locked)
{
    setReadOnly(field, locked);
}

void KeepLocked(QWidget &field)
{
    field.setProperty(KeepsLocked, true);
    setReadOnly(field, true);
}

void LockForm(QWidget &window)
{
    forEachField(window, false, [](QWidget &field) { setReadOnly(field, true); });
}

void UnlockForm(QWidget &window)
{
    forEachField(window, false, [](QWidget &field) { setReadOnly(field, false); });
}

void SetFormLocked(QWidget &window, bool locked)
{
    forEachField(window, true, [locked](QWidget &field) { setReadOnly(field, locked); });
}

void SetFroms(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen counts, panels included, and the window with its frame. On a 1920 by 1080
    // screen that starts at x 1920, y 0, an 800 by 600 frame goes to x 1920 + 560 = 2480 and y
    // 240.
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}

namespace {

// Recentres a watched top-level window on each resize. SetFroms only moves the window, so it does
// not ask for another resize, and the event is passed on for the window to handle.
class CentredOnResize : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            if (auto *window = qobject_cast<QWidget *>(watched); window && window->isWindow())
                SetFroms(*window);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void CentreOnEveryResize(QWidget &window)
{
    window.installEventFilter(new CentredOnResize(&window));
}

void RunAndWait(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return;
    // -1 waits without a time limit and blocks the calling thread. The wait is also needed because
    // the destructor of QProcess kills a process that is still running.
    process.waitForFinished(-1);
}

namespace {

// Refuses a table or column name that is not a plain identifier.
void requireIdentifiers(const QString &table, const QString &column)
{
    // Names cannot be bound as parameters and go into the SQL text itself, so they are checked
    // before a statement is built from them.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(table).hasMatch() || !identifier.match(column).hasMatch())
        throw qe::db::DbError(qe::db::DbError::BadStatement, table + QLatin1Char('.') + column);
}

// One figure of today's numbers in a document number column (the numbers beginning with the
// server's date); 0 when it is null and 0 on any error, without a message. The range and the
// figure are read in one statement, so both are of the same server date.
double todaysNumbers(const QString &table, const QString &column, const QString &figure)
{
    // When curdate()+0 is 20240315, the range is 20240315000 to 20240315999. The name check stands
    // inside the try, so a refused name also yields 0.
    try {
        requireIdentifiers(table, column);
        qe::db::Cursor q = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select %1 from %2 where %3 between (curdate()+0)*1000 "
                            "and (curdate()+0)*1000+999")
                 .arg(figure, table, column)});
        return q.next() && !q.isNull(0) ? qe::kinds::doubleFromDb(q.value(0)) : 0;
    } catch (const qe::db::DbError &) {
        return 0;
    }
}

} // namespace

double GetTodayMaxNo(const QString &table, const QString &column)
{
    return todaysNumbers(table, column, QStringLiteral("max(%1)").arg(column));
}

double GetTodayNextNo(const QString &table, const QString &column)
{
    // With 20240315007 as today's highest, the result is 20240315008. With none today max is null,
    // and coalesce gives 20240315000 + 1 = 20240315001. The number is only proposed, not reserved.
    return todaysNumbers(table, column,
                         QStringLiteral("coalesce(max(%1)+1, (curdate()+0)*1000+1)").arg(column));
}

double GetDaysNextNoAfter(const QString &table, const QString &column, const QString &dateColumn,
                          qe::OleDate day, double taken)
{
    // With 20240315004 as the day's highest and 20240315006 taken, the result is 20240315007. On a
    // day without documents max is null and counts as 0, so the result is the taken number plus
    // one.
    try {
        requireIdentifiers(table, column);
        requireIdentifiers(table, dateColumn);
        qe::db::Cursor q = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select greatest(coalesce(max(%1), 0), ?) + 1 from %2 where %3 = ? "
                            "for update")
                 .arg(column, table, dateColumn),
             {qe::db::exactNumber(taken), qe::kinds::dateToDb(day)}});
        return q.next() && !q.isNull(0) ? qe::kinds::doubleFromDb(q.value(0)) : 0;
    } catch (const qe::db::DbError &) {
        return 0;
    }
}

namespace {

bool storedNow(const QString &table, const QString &column, const QVariant &key)
{
    // Errors are not caught here, unlike in the number proposals: false has to mean that no row
    // was found, not that the look failed.
    requireIdentifiers(table, column);
    return qe::db::Connection::ofThread()
        .exec({QStringLiteral("select 1 from %2 where %1 = ? for update").arg(column, table),
               {key}})
        .next();
}

} // namespace

bool NumberStoredNow(const QString &table, const QString &column, double number)
{
    return storedNow(table, column, qe::db::exactNumber(number));
}

bool KeyStoredNow(const QString &table, const QString &column, const QString &key)
{
    return storedNow(table, column, key);
}

bool TodaysNumberStoredNow(const QString &table, const QString &column, double number)
{
    // The day is the server's at this moment: when it is 20240315, a stored 20240314005 still
    // gives false.
    requireIdentifiers(table, column);
    return qe::db::Connection::ofThread()
        .exec({QStringLiteral("select 1 from %2 where %1 = ? and %1 between (curdate()+0)*1000 "
                              "and (curdate()+0)*1000+999 for update")
                   .arg(column, table),
               {qe::db::exactNumber(number)}})
        .next();
}

bool StoredWithoutLinesNow(const QString &headerTable, const QString &lineTable,
                           const QString &column, double number)
{
    // The header is read and locked first. When it is not stored, && stops there and the line
    // table is neither read nor locked.
    return NumberStoredNow(headerTable, column, number) &&
           !NumberStoredNow(lineTable, column, number);
}

void StoredLinesNow(const QString &lineTable, const QString &column, double number,
                    const std::optional<QVariant> &lineNo,
                    const std::function<void(const qe::db::Row &)> &take, const QString &lineKey)
{
    requireIdentifiers(lineTable, column);
    requireIdentifiers(lineTable, lineKey);
    qe::db::Statement lines{QStringLiteral("select * from %1 where %2 = ?").arg(lineTable, column),
                            {qe::db::exactNumber(number)}};
    // Without lineNo all lines of the document are read. With it, the key is appended after the
    // number, because the placeholders are filled in order.
    if (lineNo) {
        lines.sql += QStringLiteral(" and %1 = ?").arg(lineKey);
        lines.params.append(*lineNo);
    }
    // By the key's leading number ("10" after "9"), then as a text.
    lines.sql +=
        QStringLiteral(" order by cast(%1 as signed) desc, %1 desc for update").arg(lineKey);
    // The highest key comes first: keys 2, 9 and 10 reach take as 10, 9, 2, where a plain text
    // order would put 9 before 10. When no row matches, take is not called.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(lines);
    while (rows.next())
        take(qe::db::Row(rows));
}

} // namespace shell
