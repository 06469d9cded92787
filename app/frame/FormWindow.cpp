/*
 * Runs a form that shows one record at a time: the constructor builds toolbar, fields and command
 * table from the declaration, Form_Load reads the first record, and the click methods move between
 * viewing, adding and modifying. Mode changes go through setMode, which locks or unlocks the
 * fields and then refreshes the commands. That refresh depends on m_mode and, through showsRecord,
 * on m_stored, so both must be set before it runs.
 */
#include "FormWindow.h"

#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/NodeTree.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <QVBoxLayout>

namespace frame {

using toolbar::Command;

FormWindow::FormWindow(FormDeclaration declaration, std::unique_ptr<RecordSource> source,
                       QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_source(std::move(source)),
      m_bar(makeToolbar(declaration.toolbarKind, this)), m_layout(new QVBoxLayout(this)),
      m_form(new QWidget(this))
{
    m_bar->setObjectName(declaration.toolbarName);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_bar);
    buildFields(*m_form, declaration.fields);
    m_fields = new FieldBindings(*m_form, declaration.fields, [this] { return m_mode; });
    if (declaration.enterMovesFocus && !declaration.fields.isEmpty()) {
        auto *enter = qe::widgets::EnterMovesFocus::install({&field(declaration.fields[0].name)});
        for (const FieldBinding &f : declaration.fields)
            enter->watch(&field(f.name));
    }
    // Query follows the user's query right where the table lets the rights decide it.
    m_rightsWithQuery = std::any_of(
        declaration.commands.begin(), declaration.commands.end(), [](const CommandRow &row) {
            return row.command == Command::Query && row.viewing != CommandState::Off;
        });
    m_activationAppliesRights = declaration.activationAppliesRights;
    m_activationTellsErrors = declaration.activationTellsErrors;
    // Calls the virtual rightsStep, so a derived window's override takes effect once that window
    // is constructed.
    m_commands = new CommandTable(*m_bar, declaration.commands, [this] { rightsStep(); });
    if (!declaration.treeName.isEmpty()) {
        m_tree = new qe::widgets::NodeTree(this);
        m_tree->setObjectName(declaration.treeName);
        m_tree->setHeaderHidden(true);
        m_tree->setFocusColours(true);
        m_tree->setFixedWidth(170);
        m_treeHeading = declaration.treeHeading;
        m_treeHeadingName = declaration.treeHeadingName;
        m_treeHeadingBold = declaration.treeHeadingBold;
    }
    m_commands->onEditing(*this);
    if (!declaration.printPanel.isEmpty()) {
        QWidget *panel = makePrintPanel(declaration.printPanel);
        m_commands->on(Command::Print, [this, panel] { togglePrintPanel(*panel, *m_bar); });
    }
}

void FormWindow::rightsStep()
{
    if (m_rightsWithQuery)
        ApplyToolbarRightsWithQuery(*m_bar);
    else
        ApplyToolbarRights(*m_bar);
}

void FormWindow::addBody(QWidget *widget)
{
    m_layout->addWidget(widget, 1);
}

void FormWindow::addTreeBody(QWidget *right)
{
    auto *heading = new QPushButton(m_treeHeading);
    heading->setObjectName(m_treeHeadingName);
    if (m_treeHeadingBold) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    // Needs a declared tree, since m_tree is nullptr without a treeName; the width is the 170
    // fixed in the constructor.
    heading->setFixedWidth(m_tree->width());
    addTreeBody(heading, m_tree, right);
}

void FormWindow::addTreeBody(QWidget *heading, QWidget *tree, QWidget *right, int treeStretch,
                             int rightStretch)
{
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(tree, 1);
    auto *body = new QWidget(this);
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left, treeStretch);
    columns->addWidget(right, rightStretch);
    addBody(body);
}

void FormWindow::Form_Load()
{
    if (m_source)
        m_fields->limitToTable(m_source->table(), &m_source->recordType());
    // Cleared first, because loadRecord leaves the fields alone when the source is empty or
    // absent.
    shell::ClearForm(*m_form);
    m_stored = loadRecord();
    setMode(WindowMode::Viewing);
}

bool FormWindow::loadRecord()
{
    if (!m_source)
        return false;
    m_source->read();
    if (m_source->count() == 0)
        return false;
    m_fields->show(m_source->at(0));
    return true;
}

void FormWindow::setMode(WindowMode mode)
{
    m_mode = mode;
    // Dropped before the refresh, so rights that an activation laid over an edit end with the mode
    // change.
    m_rightsOverEditing = false;
    shell::SetFormLocked(*m_form, mode == WindowMode::Viewing);
    refreshCommands();
}

void FormWindow::refreshCommands()
{
    m_commands->apply(m_mode, showsRecord());
    // Must follow apply, which sets the states for the mode. Example: nothing stored, AddClick,
    // then an activation: the mode is Adding and showsRecord() is false, so these three commands
    // get their viewing states for a window without a record.
    if (m_rightsOverEditing && m_mode != WindowMode::Viewing)
        m_commands->applyViewingStates({Command::Add, Command::Update, Command::Delete},
                                       showsRecord());
}

void FormWindow::Form_Activate()
{
    if (!m_activationAppliesRights)
        return;
    m_rightsOverEditing = m_mode != WindowMode::Viewing;
    // An error here passes on to the trapped call in activate.
    if (m_activationTellsErrors)
        return refreshCommands();
    // Every step runs whatever the one before did, and nothing is shown.
    try {
        refreshCommands();
    } catch (...) {
    }
}

void FormWindow::AddClick()
{
    setMode(WindowMode::Adding);
}

void FormWindow::UpdateClick()
{
    setMode(WindowMode::Modifying);
}

void FormWindow::SaveClick()
{
    // A failed check, like an error thrown by saveRecord, leaves the mode unchanged, so the fields
    // stay open for correction.
    if (!m_fields->check(Check::OnSave))
        return;
    saveRecord();
    m_stored = true;
    setMode(WindowMode::Viewing);
}

void FormWindow::saveRecord()
{
    // Uses the source without testing it, so a window constructed with nullptr has to override
    // saveRecord.
    std::unique_ptr<qe::Record> record = m_source->blank();
    m_fields->read(*record);
    // An update also hands over the source's record at index 0; with a count of 0 the new record
    // takes its place.
    if (m_mode == WindowMode::Adding)
        m_source->add(*record);
    else if (m_mode == WindowMode::Modifying)
        m_source->update(*record, m_source->count() > 0 ? m_source->at(0) : *record);
}

void FormWindow::NullClick()
{
    // Reads the source again, as no copy of the values from before the edit is kept.
    loadRecord();
    setMode(WindowMode::Viewing);
}

} // namespace frame
