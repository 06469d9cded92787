/*
 * Keeps the lines of pending-inspection notes and answers what their entry needs to know about the
 * source: a work order (type 1), an outsourcing order (type 2) or a purchase order (type 3). Free
 * functions turn a type and the search values into a statement, and an empty statement stands for
 * an unknown type. The methods run these statements and translate the results into their own
 * codes, which differ from method to method. Line numbers are text in the table but are looked up
 * by numeric value, so changing or deleting a line first fetches its stored text.
 */
#include "clsDataWItemi.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsBOutMakei;
using core::clsWItemi;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::exactNumber;
using qe::db::likeContains;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_WItemi");

// The code a list or record read gives when it fails, told apart from "none".
constexpr qint16 failed = -1;

// The source look-ups answer 1 found, 2 none, 0 error.
qint16 foundOrNone(qint16 read)
{
    // The readers give 1 for found, 0 for none and here -1 for an error; these become 1, 2 and 0.
    // Without a separate error code, none and error would both arrive as 0.
    return read == failed ? 0 : read == 1 ? 1 : 2;
}

// A number in a containment filter: its digits, 0 giving "0".
QString containsDigits(double number)
{
    return likeContains(QString::number(exactNumber(number)));
}

// The number a line-number text stands for, as a number typed into a grid reads; a text
// that is no number counts as 0.
double lineNumber(const QString &no)
{
    return no.trimmed().toDouble();
}

// The line of the note whose number equals the given one as a number: its stored text.
const QString lineByNumber =
    QStringLiteral("select F_No from T_WItemi where F_WaitTestNo = ? and F_No = ? limit 1");

// Date text of the locate query: the empty date, like a missing one, reads as a bare time.
QString noteDateText(const Row &row)
{
    const QString none = QStringLiteral("0:00:00");
    return row.isNull(u"F_WaitTestDate") || row.date(u"F_WaitTestDate") == qe::OleDate()
               ? none
               : row.text(u"F_WaitTestDate");
}

// The source-number column of a line of a note of the type.
QString sourceColumn(qint16 type)
{
    switch (type) {
    case 1:
        return QStringLiteral("Wi.F_WoNo");
    case 2:
        return QStringLiteral("Wi.F_OrderOutNo");
    case 3:
        return QStringLiteral("Wi.F_PurNo");
    // An empty name makes the locate query leave the source number out of its conditions.
    default:
        return {};
    }
}

Statement locateQuery(const WItemiLocateFilter &f)
{
    // The left join keeps lines that have no header, but any condition on a Wh column drops them,
    // because null matches nothing.
    Statement s{QStringLiteral("select Wi.*, Wh.F_DepartNo as F_DepartNo, Wh.F_WaitTestDate, "
                               "Wh.F_QType from T_WItemi Wi "
                               "left join T_WItemh Wh on Wi.F_WaitTestNo = Wh.F_WaitTestNo "
                               "where ")};
    // One of these conditions must always be written, since the text so far ends in "where " and
    // everything added later starts with " and ". Even the first one drops a line whose F_TestMode
    // is null, because null is not like '%'.
    switch (f.inspection) {
    case WItemiLocateFilter::Inspection::All:
        s.sql += QStringLiteral("Wi.F_TestMode like '%'");
        break;
    case WItemiLocateFilter::Inspection::Inspected:
        s.sql += QStringLiteral("Wi.F_TestMode <> ''");
        break;
    case WItemiLocateFilter::Inspection::NotInspected:
        s.sql += QStringLiteral("Wi.F_TestMode = ''");
        break;
    }
    if (f.QType) {
        s.sql += QStringLiteral(" and Wh.F_QType = ?");
        s.params << int(*f.QType);
    }
    // Adds a condition only for a known column and a text that is not blank, so an empty search
    // box does not narrow the result. The column name goes into the SQL itself and must come from
    // this code; the typed text is bound.
    const auto contains = [&s](const QString &column, const QString &text) {
        const QString typed = qe::db::trimBlanks(text);
        if (column.isEmpty() || typed.isEmpty())
            return;
        s.sql += QStringLiteral(" and %1 like ?").arg(column);
        s.params << likeContains(typed);
    };
    contains(QStringLiteral("Wh.F_DepartNo"), f.DepartNo);
    // Numbers and dates are cast to text so that a part of them can be searched for: 403 finds
    // 20240301.
    contains(QStringLiteral("cast(Wh.F_WaitTestNo as char)"), f.WaitTestNo);
    contains(QStringLiteral("cast(Wh.F_WaitTestDate as char)"), f.WaitTestDate);
    contains(QStringLiteral("cast(Wi.F_ProdNo as char)"), f.ProdNo);
    contains(QStringLiteral("Wi.F_ItemNo"), f.ItemNo);
    // The type decides which column holds the source number, so without a type SourceNo is
    // ignored.
    if (f.QType)
        contains(sourceColumn(*f.QType), f.SourceNo);
    // Reduces the matching lines to one row per note, lowest number first.
    s.sql += QStringLiteral(" group by Wi.F_WaitTestNo order by Wi.F_WaitTestNo");
    return s;
}

