#pragma once

#include "CaptureLookups.h"
#include "SerialCaptureWindow.h"
#include "app/frame/Bindings.h"
#include "app/frame/CaptureWindow.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "records/suite/SuiteRecords.h"
#include "rules/quality/clsBusQBadCode.h"
#include "rules/suite/CaptureRules.h"
#include "rules/suite/SerialRules.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

namespace captureapp {

// What the QC capture windows share beyond the capture frame: the defect grid's columns and
// the design of the controls the two windows place alike.
namespace qc {
QList<frame::ColumnBinding> defectColumns();
QHash<QString, QRect> placements();
// The hidden "扫描顺序" button of the design, which does nothing.
void addScanOrderButton(QWidget &window);
// How an inspection capture window lays out its serial grid beyond the shared columns: the
// columns it hides and the widths (in characters) it gives.
struct SerialGridDesign {
    QList<int> hidden;
    QList<std::pair<int, double>> widths;
};
// The serial grid with the design's hidden columns and widths; every other column of both grids
// keeps the width its declaration or layout file gives, however long its header.
void designGrids(frame::CaptureWindow &window, const SerialGridDesign &design);
// The frame the incoming, outside-barcode and shipping inspections share beyond the capture
// window's: the scan number box on the desktop's scroll-bar grey, the scanning switch in the
// window colours, and the message label at its fixed size, lines beyond the first cut off
// rather than the strip grown.
void designInspectionFrame(frame::CaptureWindow &window);
// The order in which Tab walks the window's controls, by their names.
void setTabOrder(QWidget &window, const QStringList &names);
enum DefectColumn { CsxhCol = 1, BldmCol = 2, BlxxCol = 3 };
constexpr int QuantityCol = 12;
} // namespace qc

// The QC capture windows (QC and repair QC), each over its own header, serial-line and
// defect-line tables. A scanned product serial (one whose component list was captured) goes to
// the window's addSerialLine; a defect code scanned after it becomes a defect line of the
// current serial line and fails the serial ("NG") in the line, the serial master and the
// product record. Defects are also typed into the defect grid's empty row, and a stored defect
// corrected there is written at once.
template <class HeaderRules, class Header, class LineRules, class Line, class DefectRules,
          class Defect>
class QcCaptureWindow
    : public SerialCaptureWindow<HeaderRules, Header, LineRules, Line, DefectRules, Defect> {
    using Base = SerialCaptureWindow<HeaderRules, Header, LineRules, Line, DefectRules, Defect>;

protected:
    // treeRight: the rights row that widens the tree; the tables of the headers and defects;
    // where the controls stand (a design that places "txtQo" has the pending-note box); which
    // serial columns the design locks; how far the tree reaches without the approval flag 1;
    // whether a header save finds the window empty before or after it reads the server's time.
    QcCaptureWindow(frame::WindowDeclaration window, const QString &treeRight,
                    const QString &headerTable, QString defectTable, QWidget *parent,
                    QHash<QString, QRect> placements = qc::placements(),
                    frame::SerialLocks locks = frame::SerialLocks::Designed,
                    frame::TreeMonths months = frame::TreeMonths::WhileFlagNotNought,
                    frame::EmptyHeaderCheck empty = frame::EmptyHeaderCheck::BeforeFilling)
        : QcCaptureWindow(std::move(window),
                          {QStringLiteral("gridQcList"), 0.9, false, false, treeRight, headerTable,
                           {headerTable + u'1'}, placements, captureLookups(), qc::defectColumns(),
                           placements.contains(QStringLiteral("txtQo")), locks, {}, months,
                           empty},
                          std::move(defectTable), parent)
    {
    }
    // A window whose capture differs from the QC design: its own placements, lower grid
    // height or defect columns (the first three those of qc::DefectColumn, the rest the
    // window's).
    QcCaptureWindow(frame::WindowDeclaration window, frame::CaptureDeclaration capture,
                    QString defectTable, QWidget *parent)
        : Base(wheelSteps(std::move(window)), capture, parent),
          m_defectTable(std::move(defectTable)), m_defectColumns(capture.lowerColumns)
    {
        qc::addScanOrderButton(*this);
        this->lowerGrid().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
        using qe::widgets::Grid;
        this->handle(&this->lowerGrid(), &Grid::changed,
                     [this](int col, int row) { defectChanged(col, row); });
        // A click on the last stored defect opens an empty row below it; on an empty grid the
        // header row (whose first cell holds its heading) counts as that last row.
        this->handle(&this->lowerGrid(), &Grid::cellClicked, [this](int, int row) {
            auto &g = this->lowerGrid();
            if (row >= 1 && clickTakesTestNumber())
                g.setActiveCell(row, qc::CsxhCol);
            if (row == g.maxRows() && !g.text(row, qc::CsxhCol).isEmpty())
                g.setMaxRows(row + 1);
        });
    }

    // A serial line's product: the first genealogy head of its serial.
    std::optional<suite::clsBcOitm> genealogyHead(int, double serial) override
    {
        qe::db::Conditions ofSerial;
        ofSerial.add(QStringLiteral("F_SysSerial = ?"), {serial});
        QList<suite::clsBcOitm> products;
        suiterules::clsBusBcOitm().QueryForSql(products, ofSerial);
        suite::clsBcOitm product = products.isEmpty() ? suite::clsBcOitm() : products.front();
        product.SysSerial = serial;
        return product;
    }

    // The window's serial line of a scanned product.
    virtual void addSerialLine(const suite::clsBcOitm &product) = 0;

    // A scan taken as the window's serial; false when it is none. By default a product serial
    // (one whose component list was captured) becomes a serial line.
    virtual bool takeSerial(const QString &code)
    {
        qe::db::Conditions bySerial;
        bySerial.add(QStringLiteral("F_IntrSerial = ?"), {code});
        QList<suite::clsBcOitm> products;
        suiterules::clsBusBcOitm().QueryForSql(products, bySerial);
        if (products.isEmpty())
            return false;
        addSerialLine(products.front());
        return true;
    }
    // A scan that is neither a serial nor a defect code: refused by default.
    virtual void takeUnknown(const QString &)
    {
        this->ShowScanMessage(QStringLiteral("产品组件没有生产"));
    }
    // Whether the message panel tells a failed serial or an accepted defect code with "NG".
    virtual bool tellsFailures() const { return true; }
    // Whether a stored defect corrected in the defect grid fails its serial again.
    virtual bool correctionFailsSerial() const { return true; }
    // Whether a corrected defect keeps what its stored line holds beyond the grid's columns
    // (free texts the grid does not show); by default the line is written from the grid's
    // row alone, so those are stored empty.
    virtual bool correctionKeepsUnshownColumns() const { return false; }
    // Whether a click on a defect row makes its test number the current cell.
    virtual bool clickTakesTestNumber() const { return false; }
    // Whether a new serial line that comes in failed is told with "NG" (by default as
    // tellsFailures says).
    virtual bool tellsFailedLines() const { return tellsFailures(); }

    // The window's serial first (a code that is both is taken as the serial), then, once the
    // document has lines, a defect code of the current serial line; the rest goes to
    // takeUnknown.
    void ProcessScanKey(const QString &code) override
    {
        if (this->documentNumber().text().trimmed().isEmpty()) {
            if (!this->SaveCaptureHeader(true))
                return;
            this->tree().setEnabled(false);
        }
        if (takeSerial(code))
            return;
        core::clsQBadCode defect;
        defect.BadNo = code;
        if (this->upperGrid().maxRows() > 0) {
            qualityrules::clsBusQBadCode().QueryByBadCode(defect);
            // A code whose name is not empty is a defect code, a name of blanks too, as the
            // defect grid takes it.
            if (!defect.BadName.isEmpty()) {
                AddDefectLine(defect);
                if (tellsFailures())
                    this->ShowScanMessage(QStringLiteral("NG"));
                return;
            }
        }
        takeUnknown(code);
    }

    // Defects are filed under their serial line's row.
    qint16 lowerLinesNo(int upperRow) const override { return frame::int16Value(upperRow); }

    // The row as the current line, its defects shown when it was not the current one already.
    void followLine(int row)
    {
        if (row == this->m_currentRow)
            return;
        this->m_currentRow = row;
        this->loadLowerLines(row);
    }

    // A clicked serial line's defect lines, and one empty row below them for a new defect.
    void serialLineClicked(int row) override
    {
        Base::serialLineClicked(row);
        addEntryRow();
    }

    // A new serial line at the end of the serial grid from a serial record (a product or the
    // serial master), under this capture (its caption, name, number and line), with its texts
    // trimmed and its dates by the day, as the grid shows them.
    Line newSerialLine(const qe::Record &product)
    {
        const int row = this->upperGrid().maxRows() + 1;
        Line line;
        this->copySerial(product, line);
        for (const qe::Property &p : line.recordType().properties()) {
            if (p.kind == qe::Kind::Text) {
                p.put(line, p.get(line).toString().trimmed());
            } else if (p.kind == qe::Kind::Date) {
                const auto date = p.get(line).template value<qe::OleDate>();
                if (!date.isZero())
                    p.put(line, QVariant::fromValue(qe::OleDate::fromDate(date.toDate())));
            }
        }
        line.Bco = this->documentNo();
        line.No = frame::int16Value(row);
        line.BaseType = this->declaration().caption;
        line.BaseEntry = this->declaration().formName;
        line.BaseNum = this->documentNumber().text();
        line.BaseLinNum = frame::int16Value(row);
        return line;
    }
    // The serial master's row of a serial, from a record that carries it, filed under a
    // capture line: no line of its own, the line's base document, number and line.
    static suite::clsbcprint masterFiledUnder(const qe::Record &serial, double sysSerial,
                                              const Line &line)
    {
        suite::clsbcprint master;
        frame::CaptureWindow::copySerial(serial, master);
        master.SysSerial = sysSerial;
        master.LineNum = 0;
        master.BaseNum = line.BaseNum;
        master.BaseLinNum = line.BaseLinNum;
        master.BaseType = line.BaseType;
        master.BaseEntry = line.BaseEntry;
        return master;
    }

    // Shows and stores a serial line as the current one, with what `alongside` stores from it
    // (true when stored), together; "NG" told for a failed serial. The line is numbered as it
    // is stored (its base line too where that is its row), and `numberFirst` gives it the
    // numbers of its own the window takes in the same transaction, before it is added; so
    // `alongside` meets the numbers it took. A line that cannot be stored leaves no row; false
    // then.
    bool showSerialLine(Line &line, const std::function<bool()> &alongside = {},
                        frame::CaptureWindow::ScannedDates dates =
                            frame::CaptureWindow::ScannedDates::AsStored,
                        const std::function<void(Line &)> &numberFirst = {})
    {
        QStringList numbered{QStringLiteral("No")};
        if (line.BaseLinNum == line.No)
            numbered.append(QStringLiteral("BaseLinNum"));
        if (!this->fileNewLine(
                line.No, line,
                [&] {
                    if (numberFirst)
                        numberFirst(line);
                    return LineRules().AddRecord(line) == 1 && (!alongside || alongside());
                },
                dates, numbered))
            return false;
        if (line.Direction == 1 && tellsFailedLines())
            this->ShowScanMessage(QStringLiteral("NG"));
        return true;
    }
    bool showSerialLine(Line &&line, const std::function<bool()> &alongside = {},
                        frame::CaptureWindow::ScannedDates dates =
                            frame::CaptureWindow::ScannedDates::AsStored,
                        const std::function<void(Line &)> &numberFirst = {})
    {
        Line shown = std::move(line);
        return showSerialLine(shown, alongside, dates, numberFirst);
    }

private:
    // In the QC capture windows a wheel notch steps through the focused list or grid as an
    // arrow key does.
    static frame::WindowDeclaration wheelSteps(frame::WindowDeclaration window)
    {
        window.wheelToArrowKeys = true;
        return window;
    }
    // The empty row at the defect grid's end, where the next defect code is typed.
    void addEntryRow() { this->lowerGrid().setMaxRows(this->lowerGrid().maxRows() + 1); }

    // A defect of the serial line in that row (by default the current line), numbered after
    // its last.
    void AddDefectLine(const core::clsQBadCode &defect, int serialRow = 0)
    {
        if (serialRow == 0)
            serialRow = this->m_currentRow;
        Defect line;
        line.Bco = this->documentNo();
        line.No = frame::int16Value(serialRow);
        line.Bldm = defect.BadNo;
        line.Blxx = defect.BadName;
        line.Sjsl = frame::numericValue(this->upperGrid().text(serialRow, qc::QuantityCol));
        line.Blsl = 1;
        line.Pjlx = QStringLiteral("全检");
        line.Pjpd = QStringLiteral("NG");
        line.Ysy = shell::Session::current().userId;
        // The defect, numbered after the serial line's last, and the failed serial, together.
        qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            qe::db::Cursor last = qe::db::Connection::ofThread().exec(
                {QStringLiteral("select coalesce(max(F_Csxh), 0) from %1 where F_Bco = ? "
                                "and F_No = ? for update")
                     .arg(m_defectTable),
                 {line.Bco, line.No}});
            line.Csxh = frame::int16Value(last.next() ? last.value(0).toInt() + 1 : 1);
            if (DefectRules().AddRecord(line) != 1)
                return 2;
            this->storeDirection(serialRow, 1);
            return 1;
        });
        this->loadLowerLines(serialRow);
    }

    // An edit in the defect pane belongs to the serial line the pane shows, also after a
    // click on the serial grid's header made line 1 the current one.
    void defectChanged(int col, int row)
    {
        const int serialRow = this->lowerLinesRow();
        if (this->upperGrid().maxRows() == 0 || serialRow < 1)
            return;
        auto &g = this->lowerGrid();
        const auto refuse = [&] {
            this->say(QStringLiteral("你没有输入正确，请确认不良代码已经维护"));
            this->loadLowerLines(serialRow);
            addEntryRow();
        };
        if (col == qc::BldmCol) {
            core::clsQBadCode defect;
            defect.BadNo = g.text(row, qc::BldmCol).trimmed();
            qualityrules::clsBusQBadCode().QueryByBadCode(defect);
            if (!defect.BadName.isEmpty()) {
                g.setText(row, qc::BlxxCol, defect.BadName);
                if (g.text(row, qc::CsxhCol).isEmpty()) {
                    AddDefectLine(defect, serialRow);
                    addEntryRow();
                    return;
                }
            } else {
                this->say(QStringLiteral("不良代码错误，请重新输入"));
                const bool stored = !g.text(row, qc::CsxhCol).isEmpty();
                this->loadLowerLines(serialRow);
                if (!stored) {
                    refuse();
                    return;
                }
            }
        }
        if (g.text(row, qc::CsxhCol).isEmpty()) {
            refuse();
            return;
        }
        // A corrected defect is written at once from its row, and fails its serial.
        Defect line;
        line.Bco = this->documentNo();
        line.No = frame::int16Value(serialRow);
        line.Csxh = frame::int16Value(frame::numericValue(g.text(row, qc::CsxhCol)));
        DefectRules defects;
        if (correctionKeepsUnshownColumns())
            defects.QueryByCsxh(line);
        for (int c = 1; c <= m_defectColumns.size(); ++c)
            frame::putText(line, m_defectColumns[c - 1].property, g.text(row, c).trimmed());
        qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            defects.UpdateRecord(line, this->documentNumber().text());
            if (correctionFailsSerial())
                this->storeDirection(serialRow, 1);
            return 1;
        });
    }

    QString m_defectTable;
    QList<frame::ColumnBinding> m_defectColumns;
};

} // namespace captureapp
