#pragma once

#include "FieldBindings.h"
#include "FunctionWindow.h"
#include "GridBinding.h"
#include "NewNumber.h"
#include "ScanSwitch.h"
#include "SerialGrid.h"

#include "platform/runtime/OleDate.h"

#include <QHash>
#include <QLineEdit>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace frame {

// The header lists of a capture window.
enum class HeaderList { Step, Department, Equipment };

// What the capture windows' module looks up for the frame, so the frame reads no business
// table of its own.
struct CaptureLookups {
    // The codes a header list offers, in the stored order.
    std::function<QStringList(HeaderList list)> codes;
    // The name of a list's code; empty when no entry has the code.
    std::function<QString(HeaderList list, const QString &code)> name;
    // The quantity a work order makes; 0 when there is no such work order.
    std::function<double(const QString &workOrder)> workOrderQuantity;
    // Whether a pending-inspection note of that number names a department (windows with the
    // note box only).
    std::function<bool(double note)> pendingNoteExists = {};
};

// Where a new line of a capture document goes: the table of the document headers and the
// document's number, the tables the line is filed in under one number (a line and its twin)
// and their number column, and the columns and values the lines share beyond the document (as
// the serial line they are filed beneath).
struct LineNumbering {
    QString headerTable;
    double document = 0;
    QStringList lineTables;
    QString column;
    QList<std::pair<QString, QVariant>> under = {};
};
// The number a new line takes, read inside the save's transaction after the document's header
// row is locked, so that workstations adding lines to one document take turns and each meets
// what the others committed: the proposed number while no line in any of the tables holds it,
// else one past the highest of them all. Beyond 16 bits it is the overflow error. A document
// whose header another workstation deleted meanwhile is the error DbError::DocumentGone, in the
// frame's words for a document deleted meanwhile, so the line's transaction stores nothing.
qint16 takeLineNumber(const LineNumbering &where, int proposed);

// What a capture window declares beyond the function window's declaration.
// How far the month tree reaches past its first month for a user whose approval flag is not 1:
// while the flag is not 0 (a flag of 2 lists today's own documents once for every stored
// month), or only for the flag 1.
enum class TreeMonths { WhileFlagNotNought, OnlyForFlagOne };

// When a header save finds the window empty (no lines, no scan in the box, none in hand): before
// it fills the header, so an empty window reads nothing; or after it has filled it, the server's
// time read with it, so a time that cannot be read is told even where nothing is saved.
enum class EmptyHeaderCheck { BeforeFilling, AfterFilling };

struct CaptureDeclaration {
    QString lowerGridName;
    double lowerFactor = 0.9;      // where the lower grid begins, as a share of the height
    bool recentresMessage = false; // a shown message stays centred when the window is resized
    bool componentOption = false;  // the window has the second option "子件允许重复"
    QString treeRight;             // the code whose approval flag widens the document tree
    QString headerTable;           // the table of the window's document headers
    QStringList lineTables;        // the tables its serial lines are filed in (the upper grid's)
    // Where each control stands in the design, in twips of the client area, by name; the
    // option "主件允许重复" (chk1) is hidden where the design does not place it.
    QHash<QString, QRect> placements;
    CaptureLookups lookups;
    // The lower grid's columns bound to its line record; none: the serial columns.
    QList<ColumnBinding> lowerColumns;
    bool pendingNote = false; // the header has the pending-inspection note box "待检单号"
    // Which columns of the serial grids the window's design locks and hides.
    SerialLocks serialLocks = SerialLocks::Designed;
    // Columns the design gives no width in the upper grid alone, beyond the serial grids' own.
    QList<int> upperHiddenColumns = {};
    TreeMonths treeMonths = TreeMonths::WhileFlagNotNought;
    EmptyHeaderCheck emptyHeaderCheck = EmptyHeaderCheck::BeforeFilling;
    // The upper grid's dates: date cells that take only a date of their range, or text that the
    // row's store reads as a date (a text that is no date then ends the store with its message).
    SerialDates upperDates = SerialDates::DateCells;
};

