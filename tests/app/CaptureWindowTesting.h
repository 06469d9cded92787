#pragma once

#include "app/frame/CaptureWindow.h"
#include "platform/widgets/Grid.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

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

// Scans two new serials, each complete with its scan, into a fresh document of a capture window
// (its header, line and defect tables given; `begin` readies the window for the first scan) and
// changes a row's remark afterwards, case by case: on an empty document; on the document
// reopened with its line renumbered 2 beside a line 3, row 1 empty; and while another
// workstation files line 2. Every line is to be filed under the number heading its row, stay in
// the row of its number, and a changed row to change its own line only. The serials each case
// creates go again before the next, so that no case finds those of another in the master.
inline void expectEachNewLineInTheRowOfItsNumber(frame::CaptureWindow &window,
                                                 MessageRecorder &messages,
                                                 const QStringList &tables,
                                                 const std::function<void()> &begin = {})
{
    using namespace Qt::StringLiterals;
    const QString &lines = tables.at(1);
    enum class Before { Nothing, ReopenedWithLinesTwoAndThree, AnotherFilesLineTwo };
    const struct {
        Before before;
        QString grid;   // each row as heading|serial
        QString stored; // each line as number|serial|remark
        int current;
        int changedRow; // the row whose remark is changed afterwards
    } cases[] = {
        {Before::Nothing, u"1|N-1 2|N-2"_s, u"1|N-1|,2|N-2|改"_s, 2, 2},
        {Before::ReopenedWithLinesTwoAndThree, u"| 2|N-1 3|S-3 4|N-2"_s,
         u"2|N-1|改,3|S-3|,4|N-2|"_s, 4, 2},
        {Before::AnotherFilesLineTwo, u"1|N-1 2|W-2 3|N-2"_s, u"1|N-1|,2|W-2|,3|N-2|改"_s, 3, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.before));
        for (const QString &table : tables)
            execute(u"delete from %1"_s.arg(table));
        execute(u"delete from t_bcprint where F_IntrSerial in ('N-1', 'N-2')"_s);
        messages.clear();
        Q_EMIT window.tree().itemClicked(window.tree().topLevelItem(0), 0);
        if (begin)
            begin();
        scanInto(window, u"N-1"_s);
        const QString bco = window.documentNumber().text();
        if (c.before == Before::ReopenedWithLinesTwoAndThree) {
            window.chkBC_Click();
            execute(u"update %1 set F_No = 2"_s.arg(lines));
            execute(u"insert into %1 (F_Bco, F_No, F_SysSerial, F_IntrSerial, F_Status) values "
                    "(%2, 3, 503, 'S-3', 1)"_s.arg(lines, bco));
            Q_EMIT window.tree().itemClicked(window.tree().topLevelItem(0)->child(0)->child(0), 0);
        }
        if (c.before == Before::AnotherFilesLineTwo)
            whileAnotherCommits({u"insert into %1 (F_Bco, F_No, F_SysSerial, F_IntrSerial, "
                                 "F_Status) values (%2, 2, 777, 'W-2', 1)"_s.arg(lines, bco)},
                                [&] { scanInto(window, u"N-2"_s); });
        else
            scanInto(window, u"N-2"_s);
        EXPECT_EQ(messages.texts(), QStringList());
        widgets::Grid &grid = window.upperGrid();
        QStringList shown;
        for (int row = 1; row <= grid.maxRows(); ++row)
            shown << grid.text(row, 0) + u'|' + grid.text(row, 4);
        EXPECT_EQ(shown.join(u' '), c.grid);
        EXPECT_EQ(window.currentRow(), c.current);
        window.chkBC_Click();
        typeIntoCell(grid, c.changedRow, 16, u"改"_s);
        EXPECT_EQ(scalar(u"select group_concat(concat_ws('|', F_No, F_IntrSerial, F_Remark) "
                         "order by F_No) from %1"_s.arg(lines))
                      .toString(),
                  c.stored);
    }
}

} // namespace qe::test
