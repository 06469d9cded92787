/*
 * Prints order change notices, either by a range of notice numbers or by item and customer
 * conditions. The first way hands its query and template to PrintParameterWindow. In the second,
 * FrmQueryBOrdChange2 passes its conditions to GridView of the grid window, which keeps them,
 * lists the matches and later prints from the same conditions. All statements use the table
 * aliases G, E and B where they need them, and the conditions name these aliases, so an alias can
 * only be renamed in the queries and the conditions together.
 */
#include "ChangeNoticePrints.h"

#include "frmBOrdChange.h"

#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace salesapp {

using namespace Qt::StringLiterals;

namespace {

// A change kind's box as the notice prints it: ticked, empty, or nothing for a flag that is
// neither.
QString kindBox(const QString &flag, const QString &words)
{
    // Both arguments are put in by one arg call, which fills each %2. For G.F_Cancel the result is
    // case G.F_Cancel when '0' then the empty box, when '1' then the ticked one; a null flag falls
    // to the else and prints nothing.
    return u"case %1 when '0' then ' □ %2 ' when '1' then ' ■ %2 ' else '' end"_s.arg(flag, words);
}

// The other change is kept in words, not as a flag: its box is ticked as the notice window
// ticks it, for any words but none (or a 0), as a flag of 1 ticks it.
QString otherBox()
{
    // The coalesce turns null into empty text, so a null, blank or '0' value gives the empty box
    // and other words give the ticked one.
    return u"case when G.F_Other = '0' or coalesce(trim(G.F_Other), '') = '' then ' □ 其它 ' "
           "else ' ■ 其它 ' end"_s;
}

QString noticeDate(const QString &column, const QString &empty)
{
    // The column needs a one-letter alias and a dot, because mid(2) cuts these off to name the
    // result: G.F_UpDate comes back as F_UpDate. The %Y, %m and %d survive arg, which replaces
    // only a % followed by a digit.
    return u"if(date(%1) = '1899-12-30', '%2', date_format(%1, '%Y-%m-%d')) %3"_s.arg(
        column, empty, column.mid(2));
}

// The full notices with their item's name, the tabulating user's name and the company's; the
// empty date shows as emptyDate. A notice whose item or tabulating user is gone is left out;
// before the company is entered its names print empty.
QString noticeRows(const QString &emptyDate, const QString &customers)
{
    // The customers text is set between two joins and must end in a space when it is not empty. ON
    // TRUE puts the company names on each notice row, and being a left join it keeps the notices
    // while t_scompany is empty. The statement ends after its joins so that conditions can be
    // appended.
    return u"SELECT G.F_ProdNo, G.F_CustNo, G.F_UpNo, G.F_ItemNo, E.F_ItemName, "_s +
           noticeDate(u"G.F_UpDate"_s, emptyDate) + u", "_s +
           noticeDate(u"G.F_Oldate"_s, emptyDate) + u", "_s +
           noticeDate(u"G.F_NewDate"_s, emptyDate) +
           u", G.F_OldQty, G.F_NewQty, G.F_UpCause, G.F_UpDesc, G.F_PurDesc, G.F_WhDesc, "
           "G.F_SgDesc, G.F_EgDesc, G.F_BsDecide, G.F_Burden, G.F_Deal, SR.F_UserName F_Tabler, "_s +
           kindBox(u"G.F_Cancel"_s, u"订单取消"_s) + u" A, "_s +
           kindBox(u"G.F_QtyUp"_s, u"数量变更"_s) + u" B, "_s +
           kindBox(u"G.F_DateUp"_s, u"交期变更"_s) + u" C, "_s +
           kindBox(u"G.F_ItemUp"_s, u"规格变更"_s) + u" D, "_s +
           otherBox() +
           u" E, Ltd.* FROM T_BOrdChange G JOIN T_EItem E ON G.F_ItemNo = E.F_ItemNo "
           "JOIN T_SUser SR ON G.F_Tabler = SR.F_UserID "_s +
           customers +
           u"LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE"_s;
}

} // namespace

// The range tests G.F_UpNo alone, so no customer join is passed to noticeRows. An empty date comes
// out as one blank.
FrmQueryBOrdChange1::FrmQueryBOrdChange1(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryBOrdChange1"_s,
                            .caption = u"订单变更通知单（依单号）"_s,
                            .rangeLabel = u"变更单号"_s,
                            .templatePath = uR"(\Business\BOrdChange\RptBOrdChange1.dnr)"_s,
                            .query = noticeRows(u" "_s, {}),
                            .numberColumn = u"G.F_UpNo"_s,
                            .shownDocumentWindow = u"frmBOrdChange"_s,
                            .firstShownNumber = &frmBOrdChange::firstNoticeNumber,
                            .printName = u"cmdprint"_s,
                            .quitName = u"cmdquit"_s},
                           parent)
{
}

