/*
 * Builds and runs the window of one kind of document from its declaration: a tree of documents at
 * the left, and toolbar, header fields, line grid and an optional sign-off row at the right. The
 * constructor has buildForm make the controls first and then ties bindings, commands and handlers
 * to them. m_mode is the state most steps share; setMode opens or locks header, lines and tree by
 * it and lets the buttons follow. A sign-off click checks what is shown, changes the name shown
 * and ends in storeSignOff, which checks again against what is stored. Row keys compared with
 * m_storedKeys tell a save which lines were kept, added or removed.
 */
#include "DocumentWindow.h"

#include "CounterProposal.h"

#include "Changed.h"
#include "NumericText.h"
#include "app/shell/HandlerTrap.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar2.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSUser.h"
#include "platform/widgets/ListChoice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTabWidget>

#include <algorithm>
#include <climits>

namespace frame {

using qe::widgets::Grid;
using toolbar::Command;

namespace {

// Starts the root text of the month tree where the declaration gives no rootText; loadMonthTree
// puts the document kind after it.
const QString rootPrefix = QStringLiteral("最近12个月的");

// The header fields that the header binding reads, shows or checks.
QList<FieldBinding> headerBindings(const QList<HeaderField> &fields)
{
    QList<FieldBinding> bound;
    for (const HeaderField &f : fields) {
        // A field with neither a property nor a check has nothing to read, show or refuse. It
        // still gets its control, since buildForm goes through the declared fields and not through
        // this list.
        if (f.property.isEmpty() && f.checks.isEmpty())
            continue;
        // holdsADay is not carried over: makeField declares it on the control itself. A new
        // setting of HeaderField that the binding needs has to be copied here by hand.
        FieldBinding b = field(f.name, f.property);
        b.checks = f.checks;
        b.entries = f.entries;
        b.unlisted = f.unlisted;
        b.noDate = f.noDate;
        b.showsShortDate = f.shortDate;
        b.readAs = f.readAs;
        bound.append(b);
    }
    return bound;
}

// A document signed off on the toolbar has its table also carry the three sign-off buttons,
// each as the user's rights say in every mode: the steps themselves refuse what the mode does
// not allow.
DocumentDeclaration withSignOffCommands(DocumentDeclaration declaration)
{
    // A window that signs off on buttons of its own gets no such entries; showSignOffButtons sets
    // those buttons instead.
    if (declaration.signOff &&
        declaration.signOff->controls == SignOffDeclaration::Controls::Toolbar)
        for (Command c : {Command::Tabulation, Command::Audit, Command::Approved})
            declaration.commands.append(
                {c, CommandState::Right, CommandState::Right, CommandState::Right});
    return declaration;
}

// A question of the sign-off: OK and Cancel, no icon; true on OK.
bool confirmed(const QString &question)
{
    return qe::ui::msgBox(question, qe::ui::Buttons::OkCancel) == qe::ui::Answer::Ok;
}

// A sign-off text that may name the signer (%1).
QString naming(const QString &text, const QString &signer)
{
    // QString::arg on a text without a place marker leaves the text as it is but logs a warning,
    // so the marker is looked for first.
    return text.contains(QStringLiteral("%1")) ? text.arg(signer) : text;
}

void stop(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
}

void tell(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

// The refusal of a sign-off taken back by another user than the signer.
void refuseAsOther(const SignOffWording &words, const QString &text)
{
    // The flag picks the icon alone. Either way the user can only acknowledge, and the calling
    // step ends after it.
    if (words.onlySignerStops)
        stop(text);
    else
        tell(text);
}

// A length of the design, in twips, on the screen.
int pixels(int twips)
{
    // Whole-number division drops the rest: at 15 twips to the pixel, 100 twips give 6 pixels, not
    // 7.
    return twips / shell::TwipsPerPixel;
}

// Calls back at every resize of the widget it watches, once the widget has its new size; it
// is the watched widget's child of that name.
class OnResize : public QObject {
public:
    // keepMargins looks for a direct child of this name to see whether a page is already watched,
    // so a page gets one watcher however many resizes the window goes through.
    static constexpr auto Name = "followsResize";
    // The watched widget is also the parent, so the filter is deleted with it and the callback can
    // hold a reference to that widget without outliving it.
    OnResize(QWidget &watched, std::function<void()> resized)
        : QObject(&watched), m_resized(std::move(resized))
    {
        setObjectName(QString::fromLatin1(Name));
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends the resize event after the geometry has changed, so the callback reads the new
        // size. The base class returns false, which lets the widget handle the event itself
        // afterwards.
        if (event->type() == QEvent::Resize)
            m_resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_resized;
};

} // namespace

// The values are given by position and have to keep the order of HeaderField's members. Settings
// not named here keep their defaults and are added by the chained calls below.
HeaderField textField(const QString &name, const QString &label, int row, int column,
                      const QString &property)
{
    return {name, label, HeaderField::Kind::Text, row, column, property};
}

HeaderField listField(const QString &name, const QString &label, int row, int column,
                      const QString &property)
{
    return {name, label, HeaderField::Kind::List, row, column, property};
}

// Returns a changed copy, as the other modifiers do, so they chain:
// textField(...).fixed().across(2). A locked field's line edit is set read-only again by
// setHeaderLocked even when the header is opened for editing; for other kinds of control the
// setting does nothing there.
HeaderField HeaderField::fixed() const
{
    return changed(*this, [&](HeaderField &f) { f.locked = true; });
}

// Locks and also disables. makeField applies the disabling once, so the setting does not go
// together with offWhileViewing, whose setEnabled(true) at the start of an entry would turn the
// control on again.
HeaderField HeaderField::off() const
{
    return changed(fixed(), [&](HeaderField &f) { f.disabled = true; });
}

// Read by setEditing, which enables the control for an entry and disables it on the way back to
// viewing.
HeaderField HeaderField::offWhileViewing() const
{
    return changed(*this, [&](HeaderField &f) { f.offInViewing = true; });
}

// Reaches the control through declareShowing in makeField; the header's binding does not get it.
HeaderField HeaderField::alwaysADay() const
{
    return changed(*this, [&](HeaderField &f) { f.holdsADay = true; });
}

// Adds to the checks already there, so several calls in a chain add up. One check is enough to
// have the field bound, even without a property.
HeaderField HeaderField::check(const Check &check) const
{
    return changed(*this, [&](HeaderField &f) { f.checks.append(check); });
}

// The kind decides in makeField which control class is built.
HeaderField HeaderField::as(Kind kind) const
{
    return changed(*this, [&](HeaderField &f) { f.kind = kind; });
}

// The field's page is made when the first field naming it is built, so pages stand in the order
// the fields mention them. It needs a linesPage in the declaration, without which there is no tab
// strip to hold the page.
HeaderField HeaderField::on(const QString &page) const
{
    return changed(*this, [&](HeaderField &f) { f.page = page; });
}

// Counts field columns, each of which is a label cell and a box cell. placeField takes no account
// of it for a field with a caption or with its label behind it, as these share one cell.
HeaderField HeaderField::across(int columns) const
{
    return changed(*this, [&](HeaderField &f) { f.span = columns; });
}

// The object name of the field's QLabel, by which findChild finds it. A label drawn as a button
// takes its name from labelledOnButton instead.
HeaderField HeaderField::labelled(const QString &labelName) const
{
    return changed(*this, [&](HeaderField &f) { f.labelName = labelName; });
}

HeaderField HeaderField::labelledAfter() const
{
    return changed(*this, [](HeaderField &f) { f.labelAfter = true; });
}

// Puts a second, unnamed label behind the box in the same cell, besides the field's own label.
HeaderField HeaderField::followedBy(const QString &caption) const
{
    return changed(*this, [&](HeaderField &f) { f.caption = caption; });
}

// Draws the label as a push button of that name. Such a button is no buddy of the box, is not
// entered in m_labels, and gets no handler in this class.
HeaderField HeaderField::labelledOnButton(const QString &buttonName) const
{
    return changed(*this, [&](HeaderField &f) { f.labelButton = buttonName; });
}

HeaderField HeaderField::entriesAfterUnderscore() const
{
    return changed(*this, [](HeaderField &f) { f.entries = ListEntries::AfterUnderscore; });
}

// Sets the same member as entriesAfterUnderscore, so the later call in a chain holds.
HeaderField HeaderField::entriesExact() const
{
    return changed(*this, [](HeaderField &f) { f.entries = ListEntries::Exact; });
}

// Goes both to the control, through declareShowing, and to the header's binding.
HeaderField HeaderField::whenUnlisted(Unlisted how) const
{
    return changed(*this, [how](HeaderField &f) { f.unlisted = how; });
}

HeaderField HeaderField::noDateReadsEmpty() const
{
    return changed(*this, [](HeaderField &f) { f.noDate = NoDate::Empty; });
}

// Sets the same member as noDateReadsEmpty: a field has one rule for a missing date, and the later
// call in a chain wins.
HeaderField HeaderField::dateAtReading() const
{
    return changed(*this, [](HeaderField &f) { f.noDate = NoDate::Always; });
}

// Also read by showCounterProposal, which writes the counter's day in the form this setting gives
// the field.
HeaderField HeaderField::shortDateShown() const
{
    return changed(*this, [](HeaderField &f) { f.shortDate = true; });
}

// Takes twips. One placed field turns the whole header into a placed one, so then each field needs
// a valid place, which buildForm asserts. Row and column no longer count for a field laid out this
// way.
HeaderField HeaderField::placedAt(const QRect &twips) const
{
    return changed(*this, [&](HeaderField &f) { f.place = twips; });
}

HeaderField HeaderField::onMenuColour() const
{
    return changed(*this, [](HeaderField &f) { f.menuColour = true; });
}

HeaderField HeaderField::read(ReadAs how) const
{
    return changed(*this, [how](HeaderField &f) { f.readAs = how; });
}

// The property stays empty, so the column is tied to no value of the line record; its cells show
// the button text instead.
ColumnBinding buttonColumn(double width, const QString &header)
{
    ColumnBinding c = column({}, header, width).type(qe::widgets::GridCellType::Button);
    c.design.format.buttonText = QStringLiteral("...");
    return c;
}

// Members are initialised in the order the class declares them, whatever the order written here.
// m_bar, m_lines and m_commands are made from m_document, m_grid and m_bar, so those have to be
// declared before them. The bindings get the mode as a function, so they read m_mode as it stands
// at each call and not as it is now.
DocumentWindow::DocumentWindow(DocumentDeclaration declaration, QWidget *parent)
    : FunctionWindow(declaration.window, parent),
      m_document(withSignOffCommands(std::move(declaration))),
      m_tree(new qe::widgets::NodeTree(this)), m_grid(new Grid(this)),
      m_bar(makeToolbar(m_document.toolbarKind, this)),
      m_lines(new GridBinding(*m_grid, m_document.columns, [this] { return m_mode; })),
      m_commands(new CommandTable(*m_bar, m_document.commands, [this] { rightsStep(); }))
{
    // Has to come before the handlers are tied: it fills m_checkButton, m_approveButton,
    // m_transferButton and m_lineButtons, which the code below tests and connects.
    buildForm();
    m_lines->setRowOrder(m_document.rowCheckOrder);
    m_header =
        new FieldBindings(*this, headerBindings(m_document.fields), [this] { return m_mode; });
    m_tree->setFocusColours(true);
    // The document shown anew, with the line lists as they stand now: Delete takes it whole,
    // also where showing it moved the cursor. The tree's click is its choice of a node, by a
    // click or with the keys; a click beside the nodes shows the chosen node again.
    const auto treeClicked = [this] {
        rereadLists();
        treeClick();
        forgetLineOfShownDocument();
    };
    if (m_document.treeClickBox) {
        handle(m_tree, &qe::widgets::NodeTree::nodeClick, treeClicked, *m_document.treeClickBox);
        handle(m_tree, &qe::widgets::NodeTree::spaceClick, treeClicked, *m_document.treeClickBox);
    } else {
        handle(m_tree, &qe::widgets::NodeTree::nodeClick, treeClicked);
        handle(m_tree, &qe::widgets::NodeTree::spaceClick, treeClicked);
    }
    const auto headerEdited = [this](int col, int row) {
        shell::frmAEditGrid::editHeader(*m_grid, col, row, m_document.headerEditorKind);
    };
    if (m_document.headerEditorBox)
        handle(m_grid, &Grid::cellDoubleClicked, headerEdited, *m_document.headerEditorBox);
    else
        handle(m_grid, &Grid::cellDoubleClicked, headerEdited);
    handle(m_grid, &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { lastCellEnter(key); });
    if (m_document.linesChosenByClick)
        handle(m_grid, &Grid::cellClicked, [this](int, int row) {
            // Set anew at each click: a click on the heading row (row 0), or outside Viewing,
            // takes an earlier choice back.
            m_lineChosen = m_mode == WindowMode::Viewing && row >= 1;
        });
    else
        // Only the clerk's moves choose: the cursor moved by lines shown anew or taken away
        // chooses none.
        handle(m_grid, &Grid::leaveCell, [this](int, int, int, int, bool &) {
            // Once true it stays true here, however often the cursor moves on;
            // forgetLineOfShownDocument clears it when another document is shown.
            m_lineChosen = m_lineChosen ||
                           ((m_document.linesChosenInEveryMode || m_mode == WindowMode::Viewing) &&
                            !m_grid->cells().rowsChanging());
        });
    // A signed document is neither modified nor deleted: the refusal comes before the
    // window's own step.
    m_commands->on(Command::Add, [this] { AddClick(); });
    m_commands->on(Command::Update, [this] {
        if (!m_document.signOff || !refusesSignedChange(m_document.signOff->modify))
            UpdateClick();
    });
    m_commands->on(Command::Delete, [this] {
        if (!m_document.signOff || !refusesSignedChange(m_document.signOff->remove))
            DeleteClick();
    });
    m_commands->on(Command::Save, [this] { SaveClick(); });
    m_commands->on(Command::Null, [this] { NullClick(); });
    m_commands->on(Command::Exit, [this] { close(); });
    m_commands->on(Command::Print, [this] { PrintClick(); });
    // buildSignOff leaves the button pointers null when the sign-off stands on the toolbar, so a
    // window ties either its own buttons or the toolbar's commands to the two steps, not both.
    if (m_checkButton) {
        handle(m_checkButton, &QAbstractButton::clicked, [this](bool) { AuditClick(); });
        handle(m_approveButton, &QAbstractButton::clicked, [this](bool) { ApprovedClick(); });
    } else if (m_document.signOff) {
        m_commands->on(Command::Audit, [this] { AuditClick(); });
        m_commands->on(Command::Approved, [this] { ApprovedClick(); });
    }
    if (m_transferButton)
        handle(m_transferButton, &QAbstractButton::clicked, [this](bool) { TransferClick(); });
    // A button whose action is neither Add nor Remove gets no handler here.
    for (const LineButton &b : std::as_const(m_document.lineButtons)) {
        if (b.action == LineButton::Action::Add)
            handle(m_lineButtons.value(b.name), &QAbstractButton::clicked,
                   [this](bool) { addLine(); });
        else if (b.action == LineButton::Action::Remove)
            handle(m_lineButtons.value(b.name), &QAbstractButton::clicked,
                   [this](bool) { removeLine(); });
    }
}

void DocumentWindow::buildForm()
{
    m_tree->setObjectName(m_document.treeName);
    m_grid->setObjectName(m_document.gridName);
    m_bar->setObjectName(m_document.toolbarName);

    auto *heading = new QPushButton(
        m_document.heading.isEmpty() ? m_document.documentKind + QStringLiteral("              X")
                                     : m_document.heading);
    heading->setObjectName(QStringLiteral("cmdMain"));
    m_tree->setHeaderHidden(true);
    // Without a designed width the tree has a least width in pixels and may be wider; with one,
    // tree and heading are held to the same width.
    if (m_document.treeWidth > 0) {
        m_tree->setFixedWidth(m_document.treeWidth / shell::TwipsPerPixel);
        heading->setFixedWidth(m_tree->width());
    } else {
        m_tree->setMinimumWidth(220);
    }
    if (m_document.headingHeight > 0)
        heading->setFixedHeight(m_document.headingHeight / shell::TwipsPerPixel);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(m_tree, 1);

    // A header whose fields stand where the design puts them has no frame of its own; its
    // corner stands for the leftmost field's left edge and the topmost label's top. The lines
    // and placed line buttons stand from the same left edge.
    const bool placed = std::ranges::any_of(m_document.fields,
                                            [](const HeaderField &f) { return f.place.isValid(); });
    QWidget *header = placed ? new QWidget : new QGroupBox;
    header->setObjectName(QStringLiteral("frmFatherMain"));
    QGridLayout *fields = nullptr;
    if (placed) {
        m_placedHeader = header;
        // The largest possible start lets the first field's place win both comparisons; the loop
        // then keeps the smallest left and the smallest label top.
        m_headerOrigin = {INT_MAX, INT_MAX};
        // Must match the label height placeField uses, here turned into twips. With a 13 pixel
        // font and 15 twips to the pixel it is 225: a topmost field at 600 gives an origin of 375,
        // its box stands at pixel 15 and its label, 15 high, at pixel 0.
        const int labelHeight = (fontMetrics().height() + 2) * shell::TwipsPerPixel;
        for (const HeaderField &f : m_document.fields) {
            Q_ASSERT(f.place.isValid());
            m_headerOrigin.setX(std::min(m_headerOrigin.x(), f.place.left()));
            m_headerOrigin.setY(std::min(m_headerOrigin.y(), f.place.top() - labelHeight));
        }
    } else {
        fields = new QGridLayout(header);
    }
    // Comes after the origin is known, because placed line buttons are stood from it, and before
    // the fields, because it makes the tab strip that their pages are added to.
    m_linesBlock = buildLines();
    m_headerFields = fields;
    QHash<QString, QGridLayout *> pages;
    qe::widgets::EnterMovesFocus *enter = nullptr;
    for (const HeaderField &f : m_document.fields) {
        QWidget *box = makeField(f);
        QGridLayout *grid = fields;
        if (!f.page.isEmpty()) {
            Q_ASSERT(m_tabs);
            // An unknown page gives a null pointer, which has the page made and remembered; later
            // fields of that page share its grid.
            grid = pages.value(f.page);
            if (!grid) {
                auto *other = new QWidget;
                grid = new QGridLayout(other);
                // A far row takes the spare height, so the fields stay together at the page's top.
                // Field rows have to stay below 99.
                grid->setRowStretch(99, 1);
                m_tabs->addTab(other, f.page);
                pages.insert(f.page, grid);
            }
        }
        QWidget *label = nullptr;
        if (!f.labelButton.isEmpty()) {
            auto *button = new QPushButton(f.label);
            button->setObjectName(f.labelButton);
            label = button;
        } else if (!f.label.isEmpty()) {
            auto *text = new QLabel(f.label);
            text->setBuddy(box);
            text->setObjectName(f.labelName);
            m_labels.insert(f.name, text);
            label = text;
        }
        placeField(f, box, label, grid);
        m_fields.insert(f.name, box);
        // An empty enterMovesOnlyFrom means that Enter moves on from all the fields; a filled one
        // limits it to those named.
        if (!m_document.enterMovesFields || (!m_document.enterMovesOnlyFrom.isEmpty() &&
                                             !m_document.enterMovesOnlyFrom.contains(f.name)))
            continue;
        // One object watches all the boxes. It is made with the first one, and buildSignOff goes
        // on with the same one for the names under the lines.
        if (enter)
            enter->watch(box);
        else
            enter = qe::widgets::EnterMovesFocus::install({box});
    }

    auto *right = new QVBoxLayout;
    m_right = right;
    // The toolbar has to stay the first item and the header the second: keepMargins takes the top
    // of item 1 for the frame's top.
    right->addWidget(m_bar);
    if (!m_document.printPanel.isEmpty())
        m_printPanel = makePrintPanel(m_document.printPanel);
    right->addWidget(header);
    if (m_document.signOff && m_document.signOff->transfer) {
        auto *button = new QPushButton(m_document.signOff->transfer->caption);
        button->setObjectName(m_document.signOff->transfer->name);
        m_transferButton = button;
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(button);
        right->addLayout(row);
    }
    right->addWidget(m_linesBlock, 1);
    // Added after the lines, so its row counts among the rows under them that keepMargins leaves
    // room for.
    if (m_document.signOff)
        buildSignOff(*right, enter);

    // The tree's column has to stay this layout's first item, where keepMargins looks for it.
    auto *layout = new WholeLayout(*this, m_document.margins.keepsDesignedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

// The Tab order is made just before the window opens and not in the constructor, so controls added
// in between, by addPage or addBelowLines for instance, are in it too. A window that is already
// open keeps its order.
bool DocumentWindow::openGiven(const std::function<void()> &given)
{
    if (!isOpen())
        orderTabStops();
    return FunctionWindow::openGiven(given);
}

void DocumentWindow::orderTabStops()
{
    // The window's controls as Tab meets them, the frame's and the window's own.
    QList<QWidget *> chain;
    // The focus chain is a ring that can also run through widgets outside this window, so the walk
    // ends when it is back at the window and keeps its descendants alone. It is copied before
    // setTabOrder below relinks the ring.
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w))
            chain.append(w);
    QList<QWidget *> stops;
    for (const QString &name : std::as_const(m_document.tabOrder)) {
        // A name is looked up among the header fields first, then among all child widgets. One
        // that fits no control is passed over, so the order may name controls that this window
        // does not have.
        QWidget *control = m_fields.value(name);
        if (!control)
            control = findChild<QWidget *>(name);
        if (!control)
            continue;
        // A control that takes no focus itself, such as a container, stands for the focusable
        // widgets inside it, in the order the chain has them.
        if (control->focusPolicy() != Qt::NoFocus) {
            stops.append(control);
            continue;
        }
        for (QWidget *w : std::as_const(chain))
            if (control->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
                stops.append(w);
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // The grid is one stop of the order: Tab leaves it for the next control, from its rows as
    // from a cell being typed in, rather than going from cell to cell.
    if (stops.contains(m_grid))
        m_grid->setTabKeyNavigation(false);
    if (!m_document.tabOrderWhole)
        return;
    // With a whole order declared, widgets outside it lose Tab. Only the Tab bit is cleared:
    // StrongFocus (11) becomes 10, so a click still gives focus. A widget inside a stop keeps its
    // policy, since it belongs to that stop.
    for (QWidget *w : std::as_const(chain))
        if ((w->focusPolicy() & Qt::TabFocus) &&
            std::none_of(stops.cbegin(), stops.cend(),
                         [w](QWidget *stop) { return stop == w || stop->isAncestorOf(w); }))
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
}

// Appended at the end, under any sign-off row. keepMargins measures from the lines down to the
// last row that is not empty, so rows added here are counted.
void DocumentWindow::addBelowLines(QLayout *row)
{
    m_right->addLayout(row);
}

// Makes the control for the field's kind and gives it the field's name, by which findChild and the
// tab order find it. Where it stands is left to placeField.
QWidget *DocumentWindow::makeField(const HeaderField &f)
{
    QWidget *box = nullptr;
    switch (f.kind) {
    case HeaderField::Kind::List:
    case HeaderField::Kind::Choice: {
        auto *list = new QComboBox;
        // List and Choice are both combo boxes; only List is passed as one that may be typed into.
        qe::widgets::allowTyping(*list, f.kind == HeaderField::Kind::List);
        box = list;
        break;
    }
    case HeaderField::Kind::CodeList:
        box = new qe::widgets::CodeNameCombo;
        break;
    case HeaderField::Kind::Date:
        box = new qe::widgets::DateEdit;
        break;
    case HeaderField::Kind::Text:
        box = new QLineEdit;
        break;
    case HeaderField::Kind::Lines: {
        auto *lines = new QPlainTextEdit;
        // Tab leaves the box for the next control instead of putting a tab character into the
        // remark.
        lines->setTabChangesFocus(true);
        // Three lines high, as a remark's box is drawn, not as high as a page.
        lines->setMaximumHeight(lines->fontMetrics().lineSpacing() * 3 +
                                2 * lines->frameWidth() + 8);
        box = lines;
        break;
    }
    }
    box->setObjectName(f.name);
    box->setEnabled(!f.disabled);
    if (f.menuColour) {
        // The system menu colour: the background a menu's palette gives it.
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base,
                         QApplication::palette("QMenu").color(QPalette::Window));
        box->setPalette(colours);
    }
    // The control gets just the settings that govern showing a value; those for reading and
    // checking go to the header's binding in headerBindings.
    FieldBinding showing;
    showing.entries = f.entries;
    showing.unlisted = f.unlisted;
    showing.holdsADay = f.holdsADay;
    declareShowing(*box, showing);
    return box;
}

// Returns the widget that takes the lines' place in the right column: the bare page, the tab strip
// around it, or a block of tab strip and buttons. m_linesBlock holds this result, so the margins
// limit whichever it is.
QWidget *DocumentWindow::buildLines()
{
    auto *page = new QWidget;
    auto *lines = new QVBoxLayout(page);
    lines->addWidget(m_grid, 1);
    // One placed button makes the whole row a placed one, and the buttons are then stood by their
    // designed places instead of by a layout.
    const bool placed = std::ranges::any_of(m_document.lineButtons,
                                            [](const LineButton &b) { return b.place.isValid(); });
    auto *buttons = placed ? nullptr : new QHBoxLayout;
    if (placed) {
        // The band and the row stand right under the lines and each other; the window's
        // height moves them down, never sideways.
        lines->setSpacing(0);
        m_placedLineBand = new QWidget;
        m_placedLineBand->setObjectName(QStringLiteral("lineButtonBand"));
        // Both strips start without height and grow in placeInStrip with the controls put in them,
        // so an empty one takes no room.
        m_placedLineBand->setFixedHeight(0);
        m_placedLineRow = new QWidget;
        m_placedLineRow->setObjectName(QStringLiteral("lineButtonRow"));
        m_placedLineRow->setFixedHeight(0);
        lines->addWidget(m_placedLineBand);
        lines->addWidget(m_placedLineRow);
    }
    for (const LineButton &b : m_document.lineButtons) {
        auto *button = new QPushButton(b.caption);
        button->setObjectName(b.name);
        // Off until setEditing turns the line buttons on for an entry.
        button->setEnabled(false);
        if (placed)
            addToLineButtons(button, b.place);
        else
            buttons->addWidget(button);
        m_lineButtons.insert(b.name, button);
    }
    // Buttons go under the tab strip only when there is a strip and they are laid out in a row;
    // placed buttons stay in their strip on the lines' page.
    const bool belowTabs =
        buttons && m_document.lineButtonsBelowTabs && !m_document.linesPage.isEmpty();
    if (buttons) {
        buttons->addStretch(1);
        if (!belowTabs)
            lines->addLayout(buttons);
    }
    // Null when the buttons are placed, as there is no row layout then.
    m_lineButtonRow = buttons;
    if (m_document.linesPage.isEmpty()) {
        // Without a tab strip the grid lines up with the header above it, so the page's own
        // margins go.
        lines->setContentsMargins(0, 0, 0, 0);
        return page;
    }
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(page, m_document.linesPage);
    if (!belowTabs)
        return m_tabs;
    auto *block = new QWidget;
    auto *underTabs = new QVBoxLayout(block);
    underTabs->setContentsMargins(0, 0, 0, 0);
    underTabs->addWidget(m_tabs, 1);
    underTabs->addLayout(buttons);
    return block;
}

void DocumentWindow::placeField(const HeaderField &f, QWidget *box, QWidget *label,
                                QGridLayout *grid)
{
    // No grid means the placed header: the box goes to its designed spot and the label right above
    // it. A field on a page has a grid even when the header is placed, and is laid out in that.
    if (!grid) {
        addToHeader(box, f.place);
        if (label) {
            const int height = fontMetrics().height() + 2;
            label->setParent(m_placedHeader);
            // As wide as the box or as its own text, whichever is more, so a long label over a
            // narrow box is not cut off.
            label->setGeometry(box->x(), box->y() - height,
                               std::max(box->width(), label->sizeHint().width()), height);
        }
        return;
    }
    // The label and the field stand side by side in a row's two cells of the field's column.
    const int labelRow = f.row;
    // Field column 0 takes grid columns 0 and 1, field column 1 takes 2 and 3.
    const int labelColumn = f.column * 2;
    const int boxRow = f.row;
    const int boxColumn = f.column * 2 + 1;
    // A label behind the box, or a caption, shares the box's cell through a small row of its own.
    // With a caption and a normal label, the label still goes to its own cell on the left.
    if ((label && f.labelAfter) || !f.caption.isEmpty()) {
        auto *cell = new QHBoxLayout;
        cell->setContentsMargins(0, 0, 0, 0);
        cell->addWidget(box, 1);
        if (label && f.labelAfter)
            cell->addWidget(label);
        else if (label)
            grid->addWidget(label, labelRow, labelColumn);
        if (!f.caption.isEmpty())
            cell->addWidget(new QLabel(f.caption));
        grid->addLayout(cell, boxRow, boxColumn);
    } else {
        if (label)
            grid->addWidget(label, labelRow, labelColumn);
        // A span of 1 covers the box cell alone. A span of 2 covers 3 cells: the box, the next
        // column's label cell and its box cell.
        grid->addWidget(box, boxRow, boxColumn, 1, f.span * 2 - 1);
    }
}

// For the window's own fields and for further controls that stand in a placed header. Add them
// before the window is shown: Qt does not show a child put into a visible parent until show() is
// called on it.
void DocumentWindow::addToHeader(QWidget *widget, const QRect &twips)
{
    Q_ASSERT(m_placedHeader);
    widget->setParent(m_placedHeader);
    // Both figures are taken in twips and divided afterwards. With the origin at 300, a left of
    // 900 and 15 twips to the pixel, the control stands at pixel 40.
    const QRect place((twips.topLeft() - m_headerOrigin) / shell::TwipsPerPixel,
                      twips.size() / shell::TwipsPerPixel);
    widget->setGeometry(place);
    // The header stays as large as the controls standing in it, and no larger.
    m_placedHeader->setMinimumWidth(std::max(m_placedHeader->minimumWidth(), place.right() + 1));
    // setFixedHeight also sets the minimum height, so minimumHeight() tells the height reached so
    // far and the header only grows. QRect::bottom() is the last row inside, so + 2 leaves one
    // free pixel under the lowest control.
    m_placedHeader->setFixedHeight(std::max(m_placedHeader->minimumHeight(), place.bottom() + 2));
}

namespace {

// Stands a control in a strip of placed controls at its designed left, width and height (twips,
// the strip's left being the twips' left), its top the strip's; the strip is as high as its
// highest control and no narrower than its controls.
void placeInStrip(QWidget &strip, QWidget *widget, const QRect &twips, int originLeft)
{
    // Only left, width and height of the twips count; the designed top is dropped. As in the
    // header, the strip's minimum sizes hold what earlier controls needed.
    widget->setParent(&strip);
    const QRect place((twips.left() - originLeft) / shell::TwipsPerPixel, 0,
                      twips.width() / shell::TwipsPerPixel, twips.height() / shell::TwipsPerPixel);
    widget->setGeometry(place);
    strip.setMinimumWidth(std::max(strip.minimumWidth(), place.right() + 1));
    strip.setFixedHeight(std::max(strip.minimumHeight(), place.height()));
}

} // namespace

void DocumentWindow::addToLineButtons(QWidget *widget, const QRect &twips)
{
    // Placed line buttons need a placed header, since their left edge is counted from its origin.
    Q_ASSERT(m_placedLineRow && m_placedHeader);
    placeInStrip(*m_placedLineRow, widget, twips, m_headerOrigin.x());
}

void DocumentWindow::addAboveLineButtons(QWidget *widget, const QRect &twips)
{
    // The band exists only where the line buttons are placed; it lies between the lines and those
    // buttons.
    Q_ASSERT(m_placedLineBand && m_placedHeader);
    placeInStrip(*m_placedLineBand, widget, twips, m_headerOrigin.x());
}

void DocumentWindow::addPage(QWidget *page, const QString &title)
{
    // Needs a declared linesPage, as buildLines makes no tab strip without one.
    m_tabs->addTab(page, title);
}

// Finds the page by its tab text. A title that no tab has leaves the current page in front.
void DocumentWindow::showPage(const QString &title)
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == title)
            m_tabs->setCurrentIndex(i);
}

// Builds the row with the three names. It takes the Enter watcher by reference, so names that
// Enter should move on from join the fields' watcher, or start one if no field did.
void DocumentWindow::buildSignOff(QBoxLayout &below, qe::widgets::EnterMovesFocus *&enter)
{
    auto *row = new QHBoxLayout;
    const bool buttons = m_document.signOff->controls == SignOffDeclaration::Controls::Buttons;
    // Holds the button that nameLabel made last, or stays null with sign-off on the toolbar. It is
    // read right after each call, before the next one replaces it.
    QAbstractButton *lastButton = nullptr;
    const auto nameLabel = [&](const QString &caption, const QString &buttonName,
                               const QString &name) {
        if (buttons) {
            lastButton = new QPushButton(caption);
            lastButton->setObjectName(buttonName);
            row->addWidget(lastButton);
        } else {
            row->addWidget(new QLabel(caption));
        }
        auto *label = new QLabel;
        label->setObjectName(name);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(110);
        // A label takes no focus by default, so one that Enter is to leave must be given it.
        // Unlike for the fields, an empty enterMovesOnlyFrom adds none of the names.
        if (m_document.enterMovesFields && m_document.enterMovesOnlyFrom.contains(name)) {
            label->setFocusPolicy(Qt::StrongFocus);
            if (enter)
                enter->watch(label);
            else
                enter = qe::widgets::EnterMovesFocus::install({label});
        }
        row->addWidget(label);
        row->addSpacing(24);
        return label;
    };
    m_tabler = nameLabel(m_document.signOff->tablerCaption, QStringLiteral("cmdtabler"),
                         QStringLiteral("txtTabler"));
    m_tablerButton = lastButton;
    m_checker = nameLabel(QStringLiteral("审核"), QStringLiteral("cmdChecker"),
                          QStringLiteral("txtChecker"));
    m_checkButton = lastButton;
    m_approver = nameLabel(QStringLiteral("核准"), QStringLiteral("cmdApprove"),
                           QStringLiteral("txtApprove"));
    m_approveButton = lastButton;
    row->addStretch(1);
    below.addLayout(row);
}

// Takes user ids and shows names. The names under the lines are then what the clicks go by to see
// who has signed.
void DocumentWindow::showSignOff(const QString &tabler, const QString &checker,
                                 const QString &approver, bool transferred)
{
    m_tabler->setText(userName(tabler));
    showSignedAs({checker, approver, transferred});
}

// Shows checker, approver and transfer state together and has the buttons follow. m_transferred is
// set before showSignOffButtons because that reads it.
void DocumentWindow::showSignedAs(const StoredSignOff &stored)
{
    m_approver->setText(userName(stored.approver));
    m_checker->setText(userName(stored.checker));
    m_transferred = stored.transferred;
    // During an entry the button stays as it is where editingKeepsButton says so. Otherwise a
    // transferred document turns it off, and one not transferred turns it on, with followsApproval
    // only for a user with the approval right: ApprovedRight 0 then leaves it off.
    if (m_transferButton &&
        !(m_mode != WindowMode::Viewing && m_document.signOff->transfer->editingKeepsButton))
        m_transferButton->setEnabled(!stored.transferred &&
                                     (!m_document.signOff->transfer->followsApproval ||
                                      m_rights.ApprovedRight == 1));
    showSignOffButtons();
}

// The last step of a sign-off click, run when the name shown has already changed. It reads the
// stored sign-off and writes the new one inside one transaction; a refusal writes nothing and puts
// the stored names back on the window. An empty userId takes the signature away.
void DocumentWindow::storeSignOff(SignOffStep step, const QString &userId)
{
    const SignOffDeclaration &signOff = *m_document.signOff;
    const SignOffWording &words = signOff.wording;
    const QString me = shell::Session::current().userName;
    const bool approval = step == SignOffStep::Approve || step == SignOffStep::TakeBackApproval;
    // The refusal the step gets from the sign-off as stored, shown once the lock is let go: the
    // one 审核 or 核准 gives a document shown signed so. A check is given or taken back alike
    // only while the document is not approved and not checked by another user; an approval
    // only while it is checked, not passed on where that is refused, and not approved by
    // another user. A document passed on whose buttons are off while it is shown gets no step
    // and no word. The signer is told by name, as the names under the lines tell it: a user of
    // the signer's name is the signer.
    const auto refusalOf = [&](const StoredSignOff &stored) -> std::function<void()> {
        // A function that does nothing is still a refusal: nothing is written and no message
        // comes. The empty std::function returned further down means that the step may go on.
        if (stored.transferred && signOff.buttons.onlyOnABrowsedDocument)
            return [] {};
        if (!approval) {
            // An approval blocks both giving and taking back the check, whoever gave it, so the
            // approval has to be taken back first.
            if (!stored.approver.isEmpty())
                return [&words] { tell(words.approvedBeforeUncheck); };
            if (!stored.checker.isEmpty() && userName(stored.checker) != me)
                return [&words, name = userName(stored.checker)] {
                    refuseAsOther(words, naming(words.onlyChecker, name));
                };
            return {};
        }
        if (stored.transferred && !signOff.approveTransferred.isEmpty())
            return [&signOff] { stop(signOff.approveTransferred); };
        // Holds for taking an approval back as well as for giving it.
        if (stored.checker.isEmpty())
            return [&words] { tell(words.notChecked); };
        if (!stored.approver.isEmpty() && userName(stored.approver) != me)
            return [&words, name = userName(stored.approver)] {
                refuseAsOther(words, naming(words.onlyApprover, name));
            };
        return {};
    };
    const double number = shownNumber();
    std::optional<StoredSignOff> stored;
    std::function<void()> refusal;
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // Without a storedNow function, or when it gives no value, there is nothing to compare
        // with and the step is written without a refusal.
        stored = signOff.storedNow ? signOff.storedNow(number) : std::nullopt;
        refusal = stored ? refusalOf(*stored) : std::function<void()>();
        if (refusal)
            return 0;
        (approval ? signOff.writeApproval : signOff.writeCheck)(userId, number);
        return 1;
    });
    if (!refusal)
        return;
    // A refusal is only made from a stored sign-off, so there is a value here. Showing it replaces
    // the name that the click had put in or cleared.
    showSignedAs(*stored);
    // A document found transferred meanwhile is locked as any transferred one shown.
    if (stored->transferred && signOff.transferLocks)
        refreshCommands(true);
    refusal();
}