// The capture window: a month tree of scan documents on the left, the header of step,
// department, equipment and work order bound to the document header's properties, a scan box
// with its scanning switch, an upper grid of serial lines and a lower grid, each bound to its
// line record, and a message panel that pops up in the middle. A scan ends with Enter or Tab
// and goes to the window's handler; the base runs the rest. The header steps on the header
// table are CaptureWindowOf's.
class CaptureWindow : public FunctionWindow {
    Q_OBJECT
public:
    QTreeWidget &tree() const;
    QComboBox &stepList() const { return *m_cbogx; }
    QComboBox &departmentList() const { return *m_cbobm; }
    QComboBox &equipmentList() const { return *m_cbosb; }
    QLabel &stepName() const { return *m_lblGxname; }
    QLineEdit &workOrder() const { return *m_txtMo; }
    QLineEdit &workOrderQuantity() const { return *m_txtMOQuantity; }
    QLineEdit &scanBox() const { return *m_txtBarCode; }
    QLineEdit &documentNumber() const { return *m_txtBCo; }
    QLabel &creator() const { return *m_lbluserid; }
    QCheckBox &productRepeats() const { return *m_chk1; }
    // The pending-inspection note box, of windows that declare it; nullptr in the others.
    QLineEdit *pendingNote() const { return m_txtQo; }
    // The second option, of windows that declare it; nullptr in the others.
    QCheckBox *componentRepeats() const { return m_chk2; }
    ScanSwitch &scanSwitch() const { return *m_chkBC; }
    qe::widgets::Grid &upperGrid() const { return *m_upper; }
    qe::widgets::Grid &lowerGrid() const { return *m_lower; }
    QFrame &messagePanel() const { return *m_picErrstr; }
    QLabel &messageText() const { return *m_lblErrstr; }
    // The message label keeps this size (in twips) whatever it shows, and the panel takes it;
    // by default the label sizes itself to its text.
    void keepMessageLabelAt(QSize twips) { m_messageLabelSize = twips / 15; }
    bool scanning() const { return m_scanning; }
    // The upper row whose lines the lower grid shows.
    int currentRow() const { return m_currentRow; }
    // The upper row whose lines the lower grid was last filled with (0 while it shows none): a
    // lower line edited is filed under it, whichever upper row became current meanwhile.
    int lowerLinesRow() const { return m_lowerRow; }

    // The scanning switch: starts scanning (every control but the scan box and the switch
    // locked) or stops it (every control usable again); the document number stays disabled.
    void chkBC_Click();
    // Shows a text in the message panel, four characters a line, and returns at once: the
    // panel goes two seconds later, or stays two seconds longer for a newer message.
    void ShowScanMessage(const QString &text);
    // Selects the first tree node whose text is the document number.
    void SelectDocumentNode();

protected:
    CaptureWindow(WindowDeclaration declaration, CaptureDeclaration capture,
                  QWidget *parent = nullptr);

    // The load after the frame's (grid layouts): the header lists, the month tree and its
    // first selection.
    void Form_Load() override;

    // The window's handling of a scan that Enter or Tab ended; code is trimmed and not empty,
    // and the scan box is already empty again, ready for the next code.
    virtual void ProcessScanKey(const QString &code) = 0;
    // A click on a tree node.
    virtual void NodeClick(QTreeWidgetItem *node) = 0;
    // The window's step at every click of the scanning switch.
    virtual void scanSwitched() {}
    // The header steps on the window's header table (CaptureWindowOf): a blank header; adds a
    // new document's header (1 added, NumberTakenMeanwhile when another workstation stored its
    // number first, 0 after an error, told); rewrites the open one's; reads
    // one by its number; the months with documents (yyyymm, newest first, at most twelve) and
    // the document numbers that begin with prefix, of every user or of userId alone.
    virtual std::unique_ptr<qe::Record> blankHeader() const = 0;
    virtual qint16 addHeader(qe::Record &header) = 0;
    virtual void updateHeader(qe::Record &header) = 0;
    virtual void readHeader(double number, qe::Record &header) = 0;
    virtual QList<qint64> documentMonths() = 0;
    virtual QList<qint64> documentNumbers(const QString &prefix, const QString &userId) = 0;

