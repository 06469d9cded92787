// The line checks of the shipping note: an order batch against its order requirement, the
// shipped quantity against the place's stock and the open balance, the spare quantity against
// the spare still owed.
#include "frmWOut.h"

#include "app/frame/Checks.h"
#include "app/frame/NumericText.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SerialRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ShippingRules.h"

#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;

// The checks differ in what true means: CheckProdNo, CheckRepeatLine, CheckStockQty and
// CheckOweQty return true for an entry that may stay, IsOverStock for one it refused, hence the
// negation. Each check tells the user and empties cells itself, so the order of the operands
// decides which message appears, and the first refusal ends the chain.
void frmWOut::gridChange(int row, int col)
{
    grid().setActiveCell(row, col);
    bool accepted = true;
    if (col == ProdNo)
        accepted = CheckProdNo(row) && CheckRepeatLine(row, ProdNo);
    else if (col == Place)
        accepted = CheckRepeatLine(row, Place);
    else if (col == OutQty)
        accepted = !IsOverStock(row, OutQty) && CheckStockQty(row, OutQty);
    else if (col == Spare)
        accepted = !IsOverStock(row, Spare) && (CheckSpareQty(row, Spare) || CheckOweQty(row));
    // Only rows up to m_storedRows are marked, so a row added below the stored lines gets no mark
    // here.
    if (accepted && row <= m_storedRows && row < m_changed.size())
        m_changed[row] = 1;
}

// A refused entry is emptied and the cursor stays on it, also when Enter or Tab ended it.
void frmWOut::ClearGridCell(int row, int col)
{
    frame::refuseCell(grid(), row, col);
}

// Checks the batch and fills the rest of the row from it: item, customer item number, place and
// the sales order link. The later quantity checks read these columns, so they depend on this
// having run for the row.
bool frmWOut::CheckProdNo(int row)
{
    qe::widgets::Grid &g = grid();
    // The order link is emptied before anything is checked, so a batch refused below can't leave
    // the link of the batch that stood here before.
    g.setText(row, BaseCode, {});
    g.setText(row, BaseLine, {});
    const QString text = g.text(row, ProdNo);
    if (text.isEmpty()) {
        say(u"订单批号不能为空，请填写!"_s);
        ClearGridCell(row, ProdNo);
        return false;
    }
    if (!frame::isNumeric(text)) {
        say(u"订单批号必须是数值型"_s);
        ClearGridCell(row, ProdNo);
        return false;
    }
    core::clsPOrder batch;
    batch.ProdNo = cell(row, ProdNo);
    if (planrules::clsBusPOrder().QueryItem(batch) != 1) {
        say(u"该订单批号不存在或还没有终审，请重新输入！"_s);
        // An unknown batch empties the whole span of columns from ProdNo to CItemNo, because the
        // item texts there would still describe the previous batch.
        for (int col = ProdNo; col <= CItemNo; ++col)
            g.setText(row, col, {});
        return false;
    }
    if (batch.CustNo != fieldText(u"txtCustNo"_s)) {
        say(u"该客户没下该订单，请重新输入！"_s);
        ClearGridCell(row, ProdNo);
        return false;
    }
    if (batch.Status == 1 || batch.Status == 2) {
        say(u"该订单已结案或已经取消！不能在出货"_s);
        ClearGridCell(row, ProdNo);
        return false;
    }
    g.setText(row, ItemNo, batch.ItemNo);
    g.setText(row, COrderNo, batch.COrderNo);
    core::clsEItem item;
    item.ItemNo = batch.ItemNo;
    const bool found = engrules::clsBusEItem().QueryByItemNo(item) == 1;
    if (found) {
        g.setText(row, ItemName, item.ItemName);
        g.setText(row, ItemDesc, item.ItemDesc);
        g.setText(row, Unit, item.Unit);
        // The item number this customer uses wins over the general one in the item master, which
        // is the fallback when the partner record holds none.
        suite::clsOscn partner;
        partner.CardCode = fieldText(u"txtCustNo"_s).trimmed();
        partner.CardType = u"C"_s;
        partner.ItemCode = item.ItemNo;
        suiterules::ClsBusOscn().QueryByID(partner);
        g.setText(row, CItemNo, partner.CardItem.isEmpty() ? item.CItemNo : partner.CardItem);
    }
    if (!FillPlaceID(row))
        return false;
    core::clsWPlace place;
    place.PlaceID = item.PlaceID;
    // The item's own place is only a proposal. It becomes empty when the item or its place is not
    // found, and the user then has to choose one.
    g.setText(row, Place,
              found && stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1
                  ? place.PlaceName
                  : QString());
    core::clsBOrderi orderLine;
    orderLine.ProdNo = batch.ProdNo;
    salesrules::clsBusBOrderi().QueryByProdNo(orderLine);
    g.setText(row, BaseCode, plain(orderLine.OrderNo));
    g.setText(row, BaseLine, orderLine.No);
    double order = orderLine.OrderNo;
    QString line = orderLine.No;
    // GetBalQty puts the open balance into batch.BalQty. With nothing left open the row is not
    // accepted, though its filled columns stay.
    stockrules::clsBusWOuti().GetBalQty(batch, order, line);
    if (batch.BalQty > 0)
        return true;
    say(u"该订单已结案"_s);
    return false;
}

