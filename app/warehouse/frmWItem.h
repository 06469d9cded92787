#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/core/StockRecords.h"

#include <QSet>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stockapp {

struct ArrivedLine;

// "仓库—待检单": goods from own production, outsourced processing or a purchase that wait for
// incoming inspection, under the notes of their source type. A note's lines are typed against
// their source (work order, outsourcing line or purchase line, with its quantity still open);
// the save writes the header with its counter and the lines in one transaction; a note that an
// inspection has taken is neither changed nor deleted.
class frmWItem : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmWItem(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    // The note's source type: 1 own production, 2 outsourcing, 3 purchase; 0 none chosen.
    int sourceType() const;
    // The source lines the source picker hands over as it closes (none when it was cancelled):
    // the first into the active row, the rest appended; a line the grid holds already is
    // skipped. Then every row's item is read again and its inspected sums start at 0.
    void takeArrivedLines(const QList<ArrivedLine> &arrived);
    // The note the locate dialog chose, selected in the tree and shown.
    void showNote(const QString &number);

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;

private:
    void FillNoteTree();
    // Node 5, the newest note, shown; with fewer nodes the root, and the window emptied.
    void showNewest();
    void typeChosen();
    void supplierChanged();
    void cellChanged(int row, int col);
    bool FillFromSource(int row);
    void FillItemInfo(int row);
    bool CheckNoteReferenced(double number);
    static bool referenced(double note, const QString &lock);
    QString overOrdered();
    QString partner() const;
    void pickSources(int row);
    void NumberNewRow();
    // Shows the stored note of the number with its lines; false, showing nothing, when the
    // note is no longer stored.
    bool showStored(double number);
    // The stored lines of the note, as its source type shows them.
    void showStoredLines(double noteNumber, int type);
    void deleteLine(int row);
    // Whether a line stored now under a number is the one the grid was shown from under it (same
    // source, batch and item): after another workstation deleted a line and the rest moved up,
    // the number names another line.
    bool isShownLine(const core::clsWItemi &stored) const;

    void ShowProviderName();
    QString lineKeyOf(int row) const;
    bool CheckDuplicateLine(int row);
    void CheckPurchaseItem(int row);

    // The numeric value of the cell last clicked while the lines were edited.
    double m_remembered = 0;
    // The stored lines the grid was last filled with: a modify writes a row over its line only
    // while the line stored under the row's number is still the one shown.
    QList<core::clsWItemi> m_shownLines;
    // The lines, by their key within the note, whose waiting quantity was typed and held against
    // what the source orders: the save holds those again, as the order stands then.
    QSet<QString> m_typedWaiting;

    QPushButton *m_findSupplier;
    QLabel *m_supplierName;
};

} // namespace stockapp
