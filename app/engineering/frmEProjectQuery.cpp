/*
 * Finds products by the typed texts and hands the number of the active row to the
 * engineering-sheet window. A search turns the filter boxes into one EItemFilter, lets the rules
 * layer run it and writes the answer into the list. Nothing else keeps the result between the two
 * clicks: confirming reads the product number back from column 1, so the order in which the search
 * writes its columns must stay in step with that read.
 */
#include "frmEProjectQuery.h"

#include "frmEProject.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/Customers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace engapp {

using namespace Qt::StringLiterals;
using engstore::EItemFilter;
using frame::listColumn;

// A double click on a row does nothing here, and the product is handed over by cmdok_Click rather
// than through the base class's pick.
frmEProjectQuery::frmEProjectQuery(QWidget *parent)
    : PickerWindow(u"frmEProjectQuery"_s, u"工程-BOM工单-查询"_s, u"vasEProjectQuery"_s,
                   {listColumn("产品编号", 14), listColumn("产品类型", 10), listColumn("品名", 16),
                    listColumn("规格", 20), listColumn("客户名称", 20)},
                   {.rowDoubleClick = frame::RowDoubleClick::Nothing},
                   parent),
      txtItemNo(new QLineEdit(this)), txtChildType(new QLineEdit(this)),
      txtItemName(new QLineEdit(this)), txtItemdesc(new QLineEdit(this)),
      txtCustName(new QLineEdit(this))
{
    auto *form = new QGridLayout(this);
    const QList<std::tuple<QLineEdit *, const char *, QString>> boxes = {
        {txtItemNo, "txtItemNo", u"产品编号"_s},
        {txtChildType, "txtChildType", u"产品类型"_s},
        {txtItemName, "txtItemName", u"品名"_s},
        {txtItemdesc, "txtItemdesc", u"规格"_s},
        {txtCustName, "txtCustName", u"客户名称"_s}};
    // Three label and box pairs stand in a row: i = 4 gives row 1, columns 2 and 3, which leaves
    // column 5 of that row free for the search button.
    for (int i = 0; i < boxes.size(); ++i) {
        const auto &[box, name, label] = boxes[i];
        box->setObjectName(QString::fromLatin1(name));
        form->addWidget(new QLabel(label, this), i / 3, 2 * (i % 3));
        form->addWidget(box, i / 3, 2 * (i % 3) + 1);
    }
    auto *cmdquery = new QPushButton(u"查找"_s, this);
    auto *cmdok = new QPushButton(u"确定"_s, this);
    auto *cmdCancel = new QPushButton(u"取消"_s, this);
    cmdquery->setObjectName(u"cmdquery"_s);
    cmdok->setObjectName(u"cmdok"_s);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    form->addWidget(cmdquery, 1, 5);
    form->addWidget(&list(), 2, 0, 1, 6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdCancel);
    form->addLayout(buttons, 3, 0, 1, 6);
    resize(760, 460);
    // The array order is the tab order. setTabOrder links two widgets at a time, so the pairs must
    // be linked from front to back.
    QWidget *const tabOrder[] = {&list(),     txtItemNo, txtChildType, txtItemName, txtItemdesc,
                                 txtCustName, cmdCancel, cmdok,        cmdquery};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    handle(cmdquery, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(cmdok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmEProjectQuery::cmdquery_Click()
{
    EItemFilter filter;
    filter.withEngineeringSheet = true;
    // An empty box adds no condition. The texts are not trimmed, so a box holding one blank does
    // add one.
    for (const auto &[box, field] : {std::pair{txtItemNo, EItemFilter::Field::ItemNo},
                                     {txtChildType, EItemFilter::Field::ChildType},
                                     {txtItemName, EItemFilter::Field::ItemName},
                                     {txtItemdesc, EItemFilter::Field::ItemDesc}})
        if (!box->text().isEmpty())
            filter.texts.append({field, EItemFilter::Match::Contains, box->text()});
    filter.customerNameContains = txtCustName->text();
    QList<core::clsEItem> items;
    // Emptied before the search, so that an unsuccessful one leaves no rows of the search before
    // it.
    list().setMaxRows(0);
    if (engrules::clsBusEItem().QueryBy(filter, items) != 1) {
        say(u"未找到符合条件的记录，请重新输入查询条件！"_s);
        return;
    }
    // Rows count from 1 and items from 0: row 1 shows items[0].
    fillList(int(items.size()), [&](int row) {
        const core::clsEItem &item = items[row - 1];
        list().setText(row, 1, item.ItemNo);
        list().setText(row, 2, item.ChildType);
        list().setText(row, 3, item.ItemName);
        list().setText(row, 4, item.ItemDesc);
        // The item carries only the customer's number, so the name is looked up once per row. If
        // that fails, column 5 is left unwritten and the row still stands.
        core::clsBCustom customer;
        customer.CustNo = item.CustNo;
        if (salesrules::clsBusBCustom().queryBCuctom(customer) == 1)
            list().setText(row, 5, customer.CustName);
    });
}

void frmEProjectQuery::cmdok_Click()
{
    const int row = list().activeRow();
    // Without a valid active row the window stays open and nothing is handed over.
    if (row < 1 || row > list().maxRows())
        return;
    if (auto *sheet = qobject_cast<frmEProject *>(
            shell::WindowRegistry::instance().openWindow(u"frmEProject"_s))) {
        sheet->selectProductNode(list().text(row, 1));
        sheet->blnRet = true;
    }
    close();
}

} // namespace engapp