// The source lines of each type, grouped with their quantities: the source number as
// F_OrderOutNo, the batch as F_ProdNo and the quantity as F_OrdoutQty.
Statement sourceLines(qint16 type, const clsBOutMakei &e, const QString &prodNo)
{
    const QString order = containsDigits(e.OrderOutNo);
    const QString item = likeContains(e.ItemNo);
    switch (type) {
    case 1:
        return {QStringLiteral(
                    "select F_WoNo as F_OrderOutNo, F_ItemNo, F_ProdNo, "
                    "sum(F_ProdQty) as F_OrdoutQty from T_MMakePlanh "
                    "where F_PrdType <> 3 and cast(F_WoNo as char) like ? and F_ItemNo like ? "
                    "and cast(F_ProdNo as char) like ? "
                    "group by F_WoNo, F_ItemNo, F_ProdNo order by F_WoNo, F_ItemNo, F_ProdNo"),
                {order, item, likeContains(prodNo)}};
    // Only open lines of approved orders of the supplier in CustNo count. The quantity includes
    // the spares: 100 ordered and 5 spare give 105.
    case 2:
        return {QStringLiteral("select i.F_OrderOutNo, i.F_ItemNo, i.F_ProdNo, "
                               "sum(i.F_OrdoutQty + i.F_BkQty) as F_OrdoutQty from T_BOutMakei i "
                               "join T_BOutMakeh h on h.F_OrderOutNo = i.F_OrderOutNo "
                               "where i.F_Status = 0 and h.F_Approve <> '' and h.F_ProviderNo = ? "
                               "and cast(i.F_OrderOutNo as char) like ? and i.F_ItemNo like ? "
                               "and cast(i.F_ProdNo as char) like ? "
                               "group by i.F_OrderOutNo, i.F_ItemNo, i.F_ProdNo "
                               "order by i.F_OrderOutNo, i.F_ItemNo, i.F_ProdNo"),
                {e.CustNo, order, item, likeContains(prodNo)}};
    // The batch text is not used for this type. An order with the item in batches 7 and 9 gives
    // one row, showing batch 7 and the quantity of both.
    case 3:
        // One row per order and item, whatever batches its lines carry.
        return {QStringLiteral(
                    "select i.F_PurNo as F_OrderOutNo, i.F_ItemNo, min(i.F_ProdNo) as F_ProdNo, "
                    "sum(i.F_PurQty + i.F_BkQty) as F_OrdoutQty from T_CPuri i "
                    "join T_CPurh h on h.F_PurNo = i.F_PurNo "
                    "where h.F_Approve <> '' and h.F_Status = 2 and h.F_ProviderNo = ? "
                    "and cast(i.F_PurNo as char) like ? and i.F_ItemNo like ? "
                    "group by i.F_PurNo, i.F_ItemNo order by i.F_PurNo, i.F_ItemNo"),
                {e.CustNo, order, item}};
    default:
        return {};
    }
}

