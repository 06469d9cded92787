/*
 * Provides the two price history browsers, one by item and one by supplier. In both, fillTree
 * loads the master records into a member list and puts only their numbers in the tree; showNode
 * then finds the record again by the node's text, fills the labels and queries the history rows
 * for the grid. The list and the tree therefore have to be filled together, and the cells of a row
 * have to follow the column order declared in the constructor.
 */
#include "PriceHistoryWindows.h"

#include "app/frame/PickerWindow.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/purchasing/Quotations.h"

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// The leading spaces belong to the text: showNode recognises the root by comparing the whole
// string.
const QString ItemRoot = u"  所有供应商物料编号"_s;
// The position of a kind here is also the position of its node in fillTree, which matches an
// item's type to its parent by index.
const QStringList ItemKinds = {u"材料"_s, u"成品"_s, u"半成品"_s};
const QString SupplierRoot = u"  所有供应商代号"_s;

QString number(double v)
{
    return qe::numberText(v);
}

} // namespace

// The label names are only keys for showNode and do not describe the content: lblProviderNo stands
// beside the caption 子类型 and receives the item's ChildType.
frmCItemPrice::frmCItemPrice(QWidget *parent)
    : PriceHistoryBrowser({.window = {.formName = u"frmCItemPrice"_s,
                                      .caption = u"采购—物料历史报价"_s,
                                      .logCode = u"Cap004"_s,
                                      .loadsGridLayouts = true,
                                      .wheelToArrowKeys = true},
                           .treeName = u"tvwCItemPrice"_s,
                           .gridName = u"gridCItemPrice"_s,
                           .toolbarName = u"tlbCItemPrice"_s,
                           .heading = u"物料历史报价                      X"_s,
                           .labels = {{u"物料编号"_s, u"lblItemNo"_s},
                                      {u"品名"_s, u"lblItemName"_s},
                                      {u"规格"_s, u"lbltype"_s},
                                      {u"单位"_s, u"lblUnitName"_s},
                                      {u"子类型"_s, u"lblProviderNo"_s}},
                           .columns = {listColumn("厂商代号", 12), listColumn("报价单号", 13),
                                       listColumn("最低数量", 10), listColumn("最高数量", 10),
                                       listColumn("币别", 6), listColumn("单价", 10),
                                       listColumn("启用日期", 11), listColumn("终止日期", 11)},
                           .printWindow = u"FrmQueryCItemPrice"_s},
                          parent)
{
}

void frmCItemPrice::fillTree()
{
    auto &t = tree();
    // Tree and list are emptied together, so that no node is left without its record.
    t.removeAll();
    m_items.clear();
    QTreeWidgetItem *root = t.addNode(nullptr, ItemRoot);
    root->setExpanded(true);
    QList<QTreeWidgetItem *> kinds;
    for (const QString &kind : ItemKinds)
        kinds << t.addNode(root, kind);
    purchrules::clsBusCItemPrice().QueryUpNo(m_items);
    for (const core::clsEItem &item : m_items)
        if (const int k = int(ItemKinds.indexOf(item.F_Type)); k >= 0)
            t.addNode(kinds[k], item.ItemNo);
}

// The last node placed in the tree: the last item, or the last kind while no item has prices.
QTreeWidgetItem *frmCItemPrice::firstNode() const
{
    // The root and the three kinds make 4 nodes before any item is added. With 10 items listed the
    // count is 14 and node 14 is returned; with none it is node 4, a kind, for which showNode
    // returns at once.
    return tree().nodeCount() > 3 ? tree().node(tree().nodeCount()) : nullptr;
}

void frmCItemPrice::showNode(const QString &text)
{
    // The root and the kinds are headings without a record, so a click on them leaves labels and
    // grid as they are.
    if (text == ItemRoot || ItemKinds.contains(text))
        return;
    for (const core::clsEItem &item : m_items)
        if (item.ItemNo == text) {
            label(u"lblItemNo"_s).setText(item.ItemNo);
            label(u"lblItemName"_s).setText(item.ItemName);
            label(u"lbltype"_s).setText(item.ItemDesc);
            label(u"lblUnitName"_s).setText(item.Unit);
            label(u"lblProviderNo"_s).setText(item.ChildType);
            break;
        }
    QList<core::clsCItemPrice> history;
    // The item number is read back from the label, so the labels have to be filled before this
    // query.
    if (purchrules::clsBusCItemPrice().QueryRecord(history, label(u"lblItemNo"_s).text()) != 1)
        return;
    auto &g = grid();
    g.setMaxRows(int(history.size()));
    // Grid rows and columns count from 1, the lists from 0: row 1 shows history[0].
    for (int row = 1; row <= history.size(); ++row) {
        const core::clsCItemPrice &h = history[row - 1];
        // Eight cells for the eight declared columns, in the same order. A column added or moved
        // in the constructor needs the same change here.
        const QStringList cells = {h.ProviderNo,          number(h.PriceNo),  number(h.Account1),
                                   number(h.Account2),    h.CurrencyID,       number(h.Price),
                                   dateText(h.StartDate), dateText(h.EndDate)};
        for (int col = 1; col <= cells.size(); ++col)
            g.setText(row, col, cells[col - 1]);
    }
}

