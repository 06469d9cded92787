/*
 * Keeps the inspection lines T_QItemi and the totals they leave on the pending lines T_WItemi. A
 * pending line is found through the columns that tie both tables for a note type, locked, and then
 * given fresh sums of the inspection lines that match it. UpdateRecord does this for the pending
 * line the stored values name; the caller follows with UpdateWItemiQty for the one the new values
 * name. Look-ups for pickers, stock-in quantities and defect lists fill record lists, some of them
 * using a field to carry a value other than its own.
 */
#include "clsDataQItemi.h"

#include "platform/db/DocumentNumbers.h"

namespace qualitystore {

using core::clsQItemi;
using core::clsWItemi;
using qe::db::Conditions;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::exactNumber;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// The look-ups that take a type test it here first and answer 0 for an unknown one, so they do not
// reach the throw in matching().
bool knownType(qint16 type)
{
    return type >= 1 && type <= 3;
}

// The columns, equal in T_WItemi and T_QItemi, that tie an inspection line of the note type
// to its pending line; a type outside 1 to 3 names no pending line and fails the operation.
Statement matching(qint16 type, const clsQItemi &line)
{
    // The column names carry no alias, so the same condition serves a select on either table. It
    // would be ambiguous in a statement that joins the two.
    const qint64 note = exactNumber(line.WaitTestNo);
    switch (type) {
    case 1:
        return {QStringLiteral("F_WaitTestNo = ? and F_WoNo = ? and F_ProdNo = ? and F_ItemNo = ?"),
                {note, exactNumber(line.WoNo), exactNumber(line.ProdNo), line.ItemNo}};
    case 2:
        return {QStringLiteral(
                    "F_WaitTestNo = ? and F_OrderOutNo = ? and F_ProdNo = ? and F_ItemNo = ?"),
                {note, exactNumber(line.OrderOutNo), exactNumber(line.ProdNo), line.ItemNo}};
    // The batch plays no part for purchases: inspection lines with the same pending note, purchase
    // order and item are summed together whatever F_ProdNo they hold.
    case 3:
        return {QStringLiteral("F_WaitTestNo = ? and F_PurNo = ? and F_ItemNo = ?"),
                {note, exactNumber(line.PurNo), line.ItemNo}};
    default:
        throw DbError(0, QStringLiteral("检验单类型 %1 不是 1、2 或 3").arg(type));
    }
}

// A delete of inspection lines reports any failure in these words.
Trap deleteTrap()
{
    return Trap::telling([](const DbError &) {
        qe::ui::msgBox(QStringLiteral("删除失败"), qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    });
}

// The note date as the locate query shows it: the date, with the time when it is not
// midnight; a time on the empty date's day shows alone, so the empty date, like a missing one,
// reads as a bare time.
QString noteDateText(const Row &row)
{
    if (row.isNull(u"F_ChkItemIDate"))
        return QStringLiteral("0:00:00");
    const QDateTime at = row.date(u"F_ChkItemIDate").toDateTime();
    // This is day zero of OLE dates, where a value holding just a time falls. The "H" format
    // writes no leading zero, so half past eight reads "8:30:00".
    if (at.date() == QDate(1899, 12, 30))
        return at.time().toString(QStringLiteral("H:mm:ss"));
    QString text = at.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (at.time() != QTime(0, 0))
        text += at.time().toString(QStringLiteral(" H:mm:ss"));
    return text;
}

// A number as "contains" conditions match it: a whole number as its digits alone.
QString numberText(double n)
{
    // 12.0 gives "12" and 12.5 gives "12.5". Passing whole numbers through qint64 keeps a long
    // note number from turning into exponent form, which a "contains" condition on its digits
    // could not match.
    return n == std::floor(n) ? QString::number(qint64(n)) : QString::number(n, 'g', 15);
}

// The header condition and line conditions of an open pending line, joined for a select of
// its columns.
Statement openPendingLines(const Conditions &headers, const Conditions &lines)
{
    // The header conditions run inside the joined subselect and use plain column names; the line
    // conditions stand outside it and need the alias i.
    const Statement h = headers.appliedTo(QStringLiteral("select F_WaitTestNo from T_WItemh"));
    Statement s = lines.appliedTo(
        QStringLiteral("select i.* from T_WItemi i join (%1) h on h.F_WaitTestNo=i.F_WaitTestNo")
            .arg(h.sql));
    // The subselect stands before the where clause of the lines, so its question marks come first
    // and its values must too. In the other order a note type would be bound where a line value
    // belongs.
    s.params = h.params + s.params;
    s.sql += QStringLiteral(" order by i.F_WaitTestNo, cast(i.F_No as signed)");
    return s;
}

Conditions pendingNotes(qint16 type, const QString &supplier)
{
    // Notes of type 1 are selected by type alone and the supplier argument is ignored. For types 2
    // and 3 it must equal the note's F_DepartNo.
    Conditions c;
    c.add(QStringLiteral("F_QType = ?"), {type});
    if (type != 1)
        c.add(QStringLiteral("F_DepartNo = ?"), {supplier});
    return c;
}

Conditions openLine()
{
    // A line is open while more waits than has been inspected: 100 waiting with 60 summed is open,
    // 100 with 100 is not. A null on either side also leaves the line out. F_SendQtySum is the sum
    // that resum() writes, so a stale one shifts what the pickers offer.
    Conditions c;
    c.add(QStringLiteral("i.F_WaitQty > i.F_SendQtySum"));
    return c;
}

Statement withTail(Statement s, const QString &tail)
{
    s.sql += tail;
    return s;
}

// F_No is text, so a plain sort would put "10" before "2". The cast sorts by value, and the text
// itself then settles ties such as "1" and "01". The leading space lets the constant follow a
// condition directly.
const char *const lineNumberOrder = " order by cast(F_No as signed), F_No";

} // namespace

QVariant clsDataQItemi::AddQitemiQitems(clsQItemi &Entityi)
{
    // The line number must be unique within its note, which the first select looks up. ItemINo is
    // not among the inserted fields; UpdateItemINo and UpdateRecord write it. The pending line's
    // sums are not touched here, so UpdateWItemiQty has to follow once the line is stored.
    const qint16 added =
        guardedAdd({QStringLiteral("select 1 from T_QItemi where F_ChkItemINo = ? and F_No = ?"),
                    {exactNumber(Entityi.Chkitemino), Entityi.No}},
                   insertOf(QStringLiteral("T_QItemi"), Entityi,
                            {"Chkitemino", "No", "WaitTestNo", "ProdNo", "WoNo", "OrderOutNo",
                             "PurNo", "ItemNo", "F_Type", "SendQty", "QCheckerID", "TestMode",
                             "AllowQty", "Remark", "BadNo", "BadQty"}),
                   -1, Trap::error(), 0);
    // The -1 handed to guardedAdd comes back to the caller as an empty QVariant, so test for an
    // empty result before reading a number from it.
    return added == -1 ? QVariant() : QVariant(added);
}

qint16 clsDataQItemi::DeleteAllRecord(double ChkItemiNo)
{
    // The sums on the pending lines are not rebuilt by this delete. A caller that needs them
    // current keeps the lines' values and calls UpdateWItemiQty with them afterwards. The result
    // is 0 whether or not the delete worked.
    cursorDeleteEvery(QStringLiteral("T_QItemi"),
                      {QStringLiteral("F_ChkItemINo = ?"), {exactNumber(ChkItemiNo)}}, 0,
                      deleteTrap());
    return 0;
}

qint16 clsDataQItemi::DeleteRecord(double ChkItemiNo, double ProdNo)
{
    // The argument ProdNo is compared with the line number F_No, not with the batch. Through the
    // cast, 3 matches both "3" and "03".
    cursorDeleteEvery(QStringLiteral("T_QItemi"),
                      {QStringLiteral("F_ChkItemINo = ? and cast(F_No as signed) = ?"),
                       {exactNumber(ChkItemiNo), exactNumber(ProdNo)}},
                      0, deleteTrap());
    return 0;
}

QVariant clsDataQItemi::UpdateNo(clsQItemi &entity)
{
    // Closes the gaps in a note's line numbers: "1", "3", "7" become "1", "2", "3". The first
    // select locks the lines and fixes their order. The steps share one transaction, because a
    // stop between them would leave numbers with a '#' in front.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const qint64 note = exactNumber(entity.Chkitemino);
        Transaction tx;
        Cursor q = exec({QStringLiteral("select F_No from T_QItemi where F_ChkItemINo = ?") +
                             QLatin1String(lineNumberOrder) + QStringLiteral(" for update"),
                         {note}});
        // The old numbers are collected before anything is changed, since the updates below
        // rewrite the column that this cursor selects and sorts by.
        QStringList numbers;
        while (q.next())
            numbers << Row(q).text(u"F_No");
        // The lines first step aside, so that a number still held by a later line never meets
        // the key while the lines take theirs.
        exec({QStringLiteral("update T_QItemi set F_No = concat('#', F_No) "
                             "where F_ChkItemINo = ?"),
              {note}});
        qint32 counter = 0;
        // With old numbers "2" and "3" the rows now hold "#2" and "#3"; the first pass turns "#2"
        // into "1", the second "#3" into "2". The '#' also keeps a line that already has its new
        // number from being matched again.
        for (const QString &no : numbers)
            exec({QStringLiteral("update T_QItemi set F_No = ? "
                                 "where F_ChkItemINo = ? and F_No = concat('#', ?)"),
                  {QString::number(++counter), note, no}});
        tx.commit();
        return 1;
    });
    return {};
}

