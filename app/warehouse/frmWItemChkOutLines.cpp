// The lines of a product return: the work order or outsourcing order and its batch, the
// quantity against the batch, what the order still allows and the place's stock, and the
// effects of a line returned after stock-in on the order's stocked-in quantities and the
// outsourcer's payables.
#include "frmWItemChkOut.h"

#include "app/frame/NumericText.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/finance/clsBusFShouldPay.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ProductReturnRules.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "stores/warehouse/SupplierStatementStore.h"

#include <QComboBox>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;

namespace {

// The two texts a BackType cell is compared with, matched exactly. ReadLineRow stores Before as 1
// and anything else as 2, and WritePayable later selects the stored lines by that 2, so a change
// to either text changes which lines count as returned after stock-in.
const QString After = u"入库后"_s;
const QString Before = u"入库前"_s;

QString plain(double value)
{
    return qe::numberText(value);
}

} // namespace

// Compares the trimmed cell texts, not their numbers, so "12" and "12.0" are different orders
// here. Type and place play no part: the order and batch alone identify a line for the duplicate
// and batch total checks.
bool frmWItemChkOut::sameOrderLine(int a, int b) const
{
    return grid().text(a, OrderNo).trimmed() == grid().text(b, OrderNo).trimmed() &&
           grid().text(a, ProdNo).trimmed() == grid().text(b, ProdNo).trimmed();
}

// Stops at the first gap, so the clerk gets one message and one cursor move per attempt. A cell
// that is filled but holds no number above 0 moves the cursor without a message, and only when
// numbers is set: addLine passes false, lastCellEnter true.
bool frmWItemChkOut::lineComplete(int row, const QString &ending, bool numbers)
{
    const qe::widgets::Grid &g = grid();
    const QString order = source() == 1 ? u"制造单号"_s : u"外发单号"_s;
    // The array's order is the order in which gaps are reported, and it follows the grid from left
    // to right. Only the name of the order number depends on the source.
    const std::pair<int, QString> required[] = {
        {BackType, u"退货类型"_s}, {OrderNo, order}, {ProdNo, u"订单批号"_s}, {Qty, u"退货数量"_s}};
    for (const auto &[col, name] : required) {
        if (g.text(row, col).isEmpty()) {
            say(name + u"不能为空，"_s + ending);
            ClearAndFocusCell(row, col);
            return false;
        }
        // BackType holds one of the two texts and is left out of the number test. With a quantity
        // of "0" the row passes the emptiness test above and is turned back here.
        if (numbers && col != BackType &&
            (!frame::isNumeric(g.text(row, col)) || !(frame::numericValue(g.text(row, col)) > 0))) {
            ClearAndFocusCell(row, col);
            return false;
        }
    }
    // Only a return after stock-in takes goods from a place, so a row of the other type is whole
    // without one.
    if (g.text(row, BackType) == After && g.text(row, Place).isEmpty()) {
        say(u"储位不能为空，"_s + ending);
        ClearAndFocusCell(row, Place);
        return false;
    }
    return true;
}

void frmWItemChkOut::addLine()
{
    const int last = grid().maxRows();
    // An empty grid has no last line to finish, so its first line is added unchecked.
    if (last > 0 && !lineComplete(last, u"请输入完整的记录后才可以新增！"_s, false))
        return;
    DocumentWindow::addLine();
    InitLineRow(grid().maxRows());
}

// The tests run from left to right and lineComplete comes last on purpose: it speaks and moves the
// cursor, which must happen only when Enter was really pressed in the last cell of the last row of
// a note being added.
void frmWItemChkOut::lastCellEnter(int key)
{
    const qe::widgets::Grid &g = grid();
    // Lines are added only to a note being added: a modified note changes the quantities and
    // causes of its stored lines, and a row it could neither fill nor remove would stop its save.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || windowMode() != WindowMode::Adding ||
        g.activeRow() != g.maxRows() || g.activeCol() != g.maxCols() ||
        !lineComplete(g.activeRow(), u"请填写!"_s, true))
        return;
    // Calls the base class directly, because this class's addLine would check the row a second
    // time, with its own ending to the message.
    DocumentWindow::addLine();
    InitLineRow(grid().maxRows());
    grid().setActiveCell(grid().maxRows(), BackType);
    grid().setFocus();
}