// Compares the row with each other row by batch, or by sales order and line where there is no
// batch. The place is not part of the key, so one batch can't be split over two places on the same
// note; a change of place runs the same test.
bool frmWOut::CheckRepeatLine(int row, int col)
{
    const qe::widgets::Grid &g = grid();
    const auto key = [&](int r) {
        const QString batch = g.text(r, ProdNo).trimmed();
        return batch.isEmpty() ? g.text(r, BaseCode).trimmed() + g.text(r, BaseLine).trimmed()
                               : batch;
    };
    for (int other = 1; other <= g.maxRows(); ++other)
        if (other != row && key(other) == key(row)) {
            say(u"有重复的订单批号和销售记录，请检测!"_s);
            ClearGridCell(row, col);
            return false;
        }
    return true;
}

bool frmWOut::CheckStockQty(int row, int col)
{
    const QString text = grid().text(row, col);
    if (text.isEmpty()) {
        say(u"出货数量不能为空"_s);
        ClearGridCell(row, col);
        return false;
    }
    if (!frame::isNumeric(text.trimmed())) {
        say(u"出货数量必须是数值型"_s);
        ClearGridCell(row, col);
        return false;
    }
    // A zero or negative quantity only brings a notice and goes on, since a line may carry spare
    // quantity alone.
    if (frame::numericValue(text) <= 0)
        say(u"第"_s + QString::number(row) + u"行出货数量为0，请注意"_s);
    // Without a stock figure for this item and place, both place tests are skipped and only the
    // open balance decides.
    if (const std::optional<double> stock =
            stockAt(grid().text(row, ItemNo), grid().text(row, Place))) {
        if (*stock <= 0) {
            say(u"你所选择的储位上产品数为空，请选择产品数不为空的储位进行出货"_s);
            ClearGridCell(row, col);
            return false;
        }
        // The plain comparison with the stock holds for a new note only. When modifying, the stock
        // has to be seen together with what the line already stored, which IsOverStock does before
        // this check in gridChange.
        if (windowMode() == WindowMode::Adding && cell(row, OutQty) > *stock) {
            say(u"出货数大于该储位上的最大可出货数,该储位上的最大可出货数量为 "_s + plain(*stock));
            ClearGridCell(row, OutQty);
            ClearGridCell(row, Spare);
            return false;
        }
    }
    return CheckBalQty(row);
}

// Whether row r belongs to the same batch, or without a batch the same sales-order line, as
// the checked row.
namespace {

bool sameLink(const qe::widgets::Grid &g, int r, int row, bool spare)
{
    const QString batch = g.text(row, frmWOut::ProdNo).trimmed();
    const bool sameOrderLine = frame::numericValue(g.text(r, frmWOut::BaseCode)) ==
                                   frame::numericValue(g.text(row, frmWOut::BaseCode)) &&
                               g.text(r, frmWOut::BaseLine) == g.text(row, frmWOut::BaseLine);
    if (!batch.isEmpty() && g.text(r, frmWOut::ProdNo).trimmed() == batch)
        return true;
    // For shipped quantities a row with a batch is matched by batch alone. For spares the order
    // line counts as well, so a row without a batch on the same order line is added to the total.
    return (spare || batch.isEmpty()) && sameOrderLine;
}

} // namespace

