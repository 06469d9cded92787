#include "app/frame/AttachmentList.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/crm/CrmWindows.h"
#include "app/suite/crm/FrmAOclg.h"
#include "app/suite/crm/FrmAOopr.h"
#include "app/suite/crm/FrmAQueryNo.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using crmapp::FrmAOclg;
using frame::WindowMode;
using toolbar::Command;

QT_BEGIN_NAMESPACE
// Failures show texts as they read.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace {

QString scalarText(const QString &sql)
{
    return qe::test::scalar(sql).toString();
}

QString activities()
{
    return scalarText(QStringLiteral(
        "select group_concat(concat_ws('|', f_clgcode, f_action, f_cardtype, f_cardcode, "
        "f_cardname, f_cntctcode, f_tel, f_attenduser, f_priority, ifnull(f_status, '-'), "
        "f_notes, f_prevactvty) order by f_clgcode separator ' ') from t_oclg"));
}

QString notifiedRows()
{
    return scalarText(QStringLiteral("select group_concat(concat_ws('|', f_clgcode, f_userid, "
                                     "f_username, f_comment) order by f_clgcode, f_userid "
                                     "separator ' ') from t_clg1"));
}

// The activity window opened from the navigator by the administrator, with two users, a
// customer and a supplier to name.
class ActivityWindow : public qe::test::WindowTest<FrmAOclg> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        crmapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        qe::test::clearTables({"t_oclg", "t_clg1", "t_atc1", "T_BCustom", "T_CProvider"});
        qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) "
                                         "values ('U1', 'zs', '张三'), ('U2', 'ls', '李四')"));
        qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, "
                                         "F_Linkman_1st, F_tel) values ('K1', '客户一', '王五', "
                                         "'123')"));
        qe::test::execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, "
                                         "F_Linkman_1st, F_Tel) values ('K1', '供应商一', '赵六', "
                                         "'456')"));
    }
    // A new activity with a customer, typed as a clerk types it.
    void fillNew(const QString &partnerType = QStringLiteral("C"))
    {
        click(Command::Add);
        window->cardType().setCurrentText(partnerType);
        window->box("cardcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cardcode"));
        window->box<QPlainTextEdit>("notes").setPlainText(QStringLiteral("拜访"));
    }
    void notify(const QString &user, const QString &comment)
    {
        auto &g = window->notified();
        window->notifyAddButton().click();
        g.setText(g.maxRows(), 1, user);
        g.setText(g.maxRows(), 2, user == u"U1" ? QStringLiteral("张三") : QStringLiteral("李四"));
        g.setText(g.maxRows(), 3, comment);
    }
    void find(const QString &number)
    {
        window->findBox().setText(number);
        window->Command1Click();
    }
    // The document list the registry holds open, or null.
    static crmapp::FrmAQueryNo *shownPicker()
    {
        return qobject_cast<crmapp::FrmAQueryNo *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAQueryNo")));
    }
    // Chooses a document kind and asks 选择单号 for its list.
    crmapp::FrmAQueryNo *pickFrom(const QString &kind)
    {
        window->box<QComboBox>("doctype").setCurrentText(kind);
        window->findChild<QPushButton *>(QStringLiteral("cmdQueryNo"))->click();
        return shownPicker();
    }
};

