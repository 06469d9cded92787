/*
 * Searches for an item on behalf of the item master and hands the choice back. It opens with the
 * filters the master remembers, and searches at once if one of them is filled. OK shows the item
 * in the master before closing, and closeEvent then stores the filters there and sets blnRet.
 */
#include "frmEItemQuery.h"

#include "frmEItem.h"

#include "rules/engineering/clsBusEItem.h"

#include <QCloseEvent>
#include <QPushButton>

namespace engapp {

using namespace Qt::StringLiterals;

frmEItemQuery::frmEItemQuery(QWidget *parent)
    : ItemQueryForm(u"frmEItemQuery"_s, u"工程-物料-查询"_s, new QPushButton(u"打开内容提示窗口"_s),
                    parent, ItemSearch{.closesWith = {u"frmCommTip"_s}, .wheelSteps = true})
{
    thirdButton->setObjectName(u"cmdTip"_s);
}

frmEItem *frmEItemQuery::itemMaster() const
{
    return qobject_cast<frmEItem *>(shell::WindowRegistry::instance().openWindow(u"frmEItem"_s));
}

void frmEItemQuery::Form_Load()
{
    m_accepted = false;
    const frmEItem *master = itemMaster();
    showFilters(master ? master->strQItemNo : QString(), master ? master->strQItemName : QString(),
                master ? master->strQItemDesc : QString(), 0);
    if (anyFilterText())
        QueryItems();
}

bool frmEItemQuery::handBack(const QString &itemNo)
{
    frmEItem *master = itemMaster();
    // Without an open item master there is nothing to show the item in, and the window may close.
    if (!master)
        return true;
    core::clsEItem item;
    item.ItemNo = itemNo;
    engrules::clsBusEItem().QueryByItemNo(item);
    // The item master's display ends on its own where a step of it fails, and says why (as
    // its node selection does); the OK goes on to choose the item's node.
    trapped([&] { master->objToForm(item); });
    if (!master->selectItemNode(itemNo)) {
        say(u"物料树中没有物料编号 "_s + itemNo);
        return false;
    }
    return true;
}

void frmEItemQuery::cmdok_Click()
{
    // With nothing found, OK just closes. A failed hand-back keeps the window open for another
    // choice.
    if (lastFound() != 0 && !handBack(activeItemNo()))
        return;
    m_accepted = true;
    close();
}

void frmEItemQuery::closeEvent(QCloseEvent *event)
{
    if (frmEItem *master = itemMaster()) {
        // Filters are kept after an accepted OK; closing otherwise leaves the earlier ones.
        if (m_accepted) {
            master->strQItemNo = txtItemNo->text();
            master->strQItemName = txtItemName->text();
            master->strQItemDesc = txtItemdesc->text();
        }
        master->blnRet = true;
    }
    ItemQueryForm::closeEvent(event);
}

} // namespace engapp
