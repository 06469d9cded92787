#pragma once

#include "InvoiceDeclaration.h"

#include "app/frame/DocumentWindow.h"
#include "app/shell/Session.h"
#include "platform/runtime/OleDate.h"
#include "platform/widgets/Grid.h"

namespace suiteinvoice {

// A partner's defaults for a new invoice, as its master row holds them.
struct Partner {
    QString name;
    QString terms;
    QString staff;
    QString contact;
    QString currency;
    QStringList addresses;
    int payMonth = 0;
    int payDay = 0;
};

// The invoice window: the month tree of the last twelve months within the user's partner
// rights, the header and the lines with their amounts. A stored invoice is final: only Add,
// Save, Cancel and Exit are offered, and a shown invoice can make its journal voucher. The save
// checks every line, asks once, and writes the header, its lines and their stock cost in one
// transaction, so an invoice is whole or absent.
class InvoiceWindow : public frame::DocumentWindow {
    Q_OBJECT
public:
    void AddClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override {}
    void PrintClick() override {}

    // The journal voucher of the shown invoice.
    void cmdjrnl_Click();
    // The picker of the partner's deliveries or stock-ins not yet invoiced.
    void cmdbydn_Click();

    // A line a picker copies from a delivery or stock-in, by invoice column.
    void appendPickedLine(const QMap<int, QString> &cells);

    // The line amounts and the invoice's totals from the lines as they stand.
    void RecalcInvoiceAmounts();

protected:
    InvoiceWindow(const InvoiceDeclaration &declaration, QWidget *parent);

    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

    const InvoiceDeclaration &invoice() const { return m_invoice; }
    QString userId() const { return shell::Session::current().userId; }
    double shownNumber() const;

    // The partner side.
    virtual std::optional<Partner> readPartner(const QString &number) = 0;
    virtual QStringList staffEntries() = 0;
    virtual void openPartnerFinder(QLineEdit &box) = 0;
    virtual void openStaffWindow() = 0;

    // The window's own tables.
    virtual void fillMonthTree() = 0;
    // The invoice of that number into the header; false when none.
    virtual bool showHeader(double number) = 0;
    virtual void loadLines(double number) = 0;
    virtual double highestOfDay(const qe::OleDate &day) = 0;
    // Inside the save transaction: the header and each row as its line; 1 done.
    virtual qint16 writeInvoice(double number) = 0;
    // Removes a stored invoice that has no lines; 1 done.
    virtual qint16 deleteInvoice(double number) = 0;

    // The header's fields as the header record stores them.
    void readHeader(qe::Record &header);
    // Shows a stored header: the fields, then the staff list by its key.
    void showHeaderRecord(const qe::Record &header);
    // The checks a row passes before it is stored; false after the refusal.
    bool checkRow(int row);
    // A row as its line record after its checks; false after the refusal.
    bool GridRowToLineRecord(int row, qe::Record &line);
    // The item's name, specification and unit under a stored line, its stored name first.
    void completeLoadedRow(int row);
    // The stock cost of each stored line, inside the save (the A/R window).
    virtual void captureStockCost(double) {}

private:
    // The partner number box's text without the spaces around it.
    QString partnerNumber() const;
    void fillLists();
    double newestInTree() const;
    void showNewest();
    void finishEntry(double number);
    void partnerChanged();
    void LoadPartner();
    void ApplyPartnerTerms();
    void termsChosen();
    void cellAccepted(int row, int col);
    void itemAccepted(int row);
    void partnerItemAccepted(int row);
    // The chosen currency's rate, spread while the line stands alone; false when no
    // currency is kept at all, which ends the change.
    bool currencyAccepted(int row);
    void pickItems(int row);
    void setPartnerItem(int row, const QString &itemCustNo);
    void ClearCellAndFocus(int row, int col);
    bool headerComplete();
    void FillHeaderNumber();
    // A new invoice's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);

    InvoiceDeclaration m_invoice;
    QAction *m_finder = nullptr;
    QString m_localCurrency; // the national currency
    // What the partner's master row gives new lines.
    QString m_partnerCurrency;
    double m_partnerRate = 0;
    qint16 m_numberFromMax = 0;

protected:
    qint16 numberFromMax() const { return m_numberFromMax; }
};

// The window on its tables: Rules and Header for the header, LineRules and Line for its lines.
template <class Rules, class Header, class LineRules, class Line>
class InvoiceWindowOf : public InvoiceWindow {
public:
    using LineQuery = qint16 (LineRules::*)(double, QList<Line> &);
    InvoiceWindowOf(const InvoiceDeclaration &declaration, double Header::*number,
                    LineQuery queryLines, QWidget *parent)
        : InvoiceWindow(declaration, parent), m_number(number), m_queryLines(queryLines)
    {
    }

protected:
    void Form_Load() override
    {
        limitToTables(invoice().headerTable, Header::staticType(), invoice().lineTable,
                      Line::staticType());
        InvoiceWindow::Form_Load();
    }
    void fillMonthTree() override
    {
        Rules rules;
        QString user = userId();
        QList<Header> months;
        rules.QueryLasted12month(months, user);
        QStringList keys;
        for (const Header &month : std::as_const(months))
            keys.append(digits(month.*m_number));
        loadMonthTree(keys, [&](const QString &month) {
            QList<Header> invoices;
            rules.QueryMonthItem(invoices, month.toDouble(), user);
            QStringList numbers;
            for (const Header &h : std::as_const(invoices))
                numbers.append(digits(h.*m_number));
            return numbers;
        });
    }
    bool showHeader(double number) override
    {
        Header h;
        h.*m_number = number;
        if (Rules().GetItemByDocNo(h) != 1)
            return false;
        showHeaderRecord(h);
        return true;
    }
    void loadLines(double number) override
    {
        QList<Line> stored;
        (LineRules().*m_queryLines)(number, stored);
        // The line number is the row's place: rows in line order.
        std::sort(stored.begin(), stored.end(),
                  [](const Line &a, const Line &b) { return a.No.toInt() < b.No.toInt(); });
        showLines(stored);
        for (int row = 1; row <= stored.size(); ++row)
            completeLoadedRow(row);
    }
    double highestOfDay(const qe::OleDate &day) override
    {
        Header h;
        qe::OleDate d = day;
        return Rules().GetMaxNo(h, d) == 1 ? h.*m_number : 0;
    }
    qint16 writeInvoice(double number) override
    {
        Header h;
        readHeader(h);
        h.*m_number = number;
        if (Rules().AddRecord(h, invoice().headerTable, numberFromMax()) != 1)
            return 0;
        LineRules lineRules;
        for (int row = 1; row <= grid().maxRows(); ++row) {
            Line line;
            if (!GridRowToLineRecord(row, line))
                return 0;
            qe::putProperty(line, invoice().numberProperty, number);
            if (lineRules.AddRecord(line) != 1)
                return 0;
        }
        captureStockCost(number);
        return 1;
    }
    qint16 deleteInvoice(double number) override
    {
        Header h;
        h.*m_number = number;
        return Rules().DeleteRecord(h, invoice().headerTable);
    }

private:
    double Header::*m_number;
    LineQuery m_queryLines;
};

} // namespace suiteinvoice