// Runs the checks belonging to the edited column. They are chained with &&, so the first refusal
// ends the chain with its one message, and a later check can rely on what an earlier one filled
// in. A refused edit does not mark the row as changed.
void frmWItemChkOut::gridChange(int row, int col)
{
    qe::widgets::Grid &g = grid();
    g.setActiveCell(row, col);
    bool accepted = true;
    if (col == BackType) {
        if (g.text(row, BackType).isEmpty()) {
            say(u"退货类别不能为空，请选择!"_s);
            ClearAndFocusCell(row, BackType);
            accepted = false;
        } else {
            // A return before stock-in has no place; one after it chooses among the places
            // that hold the item.
            g.setText(row, Place, {});
            g.setCellLocked(row, Place, g.text(row, BackType) != After);
            if (g.text(row, BackType) == After)
                FillPlaceList(row, BackType);
        }
    } else if (col == OrderNo) {
        // CheckOrderNo has just blanked the batch, so the duplicate test can match only another
        // row of this order whose batch is blank too. With row 1 at order 1001, batch 5, entering
        // 1001 in row 2 passes; the real comparison comes when the batch is chosen.
        accepted = CheckOrderNo(row) && CheckDuplicateLine(row);
    } else if (col == ProdNo) {
        // The batch check must run first, as it fills in the item whose places are then listed. A
        // return before stock-in skips the list.
        accepted = CheckOrderBatch(row) && CheckDuplicateLine(row) &&
                   (g.text(row, BackType) != After || FillPlaceList(row, ProdNo));
    } else if (col == Qty) {
        const QString text = g.text(row, Qty).trimmed();
        QString refusal;
        if (!frame::isNumeric(text))
            refusal = u"退货数量应为数值型，请重填!"_s;
        else if (frame::numericValue(text) <= 0)
            refusal = u"退货数量应大于0，请重填!"_s;
        else if (frame::numericValue(text) > cell(row, BatchQty))
            refusal = u"退货数量 > 批量数量，请重填!"_s;
        if (!refusal.isEmpty()) {
            say(refusal);
            ClearAndFocusCell(row, Qty);
            accepted = false;
        } else {
            // The quantity has three further limits: the batch within this note, what the order
            // still allows, and the stock of the place. The stock check comes last because it may
            // write another quantity into the cell.
            accepted = CheckBatchTotal(row) && CheckReturnableQty(row) && CheckPlaceStock(row);
        }
    } else if (col == Place) {
        accepted = CheckDuplicateLine(row) && CheckPlaceStock(row);
    }
    // Rows count from 1 and m_changed is indexed by the row itself, hence the size test. Rows
    // beyond m_storedRows are new and need no mark.
    if (accepted && row <= m_storedRows && row < m_changed.size())
        m_changed[row] = 1;
}

