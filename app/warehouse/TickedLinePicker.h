#pragma once

#include "app/frame/PickerWindow.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace stockapp {

class CustomerStockNoteWindow;

// The modal list from which a customer's note being added takes its lines: a filter box with
// "查找", the list (its first column ticks a row) in the frame "物料编号信息", "全选" that ticks
// or unticks every row, and "确定", which empties the note's lines, hands each ticked row to
// the note and closes, or says "你没有选择记录进行填充" when none is ticked.
class TickedLinePicker : public frame::PickerWindow {
    Q_OBJECT
public:
    // Shows the picker modal to the note, for the customer's lines.
    void showFor(CustomerStockNoteWindow &note, const QString &custNo);
    // Lists what the filter finds for the customer the picker was shown for ("请输入客户编号"
    // without one).
    void cmdFind_Click();
    void cmdSelectAll_Click();
    void cmdConfirm_Click();

protected:
    // columns: the list after its tick column.
    TickedLinePicker(const QString &formName, const QString &caption, const QString &filterLabel,
                     const QString &filterName, QList<qe::widgets::GridColumn> columns,
                     QWidget *parent = nullptr);

    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override {}
    // Lists the customer's lines the filter (its number) finds, through fillTicked.
    virtual void find(const QString &custNo, double filter) = 0;
    // Hands one ticked row to the note.
    virtual void take(int row) = 0;
    // The note the picker was shown for, as its own class; nullptr once it is gone.
    template <class Note> Note *noteAs() const { return qobject_cast<Note *>(m_note.data()); }

    // The list filled with count rows by writeRow, each unticked.
    void fillTicked(int count, const std::function<void(int row)> &writeRow);

private:
    void Form_Load() override;

    QLineEdit *m_filter;
    QPushButton *m_selectAll;
    QString m_custNo;
    QPointer<CustomerStockNoteWindow> m_note;
};

} // namespace stockapp
