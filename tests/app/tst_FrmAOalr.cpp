/*
 * Drives the alert setup window through its toolbar commands and list clicks, then judges the
 * result by the messages shown, the window's mode and the rows left in t_alert. The fixture starts
 * each test with one stored alert, and a test that needs more rows inserts them before it opens
 * the window. Messages pile up in a shared recorder, so tests clear it before the step whose
 * messages they compare. Stored rows are read back as one flat string, which lets a single
 * comparison cover a whole table.
 */
#include "app/shell/WindowRegistry.h"
#include "app/suite/setup/FrmAOalr.h"
#include "app/suite/setup/SetupWindows.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using frame::WindowMode;
using setupapp::FrmAOalr;
using toolbar::Command;

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in QString's
// own namespace; these macros open it when Qt is built inside one.
QT_BEGIN_NAMESPACE
// Failures show texts as they read.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace {

// Joins the columns with '|' and the rows with a space, sorted by name: one row reads 逾期|select
// 1|select 2. On an empty table group_concat gives NULL, which becomes an empty string and so
// equals both QString() and "".
QString alerts()
{
    return qe::test::scalar(
               QStringLiteral("select group_concat(concat_ws('|', F_Name, F_Type, "
                              "F_SqlText) order by F_Name separator ' ') from t_alert"))
        .toString();
}

// The alert window opened from the navigator by the administrator, over one stored alert.
class AlertWindow : public qe::test::WindowTest<FrmAOalr> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setupapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        qe::test::clearTables({"t_alert"});
        // No columns are named, so the values go in table order: name, type, SQL text. Tests count
        // on this being the only row, and therefore row 1 of the list.
        qe::test::execute(QStringLiteral("insert into t_alert values ('逾期', 'select 1', "
                                         "'select 2')"));
    }
    // Sets the boxes directly, without key events or focus moves. The title ends up in F_Type and
    // the detail in F_SqlText.
    void type(const QString &name, const QString &title, const QString &detail)
    {
        window->nameBox().setText(name);
        window->titleBox().setPlainText(title);
        window->detailBox().setPlainText(detail);
    }
};

TEST_F(AlertWindow, AddingChecksTheBoxesAndTheNamesInTheList)
{
    open();
    EXPECT_EQ(window->list().maxRows(), 1);
    struct Case {
        const char *name;
        const char *title;
        const char *detail;
        const char *message;
    };
    // Each case has one fault only, so the message names its cause. The title of one space shows
    // that blanks count as empty, and " 逾期 " that the name is compared trimmed.
    for (const Case &c :
         {Case{"", "t", "d", "名称不能为空，请输入"}, Case{"新", " ", "d", "标题不能为空，请输入"},
          Case{"新", "t", "", "明细不能为空，请输入"},
          Case{" 逾期 ", "t", "d", "此名称 已经存在，不能重复！"}}) {
        click(Command::Add);
        messages.clear();
        type(QString::fromUtf8(c.name), QString::fromUtf8(c.title), QString::fromUtf8(c.detail));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        // A refused save leaves the window adding; this ends that before the next case clicks Add.
        click(Command::Null);
    }
    click(Command::Add);
    messages.clear();
    // The outer spaces of name and title are gone in the stored row, while the [?USERID] mark in
    // the detail is stored as typed, not replaced.
    type(QStringLiteral(" 库存 "), QStringLiteral(" select f_modulename "),
         QStringLiteral("select a, b, c where u = '[?USERID]'"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(alerts(), QStringLiteral("库存|select f_modulename|select a, b, c where u = "
                                       "'[?USERID]' 逾期|select 1|select 2"));
    EXPECT_EQ(window->list().maxRows(), 2);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// Names are told apart by their letters' case: one that differs from a stored name only so is
// a new alert, and modifying or deleting it leaves the others as they were.
TEST_F(AlertWindow, ANameDifferingOnlyInCaseIsAnAlertOfItsOwn)
{
    qe::test::execute(QStringLiteral("insert into t_alert values ('Stock', 't', 'd')"));
    open();
    for (const char *name : {"stock", "STOCK"}) {
        click(Command::Add);
        messages.clear();
        type(QString::fromLatin1(name), QStringLiteral("t"), QStringLiteral("d"));
        click(Command::Save);
        EXPECT_TRUE(messages.messages().isEmpty())
            << name << qPrintable(messages.texts().join(u'|'));
    }
    // Compares with QString's case-sensitive ==, so "stock" never finds "Stock". Rows count from
    // 1, which leaves 0 free to mean not found.
    const auto rowOf = [this](const QString &name) {
        for (int row = 1; row <= window->list().maxRows(); ++row)
            if (window->list().text(row, 1) == name)
                return row;
        return 0;
    };
    // The signal takes the column first and the row second, the reverse of text(row, col).
    Q_EMIT window->list().cellClicked(1, rowOf(QStringLiteral("stock")));
    click(Command::Update);
    window->detailBox().setPlainText(QStringLiteral("d2"));
    click(Command::Save);
    Q_EMIT window->list().cellClicked(1, rowOf(QStringLiteral("STOCK")));
    click(Command::Delete);
    // A modify blind to case would show Stock|d2 here, and such a delete would remove Stock and
    // stock along with STOCK.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_Name, "
                                              "F_SqlText) order by F_Name separator ' ') "
                                              "from t_alert where F_Name <> '逾期'"))
                  .toString(),
              QStringLiteral("Stock|d stock|d2"));
}

