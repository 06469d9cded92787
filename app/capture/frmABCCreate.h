#pragma once

#include "app/frame/FunctionWindow.h"

#include "platform/widgets/Grid.h"

#include <QPointer>

class QLabel;
class QLineEdit;

namespace captureapp {

// "序列号(批次)创建": creates a run of serials (or one batch) in the serial master from the
// attribute panel and appends one row per serial to the serial grid its caller hands over.
// The serial and the manufacturer's serial count up from the digits they end in; every other
// field is copied from the panel. The window closes when the run is done.
class frmABCCreate : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmABCCreate(QWidget *parent = nullptr);

    // The caller's grid of the serial grid layout, which the run appends to.
    void setSpdBarCode(qe::widgets::Grid &grid) { m_grid = &grid; }
    // The first serial and its suffix, as the caller composed them.
    void setSerial(const QString &serial, const QString &suffix);
    // Shows the window modal to the caller's window and returns at once.
    void showModalFor(QWidget &caller);

    QLineEdit &box(const QString &name) const;
    QLabel &nameLabel(const QString &name) const;
    // "创建": the checks, then the run.
    void cmdCreateClick();

protected:
    void Form_Load() override;

private:
    void lookUpItem();
    void lookUpPlace();
    void lookUpPartner();
    QString check() const;

    QPointer<qe::widgets::Grid> m_grid;
};

// The numbers a run counts through: the digits a text ends in (five at most) count up from
// their value, padded to their width, between the text before them and the suffix.
QStringList countedSerials(const QString &first, const QString &suffix, int count);

} // namespace captureapp
