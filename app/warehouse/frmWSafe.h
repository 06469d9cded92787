#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/core/StockRecords.h"

#include <QSet>

#include <optional>

class QAbstractButton;

namespace stockapp {

// "仓库—安全库存设置表": notes of the safety stock wanted per item. A note is checked (审核)
// and approved (核准), each undone only by its own user in reverse order, and an approved
// note's quantities are then written into the items' stock and MRP rows, after which it is
// final.
class frmWSafe : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmWSafe(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void cmdChecker_Click();
    void cmdApprove_Click();
    void cmdUpdateSafeQty_Click();

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;

private:
    void loadTree();
    // The newest note, or the empty tree.
    void showNewest();
    void showNote(const core::clsWSafeh &header);
    void loadNoteLines();
    void lineChange(int col, int row);
    // Side buttons: 1 locked, 2 browsing, 3 editing.
    void setButtonState(int state);
    // A note whose quantities were written: nothing but Add.
    void lockUpdatedNote();
    // The header as the fields show it, the checker and approver ids as given.
    core::clsWSafeh headerRecord(const QString &checker, const QString &approver) const;
    // Whether a save writes the row: one added since the note was shown, a loaded one typed
    // into, or one the item finder wrote another item into. A loaded row left as loaded, or
    // whose typing was refused and emptied, keeps its stored line.
    bool savesRow(int row) const;
    // A row as its line record; false after the message of the empty cell.
    bool fillLineRecord(int row, core::clsWSafei &line);
    void focusCell(int row, int col);
    // Who checked and approved the shown note, and whether its quantities were written, as its
    // header is stored now, read under its lock inside the caller's transaction; nothing when
    // the note is no longer stored.
    struct StoredSignOff {
        QString checker;
        QString approver;
        bool written = false;
    };
    std::optional<StoredSignOff> storedNow();
    std::optional<bool> signedNow();
    // 审核, 取消审核, 核准 or 取消核准 (approval; userId empty to take back) judged by the
    // sign-off stored now: refused as the shown one would be, it writes nothing and the note is
    // shown as it stands. True when stored.
    bool storeSignOff(bool approval, const QString &userId);
    // The note shown again as it is stored now, and the refusal told after it.
    void showStoredNote(const QString &refusal);
    qint16 saveNote();
    // A new note's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);
    // Deletes the item's line, or without an item every stored line, and the note once it holds
    // none (noteGone); one transaction. True unless it failed.
    bool deleteNote(const std::optional<QString> &item, bool &noteGone);
    double number() const;

    QAbstractButton *m_checker;
    QAbstractButton *m_approve;
    QAbstractButton *m_update;
    QAbstractButton *m_pick;
    QAbstractButton *m_addLine;
    bool m_counterRowExists = false;
    QString m_checkerId;
    QString m_approverId;
    // The items of the stored lines the clerk typed into since the note was shown: the save
    // writes only these back.
    QSet<QString> m_changedLines;
};

} // namespace stockapp
