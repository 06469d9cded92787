/*
 * Searches the items that can be purchased and hands the picked one to a purchase order. Form_Load
 * takes the three filter texts from the order and may start the first search; cmdquery_Click turns
 * the boxes into a filter, fills the grid and records in m_found whether it holds a result.
 * cmdok_Click relies on that flag, reads the active row's number and passes the reloaded item to
 * the order. forOrder has to come before the load, since without an order the boxes start empty
 * and confirming only closes the window.
 */
#include "frmCPurItemNo.h"

#include "frmCPur.h"
#include "app/frame/ItemPicker.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace purchapp {

using namespace Qt::StringLiterals;
using engstore::EItemFilter;
using frame::listColumn;

namespace {

// Both the first entry of cboType and the value the query compares with; while it is selected no
// type condition is added.
const QString AllTypes = u"全部"_s;

} // namespace

// The columns must keep the order of the texts from frame::itemFinderRow, because the cells are
// filled by position. The item number has to stay first, as cmdok_Click reads it from column 1.
frmCPurItemNo::frmCPurItemNo(QWidget *parent)
    : PickerWindow(u"frmCPurItemNo"_s, u"采购-物料-查询"_s, u"vasEItemQuery"_s,
                   {listColumn("物料编号", 13), listColumn("物料类型", 9),
                    listColumn("材料类型", 9), listColumn("品名", 14), listColumn("规格", 16),
                    listColumn("损耗率", 7), listColumn("计量单位", 9), listColumn("版次", 6),
                    listColumn("材质", 8), listColumn("变位", 6), listColumn("前置时间", 9),
                    listColumn("层数", 5), listColumn("单重", 6), listColumn("单重单位", 9),
                    listColumn("客户代号", 8), listColumn("客户料号", 10),
                    listColumn("客户规格", 12), listColumn("备注", 14)},
                   {.wheelSteps = true}, parent),
      cboType(new QComboBox), txtItemNo(new QLineEdit), txtItemName(new QLineEdit),
      txtItemdesc(new QLineEdit)
{
    cboType->setObjectName(u"cboType"_s);
    txtItemNo->setObjectName(u"txtItemNo"_s);
    txtItemName->setObjectName(u"txtItemName"_s);
    txtItemdesc->setObjectName(u"txtItemdesc"_s);
    auto *filters = new QGridLayout;
    filters->addWidget(new QLabel(u"请选择物料类型："_s), 0, 0);
    filters->addWidget(cboType, 0, 1);
    filters->addWidget(new QLabel(u"物料编号："_s), 0, 2);
    filters->addWidget(txtItemNo, 0, 3);
    filters->addWidget(new QLabel(u"品名："_s), 1, 0);
    filters->addWidget(txtItemName, 1, 1);
    filters->addWidget(new QLabel(u"规格："_s), 1, 2);
    filters->addWidget(txtItemdesc, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Buttons are added after the stretch, so they sit at the right in the order of the calls
    // below.
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    QPushButton *query = button(u"cmdquery"_s, u"开始查找"_s);
    QPushButton *ok = button(u"cmdok"_s, u"确定"_s);
    QPushButton *cancelButton = button(u"cmdCancel"_s, u"取消"_s);
    QPushButton *newItem = button(u"cmdnew"_s, u"新增"_s);
    // The widgets above are made without a parent; adding their layouts to the window's own layout
    // makes the window their owner.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(1000, 460);
    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
    handle(newItem, &QPushButton::clicked,
           [this](bool) { openMasterWindow(u"Eap002"_s, u"frmEItem"_s); });
}

// Opens on the purchase order's last filter, run at once when it names anything.
void frmCPurItemNo::Form_Load()
{
    // These texts are also the values the type condition is matched against, so rewording an entry
    // changes what the query finds.
    cboType->addItems({AllTypes, u"材料"_s, u"成品"_s, u"半成品"_s});
    cboType->setCurrentIndex(0);
    list().setMaxRows(0);
    // m_order is a QPointer and reads as null once the order window is gone, so the boxes then
    // stay empty.
    if (frmCPur *order = m_order) {
        txtItemNo->setText(order->strQItemNo);
        txtItemName->setText(order->strQItemName);
        txtItemdesc->setText(order->strQItemDesc);
    }
    // The type does not count here: it is not kept with the order and has just been set to the
    // first entry.
    if (!txtItemNo->text().isEmpty() || !txtItemName->text().isEmpty() ||
        !txtItemdesc->text().isEmpty())
        cmdquery_Click();
}

// Each filled box adds one condition. With type 成品 and number "A1" the filter holds two: type
// equals 成品 and number contains A1. Empty boxes add nothing.
void frmCPurItemNo::cmdquery_Click()
{
    // Cleared before the search, so a query without a hit leaves an empty list and not the rows of
    // the previous one.
    list().setMaxRows(0);
    EItemFilter filter;
    filter.purchaseItems = true;
    if (cboType->currentText() != AllTypes)
        filter.texts.append(
            {EItemFilter::Field::Type, EItemFilter::Match::Equals, cboType->currentText()});
    // The texts as typed, blanks included.
    for (const auto &[box, field] : {std::pair{txtItemNo, EItemFilter::Field::ItemNo},
                                     std::pair{txtItemName, EItemFilter::Field::ItemName},
                                     std::pair{txtItemdesc, EItemFilter::Field::ItemDesc}})
        if (!box->text().isEmpty())
            filter.texts.append({field, EItemFilter::Match::Contains, box->text()});
    QList<core::clsEItem> items;
    // A result of 1 with no items still counts as not found, which keeps cmdok_Click from taking
    // anything.
    m_found = engrules::clsBusEItem().QueryBy(filter, items) == 1 && !items.isEmpty();
    if (!m_found) {
        // The number is selected so that the next typing replaces it.
        txtItemNo->setFocus();
        txtItemNo->selectAll();
        return;
    }
    fillList(
        int(items.size()),
        [&](int row) {
            // Rows and columns count from 1 in the grid and from 0 in the lists, hence the minus
            // one on both: grid row 1 shows items[0].
            const QStringList texts = frame::itemFinderRow(items[row - 1], true);
            for (int col = 1; col <= texts.size(); ++col)
                list().setText(row, col, texts[col - 1]);
        },
        1, false);
}

// The chosen item into the purchase order's active line; the filter stays with the order.
void frmCPurItemNo::cmdok_Click()
{
    frmCPur *order = m_order;
    // Without an order, a successful last query or an active row, no item is handed over; the
    // filter texts below are still stored.
    if (order && m_found && list().activeRow() >= 1) {
        core::clsEItem item;
        // Only the number comes from the grid; the other fields are filled by the item query, so
        // the order gets a full record and not display texts.
        item.ItemNo = list().text(list().activeRow(), 1);
        engrules::clsBusEItem().QueryByItemNo(item);
        order->takeItem(order->grid().activeRow(), item);
    }
    // Runs even when no item was taken. The cancel button calls cancel() directly and so leaves
    // the order's stored filter as it was.
    if (order) {
        order->strQItemNo = txtItemNo->text();
        order->strQItemName = txtItemName->text();
        order->strQItemDesc = txtItemdesc->text();
    }
    cancel();
}

} // namespace purchapp
