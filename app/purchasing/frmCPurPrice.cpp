/*
 * Lists quoted prices for the active line of a purchase order and copies the marked one into that
 * line. The load runs LoadPriceList, which asks for prices by the line's item and quantity and
 * adds supplier name and tax to each row; clicks in the first column then set or clear marks.
 * cmdOK_Click collects the marks and writes price, tax code and rate to the order. The active line
 * is read from the order's grid again on confirming and is not remembered from the load.
 */
#include "frmCPurPrice.h"

#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "frmCPur.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/purchasing/Quotations.h"
#include "rules/purchasing/Suppliers.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// The mark is kept only as the text of the cell, so the toggle and cmdOK_Click must compare with
// this same string.
const QString Mark = u"√"_s;

// Grid columns count from 1, and this order must match the column list given to PickerWindow in
// the constructor.
enum Col {
    MarkCol = 1,
    ItemCol,
    SupplierCol,
    NameCol,
    QuoteCol,
    CurrencyCol,
    PriceCol,
    StartCol,
    EndCol,
    TaxSortCol,
    TaxCol
};

} // namespace

// Double-clicking a row is set to do nothing, because the choice rests on the marks and not on the
// active row.
frmCPurPrice::frmCPurPrice(QWidget *parent)
    : PickerWindow(u"frmCPurPrice"_s, u"采购-采购单-单价设定"_s, u"vasPrice"_s,
                   {listColumn("选中", 4), listColumn("物料编号", 12), listColumn("厂商代号", 9),
                    listColumn("厂商简称", 12), listColumn("报价单号", 12), listColumn("币别", 5),
                    listColumn("单价", 8), listColumn("启用日期", 10), listColumn("终止日期", 10),
                    listColumn("单价类别", 8), listColumn("税率", 5)},
                   {.rowDoubleClick = frame::RowDoubleClick::Nothing}, parent)
{
    auto *frame = new QGroupBox;
    frame->setObjectName(u"Frame1"_s);
    auto *inside = new QVBoxLayout(frame);
    inside->addWidget(&list());
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdOK"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(860, 380);
    handle(ok, &QPushButton::clicked, [this](bool) { cmdOK_Click(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
    // A click in the mark column flips that row only; other marks stay, so several can be set at
    // once and cmdOK_Click has to count them.
    handle(&list(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (col == MarkCol && row >= 1)
            list().setText(row, MarkCol, list().text(row, MarkCol) == Mark ? QString() : Mark);
    });
}

void frmCPurPrice::LoadPriceList()
{
    qe::widgets::Grid &g = list();
    // Cleared before any early return, so a missing order or a failed query shows an empty list.
    g.setMaxRows(0);
    frmCPur *orders = m_order;
    if (!orders)
        return;
    const int row = orders->grid().activeRow();
    core::clsCItemPrice asked;
    asked.ItemNo = orders->grid().text(row, frmCPur::Item);
    asked.ProviderNo = orders->providerNo();
    // The server's date, not the workstation's clock, is the day against which prices are held.
    asked.EndDate = shell::GetServerDate();
    // The quantity as a number conversion reads it ("1,000" is a thousand, as the line's own
    // checks take it); an empty cell is 0, a text that is no number stops the list.
    const double quantity = frame::strictValue(orders->grid().text(row, frmCPur::Qty));
    QList<core::clsCItemPrice> prices;
    if (purchrules::clsBusCItemPrice().QueryHistory(prices, asked, quantity) != 1)
        return;
    // A zero date stands for no date and is shown as an empty cell.
    const auto date = [](const qe::OleDate &d) { return d.isZero() ? QString() : d.toText(); };
    for (const core::clsCItemPrice &price : std::as_const(prices)) {
        // Rows are added one at a time, the first price in row 1, so a failure midway keeps those
        // already written.
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        g.setText(r, ItemCol, price.ItemNo);
        g.setText(r, SupplierCol, price.ProviderNo);
        core::clsCProvider supplier;
        supplier.ProviderNo = price.ProviderNo;
        // A supplier that is not found leaves only the name cell empty; the price is still listed.
        if (purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) == 1)
            g.setText(r, NameCol, supplier.F_Name);
        // PriceNo is a floating-point number; this format prints all its digits. 123456789012
        // stays as it is, where the default format would give 1.23457e+11.
        g.setText(r, QuoteCol, QString::number(price.PriceNo, 'f', 0));
        g.setText(r, CurrencyCol, price.CurrencyID);
        g.setText(r, PriceCol, qe::numberText(price.Price));
        g.setText(r, StartCol, date(price.StartDate));
        g.setText(r, EndCol, date(price.EndDate));
        // The tax belongs to the quotation's line, so both quotation number and item number are
        // needed to find it. If there is none, both tax cells stay empty and are copied empty to
        // the order.
        core::clsCPricei line;
        line.PriceNo = price.PriceNo;
        line.ItemNo = price.ItemNo;
        if (purchrules::clsBusCPricei().QueryByID(line) == 1) {
            g.setText(r, TaxSortCol, line.TaxSort);
            g.setText(r, TaxCol, qe::numberText(line.Tax));
        }
    }
}

// No mark closes the window without a change, one mark is copied, and two or more are refused.
// With rows 2 and 5 marked the list holds two entries, so the message appears and the window stays
// open for a correction.
void frmCPurPrice::cmdOK_Click()
{
    qe::widgets::Grid &g = list();
    QList<int> marked;
    for (int row = 1; row <= g.maxRows(); ++row)
        if (g.text(row, MarkCol) == Mark)
            marked.append(row);
    if (marked.size() >= 2) {
        qe::ui::msgBox(u"只允许选择一条记录，请重新选择！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, u"Quennick软件"_s);
        return;
    }
    if (frmCPur *orders = m_order; orders && !marked.isEmpty()) {
        // The price goes into the line's price cell, its tax code and rate beside it.
        const int row = orders->grid().activeRow();
        // All three cells are written before vasCPur_Change runs for the price column, so the
        // order's handling of the line works with the new tax code and rate.
        qe::widgets::Grid &lines = orders->grid();
        lines.setText(row, frmCPur::Price, g.text(marked.first(), PriceCol));
        lines.setText(row, frmCPur::TaxSort, g.text(marked.first(), TaxSortCol));
        lines.setText(row, frmCPur::Tax, g.text(marked.first(), TaxCol));
        // The order's line handling shows its own errors in the order's box; the picker
        // closes whatever it met.
        orders->trapped([&] { orders->vasCPur_Change(frmCPur::Price, row); });
    }
    cancel();
}

} // namespace purchapp
