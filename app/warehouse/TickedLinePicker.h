#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PickerWindow.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace stockapp {

// The modal list from which a partner's document being added takes its lines: a filter box
// with "查找", the list (its first column ticks a row) in the frame "物料编号信息", "全选" that
// ticks or unticks every row, and "确定", which empties the document's lines, hands each ticked
// row to it and closes, or says "你没有选择记录进行填充" when none is ticked.
class TickedLinePicker : public frame::PickerWindow {
    Q_OBJECT
public:
    // Opens the picker of that name modal to the document, given the document and the
    // partner whose lines it lists before it loads.
    static void openFor(const QString &name, frame::DocumentWindow &note, const QString &partnerNo);
    // Lists what the filter finds for the partner the picker was shown for (noPartner's
    // message without one).
    void cmdFind_Click();
    void cmdSelectAll_Click();
    void cmdConfirm_Click();

protected:
    // columns: the list after its tick column.
    TickedLinePicker(const QString &formName, const QString &caption, const QString &filterLabel,
                     const QString &filterName, QList<qe::widgets::GridColumn> columns,
                     QWidget *parent = nullptr);

    frame::Pick chosenRow() const override { return {}; }
    // Lists the partner's lines the filter (its number) finds, through fillTicked.
    virtual void find(const QString &partnerNo, double filter) = 0;
    // What the picker says when the document names no partner.
    virtual QString noPartner() const;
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
    QString m_partnerNo;
    QPointer<frame::DocumentWindow> m_note;
};

} // namespace stockapp
