/*
 * Looks up a customer number by number or full name, and opens with the filter of the last
 * confirmed search. That filter lives outside the window, in remembered(): Form_Load() reads it
 * into the boxes and chosenRow() writes it back. QueryCust() fills the grid from the boxes, and
 * the pick is taken from the grid's active row.
 */
#include "frmQueryCustNo.h"

#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "rules/sales/Customers.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace salesapp {

using salesstore::BCustomFilter;

namespace {

// Counted from 1 and in step with the two columns given to the base constructor.
enum Column { CustNoCol = 1, CustFullNameCol = 2 };

// The filter of the last confirmed search, kept for the program's run.
struct RememberedFilter {
    QString number;
    QString name;
};
// Returns a reference to one object that every instance of this window shares, so assigning to the
// result changes what the next opening shows. It is created empty on the first call, which is why
// the first opening has blank boxes.
RememberedFilter &remembered()
{
    static RememberedFilter filter;
    return filter;
}

} // namespace

frmQueryCustNo::frmQueryCustNo(QWidget *parent)
    : PickerWindow(QStringLiteral("frmQueryCustNo"), QStringLiteral("销售-客户代号查询"),
                   QStringLiteral("vasQuery"),
                   {frame::listColumn("客户代号", 18.62), frame::listColumn("客户名称", 34)},
                   ListExtras{.savedLayout = false,
                              .headerDoubleClick = frame::HeaderDoubleClick::Confirms,
                              .filtersTrimmed = false},
                   parent),
      txtCustNo(new QLineEdit), txtCustName(new QLineEdit),
      cmdQuery(new QPushButton(QStringLiteral("查询"))),
      cmdOK(new QPushButton(QStringLiteral("确定"))),
      cmdCancel(new QPushButton(QStringLiteral("取消")))
{
    // Object names equal the member names; a new widget needs its own entry here.
    const std::pair<QWidget *, const char *> names[] = {{txtCustNo, "txtCustNo"},
                                                        {txtCustName, "txtCustName"},
                                                        {cmdQuery, "cmdQuery"},
                                                        {cmdOK, "cmdOK"},
                                                        {cmdCancel, "cmdCancel"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    auto *filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("客户代号")), 0, 0);
    filters->addWidget(txtCustNo, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("客户名称")), 0, 2);
    filters->addWidget(txtCustName, 0, 3);
    filters->addWidget(cmdQuery, 0, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    // Set after the layouts, because both widgets of a pair must already belong to the same
    // window.
    setTabOrder(txtCustNo, txtCustName);
    setTabOrder(txtCustName, cmdQuery);
    setTabOrder(cmdQuery, &list());
    setTabOrder(&list(), cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    resize(560, 400);

    // The search shows its errors under the caption with the critical icon.
    handle(cmdQuery, &QPushButton::clicked, [this](bool) { QueryCust(); }, ErrorBox::critical());
    // Confirming calls chosenRow(), which also stores the filter; the cancel handler does not, so
    // a search that is cancelled leaves the remembered one as it was.
    handle(cmdOK, &QPushButton::clicked, [this](bool) { choose(chosenRow()); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
    txtCustNo->setFocus();
}

void frmQueryCustNo::Form_Load()
{
    txtCustNo->setText(remembered().number);
    txtCustName->setText(remembered().name);
    // One filled box is enough to search at once. With both empty the list stays blank until the
    // user queries, rather than loading every customer. The search runs here without a click, so
    // it is given its own error display.
    if (!txtCustNo->text().isEmpty() || !txtCustName->text().isEmpty())
        trapped([this] { QueryCust(); }, captionedStop());
}

void frmQueryCustNo::QueryCust()
{
    using Field = BCustomFilter::Field;
    BCustomFilter filter;
    // A user limited to his own customers sees those of them the boxes select.
    filter.narrowsRightsToo = true;
    // The name box searches the full name, the same field the second column shows.
    for (const auto &[field, text] :
         filterTexts<Field>({{txtCustNo, Field::CustNo}, {txtCustName, Field::CustFullName}}))
        filter.texts.append({field, text});
    // Cleared first, so that a search without a result leaves no old rows to confirm.
    list().setMaxRows(0);
    QList<core::clsBCustom> customers;
    if (salesrules::clsBusBCustom()
            .QueryByStrSql(filter, customers, shell::Session::current().userId)
            .toInt() != 1)
        return;
    list().setMaxRows(int(customers.size()));
    for (int row = 1; row <= customers.size(); ++row) {
        list().setText(row, CustNoCol, customers[row - 1].CustNo);
        list().setText(row, CustFullNameCol, customers[row - 1].CustFullName);
    }
}

// What the confirm and a double-click write; the filter is kept for the next opening either way.
frame::Pick frmQueryCustNo::chosenRow() const
{
    // Stored before the empty-list check, so a filter that found nothing is remembered too. The
    // method can be const because the filter is not part of the window; calling it merely to look
    // at the row would still overwrite the filter.
    remembered() = {txtCustNo->text(), txtCustName->text()};
    // With an empty list nothing is written: no customer number is invented.
    if (list().maxRows() < 1)
        return {};
    // Falls back to the first row when none is active: 0 becomes 1, 4 stays 4.
    return {{{list().text(std::max(list().activeRow(), 1), CustNoCol)}}};
}

} // namespace salesapp