// Checks the order against the records of the note's source, then offers its batches in the ProdNo
// cell. Own production looks among the work orders and needs a department; outsourcing looks among
// the outsourcing orders and also requires that the order was placed with the outsourcer entered
// in the header.
bool frmWItemChkOut::CheckOrderNo(int row)
{
    qe::widgets::Grid &g = grid();
    const QString text = g.text(row, OrderNo);
    // Converted early but used only after the isNumeric tests below have passed.
    const double number = frame::numericValue(text);
    const auto refuse = [&](const QString &message) {
        say(message);
        ClearAndFocusCell(row, OrderNo);
        return false;
    };
    QStringList batches;
    if (source() == 1) {
        if (text.isEmpty())
            return refuse(u"制造单号不能为空,请填写"_s);
        if (!frame::isNumeric(text.trimmed()))
            return refuse(u"制造单号必须是数值型，请重填"_s);
        core::clsMMakePlanh notice;
        notice.WoNo = number;
        prodrules::clsBusMMakePlanh notices;
        if (notices.QueryByID(notice) != 1)
            return refuse(u"制造单号不存在,请重填"_s);
        // Type 3 is a dismantling order, which makes no product that could be returned.
        if (notice.PrdType == 3)
            return refuse(u"制造单为拆卸制令,请重填"_s);
        if (fieldText(u"CboProviderNo"_s).isEmpty())
            return refuse(u"部门名称不能为空，请填写"_s);
        QList<core::clsMMakePlanh> rows;
        if (notices.GetAllProdNoByWoNo(rows, number) == 1)
            for (const core::clsMMakePlanh &n : std::as_const(rows))
                batches.append(digits(n.ProdNo));
    } else {
        if (text.isEmpty())
            return refuse(u"外发单号不能为空,请填写"_s);
        if (!frame::isNumeric(text.trimmed()))
            return refuse(u"外发单号必须是数值型,请重填"_s);
        core::clsBOutMakeh order;
        order.OrderOutNo = number;
        if (salesrules::clsBusBOutMakeh().QueryChkItem(order) != 1)
            return refuse(u"外发单号不存在,请重填"_s);
        if (order.Flags != 1)
            return refuse(u"该外发单未被更新到订单需求表，不能进行退货"_s);
        if (fieldText(u"CboProviderNo"_s).isEmpty())
            return refuse(u"厂商简称不能为空，请填写"_s);
        if (salesrules::clsBusBOutMakeh().ChkNoByProviderName(number,
                                                              fieldText(u"CboProviderNo"_s)) != 1)
            return refuse(u"该外发单号未发过该厂商的单号,请重填"_s);
        core::clsBOutMakei key;
        QList<core::clsBOutMakei> rows;
        if (salesrules::clsBusBOutMakei().QueryBOutMakei(key, number, rows) == 1)
            for (const core::clsBOutMakei &l : std::as_const(rows))
                batches.append(digits(l.ProdNo));
    }
    // The old batch may belong to another order, so the list is replaced and the cell blanked.
    // ReadLineRow refuses the row until a batch is chosen again.
    g.setCellList(row, ProdNo, batches);
    g.setText(row, ProdNo, {});
    return true;
}

// Finds the batch within the row's order and fills in the cells that follow from it: item, name,
// description, unit, proposed place and batch quantity. It needs an order that CheckOrderNo has
// accepted.
bool frmWItemChkOut::CheckOrderBatch(int row)
{
    qe::widgets::Grid &g = grid();
    const QString text = g.text(row, ProdNo);
    const auto refuse = [&](const QString &message) {
        say(message);
        ClearAndFocusCell(row, ProdNo);
        return false;
    };
    if (text.isEmpty())
        return refuse(u"订单批号不能为空,请填写"_s);
    if (!frame::isNumeric(text.trimmed()))
        return refuse(source() == 1 ? u"订单批号必须是数值型，请重填"_s
                                    : u"订单批号必须是数值型,请重填"_s);
    QString itemNo;
    double batchQty = 0;
    if (source() == 1) {
        core::clsMMakePlanh notice;
        notice.ProdNo = cell(row, ProdNo);
        notice.WoNo = cell(row, OrderNo);
        // The record carries the key in and the item and quantities out. Result 3 has a message of
        // its own; any other result but 1 means the order has no line for the batch.
        const qint16 found = prodrules::clsBusMMakePlanh().ChkProdNobyWoNo(notice);
        if (found == 3)
            return refuse(u"制造通知单中不存在该订单批号,请重填"_s);
        if (found != 1)
            return refuse(u"该制造通知单号中没有该订单批号的明细,请重填"_s);
        itemNo = notice.ItemNo;
        // The larger of the two quantities is the ceiling: with OrdQty 100 and ProdQty 120, up to
        // 120 can be entered. An outsourced batch has the single figure OrdoutQty.
        batchQty = std::max(notice.OrdQty, notice.ProdQty);
    } else {
        core::clsBOutMakei line;
        line.OrderOutNo = cell(row, OrderNo);
        line.ProdNo = cell(row, ProdNo);
        if (salesrules::clsBusBOutMakei().ChkProdNobyOrderOutNo(line) != 1)
            return refuse(u"该外发单号中没发出过该订单批号的明细出去加工,请重填"_s);
        itemNo = line.ItemNo;
        batchQty = line.OrdoutQty;
    }
    g.setText(row, ItemNo, itemNo);
    core::clsEItem item;
    item.ItemNo = itemNo.trimmed();
    if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
        g.setText(row, ItemName, item.ItemName);
        g.setText(row, ItemDesc, item.ItemDesc);
        g.setText(row, Unit, item.Unit);
        core::clsWPlace place;
        place.PlaceID = item.PlaceID;
        stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
        g.setText(row, Place, place.PlaceName);
    }
    // This cell is the limit that gridChange and CheckBatchTotal compare quantities with.
    g.setText(row, BatchQty, plain(batchQty));
    return true;
}

