#include "ScanSwitch.h"

namespace frame {

ScanSwitch::ScanSwitch(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("chkBC"));
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QPushButton:flat { border: 1px solid palette(dark); }"));
    showScanning(false);
}

void ScanSwitch::showScanning(bool scanning)
{
    setFlat(!scanning);
    setText(scanning ? QStringLiteral("结束扫描") : QStringLiteral("开始扫描"));
}

} // namespace frame
