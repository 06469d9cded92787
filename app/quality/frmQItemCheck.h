#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/core/QualityRecords.h"

#include <QSet>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qualityapp {

// "品保—入库验收单": the incoming inspection note. For goods waiting on pending-inspection
// notes (own production, outsourced processing or purchase) quality records per line how much
// was sent to inspection, the good and the defective quantity, the defect code, the judgement
// and the inspector; every save or delete brings the inspected sums of the pending-inspection
// lines back in step with the stored inspection lines. A note that a stock-in took in is
// neither modified nor deleted.
class frmQItemCheck : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmQItemCheck(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // Shows or hides the panel of the four inspection reports.
    void PrintClick() override;
    // The note finder, then the note it chose.
    void QureyClick();

    // The type chosen (1 own production, 2 outsourced processing, 3 purchase), 0 for none.
    int inspectionType() const;
    void chooseType(int type);
    QWidget &reportPanel() const { return *m_reports; }
    QPushButton &reportButton(int report) const; // 1 to 4

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;
    void removeLine() override;

private:
    // Column 1 of the last row: the line number a new row takes.
    void numberLastRow();
    QComboBox &typeBox() const;
    QComboBox &departmentBox() const;
    QLineEdit &supplierBox() const;
    // The grid's headings, the partner boxes and the label for the chosen type; no lines.
    void typeChosen();
    void loadNoteTree();
    // The newest note (node 5), or the root with Modify and Delete off when there is none.
    void showNewest();
    void showNote(double number);
    void showLines(double number);
    void showLine(int row, const core::clsQItemi &line);
    core::clsQItemi lineOf(int row) const;
    static QStringList numbersOf(const QList<core::clsQItemi> &lines);
    // A new line's number: its own while no line of the note holds it, else one past the
    // highest taken; the number is taken then.
    static QString freeNumber(const QString &number, QStringList &taken);
    // The key columns of a row as the pending-inspection line takes them.
    core::clsQItemi pendingKeyOf(int row) const;
    // The same key columns of a stored inspection line of a note of the type.
    static core::clsQItemi pendingKeyOf(const core::clsQItemi &line, int type);
    // Whether two lines work off the same pending-inspection line (pending note, the type's
    // source, batch and item).
    static bool samePendingLine(const core::clsQItemi &a, const core::clsQItemi &b, int type);
    void fillLineItem(int row);
    bool isRepeatedRow();
    void lookUpRow();
    void copyDown(int col);
    // A loaded row written into while modifying, by the clerk or by the window's own fill:
    // its stored line is written again by the save.
    void markChanged(int row);
    void quantitiesChanged(int col);
    void cellChanged(int col, int row);
    void checkSupplier();
    void pickPending(int row);
    void pickSupplier();
    void openReport(int report);
    // Today's next note number: one above today's highest stored, or today's first.
    static double nextNumber();
    // Shows a new note's number moved on to the given one, and tells the clerk.
    void renumber(double number);
    // The save's checks in their order, the note's date read into the header among them;
    // false after the first failure's message.
    bool checksPass(core::clsQItemh &header);
    bool rowPasses(int row);
    qint16 writeNote(core::clsQItemh &header);
    void backToBrowsing();
    // Whether a stock-in took the shown note in (after its message).
    bool isStockedIn();
    static bool stockedIn(double note, const QString &lock);
    void deleteWholeNote();
    void deleteLineOrHeader();

    QWidget *m_reports = nullptr;
    QList<QPushButton *> m_reportButtons;
    int m_loadedLines = 0;
    // The loaded rows changed while modifying (markChanged): only their stored lines are
    // written again.
    QSet<int> m_changedLines;
    // The stored lines the loaded rows were shown from, row 1 first.
    QList<core::clsQItemi> m_shownLines;
    int m_firstNewRow = 0;
    bool m_fromTree = true; // the last click was on the tree (else in the grid)
};

} // namespace qualityapp