qint16 clsDataQItemi::UpdateItemINo(clsQItemi &entity)
{
    // The key is note and item, not line number, so two lines of one note with the same item both
    // receive the stock-in number. exactNumber is applied to both numbers, while the item is
    // compared as given.
    return statementUpdate(
        {QStringLiteral("update T_QItemi set F_ItemINo = ? "
                        "where F_ChkItemINo = ? and F_ItemNo = ?"),
         {exactNumber(entity.ItemINo), exactNumber(entity.Chkitemino), entity.ItemNo}},
        2);
}

// Call this inside the caller's transaction: the row lock lasts until its end and so covers the
// resum() that follows. When several pending lines match, the one with the lowest line number is
// taken and later receives the sums of the whole match. With ofNoteType the pending note must also
// be of the given type; no match gives nullopt.
std::optional<QString> clsDataQItemi::lockPendingLine(const clsQItemi &line, qint16 type,
                                                      bool ofNoteType)
{
    Statement select = matching(type, line);
    if (ofNoteType) {
        select.sql += QStringLiteral(
            " and F_WaitTestNo in (select F_WaitTestNo from T_WItemh where F_QType = ?)");
        // The type's question mark was appended last, so its value goes last as well.
        select.params << type;
    }
    Cursor q = exec({QStringLiteral("select F_No from T_WItemi where ") + select.sql +
                         QLatin1String(lineNumberOrder) + QStringLiteral(" limit 1 for update"),
                     select.params});
    if (!q.next())
        return std::nullopt;
    return Row(q).text(u"F_No");
}

