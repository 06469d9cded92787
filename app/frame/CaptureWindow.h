#pragma once

#include "FunctionWindow.h"

#include "platform/runtime/OleDate.h"

#include <QHash>
#include <QRect>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qe {
class Record;
}

namespace frame {

// What a capture window declares beyond the function window's declaration.
struct CaptureDeclaration {
    QString lowerGridName;
    double lowerFactor = 0.9;     // where the lower grid begins, as a share of the height
    bool recentresMessage = false; // a shown message stays centred when the window is resized
    bool componentOption = false;  // the window has the second option "子件允许重复"
    QString treeRight;             // the code whose approval flag widens the document tree
    QString headerTable;           // the table of the window's document headers
    // Where each control stands in the design, in twips of the client area, by name.
    QHash<QString, QRect> placements;
};

// The header values of a scan document as the window's header fields give them.
struct CaptureHeader {
    double Bco = 0;
    QString Gx, Bm, Sb, Mo, UserId;
    double PiLiang = 0;
    qe::OleDate CreateDate;
};

// The capture window: a month tree of scan documents on the left, the header of step,
// department, equipment and work order, a scan box with its scanning switch, an upper and a
// lower grid, and a message panel that pops up in the middle. A scan ends with Enter or Tab
// and goes to the window's handler; the base runs the rest.
class CaptureWindow : public FunctionWindow {
    Q_OBJECT
public:
    QTreeWidget &tree() const { return *m_tree; }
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
    // The second option, of windows that declare it; nullptr in the others.
    QCheckBox *componentRepeats() const { return m_chk2; }
    QPushButton &scanSwitch() const { return *m_chkBC; }
    qe::widgets::Grid &upperGrid() const { return *m_upper; }
    qe::widgets::Grid &lowerGrid() const { return *m_lower; }
    QFrame &messagePanel() const { return *m_picErrstr; }
    QLabel &messageText() const { return *m_lblErrstr; }
    bool scanning() const { return m_scanning; }

    // The scanning switch: starts scanning (every control but the scan box and the switch
    // locked) or stops it (every control usable again); the document number stays disabled.
    void chkBC_Click();
    // Shows a text in the message panel for two seconds, four characters a line.
    void ShowScanMessage(const QString &text);
    // Selects the first tree node whose text is the document number.
    void SelectDocumentNode();
    // The position of the first entry whose trimmed text is text; -1 when none.
    static int FindComboIndex(const QComboBox &list, const QString &text);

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
    // Adds a new document's header; false when its number is taken.
    virtual bool addHeader(const CaptureHeader &header) = 0;
    virtual void updateHeader(const CaptureHeader &header) = 0;
    // The header table's months with documents (yyyymm, newest first, at most twelve), and its
    // document numbers that begin with prefix, of every user or of userId alone.
    virtual QList<qint64> documentMonths() = 0;
    virtual QList<qint64> documentNumbers(const QString &prefix, const QString &userId) = 0;

    // The serial-grid columns: column k of every grid of serial records carries the property
    // serialProperty(k) of the serial master and of the capture lines.
    static QString serialProperty(int col);
    static constexpr int SerialColumns = 39;
    enum SerialColumn { SysSerialCol = 1, LineNumCol = 2, ItemCodeCol = 7, StatusCol = 19,
                        DirectionCol = 20, BaseNumCol = 28, BaseLinNumCol = 29 };
    static void setSerialColumns(qe::widgets::Grid &grid);
    // Writes a record into a row: numbers as decimal text, dates as yyyy-MM-dd, the status
    // as "open" (1) or "close", and column 1 red for a failed serial (direction 1).
    static void writeSerialRow(qe::widgets::Grid &grid, int row, const qe::Record &record);

    // Each header list selects the entry of its code, or none; the name labels follow.
    void showHeaderCodes(const QString &step, const QString &department,
                         const QString &equipment);
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadMonthTree();
    // Numbers and adds a new document from the header fields, or rewrites the open one's.
    void SaveCaptureHeader();
    void FillHeaderCombos();
    // The name of the chosen entry beside its list; true when it has one.
    bool showHeaderName(int list);
    void txtMo_LostFocus();
    void place(QWidget *control, const QString &name);

    CaptureDeclaration m_capture;
    bool m_scanning = false;
    int m_messageCall = 0;
    QTreeWidget *m_tree;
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
    QCheckBox *m_chk1;
    QCheckBox *m_chk2 = nullptr;
    QLabel *m_lbluserid;
    QPushButton *m_chkBC;
    QPushButton *m_cmdChange;
    qe::widgets::Grid *m_upper;
    qe::widgets::Grid *m_lower;
    QFrame *m_picErrstr;
    QLabel *m_lblErrstr;
};

} // namespace frame