// An order batch may stand on one row only, whatever its type or place. The cursor goes to the
// batch cell even when the edited cell was the place.
bool frmWItemChkOut::CheckDuplicateLine(int row)
{
    for (int other = 1; other <= grid().maxRows(); ++other)
        if (other != row && sameOrderLine(other, row)) {
            say(u"批号有重复记录，请检测!"_s);
            ClearAndFocusCell(row, ProdNo);
            return false;
        }
    return true;
}

// The sum includes the row itself, so the message takes its quantity out again. With a batch of
// 100, 60 on another row and 50 here, the total is 110 and the quantity offered is 100 - (110 -
// 50) = 40.
bool frmWItemChkOut::CheckBatchTotal(int row)
{
    double total = 0;
    for (int r = 1; r <= grid().maxRows(); ++r)
        if (sameOrderLine(r, row))
            total += cell(r, Qty);
    const double batch = cell(row, BatchQty);
    if (total <= batch)
        return true;
    say(u"累计出货数量 > 批量!可出货数量为"_s + plain(batch - (total - cell(row, Qty))));
    ClearAndFocusCell(row, Qty);
    return false;
}

// ChkTotalCount leaves in OutQty what the order batch still allows to be returned. While a note is
// modified, the quantity stored under this row's number is added back, since it has already used
// up part of that allowance. With 5 still returnable and 20 stored, 25 is accepted and 26 refused.
bool frmWItemChkOut::CheckReturnableQty(int row)
{
    core::clsWItemChkOuti line;
    line.OrderOutNo = cell(row, OrderNo);
    line.ProdNo = cell(row, ProdNo);
    stockrules::clsBusWItemChkOuti lines;
    lines.ChkTotalCount(line, source() == 2 ? u"外发加工"_s : u"自制加工"_s);
    const double returnable = line.OutQty;
    const double qty = cell(row, Qty);
    if (windowMode() == WindowMode::Adding && qty > returnable) {
        say(u"退货数量超出，可退货数量为："_s + plain(returnable));
    } else if (windowMode() == WindowMode::Modifying) {
        core::clsWItemChkOuti stored;
        stored.ItemONo = frame::numericValue(fieldText(u"txtItemONo"_s));
        stored.No = QString::number(row);
        lines.GetBackQty(stored);
        if (returnable + stored.OutQty >= qty)
            return true;
        say(u"修改的退货数量超出实际还可退货数，还可退货数量为："_s +
            plain(returnable + stored.OutQty));
    } else {
        return true;
    }
    ClearAndFocusCell(row, Qty);
    return false;
}

