/*
 * Searches the item master by number, name, description and type, and offers the hits in a list to
 * pick from. An ItemSearch passed at construction sets the captions, the types offered and what is
 * left out. showFilters presets the boxes without searching, QueryItems turns them into a filter
 * and fills the list, and chosenRow hands over the number in the active row.
 */
#include "ItemQueryForm.h"

#include "app/frame/RowCounter.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace engapp {

using namespace Qt::StringLiterals;
using engstore::EItemFilter;
using frame::listColumn;

namespace {

// The order must match the values QueryItems writes, as cells are filled by position. Column 1 has
// to stay the item number, which activeItemNo reads.
QList<qe::widgets::GridColumn> itemColumns(const QString &numberCaption)
{
    qe::widgets::GridColumn number = listColumn("", 14);
    number.header = numberCaption;
    return {number,
            listColumn("物料类型", 8),
            listColumn("材料类型", 8),
            listColumn("品名", 16),
            listColumn("规格", 20),
            listColumn("损耗率", 6),
            listColumn("计量单位", 6),
            listColumn("版次", 6),
            listColumn("材质", 8),
            listColumn("变位", 6),
            listColumn("前置时间", 6),
            listColumn("层数", 5),
            listColumn("单重", 6),
            listColumn("单重单位", 6),
            listColumn("客户代号", 8),
            listColumn("客户料号", 10),
            listColumn("客户规格", 10),
            listColumn("备注", 16)};
}

} // namespace

// The base class is built from search before the member initializers run, so moving search into
// m_search at the end is harmless. thirdButton may be null; if given, it becomes a child of this
// window.
ItemQueryForm::ItemQueryForm(const QString &formName, const QString &caption,
                             QPushButton *thirdButton, QWidget *parent, ItemSearch search)
    : PickerWindow(formName, caption, search.gridName, itemColumns(search.numberCaption),
                   ListExtras{.wheelSteps = search.wheelSteps,
                              .closesWith = search.closesWith},
                   parent),
      txtItemNo(new QLineEdit(this)), txtItemName(new QLineEdit(this)),
      txtItemdesc(new QLineEdit(this)), cboType(new QComboBox(this)),
      cmdquery(new QPushButton(u"开始查找"_s, this)), cmdok(new QPushButton(u"确定"_s, this)),
      cmdCancel(new QPushButton(u"取消"_s, this)), thirdButton(thirdButton),
      m_search(std::move(search))
{
    txtItemNo->setObjectName(u"txtItemNo"_s);
    txtItemName->setObjectName(u"txtItemName"_s);
    txtItemdesc->setObjectName(u"txtItemdesc"_s);
    cboType->setObjectName(u"cboType"_s);
    cmdquery->setObjectName(u"cmdquery"_s);
    cmdok->setObjectName(u"cmdok"_s);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    if (thirdButton)
        thirdButton->setParent(this);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(m_search.numberCaption + u"："_s), 0, 0);
    layout->addWidget(txtItemNo, 0, 1);
    layout->addWidget(new QLabel(u"品名："_s), 0, 2);
    layout->addWidget(txtItemName, 0, 3);
    layout->addWidget(new QLabel(u"规格："_s), 1, 0);
    layout->addWidget(txtItemdesc, 1, 1);
    layout->addWidget(new QLabel(u"请选择物料类型："_s), 1, 2);
    layout->addWidget(cboType, 1, 3);
    layout->addWidget(cmdquery, 1, 4);
    layout->addWidget(&list(), 2, 0, 1, 5);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // A null third button is skipped here.
    for (QPushButton *b : {cmdok, cmdCancel, thirdButton})
        if (b)
            buttons->addWidget(b);
    layout->addLayout(buttons, 3, 0, 1, 5);
    setTabOrder(txtItemNo, txtItemName);
    setTabOrder(txtItemName, txtItemdesc);
    setTabOrder(txtItemdesc, cboType);
    setTabOrder(cboType, cmdquery);
    setTabOrder(cmdquery, &list());
    setTabOrder(&list(), cmdok);
    setTabOrder(cmdok, cmdCancel);
    if (thirdButton)
        setTabOrder(cmdCancel, thirdButton);
    resize(900, 520);
    handle(cmdquery, &QPushButton::clicked, [this](bool) { QueryItems(); });
    handle(cmdok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
}

