#pragma once

#include "SerialPanelWindow.h"

namespace frame {
class ProgressBox;
}

namespace captureapp {

// "序列号(批次)创建": creates a run of serials (or one batch) in the serial master from the
// attribute panel and appends one row per serial to the serial grid its caller hands over.
// The serial and the manufacturer's serial count up from the digits they end in; every other
// field is copied from the panel. The window closes when the run is done.
class frmABCCreate : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit frmABCCreate(QWidget *parent = nullptr);

    // The first serial and its suffix, as the caller composed them.
    void setSerial(const QString &serial, const QString &suffix);
    // "创建": the checks, then the run.
    void actionClicked() override;
    // The box that counts the rows of a run.
    frame::ProgressBox &progress() const { return *m_progress; }

protected:
    void Form_Load() override;

private:
    struct Fault {
        QString message;
        QString box; // the box the focus goes back to; empty: it stays where it is
    };
    Fault check() const;

    frame::ProgressBox *m_progress;
};

// The numbers a run counts through: the digits a text ends in (five at most) count up from
// their value, padded to their width, between the text before them and the suffix.
QStringList countedSerials(const QString &first, const QString &suffix, int count);

} // namespace captureapp
