#pragma once

#include "app/frame/FunctionWindow.h"
#include "records/core/EngRecords.h"

#include <QHash>

#include <optional>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class QWidget;

namespace toolbar {
class BandBar3;
}
namespace frame {
class CommandTable;
class FieldBindings;
class GridBinding;
} // namespace frame
namespace qe::widgets {
class NodeTree;
}

namespace engapp {

// "工程-产品BOM": the single-level bill of materials of every finished and semi-finished
// product. The products in a tree by type on the left; the shown product's item data above
// its lines; lines added at the bottom or modified in place, each save or deletion of lines
// stamping the product's tabulator; "审核" and "核准" sign the bill off, and a signed-off bill
// takes no changes.
class frmEBOM : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmEBOM(QWidget *parent = nullptr);

    toolbar::BandBar3 &bar() const { return *tlbBOM; }
    qe::widgets::NodeTree &tree() const { return *treBOM; }
    qe::widgets::Grid &grid() const { return *vaSpreadBOM; }
    frame::WindowMode windowMode() const { return m_mode; }

    // Set by the finders and the where-used list once they have selected a product node: the
    // next activation shows it.
    bool blnRet = false;
    // Rows at the bottom of the grid that the next save adds as new lines.
    int intAddCount = 0;
    QString strQItemNo;
    QString strQItemName;
    QString strQItemDesc;

    // Shows the selected node: the product with its lines and sign-off, or nothing.
    void QueryEBom();
    void TreeviewClick();
    void objToForm(const core::clsEItem &item);
    bool selectProductNode(const QString &itemNo);

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void QureyClick();
    void PrintClick();
    void cmdChecker_Click();
    void cmdApprove_Click();
    void cmdCopy_Click();
    void cmdPaste_Click();
    void cmdResize_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildLayout();
    // The header's three columns from the width of the product number box.
    void alignHeader(int width);
    // The frame and the grid back to the window's width.
    void releaseFrameWidth();
    void rightsStep();
    void FillTree();
    void showLines(const QList<core::clsEBom> &lines);
    void showDates(int row, const core::clsEBom &line);
    // Shows a line's date in its cell and keeps it, century and all, for the cell's reading.
    void showDate(int row, int col, const qe::OleDate &date);
    // The date a cell holds: the empty date for an empty cell, the kept date while the cell
    // shows it, else its text read as typed; none for a text that is no date.
    std::optional<qe::OleDate> cellDate(int row, int col) const;
    void showSignOff();
    bool signedOff(const QString &refusal);
    bool signedNow() const;
    struct SignOff;
    void signOff(const SignOff &step);
    void setMode(frame::WindowMode mode, bool hasLines);
    void partNoChanged(int row);
    void gridKeyDown(int key);
    void openItemFinder(int row);
    // The save's checks of every row; false after the first failure's message.
    bool checkGrid();
    // A row read into a line under its rules; false after the message of the first refusal.
    bool readLine(int row, core::clsEBom &line);
    bool itemExists(const QString &itemNo);
    // The lines written and the tabulator stamped, whole or not at all; false when nothing
    // was written.
    bool writeLines();
    void stampTabler();
    void reloadKeeping(const QString &partNo);
    bool productShown() const;

    toolbar::BandBar3 *tlbBOM;
    qe::widgets::NodeTree *treBOM;
    QWidget *m_header;
    frame::FieldBindings *m_fields;
    QLabel *lblCustName;
    qe::widgets::Grid *vaSpreadBOM;
    frame::GridBinding *m_lines;
    QLabel *lblTabeler;
    QLabel *lblChecker;
    QLabel *lblApprove;
    QPushButton *cmdTabler;
    QPushButton *cmdChecker;
    QPushButton *cmdApprove;
    QPushButton *cmdCopy;
    QPushButton *cmdPaste;
    QPushButton *cmdResize;
    QPushButton *cmdTip;
    QWidget *Picture1 = nullptr;
    QWidget *m_frame1 = nullptr;
    frame::CommandTable *m_commands;
    QTreeWidgetItem *m_finished = nullptr;
    QTreeWidgetItem *m_halfFinished = nullptr;

    frame::WindowMode m_mode;
    bool m_hasLines = false;
    bool m_addSucceeded = false;
    bool m_pasted = false;
    QList<core::clsEBom> m_copied;
    QHash<std::pair<int, int>, qe::OleDate> m_shownDates; // by (row, column)
};

} // namespace engapp
