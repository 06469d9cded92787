#pragma once

#include "CommandTable.h"
#include "FieldBindings.h"
#include "FunctionWindow.h"
#include "GridBinding.h"

#include "controls/toolbar/BandBar.h"
#include "records/core/SysRecords.h"

#include <QHash>
#include <QPointer>
#include <QRect>

#include <optional>

class QAbstractButton;
class QAction;
class QBoxLayout;
class QGridLayout;
class QTabWidget;
class QLayout;
class QResizeEvent;
class QLabel;
class QTabWidget;
class QTreeWidgetItem;

namespace qe::widgets {
class EnterMovesFocus;
class NodeTree;
}

namespace frame {

// A header field of a document window: a text box or a list with its label, placed in the
// header's rows and columns and bound to a property of the header record (a property the
// record lacks names a field the window fills itself).
struct HeaderField {
    // A text box; a list that also takes typed text; a list only chosen from; a list of
    // code-name entries that shows and reads a code; a date picker; a text box of several
    // lines (Tab moves on from it).
    enum class Kind { Text, List, Choice, CodeList, Date, Lines };
    QString name; // the field's object name
    QString label;
    Kind kind = Kind::Text;
    int row = 0;
    int column = 0;
    QString property;
    bool locked = false; // filled by the window only, never typed into
    bool disabled = false; // greyed out in every state as well
    bool offInViewing = false; // greyed out while a document is only shown
    bool holdsADay = false;    // a date picker the user cannot empty
    QList<Check> checks; // run when the field is left
    QString page;        // a page of the tab strip beside the lines; empty: above them
    QString labelName;   // the label's object name, for a window that rewords it
    bool labelAfter = false; // the label stands behind the field
    QString caption;         // a caption behind the field, its label before it (followedBy)
    QString labelButton;     // the button the label stands on (labelledOnButton)
    ListEntries entries = ListEntries::Trimmed; // how a list finds a stored text's entry
    Unlisted unlisted = Unlisted::Kept; // what a list shows for a stored text it lacks
    int span = 1; // the header columns it stands across, its label's and theirs
    NoDate noDate = NoDate::Refused; // what a text that is no date gives a date property
    bool shortDate = false; // a date shown in the workstation's short form (shortDateShown)
    bool menuColour = false; // the box stands on the system menu colour (onMenuColour)
    ReadAs readAs = ReadAs::Typed; // how the field's text is read back into its property
    // Where the field stands in the window as designed, in twips (its label above it); empty:
    // in its row and column of the header.
    QRect place;

