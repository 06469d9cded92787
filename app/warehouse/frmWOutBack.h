#pragma once

#include "CustomerStockNoteWindow.h"
#include "SerialCapture.h"
#include "app/frame/PrintParameterWindow.h"

#include <QVector>

class QPushButton;

namespace stockapp {

// A shipped line as the return-from-shipping picker hands it to a new return note.
struct ShippedLineToReturn {
    QString prodNo, outNo, itemNo, itemName, itemDesc, unit;
    QString qty;    // empty where nothing is left to return
    QString lineNo; // the shipping line, for a line without a batch
};

// "仓库—出货退回单": what a customer sent back against lines shipped to him: per order batch and
// shipping note, the returned quantity back into stock at a place. The notes of the last
// twelve months are listed by month; a line is held to an order requirement of the note's
// customer, a shipping note that shipped its batch and what that note may still take back. A
// save writes the header, every line with its posting (stock, order balances, the customer's
// statement), the day counter, the serials and batches that came back and each new line's
// stock cost in one transaction.
class frmWOutBack : public CustomerStockNoteWindow {
    Q_OBJECT
public:
    enum Col { ProdNo = 1, OutNo, ItemNo, ItemName, ItemDesc, Unit, Place, Qty, Remark, BaseLine };

    explicit frmWOutBack(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void PrintClick() override;

    // The return-from-shipping picker's step on the lines of the note being added.
    void appendShippedLine(const ShippedLineToReturn &line);
    // The serials and batches captured for the lines of the note being added.
    QList<suite::clsOibt> &picks() { return m_capture.picks(); }

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;

private:
    void LoadTree();
    // Cancel's and a delete's showNewestNote: the customer's name from the customer master.
    void showNewestNamedByMaster(const QString &emptyText);
    void LoadLines();
    void gridChange(int row, int col);
    bool CheckOrderBatch(int row);
    bool CheckOutNo(int row);
    // Two rows name one shipped line: the same batch, shipping note and shipping line.
    bool sameShippedLine(int a, int b) const;
    bool CheckDuplicateOutLine(int row, int col);
    bool CheckDuplicateLine(int row, int col);
    bool CheckReturnableQty(int row);
    bool ReadLineRow(int row, core::clsWOutBacki &line);
    void ClearAndFocusCell(int row, int col);
    void FillHeaderRecord(core::clsWOutBackh &note, double number);
    qint16 writeNote(core::clsWOutBackh &note, QList<core::clsWOutBacki> &lines);
    void deleteNote();
    void deleteCurrentLine();
    // After the note's header went: its node leaves the tree, with its month's node when the
    // month keeps no note the user may see (the other nodes stay as the user opened them), and
    // the newest note is shown.
    void dropDeletedNote(const QString &number);

    qint16 m_counterRowFound = 0;
    int m_storedRows = 0;
    // The stored lines as the grid was filled with them, row 1 first: what a modify writes over.
    QList<core::clsWOutBacki> m_shownLines;
    QVector<int> m_changed;
    bool m_lineDelete = false;
    QPushButton *m_byOut = nullptr;
    SerialCapture<suite::clsOibt> m_capture;
};

// "出货退货单": the sales return notes of a period, for a range of customers.
class FrmQueryWoutback : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWoutback(QWidget *parent = nullptr);
};

} // namespace stockapp