    // A tree node's document in the header, true; for the root or a month node the header and
    // both grids emptied, false.
    bool showDocument(const QTreeWidgetItem *node);
    // What a click on the root or a month node empties besides the grids and the header
    // lists: by default every text box and list of the window.
    virtual void clearHeader();
    // Stores rows first to last, in order, each row's number shown in the message panel (at
    // the size it has) as it is stored: the progress of a global update. The panel goes once
    // the last is stored. A row whose store fails tells its error in the window's box, as its
    // change does, and the update goes on with the next row. A first or last row beyond 16 bits
    // is an overflow error before any row is stored (the panel stays shown).
    void storeRowsShowingProgress(int first, int last, const std::function<void(int)> &store);
    // The number of the open document (0 for none).
    double documentNo() const;
    // The line number an upper row shows.
    qint16 lineNo(int upperRow) const;
    // The upper grid's active row (its first when none) as the current row, its lines below.
    void showCurrentRow();
    void clearLowerGrid();
    void clearUpperGrid();
    // Numbers and adds a new document from the header fields, or rewrites the open one's. A
    // window without lines or a scan in the box creates none, unless a scan is in hand. A new
    // number another workstation stored first passes to the next; one taken again and again,
    // or an error, leaves the window without a document (the document number empty) and
    // answers false, so that no line is filed under a number this window does not own.
    bool SaveCaptureHeader(bool scanInHand = false);
    // Fills the lower grid with the lines filed under an upper row (the lines' No is the row's
    // line number).
    virtual void loadLowerLines(int upperRow) = 0;
    // The row of a grid whose system number (or the text of another column) is the serial,
    // made the active cell (in the upper grid it becomes the current row, its lines shown
    // below); false when none.
    bool findSerialRow(const QString &serial, qe::widgets::Grid &grid, int col = SysSerialCol);
    // The row's first cell made the active one and scrolled to the top left of the view, as far
    // as the rows after it let it rise.
    static void showRowAtTop(qe::widgets::Grid &grid, int row);
    // A serial number as the serial master's key text.
    static QString serialText(double serial);

