#pragma once

#include "app/frame/DocumentWindow.h"
#include "platform/runtime/OleDate.h"

namespace qe::db {
class Row;
}

class QCheckBox;
class QLabel;
class QPushButton;

namespace qe::widgets {
class DateEdit;
}

namespace ledgerapp {

// The number a new document of that day takes: the day's highest + 1, or the day's first
// (yyyymmdd001) when the day has none.
QString nextNumber(double highest, const QDate &day);

// Fills the lists every voucher-shaped document offers: the order types in cboSeries, the
// project codes in cboProject and in the line column projectCol, every currency in the line
// column currencyCol. Returns the local currency.
QString fillVoucherLists(frame::DocumentWindow &window, int projectCol, int currencyCol);

// How a voucher-shaped document keeps its edges as the window is resized: the lines 100
// twips inside the window's right edge, the tree 500 above its lower edge, and the lines with
// the rows under them (buttons, totals, sign-off) ending level with the tree, or this many
// twips below it where a button beside 添加明细 is taller than it.
frame::DocumentMargins voucherMargins(int belowTree = 0);

// Runs `changed` when the user picks or types a header date of a document being edited (the
// program's own writes into the picker run nothing); its errors are ignored.
void onDatePicked(frame::DocumentWindow &window, qe::widgets::DateEdit *box,
                  std::function<void()> changed);

// The stored line a grid row of a document shows, and how it goes.
struct NumberedLineDelete {
    QString lineTable;
    double transId = 0;
    QVariant shownNo; // the line number the row was shown with (the row's key)
    // Under the header's lock, before the lines are read: false refuses, after its message.
    std::function<bool()> mayChange;
    // Whether the stored line of the shown number is still the one the row shows.
    std::function<bool(const qe::db::Row &line)> isRowsLine;
    std::function<qint16()> deleteLine;
    std::function<qint16()> deleteHeader;
};

// Deletes the stored line a grid row shows, in one transaction: the document's lines are read
// under lock, and the line goes only while it still holds the number the row was shown with
// and is still the row's (another workstation may have deleted it, or an earlier line, since;
// then nothing is deleted and the result is LineChangedMeanwhile). The lines after it move up
// a number in lineTable, so the stored numbers stay the grid's rows, and the header goes with
// the last line. 1 deleted; 0 refused by mayChange or an error, after its message.
qint16 deleteNumberedLine(const NumberedLineDelete &line);
inline constexpr qint16 LineChangedMeanwhile = 3;
// What the clerk is told of a line delete that found its line changed meanwhile.
inline const char16_t *const LineChangedMeanwhileText =
    u"该明细已被其他用户删除或修改，本次没有删除，请查看现在的明细";

// The three documents laid out as journal entries.
enum class JournalKind { Entries, Vouchers, Templates };

// What differs between the journal entry, voucher and posting template windows.
struct JournalDeclaration {
    frame::DocumentDeclaration document;
    QString noLines;       // a new document saved without lines
    QString emptyAccount;  // the document check's message for a line without account
    QString questionTitle; // the save and delete questions' title
    QString headerTable;   // where the documents' headers are stored
    QString lineTable;     // and their lines, under the header's F_TransId
    JournalKind kind = JournalKind::Entries;
    // A save is refused when the transaction id or the number is empty; by default only when
    // both are.
    bool eachKeyRequired = false;
};

// A journal document (a posted journal entry, or a voucher waiting for posting) as the two
// journal windows keep it: a header over balanced debit and credit lines on postable
// accounts, in the local or a foreign currency, the documents of the latest months in a
// tree. New documents take the next transaction id and the posting day's next number; a
// save writes the header and all its lines in one transaction, and so does a delete.
class JournalWindow : public frame::DocumentWindow {
    Q_OBJECT
public:
    void AddClick() override;
    void SaveClick() override;
    void NullClick() override;
    void PrintClick() override;
    // A stored journal entry is never deleted; the voucher window deletes its vouchers.
    void DeleteClick() override {}

    // The header's own checks before the lines are checked; false after a message.
    virtual bool checkHeader() { return true; }
    // What the document check asks once the lines balance (a new template's unused code).
    virtual bool checkAfterBalance() { return true; }
    // The local totals under the lines as shown.
    QString debitTotal() const;
    QString creditTotal() const;
    // The transaction id of the shown document; 0 for none.
    double shownTransId() const;
    // Checks the lines as a whole (every line on an account, local amounts from amounts and
    // rates, debit equal to credit); false after its message.
    bool checkDocument();
    // Adds a line after the last one passed its own checks.
    void addLine() override;
    // The entry window's 汇兑损益: local amounts are typed, not worked out from the amounts.
    bool exchangeMode() const;
    QCheckBox *exchangeBox() const { return m_chkRate; }

protected:
    explicit JournalWindow(JournalDeclaration declaration, QWidget *parent = nullptr);