// Holds the sum of all rows of the same batch or order line against the open balance, not just
// this row. With a balance of 100 and rows of 60 and 50, checking the second gives total 110 and
// others 60, so it is refused and the message names 40.
bool frmWOut::CheckBalQty(int row)
{
    const qe::widgets::Grid &g = grid();
    double total = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (sameLink(g, r, row, false))
            total += cell(r, OutQty);
    core::clsPOrder batch;
    batch.ProdNo = cell(row, ProdNo);
    double order = cell(row, BaseCode);
    QString line = g.text(row, BaseLine);
    stockrules::clsBusWOuti().GetBalQty(batch, order, line);
    const double balance = batch.BalQty;
    const double others = total - cell(row, OutQty);
    if (windowMode() == WindowMode::Adding && total > balance) {
        say(u"出货数量超出还需出货数，还需出货数量为："_s + plain(balance - others));
    } else if (windowMode() == WindowMode::Modifying) {
        // When modifying, what this note has stored for the batch is added back to the balance:
        // with 20 open and 80 stored, the rows may total up to 100.
        core::clsWOuti stored;
        stored.ProdNo = batch.ProdNo;
        stored.OutNo = frame::numericValue(fieldText(u"txtOutNo"_s).trimmed());
        stored.BaseCode = order;
        stored.BaseLine = line;
        stockrules::clsBusWOuti().GetProdQtyOfOutN0(stored);
        if (total <= balance + stored.OutQty)
            return true;
        say(u"出货数量超出，还可出的出货数量为："_s + plain(stored.OutQty + balance - others));
    } else {
        return true;
    }
    // Both refusals above come here. The two quantities are emptied together, so the user enters
    // them again as a pair.
    ClearGridCell(row, OutQty);
    ClearGridCell(row, Spare);
    return false;
}

// The result is the reverse of the other checks: true means the entry was refused and emptied,
// false that it can go on to CheckOweQty. An empty spare is fine as long as the shipped quantity
// is neither empty nor "0".
bool frmWOut::CheckSpareQty(int row, int col)
{
    const QString text = grid().text(row, col);
    if (!text.isEmpty() && !frame::isNumeric(text.trimmed())) {
        say(u"备品数应为数值型"_s);
        ClearGridCell(row, col);
        return true;
    }
    const QString shipped = grid().text(row, OutQty);
    if ((text.isEmpty() || text.trimmed() == u"0") &&
        (shipped.isEmpty() || shipped.trimmed() == u"0")) {
        say(u"备品数量和出货数量不能同时为空或“0”！"_s);
        ClearGridCell(row, col);
        return true;
    }
    return false;
}

// The counterpart of CheckBalQty for spares, with BkQty from GetOweQty as the limit. With 10 owed
// and rows of 6 and 7, checking the second gives total 13 and others 6, so the message names 4.
bool frmWOut::CheckOweQty(int row)
{
    const qe::widgets::Grid &g = grid();
    double total = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (sameLink(g, r, row, true))
            total += cell(r, Spare);
    // The sales order is read as a number: a column that holds none stops the check, refused.
    const QString order = g.text(row, BaseCode).trimmed();
    if (!frame::isNumeric(order)) {
        say(u"类型不匹配"_s);
        return false;
    }
    core::clsBOrderi owed;
    owed.ProdNo = cell(row, ProdNo);
    owed.OrderNo = order.toDouble();
    owed.No = g.text(row, BaseLine);
    stockrules::clsBusWOuti().GetOweQty(owed);
    const double others = total - cell(row, Spare);
    if (windowMode() == WindowMode::Adding && total > owed.BkQty) {
        say(u"备品用量超出还需出的备品数，还需出的备品数为："_s + plain(owed.BkQty - others));
    } else if (windowMode() == WindowMode::Modifying) {
        core::clsWOuti stored;
        stored.ProdNo = owed.ProdNo;
        stored.OutNo = frame::numericValue(fieldText(u"txtOutNo"_s).trimmed());
        stored.BaseCode = cell(row, BaseCode);
        stored.BaseLine = g.text(row, BaseLine);
        stockrules::clsBusWOuti().GetProdQtyOfOutN0(stored);
        // The spare quantity already stored on this note is added to what is owed, so saving the
        // same figures again is not refused.
        if (total <= owed.BkQty + stored.Outbkqty)
            return true;
        say(u"备品数量超出，还可出的备品数量为："_s + plain(owed.BkQty + stored.Outbkqty - others));
    } else {
        return true;
    }
    ClearGridCell(row, OutQty);
    ClearGridCell(row, Spare);
    return false;
}