// Rebuilds the three sums from T_QItemi rather than adding a difference, so repeating it does no
// harm. Without leftBy the verdict is written, or cleared when nothing is sent. With leftBy, the
// verdict of a line that moved away, F_TestMode stays while other lines remain. Say lines of 40
// and 60 match and the 60 moves away: the sum becomes 40 and the verdict is kept. Once the 40
// moves too, the sums become 0 and the verdict is the leaving line's.
void clsDataQItemi::resum(const clsQItemi &line, qint16 type, const QString &pendingNo,
                          const std::optional<QString> &verdict,
                          const std::optional<QString> &leftBy)
{
    const Statement match = matching(type, line);
    // The locking read sees the latest committed lines as well as this transaction's own changes,
    // and holds the matching lines against change until the new sums are committed.
    Cursor q = exec({QStringLiteral("select coalesce(sum(F_SendQty), 0) as SendQtySum, "
                                    "coalesce(sum(F_AllowQty), 0) as AllowQtySum, "
                                    "coalesce(sum(F_BadQty), 0) as BadQtySum "
                                    "from T_QItemi where ") +
                         match.sql + QStringLiteral(" lock in share mode"),
                     match.params});
    // A sum without grouping gives exactly one row, even when no line matches, and coalesce turns
    // its nulls into 0.
    q.next();
    const Row sums(q);
    const double sent = sums.number(u"SendQtySum");
    const bool emptied = leftBy ? sent <= 0 : sent == 0;
    const QString testMode = emptied ? leftBy.value_or(QString()) : verdict.value_or(QString());
    // The text put into the update is one of two fixed pieces: a question mark for a bound
    // verdict, or the column itself, which assigns F_TestMode its own value and so keeps it.
    const QString verdictSql =
        !emptied && !verdict ? QStringLiteral("F_TestMode") : QStringLiteral("?");
    Params params{emptied && leftBy ? 0.0 : sent,
                  emptied && leftBy ? 0.0 : sums.number(u"AllowQtySum"),
                  emptied && leftBy ? 0.0 : sums.number(u"BadQtySum")};
    // The verdict is bound only if its question mark is in the text; otherwise the values after it
    // would slip by one place. It stands after the three sums and before the key.
    if (verdictSql == QLatin1String("?"))
        params << testMode;
    params << exactNumber(line.WaitTestNo) << pendingNo;
    exec({QStringLiteral("update T_WItemi set F_SendQtySum = ?, F_AllowQtySum = ?, "
                         "F_BadQtySum = ?, F_TestMode = %1 where F_WaitTestNo = ? and F_No = ?")
              .arg(verdictSql),
          params});
}

