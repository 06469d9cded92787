/*
 * Searches customers by number, short name or full name and returns the number of the chosen one
 * to a text box of the calling window. A caller goes through pickInto(), which sets the target box
 * before the user can choose; loading and the query button both run QueryCust(), and confirming
 * passes chosenRow() to the base window. The grid holds the result of the last search, and the
 * pick is read from it.
 */
#include "frmQueryBCust.h"

#include "app/frame/FieldButton.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "rules/sales/Customers.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace salesapp {

using qe::widgets::Grid;
using salesstore::BCustomFilter;

namespace {

using frame::listColumn;

// Counted from 1, in the order of the columns given to the base constructor.
enum Column { CustNoCol = 1, CustNameCol = 2, CustFullNameCol = 3 };

} // namespace

QAction *frmQueryBCust::addButton(QLineEdit &box, frame::ButtonPlace place)
{
    return frame::addFieldButton(box, QStyle::SP_FileDialogContentsView,
                                 QStringLiteral("cmdQueryBCust"), place);
}

// FillCustNo() keeps the address of the box, not its text, so the box must live at least as long
// as the lookup is open. The closed callback is moved on, as it is used only once here.
void frmQueryBCust::pickInto(QLineEdit &box, QWidget &caller, std::function<void()> closed)
{
    frame::openPicker<frmQueryBCust>(
        caller, QStringLiteral("frmQueryBCust"),
        [&](frmQueryBCust &finder) { finder.FillCustNo(box); }, std::move(closed));
}

frmQueryBCust::frmQueryBCust(QWidget *parent)
    : PickerWindow(QStringLiteral("frmQueryBCust"), QStringLiteral("查询—客户代号"),
                   QStringLiteral("gridBCustom"),
                   {listColumn("客户代号", 15.5), listColumn("客户简称", 12.87),
                    listColumn("客户全称", 39.85)},
                   {.wheelSteps = true}, parent),
      txtBCustNo(new QLineEdit),
      txtBCustName(new QLineEdit),
      txtBCustFullName(new QLineEdit),
      cmdQuery(new QPushButton(QStringLiteral("查找"))),
      cmdnew(new QPushButton(QStringLiteral("新增"))),
      cmdConfirm(new QPushButton(QStringLiteral("确定"))),
      cmdConcel(new QPushButton(QStringLiteral("取消")))
{
    const std::pair<QWidget *, const char *> names[] = {
        {txtBCustNo, "txtBCustNo"}, {txtBCustName, "txtBCustName"},
        {txtBCustFullName, "txtBCustFullName"}, {cmdQuery, "cmdQuery"},
        {cmdnew, "cmdnew"}, {cmdConfirm, "cmdConfirm"}, {cmdConcel, "cmdConcel"}};
    // The widgets are created without a parent; they get this window as parent once their layouts
    // are attached below.
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    auto *filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("客户代号")), 0, 0);
    filters->addWidget(txtBCustNo, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("客户简称")), 0, 2);
    filters->addWidget(txtBCustName, 0, 3);
    filters->addWidget(cmdQuery, 0, 4);
    filters->addWidget(new QLabel(QStringLiteral("客户全称")), 1, 0);
    filters->addWidget(txtBCustFullName, 1, 1, 1, 3);
    filters->addWidget(cmdnew, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConfirm);
    buttons->addWidget(cmdConcel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    // Tab order can only be set between widgets of the same window, so these calls must follow the
    // layouts. The list comes after the cancel button and cmdnew is last, although it stands
    // beside the filters.
    setTabOrder(txtBCustNo, txtBCustName);
    setTabOrder(txtBCustName, txtBCustFullName);
    setTabOrder(txtBCustFullName, cmdQuery);
    setTabOrder(cmdQuery, cmdConfirm);
    setTabOrder(cmdConfirm, cmdConcel);
    setTabOrder(cmdConcel, &list());
    setTabOrder(&list(), cmdnew);
    resize(640, 420);

    handle(cmdQuery, &QPushButton::clicked, [this](bool) { QueryCust(); });
    handle(cmdConfirm, &QPushButton::clicked, [this](bool) { choose(chosenRow()); });
    handle(cmdConcel, &QPushButton::clicked, [this](bool) { cancel(); });
    // Opens the customer master window; this handler does not search again, so a customer added
    // there needs a new query to be listed.
    handle(cmdnew, &QPushButton::clicked, [this](bool) {
        openMasterWindow(QStringLiteral("Bap001"), QStringLiteral("frmBCustom"));
    });
    // The full-name box is left out, so Enter is not given this handling there.
    qe::widgets::EnterMovesFocus::install({txtBCustNo, txtBCustName});
    txtBCustNo->setFocus();
}

void frmQueryBCust::Form_Load()
{
    QueryCust();
}

void frmQueryBCust::QueryCust()
{
    using Field = BCustomFilter::Field;
    BCustomFilter filter;
    // A user limited to his own customers sees those of them the boxes select.
    filter.narrowsRightsToo = true;
    // Pairs each box with the customer field it searches; a new filter box needs an entry here as
    // well as in the layout.
    for (const auto &[field, text] : filterTexts<Field>({{txtBCustNo, Field::CustNo},
                                                          {txtBCustName, Field::CustName},
                                                          {txtBCustFullName, Field::CustFullName}}))
        filter.texts.append({field, text});
    // Emptied before the query, so a search that finds nothing does not leave the earlier
    // customers on show to be picked.
    list().setMaxRows(0);
    QList<core::clsBCustom> customers;
    const QVariant found = salesrules::clsBusBCustom().QueryByStrSql(
        filter, customers, shell::Session::current().userId);
    // Any result other than 1 leaves the list empty; a value that cannot be read as a number
    // converts to 0 and ends here too.
    if (found.toInt() != 1)
        return;
    // The rows must exist before their cells are written; row 1 then takes customers[0].
    list().setMaxRows(int(customers.size()));
    for (int row = 1; row <= customers.size(); ++row) {
        const core::clsBCustom &customer = customers[row - 1];
        list().setText(row, CustNoCol, customer.CustNo);
        list().setText(row, CustNameCol, customer.CustName);
        list().setText(row, CustFullNameCol, customer.CustFullName);
    }
}

frame::Pick frmQueryBCust::chosenRow() const
{
    const Grid &grid = list();
    if (grid.maxRows() < 1)
        return {};
    // With no active row the first one is taken: an active row of 0 gives row 1, while 3 stays 3.
    // The check above makes sure that row 1 exists.
    return {{{grid.text(std::max(grid.activeRow(), 1), CustNoCol)}}};
}

} // namespace salesapp
