#include "NoticeBook.h"

#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "rules/production/NoticeLineRules.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/suite/PriceRoutingRules.h"

namespace prodapp {

using namespace Qt::StringLiterals;
using qe::db::Connection;
using qe::db::exactNumber;

namespace {

const QString OwnProduction = u"自制加工"_s;

// Reads the batch's order requirement row locked for this transaction, as it stands past
// the transaction's snapshot, so two notices booked on one batch at once add up; none when the
// batch has no row.
std::optional<core::clsPOrder> lockedBatch(double prodNo)
{
    qe::db::Cursor row = Connection::ofThread().exec(
        {u"select * from T_POrder where F_ProdNo = ? for update"_s, {exactNumber(prodNo)}});
    if (!row.next())
        return std::nullopt;
    core::clsPOrder batch;
    qe::db::Row(row).fill(batch);
    batch.ProdNo = prodNo; // the number as the notice names it
    return batch;
}

// Whether a take note is stored against the batch, read current and share-locked so that no
// take note for it can be added before this transaction ends.
bool materialTaken(double prodNo)
{
    qe::db::Cursor count = Connection::ofThread().exec(
        {u"select count(*) from T_WTakeh where F_ProdNo = ? lock in share mode"_s,
         {exactNumber(prodNo)}});
    return count.next() && count.value(0).toLongLong() > 0;
}

// The review row, its final-review sign-off and the order requirement of an own batch.
qint16 createOwnBatch(const OwnBatch &own, double prodNo)
{
    Connection::ofThread().exec(
        {u"insert into T_POrderChk (F_ProdNo, F_OrderNo, F_CustNo, F_ItemNo, F_OrderCount, "
         "F_DeliverDate) values (?, 0, ?, ?, ?, ?)"_s,
         {exactNumber(prodNo), own.custNo, own.itemNo, own.quantity, own.day.toText()}});
    core::clsPOrderChk review;
    review.ProdNo = prodNo;
    review.CSNote = own.kind;
    review.Way = OwnProduction;
    review.CSChecker = shell::Session::current().userId;
    review.CSCheckTime = qe::OleDate::fromDate(shell::GetServerDate().toDate());
    if (planrules::clsBusPOrderChk().UpdateRecord(review, u"终审"_s) != 1)
        return 0;
    core::clsPOrder batch;
    batch.ProdNo = prodNo;
    batch.CustNo = own.custNo;
    batch.ItemNo = own.itemNo;
    batch.OrderMode = OwnProduction;
    batch.OrdQty = own.quantity;
    batch.DeliverDate = own.day;
    return planrules::clsBusPOrder().AddRecord(batch);
}

// Adds every line of the list; false at the first that is not added.
template <class Rules, class Line> bool addAll(const QList<Line> &lines)
{
    Rules rules;
    for (Line line : lines)
        if (rules.AddRecord(line) != 1)
            return false;
    return true;
}

// Replaces a notice's stored lines of one kind by the checked grid's.
template <class Rules, class Line>
bool replaceLines(double woNo, const QList<Line> &lines, bool checked)
{
    if (!checked)
        return true;
    return Rules().DeleteRecord(woNo) != 0 && addAll<Rules>(lines);
}

} // namespace

QList<suite::clsMCircul> circulationOf(const QString &itemNo, double woNo, double quantity,
                                       qe::OleDate start)
{
    QList<suite::clsMCircul> steps;
    qe::db::Cursor routing = Connection::ofThread().exec(
        {u"select F_StepCode, F_DepartCode, F_AotoCode, F_WorkPhour, F_Remark "
         "from t_MGoodsStep where F_ItemCode = ?"_s,
         {itemNo.trimmed()}});
    while (routing.next()) {
        suite::clsMCircul step;
        step.WoNo = woNo;
        step.No = QString::number(steps.size() + 1);
        step.StepCode = routing.value(0).toString();
        step.Depart = routing.value(1).toString();
        step.AotoCode = routing.value(2).toString();
        step.MPhour = routing.value(3).toDouble();
        step.Remark = routing.value(4).toString();
        step.PlanQty = quantity;
        step.PlanStartTime = start;
        step.Status = u"计划"_s;
        steps.append(step);
    }
    return steps;
}

qint16 addNotice(core::clsMMakePlanh &header, const NoticeLines &lines,
                 const std::optional<OwnBatch> &own, const QString &caption,
                 const BatchCheck &batchAllows)
{
    // A routing that cannot be read is told under the critical icon and the window's caption,
    // and ends the save with nothing written.
    const qe::db::Trap routingTrap{false, qe::ui::Icon::Critical, caption};
    const double proposed = header.WoNo;
    qint16 added = 0;
    // Set while the header is being written: a failure then, answered or raised, is its own.
    bool atHeader = false;
    const qint16 stored = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        atHeader = false;
        header.WoNo = proposed;
        if (own) {
            header.ProdNo = planrules::clsBusPOrderChk().NextOwnProdNo();
            if (createOwnBatch(*own, header.ProdNo) != 1)
                return 0;
        }
        prodrules::clsBusMMakePlanh notices;
        atHeader = true;
        // A number another workstation stored since the check: the notice takes the next.
        while ((added = notices.AddRecord(header)) == 2) {
            double highest = 0;
            notices.QueryMaxWoNo(shell::GetServerDate(), highest);
            header.WoNo = std::max(highest, header.WoNo) + 1;
        }
        if (added != 1)
            return 0;
        atHeader = false;
        if (std::optional<core::clsPOrder> batch = lockedBatch(header.ProdNo)) {
            if (batchAllows && !batchAllows(*batch, 0))
                return 0;
            batch->WoNo = header.WoNo;
            batch->ProdDate = header.ProdDate;
            batch->ProdQty += header.ProdQty;
            if (planrules::clsBusPOrder().UpdateRecord(*batch) != 1)
                return 0;
        }
        NoticeLines numbered = lines;
        for (core::clsMMakePlani &line : numbered.materials)
            line.WoNo = header.WoNo;
        for (core::clsMMakePlans &line : numbered.specs)
            line.WoNo = header.WoNo;
        if (lines.materialsChecked && !addAll<prodrules::clsBusMMakePlani>(numbered.materials))
            return 0;
        if (lines.specsChecked && !addAll<prodrules::clsBusMMakePlans>(numbered.specs))
            return 0;
        QList<suite::clsMCircul> steps;
        qe::db::trapped(routingTrap, 0, [&]() -> qint16 {
            steps = circulationOf(header.ItemNo, header.WoNo, header.ProdQty, header.ProdDate);
            return 1;
        });
        suiterules::clsBusMcircul circulation;
        for (suite::clsMCircul step : steps)
            if (circulation.AddRecord(step).toInt() != 1)
                return 0;
        return 1;
    });
    if (stored != 1)
        header.WoNo = proposed;
    return stored == 1 ? 1 : atHeader ? HeaderRefused : 0;
}

