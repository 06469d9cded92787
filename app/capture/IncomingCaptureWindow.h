#pragma once

#include "QcCaptureWindow.h"
#include "SerialRows.h"
#include "app/shell/SharedProcedures.h"

namespace captureapp {

namespace qc {
// The design of the incoming-inspection windows: the QC capture's, with the pending-inspection
// note "待检单号" in the top row, the scan number below it and no option "主件允许重复".
QHash<QString, QRect> incomingPlacements();
} // namespace qc

// The incoming-inspection windows (purchased screens and outside barcodes): the QC capture
// protocol over their own tables with the pending-inspection note in the header. A serial line
// stands for itself (no genealogy head), a failed serial only turns red (a corrected defect
// fails it no further), and a scan is recorded under this capture's base texts: the window's
// `baseType` and name.
template <class HeaderRules, class Header, class LineRules, class Line, class DefectRules,
          class Defect>
class IncomingCaptureWindow
    : public QcCaptureWindow<HeaderRules, Header, LineRules, Line, DefectRules, Defect> {
    using Base = QcCaptureWindow<HeaderRules, Header, LineRules, Line, DefectRules, Defect>;

protected:
    // placements and inner (in twips): where the controls stand and the size the window opens
    // at, the incoming-inspection design unless the window's own differs; locks: which serial
    // columns the design locks; months: how far the tree reaches without the approval flag 1;
    // empty: whether a header save finds the window empty before or after it reads the server's
    // time.
    IncomingCaptureWindow(frame::WindowDeclaration window, const QString &treeRight,
                          const QString &headerTable, QString defectTable, QString baseType,
                          QWidget *parent,
                          QHash<QString, QRect> placements = qc::incomingPlacements(),
                          QSize inner = {13380, 6255},
                          frame::SerialLocks locks = frame::SerialLocks::Designed,
                          frame::TreeMonths months = frame::TreeMonths::WhileFlagNotNought,
                          frame::EmptyHeaderCheck empty = frame::EmptyHeaderCheck::BeforeFilling)
        : Base(std::move(window), treeRight, headerTable, std::move(defectTable), parent,
               std::move(placements), locks, months, empty),
          m_baseType(std::move(baseType))
    {
        this->resize(inner / 15);
    }

    std::optional<suite::clsBcOitm> genealogyHead(int, double) override { return std::nullopt; }
    bool tellsFailures() const override { return false; }
    // A corrected defect is written as it stands; its serial line stays as it is.
    bool correctionFailsSerial() const override { return false; }
    // Products are never looked up here: each window's takeSerial reads its own source.
    void addSerialLine(const suite::clsBcOitm &) final {}

    // A serial new to the document with the production line, grade, type, specification and
    // model of the document's first line (none for the first line).
    suite::clsbcprint newSerial() const
    {
        suite::clsbcprint serial;
        QString *freeFields[] = {&serial.RowFree1, &serial.RowFree2, &serial.RowFree3,
                                 &serial.RowFree4, &serial.RowFree5};
        if (this->upperGrid().maxRows() > 0)
            for (int i = 0; i < 5; ++i)
                *freeFields[i] = this->upperGrid().text(1, FirstFreeCol + i).trimmed();
        serial.LineNum = 0;
        serial.Quantity = 1;
        serial.Status = 1;
        serial.Direction = 0;
        serial.CreateDate = qe::OleDate::fromDate(shell::GetServerDate().toDate());
        serial.BaseType = m_baseType;
        serial.BaseEntry = this->declaration().formName;
        return serial;
    }
    // The serial line of a scanned serial, under this capture's base texts and no base
    // document number or line.
    Line scannedLine(const qe::Record &serial)
    {
        Line line = this->newSerialLine(serial);
        line.BaseType = m_baseType;
        line.BaseEntry = this->declaration().formName;
        line.BaseNum.clear();
        line.BaseLinNum = 0;
        return line;
    }

    // A new serial created in the serial master together with its serial line, in one
    // transaction; when either is refused (a duplicate, an error) nothing is stored and the
    // scan leaves no row. The line is proposed for a new last row and numbered once, inside
    // that transaction (numberNewLine), so that each run of the work begins from the row alone;
    // the row is shown only once both are stored, headed by the number the line was filed
    // under.
    bool fileNewSerial(suite::clsbcprint &serial)
    {
        const int row = this->upperGrid().maxRows() + 1;
        Line line = scannedLine(serial);
        qint16 no = 0;
        if (!storeNewSerial(serial, [&] {
                line.SysSerial = serial.SysSerial;
                no = this->numberNewLine(line, row);
                return LineRules().AddRecord(line) == 1;
            }))
            return false;
        this->showFiledLine(row, no, line, NewSerialDates);
        return true;
    }

    // A serial the scan makes has none of its dates but the creation day: those cells stay
    // empty.
    static constexpr frame::CaptureWindow::ScannedDates NewSerialDates =
        frame::CaptureWindow::ScannedDates::EmptyLeftEmpty;

private:
    static constexpr int FirstFreeCol = 30;
    QString m_baseType;
};

} // namespace captureapp
