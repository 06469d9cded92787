#pragma once

#include "app/shell/HandlerTrap.h"
#include "app/shell/RunRight.h"
#include "app/shell/WindowRegistry.h"
#include "platform/ui/MessageBox.h"
#include "records/core/SysRecords.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

namespace toolbar {
class BandBar;
enum class Command;
} // namespace toolbar
namespace qe::widgets {
class Grid;
}

namespace qe::db {
struct Trap;
}

// The window frame: what every function window of the program does alike, so that a window
// is its declaration (name, caption, right and usage-log codes, grids, toolbar) and its own
// handlers.
namespace frame {

// The edit mode of a window that edits records: viewing, adding or modifying.
enum class WindowMode { Viewing, Adding, Modifying };

// How the rights step reads a flag of the user's rights row other than 1 and 0 (a null flag
// read as 5 or 2): it leaves its toolbar button as it was, or it counts as no right and turns
// the button off.
enum class OtherRightFlags { LeaveButton, NoRight };

// What a window declares of itself for the frame.
struct WindowDeclaration {
    QString formName; // the class name, by which the function catalogue gives its right code
    QString caption;
    QString logCode; // the right code its usage-log rows (server times) carry; empty: none kept
    bool loadsGridLayouts = false; // its grids take their saved layouts at load
    bool centred = false;          // shown in the middle of the screen at load
    bool wheelToArrowKeys = false; // a wheel notch steps through the focused list
    // The right whose run right the window checks when it opens, with the wording of its
    // refusal; empty: the code the function catalogue gives the window's name, else the code
    // its usage log carries. A window without any of them is refused, as the catalogue's
    // look-up refuses a window it does not name, unless it opens for every user.
    QString runRight;
    shell::RightKind runRightKind = shell::WindowKind;
    // A window that checks no right of its own when the catalogue does not name it: the
    // finders, pickers and dialogs other windows open, and the functions every user may run.
    bool opensForEveryUser = false;
    // The window's size as designed, in twips (15 to a pixel): it is made at that size, and
    // the child window that holds it in the main window opens at no less. Empty: the size its
    // constructor gives it, else what its layout asks for.
    QSize designSize;
    // The right whose run right opens the grid-header editor on the window's grids.
    QString headerEditRight = QStringLiteral("Aap079");
    // The box in which the window's handlers show an error they do not foresee (its icon, its
    // title: empty for the window's caption): the information icon under the program's title,
    // unless the window's rules give another. A handler whose rules differ from its window's
    // gives its own box where it is connected.
    shell::ErrorBox errorBox;
    // Shared windows the window closes as it closes (the content tip its documents share).
    QStringList closesWith;
    // A function catalogue without rows ends the toolbar's rights step with the buttons as they
    // stood; false: they go off, as for a window the catalogue does not name.
    bool emptyCatalogueKeepsToolbar = false;
    // A function catalogue whose entries name another window only ends the toolbar's rights
    // step with the buttons as they stood too; false: they go off.
    bool unnamedCatalogueKeepsToolbar = false;
    // A rights flag other than 1 and 0 leaves its button as it was.
    OtherRightFlags otherRightFlags = OtherRightFlags::LeaveButton;
    // The window name whose catalogue entry gives the toolbar's right code, for a window that
    // follows another window's rights; empty: formName.
    QString rightsForm;
    // The catalogue entry that gives the right code names the window exactly, blanks
    // included, and its right code is taken as it stands; false: blanks around either name
    // and around the code are passed over.
    bool rightsFormExact = false;
    // The window's own right code, whose rights row its rights steps read without asking the
    // function catalogue (so an empty catalogue or one that does not name the window changes
    // nothing); empty: the code the catalogue gives the window's name.
    QString rightsCode;
    // A right code given to the rights step is read only over a catalogue with entries: an
    // empty catalogue applies nothing, the buttons' rights staying off; false: the given code
    // is read whatever the catalogue holds.
    bool givenCodeWantsCatalogue = false;
    // A window given a right code still walks the catalogue for the code it names the window
    // with (moduleId()); false: the catalogue is not read beside a given code.
    bool catalogueNamesModule = false;
};

// A button of a window's print panel: the print window it opens, after the report right when
// one is named, else the print window's own right in the function catalogue (refused with the
// window wording under the opening window's caption). A print window that is no entry of the
// catalogue opens unchecked (checked false): the window's own Print right let the user here.
struct PrintButton {
    QString name;
    QString caption;
    QString window;
    QString right;
    bool checked = true;
};

// The base of every function window: its own run-right check, the usage log from load to
// unload, the saved grid layouts, the toolbar rights of the user, and the trap every handler
// runs in. Construction only builds the window's widgets; its load runs in the open step that
// whoever opens it calls (the window registry for every window it makes).
class FunctionWindow : public QWidget, public shell::OpeningWindow, public shell::HeaderEditRight {
    Q_OBJECT
public:
    ~FunctionWindow() override;

