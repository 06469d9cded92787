#include "clsDataWPurOuti.h"

namespace stockstore {

using core::clsCPuri;
using core::clsWPurOuti;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_WPurOuti");

// Line numbers are decimal digits: "2" comes before "10".
const QString lineOrder =
    QStringLiteral("cast(concat('0', regexp_substr(F_No, '^[0-9]+')) as unsigned), F_No");

Statement lineKey(const clsWPurOuti &e)
{
    return {QStringLiteral("F_BackNo = ? and F_No = ?"), {e.BackNo, e.No}};
}

// The stock a line holds out of its place and its item's free stock.
struct Taken {
    QString item;
    QString place;
    double qty = 0;
};

// The quantity, item and place the line stores; throws DbError when it is gone.
Taken takenBy(Cursor q)
{
    if (!q.next())
        throw qe::db::DbError::noCurrentRow();
    const Row row(q);
    return {row.text(u"F_ItemNo"), row.text(u"F_PlaceID"), row.number(u"F_BackQty")};
}

} // namespace

qint16 clsDataWPurOuti::QueryByPurNo(double PurNo)
{
    return trapped(Trap::stop(), -1, [&]() -> qint16 {
        Cursor q =
            exec({QStringLiteral("select count(*) from T_WPurOuti where F_PurNo = ?"), {PurNo}});
        if (!q.next())
            throw qe::db::DbError::noCurrentRow();
        return qint16(q.value(0).toInt());
    });
}

qint16 clsDataWPurOuti::QueryEItemNo(core::clsEItem &Entity)
{
    return readRecord(
        {QStringLiteral("select F_Type, F_ItemName, F_ItemDesc, F_Unit, F_QCheckerID, F_PlaceID "
                        "from T_EItem where F_ItemNo = ?"),
         {Entity.ItemNo}},
        [&](const Row &row) {
            row.fill(Entity, {"F_Type", "ItemName", "ItemDesc", "Unit", "QCheckerID", "PlaceID"});
        },
        2, Trap::stop());
}

qint16 clsDataWPurOuti::AddRecord(clsWPurOuti &Entity)
{
    const Statement key = lineKey(Entity);
    return guardedAdd({QStringLiteral("select 1 from T_WPurOuti where ") + key.sql, key.params},
                      insertOf(table, Entity), 2, Trap::error(), 0);
}

qint16 clsDataWPurOuti::QueryBackQty(clsWPurOuti &Entity)
{
    const Statement key = lineKey(Entity);
    return readRecord(
        {QStringLiteral("select F_BackNo, F_No, F_BackQty from T_WPurOuti where ") + key.sql,
         key.params},
        [&](const Row &row) {
            row.fill(Entity, {"BackNo", "No", "BackQty"});
        },
        0, Trap::error());
}

qint16 clsDataWPurOuti::QueryRecord(QList<clsWPurOuti> &colWPurOuti, double BackNo)
{
    return readList<clsWPurOuti>(
        {QStringLiteral("select * from T_WPurOuti where F_BackNo = ? order by ") + lineOrder,
         {BackNo}},
        colWPurOuti,
        [](const Row &row, clsWPurOuti &e) {
            row.fill(e, {"BackNo", "PurNo", "F_Type", "BackType", "BackQty", "Remark"});
            const QString zero = QStringLiteral("0");
            e.ItemNo = row.text(u"F_ItemNo", zero);
            e.SItemNo = row.text(u"F_SItemNo", zero);
            e.PlaceID = row.text(u"F_PlaceID", zero);
        },
        0, Trap::error());
}