// Changes what is shown and writes nothing. The toolbar's lock on a transferred document is
// applied in rightsStep.
void DocumentWindow::showTransferred()
{
    m_transferred = true;
    if (m_transferButton)
        m_transferButton->setEnabled(false);
    showSignOffButtons();
}

// The rights are applied first and the rules after them, since the rules can only turn buttons
// off: in the other order a right would turn a refused button on again. A sign-off on the toolbar
// has no buttons here and follows rightsStep.
void DocumentWindow::showSignOffButtons()
{
    if (!m_checkButton)
        return;
    const SignOffButtons &rules = m_document.signOff->buttons;
    followSignOffRights();
    if (rules.onlyOnABrowsedDocument) {
        // An empty number field stands for no document shown.
        const bool none = fieldText(m_document.signOff->numberField).isEmpty();
        if (m_mode != WindowMode::Viewing || none || m_transferred) {
            m_checkButton->setEnabled(false);
            m_approveButton->setEnabled(false);
        }
        if (m_mode == WindowMode::Viewing && none) {
            m_tablerButton->setEnabled(false);
            if (m_transferButton)
                m_transferButton->setEnabled(false);
        }
    }
    showSignOffCaptions();
}

// Flag 1 turns a button on and 0 turns it off. Any other flag, 2 for instance, turns it off too
// unless otherFlagsLeaveButtons is set, which leaves the button as it was.
void DocumentWindow::followSignOffRights()
{
    const SignOffButtons &rules = m_document.signOff->buttons;
    const auto follow = [&](QAbstractButton *button, qint16 flag) {
        if (flag == 1 || flag == 0 || !rules.otherFlagsLeaveButtons)
            button->setEnabled(flag == 1);
    };
    follow(m_checkButton, m_rights.AuditRight);
    follow(m_approveButton, m_rights.ApprovedRight);
    // With Tabulation the button goes on and off with the right. With Approval it is only turned
    // on, by an approval right of 1, and is otherwise left as it stands.
    if (rules.tablerRight == SignOffButtons::TablerRight::Tabulation)
        follow(m_tablerButton, m_rights.TabulationRight);
    else if (rules.tablerRight == SignOffButtons::TablerRight::Approval &&
             m_rights.ApprovedRight == 1)
        m_tablerButton->setEnabled(true);
}

