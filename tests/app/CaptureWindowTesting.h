#pragma once

#include "app/frame/CaptureWindow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace qe::test {

// Types a code into a capture window's scan box and ends it with the key, as a scanner does;
// what the message panel shows afterwards (an earlier scan's message is hidden first, so only
// this scan's counts), or nothing when it stays hidden.
inline QString scanInto(frame::CaptureWindow &window, const QString &code,
                        Qt::Key key = Qt::Key_Return)
{
    window.messagePanel().hide();
    window.scanBox().setFocus();
    window.scanBox().setText(code);
    QTest::keyClick(&window.scanBox(), key);
    return window.messagePanel().isVisible() ? window.messageText().text() : QString();
}

} // namespace qe::test