    // The serial-grid columns: column k of every grid of serial records carries the property
    // serialProperty(k) of the serial master and of the capture lines.
    static QString serialProperty(int col);
    static constexpr int SerialColumns = 39;
    enum SerialColumn {
        SysSerialCol = 1,
        LineNumCol = 2,
        ItemCodeCol = 7,
        StatusCol = 19,
        DirectionCol = 20,
        BaseTypeCol = 26,
        BaseEntryCol = 27,
        BaseNumCol = 28,
        BaseLinNumCol = 29
    };
    // Writes a record into a row of a grid by its bound columns; in a serial grid the status
    // as "open" (1) or "close", and column 1 red for a failed serial (direction 1).
    void writeLineRow(qe::widgets::Grid &grid, int row, const qe::Record &record);
    // How a scanned line's empty dates show in its new row: a line taken from a stored serial
    // shows them as stored (1899-12-30); a serial the scan itself makes leaves those cells empty.
    enum class ScannedDates { AsStored, EmptyLeftEmpty };
    // Writes a scanned line into a row as writeLineRow does; a line that names no base
    // document leaves the row's base number and line cells as they were (empty in a new row),
    // where a stored row shows its number and line, 0 included.
    void writeScannedRow(qe::widgets::Grid &grid, int row, const qe::Record &line,
                         ScannedDates dates = ScannedDates::AsStored);
    // Column 1 of a serial row red for a failed serial, else in the grid's own colour.
    static void markFailed(qe::widgets::Grid &grid, int row, bool failed);
    // Every serial-grid property of a serial master's record into a capture line, but the base
    // document's number and line.
    static void copySerial(const qe::Record &serial, qe::Record &line);
    // Files a new line in row `row` of the upper grid (appended when the grid is shorter): the
    // row shows the line, and `store` files it with what goes along, in one transaction. A line
    // that cannot be filed, as one another workstation filed under its number meanwhile, takes
    // its row out again and leaves the current line as it was: false. A filed line becomes the
    // current one, its lines shown below.
    //
    // The line's number is taken inside that transaction (numberNewLine), and the row shows
    // the line once it is filed (showFiledLine).
    bool fileNewLine(int row, qe::Record &line, const std::function<bool()> &store,
                     ScannedDates dates = ScannedDates::AsStored,
                     const QStringList &numbered = {QStringLiteral("No")});
    // The number of a new line proposed for row `row` of the upper grid, taken inside the
    // transaction that files it (takeLineNumber over the window's line tables), and given to
    // each property named in `numbered`: the row's number while it is free, else one past the
    // highest. Taken once per run of that transaction, from the row alone.
    qint16 numberNewLine(qe::Record &line, int row,
                         const QStringList &numbered = {QStringLiteral("No")}) const;
    // A line filed under number `no`, proposed for row `row`, shown once its transaction has
    // committed: in that row while it kept the row's number, else, the grid filled again from
    // the store with every line in the row of its number, in the row of its own. It becomes
    // the current line, its lines shown below.
    void showFiledLine(int row, qint16 no, const qe::Record &line, ScannedDates dates);
    // The number a new line of the open document takes in a table of its lines
    // (frame::takeLineNumber under the window's header table).
    qint16 takeLineNumber(const QStringList &tables, const QString &column, int proposed,
                          const QList<std::pair<QString, QVariant>> &under = {}) const;
    // The upper grid filled again with the document's stored lines, each in the row of its
    // line number.
    virtual void showStoredLines() = 0;
    // A stored line in the upper grid's row of its number `No` (the grid grown to it); a line
    // without a number has no row.
    void showInRowOfItsNumber(const qe::Record &line);
    // The records as new rows at the end of the grid.
    template <class R> void appendLineRows(qe::widgets::Grid &grid, const QList<R> &records)
    {
        for (const R &record : records)
            writeLineRow(grid, growByOne(grid), record);
    }

    int m_currentRow = 0;
    int m_lowerRow = 0;

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells a document deleted meanwhile in the frame's words.
    friend qint16 takeLineNumber(const LineNumbering &where, int proposed);
    // Each header list selects the entry of its code, or none; the name labels follow.
    void showHeaderCodes(const QString &step, const QString &department, const QString &equipment);
    static QList<ColumnBinding> serialColumns(SerialDates dates, SerialLocks locks,
                                              const QList<int> &hidden);
    static int growByOne(qe::widgets::Grid &grid);
    void LoadMonthTree();
    void FillHeaderCombos();
    // The name of the chosen entry beside its list; true when it has one.
    bool showHeaderName(HeaderList list);
    QComboBox *headerList(HeaderList list) const;
    QLabel *headerName(HeaderList list) const;
    void txtMo_LostFocus();
    void txtQo_LostFocus();
    void place(QWidget *control, const QString &name);
    // The message panel shown in the middle with the text, sized to it.
    void showInPanel(const QString &text);
    // The message panel shown in the middle, in front, at the size it has.
    void centrePanel();
    // The message panel moved to the middle of the window's outline.
    void movePanelToCentre();

    CaptureDeclaration m_capture;
    bool m_scanning = false;
    QTimer m_messageShown;
    qe::widgets::NodeTree *m_tree;
    QComboBox *m_cbogx;
    QComboBox *m_cbobm;
    QComboBox *m_cbosb;
    QLabel *m_lblGxname;
    QLabel *m_lblBmname;
    QLabel *m_lblSbname;
    QLineEdit *m_txtMo;
    QLineEdit *m_txtMOQuantity;
    QLineEdit *m_txtBarCode;
    QLineEdit *m_txtBCo;
    QLineEdit *m_txtQo = nullptr;
    QCheckBox *m_chk1;
    QCheckBox *m_chk2 = nullptr;
    QLabel *m_lbluserid;
    ScanSwitch *m_chkBC;
    QPushButton *m_cmdChange;
    qe::widgets::Grid *m_upper;
    qe::widgets::Grid *m_lower;
    QFrame *m_picErrstr;
    QLabel *m_lblErrstr;
    QSize m_messageLabelSize; // none: the label sizes itself to its text
    FieldBindings *m_header;
    GridBinding *m_upperLines;
    GridBinding *m_lowerLines;
};