TEST_F(AlertWindow, TheClickedAlertIsModifiedOrDeleted)
{
    open();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择需要修改的记录")});
    messages.clear();
    Q_EMIT window->list().cellClicked(1, 1);
    EXPECT_EQ(window->titleBox().toPlainText(), QStringLiteral("select 1"));
    click(Command::Update);
    EXPECT_TRUE(window->nameBox().isReadOnly());
    window->detailBox().setPlainText(QStringLiteral("select 3"));
    click(Command::Save);
    EXPECT_EQ(alerts(), QStringLiteral("逾期|select 1|select 3"));

    // The answer has to be queued before the click that raises the question.
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(alerts(), QStringLiteral("逾期|select 1|select 3"));
    Q_EMIT window->list().cellClicked(1, 1);
    messages.clear();
    // No answer is queued this time, and the delete goes through: the recorder's own answer counts
    // as consent.
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除逾期的记录吗？")});
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::None);
    EXPECT_EQ(messages.messages().first().buttons, qe::ui::Buttons::OkCancel);
    EXPECT_EQ(alerts(), QString());
    EXPECT_EQ(window->list().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// A modify of an alert another workstation deleted meanwhile says so, makes no alert again and
// keeps modifying; one saved unchanged is a save like any other.
TEST_F(AlertWindow, AModifyOfAnAlertDeletedMeanwhileSaysSoAndStoresNothing)
{
    // The order matters, since both cases share one SetUp: the first needs the row that the second
    // deletes. "do 0" changes nothing, so the save writes equal values. MySQL by default reports 0
    // affected rows for that, just as for a missing row, yet only the missing one may be refused.
    const struct {
        const char *meanwhile;
        const char *message;
        const char *left;
        WindowMode mode;
    } cases[] = {
        {"do 0", nullptr, "逾期|select 1|select 2", WindowMode::Viewing},
        {"delete from t_alert", "该记录已被其他用户删除，本次修改没有完成！", "",
         WindowMode::Modifying},
    };
    for (const auto &c : cases) {
        open();
        Q_EMIT window->list().cellClicked(1, 1);
        click(Command::Update);
        qe::test::execute(QString::fromUtf8(c.meanwhile));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(alerts(), QString::fromUtf8(c.left));
        EXPECT_EQ(window->windowMode(), c.mode);
        close();
    }
}

// A delete that leaves one alert without a name shows the list empty, with only Add usable.
TEST_F(AlertWindow, ADeleteLeavingOnlyANamelessAlertShowsNoRow)
{
    qe::test::execute(QStringLiteral("insert into t_alert values ('', 'select 4', 'select 5')"));
    open();
    ASSERT_EQ(window->list().maxRows(), 2);
    // The nameless alert may stand in either row, so the named one is looked for instead of
    // assumed.
    const int named = window->list().text(1, 1).isEmpty() ? 2 : 1;
    Q_EMIT window->list().cellClicked(1, named);
    click(Command::Delete);
    // concat_ws skips NULL but keeps an empty string, hence the leading '|'. The row is still
    // stored although the list below shows none.
    EXPECT_EQ(alerts(), QStringLiteral("|select 4|select 5"));
    EXPECT_EQ(window->list().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

} // namespace