qint16 updateNotice(core::clsMMakePlanh &header, const NoticeLines &lines,
                    const BatchCheck &batchAllows)
{
    bool atHeader = false;
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        atHeader = false;
        // The notice as it stands under its lock: the quantity it holds on its batch, and the
        // status and free columns a change keeps (another workstation may have set them since).
        qe::db::Cursor row = Connection::ofThread().exec(
            {u"select * from T_MMakePlanh where F_WoNo = ? for update"_s,
             {exactNumber(header.WoNo)}});
        // Deleted meanwhile by another workstation: nothing to change.
        if (!row.next())
            return NoticeGone;
        core::clsMMakePlanh stored;
        qe::db::Row(row).fill(stored);
        const double storedQty = stored.ProdQty;
        header.Status = stored.Status;
        header.HeadFree1 = stored.HeadFree1;
        header.HeadFree2 = stored.HeadFree2;
        header.HeadFree3 = stored.HeadFree3;
        header.HeadFree4 = stored.HeadFree4;
        header.HeadFree5 = stored.HeadFree5;
        atHeader = true;
        if (prodrules::clsBusMMakePlanh().UpdateRecord(header) != 1)
            return 0;
        atHeader = false;
        if (std::optional<core::clsPOrder> batch = lockedBatch(header.ProdNo)) {
            if (batchAllows && !batchAllows(*batch, storedQty))
                return 0;
            batch->ProdQty = std::max(0.0, batch->ProdQty - storedQty + header.ProdQty);
            batch->ProdDate = header.ProdDate;
            if (planrules::clsBusPOrder().UpdateRecord(*batch) != 1)
                return 0;
        }
        const bool linesStored =
            replaceLines<prodrules::clsBusMMakePlani>(header.WoNo, lines.materials,
                                                      lines.materialsChecked) &&
            replaceLines<prodrules::clsBusMMakePlans>(header.WoNo, lines.specs, lines.specsChecked);
        return linesStored ? 1 : 0;
    });
    return saved == 1 || saved == NoticeGone ? saved : atHeader ? HeaderRefused : 0;
}

