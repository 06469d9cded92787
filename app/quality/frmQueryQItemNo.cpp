/*
 * Searches stored inspection lines and hands back the note number of the chosen row. Form_Load
 * fills the two lists and sets the captions for the starting type. SearchNotes turns the lists and
 * boxes into a filter for clsBusQItemi, and fillRow completes a found line with item data and two
 * quantities queried for that row. These steps share the type list: its position picks the order
 * caption, the filter's type and the type of the row queries, so choosing a type empties the grid.
 */
#include "frmQueryQItemNo.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"
#include "rules/quality/clsBusQItemi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace qualityapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// The position plus 1 is the type number in the filter and in the stored lines, so purchase at
// position 2 is type 3. OrderCaptions is indexed the same way and must keep this order.
const QStringList Types = {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s};
const QStringList OrderCaptions = {u"自制单号"_s, u"外发单号"_s, u"采购单号"_s};
// The order is binding: the constructor pairs these names with its labels by position, and
// SearchNotes pairs them with the filter's fields by position.
const QStringList Boxes = {u"txtDepartNo"_s, u"txtWaitNo"_s, u"txtNoData"_s,
                           u"TxtProdNo"_s,   u"txtItemNo"_s, u"txtNo"_s};

// Format 'f' with no decimals keeps long numbers readable: 20240115001 stays as it is, where
// QString's default format would give 2.02401e+10.
QString number(double value)
{
    return QString::number(value, 'f', 0);
}

QString quantity(double value)
{
    return qe::numberText(value);
}

} // namespace

