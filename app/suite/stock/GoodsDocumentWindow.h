#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/ItemPicker.h"
#include "app/shell/SharedProcedures.h"
#include "app/warehouse/SerialCapture.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/OleDate.h"
#include "platform/widgets/Grid.h"
#include "records/suite/SuiteCostRecords.h"

// The suite's goods receipts and goods issues: stock moved in or out outside purchasing and
// sales, one document a header with its numbered lines.
namespace suitestock {

// What a goods document window is besides its tables: names, texts and where its movements
// go.
struct GoodsDocumentDeclaration {
    QString formName; // frmAOIGE
    QString kind;     // 其他出库: caption, tree texts and messages
    QString logCode;  // the usage-log right code
    QString treeName;
    QString gridName;
    QString toolbarName;
    QString headerTable; // t_OIGE
    QString lineTable;   // t_ige1
    int direction = 0;   // +1 goods come in, -1 goods go out
    // A transfer: each line moves its goods from its place to a second place (column 18),
    // the remark moves to column 19 and the header names the partner on a page of its own.
    bool transfer = false;
    // A cost revaluation: lines name an item at a place that holds it, with its old and new
    // stock price; the header has a reference and a posting date instead of a partner.
    bool revaluation = false;
    // The save asks its question before the lines' own checks and the header step, and No
    // leaves the edit for the stored lines of the shown number; by default the lines are
    // checked first and No keeps the edit.
    bool asksBeforeLineChecks = false;
    // A currency chosen on a line goes down the lines that hold none also when no currency
    // can be read for its rate (the goods issue); by default it then goes nowhere.
    bool currencySpreadsWhenNoneRead = false;
    frame::ItemPicker::Offer offer = frame::ItemPicker::Offer::StockItems;
    // The column the cursor goes to on the clicked line once the item finder has shown an
    // item there or below: the quantity's by default.
    int finderCursorColumn = 6;
    // The window's controls in its Tab order, which Enter follows where it moves on (the
    // document window's tabOrder); empty: the order they are laid out in.
    QStringList tabOrder;
    // When the header locks and what a tree click changes, as the document window declares.
    frame::HeaderLocking headerLocking = frame::HeaderLocking::InViewing;
    bool treeClickKeepsForm = false;
};

// The lines of a document that bring goods into places, gathered per item and place (the
// item number in any letter case names one stock row). A document's lines are all posted
// before they are costed, so a place's stock already holds every line that brings the item
// there: those lines arrive as one receipt, each quantity valued at its own price, and the
// place averages it once.
class StockArrivals {
public:
    void add(const QString &itemNo, const QString &placeId, double quantity, double price);
    // Folds each receipt into its place's moving average in that currency; true when every
    // place took its receipt. It stops at the first that did not, an error or a place keeping
    // its stock in another currency (the data layer told either), which refuses the whole
    // document, whose stock would otherwise be raised without its cost.
    bool fold(const QString &currency);
    // Folds now the receipt gathered so far for the item at the place, if any, so a later line
    // leaving that place goes at the price the earlier lines' arrival gave it; later lines
    // arriving there form a receipt of their own. False as fold() gives it.
    bool foldAt(const QString &itemNo, const QString &placeId, const QString &currency);

private:
    struct Receipt {
        suite::clsMrv1 stock;
        double value = 0;
    };
    QList<Receipt>::iterator receiptOf(const QString &itemNo, const QString &placeId);
    static bool foldOne(Receipt &receipt, const QString &currency);

    QList<Receipt> m_receipts;
};

// The goods document window: the month tree, the header (unit code, order type, reference,
// remark, number and date, which Add fills) and the lines of items, quantities and places,
// with their currency and price. A stored document is final: only Add, Save, Cancel and Exit
// are ever offered. The save checks every line, asks once, and then writes the header, its
// lines with their stock, the serial and batch picks and the lines' stock cost in one
// transaction, so a document is whole or absent.
class GoodsDocumentWindow : public frame::DocumentWindow {
    Q_OBJECT
public:
    void AddClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override {}
    void PrintClick() override {}

    // The proposed number: the day's highest plus one, else the date's digits and 001.
    double proposedNumber() const { return m_proposed; }
    // The picker of serials and batches for the document's lines.
    void openSerialPicker();

protected:
    GoodsDocumentWindow(const GoodsDocumentDeclaration &declaration, QWidget *parent);

    void Form_Load() override;
    void treeClick() override;

    const GoodsDocumentDeclaration &goods() const { return m_goods; }

    // The steps on the window's own tables.
    virtual void fillMonthTree() = 0;
    // The newest document (0) or that of the number into the header; false when none.
    virtual bool showHeader(double number) = 0;
    // The stored lines of the document (rows in line order).
    virtual void loadLines(double number) = 0;
    // Deletes the header of that number while it still has no lines: 1 when deleted, 2 when
    // it has lines by now.
    virtual qint16 deleteHeader(double number) = 0;
    // The day's highest number of the date (0 when none).
    virtual double highestOfDay(const qe::OleDate &day) = 0;
    // Inside the save transaction: the header, then each grid row as its line; 1 done.
    virtual qint16 writeDocument(double &number, const QList<QVariantMap> &rows) = 0;
    // Before anything is written, after the row's item and quantity: its places, and the
    // stock the row takes out; false after the message.
    virtual bool checkRowPlaces(int row);
    // The refusal of a row whose place can't give what the row takes out.
    static QString placeShortOf(int row);
    // Inside the save transaction, after the lines: each line's stock cost; 2 ends the save.
    virtual qint16 writeCosts(double number) = 0;
    // The serial and batch capture of the document.
    virtual bool checkPicks(const QString &number) = 0;
    virtual qint16 savePicks(double number) = 0;
    virtual void clearPicks() = 0;
    virtual void pickFor(const frame::SerialPickDocument &document, const QString &number) = 0;