// Uses the same label names as the item browser with other content: lblItemNo holds the supplier
// number here, lblItemName the full name and lbltype the telephone.
frmCProPrice::frmCProPrice(QWidget *parent)
    : PriceHistoryBrowser(
          {.window = {.formName = u"frmCProPrice"_s,
                      .caption = u"采购—供应商历史报价"_s,
                      .logCode = u"Cap005"_s,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true},
           .treeName = u"tvwCProPrice"_s,
           .gridName = u"gridCProPrice"_s,
           .toolbarName = u"tlbCProPrice"_s,
           .heading = u"供应商历史报价                  X"_s,
           .labels = {{u"供应商代号"_s, u"lblItemNo"_s},
                      {u"供应商简称"_s, u"lblProviderNo"_s},
                      {u"供应商全称"_s, u"lblItemName"_s},
                      {u"联系电话"_s, u"lbltype"_s}},
           .columns = {listColumn("物料编号", 15.12), listColumn("报价单号", 13),
                       listColumn("品名", 15.12), listColumn("规格", 16.12), listColumn("单位", 9),
                       listColumn("最低数量", 14.75), listColumn("最高数量", 14.12),
                       listColumn("币别", 8), listColumn("单价", 9), listColumn("启用日期", 11.75),
                       listColumn("终止日期", 12.12)},
           .printWindow = u"FrmQueryCProPrice"_s},
          parent)
{
}

void frmCProPrice::fillTree()
{
    auto &t = tree();
    t.removeAll();
    m_suppliers.clear();
    QTreeWidgetItem *root = t.addNode(nullptr, SupplierRoot);
    root->setExpanded(true);
    purchrules::clsBusCItemPrice().QueryProviderNo(m_suppliers);
    // The suppliers hang directly under the root, with no level of kinds between.
    for (const core::clsCProvider &s : m_suppliers)
        t.addNode(root, s.ProviderNo);
}

QTreeWidgetItem *frmCProPrice::firstNode() const
{
    // The root is node 1, so node 2 is the first supplier. With no suppliers the count is 1 and
    // the null result makes Form_Load select the root alone.
    return tree().nodeCount() > 1 ? tree().node(2) : nullptr;
}

void frmCProPrice::showNode(const QString &text)
{
    if (text == SupplierRoot)
        return;
    for (const core::clsCProvider &s : m_suppliers)
        if (s.ProviderNo == text) {
            label(u"lblItemNo"_s).setText(s.ProviderNo);
            label(u"lblProviderNo"_s).setText(s.F_Name);
            label(u"lblItemName"_s).setText(s.FullName);
            label(u"lbltype"_s).setText(s.Tel);
            break;
        }
    purchrules::clsBusCItemPrice prices;
    QList<core::clsCItemPrice> history;
    // The supplier number comes from the label set just above, which ties this query to the order
    // of the steps.
    if (prices.QueryProviderRecord(history, label(u"lblItemNo"_s).text()) != 1)
        return;
    auto &g = grid();
    g.setMaxRows(int(history.size()));
    for (int row = 1; row <= history.size(); ++row) {
        const core::clsCItemPrice &h = history[row - 1];
        // Made anew for each row and given only the item number, so nothing found for one row can
        // carry over to the next. The lookup runs once per history row, even when an item repeats.
        core::clsEItem item;
        item.ItemNo = h.ItemNo;
        // An item the master no longer holds shows no name, specification or unit, rather
        // than those a row of the supplier shown before left in the row.
        prices.QueryItemNoInfo(item);
        // Eleven cells in the order of the eleven declared columns. Name, specification and unit
        // come from the item looked up above, the rest from the history row.
        const QStringList cells = {
            h.ItemNo,        number(h.PriceNo),     item.ItemName,      item.ItemDesc,
            item.Unit,       number(h.Account1),    number(h.Account2), h.CurrencyID,
            number(h.Price), dateText(h.StartDate), dateText(h.EndDate)};
        for (int col = 1; col <= cells.size(); ++col)
            g.setText(row, col, cells[col - 1]);
    }
}

} // namespace purchapp