// After a Cancel with no document shown, the buttons go by the rights alone. With a document not
// yet transferred, and a transfer that follows the approval, the transfer button comes on only if
// the user may approve and somebody has approved. In other cases it stays as it is.
void DocumentWindow::showSignOffAfterCancel()
{
    if (!m_checkButton || !m_document.signOff->buttons.cancelShowsLast)
        return;
    const bool approveRight = m_rights.ApprovedRight == 1;
    if (fieldText(m_document.signOff->numberField).isEmpty()) {
        followSignOffRights();
        if (m_transferButton)
            m_transferButton->setEnabled(approveRight);
    } else if (m_transferButton && !m_transferred &&
               m_document.signOff->transfer->followsApproval) {
        m_transferButton->setEnabled(approveRight && !approverName().isEmpty());
    }
}

// Goes by the approval right alone, without asking whether the document is approved; TransferClick
// tests the signatures itself.
void DocumentWindow::showTransferAfterSave()
{
    if (m_transferButton && !m_transferred)
        m_transferButton->setEnabled(m_rights.ApprovedRight == 1);
}

// The captions are derived from the names shown, so this is called after a name has been set or
// cleared. A signed document's button offers to take the signature back.
void DocumentWindow::showSignOffCaptions()
{
    if (!m_checkButton || !m_document.signOff->buttons.undoCaptions)
        return;
    m_checkButton->setText(checkerName().isEmpty() ? QStringLiteral("审核")
                                                   : QStringLiteral("取消审核"));
    m_approveButton->setText(approverName().isEmpty() ? QStringLiteral("核准")
                                                      : QStringLiteral("取消核准"));
}

