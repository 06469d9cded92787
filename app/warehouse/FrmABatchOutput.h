#pragma once

#include "app/frame/PickerWindow.h"
#include "records/suite/SuiteSerialRecords.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace stockapp {

// One line of a stock-out document that takes serials or batches out of stock: what it needs
// and, for a stored document, what its stored movements took.
struct BatchDemand {
    int line = 0;   // the document's line number
    QString number; // the document number
    QString itemNo, itemName, whsCode, whsName;
    double required = 0;
    QString remark;
    qint16 kind = 0;     // the item's setting: 1 by serial, 2 by batch
    double picked = 0;   // a stored document: what its movements took
    int batches = 0;     // a stored document: how many movements
    bool stored = false; // a stored document's line

    // The pick belongs to this line: the same document number (as a number), line, item and
    // place name (the last two without regard to case).
    bool holds(const suite::clsIbt1 &pick) const;
    // The stored movements of a document, one line per line, item and place; requiredOf and
    // remarkOf give a line's quantity and remark as the document shows them.
    static QList<BatchDemand> storedOf(const QString &baseEntry, const QString &number,
                                       const std::function<double(int line)> &requiredOf,
                                       const std::function<QString(int line)> &remarkOf);
};

// What the picks of a line add up to (by document number and line).
double pickedFor(const QList<suite::clsIbt1> &picks, const BatchDemand &demand);
// Takes every pick that belongs to none of the lines out of the collection.
void dropUnmatchedPicks(QList<suite::clsIbt1> &picks, const QList<BatchDemand> &demands);

// The document a picking serves: its partner, date and identity, copied into every pick.
struct BatchDocument {
    QString cardCode, cardName;
    qe::OleDate createDate;
    QString baseType;     // the document window's caption
    QString baseEntry;    // the document window's name
    bool picking = false; // a document being added; otherwise the stored picks are only shown
    QString number;       // the document number as shown
};

// A line of a stock-out document as its serial picking sees it.
struct StockOutLine {
    QString itemNo;
    QString placeName;
    double qty = 0;
    QString remark;
    bool leavesStock = true; // a line that takes nothing out of stock is never picked
};

// The serial button of a stock-out document: every line must name its item, a quantity and,
// when it leaves stock, its place (said with the row); a document being added then picks
// for its lines of serial- or batch-kept items (a serial-kept line asks for whole units), any
// other shows the stored movements. caller is the document window.
void pickSerialsFor(QWidget &caller, const BatchDocument &document,
                    const QList<StockOutLine> &lines, QList<suite::clsIbt1> &picks);
// The save's check: picks of no line of the document go, and each line of a serial- or
// batch-kept item that leaves stock must have picks adding up to its quantity (false after
// "有序列号批次物料,选择数量与需求不符，请核对").
bool picksMatchLines(const QString &number, const QList<StockOutLine> &lines,
                     QList<suite::clsIbt1> &picks);

// "批次(序列号)出库扫描": the modal window in which a stock-out document chooses the serials and
// batches each of its lines takes out of stock. The lines are listed above; for the chosen line
// the serial stock of its item at its place below on the left (less what the line holds
// already), and what the line holds on the right. Typed quantities move across with ">>",
// a chosen row comes back with "<<". Every pick goes straight into the caller's own
// collection, so leaving by 取消 keeps what was chosen; 确定 drops picks of no listed line and
// closes only when every line got exactly what it needs.
class FrmABatchOutput : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit FrmABatchOutput(QWidget *parent = nullptr);

    // Shows the picker modal to the caller for the document's lines, working on picks (which
    // the caller owns and keeps past the picker). Nothing is shown without lines.
    static void pickFor(QWidget &caller, const BatchDocument &document,
                        const QList<BatchDemand> &demands, QList<suite::clsIbt1> &picks);
    void setDocument(const BatchDocument &document, const QList<BatchDemand> &demands,
                     QList<suite::clsIbt1> *picks);

    qe::widgets::Grid &gridOibt() const { return list(); }
    qe::widgets::Grid &gridBcprint() const { return *m_available; }
    qe::widgets::Grid &gridIbt1() const { return *m_chosen; }

    // A click on a document line: its totals, its chosen serials and the stock it may take.
    void lineClicked(int row);
    // The stock of the current line's item at its place, narrowed by the filter boxes.
    void query();
    // ">>": the typed quantities onto the current line, never beyond its open quantity.
    void take();
    // "<<": the chosen list's active row back to the available list.
    void giveBack();
    // 确定's check; false after its message.
    bool CommitSelection();

protected:
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override {}

private:
    void Form_Load() override;
    void RefreshLineTotals(int row);
    void ShowLineSerials(int row);
    void checkChosenQuantity(int row);
    double FindGridRow(const QString &key, qe::widgets::Grid &grid);
    int currentLine() const;
    void writeSerialRow(qe::widgets::Grid &grid, int row, const suite::clsIbt1 &serial,
                        bool available);

    BatchDocument m_document;
    QList<BatchDemand> m_demands;
    QList<suite::clsIbt1> *m_picks = nullptr;
    QList<suite::clsIbt1> m_stored; // the stored movements a view lists
    qe::widgets::Grid *m_available;
    qe::widgets::Grid *m_chosen;
    QWidget *m_filters;
    QList<QLineEdit *> m_filterBoxes;
    QPushButton *m_take;
    QPushButton *m_giveBack;
    QPushButton *m_ok;
    QPushButton *m_filter;
};

} // namespace stockapp