// Returns true when the entry was refused. Shipped and spare quantities leave the same place, so a
// change to one is judged with the other. A new line is held to the stock alone; a stored line
// that keeps its place and batch also gets its stored quantities back.
bool frmWOut::IsOverStock(int row, int col)
{
    if (col != OutQty && col != Spare)
        return false;
    const qe::widgets::Grid &g = grid();
    // A row without a batch is keyed by its sales order read as a number: a column that holds
    // none stops the check, which then refuses nothing.
    if (g.text(row, ProdNo).trimmed().isEmpty() &&
        !frame::isNumeric(g.text(row, BaseCode).trimmed())) {
        say(u"类型不匹配"_s);
        return false;
    }
    const auto keyOf = [](double batch, double order, const QString &line) {
        return batch != 0 ? batch : (plain(order) + line.trimmed()).toDouble();
    };
    const double key =
        keyOf(cell(row, ProdNo), g.text(row, BaseCode).trimmed().toDouble(), g.text(row, BaseLine));
    const QString place = placeId(g.text(row, Place));
    const double shipped = frame::numericValue(g.text(row, OutQty).trimmed());
    const double spare = frame::numericValue(g.text(row, Spare).trimmed());
    const std::optional<double> stock = stockAt(g.text(row, ItemNo), g.text(row, Place));
    bool asNewLine = windowMode() == WindowMode::Adding;
    if (windowMode() == WindowMode::Modifying) {
        core::clsWOuti stored;
        // The grid row serves as the line number of the stored line, so rows must keep the order
        // in which they were stored for this lookup to find the right one.
        stored.No = qint16(row);
        stored.OutNo = frame::numericValue(fieldText(u"txtOutNo"_s));
        const bool found = stockrules::clsBusWOuti().QueryItemByID(stored) == 1;
        const double storedKey = found ? keyOf(stored.ProdNo, stored.BaseCode, stored.BaseLine) : 0;
        const double sl = found ? stored.OutQty : 0;
        const double pl = found ? stored.Outbkqty : 0;
        const double q = stock.value_or(0);
        // A line moved to another place or batch can't count its stored quantity as available
        // there, so it is judged like a new line.
        asNewLine = (found ? stored.PlaceID : QString()) != place || storedKey != key;
        if (!asNewLine && col == OutQty) {
            // With stock 5, stored 20 shipped and 2 spare, raising the spare to 4 gives d = 2.
            // Shipping 23 makes s = 25 and passes; 24 makes s = 26 and is refused, the message
            // naming 5 + 20 - 2 = 23.
            const double d = spare - pl;
            const double s = shipped + std::abs(d);
            if (s < sl || s <= q + sl)
                return false;
            // Covers a lowered spare, which frees stock for shipping. In the same example with
            // spare 0, shipping 27 gives s = 29, yet 27 + 0 fits into 5 + 20 + 2 and passes.
            if (d != 0 && shipped + spare <= q + sl + pl)
                return false;
            say(u"该储位上还可出的出货数量为"_s + plain(d == 0 ? q + sl : q + sl - d));
            ClearGridCell(row, OutQty);
            return true;
        }
        if (!asNewLine) {
            // The same reckoning from the spare side: d is the change in the shipped quantity, and
            // its size counts against the stock in addition to the spare entered.
            const double d = shipped - sl;
            const double p = spare + std::abs(d);
            if (p < pl || p <= q + pl)
                return false;
            double figure = q + pl;
            if (d != 0) {
                core::clsBOrderi owed;
                owed.ProdNo = cell(row, ProdNo);
                owed.OrderNo = g.text(row, BaseCode).trimmed().toDouble();
                owed.No = g.text(row, BaseLine).trimmed();
                stockrules::clsBusWOuti().GetOweQty(owed);
                if (!(owed.BkQty + pl < q + pl - d))
                    figure = q + pl - d;
            }
            say(u"该储位上还可出的备品数量为"_s + plain(figure));
            ClearGridCell(row, Spare);
            return true;
        }
    }
    // A modified line that kept its place and batch has returned above, so this ends the check
    // only for a window that is neither adding nor modifying.
    if (!asNewLine)
        return false;
    // The figure the messages name: what the place can still give.
    if (col == OutQty) {
        // With no spare entered, or no stock figure, there is nothing to add up and the entry
        // passes on to CheckStockQty. With stock 50 and spare 5, shipping 48 is refused and the
        // message names 45.
        if (g.text(row, Spare).isEmpty() || !stock || shipped + spare <= *stock)
            return false;
        say(u"输入的出货数和备品数大于该储位上的产品数，可出的出货数量为"_s +
            plain(round6(*stock - spare)));
        ClearGridCell(row, OutQty);
        if (windowMode() == WindowMode::Adding)
            ClearGridCell(row, Spare);
        return true;
    }
    if (!stock) {
        say(u"该储位上产品数量为0，请选择有其他有该产品的储位进行出货！"_s);
        ClearGridCell(row, Spare);
        return true;
    }
    if (shipped + spare <= *stock)
        return false;
    if (shipped > 0)
        say(u"输入的出货数和备品数大于该储位上的产品数，可出的数量为"_s + plain(round6(*stock)));
    else
        say(u"备品数量大于该储位上的产品数量，可出的备品数量为"_s + plain(*stock));
    ClearGridCell(row, OutQty);
    ClearGridCell(row, Spare);
    return true;
}

