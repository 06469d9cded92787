/*
 * Checks that the department finder writes the key of a double-clicked row into the caller's box
 * and then closes, and that other ways out leave the box alone. The box starts with a known text,
 * the finder is opened with it as target, and grid signals are emitted directly in place of mouse
 * events. Closing is confirmed by delivering deferred deletions and looking at the QPointer.
 */
#include "app/shell/Session.h"
#include "app/system/frmQueryDepartment.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using qe::test::MessageRecorder;
using sysapp::frmQueryDepartment;

namespace {

class DepartmentFinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SDepartment", "T_SModule", "T_SRight"});
        shell::Session::current().userId = QStringLiteral("U1");
        // Starting from a text that is not empty lets an unwanted write show, even a write of an
        // empty string.
        box.setText(QStringLiteral("原值"));
    }
    void TearDown() override
    {
        if (finder)
            finder->close();
        delete finder;
    }
    frmQueryDepartment &open()
    {
        finder = new frmQueryDepartment;
        finder->open();
        finder->getTextBox(box);
        finder->show();
        return *finder;
    }
    // The finder deletes itself on closing; pending deletions show whether it went.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return finder.isNull();
    }

    MessageRecorder messages;
    QLineEdit box;
    QPointer<frmQueryDepartment> finder;
};

TEST_F(DepartmentFinder, ADoubleClickedRowWritesItsKeyAndCloses)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SDepartment values ('D01', '生产部'), ('D02', '销售部'), ('D03', '品管部')"));
    open();
    auto &list = finder->list();
    EXPECT_EQ(finder->windowTitle(), QStringLiteral("查询-部门查询"));
    ASSERT_EQ(list.maxRows(), 3);
    // The key is read from the grid, so no row order is assumed, and it is read now because the
    // grid goes with the finder.
    const QString key = list.text(2, 1);
    EXPECT_FALSE(key.isEmpty());

    // The signal carries the column first and then the row, the reverse of text(): this is column
    // 1 of header row 0.
    Q_EMIT list.cellDoubleClicked(1, 0);
    EXPECT_FALSE(closed()) << "the header row is no department";
    EXPECT_EQ(box.text(), QStringLiteral("原值"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no header editor either";

    // Column 2 of row 2 is the name cell, yet the key from column 1 is what must arrive.
    Q_EMIT list.cellDoubleClicked(2, 2);
    EXPECT_TRUE(closed());
    EXPECT_EQ(box.text(), key) << "the key, not the name";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DepartmentFinder, WithoutDepartmentsNothingCanBePickedAndClosingChangesNothing)
{
    open();
    EXPECT_EQ(finder->list().maxRows(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
    finder->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(box.text(), QStringLiteral("原值"));
}

} // namespace
