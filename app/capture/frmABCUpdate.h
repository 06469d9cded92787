#pragma once

#include "SerialPanelWindow.h"

#include <functional>
#include <memory>
#include <utility>

class QComboBox;

namespace captureapp {

// "序列号(批次)更新": writes one set of serial attributes into a range of rows of the caller's
// serial grid (a blank box leaves its cells as they are; the manufacturer's serial counts up
// from row 1's value) and hands the range back; the caller stores the rows. It writes nothing
// to the database itself. However it closes, it hands back the range its line boxes hold:
// the rows written after "更新", none after "取消" (which empties the range first), and
// after its close button whatever the boxes say. The one-row window hands its row back
// whichever way it closes.
class frmABCUpdate : public SerialPanelWindow {
    Q_OBJECT
public:
    // The bulk update over a range of rows typed in the window.
    explicit frmABCUpdate(QWidget *parent = nullptr);
    // frmABCUpdate1: the same panel for the one row the caller names (setRow), without the
    // range boxes.
    static frmABCUpdate *frmABCUpdate1();

    void setRow(int row) { m_row = row; }

    QComboBox &statusList() const;
    // Shows the window modal to the caller; once it has closed and is off the screen, `store`
    // runs in the caller over the rows it handed back (none after the bulk window's "取消",
    // nor a range with a row below 1; the one row however its window closed).
    void updateRowsFor(QWidget &caller, std::function<void(int first, int last)> store);
    // "更新": the checks, then the rows written and handed back.
    void actionClicked() override;
    void cmdexitClick() override;

protected:
    void gridHandedOver() override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmABCUpdate(bool oneRow, QWidget *parent);
    void lineChanged(QLineEdit &box, const QString &message);
    // A line box's number as a row number.
    int lineBound(const QString &name) const;

    bool m_oneRow = false;
    int m_row = 0;
    // The rows handed back: the range the line boxes hold as the window closes, or the one row
    // its "更新" wrote; read by the caller's closed callback after the window itself is gone.
    std::shared_ptr<std::pair<int, int>> m_handedBack = std::make_shared<std::pair<int, int>>();
};

// A text that ends in digits counted on by step: the whole run of trailing digits, padded to
// its width; nullopt for a text that does not end in a digit.
std::optional<QString> countedOn(const QString &text, qint64 step);

} // namespace captureapp
