/*
 * Finds the material lines of production notices that are still to buy and copies the ticked ones
 * into another window. cmdFind_Click runs NeedsToBuy with the two filters and fills the grid in
 * the order of Col; a tick is the text "1" in the first column. cmdConfirm_Click chooses the
 * receiver by FrmName, and a name other than the two it knows does nothing. Both fill methods
 * replace the receiver's lines and close this window once at least one ticked row was met.
 */
#include "frmQueryBywo.h"

#include "app/frame/NumericText.h"
#include "app/shell/WindowRegistry.h"
#include "frmCPrice.h"
#include "frmCPur.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// The order binds three places: the columns declared in the constructor, the select list of
// NeedsToBuy and the copying in cmdFind_Click. After the tick column, column col shows query value
// col - WoCol: ItemCol is 5, so it takes value 3, F_ItemNo.
enum Col {
    TickCol = 1,
    WoCol,
    CustCol,
    BatchCol,
    ItemCol,
    NameCol,
    DescCol,
    UnitCol,
    NeedCol,
    BoughtCol,
    CardCol
};

// The notices' material lines still to buy: not a dismantling notice, the batch not closed,
// the need above what the batch's purchase-order lines already hold; the notice number and
// the item's default supplier matched by the two filters.
const QString NeedsToBuy = uR"(select t0.F_WoNo, t0.F_CustNo, t0.F_ProdNo, t1.F_ItemNo,
    t2.F_ItemName, t2.F_ItemDesc, t2.F_Unit, t1.F_NeedQty,
    ifnull(b.F_RetQty, 0) F_RetQty, t2.F_CardCode
  from T_MMakePlani t1
  join T_MMakePlanh t0 on t0.F_WoNo = t1.F_WoNo
  join T_EItem t2 on t2.F_ItemNo = t1.F_ItemNo
  join T_POrder t4 on t4.F_ProdNo = t0.F_ProdNo
  left join (select F_ProdNo, F_ItemNo, sum(F_PurQty) F_RetQty from T_CPuri
              where F_ProdNo <> 0 group by F_ProdNo, F_ItemNo) b
    on b.F_ProdNo = t0.F_ProdNo and b.F_ItemNo = t1.F_ItemNo
 where t0.F_PrdType <> 3 and t4.F_Status <> 1
   and t1.F_NeedQty > ifnull(b.F_RetQty, 0)
   and cast(t0.F_WoNo as char) like ?
   and (t2.F_CardCode is NULL or t2.F_CardCode = '' or t2.F_CardCode like ?))"_s;

} // namespace

frmQueryBywo::frmQueryBywo(QWidget *parent)
    : PickerWindow(u"frmQueryBywo"_s, u"依生产单"_s, u"grdNeedPurItem"_s,
                   {listColumn("选取", 4), listColumn("制造单号", 12), listColumn("客户编号", 9),
                    listColumn("订单批号", 11), listColumn("物料编号", 12), listColumn("名称", 12),
                    listColumn("规格", 14), listColumn("单位", 5), listColumn("生产数量", 8),
                    listColumn("已采购数量", 8), listColumn("默认供应商", 9)},
                   {.wheelSteps = true, .rowDoubleClick = frame::RowDoubleClick::Nothing}, parent),
      cmdSelectAll(new QPushButton(u"全选"_s))
{
    // The widgets are made without a parent; the layout set on this window, or on the group box
    // inside it, gives them one, and they are deleted with it.
    auto *order = new QLineEdit;
    order->setObjectName(u"txtOrder"_s);
    auto *supplier = new QLineEdit;
    supplier->setObjectName(u"txtProviderNo"_s);
    auto *find = new QPushButton(u"查找"_s);
    find->setObjectName(u"cmdFind"_s);
    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(u"制造单号"_s));
    filters->addWidget(order);
    filters->addWidget(new QLabel(u"默认供应商"_s));
    filters->addWidget(supplier);
    filters->addWidget(find);
    auto *frame = new QGroupBox(u"物料编号信息"_s);
    frame->setObjectName(u"frameItemInformation"_s);
    auto *inside = new QVBoxLayout(frame);
    inside->addWidget(&list());
    cmdSelectAll->setObjectName(u"cmdSelectAll"_s);
    auto *confirm = new QPushButton(u"确定"_s);
    confirm->setObjectName(u"cmdConfirm"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdConcel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelectAll);
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(900, 440);
    handle(find, &QPushButton::clicked, [this](bool) { cmdFind_Click(); });
    handle(confirm, &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
    handle(cmdSelectAll, &QPushButton::clicked, [this](bool) {
        // The button's caption is the state: while it offers to select all, a click ticks every
        // row and turns the caption round, and the next click unticks them.
        const bool all = cmdSelectAll->text() == u"全选"_s;
        cmdSelectAll->setText(all ? u"取消全选"_s : u"全选"_s);
        for (int row = 1; row <= list().maxRows(); ++row)
            list().setText(row, TickCol, all ? u"1"_s : u"0"_s);
    });
    // Row numbers below 1 are no data rows and are ignored. Any text other than "1" counts as not
    // ticked, so the first click on such a cell ticks it.
    handle(&list(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (col == TickCol && row >= 1)
            list().setText(row, TickCol, list().text(row, TickCol) == u"1"_s ? u"0"_s : u"1"_s);
    });
}

void frmQueryBywo::setSupplier(const QString &providerNo)
{
    // Only presets the filter; the search waits for the find button. The object name must stay the
    // one given in the constructor, or findChild returns null.
    findChild<QLineEdit *>(u"txtProviderNo"_s)->setText(providerNo);
}

