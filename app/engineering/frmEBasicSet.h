#pragma once

#include "app/frame/FunctionWindow.h"

#include <memory>
#include <vector>

class QTabWidget;

namespace toolbar {
class BandBar3;
}
namespace frame {
class CommandTable;
}

namespace engapp {

// "基础类型设置": the three tables of item sub-types (material, finished-goods and
// semi-finished types), one tab and one grid of key and name each, under one toolbar. A tab
// is chosen while browsing; Add and Modify hold the window on the current tab until Save or
// Cancel. A sub-type that some item carries is not deleted.
class frmEBasicSet : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmEBasicSet(QWidget *parent = nullptr);
    ~frmEBasicSet() override;

    toolbar::BandBar3 &bar() const { return *tlbType; }
    QTabWidget &tabs() const { return *stbType; }
    qe::widgets::Grid &grid(int tab) const;
    frame::WindowMode windowMode() const { return m_mode; }

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();

private:
    struct TypeTab;

    void Form_Load() override;
    void LoadTypeGrids();
    void loadTypeGrid(TypeTab &tab);
    TypeTab &current() const;
    // The commands of the mode over the current grid, the user's rights read afresh.
    void tabRule();
    void setEditing(bool editing);
    void endEdit();
    void gridKeyDown(TypeTab &tab, int key);
    bool TypeInUse(const TypeTab &tab) const;
    std::unique_ptr<qe::Record> rowRecord(const TypeTab &tab, int row) const;

    toolbar::BandBar3 *tlbType;
    QTabWidget *stbType;
    frame::CommandTable *m_commands;
    std::vector<std::unique_ptr<TypeTab>> m_tabs;
    frame::WindowMode m_mode;
    frame::WindowMode m_origin;
    QStringList m_rememberedKeys;
};

} // namespace engapp
