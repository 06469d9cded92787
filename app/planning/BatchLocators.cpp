#include "BatchLocators.h"

#include "app/frame/CalendarButton.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace planapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// A cell as the locators show it: dates as days (blank for none), numbers plainly.
QString cellText(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
        const QDate d = v.toDate();
        return d == QDate(1899, 12, 30) ? QString() : d.toString(u"yyyy-MM-dd"_s);
    }
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return qe::numberText(v.toDouble());
}

void addCondition(qe::db::Statement &s, const QString &condition, const QVariant &value)
{
    s.sql += u" AND "_s + condition;
    s.params << value;
}

} // namespace

BatchLocator::BatchLocator(LocatorDeclaration declaration, QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_locator(std::move(declaration)),
      m_grid(new qe::widgets::Grid(this))
{
    m_grid->setObjectName(m_locator.gridName);
    m_grid->setMaxCols(int(m_locator.columns.size()));
    for (int c = 0; c < m_locator.columns.size(); ++c)
        m_grid->setColumn(c + 1, m_locator.columns[c]);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *filters = new QGridLayout;
    for (const auto &[name, caption, row, column] : m_locator.boxes) {
        auto *box = new QLineEdit(this);
        box->setObjectName(name);
        if (!caption.isEmpty())
            filters->addWidget(new QLabel(caption, this), row, 2 * column);
        filters->addWidget(box, row, 2 * column + 1);
    }
    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    QPushButton *run = button(m_locator.queryButton, m_locator.queryCaption);
    QPushButton *ok = button(m_locator.okButton, m_locator.okCaption);
    QPushButton *cancel = button(m_locator.cancelButton, m_locator.cancelCaption);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {run, ok, cancel})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(760, 420);

    handle(run, &QPushButton::clicked, [this](bool) { query(); }, m_locator.queryErrorBox);
    handle(ok, &QPushButton::clicked, [this](bool) { choose(); });
    handle(cancel, &QPushButton::clicked, [this](bool) { close(); });
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        if (row == 0)
            shell::frmAEditGrid::editHeader(*m_grid, col, row);
        else if (m_locator.rowDoubleClickChooses)
            choose();
    });
}

void BatchLocator::Form_Load()
{
    m_grid->setMaxRows(0);
}

void BatchLocator::query()
{
    m_grid->setMaxRows(0);
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(statement());
    int row = 0;
    while (rows.next()) {
        m_grid->setMaxRows(++row);
        for (int c = 1; c <= m_grid->maxCols(); ++c)
            m_grid->setText(row, c, cellText(rows.value(c - 1)));
        if (m_locator.shadesOddRows)
            frame::greyEverySecondRow(*m_grid, row);
    }
    if (m_locator.centredAfterQuery)
        shell::SetFroms(*this);
}

bool BatchShowing::selectBatchNode(const QString &batch)
{
    qe::widgets::NodeTree &tree = batchTree();
    QTreeWidgetItem *node = tree.findText(batch);
    if (!node)
        return false;
    tree.setFocus();
    tree.selectNode(node);
    return true;
}

bool BatchShowing::showBatchNode(const QString &batch)
{
    if (!selectBatchNode(batch))
        return false;
    TreeviewClick();
    return true;
}

// The active row's batch shown in the target window's tree; the locator closes.
void BatchLocator::choose()
{
    if (m_grid->maxRows() == 0 || m_grid->activeRow() < 1) {
        if (m_locator.closesWithoutRow)
            close();
        return;
    }
    const QString batch = m_grid->text(m_grid->activeRow(), 1);
    if (auto *caller = dynamic_cast<BatchShowing *>(m_caller.data()))
        if (!caller->showBatchNode(batch) && m_locator.unlistedShowsOwnAgain)
            caller->TreeviewClick();
    close();
}

BatchLocator *BatchLocator::openFor(QWidget &caller, const QString &name)
{
    return shell::WindowRegistry::instance().open<BatchLocator>(
        name, [&caller](BatchLocator &locator) { locator.m_caller = &caller; });
}

