/*
 * Shows one order batch at a time in read-only boxes, picked from a tree of batches grouped by
 * month, and lists the documents behind a figure in a second window. Form_Load fills the tree,
 * sets the toolbar's starting rights and ends in showSelected, which empties the boxes, reads the
 * current node's batch and fills them again; tree clicks, window activation and TreeviewClick take
 * the same path. A "..." button stores its list number in m_detail before frmListByProdNo is
 * created, because that window reads the number and the batch box back from its opener.
 */
#include "frmPOrder.h"

#include "BatchTree.h"

#include "app/frame/BesideTree.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/system/clsBusSRight.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace planapp {

using namespace Qt::StringLiterals;
using toolbar::Command;

namespace {

// The value fields: caption, name, row, column (a column of the field grid, label and box).
struct ValueField {
    // The name becomes the box's object name, by which box() finds it again. box() dereferences
    // the lookup without a test, so a name used there must stand in this table in exactly the same
    // spelling.
    QString caption, name;
    int row, column;
    // Holds the object name of that button. When it is empty the field has no button and its box
    // is widened over the button's place.
    QString detail; // the "..." beside it
    // The number passed to showDetails, counted from 1 in the order of detailLists; 0 goes with
    // the fields that have no button.
    int list = 0;
};
// Row 1 leaves its third column free on purpose: the constructor puts the customer's full name
// there as a wrapped label.
const QList<ValueField> valueFields = {
    {u"订单批号"_s, u"txtProdNo"_s, 0, 0},
    {u"订单号码"_s, u"txtOrderNo"_s, 0, 1},
    {u"订单方式"_s, u"txtOrderMode"_s, 0, 2},
    {u"订单数量"_s, u"txtOrdqty"_s, 1, 0},
    {u"客户代号"_s, u"txtCustNo"_s, 1, 1},
    {u"客户订单号"_s, u"txtCOrderNo"_s, 2, 0},
    {u"制造单号"_s, u"txtWoNo"_s, 2, 1, u"cmdWoNo"_s, 4},
    {u"外发单号"_s, u"txtOrderOutNo"_s, 2, 2, u"cmdOrderOutNo"_s, 5},
    {u"物料编号"_s, u"txtItemNo"_s, 3, 0},
    {u"品名"_s, u"txtItemName"_s, 3, 1},
    {u"单位"_s, u"txtUnit"_s, 3, 2},
    {u"规格"_s, u"txtItemDesc"_s, 4, 0},
    {u"备品数量"_s, u"txtBkQty"_s, 4, 2},
    {u"累计入库数"_s, u"txtInqty"_s, 5, 0, u"cmdInqty"_s, 1},
    {u"累计生产数量"_s, u"txtProdqty"_s, 5, 1},
    {u"最后交货日期"_s, u"txtOutdate"_s, 5, 2},
    {u"累计交货数"_s, u"txtOutqty"_s, 6, 0, u"cmdOutqty"_s, 2},
    {u"最后入库日期"_s, u"txtIndate"_s, 6, 1},
    {u"生产日期"_s, u"txtProdDate"_s, 6, 2},
    {u"累计退货数"_s, u"txtOutbkqty"_s, 7, 0, u"cmdOutbkqty"_s, 3},
    {u"累计欠交数量"_s, u"txtBalqty"_s, 7, 1},
    {u"交货日期"_s, u"txtDeliverDate"_s, 7, 2},
    {u"完成状态"_s, u"txtStatus"_s, 8, 0},
    {u"销售人员"_s, u"txtSalerID"_s, 8, 1}};

QString number(double v)
{
    return qe::numberText(v);
}

// A zero date means that no date is stored, so the box stays empty instead of showing a calendar
// day.
QString dateText(const qe::OleDate &d)
{
    return d.isZero() ? QString() : d.toText();
}

// Builds a hidden column of buttons. The panel belongs to no layout, so showPanel has to size and
// place it each time, and each button carries an object name because the constructor wires it
// through findChild.
QWidget *panel(const QString &name, const QList<std::pair<QString, QString>> &buttons,
               QWidget *parent)
{
    auto *p = new QGroupBox(parent);
    p->setObjectName(name);
    // Lying over the fields, it hides what it covers.
    p->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(p);
    for (const auto &[button, caption] : buttons) {
        auto *b = new QPushButton(caption, p);
        b->setObjectName(button);
        column->addWidget(b);
    }
    p->hide();
    return p;
}

} // namespace