// Neither query nor template is given, because cmdPrint_Click is overridden to open the list
// instead of a report. The conditions use E and B, so a statement that takes them must join
// T_EItem and T_BCustom under these aliases.
FrmQueryBOrdChange2::FrmQueryBOrdChange2(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBOrdChange2"_s,
           .caption = u"订单变更通知单（依其它）"_s,
           .rangeLabel = u"客户名称"_s,
           .numberColumn = u"B.F_CustName"_s,
           // The customer names follow the item's fields, on the form and in the conditions.
           .rangeLast = true,
           .criteria =
               {{.name = u"txtcode"_s, .label = u"产品编号"_s, .condition = u"E.F_ItemNo = ?"_s},
                {.name = u"txtname"_s, .label = u"品名"_s, .condition = u"E.F_ItemName = ?"_s},
                {.name = u"txtDesc"_s, .label = u"产品规格"_s, .condition = u"E.F_ItemDesc = ?"_s}},
           .printCaption = u"确定(&S)"_s,
           .quitCaption = u"取消(&C)"_s,
           .printName = u"cmdprint"_s,
           .quitName = u"cmdquit"_s},
          parent)
{
}

// The cast gives null for a null window or one of another class, and the click then does nothing.
void FrmQueryBOrdChange2::cmdPrint_Click()
{
    if (auto *view = qobject_cast<FrmGrodBOrdChange2 *>(
            shell::WindowRegistry::instance().window(u"FrmGrodBOrdChange2"_s)))
        view->GridView(conditions());
}

FrmGrodBOrdChange2::FrmGrodBOrdChange2(QWidget *parent)
    : FunctionWindow({.formName = u"FrmGrodBOrdChange2"_s,
                      .caption = u"订单变更通知单"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      DBG(new qe::widgets::Grid(this))
{
    DBG->setObjectName(u"DBG"_s);
    // GridView fills the cells by position, so these columns and its select list must keep the
    // same order and number: column 1 takes value 0, column 6 takes value 5.
    const std::pair<QString, double> columns[] = {{u"订单批号"_s, 15}, {u"产品编号"_s, 15},
                                                  {u"品名"_s, 20},     {u"规格"_s, 22},
                                                  {u"客户名称"_s, 15}, {u"产品分类"_s, 15}};
    DBG->setMaxCols(int(std::size(columns)));
    for (int c = 1; c <= DBG->maxCols(); ++c) {
        qe::widgets::GridColumn column;
        column.header = columns[c - 1].first;
        column.width = columns[c - 1].second;
        column.locked = true;
        DBG->setColumn(c, column);
    }
    DBG->setMaxRows(0);
    DBG->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *cmdprint = new QPushButton(u"打印(&P)"_s, this);
    auto *cmdquit = new QPushButton(u"取消(&C)"_s, this);
    auto *cmdok = new QPushButton(u"确定(&S)"_s, this);
    cmdprint->setObjectName(u"cmdprint"_s);
    cmdquit->setObjectName(u"cmdquit"_s);
    cmdok->setObjectName(u"cmdok"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBG, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdprint, cmdquit, cmdok})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    resize(760, 480);
    handle(cmdprint, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(cmdquit, &QPushButton::clicked, [this](bool) { close(); });
    handle(DBG, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*DBG, col, row); });
}

// The conditions are stored before the list is read, so that cmdprint_Click prints by the
// conditions of the latest call. Their text is appended directly to the last join and therefore
// has to bring its own leading space and keyword; the parameters travel with it in the order of
// its question marks.
void FrmGrodBOrdChange2::GridView(const qe::db::Statement &criteria)
{
    m_viewCriteria = criteria;
    DBG->setMaxRows(0);
    qe::report::reportSteps([&] {
        qe::db::Statement statement{
            u"SELECT G.F_ProdNo, G.F_ItemNo, E.F_ItemName, E.F_ItemDesc, B.F_CustName, E.F_Type "
            "FROM T_BOrdChange G JOIN T_EItem E ON G.F_ItemNo = E.F_ItemNo "
            "JOIN T_BCustom B ON G.F_CustNo = B.F_CustNo"_s +
                criteria.sql,
            criteria.params};
        const QColor evenRows(192, 255, 192);
        // The grid grows by one row per record, so an empty result leaves it with none. Rows 2, 4,
        // 6 and so on get the colour.
        for (qe::db::Cursor rows = qe::db::Connection::ofThread().exec(statement); rows.next();) {
            const int row = DBG->maxRows() + 1;
            DBG->setMaxRows(row);
            for (int c = 1; c <= DBG->maxCols(); ++c) {
                if (row % 2 == 0)
                    DBG->setBackColor(row, c, evenRows);
                DBG->setText(row, c, rows.value(c - 1).toString().trimmed());
            }
        }
        // Showing comes last inside the steps: if reading the rows throws, these two calls are
        // skipped.
        show();
        raise();
    });
}

// Builds the report from the stored conditions and not from the grid's cells, so GridView must
// have run before; without conditions the statement would not be narrowed.
void FrmGrodBOrdChange2::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath +
                    uR"(\Business\BOrdChange\RptBOrdChange2.dnr)"_s);
        // The customer join is needed here because the stored conditions may test B.F_CustName.
        // The same parameters are bound again.
        qe::db::Statement statement{
            noticeRows({}, u"JOIN T_BCustom B ON G.F_CustNo = B.F_CustNo "_s) + m_viewCriteria.sql,
            m_viewCriteria.params};
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace salesapp