// The ordered quantity of one source line of each type, as F_OrdoutQty.
Statement orderedQuantity(double type, const clsBOutMakei &e, const QString &itemNo)
{
    // The type is a double here because one caller passes it in a double parameter. Work orders
    // are looked up without a supplier; the other two types also require the one in CustNo.
    if (type == 1)
        return {QStringLiteral("select F_ProdQty as F_OrdoutQty from T_MMakePlanh "
                               "where F_PrdType <> 3 and F_WoNo = ? and F_ItemNo = ?"),
                {exactNumber(e.OrderOutNo), itemNo}};
    if (type == 2)
        // The first line's quantity, not summed and without the spare quantity.
        return {QStringLiteral("select i.F_OrdoutQty from T_BOutMakei i "
                               "join T_BOutMakeh h on h.F_OrderOutNo = i.F_OrderOutNo "
                               "where i.F_OrderOutNo = ? and i.F_Status = 0 and i.F_ItemNo = ? "
                               "and h.F_Approve <> '' and h.F_ProviderNo = ? "
                               "order by i.F_ProdNo limit 1"),
                {exactNumber(e.OrderOutNo), itemNo, e.CustNo}};
    // Spares are left out, unlike in sourceLines: two lines of 60 and 40 with 5 spare give 100
    // here and 105 there. The grouping matters too: without it a sum over no lines would still
    // return a row, and an order that does not exist would count as found.
    if (type == 3)
        return {QStringLiteral("select sum(i.F_PurQty) as F_OrdoutQty from T_CPuri i "
                               "join T_CPurh h on h.F_PurNo = i.F_PurNo "
                               "where i.F_PurNo = ? and i.F_Status = 2 and i.F_ItemNo = ? "
                               "and h.F_Approve <> '' and h.F_Status = 2 and h.F_ProviderNo = ? "
                               "group by i.F_PurNo, i.F_ItemNo"),
                {exactNumber(e.OrderOutNo), itemNo, e.CustNo}};
    return {};
}

} // namespace

// Runs a statement whose sum must be named total. A sum without grouping returns a row even when
// no line matches, so 1 means that the query ran, not that there was something to add up. An error
// gives 0.
qint16 clsDataWItemi::sumInto(const Statement &sum, double &total)
{
    return trapped(Trap::critical(), 0, [&]() -> qint16 {
        Cursor q = exec(sum);
        if (!q.next()) {
            total = 0;
            return 0;
        }
        total = Row(q).number(u"total");
        return 1;
    });
}

double clsDataWItemi::QuerySumWaitQtyByCPur(clsWItemi &objEntWItemi)
{
    const clsWItemi &e = objEntWItemi;
    // The first number that is not 0 decides, in the order purchase order, work order, outsourcing
    // order. With PurNo 12 and WoNo 5 only the lines of purchase order 12 are summed.
    const auto [column, number] = e.PurNo != 0 ? std::pair(QStringLiteral("F_PurNo"), e.PurNo)
                                  : e.WoNo != 0
                                      ? std::pair(QStringLiteral("F_WoNo"), e.WoNo)
                                      : std::pair(QStringLiteral("F_OrderOutNo"), e.OrderOutNo);
    // Remains -1 when the query fails or no source number is set, which tells the caller apart
    // from a true sum of 0.
    double waiting = -1;
    trapped(Trap::critical(), 0, [&]() -> qint16 {
        // Without a source number there is no sum to ask for: the server's own words for a
        // statement left empty.
        if (number == 0)
            throw DbError(1065, QStringLiteral("Query was empty"));
        Cursor q = exec({QStringLiteral("select sum(F_WaitQty) as total from T_WItemi "
                                        "where %1 = ? and F_ItemNo = ?")
                             .arg(column),
                         {exactNumber(number), e.ItemNo}});
        waiting = q.next() ? Row(q).number(u"total") : 0;
        return 1;
    });
    return waiting;
}

qint16 clsDataWItemi::QueryLocationWaitNo(const WItemiLocateFilter &filter,
                                          QList<clsWItemi> &objColl)
{
    const qint16 read = readList<clsWItemi>(
        locateQuery(filter), objColl,
        [](const Row &row, clsWItemi &e) {
            row.fill(e,
                     {"No", "WaitTestNo", "ProdNo", "WoNo", "OrderOutNo", "PurNo", "SendQtySum"});
            e.ItemNo = row.text(u"F_ItemNo", QStringLiteral("0"));
            // In this list Remark carries the date of the note and TestMode its source type, not
            // the stored remark and inspection mode. These records are for display and must not be
            // passed to UpdateRecord.
            e.Remark = noteDateText(row);
            e.TestMode = row.text(u"F_QType", QStringLiteral("0"));
        },
        0, Trap::critical());
    // No match and an error both come back as 0.
    return read == 1 ? 1 : 0;
}