frmLocaltionPMrp::frmLocaltionPMrp(QWidget *parent)
    : BatchLocator(
          {.window = {.formName = u"frmLocaltionPMrp"_s,
                      .caption = u"定位查询—物料需求计划"_s,
                      .loadsGridLayouts = true,
                      .opensForEveryUser = true},
           .gridName = u"gridLocalPMrp"_s,
           .boxes = {{u"txtProdNoFr"_s, u"订单批号"_s, 0, 0},
                     {u"txtProdNoTo"_s, u"至"_s, 0, 1},
                     {u"txtItemNoFr"_s, u"物料编号"_s, 1, 0},
                     {u"txtItemNoTo"_s, u"至"_s, 1, 1}},
           .columns = {listColumn("订单批号", 11), listColumn("订单日期", 10),
                       listColumn("客户编号", 9), listColumn("客户简称", 10),
                       listColumn("物料编号", 12), listColumn("品名", 12), listColumn("规格", 12),
                       listColumn("单位", 5), listColumn("订单数量", 9),
                       listColumn("成品净需求", 10), listColumn("计划成品量", 10)},
           .queryButton = u"cmdQueryBCust"_s,
           .queryCaption = u"开始查找"_s,
           .okButton = u"cmdok"_s,
           .okCaption = u"确定（&O）"_s,
           .cancelButton = u"cmdexit"_s,
           .cancelCaption = u"取消（&C）"_s,
           .centredAfterQuery = true,
           .shadesOddRows = true,
           .rowDoubleClickChooses = false,
           .unlistedShowsOwnAgain = true},
          parent)
{
}

// Each plan with the first sales order of its batch (a plan without a batch, 0, has none),
// the order's customer and the product.
qe::db::Statement frmLocaltionPMrp::statement() const
{
    qe::db::Statement s{
        uR"(SELECT PH.F_ProdNo, BH.F_OrderDate, BH.F_CustNo, C.F_CustName, PH.F_ItemNo,
    E.F_ItemName, E.F_ItemDesc, E.F_Unit, PH.F_OrderQty, PH.F_NeedQty, PH.F_PlanPurQty
  FROM T_PMrph PH
  LEFT JOIN T_BOrderh BH ON PH.F_ProdNo > 0 AND BH.F_OrderNo =
      (select min(BI.F_OrderNo) from T_BOrderi BI where BI.F_ProdNo = PH.F_ProdNo)
  LEFT JOIN T_BCustom C ON C.F_CustNo = BH.F_CustNo
  LEFT JOIN T_EItem E ON E.F_ItemNo = PH.F_ItemNo
  WHERE 1 = 1)"_s,
        {}};
    const QList<std::tuple<QString, QString, bool>> bounds = {
        {u"txtProdNoFr"_s, u"PH.F_ProdNo >= ?"_s, true},
        {u"txtProdNoTo"_s, u"PH.F_ProdNo <= ?"_s, false},
        {u"txtItemNoFr"_s, u"PH.F_ItemNo >= ?"_s, true},
        {u"txtItemNoTo"_s, u"PH.F_ItemNo <= ?"_s, true}};
    for (const auto &[name, condition, trimmed] : bounds) {
        const QString text = box(name).text();
        if (!text.trimmed().isEmpty())
            addCondition(s, condition, trimmed ? text.trimmed() : text);
    }
    return s;
}