    // The open step, run once: the run-right check, then its grids' saved layouts (with no
    // rows) where it loads them, the centring and wheel helper it declares, the usage-log start
    // row, then what its opener gives it, and the window's own load (Form_Load), all in the
    // handlers' trap. False when the user may not run the window (the refusal has been shown,
    // nothing is given or loaded) or what it is given fails: the opener deletes it unshown.
    // True again for a window already open, which takes what it is given as it stands.
    bool openGiven(const std::function<void()> &given) override;
    // Whether the open step has loaded the window (from its own load on): what an opener gives
    // it from then on, it shows at once; given before, its load shows it.
    bool isOpen() const { return m_opened; }
    // The window whose button opened this one, given before the load (openWindowFromHere,
    // openPrintWindow, openCheckedWindow); nullptr when the navigator or the main window opened
    // it, or once its opener has gone.
    QWidget *opener() const { return m_opener; }
    virtual void openedBy(QWidget &opener) { m_opener = &opener; }

    const WindowDeclaration &declaration() const { return m_declaration; }
    QString headerEditRight() const override { return m_declaration.headerEditRight; }
    // The size the window opens at, at the least: its declared design size in pixels, else
    // the size its constructor gave it (empty when it gave none), grown to what its layout
    // asks for.
    QSize designedSize() const;
    QSize sizeHint() const override;
    // The right code the function catalogue gave the window at the last rights step; for a
    // window that reads a code of its own or a given one without walking the catalogue, that
    // code; empty when the catalogue names no such window.
    const QString &moduleId() const { return m_moduleId; }

    // How a handler's rules show its error.
    using ErrorBox = shell::ErrorBox;
    // The box the window's handlers show an unforeseen error in: its declaration's, the title
    // made the caption where the declaration leaves it empty.
    ErrorBox errorBox() const;
    // A box a handler's rules give, its empty title made the window's caption.
    ErrorBox resolvedBox(ErrorBox box) const;
    // The critical icon under the window's caption: the box of the handlers whose rules give it
    // in a window whose others keep the window's box.
    ErrorBox captionedStop() const { return resolvedBox(ErrorBox::critical()); }
    // The trap of a transaction a handler runs itself (qe::db::atomically): an error no data
    // operation inside it told shows in the box given, resolved as resolvedBox does, as the
    // handler's own errors show.
    qe::db::Trap trapIn(const ErrorBox &box) const;
    // Runs a handler in the trap every command handler of the program has (shell::runTrapped),
    // its errors shown in the window's box; the frame's declarations run theirs in it too.
    void trapped(const std::function<void()> &handler) const
    {
        shell::runTrapped(handler, errorBox());
    }
    // The same trap with the error box a handler's rules give.
    static void trapped(const std::function<void()> &handler, const ErrorBox &box)
    {
        shell::runTrapped(handler, box);
    }
    // The same trap in the box of the function window that holds the widget (the default box
    // outside one): for the frame's pieces that run a window's handlers (its commands, its
    // lost-focus reactions).
    static void trappedIn(const QWidget &inside, const std::function<void()> &handler);
    // The function window that holds the widget (the widget itself when it is one), or nullptr.
    static FunctionWindow *holding(const QWidget *widget);
    // A double-click on the header of the grid while it has no rows opens the header editor
    // (for a user with its right).
    static void editsHeaderOnDoubleClick(qe::widgets::Grid &grid);
    // What a save or delete finds changed on the stored document or list when it looks under
    // its lock: the lines rewritten since they were shown, the document deleted, the line
    // chosen for a delete gone or moved, or the record a modify rewrites deleted. Such a save
    // or delete writes nothing and, once its transaction has ended, tells the clerk so in these
    // words.
    enum class ChangedMeanwhile { Lines, Deleted, LineGone, RecordGone };
    static QString changedMeanwhileText(ChangedMeanwhile what);
    // Runs the window's activation (Form_Activate) in the trap, as its becoming the active
    // window does: for a window shown again in front that stayed the active one while hidden.
    void activate();

protected:
    FunctionWindow(WindowDeclaration declaration, QWidget *parent = nullptr);

