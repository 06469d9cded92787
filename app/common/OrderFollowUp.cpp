/*
 * Turns optional text criteria into one parameterised query over the order requirement lines,
 * shows the rows in a grid and prints the same selection. The parameter window builds a filter of
 * SQL fragments with their values, looks up the grid window in the registry and passes the filter
 * on. The grid window keeps a copy, so a printout repeats the last query run and not what is typed
 * at that moment. Screen and print share their joins and conditions and differ in the column list
 * and the company join. Showing the window and tinting its rows happen in the handler of the
 * grid's ended signal, not after the call that starts the query.
 */
#include "OrderFollowUp.h"

#include "CommonPlacing.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/clsControl.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace commonapp {

namespace {

// The order requirement lines with their order, item, customer and salesman (lines missing
// any of them are left out), once per line of their outsourcing order where they have one.
const char *const followUpRows = R"(from T_POrder M
  join T_BOrderh B on B.F_OrderNo = M.F_OrderNo
  join T_EItem E on E.F_ItemNo = M.F_ItemNo
  join T_BCustom C on C.F_CustNo = M.F_CustNo
  join T_BSaler L on L.F_SalerID = M.F_SalerID
  left join T_BOutMakeh O on O.F_OrderOutNo = M.F_OrderOutNo
  left join T_BOutMakei K on K.F_OrderOutNo = O.F_OrderOutNo
)";

// The select list and the headings in the grid's constructor go together by position: thirteen of
// each, in the same order. Adding or moving a column here needs the same change there. A shipping
// date up to 1899-12-30 counts as empty and shows as a blank.
const char *const followUpColumns = R"(select M.F_ProdNo, trim(M.F_ItemNo), trim(M.F_CorderNo),
    trim(E.F_ItemDesc), trim(E.F_Timber), trim(E.F_DeForm), trim(E.F_CItemNo), trim(E.F_CustNo),
    M.F_Ordqty, M.F_Balqty, M.F_Outqty,
    if(M.F_OutDate <= '1899-12-30', ' ', date(M.F_OutDate)), date(M.F_DeliverDate) )";

// The printed list: the order's customer, and the company's names for the heading; each
// line comes under each company row with that row's own two names.
const char *const followUpPrint = R"(select M.F_ProdNo, M.F_ItemNo, M.F_CorderNo, E.F_ItemDesc,
    E.F_Timber, E.F_DeForm, E.F_CitemNo, M.F_CustNo, M.F_Ordqty, M.F_Balqty, M.F_Outqty,
    if(M.F_OutDate <= '1899-12-30', ' ', date_format(M.F_OutDate, '%Y-%m-%d')) as F_OutDate,
    M.F_DeliverDate, Ltd.CA, Ltd.CB )";

// The left join keeps the order lines when t_scompany has no row; CA and CB are then null. It has
// to stand between followUpRows and the where clause.
const char *const companyNames = R"(left join (select F_CompanyName as CA,
    F_CompanyEnglishName as CB from t_scompany) Ltd on true
)";

// The filter's conditions follow, each beginning with "and".
const char *const everyLine = "where 1 = 1";