TEST_F(ActivityWindow, ANewActivityIsNumberedSavedWithItsListsAndShownAgain)
{
    open();
    fillNew();
    EXPECT_EQ(window->box<QComboBox>("action").currentText(), QStringLiteral("电话"));
    EXPECT_EQ(window->box<QComboBox>("priority").currentText(), QStringLiteral("中"));
    // No parent and no previous activity: empty while adding, stored as 0.
    EXPECT_EQ(window->box("parentid").text() + window->box("prevactvty").text(), QString());
    EXPECT_EQ(window->box("cardname").text() + window->box("tel").text(),
              QStringLiteral("客户一123"));
    notify(QStringLiteral("U2"), QStringLiteral("跟进报价"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->clgcode().text(), QStringLiteral("1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(activities(), QStringLiteral("1|电话|C|K1|客户一|王五|123|admin|2|-|拜访|0"));
    EXPECT_EQ(notifiedRows(), QStringLiteral("1|U2|李四|跟进报价"));

    click(Command::Add);
    window->box<QPlainTextEdit>("notes").setPlainText(QStringLiteral("第二个"));
    click(Command::Save);
    EXPECT_EQ(window->clgcode().text(), QStringLiteral("2"));

    find(QStringLiteral("1"));
    EXPECT_EQ(window->box("cardname").text(), QStringLiteral("客户一"));
    EXPECT_EQ(window->box<QComboBox>("status").currentText(), QStringLiteral("没开始"));
    EXPECT_EQ(window->notified().maxRows(), 1);
    EXPECT_EQ(window->notified().text(1, 3), QStringLiteral("跟进报价"));
}

TEST_F(ActivityWindow, SaveRefusalsKeepTheWindowEditing)
{
    open();
    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char *message;
    };
    qe::test::FileAnswers files(
        [](const qe::ui::FileRequest &) { return QStringLiteral("/tmp/报价.pdf"); });
    const std::vector<Case> cases = {
        {"no content", [&] { window->box<QPlainTextEdit>("notes").setPlainText(QString()); },
         "内容不能为空，请输入"},
        {"an attachment waiting for its copy's place",
         [&] { window->attachments().addButton().click(); }, "附件没有保存"},
    };
    for (const Case &c : cases) {
        fillNew();
        messages.clear();
        c.arrange();
        if (window->bar().button(Command::Save)->isEnabled())
            click(Command::Save);
        EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.what;
        EXPECT_EQ(activities(), QString()) << c.what;
        click(Command::Null);
    }
}

// An empty content refuses the save where the focus stands (on the Save button the clerk
// clicked): the clerk is not taken to the content's page.
TEST_F(ActivityWindow, AnEmptyContentRefusesTheSaveLeavingTheFocusWhereItWas)
{
    open();
    fillNew();
    auto &notes = window->box<QPlainTextEdit>("notes");
    notes.setPlainText(QString());
    QLineEdit &details = window->box("details");
    details.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(details.isVisible());
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("内容不能为空，请输入")});
    EXPECT_EQ(QApplication::focusWidget(), window->bar().button(Command::Save));
    EXPECT_FALSE(notes.hasFocus());
    EXPECT_TRUE(details.isVisible()) << "the general page stays shown";
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

// Leaving the partner code with no partner type asks for the type, while viewing too; the
// code stays as typed.
TEST_F(ActivityWindow, LeavingAPartnerCodeWithoutItsTypeAsksForTheType)
{
    open();
    for (bool adding : {false, true}) {
        if (adding)
            fillNew();
        messages.clear();
        window->cardType().setCurrentIndex(-1);
        window->box("cardcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cardcode"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有选择伙伴类型，请选择")})
            << adding;
        EXPECT_EQ(window->box("cardcode").text(), QStringLiteral("K1")) << adding;
    }
}

// The activity and its lists are one save: a list that cannot be written takes the activity
// back with it.
TEST_F(ActivityWindow, ASaveIsWholeOrAbsent)
{
    open();
    fillNew();
    notify(QStringLiteral("U1"), QStringLiteral("知会"));
    qe::test::execute(QStringLiteral("rename table t_clg1 to t_clg1_away"));
    click(Command::Save);
    qe::test::execute(QStringLiteral("rename table t_clg1_away to t_clg1"));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(activities(), QString());

    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(notifiedRows(), QStringLiteral("1|U1|张三|知会"));
}

// A new activity whose save failed has no number and keeps its times as they were typed: a
// notified user's 删除 only takes the row, unasked, 后续活动 does nothing, and the next save
// stamps its own time.
TEST_F(ActivityWindow, AFailedAddLeavesNoNumberAndTheTimesAsTyped)
{
    open();
    fillNew();
    notify(QStringLiteral("U1"), QStringLiteral("知会"));
    for (const char *name : {"begintime", "endtime"})
        window->box(name).clear();
    qe::test::execute(QStringLiteral("rename table t_clg1 to t_clg1_away"));
    click(Command::Save);
    qe::test::execute(QStringLiteral("rename table t_clg1_away to t_clg1"));
    ASSERT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->clgcode().text(), QString());
    for (const char *name : {"begintime", "endtime"})
        EXPECT_EQ(window->box(name).text(), QString()) << name;
    const qsizetype windows = subWindows().size();
    window->followUp();
    EXPECT_EQ(subWindows().size(), windows);
    messages.clear();
    window->notified().setActiveCell(1, 1);
    window->deleteNotifiedUser();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->notified().maxRows(), 0);
    click(Command::Save);
    EXPECT_EQ(window->clgcode().text(), QStringLiteral("1"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_oclg where f_clgcode = 1 and "
                                        "f_begintime <> '' and f_endtime <> ''")),
              QStringLiteral("1"));
}

