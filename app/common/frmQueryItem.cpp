/*
 * Lists the open material requirements of a range of batches or delivery dates and turns the
 * marked ones into purchase order lines. cmdQuery_Click reads the range in the current mode,
 * queries the batch headers and the component requests and passes the ones still open to
 * appendLine, which adds item data and stock and applies the buyer filter. cmdOK_Click builds one
 * order line from each marked row and hands them to choose. The target grid, the set-up of new
 * lines and the source of the due date come from setPurchaseOrder, which belongs before a choice.
 */
#include "frmQueryItem.h"

#include "app/engineering/frmEItemQueryID.h"
#include "app/frame/Bindings.h"
#include "app/frame/NumericText.h"
#include "app/shell/MDIMain.h"
#include "app/shell/SharedProcedures.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPMrp.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace commonapp {

using frame::listColumn;

namespace {

// Counted from 1 in the order of the column heads given to the constructor; a column moved there
// must be moved here too.
enum Column { MarkCol = 1, BatchCol, ItemCol, NameCol, DescCol, UnitCol, RequiredCol, StockCol };
// Being marked is stored as this text in the first column and nowhere else: the click handlers
// write it and cmdOK_Click compares with it.
const QString mark = QStringLiteral("√");

// The purchase order's columns a requirement fills.
enum OrderColumn {
    SourceCol = 1,
    RequisitionCol,
    OrderBatchCol,
    OrderItemCol,
    // Column 5 of the order is passed over, as are 11 to 17: the values run 1 to 4, then 6 to 10,
    // then 18.
    OrderNameCol = 6,
    OrderDescCol,
    OrderUnitCol,
    OrderRequiredCol,
    OrderQtyCol,
    OrderDueCol = 18
};

QDate dateOf(const QString &text)
{
    // As dates are typed or in the workstation's short form, a two-digit year as the
    // workstation reads one; an invalid day for a text that is no date.
    return frame::shownDayOf(text).value_or(QDate());
}

} // namespace