    // Filled by the window only, in every state.
    HeaderField fixed() const;
    // Filled by the window only and disabled in every state, as designed.
    HeaderField off() const;
    // Disabled while a document is shown, enabled while one is added or modified.
    HeaderField offWhileViewing() const;
    // A date picker that always holds a day: neither stepped nor cleared to no date.
    HeaderField alwaysADay() const;
    HeaderField check(const Check &check) const;
    HeaderField as(Kind kind) const;
    HeaderField on(const QString &page) const;
    // The field stands across that many header columns, its label's and theirs.
    HeaderField across(int columns) const;
    // The label is known by this name (its text changes with what the field holds).
    HeaderField labelled(const QString &labelName) const;
    // The label stands after the field, as a unit behind a figure does ("月", "（天）").
    HeaderField labelledAfter() const;
    // A caption behind the field while its label stands before it ("适度利润1" … "（%）").
    HeaderField followedBy(const QString &caption) const;
    // The label stands on a button of that name, which does nothing.
    HeaderField labelledOnButton(const QString &buttonName) const;
    // A list finds a stored text's entry by the entries' texts after their first "_".
    HeaderField entriesAfterUnderscore() const;
    // A list finds a stored text's entry only where the entry's text equals it exactly.
    HeaderField entriesExact() const;
    // A list's way with a stored text none of its entries holds.
    HeaderField whenUnlisted(Unlisted how) const;
    // A text that is no date reads back as the empty date rather than stopping the step.
    HeaderField noDateReadsEmpty() const;
    // Reading back stops the step with the type-mismatch message unless the box holds a date,
    // also when it is empty or blank: a document is not written without it.
    HeaderField dateAtReading() const;
    // A date shown in the workstation's short form, read back as FieldBinding::shortDateShown.
    HeaderField shortDateShown() const;
    // The field stands where the design puts it, at its designed width (see place).
    HeaderField placedAt(const QRect &twips) const;
    // The box stands on the system menu colour rather than the text boxes' own.
    HeaderField onMenuColour() const;
    // The text is read back into the property as that says (as typed by default).
    HeaderField read(ReadAs how) const;
};
HeaderField textField(const QString &name, const QString &label, int row, int column,
                      const QString &property = {});
HeaderField listField(const QString &name, const QString &label, int row, int column,
                      const QString &property = {});

// A button under the line grid, enabled only while a document is being edited: it adds a line
// (addLine), removes the active line without writing anything, or does what the window
// connects to it (a source of lines).
// A line column's drop-down list read again from the database each time a document is shown
// and before a line is added, so that entries added meanwhile (a new place) are offered.
struct RereadList {
    int col = 0;
    std::function<QStringList()> items;
    bool editable = false;
};

struct LineButton {
    enum class Action { Add, Remove, Own };
    QString name;
    QString caption;
    Action action = Action::Add;
    // On while a stored document is modified too, not only while a new one is entered.
    bool onWhileModifying = true;
    // Twips of the window: where the design puts the button (its left, width and height; the
    // row's top follows the window's height). With a place, the line buttons stand in a row
    // that neither widens nor moves sideways with the window; without, side by side.
    QRect place;
};

// A line column of buttons ("...") that opens a picker for its row, under the header its
// design gives (none by default).
ColumnBinding buttonColumn(double width, const QString &header = {});

// What a signed document refuses to change: the message for a document that was checked,
// approved, or passed on (transferred), tested in that order.
struct SignedRefusals {
    QString checked;
    QString approved;
    QString transferred;
};

// The step that passes an approved document on (into the order review sheet, into special
// prices): its button under the header, enabled while the shown document was not passed on,
// and the messages of the refusals every such step makes before the window's own work.
// Each refusal is made only where its message is given, in the order below.
struct TransferDeclaration {
    QString caption;
    QString name = QStringLiteral("cmdFlags"); // the button's object name
    QString noLines;   // the document has no lines
    QString noNumber;  // no document is shown
    // The user may not approve this kind of document: said when 核准 is off, and again after
    // the signatures' check when the approve right itself is not 1 (a flag that left 核准 on).
    QString noRight;
    QString notSigned; // not checked or not approved
    QString question;  // OK to go on; empty: the step runs without asking
    // The button is on for a user with the approve right as a document not passed on is
    // shown, on again by 核准 and off by taking the approval back; false: on whenever the
    // shown document was not passed on.
    bool followsApproval = false;
    // Names emptied for a document being added or modified leave the button as it was; false:
    // they turn it on as for a document shown unsigned.
    bool editingKeepsButton = false;
    // A document that names no tabler ends the step without a word, before the question.
    bool needsTabler = true;
};

// What the sign-off says where a document kind words it otherwise; the defaults are the
// wording most documents share. %1 in the two "only the signer" texts is the signer's name.
struct SignOffWording {
    QString approvedBeforeUncheck =
        QStringLiteral("已经核准，不能取消审核操作，如果想取消审核必须先取消核准！");
    QString notChecked = QStringLiteral("还没有审核，不能进行核准操作！");
    QString onlyChecker = QStringLiteral("只有 %1 才能取消");
    QString onlyApprover = QStringLiteral("只有 %1 才能取消");
    // The two "only the signer" refusals show the stop icon; false: the information icon.
    bool onlySignerStops = true;
    // 核准 of a document without lines; empty: such a document may be approved.
    QString noLinesToApprove;
    // A refused 审核 or 核准 of a document without lines turns that button off.
    bool noLinesTurnsOff = false;
    // 审核 or 核准 by a user whose audit or approve right is not 1, said first with the stop
    // icon; empty: the rights that switch the steps on keep such a user out alone.
    QString noRight;
    // Each step asks OK/Cancel before it stores.
    bool asks = true;
    // 审核 and 核准 refuse a document that is not a listed one being browsed ("还不能审核",
    // "还不能操作核准"), and 审核 refuses to take back the check of an approved document before
    // it looks at the lines. false: no such refusal (the buttons' states keep those clicks out),
    // and a document without lines is refused first.
    bool refusesUnlisted = true;
};

// How the window's own 制表, 审核 and 核准 (SignOffDeclaration::Controls::Buttons) follow the
// user's rights and the shown document.
struct SignOffButtons {
    // A rights flag other than 1 and 0 leaves its button as it was; false: anything but 1
    // turns it off.
    bool otherFlagsLeaveButtons = false;
    // The right 制表 follows (it has no step of its own): none, it stays on as built; the
    // tabulation right, on and off as 审核 and 核准 follow theirs; the approve right, which only
    // ever turns it on.
    enum class TablerRight { None, Tabulation, Approval };
    TablerRight tablerRight = TablerRight::None;
    // 审核 and 核准 are on only while a document not passed on is browsed: off while one is
    // entered or modified, and off while none is shown, 制表 and the transfer with them.
    bool onlyOnABrowsedDocument = false;
    // 审核 and 核准 read "取消审核" and "取消核准" while the document is checked or approved.
    bool undoCaptions = false;
    // A cancel shows the document after it has set the browse state, so the display has the
    // last word: the transfer (followsApproval) is on only for an approved document, and with
    // none shown 制表, 审核, 核准 and the transfer follow the rights as while one is browsed.
    // false: a cancel leaves them as the browse state sets them.
    bool cancelShowsLast = false;
};

// The sign-off of a document on BandBar2: who entered (制表), checked (审核) and approved (核准)
// it, shown by name under the lines, and whether it was passed on. 审核 and 核准 check and
// approve the shown document, or take that back by the same user, in reverse order; each
// button follows the user's tabulation, audit and approval rights for the window. A checked,
// approved or passed-on document refuses Modify and Delete with its declared messages.
// Who signed a document as its header is stored.
struct StoredSignOff {
    QString checker;
    QString approver;
    bool transferred = false;
};

struct SignOffDeclaration {
    // Where the document is checked and approved: on the toolbar's 制表, 审核 and 核准, or on
    // buttons of the window's own in front of the names (cmdtabler, a caption without an
    // action; cmdChecker and cmdApprove, enabled by the audit and approval rights), the
    // toolbar's three then staying off.
    enum class Controls { Toolbar, Buttons };
    Controls controls = Controls::Toolbar;
    SignOffButtons buttons;
    QString tablerCaption = QStringLiteral("制表"); // the caption in front of the tabler's name
    QString numberField; // the field that shows the document's number
    // 审核 of a document without lines; empty: a document without lines may be checked.
    QString noLinesToCheck;
    // 核准 of a passed-on document (the stop icon); empty: no such refusal (the buttons are
    // off while such a document is shown).
    QString approveTransferred;
    // 核准 also while the document is being modified (the check never is).
    bool approvesWhileEditing = false;
    SignedRefusals modify;
    SignedRefusals remove;
    // A refused Modify or Delete puts the focus on the tree; otherwise nothing else changes.
    bool refusalFocusesTree = false;
    // Who signed the document of that number as its header is stored now, read locking inside
    // the caller's transaction; nothing when it is no longer stored (signedMeanwhile).
    std::function<std::optional<StoredSignOff>(double number)> storedNow;
    // Stores the checker or the approver (a user id, empty to take it back) of a document.
    std::function<void(const QString &userId, double number)> writeCheck;
    std::function<void(const QString &userId, double number)> writeApproval;
    std::optional<TransferDeclaration> transfer;
    // A passed-on document is past changing: while it is shown only Add follows its right and
    // Print is on whatever the print right; Modify, Delete, Query, 审核 and 核准 are off.
    bool transferLocks = false;
    SignOffWording wording;
};

// Where the tree and the frame (the header, the tab strip of the lines and what stands under
// it) keep their edges as the window is resized, in twips, by the window's outer width and
// height (title and borders included). Their lefts and tops stay where the layouts put them;
// the figures give the rest. The default is the rule most document windows share.
struct DocumentMargins {
    // The figures below hold; false: the tree and the frame fill the window as the layouts
    // stretch them, with no margins of their own (a window whose design gives no such rule).
    bool fixed = true;
    int frameRight = 100;   // the frame ends this far inside the window's right edge
    int tabsNarrower = 100; // the tab strip is this much narrower than the frame
    int gridNarrower = 100; // a grid of the tab strip is this much narrower than the strip
    int treeBottom = 500;   // the tree ends this far above the window's lower edge
    int frameBelowTree = 100; // the frame is as high as the tree and this much more
    // Where set, the frame ends this far above the window's lower edge instead, whatever the
    // tree's height: it follows the window, not the tree.
    std::optional<int> frameAboveBottom;
    // The frame ends frameBelowTree below the tree's bottom, whatever its top (a window whose
    // lines and the rows under them end with the tree); false: it is as high as the tree and
    // that much more.
    bool endsWithTree = false;
    // The tab strip ends this far above the frame's bottom, or, where rows stand under it in
    // the frame (the sign-off, the line buttons), those rows end this far above it (rowsBottom)
    // and the strip ends above them.
    int tabsBottom = 100;
    int rowsBottom = 0;
    // On a page of grid and buttons: the buttons end this far above the strip's bottom, the
    // grid this far above the buttons (above the strip's bottom where the buttons stand below
    // the tab strip, lineButtonsBelowTabs; the strip's bottom figure then places the buttons).
    int buttonsBottom = 50;
    int gridAboveButtons = 50;

