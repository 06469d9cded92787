/*
 * Finds material take notes by ranges of notice, batch and product numbers and by customer, and
 * brings the opening window to the one chosen. A search turns the filled boxes into a filter,
 * reads the matching notes and completes each row from the note's order, customer and item. The
 * note number in the first column is the key by which OK asks the opener to show the note. The
 * opener is therefore set through setForm before a choice is made, and the text of that column
 * matters beyond display.
 */
#include "frmWTakeQuery.h"

#include "frmWTakeCustName.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/Customers.h"
#include "rules/warehouse/MaterialTakeRules.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// Numbered from 1 in the order of the constructor's column list, which ends with QtyCol as 7.
// TakeNoCol is also the column chosenRow reads its key from.
enum { TakeNoCol = 1, ProdNoCol, CustCol, ItemCol, ItemNameCol, ItemDescCol, QtyCol };

// Writes a number without decimals and never in exponent form: 1234567 gives "1234567", where
// QString::number's default format would give "1.23457e+06". The note number written this way is
// later the key given to the opener.
QString figure(double value)
{
    return QString::number(value, 'f', 0);
}

} // namespace

frmWTakeQuery::frmWTakeQuery(QWidget *parent)
    : PickerWindow(u"frmWTakeQuery"_s, u"仓库-领料单-查询"_s, u"vasQuery"_s,
                   {listColumn("领料单号", 13), listColumn("订单批号", 11),
                    listColumn("客户名称", 20), listColumn("成品料号", 12),
                    listColumn("品名", 14), listColumn("规格", 14), listColumn("生产数量", 9)},
                   {.headerEditRight = u"Cxj333"_s}, parent)
{
    auto *filters = new QGridLayout;
    const auto label = [](const QString &name, const QString &text) {
        auto *l = new QLabel(text);
        l->setObjectName(name);
        return l;
    };
    // Lays one from-to pair on a grid row: caption, first box, "至", second box in columns 0 to 3.
    // The object names given here are the ones box() searches for, so renaming one means changing
    // its look-ups as well.
    const auto range = [&](int row, const QString &labelName, const QString &text,
                           const char *from, const char *to) {
        filters->addWidget(label(labelName, text), row, 0);
        auto *first = new QLineEdit;
        first->setObjectName(QString::fromLatin1(from));
        filters->addWidget(first, row, 1);
        filters->addWidget(new QLabel(u"至"_s), row, 2);
        auto *second = new QLineEdit;
        second->setObjectName(QString::fromLatin1(to));
        filters->addWidget(second, row, 3);
    };
    range(0, u"lblWoNo"_s, u"制造单号"_s, "txtWoNo", "txtWoNo2");
    range(1, u"lblProdNo"_s, u"订单批号"_s, "txtProdNo", "txtProdNo2");
    range(2, u"lblItemNo"_s, u"产品编号"_s, "txtItemNo", "txtItemNo2");
    filters->addWidget(label(u"lblCustName"_s, u"客户简称"_s), 3, 0);
    auto *customer = new QLineEdit;
    customer->setObjectName(u"txtCustName"_s);
    filters->addWidget(customer, 3, 1);
    auto *query = new QPushButton(u"查找"_s);
    query->setObjectName(u"cmdQuery"_s);
    filters->addWidget(query, 3, 3);
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdOK"_s);
    auto *cancel = new QPushButton(u"取消"_s);
    cancel->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    // From here the boxes are children of the window. box() searches those children, so the loop
    // below that fetches the item boxes by name has to come after this line.
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(760, 460);

    // The finder buttons at the end of the item and customer boxes.
    const auto finderOf = [this](QLineEdit *target, const QString &name) {
        QAction *button = target->addAction(
            style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        button->setObjectName(name);
        return button;
    };
    // Both ends of the product range get their own finder button, and each handler keeps its own
    // target, so a chosen item lands in the box whose button was pressed.
    for (auto [name, button] : {std::pair{"txtItemNo", u"cmdItemNo"_s},
                                std::pair{"txtItemNo2", u"cmdItemNo2"_s}}) {
        QLineEdit *target = box(name);
        // The engineering item finder, its filters as it was last left.
        handle(finderOf(target, button), &QAction::triggered, [this, target](bool) {
            frame::openPicker<frame::PickerWindow>(
                *this, u"frmQueryEItem"_s,
                [target](frame::PickerWindow &finder) { finder.setTarget(frame::TextBoxTarget{target}); });
        });
    }
    // The customer finder writes the short name, which is what this box filters by.
    handle(finderOf(customer, u"cmdCustName"_s), &QAction::triggered,
           [this, customer](bool) { frmWTakeCustName::pickInto(*customer, *this); });
    handle(query, &QPushButton::clicked, [this](bool) { cmdQuery_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { cmdOK_Click(); });
    handle(cancel, &QPushButton::clicked, [this](bool) { this->cancel(); });
}

// Finds a box by its object name. The name must be one the constructor has set, since findChild
// returns null for an unknown one and the callers use the result directly.
QLineEdit *frmWTakeQuery::box(const char *name)
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void frmWTakeQuery::cmdQuery_Click()
{
    trapped(
        [this] {
            // Cleared first, so a search that does not answer 1 shows no rows instead of the
            // former ones.
            list().setMaxRows(0);
            // A box counts as filled when it holds any text, blanks too.
            const auto number = [this](const char *name) -> std::optional<double> {
                const QString text = box(name)->text();
                // An empty box gives no bound at all, which differs from a typed 0, a bound of
                // zero.
                return text.isEmpty() ? std::nullopt
                                      : std::optional(frame::numericValue(text));
            };
            const auto text = [this](const char *name) -> std::optional<QString> {
                const QString typed = box(name)->text();
                return typed.isEmpty() ? std::nullopt : std::optional(typed);
            };
            // Each end of a range stands alone: with txtWoNo filled and txtWoNo2 empty, WoNoFrom
            // is set and WoNoTo stays unset.
            const stockstore::WTakehFilter filter{.WoNoFrom = number("txtWoNo"),
                                                  .WoNoTo = number("txtWoNo2"),
                                                  .ProdNoFrom = number("txtProdNo"),
                                                  .ProdNoTo = number("txtProdNo2"),
                                                  .CustName = text("txtCustName"),
                                                  .ItemNoFrom = text("txtItemNo"),
                                                  .ItemNoTo = text("txtItemNo2")};
            QList<core::clsWTakeh> notes;
            if (stockrules::clsBusWTakeh().QueryByStrSql(notes, filter) != 1)
                return;
            fillList(
                int(notes.size()),
                [&](int row) {
                    // Rows count from 1, notes from 0.
                    const core::clsWTakeh &note = notes[row - 1];
                    list().setText(row, TakeNoCol, figure(note.TakeNo));
                    list().setText(row, ProdNoCol, figure(note.ProdNo));
                    core::clsPOrder order;
                    order.ProdNo = note.ProdNo;
                    // Leaves this row only, not the whole fill: a note whose order is not read
                    // still shows its note and batch numbers, with the other columns unfilled, and
                    // can still be chosen.
                    if (planrules::clsBusPOrder().QueryItem(order) != 1)
                        return;
                    core::clsBCustom customer;
                    customer.CustNo = order.CustNo;
                    // A customer not found leaves just this cell unfilled, and the item columns
                    // are still written. The cell shows the full name while the filter takes the
                    // short one, so the text listed may differ from the text typed.
                    if (salesrules::clsBusBCustom().queryBCuctom(customer) == 1)
                        list().setText(row, CustCol, customer.CustFullName);
                    list().setText(row, ItemCol, order.ItemNo);
                    // The item number comes from the order and is shown even when the item itself
                    // is not found; name and description then stay unfilled.
                    if (const std::optional<core::clsEItem> item = engapp::findItem(order.ItemNo)) {
                        list().setText(row, ItemNameCol, item->ItemName);
                        list().setText(row, ItemDescCol, item->ItemDesc);
                    }
                    // The quantity is that of the order, so two notes of the same batch show the
                    // same figure.
                    list().setText(row, QtyCol, qe::numberText(order.ProdQty));
                },
                1, false);
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

// The key is the note number as figure() wrote it, for example "1234567". Without an active row
// the pick has no rows.
frame::Pick frmWTakeQuery::chosenRow() const
{
    if (list().activeRow() < 1 || list().maxRows() < 1)
        return {};
    return {{{list().text(list().activeRow(), TakeNoCol)}}};
}

void frmWTakeQuery::cmdOK_Click()
{
    trapped(
        [this] {
            // With no row chosen the opener is left alone and the finder closes all the same. The
            // emptiness test must stay first in the condition, because first() may not be called
            // on an empty list.
            const frame::Pick pick = chosenRow();
            // The opener shows the note when its tree lists it, the tree enabled and focused;
            // a note the tree does not list leaves the opener as it was, and a closed opener
            // gets nothing.
            if (!pick.rows.isEmpty() && m_opener && m_opener->openDocument(pick.rows.first().key))
                m_opener->tree().setFocus();
            close();
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

} // namespace stockapp
