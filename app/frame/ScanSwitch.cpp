#include "ScanSwitch.h"

namespace frame {

namespace {

const QString IdleBorder = QStringLiteral("QPushButton:flat { border: 1px solid palette(dark); }");

} // namespace

ScanSwitch::ScanSwitch(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("chkBC"));
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(IdleBorder);
    showScanning(false);
}

void ScanSwitch::showScanning(bool scanning)
{
    setFlat(!scanning);
    setText(scanning ? QStringLiteral("结束扫描") : QStringLiteral("开始扫描"));
}

void ScanSwitch::useWindowColours()
{
    // Raised while scanning by a bevel of its own, since a styled background drops the
    // style's button face.
    setStyleSheet(QStringLiteral("QPushButton { background-color: palette(base); "
                                 "color: palette(text); border: 2px outset palette(mid); }") +
                  IdleBorder);
}

} // namespace frame