    // One stored line into its row: the item as the item master has it, the stored name
    // over the master's, the place by its name.
    virtual void showLine(int row, const qe::Record &line);
    // A row's values by property as the line stores them, after the row's checks; none after
    // a refusal, which is told with the cursor on the cell.
    virtual std::optional<QVariantMap> CheckLine(int row);
    // Every row before the question: item, quantity above 0, places; false after a message.
    virtual bool checkLinesBeforeSave();
    // The header holds what a save needs; false after the message.
    virtual bool headerComplete();
    // A typed cell that passed its declared checks.
    virtual void cellAccepted(int row, int col);
    // A row whose item the item finder's return has just shown: the window's own step for it.
    virtual void pickedItemShown(int /*row*/) {}
    // The national currency (the last flagged), empty when none is.
    QString localCurrency() const { return m_localCurrency; }
    // The number the header holds (plain digits).
    double shownNumber() const;
    // The header's fields as the header record stores them.
    void readHeader(qe::Record &header);
    // Empties a cell and puts the cursor there.
    void ClearCell(int row, int col);

private:
    QString placeShortage();
    void fillLists();
    void showNewest();
    void showDocument(double number);
    // The checks every line must pass before the question: item, quantity above 0, place.
    // The number to store: the one shown, or today's highest plus one when that is taken.
    void FillHeaderNumber();
    // A new document's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);
    void currencyChosen(int row);
    void pickItems(int row);
    // The rows from row on, once the item finder has written their items.
    void showPickedItems(int row);
    // The partner's name, contact, address and salesman from the customer master.
    void partnerLeft();

    GoodsDocumentDeclaration m_goods;
    QString m_localCurrency;
    QHash<QString, QString> m_rates;
    double m_proposed = 0;
    qint16 m_numberFromMax = 0;

protected:
    qint16 numberFromMax() const { return m_numberFromMax; }
    // Where the serial capture reads the lines of a goods document.
    static stockapp::SerialCaptureDeclaration captureOf(const GoodsDocumentDeclaration &d);
};

// The window on its tables: Rules and Header for the header, LineRules and Line for the
// lines, Pick the serial movement the document makes.
template <class Rules, class Header, class LineRules, class Line, class Pick>
class GoodsDocumentWindowOf : public GoodsDocumentWindow {
public:
    using LineQuery = qint16 (LineRules::*)(double, QList<Line> &);
    GoodsDocumentWindowOf(const GoodsDocumentDeclaration &declaration, LineQuery queryLines,
                          QWidget *parent)
        : GoodsDocumentWindow(declaration, parent), m_queryLines(queryLines),
          m_capture(grid(), captureOf(declaration))
    {
    }

protected:
    void Form_Load() override
    {
        limitToTables(goods().headerTable, Header::staticType(), goods().lineTable,
                      Line::staticType());
        GoodsDocumentWindow::Form_Load();
    }
    void fillMonthTree() override { loadMonthTreeOf<Rules, Header>(&Header::DocNo); }
    bool showHeader(double number) override
    {
        Header h;
        h.DocNo = number;
        Rules rules;
        if ((number == 0 ? rules.GetLastestItem(h) : rules.GetItemByDocNo(h)) != 1)
            return false;
        header().show(h);
        return true;
    }
    void loadLines(double number) override
    {
        QList<Line> stored;
        (LineRules().*m_queryLines)(number, stored);
        grid().setMaxRows(0);
        grid().setMaxRows(int(stored.size()));
        for (int row = 1; row <= stored.size(); ++row)
            showLine(row, stored[row - 1]);
    }
    double highestOfDay(const qe::OleDate &day) override
    {
        Header h;
        qe::OleDate d = day;
        return Rules().GetMaxNo(h, d) == 1 ? h.DocNo : 0;
    }
    // Lines another workstation stores under the header meanwhile keep it: it goes only while
    // it still has none, looked at again under lock.
    qint16 deleteHeader(double number) override
    {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (!shell::StoredWithoutLinesNow(goods().headerTable, goods().lineTable,
                                              QStringLiteral("F_DocNo"), number))
                return 2;
            Header h;
            h.DocNo = number;
            return Rules().DeleteRecord(h, goods().headerTable);
        });
    }
    qint16 writeDocument(double &number, const QList<QVariantMap> &rows) override
    {
        Header h;
        readHeader(h);
        h.DocNo = number;
        if (Rules().AddRecord(h, goods().headerTable, numberFromMax()) != 1)
            return 0;
        LineRules lineRules;
        for (const QVariantMap &row : rows) {
            Line line;
            for (auto [property, value] : row.asKeyValueRange())
                qe::putProperty(line, property, value);
            line.DocNo = number;
            if (lineRules.AddRecord(line) != 1)
                return 0;
        }
        return 1;
    }
    bool checkPicks(const QString &number) override { return m_capture.checkPicks(number); }
    qint16 savePicks(double number) override { return m_capture.savePicks(number); }
    void clearPicks() override { m_capture.clear(); }
    void pickFor(const frame::SerialPickDocument &document, const QString &number) override
    {
        m_capture.openPicker(*this, document, number);
    }

private:
    LineQuery m_queryLines;
    stockapp::SerialCapture<Pick> m_capture;
};

} // namespace suitestock