// Gives the widget back, so that it can be created and named within a member initialiser or a
// single expression.
template <class Widget> Widget *named(Widget *widget, const char *name)
{
    // The names have to be plain Latin-1, and other code can find the widgets by them, as
    // cmdok_Click does with the tree of another window.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// m_results is built from *m_grid, so m_grid has to stay declared before it in the class: members
// are initialised in the order of declaration, whatever the order of this list.
FrmGridPorder3::FrmGridPorder3(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmGridPorder3"),
                      .caption = QStringLiteral("客户订单跟进"),
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true,
                      .designSize = {12000, 6000}},
                     parent),
      m_grid(named(new qe::widgets::Grid, "DBG")),
      m_results(new frame::StatementGrid(*m_grid, frame::StatementGrid::Columns::Designed, this))
{
    // Heading and width of each column, in the order of followUpColumns.
    const std::pair<const char *, double> columns[] = {
        {"订单批号", 11}, {"产品编号", 14},   {"客户订单号", 12}, {"规格", 18},    {"材质", 8},
        {"变位", 8},      {"客户料号", 12},   {"客户代号", 9},    {"订单数量", 9}, {"欠数数量", 9},
        {"出货总数", 9},  {"最后出货日", 11}, {"预交日期", 11}};
    m_grid->setMaxCols(int(std::size(columns)));
    // Grid columns count from 1 and the array from 0: column 1 takes columns[0], the batch number
    // that cmdok_Click reads back, and column 13 takes columns[12].
    for (int col = 1; col <= int(std::size(columns)); ++col) {
        qe::widgets::GridColumn column{.header = QString::fromUtf8(columns[col - 1].first),
                                       .width = columns[col - 1].second,
                                       .locked = true};
        column.format.type = qe::widgets::GridCellType::Static;
        m_grid->setColumn(col, column);
    }
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    m_results->setEmptyLastRow(false);
    auto *cmdok = named(new QPushButton(QStringLiteral("确定(&S)")), "cmdok");
    auto *cmdprint = named(new QPushButton(QStringLiteral("打印(&P)")), "cmdprint");
    auto *cmdquit = named(new QPushButton(QStringLiteral("取消(&C)")), "cmdquit");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdok, cmdprint, cmdquit})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    handle(cmdok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cmdprint, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(cmdquit, &QPushButton::clicked, [this](bool) { close(); });
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
    // An empty error text means the rows arrived. Whatever the error is, the user is told to
    // narrow the query, and the window is not brought up by this run.
    connect(m_results, &frame::StatementGrid::ended, this, [this](const QString &error) {
        if (!error.isEmpty())
            qe::ui::msgBox(QStringLiteral("数据量太大，请缩小查询范围"), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information);
        else
            showCentred(*this);
        // Tints every second row to make long lists readable: with 5 rows, rows 2 and 4 turn
        // green. It runs after each fill, over the row count of that fill.
        for (int row = 2; row <= m_grid->maxRows(); row += 2)
            for (int col = 1; col <= m_grid->maxCols(); ++col)
                m_grid->setBackColor(row, col, QColor(192, 255, 192));
        // Emitted after a failed run as well, so a listener cannot take it as proof that rows were
        // found.
        Q_EMIT filled();
    });
}

void FrmGridPorder3::GridView(const FollowUpFilter &filter)
{
    // Kept for cmdprint_Click, which builds its own statement from the same conditions and values.
    m_filter = filter;
    // everyLine supplies the where, so each condition can begin with "and" and an empty filter
    // lists every line. For customer C01 the text ends in "where 1 = 1 and M.F_CustNo = ?" with
    // one value. The pieces carry their own blanks and line ends, which keep the keywords apart.
    m_results->run({QString::fromUtf8(followUpColumns) + QString::fromUtf8(followUpRows) +
                        QString::fromUtf8(everyLine) + filter.conditions,
                    filter.values});
}

// Each step towards the batch's node may fail silently: no active row, no batch text, no order
// window, no tree or no matching node. The follow-up windows close in all these cases.
void FrmGridPorder3::cmdok_Click()
{
    // Rows count from 1, so 0 or less means that no line is active and the batch stays empty.
    const int row = m_grid->activeRow();
    const QString batch = row > 0 ? m_grid->text(row, 1) : QString();
    if (!batch.isEmpty())
        if (QWidget *orders =
                shell::WindowRegistry::instance().openWindow(QStringLiteral("frmPOrder")))
            if (auto *tree =
                    orders->findChild<qe::widgets::NodeTree *>(QStringLiteral("trePOrder")))
                if (QTreeWidgetItem *node = tree->findText(batch))
                    tree->selectNode(node);
    // The parameter window is looked up by its form name because this window holds no pointer to
    // it; it may be gone already.
    if (QWidget *parameters =
            shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQueryPorder3")))
        parameters->close();
    close();
}

// Prints what the last GridView call asked for, by running a query of its own rather than reading
// the grid. Before the first such call the filter is empty and the list covers every line.
void FrmGridPorder3::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath +
                    QStringLiteral(R"(\Public\POrder\RptPorder3.dnr)"));
        // The company join comes after the other joins and before the where. It holds no
        // placeholder, so the filter's values still match the question marks one to one.
        report.setStatement({QString::fromUtf8(followUpPrint) + QString::fromUtf8(followUpRows) +
                                 QString::fromUtf8(companyNames) + QString::fromUtf8(everyLine) +
                                 m_filter.conditions,
                             m_filter.values});
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