frmQueryQItemNo::frmQueryQItemNo(QWidget *parent)
    : PickerWindow(u"frmQueryQItemNo"_s, u"验收入库—定位查询"_s, u"gridLocationWItem"_s,
                   {listColumn("验收类型", 9), listColumn("验收单号", 12),
                    listColumn("验收日期", 11), listColumn("待检单号", 12), listColumn("单号", 12),
                    listColumn("订单批号", 11), listColumn("物料编号", 12), listColumn("品名", 12),
                    listColumn("规格", 12), listColumn("单位", 5), listColumn("送验数量", 8),
                    listColumn("验收数量", 8), listColumn("入库数量", 8)},
                   {.greyRows = true}, parent),
      cboQueryType(new QComboBox), cboType(new QComboBox), lblName(new QLabel(u"单号"_s)),
      TxtProdNo(nullptr), cmdQueryBCust(new QPushButton(u"开始查找"_s)),
      cmdok(new QPushButton(u"确定（&O）"_s))
{
    cboQueryType->setObjectName(u"cboQueryType"_s);
    cboType->setObjectName(u"cboType"_s);
    lblName->setObjectName(u"lblName"_s);
    cmdQueryBCust->setObjectName(u"cmdQueryBCust"_s);
    cmdok->setObjectName(u"cmdok"_s);
    auto *cmdexit = new QPushButton(u"取消（&C）"_s);
    cmdexit->setObjectName(u"cmdexit"_s);

    auto *criteria = new QGridLayout;
    criteria->addWidget(new QLabel(u"查询类型"_s), 0, 0);
    criteria->addWidget(cboQueryType, 0, 1);
    criteria->addWidget(new QLabel(u"入库状况"_s), 0, 2);
    criteria->addWidget(cboType, 0, 3);
    const QStringList labels = {u"厂商/部门编号"_s, u"待检单号"_s, u"验收日期"_s, u"订单批号"_s,
                                u"物料编号"_s};
    // Two boxes share a grid row: box 0 goes to row 1, columns 0 and 1, box 3 to row 2, columns 2
    // and 3. The fixed labels end before i = 5, so the last box gets lblName, whose text follows
    // the type.
    for (int i = 0; i < Boxes.size(); ++i) {
        auto *box = new QLineEdit;
        box->setObjectName(Boxes[i]);
        const int row = 1 + i / 2;
        const int col = (i % 2) * 2;
        criteria->addWidget(i < labels.size() ? new QLabel(labels[i]) : lblName, row, col);
        criteria->addWidget(box, row, col + 1);
        if (Boxes[i] == u"TxtProdNo"_s)
            TxtProdNo = box;
    }
    criteria->addWidget(cmdQueryBCust, 3, 4);

    auto *tabs = new QTabWidget;
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(&list());
    tabs->addTab(page, u"定位查询结果"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    resize(900, 480);

    handle(cboQueryType, &QComboBox::activated, [this](int) { queryTypeChosen(); });
    handle(cmdQueryBCust, &QPushButton::clicked, [this](bool) { SearchNotes(); });
    handle(cmdok, &QPushButton::clicked, [this](bool) {
        if (list().maxRows() > 0)
            choose(chosenRow());
    });
    handle(cmdexit, &QPushButton::clicked, [this](bool) { cancel(); });
}

// The name must be one of Boxes, since the found widget is dereferenced directly.
QLineEdit &frmQueryQItemNo::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void frmQueryQItemNo::Form_Load()
{
    cboType->addItems({u"全部类型"_s, u"已入库"_s, u"未入库"_s});
    cboType->setCurrentIndex(0);
    cboQueryType->addItems(Types);
    cboQueryType->setCurrentIndex(2);
    // Setting the index from code does not emit activated, so the captions and the batch box are
    // brought in line by this call.
    queryTypeChosen();
}

void frmQueryQItemNo::queryTypeChosen()
{
    const int type = cboQueryType->currentIndex();
    lblName->setText(type < 0 ? u"单号"_s : OrderCaptions[type]);
    // The batch box keeps what was typed, and the search still reads it.
    TxtProdNo->setEnabled(type != 2);
    // Rows found for the previous type would otherwise stand under the new type's order heading.
    list().setMaxRows(0);
    if (type >= 0)
        list().setText(0, 5, OrderCaptions[type]);
}

void frmQueryQItemNo::SearchNotes()
{
    using StockIn = qualitystore::QItemiLocateFilter::StockIn;
    if (cboType->currentIndex() < 0) {
        say(u"请选择入库类型"_s);
        list().setMaxRows(0);
        cboType->setFocus();
        return;
    }
    if (cboQueryType->currentIndex() < 0) {
        say(u"请选择查询类型"_s);
        cboQueryType->setFocus();
        return;
    }
    list().setMaxRows(0);
    qualitystore::QItemiLocateFilter filter;
    // The array follows the order in which Form_Load fills cboType: all, taken in, not taken in.
    // The check above keeps -1 from being used as an index.
    filter.stockIn =
        std::array{StockIn::All, StockIn::Taken, StockIn::NotTaken}[cboType->currentIndex()];
    filter.QType = qint16(cboQueryType->currentIndex() + 1);
    QString *texts[] = {&filter.DepartNo, &filter.WaitTestNo, &filter.ChkItemIDate,
                        &filter.ProdNo,   &filter.ItemNo,     &filter.OrderNo};
    for (int i = 0; i < Boxes.size(); ++i)
        *texts[i] = box(Boxes[i]).text().trimmed();
    QList<core::clsQItemi> lines;
    qualityrules::clsBusQItemi().QueryLocationWaitNo(filter, lines);
    fillList(int(lines.size()), [&](int row) { fillRow(row, lines[row - 1]); });
}

void frmQueryQItemNo::fillRow(int row, const core::clsQItemi &line)
{
    qe::widgets::Grid &g = list();
    // The store carries the note's type in TestMode and its date in Remark.
    const int type = line.TestMode.toInt();
    g.setText(row, 1, type >= 1 && type <= 3 ? Types[type - 1] : QString());
    g.setText(row, 2, number(line.Chkitemino));
    g.setText(row, 3, line.Remark);
    g.setText(row, 4, number(line.WaitTestNo));
    // Only the field belonging to the line's own type holds the order number to show; an unknown
    // type leaves the cell blank.
    const double order = type == 1 ? line.WoNo : type == 2 ? line.OrderOutNo : line.PurNo;
    g.setText(row, 5, type >= 1 && type <= 3 ? number(order) : QString());
    g.setText(row, 6, type == 1 || type == 2 ? number(line.ProdNo) : QString());
    g.setText(row, 7, line.ItemNo);
    if (const std::optional<core::clsEItem> item = engapp::findItem(line.ItemNo)) {
        g.setText(row, 8, item->ItemName);
        g.setText(row, 9, item->ItemDesc);
        g.setText(row, 10, item->Unit);
    }
    qualityrules::clsBusQItemi lines;
    // The quantity queries take the type from the list, while the texts above go by the type
    // stored with the line.
    const qint16 searched = qint16(cboQueryType->currentIndex() + 1);
    core::clsWItemi pending;
    // The query runs before pending is read, because the condition of ?: is evaluated first; a
    // result other than 1 shows 0.
    g.setText(row, 11,
              quantity(lines.QueryWaitSendQty(line, searched, pending) == 1 ? pending.WaitQty : 0));
    g.setText(row, 12, quantity(line.SendQty));
    core::clsWInStocki stockIn;
    // A line without a positive ItemINo shows 0 without a stock-in query, as && stops at the first
    // false condition.
    g.setText(row, 13,
              quantity(line.ItemINo > 0 && lines.QueryInStockInQty(line, searched, stockIn) == 1
                           ? stockIn.InQty
                           : 0));
}

frame::Pick frmQueryQItemNo::chosenRow() const
{
    const qe::widgets::Grid &g = list();
    if (g.maxRows() < 1)
        return {};
    // With no active row the first one counts as chosen. Column 2 is the note number that fillRow
    // wrote.
    return {{{g.text(std::max(g.activeRow(), 1), 2)}}};
}

} // namespace qualityapp