// Lets the transfer button follow an approval at once. If storeSignOff then refuses the step,
// showSignedAs sets the button again from what is stored.
void DocumentWindow::enableTransfer(bool approved)
{
    if (m_transferButton && m_document.signOff->transfer->followsApproval)
        m_transferButton->setEnabled(approved);
}

void DocumentWindow::setTablerName(const QString &text)
{
    m_tabler->setText(text);
}

// The labels exist only with a declared sign-off. Without one this gives an empty text, as
// checkerName and approverName do, which reads as not signed.
QString DocumentWindow::tablerName() const
{
    return m_tabler ? m_tabler->text() : QString();
}

QString DocumentWindow::checkerName() const
{
    return m_checker ? m_checker->text() : QString();
}

QString DocumentWindow::approverName() const
{
    return m_approver ? m_approver->text() : QString();
}

// Needs a declared sign-off, whose numberField names the field. A double, because an 11-digit
// document number does not fit 32 bits, while a double holds whole numbers exactly up to 2^53.
double DocumentWindow::shownNumber() const
{
    return numericValue(fieldText(m_document.signOff->numberField));
}

// An empty number is refused before the tree is searched. The number counts as listed when a node
// of the tree is found by its text.
bool DocumentWindow::shownNumberListed() const
{
    const QString number = fieldText(m_document.signOff->numberField);
    return !number.isEmpty() && m_tree->findText(number);
}

