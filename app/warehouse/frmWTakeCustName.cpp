/*
 * Searches customers by code and short name and hands the short name of the active row to a text
 * box of the calling window. pickInto opens the finder and sets that box as the target. Loading
 * runs one search with whatever the boxes hold, and the query button repeats it. Each search
 * empties the list and refills it, and OK passes what chosenRow reads from the list to the base
 * window's choose.
 */
#include "frmWTakeCustName.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "rules/sales/Customers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <tuple>

namespace stockapp {

using namespace Qt::StringLiterals;
using salesstore::BCustomFilter;

// Grid columns count from 1 and follow the order of the column list given to the base constructor,
// so the two must change together.
enum { CustNoCol = 1, CustNameCol = 2 };

frmWTakeCustName::frmWTakeCustName(QWidget *parent)
    : PickerWindow(u"frmWTakeCustName"_s, u"查询-客户简称查询"_s, u"vasQuery"_s,
                   {frame::listColumn("客户代号", 15), frame::listColumn("客户简称", 24)},
                   {.savedLayout = false,
                    .headerDoubleClick = frame::HeaderDoubleClick::Confirms,
                    .modeless = true},
                   parent),
      txtCustNo(new QLineEdit), txtCustName(new QLineEdit)
{
    txtCustNo->setObjectName(u"txtCustNo"_s);
    txtCustName->setObjectName(u"txtCustName"_s);
    auto *query = new QPushButton(u"查找"_s);
    auto *ok = new QPushButton(u"确定"_s);
    auto *cancel = new QPushButton(u"取消"_s);
    query->setObjectName(u"cmdQuery"_s);
    ok->setObjectName(u"cmdOK"_s);
    cancel->setObjectName(u"cmdCancel"_s);
    auto *filters = new QHBoxLayout;
    for (auto [name, text, box] : {std::tuple{u"lblCustNo"_s, u"客户代号"_s, txtCustNo},
                                   std::tuple{u"lblCustName"_s, u"客户简称"_s, txtCustName}}) {
        auto *label = new QLabel(text);
        label->setObjectName(name);
        filters->addWidget(label);
        filters->addWidget(box);
    }
    filters->addWidget(query);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Laying the rows out on the window also makes it the parent, and so the owner, of the boxes
    // and buttons created above without one.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(460, 380);
    handle(query, &QPushButton::clicked, [this](bool) { cmdQuery_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { choose(chosenRow()); });
    // The local button named cancel hides the member function, hence the explicit this.
    handle(cancel, &QPushButton::clicked, [this](bool) { this->cancel(); });
}

void frmWTakeCustName::pickInto(QLineEdit &box, QWidget &caller)
{
    frame::openPicker<frmWTakeCustName>(
        caller, u"frmWTakeCustName"_s,
        [&](frmWTakeCustName &finder) { finder.setTarget(frame::TextBoxTarget{&box}); });
}

void frmWTakeCustName::Form_Load()
{
    cmdQuery_Click();
}

void frmWTakeCustName::cmdQuery_Click()
{
    trapped(
        [this] {
            // Each box matches anywhere in its column, with '%' and '_' as wildcards; a user
            // with customer rights finds only those of his customers that match.
            BCustomFilter filter;
            filter.narrowsRightsToo = true;
            // An empty box adds no condition: with "A1" as code and no name, texts holds the
            // CustNo entry alone.
            if (!txtCustNo->text().isEmpty())
                filter.texts.append({BCustomFilter::Field::CustNo, txtCustNo->text()});
            if (!txtCustName->text().isEmpty())
                filter.texts.append({BCustomFilter::Field::CustName, txtCustName->text()});
            // Emptied before the query, so any answer but 1 leaves an empty list rather than the
            // rows of the search before.
            list().setMaxRows(0);
            QList<core::clsBCustom> customers;
            if (salesrules::clsBusBCustom()
                    .QueryByStrSql(filter, customers, shell::Session::current().userId)
                    .toInt() != 1)
                return;
            fillList(
                int(customers.size()),
                [&](int row) {
                    // Grid rows count from 1 and the customers from 0: row 1 shows customers[0].
                    list().setText(row, CustNoCol, customers[row - 1].CustNo);
                    list().setText(row, CustNameCol, customers[row - 1].CustName);
                },
                1, false);
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

// The pick is one row whose key is the short name, not the code. It is empty when no row is active
// or the list has none.
frame::Pick frmWTakeCustName::chosenRow() const
{
    if (list().activeRow() < 1 || list().maxRows() < 1)
        return {};
    return {{{list().text(list().activeRow(), CustNameCol)}}};
}

} // namespace stockapp
