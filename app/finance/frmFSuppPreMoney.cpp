/*
 * Shows a supplier's stored prepayments in an editable grid and writes the edited rows back in one
 * transaction. Choosing a tree node sets m_selected, and showSupplier fills the labels and then
 * the grid from it. Each loaded row keeps its stored order number as its row key, which is how
 * Save tells a row to rewrite from one to add. Modify locks the tree and opens the grid;
 * cellChanged checks entries as they are typed, and checkedRows checks the whole grid again before
 * anything is written. Save and cancel both return through backToViewing.
 */
#include "frmFSuppPreMoney.h"

#include "app/frame/Bindings.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/finance/clsBusPreMoney.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/system/clsBusSCurrency.h"

#include <QPushButton>

namespace finapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

namespace {

// The grid's columns, counted from 1 in the order of the declaration's column list. checkedRows
// walks them from Order to PayDate and picks its message by column minus 1, so the values must
// stay consecutive.
enum Col { Order = 1, Currency = 2, Amount = 3, PayDate = 4 };

// These captions also carry state: showSupplier puts one of them in Label1, and cellChanged
// compares that text to decide which kind of order to look up.
const QString Purchase = u"采购厂商编号"_s;
const QString Outsourcing = u"外发厂商编号"_s;

// Three lists here are matched by position elsewhere: the columns with Col, the partner labels
// with the values showSupplier passes, and the groups with a supplier's Sort minus 1. Reordering
// one means changing its counterpart.
PrepaymentDeclaration supplierPrepayments()
{
    using S = CommandState;
    return {
        .window = {.formName = u"frmFSuppPreMoney"_s,
                   .caption = u"财务—供应商预付款"_s,
                   .logCode = u"Fap005"_s,
                   .loadsGridLayouts = true,
                   .emptyCatalogueKeepsToolbar = true,
                   .unnamedCatalogueKeepsToolbar = true},
        .toolbarName = u"tlbFSuppPreMoney"_s,
        .commands = {{Command::Add, S::Off, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::Off, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off}},
        .treeName = u"tvwFSuppPreMoney"_s,
        .rootText = u"  所有供应商编号"_s,
        .groups = {u"采购厂商"_s, u"外发厂商"_s},
        .heading = {u"Command1"_s, u"供应商预付款"_s + QString(20, u' ') + u"X"_s},
        .partnerLabels = {{u"Label1"_s, Purchase, u"lblProviderNo"_s},
                          {u"Label2"_s, u"简称"_s, u"lblName"_s},
                          {u"Label3"_s, u"全称"_s, u"lblFullName"_s},
                          {u"Label5"_s, u"英文名"_s, u"lblEnglishName"_s}},
        .tabsName = u"SSTab1"_s,
        .tabCaption = u"预付款明细"_s,
        .gridName = u"gridFSuppPreMoney"_s,
        .columns = {{u"厂商单号"_s, 16}, {u"币别"_s, 16}, {u"预付款"_s, 14}, {u"预付款日"_s, 14}},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细（&W）"_s}},
        .report = u"FrmQueryFSuppPreMoney"_s,
    };
}

QString whole(double value)
{
    // Fixed notation with no decimals keeps long order numbers readable: 1234567 gives "1234567",
    // where QString's default format would give "1.23457e+06".
    return QString::number(value, 'f', 0);
}

} // namespace

frmFSuppPreMoney::frmFSuppPreMoney(QWidget *parent)
    : PrepaymentWindow(supplierPrepayments(), parent)
{
    handle(&button(u"cmdAdd"_s), &QPushButton::clicked, [this](bool) { appendLineAfterFilled(); });
    handle(&grid(), &Grid::changed, [this](int col, int row) { cellChanged(col, row); });
}

bool frmFSuppPreMoney::showsRecord() const
{
    // The root and the two groups take the first three nodes, so a supplier is present only from
    // the fourth on.
    return tree().nodeCount() > 3;
}

void frmFSuppPreMoney::rightsStep()
{
    ApplyToolbarRightsWithPrint(bar());
}

void frmFSuppPreMoney::Form_Load()
{
    QStringList names;
    for (const auto &[id, name] : currencies())
        names.append(id + u"-"_s + name);
    grid().setColumnList(Currency, names);
    QList<core::clsCProvider> suppliers;
    purchrules::clsBusCProvider().QueryAll(suppliers, shell::Session::current().userId);
    // Sort 1 goes under group 0 (purchase) and Sort 2 under group 1 (outsourcing); suppliers of
    // another Sort are left out of the tree. The list is walked from its end, so the last supplier
    // read is handed over first.
    QList<std::pair<int, QString>> nodes;
    for (qsizetype i = suppliers.size() - 1; i >= 0; --i)
        if (suppliers[i].Sort == 1 || suppliers[i].Sort == 2)
            nodes.append({suppliers[i].Sort - 1, suppliers[i].ProviderNo});
    fillTree(nodes);
    backToViewing();
    showFirstSupplier();
}