    // Without fixed margins: the controls keep the size and place they have at the window's
    // designed size as the window grows, what it grows by staying empty.
    bool keepsDesignedSize = false;

    // No fixed margins: the layouts stretch the tree and the frame over the window.
    static DocumentMargins none() { return {.fixed = false}; }
    // The window keeps its designed size: its controls neither grow nor move with it.
    static DocumentMargins designed() { return {.fixed = false, .keepsDesignedSize = true}; }
};

// Which returns to viewing lock the header fields again (the fields the window fills itself
// stay read-only in every mode).
enum class HeaderLocking {
    InViewing,       // every return to viewing locks them, Add and Modify open them
    ByLoadAndCancel, // only the load and Cancel lock them (resetToViewing); a finished save, a
                     // delete or a tree click leaves them as the step before left them
    Never,           // open in every mode
};

// What a document window declares for the frame beyond the function window's declaration.
struct DocumentDeclaration {
    WindowDeclaration window;
    QString documentKind; // "非批号请购单": the heading and the month tree's texts
    // The heading above the tree; empty: the kind followed by blanks and an "X".
    QString heading;
    // The month tree's root and a month's text (%1 the year, %2 the month, two digits);
    // empty: "最近12个月的<kind>" and "yyyy年mm月<kind>".
    QString rootText;
    QString monthText;
    // The tab of the line grid; empty: no tab strip, the grid stands right under the header.
    QString linesPage = QStringLiteral("物料明细");
    // The line buttons stand at the frame's foot below the tab strip, in sight on every page;
    // false: at the foot of the lines' page.
    bool lineButtonsBelowTabs = false;
    QString treeName;
    // The tree's width as designed, in twips: it keeps that width; 0: at least 220 pixels.
    int treeWidth = 0;
    // The height of the caption strip above the tree as designed, in twips; 0: the button's own.
    int headingHeight = 0;
    // The box a click on the tree shows an unforeseen error in; none: the window's.
    std::optional<shell::ErrorBox> treeClickBox;
    // TreeviewClick, run by another window, shows an unforeseen error in the window's box;
    // false: with the critical icon under the window's caption.
    bool treeviewClickInWindowBox = false;
    QString gridName;
    QString toolbarName;
    QList<HeaderField> fields;
    // The line grid's columns bound to the line record, with their checks.
    QList<ColumnBinding> columns;
    QList<RereadList> rereadLists;
    QList<LineButton> lineButtons;
    QList<CommandRow> commands;
    // The refusal kind of the header editor's right check (1 window, 2 report wording).
    qint16 headerEditorKind = 1;
    // The box a double-click on the lines' header shows an unforeseen error in; none: the
    // window's.
    std::optional<shell::ErrorBox> headerEditorBox;
    // The columns whose checks a line runs first when it is checked whole (the line button,
    // Enter at the end, the save), in this order; the rest follow in column order.
    QList<int> rowCheckOrder;
    ToolbarKind toolbarKind = ToolbarKind::BandBar2;
    // Enter in a header field moves on to the next field; with names here, only Enter in
    // these fields does, the others keep Enter to themselves. A sign-off name named here
    // (txtTabler, txtChecker, txtApprove) takes the focus too, so that Enter moves on from it.
    bool enterMovesFields = true;
    QStringList enterMovesOnlyFrom;
    // The controls in the order Tab (and Enter where it moves on) goes through them, by name:
    // header fields, the frame's own controls (tree, toolbar, cmdMain, grid, line buttons) and
    // the window's own; a control that takes no focus itself (the toolbar) stands for its
    // buttons. Empty: the order they are built in.
    QStringList tabOrder;
    // The order above holds every Tab stop of the window: Tab passes over the controls it
    // leaves out (the tab strip over the lines), which a click still reaches as before.
    bool tabOrderWhole = false;
    // Enter in the last cell of the last line appends a line once the line passes its
    // OnEnterAtEnd checks, while the lines are edited.
    bool enterAddsLine = false;
    // The Enter above looks at the cursor's place alone, not at the mode: it appends a line
    // also while the document is only viewed.
    bool enterAddsLineInAnyMode = false;
    // A line appended (by the line button or Enter at the end) puts the cursor on its first
    // cell and gives the grid the focus. Otherwise the cursor and the focus stay where they
    // are; Enter then goes on to the next cell, the new line's first, as Enter does.
    bool appendedLineTakesCursor = true;
    // The rights row read for the toolbar whatever the function catalogue names; empty: the
    // catalogue's code for the window.
    QString rightCode;
    // The rights are read again at every toolbar change, not kept from the load.
    bool rereadsRights = false;
    // A rights read that finds no rights row (the function catalogue names no code for the
    // window, or the user has no row for it) keeps the rights the last read found, and before
    // any was found the toolbar's buttons stay as they stand; false: the blank row turns them
    // off.
    bool blankRightsKeepToolbar = false;
    // What Print opens, after the report right when one is named, else the print window's
    // own right in the function catalogue (refused with the window wording).
    QString printWindow;
    QString printRight;
    // A document printed in several forms: Print shows the panel Picture1 of these buttons, or
    // hides it again; a button hides it and opens its print window.
    QList<PrintButton> printPanel;
    // A look-up that completes a stored line's row when it is shown, on the key property's
    // text: what it finds goes into the columns bound to those properties (an unknown key
    // leaves the row as it is).
    QString shownLineKey;
    LookUp shownLineLookUp;
    // The line record's property that tells its stored lines apart within the document (its
    // line number): each shown line's row carries it as the row's key, so a save writes every
    // row over the stored line it shows, whatever rows were removed or added before it.
    QString lineKey;
    // The line button that removes a line takes only lines added since the document was
    // shown; a stored line stays, after this message when it is not empty.
    std::optional<QString> keepsStoredLines;
    // With keepsStoredLines: every row the grid held when the entry began stays, a stored line
    // or not (an empty row Enter opened while the document was only viewed); only rows added
    // during the entry are taken.
    bool keepsRowsOfEntryStart = false;
    // Said when the line button that removes a line finds no active line; empty: nothing.
    QString noLineChosen;
    // Documents that are signed off (on BandBar2).
    std::optional<SignOffDeclaration> signOff;
    // A click on a line while viewing chooses it for Delete; otherwise the cursor leaving a
    // cell of the lines while viewing does, whether the mouse or the keyboard moved it.
    bool linesChosenByClick = false;
    // A click on the tree's root or a month node changes nothing on the window: a line chosen
    // for Delete stays chosen. Otherwise every node the tree chooses forgets it.
    bool groupNodesKeepChosenLine = false;
    HeaderLocking headerLocking = HeaderLocking::InViewing;
    // A tree click (also TreeviewClick run by another window while a document is entered) sets
    // only the viewing toolbar and mode: the header, the lines, the line buttons and the tree
    // stay as they stand until the next Add, Cancel, save or add-line (which adds again).
    bool treeClickKeepsForm = false;
    // The cursor leaving a cell of the lines chooses its line in every mode, not only while
    // viewing, and the choice holds through tree clicks, documents shown anew and Cancel until
    // the window forgets it (its Add, Modify, save or line delete).
    bool linesChosenInEveryMode = false;
    // Where the tree and the frame stand as the window is resized.
    DocumentMargins margins;
};

// The document window: a header bound to one record, its lines bound to line records in a
// grid below it, the documents of the last twelve months in a tree on the left, and the
// toolbar it declares. The base builds the form from the declaration and holds the steps
// every document window shares: the month tree with its texts, opening a document by its
// number, showing a header and its lines and reading them back, the declared checks of
// fields and cells (a new line only after the last one passes its own), the browsing and
// editing states of fields, grid, line buttons and the command table. Each window writes the
// handlers its rules make its own.
class DocumentWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    toolbar::BandBar &bar() const { return *m_bar; }
    CommandTable &commands() const { return *m_commands; }
    QWidget *field(const QString &name) const { return m_fields.value(name); }
    // The label beside a header field (nullptr for a field without one), for a window whose
    // field means one thing or another by the document's kind.
    QLabel *fieldLabel(const QString &name) const { return m_labels.value(name); }
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);
    QAbstractButton *lineButton(const QString &name) const { return m_lineButtons.value(name); }
    WindowMode windowMode() const { return m_mode; }

    // Runs the tree click for the selected node; an error shows its text under the window's
    // caption with the critical icon (in the window's box where declared so).
    void TreeviewClick();
    // A line of the shown document was chosen (the cursor left a cell of the lines, or a line
    // was clicked, while viewing or in every mode as declared) since the document was last
    // chosen in the tree, or since the window forgot it: the window's Delete takes that line
    // rather than the whole document.
    bool lineChosen() const { return m_lineChosen; }
    // The chosen line is gone or the document shown anew: Delete takes the whole document again.
    void forgetChosenLine() { m_lineChosen = false; }
    // Shows a stored document for another window: selects its node and runs the tree click.
    // False when the tree lists no document of that number.
    bool openDocument(const QString &number);
    // How the opening of a referenced document deals with a step that fails.
    enum class StepFailures {
        Told,   // its failure is told; a class that cannot be opened is told as not available
        Skipped // the step is skipped without a word and the next one runs
    };
    // Opens a further window of a document class beside the navigator as a new document (its
    // Add) whose reference number txtPartNo is `reference`, locked: the one link between the
    // opener's record and that document, also when the add fails. `fill` then writes what
    // else the opener gives; the window shows once all is written. nullptr when the class
    // cannot be opened.
    static DocumentWindow *addReferenced(const QString &className, const QString &reference,
                                         StepFailures failures = StepFailures::Told,
                                         const std::function<void(DocumentWindow &)> &fill = {});
    // The open step, once the window has built its own controls beside the frame's: Tab goes
    // through them in the declared order from then on.
    bool openGiven(const std::function<void()> &given) override;

    // The toolbar's steps, which the base connects to its commands (Exit closes the window).
    virtual void AddClick() = 0;
    // A document that changes only line by line has no modify step.
    virtual void UpdateClick() {}
    virtual void SaveClick() = 0;
    virtual void NullClick() = 0;
    virtual void DeleteClick() = 0;
    // Opens the declared print window, modeless and in front, when the user may; with a print
    // panel, shows the panel or hides it.
    virtual void PrintClick();
    QWidget *printPanel() const { return m_printPanel; }
    // The sign-off steps of 审核 and 核准 (on the toolbar or the window's own buttons), and the
    // declared transfer button.
    void AuditClick();
    void ApprovedClick();
    void TransferClick();

    // The sign-off of the shown document: the user names under the lines (empty before any).
    QString tablerName() const;
    QString checkerName() const;
    QString approverName() const;
    // The shown document was passed on (its transfer button is off).
    bool isTransferred() const { return m_transferred; }

