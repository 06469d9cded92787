#include "StockInLines.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/NumericText.h"
#include "app/shell/HandlerTrap.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/StockInRules.h"

#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using core::clsWInStocki;
using stockstore::StockInKind;

namespace {

// A row refused: its message, under the program's title or the window's caption.
struct Refusal {
    QString text;
    bool underCaption = false;
};

// A number cell: empty or a number, else the column's message.
double numberCell(const QString &text, const QString &notNumeric)
{
    if (!text.isEmpty() && !frame::isNumeric(text))
        throw Refusal{notNumeric};
    return text.trimmed().isEmpty() ? 0 : text.trimmed().toDouble();
}

// The line's row in the grid, read and checked by the kind's rules.
class RowCheck {
public:
    RowCheck(const qe::widgets::Grid &grid, const StockInEntry &entry, int row)
        : m_grid(grid), m_entry(entry), m_row(row)
    {
        m_line.ItemINo = entry.noteNo;
        m_line.No = qint16(row);
        m_saved.ItemINo = entry.noteNo;
        m_saved.No = qint16(row);
        if (!entry.adding)
            m_savedFound = stockrules::clsBusWInStocki().QueryID(m_saved) == 1;
    }

    clsWInStocki check()
    {
        switch (m_entry.kind) {
        case StockInKind::OwnMade:
            ownMade();
            break;
        case StockInKind::Outsourced:
            outsourced();
            break;
        case StockInKind::Purchased:
            purchased();
            break;
        }
        tail();
        return m_line;
    }

private:
    QString cell(int col) const { return m_grid.text(m_row, col); }

    // The order requirement of the batch column; its item becomes the line's.
    core::clsPOrder batch()
    {
        const QString text = cell(inCol::Batch);
        if (text.isEmpty())
            throw Refusal{u"订单批号不允许为空！"_s};
        m_line.ProdNo = numberCell(text, u"订单批号必须是数字！"_s);
        core::clsPOrder order;
        order.ProdNo = m_line.ProdNo;
        if (planrules::clsBusPOrder().QueryItem(order) != 1)
            throw Refusal{u"订单批号不存在，请重新输入！"_s};
        m_line.ItemNo = order.ItemNo;
        return order;
    }

    double taken() const { return m_savedFound ? m_saved.InQty : 0; }

    void ownMade()
    {
        const QString text = cell(inCol::Source);
        if (text.isEmpty())
            throw Refusal{u"制造单号不允许为空！"_s};
        m_line.WoNo = numberCell(text, u"制造单号必须是数字！"_s);
        core::clsMMakePlanh notice;
        notice.WoNo = m_line.WoNo;
        if (prodrules::clsBusMMakePlanh().QueryByID(notice) != 1)
            throw Refusal{u"制造单号不存在！"_s};
        const core::clsPOrder order = batch();
        m_line.F_Type = cell(inCol::Type).trimmed();
        const double q = quantity();
        if (order.InQty + q - taken() > order.ProdQty)
            throw Refusal{u"累计入库数量不能大于累计生产数量！"_s, true};
    }

    void outsourced()
    {
        const QString text = cell(inCol::Source);
        if (text.isEmpty())
            throw Refusal{u"外发单号不允许为空！"_s};
        m_line.OrderOutNo = numberCell(text, u"外发单号必须是数字！"_s);
        core::clsBOutMakeh order;
        order.OrderOutNo = m_line.OrderOutNo;
        if (salesrules::clsBusBOutMakeh().QueryChkItem(order) != 1)
            throw Refusal{u"外发单号不存在！"_s};
        if (order.ProviderNo.toUpper() != m_entry.deliverer.toUpper())
            throw Refusal{u"外发厂商不一致！"_s};
        batch();
        m_line.F_Type = cell(inCol::Type).trimmed();
        const double q = quantity();
        core::clsBOutMakei line;
        line.OrderOutNo = m_line.OrderOutNo;
        line.ProdNo = m_line.ProdNo;
        if (salesrules::clsBusBOutMakei().ChkProdNobyOrderOutNo(line) != 1)
            throw Refusal{u"无对应的外发记录"_s, true};
        if (line.InQty + q - taken() > line.OrdoutQty)
            throw Refusal{u"累计入库数量不能大于生产数量！"_s};
    }

