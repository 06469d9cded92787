/*
 * Shows a supplier's price quotations and copies the currency and price of the chosen one into a
 * line of the caller's order grid. fillFor must run first: it remembers the grid and the line, and
 * loads the quotations. pickActiveRow then writes straight into that grid instead of returning a
 * pick.
 */
#include "frmGetcurrencyAndPrice.h"

#include "platform/widgets/Grid.h"
#include "rules/purchasing/Quotations.h"
#include "rules/system/clsBusSCurrency.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace commonapp {

using frame::listColumn;

namespace {

// Counted from 1 in the order of the headers passed to PickerWindow; the two constants below are
// columns of the caller's grid, not of this list.
enum Column { PriceNoCol = 1, SupplierCol, ItemCol, CurrencyCol, PriceCol, StartCol, EndCol };
// The outsourcing order line's currency and processing price.
constexpr int lineCurrencyCol = 8;
constexpr int linePriceCol = 9;

} // namespace

frmGetcurrencyAndPrice::frmGetcurrencyAndPrice(QWidget *parent)
    : PickerWindow(QStringLiteral("frmGetcurrencyAndPrice"), QStringLiteral("厂商报价明细"),
                   QStringLiteral("grdCItemPrice"),
                   {listColumn("报价单号", 12), listColumn("厂商代号", 10),
                    listColumn("物料编号", 14), listColumn("币别", 6), listColumn("单价", 9),
                    listColumn("启用日期", 11), listColumn("终止日期", 11)},
                   {.greyRows = true}, parent),
      framgetprice(new QGroupBox(QStringLiteral("厂商报价明细")))
{
    framgetprice->setObjectName(QStringLiteral("framgetprice"));
    auto *inside = new QVBoxLayout(framgetprice);
    inside->addWidget(&list());
    auto *cmdConfirm = new QPushButton(QStringLiteral("确定"));
    cmdConfirm->setObjectName(QStringLiteral("cmdConfirm"));
    auto *cmdConcel = new QPushButton(QStringLiteral("取消"));
    cmdConcel->setObjectName(QStringLiteral("cmdConcel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConfirm);
    buttons->addWidget(cmdConcel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(framgetprice, 1);
    layout->addLayout(buttons);
    resize(680, 360);
    handle(cmdConfirm, &QPushButton::clicked, [this](bool) { pickActiveRow(); });
    handle(cmdConcel, &QPushButton::clicked, [this](bool) { cancel(); });
}

// Sets the target line and the title before any early return, so they match the latest call even
// when no quotation is listed.
void frmGetcurrencyAndPrice::fillFor(qe::widgets::Grid &orderLines, int varRow,
                                     const QString &supplierNo, const QString &supplierName,
                                     const QString &itemNo)
{
    // Only the address and the row number are kept. The grid must outlive the choice, and the line
    // must keep its position until then.
    m_orderLines = &orderLines;
    m_varRow = varRow;
    framgetprice->setTitle(supplierName + QStringLiteral("_物料报价明细"));
    list().setMaxRows(0);
    // Without a supplier the list stays empty, and confirming then just closes the window.
    if (supplierNo.isEmpty())
        return;
    purchstore::CItemPriceFilter filter{.ProviderNo = supplierNo};
    // Without an item number the filter names the supplier alone, so quotations for its other
    // items are listed too.
    if (!itemNo.isEmpty())
        filter.ItemNo = itemNo;
    QList<core::clsCItemPrice> prices;
    if (purchrules::clsBusCItemPrice().GetCurrencyAndPrice(prices, filter) != 1)
        return;
    sysrules::clsBusSCurrency currencies;
    list().setMaxRows(int(prices.size()));
    for (int row = 1; row <= prices.size(); ++row) {
        const core::clsCItemPrice &p = prices[row - 1];
        core::clsSCurrency currency;
        currency.CurrencyID = p.CurrencyID;
        list().setValue(row, PriceNoCol, p.PriceNo);
        list().setText(row, SupplierCol, p.ProviderNo);
        list().setText(row, ItemCol, p.ItemNo);
        // The currency is looked up for each row. If the lookup does not return 1, the quotation's
        // own currency ID is shown, so the cell does not depend on a currency record being found.
        list().setText(row, CurrencyCol,
                       currencies.QueryByID(currency) == 1 ? currency.CurrencyID : p.CurrencyID);
        list().setValue(row, PriceCol, p.Price);
        list().setValue(row, StartCol, p.StartDate.toDate());
        list().setValue(row, EndCol, p.EndDate.toDate());
    }
}

// Empty because the choice fills two cells of a grid line, which pickActiveRow does itself.
frame::Pick frmGetcurrencyAndPrice::chosenRow() const
{
    return {};
}

void frmGetcurrencyAndPrice::pickActiveRow()
{
    // The cells' texts as shown go into the line's currency and price; nothing else changes.
    const int row = std::max(list().activeRow(), 1);
    if (list().maxRows() >= 1 && m_orderLines) {
        m_orderLines->setText(m_varRow, lineCurrencyCol, list().text(row, CurrencyCol));
        m_orderLines->setText(m_varRow, linePriceCol, list().text(row, PriceCol));
    }
    // Closes in either case, also when there was nothing to copy.
    close();
}

} // namespace commonapp