protected:
    explicit DocumentWindow(DocumentDeclaration declaration, QWidget *parent = nullptr);

    // A row of the window's own below the tab strip (and the sign-off names, if any): its
    // report panel, its own buttons.
    void addBelowLines(QWidget *widget);
    void addBelowLines(QLayout *row);
    // A control of the window's own in a header whose fields stand where the design puts them
    // (HeaderField::placedAt): at that place, in twips of the window.
    void addToHeader(QWidget *widget, const QRect &twips);
    // A control of the window's own beside placed line buttons (LineButton::place): at its
    // designed left, width and height, its top the buttons' top.
    void addToLineButtons(QWidget *widget, const QRect &twips);
    // A control of the window's own between the lines and placed line buttons: at its designed
    // left, width and height, in a band as high as its highest control, so that the lines end
    // where that band begins and the buttons begin where it ends (the totals under a journal's
    // lines).
    void addAboveLineButtons(QWidget *widget, const QRect &twips);
    // A row of the window's own between the header and the tab strip (a notice's type
    // options).
    void addAboveLines(QLayout *row);
    // The tab strip that holds the line grid's page (its name, the page shown).
    QTabWidget &linePages() const { return *m_tabs; }

    // The window's own tree click, run for a click on any node.
    virtual void treeClick() = 0;
    // A save or delete that a check under its lock stopped (ChangedMeanwhile): once its
    // transaction has ended, tells the clerk what happened and shows the document as it stands
    // now (showAsStored), browsing, so that the change can be made again over what is stored.
    void refuseChangedMeanwhile(ChangedMeanwhile what);
    // What a save's work answers when its look under the lock found the document deleted or its
    // lines changed since they were shown (beside 1 stored and 0 refused); nothing is written.
    static constexpr qint16 DeletedMeanwhile = -3;
    static constexpr qint16 LinesChangedMeanwhile = -4;
    // True when a save answered DeletedMeanwhile or LinesChangedMeanwhile: the clerk has been
    // told and the document is shown as stored (refuseChangedMeanwhile).
    bool refusedMeanwhile(qint16 saved);
    // The document as it stands now, after refuseChangedMeanwhile: by default browsing, the
    // tree usable and focused, and the tree's chosen node clicked again, which shows the
    // document stored under it (or the window's word that it is stored no longer).
    virtual void showAsStored();
    // The line button that adds a line: a new line once the last one passes its OnAddLine
    // checks (with no lines the header row counts as complete).
    virtual void addLine();
    // The line button that removes a line: the grid's active row goes, nothing is written (a
    // stored line goes when the document is saved), unless the declaration keeps stored lines.
    virtual void removeLine();
    // A line the base appended (the line button, Enter at the end) takes the window's
    // defaults here.
    virtual void lineAppended(int row) { Q_UNUSED(row) }
    // Enter in the last cell of the last line, while the lines are edited, before the line's
    // checks are asked: the window reads again what its lines offer.
    virtual void enterAtLastCell() {}
    // A refusal of the window's own before an approval or its undo is asked (a document
    // already shipped); true after its message.
    virtual bool refusesApproval() { return false; }
    // A refusal of the window's own before the declared transfer's checks; true after its
    // message.
    virtual bool refusesTransfer() { return false; }
    // The transfer's own work, once its checks passed and the user said OK.
    virtual void transfer() {}

    // Shows who entered, checked and approved the document (user ids, shown by their names;
    // empty for none) and whether it was passed on, which also decides its transfer button.
    void showSignOff(const QString &tabler, const QString &checker, const QString &approver,
                     bool transferred);
    // The document shown was passed on just now: marked so, its transfer button off, the names
    // beside the sign-off buttons left as they stand.
    void showTransferred();
    // The window's own sign-off buttons once its cancel has shown the document again, as
    // SignOffButtons::cancelShowsLast says; nothing without that declaration.
    void showSignOffAfterCancel();
    // The transfer button once a save has returned to browsing, where the kind's browse state
    // offers it again: on for a user with the approve right, the save having signed nothing.
    void showTransferAfterSave();
    // The name shown beside 制表, as it stands.
    void setTablerName(const QString &text);
    // A signed document refuses the change (after its message, the focus on the tree).
    bool refusesSignedChange(const SignedRefusals &refusals);
    // The refusal a document signed so gets: checked, approved or passed on, in that order;
    // empty while it is unsigned. A save or delete judges the row it read under its lock
    // with it, so a document signed since it was shown is refused as the window refuses it.
    static QString signedRefusal(const SignedRefusals &refusals, const QString &checker,
                                 const QString &approver, bool transferred);
    // The refusal the document of that number gets as it is signed now, its header read under
    // its lock by the declared storedNow inside the caller's transaction: a modify's save and a
    // delete judge that, so a document signed on another workstation since it was shown is
    // refused as the shown one is. Empty while unsigned or no longer stored, and where the
    // window declares no such read.
    QString signedMeanwhile(double number, const SignedRefusals &refusals) const;

    const DocumentDeclaration &document() const { return m_document; }
    FieldBindings &header() const { return *m_header; }
    GridBinding &lines() const { return *m_lines; }
    // The header's text boxes and the line cells take no more than their tables' columns.
    void limitToTables(const QString &headerTable, const qe::RecordType &headerType,
                       const QString &lineTable, const qe::RecordType &lineType);
    // The lines in the grid, one row each in their order, completed by the declared look-up.
    template <class Line> void showLines(const QList<Line> &records)
    {
        showLineRecords(int(records.size()),
                        [&](int index) -> const qe::Record & { return records[index]; });
    }
    void showLineRecords(int count, const std::function<const qe::Record &(int index)> &at);

    // The month tree: root "最近12个月的<kind>", expanded; one node "yyyy年mm月<kind>" per
    // month that months() gives (yyyymm, newest first), under it that month's numbers from
    // numbersOf(month), added from the last to the first.
    void loadMonthTree(const QStringList &months,
                       const std::function<QStringList(const QString &month)> &numbersOf);
    // A tree of documents by group: the root, one node per group with its text, under it the
    // group's numbers from numbersOf(group), added from the last to the first.
    void loadGroupedTree(const QString &rootText, const QStringList &groups,
                         const std::function<QString(const QString &group)> &groupText,
                         const std::function<QStringList(const QString &group)> &numbersOf);
    // The month tree of a document whose header rules list the months of the last twelve
    // (QueryLasted12month, the month key in the number) and each month's headers
    // (QueryMonthItem); numberOf gives a header's number.
    template <class Rules, class Header> void loadMonthTreeOf(double Header::*numberOf)
    {
        Rules headers;
        QList<Header> months;
        headers.QueryLasted12month(months);
        QStringList keys;
        for (const Header &month : months)
            keys.append(digits(month.*numberOf));
        loadMonthTree(keys, [&](const QString &month) {
            QList<Header> documents;
            headers.QueryMonthItem(documents, month.toDouble());
            QStringList numbers;
            for (const Header &d : documents)
                numbers.append(digits(d.*numberOf));
            return numbers;
        });
    }
    // The month tree from one list of the period's numbers, newest first behind a leading
    // placeholder: a month for every change of the first six digits, its numbers under it; the
    // newest number is selected, or the root when there is none.
    void loadMonthTreeFromList(const QList<double> &numbers);
    // The tree holds nothing but its root.
    bool treeIsEmpty() const;
    // The empty tree's root text "无<kind>存在"; Update and Delete go off.
    void showEmptyTree();
    // Selects the first node whose text is the number; nullptr when there is none.
    QTreeWidgetItem *selectDocumentNode(const QString &number);
    // Takes the document node whose text is the number out of the tree, with its month's node
    // when monthKeepsOthers (given the month node's year and month, "yyyyMM") says the month
    // keeps no other document; the other nodes stay as the user opened them. False when the
    // tree lists no such document.
    bool dropDocumentNode(const QString &number,
                          const std::function<bool(const QString &yearMonth)> &monthKeepsOthers);
    // A document's node: its text is a number.
    static bool isDocumentNode(const QTreeWidgetItem *node);

    // Browsing: fields locked, the grid selecting rows, line buttons off, the tree usable.
    // Editing: the reverse.
    void setEditing(bool editing);
    // Every header field read-only or writable again; the fields the window fills itself
    // (declared locked) stay read-only either way.
    void setHeaderLocked(bool locked);
    // The commands as the table gives them for the window's mode; showsDocument decides the
    // states that need a document shown.
    void refreshCommands(bool showsDocument = true);
    // Into a mode: fields, grid and line buttons editing or not, and the mode's commands.
    void setMode(WindowMode mode, bool showsDocument = true);
    // Into viewing as the load and Cancel go there: the header fields lock also where the
    // window's other returns to viewing leave them open (HeaderLocking::ByLoadAndCancel).
    void resetToViewing(bool showsDocument = true);
    // Into viewing as a tree click goes there (treeClickKeepsForm).
    void viewFromTree(bool showsDocument = true);
    // A finder's button at the end of a header box that is on only in these modes.
    void servesIn(QAction &finder, QList<WindowMode> modes);
    // Reads the user's rights row for the window, kept for the toolbar.
    void readRights();
    // The rights row read last.
    const core::clsSRight &rights() const { return m_rights; }

    // The row of the line buttons under the grid, for a window's own buttons beside them
    // (buttons without a place).
    QBoxLayout &lineButtonRow() const
    {
        Q_ASSERT(m_lineButtonRow);
        return *m_lineButtonRow;
    }
    // A page of the window's own on the tab strip, after the lines' page and the header's
    // pages (a second grid of the document).
    void addPage(QWidget *page, const QString &title);
    // Shows the tab strip's page of that title.
    void showPage(const QString &title);

    // A new document's number as the day's counter proposes it: the day's first
    // (yyyymmdd001) when numberedToday says no document is numbered today (1), the counter's
    // number + 1 when some are (2); an error (0) leaves the number field as it was. The date
    // field takes the counter's day, in the workstation's short form where it declares
    // shortDateShown.
    void showCounterProposal(const core::clsSItemNo &counter, qint16 numberedToday,
                             const QString &numberField, const QString &dateField);
    // The number a new document is saved under: the one its field shows, unless today's
    // highest in the table's column reaches it (another workstation saved it meanwhile); then
    // that + 1, shown in the field and said after `renumbered` under `title`.
    double numberToSave(const QString &numberField, const QString &table, const QString &column,
                        const QString &renumbered, const QString &title = qe::ui::appTitle());
    // A new document's number taken again: `number` shown in the number field and said after
    // `renumbered` under `title`, as numberToSave tells it (the `tell` of frame::saveRenumbering).
    void showRenumbered(const QString &numberField, double number, const QString &renumbered,
                        const QString &title = qe::ui::appTitle());

    // A number as plain digits.
    static QString digits(double number);
    // A question of the window's rules: Yes and No, No the default, the warning icon.
    static bool ask(const QString &question, const QString &title);
    // Reads a row into its line record after the row's save checks; false when one failed.
    bool readLine(int row, qe::Record &line);
    // Every row into a line record, as readLine reads it; false at the first that fails.
    template <class Line> bool readLines(QList<Line> &records)
    {
        records.resize(lineCount());
        for (int row = 1; row <= records.size(); ++row)
            if (!readLine(row, records[row - 1]))
                return false;
        return true;
    }
    int lineCount() const;

    // What the grid's rows are against the stored lines last shown: the rows that show a
    // stored line (by its key), the rows added since, and the keys of the stored lines that no
    // row shows any more.
    struct LineChanges {
        QList<int> kept;
        QList<int> added;
        QList<QVariant> removed;
    };
    LineChanges lineChanges() const;
    // The steps that write one line, each true when done.
    struct LineWrites {
        std::function<bool(const QVariant &key)> remove;
        std::function<bool(int row, const QVariant &key)> update;
        std::function<bool(int row)> add;
    };
    // Writes the lines as the grid shows them, inside the caller's transaction: the removed
    // stored lines deleted first (their keys are free again), each stored line's row written
    // over it by its key, then the new rows added. False at the first step that fails.
    bool writeLines(const LineWrites &writes) const;
    // The highest key of the stored lines last shown, as a number (0 for none): new rows are
    // numbered past it, so no new line takes the number of a stored one, removed or kept.
    double highestLineKey() const;
    // The rows as they are now are the document's stored lines (its rows' keys say which),
    // as after its lines were shown or written.
    void markLinesStored();

    // What a line delete that reads its line under the document's lock came to. Gone: the
    // row's line is no longer stored as the row shows it (another workstation deleted it, or
    // moved another line into its number), so nothing was written.
    enum class LineDelete : qint16 { Failed = 0, Done = 1, Gone = 2 };
    // Deletes the row's line: write runs in one transaction and deletes it as stored now, or
    // finds it Gone (the clerk is told so once it has ended); Failed (after its message) leaves
    // nothing written. A delete done or gone ends on the document's lines as stored now
    // (showStored, false when the document itself is no longer stored, which shows the newest
    // one, showNewest), so the grid never keeps a row whose line is not stored. True unless it
    // failed.
    bool deleteStoredLine(const std::function<LineDelete()> &write,
                          const std::function<bool()> &showStored,
                          const std::function<void()> &showNewest);

    // Reads the declared line-column lists again (a document shown another way than by the
    // tree's click, lines added another way than by the add-line button).
    void rereadLists();

    WindowMode m_mode = WindowMode::Viewing;

    // The tree and the frame keep the declared margins of the window's outer size.
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    // The tree's and the frame's edges where the declared figures say for the window's outer
    // size now, through the most the layouts may give them; a step whose size would be
    // negative (a window made very small) is passed over.
    void keepMargins();
    // A page of the tab strip that holds a grid above a row of buttons: its grid and its
    // buttons as the figures say.
    void keepPageMargins(QWidget &page);
    // A header field's box, named and shown as the field declares.
    QWidget *makeField(const HeaderField &f);
    // The line grid with the line buttons under it, on its tab when the lines have one.
    QWidget *buildLines();
    // Puts a header field and its label in the header: at its designed place, or in its row
    // and column of the header's grid.
    void placeField(const HeaderField &f, QWidget *box, QWidget *label, QGridLayout *grid);
    // A document chosen in the tree: Delete takes it whole again, unless its lines are chosen
    // in every mode (the window then forgets the chosen line itself).
    void forgetLineOfShownDocument();
    // Chains the declared Tab order, and takes the controls it leaves out from Tab where the
    // order is declared whole.
    void orderTabStops();
    // A new empty line at the end of the grid, the cursor on its first cell where declared.
    void appendLine();
    void rightsStep();
    // Fills a shown line's row with what the declared look-up finds for it.
    void completeRow(int row);
    // Enter in the last cell of the last line, while the lines are edited unless declared for
    // any mode.
    void lastCellEnter(int key);
    void enableTransfer(bool approved);
    void buildSignOff(QBoxLayout &below, qe::widgets::EnterMovesFocus *&enter);
    // The window's own sign-off buttons as the rights, the mode and the shown document say.
    void showSignOffButtons();
    // 制表, 审核 and 核准 as the user's rights say, whatever is shown.
    void followSignOffRights();
    // Their captions as the shown signatures say, where they change with them.
    void showSignOffCaptions();
    // The number of the shown document, read from its declared field (0 for none).
    double shownNumber() const;
    // The steps of 审核 and 核准 that store a sign-off.
    enum class SignOffStep { Check, TakeBackCheck, Approve, TakeBackApproval };
    // Stores the step's signer (a user id, empty to take it back) for the shown document. Where
    // the window declares storedNow the step is first judged by the sign-off stored now, read
    // under the header's lock in the same transaction: a document another workstation has
    // approved, passed on, or signed under another user since it was shown is refused as one
    // shown so is, stores nothing, and shows its sign-off as it stands.
    void storeSignOff(SignOffStep step, const QString &userId);
    // The sign-off names and the transfer button as a stored sign-off says.
    void showSignedAs(const StoredSignOff &stored);
    // The shown document is a document of the tree (saved, listed) and viewed.
    bool shownNumberListed() const;

    DocumentDeclaration m_document;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    toolbar::BandBar *m_bar;
    QHash<QString, QWidget *> m_fields;
    QHash<QString, QLabel *> m_labels;
    QHash<QString, QAbstractButton *> m_lineButtons;
    FieldBindings *m_header = nullptr;
    GridBinding *m_lines;
    CommandTable *m_commands;
    QBoxLayout *m_right = nullptr;
    QGridLayout *m_headerFields = nullptr;
    QTabWidget *m_tabs = nullptr;
    // What stands under the header: the tab strip, else the lines' own block.
    QWidget *m_linesBlock = nullptr;
    // A header whose fields stand at their designed places: the header, and the point of the
    // window's design (in twips) that its top left corner stands for.
    QWidget *m_placedHeader = nullptr;
    QPoint m_headerOrigin;
    core::clsSRight m_rights;
    bool m_hasRightsRow = false; // m_rights came from a rights row of the user's
    QLabel *m_tabler = nullptr;
    QLabel *m_checker = nullptr;
    QLabel *m_approver = nullptr;
    // The window's own 制表, 审核 and 核准 (declared Buttons), else none.
    QAbstractButton *m_tablerButton = nullptr;
    QAbstractButton *m_checkButton = nullptr;
    QAbstractButton *m_approveButton = nullptr;
    QAbstractButton *m_transferButton = nullptr;
    QWidget *m_printPanel = nullptr;
    bool m_transferred = false;
    bool m_lineChosen = false;
    QList<QVariant> m_storedKeys;
    // The grid's row count when the entry began (0 for a new document).
    int m_entryStartRows = 0;
    QBoxLayout *m_lineButtonRow = nullptr;
    // Placed line buttons: the band above them and their row.
    QWidget *m_placedLineBand = nullptr;
    QWidget *m_placedLineRow = nullptr;
    QList<std::pair<QPointer<QAction>, QList<WindowMode>>> m_finders;
};

} // namespace frame