// 添加 opens a row of notified users only below a complete one (the header row of an empty
// list counts as complete); a typed user code brings its user's name, an unknown one leaves
// the name; the save skips a row without a user and keeps one row per user, the later row's.
TEST_F(ActivityWindow, NotifiedUsersAreNamedFromTheUsersAndStoredOncePerUser)
{
    open();
    fillNew();
    auto &g = window->notified();
    window->notifyAddButton().click();
    ASSERT_EQ(g.maxRows(), 1);
    const struct {
        const char *code;
        const char *name;
        const char *message;
    } refusals[] = {{" ", "张三", "用户编码不能为空"}, {"U1", " ", "用户名称不能为空"}};
    for (const auto &r : refusals) {
        messages.clear();
        g.setText(1, 1, QString::fromUtf8(r.code));
        g.setText(1, 2, QString::fromUtf8(r.name));
        window->notifyAddButton().click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(r.message)}) << r.code;
        EXPECT_EQ(g.maxRows(), 1) << r.code;
    }
    g.setText(1, 2, QString());
    const struct {
        const char *typed;
        const char *name;
    } typed[] = {{"U2", "李四"}, {"U9", "李四"}, {"U1", "张三"}};
    for (const auto &t : typed) {
        qe::test::typeIntoCell(g, 1, 1, QString::fromUtf8(t.typed));
        EXPECT_EQ(g.text(1, 2), QString::fromUtf8(t.name)) << t.typed;
    }
    g.setText(1, 3, QStringLiteral("先"));
    window->notifyAddButton().click();
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("U1"));
    g.setText(2, 3, QStringLiteral("后"));
    window->notifyAddButton().click();
    ASSERT_EQ(g.maxRows(), 3);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(notifiedRows(), QStringLiteral("1|U1|张三|后"));
}

TEST_F(ActivityWindow, DeleteTakesTheActivityWithItsListsAndANewOneTakesItsNumber)
{
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_notes) values (1, 'a'), "
                                     "(2, 'b')"));
    qe::test::execute(QStringLiteral("insert into t_clg1 (f_clgcode, f_userid) values (2, 'U1')"));
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('oclg', 2, 1), ('oslt', 2, 1)"));
    open();
    find(QStringLiteral("2"));
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除2的记录吗？")});
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_oclg), "
                                        "(select count(*) from t_clg1), "
                                        "(select group_concat(F_DocType) from t_atc1))")),
              QStringLiteral("10oslt"));
    fillNew();
    click(Command::Save);
    EXPECT_EQ(window->clgcode().text(), QStringLiteral("2")) << "the largest number plus one";
}

// Every question that removes something of a stored activity asks with OK and Cancel, no
// icon, under the program's own title; answered with Cancel, nothing goes.
TEST_F(ActivityWindow, TheRemovingQuestionsStandUnderTheProgramsOwnTitle)
{
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_notes) values (2, 'b')"));
    qe::test::execute(QStringLiteral("insert into t_clg1 (f_clgcode, f_userid) values (2, 'U1')"));
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, "
                                     "F_FileName) values ('oclg', 2, 1, '报价.txt')"));
    open();
    find(QStringLiteral("2"));
    click(Command::Update);
    struct Case {
        const char *question;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"您确实需要删除U1的记录吗？",
         [&] {
             window->notified().setActiveCell(1, 1);
             window->notifyDeleteButton().click();
         }},
        {"您确实需要删除报价.txt的记录吗？",
         [&] {
             window->attachments().grid().setActiveCell(1, 1);
             window->attachments().removeButton().click();
         }},
        {"您确实需要删除2的记录吗？",
         [&] {
             click(Command::Null);
             click(Command::Delete);
         }},
    };
    for (const Case &c : cases) {
        messages.clear();
        messages.answerNext(qe::ui::Answer::Cancel);
        c.ask();
        ASSERT_EQ(messages.messages().size(), 1) << c.question;
        const qe::ui::Message &asked = messages.messages().first();
        EXPECT_EQ(asked.text, QString::fromUtf8(c.question));
        EXPECT_EQ(asked.title, QStringLiteral("QuennickERP")) << c.question;
        EXPECT_EQ(asked.icon, qe::ui::Icon::None) << c.question;
        EXPECT_EQ(asked.buttons, qe::ui::Buttons::OkCancel) << c.question;
    }
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_oclg), "
                                        "(select count(*) from t_clg1), "
                                        "(select count(*) from t_atc1))")),
              QStringLiteral("111"));
}

