#pragma once

#include "StockInLines.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/suite/SuiteSerialRecords.h"

class QComboBox;
class QPushButton;

namespace stockapp {

struct InspectedLine;

// "仓库-入库单": goods taken into stock from own production, outsourced processing or a
// purchase, per place. A note's save posts every line to the inspection line, the order
// requirement and sales order, the place's stock, the purchase or outsourcing order and the
// supplier's payables, with its serials and stock cost, all in one transaction; a modified
// note is taken back and posted again; a deleted note is taken back whole.
class frmWInStock : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmWInStock(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    QString shownDocumentNumber() const override;

    // A note chosen in the finder: shown, unless a new note is being entered (then only its
    // node is selected).
    void showFoundNote(const QString &number);
    // The inspected lines the inspection picker hands over replace the note's lines.
    void takeInspectedLines(const QList<InspectedLine> &inspected);
    // The kind of the note shown or entered (purchase when none is chosen).
    stockstore::StockInKind kind() const;
    // The serials and batches captured for the note being entered.
    QList<suite::clsOibt> &captured() { return m_captured; }
    // The requirement rows of the serial/batch picker: one per line of a managed item (adding),
    // or per captured line of the stored note; false after a line's message.
    bool FillBatchRequirements(QList<suite::clsOibt> &requirements);
    // Every line names an item, a quantity above 0 and a place; false after the first
    // faulty line's message.
    bool serialLinesComplete();

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    // Shows the note of the chosen node, browsing; the root and a month show none.
    void showChosenNode();
    void kindChosen();
    void delivererChanged();
    void delivererLeft();
    void lookUpDeliverer();
    void pickDeliverer();
    void cellChanged(int row, int col);
    void sourceTyped(int row);
    void batchTyped(int row);
    void itemTyped(int row);
    void showDefaultPlace(int row, const QString &placeId);
    void lockSourceCells(bool locked);
    void placeListFor(int row);
    void fromInspection();
    void openSerials();

    bool checkHeader();
    bool hasDuplicateRows();
    bool serialsMatchLines();
    // The day's highest stored note number plus one; none when the day has no note.
    std::optional<double> nextNumber();
    // Shows the number another workstation's note made this one take, and tells the clerk.
    void renumbered(double number);
    bool numberNote(core::clsWInStockh &header);
    qint16 writeNote(core::clsWInStockh &header, QList<core::clsWInStocki> &lines);
    // Folds each line into its place's moving average and records its cost on the line. A place
    // keeping its stock in another currency keeps its price after its message, and the line
    // still takes its cost; false, which refuses the whole note, only at a database error.
    bool maintainCost(const QList<core::clsWInStocki> &lines, double noteNo);
    void showSaved(double noteNo, bool added);
    // True, after its message, when serial or batch movements are booked against the note. A
    // look-up the database fails is told under the program's title with the information icon,
    // and gives unread.
    bool serialsBooked(double noteNo, bool unread);
    // stored: the note's lines as stored now, whose sources are judged instead of the grid's.
    bool refusedForReturns(bool modifying, bool current = false,
                           const QList<core::clsWInStocki> *stored = nullptr);
    StockInEntry entry() const;
    QComboBox &combo(const QString &name) const;

    bool m_newNote = false;
    QList<suite::clsOibt> m_captured;
    QList<suite::clsOibt> m_stored;
    QPushButton *m_findDeliverer;
    QPushButton *m_fromInspection;
};

} // namespace stockapp