// Call this after the inspection lines have been changed, because the sums are read back from
// T_QItemi. It gives 1 when a pending line was updated and 0 when none matched or an error
// occurred.
qint16 clsDataQItemi::UpdateWItemiQty(const clsQItemi &entity, qint16 SType)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        matching(SType, entity); // a type outside 1 to 3 fails before anything is locked
        Transaction tx;
        const std::optional<QString> pending = lockPendingLine(entity, SType, false);
        // TestMode goes in as the verdict, so it replaces the one on the pending line unless the
        // sum is 0, which clears it.
        if (pending)
            resum(entity, SType, *pending, entity.TestMode);
        tx.commit();
        return pending ? 1 : 0;
    });
}

qint16 clsDataQItemi::QueryWaitSendQty(const clsQItemi &line, qint16 SType, clsWItemi &entity)
{
    if (!knownType(SType))
        return 0;
    const Statement match = matching(SType, line);
    // The same key can match several pending lines; the lowest line number decides, as it does in
    // lockPendingLine, so the quantity shown belongs to the line that gets the sums.
    return readRecord(
        {QStringLiteral("select F_WaitQty from T_WItemi where ") + match.sql +
             QStringLiteral(" and F_WaitTestNo in (select F_WaitTestNo from T_WItemh "
                            "where F_QType = ?)") +
             QLatin1String(lineNumberOrder) + QStringLiteral(" limit 1"),
         match.params + Params{SType}},
        [&](const Row &row) { entity.WaitQty = row.number(u"F_WaitQty"); }, 0, Trap::critical());
}

// Adds up what stock-in took from one inspection line: stock-in lines of 30 and 20 give 50. A sum
// over no rows would still yield one row holding null; the having clause removes it, so a line not
// yet stocked in counts as not found and InQty is left alone.
qint16 clsDataQItemi::QueryInStockInQty(const clsQItemi &line, qint16 SType,
                                        core::clsWInStocki &entity)
{
    if (!knownType(SType))
        return 0;
    Conditions c;
    // Only stock-in notes of the inspection's own kind (own production, outsourcing, purchase).
    c.add(QStringLiteral("h.F_InIType = ?"), {SType});
    c.add(QStringLiteral("s.F_ChkItemINo = ?"), {exactNumber(line.Chkitemino)});
    // The order number must be picked by the same type that orderColumn gets, so that value and
    // column belong together.
    const double order = SType == 1 ? line.WoNo : SType == 2 ? line.OrderOutNo : line.PurNo;
    c.add(orderColumn(SType, QStringLiteral("s")) + QStringLiteral(" = ?"), {exactNumber(order)});
    if (SType != 3)
        c.add(QStringLiteral("s.F_ProdNo = ?"), {exactNumber(line.ProdNo)});
    c.add(QStringLiteral("s.F_ItemNo = ?"), {line.ItemNo});
    // Every stock-in line that took the goods in counts, not one of them.
    return readRecord(
        withTail(c.appliedTo(QStringLiteral("select sum(s.F_InQty) as F_InQty from T_WInStocki s "
                                            "join T_WInStockh h on h.F_ItemINo = s.F_ItemINo")),
                 QStringLiteral(" having count(*) > 0")),
        [&](const Row &row) { entity.InQty = row.number(u"F_InQty"); }, 0, Trap::critical());
}