    // The window's outer size, title and borders included, which the designs' resize rules go
    // by: in the main window the child window that holds it, on its own its frame.
    QSize outerSize() const;

    // The window's own load in the open step, after the frame's (the run right granted, the
    // saved layouts, centring and usage-log start done): its lists and data.
    virtual void Form_Load() {}
    // Whether the user may run the window (a refusal shows its message); see runRight.
    virtual bool runRightGranted();

    // The rights step: masks off ("00000000"), then Add, Update and Delete from the user's
    // rights row for the right code that the function catalogue gives the window's name
    // (applyRightFlag). A window the catalogue does not name, or a user without a rights row,
    // keeps the three off. rightCode, when given, is the code whose rights row is read
    // whatever the catalogue says.
    void ApplyToolbarRights(toolbar::BandBar &bar, const QString &rightCode = {});
    // The same step where the Query button follows the user's query right too.
    void ApplyToolbarRightsWithQuery(toolbar::BandBar &bar);
    // The same step where Print follows the user's print right too (and Query its query
    // right, when asked).
    void ApplyToolbarRightsWithPrint(toolbar::BandBar &bar, bool withQuery = false,
                                     const QString &rightCode = {});
    // The same step from a rights row read before (readRightsRow), for a window that keeps
    // the rights it read at opening.
    void applyRightsRow(toolbar::BandBar &bar, const core::clsSRight &right, bool withQuery,
                        bool withPrint);
    // The user's rights row for rightCode when given, else for the window's own rightsCode
    // when it declares one (either read whatever the catalogue holds, the catalogue not read
    // unless the window declares givenCodeWantsCatalogue or catalogueNamesModule), else for
    // the right code the function catalogue gives the window's name; moduleId() is the code
    // read (the catalogue's where the window walks it). Its flags are noughts when the user
    // has no row. A window the catalogue does not name gets a row without a right code.
    core::clsSRight readRightsRow(const QString &rightCode = {});
    // Whether the last readRightsRow found a rights row of the user's (a window without a
    // catalogue entry, or a user without a row, gets the noughts).
    bool rightsRowFound() const { return m_rightsRowFound; }
    // The user's rights row for a right code, read as it stands; noughts without a row, and
    // found (where asked) whether the row is there.
    static core::clsSRight userRights(const QString &code, bool *found = nullptr);
    // A flag of the rights row onto its toolbar button: 1 on, 0 off, anything else as the
    // window declares (otherRightFlags).
    void applyRightFlag(toolbar::BandBar &bar, toolbar::Command command, qint16 flag) const;
    // The signer's name for a user id: the user's name, empty for no id, for an id that names
    // no user any more, and for a user without a name. A sign-off box that shows no name
    // counts as not signed.
    static QString userName(const QString &userId);

    // Connects a signal to a handler that runs in the trap, its errors shown in the window's
    // box.
    template <class Sender, class Owner, class... Args, class Handler>
    void handle(Sender *sender, void (Owner::*signal)(Args...), Handler handler)
    {
        shell::connectTrapped(sender, signal, this, std::move(handler), errorBox());
    }
    // The same with the box the handler's rules give (an empty title: the window's caption).
    template <class Sender, class Owner, class... Args, class Handler>
    void handle(Sender *sender, void (Owner::*signal)(Args...), Handler handler,
                const ErrorBox &box)
    {
        shell::connectTrapped(sender, signal, this, std::move(handler), resolvedBox(box));
    }

