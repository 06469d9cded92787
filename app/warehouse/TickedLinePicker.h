#pragma once

#include "app/frame/PickerWindow.h"

class QLineEdit;
class QPushButton;

namespace stockapp {

// The modal list from which a note being added takes its lines: a filter box with "查找", the
// list (its first column ticks a row) in the frame "物料编号信息", "全选" that ticks or unticks
// every row, and "确定", which hands each ticked row to the note and closes, or says
// "你没有选择记录进行填充" when none is ticked.
class TickedLinePicker : public frame::PickerWindow {
    Q_OBJECT
public:
    // Lists what the filter finds for the customer the picker was shown for.
    virtual void cmdFind_Click() = 0;
    void cmdSelectAll_Click();
    void cmdConfirm_Click();

protected:
    // columns: the list after its tick column.
    TickedLinePicker(const QString &formName, const QString &caption, const QString &filterLabel,
                     const QString &filterName, QList<qe::widgets::GridColumn> columns,
                     QWidget *parent = nullptr);

    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override {}
    // Before the ticked rows are handed over (the note's lines emptied).
    virtual void beginTaking() = 0;
    // Hands one ticked row to the note.
    virtual void take(int row) = 0;
    // After the ticked rows were handed over and the picker closed.
    virtual void doneTaking() = 0;

    // The filter box's text.
    QString filterText() const;
    // The list filled with count rows by writeRow, each unticked.
    void fillTicked(int count, const std::function<void(int row)> &writeRow);

private:
    void Form_Load() override;

    QLineEdit *m_filter;
    QPushButton *m_selectAll;
};

} // namespace stockapp