// The first sign that holds decides, in the order checked, approved, transferred; a document both
// checked and approved gets the text for checked. Just the emptiness of checker and approver
// counts, so ids serve as well as names. An empty result means no refusal.
QString DocumentWindow::signedRefusal(const SignedRefusals &refusals, const QString &checker,
                                      const QString &approver, bool transferred)
{
    return !checker.isEmpty()    ? refusals.checked
           : !approver.isEmpty() ? refusals.approved
           : transferred         ? refusals.transferred
                                 : QString();
}

// The counterpart of refusesSignedChange that goes by the stored sign-off instead of the names
// shown, and so also finds a signature given after the document was shown. It only returns the
// text; showing it is left to the caller.
QString DocumentWindow::signedMeanwhile(double number, const SignedRefusals &refusals) const
{
    if (!m_document.signOff || !m_document.signOff->storedNow)
        return {};
    const std::optional<StoredSignOff> stored = m_document.signOff->storedNow(number);
    return stored ? signedRefusal(refusals, stored->checker, stored->approver, stored->transferred)
                  : QString();
}

void DocumentWindow::refuseChangedMeanwhile(ChangedMeanwhile what)
{
    say(changedMeanwhileText(what));
    showAsStored();
}

// Takes a save's result code and handles the two that mean somebody else changed the document. On
// true the user has been told and the window shows the document anew, so the caller has to stop;
// other codes are left to it.
bool DocumentWindow::refusedMeanwhile(qint16 saved)
{
    if (saved != DeletedMeanwhile && saved != LinesChangedMeanwhile)
        return false;
    refuseChangedMeanwhile(saved == DeletedMeanwhile ? ChangedMeanwhile::Deleted
                                                     : ChangedMeanwhile::Lines);
    return true;
}

// Viewing comes first, as it ends the entry and turns the tree on: a disabled widget takes no
// focus. The click is then run on the tree's current node.
void DocumentWindow::showAsStored()
{
    setMode(WindowMode::Viewing);
    m_tree->setEnabled(true);
    m_tree->setFocus();
    TreeviewClick();
}

// Judges by what the window shows, without reading the database. Returns true when it has refused
// and told the user, so the caller skips its own step.
bool DocumentWindow::refusesSignedChange(const SignedRefusals &refusals)
{
    const QString refusal =
        signedRefusal(refusals, checkerName(), approverName(), m_transferred);
    if (refusal.isEmpty())
        return false;
    say(refusal);
    if (m_document.signOff->refusalFocusesTree)
        m_tree->setFocus();
    return true;
}

// One click checks an unchecked document and takes the user's own check back from a checked one.
// The tests run from right to signer, and the first that fails ends the click. The name is changed
// on the window before storeSignOff, which puts the stored one back if it refuses.
void DocumentWindow::AuditClick()
{
    const SignOffDeclaration &signOff = *m_document.signOff;
    const SignOffWording &words = signOff.wording;
    // Where the wording asks no questions this is true at once, and the step goes on without a
    // box.
    const auto asked = [&](const QString &question) { return !words.asks || confirmed(question); };
    if (!words.noRight.isEmpty() && m_rights.AuditRight != 1)
        return stop(words.noRight);
    if (words.refusesUnlisted && (m_mode != WindowMode::Viewing || !shownNumberListed()))
        return tell(QStringLiteral("还不能审核"));
    // The same refusal stands again below. Here, where unlisted documents are refused, it comes
    // before the message about missing lines; in the other windows it comes after it.
    if (words.refusesUnlisted && !approverName().isEmpty())
        return tell(words.approvedBeforeUncheck);
    if (!signOff.noLinesToCheck.isEmpty() && lineCount() == 0) {
        // The button goes off besides the message, so a second click on the empty document is not
        // possible until the buttons are set again.
        if (words.noLinesTurnsOff && m_checkButton)
            m_checkButton->setEnabled(false);
        return tell(signOff.noLinesToCheck);
    }
    if (!approverName().isEmpty())
        return tell(words.approvedBeforeUncheck);
    const shell::Session &session = shell::Session::current();
    // The signer is recognised by the name shown, not by id, as in storeSignOff.
    if (const QString checker = checkerName(); !checker.isEmpty()) {
        if (checker != session.userName)
            return refuseAsOther(words, naming(words.onlyChecker, checker));
        if (!asked(QStringLiteral("您确实需要取消审核吗？")))
            return;
        m_checker->clear();
        // After the name has changed, because the caption is read from it.
        showSignOffCaptions();
        storeSignOff(SignOffStep::TakeBackCheck, {});
        return;
    }
    if (!asked(QStringLiteral("您确实需要审核吗？")))
        return;
    m_checker->setText(userName(session.userId));
    showSignOffCaptions();
    storeSignOff(SignOffStep::Check, session.userId);
}

// Works like AuditClick, with further conditions: the document has to be checked before an
// approval is given or taken back, and a transferred one is refused where a text for that is
// declared. The transfer button follows the new state.
void DocumentWindow::ApprovedClick()
{
    const SignOffDeclaration &signOff = *m_document.signOff;
    const SignOffWording &words = signOff.wording;
    const auto asked = [&](const QString &question) { return !words.asks || confirmed(question); };
    if (!words.noRight.isEmpty() && m_rights.ApprovedRight != 1)
        return stop(words.noRight);
    if (m_transferred && !signOff.approveTransferred.isEmpty())
        return stop(signOff.approveTransferred);
    // Asked after the right and the transfer state but before the tests on number and lines. On
    // true the click ends with no further message from here.
    if (refusesApproval())
        return;
    // The number has to be in the tree in any case; approvesWhileEditing only lifts the demand for
    // Viewing.
    if (words.refusesUnlisted &&
        (!shownNumberListed() || (!signOff.approvesWhileEditing && m_mode != WindowMode::Viewing)))
        return tell(QStringLiteral("还不能操作核准"));
    if (!words.noLinesToApprove.isEmpty() && lineCount() == 0) {
        if (words.noLinesTurnsOff && m_approveButton)
            m_approveButton->setEnabled(false);
        return tell(words.noLinesToApprove);
    }
    if (checkerName().isEmpty())
        return tell(words.notChecked);
    const shell::Session &session = shell::Session::current();
    if (const QString approver = approverName(); !approver.isEmpty()) {
        if (approver != session.userName)
            return refuseAsOther(words, naming(words.onlyApprover, approver));
        if (!asked(QStringLiteral("您确实需要取消核准吗？")))
            return;
        m_approver->clear();
        showSignOffCaptions();
        // Before storeSignOff, so that a refusal there has the last word on the button.
        enableTransfer(false);
        storeSignOff(SignOffStep::TakeBackApproval, {});
        return;
    }
    if (!asked(QStringLiteral("您确实需要核准吗？")))
        return;
    m_approver->setText(userName(session.userId));
    showSignOffCaptions();
    enableTransfer(true);
    storeSignOff(SignOffStep::Approve, session.userId);
}

// Tests whether the shown document may be passed on, asks the declared question and hands over to
// transfer(). The tests run in a fixed order, so the user is told of the first one that fails.
void DocumentWindow::TransferClick()
{
    const TransferDeclaration &step = *m_document.signOff->transfer;
    if (refusesTransfer())
        return;
    // A condition with no message declared is not enforced: with an empty noLines, a document
    // without lines goes on to the next test.
    const auto refuses = [](const QString &message, bool refused) {
        if (refused && !message.isEmpty())
            tell(message);
        return refused && !message.isEmpty();
    };
    // Whether the approval is open right now: by the window's own button, or by the toolbar's
    // right where the sign-off stands there. Mode and transfer state can turn that off although
    // the user has the right, so the right itself is tested separately below.
    const bool approveOn = m_approveButton ? m_approveButton->isEnabled()
                                           : m_bar->right(Command::Approved) == QStringLiteral("1");
    if (refuses(step.noLines, lineCount() == 0) ||
        refuses(step.noNumber, fieldText(m_document.signOff->numberField).isEmpty()) ||
        refuses(step.noRight, !approveOn) ||
        refuses(step.notSigned, approverName().isEmpty() || checkerName().isEmpty()) ||
        refuses(step.noRight, m_rights.ApprovedRight != 1))
        return;
    // Ends without a message, unlike the tests before it.
    if (step.needsTabler && tablerName().isEmpty())
        return;
    if (!step.question.isEmpty() && !confirmed(step.question))
        return;
    transfer();
}