    // Writes the window's usage-log start row again, for a window whose own step replaced the
    // log with an earlier one (a restore): its end row then has a row to complete.
    void restartUsageLog();

    // Opens a print window of this window's documents, modeless and in front, with this window
    // as its opener before it loads (a print-parameter window starts at the document shown
    // here): after the report right when one is named, else after the print window's own right
    // in the function catalogue, refused with the window wording under this window's caption;
    // unchecked when the window's own Print right is all it takes.
    void openPrintWindow(const QString &window, const QString &right = {}, bool checked = true);
    // The print panel Picture1 of a window that prints in several forms, hidden: each button
    // hides it and opens its print window. The window's Print shows and hides it
    // (togglePrintPanel); it lies over the window, in no layout, so showing it moves nothing.
    QWidget *makePrintPanel(const QList<PrintButton> &buttons);
    // Shows the print panel at the window's top right corner, just under the toolbar, when it
    // is hidden; hides it when it is shown.
    void togglePrintPanel(QWidget &panel, const QWidget &toolbar);

    // A message of the window's rules: information icon, OK, the program's title.
    static void say(const QString &text);

    // The opener as the class the window reads, else the open window of that class name: opened
    // from the navigator, the window reads the one the user has open.
    template <class Caller> Caller *openerOr(const QString &name) const
    {
        if (auto *caller = dynamic_cast<Caller *>(m_opener.data()))
            return caller;
        return dynamic_cast<Caller *>(shell::WindowRegistry::instance().openWindow(name));
    }
    // Opens the window of that class name shown and in front, with this window as its opener
    // before it loads; nullptr when it may not open.
    QWidget *openWindowFromHere(const QString &name);
    // Opens the window of that class name (a report of this one) shown and in front, when
    // the user may run it by its catalogue entry (CheckFormRight); refused, it says
    // "对不起，您没有查看本表单的权限！" under this window's caption.
    void openCheckedWindow(const QString &name);

    // Runs each time the window becomes the active one, as a window of its own or inside the
    // main window's work area (the first showing included), in the handlers' trap; a window
    // that acts on its activation overrides it.
    virtual void Form_Activate() {}

    // Inside the main window the child window that holds the window activates it, and a close
    // of the window (离开, its own buttons, the program) closes that child window too, so no
    // empty frame is left behind.
    bool event(QEvent *event) override;

    void closeEvent(QCloseEvent *event) override;

private:
    void beginLoad();
    void applyRights(toolbar::BandBar &bar, const QString &rightCode, bool withQuery,
                     bool withPrint = false);
    void startUsageLog();
    void endUsageLog();

    WindowDeclaration m_declaration;
    QString m_moduleId;
    // The last rights step found no catalogue entry to follow (no rows, or none naming the
    // window) where the window keeps its buttons then.
    bool m_keepsToolbar = false;
    core::clsSRight m_keptRight; // the rights row the last step over a catalogue read
    bool m_rightsRowFound = false;
    QPointer<QWidget> m_opener;
    core::clsSLog m_log;
    bool m_logStarted = false;
    bool m_opened = false;
    // The window lost the activation to a message box, which gives it back as it closes.
    bool m_activationLentToBox = false;
    QSize m_constructedSize;
};

// Keeps a window's parameter panel over the middle of the window, in front of its other
// controls, whenever it is shown and as the window is resized; showing or hiding it moves
// nothing else.
void floatCentred(QWidget &panel);

// A control of a fixed layout: it keeps the size it first shows at, at its place, however the
// window is resized later.
void keepOpeningSize(QWidget &control);

// A window's own layout. Where the window keeps its designed size it lays the controls out in
// no more than that size, from the window's top left: what the window grows by stays empty,
// right of and under them; made smaller, the controls shrink as the layouts let them.
class WholeLayout : public QHBoxLayout {
public:
    WholeLayout(FunctionWindow &window, bool keepsDesignedSize);
    void setGeometry(const QRect &rect) override;

private:
    FunctionWindow &m_window;
    bool m_keepsDesignedSize;
    QSize m_designed;
};

} // namespace frame
