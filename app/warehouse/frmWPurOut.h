#pragma once

#include "SerialCapture.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/StockRecords.h"

class QComboBox;
class QPushButton;

namespace stockapp {

// "库存—采购退料单": goods sent back to a supplier before stock-in ("入库前") or out of stock
// after it ("入库后"). A note's save writes the note and its counter, takes the returns after
// stock-in off the purchase orders' received quantities and off the stock of their places,
// takes the picked serials and batches out of stock, stamps the lines' stock cost and files the
// return lines and freight on the supplier's statement, all in one transaction; a delete
// gives all of it back the same way, unless serials or batches left with the note.
class frmWPurOut : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmWPurOut(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    QString shownDocumentNumber() const override;

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    void FillMonthTree();
    // Shows the stored note of that number with its lines; false, showing nothing new, when
    // no such note is stored.
    bool ShowNote(double number);
    // Empties the note's boxes; the login name beside them stays.
    void clearNoteBoxes();
    void lockKeptColumns(bool locked);
    bool adjustReceived(double backNo, const QList<core::clsWPurOuti> &lines);
    QString overReceived(double backNo, const QList<core::clsWPurOuti> &lines, bool adding);
    static QString placeShortage(const QList<core::clsWPurOuti> &lines,
                                 const QList<core::clsWPurOuti> &storedBefore);
    bool writeNew(core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines);
    qint16 writeKept(core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines);
    bool stampCost(const core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines);
    void deleteLine(int row);
    // A changed supplier number: the lines go, then the supplier is shown.
    void supplierChanged();
    // The supplier's name and defaults from its number; false when no supplier has it.
    bool showSupplier();
    // Node 3, the newest note, shown; with none, the window emptied and browsing.
    void showFirstNote();
    void cellChanged(int row, int col);
    // The row's item shown from the item master, and only when it is on the row's order.
    void showRowItem(int row);
    bool supplierMissing();
    bool placeHolds(int row, const QString &qty);
    void checkReceived(int row, const QString &order);
    void FillOrderItemList(int row);
    void FillPlaceList(int row);
    bool CheckLines();
    QList<core::clsWPurOuti> readLines(double backNo);
    // The place a row takes from: a kept row whose place cell still shows the name it showed
    // when Modify began keeps the place its line is stored at (place names need not be
    // unique); any other row's is the place its name finds.
    QString rowPlaceId(int row) const;
    // The note's lines as they are stored now, the last first, read locking inside the
    // caller's transaction.
    static QList<core::clsWPurOuti> storedLinesNow(double backNo);
    // Whether a line stored now is the one a row shows: the row's number, order and item (any,
    // when the display emptied the row's item: no longer in the item master or on its order), and
    // its place bears the name the row shows (places of other numbers may bear it too), or the
    // row's place name no longer finds a place in the place master.
    static bool isRowsLine(const core::clsWPurOuti &stored, const core::clsWPurOuti &row,
                           const QString &rowPlace);
    void post(const core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines, bool back);
    void UpdatePayables(const core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines);
    QComboBox &combo(const QString &name) const;
    frame::SerialPickDocument pickDocument() const;

    SerialCapture<suite::clsIbt1> m_capture;
    QPushButton *m_findSupplier;
    // The number of the note chosen last in the tree; the whole note goes only while it is the
    // one shown.
    QString m_chosenNumber;
    // The stored lines as Modify found their rows (order, item, place and the place's name the
    // row showed; none once the supplier's change emptied them). A save writes a kept row over
    // the line of its number only while that line still holds them: a refused save opens the
    // kept rows' order, item and place to change.
    struct KeptRow {
        core::clsWPurOuti line;
        QString place;
    };
    QList<KeptRow> m_keptRows;
    // The places the shown note's stored lines are stored at, by row from the first.
    QStringList m_shownPlaces;
};

} // namespace stockapp