// Inserted right before the lines, so toolbar and header keep the positions that keepMargins
// relies on.
void DocumentWindow::addAboveLines(QLayout *row)
{
    m_right->insertLayout(m_right->indexOf(m_linesBlock), row);
}

void DocumentWindow::addBelowLines(QWidget *widget)
{
    m_right->addWidget(widget);
}

// A name that fits no field gives an empty text, the same as an empty field. The qualified call is
// needed because this member hides the free function of the same name.
QString DocumentWindow::fieldText(const QString &name) const
{
    QWidget *box = field(name);
    return box ? frame::fieldText(*box) : QString();
}

void DocumentWindow::setFieldText(const QString &name, const QString &text)
{
    if (QWidget *box = field(name))
        frame::setFieldText(*box, text);
}

void DocumentWindow::limitToTables(const QString &headerTable, const qe::RecordType &headerType,
                                   const QString &lineTable, const qe::RecordType &lineType)
{
    m_header->limitToTable(headerTable, &headerType);
    m_lines->limitToTable(lineTable, lineType);
}

void DocumentWindow::showLineRecords(int count, const std::function<const qe::Record &(int)> &at)
{
    // Dropping all rows first keeps texts and keys of the document shown before from staying in
    // reused rows. Grid rows count from 1 and records from 0, hence at(row - 1).
    m_grid->setMaxRows(0);
    m_grid->setMaxRows(count);
    for (int row = 1; row <= count; ++row) {
        m_lines->showRow(row, at(row - 1));
        if (!m_document.lineKey.isEmpty())
            m_grid->setRowKey(row, qe::getProperty(at(row - 1), m_document.lineKey));
        if (m_document.shownLineLookUp)
            completeRow(row);
    }
    // Comes after the keys are set, as it takes over the keys that the rows carry.
    markLinesStored();
}

// Makes the lines now in the grid the state that lineChanges compares with. Rows without a valid
// key are left out and therefore count as added.
void DocumentWindow::markLinesStored()
{
    m_storedKeys.clear();
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        if (const QVariant key = m_grid->rowKey(row); key.isValid())
            m_storedKeys.append(key);
}

// Runs the delete in a transaction, with Failed also as the result of an error. False means that
// nothing more happens here. When the line was already gone the user is told, and the document is
// shown anew as after a delete that worked; showNewest steps in when showStored finds nothing to
// show.
bool DocumentWindow::deleteStoredLine(const std::function<LineDelete()> &write,
                                      const std::function<bool()> &showStored,
                                      const std::function<void()> &showNewest)
{
    const qint16 outcome = qe::db::atomically(qe::db::Trap::error(), qint16(LineDelete::Failed),
                                              [&] { return qint16(write()); });
    if (outcome == qint16(LineDelete::Failed))
        return false;
    if (outcome == qint16(LineDelete::Gone))
        say(changedMeanwhileText(ChangedMeanwhile::LineGone));
    if (!showStored())
        showNewest();
    return true;
}

// Compares the rows' keys with those last marked as stored. With stored keys 1, 2, 3 and rows
// keyed 1, 3 and none, kept is rows 1 and 2, added is row 3 and removed is key 2. Note that kept
// and added hold grid rows while removed holds keys, as those lines have no row any more.
DocumentWindow::LineChanges DocumentWindow::lineChanges() const
{
    LineChanges changes;
    QList<QVariant> shown;
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const QVariant key = m_grid->rowKey(row);
        if (key.isValid() && m_storedKeys.contains(key)) {
            changes.kept.append(row);
            shown.append(key);
        } else {
            changes.added.append(row);
        }
    }
    for (const QVariant &key : m_storedKeys)
        if (!shown.contains(key))
            changes.removed.append(key);
    return changes;
}

// Writes removals first, then changes, then new lines, and stops at the first write that returns
// false. Writes done before that stay done, so it belongs in a transaction that is given up on
// false. m_storedKeys is left as it was; after a save the rows need their keys and
// markLinesStored.
bool DocumentWindow::writeLines(const LineWrites &writes) const
{
    const LineChanges changes = lineChanges();
    for (const QVariant &key : changes.removed)
        if (!writes.remove(key))
            return false;
    for (int row : changes.kept)
        if (!writes.update(row, m_grid->rowKey(row)))
            return false;
    for (int row : changes.added)
        if (!writes.add(row))
            return false;
    return true;
}

// Goes by the stored keys, so a line removed from the grid but not yet from the database still
// counts and its key is not given out again. A document with no stored lines gives 0.
double DocumentWindow::highestLineKey() const
{
    double highest = 0;
    for (const QVariant &key : m_storedKeys)
        highest = std::max(highest, numericValue(key.toString()));
    return highest;
}

// Looks the row's key text up and fills in the columns found for it. A key with no match leaves
// the row alone, and a value for which columnOf gives 0 is skipped.
void DocumentWindow::completeRow(int row)
{
    const int keyCol = m_lines->columnOf(m_document.shownLineKey);
    const std::optional<QVariantMap> found = m_document.shownLineLookUp(m_grid->text(row, keyCol));
    if (!found)
        return;
    for (auto it = found->cbegin(); it != found->cend(); ++it)
        if (const int col = m_lines->columnOf(it.key()))
            m_grid->setText(row, col, valueText(m_grid->column(col).format, it.value()));
}

// The step of a click on the current node, for calls from code. It traps its own errors, and an
// error shows in the window's box or in one titled with the window's caption, as declared.
void DocumentWindow::TreeviewClick()
{
    trapped(
        [this] {
            rereadLists();
            treeClick();
        },
        m_document.treeviewClickInWindowBox
            ? errorBox()
            : shell::ErrorBox{.icon = qe::ui::Icon::Critical, .title = declaration().caption});
    forgetLineOfShownDocument();
}

// Called after a document is shown, since filling the grid can move the cursor. The choice
// survives where lines are chosen in every mode, and on a click on a group node where
// groupNodesKeepChosenLine is set.
void DocumentWindow::forgetLineOfShownDocument()
{
    if (m_document.linesChosenInEveryMode ||
        (m_document.groupNodesKeepChosenLine && !isDocumentNode(m_tree->currentItem())))
        return;
    m_lineChosen = false;
}

// Shows the document through its tree node, so it works only for numbers the tree holds. False
// leaves the window as it was.
bool DocumentWindow::openDocument(const QString &number)
{
    if (!selectDocumentNode(number))
        return false;
    TreeviewClick();
    return true;
}

// Opens a new window of the named class, starts an entry in it, writes the reference into its
// field and lets the caller fill in more. Returns nullptr when no document window came up, and the
// window even when one of the steps on it failed.
DocumentWindow *DocumentWindow::addReferenced(const QString &className, const QString &reference,
                                              StepFailures failures,
                                              const std::function<void(DocumentWindow &)> &fill)
{
    const bool told = failures == StepFailures::Told;
    shell::MDIMain *main = shell::MDIMain::current();
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    QWidget *window = main ? registry.newWindow(className) : nullptr;
    auto *document = qobject_cast<DocumentWindow *>(window);
    if (!document) {
        // A window the program has that refused to open (the user lacks its run right) has
        // told its refusal; only a window the program lacks is told as not available.
        const bool refused = main && !window && registry.has(className);
        // The registry may have given a window that is no DocumentWindow; it is not used, so it
        // goes. Deleting a null pointer does nothing.
        delete window;
        if (!refused && told)
            qe::ui::msgBox(shell::notAvailableText(className), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information);
        return nullptr;
    }
    // Each step on its own: one that fails leaves the next to run, so a new document whose
    // add fails still gets its reference, locked, and the link to the opener's record stands.
    const shell::ErrorBox box = told ? shell::ErrorBox{} : shell::ErrorBox::ignoring();
    const auto step = [&box](const std::function<void()> &work) { shell::runTrapped(work, box); };
    step([main, document] { main->placeBesideNavigator(*document); });
    step([document] { document->AddClick(); });
    step([document, &reference] {
        // After AddClick, so whatever the add does to the fields is done before the reference goes
        // in.
        document->setFieldText(QStringLiteral("txtPartNo"), reference);
        if (auto *link = qobject_cast<QLineEdit *>(document->field(QStringLiteral("txtPartNo"))))
            link->setReadOnly(true);
    });
    if (fill)
        step([document, &fill] { fill(*document); });
    // Last, so the window comes up with its fields already filled.
    step([main, document] { main->adopt(document)->showNormal(); });
    return document;
}

void DocumentWindow::loadGroupedTree(const QString &rootText, const QStringList &groups,
                                     const std::function<QString(const QString &)> &groupText,
                                     const std::function<QStringList(const QString &)> &numbersOf)
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, rootText);
    root->setExpanded(true);
    for (const QString &group : groups) {
        QTreeWidgetItem *node = m_tree->addNode(root, groupText(group));
        const QStringList numbers = numbersOf(group);
        // Added from the last to the first: a list of 1, 2, 3 stands in the tree as 3, 2, 1.
        for (auto n = numbers.crbegin(); n != numbers.crend(); ++n)
            m_tree->addNode(node, *n);
    }
}

void DocumentWindow::loadMonthTree(const QStringList &months,
                                   const std::function<QStringList(const QString &)> &numbersOf)
{
    // A declared monthText needs %1 for the year and %2 for the month, and has to begin like the
    // default, with the year, one character and the month, because dropDocumentNode reads both
    // back by position.
    const QString monthText = m_document.monthText.isEmpty()
                                  ? QStringLiteral("%1年%2月") + m_document.documentKind
                                  : m_document.monthText;
    loadGroupedTree(
        m_document.rootText.isEmpty() ? rootPrefix + m_document.documentKind : m_document.rootText,
        months, [&](const QString &month) { return monthText.arg(month.left(4), month.mid(4, 2)); },
        numbersOf);
}

