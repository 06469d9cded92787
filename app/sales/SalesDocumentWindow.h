#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/shell/GrossProfit.h"
#include "records/core/EngRecords.h"
#include "records/core/SalesRecords.h"

#include <QDate>
#include <QString>

#include <optional>

class QPushButton;

namespace salesapp {

// A number as the sales documents write it into a field or cell: up to 15 significant digits,
// no trailing zeros.
QString plain(double value);

// A date typed in a header field or a cell: yyyy-M-d, yyyy/M/d, yyyy.M.d or yyyyMMdd.
std::optional<QDate> typedDate(const QString &text);
// A date typed so, or in the workstation's short form.
std::optional<QDate> enteredDate(const QString &text);

// A header date box's day as the lines write their dates (yyyy-MM-dd), whether the box shows
// it in the workstation's short form or as typed, so that a line's date compares with it by
// day; a text that is no date as it stands.
QString lineDate(const QString &boxText);

// Where a sales document's lines hold what its gross profit reads.
struct ProfitColumns {
    int item, name, desc, price, discount, rate, quantity;
    // The grid's row keys are the stored line numbers (F_No) the rows show.
    bool rowKeyIsLineNo = false;
};

// What the customer's documents (the order and the quotation) share: the header total, the
// customer's own code of an item, the header's required fields and the lines the gross-profit
// view reads.
class SalesDocumentWindow : public frame::DocumentWindow, public shell::GrossProfitSource {
    Q_OBJECT
public:
    bool isEditing() const override { return windowMode() != frame::WindowMode::Viewing; }
    QList<shell::GrossProfitLine> grossProfitLines() const override;

protected:
    using DocumentWindow::DocumentWindow;

    // The line columns the gross profit reads.
    virtual ProfitColumns profitColumns() const = 0;

    // The customer whose number the customer box holds; none for a number the table lacks.
    std::optional<core::clsBCustom> typedCustomer() const;

    // Chooses the entry of a code list whose code is exactly the given one; none without one.
    void chooseCode(const QString &listField, const QString &code);

    // The total: before tax less the discount percentage, plus freight and tax.
    void recalcHeaderTotal();
    // Shows the lines' amount before tax and their tax (home currency), then the total.
    void showTotals(double beforeTax, double tax);

    // The customer's own code of the item, else the item's general customer code.
    QString customerItemCode(const core::clsEItem &item) const;
    // The item the customer knows by its own code; empty for a code the customer has not.
    QString itemOfCustomerCode(const QString &custItem) const;

    // The button "..." beside the salesman list that shows the salesmen's window, modeless
    // and in front; the list is not read again.
    QPushButton *addSalesmenButton();

    // The changed line's value of a column (and the number of a second column beside it) goes
    // into every line below it whose cell is empty; the changed line is the source also when
    // the cursor has already left it for another row.
    void fillDown(int from, int keyCol, int secondCol = 0);
    // A line's changed currency takes its rate from the first currency of the currency table
    // with that code (a code the table lacks leaves the rate as it is); false when the table
    // holds no currency at all, which ends the change there.
    bool takeCurrencyRate(int row, int currencyCol, int rateCol);

    // The header a save needs: customer, salesman and terms (each says its message and takes
    // the focus), the due and tax dates (today for one not typed as a date) and the tabler.
    bool checkCustomerHeader(const QString &termsField, const QString &termsMessage);
};

} // namespace salesapp