qint16 clsDataQItemi::UpdateRecord(clsQItemi &Entityi)
{
    // The lambda's result is dropped and the method ends in 0 on each path, whether the line was
    // rewritten, was missing or the update failed.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Params key{exactNumber(Entityi.Chkitemino), Entityi.No};
        Transaction tx;
        clsQItemi stored;
        Cursor line = exec({QStringLiteral("select * from T_QItemi "
                                           "where F_ChkItemINo = ? and F_No = ? for update"),
                            key});
        if (!line.next()) {
            tx.commit();
            return 0;
        }
        // The old values are kept before the line is overwritten, as they alone still name the
        // pending line it worked off and the verdict it gave.
        Row(line).fill(stored);
        Cursor header =
            exec({QStringLiteral("select F_QType from T_QItemh where F_ChkItemINo = ?"), {key[0]}});
        if (!header.next()) {
            tx.commit();
            return 0;
        }
        // The type matters only for a line that names a pending note. With WaitTestNo 0 the line
        // is rewritten and no sums are touched, whatever the type.
        const qint16 type = Row(header).int16(u"F_QType");
        std::optional<QString> left;
        if (stored.WaitTestNo > 0 && type == 0) {
            tx.commit(); // a note without a type moves nothing
            return 0;
        }
        // A pending line gone since the line was inspected against it (or no longer of the
        // note's type) has no sums to give back; the line is rewritten all the same, so the
        // clerk's change is never dropped.
        if (stored.WaitTestNo > 0 && knownType(type))
            left = lockPendingLine(stored, type, true);
        // The rewrite has to come before resum(), which reads T_QItemi. If a stored 60 becomes 50
        // beside another line of 40, the sum is 90; taken earlier it would still be 100. The
        // pending line is already locked by then.
        exec(updateOf(QStringLiteral("T_QItemi"), Entityi,
                      {"WaitTestNo", "ProdNo", "WoNo", "OrderOutNo", "PurNo", "ItemNo", "F_Type",
                       "SendQty", "QCheckerID", "TestMode", "AllowQty", "ItemINo", "Remark",
                       "BadNo", "BadQty"},
                      {QStringLiteral("F_ChkItemINo = ? and F_No = ?"), key}));
        // The pending line the stored line worked off keeps the totals of the lines still
        // working off it; the caller re-sums the one the new values name.
        if (left)
            resum(stored, type, *left, std::nullopt, stored.TestMode);
        tx.commit();
        return 0;
    });
    return 0;
}

QVariant clsDataQItemi::QueryAll(QList<clsQItemi> &colQitemi, double ChkItemiNo)
{
    readList<clsQItemi>(
        {QStringLiteral("select * from T_QItemi where F_ChkItemINo = ?") +
             QLatin1String(lineNumberOrder),
         {exactNumber(ChkItemiNo)}},
        colQitemi, [](const Row &row, clsQItemi &e) { row.fill(e); }, 0, Trap::error());
    return {};
}