// Renumbers the lines of a note from 1 without gaps, keeping their order: "1", "3" and "10" become
// "1", "2" and "3". The return value is empty whether it worked or not.
QVariant clsDataWItemi::UpdateNo(double WaitTestNo)
{
    trapped(Trap::critical(), 0, [&]() -> qint16 {
        const qint64 note = exactNumber(WaitTestNo);
        Transaction tx(database());
        // Numeric order of the line numbers, "10" after "9"; a text that is no number
        // counts as 0.
        Cursor q = exec({QStringLiteral("select F_No from T_WItemi where F_WaitTestNo = ? "
                                        "order by cast(F_No as signed), F_No for update"),
                         {note}});
        // All old numbers are collected before any row changes, because the updates below find
        // each line by its old text.
        QStringList numbers;
        while (q.next())
            numbers << Row(q).text(u"F_No");
        // The lines first step aside, so that a new number still held by a later line does
        // not meet the key.
        exec({QStringLiteral("update T_WItemi set F_No = concat('#', F_No) "
                             "where F_WaitTestNo = ?"),
              {note}});
        // Each line is found under its old text with the '#' in front: the stored "#3" is the line
        // that was "3". If the texts are "A" and "1", "A" sorts first and takes "1", which is free
        // by then because the other line is "#1".
        qint32 counter = 0;
        for (const QString &no : numbers)
            exec({QStringLiteral("update T_WItemi set F_No = ? "
                                 "where F_WaitTestNo = ? and F_No = concat('#', ?)"),
                  {QString::number(++counter), note, no}});
        // Both passes are committed together, so no line is left with a '#' in its number.
        tx.commit();
        return 1;
    });
    return {};
}

// Tells whether any pending-inspection line refers to the purchase order: 1 yes, 0 no, 2 error.
QVariant clsDataWItemi::QueryForCChangei(double dblPurNo)
{
    return QVariant(readRecord(
        {QStringLiteral("select 1 from T_WItemi where F_PurNo = ? limit 1"),
         {exactNumber(dblPurNo)}},
        [](const Row &) {}, 2, Trap::stopWithErrorTitle()));
}

qint16 clsDataWItemi::QueryOrderQty(clsBOutMakei &clsEntBOutMakei, double &ProdNo, QString &ItemNo)
{
    // ProdNo holds the source type here, not a batch; it is passed on as the type and chooses the
    // statement.
    const Statement select = orderedQuantity(ProdNo, clsEntBOutMakei, ItemNo);
    // An unknown type gives 0, the same code as an error.
    if (select.sql.isEmpty())
        return 0;
    return foundOrNone(readRecord(
        select, [&](const Row &row) { clsEntBOutMakei.OrdoutQty = row.number(u"F_OrdoutQty"); },
        failed, Trap::critical()));
}

// The figure of QueryOrderQty for use inside a save. An unknown type or a missing source line
// gives no value, which differs from an ordered quantity of 0, and errors are thrown to the caller
// instead of being trapped.
std::optional<double> clsDataWItemi::orderedNow(const clsBOutMakei &source, double type,
                                                const QString &itemNo)
{
    Statement select = orderedQuantity(type, source, itemNo);
    if (select.sql.isEmpty())
        return std::nullopt;
    // The lock keeps the source line from changing until the surrounding transaction ends, so the
    // caller needs one open for the check to hold up to its own write.
    select.sql += QStringLiteral(" lock in share mode");
    Cursor q = exec(select);
    if (!q.next())
        return std::nullopt;
    return Row(q).number(u"F_OrdoutQty");
}

