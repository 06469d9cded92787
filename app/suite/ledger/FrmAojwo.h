#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/suite/SuiteJournalRecords.h"

#include <optional>

class QLabel;
class QPushButton;

namespace ledgerapp {

// The expense claim window "费用报销": a claim's header over its expense lines (type, amount in
// any currency with its rate, the local amount and the claim's total), the claims of the last
// twelve months in the tree. A claim is checked (审核) and then approved (核准) by the users
// who may, each taken back only by the same user and in the reverse order; a checked claim is
// neither modified nor deleted. A save writes the header and the lines in one transaction: each
// edited stored line over itself, each new one under a number free in the claim; a line delete
// renumbers the lines below it in the same one.
class FrmAojwo : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit FrmAojwo(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void PrintClick() override {}

    // 审核 and 核准 under the lines.
    void checkClick();
    void approveClick();
    QString total() const;
    QString checker() const;
    QString approver() const;

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;
    void removeLine() override;

private:
    void fillLists();
    void fillMonthTree();
    void showClaim(double transId);
    // The stored claim read into the header, its signers and its stored lines.
    void showStored(const suite::clsOjwo &h);
    // The lines stored under the id in the grid, with their total; none for an id of 0.
    void showStoredLines(double transId);
    // Viewing: the toolbar by the user's rights, the sign-off buttons on.
    void browse();
    // Modify and Delete off while the tree holds no claim, its root saying so.
    void keepEmptyTreeOff();
    // The end of a save, also of one answered No at its question: the header, the claimant,
    // checker and approver keep what they show, and the grid shows what is stored under the
    // claim now shown (0 for none, a claim never saved).
    void endSave(double shown);
    void showLatest();
    // Empties the header boxes and lists, the pickers to today, no lines; the claimant, checker,
    // approver and total labels keep their texts.
    void clearClaim();
    void backToBrowsing(double transId);
    // The id the id box holds, read whole (0 for none).
    double shownTransId() const;
    // The id a save writes under, read whole; none, said with the type mismatch, for a text
    // that is no number, the emptied box included.
    std::optional<double> transIdToSave();
    void proposeNumber();
    void dateChanged(const QString &field, int col);
    void afterLineChange(int row, int col);
    void showTotal();
    // Writes the header and the rows 1 to `rows` into the claim: the edited stored rows over
    // the lines they show, the new rows added; the header only with `withHeader`, added as a new
    // claim's with `adding`. 1 when all of it was written.
    qint16 write(int rows, bool adding, bool withHeader);
    // A grid row as a save hands it on.
    struct SavedRow {
        std::optional<QString> key;          // a stored row's: the number of the line it shows
        std::optional<suite::clsJwo1> shown; // a stored row's: its line as stored when shown
        std::optional<suite::clsJwo1> line;  // read from the grid: a new row or an edited one
    };
    // Whether a save of these rows writes an edited stored line before the header: its stored
    // lines alone, or an edited one where new rows follow (those go with the header).
    static bool linesWrittenFirst(const QList<SavedRow> &rows, bool withHeader);
    // The save's work inside its transaction: the header (added or rewritten) and the rows that
    // were read; storedId is the id the claim went under.
    qint16 writeWhole(const suite::clsOjwo &h, const QList<SavedRow> &rows, bool adding,
                      bool withHeader, double &storedId);
    // A row the save reads from the grid: a new one, or a stored one edited since it was shown.
    bool lineEdited(int row) const;
    void markEdited(int row);
    // Deletes the claim under the id, its lines with it, unless it is signed (the claim shown:
    // since it was shown) or, the claim shown, it was deleted meanwhile and its id taken.
    qint16 deleteClaim(double transId);
    // Deletes the stored line of a row of the claim shown, renumbering those below it, and the
    // header with the last line; a row added since the claim was shown only leaves the grid.
    qint16 deleteLine(int row);
    // The window after a delete asked about: `done` for one confirmed and done, `deleted` the
    // delete's result (1 also for one answered No).
    void endDelete(double transId, bool done, qint16 deleted);
    // Whether the claim stored under the shown id, read under its lock, is still the one shown
    // (the number it was shown with): one deleted elsewhere may have given its id to another.
    // A claim no longer stored passes: the save has refused it before.
    bool shownClaimStoredNow(double transId) const;
    // Whether each edited stored row among rows still finds its line stored under its key,
    // holding what it held when shown, among the claim's lines read under lock: after another
    // workstation's line delete moved the lines below it up, the key names another line.
    static bool shownLinesStoredNow(double transId, const QList<SavedRow> &rows);
    // Whether the stored claim was checked or approved since it was shown, read under its lock
    // inside the delete's or the modify's transaction; said with the refusal given, the one a
    // shown checked claim's delete or modify gets.
    bool signedOffUnderLock(double transId, const QString &refusal);
    struct Signers {
        QString checker;
        QString approver;
    };
    static std::optional<Signers> signersUnderLock(double transId);
    // A sign-off step (审核, or 核准 with `approval`): the user's right first, then the refusals
    // of the claim as shown; it signs the shown claim or takes the signature back, judged again
    // on the sign-off stored now.
    void signOff(bool allowed, bool approval);

    QString m_homeCurrency;
    QHash<QString, double> m_transIds; // the tree's claims, number to transaction id
    int m_loadedLines = 0;
    QList<bool> m_lineEdited; // per stored row shown: edited since it was shown
    // Per stored row shown: its line as it was stored when shown, by which a save or a line
    // delete knows that line again under its lock.
    QList<suite::clsJwo1> m_shownLines;
    double m_shownTransId = 0; // the id of the claim shown, the one a modify rewrites
    double m_shownNumber = 0;  // that claim's number as stored when shown
    bool m_shownSigned = false; // that claim checked or approved when shown, not unsigned since
    bool m_lineScope = false; // Delete acts on the active line, not the whole claim
    QLabel *m_total;
    QLabel *m_tabler;
    QLabel *m_checker;
    QLabel *m_approver;
    QPushButton *m_check;
    QPushButton *m_approve;
};

} // namespace ledgerapp