// Compares the place's stock with what the note's rows of the same item and place take together,
// not with this row alone. With 30 in stock and stored rows of 10 and 5, 45 is available, so
// changing them to 20 and 25 passes.
bool frmWItemChkOut::CheckPlaceStock(int row)
{
    qe::widgets::Grid &g = grid();
    if (g.text(row, BackType) != After)
        return true;
    if (g.text(row, ItemNo).isEmpty()) {
        say(u"你没有料号"_s);
        return false;
    }
    if (g.text(row, Place).isEmpty()) {
        say(u"你没有储位"_s);
        return false;
    }
    double total = 0;
    // The stored lines of the item and place returned after stock-in have taken their
    // quantities off the place already; while the note is modified they count as stock the
    // note holds.
    double own = 0;
    // Stored lines of a note being modified share a place when they are stored at the same
    // one (two places may bear one name); other rows when their place names are equal.
    const std::optional<QString> storedAt = storedPlace(row);
    const auto samePlace = [&](int r) {
        const std::optional<QString> other = storedPlace(r);
        return storedAt && other ? *other == *storedAt
                                 : g.text(r, Place).trimmed() == g.text(row, Place).trimmed();
    };
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, ItemNo).trimmed() == g.text(row, ItemNo).trimmed() && samePlace(r)) {
            total += cell(r, Qty);
            if (g.text(r, BackType) == After)
                own += storedQty(r);
        }
    // Empty when the name in the cell finds no place.
    const QString place = rowPlaceId(row);
    if (place.isEmpty()) {
        say(u"仓库不正确"_s);
        return false;
    }
    core::clsWStockQtyi stock;
    stock.ItemNo = g.text(row, ItemNo).trimmed();
    stock.PlaceID = place;
    if (stockrules::clsBusWStockQtyi().QueryByID(stock) != 1) {
        say(u"库存不存在"_s);
        return false;
    }
    const double available = stock.StockQty + own;
    if (available >= total)
        return true;
    say(u"你选择的储位不够本次出货，储位现有库存为:"_s + plain(available));
    g.setText(row, Qty, plain(available));
    g.setFocus();
    return false;
}

// Lines are stored under their row number, which is how the row finds its own. The quantity is
// read from the database on every call, so it is the figure stored now, not the one being typed.
double frmWItemChkOut::storedQty(int row) const
{
    if (windowMode() != WindowMode::Modifying || row > m_storedRows)
        return 0;
    core::clsWItemChkOuti stored;
    stored.ItemONo = frame::numericValue(fieldText(u"txtItemONo"_s));
    stored.No = QString::number(row);
    stockrules::clsBusWItemChkOuti().GetBackQty(stored);
    return stored.OutQty;
}

