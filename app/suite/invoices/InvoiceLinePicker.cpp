/*
 * Shows a partner's open lines as grid text and hands ticked rows to the invoice window as a map
 * from invoice column to text. find asks the derived class to run its query, then writes each
 * record into a row; take later reads that row back from the grid, not from the record. Everything
 * the invoice needs must therefore stand in a cell, the hidden price terms included.
 */
#include "InvoiceLinePicker.h"

#include "InvoiceWindow.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"

namespace suiteinvoice {

using namespace Qt::StringLiterals;

namespace {

// The picker's own columns, after the tick.
enum Col {
    // Column 1 is the tick, so the first entry of columnsOf lands in column 2. The names below
    // count on from here and must keep the order of that list. They differ from the names in
    // InvoiceCol: ItemCol is 3 here and 1 there.
    SourceCol = 2,
    ItemCol,
    NameCol,
    DescCol,
    UnitCol,
    QtyCol,
    OffsetCol,
    // Goes with SourceCol into invoice columns 28 and 27, the base line and base document by which
    // the voucher's cost of sales finds the delivery line.
    LineCol,
    OrderCol,
    PartnerItemCol,
    ProdNoCol,
    PriceCol,
    CurrencyCol,
    RateCol,
    DiscountCol,
    TaxSortCol,
    TaxCol,
};

// The invoice column each picker column goes into (the quantity is worked out).
constexpr std::pair<int, int> invoiceColumns[] = {
    {ItemCol, 1},  {NameCol, 3},      {DescCol, 4},   {UnitCol, 5},      {PartnerItemCol, 6},
    {PriceCol, 8}, {CurrencyCol, 10}, {RateCol, 11},  {DiscountCol, 13}, {TaxSortCol, 14},
    {TaxCol, 15},  {ProdNoCol, 17},   {OrderCol, 19}, {SourceCol, 27},   {LineCol, 28},
};

QList<qe::widgets::GridColumn> columnsOf(const InvoicePickerDeclaration &d)
{
    // Headings that differ between the two sides come from the declaration as QString, so the
    // column is made with an empty heading and named afterwards.
    const auto named = [](const QString &header, double width) {
        qe::widgets::GridColumn c = frame::listColumn("", width);
        c.header = header;
        return c;
    };
    // The price terms travel to the invoice unseen.
    const auto hidden = [](const char *header) {
        qe::widgets::GridColumn c = frame::listColumn(header, 0);
        c.hidden = true;
        return c;
    };
    return {named(d.sourceHeading, 14),
            frame::listColumn("物料编号", 11),
            frame::listColumn("品名", 12),
            frame::listColumn("规格", 12),
            frame::listColumn("单位", 5),
            named(d.qtyHeading, 8),
            frame::listColumn("已冲减数", 8),
            frame::listColumn("No", 4),
            named(d.orderHeading, 10),
            frame::listColumn("客户料号", 10),
            frame::listColumn("订单批号", 10),
            hidden("单价"),
            hidden("币别"),
            hidden("汇率"),
            hidden("折扣"),
            hidden("税项"),
            hidden("税率")};
}

QString plain(double value)
{
    return qe::numberText(value);
}

} // namespace

// The base is built before m_picker exists, so the columns are taken from the parameter. m_picker
// then keeps its own copy for the later searches.
InvoiceLinePicker::InvoiceLinePicker(const InvoicePickerDeclaration &declaration, QWidget *parent)
    : TickedLinePicker(declaration.formName, declaration.caption, declaration.filterLabel,
                       u"txtOrder"_s, columnsOf(declaration), parent),
      m_picker(declaration)
{
}

void InvoiceLinePicker::find(const QString &partnerNo, double filter)
{
    // Refills the derived class's list, which openLine reads by index; a failed query counts as 0
    // and leaves the picker empty.
    const int count = queryOpenLines(partnerNo, filter);
    qe::widgets::Grid &g = list();
    fillTicked(count, [&](int row) {
        // Grid rows start at 1 and the found lines at 0, so row 1 shows openLine(0).
        const qe::Record &line = openLine(row - 1);
        const auto value = [&](const QString &property) { return qe::getProperty(line, property); };
        const QString itemNo = value(u"ItemNo"_s).toString();
        // For an item missing from the master the name, specification and unit are not written,
        // yet the line stays in the list with its number.
        if (const auto item = engapp::findItem(itemNo)) {
            g.setText(row, NameCol, item->ItemName);
            g.setText(row, DescCol, item->ItemDesc);
            g.setText(row, UnitCol, item->Unit);
        }
        // A batch number of 0 means the line has none, and it shows as blank rather than 0.
        const double batch = value(u"ProdNo"_s).toDouble();
        const std::pair<int, QString> cells[] = {
            {SourceCol, plain(value(u"BaseCode"_s).toDouble())},
            {ItemCol, itemNo},
            {QtyCol, plain(value(m_picker.qtyProperty).toDouble())},
            {OffsetCol, plain(value(u"BkQty"_s).toDouble())},
            {LineCol, value(u"No"_s).toString()},
            {OrderCol, value(m_picker.orderProperty).toString()},
            {PartnerItemCol, value(m_picker.partnerItemProperty).toString()},
            {ProdNoCol, batch == 0 ? QString() : plain(batch)},
            {PriceCol, plain(value(u"Price"_s).toDouble())},
            {CurrencyCol, value(m_picker.currencyProperty).toString()},
            {RateCol, plain(value(u"Rate"_s).toDouble())},
            {DiscountCol, plain(value(u"DisPerRow"_s).toDouble())},
            {TaxSortCol, value(u"TaxSort"_s).toString()},
            {TaxCol, plain(value(u"Tax"_s).toDouble())}};
        for (const auto &[col, text] : cells)
            g.setText(row, col, text);
    });
}

void InvoiceLinePicker::take(int row)
{
    // Without an invoice window to receive it, the row is dropped silently.
    InvoiceWindow *invoice = noteAs<InvoiceWindow>();
    if (!invoice)
        return;
    const qe::widgets::Grid &g = list();
    // Keyed by invoice column. The quantity has no pair in invoiceColumns and is added after the
    // loop: 100 delivered with 30 offset puts 70 into the invoice's quantity column.
    QMap<int, QString> cells;
    for (const auto &[from, to] : invoiceColumns)
        cells.insert(to, g.text(row, from));
    // What is left to invoice: delivered or received less what returns and invoices offset.
    cells.insert(InvoiceCol::QtyCol, plain(frame::numericValue(g.text(row, QtyCol)) -
                                           frame::numericValue(g.text(row, OffsetCol))));
    invoice->appendPickedLine(cells);
}

} // namespace suiteinvoice
