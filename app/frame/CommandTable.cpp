#include "CommandTable.h"

#include "FunctionWindow.h"
#include "controls/toolbar/BandBar1.h"
#include "controls/toolbar/BandBar2.h"
#include "controls/toolbar/BandBar3.h"

#include <QAbstractButton>
#include <QAction>

namespace frame {

toolbar::BandBar *makeToolbar(ToolbarKind kind, QWidget *parent)
{
    if (kind == ToolbarKind::BandBar3)
        return new toolbar::BandBar3(parent);
    if (kind == ToolbarKind::BandBar1)
        return new toolbar::BandBar1(parent);
    return new toolbar::BandBar2(parent);
}

using toolbar::BandBar;
using toolbar::Command;

namespace {

// The toolbar's event of a command.
void (BandBar::*eventOf(Command command))()
{
    switch (command) {
    case Command::Query:
        return &BandBar::QureyClick;
    case Command::Null:
        return &BandBar::NullClick;
    case Command::Save:
        return &BandBar::SaveClick;
    case Command::Refresh:
        return &BandBar::RefreshClick;
    case Command::Print:
        return &BandBar::PrintClick;
    case Command::Exit:
        return &BandBar::ExitClick;
    case Command::Delete:
        return &BandBar::DeleteClick;
    case Command::Add:
        return &BandBar::AddClick;
    case Command::Update:
        return &BandBar::UpdateClick;
    default:
        return nullptr;
    }
}

void (toolbar::BandBar2::*signOffEventOf(Command command))()
{
    switch (command) {
    case Command::Tabulation:
        return &toolbar::BandBar2::TabulationClick;
    case Command::Audit:
        return &toolbar::BandBar2::AuditClick;
    default:
        return &toolbar::BandBar2::ApprovedClick;
    }
}

const QString On = QStringLiteral("1");
const QString Off = QStringLiteral("0");

} // namespace

QList<CommandRow> withRow(QList<CommandRow> rows, const CommandRow &row)
{
    for (CommandRow &r : rows)
        if (r.command == row.command)
            r = row;
    return rows;
}

const QList<CommandRow> &masterDataCommands()
{
    using S = CommandState;
    static const QList<CommandRow> rows = {
        {Command::Add, S::Right, S::Off, S::Off},
        {Command::Update, S::RightIfAny, S::Off, S::Off},
        {Command::Delete, S::RightIfAny, S::Off, S::Off},
        {Command::Save, S::Off, S::On, S::On},
        {Command::Null, S::Off, S::On, S::On},
        {Command::Query, S::Off, S::Off, S::Off},
        {Command::Refresh, S::Off, S::Off, S::Off},
        {Command::Print, S::Off, S::Off, S::Off},
    };
    return rows;
}

CommandTable::CommandTable(BandBar &bar, QList<CommandRow> rows, std::function<void()> rightsStep)
    : QObject(&bar), m_bar(bar), m_rows(std::move(rows)), m_rightsStep(std::move(rightsStep))
{
}

QAction &CommandTable::action(Command command)
{
    QAction *&action = m_actions[command];
    if (!action) {
        action = new QAction(this);
        if (QAbstractButton *button = m_bar.button(command)) {
            action->setText(button->text());
            action->setObjectName(button->objectName());
        }
        action->setEnabled(command == Command::Exit ||
                           (m_bar.button(command) && m_bar.button(command)->isEnabled()));
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
    return *action;
}

void CommandTable::on(Command command, std::function<void()> handler)
{
    m_handlers.insert(command, std::move(handler));
    action(command);
    if (auto event = eventOf(command))
        connect(&m_bar, event, this, [this, command] { run(command); });
    else if (auto *signOff = qobject_cast<toolbar::BandBar2 *>(&m_bar))
        connect(signOff, signOffEventOf(command), this, [this, command] { run(command); });
}

void CommandTable::showErrorsIn(const QList<Command> &commands, const shell::ErrorBox &box)
{
    for (Command command : commands)
        m_boxes.insert(command, box);
}

void CommandTable::run(Command command)
{
    const std::function<void()> handler = m_handlers.value(command);
    if (!handler)
        return;
    // The handler may close the window, and this table with it.
    const QPointer<CommandTable> alive(this);
    const FunctionWindow *window = FunctionWindow::holding(&m_bar);
    if (!m_boxes.contains(command))
        FunctionWindow::trappedIn(m_bar, handler);
    else if (window)
        FunctionWindow::trapped(handler, window->resolvedBox(m_boxes.value(command)));
    else
        FunctionWindow::trapped(handler, m_boxes.value(command));
    if (alive)
        syncActions();
}

void CommandTable::apply(WindowMode mode, bool showsRecords)
{
    const auto stateIn = [mode](const CommandRow &row) {
        return mode == WindowMode::Viewing  ? row.viewing
               : mode == WindowMode::Adding ? row.adding
                                            : row.modifying;
    };
    // Ends any mask a window set, so the table alone decides.
    m_bar.setRightStr(QStringLiteral("00000000"));
    if (std::any_of(m_rows.begin(), m_rows.end(), [&](const CommandRow &row) {
            const CommandState s = stateIn(row);
            return s != CommandState::Off && s != CommandState::On;
        }))
        m_rightsStep();
    for (const CommandRow &row : m_rows)
        set(row.command, stateIn(row), showsRecords);
}

void CommandTable::keepMask(const QString &mask)
{
    m_keptMask = mask;
    m_bar.setRightStr(mask);
    syncActions();
}

void CommandTable::applyViewingStates(const QList<Command> &commands, bool showsRecords)
{
    m_rightsStep();
    for (const CommandRow &row : m_rows)
        if (commands.contains(row.command))
            set(row.command, row.viewing, showsRecords);
}

void CommandTable::set(Command command, CommandState state, bool showsRecords)
{
    switch (state) {
    case CommandState::Off:
        m_bar.setRight(command, Off);
        break;
    case CommandState::On:
        m_bar.setRight(command, On);
        break;
    case CommandState::Right:
        break;
    case CommandState::RightIfAny:
        if (!showsRecords)
            m_bar.setRight(command, Off);
        break;
    case CommandState::RightIfNone:
        if (showsRecords)
            m_bar.setRight(command, Off);
        break;
    }
    if (!m_keptMask.isEmpty())
        m_bar.setRightStr(m_keptMask);
    syncActions();
}

void CommandTable::syncActions()
{
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        const QAbstractButton *button = m_bar.button(it.key());
        it.value()->setEnabled(it.key() == Command::Exit || (button && button->isEnabled()));
    }
}

QList<CommandRow> documentCommands(DocumentCommands kind)
{
    using S = CommandState;
    using K = DocumentCommands;
    const bool found = kind == K::FoundDocument;
    const bool shown = kind == K::ShownDocument || kind == K::ShownDocumentViewPrint || found;
    const S modify = kind == K::NoModify ? S::Off : shown ? S::RightIfAny : S::Right;
    const S print = kind == K::ShownDocument || found ? S::Right : S::Off;
    const S query = found ? S::Right : S::Off;
    return {
        {Command::Add, S::Right, S::Off, S::Off},
        {Command::Update, modify, S::Off, S::Off},
        {Command::Delete, shown ? S::RightIfAny : S::Right, S::Off, S::Off},
        {Command::Print, S::Right, print, print},
        {Command::Save, S::Off, S::On, S::On},
        {Command::Null, S::Off, S::On, S::On},
        {Command::Query, query, query, query},
        {Command::Refresh, S::Off, S::Off, S::Off},
    };
}

} // namespace frame