TEST_F(ActivityWindow, AFollowUpContinuesTheActivityInAWindowOfItsOwn)
{
    open();
    fillNew(QStringLiteral("S"));
    window->box("details").setText(QStringLiteral("首次"));
    click(Command::Save);
    window->followUpButton().click();
    auto *next = qobject_cast<FrmAOclg *>(subWindows().last()->widget());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, window.data());
    EXPECT_EQ(next->windowMode(), WindowMode::Adding);
    EXPECT_EQ(next->box("prevactvty").text(), QStringLiteral("1"));
    EXPECT_EQ(next->box("cardname").text(), QStringLiteral("供应商一"));
    EXPECT_EQ(next->box("details").text(), QStringLiteral("继续：首次"));
    EXPECT_EQ(next->box<QPlainTextEdit>("notes").toPlainText(),
              u"\n"_qs + QString(36, u'-') + u"\n拜访"_qs);
    qe::test::clickCommand(next->bar(), Command::Save);
    EXPECT_EQ(activities().section(u' ', 1),
              QStringLiteral("2|电话|S|K1|供应商一|赵六|456|admin|2|-|"
                             "\n------------------------------------"
                             "\n拜访|1"));
}

// An activity window whose add fails after its defaults, as one whose clock cannot be read.
class AddFailingActivity : public FrmAOclg {
protected:
    void setAddDefaults() override
    {
        FrmAOclg::setAddDefaults();
        throw qe::db::DbError(-1, QStringLiteral("时钟不可读"));
    }
};

// A follow-up whose add fails still takes this activity's partner, texts and number over.
TEST_F(ActivityWindow, AFollowUpWhoseAddFailsStillTakesTheActivityOver)
{
    open();
    fillNew(QStringLiteral("S"));
    window->box("details").setText(QStringLiteral("首次"));
    click(Command::Save);
    shell::WindowRegistry::instance().add(QStringLiteral("FrmAOclg"),
                                          [] { return new AddFailingActivity; });
    window->followUpButton().click();
    crmapp::registerWindows(shell::WindowRegistry::instance());
    auto *next = dynamic_cast<AddFailingActivity *>(subWindows().last()->widget());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->box("prevactvty").text(), QStringLiteral("1"));
    EXPECT_EQ(next->cardType().currentText() + next->box("cardname").text(),
              QStringLiteral("S供应商一"));
    EXPECT_EQ(next->box("details").text(), QStringLiteral("继续：首次"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// The follow-up button follows the user's add right at every activation, so a right changed
// while the window is open counts from its next activation on.
TEST_F(ActivityWindow, TheFollowUpButtonFollowsTheAddRightAtEachActivation)
{
    open();
    // A flag that is neither 0 nor 1 leaves the button as the activation before left it.
    const struct {
        int add;
        bool enabled;
    } cases[] = {{0, false}, {1, true}, {2, true}, {0, false}, {5, false}};
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("update T_SRight r join T_SModule m on m.F_ModuleID = "
                                         "r.F_ModuleID set r.F_AddRight = %1 where "
                                         "m.F_Forms = 'FrmAOclg' and r.F_UserID = 'admin'")
                              .arg(c.add));
        window->activate();
        EXPECT_EQ(window->followUpButton().isEnabled(), c.enabled) << c.add;
    }
}

// A time stored as it was typed (saved before its box was left) shows as its time of day with
// seconds; a stored text that is no time shows as it is.
TEST_F(ActivityWindow, StoredTimesShowAsTheirTimeOfDay)
{
    qe::test::execute(QStringLiteral(
        "insert into t_oclg (f_clgcode, f_notes, f_begintime, f_endtime) values "
        "(1, 'a', '8:3', '23:59:59'), (2, 'b', '2024-03-05 7:05', 'abc')"));
    open();
    const struct {
        const char *number, *begin, *end;
    } shown[] = {{"1", "08:03:00", "23:59:59"}, {"2", "07:05:00", "abc"}};
    for (const auto &c : shown) {
        find(QString::fromLatin1(c.number));
        EXPECT_EQ(window->box("begintime").text(), QString::fromLatin1(c.begin)) << c.number;
        EXPECT_EQ(window->box("endtime").text(), QString::fromLatin1(c.end)) << c.number;
    }
}