// The header steps of a capture window on its header rules and record, which every capture
// header table shares (the scan document number Bco, step, department, equipment, work order
// and quantity, the creating user and time).
template <class HeaderRules, class Header, class UpperRules, class Upper, class LowerRules,
          class Lower>
class CaptureWindowOf : public CaptureWindow {
protected:
    using CaptureWindow::CaptureWindow;

    // A document's node shows the document: its header, its lines in the upper grid and the
    // lines filed under the first (or active) of them below.
    void NodeClick(QTreeWidgetItem *node) override
    {
        if (!showDocument(node))
            return;
        showStoredLines();
        showCurrentRow();
    }
    // A line's row is its line number, by which the lines below it and every later change of
    // the row are filed: a number no line holds (a line that waited for its fields and was
    // never filed) leaves its row empty, and no line moves up into it.
    void showStoredLines() override
    {
        clearUpperGrid();
        Upper key;
        key.Bco = documentNo();
        QList<Upper> lines;
        UpperRules().QueryByBco(lines, key);
        for (const Upper &line : lines)
            showInRowOfItsNumber(line);
        documentShown();
    }
    // What a window does further once a document is shown.
    virtual void documentShown() {}
    // The number the lines filed under an upper row carry: the row's line number, or the row
    // itself in windows that file them so.
    virtual qint16 lowerLinesNo(int upperRow) const { return lineNo(upperRow); }
    // The grid is emptied first, so a row whose number cannot be filed leaves no lines of
    // another row on screen. The fill traps its own error: it tells it in the window's box and
    // ends, the rows shown so far staying, and its caller goes on (a click still opens its
    // entry row).
    void loadLowerLines(int upperRow) override
    {
        clearLowerGrid();
        m_lowerRow = upperRow;
        trapped([&] {
            Lower key;
            key.Bco = documentNo();
            key.No = lowerLinesNo(upperRow);
            QList<Lower> lines;
            LowerRules().QueryByNo(lines, key);
            appendLineRows(lowerGrid(), lines);
        });
    }

    std::unique_ptr<qe::Record> blankHeader() const override { return std::make_unique<Header>(); }
    qint16 addHeader(qe::Record &record) override
    {
        Header &header = static_cast<Header &>(record);
        if (HeaderRules().AddRecord(header) == 1)
            return 1;
        // Only a number found stored is passed for the next; an error, or a look-up that
        // fails, ends here.
        Header stored;
        stored.Bco = header.Bco;
        return HeaderRules().QueryByID(stored) == 1 ? NumberTakenMeanwhile : 0;
    }
    void updateHeader(qe::Record &record) override
    {
        HeaderRules().UpdateRecord(static_cast<Header &>(record), documentNumber().text());
    }
    void readHeader(double number, qe::Record &record) override
    {
        Header &header = static_cast<Header &>(record);
        header.Bco = number;
        HeaderRules().QueryByID(header);
    }
    QList<qint64> documentMonths() override
    {
        QList<Header> months;
        HeaderRules().QueryMonthDate(months);
        return numbers(months);
    }
    QList<qint64> documentNumbers(const QString &prefix, const QString &userId) override
    {
        QList<Header> documents;
        QString month = prefix;
        QString user = userId;
        if (user.isEmpty())
            HeaderRules().QueryAllRecordPre(documents, month);
        else
            HeaderRules().QueryUserRecordPre(documents, month, user);
        return numbers(documents);
    }

private:
    static QList<qint64> numbers(const QList<Header> &headers)
    {
        QList<qint64> result;
        for (const Header &header : headers)
            result.append(qint64(header.Bco));
        return result;
    }
};

} // namespace frame
