#pragma once

#include "app/frame/ScanSwitch.h"

#include <QObject>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace stockapp {

// The barcode scanning of the serial pickers: the scan box txtBarCode, the switch chkBC
// ("开始扫描" / "结束扫描", a click on which leaves the focus in the box) and the panel picErrstr whose red strip lblErrstr ("已经使用" until it
// says anything) tells why a scan was refused for two seconds. Every key first cleans what a
// scanner leaves around a code in the box; with a code in it scanning switches on, and Enter or Tab
// hands the code on (its handler runs in the handlers' trap) and empties the box. While scanning
// only the box and the switch of the window are usable. A locked box takes no scan. The window
// places the three controls in its own layout.
class ScanBox : public QObject {
    Q_OBJECT
public:
    // Where the strip stands: in the middle of the window's inside, or of its outline, frame and
    // title bar counted.
    enum class StripCentre { Inside, Outline };

    ScanBox(QWidget &window, std::function<void(const QString &code)> scanned,
            StripCentre centre = StripCentre::Inside);

    QLineEdit &box() const { return *m_box; }
    QPushButton &toggle() const { return *m_toggle; }
    QLabel &strip() const { return *m_strip; }
    QFrame &panel() const { return *m_panel; }
    bool scanning() const { return m_scanning; }

    // The switch's click: every other control of the window off while scanning, on after.
    void toggleScanning();
    // The text in the strip, four characters a line, centred on the window; a later message
    // takes the strip over for its own two seconds.
    void showMessage(const QString &text);
    // Runs `each` for the rows first to last, the strip showing the number of the row done and
    // painted at once (no other input is taken meanwhile); hidden at the end.
    void runShowingProgress(int first, int last, const std::function<void(int row)> &each);

Q_SIGNALS:
    void switched(bool scanning);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The text in the strip, centred on the window, on top.
    void showInStrip(const QString &text);

    QWidget &m_window;
    std::function<void(const QString &code)> m_scanned;
    StripCentre m_centre;
    QLineEdit *m_box;
    frame::ScanSwitch *m_toggle;
    QFrame *m_panel;
    QLabel *m_strip;
    QTimer *m_shown;
    bool m_scanning = false;
};

} // namespace stockapp