// Builds the record to store from the cells and checks them again, since a row can reach this
// point without every cell having been edited. On false the record is only partly filled and must
// not be used.
bool frmWItemChkOut::ReadLineRow(int row, core::clsWItemChkOuti &line)
{
    const qe::widgets::Grid &g = grid();
    line = core::clsWItemChkOuti();
    const auto refuse = [&](const QString &message, int col) {
        say(message);
        ClearAndFocusCell(row, col);
        return false;
    };
    if (g.text(row, BackType).isEmpty())
        return refuse(u"退货类型不能为空，请选择!"_s, BackType);
    line.BackType = g.text(row, BackType) == Before ? 1 : 2;
    if (g.text(row, OrderNo).isEmpty())
        return refuse(source() == 2 ? u"外发单号不能为空，请填写！"_s
                                    : u"制造单号不能为空，请填写！"_s,
                      OrderNo);
    line.OrderOutNo = cell(row, OrderNo);
    if (g.text(row, ProdNo).isEmpty())
        return refuse(u"订单批号不能为空，请填写！"_s, ProdNo);
    line.ProdNo = cell(row, ProdNo);
    // The item is derived from the order and batch, so the cursor goes to the order number.
    if (g.text(row, ItemNo).isEmpty())
        return refuse(u"产品编号不能为空，请检查核对！"_s, OrderNo);
    line.ItemNo = g.text(row, ItemNo);
    line.ProdQty = cell(row, BatchQty);
    if (g.text(row, Qty).isEmpty())
        return refuse(u"退货数量不能为空，请填写！"_s, Qty);
    line.OutQty = cell(row, Qty);
    line.InNo = cell(row, InNo);
    if (line.BackType == 1) {
        // A single space stands for no place; the stock test below trims it and so passes over
        // such a line.
        line.PlaceID = u" "_s;
    } else {
        if (g.text(row, Place).isEmpty())
            return refuse(u"储位不能为空，请选择！"_s, Place);
        line.PlaceID = rowPlaceId(row);
        // A place that is gone gives stock back nowhere.
        if (line.PlaceID.isEmpty())
            return refuse(u"仓库不正确"_s, Place);
    }
    line.OutCause = g.text(row, Cause);
    // While a note is viewed, storedQty gives 0 although the stock has already been lowered. A
    // stored return of 20 that left 5 on the place would then be refused, so the test is skipped.
    if (windowMode() != WindowMode::Viewing && !line.PlaceID.trimmed().isEmpty()) {
        core::clsWStockQtyi stock;
        stock.ItemNo = line.ItemNo;
        stock.PlaceID = line.PlaceID;
        stockrules::clsBusWStockQtyi().QueryByID(stock);
        // A stored line's own quantity has left the place's books already.
        if (stock.StockQty + storedQty(row) < line.OutQty)
            return refuse(u"库存不够退货，请填写！"_s, Qty);
    }
    // The row number becomes the line's number, the key by which storedQty and CheckReturnableQty
    // look the line up again.
    line.No = QString::number(row);
    line.ItemONo = frame::numericValue(fieldText(u"txtItemONo"_s));
    return true;
}

// ---- the effects of a return after stock-in

void frmWItemChkOut::UpdateOrderInQty(const core::clsWItemChkOuti &line, double qty)
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    const QVariant batch = qe::db::exactNumber(line.ProdNo);
    // Both order tables are found by the batch number alone and are updated for either source; the
    // outsourcing line further down also needs its order number.
    db.exec({u"update T_POrder set F_InQty = F_InQty - ? where F_ProdNo = ?"_s, {qty, batch}});
    db.exec({u"update T_BOrderi set F_InQty = F_InQty - ? where F_ProdNo = ?"_s, {qty, batch}});
    if (source() != 2)
        return;
    db.exec({u"update T_BOutMakei set F_InQty = F_InQty - ? "
             "where F_OrderOutNo = ? and F_ProdNo = ?"_s,
             {qty, qe::db::exactNumber(line.OrderOutNo), batch}});
    // Every outsourcing line's status follows what is in of it: closed once all it ordered is
    // in, open while less is.
    db.exec({u"update T_BOutMakei set F_Status = 1 where F_InQty >= F_OrdoutQty"_s, {}});
    // Must follow the lowering of F_InQty. A line of 100 that was wholly in drops to 80 when 20 go
    // back, and is reopened here.
    db.exec({u"update T_BOutMakei set F_Status = 0 where F_InQty < F_OrdoutQty"_s, {}});
}

qe::OleDate frmWItemChkOut::GetPayDate(qe::OleDate date, int days, int payDay, int months)
{
    return qe::OleDate::fromDate(
        stockstore::SupplierStatementStore::payDate(date.toDate(), days, payDay, months));
}