// A stored priority the list has no entry for shows none and stays as stored through a
// modify; a priority chosen is written.
TEST_F(ActivityWindow, APriorityNotChosenKeepsTheStoredOne)
{
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_notes, f_priority) values "
                                     "(1, 'a', 0), (2, 'b', 7), (3, 'c', 3), (4, 'd', 7)"));
    open();
    const struct {
        const char *number;
        int shown;  // the list entry the stored priority shows; -1 for none
        int chosen; // the list entry picked while modifying; -1 for none
        const char *stored;
    } cases[] = {{"1", -1, -1, "0"}, {"2", -1, -1, "7"}, {"3", 2, -1, "3"}, {"4", -1, 0, "1"}};
    for (const auto &c : cases) {
        find(QString::fromLatin1(c.number));
        click(Command::Update);
        auto &priority = window->box<QComboBox>("priority");
        EXPECT_EQ(priority.currentIndex(), c.shown) << c.number;
        if (c.chosen >= 0)
            priority.setCurrentIndex(c.chosen);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.number;
        EXPECT_EQ(scalarText(QStringLiteral("select f_priority from t_oclg where f_clgcode = %1")
                                 .arg(QString::fromLatin1(c.number))),
                  QString::fromLatin1(c.stored))
            << c.number;
    }
}

// An activity stored without a partner type leaves the type the activity shown before had.
TEST_F(ActivityWindow, AnActivityWithoutPartnerTypeKeepsTheTypeShownBefore)
{
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_cardtype, f_cardcode) "
                                     "values (1, 'S', 'K1'), (2, '', 'K1'), (3, 'C', 'K1')"));
    open();
    const struct {
        const char *number, *type;
    } shown[] = {{"1", "S"}, {"2", "S"}, {"3", "C"}, {"2", "C"}};
    for (const auto &c : shown) {
        find(QString::fromLatin1(c.number));
        EXPECT_EQ(window->cardType().currentText(), QString::fromLatin1(c.type)) << c.number;
    }
}

TEST_F(ActivityWindow, AttachmentsAreCopiedAndStoredWithTheActivity)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("报价.txt"));
    const QString copy = dir.filePath(QStringLiteral("服务器/报价.txt"));
    QDir(dir.path()).mkdir(QStringLiteral("服务器"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("quote");
    file.close();
    open();
    fillNew();
    auto &list = window->attachments();
    qe::test::FileAnswers files([&](const qe::ui::FileRequest &request) {
        return request.kind == qe::ui::FileDialog::Open ? local : copy;
    });
    list.addButton().click();
    EXPECT_TRUE(list.placeButton().isEnabled());
    EXPECT_FALSE(list.addButton().isEnabled());
    list.placeButton().click();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_DocType, F_AbsEntry, F_Line, "
                                        "F_FileName, F_UsrID) from t_atc1")),
              QStringLiteral("oclg|1|1|报价.txt|admin"));
    find(QStringLiteral("1"));
    EXPECT_EQ(list.grid().maxRows(), 1);
    EXPECT_EQ(list.grid().text(1, 6), QStringLiteral("1"));
}

// A linked document is picked from the list of its kind (the partner's only while ticked) and
// opened by a double-click on its number.
TEST_F(ActivityWindow, ALinkedDocumentIsPickedFromItsKindsListAndOpened)
{
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                                     "('K2', '客户二')"));
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_notes) values (4, '旧')"));
    open();
    fillNew();
    auto &kind = window->box<QComboBox>("doctype");
    auto *pick = window->findChild<QPushButton *>(QStringLiteral("cmdQueryNo"));
    ASSERT_NE(pick, nullptr);
    struct Case {
        bool ticked;
        int rows;
    };
    for (const Case &c : {Case{false, 2}, Case{true, 1}}) {
        kind.setCurrentText(QStringLiteral("客户主数据"));
        window->box<QCheckBox>("Check2").setChecked(c.ticked);
        pick->click();
        auto *picker = shownPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("清单 客户主数据"));
        EXPECT_EQ(picker->list().maxRows(), c.rows) << c.ticked;
        picker->list().setActiveCell(1, 1);
        Q_EMIT picker->list().cellDoubleClicked(1, 1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->box("docnum").text(), QStringLiteral("K1")) << c.ticked;
    }

    // The activity window is the one that shows activities: the number opens one of its own.
    kind.setCurrentText(QString());
    kind.setCurrentIndex(-1);
    window->box("docnum").setText(QStringLiteral("4"));
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Xap001', '活动单', 'FrmAOclg')"));
    kind.addItem(QStringLiteral("活动单"));
    kind.setCurrentText(QStringLiteral("活动单"));
    const qsizetype before = subWindows().size();
    QTest::mouseDClick(&window->box("docnum"), Qt::LeftButton);
    ASSERT_EQ(subWindows().size(), before + 1);
    auto *opened = qobject_cast<FrmAOclg *>(subWindows().last()->widget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->clgcode().text(), QStringLiteral("4"));
}

} // namespace

