/*
 * Keeps the prepayments of one customer at a time, picked in a tree and edited in a grid.
 * nodeChosen is the way back to a known state: loading, saving and cancelling all end in it, and
 * it empties the window, reads the rights and loads the rows from storage again. Adding and
 * modifying change only the grid until SaveClick has checked all rows and stored them as the
 * customer's whole set, while DeleteClick removes a single stored record at once. m_loaded, set
 * when editing starts, tells stored rows from newly added ones.
 */
#include "frmFCustPreMoney.h"

#include "app/frame/Bindings.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/finance/clsBusPreMoney.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBOrderh.h"

#include <QPushButton>

namespace finapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::WindowMode;
using toolbar::Command;

namespace {

// Grid columns count from 1 and follow the order of .columns in the declaration. PayDate, as the
// last one, is also the right edge of the blocks locked and unlocked below.
enum Col { Order = 1, Currency = 2, Amount = 3, PayDate = 4 };

// The names given here are the keys by which button() and label() find the controls later, so a
// renamed one has to change in both places. partnerLabels stands in the order in which nodeChosen
// passes its four values.
PrepaymentDeclaration customerPrepayments()
{
    using S = CommandState;
    return {
        .window = {.formName = u"frmFCustPreMoney"_s,
                   .caption = u"财务-客户预付款"_s,
                   .logCode = u"Fap004"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .toolbarName = u"tlbFCustPreMoney"_s,
        // Add, Modify and Delete only while a customer is shown.
        .commands = {{Command::Add, S::RightIfAny, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off},
                     {Command::Print, S::Right, S::Right, S::Right}},
        .treeName = u"treFCustPreMoney"_s,
        .rootText = u"所有客户代号"_s,
        .heading = {u"cmdModuleName"_s, u"客户预付款管理             X"_s},
        .partnerLabels = {{u"lblCustNo"_s, u"客户代号"_s, u"txtCustNo"_s},
                          {u"lblCustName"_s, u"客户简称"_s, u"txtCustName"_s},
                          {u"lblFullName"_s, u"客户全称"_s, u"txtFullName"_s},
                          {u"lblEnglishName"_s, u"客户英文名"_s, u"txtEnglishName"_s}},
        .tabsName = u"STabFCustPreMoney"_s,
        .tabCaption = u"预付款明细"_s,
        .gridName = u"vasFCustPreMoney"_s,
        // The order cell has no limit of its own: the save refuses more than 99 characters.
        .columns = {{u"客户订单号"_s, 20, 0},
                    {u"币别"_s, 10},
                    {u"预付款金额"_s, 14},
                    {u"预付款日期"_s, 14}},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细"_s}, {u"cmdDel"_s, u"删除明细"_s}},
        .report = u"FrmQueryFCustPreMoney"_s,
    };
}

} // namespace

frmFCustPreMoney::frmFCustPreMoney(QWidget *parent)
    : PrepaymentWindow(customerPrepayments(), parent)
{
    handle(&button(u"cmdAdd"_s), &QPushButton::clicked, [this](bool) { appendRow(); });
    handle(&button(u"cmdDel"_s), &QPushButton::clicked, [this](bool) { removeRow(); });
}

// Read from the label, not the tree: nodeChosen fills it only after the customer was found in the
// master.
QString frmFCustPreMoney::customer() const
{
    return label(u"txtCustNo"_s).text();
}

// Every customer's node offers Add, Modify and Delete, also one whose customer is gone from
// the customer master since the tree was built (it shows no customer then); the root none.
bool frmFCustPreMoney::showsRecord() const
{
    return isPartner(tree().currentItem());
}

// Uses the row nodeChosen read last instead of reading the rights again.
void frmFCustPreMoney::rightsStep()
{
    applyRightsRow(bar(), m_rights, false, true);
}

// The list belongs to a single cell, so every new grid row needs this call, whether loaded or
// appended.
void frmFCustPreMoney::fillCurrencyList(int row)
{
    QStringList ids;
    for (const auto &currency : currencies())
        ids.append(currency.first);
    grid().setCellList(row, Currency, ids);
}

// Lists the customers queried for the current user, then calls nodeChosen itself so that the
// window opens in the state a chosen node gives.
void frmFCustPreMoney::Form_Load()
{
    QList<core::clsBCustom> customers;
    salesrules::clsBusBCustom().QueryAll(customers, shell::Session::current().userId);
    QList<std::pair<int, QString>> nodes;
    for (const core::clsBCustom &c : customers)
        nodes.append({-1, c.CustNo});
    fillTree(nodes);
    tree().selectNode(tree().node(1));
    nodeChosen();
}

void frmFCustPreMoney::nodeChosen()
{
    setPartnerLabels({});
    // Lifts the lock AddClick put on the stored rows while those rows are still there; an empty
    // grid has no block to unlock.
    if (grid().maxRows() > 0)
        grid().setBlockLocked(1, 1, grid().maxRows(), PayDate, false);
    grid().setMaxRows(0);
    setGridEditing(false);
    setLineButtonsEnabled(false);
    // The prepayments take the rights of their own code, Fap004, whichever code the
    // function catalogue gives the window; a click reads them, and the modes keep them.
    m_rights = readRightsRow(u"Fap004"_s);
    setMode(WindowMode::Viewing);
    QTreeWidgetItem *node = tree().currentItem();
    if (!isPartner(node))
        return refreshCommands();
    core::clsBCustom c;
    c.CustNo = node->text(0);
    // If the customer is not found, labels and grid stay empty as cleared above.
    if (salesrules::clsBusBCustom().queryBCuctom(c) == 1) {
        setPartnerLabels({c.CustNo, c.CustName, c.CustFullName, c.EnglishName});
        QList<core::clsFCustPreMoney> rows;
        if (finrules::clsBusFCustPreMoney().QueryByCustNo(rows, c.CustNo) == 1) {
            grid().setMaxRows(int(rows.size()));
            // Records count from 0 and grid rows from 1: rows[0] goes to row 1.
            for (int r = 0; r < rows.size(); ++r) {
                fillCurrencyList(r + 1);
                grid().setText(r + 1, Order, rows[r].COrderNo);
                grid().setText(r + 1, Currency, rows[r].CurrencyID);
                grid().setText(r + 1, Amount, amountText(rows[r].PreMoney));
                grid().setText(r + 1, PayDate,
                               rows[r].PayDate.isZero() ? QString() : rows[r].PayDate.toText());
            }
        }
    }
    refreshCommands();
}

// With 3 stored rows, m_loaded is 3, rows 1 to 3 are locked and the first new row is 4.
void frmFCustPreMoney::AddClick()
{
    m_loaded = grid().maxRows();
    setMode(WindowMode::Adding);
    setGridEditing(true);
    setLineButtonsEnabled(true);
    // The stored rows stay as they are while adding.
    if (m_loaded > 0)
        grid().setBlockLocked(1, 1, m_loaded, PayDate, true);
    appendRow();
}

// All stored rows are open to change, but with the line buttons off their number stays the same.
void frmFCustPreMoney::UpdateClick()
{
    m_loaded = grid().maxRows();
    setMode(WindowMode::Modifying);
    setGridEditing(true);
    setLineButtonsEnabled(false);
}

void frmFCustPreMoney::appendRow()
{
    grid().setMaxRows(grid().maxRows() + 1);
    fillCurrencyList(grid().maxRows());
    grid().setActiveCell(grid().maxRows(), Order);
}

void frmFCustPreMoney::removeRow()
{
    const int row = grid().activeRow();
    if (row < 1)
        return say(u"请选中一行记录！"_s);
    // Only rows added since editing began may go: with m_loaded at 3, row 4 is removed and row 3
    // stays. Nothing is stored yet for such a row, so the grid alone changes.
    if (grid().maxRows() > 0 && row > m_loaded)
        grid().deleteRow(row);
}

// Stops at the first fault with its message and returns nothing. A grid without rows gives an
// empty list instead, which SaveClick passes on to the save.
std::optional<QList<core::clsFCustPreMoney>> frmFCustPreMoney::checkedRows()
{
    QList<core::clsFCustPreMoney> rows;
    for (int r = 1; r <= grid().maxRows(); ++r) {
        core::clsFCustPreMoney row;
        row.CustNo = customer();
        row.COrderNo = grid().text(r, Order);
        if (row.COrderNo.size() > 99) {
            qe::ui::msgBox(u"客户订单号最多允许99个字符！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::None, QString());
            return std::nullopt;
        }
        core::clsBOrderh order;
        order.CustNo = row.CustNo;
        order.COrderNo = row.COrderNo;
        const auto refuse = [](const QString &message) {
            say(message);
            return std::nullopt;
        };
        // The empty test comes first, so no query runs for a blank order number.
        if (row.COrderNo.isEmpty() || salesrules::clsBusBOrderh().QueryForPreMoney(order) != 1)
            return refuse(u"客户代号或订单号不存在，请重新输入！"_s);
        row.CurrencyID = grid().text(r, Currency);
        if (row.CurrencyID.isEmpty())
            return refuse(u"币别不允许为空，请重新输入！"_s);
        const QString amount = grid().text(r, Amount);
        if (amount.isEmpty())
            return refuse(u"预付款不允许为空，请重新输入！"_s);
        if (!frame::isNumeric(amount))
            return refuse(u"预付款必须是合法的数字！"_s);
        row.PreMoney = frame::numericValue(amount);
        if (row.PreMoney <= 0)
            return refuse(u"预付款必须大于0！"_s);
        const QString date = grid().text(r, PayDate);
        if (date.isEmpty())
            return refuse(u"预付款日不允许为空，请重新输入！"_s);
        const std::optional<QDate> day = frame::shownDayOf(date);
        if (!day)
            return refuse(u"预付款日必须是合法的日期！"_s);
        row.PayDate = qe::OleDate::fromDate(*day);
        rows.append(row);
    }
    return rows;
}

// Stored rows locked while adding are checked and sent as well, since the save replaces the whole
// set.
void frmFCustPreMoney::SaveClick()
{
    std::optional<QList<core::clsFCustPreMoney>> rows = checkedRows();
    if (!rows)
        return;
    // The customer's rows become the grid's, whole or not at all.
    const qint16 saved = finrules::clsBusFCustPreMoney().SaveByCustNo(customer(), *rows);
    if (saved == 2)
        say(u"记录重复，请修改"_s);
    // On any result but 1 the window stays in its editing mode with the entries kept.
    if (saved != 1)
        return;
    tree().setFocus();
    nodeChosen();
}

// Cancels by loading the stored rows again; nothing is written.
void frmFCustPreMoney::NullClick()
{
    tree().setFocus();
    nodeChosen();
}

void frmFCustPreMoney::DeleteClick()
{
    const int row = grid().activeRow();
    if (row < 1 || row > grid().maxRows())
        return say(u"请选择需要删除的记录"_s);
    if (qe::ui::msgBox(u"您确实需要删除您所选的记录吗？"_s, qe::ui::Buttons::OkCancel) !=
        qe::ui::Answer::Ok)
        return;
    // Customer and order number are all that identifies the record to delete. The grid row goes
    // only once the deletion reports 1.
    core::clsFCustPreMoney r;
    r.COrderNo = grid().text(row, Order);
    r.CustNo = customer();
    if (finrules::clsBusFCustPreMoney().DeleteRecord(r) == 1)
        grid().deleteRow(row);
    refreshCommands();
}

} // namespace finapp
