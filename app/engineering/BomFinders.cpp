/*
 * Searches items for the bill-of-materials window and carries the choice back into it. The finders
 * look the open bill up in the window registry whenever they need it instead of holding a pointer,
 * and leave the bill's part out when none is open. The search texts live in the bill: Form_Load
 * fills the filters from them, and a confirmed choice stores them again through keepTexts before
 * closing. One finder writes item rows into the bill's grid, the other selects a product node in
 * its tree.
 */
#include "BomFinders.h"

#include "frmEBOM.h"

#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <algorithm>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

enum BillCol { PartNo = 1, Name = 3, Desc = 4, Unit = 5, Dosage = 6 };

void writeItem(qe::widgets::Grid &bill, int row, const QString &itemNo, bool withDosage)
{
    core::clsEItem item;
    // The number is the key of the query, which fills the other fields of the same object.
    item.ItemNo = itemNo;
    engrules::clsBusEItem().QueryByItemNo(item);
    bill.setText(row, PartNo, itemNo);
    bill.setText(row, Name, item.ItemName);
    bill.setText(row, Desc, item.ItemDesc);
    bill.setText(row, Unit, item.Unit);
    // Added lines start with a dosage of 1; replacing the item on an existing line leaves its
    // dosage alone.
    if (withDosage)
        bill.setText(row, Dosage, u"1"_s);
}

// The bill's finders show their items in the grid vasEBomQuery.
ItemSearch onBomGrid(ItemSearch search)
{
    search.gridName = u"vasEBomQuery"_s;
    return search;
}

} // namespace

BomFinder::BomFinder(const QString &formName, ItemSearch search, QWidget *parent)
    : ItemQueryForm(formName, u"工程-物料-查询"_s, nullptr, parent, onBomGrid(std::move(search)))
{
    // One row is chosen; the component finder lets several be picked.
    list().setSelectionMode(QAbstractItemView::SingleSelection);
}

frmEBOM *BomFinder::billWindow() const
{
    return qobject_cast<frmEBOM *>(shell::WindowRegistry::instance().openWindow(u"frmEBOM"_s));
}

void BomFinder::Form_Load()
{
    const frmEBOM *bill = billWindow();
    showFilters(bill ? bill->strQItemNo : QString(), bill ? bill->strQItemName : QString(),
                bill ? bill->strQItemDesc : QString(), 0);
    // With no text kept from an earlier search, the window opens without running a query.
    if (anyFilterText())
        QueryItems();
}

void BomFinder::keepTexts() const
{
    if (frmEBOM *bill = billWindow()) {
        bill->strQItemNo = txtItemNo->text();
        bill->strQItemName = txtItemName->text();
        bill->strQItemDesc = txtItemdesc->text();
    }
}

frmQueryBOM::frmQueryBOM(QWidget *parent)
    : BomFinder(u"frmQueryBOM"_s,
                {.types = {u"全部"_s, u"材料"_s, u"半成品"_s},
                 .leftOutType = u"成品"_s,
                 .noFixedAssets = true},
                parent)
{
    // Several rows can be picked with Shift and Ctrl; single mode takes the active one only.
    list().setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void frmQueryBOM::setMul(bool blnset)
{
    m_multiple = blnset;
}

void frmQueryBOM::cmdok_Click()
{
    frmEBOM *bill = billWindow();
    if (bill && lastFound() != 0) {
        qe::widgets::Grid &grid = bill->grid();
        if (m_multiple) {
            int added = 0;
            for (int row = 1; row <= list().maxRows(); ++row) {
                // Grid rows count from 1, the selection model's rows from 0.
                if (!list().selectionModel()->isRowSelected(row - 1))
                    continue;
                // The bill's last row is the one to fill, and each pick adds an empty one behind
                // it. With 3 rows and two picks, rows 3 and 4 are written, the grid grows to 5,
                // and the line after the loop cuts it back to 4.
                const int target = grid.maxRows();
                if (target >= 1)
                    grid.setActiveCell(target, std::max(grid.activeCol(), 1));
                writeItem(grid, target, list().text(row, 1), true);
                grid.setMaxRows(target + 1);
                ++added;
            }
            grid.setMaxRows(grid.maxRows() - 1);
            bill->intAddCount = added;
        } else if (bill->windowMode() != frame::WindowMode::Viewing && grid.activeRow() >= 1) {
            writeItem(grid, grid.activeRow(), activeItemNo(), false);
        }
    }
    keepTexts();
    close();
}

frmEBomQuery::frmEBomQuery(QWidget *parent)
    : BomFinder(u"frmEBomQuery"_s,
                {.types = {u"全部"_s, u"成品"_s, u"半成品"_s},
                 .leftOutType = u"材料"_s,
                 .numberCaption = u"产品编号"_s},
                parent)
{
}

void frmEBomQuery::cmdok_Click()
{
    frmEBOM *bill = billWindow();
    if (bill && lastFound() != 0) {
        if (!bill->selectProductNode(activeItemNo())) {
            say(u"产品树中没有产品编号 "_s + activeItemNo());
            // The finder stays open for another choice; neither the flag nor the search texts have
            // been set in the bill yet.
            return;
        }
        bill->blnRet = true;
    }
    keepTexts();
    close();
}

} // namespace engapp