// Rebuilds the deduction from the stored lines instead of adjusting it by a difference, so
// repeating the call for another line of the same order and item does not count anything twice.
// The line must therefore be written, changed or deleted in the table before this is called.
void frmWItemChkOut::WritePayable(const core::clsWItemChkOuti &line,
                                  const core::clsWItemChkOuth &note, bool removing)
{
    // Own production owes no supplier, so there is nothing to deduct.
    if (note.Source != 2)
        return;
    core::clsBOutMakeh order;
    order.OrderOutNo = line.OrderOutNo;
    int months = 0;
    int days = 0;
    QString supplier;
    // The supplier and the payment terms come from the outsourcing order, not from the returner
    // shown in the window.
    if (salesrules::clsBusBOutMakeh().QueryChkItem(order) == 1) {
        months = order.PayMonth;
        days = order.PayDay;
        supplier = order.ProviderNo;
    }
    // The statement keeps one deduction per note, order and item: the note's lines of that
    // order and item returned after stock-in, of whichever batch, as they are stored now. It
    // is taken from the outsourcer's statement it was filed on and filed again with the total;
    // a removal leaves what the other lines still return on that statement and opens none.
    const double filedOn = stockstore::SupplierStatementStore().dropReturnLine(
        supplier, line.ItemONo, line.OrderOutNo, line.ItemNo);
    // Runs on the thread's own connection and so sees the changes its open transaction has made to
    // the lines.
    qe::db::Cursor stored = qe::db::Connection::ofThread().exec(
        {u"select F_ProdNo, F_OutQty from t_witemchkouti where F_ItemONo = ? and "
         "F_BackType = 2 and F_OrderOutNo = ? and F_ItemNo = ?"_s,
         {qe::db::exactNumber(line.ItemONo), qe::db::exactNumber(line.OrderOutNo), line.ItemNo}});
    core::clsFShouldPays deduction;
    while (stored.next()) {
        const double qty = stored.value(1).toDouble();
        core::clsBOutMakei sent;
        sent.OrderOutNo = line.OrderOutNo;
        sent.ProdNo = stored.value(0).toDouble();
        if (salesrules::clsBusBOutMakei().ChkProdNobyOrderOutNo(sent) == 1) {
            deduction.CurrencyID = sent.CurrencyID;
            // DisPerRow and Tax are percentages. With price 10, discount 5, tax 13 and quantity 20
            // the line adds 0.95 * 10 * 1.13 * 20 = 214.7.
            deduction.Value += (1 - sent.DisPerRow / 100) * sent.Price * (1 + sent.Tax / 100) * qty;
        }
        deduction.BackQty += qty;
    }
    // With nothing left to return there is no deduction to file, and the division below would have
    // a zero divisor. On a removal, 0 in filedOn means there is no statement to file the remainder
    // on.
    if (deduction.BackQty == 0 || (removing && filedOn == 0))
        return;
    // Batches may have different prices, so the filed price is their average: a value of 300 over
    // 30 pieces gives 10.
    deduction.Price = deduction.Value / deduction.BackQty;
    deduction.BackNo = line.ItemONo;
    deduction.PurNo = line.OrderOutNo;
    deduction.ItemNo = line.ItemNo;
    // A removal stays on the statement the deduction came from. A save looks the statement up by
    // the note's date, so a changed date can move the deduction to another one.
    deduction.Accno = removing ? filedOn : statementOf(supplier, note.ItemODate, days, months);
    // Thrown, not returned, because the earlier deduction has been dropped by now and the work
    // must not carry on without its replacement.
    if (finrules::clsBusFShouldPays().AddRecord(deduction) != 1)
        throw qe::db::DbError(0, u"应付对帐单退货明细无法写入"_s);
}

// Combines the order's days and months with the supplier's own pay day to get the pay date, which
// selects the statement. A supplier with no row in the settings table goes on with pay day 0.
double frmWItemChkOut::statementOf(const QString &supplier, qe::OleDate returned, int days,
                                   int months)
{
    int payDay = 0;
    qe::db::Cursor setting = qe::db::Connection::ofThread().exec(
        {u"select F_PayDay from T_FSuppSet where F_ProviderNo = ?"_s, {supplier}});
    if (setting.next())
        payDay = setting.value(0).toInt();
    const qe::OleDate payDate = GetPayDate(returned, days, payDay, months);
    // The supplier's statement of the pay date, or a new one numbered after the day's highest,
    // each read under lock: a statement another workstation opens meanwhile is waited for, and
    // taken when it is the supplier's own, followed when it is another supplier's.
    return stockstore::SupplierStatementStore().statementOf(supplier, payDate.toDate());
}

} // namespace stockapp
