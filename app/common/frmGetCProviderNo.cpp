/*
 * Lists suppliers, lets the user search them by number, short name or full name, and returns the
 * number of the chosen one to the caller's text box. FillProviderNo comes first, because it stores
 * the box and the wanted kind that Form_Load reads for the opening list. Opening and searching
 * both refill the grid through LoadProviders. The wanted kind limits the opening list but not a
 * search, so ReturnProvider tests the kind again before it hands the row over.
 */
#include "frmGetCProviderNo.h"

#include "app/shell/Session.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "rules/purchasing/Suppliers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace commonapp {

using frame::listColumn;
using purchstore::CProviderFilter;

namespace {

// Numbered from 1 like the grid's columns, in the order of the headers passed to PickerWindow in
// the constructor.
enum Column { KindCol = 1, NumberCol, NameCol, FullNameCol };

// These texts are more than display: ReturnProvider reads the kind back from the grid cell and
// compares it with them.
const QString purchaseKind = QStringLiteral("采购厂商");
const QString outsourcingKind = QStringLiteral("外发厂商");

// A sort other than 1 or 2 gives an empty text, which ReturnProvider refuses for neither wanted
// kind.
QString kindText(qint16 sort)
{
    return sort == 1 ? purchaseKind : sort == 2 ? outsourcingKind : QString();
}

} // namespace

frmGetCProviderNo::frmGetCProviderNo(QWidget *parent)
    : PickerWindow(QStringLiteral("frmGetCProviderNo"), QStringLiteral("查询—厂商名称"),
                   QStringLiteral("grdProvider"),
                   {listColumn("厂商类别", 9), listColumn("厂商代号", 12),
                    listColumn("厂商简称", 14), listColumn("厂商全称", 32)},
                   {.wheelSteps = true, .greyRows = true}, parent),
      txtCproviderNo(new QLineEdit), txtCproviderName(new QLineEdit),
      txtCproviderFullName(new QLineEdit)
{
    auto *cmdquery = new QPushButton(QStringLiteral("查询"));
    auto *Confirm = new QPushButton(QStringLiteral("确定"));
    auto *cmdConcel = new QPushButton(QStringLiteral("取消"));
    auto *cmdnew = new QPushButton(QStringLiteral("新增"));
    const std::pair<QWidget *, const char *> names[] = {
        {txtCproviderNo, "txtCproviderNo"},
        {txtCproviderName, "txtCproviderName"},
        {txtCproviderFullName, "txtCproviderFullName"},
        {cmdquery, "cmdquery"},
        {Confirm, "Confirm"},
        {cmdConcel, "cmdConcel"},
        {cmdnew, "cmdnew"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    auto *frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("frameQuryCprovider"));
    auto *filters = new QGridLayout(frame);
    filters->addWidget(new QLabel(QStringLiteral("厂商代号")), 0, 0);
    filters->addWidget(txtCproviderNo, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("厂商简称")), 0, 2);
    filters->addWidget(txtCproviderName, 0, 3);
    filters->addWidget(cmdquery, 0, 4);
    filters->addWidget(new QLabel(QStringLiteral("厂商全称")), 1, 0);
    filters->addWidget(txtCproviderFullName, 1, 1, 1, 3);
    filters->addWidget(cmdnew, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Confirm);
    buttons->addWidget(cmdConcel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(660, 420);

    handle(cmdquery, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(Confirm, &QPushButton::clicked, [this](bool) { ReturnProvider(); });
    handle(cmdConcel, &QPushButton::clicked, [this](bool) { cancel(); });
    handle(cmdnew, &QPushButton::clicked, [this](bool) {
        openMasterWindow(QStringLiteral("Cap001"), QStringLiteral("frmCProvider"));
    });
    qe::widgets::EnterMovesFocus::install({txtCproviderNo, txtCproviderName, txtCproviderFullName});
}

// Only stores the target and the kind and loads nothing, so a call after Form_Load leaves the
// listed rows as they were, while ReturnProvider already tests the new kind.
void frmGetCProviderNo::FillProviderNo(QLineEdit &box, const QString &kind)
{
    setTarget(frame::TextBoxTarget{&box});
    m_kind = kind;
}

void frmGetCProviderNo::Form_Load()
{
    // toInt gives 0 for an empty or non-numeric text, so such a kind ends up like any number other
    // than 1 and 2: "2" loads sort 2, "5" and "" load sort 0.
    const int kind = m_kind.toInt();
    LoadProviders({.sort = kind == 1 || kind == 2 ? qint16(kind) : qint16(0)});
}

void frmGetCProviderNo::cmdquery_Click()
{
    // The search spans every kind; the kind is tested when a row is chosen. The texts are
    // sought as typed, blanks included.
    CProviderFilter filter;
    const std::pair<QLineEdit *, CProviderFilter::Field> boxes[] = {
        {txtCproviderNo, CProviderFilter::Field::ProviderNo},
        {txtCproviderName, CProviderFilter::Field::Name},
        {txtCproviderFullName, CProviderFilter::Field::FullName}};
    // Each filled box adds one entry; with all three empty the filter keeps its defaults.
    for (const auto &[box, field] : boxes)
        if (!box->text().isEmpty())
            filter.texts.append({field, box->text()});
    LoadProviders(filter);
}

// The old rows go before the query runs, so a result other than 1 leaves an empty list rather than
// the rows of an earlier search.
void frmGetCProviderNo::LoadProviders(const CProviderFilter &filter)
{
    list().setMaxRows(0);
    QList<core::clsCProvider> suppliers;
    if (purchrules::clsBusCProvider().GetItemBystrSql(filter, suppliers,
                                                      shell::Session::current().userId) != 1)
        return;
    fillList(
        int(suppliers.size()),
        [&](int row) {
            // Grid rows count from 1 and the list from 0: row 1 shows suppliers[0].
            const core::clsCProvider &s = suppliers[row - 1];
            list().setText(row, KindCol, kindText(s.Sort));
            list().setText(row, NumberCol, s.ProviderNo);
            list().setText(row, NameCol, s.F_Name);
            list().setText(row, FullNameCol, s.FullName);
        },
        1, false);
}

// An empty list gives an empty pick. Otherwise an active row below 1 falls back to the first row,
// and only the supplier number is returned.
frame::Pick frmGetCProviderNo::chosenRow() const
{
    const qe::widgets::Grid &grid = list();
    if (grid.maxRows() < 1)
        return {};
    return {{{grid.text(std::max(grid.activeRow(), 1), NumberCol)}}};
}

// Reached from the confirm button and from pickActiveRow, so both ways of choosing pass the same
// test. A refusal returns before choose, and the caller's box stays unchanged.
void frmGetCProviderNo::ReturnProvider()
{
    const qe::widgets::Grid &grid = list();
    if (grid.maxRows() < 1)
        return;
    // Picks the row by the same rule as chosenRow, so the row tested is the row returned.
    const QString kind = grid.text(std::max(grid.activeRow(), 1), KindCol);
    if (m_kind.toInt() == 1 && kind == outsourcingKind) {
        say(QStringLiteral("请选取“采购类别”的厂商"));
        return;
    }
    if (m_kind.toInt() == 2 && kind == purchaseKind) {
        say(QStringLiteral("请选取“外发类别”的厂商"));
        return;
    }
    choose(chosenRow());
}

} // namespace commonapp