    void purchased()
    {
        const QString text = cell(inCol::Source);
        if (text.isEmpty())
            throw Refusal{u"采购单号不允许为空！"_s};
        m_line.PurNo = numberCell(text, u"采购单号必须是数字！"_s);
        if (m_line.PurNo != 0) {
            core::clsCPurh order;
            order.PurNo = m_line.PurNo;
            if (purchrules::clsBusCPurh().QueryByID(order) != 1)
                throw Refusal{u"采购单号不存在！"_s};
            if (order.ProviderNo.toUpper() != m_entry.deliverer.toUpper())
                throw Refusal{u"采购厂商不一致！"_s};
            if (m_entry.adding && order.Status == 1 && cell(inCol::Spare).trimmed().isEmpty())
                throw Refusal{u"该采购单已结案，不允许入库！多余的数量只能入为备品"_s};
            if (order.Status == 3)
                throw Refusal{u"该采购单已取消，不允许入库！"_s};
            if (order.Approve.isEmpty())
                throw Refusal{u"该采购单尚未核准，不允许入库！"_s};
        }
        if (cell(inCol::Item).isEmpty())
            throw Refusal{u"物料编号不允许为空！"_s};
        m_line.ItemNo = cell(inCol::Item).trimmed();
        if (!engapp::findItem(m_line.ItemNo))
            throw Refusal{u"物料编号不存在！"_s};
        m_line.F_Type = cell(inCol::Type).trimmed();
        const double q = quantity();
        core::clsCPuri key;
        key.PurNo = m_line.PurNo;
        key.ItemNo = m_line.ItemNo;
        double withBatch = 0, without = 0, spare = 0, received = 0, receivedSpare = 0;
        purchrules::clsBusCPuri().QueryForInStock(withBatch, without, key, spare);
        stockrules::clsBusWInStocki().QueryForInStock(received, receivedSpare, key);
        // Both sides to two decimals, halves to the even digit.
        const auto cents = [](double v) { return std::nearbyint(v * 100) / 100; };
        const bool over = m_entry.adding
                              ? cents(q + received) > cents(withBatch + without)
                              : m_savedFound && m_saved.PurNo != 0 &&
                                    cents(received - m_saved.InQty + q) > cents(withBatch + without);
        if (over)
            throw Refusal{u"累计入库数量不能大于采购数量，请重新输入！"_s};
    }

    double quantity()
    {
        const QString text = cell(inCol::Qty);
        if (!text.isEmpty() && !frame::isNumeric(text))
            throw Refusal{u"入库数量必须是数字！"_s};
        const double q = text.trimmed().isEmpty() ? 0 : text.trimmed().toDouble();
        if (q < 0)
            throw Refusal{u"入库数量必须大于等于0！"_s};
        m_line.InQty = q;
        if (q == 0)
            qe::ui::msgBox(u"明细%1入库数量为0，请注意！"_s.arg(m_row), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information, m_entry.caption);
        return q;
    }

    void tail()
    {
        m_line.BkQty = frame::numericValue(cell(inCol::Spare).trimmed());
        const QString place = cell(inCol::Place);
        if (place.isEmpty())
            throw Refusal{u"储位ID不允许为空！"_s};
        core::clsWPlace found;
        found.PlaceName = place.trimmed();
        if (stockrules::clsBusWPlace().GetPlaceIDByPlaceName(found) != 1)
            throw Refusal{u"无效的储位！"_s};
        m_line.PlaceID = found.PlaceID.trimmed();
        m_line.Chkitemino = numberCell(cell(inCol::Inspection), u"验收单号必须是数字！"_s);
        m_line.Accno = numberCell(cell(inCol::Statement), u"帐款单号必须是数字！"_s);
        m_line.Remark = cell(inCol::Remark).trimmed();
    }

    const qe::widgets::Grid &m_grid;
    const StockInEntry &m_entry;
    int m_row;
    clsWInStocki m_line;
    clsWInStocki m_saved;
    bool m_savedFound = false;
};

} // namespace

std::optional<QList<clsWInStocki>> checkStockInLines(const qe::widgets::Grid &grid,
                                                      const StockInEntry &entry)
{
    if (grid.maxRows() < 1) {
        qe::ui::msgBox(u"没有明细的入库单禁止保存！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return std::nullopt;
    }
    // An error no check foresees is told under the window's caption with the information icon
    // and passes no line.
    std::optional<QList<clsWInStocki>> checked;
    shell::runTrapped(
        [&] {
            QList<clsWInStocki> lines;
            for (int row = 1; row <= grid.maxRows(); ++row) {
                try {
                    lines.append(RowCheck(grid, entry, row).check());
                } catch (const Refusal &refused) {
                    qe::ui::msgBox(refused.text, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                                   refused.underCaption ? entry.caption : qe::ui::appTitle());
                    return;
                }
            }
            checked = lines;
        },
        {qe::ui::Icon::Information, entry.caption});
    return checked;
}

double sourceOf(const clsWInStocki &line, StockInKind kind)
{
    switch (kind) {
    case StockInKind::OwnMade:
        return line.WoNo;
    case StockInKind::Outsourced:
        return line.OrderOutNo;
    case StockInKind::Purchased:
        break;
    }
    return line.PurNo;
}

} // namespace stockapp