// WaitTestNo and QCheckerID are not filled here, yet UpdateRecord writes both. Read a line through
// QueryAll before changing and saving it.
qint16 clsDataQItemi::QueryBySql(QList<clsQItemi> &colQitemi, const QItemiStockInFilter &filter)
{
    return readList<clsQItemi>(
        selectionOf(filter), colQitemi,
        [](const Row &row, clsQItemi &e) {
            row.fill(e, {"ProdNo", "Chkitemino", "ItemNo", "WoNo", "OrderOutNo", "PurNo", "F_Type",
                         "SendQty", "TestMode", "AllowQty", "ItemINo", "Remark", "No", "BadNo",
                         "BadQty"});
        },
        2, Trap::plain());
}

qint16 clsDataQItemi::QueryLocationWaitNo(const QItemiLocateFilter &filter,
                                          QList<clsQItemi> &objColl)
{
    const qint16 read = readList<clsQItemi>(
        selectionOf(filter), objColl,
        [](const Row &row, clsQItemi &e) {
            row.fill(e, {"Chkitemino", "WaitTestNo", "ProdNo", "ItemNo", "WoNo", "OrderOutNo",
                         "PurNo", "ItemINo", "SendQty"});
            // Two fields carry borrowed values: Remark the note's date as text and TestMode the
            // note's type. Such a record is for display and must not be written back as an
            // inspection line.
            e.Remark = noteDateText(row);
            e.TestMode = row.text(u"F_QType");
        },
        0, Trap::critical());
    return read == 1 ? 1 : 0;
}

namespace {

// A defect line as the defect record shows it: the defect's name in Remark.
void readDefectLine(const Row &row, clsQItemi &e)
{
    row.fill(e, {"BadNo", "Chkitemino", "ItemNo", "F_Type", "BadQty"});
    e.Remark = row.text(u"F_BadName");
}

// The Integer 1 when rows were read, empty when none, 2 after an error.
QVariant someOrEmpty(qint16 read)
{
    return read == 0 ? QVariant() : QVariant(read);
}

} // namespace

QVariant clsDataQItemi::GetRecordBySQL(QList<clsQItemi> &objcollRecordByBadNo,
                                       const QItemiDefectFilter &filter)
{
    return someOrEmpty(readList<clsQItemi>(selectionOf(filter), objcollRecordByBadNo,
                                           readDefectLine, 2, Trap::plain()));
}

QVariant clsDataQItemi::GetAllBadNo(QList<clsQItemi> &objcollAllBadNo)
{
    // Lines with a null code and lines with an empty one fall together into a single entry;
    // without the coalesce, distinct would list them apart.
    return someOrEmpty(readList<clsQItemi>(
        {QStringLiteral("select distinct coalesce(F_BadNo, '') as F_BadNo from T_QItemi "
                        "order by F_BadNo")},
        objcollAllBadNo, [](const Row &row, clsQItemi &e) { e.BadNo = row.text(u"F_BadNo"); }, 2,
        Trap::plain()));
}

QVariant clsDataQItemi::GetRecordByBadNo(QList<clsQItemi> &objcollRecordByBadNo,
                                         const QString &BadNo)
{
    // Both tables are narrowed to the same code, which takes the place of a join condition. A code
    // with no row in T_QBadCode gives no lines, even if inspection lines carry it.
    return someOrEmpty(
        readList<clsQItemi>({QStringLiteral("select i.*, b.F_BadName from T_QItemi i, T_QBadCode b "
                                            "where i.F_BadNo = ? and b.F_BadNo = ? "
                                            "order by i.F_ChkItemINo, cast(i.F_No as signed)"),
                             {BadNo, BadNo}},
                            objcollRecordByBadNo, readDefectLine, 2, Trap::plain()));
}

qint16 clsDataQItemi::QureyBetweenValue(QList<clsWItemi> &objColl,
                                        const WItemiBetweenFilter &filter)
{
    const qint16 read = readList<clsWItemi>(
        selectionOf(filter), objColl, [](const Row &row, clsWItemi &e) { row.fill(e); }, 0,
        Trap::error());
    return read == 1 ? 1 : 0;
}

