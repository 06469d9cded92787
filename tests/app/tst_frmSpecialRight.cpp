#include "GrantWindowTesting.h"
#include "tests/support/ModalBoxes.h"

namespace {

class SpecialRights : public qe::test::GrantWindowTest {
protected:
    SpecialRights() : GrantWindowTest("cmdSpecialRight", "frmSpecialRight", "frmSSpecModule", "T_SSpecRight") {}
    void SetUp() override
    {
        GrantWindowTest::SetUp();
        qe::test::execute(QStringLiteral(
            "insert into T_SSpecModule values ('SYSMod', 'S1', '销售'), ('sysx', 'S2', '采购'), "
            "('PaA', 'P1', '计划'), ('pab', 'P2', '排程'), ('OAx', 'O1', '消息'), "
            "('Doc', 'D1', '文件'), ('opln', 'L1', '价格表'), ('OPx', 'L2', '特价'), "
            "('Report', 'R1', '报表')"));
    }
};

TEST_F(SpecialRights, UsersWindowHiddenWhileOpenAndShownAfter)
{
    expectHandOverAndBack("系统-用户权限管理-特殊权限", "系统-用户权限管理-订单审核权限");
}

// The group filter looks at two characters of the group, case ignored; a grant the catalogue
// no longer names is shown under no group.
TEST_F(SpecialRights, GroupFilterOfGrantWindowAndPicker)
{
    for (const char *right : {"S1", "P2", "L1", "L2", "R1"}) {
        QString group = qe::test::scalar(QStringLiteral("select F_ModuleID from T_SSpecModule where F_RightID = '%1'").arg(QLatin1StringView(right))).toString();
        grant("U2", group.toUtf8().constData(), right);
    }
    grant("U2", "Gone", "X9");
    const struct {
        int group;
        const char *granted;
        const char *catalogue;
    } cases[] = {
        {0, "L1|L2|P2|R1|S1", "D1|L1|L2|O1|P1|P2|R1|S1|S2"},
        {1, "S1", "S1|S2"},
        {2, "P2", "P1|P2"},
        {3, "", "O1"},
        {4, "", "D1"},
        {5, "L1|L2", "L1|L2"},
        {6, "R1", "R1"},
    };
    auto rights = [](const qe::widgets::Grid &grid) {
        QStringList r;
        for (int row = 1; row <= grid.maxRows(); ++row)
            r << grid.text(row, 2);
        r.sort();
        return r.join(u'|');
    };
    sysapp::GrantWindow &g = grants();
    for (const auto &c : cases) {
        chooseGroup(g, c.group);
        EXPECT_EQ(rights(g.grants()), QString::fromUtf8(c.granted)) << c.group;
        EXPECT_EQ(button(g, "cmdDel")->isEnabled(), *c.granted != 0) << c.group;
    }
    sysapp::GrantPicker &p = picker();
    for (const auto &c : cases) {
        chooseGroup(p, c.group);
        EXPECT_EQ(rights(p.entries()), QString::fromUtf8(c.catalogue)) << c.group;
    }
    chooseGroup(p, 5);
    EXPECT_TRUE(rows(p.entries()).contains(QStringLiteral("opln/L1/价格表")));
}

// Granting and revoking: each selected block top to bottom, a row in two blocks once, an entry
// already held not doubled, a grant the catalogue no longer names never deleted here.
TEST_F(SpecialRights, GrantAndRevokeBySelectedBlocks)
{
    grant("U2", "SYSMod", "S1");
    grant("U2", "Gone", "X9");
    const struct {
        const char *what;
        bool revoke;
        int group; // the picker's group for a grant
        QList<std::pair<int, int>> blocks; // rows of the picker (grant) or grant window (revoke)
        const char *after;
    } cases[] = {
        {"a held row and a row in two blocks", false, 1, {{1, 2}, {2, 2}},
         "Gone/X9|SYSMod/S1|sysx/S2"},
        {"nothing selected", false, 2, {}, "Gone/X9|SYSMod/S1|sysx/S2"},
        {"two blocks, the later first", false, 2, {{2, 2}, {1, 1}},
         "Gone/X9|PaA/P1|pab/P2|SYSMod/S1|sysx/S2"},
        {"rows 3 to 4 and 1 revoked", true, 0, {{3, 4}, {1, 1}}, "Gone/X9|pab/P2"},
        {"the last shown row revoked", true, 0, {{1, 1}}, "Gone/X9"},
    };
    sysapp::GrantWindow &g = grants();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        if (c.revoke) {
            selectBlocks(g.grants(), c.blocks);
            button(g, "cmdDel")->click();
        } else {
            chooseGroup(g, 1);
            sysapp::GrantPicker &p = picker();
            chooseGroup(p, c.group);
            selectBlocks(p.entries(), c.blocks);
            button(p, "cmdOK")->click();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(openPicker(), nullptr);
            EXPECT_TRUE(g.isVisible());
            EXPECT_EQ(chosenGroup(g), 0);
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(), QString::fromUtf8(c.after));
    }
    EXPECT_EQ(g.grants().maxRows(), 0);
    EXPECT_FALSE(button(g, "cmdDel")->isEnabled());
}

