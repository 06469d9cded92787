/*
 * Turns filter records into select statements with their parameters; nothing is run here. Each
 * overload collects conditions, applies them to a fixed select and, except for the checkers, adds
 * a sort order at the end. The range helpers skip a bound that is not set. Parameters must follow
 * the order of the placeholders in the finished text, which matters where one select is nested in
 * another.
 */
#include "QItemiFilters.h"

#include "platform/db/Conditions.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/runtime/Kinds.h"

namespace qualitystore {

using qe::db::Conditions;
using qe::db::Statement;

namespace {

// Both bounds are inclusive. A bound of 0 is applied like any other, since only an unset one is
// skipped.
void within(Conditions &c, const QString &column, const NumberRange &r)
{
    if (r.from)
        c.add(column + QStringLiteral(" >= ?"), {qe::db::exactNumber(*r.from)});
    if (r.to)
        c.add(column + QStringLiteral(" <= ?"), {qe::db::exactNumber(*r.to)});
}

// Compares as text: a range from "A" to "B" takes "A7" but not "B1", which sorts after "B".
void within(Conditions &c, const QString &column, const TextRange &r)
{
    if (!r.from.isEmpty())
        c.add(column + QStringLiteral(" >= ?"), {r.from});
    if (!r.to.isEmpty())
        c.add(column + QStringLiteral(" <= ?"), {r.to});
}

// A date range takes whole days: the last day counts up to its end.
void within(Conditions &c, const QString &column, const DateRange &r)
{
    if (r.from)
        c.add(column + QStringLiteral(" >= ?"), {qe::kinds::dateToDb(*r.from)});
    // With the 31st as last day the limit is before the 1st, so a note of the 31st at 17:45 is
    // still in. A plain <= would stop at midnight as the 31st begins.
    if (r.to)
        c.add(column + QStringLiteral(" < ? + interval 1 day"), {qe::kinds::dateToDb(*r.to)});
}

// The numbers of the notes of the type that may be listed.
void ofType(Conditions &c, const QString &column, std::optional<qint16> type)
{
    if (type)
        c.add(column + QStringLiteral(" = ?"), {*type});
}

} // namespace

// Type 2 with alias "i" gives "i.F_OrderOutNo". Types other than 1 to 3 have no order column, and
// callers must test for the empty text before building a condition from it.
QString orderColumn(qint16 type, const QString &alias)
{
    switch (type) {
    case 1:
        return alias + QStringLiteral(".F_WoNo");
    case 2:
        return alias + QStringLiteral(".F_OrderOutNo");
    case 3:
        return alias + QStringLiteral(".F_PurNo");
    default:
        return {};
    }
}

Statement selectionOf(const QItemiStockInFilter &f)
{
    Conditions c;
    // The match is by note number alone, so a single stock-in line takes every line of that note
    // out of the list.
    c.add(QStringLiteral("not exists (select 1 from T_WInStocki s "
                         "where s.F_ChkItemINo = i.F_ChkItemINo)"));
    within(c, QStringLiteral("i.F_PurNo"), f.PurNo);
    within(c, QStringLiteral("i.F_ProdNo"), f.ProdNo);
    within(c, QStringLiteral("i.F_ItemNo"), f.ItemNo);
    // The date stands in the note header, so the range becomes a subquery of note numbers. Without
    // a bound it is left out, and lines that have no header stay in the list.
    if (f.ChkItemIDate.from || f.ChkItemIDate.to) {
        Conditions dated;
        within(dated, QStringLiteral("h.F_ChkItemIDate"), f.ChkItemIDate);
        const Statement notes = dated.appliedTo(QStringLiteral("select h.F_ChkItemINo "
                                                               "from T_QItemh h"));
        c.add(QStringLiteral("i.F_ChkItemINo in (%1)").arg(notes.sql), notes.params);
    }
    Statement s = c.appliedTo(QStringLiteral("select i.* from T_QItemi i"));
    // The line number is cast so that 2 comes before 10.
    s.sql += QStringLiteral(" order by i.F_ChkItemINo, cast(i.F_No as signed)");
    return s;
}

Statement selectionOf(const QItemiLocateFilter &f)
{
    Conditions c;
    // Any other value of stockIn adds no condition. A null F_ItemINo is tested by itself, because
    // null <= 0 is not true in SQL.
    if (f.stockIn == QItemiLocateFilter::StockIn::Taken)
        c.add(QStringLiteral("i.F_ItemINo > 0"));
    else if (f.stockIn == QItemiLocateFilter::StockIn::NotTaken)
        c.add(QStringLiteral("(i.F_ItemINo is null or i.F_ItemINo <= 0)"));
    ofType(c, QStringLiteral("h.F_QType"), f.QType);
    c.contains(QStringLiteral("h.F_DepartNo"), f.DepartNo);
    c.contains(QStringLiteral("cast(i.F_WaitTestNo as char)"), f.WaitTestNo);
    c.contains(QStringLiteral("cast(h.F_ChkItemIDate as char)"), f.ChkItemIDate);
    c.contains(QStringLiteral("cast(i.F_ProdNo as char)"), f.ProdNo);
    c.contains(QStringLiteral("i.F_ItemNo"), f.ItemNo);
    // Without a note type the 0 leads to no order column, and OrderNo is then ignored.
    if (const QString order = orderColumn(f.QType.value_or(0), QStringLiteral("i"));
        !order.isEmpty())
        c.contains(QStringLiteral("cast(%1 as char)").arg(order), f.OrderNo);
    // The left join keeps lines without a header, but a condition on a column of h drops them.
    Statement s = c.appliedTo(QStringLiteral("select i.*, h.F_QType, h.F_ChkItemIDate "
                                             "from T_QItemi i left join T_QItemh h "
                                             "on h.F_ChkItemINo = i.F_ChkItemINo"));
    s.sql += QStringLiteral(" order by i.F_ChkItemINo desc, cast(i.F_No as signed)");
    return s;
}

Statement selectionOf(const QItemiDefectFilter &f)
{
    Conditions c;
    c.add(QStringLiteral("i.F_BadQty > 0"));
    ofType(c, QStringLiteral("h.F_QType"), f.QType);
    // The department must match exactly here, unlike in the locate filter above.
    if (!f.DepartNo.isEmpty())
        c.add(QStringLiteral("h.F_DepartNo = ?"), {f.DepartNo});
    within(c, QStringLiteral("h.F_ChkItemIDate"), f.ChkItemIDate);
    // Both joins are inner, so a line whose header or bad code is not in its table is left out.
    Statement s =
        c.appliedTo(QStringLiteral("select i.*, b.F_BadName, h.F_DepartNo from T_QItemi i "
                                   "join T_QItemh h on h.F_ChkItemINo = i.F_ChkItemINo "
                                   "join T_QBadCode b on b.F_BadNo = i.F_BadNo"));
    s.sql += QStringLiteral(" order by i.F_ChkItemINo, cast(i.F_No as signed)");
    return s;
}

Statement selectionOf(const WItemiBetweenFilter &f)
{
    Conditions notes;
    notes.add(QStringLiteral("F_QType = ?"), {f.QType});
    // For types 2 and 3 the department is applied even when it is empty; for other types it is
    // ignored.
    if (f.QType == 2 || f.QType == 3)
        notes.add(QStringLiteral("F_DepartNo = ?"), {f.DepartNo});
    within(notes, QStringLiteral("F_WaitTestDate"), f.WaitTestDate);
    const Statement headers = notes.appliedTo(QStringLiteral("select F_WaitTestNo from T_WItemh"));

    Conditions c;
    c.add(QStringLiteral("i.F_WaitQty > i.F_SendQtySum"));
    within(c, QStringLiteral("i.F_ProdNo"), f.ProdNo);
    within(c, QStringLiteral("i.F_WaitTestNo"), f.WaitTestNo);
    within(c, QStringLiteral("i.F_ItemNo"), f.ItemNo);
    if (const QString order = orderColumn(f.QType, QStringLiteral("i")); !order.isEmpty())
        within(c, order, f.OrderNo);
    Statement s = c.appliedTo(
        QStringLiteral("select i.* from T_WItemi i join (%1) h on h.F_WaitTestNo = i.F_WaitTestNo")
            .arg(headers.sql));
    // The header subquery stands in the join, ahead of the outer where, so its parameters have to
    // come first.
    s.params = headers.params + s.params;
    s.sql += QStringLiteral(" order by i.F_WaitTestNo, cast(i.F_No as signed)");
    return s;
}

Statement selectionOf(const QCheckFilter &f)
{
    Conditions c;
    c.contains(QStringLiteral("F_QCheckerID"), f.QCheckerID);
    c.contains(QStringLiteral("F_QCheckerName_1st"), f.QCheckerName_1st);
    return c.appliedTo(QStringLiteral("select * from T_QCheck"));
}

} // namespace qualitystore