void DocumentWindow::loadMonthTreeFromList(const QList<double> &numbers)
{
    QStringList months;
    QHash<QString, QStringList> ofMonth;
    // Starts at 1: the list's first element is not taken as a number. The numbers of a month have
    // to stand together, as a number is compared with the last month alone; a month that came back
    // later would get a second group.
    for (qsizetype i = 1; i < numbers.size(); ++i) {
        const QString number = digits(numbers[i]);
        const QString month = number.left(6);
        if (months.isEmpty() || months.last() != month)
            months.append(month);
        // Turned round here and again in loadGroupedTree, so the tree keeps the order of the list.
        ofMonth[month].prepend(number); // a month's numbers are added from the last
    }
    loadMonthTree(months, [&](const QString &month) { return ofMonth.value(month); });
    // Node 1 is the root, 2 the first month and 3 its first document. With no number in the list
    // the root is selected.
    m_tree->selectNode(m_tree->node(numbers.size() > 1 ? 3 : 1));
}

bool DocumentWindow::treeIsEmpty() const
{
    // The root is a node too, so one node still means no document.
    return m_tree->nodeCount() <= 1;
}

void DocumentWindow::showEmptyTree()
{
    if (QTreeWidgetItem *root = m_tree->node(1))
        root->setText(0, QStringLiteral("无") + m_document.documentKind + QStringLiteral("存在"));
    m_commands->set(Command::Delete, CommandState::Off);
    m_commands->set(Command::Update, CommandState::Off);
}

// Returns the node it selected, or nullptr for an empty number or one the tree does not hold; the
// selection then stays where it was.
QTreeWidgetItem *DocumentWindow::selectDocumentNode(const QString &number)
{
    QTreeWidgetItem *node = number.isEmpty() ? nullptr : m_tree->findText(number);
    if (node)
        m_tree->selectNode(node);
    return node;
}

// Takes a deleted document out of the tree, and its month with it when monthKeepsOthers says that
// no other document is left there. False means that the number was not in the tree. The node is
// selected before it is removed.
bool DocumentWindow::dropDocumentNode(
    const QString &number, const std::function<bool(const QString &yearMonth)> &monthKeepsOthers)
{
    QTreeWidgetItem *node = m_tree->findText(number);
    if (!node)
        return false;
    m_tree->selectNode(node);
    QTreeWidgetItem *month = node->parent();
    // A month node reads its four-digit year, one character, then its two-digit month.
    const QString monthText = month ? month->text(0) : QString();
    // A month node that starts with 1234, one character and 07 gives 123407: mid(5, 2) steps over
    // the character between year and month.
    const bool monthStays = !month || monthKeepsOthers(monthText.left(4) + monthText.mid(5, 2));
    m_tree->removeNode(monthStays ? node : month);
    return true;
}

// Document nodes carry nothing but digits; the root and the groups have words in their texts. The
// pattern is compiled once and kept.
bool DocumentWindow::isDocumentNode(const QTreeWidgetItem *node)
{
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    return node && number.match(node->text(0)).hasMatch();
}

void DocumentWindow::setHeaderLocked(bool locked)
{
    // Locks or unlocks the whole form first. The loop then locks the fixed line edits again, which
    // matters when the form is being unlocked.
    shell::SetFormLocked(*this, locked);
    for (const HeaderField &f : std::as_const(m_document.fields))
        if (auto *box = qobject_cast<QLineEdit *>(m_fields.value(f.name)); box && f.locked)
            box->setReadOnly(true);
}

// Opens or closes header, lines, line buttons and tree for an entry. setMode has to set m_mode
// before calling it, because the line buttons also depend on whether the entry is an add or a
// modify.
void DocumentWindow::setEditing(bool editing)
{
    switch (m_document.headerLocking) {
    case HeaderLocking::InViewing:
        setHeaderLocked(!editing);
        break;
    case HeaderLocking::ByLoadAndCancel:
        // Under this rule the header is only opened here. resetToViewing locks it again, so a
        // plain change to Viewing leaves it open.
        if (editing)
            setHeaderLocked(false);
        break;
    case HeaderLocking::Never:
        setHeaderLocked(false);
        break;
    }
    for (const HeaderField &f : std::as_const(m_document.fields))
        if (f.offInViewing)
            m_fields.value(f.name)->setEnabled(editing);
    m_lines->setEditing(editing);
    // While modifying, only the buttons marked onWhileModifying come on; while adding, all of them
    // do.
    for (const LineButton &b : std::as_const(m_document.lineButtons))
        m_lineButtons.value(b.name)->setEnabled(
            editing && (m_mode != WindowMode::Modifying || b.onWhileModifying));
    // Off during an entry, so no other document can be chosen over unsaved input.
    m_tree->setEnabled(!editing);
}

// The toolbar comes first, then the sign-off buttons, which go by the rights in m_rights.
void DocumentWindow::refreshCommands(bool showsDocument)
{
    m_commands->apply(m_mode, showsDocument);
    showSignOffButtons();
}

void DocumentWindow::setMode(WindowMode mode, bool showsDocument)
{
    // A new document has no stored lines yet.
    if (mode == WindowMode::Adding)
        m_storedKeys.clear();
    // Taken only on leaving Viewing and before m_mode changes, so a switch between two entry modes
    // does not move the mark. It is 0 for a new document, none of whose rows stood there before;
    // removeLine reads it.
    if (m_mode == WindowMode::Viewing && mode != WindowMode::Viewing)
        m_entryStartRows = mode == WindowMode::Adding ? 0 : m_grid->maxRows();
    m_mode = mode;
    setEditing(mode != WindowMode::Viewing);
    for (const auto &[finder, modes] : std::as_const(m_finders))
        if (finder)
            finder->setEnabled(modes.contains(mode));
    // Last, since it reads the new mode and sets the buttons by it.
    refreshCommands(showsDocument);
}

// Viewing with the header locked, also under ByLoadAndCancel, where setMode alone would leave it
// open.
void DocumentWindow::resetToViewing(bool showsDocument)
{
    setMode(WindowMode::Viewing, showsDocument);
    if (m_document.headerLocking == HeaderLocking::ByLoadAndCancel)
        setHeaderLocked(true);
}

// With treeClickKeepsForm, a tree click during an entry changes the mode and the buttons alone:
// header, lines and line buttons stay open for typing. addLine reckons with this state and turns
// it back into an entry.
void DocumentWindow::viewFromTree(bool showsDocument)
{
    if (!m_document.treeClickKeepsForm || m_mode == WindowMode::Viewing) {
        setMode(WindowMode::Viewing, showsDocument);
        return;
    }
    m_mode = WindowMode::Viewing;
    refreshCommands(showsDocument);
}

// Sets the finder for the mode of the moment and remembers it, so setMode keeps it in step from
// then on.
void DocumentWindow::servesIn(QAction &finder, QList<WindowMode> modes)
{
    finder.setEnabled(modes.contains(m_mode));
    m_finders.append({&finder, std::move(modes)});
}

void DocumentWindow::readRights()
{
    // Read into a local first, so m_rights keeps its old values when the function leaves early.
    core::clsSRight read = readRightsRow(m_document.rightCode);
    if (m_document.blankRightsKeepToolbar) {
        // A read that finds no row of the user's keeps the rights the last read found: the
        // buttons an add or a modify turned off in between come back on them.
        if (!rightsRowFound())
            return;
        m_hasRightsRow = true;
    }
    m_rights = read;
}

// Puts the user's rights on the toolbar. The lock of a transferred document is laid over them at
// the end, so it wins over the rights just set.
void DocumentWindow::rightsStep()
{
    if (m_document.rereadsRights)
        readRights();
    // Until a rights row has been found once, the toolbar keeps the state it has.
    if (m_document.blankRightsKeepToolbar && !m_hasRightsRow)
        return;
    const std::pair<Command, qint16> flags[] = {
        {Command::Add, m_rights.AddRight},       {Command::Update, m_rights.ModifyRight},
        {Command::Delete, m_rights.DeleteRight}, {Command::Query, m_rights.QueryRight},
        {Command::Print, m_rights.PrintRight},   {Command::Tabulation, m_rights.TabulationRight},
        {Command::Audit, m_rights.AuditRight},   {Command::Approved, m_rights.ApprovedRight}};
    // Only a signed document's sign-off buttons follow the rights; others' stay off, as the
    // toolbar's do where the window signs off on its own buttons.
    const bool onToolbar = m_document.signOff && !m_checkButton;
    // Leans on the order of Command: the commands before Tabulation follow the rights in any
    // window, those from it on only where the sign-off stands on the toolbar. A new command has to
    // go on the right side of it.
    for (auto [command, flag] : flags)
        if (onToolbar || command < Command::Tabulation)
            applyRightFlag(*m_bar, command, flag);
    if (m_document.signOff && m_document.signOff->transferLocks && m_transferred &&
        m_mode == WindowMode::Viewing) {
        for (Command command : {Command::Update, Command::Delete, Command::Query, Command::Audit,
                                Command::Approved})
            m_bar->setRight(command, QStringLiteral("0"));
        m_bar->setRight(Command::Print, QStringLiteral("1"));
    }
}

// A window with a print panel shows or hides it; the others open the declared print window under
// its own right.
void DocumentWindow::PrintClick()
{
    if (m_printPanel)
        togglePrintPanel(*m_printPanel, *m_bar);
    else
        openPrintWindow(m_document.printWindow, m_document.printRight);
}

void DocumentWindow::showCounterProposal(const core::clsSItemNo &counter, qint16 numberedToday,
                                         const QString &numberField, const QString &dateField)
{
    // An empty proposal leaves the number field as it is, while the date below is set in either
    // case.
    if (const QString number = counterProposal(counter, numberedToday); !number.isEmpty())
        setFieldText(numberField, number);
    // The counter's day in the form the date field shows its dates in.
    const bool shortForm =
        std::any_of(m_document.fields.cbegin(), m_document.fields.cend(),
                    [&](const HeaderField &f) { return f.name == dateField && f.shortDate; });
    if (shortForm)
        setFieldText(dateField, shortDateText(counter.FnDate));
    else
        setFieldText(dateField, counter.FnDate.isZero() ? QString() : counter.FnDate.toText());
}

// A proposed number may have been used by another save since the entry began, so the highest one
// is read again here. With 7 the highest, a shown 8 is kept, while 7 or 5 becomes 8 and the user
// is told. The field is changed too, so the window shows the number that is returned.
double DocumentWindow::numberToSave(const QString &numberField, const QString &table,
                                    const QString &column, const QString &renumbered,
                                    const QString &title)
{
    const double highest = shell::GetTodayMaxNo(table, column);
    const double shown = numericValue(fieldText(numberField));
    if (shown > highest)
        return shown;
    showRenumbered(numberField, highest + 1, renumbered, title);
    return highest + 1;
}

void DocumentWindow::showRenumbered(const QString &numberField, double number,
                                    const QString &renumbered, const QString &title)
{
    setFieldText(numberField, digits(number));
    qe::ui::msgBox(renumbered + digits(number), qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                   title);
}