frmQueryItem::frmQueryItem(QWidget *parent)
    : PickerWindow(QStringLiteral("frmQueryItem"), QStringLiteral("采购-采购单-查询物料需求"),
                   QStringLiteral("vasQueryItem"),
                   {listColumn("选中", 4), listColumn("订单批号", 11), listColumn("物料编号", 14),
                    listColumn("品名", 14), listColumn("规格", 16), listColumn("单位", 6),
                    listColumn("需求数量", 9), listColumn("库存数量", 9)},
                   {.wheelSteps = true,
                    .rowDoubleClick = frame::RowDoubleClick::Nothing,
                    .modeless = true,
                    .greyRows = true},
                   parent),
      optProdNo(new QRadioButton(QStringLiteral("依订单批号产生"))),
      optProdDate(new QRadioButton(QStringLiteral("依订单交期产生"))),
      lblStart(new QLabel(QStringLiteral("订单批号"))), txtStart(new QLineEdit),
      txtEnd(new QLineEdit), txtItemNo(new QLineEdit), txtBuyerID(new QLineEdit),
      lblItemNo(new QLabel(QStringLiteral("物料编号"))),
      Cmd1(new QPushButton(QStringLiteral("..."))), cmd2(new QPushButton(QStringLiteral("..."))),
      MonthView1(new QCalendarWidget(this)), chkSelectAll(new QCheckBox(QStringLiteral("全选")))
{
    auto *cmdQuery = new QPushButton(QStringLiteral("查询"));
    auto *cmdOK = new QPushButton(QStringLiteral("确定"));
    auto *cmdCancel = new QPushButton(QStringLiteral("取消"));
    auto *cmdTip = new QPushButton(QStringLiteral("打开内容提示窗口"));
    auto *cmdBuyerID = new QPushButton(QStringLiteral("..."));
    const std::pair<QWidget *, const char *> names[] = {{optProdNo, "optProdNo"},
                                                        {optProdDate, "optProdDate"},
                                                        {lblStart, "lblStart"},
                                                        {txtStart, "txtStart"},
                                                        {txtEnd, "txtEnd"},
                                                        {txtItemNo, "txtItemNo"},
                                                        {txtBuyerID, "txtBuyerID"},
                                                        {lblItemNo, "lblItemNo"},
                                                        {Cmd1, "Cmd1"},
                                                        {cmd2, "cmd2"},
                                                        {MonthView1, "MonthView1"},
                                                        {chkSelectAll, "chkSelectAll"},
                                                        {cmdQuery, "cmdQuery"},
                                                        {cmdOK, "cmdOK"},
                                                        {cmdCancel, "cmdCancel"},
                                                        {cmdTip, "cmdTip"},
                                                        {cmdBuyerID, "cmdBuyerID"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    auto *fraQueryItem = new QGroupBox;
    fraQueryItem->setObjectName(QStringLiteral("fraQueryItem"));
    auto *modes = new QVBoxLayout(fraQueryItem);
    modes->addWidget(optProdNo);
    modes->addWidget(optProdDate);
    auto *rows = new QGridLayout;
    rows->addWidget(fraQueryItem, 0, 0, 2, 1);
    rows->addWidget(lblStart, 0, 1);
    rows->addWidget(txtStart, 0, 2);
    rows->addWidget(Cmd1, 0, 3);
    rows->addWidget(new QLabel(QStringLiteral("至")), 0, 4);
    rows->addWidget(txtEnd, 0, 5);
    rows->addWidget(cmd2, 0, 6);
    rows->addWidget(lblItemNo, 1, 1);
    rows->addWidget(txtItemNo, 1, 2);
    rows->addWidget(new QLabel(QStringLiteral("采购员ID")), 1, 4);
    rows->addWidget(txtBuyerID, 1, 5);
    rows->addWidget(cmdBuyerID, 1, 6);
    rows->addWidget(cmdQuery, 0, 7);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkSelectAll);
    buttons->addWidget(cmdTip);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    // The calendar is a child of the window but in no layout, so it floats over the other widgets.
    // Without this call it would appear together with the window.
    MonthView1->hide();
    resize(820, 460);
    setWindowModality(Qt::NonModal);

    handle(optProdNo, &QRadioButton::clicked, [this](bool) { setDateMode(false); });
    handle(optProdDate, &QRadioButton::clicked, [this](bool) { setDateMode(true); });
    // One calendar serves both ends of the range: target 1 stands for the start box and 2 for the
    // end box, and the click on a date reads it back from m_calendarTarget.
    for (auto [button, target] : {std::pair{Cmd1, 1}, std::pair{cmd2, 2}})
        handle(button, &QPushButton::clicked, [this, button, target](bool) {
            // The button's top right corner, converted to the window's coordinates, because the
            // calendar is placed relative to the window and not to the button.
            MonthView1->move(button->mapTo(this, QPoint(button->width(), 0)));
            MonthView1->show();
            MonthView1->raise();
            m_calendarTarget = target;
        });
    // The date is written in the locale's short form, one of the forms dateOf reads back when the
    // query runs.
    handle(MonthView1, &QCalendarWidget::clicked, [this](QDate date) {
        (m_calendarTarget == 1 ? txtStart : txtEnd)
            ->setText(QLocale().toString(date, QLocale::ShortFormat));
        MonthView1->hide();
    });
    // The item master's finder in its buyer kind writes the chosen buyer into the filter.
    handle(cmdBuyerID, &QPushButton::clicked,
           [this](bool) { engapp::frmEItemQueryID::pickInto(*this, *txtBuyerID, 5); });
    handle(cmdQuery, &QPushButton::clicked, [this] { cmdQuery_Click(); },
           {.icon = qe::ui::Icon::Critical, .title = windowTitle()});
    handle(cmdOK, &QPushButton::clicked, [this](bool) { cmdOK_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
    // A click in the first column turns the mark on or off; rows below 1 are no data rows and are
    // passed over.
    handle(&list(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (col == MarkCol && row >= 1)
            list().setText(row, MarkCol, list().text(row, MarkCol) == mark ? QString() : mark);
    });
    // Connected to clicked, which only a user's action sends: a change of the box by setChecked
    // would leave the marks alone.
    handle(chkSelectAll, &QCheckBox::clicked, [this](bool ticked) {
        for (int row = 1; row <= list().maxRows(); ++row)
            list().setText(row, MarkCol, ticked ? mark : QString());
    });
}

void frmQueryItem::setPurchaseOrder(qe::widgets::Grid &lines, std::function<void(int)> lineAdded,
                                    std::function<QString()> dueDate)
{
    // A new line's requisition, batch and item are the requirement's: the buyer types no others.
    QPointer<qe::widgets::Grid> grid = &lines;
    // Batch and item together identify an order line, so the same item needed by two batches gives
    // two lines. The callback locks columns 2 to 4 of a new line before the order's own set-up
    // runs, and the QPointer guards it against a grid that has since been destroyed.
    setTarget(frame::LineGridTarget{
        &lines, {OrderBatchCol, OrderItemCol}, [grid, lineAdded = std::move(lineAdded)](int row) {
            if (grid)
                grid->setBlockLocked(row, RequisitionCol, row, OrderItemCol, true);
            if (lineAdded)
                lineAdded(row);
        }});
    // Kept as a function and called in cmdOK_Click, so the lines get the date the order shows at
    // that moment, not the one at set-up.
    m_dueDate = std::move(dueDate);
}

void frmQueryItem::Form_Load()
{
    optProdNo->setChecked(true);
    // setChecked does not send clicked, so the labels and buttons for the batch mode have to be
    // set here explicitly.
    setDateMode(false);
    list().setMaxRows(0);
}

void frmQueryItem::setDateMode(bool byDate)
{
    lblStart->setText(byDate ? QStringLiteral("订单交期") : QStringLiteral("订单批号"));
    // Both modes share these two boxes, and a batch number left over would be read as a date, or
    // the other way round.
    txtStart->clear();
    txtEnd->clear();
    // The item box is hidden in date mode and that query does not use it, so its text matters
    // again only on the way back to batches, where it starts empty.
    if (!byDate)
        txtItemNo->clear();
    Cmd1->setVisible(byDate);
    cmd2->setVisible(byDate);
    lblItemNo->setVisible(!byDate);
    txtItemNo->setVisible(!byDate);
}

// Looks up the item master and the stock for one requirement and adds a row unless the buyer
// filter rejects it. An item missing from the master is still listed when no buyer is given, with
// name, description and unit left blank.
void frmQueryItem::appendLine(double batch, const QString &item, double required)
{
    core::clsEItem found;
    found.ItemNo = item;
    const bool known = engrules::clsBusEItem().QueryByItemNo(found) == 1;
    core::clsWStockQtyi stock;
    stock.ItemNo = item;
    stockrules::clsBusWStockQtyi().QueryItemNoRecord(stock);
    // The buyer filter: an item the master lacks has no buyer.
    if (!txtBuyerID->text().isEmpty() && txtBuyerID->text() != (known ? found.BuYerID : QString()))
        return;
    // Rows are appended one at a time, the first getting number 1. The mark column is left empty,
    // so a new requirement starts unselected.
    const int row = list().maxRows() + 1;
    list().setMaxRows(row);
    list().setValue(row, BatchCol, batch);
    list().setText(row, ItemCol, item);
    if (known) {
        list().setText(row, NameCol, found.ItemName);
        list().setText(row, DescCol, found.ItemDesc);
        list().setText(row, UnitCol, found.Unit);
    }
    list().setValue(row, RequiredCol, required);
    // The stock is shown for information and not deducted or shared out: with 80 in stock, two
    // batches needing 40 and 60 of the item both show 80 beside their full quantity.
    list().setValue(row, StockCol, stock.StockQty);
}

void frmQueryItem::cmdQuery_Click()
{
    // Emptied before the input is read, so a text that cannot be converted leaves an empty list
    // and not the earlier result.
    list().setMaxRows(0);
    const bool hasStart = !txtStart->text().isEmpty(), hasEnd = !txtEnd->text().isEmpty();
    // Tells the queries which ends of the range were given: 1 both, 2 the start, 3 the end, 4
    // neither. It is needed because an empty box is passed as a filler value: start 100 with no
    // end gives from = 100, to = 0 and count = 2.
    const qint16 count = hasStart && hasEnd ? 1 : hasStart ? 2 : hasEnd ? 3 : 4;
    const QString start = txtStart->text().trimmed(), end = txtEnd->text().trimmed();
    QList<core::clsPMrph> headers;
    QList<core::clsPMrpi> materials;
    qint16 headersFound = 0, materialsFound = 0;
    planrules::clsBusPMrph headerRules;
    if (optProdDate->isChecked()) {
        const QDate from = start.isEmpty() ? qe::oleEpoch() : dateOf(start);
        const QDate to = end.isEmpty() ? qe::oleEpoch() : dateOf(end);
        // A text that is no date stops the query before the database is asked.
        if (!from.isValid() || !to.isValid())
            throw qe::ui::StepFailed(QStringLiteral("类型不匹配"));
        headersFound = headerRules.QueryByDeliverDate(headers, qe::OleDate::fromDate(from),
                                                      qe::OleDate::fromDate(to), count);
        materialsFound = planrules::clsBusPMrpi().QueryByDeliverDate(
            materials, qe::OleDate::fromDate(from), qe::OleDate::fromDate(to), count);
    } else {
        // Batch numbers travel as doubles. An empty box becomes 0, while a text that is no number
        // gives no value and is rejected below.
        const std::optional<double> from = start.isEmpty() ? std::optional<double>(0) : frame::convertedValue(start);
        const std::optional<double> to = end.isEmpty() ? std::optional<double>(0) : frame::convertedValue(end);
        if (!from || !to)
            throw qe::ui::StepFailed(QStringLiteral("类型不匹配"));
        // The item box narrows the search in this mode only; the queries by delivery date take no
        // item.
        headersFound = headerRules.QueryByIDForPur(headers, *from, *to, count, txtItemNo->text());
        materialsFound =
            planrules::clsBusPMrpi().QueryByIDForPur(materials, *from, *to, count, txtItemNo->text());
    }
    // The batches' own planned purchases come first, with PlanPurQty as the quantity; those with
    // status 2 or 3 are left out.
    if (headersFound == 1)
        for (const core::clsPMrph &h : headers)
            if (h.Status != 2 && h.Status != 3)
                appendLine(h.ProdNo, h.ItemNo, h.PlanPurQty);
    if (materialsFound == 1)
        for (const core::clsPMrpi &m : materials) {
            // The batch's header is looked up for every request, so each request whose batch
            // has none is told, whatever its own status.
            core::clsPMrph header;
            header.ProdNo = m.ProdNo;
            const bool headerFound = headerRules.QueryProdNoRecord(header) == 1;
            // A request needs both its own status and that of its batch to be other than 2 and 3:
            // one with status 1 under a batch with status 3 is left out, as is one whose batch has
            // no header.
            if (m.Status == 2 || m.Status == 3 || !headerFound || header.Status == 2 ||
                header.Status == 3)
                continue;
            appendLine(m.ProdNo, m.ItemNo, m.RequestQty);
        }
}

frame::Pick frmQueryItem::chosenRow() const
{
    // The marked rows are collected in cmdOK_Click, so the active row on its own is no choice.
    return {};
}

void frmQueryItem::cmdOK_Click()
{
    // All lines of one choice share a due date: the order's delivery date or, when that is missing
    // or no date, the server's current day. It is written as year, month and day whatever the
    // workstation's format.
    const QDate due = dateOf(m_dueDate ? m_dueDate() : QString());
    const QString dueText = (due.isValid() ? due : shell::GetServerDate().toDate())
                                .toString(QStringLiteral("yyyy-MM-dd"));
    frame::Pick pick{.ticked = true};
    for (int row = 1; row <= list().maxRows(); ++row) {
        if (list().text(row, MarkCol) != mark)
            continue;
        frame::PickedRow line;
        line.key = list().text(row, ItemCol);
        // The requisition cell is filled with an empty text and the ordered quantity starts as the
        // full requirement: a row needing 40 with 80 in stock puts 40 into both column 9 and
        // column 10.
        line.line = {{SourceCol, QStringLiteral("查询物料需求")},
                     {RequisitionCol, QString()},
                     {OrderBatchCol, list().text(row, BatchCol)},
                     {OrderItemCol, list().text(row, ItemCol)},
                     {OrderNameCol, list().text(row, NameCol)},
                     {OrderDescCol, list().text(row, DescCol)},
                     {OrderUnitCol, list().text(row, UnitCol)},
                     {OrderRequiredCol, list().text(row, RequiredCol)},
                     {OrderQtyCol, list().text(row, RequiredCol)},
                     {OrderDueCol, dueText}};
        pick.rows.append(line);
    }
    // Called even when no row is marked; the pick then holds no rows.
    choose(pick);
}

} // namespace commonapp