FrmQueryPorder3::FrmQueryPorder3(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmQueryPorder3"),
                      .caption = QStringLiteral("客户订单跟进"),
                      .centred = true},
                     parent),
      txtCustNo(named(new QLineEdit, "txtCustNo")),
      txtCustItem(named(new QLineEdit, "txtCustItem")),
      txtItemNo(named(new QLineEdit, "txtItemNo")),
      txtCustOrder(named(new QLineEdit, "txtCustOrder")), cboType(named(new QComboBox, "cboType"))
{
    // The type may be typed as well as picked, which is why filter() reads the current text and
    // not an index.
    qe::widgets::allowTyping(*cboType);
    auto *fields = new QGridLayout;
    // Settles only labels and positions on the page. The column each field is compared with stands
    // in filter(), so a new criterion needs a line in both lists.
    const std::pair<const char *, QWidget *> rows[] = {{"客户代号:", txtCustNo},
                                                       {"客户料号:", txtCustItem},
                                                       {"产品类型:", cboType},
                                                       {"产品编号:", txtItemNo},
                                                       {"客户订单号:", txtCustOrder}};
    int row = 0;
    for (const auto &[label, field] : rows) {
        fields->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        // The row advances after use, so it stands at 5 when the loop ends and the hint goes below
        // the five fields.
        fields->addWidget(field, row++, 1);
    }
    fields->addWidget(new QLabel(QStringLiteral("如果不输入数据，则表示选择全部.")), row, 0, 1, 2);
    auto *cmdprint = named(new QPushButton(QStringLiteral("确定(&S)")), "cmdprint");
    auto *cmdquit = named(new QPushButton(QStringLiteral("取消(&C)")), "cmdquit");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdprint);
    buttons->addWidget(cmdquit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(360, 240);
    handle(cmdprint, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(cmdquit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQueryPorder3::Form_Load()
{
    qe::widgets::clsControl::OperatorComBox(
        *cboType, {QStringLiteral("Select DISTINCT if(F_GoodsType is null,' ',F_GoodsType) "
                                  "F_GoodsType From T_EGoodsType order by F_GoodsType")});
    // A combo box selects its first entry when it is filled, so this has to follow the filling;
    // otherwise the first type would narrow the query without having been chosen.
    cboType->setCurrentIndex(-1);
}

// Builds conditions and values side by side. With customer C01 and item A-7 the conditions read "
// and M.F_CustNo = ? and M.F_ItemNo = ?" and the values are C01, A-7.
FollowUpFilter FrmQueryPorder3::filter() const
{
    FollowUpFilter filter;
    // The column names are fixed here and use the aliases M and E of followUpRows; renaming an
    // alias there breaks these conditions.
    const std::pair<QString, QString> fields[] = {
        {txtCustNo->text(), QStringLiteral("M.F_CustNo")},
        {txtCustItem->text(), QStringLiteral("E.F_CItemNo")},
        {cboType->currentText(), QStringLiteral("E.F_ChildType")},
        {txtItemNo->text(), QStringLiteral("M.F_ItemNo")},
        {txtCustOrder->text(), QStringLiteral("M.F_COrderNo")}};
    for (const auto &[text, column] : fields)
        if (!text.isEmpty()) {
            // Only the column goes into the SQL text; what was typed travels as a bound value.
            // Both are added in the same pass, which keeps the placeholders and values in one
            // order.
            filter.conditions += QStringLiteral(" and %1 = ?").arg(column);
            filter.values << text;
        }
    return filter;
}

void FrmQueryPorder3::cmdprint_Click()
{
    // The grid window has to exist already. The cast gives null for a missing window or one of
    // another class, and the button then does nothing.
    if (auto *grid = qobject_cast<FrmGridPorder3 *>(
            shell::WindowRegistry::instance().window(QStringLiteral("FrmGridPorder3"))))
        grid->GridView(filter());
}

} // namespace commonapp
