/*
 * Searches purchase orders and shows one grid row for each matching order line. QueryOrders sends
 * the filter to the order query, then applies approval, item and batch range itself while it walks
 * through the orders and their lines. pickActiveRow, which the OK button also uses, takes only the
 * order number from the first column and selects that order in the tree of the open purchase-order
 * window. The filter boxes are not members: the constructor names them and box() finds them by
 * that name.
 */
#include "frmCPurQuery.h"

#include "app/frame/NumericText.h"
#include "app/shell/WindowRegistry.h"
#include "frmCPur.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Suppliers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

const QString Caption = u"采购-采购单-查询"_s;
// The status list and the header status each entry stands for.
const QStringList StatusTexts = {u"取消"_s, u"结案"_s, u"跟进"_s};
// Paired with StatusTexts by position: 取消 is index 0 and gives 3, 结案 gives 1, 跟进 gives 2. An entry
// added to or moved in one list must be changed in the other too.
const qint16 StatusValues[] = {3, 1, 2};

} // namespace

// The eleven columns must keep the order of the texts array in QueryOrders, and the order number
// must stay first for pickActiveRow.
frmCPurQuery::frmCPurQuery(QWidget *parent)
    : PickerWindow(u"frmCPurQuery"_s, Caption, u"vasCPurQuery"_s,
                   {listColumn("采购单号", 12), listColumn("采购日期", 10),
                    listColumn("厂商代号", 9), listColumn("厂商名称", 14), listColumn("采购员", 8),
                    listColumn("物料编号", 12), listColumn("品名", 12), listColumn("规格", 14),
                    listColumn("单位", 5), listColumn("采购数量", 8), listColumn("已送数量", 8)},
                   parent),
      cbostatus(new QComboBox), chkAppNo(new QCheckBox(u"未核准"_s)),
      chkAppYes(new QCheckBox(u"已核准"_s))
{
    auto *filters = new QGridLayout;
    // Each entry gives object name, label, row and pair of columns. Pair 1 puts the label in grid
    // column 2 and its box in column 3, as for txtPurDate.
    const std::tuple<const char *, QString, int, int> boxes[] = {
        {"txtProviderNo", u"厂商代号："_s, 0, 0}, {"txtBuyerID", u"采购员ID："_s, 0, 1},
        {"txtPurNo", u"采购单号："_s, 1, 0},      {"txtPurDate", u"采购日期："_s, 1, 1},
        {"txtItemNo", u"产品编号："_s, 2, 0},     {"txtProdNo", u"订单批号："_s, 3, 0},
        {"txtProdNo2", u"至："_s, 3, 1}};
    for (const auto &[name, label, row, col] : boxes) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        filters->addWidget(new QLabel(label), row, col * 2);
        filters->addWidget(edit, row, col * 2 + 1);
    }
    cbostatus->setObjectName(u"cbostatus"_s);
    cbostatus->addItems(StatusTexts);
    // No entry is selected at first, which QueryOrders reads as no condition on the status.
    cbostatus->setCurrentIndex(-1);
    filters->addWidget(new QLabel(u"订单状态："_s), 2, 2);
    filters->addWidget(cbostatus, 2, 3);
    auto *approval = new QGroupBox(u"采购单状态"_s);
    approval->setObjectName(u"Frame1"_s);
    auto *checks = new QHBoxLayout(approval);
    chkAppNo->setObjectName(u"chkAppNo"_s);
    chkAppYes->setObjectName(u"chkAppYes"_s);
    // Both start ticked, so the first query holds back neither approved nor unapproved orders.
    chkAppNo->setChecked(true);
    chkAppYes->setChecked(true);
    checks->addWidget(chkAppNo);
    checks->addWidget(chkAppYes);
    filters->addWidget(approval, 0, 4, 2, 1);
    auto *buttons = new QVBoxLayout;
    for (const auto &[name, caption] :
         {std::pair{"cmdQuery", u"查询"_s}, std::pair{"cmdOK", u"确定"_s},
          std::pair{"cmdCancel", u"取消"_s}}) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    }
    filters->addLayout(buttons, 0, 5, 4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    resize(900, 480);
    // The lookups by name work only from here on: adding the filters to the window's layout made
    // the buttons children of the window, and findChild would have returned null before that. Only
    // the query button shows its errors in a critical box.
    handle(findChild<QPushButton *>(u"cmdQuery"_s), &QPushButton::clicked,
           [this](bool) { QueryOrders(); }, ErrorBox::critical());
    handle(findChild<QPushButton *>(u"cmdOK"_s), &QPushButton::clicked,
           [this](bool) { pickActiveRow(); });
    handle(findChild<QPushButton *>(u"cmdCancel"_s), &QPushButton::clicked,
           [this](bool) { cancel(); });
}

