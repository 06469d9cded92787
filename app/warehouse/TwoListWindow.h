#pragma once

#include "app/frame/Bindings.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/RecordSource.h"

#include <array>
#include <memory>
#include <vector>

class QRadioButton;

namespace frame {
class CommandTable;
class GridBinding;
}

namespace toolbar {
class BandBar;
}

namespace stockapp {

// One of the two lists of a two-list window: its option button and grid, its columns with
// their checks, its table, and its delete's question, title and refusal.
struct ListDeclaration {
    QString optionName;
    QString optionCaption;
    QString gridName;
    QList<frame::ColumnBinding> columns;
    std::function<std::unique_ptr<frame::RecordSource>()> source;
    QString deleteQuestion; // %1 the row's key
    QString deleteTitle;
    // Where a key must not be in use for its row to be deleted (empty table: always).
    QString referencedTable;
    QString referencedColumn;
    // Modify locks the key column (the key can then not be changed).
    bool keyLockedOnModify = false;
};

// What a two-list window declares beyond the function window's declaration.
struct TwoListDeclaration {
    frame::WindowDeclaration window;
    QString toolbarName;
    ListDeclaration first;
    ListDeclaration second;
};

// Two small code tables kept in one window under one BandBar3: option buttons choose the list
// shown; Add, Modify, Save, Cancel and Delete act on it. Add types new rows at the end (an
// empty last row takes the entry); Save writes the changed rows over their loaded keys and
// adds the new ones, the first refused row stopping it; Delete asks, refuses a key in use and
// removes the row; an empty list shows one empty row.
class TwoListWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &grid(int list) const { return *m_lists[list].grid; }
    QRadioButton &option(int list) const { return *m_lists[list].option; }
    toolbar::BandBar &bar() const { return *m_bar; }
    // The list shown: 0 the first, 1 the second.
    int shown() const;

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();

protected:
    TwoListWindow(TwoListDeclaration declaration, QWidget *parent = nullptr);
    void Form_Load() override;

private:
    struct List {
        ListDeclaration declaration;
        std::unique_ptr<frame::RecordSource> source;
        qe::widgets::Grid *grid = nullptr;
        frame::GridBinding *binding = nullptr;
        QRadioButton *option = nullptr;
        std::vector<std::unique_ptr<qe::Record>> loaded; // what each loaded row was read as
        QSet<int> changed;
    };
    void load(List &list);
    void show(int list);
    void setMode(frame::WindowMode mode);
    bool isReferenced(const List &list, const QString &key);

    frame::WindowMode m_mode = frame::WindowMode::Viewing;
    std::array<List, 2> m_lists;
    toolbar::BandBar *m_bar;
    frame::CommandTable *m_commands;
};

} // namespace stockapp