TEST_F(SpecialRights, DeleteWithoutSelectionAsksForARowAndRefreshes)
{
    grant("U2", "OAx", "O1");
    sysapp::GrantWindow &g = grants();
    grant("U2", "Doc", "D1");
    g.grants().clearSelection();
    button(g, "cmdDel")->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选中一个当前行！")});
    EXPECT_EQ(g.grants().maxRows(), 2);
    EXPECT_EQ(stored(), QStringLiteral("Doc/D1|OAx/O1"));
}

// Every row selected at once, by the corner or by Ctrl+A, ends a delete with nothing deleted
// and the list not read again, and a confirmation with nothing granted and the picker open.
TEST_F(SpecialRights, EveryRowSelectedAtOnceEndsDeleteAndConfirmation)
{
    const struct {
        const char *how;
        bool corner;
        const char *group, *right; // a grant stored behind the window's back
        const char *stored;
    } cases[] = {
        {"the corner", true, "SYSMod", "S1", "Doc/D1|OAx/O1|SYSMod/S1"},
        {"Ctrl+A", false, "sysx", "S2", "Doc/D1|OAx/O1|SYSMod/S1|sysx/S2"},
    };
    grant("U2", "OAx", "O1");
    grant("U2", "Doc", "D1");
    sysapp::GrantWindow &g = grants();
    auto selectEveryRow = [](qe::widgets::Grid &grid, bool corner) {
        if (corner)
            QTest::mouseClick(grid.findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly),
                              Qt::LeftButton);
        else
            QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        messages.clear();
        chooseGroup(g, 0);
        const int shown = g.grants().maxRows();
        grant("U2", c.group, c.right);
        selectEveryRow(g.grants(), c.corner);
        button(g, "cmdDel")->click();
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        EXPECT_EQ(g.grants().maxRows(), shown) << "the list is not read again";

        chooseGroup(g, 1);
        sysapp::GrantPicker &p = picker();
        selectEveryRow(p.entries(), c.corner);
        button(p, "cmdOK")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A picker that closed is gone: nothing further of it can be asked.
        ASSERT_EQ(openPicker(), &p);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(chosenGroup(g), 1);
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        button(p, "cmdCancel")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Grants are stored under whatever the users-and-rights window's box holds when the grant is
// made, and the picker's additions appear in the grant window before it is read again.
TEST_F(SpecialRights, PickerAppendsToGrantWindowOfTheBoxAccount)
{
    sysapp::GrantWindow &g = grants();
    EXPECT_FALSE(button(g, "cmdDel")->isEnabled());
    sysapp::GrantPicker &p = picker();
    selectBlocks(p.entries(), {{1, 1}});
    const QString first = p.entries().text(1, 2);
    button(p, "cmdOK")->click();
    EXPECT_TRUE(button(g, "cmdDel")->isEnabled());
    EXPECT_EQ(g.grants().maxRows(), 1);
    EXPECT_EQ(g.grants().text(1, 2), first);
    EXPECT_EQ(stored("U2"), g.grants().text(1, 1) + u'/' + first);
    EXPECT_TRUE(stored("admin").isEmpty());
}

// A refresh at activation whose read of the grants fails says so once and leaves the list
// empty: the closing box hands the activation back, which is no new activation that reads (and
// fails) again. The next activation reads the list afresh.
TEST_F(SpecialRights, AFailedReadAtActivationSaysSoOnceAndLeavesTheListEmpty)
{
    grant("U2", "OAx", "O1");
    sysapp::GrantWindow &g = grants();
    ASSERT_EQ(g.grants().maxRows(), 1);
    qe::test::execute(QStringLiteral("rename table T_SSpecRight to T_SSpecRightAway"));
    const int boxes = qe::test::boxesOnActivating(g, [] {
        qe::test::execute(QStringLiteral("rename table T_SSpecRightAway to T_SSpecRight"));
    });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(g.grants().maxRows(), 0);
    EXPECT_FALSE(button(g, "cmdDel")->isEnabled());
    sysapp::GrantPicker &p = picker();
    button(p, "cmdCancel")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(&g);
    EXPECT_EQ(g.grants().maxRows(), 1);
}

} // namespace