void ItemQueryForm::showFilters(const QString &itemNo, const QString &name, const QString &desc,
                                int type)
{
    // Refilled at each call, so type is an index into m_search.types; QueryItems treats index 0 as
    // no restriction.
    cboType->clear();
    cboType->addItems(m_search.types);
    cboType->setCurrentIndex(type);
    list().setMaxRows(0);
    txtItemNo->setText(itemNo);
    txtItemName->setText(name);
    txtItemdesc->setText(desc);
}

// A chosen type does not count as filter text.
bool ItemQueryForm::anyFilterText() const
{
    return !txtItemNo->text().isEmpty() || !txtItemName->text().isEmpty() ||
           !txtItemdesc->text().isEmpty();
}

// Returns the result of QueryBy, not the number of rows shown. Because leftOutType is applied
// afterwards, the result can be nonzero while the list stays empty.
qint16 ItemQueryForm::QueryItems()
{
    list().setMaxRows(0);
    EItemFilter filter;
    // Index 0, and -1 for an empty box, leave the type out of the filter.
    if (cboType->currentIndex() > 0)
        filter.texts.append(
            {EItemFilter::Field::Type, EItemFilter::Match::Equals, cboType->currentText()});
    // Filled boxes each add a condition, and empty ones add none.
    for (const auto &[box, field] : {std::pair{txtItemNo, EItemFilter::Field::ItemNo},
                                     {txtItemName, EItemFilter::Field::ItemName},
                                     {txtItemdesc, EItemFilter::Field::ItemDesc}})
        if (!box->text().isEmpty())
            filter.texts.append({field, EItemFilter::Match::Contains, box->text()});
    filter.noFixedAssets = m_search.noFixedAssets;
    QList<core::clsEItem> items;
    const qint16 found = engrules::clsBusEItem().QueryBy(filter, items);
    m_found = found;
    // Puts the cursor back on the number with its text selected, ready to be typed over.
    if (found == 0) {
        txtItemNo->setFocus();
        txtItemNo->selectAll();
        return found;
    }
    // Counted before the left-out type is removed: with 10 items found and 3 of that type, 10 is
    // passed on and 7 are listed.
    frame::RowCounter::count(items.size());
    if (!m_search.leftOutType.isEmpty())
        items.removeIf([&](const core::clsEItem &i) { return i.F_Type == m_search.leftOutType; });
    fillList(
        int(items.size()),
        [&](int row) {
            // Rows count from 1 and items from 0.
            const core::clsEItem &i = items[row - 1];
            const QVariantList values = {
                i.ItemNo,    i.F_Type, i.ChildType, i.ItemName, i.ItemDesc,  i.Waste,
                i.Unit,      i.VerNo,  i.Timber,    i.Deform,   i.LeadDay,   i.Layers,
                i.UntWeight, i.UWUnit, i.CustNo,    i.CItemNo,  i.CItemDesc, i.Remark};
            for (int c = 0; c < values.size(); ++c)
                list().setValue(row, c + 1, values[c]);
        },
        1, false);
    return found;
}

QString ItemQueryForm::activeItemNo() const
{
    const int row = list().activeRow();
    // The range check covers an empty list or no active row, both of which give an empty number.
    return row >= 1 && row <= list().maxRows() ? list().text(row, 1) : QString();
}

frame::Pick ItemQueryForm::chosenRow() const
{
    const QString itemNo = activeItemNo();
    // Only an empty list gives an empty pick. If there are rows but the active one yields no
    // number, the pick still holds one value, an empty string.
    if (itemNo.isEmpty() && list().maxRows() == 0)
        return {};
    return {{{itemNo}}};
}

} // namespace engapp
