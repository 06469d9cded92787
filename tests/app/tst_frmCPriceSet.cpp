#include "app/purchasing/frmCPriceSet.h"
#include "controls/toolbar/BandBar.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/ToolbarDriving.h"

#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

using purchapp::frmCPriceSet;
using qe::test::scalarText;

namespace {

class PriceSourceWindow : public qe::test::WindowTest<frmCPriceSet> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_CPriceSet"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Cap006"), QStringLiteral("采购单启用单价设定"),
                              QStringLiteral("frmCPriceSet"), {QStringLiteral("F_ModifyRight")});
    }
    // Chooses the price source as a clerk does: Modify, the option, Save.
    void choose(int option)
    {
        window->UpdateClick();
        window->findChildren<QRadioButton *>().at(option - 1)->click();
        window->SaveClick();
    }
};

// The first save adds the setting's one row without a word; later saves rewrite that row.
TEST_F(PriceSourceWindow, TheFirstSaveAddsTheRowAndLaterOnesRewriteIt)
{
    open();
    for (int option : {2, 3, 1}) {
        choose(option);
        EXPECT_EQ(messages.texts(), QStringList()) << option;
        messages.clear();
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PriceSet) from T_CPriceSet")),
                  QString::number(option));
    }
}

// A save with no option chosen stores 0 in the one row; a later choice rewrites that row,
// which the window then shows.
TEST_F(PriceSourceWindow, ASavedNoughtIsRewrittenByTheNextChoice)
{
    open();
    window->UpdateClick();
    window->SaveClick();
    ASSERT_EQ(scalarText(QStringLiteral("select group_concat(F_PriceSet) from T_CPriceSet")),
              QStringLiteral("0"));
    for (int option : {2, 3}) {
        choose(option);
        EXPECT_EQ(messages.texts(), QStringList()) << option;
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PriceSet) from T_CPriceSet")),
                  QString::number(option));
    }
    // Cancel after another choice shows the stored one again.
    window->UpdateClick();
    window->findChildren<QRadioButton *>().at(0)->click();
    window->NullClick();
    EXPECT_TRUE(window->findChildren<QRadioButton *>().at(2)->isChecked());
}

// On a server that locks no gaps (read committed), two workstations find the table empty and
// each adds its row; the other's lands while this one's insert is on its way (a trigger holds
// it a moment). A row of the same value is this save's setting stored, without a word; a row
// of another value refuses this save, which says so and shows the stored setting: the table
// never holds two rows.
TEST_F(PriceSourceWindow, ARowAddedMeanwhileByAnotherWorkstationLeavesOneRow)
{
    const struct {
        int other;
        const char *stored;
        QStringList told;
        int shown;
    } cases[] = {{3, "3", {}, 3},
                 {1, "1", {QStringLiteral("单价设定已被其他用户修改，本次保存没有完成！")}, 1}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        qe::test::clearTables({"T_CPriceSet"});
        qe::test::execute(QStringLiteral("drop trigger if exists tst_slow_setting"));
        qe::test::execute(QStringLiteral("create trigger tst_slow_setting before insert on "
                                         "T_CPriceSet for each row if @@session.tx_isolation = "
                                         "'READ-COMMITTED' then set @slept = sleep(1); end if"));
        messages.clear();
        {
            qe::test::ReadCommitted readCommitted;
            ASSERT_TRUE(qe::test::whileAnotherRunsDuring(
                QStringLiteral("state = 'User sleep'"),
                QStringLiteral("insert into T_CPriceSet values (%1)").arg(c.other),
                [&] { choose(3); }));
        }
        qe::test::execute(QStringLiteral("drop trigger tst_slow_setting"));
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PriceSet) from T_CPriceSet")),
                  QLatin1StringView(c.stored));
        EXPECT_TRUE(window->findChildren<QRadioButton *>().at(c.shown - 1)->isChecked());
    }
}

// The options take a choice only while the setting is changed: Modify opens them with Save and
// Cancel, Save and Cancel close them and give Modify back; a user without the modify right has
// no Modify.
TEST_F(PriceSourceWindow, TheOptionsOpenOnlyBetweenModifyAndSaveOrCancel)
{
    const auto state = [this] {
        QString open;
        for (QRadioButton *option : window->findChildren<QRadioButton *>())
            open += option->isEnabled() ? u'1' : u'0';
        return open + u'/' +
               qe::test::usableCommands(
                   *window->findChild<toolbar::BandBar *>(QStringLiteral("tlbCPriceSet")));
    };
    open();
    EXPECT_EQ(state(), QStringLiteral("000/M"));
    window->UpdateClick();
    EXPECT_EQ(state(), QStringLiteral("111/SC"));
    window->SaveClick();
    EXPECT_EQ(state(), QStringLiteral("000/M"));
    window->UpdateClick();
    window->NullClick();
    EXPECT_EQ(state(), QStringLiteral("000/M"));
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qe::test::execute(QStringLiteral("update T_SRight set F_ModifyRight = 0"));
    open();
    EXPECT_EQ(state(), QStringLiteral("000/"));
}

} // namespace