void frmFSuppPreMoney::showFirstSupplier()
{
    // Node 4 is the first one after the root and the two groups. m_selected has to be set before
    // showSupplier, which looks the supplier up by it. With no supplier the root is selected and
    // the grid emptied.
    if (tree().nodeCount() > 3) {
        tree().selectNode(tree().node(4));
        m_selected = tree().node(4)->text(0);
        showSupplier();
    } else {
        tree().selectNode(tree().node(1));
        grid().setMaxRows(0);
    }
    refreshCommands();
}

void frmFSuppPreMoney::nodeChosen()
{
    if (QTreeWidgetItem *node = tree().currentItem())
        m_selected = node->text(0);
    showSupplier();
}

void frmFSuppPreMoney::showSupplier()
{
    // Choosing the root or a group leaves the labels and rows of the supplier shown before in
    // place, and so does a supplier that can no longer be read.
    if (!isPartner(tree().currentItem()))
        return;
    core::clsCProvider p;
    p.ProviderNo = m_selected;
    if (purchrules::clsBusCProvider().QueryProviderNoRecord(p) != 1)
        return;
    setPartnerLabels({p.ProviderNo, p.F_Name, p.FullName, p.EnglishName});
    // The order column's header follows the caption only when the caption changes, so a
    // purchase supplier shown first leaves the designed "厂商单号".
    const QString caption = p.Sort == 2 ? Outsourcing : Purchase;
    if (label(u"Label1"_s).text() != caption) {
        label(u"Label1"_s).setText(caption);
        grid().setColumn(Order, {.header = p.Sort == 2 ? u"外发单号"_s : u"采购单号"_s,
                                 .width = grid().column(Order).width});
    }
    loadPrepayments();
}

QList<core::clsFSuppPreMoney> frmFSuppPreMoney::stored() const
{
    QList<core::clsFSuppPreMoney> rows;
    // A failed read gives an empty list, so rows collected before the failure are not shown as if
    // they were complete.
    if (m_selected.isEmpty() || finrules::clsBusFSuppPreMoney().QueryAll(rows, m_selected) != 1)
        rows.clear();
    return rows;
}

void frmFSuppPreMoney::loadPrepayments()
{
    const QList<core::clsFSuppPreMoney> rows = stored();
    grid().setMaxRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        core::clsSCurrency currency;
        currency.CurrencyID = rows[r].CurrencyID;
        sysrules::clsBusSCurrency().GetCurrencyRateAndName(currency);
        QString amount = amountText(rows[r].PreMoney);
        if (!amount.isEmpty() && !amount.contains(u'.'))
            amount += u'.'; // a whole amount shows with its point
        grid().setText(r + 1, Order, whole(rows[r].PurNo));
        // The key holds the order number as stored and does not follow what is typed into the
        // cell, so Save can still find the record after its order number has been edited.
        grid().setRowKey(r + 1, rows[r].PurNo);
        grid().setText(r + 1, Currency, rows[r].CurrencyID + u"-"_s + currency.CurrencyName);
        grid().setText(r + 1, Amount, amount);
        // A zero date shows as a blank cell, and checkedRows refuses blanks, so such a row needs a
        // date before the grid can be saved.
        grid().setText(r + 1, PayDate,
                       rows[r].PayDate.isZero() ? QString() : rows[r].PayDate.toText());
    }
}

void frmFSuppPreMoney::backToViewing()
{
    // Resets the controls only; the grid's contents stay as they are, which suits Save, while
    // NullClick has to reload the rows itself.
    setLineButtonsEnabled(false);
    tree().setEnabled(true);
    setGridEditing(false);
    setMode(WindowMode::Viewing);
}

void frmFSuppPreMoney::UpdateClick()
{
    if (m_selected.isEmpty())
        return;
    setMode(WindowMode::Modifying);
    setLineButtonsEnabled(true);
    // The tree stays locked while rows are edited, so that choosing another supplier cannot
    // replace them or change whose prepayments they are.
    tree().setEnabled(false);
    setGridEditing(true);
}

// Checks the entry just made and blanks a cell that fails. The amount and date checks run
// whichever column changed; the order check (no duplicate in the grid, and an order known for this
// supplier) and the above-zero check run only for their own columns.
void frmFSuppPreMoney::cellChanged(int col, int row)
{
    const int active = grid().activeRow() > 0 ? grid().activeRow() : row;
    const QString amount = grid().text(active, Amount).trimmed();
    if (!amount.isEmpty() && !frame::isNumeric(amount)) {
        say(u"输入数据类型不正确"_s);
        return grid().setText(active, Amount, {});
    }
    const QString date = grid().text(active, PayDate).trimmed();
    if (!date.isEmpty() && !frame::shownDayOf(date)) {
        say(u"输入日期格式不正确"_s);
        return grid().setText(active, PayDate, {});
    }
    if (col == Order) {
        const QString order = grid().text(active, Order).trimmed();
        for (int r = 1; r <= grid().maxRows(); ++r)
            if (r != active && grid().text(r, Order).trimmed() == order) {
                say(u"采购单号/外发单号 已经存在，不能重复！"_s);
                return grid().setText(active, Order, {});
            }
        const QString supplier = label(u"lblProviderNo"_s).text();
        if (supplier.isEmpty())
            return;
        core::clsFSuppPreMoney r;
        r.ProviderNo = supplier;
        r.PurNo = frame::numericValue(grid().text(row, Order).trimmed());
        // The supplier's kind is read back from the caption showSupplier set, and it selects both
        // the orders searched and the wording of the refusal.
        const bool outsourcing = label(u"Label1"_s).text() == Outsourcing;
        if (finrules::clsBusFSuppPreMoney().QueryPurNoOrOutNo(r, outsourcing ? u"外发"_s
                                                                             : u"采购"_s) != 1) {
            say(outsourcing ? u"没有您输入的外发单号，请重新输入"_s
                            : u"没有您输入的采购单号，请重新输入"_s);
            grid().setText(row, Order, {});
        }
    } else if (col == Amount && frame::numericValue(amount) <= 0) {
        say(u"预付款不能小于或等于0 "_s);
        grid().setText(active, Amount, {});
    }
}