namespace {

// The document picker stands at the caller's left, half the difference of their heights from
// the top; its search brings the
// cell found to the top left; a list it cannot read says nothing.
TEST_F(ActivityWindow, TheDocumentPickerStandsBesideItsCallerAndReadsItsListQuietly)
{
    open();
    fillNew();
    auto *picker = pickFrom(QStringLiteral("客户主数据"));
    ASSERT_NE(picker, nullptr);
    const QWidget *frame = window->parentWidget();
    EXPECT_EQ(picker->x(), frame->x());
    EXPECT_EQ(picker->y(), (frame->height() - picker->frameGeometry().height()) / 2);
    // Moved away, it stands there again as the activity becomes the active window.
    const QPoint placed = picker->pos();
    picker->move(placed + QPoint(120, 80));
    window->activate();
    EXPECT_EQ(picker->pos(), placed);

    picker->resize(200, picker->height()); // too narrow for every column
    picker->list().setActiveCell(1, 3);
    picker->searchBox().setText(QStringLiteral("客户一"));
    picker->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    EXPECT_EQ(picker->list().columnAt(0), 2) << "the cell found stands at the left edge";
    picker->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    messages.clear();
    qe::test::execute(QStringLiteral("rename table T_BCustom to T_BCustomAway"));
    pickFrom(QStringLiteral("客户主数据"));
    qe::test::execute(QStringLiteral("rename table T_BCustomAway to T_BCustom"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// A picker re-targeted by a second caller still comes back, placed for it, as the first
// caller becomes active again; once closed it comes back for neither.
TEST_F(ActivityWindow, ARetargetedPickerComesBackForEachCallerItWasShownFor)
{
    open();
    fillNew();
    QPointer picker = pickFrom(QStringLiteral("客户主数据"));
    ASSERT_NE(picker, nullptr);
    frame::FunctionWindow *first = window;
    auto *second = ShellFixture::open<crmapp::FrmAOopr>(QStringLiteral("FrmAOopr"));
    ASSERT_NE(second, nullptr);
    second->parentWidget()->setGeometry(200, 40, 500, 300);
    QLineEdit target;
    crmapp::pickDocument(*second, QStringLiteral("客户主数据"), {},
                         frame::TextBoxTarget{&target});
    ASSERT_TRUE(picker->isVisible());
    const auto placedFor = [&](const QWidget &caller) {
        const QWidget *frame = caller.parentWidget();
        return QPoint(frame->x(), (frame->height() - picker->frameGeometry().height()) / 2);
    };
    EXPECT_EQ(picker->pos(), placedFor(*second));

    struct Case {
        frame::FunctionWindow *caller;
        bool closedFirst;
        bool shown;
    };
    for (const Case &c : {Case{first, false, true}, Case{second, false, true},
                          Case{first, true, false}}) {
        if (c.closedFirst) {
            picker->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            picker->move(picker->pos() + QPoint(120, 80));
        }
        c.caller->activate();
        QApplication::processEvents();
        const bool shown = !picker.isNull() && picker->isVisible();
        EXPECT_EQ(shown, c.shown) << (c.caller == first ? "first" : "second");
        if (shown && c.shown) {
            EXPECT_EQ(picker->pos(), placedFor(*c.caller));
        }
    }
}

// The picker's search line stands where it was drawn; its buttons keep their size and their
// distance to the bottom, and the list its distances to the edges, as the window is resized.
TEST_F(ActivityWindow, TheDocumentPickersLayoutFollowsItsDrawing)
{
    open();
    fillNew();
    auto *picker = pickFrom(QStringLiteral("客户主数据"));
    ASSERT_NE(picker, nullptr);
    const auto at = [picker](const char *name) {
        return picker->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
    };
    // Twips, 15 to a pixel; the caption and borders add 120 × 405 twips to the client area.
    for (const QSize size : {QSize(9405, 3195), QSize(12000, 5000)}) {
        picker->resize(size / 15);
        const int width = picker->width() * 15 + 120, height = picker->height() * 15 + 405;
        EXPECT_EQ(at("txtNo").topLeft(), QPoint(840 / 15, 0));
        EXPECT_EQ(at("txtNo").width(), 2535 / 15);
        EXPECT_EQ(at("cmdquery").x(), 3480 / 15);
        int left = 120;
        for (const char *button : {"cmdXz", "CmdQX", "CmdXj"}) {
            EXPECT_EQ(at(button), QRect(left / 15, (height - 375 - 500) / 15, 855 / 15, 375 / 15))
                << button << size.width();
            left += 960;
        }
        EXPECT_EQ(at("spdQueryNo"),
                  QRect(0, 360 / 15, (width - 100) / 15, (height - 360 - 375 - 500) / 15));
    }
}

// Each field of a list row goes into its column, however many the query gives; a list that
// cannot be read keeps its rows.
TEST_F(ActivityWindow, TheDocumentListWritesEveryFieldItsQueryGives)
{
    open();
    fillNew();
    auto *picker = pickFrom(QStringLiteral("客户主数据"));
    ASSERT_NE(picker, nullptr);
    picker->list().setMaxCols(5); // as a saved layout with a fifth column gives it
    struct Case {
        const char *sql;
        QString rows;
    };
    const Case cases[] = {
        {"select 'A', '2024-01-01', 'P', 'R', 'E' union all select 'B', null, '', 'S', 'F'",
         u"A|2024-01-01|P|R|E;B|||S|F"_qs},
        {"select 'C', 'c'", u"C|c|||"_qs},
        {"select no from t_away", u"C|c|||"_qs},
    };
    for (const Case &c : cases) {
        picker->showDocuments(QString(), {QString::fromUtf8(c.sql), {}});
        QStringList rows;
        for (int row = 1; row <= picker->list().maxRows(); ++row) {
            QStringList texts;
            for (int col = 1; col <= 5; ++col)
                texts.append(picker->list().text(row, col));
            rows.append(texts.join(u'|'));
        }
        EXPECT_EQ(rows.join(u';'), c.rows) << c.sql;
    }
}

// A picking made while the picker is open adds its kind to the caption the picker stands with,
// until the picker closes; its list is read again each time it becomes the active window.
TEST_F(ActivityWindow, APickerRetargetedWhileOpenNamesEachKindAndRereadsItsListWhenActivated)
{
    open();
    fillNew();
    auto &kind = window->box<QComboBox>("doctype");
    auto *pick = window->findChild<QPushButton *>(QStringLiteral("cmdQueryNo"));
    ASSERT_NE(pick, nullptr);
    const auto picker = &ActivityWindow::shownPicker;
    kind.setCurrentText(QStringLiteral("客户主数据"));
    pick->click();
    QPointer<crmapp::FrmAQueryNo> open = picker();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("清单 客户主数据"));
    kind.setCurrentText(QStringLiteral("供应商主数据"));
    pick->click();
    ASSERT_EQ(picker(), open.data());
    EXPECT_EQ(open->windowTitle(), QStringLiteral("清单 客户主数据 供应商主数据"));
    ASSERT_EQ(open->list().maxRows(), 1);

    qe::test::execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name) values "
                                     "('K2', '供应商二')"));
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(open, &activation);
    EXPECT_EQ(open->list().maxRows(), 2);

