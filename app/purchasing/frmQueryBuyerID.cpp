/*
 * Lists the buyers and hands the chosen one to the purchase order window, and also holds a small
 * tip window that opens beside the main window. Form_Load fills one row per buyer; pickActiveRow
 * then finds the order window by its registered name, sets the buyer there and closes the list.
 */
#include "frmQueryBuyerID.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"
#include "frmCPur.h"
#include "platform/widgets/Grid.h"
#include "rules/purchasing/Suppliers.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace purchapp {

using namespace Qt::StringLiterals;

frmQueryBuyerID::frmQueryBuyerID(QWidget *parent)
    : PickerWindow(u"frmQueryBuyerID"_s, u"采购-采购单-采购员查询"_s, u"vasQueryBuyerID"_s,
                   {frame::listColumn("采购员ID", 12), frame::listColumn("采购员姓名", 16)},
                   {.savedLayout = false, .headerDoubleClick = frame::HeaderDoubleClick::Closes},
                   parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list());
    resize(320, 360);
}

void frmQueryBuyerID::Form_Load()
{
    QList<core::clsCBuyer> buyers;
    // A single row remains if the query brings no buyers.
    list().setMaxRows(1);
    if (purchrules::clsBusCBuyer().QueryAll(buyers) != 1)
        return;
    list().setMaxRows(int(buyers.size()));
    for (int row = 1; row <= buyers.size(); ++row) {
        // Grid rows count from 1 and the list from 0, so row 1 shows buyers[0].
        list().setText(row, 1, buyers[row - 1].BuYerID);
        list().setText(row, 2, buyers[row - 1].Buyer_1st);
    }
}

void frmQueryBuyerID::pickActiveRow()
{
    // The list closes in every case. The cast gives null when no purchase order window is found,
    // and the choice is then dropped.
    const int row = list().activeRow();
    if (row >= 1)
        if (auto *orders =
                qobject_cast<frmCPur *>(shell::WindowRegistry::instance().window(u"frmCPur"_s)))
            orders->setBuyer(list().text(row, 1), list().text(row, 2));
    cancel();
}

frmCommTip::frmCommTip(QWidget *parent)
    : FunctionWindow({.formName = u"frmCommTip"_s,
                      .caption = u"内容提示"_s,
                      .opensForEveryUser = true},
                     parent)
{
    auto *tip = new QPlainTextEdit;
    tip->setObjectName(u"txtTip"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tip);
    resize(260, 180);
    // Changing a window flag hides a visible widget, so this belongs before the first show.
    setWindowFlag(Qt::Tool);
}

void frmCommTip::Form_Load()
{
    // Just right of the main window, its foot level with the main window's.
    if (const QWidget *main = shell::MDIMain::current()) {
        const QRect outline = main->frameGeometry();
        move(outline.width(), outline.height() - frameGeometry().height());
    }
}

} // namespace purchapp
