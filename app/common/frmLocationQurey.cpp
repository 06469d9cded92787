/*
 * Searches order lines by the texts and status entered, lists the hits and moves another window's
 * order tree to the order of the chosen row. cmdQueryBCust_Click builds the conditions and fills
 * the list; cmdok_Click, which pickActiveRow also calls, has FindOrderNode look the order number
 * up in the tree, then selects the node, runs the stored callback and closes. getTreeName has to
 * come first, since without a tree a choice has no effect. m_located carries the node's position
 * from that search to the confirmation and to SendTreeValue.
 */
#include "frmLocationQurey.h"

#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace commonapp {

using frame::listColumn;

namespace {

// Every order line whose order carries a customer order number, with its item's and
// customer's names; the newest order first.
const char *const orderLines = R"(select i.F_OrderNo, date(h.F_OrderDate), i.F_ProdNo, i.F_ItemNo,
    e.F_ItemName, e.F_ItemDesc, h.F_CustNo, trim(c.F_CustName), h.F_CorderNo
  from T_BOrderi i
  join T_BOrderh h on h.F_OrderNo = i.F_OrderNo and h.F_CorderNo <> ''
  left join T_EItem e on e.F_ItemNo = i.F_ItemNo
  left join T_BCustom c on c.F_CustNo = h.F_CustNo)";

} // namespace

frmLocationQurey::frmLocationQurey(QWidget *parent)
    : PickerWindow(QStringLiteral("frmLocationQurey"), QStringLiteral("查询—定位"),
                   QStringLiteral("gridLocation"),
                   {listColumn("订单单号", 12), listColumn("订单日期", 10),
                    listColumn("订单批号", 11), listColumn("产品编号", 14), listColumn("品名", 12),
                    listColumn("规格", 14), listColumn("客户编号", 9), listColumn("客户简称", 10),
                    listColumn("客户订单号", 12)},
                   {.greyRows = true}, parent),
      txtOrderNo(new QLineEdit), txtCustNo(new QLineEdit), txtOrderDate(new QLineEdit),
      txtItemNo(new QLineEdit), TxtProdNo(new QLineEdit), cbostatus(new QComboBox)
{
    auto *cmdQueryBCust =
        new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), {});
    cmdQueryBCust->setToolTip(QStringLiteral("开始查找"));
    auto *cmdok = new QPushButton(QStringLiteral("确定（&O）"));
    auto *cmdexit = new QPushButton(QStringLiteral("取消（&C）"));
    const std::pair<QWidget *, const char *> names[] = {
        {txtOrderNo, "txtOrderNo"},       {txtCustNo, "txtCustNo"}, {txtOrderDate, "txtOrderDate"},
        {txtItemNo, "txtItemNo"},         {TxtProdNo, "TxtProdNo"}, {cbostatus, "cbostatus"},
        {cmdQueryBCust, "cmdQueryBCust"}, {cmdok, "cmdok"},         {cmdexit, "cmdexit"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    cbostatus->addItems({QStringLiteral("跟进"), QStringLiteral("结案"), QStringLiteral("取消")});
    // No status is preselected: index -1 keeps the status out of the conditions until the user
    // picks one.
    cbostatus->setCurrentIndex(-1);
    auto *boxes = new QGridLayout;
    const std::pair<const char *, QWidget *> rows[] = {
        {"订单单号", txtOrderNo}, {"客户编号", txtCustNo}, {"接单日期", txtOrderDate},
        {"产品编号", txtItemNo},  {"订单批号", TxtProdNo}, {"订单状态", cbostatus}};
    // Three label and box pairs to a row: for k = 4 the label goes to row 1, column 2 and its box
    // to column 3, which leaves column 6 for the search button.
    for (int k = 0; k < int(std::size(rows)); ++k) {
        boxes->addWidget(new QLabel(QString::fromUtf8(rows[k].first)), k / 3, (k % 3) * 2);
        boxes->addWidget(rows[k].second, k / 3, (k % 3) * 2 + 1);
    }
    boxes->addWidget(cmdQueryBCust, 0, 6, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(860, 420);
    setWindowModality(Qt::NonModal);
    handle(cmdQueryBCust, &QPushButton::clicked, [this](bool) { cmdQueryBCust_Click(); });
    handle(cmdok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cmdexit, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmLocationQurey::getTreeName(qe::widgets::NodeTree &tree, std::function<void()> showOrder)
{
    // Held in a QPointer, so it turns null when the tree is destroyed and the tests of m_tree then
    // stop a choice.
    m_tree = &tree;
    m_showOrder = std::move(showOrder);
}

void frmLocationQurey::cmdQueryBCust_Click()
{
    qe::db::Conditions c;
    c.contains(QStringLiteral("i.F_ItemNo"), txtItemNo->text().trimmed());
    c.contains(QStringLiteral("cast(h.F_OrderNo as char)"), txtOrderNo->text().trimmed());
    c.contains(QStringLiteral("h.F_CustNo"), txtCustNo->text().trimmed());
    c.contains(QStringLiteral("cast(i.F_ProdNo as char)"), TxtProdNo->text().trimmed());
    // The date is compared as text, so a part of it is enough: 2024-05 finds the orders of that
    // month.
    c.contains(QStringLiteral("date_format(h.F_OrderDate, '%Y-%m-%d')"),
               txtOrderDate->text().trimmed());
    // The position in the box is the stored status, so the order of the entries matters: the
    // second one, index 1, asks for i.F_Status = 1.
    if (cbostatus->currentIndex() >= 0)
        c.add(QStringLiteral("i.F_Status = ?"), {cbostatus->currentIndex()});
    qe::db::Statement s = c.appliedTo(QString::fromUtf8(orderLines));
    // The sort is added after the conditions, because SQL wants the where clause before order by.
    s.sql += QStringLiteral(" order by i.F_OrderNo desc");
    // The earlier result goes first, so a query that fails leaves none on screen.
    list().setMaxRows(0);
    QList<QStringList> found;
    for (qe::db::Cursor row = qe::db::Connection::ofThread().exec(s); row.next();) {
        QStringList cells;
        for (int col = 0; col < 9; ++col)
            cells << row.value(col).toString();
        // A batch of 0, or none, shows nothing.
        if (cells[2].toDouble() == 0)
            cells[2].clear();
        found << cells;
    }
    // List rows and columns count from 1, found and its cells from 0. The cells keep the order of
    // the select list, which therefore has to match the column heads.
    fillList(int(found.size()), [&](int row) {
        for (int col = 1; col <= 9; ++col)
            list().setText(row, col, found[row - 1][col - 1]);
    });
}

void frmLocationQurey::FindOrderNode()
{
    // Cleared first, so that an early return or a search without a match does not leave the
    // position of an earlier choice.
    m_located = 0;
    if (selectedRowCount() != 1 || !m_tree || list().activeRow() < 1)
        return;
    const QString order = list().text(list().activeRow(), 1);
    for (int n = 1; n <= m_tree->nodeCount(); ++n)
        if (m_tree->node(n)->text(0) == order) {
            m_located = n;
            return;
        }
}

void frmLocationQurey::cmdok_Click()
{
    FindOrderNode();
    if (!m_tree)
        return;
    m_tree->setFocus();
    if (m_located == 0)
        return; // nothing located: the dialog stays for another choice
    // Selected before the callback runs, because the callback shows the order of the selected
    // node.
    m_tree->selectNode(m_tree->node(m_located));
    if (m_showOrder)
        m_showOrder();
    close();
}

frame::Pick frmLocationQurey::chosenRow() const
{
    return {};
}

} // namespace commonapp