qint16 clsDataQItemi::QureyTypeRecord(QList<clsWItemi> &objColl, qint16 SType,
                                      const QString &CustNo, const clsWItemi &entity)
{
    if (!knownType(SType))
        return 0;
    Conditions headers = pendingNotes(SType, CustNo);
    // The record serves as a search form: its Remark holds a piece of the pending note's date,
    // matched against the date written as text. This condition belongs to the header, the ones
    // below to the lines.
    headers.contains(QStringLiteral("cast(F_WaitTestDate as char)"), entity.Remark);
    Conditions lines = openLine();
    // Numbers are matched by their digits, so 12 finds 12, 120 and 312.
    lines.contains(QStringLiteral("cast(i.F_WaitTestNo as char)"), numberText(entity.WaitTestNo));
    lines.contains(QStringLiteral("i.F_ItemNo"), entity.ItemNo);
    const double order = SType == 1 ? entity.WoNo : SType == 2 ? entity.OrderOutNo : entity.PurNo;
    lines.contains(QStringLiteral("cast(%1 as char)").arg(orderColumn(SType, QStringLiteral("i"))),
                   numberText(order));
    const qint16 read = readList<clsWItemi>(
        openPendingLines(headers, lines), objColl,
        [](const Row &row, clsWItemi &e) { row.fill(e); }, 0, Trap::error());
    return read == 1 ? 1 : 0;
}

qint16 clsDataQItemi::QuerWaitTestNoAndProdNo(clsWItemi &entity, qint16 SType,
                                              const QString &CustNo)
{
    if (!knownType(SType))
        return 0;
    Conditions lines = openLine();
    lines.add(QStringLiteral("i.F_WaitTestNo = ?"), {exactNumber(entity.WaitTestNo)});
    const double order = SType == 1 ? entity.WoNo : SType == 2 ? entity.OrderOutNo : entity.PurNo;
    lines.add(orderColumn(SType, QStringLiteral("i")) + QStringLiteral(" = ?"),
              {exactNumber(order)});
    // Besides the pending note and order number, type 2 also needs the batch and type 3 the item;
    // type 1 is settled by the first two.
    if (SType == 2)
        lines.add(QStringLiteral("i.F_ProdNo = ?"), {exactNumber(entity.ProdNo)});
    if (SType == 3)
        lines.add(QStringLiteral("i.F_ItemNo = ?"), {entity.ItemNo});
    // The record is both key and result: its values are bound before the read, and a found row
    // then overwrites them. If several lines are open, the first by note and line number is taken.
    const qint16 found = readRecord(
        withTail(openPendingLines(pendingNotes(SType, CustNo), lines), QStringLiteral(" limit 1")),
        [&](const Row &row) { row.fill(entity); }, 0, Trap::error());
    return found == 1 ? 1 : 0;
}

// Gives in SendQty what is still to be inspected: 100 waiting less 60 already summed is 40. Open
// lines are not asked for here, so a finished line is found too and gives 0.
qint16 clsDataQItemi::getInputQtyD(clsQItemi &entity, qint16 SType)
{
    if (!knownType(SType))
        return 0;
    Conditions c;
    c.add(QStringLiteral("F_WaitTestNo = ?"), {exactNumber(entity.WaitTestNo)});
    // WoNo is compared with the type's own order column, so for types 2 and 3 the caller has to
    // put the outsourcing or purchase order number into WoNo. The table name serves as qualifier
    // because the select gives no alias.
    c.add(orderColumn(SType, QStringLiteral("T_WItemi")) + QStringLiteral(" = ?"),
          {exactNumber(entity.WoNo)});
    if (SType != 3)
        c.add(QStringLiteral("F_ProdNo = ?"), {exactNumber(entity.ProdNo)});
    c.add(QStringLiteral("F_ItemNo = ?"), {entity.ItemNo});
    const qint16 found = readRecord(
        withTail(c.appliedTo(QStringLiteral("select F_WaitQty - F_SendQtySum as F_NoTestQty "
                                            "from T_WItemi")),
                 QLatin1String(lineNumberOrder) + QStringLiteral(" limit 1")),
        [&](const Row &row) { entity.SendQty = row.number(u"F_NoTestQty"); }, 0, Trap::error());
    return found == 1 ? 1 : 0;
}

} // namespace qualitystore
