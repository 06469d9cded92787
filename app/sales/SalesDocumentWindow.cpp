/*
 * Carries out the work the sales document windows share on the texts of their header fields and
 * grid cells: it turns them into numbers, dates and look-up keys, asks the rules classes and
 * writes the results back as text. The class keeps no data of its own, so a method sees what the
 * boxes show at that moment. The customer box is the key for the customer and item code look-ups.
 * A derived window supplies the column numbers; grid rows count from 1.
 */
#include "SalesDocumentWindow.h"

#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/Grid.h"
#include "rules/sales/Customers.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/system/clsBusSCurrency.h"

#include <QComboBox>
#include <QPushButton>

namespace salesapp {

using namespace Qt::StringLiterals;

QString plain(double value)
{
    return qe::numberText(value);
}

// The formats are tried in turn and the first valid date wins: 20240305 fails the three with
// separators and fits the fourth, while 2024-13-1 fits none and gives no date.
std::optional<QDate> typedDate(const QString &text)
{
    for (const QString &format : {u"yyyy-M-d"_s, u"yyyy/M/d"_s, u"yyyy.M.d"_s, u"yyyyMMdd"_s})
        if (const QDate d = QDate::fromString(text.trimmed(), format); d.isValid())
            return d;
    return std::nullopt;
}

std::optional<QDate> enteredDate(const QString &text)
{
    if (const std::optional<QDate> typed = typedDate(text))
        return typed;
    // The short form comes second, so a text that fits both readings is taken as year, month, day.
    return frame::shortDateValue(text.trimmed());
}

QString lineDate(const QString &boxText)
{
    const std::optional<qe::OleDate> day = frame::shownDateOf(boxText);
    return day ? day->toDate().toString(u"yyyy-MM-dd"_s) : boxText;
}

namespace {

// The customer box of both documents.
const QString CustNoField = u"txtCustNo"_s;

} // namespace

std::optional<core::clsBCustom> SalesDocumentWindow::typedCustomer() const
{
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField).trimmed();
    // The record serves as key and result: CustNo goes in, and the other fields count only when
    // the call returns 1.
    if (salesrules::clsBusBCustom().queryBCuctom(customer) != 1)
        return std::nullopt;
    return customer;
}

void SalesDocumentWindow::chooseCode(const QString &listField, const QString &code)
{
    // listField must name a combo box, as the cast result is used at once.
    auto *list = qobject_cast<QComboBox *>(field(listField));
    list->setCurrentIndex(qe::widgets::CodeNameCombo::findExact(*list, code));
}

void SalesDocumentWindow::recalcHeaderTotal()
{
    // The discount lowers the amount before tax and leaves freight and tax alone: 1000 before tax,
    // 5 percent discount, 20 freight and 130 tax give 950 + 20 + 130 = 1100.
    const auto value = [this](const QString &name) { return frame::numericValue(fieldText(name)); };
    setFieldText(u"txtTotal"_s,
                 plain(value(u"txtTotalBefore"_s) * (1 - value(u"txtDisCount"_s) / 100) +
                       value(u"txtgreight"_s) + value(u"txtTax"_s)));
}

void SalesDocumentWindow::showTotals(double beforeTax, double tax)
{
    setFieldText(u"txtTotalBefore"_s, plain(beforeTax));
    setFieldText(u"txtTax"_s, plain(tax));
    // Has to follow both writes, because the total is worked out from the texts in the boxes.
    recalcHeaderTotal();
}

QString SalesDocumentWindow::customerItemCode(const core::clsEItem &item) const
{
    suite::clsOscn partner;
    partner.CardCode = fieldText(CustNoField).trimmed();
    partner.CardType = u"C"_s;
    partner.ItemCode = item.ItemNo;
    suiterules::ClsBusOscn().QueryByID(partner);
    // The result of the query is not looked at; an empty CardItem is the sign that the customer
    // has no code of its own.
    return partner.CardItem.isEmpty() ? item.CItemNo : partner.CardItem;
}

QString SalesDocumentWindow::itemOfCustomerCode(const QString &custItem) const
{
    suite::clsOscn partner;
    partner.CardCode = fieldText(CustNoField).trimmed();
    partner.CardType = u"C"_s;
    // The reverse of customerItemCode: the customer's code is the key and ItemCode is the answer.
    partner.CardItem = custItem;
    suiterules::ClsBusOscn().QueryByCardItem(partner);
    return partner.ItemCode;
}