    open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pick->click();
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->windowTitle(), QStringLiteral("清单 供应商主数据"));
}

// 新建 in the document picker opens the chosen document and only hides the picker: nothing is
// written into the caller, and the picker comes back, its list read again, once the caller is
// the active window again.
TEST_F(ActivityWindow, APickersNewHidesItUntilTheCallerIsActiveAgain)
{
    // The customers' own window is another activity window here: one the registry knows.
    qe::test::execute(QStringLiteral("delete from T_SModule where F_ModuleName = '客户主数据'"));
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Xap002', '客户主数据', 'FrmAOclg')"));
    open();
    fillNew();
    QPointer picker = pickFrom(QStringLiteral("客户主数据"));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->list().maxRows(), 1);
    picker->list().setActiveCell(1, 1);
    auto *caller = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(caller, nullptr);
    const qsizetype before = subWindows().size();

    picker->findChild<QPushButton *>(QStringLiteral("CmdXj"))->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(subWindows().size(), before + 1);
    ASSERT_FALSE(picker.isNull());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(window->box("docnum").text(), QString());

    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                                     "('K2', '客户二')"));
    caller->mdiArea()->setActiveSubWindow(caller);
    QApplication::processEvents();
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->list().maxRows(), 2);
    // The wait ends with that activation: closed, the picker stays closed.
    picker->close();
    subWindows().last()->mdiArea()->setActiveSubWindow(subWindows().last());
    caller->mdiArea()->setActiveSubWindow(caller);
    QApplication::processEvents();
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());
}

