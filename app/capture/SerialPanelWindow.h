#pragma once

#include "app/frame/FieldBindings.h"
#include "app/frame/FunctionWindow.h"

#include <QPointer>

class QCalendarWidget;
class QLabel;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
class Grid;
} // namespace qe::widgets

namespace captureapp {

// What the panel serves: creating serial rows (with the serials' suffixes, and the item finder
// offering no new item) or updating rows already in the grid.
enum class PanelUse { Creates, Updates };

// The serial attribute panel of the windows that create or change serial rows in a caller's
// serial grid: item, quantity, batch and serial numbers with their suffixes, place, partner,
// location, remark, seven dates and ten free attributes, each code looked up as it changes
// (its name beside it, empty for a code on no file), the item finder, and the window's action
// and "取消" buttons. It is shown modal to its caller and closes when its action is done.
class SerialPanelWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    // The caller's grid of the serial grid layout, which the window works on.
    void setSpdBarCode(qe::widgets::Grid &grid);
    // Shows the window modal to the caller's window and returns at once; closed runs in the
    // caller once the window has closed.
    void showModalFor(QWidget &caller, std::function<void()> closed = {});

    QLineEdit &box(const QString &name) const;
    QLabel &nameLabel(const QString &name) const;
    // The action button's click ("创建", "更新").
    virtual void actionClicked() = 0;
    // "取消": the window closes.
    virtual void cmdexitClick();
    // The month view the date boxes are filled from.
    QCalendarWidget &monthView() const { return *m_monthView; }

protected:
    // extra: the window's own fields, on the rows below the panel.
    SerialPanelWindow(frame::WindowDeclaration declaration, PanelUse use, const QString &action,
                      const QList<frame::FieldBinding> &extra, QWidget *parent);

    // The load: every box empty.
    void Form_Load() override;
    void closeEvent(QCloseEvent *event) override;
    // A box's text, trimmed.
    QString text(const char *name) const;
    QString located() const;
    QString remark() const;
    // A date box's date (the empty date when none is chosen).
    qe::OleDate date(const QString &name) const;
    // The fault of a code that names nothing on its file (item, place, partner); empty when none.
    QString codeFault() const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The free-attribute labels take the headers of the grid's columns 30 to 39.
    virtual void gridHandedOver() {}

    QPointer<qe::widgets::Grid> m_grid;

private:
    void lookUpItem();
    void lookUpPlace();
    void lookUpPartner();
    // The month view under the clicked date box, on the date last chosen in it.
    void openMonthView(qe::widgets::DateEdit &box);

    std::function<void()> m_closed;
    QPointer<QWidget> m_caller;
    QCalendarWidget *m_monthView;
    QPointer<qe::widgets::DateEdit> m_dateTarget;
};

// The date boxes of the panel in the order of the serial grid's date columns (17, 18, 21 to 25).
const QStringList &panelDates();

} // namespace captureapp