std::optional<QList<core::clsFSuppPreMoney>> frmFSuppPreMoney::checkedRows()
{
    // One message per column in Col order: a blank PayDate (4) takes the entry at index 3.
    const QStringList empty = {u"厂商编号不能为空，请输入"_s, u"币别不能为空，请输入"_s,
                               u"预付款不能为空，请输入"_s, u"预付款日不能为空，请输入"_s};
    for (int r = 1; r <= grid().maxRows(); ++r)
        for (int c = Order; c <= PayDate; ++c)
            if (grid().text(r, c).trimmed().isEmpty()) {
                say(empty[c - 1]);
                return std::nullopt;
            }
    // An empty grid passes the loop above without a complaint, so it is refused here; otherwise
    // the save would succeed having written nothing.
    if (grid().maxRows() == 0) {
        say(u"没有明细 不能修改保存"_s);
        return std::nullopt;
    }
    QList<core::clsFSuppPreMoney> rows;
    for (int r = 1; r <= grid().maxRows(); ++r) {
        const QString order = grid().text(r, Order).trimmed();
        const std::optional<QDate> day = frame::shownDayOf(grid().text(r, PayDate).trimmed());
        // A row that does not read whole is refused rather than written with missing values.
        if (!frame::isNumeric(order) || !day) {
            say(u"输入数据类型不正确"_s);
            // The cursor goes to the cell at fault; when both the order and the date are
            // unreadable, it goes to the date.
            grid().setActiveCell(r, day ? Order : PayDate);
            return std::nullopt;
        }
        core::clsFSuppPreMoney row;
        // The supplier comes from the label and not from m_selected, which can hold a group's text
        // after a click on a group node.
        row.ProviderNo = label(u"lblProviderNo"_s).text();
        row.PurNo = frame::numericValue(order);
        // The cell reads id, hyphen, name, and the part before the first hyphen is stored:
        // "USD-Dollar" gives "USD". Form_Load and loadPrepayments must both keep to that form.
        row.CurrencyID = grid().text(r, Currency).trimmed().section(u'-', 0, 0);
        row.PreMoney = frame::numericValue(grid().text(r, Amount).trimmed());
        row.PayDate = qe::OleDate::fromDate(*day);
        rows.append(row);
    }
    return rows;
}

void frmFSuppPreMoney::SaveClick()
{
    std::optional<QList<core::clsFSuppPreMoney>> rows = checkedRows();
    if (!rows)
        return;
    // Each stored row is rewritten over the order its grid row was filled with (a row another
    // workstation removed meanwhile stops the save), then the new rows are added (one whose
    // order is stored meanwhile is passed over), whole or not at all.
    // A stored row no longer found ends the save as an error does, with no message of its own.
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        finrules::clsBusFSuppPreMoney rules;
        for (int r = 0; r < rows->size(); ++r) {
            core::clsFSuppPreMoney row = rows->at(r);
            // The list counts from 0 and the grid from 1. A row loaded with order 1001 and retyped
            // as 1002 is found by its key 1001 and rewritten with 1002; a row without a key is a
            // new one.
            const QVariant oldOrder = grid().rowKey(r + 1);
            if (oldOrder.isValid()) {
                if (rules.UpdateRecord(row, oldOrder.toDouble()) != 1)
                    return 0;
            } else if (rules.AddRecord(row) == 2) {
                return 0; // an error; an order already stored for the supplier (0) is passed over
            }
        }
        return 1;
    });
    if (saved != 1)
        return;
    // Without fresh keys a second save would add the new rows again and look for changed rows
    // under their former order numbers.
    for (int r = 0; r < rows->size(); ++r)
        grid().setRowKey(r + 1, rows->at(r).PurNo); // every row now shows a stored prepayment
    backToViewing();
    tree().setFocus();
}

void frmFSuppPreMoney::NullClick()
{
    backToViewing();
    tree().setFocus();
    // Cancelling goes to the first supplier, not back to the one being edited; showing it reads
    // the stored rows again, which drops the unsaved edits.
    showFirstSupplier();
}

} // namespace finapp
