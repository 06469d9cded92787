#pragma once

#include "app/frame/FunctionWindow.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace toolbar {
class BandBar3;
}
namespace frame {
class CommandTable;
}
namespace engapp {

// "工程-物料-ID维护": the five parties of many items at once. The items a filter selects are
// listed with each party's name in a list cell; a name chosen in a row is copied to the rows
// below it, and Save writes the five identifiers of every listed item in one transaction.
class frmEItemID : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmEItemID(QWidget *parent = nullptr);

    toolbar::BandBar3 &bar() const { return *tlbEItem; }
    qe::widgets::Grid &grid() const { return *vasEItem; }
    frame::WindowMode windowMode() const { return m_mode; }

    void cmdQuery_Click();
    void UpdateClick();
    void SaveClick();
    void NullClick();

private:
    void Form_Load() override;
    void setMode(frame::WindowMode mode);
    void copyDown(int col, int row);
    void pickItemNo(QLineEdit *box);

    toolbar::BandBar3 *tlbEItem;
    QLineEdit *txtItemNo;
    QLineEdit *txtItemNo2;
    QComboBox *cboType;
    QLineEdit *txtDate;
    QLineEdit *txtDate2;
    QRadioButton *optYes;
    QRadioButton *optNo;
    QRadioButton *optAll;
    QPushButton *cmdQuery;
    qe::widgets::Grid *vasEItem;
    frame::CommandTable *m_commands;
    frame::WindowMode m_mode;
    // Each listed item's identifiers as read, so a name that several entries share keeps the
    // item's own entry.
    QList<std::array<QString, 5>> m_stored;
};

} // namespace engapp