QVariant clsDataWItemi::QueryAll(QList<clsWItemi> &colWItemi, double &WaitTestNo)
{
    // In line order: the window pairs the lines with its grid rows and saves them back so.
    readList<clsWItemi>(
        {QStringLiteral("select * from T_WItemi where F_WaitTestNo = ? "
                        "order by cast(F_No as signed), F_No"),
         {exactNumber(WaitTestNo)}},
        colWItemi,
        [](const Row &row, clsWItemi &e) {
            row.fill(e);
            // Set after the fill so that a null item number ends up as "0".
            e.ItemNo = row.text(u"F_ItemNo", QStringLiteral("0"));
        },
        0, Trap::critical());
    return {};
}

QVariant clsDataWItemi::AddWItemiWItems(clsWItemi &Entityi)
{
    const qint16 added =
        guardedAdd({QStringLiteral("select 1 from T_WItemi where F_WaitTestNo = ? and F_No = ?"),
                    {exactNumber(Entityi.WaitTestNo), Entityi.No}},
                   insertOf(lines, Entityi), failed, Trap::error(), 0);
    // The -1 does not leave this method: an error becomes an empty value and the other codes are
    // passed on. The caller must test for empty first, since an empty value converted to a number
    // is 0.
    return added == failed ? QVariant() : QVariant(added);
}

qint16 clsDataWItemi::DeleteAllRecord(double &WaitTestNo)
{
    cursorDeleteEvery(lines, {QStringLiteral("F_WaitTestNo = ?"), {exactNumber(WaitTestNo)}}, 0,
                      Trap::critical());
    return 0;
}

// ProdNo holds the line number here, not a batch, and is compared with F_No by value. The result
// is 0 whether a line was deleted, none was found or an error occurred.
qint16 clsDataWItemi::DeleteRecord(double &WaitTestNo, double &ProdNo)
{
    trapped(Trap::critical(), 0, [&]() -> qint16 {
        const qint64 note = exactNumber(WaitTestNo);
        Cursor line = exec({lineByNumber, {note, ProdNo}});
        // The delete uses the stored text of the one line found. Comparing by value here as well
        // would delete both "3" and "03" when 3 is asked for.
        if (line.next())
            exec({QStringLiteral("delete from T_WItemi where F_WaitTestNo = ? and F_No = ?"),
                  {note, Row(line).text(u"F_No")}});
        return 0;
    });
    return 0;
}

qint16 clsDataWItemi::UpdateRecord(clsWItemi &Entityi)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const qint64 note = exactNumber(Entityi.WaitTestNo);
        Transaction tx(database());
        // Finds the line by the value of its number, so a "3" from the grid also reaches a line
        // stored as "03". The row stays locked until the commit, so it cannot be renumbered
        // between the look-up and the update.
        Cursor line =
            exec({lineByNumber + QStringLiteral(" for update"), {note, lineNumber(Entityi.No)}});
        if (!line.next()) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return 0;
        }
        exec(updateOf(
            lines, Entityi,
            {QStringLiteral("F_WaitTestNo = ? and F_No = ?"), {note, Row(line).text(u"F_No")}}));
        tx.commit();
        return 1;
    });
}

// Sums what waits for inspection from a work order, by item and batch, over notes of type 1. The
// sum replaces WaitQty in the record passed in, so a caller that still needs its own quantity must
// keep a copy; lines of 40 and 25 leave 65 there.
qint16 clsDataWItemi::getWItemWaitQtySum2(clsWItemi &Entity)
{
    return sumInto({QStringLiteral("select sum(i.F_WaitQty) as total from T_WItemi i "
                                   "join T_WItemh h on h.F_WaitTestNo = i.F_WaitTestNo "
                                   "where h.F_QType = 1 and i.F_WoNo = ? and i.F_ItemNo = ? "
                                   "and i.F_ProdNo = ?"),
                    {exactNumber(Entity.WoNo), Entity.ItemNo, exactNumber(Entity.ProdNo)}},
                   Entity.WaitQty);
}