frmPOrderQuery::frmPOrderQuery(QWidget *parent)
    : BatchLocator({.window = {.formName = u"frmPOrderQuery"_s,
                               .caption = u"公用-订单需求表-定位查询"_s,
                               .loadsGridLayouts = true,
                               .centred = true,
                      .opensForEveryUser = true},
                    .gridName = u"vasQuery"_s,
                    .boxes = {{u"txtOrderNo"_s, u"订单号码"_s, 0, 0},
                              {u"txtOrderDate"_s, u"接单日期"_s, 0, 1},
                              {u"txtCustNo"_s, u"客户编号"_s, 1, 0},
                              {u"txtItemNo"_s, u"产品编号"_s, 1, 1},
                              {u"TxtProdNo"_s, u"订单批号"_s, 2, 0},
                              {u"txtProdNo2"_s, u"至"_s, 2, 1}},
                    .columns = {listColumn("订单批号", 11), listColumn("订单号码", 12),
                                listColumn("接单日期", 10), listColumn("客户编号", 9),
                                listColumn("客户简称", 10), listColumn("客户订单号", 12)},
                    .queryButton = u"cmdquery"_s,
                    .queryCaption = u"查询"_s,
                    .okButton = u"cmdok"_s,
                    .okCaption = u"确定"_s,
                    .cancelButton = u"cmdCancel"_s,
                    .cancelCaption = u"取消"_s,
                    .closesWithoutRow = true,
                    .queryErrorBox = shell::ErrorBox::critical()},
                   parent)
{
    // The order date's month view, and the customer and item finders, each writing into its
    // box. The month view writes yyyy-MM-dd, the text the database gives a stored date, so a
    // chosen day finds its orders: the filter looks for the box's text inside that text, which
    // the workstation's short form (2026/1/5) never matches.
    frame::addCalendar(box(u"txtOrderDate"_s), u"cmdOrderDate"_s, u"mon"_s,
                       frame::CalendarEdge::Left);
    const std::pair<QString, QString> finders[] = {{u"txtCustNo"_s, u"frmQueryCustNo"_s},
                                                   {u"txtItemNo"_s, u"frmQueryEItem"_s}};
    for (const auto &[name, finder] : finders) {
        QLineEdit *target = &box(name);
        QAction *button = target->addAction(
            style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        button->setObjectName(name == u"txtCustNo"_s ? u"cmdCustNo"_s : u"cmdItemNo"_s);
        handle(button, &QAction::triggered, [this, target, finder](bool) {
            frame::openPicker<frame::PickerWindow>(*this, finder, [target](frame::PickerWindow &p) {
                p.setTarget(frame::TextBoxTarget{target});
            });
        });
    }
}

// The requirements with their order's date and their customer's name; a typed text is looked
// for anywhere in its column, with '%' and '_' as wildcards.
qe::db::Statement frmPOrderQuery::statement() const
{
    qe::db::Statement s{
        uR"(SELECT P.F_ProdNo, P.F_OrderNO, BH.F_OrderDate, P.F_CustNo, C.F_CustName, P.F_COrderNO
  FROM T_POrder P
  LEFT JOIN T_BOrderh BH ON BH.F_OrderNo = P.F_OrderNO
  LEFT JOIN T_BCustom C ON C.F_CustNo = P.F_CustNo
  WHERE 1 = 1)"_s,
        {}};
    const QList<std::pair<QString, QString>> contains = {
        {u"txtOrderNo"_s, u"cast(P.F_OrderNO as char) LIKE ?"_s},
        {u"txtOrderDate"_s, u"P.F_OrderNO IN (select F_OrderNo from T_BOrderh where "
                            "cast(F_OrderDate as char) LIKE ?)"_s},
        {u"txtCustNo"_s, u"P.F_CustNo LIKE ?"_s},
        {u"txtItemNo"_s, u"P.F_ItemNo LIKE ?"_s}};
    for (const auto &[name, condition] : contains)
        if (const QString text = box(name).text(); !text.isEmpty())
            addCondition(s, condition, qe::db::likeContains(text));
    if (!box(u"TxtProdNo"_s).text().trimmed().isEmpty())
        addCondition(s, u"P.F_ProdNo >= ?"_s, frame::numericValue(box(u"TxtProdNo"_s).text()));
    if (!box(u"txtProdNo2"_s).text().trimmed().isEmpty())
        addCondition(s, u"P.F_ProdNo <= ?"_s, frame::numericValue(box(u"txtProdNo2"_s).text()));
    return s;
}

} // namespace planapp