// 新建 on an empty list opens the document window with no number to find: the list's header
// row holds captions, not a document.
TEST_F(ActivityWindow, APickersNewOnAnEmptyListLooksForNoNumber)
{
    qe::test::execute(QStringLiteral("delete from T_SModule where F_ModuleName = '客户主数据'"));
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Xap002', '客户主数据', 'FrmAOclg')"));
    open();
    fillNew();
    qe::test::execute(QStringLiteral("delete from T_BCustom"));
    QPointer picker = pickFrom(QStringLiteral("客户主数据"));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->list().maxRows(), 0);
    const qsizetype before = subWindows().size();
    picker->findChild<QPushButton *>(QStringLiteral("CmdXj"))->click();
    QApplication::processEvents();
    ASSERT_EQ(subWindows().size(), before + 1);
    auto *opened = qobject_cast<FrmAOclg *>(subWindows().last()->widget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->findBox().text(), QString());
}

} // namespace

namespace {

// A time box takes a time, a date or a date and time as the clerk types them and gives it back
// as the workstation writes it: a time with its seconds, a date in its short form with its
// time unless that is midnight; anything else empties it.
TEST_F(ActivityWindow, ATimeBoxShowsWhatWasTypedAsTheWorkstationWritesIt)
{
    open();
    click(toolbar::Command::Add);
    QLineEdit &time = window->box("endtime");
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QString day = workstation.toString(QDate(2024, 3, 5), QLocale::ShortFormat);
        const std::pair<QString, QString> cases[] = {
            {u"8:3"_qs, u"08:03:00"_qs},
            {u"23:59:59"_qs, u"23:59:59"_qs},
            {u"00:00:00"_qs, u"00:00:00"_qs},
            {u"2024-03-05 10:30"_qs, day + u" 10:30:00"_qs},
            {u"2024/3/5 7:05:09"_qs, day + u" 07:05:09"_qs},
            {u"2024-03-05"_qs, day},
            {u"2024-03-05 0:00"_qs, day},
            {day, day},
            {u"abc"_qs, QString()},
            {u"25:00"_qs, QString()},
            {u"8"_qs, QString()}};
        for (const auto &[typed, shown] : cases) {
            time.setFocus(Qt::TabFocusReason);
            time.setText(typed);
            qe::test::leave(time);
            EXPECT_EQ(time.text(), shown) << typed.toStdString();
        }
    });
    // Stored as shown, the moment shows as its time of day when the activity is found again.
    const QString day = QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat);
    time.setText(day + u" 10:30:00"_qs);
    window->box<QPlainTextEdit>("notes").setPlainText(QStringLiteral("拜访"));
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select f_endtime from t_oclg")), day + u" 10:30:00"_qs);
    find(window->clgcode().text());
    EXPECT_EQ(time.text(), QStringLiteral("10:30:00"));
}

// A time half typed when the clerk switches to another window stays as typed: it is read and
// rewritten once the focus moves on within the activity window.
TEST_F(ActivityWindow, ATimeBoxIsReadWhenLeftForTheNextBoxNotForAnotherWindow)
{
    open();
    click(toolbar::Command::Add);
    QLineEdit &time = window->box("begintime");
    time.setFocus(Qt::TabFocusReason);
    time.clear();
    QTest::keyClicks(&time, QStringLiteral("8:3"));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
    EXPECT_EQ(time.text(), QStringLiteral("8:3"));
    qe::test::leave(time);
    EXPECT_EQ(time.text(), QStringLiteral("08:03:00"));
}

// The notified users of an activity found that cannot be read say why; the activity is shown
// and the find panel closes all the same.
TEST_F(ActivityWindow, NotifiedUsersThatCannotBeReadAtAFindLeaveTheActivityShown)
{
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_notes) values (3, 'c')"));
    open();
    click(Command::Query);
    ASSERT_TRUE(window->findPanel().isVisible());
    messages.clear();
    qe::test::execute(QStringLiteral("rename table t_clg1 to t_clg1_away"));
    find(QStringLiteral("3"));
    qe::test::execute(QStringLiteral("rename table t_clg1_away to t_clg1"));
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(window->clgcode().text(), QStringLiteral("3"));
    EXPECT_FALSE(window->findPanel().isVisible());
}

} // namespace