// Compares the row with the database instead of the other cells: the order line must exist, its
// batch must have an order requirement, and the row must carry that batch. It only reports and
// empties no cell.
bool frmWOut::CheckOrderProdNo(int row)
{
    const double order = frame::numericValue(grid().text(row, BaseCode));
    qe::db::Cursor line = qe::db::Connection::ofThread().exec(
        {u"select f_prodno from t_borderi where f_orderno = ? and f_no = ?"_s,
         {qe::db::exactNumber(order), grid().text(row, BaseLine).trimmed()}});
    if (!line.next()) {
        say(u"没有找到销售订单"_s + plain(order) + u"的相关记录"_s);
        return false;
    }
    const double batch = line.value(0).toDouble();
    // An order line without a batch needs no requirement, so the row is accepted without the two
    // tests below.
    if (batch == 0)
        return true;
    qe::db::Cursor requirement = qe::db::Connection::ofThread().exec(
        {u"select f_prodno from t_porder where f_prodno = ?"_s, {qe::db::exactNumber(batch)}});
    if (!requirement.next()) {
        say(u"销售订单"_s + plain(order) + u"的记录MRP中还没有终审"_s);
        return false;
    }
    if (cell(row, ProdNo) != batch) {
        say(u"批号与销售订单中的不一致，请检查"_s);
        return false;
    }
    return true;
}

// Adds shipped and spare quantities of all rows that take the same item from the same place, since
// different batches can draw on one stock. Two rows of 30 against a stock of 50 fail here although
// each fits alone.
bool frmWOut::CheckPlaceStock(int row, int col)
{
    const qe::widgets::Grid &g = grid();
    const auto missing = [&](int r) {
        if (g.text(r, Place).trimmed().isEmpty()) {
            say(u"储位不能为空，请检查"_s);
            return true;
        }
        if (g.text(r, ItemNo).trimmed().isEmpty()) {
            say(u"料号不能为空，请检查"_s);
            return true;
        }
        return false;
    };
    if (missing(row))
        return false;
    const auto key = [&](int r) {
        return g.text(r, Place).trimmed() + g.text(r, ItemNo).trimmed();
    };
    double total = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Any row lacking a place or item stops the check, because its quantity couldn't be
        // assigned to a stock.
        if (missing(r))
            return false;
        if (key(r) == key(row))
            total += cell(r, OutQty) + cell(r, Spare);
    }
    // No stock figure counts as zero here, unlike in CheckStockQty, so any positive total is
    // refused.
    const double stock = stockAt(g.text(row, ItemNo), g.text(row, Place)).value_or(0);
    // Both sides are rounded because sums of fractions in double drift: 0.1 + 0.2 comes out
    // slightly above 0.3 and would be refused against a stock of 0.3.
    if (round6(total) <= round6(stock))
        return true;
    say(u"储位上的数量不够本次出货，还能出的数量是"_s + plain(round6(stock)));
    ClearGridCell(row, col);
    return false;
}

} // namespace stockapp