qint16 clsDataWItemi::QueryOrderNo(clsBOutMakei &clsEntBOutMakei, QList<clsBOutMakei> &objColl,
                                   qint16 &SType, QString &ProdNoStr)
{
    // SType 1, 2 or 3 chooses the statement; with any other value the list is left alone and the
    // result is 0, as for an error.
    const Statement select = sourceLines(SType, clsEntBOutMakei, ProdNoStr);
    if (select.sql.isEmpty())
        return 0;
    return foundOrNone(readList<clsBOutMakei>(
        select, objColl,
        [](const Row &row, clsBOutMakei &e) {
            // Work order and purchase order numbers also arrive in OrderOutNo, because sourceLines
            // returns each type's number under that column name.
            row.fill(e, {"ItemNo", "ProdNo", "OrdoutQty", "OrderOutNo"});
        },
        failed, Trap::critical()));
}

// The counterpart for outsourcing orders, over notes of type 2; it overwrites WaitQty in the same
// way.
qint16 clsDataWItemi::getWItemWaitQtySum1(clsWItemi &Entity)
{
    return sumInto({QStringLiteral("select sum(i.F_WaitQty) as total from T_WItemi i "
                                   "join T_WItemh h on h.F_WaitTestNo = i.F_WaitTestNo "
                                   "where h.F_QType = 2 and i.F_OrderOutNo = ? "
                                   "and i.F_ItemNo = ? and i.F_ProdNo = ?"),
                    {exactNumber(Entity.OrderOutNo), Entity.ItemNo, exactNumber(Entity.ProdNo)}},
                   Entity.WaitQty);
}

// Purchase lines are summed by order and item across all batches, and the type of the note is not
// checked.
qint16 clsDataWItemi::getWItemWaitQtySum(clsWItemi &Entity)
{
    return sumInto({QStringLiteral("select sum(F_WaitQty) as total from T_WItemi "
                                   "where F_PurNo = ? and F_ItemNo = ?"),
                    {exactNumber(Entity.PurNo), Entity.ItemNo}},
                   Entity.WaitQty);
}

qint16 clsDataWItemi::QueryOrderItemNo(clsBOutMakei &Entity)
{
    // The supplier's open lines of the item whose order, or whose item, no purchase-type
    // note has taken.
    const QString taken = QStringLiteral("select t.%1 from T_WItemi t join T_WItemh th "
                                         "on th.F_WaitTestNo = t.F_WaitTestNo "
                                         "where th.F_QType = 3");
    // Either test is enough: if order 10 is on a purchase-type note but item A is on none, a line
    // of order 10 for item A still gives 1. The result is 2 when no line passes and 0 on an error.
    return foundOrNone(readRecord(
        {QStringLiteral("select i.F_ItemNo from T_CPuri i join T_CPurh h on h.F_PurNo = i.F_PurNo "
                        "where i.F_Status = 2 and h.F_Approve <> '' and h.F_Status = 2 "
                        "and h.F_ProviderNo = ? and i.F_ItemNo = ? "
                        "and (i.F_PurNo not in (%1) or i.F_ItemNo not in (%2)) limit 1")
             .arg(taken.arg(QStringLiteral("F_PurNo")), taken.arg(QStringLiteral("F_ItemNo"))),
         {Entity.CustNo, Entity.ItemNo}},
        [&](const Row &row) { Entity.ItemNo = row.text(u"F_ItemNo"); }, failed, Trap::critical()));
}

// Quantities sent back to the supplier go into BadQtySum, so a waiting sum already held in WaitQty
// is kept.
qint16 clsDataWItemi::QueryBackCpur(clsWItemi &Entity)
{
    return sumInto({QStringLiteral("select sum(F_BackQty) as total from t_wpurouti "
                                   "where F_PurNo = ? and F_ItemNo = ?"),
                    {exactNumber(Entity.PurNo), Entity.ItemNo}},
                   Entity.BadQtySum);
}

// The order is taken from OrderOutNo alone and WoNo is not read, so for goods made in-house the
// caller must put the work order number there. Returns before and after stock-in both count.
qint16 clsDataWItemi::QueryBackChkout(clsWItemi &Entity)
{
    return sumInto({QStringLiteral("select sum(f_outqty) as total from t_witemchkouti "
                                   "where F_OrderOutNo = ? and F_ProdNo = ? and F_ItemNo = ?"),
                    {exactNumber(Entity.OrderOutNo), exactNumber(Entity.ProdNo), Entity.ItemNo}},
                   Entity.BadQtySum);
}

} // namespace stockstore