// Returns null for a name that is not in the constructor's table, and the callers use the result
// unchecked, so the spelling must match exactly.
QLineEdit *frmCPurQuery::box(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Filters in two stages: the order query narrows the orders, and the loops below drop orders by
// approval and lines by item and batch. An order can therefore appear with only some of its lines,
// or with none.
void frmCPurQuery::QueryOrders()
{
    // Tested before the list is cleared, so the earlier result stays on screen after the message.
    if (!chkAppNo->isChecked() && !chkAppYes->isChecked()) {
        qe::ui::msgBox(u"采购单状态至少要选中其中一个！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, Caption);
        return;
    }
    list().setMaxRows(0);
    purchstore::CPurhFilter filter{.ProviderNo = box("txtProviderNo")->text(),
                                   .BuyerID = box("txtBuyerID")->text(),
                                   .PurNo = box("txtPurNo")->text(),
                                   .PurDate = box("txtPurDate")->text(),
                                   .ItemNo = box("txtItemNo")->text()};
    // The typed texts are kept beside the converted numbers, because the line loop checks the
    // texts themselves for being numeric. An empty box leaves its bound unset.
    const QString from = box("txtProdNo")->text();
    const QString to = box("txtProdNo2")->text();
    if (!from.isEmpty())
        filter.ProdNoFrom = frame::numericValue(from);
    if (!to.isEmpty())
        filter.ProdNoTo = frame::numericValue(to);
    if (cbostatus->currentIndex() >= 0)
        filter.Status = StatusValues[cbostatus->currentIndex()];
    QList<core::clsCPurh> orders;
    purchrules::clsBusCPurh().QueryAll(orders, filter);
    const QString item = filter.ItemNo;
    // True only when both boxes held text; the lines are compared with the range only in that
    // case.
    const bool bothBounds = filter.ProdNoFrom && filter.ProdNoTo;
    qe::widgets::Grid &g = list();
    for (core::clsCPurh &order : orders) {
        // An empty Approve means not approved and is judged by chkAppNo, anything else by
        // chkAppYes. With only 已核准 ticked, an order with an empty Approve is skipped.
        if (order.Approve.isEmpty() ? !chkAppNo->isChecked() : !chkAppYes->isChecked())
            continue;
        // Supplier and buyer are looked up once per order and reused for each of its lines.
        core::clsCProvider supplier;
        supplier.ProviderNo = order.ProviderNo;
        const bool supplierFound =
            purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) == 1;
        core::clsCBuyer buyer;
        buyer.BuYerID = order.BuYerID;
        const bool buyerFound = purchrules::clsBusCBuyer().QueryByID(buyer) == 1;
        QList<core::clsCPuri> lines;
        purchrules::clsBusCPuri().QueryByPurNo(lines, order);
        for (const core::clsCPuri &line : std::as_const(lines)) {
            // All lines of an order are loaded, so those for other items are dropped here. The
            // comparison is exact: "A1" does not keep a line for "A10".
            if (!item.isEmpty() && line.ItemNo != item)
                continue;
            // Lines are held against both bounds as numbers: a bound that is none stops the
            // query there, with the rows listed so far.
            if (bothBounds && !(frame::isNumeric(from) && frame::isNumeric(to)))
                throw qe::ui::StepFailed(u"类型不匹配"_s);
            // Both ends belong to the range: from 100 to 200 keeps 100, 150 and 200 and drops 99
            // and 201.
            if (bothBounds && (line.ProdNo < *filter.ProdNoFrom || line.ProdNo > *filter.ProdNoTo))
                continue;
            core::clsEItem found;
            found.ItemNo = line.ItemNo;
            const bool itemFound = engrules::clsBusEItem().QueryByItemNo(found) == 1;
            const int row = g.maxRows() + 1;
            g.setMaxRows(row);
            // A supplier, buyer or item that was not found gives empty cells, and the line is
            // listed all the same.
            const QString texts[] = {QString::number(order.PurNo, 'f', 0),
                                     order.PurDate.toText(),
                                     order.ProviderNo,
                                     supplierFound ? supplier.F_Name : QString(),
                                     buyerFound ? buyer.Buyer_1st : QString(),
                                     line.ItemNo,
                                     itemFound ? found.ItemName : QString(),
                                     itemFound ? found.ItemDesc : QString(),
                                     itemFound ? found.Unit : QString(),
                                     qe::numberText(line.PurQty),
                                     qe::numberText(line.SendQty)};
            // The 11 is the length of texts and of the column list; all three have to change
            // together.
            for (int col = 1; col <= 11; ++col)
                g.setText(row, col, texts[col - 1]);
        }
    }
}

// Gives an empty pick, because pickActiveRow reads the grid and passes the choice on by itself.
frame::Pick frmCPurQuery::chosenRow() const
{
    return {};
}

void frmCPurQuery::pickActiveRow()
{
    const int row = list().activeRow();
    // With no valid active row, as in an empty list, the window just closes.
    if (row >= 1 && row <= list().maxRows()) {
        // The cast gives null when no purchase-order window is open, and the choice is then
        // dropped.
        auto *orders =
            qobject_cast<frmCPur *>(shell::WindowRegistry::instance().openWindow(u"frmCPur"_s));
        const QString number = list().text(row, 1);
        // The cell text is searched for in the tree as it stands, so the number must be written
        // there in the same form. An order without a node leaves the window's selection alone.
        if (orders && orders->tree().findText(number)) {
            // The node is selected first, so that orderChosen is called with the new selection
            // already in place.
            orders->tree().selectNode(orders->tree().findText(number));
            orders->orderChosen();
        }
    }
    cancel();
}

} // namespace purchapp