qint16 deleteNotice(double woNo)
{
    qint16 deleted = 0;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        deleted = 0;
        // The batch, quantity and kind the notice holds as it goes, under its lock: another
        // workstation's change of the notice since it was shown counts, and so does a notice
        // of another kind stored under the shown number after the shown one was deleted.
        qe::db::Cursor stored = Connection::ofThread().exec(
            {u"select F_ProdNo, F_ProdQty, F_PrdType from T_MMakePlanh where F_WoNo = ? "
             "for update"_s,
             {exactNumber(woNo)}});
        const bool found = stored.next();
        const double prodNo = found ? stored.value(0).toDouble() : 0;
        const double prodQty = found ? stored.value(1).toDouble() : 0;
        const bool general = found && stored.value(2).toInt() == 1;
        std::optional<core::clsPOrder> batch = lockedBatch(prodNo);
        // Production that began on the batch since the notice was shown stops the delete:
        // its stock-in as the batch's row stands under its lock, and its take notes read
        // current under a lock that keeps new ones out until the delete ends.
        if (found && batch && batch->InQty > 0)
            return StockedIn;
        if (found && !general)
            return NotGeneral;
        if (found && materialTaken(prodNo))
            return MaterialTaken;
        deleted = prodrules::clsBusMMakePlanh().DeleteRecord(woNo);
        if (deleted != 1)
            return 0;
        suiterules::clsBusMcircul().delete_(woNo);
        if (batch) {
            batch->ProdQty = std::max(0.0, batch->ProdQty - prodQty);
            if (batch->WoNo == woNo)
                batch->WoNo = 0;
            if (planrules::clsBusPOrder().UpdateRecord(*batch) != 1)
                return 0;
        }
        if (prodrules::clsBusMMakePlani().DeleteRecord(woNo) == 0 ||
            prodrules::clsBusMMakePlans().DeleteRecord(woNo) == 0)
            return 0;
        return 1;
    });
    if (done == 1 || done == StockedIn || done == NotGeneral || done == MaterialTaken)
        return done;
    return deleted == 2 ? 2 : 0;
}

QList<QVariantList> kitTracking(double woNo)
{
    // Per material line: what the take notes of this notice issued for it, the stock of its
    // item over every place, and each purchase line of the batch for it.
    static const QString statement =
        u"select t1.F_ProdNo, t0.F_WoNo, t0.F_ItemNo, "
        "t2.F_ItemName, t2.F_ItemDesc, t0.F_Dosage, t0.F_Waste, t0.F_NeedQty, t4.F_AllowQty, "
        "t5.F_StockQty, ifnull(t5.F_StockQty, 0) - (ifnull(t0.F_NeedQty, 0) - "
        "ifnull(t4.F_AllowQty, 0)) as queliao, t3.F_PurNo, t3.F_PurQty, t3.F_DeliverDate, "
        "t3.F_SendQty "
        "from T_MMakePlani t0 inner join T_MMakePlanh t1 on t0.F_WoNo = t1.F_WoNo "
        "and t0.F_WoNo = ? "
        "inner join T_EItem t2 on t0.F_ItemNo = t2.F_ItemNo "
        "left join T_CPuri t3 on t1.F_ProdNo = t3.F_ProdNo and t0.F_ItemNo = t3.F_ItemNo "
        "left join (select h.F_ProdNo, h.F_Property, i.F_ItemNo, sum(i.F_AllowQty) as F_AllowQty "
        "from T_WTakeh h inner join T_WTakei i on h.F_TakeNo = i.F_TakeNo "
        "and h.F_Property = ? group by h.F_ProdNo, h.F_Property, i.F_ItemNo) t4 "
        "on t1.F_ProdNo = t4.F_ProdNo and t0.F_ItemNo = t4.F_ItemNo "
        "left join (select m.F_ItemNo, sum(s.F_StockQty) as F_StockQty "
        "from T_MMakePlani m inner join T_WStockQtyI s on m.F_ItemNo = s.F_ItemNo "
        "and m.F_WoNo = ? group by s.F_ItemNo) t5 on t0.F_ItemNo = t5.F_ItemNo"_s;
    const qint64 number = exactNumber(woNo);
    qe::db::Cursor rows =
        Connection::ofThread().exec({statement, {number, QString::number(number), number}});
    QList<QVariantList> kit;
    while (rows.next()) {
        QVariantList row;
        for (int c = 0; c < 15; ++c)
            row.append(rows.isNull(c) ? QVariant() : rows.value(c));
        kit.append(row);
    }
    return kit;
}

} // namespace prodapp