qint16 clsDataWPurOuti::adjustReceived(clsCPuri &Entity, double qty)
{
    struct Line {
        QString no;
        double ordered;
        double sent;
    };
    QList<Line> lines;
    Cursor q = exec({QStringLiteral("select F_No, F_PurQty, F_SendQty from T_CPuri "
                                    "where F_PurNo = ? and F_ItemNo = ? "
                                    "order by F_ProdNo desc, F_No for update"),
                     {Entity.PurNo, Entity.ItemNo}});
    while (q.next()) {
        const Row row(q);
        lines.append({row.text(u"F_No"), row.number(u"F_PurQty"), row.number(u"F_SendQty")});
    }
    if (lines.isEmpty())
        return 0;
    double left = qty;
    // The caller's line takes the number and ordered quantity of the last line changed, once
    // every change is made, so a run that fails or runs again starts from the caller's line.
    const Line *last = nullptr;
    for (const Line &line : lines) {
        last = &line;
        double now = 0;
        if (line.sent - left <= 0) {
            left -= line.sent;
        } else {
            now = line.sent - left;
            left = 0;
        }
        exec({QStringLiteral("update T_CPuri set F_SendQty = ? where F_PurNo = ? and F_No = ?"),
              {now, Entity.PurNo, line.no}});
        // The statuses of the whole order, every item, after each line.
        for (const char *status :
             {"update T_CPuri set F_Status = 1 where F_PurNo = ? and F_PurQty <= F_SendQty",
              "update T_CPuri set F_Status = 2 where F_PurNo = ? and F_PurQty > F_SendQty",
              "update T_CPurh set F_Status = 1 where F_PurNo = ? and exists "
              "(select 1 from T_CPuri i where i.F_PurNo = T_CPurh.F_PurNo and i.F_Status = 1)",
              "update T_CPurh set F_Status = 2 where F_PurNo = ? and exists "
              "(select 1 from T_CPuri i where i.F_PurNo = T_CPurh.F_PurNo and i.F_Status = 2)"})
            exec({QString::fromUtf8(status), {Entity.PurNo}});
        if (left == 0)
            break;
    }
    Entity.No = last->no;
    Entity.PurQty = last->ordered;
    return 1;
}

qint16 clsDataWPurOuti::UpdateCPuriSendQty(clsCPuri &Entity, double qty)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Transaction tx(database());
        const qint16 result = adjustReceived(Entity, qty);
        tx.commit();
        return result;
    });
}

qint16 clsDataWPurOuti::DeleteRecord(clsWPurOuti &Entity)
{
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        Transaction tx(database());
        exec({QStringLiteral("select 1 from T_WPurOuti where F_BackNo = ? for update"),
              {Entity.BackNo}});
        Cursor q = exec({QStringLiteral("select F_PurNo, F_ItemNo, sum(F_BackQty) as backqty "
                                        "from T_WPurOuti where F_BackNo = ? and F_BackType = 2 "
                                        "group by F_PurNo, F_ItemNo lock in share mode"),
                         {Entity.BackNo}});
        QList<std::pair<clsCPuri, double>> returned;
        while (q.next()) {
            const Row row(q);
            clsCPuri line;
            line.PurNo = row.number(u"F_PurNo");
            line.ItemNo = row.text(u"F_ItemNo");
            returned.append({line, row.number(u"backqty")});
        }
        for (auto &[line, backQty] : returned)
            adjustReceived(line, -backQty);
        exec({QStringLiteral("delete from T_WPurOuti where F_BackNo = ?"), {Entity.BackNo}});
        tx.commit();
        return 1;
    });
}

qint16 clsDataWPurOuti::DeleteWPurOuti(clsWPurOuti &Entity)
{
    const Statement key = lineKey(Entity);
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        Transaction tx(database());
        Cursor q = exec({QStringLiteral("select F_PurNo, F_ItemNo, F_BackQty from T_WPurOuti "
                                        "where %1 and F_BackType = 2 for update")
                             .arg(key.sql),
                         key.params});
        if (q.next()) {
            const Row row(q);
            clsCPuri line;
            line.PurNo = row.number(u"F_PurNo");
            line.ItemNo = row.text(u"F_ItemNo");
            const double backQty = row.number(u"F_BackQty");
            adjustReceived(line, -backQty);
        }
        exec({QStringLiteral("delete from T_WPurOuti where ") + key.sql, key.params});
        tx.commit();
        return 1;
    });
}

QVariant clsDataWPurOuti::UpdateNo(clsWPurOuti &Entity, const QString &PrevNo)
{
    statementUpdate(lineRenumbering(QStringLiteral("T_WPurOuti"), QStringLiteral("F_BackNo"),
                                    Entity.BackNo, PrevNo, Entity.No),
                    0);
    return {};
}

