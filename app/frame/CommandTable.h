#pragma once

#include "app/shell/HandlerTrap.h"
#include "controls/toolbar/BandBar.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QAction;

namespace frame {

enum class WindowMode;

// The toolbar a window carries: twelve buttons with the sign-off steps, or nine (BandBar3, or
// BandBar1 of the windows that keep their sign-offs on buttons of their own).
enum class ToolbarKind { BandBar2, BandBar3, BandBar1 };
// A toolbar of the kind, not yet placed.
toolbar::BandBar *makeToolbar(ToolbarKind kind, QWidget *parent);

// What a command is in one mode of a window.
enum class CommandState {
    Off,         // not usable
    On,          // usable
    Right,       // usable when the user's rights row for the window grants it
    RightIfAny,  // the same, and only while the window shows a record (the empty-list rule)
    RightIfNone, // the same, and only while it shows none (the Add of a one-row table)
};

// One row of a window pattern's table: a command's state while viewing, adding, modifying.
struct CommandRow {
    toolbar::Command command;
    CommandState viewing;
    CommandState adding;
    CommandState modifying;
};

// The master-data windows' table: Add, Modify and Delete by the user's rights while viewing
// (Modify and Delete only over a list with rows), only Save and Cancel while editing; Query,
// Refresh and Print never.
const QList<CommandRow> &masterDataCommands();
// A table with one command's row replaced, for a window whose command differs from its
// pattern's table (a finder behind Query, a print behind Print).
QList<CommandRow> withRow(QList<CommandRow> rows, const CommandRow &row);

// The document windows' tables. All have Add, Modify, Delete and Print by the user's rights
// while viewing, only Save and Cancel while editing, Refresh never; a document that changes
// only line by line has no Modify (NoModify); ShownDocumentViewPrint has Modify and Delete
// only while a document is shown, ShownDocument also keeps Print while editing, and
// FoundDocument, a document found through Query, keeps Query and Print by the user's rights in
// every mode. Only FoundDocument has Query.
enum class DocumentCommands {
    Full,
    NoModify,
    ShownDocument,
    ShownDocumentViewPrint,
    FoundDocument
};
QList<CommandRow> documentCommands(DocumentCommands kind);

// A window's commands: one QAction per command, run from its toolbar button or the action,
// and one table from mode to each command's state, which the table writes into the toolbar
// as its rights (so the toolbar keeps its own rules of rights and masks) and into the actions.
class CommandTable : public QObject {
    Q_OBJECT
public:
    // rightsStep is the window's rights step on the toolbar (the user's rights row).
    CommandTable(toolbar::BandBar &bar, QList<CommandRow> rows, std::function<void()> rightsStep);

    toolbar::BandBar &bar() const { return m_bar; }
    QAction &action(toolbar::Command command);

    // Runs the handler, in the handlers' trap, when the command's button or action is used; its
    // errors show in the window's box, or in the box declared for the command.
    void on(toolbar::Command command, std::function<void()> handler);
    // The box the errors of these commands show in, where the window's rules give them one of
    // their own (an empty title: the window's caption).
    void showErrorsIn(const QList<toolbar::Command> &commands, const shell::ErrorBox &box);
    // Runs Add, Modify, Save, Cancel and Delete on the window's steps of those names
    // (AddClick, UpdateClick, SaveClick, NullClick, DeleteClick), and Exit closes it: the
    // editing commands as every editing base connects them.
    template <class Window> void onEditing(Window &window)
    {
        using toolbar::Command;
        on(Command::Add, [&window] { window.AddClick(); });
        on(Command::Update, [&window] { window.UpdateClick(); });
        on(Command::Save, [&window] { window.SaveClick(); });
        on(Command::Null, [&window] { window.NullClick(); });
        on(Command::Delete, [&window] { window.DeleteClick(); });
        on(Command::Exit, [&window] { window.close(); });
    }

    // Every command of the table into its state in the mode: the rights step runs first where
    // a state follows the rights; showsRecords decides the states that depend on a record.
    void apply(WindowMode mode, bool showsRecords);
    // The commands into the states they have while viewing, the rights step run first, whatever
    // the mode: the rights read again over an edit, for the windows whose activation turns
    // their commands on as the user's rights allow also while a record is added or changed.
    void applyViewingStates(const QList<toolbar::Command> &commands, bool showsRecords);
    // One command into a state now, after apply, where a window's view differs from the table.
    void set(toolbar::Command command, CommandState state, bool showsRecords = true);
    // A five-character mask over Add, Modify, Delete and the next two that stays for the rest
    // of the window's life: written over every later apply and set, and re-applied by the
    // toolbar after every click.
    void keepMask(const QString &mask);

private:
    void run(toolbar::Command command);
    void syncActions();

    toolbar::BandBar &m_bar;
    QList<CommandRow> m_rows;
    std::function<void()> m_rightsStep;
    QHash<toolbar::Command, QAction *> m_actions;
    QHash<toolbar::Command, std::function<void()>> m_handlers;
    QHash<toolbar::Command, shell::ErrorBox> m_boxes;
    QString m_keptMask;
};

} // namespace frame