bool SalesDocumentWindow::checkCustomerHeader(const QString &termsField,
                                              const QString &termsMessage)
{
    // Ends the check at the first missing field, so the user gets one message at a time with the
    // cursor in the box concerned.
    const auto refuse = [this](const QString &name, const QString &message) {
        say(message);
        field(name)->setFocus();
        return false;
    };
    if (fieldText(CustNoField).trimmed().isEmpty())
        return refuse(CustNoField, u"客户代号不能为空，请填写完整！"_s);
    if (fieldText(u"cboSalerID"_s).trimmed().isEmpty())
        return refuse(u"cboSalerID"_s, u"业务员不能为空，请填写完整！"_s);
    if (fieldText(termsField).trimmed().isEmpty())
        return refuse(termsField, termsMessage);
    // A box that holds no date takes the server's day, read once for both, in the short form
    // the boxes show; one that holds a date keeps it as it stands, as shown or as typed.
    std::optional<qe::OleDate> today;
    for (const QString &name : {u"txtDueDate"_s, u"txtTaxDate"_s}) {
        if (frame::shownDateOf(fieldText(name)))
            continue;
        if (!today)
            today = shell::GetServerDate();
        setFieldText(name, frame::shortDateText(*today));
    }
    // Comes after the dates, so the date boxes may already have been filled in when this refuses.
    if (tablerName().trimmed().isEmpty()) {
        say(u"制表人不能为空，请填写完整！"_s);
        return false;
    }
    return true;
}

QList<shell::GrossProfitLine> SalesDocumentWindow::grossProfitLines() const
{
    const ProfitColumns c = profitColumns();
    QList<shell::GrossProfitLine> lines;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const auto value = [&](int col) { return frame::numericValue(grid().text(row, col)); };
        const QVariant key = grid().rowKey(row);
        // The values follow the member order of GrossProfitLine, so the two must change together.
        // Each grid row gives an entry, even an empty one, and the line number stays empty unless
        // the row keys are line numbers.
        lines.append({grid().text(row, c.item), grid().text(row, c.name), grid().text(row, c.desc),
                      value(c.price), value(c.discount), value(c.rate), value(c.quantity),
                      c.rowKeyIsLineNo && key.isValid() ? key.toString() : QString()});
    }
    return lines;
}

QPushButton *SalesDocumentWindow::addSalesmenButton()
{
    auto *button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(QStringLiteral("cmdBSaler"));
    button->setMaximumWidth(32);
    // The salesman field must exist by now, since the button is placed next to it.
    frame::placeBeside(*field(QStringLiteral("cboSalerID")), button);
    handle(button, &QPushButton::clicked, [](bool) {
        if (QWidget *salesmen =
                shell::WindowRegistry::instance().window(QStringLiteral("frmBSaler"))) {
            shell::WindowRegistry::showInFront(*salesmen);
        }
    });
    return button;
}

void SalesDocumentWindow::fillDown(int from, int keyCol, int secondCol)
{
    qe::widgets::Grid &g = grid();
    if (g.maxRows() < 2 || from < 1)
        return;
    const QString value = g.text(from, keyCol);
    const QString second =
        secondCol ? plain(frame::numericValue(g.text(from, secondCol))) : QString();
    // Filled cells are skipped but do not end the run: with A, B, empty, C, empty and from = 2,
    // rows 3 and 5 become B and row 4 keeps C. The second column is overwritten only in rows whose
    // key cell was empty.
    for (int row = from + 1; row <= g.maxRows(); ++row) {
        if (!g.text(row, keyCol).isEmpty())
            continue;
        g.setText(row, keyCol, value);
        if (secondCol)
            g.setText(row, secondCol, second);
    }
}

bool SalesDocumentWindow::takeCurrencyRate(int row, int currencyCol, int rateCol)
{
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    if (currencies.isEmpty())
        return false;
    qe::widgets::Grid &g = grid();
    // Only the table's code is trimmed, so the cell must hold the bare code. True is returned with
    // or without a match.
    for (const core::clsSCurrency &c : std::as_const(currencies))
        if (c.CurrencyID.trimmed() == g.text(row, currencyCol)) {
            g.setText(row, rateCol, plain(c.CurrencyExchangeRate));
            break;
        }
    return true;
}

} // namespace salesapp
