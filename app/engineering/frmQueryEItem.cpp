/*
 * Adds remembered filters to the shared item query form. They live in one static object, so a new
 * window takes over what the last one left, and Form_Load shows them before it searches.
 */
#include "frmQueryEItem.h"

#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QPushButton>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

// The filters of the last "确定", shared by every caller for as long as the program runs.
struct Remembered {
    QString itemNo, name, desc;
    int type = 0;
};
Remembered &remembered()
{
    static Remembered filters;
    return filters;
}

} // namespace

frmQueryEItem::frmQueryEItem(QWidget *parent)
    : ItemQueryForm(u"frmQueryEItem"_s, u"工程-物料-查询"_s, new QPushButton(u"新增"_s), parent,
                    ItemSearch{.wheelSteps = true}),
      cmdnew(thirdButton)
{
    cmdnew->setObjectName(u"cmdnew"_s);
    handle(cmdnew, &QPushButton::clicked,
           [this](bool) { openMasterWindow(u"Eap002"_s, u"frmEItem"_s); });
}

void frmQueryEItem::Form_Load()
{
    const Remembered &r = remembered();
    showFilters(r.itemNo, r.name, r.desc, r.type);
    if (anyFilterText())
        QueryItems();
}

void frmQueryEItem::remember() const
{
    // The type is kept as an index, so it depends on the order of the entries in the type box.
    remembered() = {txtItemNo->text(), txtItemName->text(), txtItemdesc->text(),
                    cboType->currentIndex()};
}

frame::Pick frmQueryEItem::chosenRow() const
{
    remember();
    return ItemQueryForm::chosenRow();
}

void frmQueryEItem::cmdok_Click()
{
    // Runs before the row count is looked at, so the filters are kept even when an empty list
    // leads to cancel.
    remember();
    if (list().maxRows() > 0)
        choose(chosenRow());
    else
        cancel();
}

} // namespace engapp
