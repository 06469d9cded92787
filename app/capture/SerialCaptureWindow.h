#pragma once

#include "SerialRows.h"
#include "frmABCUpdate.h"

#include "app/frame/CaptureWindow.h"
#include "app/frame/NumericText.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Conditions.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/Grid.h"
#include "records/suite/SuiteRecords.h"
#include "rules/suite/CaptureRules.h"
#include "rules/suite/SerialRules.h"

#include <QPushButton>

namespace captureapp {

// The capture windows whose upper grid holds serial lines that the user corrects in place:
// a changed row has its codes looked up (a code on no file brings the serial master's row
// back) and is stored into its serial line, the genealogy head of its product and the serial
// master together; a click on a row makes it the current line with its lower lines below; a
// double-click on an empty grid's header opens the header editor; "全局更新" writes a range of
// rows in the update window and stores each. A window says which genealogy head a row has.
template <class HeaderRules, class Header, class LineRules, class Line, class LowerRules,
          class Lower>
class SerialCaptureWindow
    : public frame::CaptureWindowOf<HeaderRules, Header, LineRules, Line, LowerRules, Lower> {
protected:
    using Base = frame::CaptureWindowOf<HeaderRules, Header, LineRules, Line, LowerRules, Lower>;

    SerialCaptureWindow(frame::WindowDeclaration window, frame::CaptureDeclaration capture,
                        QWidget *parent)
        : Base(std::move(window), std::move(capture), parent)
    {
        using qe::widgets::Grid;
        this->upperGrid().setOperationMode(Grid::OperationMode::Normal);
        this->handle(&this->upperGrid(), &Grid::changed,
                     [this](int col, int row) { serialLineChanged(col, row); });
        this->handle(&this->upperGrid(), &Grid::cellClicked, [this](int, int row) {
            if (row >= 1)
                serialLineClicked(row);
            else if (row == 0 && headerClickTakesLineOne())
                this->m_currentRow = 1;
        });
        for (Grid *grid : {&this->upperGrid(), &this->lowerGrid()})
            this->handle(grid, &Grid::cellDoubleClicked, [grid](int col, int row) {
                shell::frmAEditGrid::editHeader(*grid, col, row);
            });
        this->handle(this->template findChild<QPushButton *>(QStringLiteral("cmdChange")),
                     &QPushButton::clicked, [this](bool) { globalUpdate(); });
    }

    // A click on a serial line makes it the current line and shows its lines below.
    virtual void serialLineClicked(int row)
    {
        this->m_currentRow = row;
        this->loadLowerLines(row);
    }

    // Whether a click on the header row makes line 1 the current one, the lower grid keeping
    // the lines it shows (a lower line is still filed under the row it was shown for); by
    // default such a click does nothing.
    virtual bool headerClickTakesLineOne() const { return false; }
    // The genealogy head a serial row of the document stands for; none where the row's line
    // is itself the head (the component lists).
    virtual std::optional<suite::clsBcOitm> genealogyHead(int row, double serial) = 0;
    // Whether a stored serial row is written into the serial master as well; a window of
    // outside barcodes keeps them out of it.
    virtual bool storesSerialMaster() const { return true; }
    // What a date cell the user emptied gives the serial master and the genealogy head when
    // a row is stored: by default their stored date stays; a window may give them the empty
    // date instead. The row's own line keeps its stored date either way.
    virtual BlankDate blankDate() const { return BlankDate::Kept; }
    // What such a cell gives the genealogy head alone: by default what it gives the serial
    // master.
    virtual BlankDate headBlankDate() const { return blankDate(); }
    // Whether a row of either grid shown again from the serial master puts that grid's cursor
    // on the row's first column; by default the cursor stays where the edit left it.
    virtual bool reloadTakesFirstColumn() const { return false; }
    // Whether a serial row shown again from the serial master stays filed as the document's
    // line: its line number and base texts (type and window) the line's own, not the master's
    // (whose line is 0 and whose base is where the serial was made), so the line keeps the
    // lower lines filed under its number and says which window wrote it, while the master
    // keeps its own base texts. By default the row shows the master whole and is stored so.
    virtual bool reloadKeepsLineFiling() const { return false; }
    // How the code cells of either grid are looked up: by default trimmed.
    virtual CodeText codeText() const { return CodeText::Trimmed; }

    // The current line's lower lines shown again when the lower grid shows another line's
    // (a row stored from the keyboard becomes current without them; a created component leaves
    // the last product's shown), so that a lower line scanned next is judged and numbered
    // against its own line's.
    void showCurrentLowerLines()
    {
        if (this->lowerLinesRow() != this->m_currentRow)
            this->loadLowerLines(this->m_currentRow);
    }
    // How many lower lines product line `no` of the shown document has.
    qint16 lowerLineCount(int no) const
    {
        Lower key;
        key.Bco = this->documentNo();
        key.No = frame::int16Value(no);
        QList<Lower> lowers;
        LowerRules().QueryByNo(lowers, key);
        return frame::int16Value(lowers.size());
    }
    // A serial row's direction set (failed red) and the row stored whole.
    void storeDirection(int row, qint16 direction)
    {
        this->upperGrid().setText(row, Base::DirectionCol, QString::number(direction));
        serialLineChanged(Base::DirectionCol, row);
    }
    // A changed serial row: its codes looked up (a code on no file brings the serial master's
    // row back), then the row stored into its serial line, its product line and the serial
    // master together. Every change of a serial row comes here: the user's, the global
    // update's and a failed serial's.
    virtual void serialLineChanged(int col, int row)
    {
        auto &g = this->upperGrid();
        // The row of the call becomes the grid's current row and the current serial line,
        // also for a call from code.
        g.setActiveCell(row, g.activeCol() > 0 ? g.activeCol() : col);
        this->m_currentRow = row;
        const bool refused = !lookUpSerialCode(g, row, col, codeText());
        if (refused && !ReloadSerialRow(row, col))
            return; // a serial the master lacks: nothing stored is emptied
        const double serial = frame::numericValue(g.text(row, Base::SysSerialCol));
        // A stored line keeps its own system number; column 1 addresses the serial master.
        Line line;
        line.Bco = this->documentNo();
        line.No = frame::int16Value(row);
        line.SysSerial = serial;
        LineRules lines;
        lines.QueryByNo(line);
        std::optional<suite::clsBcOitm> product = genealogyHead(row, serial);
        suiterules::clsBusBcOitm heads;
        suite::clsbcprint master;
        master.SysSerial = serial;
        suiterules::clsBusBcprint serials;
        serials.QueryByID(master);
        const suite::clsbcprint storedMaster = master;
        readSerialRow(g, row, line, true);
        if (product) {
            const qint16 headLine = product->LineNum;
            readSerialRow(g, row, *product, true, headBlankDate());
            // A row brought back from the serial master shows the master's line 0; the
            // genealogy head keeps its own line number, by which its components are filed.
            if (refused)
                product->LineNum = headLine;
        }
        readSerialRow(g, row, master, true, blankDate());
        master.LineNum = 0;
        // A row brought back showing its line's base texts gives the master its own again.
        if (refused && reloadKeepsLineFiling()) {
            master.BaseType = storedMaster.BaseType;
            master.BaseEntry = storedMaster.BaseEntry;
        }
        this->markFailed(g, row, line.Direction == 1);
        qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            lines.UpdateRecord(line, this->serialText(serial));
            if (product && product->SysSerial != 0)
                heads.UpdateRecord(*product, this->serialText(serial));
            if (storesSerialMaster())
                serials.UpdateRecord(master, this->serialText(serial));
            return 1;
        });
    }
    // An overtyped lower row: its codes looked up (a code on no file brings the serial master's
    // row back, copied into a lower line by `shown`), then the row stored into its lower line,
    // the serial master and whatever `alongside` stores from the line, together.
    template <class Shown, class Alongside>
    void lowerLineChanged(int col, int row, Shown shown, Alongside alongside)
    {
        auto &g = this->lowerGrid();
        const double serial = frame::numericValue(g.text(row, Base::SysSerialCol));
        if (!lookUpSerialCode(g, row, col, codeText())) {
            if (reloadTakesFirstColumn())
                g.setActiveCell(row, Base::SysSerialCol);
            suite::clsbcprint master;
            master.SysSerial = serial;
            // A serial the master lacks: nothing stored is emptied, and the refused cell goes
            // back to what the row's line stores, so that no later change of the row stores it.
            if (suiterules::clsBusBcprint().QueryByID(master) != 1) {
                Lower stored;
                stored.Bco = this->documentNo();
                stored.No = frame::int16Value(this->lowerLinesRow());
                stored.LineNum =
                    frame::int16Value(frame::numericValue(g.text(row, Base::LineNumCol)));
                LowerRules().QueryByLineNum(stored);
                g.setText(row, col,
                          qe::getProperty(stored, this->serialProperty(col)).toString());
                return;
            }
            Lower reloaded;
            shown(master, reloaded);
            reloaded.LineNum =
                frame::int16Value(frame::numericValue(g.text(row, Base::LineNumCol)));
            this->writeLineRow(g, row, reloaded);
        }
        // The line belongs to the upper row whose lines the grid shows, which need not be the
        // current one any more; a stored line keeps its own system number.
        Lower line;
        line.Bco = this->documentNo();
        line.No = frame::int16Value(this->lowerLinesRow());
        line.LineNum = frame::int16Value(frame::numericValue(g.text(row, Base::LineNumCol)));
        line.SysSerial = serial;
        LowerRules lines;
        lines.QueryByLineNum(line);
        readSerialRow(g, row, line, true);
        suite::clsbcprint master;
        master.SysSerial = serial;
        suiterules::clsBusBcprint serials;
        serials.QueryByID(master);
        readSerialRow(g, row, master, true, blankDate());
        master.LineNum = 0;
        qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            lines.UpdateRecord(line, this->documentNumber().text());
            alongside(line);
            serials.UpdateRecord(master, this->serialText(serial));
            return 1;
        });
    }
    // A serial row whose code was refused shown again from the serial master, all 39 columns
    // (the cursor on its first column where the window says so): true. For a serial the master
    // lacks only the refused cell goes back to what the row's line stores, so that no emptied
    // cell is left on screen for a later change of the row to store: false.
    bool ReloadSerialRow(int row, int col)
    {
        auto &g = this->upperGrid();
        if (reloadTakesFirstColumn())
            g.setActiveCell(row, Base::SysSerialCol);
        suite::clsbcprint master;
        master.SysSerial = frame::numericValue(g.text(row, Base::SysSerialCol));
        if (master.SysSerial == 0 || suiterules::clsBusBcprint().QueryByID(master) != 1) {
            Line stored;
            stored.Bco = this->documentNo();
            stored.No = frame::int16Value(row);
            LineRules().QueryByNo(stored);
            g.setText(row, col, qe::getProperty(stored, this->serialProperty(col)).toString());
            return false;
        }
        Line line;
        this->copySerial(master, line);
        for (int c : {Base::BaseNumCol, Base::BaseLinNumCol})
            qe::putProperty(line, this->serialProperty(c),
                            qe::getProperty(master, this->serialProperty(c)));
        if (reloadKeepsLineFiling())
            for (int c : {Base::LineNumCol, Base::BaseTypeCol, Base::BaseEntryCol})
                frame::putText(line, this->serialProperty(c), g.text(row, c).trimmed());
        this->writeLineRow(g, row, line);
        return true;
    }
    // "全局更新": a range of serial rows written in the update window, then each stored once
    // the window has closed, so the progress panel is not hidden behind it.
    void globalUpdate()
    {
        auto *update = qobject_cast<frmABCUpdate *>(
            shell::WindowRegistry::instance().window(QStringLiteral("frmABCUpdate")));
        if (!update)
            return;
        update->setSpdBarCode(this->upperGrid());
        update->updateRowsFor(*this, [this](int first, int last) {
            this->storeRowsShowingProgress(first, last,
                                           [this](int row) { serialLineChanged(1, row); });
        });
    }
};

} // namespace captureapp