qint16 clsDataWPurOuti::UpdateRecord(clsWPurOuti &Entity)
{
    const Statement key = lineKey(Entity);
    const Statement stored{
        QStringLiteral("select F_ItemNo, F_PlaceID, F_BackQty, F_BackType from T_WPurOuti where ") +
            key.sql,
        key.params};
    // Relative moves of place stock and free stock; a missing row starts from nothing.
    const auto move = [&](const Taken &t, double by) {
        exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                             "F_LastDay) values (?, ?, ?, curdate()) on duplicate key update "
                             "F_StockQty = coalesce(F_StockQty, 0) + values(F_StockQty)"),
              {t.item, t.place, by}});
        exec({QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values (?, ?) "
                             "on duplicate key update F_NoPoStockQty = "
                             "coalesce(F_NoPoStockQty, 0) + values(F_NoPoStockQty)"),
              {t.item, by}});
    };
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        Transaction tx(database());
        Cursor old = exec({stored.sql + QStringLiteral(" for update"), stored.params});
        if (!old.next()) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return 0;
        }
        const Row row(old);
        const Taken before{row.text(u"F_ItemNo"), row.text(u"F_PlaceID"), row.number(u"F_BackQty")};
        const bool tookStock = row.number(u"F_BackType") == 2;
        exec(updateOf(
            table, Entity,
            {"PurNo", "F_Type", "ItemNo", "SItemNo", "BackType", "PlaceID", "BackQty", "Remark"},
            key));
        // Only a return after stock-in holds stock: what the stored line took goes back, and
        // the rewritten line takes its quantity off only when it returns after stock-in.
        if (tookStock)
            move(before, before.qty);
        if (Entity.BackType == 2) {
            const Taken after = takenBy(exec(stored));
            move(after, -after.qty);
        }
        tx.commit();
        return 1;
    });
}

qint16 clsDataWPurOuti::getByCPurNoAndItemNoInStockQtySum(clsCPuri &Entity,
                                                          const QString &ProviderNo)
{
    trapped(Trap::stop(), 0, [&]() -> qint16 {
        Cursor q =
            exec({QStringLiteral("select coalesce(sum(i.F_SendQty), 0) from T_CPuri i "
                                 "join T_CPurh h on h.F_PurNo = i.F_PurNo "
                                 "where i.F_PurNo = ? and i.F_ItemNo = ? "
                                 "and h.F_ProviderNo = ? and coalesce(h.F_Approve, '') <> ''"),
                  {Entity.PurNo, Entity.ItemNo, ProviderNo}});
        if (!q.next())
            throw qe::db::DbError::noCurrentRow();
        Entity.SendQty = q.value(0).toDouble();
        return 0;
    });
    return 0;
}

qint16 clsDataWPurOuti::getAllPurOutNoQtySum(clsWPurOuti &Entity)
{
    trapped(Trap::stop(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select coalesce(sum(F_BackQty), 0) from T_WPurOuti "
                                        "where F_BackNo = ? and F_PurNo = ? and F_ItemNo = ? "
                                        "and F_BackType = 2"),
                         {Entity.BackNo, Entity.PurNo, Entity.ItemNo}});
        if (!q.next())
            throw qe::db::DbError::noCurrentRow();
        Entity.BackQty = q.value(0).toDouble();
        return 0;
    });
    return 0;
}

double clsDataWPurOuti::receivedNow(double purNo, const QString &itemNo, const QString &providerNo)
{
    // The lines are locked as the received quantities' own posting locks them; the order's
    // supplier and approval are read plainly.
    Cursor q = exec({QStringLiteral("select coalesce(sum(i.F_SendQty), 0) from T_CPuri i "
                                    "where i.F_PurNo = ? and i.F_ItemNo = ? and exists "
                                    "(select 1 from T_CPurh h where h.F_PurNo = i.F_PurNo "
                                    "and h.F_ProviderNo = ? and coalesce(h.F_Approve, '') <> '') "
                                    "for update"),
                     {purNo, itemNo, providerNo}});
    if (!q.next())
        throw qe::db::DbError::noCurrentRow();
    return q.value(0).toDouble();
}

double clsDataWPurOuti::returnedNow(double backNo, double purNo, const QString &itemNo)
{
    Cursor q = exec({QStringLiteral("select coalesce(sum(F_BackQty), 0) from T_WPurOuti "
                                    "where F_BackNo = ? and F_PurNo = ? and F_ItemNo = ? "
                                    "and F_BackType = 2 for update"),
                     {backNo, purNo, itemNo}});
    if (!q.next())
        throw qe::db::DbError::noCurrentRow();
    return q.value(0).toDouble();
}

bool clsDataWPurOuti::returnedAgainstNow(double PurNo)
{
    return exec({QStringLiteral("select 1 from T_WPurOuti where F_PurNo = ? limit 1 "
                                "lock in share mode"),
                 {PurNo}})
        .next();
}

} // namespace stockstore