    // The steps on the window's own tables.
    struct Stored {
        double transId = 0;
        double number = 0;
    };
    virtual QList<Stored> monthsAndDocuments(QStringList &months) = 0;
    virtual bool showStored(double transId) = 0;
    // Whether a document of that transaction id is stored.
    virtual bool isStored(double transId) = 0;
    // Deletes the header of that transaction id while it has no lines, both read under lock:
    // 1 deleted; 2 kept, lines being stored under it meanwhile.
    virtual qint16 deleteStoredHeader(double transId) = 0;
    // The lines stored under that transaction id into the grid.
    virtual void showStoredLines(double transId) = 0;
    // The latest document (for a voucher window, the latest unposted one); 0 for none.
    virtual double latestTransId() = 0;
    virtual double highestTransId() = 0;
    virtual double highestNumber(qe::OleDate day) = 0;
    // Writes the shown header and lines in one transaction: added, or rewritten whole.
    virtual qint16 write(bool adding) = 0;
    // Rewrites the first `count` lines of the grid over the stored lines of those numbers of
    // that document, in one transaction; the header and the other lines stay as stored.
    virtual qint16 writeShownLines(double transId, int count) = 0;
    // Reads the first count lines as the grid shows them, each with its checks: false when one
    // is refused (with its message).
    virtual bool shownLinesRead(int count) = 0;
    // The active row leaves the grid and the totals are worked out again.
    void removeLine() override;

    void Form_Load() override;
    void treeClick() override;
    void fillMonthTree();
    // The header emptied: no list entry chosen, no template chosen, flags cleared.
    void clearHeader();
    // Whether a voucher shown gives up the template type and template its header was filled
    // from (a tree click, Cancel) or keeps them (the save shows the voucher it stored).
    enum class TemplateChoice { Cleared, Kept };
    // Shows the document of that transaction id with its totals; the browse state.
    void showDocument(double transId, TemplateChoice choice = TemplateChoice::Cleared);
    void showTotals();
    // No template type chosen and the template list emptied.
    void clearTemplateChoice();
    // The shown lines' empty amounts and cell kinds, and their totals.
    void dressShownLines();
    // Back to browsing after a save answered No: the header as it stands, the stored lines.
    void browseKeepingHeader();
    void showFlags(qint16 adjTran, qint16 aotoStorno);
    qint16 adjTran() const;
    qint16 aotoStorno() const;
    // The header's fields into the record; false when they cannot be read.
    bool readHeader(qe::Record &header);
    // A new document's id and number made free, inside the save's transaction: one another
    // workstation stored becomes the highest plus one, and the clerk is told.
    void takeFreeKeys(double &transId, double &number, qe::OleDate day);
    // The id and number a new document went under, into their boxes.
    void showKeys(double transId, double number);
    // Every line into its record after the line's save checks, and only when it carries an
    // amount; false at the first line refused.
    template <class Line> bool readJournalLines(QList<Line> &records, int count = -1)
    {
        records.resize(count < 0 ? lineCount() : std::min(count, lineCount()));
        for (int row = 1; row <= records.size(); ++row)
            if (!lineRead(row, records[row - 1]))
                return false;
        return true;
    }
    // The id and number the save writes under are given, as the declaration asks; refused with
    // its message otherwise (the one before new lines, or the one before a rewrite only).
    bool keysGiven(bool newLines);
    const JournalDeclaration &journal() const { return m_journal; }
    // The column of a line's account or partner ("总帐科目/业务伙伴").
    int partnerColumn() const { return m_col.contra; }
    // The column of the account a line posts to ("科目代码").
    int accountColumn() const { return m_col.account; }
    QPushButton *m_post = nullptr; // the voucher window's 过帐
    bool m_lineScope = false;      // Delete acts on the active line, not the whole document
    int m_shownLines = 0;          // the stored lines of the shown document
    double m_shownId = 0;          // the transaction id of the shown stored document

private:
    // A line's save checks and its record: a voucher's or template's amounts are asked for
    // right after its account or partner, an entry's after every cell.
    bool lineRead(int row, qe::Record &line);
    // A line without a debit and a credit is refused, both its amount cells emptied.
    bool amountGiven(int row);
    void afterLineChange(int row, int col);
    // The line's local amounts from its amounts and rate.
    void workOutLocalAmounts(int row);
    // A chosen currency takes its rate; the first currency and rate (a template's first memo
    // and reference) go to every line.
    void currencyChosen(int row);
    // A click into an amount cell of a line without amount proposes the balancing amount.
    void amountClicked(int col, int row);
    // A shown line: its account cell takes typing only on a partner line, its amount cells
    // (outside exchange mode) only on the side that carries an amount.
    void setShownLineKinds(int row);
    void setAccountKind(int row);
    // A line filled from a template: the account cell as on a shown line, and the foreign
    // amount cells only on the side that carries an amount, in every mode.
    void setLineKinds(int row);
    void pickerKey(int key, Qt::KeyboardModifiers shift);
    // Which amounts of a line are typed: the local ones in exchange mode, else the others.
    void lockAmounts(int row);
    void exchangeModeClicked();
    // The exchange mode's account rules: a profit-and-loss line in the local currency, any
    // other in the foreign currency its account was posted in; false after its message.
    bool checkExchangeAccounts();
    // A new posting date numbers the document in that day's sequence; every line takes the
    // new date of its column.
    void dateEdited(const QString &field, int col);
    // The template type lists the templates' codes; a chosen template fills the header's texts
    // and replaces the lines with its own.
    void templateTypeChosen();
    void fillFromTemplate();
    void backToBrowsing(double transId, TemplateChoice choice = TemplateChoice::Cleared);
    struct Columns {
        int memo, contra, name, account, fcDebit, fcCredit, currency, rate, debit, credit, ref1,
            ref2, refDate, dueDate, taxDate, project;
    };
    Columns m_col{};
    QString m_localCurrency;
    QHash<QString, double> m_transIds; // the tree's documents, number to transaction id
    JournalDeclaration m_journal;
    QLabel *m_debit;
    QLabel *m_credit;
    QCheckBox *m_adjTran;
    QCheckBox *m_aotoStorno;
    QCheckBox *m_chkRate = nullptr;
};

} // namespace ledgerapp