// Widgets are built first and wired afterwards, since the report buttons are looked up by object
// name inside the two panels. A splitter holds the tree on one side and the toolbar above the
// fields on the other.
frmPOrder::frmPOrder(QWidget *parent)
    : FunctionWindow({.formName = u"frmPOrder"_s,
                      .caption = u"公用--订单需求表"_s,
                      .logCode = u"Pap002"_s,
                      .centred = true,
                      .designSize = {11100, 6840},
                      .otherRightFlags = frame::OtherRightFlags::NoRight},
                     parent),
      m_bar(new toolbar::BandBar3(this)), m_tree(new qe::widgets::NodeTree(this))
{
    m_bar->setObjectName(u"tlbPOrder"_s);
    m_tree->setObjectName(u"trePOrder"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);

    auto *left = new QWidget(this);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QPushButton(u"订单需求表                x"_s, left);
    caption->setObjectName(u"cmdCaption"_s);
    caption->setFlat(true);
    leftColumn->addWidget(caption);
    leftColumn->addWidget(m_tree, 1);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"Frame5"_s);
    auto *fields = new QGridLayout(frame);
    for (const ValueField &f : valueFields) {
        auto *box = new QLineEdit(frame);
        box->setObjectName(f.name);
        box->setReadOnly(true);
        // Each field column takes three grid columns: label, box, button. Field column 1, for
        // example, has its label in grid column 3, its box in 4 and its button in 5.
        fields->addWidget(new QLabel(f.caption, frame), f.row, 3 * f.column);
        if (f.detail.isEmpty()) {
            // Without a button the box spans two grid columns, its own and the button's. The
            // specification spans four, grid columns 1 to 4, and so runs on into the field column
            // beside it, which row 4 leaves empty.
            fields->addWidget(box, f.row, 3 * f.column + 1, 1, f.name == u"txtItemDesc"_s ? 4 : 2);
            continue;
        }
        fields->addWidget(box, f.row, 3 * f.column + 1);
        auto *more = new QPushButton(u"..."_s, frame);
        more->setObjectName(f.detail);
        more->setFixedWidth(28);
        fields->addWidget(more, f.row, 3 * f.column + 2);
        const int list = f.list;
        handle(more, &QPushButton::clicked, [this, list](bool) { showDetails(list); });
    }
    auto *fullName = new QLabel(u"客户全称"_s, frame);
    fullName->setObjectName(u"lblCustFullName"_s);
    fullName->setStyleSheet(u"color: red"_s);
    fullName->setWordWrap(true);
    fields->addWidget(fullName, 1, 6, 1, 3);
    // The fields fill rows 0 to 8, so the empty row 9 takes the spare height and keeps them
    // together at the top.
    fields->setRowStretch(9, 1);

    m_picture1 = panel(u"Picture1"_s,
                       {{u"Command1"_s, u"客户订单跟进"_s}, {u"Command2"_s, u"定位查询"_s}}, this);
    m_picture2 = panel(u"Picture2"_s,
                       {{u"Command3"_s, u"销售报表"_s},
                        {u"Command4"_s, u"销售员业绩表"_s},
                        {u"Command5"_s, u"订单类型报表"_s},
                        {u"Command6"_s, u"订单出货明细（依批号）"_s},
                        {u"Command7"_s, u"订单出货明细（依客户）"_s}},
                       this);
    auto *right = new QWidget(this);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(m_bar);
    rightColumn->addWidget(frame, 1);
    QSplitter *split = frame::besideTree(*left, *right, 180, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    using toolbar::BandBar;
    handle(m_bar, &BandBar::QureyClick, [this] {
        // Query works as a switch for its panel, whereas Print just opens the other one, which
        // openReport hides once a report is picked.
        if (m_picture1->isVisible())
            m_picture1->hide();
        else
            showPanel(*m_picture1, PanelPlace::Middle);
    });
    handle(m_bar, &BandBar::PrintClick, [this] { showPanel(*m_picture2, PanelPlace::Right); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
    // A click beside the batches shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { showSelected(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { showSelected(); });
    // Command2 is not in this table because it opens the batch locator instead of a report; it is
    // wired separately below.
    const QList<std::pair<QString, QString>> reports = {
        {u"Command1"_s, u"FrmQueryPorder3"_s}, {u"Command3"_s, u"FrmQueryPorder1"_s},
        {u"Command4"_s, u"FrmQueryPorder2"_s}, {u"Command5"_s, u"FrmQueryPorder4"_s},
        {u"Command6"_s, u"FrmQueryPorder5"_s}, {u"Command7"_s, u"FrmQueryPorder6"_s}};
    for (const auto &[button, report] : reports) {
        // The owner is the panel the button sits on, which openReport must hide. Command1 is the
        // one report button on the first panel.
        QWidget *owner = button == u"Command1"_s ? m_picture1 : m_picture2;
        const QString name = report;
        handle(findChild<QPushButton *>(button), &QPushButton::clicked,
               [this, name, owner](bool) { openReport(name, owner); });
    }
    handle(findChild<QPushButton *>(u"Command2"_s), &QPushButton::clicked, [this](bool) {
        m_picture1->hide();
        BatchLocator::openFor(*this, u"frmPOrderQuery"_s);
    });
}

// A drop-down panel just under the toolbar, over the middle or the right of the fields.
void frmPOrder::showPanel(QWidget &panel, PanelPlace place)
{
    // The panel is a child of the window and not of the frame, so the frame's corner and the
    // toolbar's lower edge are first converted to window coordinates.
    const QWidget &fields = *findChild<QGroupBox *>(u"Frame5"_s);
    const QPoint corner = fields.mapTo(this, QPoint(0, 0));
    // The size must be settled before the spare width is worked out from it.
    panel.adjustSize();
    const int spare = fields.width() - panel.width();
    // With fields 900 wide and a panel 200 wide the spare is 700: Middle shifts the panel by 350,
    // Right by 700, flush with the right edge. A panel wider than the fields gives a negative
    // spare, which is raised to 0 so that it starts at their left edge.
    panel.move(corner.x() + std::max(0, place == PanelPlace::Middle ? spare / 2 : spare),
               m_bar->mapTo(this, QPoint(0, m_bar->height())).y());
    panel.show();
    panel.raise();
}

void frmPOrder::Form_Load()
{
    BuildMonthTree();
    shell::LockForm(*this);
    // All rights start off, then Query and Print are turned on. This has to come before
    // showSelected, whose rights check can take a button away but never gives one back.
    m_bar->setRightStr(u"00000000"_s);
    m_bar->setRight(Command::Query, u"1"_s);
    m_bar->setRight(Command::Print, u"1"_s);
    showSelected();
}

// A batch chosen elsewhere (the locator) shows when the window becomes active again.
void frmPOrder::Form_Activate()
{
    try {
        // The batch is read from the database again on each activation, so figures changed
        // elsewhere in the meantime show up as well.
        m_tree->setFocus();
        showSelected();
    } catch (...) {
    }
}

void frmPOrder::BuildMonthTree()
{
    QList<double> batches;
    planrules::clsBusPOrder().QueryAllProdNo(batches);
    auto &t = *m_tree;
    t.removeAll();
    QTreeWidgetItem *root = t.addNode(nullptr, u"最近12个月的订单批号"_s);
    root->setExpanded(true);
    QTreeWidgetItem *month = nullptr;
    QString previous;
    for (int i = 1; i < batches.size(); ++i) {
        const QString batch = batchText(batches[i]);
        // A month node is opened whenever the first six characters change. Batch 2024030001 gives
        // 202403 and the caption 2024年03月订单需求表. The batches must therefore arrive grouped by
        // month, or a month would get a second node.
        if (batch.left(6) != previous) {
            month = t.addNode(root, batch.left(4) + u"年"_s + batch.mid(4, 2) + u"月订单需求表"_s);
            previous = batch.left(6);
        }
        t.addNode(month, batch);
    }
    // Node 1 is the root, node 2 the first month and node 3 that month's first batch. A month is
    // never added without a batch, so fewer than three nodes means the root alone, which is then
    // selected.
    t.selectNode(t.nodeCount() >= 3 ? t.node(3) : t.node(1));
}

void frmPOrder::TreeviewClick()
{
    // Same display as a click in the tree, but reachable through the BatchShowing interface;
    // errors are reported under this window's caption.
    trapped([this] { showSelected(); }, {qe::ui::Icon::Critical, declaration().caption});
}

void frmPOrder::showSelected()
{
    // Everything is emptied first, so a month, the root or a batch that is not found leaves an
    // empty form and not the figures of the previous batch.
    shell::ClearForm(*this);
    findChild<QLabel *>(u"lblCustFullName"_s)->clear();
    QTreeWidgetItem *node = m_tree->currentItem();
    // The length tells batches from the other nodes: a batch number has 10 characters, the root
    // caption 11 and a month caption 13. Changing a caption to 10 characters would make it pass as
    // a batch.
    if (node && node->text(0).size() == 10) {
        core::clsPOrder r;
        r.ProdNo = node->text(0).toDouble();
        if (planrules::clsBusPOrder().QueryItem(r) == 1) {
            box(u"txtProdNo"_s).setText(batchText(r.ProdNo));
            box(u"txtOrderMode"_s).setText(r.OrderMode);
            box(u"txtCustNo"_s).setText(r.CustNo);
            core::clsBCustom customer;
            customer.CustNo = r.CustNo;
            findChild<QLabel *>(u"lblCustFullName"_s)
                ->setText(salesrules::clsBusBCustom().queryBCuctom(customer) == 1
                              ? customer.CustFullName
                              : u"无此客户！"_s);
            box(u"txtCOrderNo"_s).setText(r.COrderNo);
            box(u"txtOrderNo"_s).setText(batchText(r.OrderNo));
            // A number of 0 means that no such document exists, so the box is left empty.
            box(u"txtOrderOutNo"_s)
                .setText(r.OrderOutNo == 0 ? QString() : batchText(r.OrderOutNo));
            box(u"txtWoNo"_s).setText(r.WoNo == 0 ? QString() : batchText(r.WoNo));
            box(u"txtItemNo"_s).setText(r.ItemNo);
            core::clsEItem item;
            item.ItemNo = r.ItemNo;
            if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
                box(u"txtItemName"_s).setText(item.ItemName);
                box(u"txtItemDesc"_s).setText(item.ItemDesc);
                box(u"txtUnit"_s).setText(item.Unit);
            }
            // The spare quantity is not part of the requirement record; it comes from the order
            // line with the same order number and item, and the box stays empty when there is no
            // such line.
            core::clsBOrderi line;
            line.OrderNo = r.OrderNo;
            line.ItemNo = r.ItemNo;
            if (salesrules::clsBusBOrderi().QueryByID(line) == 1)
                box(u"txtBkQty"_s).setText(number(line.BkQty));
            // Status 1 and 2 have words of their own and any other value reads as 跟进, including
            // the 0 that the final review in frmPOrderChk stores for a batch that is not
            // cancelled.
            const QList<std::pair<const char *, QString>> figures = {
                {"txtInqty", number(r.InQty)},
                {"txtIndate", dateText(r.InDate)},
                {"txtOutqty", number(r.OutQty)},
                {"txtOutdate", dateText(r.OutDate)},
                {"txtOutbkqty", number(r.Outbkqty)},
                {"txtBalqty", number(r.BalQty)},
                {"txtProdqty", number(r.ProdQty)},
                {"txtProdDate", dateText(r.ProdDate)},
                {"txtOrdqty", number(r.OrdQty)},
                {"txtDeliverDate", dateText(r.DeliverDate)},
                {"txtStatus", r.Status == 1   ? u"结案"_s
                              : r.Status == 2 ? u"取消"_s
                                              : u"跟进"_s}};
            for (const auto &[name, text] : figures)
                box(QString::fromLatin1(name)).setText(text);
            core::clsBSaler saler;
            saler.SalerID = r.SalerID;
            if (salesrules::clsBusBSaler().QueryByID(saler) == 1)
                box(u"txtSalerID"_s).setText(saler.Saler_1st);
        }
    }
    ApplyToolbarRights();
}

// The rights only take buttons away: Query and Print stay while the user's row grants them.
void frmPOrder::ApplyToolbarRights()
{
    // Runs at the end of each display. A right withdrawn while the window is open takes effect
    // with the next batch shown; one newly granted waits until Form_Load runs again.
    core::clsSRight right;
    right.UserID = shell::Session::current().userId;
    right.ModuleID = u"Pap002"_s;
    const bool found = sysrules::clsBusSRight().QueryByID(right) == 1;
    const std::pair<Command, qint16> flags[] = {{Command::Add, right.AddRight},
                                                {Command::Update, right.ModifyRight},
                                                {Command::Delete, right.DeleteRight},
                                                {Command::Query, right.QueryRight},
                                                {Command::Print, right.PrintRight}};
    // A user without a rights row loses all five commands, just as one whose flags differ from 1.
    for (auto [command, flag] : flags)
        if (!found || flag != 1)
            m_bar->setRight(command, u"0"_s);
}

void frmPOrder::showDetails(int list)
{
    // Must be set before the window is created, because frmListByProdNo::Form_Load picks its
    // statement by this number.
    m_detail = list;
    if (QWidget *details = shell::WindowRegistry::instance().newWindow(
            u"frmListByProdNo"_s, [this](QWidget &list) {
                if (auto *window = qobject_cast<FunctionWindow *>(&list))
                    window->openedBy(*this);
            })) {
        details->setWindowModality(Qt::ApplicationModal);
        // The list window frees itself when closed, so no pointer to it is kept here.
        details->setAttribute(Qt::WA_DeleteOnClose);
        details->show();
    }
}

void frmPOrder::openReport(const QString &name, QWidget *owner)
{
    owner->hide();
    openPrintWindow(name);
}

namespace {

// The documents behind one figure of a batch, one statement per list: the headers of each
// list and its rows (number, date, quantity; or a number alone).
struct DetailList {
    // One heading per selected column, in the same order: Form_Load reads as many values from each
    // row as there are headings.
    QStringList headers;
    QString sql;
};
// The position gives the list number, so a new statement belongs at the end or the numbers in
// valueFields must follow. In the first list the second half of the union brings returns as
// negative quantities, so they count against the stock-in rows.
const QList<DetailList> detailLists = {
    {{u"入库\\退货单号"_s, u"入库日期"_s, u"入库数量"_s},
     u"select i.F_ItemINo, h.F_ItemIDate, i.F_InQty from T_WInStocki i "
     "left join T_WInStockh h on h.F_ItemINo = i.F_ItemINo where i.F_ProdNo = ? "
     "union all select i.F_ItemONo, h.F_ItemODate, -i.F_OutQty from t_witemchkouti i "
     "left join T_WItemChkOuth h on h.F_ItemONo = i.F_ItemONo "
     "where i.F_ProdNo = ? and i.F_BackType = 2"_s},
    {{u"出货单号"_s, u"出货日期"_s, u"出货数量"_s},
     u"select i.F_OutNo, h.F_OutDate, i.F_OutQty from t_wouti i "
     "left join T_WOuth h on h.F_OutNo = i.F_OutNo where i.F_ProdNo = ?"_s},
    {{u"退回单号"_s, u"退回日期"_s, u"退回数量"_s},
     u"select i.F_OutbkNo, h.F_OutBkDate, i.F_OutbkQty from t_woutbacki i "
     "left join T_WOutBackh h on h.F_OutbkNo = i.F_OutbkNo where i.F_ProdNo = ?"_s},
    {{u"对应的制造单号"_s}, u"select F_WoNo from T_MMakePlanh where F_ProdNo = ?"_s},
    {{u"对应的外发单号"_s}, u"select F_OrderOutNo from T_BOutMakei where F_ProdNo = ?"_s}};

} // namespace

frmListByProdNo::frmListByProdNo(QWidget *parent)
    : FunctionWindow({.formName = u"frmListByProdNo"_s,
                      .caption = u"公共-订单需求表-明细浏览"_s,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent)
{
    auto *grid = new qe::widgets::Grid(this);
    grid->setObjectName(u"vasListPOrder"_s);
    grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    resize(460, 320);
}

void frmListByProdNo::Form_Load()
{
    auto &grid = *findChild<qe::widgets::Grid *>(u"vasListPOrder"_s);
    const auto *requirements = openerOr<const frmPOrder>(u"frmPOrder"_s);
    // Without a requirement window there is no figure to explain: the number becomes 0 and the
    // grid stays empty.
    const int list = requirements ? requirements->intCmdButton() : 0;
    if (list < 1 || list > detailLists.size())
        return;
    const QString text = requirements->box(u"txtProdNo"_s).text();
    const double number = frame::numericValue(text);
    const QVariant batch = qe::db::exactNumber(number);
    const DetailList &d = detailLists[list - 1];
    grid.setMaxCols(int(d.headers.size()));
    for (int c = 0; c < d.headers.size(); ++c)
        grid.setColumn(c + 1, frame::listColumn(d.headers[c].toUtf8().constData(), 14));
    // Without a batch shown nothing is looked for: the lines that carry no batch belong to
    // none. Nor do the shipping and return lists look for batch 0, which asks them for the
    // lines of no customer order. The stock, shipping and return lists still fit their columns
    // to the headings.
    if (text.trimmed().isEmpty() || (number == 0 && (list == 2 || list == 3))) {
        if (list <= 3)
            grid.fitColumnsToContent();
        return;
    }
    qe::db::Params params;
    // The batch is bound once per question mark, twice for the union and once for the others. A
    // question mark inside a text literal would be counted too.
    for (qsizetype mark = 0; mark < d.sql.count(u'?'); ++mark)
        params << batch;
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec({d.sql, params});
    int row = 0;
    while (rows.next()) {
        grid.setMaxRows(++row);
        for (int c = 0; c < d.headers.size(); ++c) {
            const QVariant v = rows.value(c);
            grid.setText(row, c + 1,
                         v.metaType().id() == QMetaType::QDateTime
                             ? v.toDateTime().toString(u"yyyy-MM-dd"_s)
                             : qe::numberText(v.toDouble()));
        }
    }
    grid.fitColumnsToContent();
}

} // namespace planapp