// Format 'f' without decimals keeps long numbers in plain digits; the default format would turn
// 12345678901 into 1.23457e+10.
QString DocumentWindow::digits(double number)
{
    return QString::number(number, 'f', 0);
}

// Only a clear Yes counts, and No is what the box is given as its preset answer.
bool DocumentWindow::ask(const QString &question, const QString &title)
{
    return qe::ui::msgBox(question, qe::ui::Buttons::YesNo, qe::ui::Answer::No,
                          qe::ui::Icon::Exclamation, title) == qe::ui::Answer::Yes;
}

// Checks the row before reading it, so a refused row leaves the record untouched.
bool DocumentWindow::readLine(int row, qe::Record &line)
{
    if (!m_lines->checkRow(row, Check::OnSave))
        return false;
    m_lines->readRow(row, line);
    return true;
}

int DocumentWindow::lineCount() const
{
    return m_grid->maxRows();
}

void DocumentWindow::removeLine()
{
    const int row = m_grid->activeRow();
    if (row < 1 || row > m_grid->maxRows()) {
        if (!m_document.noLineChosen.isEmpty())
            say(m_document.noLineChosen);
        return;
    }
    // Two ways to tell a line that must stay: by position, where with 3 rows at the start of the
    // entry row 3 stays and row 4 may go, or by a valid row key.
    const bool kept = m_document.keepsRowsOfEntryStart ? row <= m_entryStartRows
                                                       : m_grid->rowKey(row).isValid();
    if (m_document.keepsStoredLines && kept) {
        // Three states: no value lets stored lines go, an empty text refuses without a word, and
        // any other text is shown with the refusal.
        if (!m_document.keepsStoredLines->isEmpty())
            say(*m_document.keepsStoredLines);
        return;
    }
    m_grid->deleteRow(row);
}

void DocumentWindow::rereadLists()
{
    for (const RereadList &list : std::as_const(m_document.rereadLists))
        m_grid->setColumnList(list.col, list.items(), list.editable);
}

void DocumentWindow::appendLine()
{
    // Before the new row, so its cells offer the lists as they stand now.
    rereadLists();
    m_grid->setMaxRows(m_grid->maxRows() + 1);
    // Runs while the cursor is still on the old cell; the cursor moves to the new row only after
    // it, and only where declared.
    lineAppended(m_grid->maxRows());
    if (!m_document.appendedLineTakesCursor)
        return;
    m_grid->setActiveCell(m_grid->maxRows(), m_lines->firstColumn());
    m_grid->setFocus();
}

void DocumentWindow::addLine()
{
    // The line button puts the toolbar into its editing state: after a tree click that ended
    // an entry on the toolbar alone, the window enters what it shows as a new document, which
    // a Cancel or a save then ends.
    if (m_document.treeClickKeepsForm && m_mode == WindowMode::Viewing)
        setMode(WindowMode::Adding);
    // Only the last line is checked, and a refusal adds no row.
    if (m_lines->checkRow(m_grid->maxRows(), Check::OnAddLine))
        appendLine();
}

void DocumentWindow::lastCellEnter(int key)
{
    // Acts only on Enter in the grid's very last cell, and only in windows that declare it. Unless
    // enterAddsLineInAnyMode is set, the grid also has to be in its normal operation mode.
    if (!m_document.enterAddsLine || (key != Qt::Key_Return && key != Qt::Key_Enter) ||
        (!m_document.enterAddsLineInAnyMode &&
         m_grid->operationMode() != Grid::OperationMode::Normal) ||
        m_grid->activeRow() != m_grid->maxRows() || m_grid->activeCol() != m_grid->maxCols())
        return;
    // The Enter that ended a refused entry has been answered by the refusal.
    if (isHeld(*m_grid, m_grid->activeRow(), m_grid->activeCol()))
        return;
    // Before the check, so whatever it changes in the row is checked as well.
    enterAtLastCell();
    if (m_lines->checkRow(m_grid->activeRow(), Check::OnEnterAtEnd))
        appendLine();
}

void DocumentWindow::resizeEvent(QResizeEvent *event)
{
    // The base class has its turn first; the margins are then worked out from the new size.
    FunctionWindow::resizeEvent(event);
    if (m_document.margins.fixed)
        keepMargins();
}

// Recomputes right margin, tree height and height of the lines from the window's size, by the
// designed distances. It runs at each resize, so what it adds, a closing stretch and a watcher for
// each page, is added only where it is not there yet.
void DocumentWindow::keepMargins()
{
    const DocumentMargins &m = m_document.margins;
    auto *whole = qobject_cast<QBoxLayout *>(layout());
    auto *left = qobject_cast<QBoxLayout *>(whole->itemAt(0)->layout());
    // The tree and the tab strip take no more than the rule gives them; what is left below
    // them stays empty, so their tops stay where the layouts put them. The window's designed
    // size is not made any larger by the rule.
    for (QBoxLayout *column : {left, m_right})
        if (!column->itemAt(column->count() - 1)->spacerItem())
            column->addStretch(0);
    // The rules go by the outer size, the controls stand in the window's own area (a window
    // made larger than the child window that holds it goes by its own size).
    const QSize outer = outerSize().expandedTo(size());
    // The frame stands under the toolbar, from the toolbar's left: its top is the top of what
    // follows the toolbar (the header).
    const int frameLeft = m_bar->x();
    const int frameTop = m_right->itemAt(1)->geometry().top();
    // The frame never reaches past the window's own right edge (the borders of a child window
    // are wider than the margin).
    if (const int frameWidth = std::min(outer.width() - frameLeft - pixels(m.frameRight),
                                        width() - frameLeft);
        frameWidth >= 0) {
        // The right margin is what remains beside the frame. With an outer width of 800, the frame
        // at 200 and 10 pixels to keep, the frame is 590 wide; a window area of 796 then leaves a
        // margin of 6.
        QMargins margins = whole->contentsMargins();
        margins.setRight(width() - frameLeft - frameWidth);
        whole->setContentsMargins(margins);
        if (const int tabsWidth = frameWidth - pixels(m.tabsNarrower); tabsWidth >= 0)
            m_linesBlock->setMaximumWidth(
                std::max(tabsWidth, m_linesBlock->minimumSizeHint().width()));
    }
    // A window too low for the rule stops here, and the earlier height limits stay in force.
    const int treeHeight = outer.height() - m_tree->y() - pixels(m.treeBottom);
    if (treeHeight < 0)
        return;
    m_tree->setMaximumHeight(treeHeight);
    // The frame's bottom, and what ends it: the tab strip, or the rows under it (as high as
    // they stand now, with the space above them).
    const int frameBottom =
        m.frameAboveBottom
            ? outer.height() - pixels(*m.frameAboveBottom)
            : (m.endsWithTree ? m_tree->y() : frameTop) + treeHeight + pixels(m.frameBelowTree);
    // The loop runs on to the end, so the last row that is not empty decides. The stretch at the
    // end counts as empty.
    const int lines = m_right->indexOf(m_linesBlock);
    int rowsHeight = 0;
    for (int i = lines + 1; i < m_right->count(); ++i)
        if (!m_right->itemAt(i)->isEmpty())
            rowsHeight =
                m_right->itemAt(i)->geometry().bottom() - m_linesBlock->geometry().bottom();
    // With the frame's bottom at 500, rows 30 high and 8 to keep under them, the lines end at 462.
    // Without rows, 10 to keep under the tabs lets them end at 490.
    const int linesBottom =
        rowsHeight > 0 ? frameBottom - pixels(m.rowsBottom) - rowsHeight
                       : frameBottom - pixels(m.tabsBottom);
    // Never less than the lines with their buttons need (nor narrower, above): a window too
    // small for the rule keeps them whole, the rows under them moving down.
    if (const int linesHeight = linesBottom - m_linesBlock->y(); linesHeight >= 0)
        m_linesBlock->setMaximumHeight(
            std::max(linesHeight, m_linesBlock->minimumSizeHint().height()));
    // Lays the window out now, so the page and border sizes read below are the new ones.
    whole->activate();
    // A page's margins go by the strip's border around it, which only the page's own resize
    // tells for certain.
    if (m_tabs)
        for (int i = 0; i < m_tabs->count(); ++i)
            if (QWidget *page = m_tabs->widget(i);
                !page->findChild<QObject *>(QString::fromLatin1(OnResize::Name),
                                           Qt::FindDirectChildrenOnly)) {
                // Owned by the page. A page added later has no watcher yet and gets one at the
                // next resize of the window.
                new OnResize(*page, [this, page] { keepPageMargins(*page); });
                keepPageMargins(*page);
            }
}

// Sets the space around the grid inside a tab page. Pages whose layout does not start with a grid
// are left alone, so pages of header fields keep their own margins.
void DocumentWindow::keepPageMargins(QWidget &page)
{
    auto *column = qobject_cast<QBoxLayout *>(page.layout());
    if (!column || column->count() < 1 || !qobject_cast<Grid *>(column->itemAt(0)->widget()))
        return;
    const DocumentMargins &m = m_document.margins;
    // The strip's border around the page, which the figures count in.
    const QPoint corner = page.mapTo(m_tabs, QPoint());
    const int rightBorder = m_tabs->width() - corner.x() - page.width();
    const int bottomBorder = m_tabs->height() - corner.y() - page.height();
    // True when the row of line buttons lies in the page itself, neither under the tab strip nor
    // in the placed strips.
    const bool buttonsHere = column->count() > 1 && !m_placedLineRow;
    QMargins margins = column->contentsMargins();
    margins.setLeft(0);
    // The designed figure counts from the strip's outer edge, so the strip's borders are taken
    // off: 20 pixels with borders of 2 and 3 leave a margin of 15. Borders wider than the figure
    // give 0 and not a negative margin.
    margins.setRight(std::max(0, pixels(m.gridNarrower) - corner.x() - rightBorder));
    // With buttons in the page, the bottom margin lies under them and gridAboveButtons becomes the
    // spacing between grid and buttons. Without them, that same figure is kept free under the
    // grid.
    margins.setBottom(std::max(
        0, pixels(buttonsHere ? m.buttonsBottom : m.gridAboveButtons) - bottomBorder));
    column->setContentsMargins(margins);
    if (buttonsHere)
        column->setSpacing(pixels(m.gridAboveButtons));
    // At once, not at the next turn of the event loop: the buttons are where a click finds
    // them as soon as the page has its size.
    column->activate();
}

} // namespace frame
