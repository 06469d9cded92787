#pragma once

#include "CommandTable.h"
#include "FieldBindings.h"
#include "FunctionWindow.h"
#include "RecordSource.h"

#include <memory>

class QVBoxLayout;

namespace toolbar {
class BandBar;
}
namespace qe::widgets {
class NodeTree;
}

namespace frame {

// What a form window declares beyond the function window's declaration: its toolbar, its
// fields bound to the record's properties, and its commands' states per mode.
struct FormDeclaration {
    WindowDeclaration window;
    QString toolbarName;
    ToolbarKind toolbarKind = ToolbarKind::BandBar3;
    QList<FieldBinding> fields;
    QList<CommandRow> commands = masterDataCommands();
    // Enter in a field moves to the next one, as Tab does.
    bool enterMovesFocus = false;
    // The records listed in a tree on the left, under a heading button ("客户资料   X" as
    // the designs write it, without an action); empty: no tree.
    QString treeName;
    QString treeHeading;
    QString treeHeadingName = QStringLiteral("Command1"); // the heading button's name
    bool treeHeadingBold = false; // the heading button's caption in bold
    // A record printed in several forms: Print shows the panel Picture1 of these buttons below
    // the toolbar, or hides it again.
    QList<PrintButton> printPanel;
    // Each activation reads the user's rights again and turns Add, Modify and Delete on as they
    // allow (Modify and Delete only while a record is shown), also while a record is added or
    // changed: then beside Save and Cancel, until the mode changes. false: an activation
    // changes no command.
    bool activationAppliesRights = false;
    // An error the activation's rights step lets through ends the activation and shows in the
    // window's error box; false: the activation passes over it without a message.
    bool activationTellsErrors = false;
};

// The form window: one record at a time in declared fields under its declared toolbar. The
// base builds the fields, locks them while viewing, sets the commands' states per mode, and
// runs Add and Modify (the fields unlocked), Save (the fields' checks, then the record added
// or updated through the record source) and Cancel (the record shown again); a window
// places the form, overrides what its rules do differently and writes Delete.
class FormWindow : public FunctionWindow {
    Q_OBJECT
public:
    toolbar::BandBar &bar() const { return *m_bar; }
    WindowMode windowMode() const { return m_mode; }
    // The declared tree; nullptr for a window that declares none.
    qe::widgets::NodeTree *recordTree() const { return m_tree; }
    template <class Field = QWidget> Field &field(const QString &name) const
    {
        return static_cast<Field &>(m_fields->widget(name));
    }

    virtual void AddClick();
    virtual void UpdateClick();
    virtual void SaveClick();
    virtual void NullClick();
    virtual void DeleteClick() {}

protected:
    // source: the table the record comes from; nullptr for a window that reads and writes it
    // itself.
    FormWindow(FormDeclaration declaration, std::unique_ptr<RecordSource> source,
               QWidget *parent = nullptr);

    FieldBindings &fields() const { return *m_fields; }
    CommandTable &commands() const { return *m_commands; }
    RecordSource &source() const { return *m_source; }
    // The widget the declared fields stand on, for the window to place (addBody by default).
    QWidget &form() const { return *m_form; }
    // Adds a widget under the toolbar, taking the space that is left.
    void addBody(QWidget *widget);
    // The declared tree on the left of the body, with the widget on its right.
    void addTreeBody(QWidget *right);
    // A tree of the window's own under its heading button on the left of the body, the
    // widget on its right, the two sharing the width as their stretches say (0: the tree
    // keeps its own width).
    void addTreeBody(QWidget *heading, QWidget *tree, QWidget *right, int treeStretch = 0,
                     int rightStretch = 1);

    // The fields limited to the table's columns, the record read and shown, viewing.
    void Form_Load() override;
    // Reads the first record of the source and shows it; without one (or without a source)
    // the fields stay as they are. True when there was one.
    virtual bool loadRecord();
    // Writes the shown record: added while adding, updated while modifying.
    virtual void saveRecord();

    // The mode: the fields locked exactly while viewing, the commands' states.
    void setMode(WindowMode mode);
    // The rights step of the commands whose state the rights decide: the rights row of the
    // code the function catalogue gives the window (for Query too where the table lets the
    // rights decide it).
    virtual void rightsStep();
    // Whether the window shows a stored record, for the states that depend on one.
    virtual bool showsRecord() const { return m_stored; }
    virtual void refreshCommands();
    // The activation the window declares (activationAppliesRights).
    void Form_Activate() override;

    bool m_stored = false;

private:
    std::unique_ptr<RecordSource> m_source;
    toolbar::BandBar *m_bar;
    QVBoxLayout *m_layout;
    QWidget *m_form;
    FieldBindings *m_fields;
    CommandTable *m_commands;
    qe::widgets::NodeTree *m_tree = nullptr;
    QString m_treeHeading;
    QString m_treeHeadingName;
    bool m_treeHeadingBold = false;
    bool m_rightsWithQuery = false;
    bool m_activationAppliesRights = false;
    bool m_activationTellsErrors = false;
    bool m_rightsOverEditing = false; // an activation read the rights again in this edit
    WindowMode m_mode = WindowMode::Viewing;
};

} // namespace frame
