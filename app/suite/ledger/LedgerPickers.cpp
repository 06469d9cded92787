#include "LedgerPickers.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"

#include <QVBoxLayout>

namespace ledgerapp {

using namespace Qt::StringLiterals;

namespace {

const QString AccountsSql = u"select F_AcctCode, F_AcctName, round(F_CurrTotal, 2) from t_oact "
                            "where F_Postable = 'Y' and F_AcctCode like ?"_s;
// Customers and suppliers together, each with the account its postings run through.
const QString PartnersSql =
    u"select * from (select F_CustNo as code, concat('C_', F_CustName) as name, F_YinsAcct "
    "as acct from T_BCustom union all select F_ProviderNo, concat('S_', F_Name), F_YinfAcct "
    "from T_CProvider) p where code like ?"_s;

} // namespace

LedgerPicker::LedgerPicker(Kind kind, QWidget *parent)
    : PickerWindow(kind == Kind::Accounts ? u"FrmAGetAcct"_s : u"FrmAGetGrp"_s,
                   kind == Kind::Accounts ? u"科目代码"_s : u"业务伙伴"_s,
                   kind == Kind::Accounts ? u"grdAcct"_s : u"grdGrp"_s,
                   kind == Kind::Accounts
                       ? QList<qe::widgets::GridColumn>{frame::listColumn("科目编号", 14),
                                                        frame::listColumn("科目名称", 24),
                                                        frame::listColumn("科目余额", 12)}
                       : QList<qe::widgets::GridColumn>{frame::listColumn("伙伴代码", 14),
                                                        frame::listColumn("伙伴名称", 24),
                                                        frame::listColumn("应收/应付科目", 14)},
                   parent),
      m_kind(kind), m_find(new QLineEdit(this)), m_ok(new QPushButton(u"确定"_s, this))
{
    m_find->setObjectName(u"txtFind"_s);
    m_ok->setObjectName(u"cmdok"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_find);
    layout->addWidget(&list(), 1);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    resize(460, 380);
    handle(m_find, &QLineEdit::textChanged, [this](const QString &) { refresh(); });
    handle(m_ok, &QPushButton::clicked, [this](bool) { appendSelected(); });
    pickInto({}); // one row at a time, until a caller asks for more
}

void LedgerPicker::Form_Load()
{
    m_find->clear();
    refresh();
    m_find->setFocus();
}

void LedgerPicker::Form_Activate()
{
    m_find->setFocus();
    // The partners are listed afresh at each activation; the accounts only as the filter
    // changes, so the accounts selected for the formula editor stay selected.
    if (m_kind == Kind::Partners)
        refresh();
}

void LedgerPicker::pickInto(const LedgerLineTarget &target)
{
    m_line = target;
    // Only the formula editor takes several accounts at once, through 确定.
    list().setSelectionMode(target.appendsSelected ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    m_ok->setVisible(target.appendsSelected);
}

void LedgerPicker::refresh()
{
    // The code's beginning as typed, with '%' and '_' as wildcards.
    qe::db::Cursor rows =
        qe::db::Connection::ofThread().exec({m_kind == Kind::Accounts ? AccountsSql : PartnersSql,
                                             {qe::db::likeStartsWith(qe::db::trimBlanks(m_find->text()))}});
    QList<QStringList> found;
    // An account's balance in all its digits, never in an exponent form.
    while (rows.next())
        found.append({rows.value(0).toString(), rows.value(1).toString(),
                      m_kind == Kind::Accounts && !rows.value(2).isNull()
                          ? qe::numberText(rows.value(2).toDouble())
                          : rows.value(2).toString()});
    fillList(
        int(found.size()),
        [&](int row) {
            for (int col = 1; col <= 3; ++col)
                list().setText(row, col, found[row - 1][col - 1]);
        },
        1, false);
}

void LedgerPicker::pickActiveRow()
{
    const int row = list().activeRow();
    // A caller's partner box takes the code, its caption the picked row's name (a code that
    // is a customer's and a supplier's is named as the row picked).
    if (std::holds_alternative<frame::TextBoxTarget>(target())) {
        if (row >= 1 && row <= list().maxRows())
            choose({.rows = {{.key = list().text(row, 1),
                              .values = {{u"name"_s, list().text(row, 2)}}}}});
        return;
    }
    qe::widgets::Grid *grid = m_line.grid;
    if (grid && row >= 1 && row <= list().maxRows()) {
        const QString code = list().text(row, 1), name = list().text(row, 2);
        const int first = m_line.codeColumn;
        if (m_kind == Kind::Partners) {
            grid->setText(m_line.row, first, code);
            grid->setText(m_line.row, first + 1, name);
            grid->setText(m_line.row, first + 2, list().text(row, 3));
            if (m_line.partnerOpensAccount)
                grid->setCellLocked(m_line.row, first + 2, false);
        } else if (m_line.activeColumn == first) {
            grid->setText(m_line.row, first, code);
            grid->setText(m_line.row, first + 1, name);
            // A line with an account column beside the name posts to the code picked.
            if (first + 2 <= grid->maxCols()) {
                grid->setText(m_line.row, first + 2, code);
                grid->setCellLocked(m_line.row, first + 2, true);
            }
        } else {
            grid->setText(m_line.row, first + 2, code);
        }
    }
    choose({});
}

void LedgerPicker::appendSelected()
{
    // One new line per selected account, in the list's order, each with an empty sign.
    frame::Pick pick;
    qe::widgets::Grid *grid = m_line.grid;
    if (m_line.appendsSelected && grid) {
        const int first = m_line.codeColumn;
        for (int row = 1; row <= list().maxRows(); ++row)
            if (list().selectionModel()->isRowSelected(row - 1))
                pick.rows.append(
                    {.line = {{first, list().text(row, 1)}, {first + 1, list().text(row, 2)}}});
    }
    // Each appended line becomes the editor's current row, its column where the cursor stood.
    setTarget(frame::LineGridTarget{grid, {}, [grid](int row) {
                                        if (grid)
                                            grid->setActiveCell(row, grid->activeCol());
                                    }});
    choose(pick);
}

void LedgerPicker::open(Kind kind, QWidget &caller, const LedgerLineTarget &target,
                        std::function<void()> closed)
{
    frame::openPicker<LedgerPicker>(
        caller, kind == Kind::Accounts ? u"FrmAGetAcct"_s : u"FrmAGetGrp"_s,
        [&](LedgerPicker &picker) {
            picker.setTarget({});
            picker.pickInto(target);
        },
        std::move(closed));
}

} // namespace ledgerapp
