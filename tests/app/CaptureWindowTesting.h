#pragma once

#include "app/frame/CaptureWindow.h"
#include "platform/widgets/Grid.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <optional>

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

// The base number and line cells ("28|29") of the last row of a grid as they stand when the
// first message box of the work is shown, and nothing when none is; every message is still
// answered as before.
inline QString baseCellsAtFirstMessage(const widgets::Grid &grid, const std::function<void()> &work)
{
    std::optional<QString> seen;
    ui::MessageHandler previous;
    previous = ui::setMessageHandler([&](const ui::Message &message) {
        if (!seen && grid.maxRows() > 0)
            seen = grid.text(grid.maxRows(), 28) + u'|' + grid.text(grid.maxRows(), 29);
        return previous(message);
    });
    work();
    ui::setMessageHandler(previous);
    return seen.value_or(QString());
}

// Leaves the work-order quantity of a window without lines and without a scan, once with the
// server away and once with it there: the header is filled, the server's time read with it,
// before the window is found empty, so only the lost server is told, and no number is given.
inline void leaveAnEmptyWindowWithAndWithoutTheServer(frame::CaptureWindow &window,
                                                      MessageRecorder &messages)
{
    using namespace Qt::StringLiterals;
    QLineEdit &quantity = window.workOrderQuantity();
    quantity.setText(u"5"_s);
    const struct {
        bool serverAway;
        QStringList told;
    } cases[] = {{true, {u"无法连接数据库服务器，请检查网络和数据库服务器后再试。"_s}}, {false, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serverAway ? "server away" : "server there");
        messages.clear();
        {
            std::optional<MyIniValue> away;
            if (c.serverAway)
                away.emplace(u"serverIP"_s, u"/nonexistent/mysqld.sock"_s);
            leave(quantity);
        }
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_TRUE(window.documentNumber().text().isEmpty());
    }
}

} // namespace qe::test
