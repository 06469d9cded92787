#pragma once

#include "CustomerStockNoteWindow.h"
#include "SerialCapture.h"
#include "app/frame/PrintParameterWindow.h"
#include "app/shell/GrossProfit.h"
#include "records/core/StockRecords.h"
#include "records/suite/SuiteSerialRecords.h"

#include <QMap>
#include <QVector>

class QPushButton;

namespace stockapp {

// A sales-order line as the ship-by-order picker hands it to a new note.
struct OrderLineToShip {
    QString prodNo; // empty: the sales-order line has no order batch
    QString itemNo, itemName, itemDesc, unit, custOrderNo, custItemNo;
    double outQty = 0;
    double spare = 0;
    QString orderNo, lineNo;
};

// "仓库—出货单": what was shipped to a customer, per order batch (or sales-order line) and
// place, with shipped and spare quantities. The notes of the last twelve months are listed in
// a tree by month; the lines are checked cell by cell against the order requirement, the open
// balance, the spare still owed and the place's stock. A save writes the header, every line
// with its posting (stock, order balances, the customer's statement and the freight), the day
// counter, the serial picks and each line's stock cost in one transaction, whole or not at all.
// Its lines' gross profit takes each line's price from its sales-order line and, while the note
// is edited, the cost from the stock at the line's place.
class frmWOut : public CustomerStockNoteWindow,
                public frame::ShownDocument,
                public shell::GrossProfitSource {
    Q_OBJECT
public:
    enum Col {
        ProdNo = 1,
        ItemNo,
        ItemName,
        ItemDesc,
        Unit,
        COrderNo,
        CItemNo,
        Place,
        OutQty,
        Spare,
        Remark,
        BaseCode,
        BaseLine
    };

    explicit frmWOut(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;

    bool isEditing() const override { return windowMode() != frame::WindowMode::Viewing; }
    QString documentNumber() const override;
    QString lineTable() const override { return QStringLiteral("t_wouti"); }
    QString numberColumn() const override { return QStringLiteral("F_OutNO"); }
    QList<shell::GrossProfitLine> grossProfitLines() const override;
    std::pair<double, QString> currentCost(int row,
                                           const shell::GrossProfitLine &line) const override;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    // The ship-by-order picker's step on the lines of the note being added.
    void appendOrderLine(const OrderLineToShip &line);
    // The serial and batch picks gathered for the lines of the note being added.
    QList<suite::clsIbt1> &picks() { return m_capture.picks(); }

    // The place list of a row's place cell: the places where its item has a stock row; false
    // (after a message while editing) when it has none.
    bool FillPlaceID(int row);

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;

private:
    void LoadTree();
    // The newest note, or the empty window whose root reads emptyText (see showNewestNote).
    void showNewest(const QString &emptyText);
    // The newest stored note as Cancel and a delete show it: to a user whose customer data
    // rights leave it out, none (the window empty, Modify and Delete off); else showNewest.
    void showNewestStored(const QString &emptyText);
    // After a note's header went with its last line.
    void showAfterDeletedNote();
    void showNote(double number);
    // The window browsing the note it shows, or none.
    void browseShown();
    void ShowWOuth(const core::clsWOuth &note);
    void ShowWOuti();
    void gridChange(int row, int col);

    // The line checks; each says its message and empties the cells its rule names.
    void ClearGridCell(int row, int col);
    bool CheckProdNo(int row);
    bool CheckRepeatLine(int row, int col);
    bool CheckStockQty(int row, int col);
    bool CheckBalQty(int row);
    bool CheckSpareQty(int row, int col);
    bool CheckOweQty(int row);
    bool IsOverStock(int row, int col);
    bool CheckOrderProdNo(int row);
    bool CheckPlaceStock(int row, int col);
    bool checkNewLines();
    bool checkModifiedLines();

    void FillWOuth(core::clsWOuth &note);
    bool FillWOuti(int row, core::clsWOuti &line);
    qint16 writeNote(core::clsWOuth &note, QList<core::clsWOuti> &lines);
    // Shipped plus spare quantity a save takes, by item and place.
    using PlaceTakings = QMap<std::pair<QString, QString>, double>;
    static QString placeShortage(const PlaceTakings &taken);
    bool returnedLineOf(int row, const QList<core::clsWOutBacki> &returned) const;
    void deleteNote();
    void deleteCurrentLine();

    qint16 m_istatus = 0;
    int m_storedRows = 0;
    // The stored lines as the grid was filled with them, row 1 first: what a line delete takes.
    QList<core::clsWOuti> m_shownLines;
    QVector<int> m_changed;
    bool m_lineDelete = false; // Delete takes the current line, not the note
    SerialCapture<suite::clsIbt1> m_capture;
    QPushButton *m_byOrder = nullptr;
    QPushButton *m_barCode = nullptr;
};

// "出货单（依货单号）": shipping notes by number, starting at the note the shipping-note window
// shows.
class FrmQueryWout1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWout1(QWidget *parent = nullptr);
};

} // namespace stockapp
