#pragma once

#include "SerialCapture.h"
#include "app/frame/DocumentWindow.h"
#include "records/core/StockRecords.h"

class QAbstractButton;
class QGroupBox;
class QRadioButton;

namespace stockapp {

// "仓库—盘点": a stocktaking note, one line per item and place with its book and counted
// quantity and the free stock among the count. On the count day the note is posted: the
// counted figures replace the place stock and the items' free stock, the serials and batches
// found over or short go into or out of serial stock, and each line records its stock cost.
class frmWCheck : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmWCheck(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // "期初数转入库存": posts the shown note into stock.
    void cmdFlags_Click();

    QList<suite::clsOibt> &gainPicks() { return m_gains.picks(); }
    QList<suite::clsIbt1> &lossPicks() { return m_losses.picks(); }

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    void loadNoteTree();
    // The first note under the newest month, or none: then the note number is emptied (Cancel
    // has emptied the header itself) and the rest of the window stays as it is.
    enum class NoNote { Clears, KeepsShown };
    void selectFirstNote(NoNote noNote = NoNote::Clears);
    // Shows the note of a tree node chosen while viewing.
    void showChosenNote(const QString &nodeText);
    // Shows the stored note; false when no note of that number is stored.
    bool showNote(double number);
    // False when the item master does not know the row's item (nothing is filled).
    bool fillItemColumns(int row);
    void gridChange(int col, int row);
    // An item entered in a row: its columns, and the book quantity at the place it fills.
    void itemEntered(int row);
    // The book quantity of the row's item at the place given.
    void takeBookQuantity(int row, const QString &placeId);
    // The identifier of the row's place or keeper, looked up by the name in its cell, which
    // becomes the grid's current cell.
    QString rowPlaceId(int row);
    QString rowKeeperId(int row);
    // The row's counted and free stock as the change of either leaves them.
    void countedChanged(int row);
    void freeStockChanged(int row);
    bool checkRowEntry(int row);
    bool checkDuplicateItemPlace(int row);
    bool checkRequiredColumns();
    // The chosen check mode (1 to 5), 0 for none.
    qint16 checkMode() const;
    void setCheckMode(qint16 mode);
    core::clsWChecki lineFromRow(int row);
    qint16 saveNote(core::clsWCheckh &header);
    // A new note's number taken again: shown in its field, and the clerk told.
    void renumbered(double number);
    qint16 post(double number);
    frame::SerialPickDocument pickDocument() const;
    double difference(int row) const;

    QGroupBox *m_modes;
    QList<QRadioButton *> m_modeButtons;
    QAbstractButton *m_post;
    QAbstractButton *m_fetch;
    // "1" the whole note, "2" the clicked line, "0" or empty (nothing chosen yet) nothing.
    QString m_deleteTarget;
    // The number of the note chosen in the tree; the whole note goes only while it is the one
    // shown.
    QString m_chosenNumber;
    int m_oldRowCount = 0;
    QList<core::clsWChecki> m_loadedLines;
    SerialCapture<suite::clsOibt> m_gains;
    SerialCapture<suite::clsIbt1> m_losses;
};

} // namespace stockapp