void frmQueryBywo::cmdFind_Click()
{
    // The notice number is searched trimmed; a box that holds anything, blanks too, says so
    // when nothing is found.
    const QString typedOrder = findChild<QLineEdit *>(u"txtOrder"_s)->text();
    const QString order = typedOrder.trimmed();
    const QString supplier = findChild<QLineEdit *>(u"txtProviderNo"_s)->text();
    // The values follow the order of the question marks, notice number first. A line with a need
    // of 100 and 40 on order is found, one with 100 on order is not, and a line without orders
    // counts as 0 bought. An item without a default supplier passes whatever the supplier filter
    // holds.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {NeedsToBuy, {qe::db::likeContains(order), qe::db::likeContains(supplier)}});
    QList<QStringList> found;
    while (rows.next()) {
        QStringList texts;
        // The ten values of the select list become texts. A double goes through numberText to read
        // as other quantities do, and a null becomes an empty text.
        for (int i = 0; i < 10; ++i) {
            const QVariant v = rows.value(i);
            texts << (v.typeId() == QMetaType::Double ? qe::numberText(v.toDouble())
                                                      : v.toString());
        }
        found << texts;
    }
    // An empty result leaves the rows of the former search in the grid, and no message appears if
    // the number box was empty.
    if (found.isEmpty()) {
        if (!typedOrder.isEmpty())
            qe::ui::msgBox(u"制造单号错误或者已全部采购"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information, u"Quennick软件"_s);
        return;
    }
    qe::widgets::Grid &g = list();
    // Going down to 0 first drops the old rows, so no former cell or tick survives into the new
    // list.
    g.setMaxRows(0);
    g.setMaxRows(int(found.size()));
    for (int row = 1; row <= found.size(); ++row) {
        g.setText(row, TickCol, u"0"_s);
        for (int col = WoCol; col <= CardCol; ++col)
            g.setText(row, col, found[row - 1][col - WoCol]);
    }
}

void frmQueryBywo::cmdConfirm_Click()
{
    if (FrmName == u"frmCPur"_s)
        FillPurOrderLines();
    else if (FrmName == u"frmCPrice"_s)
        FillPriceLines();
}

void frmQueryBywo::FillPriceLines()
{
    // Without a quotation window of this type nothing is copied and this window stays open.
    auto *quotations =
        qobject_cast<frmCPrice *>(shell::WindowRegistry::instance().openWindow(u"frmCPrice"_s));
    if (!quotations)
        return;
    qe::widgets::Grid &g = list();
    quotations->grid().setMaxRows(0);
    bool selected = false;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (g.text(row, TickCol) != u"1"_s)
            continue;
        // Notes that a ticked row was met, which decides below between the message and closing.
        selected = true;
        quotations->addBatchItem(g.text(row, ItemCol), g.text(row, NameCol), g.text(row, DescCol),
                                 g.text(row, UnitCol));
    }
    if (!selected) {
        qe::ui::msgBox(u"你没有选择记录进行填充"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       u"Quennick软件"_s);
        return;
    }
    cancel();
}

void frmQueryBywo::FillPurOrderLines()
{
    auto *orders =
        qobject_cast<frmCPur *>(shell::WindowRegistry::instance().openWindow(u"frmCPur"_s));
    if (!orders)
        return;
    qe::widgets::Grid &g = list();
    qe::widgets::Grid &lines = orders->grid();
    lines.setMaxRows(0);
    bool selected = false;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (g.text(row, TickCol) != u"1"_s)
            continue;
        selected = true;
        // Two notices can need the same item for the same batch. The first ticked row makes the
        // line and later ones are passed over, though they still count as selected.
        bool held = false;
        for (int line = 1; line <= lines.maxRows() && !held; ++line)
            held = lines.text(line, frmCPur::ProdNo) == g.text(row, BatchCol) &&
                   lines.text(line, frmCPur::Item) == g.text(row, ItemCol);
        if (held)
            continue;
        const int line = lines.maxRows() + 1;
        lines.setMaxRows(line);
        lines.setText(line, frmCPur::Source, frmCPur::sourceText(4));
        lines.setText(line, frmCPur::ProdNo, g.text(row, BatchCol));
        lines.setText(line, frmCPur::Item, g.text(row, ItemCol));
        lines.setText(line, frmCPur::Name, g.text(row, NameCol));
        lines.setText(line, frmCPur::Desc, g.text(row, DescCol));
        lines.setText(line, frmCPur::Unit, g.text(row, UnitCol));
        // Orders what is still open: a need of 100 with 40 bought gives 60. The search lists only
        // needs above the bought quantity, so the difference is positive.
        lines.setText(line, frmCPur::Qty,
                      qe::numberText(frame::numericValue(g.text(row, NeedCol)) -
                                     frame::numericValue(g.text(row, BoughtCol))));
        // Without a due day the delivery cell is left alone.
        if (const auto due = orders->dueDay())
            lines.setText(line, frmCPur::Deliver, due->toString(u"yyyy-MM-dd"_s));
        orders->fillCboCurrencyID(line);
        orders->fillTaxSort(line);
        lines.setText(line, frmCPur::TaxSort, orders->Vats());
        lines.setText(line, frmCPur::Tax, qe::numberText(orders->Vatl()));
        // Texts set by code are followed by the change handler, item before quantity, as if they
        // had been typed. GetPrice comes last, when item, quantity, currency and tax stand in the
        // line.
        orders->vasCPur_Change(frmCPur::Item, line);
        orders->vasCPur_Change(frmCPur::Qty, line);
        orders->GetPrice(line);
    }
    // With nothing ticked the window stays open, so the clerk can tick rows and confirm again.
    if (!selected) {
        qe::ui::msgBox(u"你没有选择记录进行填充"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       u"Quennick软件"_s);
        return;
    }
    cancel();
}

} // namespace purchapp
