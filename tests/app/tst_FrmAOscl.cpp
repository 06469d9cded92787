#include "app/capture/CaptureWindows.h"
#include "app/capture/frmABCCreate.h"
#include "app/engineering/EngWindows.h"
#include "app/frame/AttachmentList.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/FrmAFindoslt.h"
#include "app/suite/FrmAOslt.h"
#include "app/suite/SuiteWindows.h"
#include "app/suite/crm/ActivityList.h"
#include "app/suite/crm/CallLog.h"
#include "app/suite/crm/CrmWindows.h"
#include "app/suite/crm/ExpenseClaim.h"
#include "app/suite/crm/FrmAOclg.h"
#include "app/suite/crm/FrmAOscl.h"
#include "app/suite/crm/FrmAQueryNo.h"
#include "app/suite/crm/LineList.h"
#include "app/suite/crm/SparePartList.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <algorithm>

#include <gtest/gtest.h>

using crmapp::FrmAOscl;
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

QString stored(const char *table, const char *columns)
{
    return scalarText(QStringLiteral("select group_concat(concat_ws('|', %1) order by 1 "
                                     "separator ' ') from %2")
                          .arg(QLatin1StringView(columns), QLatin1StringView(table)));
}

// The service call window opened from the navigator by the administrator, over a customer
// and an item.
class ServiceCallWindow : public qe::test::WindowTest<FrmAOscl> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        crmapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        qe::test::clearTables({"t_oscl", "t_scl1", "t_scl4", "t_scllc", "t_sclhf", "t_oclg",
                               "t_atc1", "T_BCustom", "T_EItem"});
        qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, "
                                         "F_Linkman_1st, F_tel) values ('K1', '客户一', '王五', "
                                         "'123')"));
        qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) "
                                         "values ('M1', '显示器', '屏')"));
        // The customer's contract for everything he has covers his calls.
        qe::test::clearTables({"t_octr", "t_ctr1"});
        qe::test::execute(QStringLiteral("insert into t_octr (f_contractid, F_cstmrcode, "
                                         "f_cntrctype, f_startdate, f_enddate, f_responseu, "
                                         "f_responsev, f_responsunt, f_responsval) values "
                                         "(1, 'K1', '客户', curdate() - interval 1 year, "
                                         "curdate() + interval 1 year, '天', 1, '天', 3)"));
    }
    // A new call with one line, saved while its lines cannot be written.
    void saveWithALineThatCannotBeWritten()
    {
        open();
        fillNew();
        window->equipment().addButton().click();
        window->equipment().grid().setText(1, 1, QStringLiteral("销售订单"));
        qe::test::execute(QStringLiteral("rename table t_scl4 to t_scl4_away"));
        click(Command::Save);
        qe::test::execute(QStringLiteral("rename table t_scl4_away to t_scl4"));
    }
    // A new call of the customer, as the service desk types it.
    void fillNew()
    {
        click(Command::Add);
        window->box("cstmrcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cstmrcode"));
        window->box("itemcode").setText(QStringLiteral("M1"));
        qe::test::leave(window->box("itemcode"));
        window->box<QPlainTextEdit>("subject").setPlainText(QStringLiteral("屏幕不亮"));
    }
    void find(const QString &number)
    {
        window->findBox().setText(number);
        window->Command1Click();
    }
    void seedCall(int number, const char *status, const char *closed = nullptr)
    {
        qe::test::execute(QStringLiteral("insert into t_oscl (f_callid, f_cstmrcode, f_subject, "
                                         "f_status, f_closedate) values (%1, 'K1', '旧', '%2', %3)")
                              .arg(number)
                              .arg(QString::fromUtf8(status),
                                   closed ? QStringLiteral("'%1'").arg(QLatin1StringView(closed))
                                          : QStringLiteral("null")));
    }
    // Call 5, open, with no expense claim yet and the given currencies stored.
    void seedCallWithCurrencies(const char *currencies)
    {
        qe::test::clearTables({"t_ojwo", "t_jwo1", "T_SCurrency"});
        qe::test::execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, "
                                         "F_CurrencyExchangeRate, F_CurrencyWhetherNational) "
                                         "values %1")
                              .arg(QString::fromUtf8(currencies)));
        seedCall(5, "未清");
    }
    // The expense claim of call 5, without lines.
    static void storeClaimOfCall5()
    {
        qe::test::execute(QStringLiteral("insert into t_ojwo (F_TransId, F_Number, F_TransType, "
                                         "F_BaseRef) values (1, 20261218001, 'oscl', 5)"));
    }

    // Call 5 found and modified, its expense claim given one travel line of the amount typed.
    qe::widgets::Grid &modifyWithOneClaimLine(const QString &amount)
    {
        find(QStringLiteral("5"));
        click(Command::Update);
        auto &claim = window->expenses();
        auto &g = claim.grid();
        claim.addButton().click();
        g.setText(1, 1, QStringLiteral("差旅"));
        qe::test::typeIntoCell(g, 1, 2, amount);
        g.setText(1, 5, QStringLiteral("出差"));
        return g;
    }

    // Saves a new claim of call 5 while another workstation, inside its transaction, has read
    // the highest numbers with the reads given and stores the day's first claim once this
    // save waits on it.
    void claimNumberedWhileAnotherReads(const std::vector<const char *> &reads);
};

TEST_F(ServiceCallWindow, ANewCallIsSavedWithItsFirstProcessRecordAndShownAgain)
{
    open();
    fillNew();
    EXPECT_EQ(window->box<QComboBox>("status").currentText(), QStringLiteral("未清"));
    EXPECT_EQ(window->box<QComboBox>("priority").currentText(), QStringLiteral("低"));
    EXPECT_EQ(window->box("cstmrname").text() + window->box("tel").text(),
              QStringLiteral("客户一123"));
    EXPECT_EQ(window->box<QComboBox>("itemgroup").currentText(), QStringLiteral("屏"));
    auto &equipment = window->equipment();
    equipment.addButton().click();
    equipment.grid().setText(1, 1, QStringLiteral("销售订单"));
    for (const QString &typed : {QStringLiteral("数"), QStringLiteral("nan")}) {
        messages.clear();
        qe::test::typeIntoCell(equipment.grid(), 1, 8, typed);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请输入数字")}) << typed.toStdString();
        EXPECT_EQ(equipment.grid().text(1, 8), QString()) << typed.toStdString();
    }
    equipment.grid().setText(1, 8, QStringLiteral("2"));
    messages.clear();

    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->callid().text(), QStringLiteral("1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored("t_oscl", "f_callid, f_cstmrcode, f_cstmrname, f_itemname, f_status, "
                               "f_priority, f_createdby, ifnull(f_closedate, '-'), "
                               "f_contractid, date(f_respbydate) = curdate() + interval 1 day"),
              QStringLiteral("1|K1|客户一|显示器|未清|低|admin|-|1|1"));
    EXPECT_EQ(stored("t_scl4", "f_callid, f_line, f_objtype, f_qty"),
              QStringLiteral("1|1|销售订单|2"));
    EXPECT_EQ(stored("t_scllc", "f_callid, f_line, f_userid, f_servertype"),
              QStringLiteral("1|1|admin|新增"));

    click(Command::Add);
    click(Command::Null);
    find(QStringLiteral(" 1 "));
    EXPECT_EQ(window->box("cstmrname").text(), QStringLiteral("客户一"));
    EXPECT_EQ(equipment.grid().maxRows(), 1);
    EXPECT_EQ(window->processRecords().grid().text(1, 4), QStringLiteral("新增"));
}

TEST_F(ServiceCallWindow, SaveRefusesACallWithoutCustomerOrSubject)
{
    open();
    struct Case {
        const char *what;
        std::function<void()> spoil;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"customer of blanks", [&] { window->box("cstmrcode").setText(QStringLiteral("  ")); },
         "客户不能为空，请填写"},
        {"no subject", [&] { window->box<QPlainTextEdit>("subject").clear(); },
         "主题不能为空，请填写"},
    };
    for (const Case &c : cases) {
        fillNew();
        messages.clear();
        c.spoil();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.what;
        EXPECT_EQ(stored("t_oscl", "f_callid"), QString()) << c.what;
        click(Command::Null);
    }
}

TEST_F(ServiceCallWindow, AClosedOrFollowedUpCallIsNeitherModifiedNorDeleted)
{
    seedCall(1, "已清", "2026-01-05");
    seedCall(2, "未决");
    seedCall(3, "未清");
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_parenttype, f_parentid) "
                                     "values (9, '服务呼叫', 3)"));
    open();
    struct Case {
        const char *number;
        Command command;
        const char *message;
    };
    for (const Case &c : {Case{"1", Command::Update, "单据已经完成，不能修改"},
                          Case{"1", Command::Delete, "单据已经处理或者结算，不能删除"},
                          Case{"2", Command::Delete, "单据已经处理或者结算，不能删除"},
                          Case{"3", Command::Delete,
                               "你的服务单已经有后续业务发生，删除会造成数据不一致，禁止删除"}}) {
        find(QString::fromLatin1(c.number));
        messages.clear();
        click(c.command);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.number;
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.number;
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_oscl")), QStringLiteral("3"));
}

// What another workstation files under the shown call, or changes in it, after the call was
// shown keeps the call: the delete decides on the call and its follow-ups as stored.
TEST_F(ServiceCallWindow, ADeleteDecidesOnTheCallAndItsFollowUpsAsStored)
{
    const QString followed =
        QStringLiteral("你的服务单已经有后续业务发生，删除会造成数据不一致，禁止删除");
    const QString dealtWith = QStringLiteral("单据已经处理或者结算，不能删除");
    const struct {
        QStringList meanwhile;
        QString message;
    } cases[] = {
        {{QStringLiteral("insert into t_oclg (f_clgcode, f_parenttype, f_parentid) values "
                         "(9, '服务呼叫', 5)")},
         followed},
        {{QStringLiteral("insert into t_oign (F_DocNo, F_PartNo) values (20261218001, 'FWHJ5')")},
         followed},
        {{QStringLiteral("insert into t_oige (F_DocNo, F_PartNo) values (20261218001, 'FWHJ5')")},
         followed},
        {{QStringLiteral("insert into t_ojwo (F_TransId, F_Number, F_TransType, F_BaseRef) "
                         "values (1, 20261218001, 'oscl', 5)"),
          QStringLiteral("insert into t_jwo1 (F_TransId, F_No) values (1, '1')")},
         followed},
        {{QStringLiteral("update t_oscl set f_status = '未决' where f_callid = 5")}, dealtWith},
        {{QStringLiteral("update t_oscl set f_closedate = '2026-01-05' where f_callid = 5")},
         dealtWith},
    };
    open();
    for (const auto &c : cases) {
        qe::test::clearTables({"t_oscl", "t_oclg", "t_oign", "t_oige", "t_ojwo", "t_jwo1"});
        seedCall(5, "未清");
        find(QStringLiteral("5"));
        qe::test::OtherWorkstation other;
        for (const QString &statement : c.meanwhile)
            ASSERT_TRUE(other.run(statement)) << statement.toStdString();
        messages.clear();
        click(Command::Delete);
        EXPECT_EQ(messages.texts(),
                  (QStringList{QStringLiteral("您确实需要删除5的记录吗？"), c.message}))
            << c.meanwhile.first().toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_oscl")), QStringLiteral("1"))
            << c.meanwhile.first().toStdString();
        EXPECT_EQ(window->callid().text(), QStringLiteral("5"))
            << c.meanwhile.first().toStdString();
    }
}

// A receipt another workstation is filing under the call while the delete runs: the delete
// waits for it and then keeps the call.
TEST_F(ServiceCallWindow, ADeleteWaitsForAReceiptBeingFiledUnderTheCall)
{
    qe::test::clearTables({"t_oign", "t_ign1"});
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    messages.clear();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into t_oign (F_DocNo, F_PartNo) values (20261218001, 'FWHJ5')")},
        [&] { click(Command::Delete); });
    EXPECT_EQ(messages.texts().value(1),
              QStringLiteral("你的服务单已经有后续业务发生，删除会造成数据不一致，禁止删除"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_oscl")), QStringLiteral("1"));
}

// Removing a stored attachment of a call asks first, with no icon under the program's own
// title; answered with Cancel, the attachment stays.
TEST_F(ServiceCallWindow, AStoredAttachmentGoesOnlyAfterTheProgramsQuestion)
{
    seedCall(5, "未清");
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, "
                                     "F_FileName) values ('oscl', 5, 1, '照片.jpg')"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &list = window->attachments();
    ASSERT_EQ(list.grid().maxRows(), 1);
    list.grid().setActiveCell(1, 1);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Cancel);
    list.removeButton().click();
    ASSERT_EQ(messages.messages().size(), 1);
    const qe::ui::Message &asked = messages.messages().first();
    EXPECT_EQ(asked.text, QStringLiteral("您确实需要删除照片.jpg的记录吗？"));
    EXPECT_EQ(asked.title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(asked.icon, qe::ui::Icon::None);
    EXPECT_EQ(asked.buttons, qe::ui::Buttons::OkCancel);
    EXPECT_EQ(list.grid().maxRows(), 1);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_atc1")), QStringLiteral("1"));
}

TEST_F(ServiceCallWindow, ChoosingClosedDatesTheCall)
{
    const qe::test::ServerClockAt server;
    seedCall(4, "未清");
    open();
    find(QStringLiteral("4"));
    click(Command::Update);
    auto &status = window->box<QComboBox>("status");
    status.setCurrentIndex(status.findText(QStringLiteral("已清")));
    Q_EMIT status.activated(status.currentIndex());
    EXPECT_EQ(window->box("closedate").text(), QStringLiteral("2019-03-05"));
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select date(f_closedate) from t_oscl")),
              QStringLiteral("2019-03-05"));
}

// Add proposes the server's day as the creation date and leaves the product expiry as the call
// shown before had it, until a serial sets it; a cancelled add keeps it too.
TEST_F(ServiceCallWindow, AddDatesTheCallAndKeepsTheShownExpiry)
{
    const qe::test::ServerClockAt server;
    seedCall(6, "未清");
    qe::test::execute(
        QStringLiteral("update t_oscl set f_expdate = '2031-07-15' where f_callid = 6"));
    open();
    find(QStringLiteral("6"));
    auto &expiry = window->box<qe::widgets::DateEdit>("ExpDate");
    ASSERT_EQ(expiry.value().toDate(), QDate(2031, 7, 15));
    for (const Command command : {Command::Add, Command::Null}) {
        click(command);
        EXPECT_EQ(expiry.value().toDate(), QDate(2031, 7, 15)) << int(command);
    }
    click(Command::Add);
    EXPECT_EQ(window->box<qe::widgets::DateEdit>("createdate").value().toDate(), server.date());
}

// The call and its lines are one save, and one delete.
TEST_F(ServiceCallWindow, SaveAndDeleteAreWholeOrAbsent)
{
    saveWithALineThatCannotBeWritten();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from t_oscl) + "
                                        "(select count(*) from t_scllc)")),
              QStringLiteral("0"));

    messages.clear();
    click(Command::Save);
    ASSERT_EQ(window->callid().text(), QStringLiteral("1"));
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('oscl', 1, 1)"));
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除1的记录吗？")});
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat((select count(*) from t_oscl), (select count(*) from t_scl4), "
                  "(select count(*) from t_scllc), (select count(*) from t_atc1))")),
              QStringLiteral("0000"));
}

// A new call whose save failed has no number: its log, spare-part and activity buttons refuse
// as before the first save, and the next new call is stored with only its own first record.
TEST_F(ServiceCallWindow, AFailedAddLeavesNoNumberForTheCallsLines)
{
    saveWithALineThatCannotBeWritten();
    ASSERT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->callid().text(), QString());
    struct Case {
        QPushButton *button;
        const char *said;
    };
    const Case cases[] = {
        {&window->processRecords().addButton(), "服务编码为空或者单据已经结案"},
        {&window->returnVisits().addButton(), "服务编码为空或者单据已经结案"},
        {window->findChild<QPushButton *>(QStringLiteral("cmdInAdd")),
         "服务编码为空或者单据已经结案"},
        {&window->activities().addButton(), "服务编号不存在，请保存后再添加"},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.button, nullptr);
        SCOPED_TRACE(c.button->objectName().toStdString());
        messages.clear();
        c.button->setEnabled(true);
        c.button->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.said)});
    }
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from t_scllc) + "
                                        "(select count(*) from t_sclhf) + "
                                        "(select count(*) from t_oclg)")),
              QStringLiteral("0"));
    click(Command::Null);
    messages.clear();
    fillNew();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->callid().text(), QStringLiteral("1"));
    EXPECT_EQ(stored("t_scllc", "f_callid, f_line"), QStringLiteral("1|1"));
}

// An entry added to a log takes the line after the highest stored, also one another
// workstation stored meanwhile, and a change of it rewrites only its own entry.
TEST_F(ServiceCallWindow, ALogEntryNeverWritesOverOneStoredElsewhereMeanwhile)
{
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    struct Case {
        crmapp::CallLog *log;
        const char *table;
        int col;
        const char *stored; // line, user, remark
    };
    const Case cases[] = {{&window->returnVisits(), "t_sclhf", 6, "1|U2|别处 2|admin|"},
                          {&window->processRecords(), "t_scllc", 7, "1|U2|别处 2|admin|满意"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QLatin1StringView(c.table);
        qe::test::execute(QStringLiteral("insert into %1 (f_callid, f_line, f_userid, f_remark) "
                                         "values (5, 1, 'U2', '别处')")
                              .arg(table));
        messages.clear();
        c.log->addButton().click();
        EXPECT_EQ(messages.texts(), QStringList());
        ASSERT_EQ(c.log->grid().maxRows(), 1);
        qe::test::typeIntoCell(c.log->grid(), 1, c.col, QStringLiteral("满意"));
        EXPECT_EQ(stored(c.table, "f_line, f_userid, f_remark"), QString::fromUtf8(c.stored));
    }
}

// A modify that finds its call deleted by another workstation writes nothing, and the next
// new call of the window is stored with its lines and its first process record.
TEST_F(ServiceCallWindow, AfterAModifyOfADeletedCallTheNextIsStoredWithItsLines)
{
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from t_oscl"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新的记录不存在，更新失败")});
    fillNew();
    window->equipment().addButton().click();
    window->equipment().grid().setText(1, 1, QStringLiteral("销售订单"));
    click(Command::Save);
    const QString id = window->callid().text();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_scl4 where "
                                        "f_callid = %1), (select count(*) from t_scllc where "
                                        "f_callid = %1))")
                             .arg(id)),
              QStringLiteral("11"));
}

// A call another workstation deletes while the save looks for it: the save waits for the
// delete and finds no call, so it files no process record under the number no call has.
TEST_F(ServiceCallWindow, ACallDeletedWhileTheSaveLooksForItKeepsNothingOfTheSave)
{
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    const qint64 ours = qe::test::threadConnectionId();
    std::promise<void> deleting;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(QStringLiteral("delete from t_oscl where f_callid = 5")));
        deleting.set_value();
        // The save's look-up or its update of the call waits on the deleted row.
        EXPECT_TRUE(w.waitUntilRunning(ours, QStringLiteral("info like 'update t_oscl%' or "
                                                            "info like 'select 1 from t_oscl%'")));
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    deleting.get_future().wait();
    click(Command::Save);
    other.join();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新的记录不存在，更新失败")});
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_oscl), "
                                        "(select count(*) from t_scllc))")),
              QStringLiteral("00"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(ServiceCallWindow, ReturnVisitsAreStoredAsTheyAreMade)
{
    open();
    fillNew();
    auto &visits = window->returnVisits();
    visits.addButton().click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("服务编码为空或者单据已经结案")});
    EXPECT_EQ(visits.grid().maxRows(), 0);
    click(Command::Save);
    click(Command::Update);
    visits.addButton().click();
    qe::test::typeIntoCell(visits.grid(), 1, 6, QStringLiteral("满意"));
    EXPECT_EQ(stored("t_sclhf", "f_callid, f_line, f_userid, f_hfmyd"),
              QStringLiteral("1|1|admin|满意"));
    click(Command::Null);
    EXPECT_EQ(visits.grid().maxRows(), 1) << "cancelling the call keeps the visit";
    // Modify makes only the attachments, linked documents and expenses take typing; a log
    // takes it only from an entry added to it.
    click(Command::Update);
    using Mode = qe::widgets::Grid::OperationMode;
    for (const qe::widgets::Grid *grid :
         {&visits.grid(), &window->processRecords().grid(), &window->equipment().grid(),
          &window->expenses().grid(), &window->solutions().grid()})
        EXPECT_EQ(grid->operationMode(), grid == &visits.grid() ||
                                                 grid == &window->processRecords().grid() ||
                                                 grid == &window->solutions().grid()
                                             ? Mode::ExtendedSelection
                                             : Mode::Normal)
            << grid->objectName().toStdString();
}

// The receipt and issue lists take typing while a call is added, never while it is modified or
// viewed, and nothing typed there is stored.
TEST_F(ServiceCallWindow, SparePartListsTakeTypingOnlyWhileACallIsAdded)
{
    using Mode = qe::widgets::Grid::OperationMode;
    open();
    const auto modes = [&] {
        QList<Mode> modes;
        for (const crmapp::SparePartList *list : {&window->receipts(), &window->issues()}) {
            modes.append(list->grid().operationMode());
            EXPECT_FALSE(list->grid().column(1).locked);
        }
        return modes;
    };
    EXPECT_EQ(modes(), QList<Mode>(2, Mode::ExtendedSelection));
    fillNew();
    EXPECT_EQ(modes(), QList<Mode>(2, Mode::Normal));
    click(Command::Save);
    EXPECT_EQ(modes(), QList<Mode>(2, Mode::ExtendedSelection));
    click(Command::Update);
    EXPECT_EQ(modes(), QList<Mode>(2, Mode::ExtendedSelection));
}

// A change in a visit or process record whose entry went meanwhile stores nothing and says so.
TEST_F(ServiceCallWindow, AChangedLogRowWithoutItsEntryIsRefused)
{
    open();
    fillNew();
    click(Command::Save);
    click(Command::Update);
    struct Case {
        crmapp::CallLog *log;
        const char *table;
        int col;
    };
    const Case cases[] = {{&window->returnVisits(), "t_sclhf", 6},
                          {&window->processRecords(), "t_scllc", 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        c.log->addButton().click();
        const int row = c.log->grid().maxRows();
        ASSERT_GE(row, 1) << qPrintable(messages.texts().join(u'|'));
        qe::test::execute(QStringLiteral("delete from %1 where f_line = %2")
                              .arg(QLatin1StringView(c.table))
                              .arg(row));
        messages.clear();
        qe::test::typeIntoCell(c.log->grid(), row, c.col, QStringLiteral("满意"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该行记录不存在，修改没有保存")});
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1 where f_line = %2")
                                 .arg(QLatin1StringView(c.table))
                                 .arg(row)),
                  QStringLiteral("0"));
    }
}

// An entry added to a stored call's log takes the next line, is stored at once with its
// later columns empty, and leaves only itself open; a closed call takes none.
TEST_F(ServiceCallWindow, AnEntryAddedToAStoredLogTakesTheNextLineAndLocksTheEarlierOnes)
{
    seedCall(5, "未清");
    for (const char *table : {"t_scllc", "t_sclhf"})
        qe::test::execute(QStringLiteral("insert into %1 (f_callid, f_line, f_remark) values "
                                         "(5, 3, '三'), (5, 1, '一'), (5, 2, '二')")
                              .arg(QLatin1StringView(table)));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    struct Case {
        crmapp::CallLog *log;
        const char *table;
        const char *later; // the columns after the stamp, as stored
        int typedCol;
        const char *typed;
        const char *typedStored;
    };
    const Case cases[] = {
        {&window->processRecords(), "t_scllc", "f_servertype, f_docnum, f_qtyormony, f_remark", 6,
         "12.5abc", "||12.5|"},
        {&window->returnVisits(), "t_sclhf", "f_hftype, f_hfitem, f_hfmyd, f_custremark, f_remark",
         6, "很不满意", "||很不满意||"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        auto &g = c.log->grid();
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.text(1, g.maxCols()) + g.text(2, g.maxCols()) + g.text(3, g.maxCols()),
                  QStringLiteral("一二三"))
            << "shown by line";
        for (int pass = 1; pass <= 2; ++pass)
            c.log->addButton().click();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        ASSERT_EQ(g.maxRows(), 5);
        for (int row = 1; row <= 4; ++row)
            EXPECT_TRUE(g.isCellLocked(row, 4)) << "row " << row;
        EXPECT_FALSE(g.isCellLocked(5, 4));
        const QString line4 = QStringLiteral("select concat_ws('|', %1) from %2 where f_callid = 5 "
                                             "and f_line = %3")
                                  .arg(QLatin1StringView(c.later), QLatin1StringView(c.table));
        EXPECT_EQ(scalarText(line4.arg(4)),
                  c.log == &window->processRecords() ? QStringLiteral("||0|")
                                                     : QStringLiteral("||||"));
        qe::test::typeIntoCell(g, 5, c.typedCol, QString::fromUtf8(c.typed));
        EXPECT_EQ(scalarText(line4.arg(5)), QString::fromUtf8(c.typedStored));
    }
    auto &status = window->box<QComboBox>("status");
    status.setCurrentIndex(status.findText(QStringLiteral("已清")));
    for (const Case &c : cases) {
        messages.clear();
        c.log->addButton().click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("服务编码为空或者单据已经结案")});
        EXPECT_EQ(c.log->grid().maxRows(), 5);
    }
}

TEST_F(ServiceCallWindow, ANewActivityOfTheCallStampsItsResponse)
{
    open();
    fillNew();
    window->activities().addButton().click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("服务编号不存在，请保存后再添加")});
    click(Command::Save);
    click(Command::Update);
    window->activities().addButton().click();
    auto *activity = qobject_cast<crmapp::FrmAOclg *>(subWindows().last()->widget());
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->box("parenttype").text() + activity->box("parentid").text() +
                  activity->box("cardcode").text(),
              QStringLiteral("服务呼叫1K1"));
    EXPECT_FALSE(window->box("respondate").text().isEmpty());
}

// The new activity's user in charge and owner are the entries the call's creator and owner
// name, looked up as list entries are: blanks around an entry aside, blanks around the name
// counting, so a creator or owner whose stored id ends in a blank selects nobody in that list
// while the other list takes its user.
TEST_F(ServiceCallWindow, ANewActivityTakesTheCallsUsersAsTheirListEntries)
{
    qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User) values ('U7 ', 'qi')"));
    open();
    fillNew();
    click(Command::Save);
    const struct {
        const char *callList, *activityList;         // the call's user given "U7 "
        const char *otherCallList, *otherActivityList; // the call's other user, kept
    } cases[] = {{"owner", "ownercode", "createdby", "attenduser"},
                 {"createdby", "attenduser", "owner", "ownercode"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.callList);
        click(Command::Update);
        auto &unlisted = window->box<QComboBox>(c.callList);
        const int was = unlisted.currentIndex();
        unlisted.setCurrentIndex(unlisted.findText(QStringLiteral("U7 ")));
        ASSERT_EQ(unlisted.currentText(), QStringLiteral("U7 "));
        const QString other = window->box<QComboBox>(c.otherCallList).currentText();
        ASSERT_FALSE(other.isEmpty());
        window->activities().addButton().click();
        auto *activity = qobject_cast<crmapp::FrmAOclg *>(subWindows().last()->widget());
        ASSERT_NE(activity, nullptr);
        EXPECT_EQ(activity->box<QComboBox>(c.activityList).currentIndex(), -1);
        EXPECT_EQ(activity->box<QComboBox>(c.activityList).currentText(), QString());
        EXPECT_EQ(activity->box<QComboBox>(c.otherActivityList).currentText(), other);
        unlisted.setCurrentIndex(was);
        click(Command::Null);
    }
}

TEST_F(ServiceCallWindow, SolutionLinesAreReplacedBySaveAndOpenTheirSolution)
{
    suiteapp::registerWindows(shell::WindowRegistry::instance());
    qe::test::clearTables({"t_oslt"});
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values "
                                     "(7, '换电源'), (8, '重装')"));
    seedCall(5, "未清");
    qe::test::execute(QStringLiteral("insert into t_scl1 (f_callid, f_line, f_sltcode, f_subject) "
                                     "values (5, 1, 7, '换电源'), (5, 2, 8, '重装')"));
    open();
    find(QStringLiteral("5"));
    auto &g = window->solutions().grid();
    ASSERT_EQ(g.maxRows(), 2);
    click(Command::Update);
    g.setActiveCell(1, 1);
    window->solutions().deleteButton().click();
    EXPECT_TRUE(messages.messages().isEmpty()) << "removed unasked";
    click(Command::Save);
    EXPECT_EQ(stored("t_scl1", "f_callid, f_line, f_sltcode, f_subject"),
              QStringLiteral("5|1|8|重装"));

    Q_EMIT g.cellDoubleClicked(2, 1);
    auto *solution = qobject_cast<suiteapp::FrmAOslt *>(subWindows().last()->widget());
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->sltcode().text(), QStringLiteral("8"));
}

TEST_F(ServiceCallWindow, SuggestedSolutionsComeFromTheFinderEvenWhenListedAlready)
{
    suiteapp::registerWindows(shell::WindowRegistry::instance());
    qe::test::clearTables({"t_oslt"});
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject, f_statusnum) "
                                     "values (7, '换电源', '公布')"));
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto *suggest = window->findChild<QPushButton *>(QStringLiteral("Command4"));
    ASSERT_NE(suggest, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        window->box("resolondate").clear();
        suggest->click();
        EXPECT_FALSE(window->box("resolondate").text().isEmpty()) << "resolution time stamped";
        auto *finder = qobject_cast<suiteapp::FrmAFindoslt *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAFindoslt")));
        ASSERT_NE(finder, nullptr);
        finder->Command4_Click();
        ASSERT_EQ(finder->grid().maxRows(), 1);
        finder->grid().setText(1, 1, QStringLiteral("1"));
        finder->Command1_Click();
    }
    EXPECT_EQ(window->solutions().grid().maxRows(), 2);
    click(Command::Save);
    EXPECT_EQ(stored("t_scl1", "f_line, f_sltcode, f_subject, f_statusnum"),
              QStringLiteral("1|7|换电源|公布 2|7|换电源|公布"));
}

// "建议" brings the finder to the call's left edge; its top stays where it stood, as far as
// the working area lets it show whole.
TEST_F(ServiceCallWindow, TheFinderComesToTheCallsLeftEdgeAndKeepsItsTop)
{
    suiteapp::registerWindows(shell::WindowRegistry::instance());
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto *call = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(call, nullptr);
    auto *suggest = window->findChild<QPushButton *>(QStringLiteral("Command4"));
    suggest->click();
    QWidget *finder = shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAFindoslt"));
    ASSERT_NE(finder, nullptr);
    auto *holder = qobject_cast<QMdiSubWindow *>(finder->parentWidget());
    ASSERT_NE(holder, nullptr);
    holder->move(300, 150);
    call->move(120, 40);
    suggest->click();
    EXPECT_EQ(holder->pos(), QPoint(120, 150));
    EXPECT_TRUE(holder->isVisible());
    // One that stood with its foot below the working area is raised until it shows whole.
    const int room = holder->mdiArea()->viewport()->height();
    holder->move(300, room);
    suggest->click();
    EXPECT_EQ(holder->pos(), QPoint(120, std::max(0, room - holder->height())));
    click(Command::Null);
}

// A call opened beside the shared one (from a report list, a card) takes the solutions it
// asked for; the shared call takes none of them.
TEST_F(ServiceCallWindow, SuggestedSolutionsGoToTheCallThatAskedForThem)
{
    suiteapp::registerWindows(shell::WindowRegistry::instance());
    qe::test::clearTables({"t_oslt"});
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject, f_statusnum) "
                                     "values (7, '换电源', '公布')"));
    seedCall(5, "未清");
    seedCall(6, "未清");
    open();
    find(QStringLiteral("5"));
    std::unique_ptr<FrmAOscl> other(qobject_cast<FrmAOscl *>(
        shell::WindowRegistry::instance().newWindow(QStringLiteral("FrmAOscl"))));
    ASSERT_NE(other, nullptr);
    other->findBox().setText(QStringLiteral("6"));
    other->Command1Click();
    qe::test::clickCommand(other->bar(), Command::Update);
    other->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
    auto *finder = qobject_cast<suiteapp::FrmAFindoslt *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAFindoslt")));
    ASSERT_NE(finder, nullptr);
    finder->Command4_Click();
    ASSERT_EQ(finder->grid().maxRows(), 1);
    finder->grid().setText(1, 1, QStringLiteral("1"));
    finder->Command1_Click();
    EXPECT_EQ(other->solutions().grid().maxRows(), 1);
    EXPECT_EQ(window->solutions().grid().maxRows(), 0);
    qe::test::clickCommand(other->bar(), Command::Null);
}

TEST_F(ServiceCallWindow, ASerialCreatedForTheCustomerFillsTheUnit)
{
    captureapp::registerWindows(shell::WindowRegistry::instance());
    qe::test::clearTables({"t_bcprint"});
    open();
    fillNew();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("cmdCreatbc"));
    ASSERT_NE(button, nullptr);
    window->box("cstmrcode").clear();
    button->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请先输入客户编码")});
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")),
              nullptr);

    messages.clear();
    window->box("cstmrcode").setText(QStringLiteral("K1"));
    button->click();
    auto *create = qobject_cast<captureapp::frmABCCreate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")));
    ASSERT_NE(create, nullptr);
    for (const char *name : {"txtQuantity", "txtBatchnum", "txtCardCode"})
        EXPECT_TRUE(create->box(QString::fromLatin1(name)).isReadOnly()) << name;
    ASSERT_NE(create->findChild<QPushButton *>(QStringLiteral("cmdQueryCard")), nullptr);
    EXPECT_FALSE(create->findChild<QPushButton *>(QStringLiteral("cmdQueryCard"))->isEnabled())
        << "the partner is the call's customer, no other can be picked";
    EXPECT_EQ(create->box(QStringLiteral("txtQuantity")).text(), QStringLiteral("1"));
    EXPECT_EQ(create->box(QStringLiteral("txtCardCode")).text(), QStringLiteral("K1"));
    create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("M1"));
    create->box(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("SN0007"));
    create->actionClicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("产品已经过期，请检查")))
        << "a serial without warranty or expiry dates counts as expired";
    EXPECT_EQ(stored("t_bcprint", "F_IntrSerial, F_CardCode, F_ItemCode"),
              QStringLiteral("SN0007|K1|M1"));
    EXPECT_EQ(window->box("internalsn").text(), QStringLiteral("SN0007"));
    EXPECT_EQ(window->box("itemname").text(), QStringLiteral("显示器"));
}

// The serial window opened for the call locks the batch it holds without emptying it.
TEST_F(ServiceCallWindow, TheSerialWindowKeepsItsBatchLocked)
{
    captureapp::registerWindows(shell::WindowRegistry::instance());
    auto *create = qobject_cast<captureapp::frmABCCreate *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmABCCreate")));
    ASSERT_NE(create, nullptr);
    create->box(QStringLiteral("txtBatchnum")).setText(QStringLiteral("B7"));
    open();
    fillNew();
    window->findChild<QPushButton *>(QStringLiteral("cmdCreatbc"))->click();
    EXPECT_EQ(create->box(QStringLiteral("txtBatchnum")).text(), QStringLiteral("B7"));
    EXPECT_TRUE(create->box(QStringLiteral("txtBatchnum")).isReadOnly());
    create->close();
}

// Receipts and issues name the call in their reference; the call lists their lines and is
// then no longer deleted.
TEST_F(ServiceCallWindow, SparePartsMadeForTheCallAreListedAndKeepIt)
{
    qe::test::clearTables({"t_oign", "t_ign1", "t_oige", "t_ige1", "T_WPlace"});
    seedCall(5, "未清");
    qe::test::execute(QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                                     "('P1', '备件库')"));
    qe::test::execute(QStringLiteral("insert into t_oign (F_DocNo, F_PartNo) values "
                                     "(20261218001, 'FWHJ5'), (20261218002, 'FWHJ55')"));
    qe::test::execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_Qty, "
                                     "F_PlaceId) values (20261218001, 1, 'M1', 2, 'P1'), "
                                     "(20261218002, 1, 'M1', 9, 'P1')"));
    open();
    find(QStringLiteral("5"));
    auto &g = window->receipts().grid();
    ASSERT_EQ(g.maxRows(), 1) << "FWHJ55 belongs to call 55";
    EXPECT_EQ(g.text(1, 1) + u'|' + g.text(1, 3) + u'|' + g.text(1, 6) + u'|' + g.text(1, 7),
              QStringLiteral("M1|显示器|2|备件库"));
    EXPECT_EQ(window->issues().grid().maxRows(), 0);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              QStringList{
                  QStringLiteral("你的服务单已经有后续业务发生，删除会造成数据不一致，禁止删除")});
}

// An issue line shows its own item name before the master's; an item or place the masters
// lack leaves its cells empty and the line listed. A reference with a leading zero names
// another call, and a document without lines adds none.
TEST_F(ServiceCallWindow, SparePartLinesTakeWhatTheMastersKnow)
{
    qe::test::clearTables({"t_oign", "t_ign1", "t_oige", "t_ige1", "T_WPlace"});
    seedCall(5, "未清");
    qe::test::execute(QStringLiteral("update T_EItem set F_ItemDesc = '17寸', F_Unit = '台'"));
    qe::test::execute(QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                                     "('P1', '备件库')"));
    qe::test::execute(QStringLiteral("insert into t_oige (F_DocNo, F_PartNo) values "
                                     "(1, 'FWHJ5'), (2, 'FWHJ5'), (3, 'FWHJ05')"));
    qe::test::execute(QStringLiteral(
        "insert into t_ige1 (F_DocNo, F_No, F_ItemNo, F_ItemName, F_Qty, F_PlaceId) values "
        "(1, 1, 'M1', '', 2, 'P1'), (1, 2, 'M1', '自带名', 1, 'PX'), (1, 3, 'ZZ', '', 3, 'P1'), "
        "(3, 1, 'M1', '', 8, 'P1')"));
    open();
    find(QStringLiteral("5"));
    const auto &g = window->issues().grid();
    QStringList rows;
    for (int row = 1; row <= g.maxRows(); ++row) {
        QStringList cells;
        for (int col = 1; col <= 7; ++col)
            cells.append(g.text(row, col));
        rows.append(cells.join(u'|'));
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("M1||显示器|17寸|台|2|备件库"),
                                 QStringLiteral("M1||自带名|17寸|台|1|"),
                                 QStringLiteral("ZZ|||||3|备件库")}));
}

// The expenses of a call are its expense claim: numbered by the day at the first save, each
// line's local amount the exact product of its amount and rate.
TEST_F(ServiceCallWindow, ExpensesAreSavedAsTheCallsExpenseClaim)
{
    const qe::test::ServerClockAt server;
    seedCallWithCurrencies("('RMB', 1, 1), ('USD', 7.125, 0)");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &claim = window->expenses();
    auto &g = claim.grid();
    claim.addButton().click();
    EXPECT_EQ(g.text(1, 6) + u'|' + g.text(1, 7) + u'|' + g.text(1, 12),
              QStringLiteral("RMB|1|2019-03-05"))
        << "dated by the server's day";
    claim.addButton().click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("费用类别不能为空，请输入完整的记录后才可以新增！")});
    messages.clear();
    g.setText(1, 1, QStringLiteral("差旅"));
    g.setText(1, 5, QStringLiteral("出差"));
    for (const QString &typed : {QStringLiteral("十"), QStringLiteral("nan")}) {
        messages.clear();
        qe::test::typeIntoCell(g, 1, 2, typed);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("必须是数值型")}) << typed.toStdString();
        EXPECT_EQ(g.text(1, 2), QString()) << typed.toStdString();
        // The refused amount keeps the cursor, though Enter ended it.
        EXPECT_EQ(g.activeRow() * 100 + g.activeCol(), 102) << typed.toStdString();
    }
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("100"));
    g.setText(1, 6, QStringLiteral("USD"));
    Q_EMIT g.changed(6, 1);
    EXPECT_EQ(g.text(1, 7) + u'|' + g.text(1, 8), QStringLiteral("7.125|712.5"));
    EXPECT_EQ(claim.total(), QStringLiteral("712.5"));

    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    const QString day = QStringLiteral("20190305");
    EXPECT_EQ(stored("t_ojwo", "F_TransId, F_Number, F_TransType, F_BaseRef, F_Tabler"),
              u"1|"_qs + day + u"001|oscl|5|admin"_qs);
    EXPECT_EQ(stored("t_jwo1", "F_TransId, F_No, F_ContraAct, F_FCDebit, F_Currency, F_Debit"),
              QStringLiteral("1|1|差旅|100|USD|712.5"));

    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("你的服务单已经有后续业务发生，删除会造成数据不一致，禁止删除"));
}

// A currency chosen gives its rate only when it is a stored code exactly, its letters' case
// and blanks counting.
TEST_F(ServiceCallWindow, AnExpenseCurrencyGivesTheRateOfItsExactCode)
{
    seedCallWithCurrencies("('RMB', 1, 1), ('USD', 7.125, 0)");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &claim = window->expenses();
    auto &g = claim.grid();
    claim.addButton().click();
    const struct {
        const char *currency, *rate;
    } cases[] = {{"usd", "1"}, {"USD ", "1"}, {"USD", "7.125"}};
    for (const auto &c : cases) {
        g.setText(1, 7, QStringLiteral("1"));
        g.setText(1, 6, QString::fromLatin1(c.currency));
        Q_EMIT g.changed(6, 1);
        EXPECT_EQ(g.text(1, 7), QString::fromLatin1(c.rate)) << c.currency;
    }
    click(Command::Null);
}

// 删除明细 deletes the stored line the row shows, however many rows went before it; a line added
// since the claim was read goes from the grid only.
TEST_F(ServiceCallWindow, DeletingExpenseLinesTakesTheStoredLineEachRowShows)
{
    qe::test::clearTables({"t_ojwo", "t_jwo1"});
    seedCall(5, "未清");
    storeClaimOfCall5();
    qe::test::execute(QStringLiteral("insert into t_jwo1 (F_TransId, F_No, F_ContraAct, "
                                     "F_FCDebit, F_ShortName, F_Currency, F_Rate) values "
                                     "(1, '1', '差旅', 9, '出差', 'RMB', 1), "
                                     "(1, '2', '餐费', 9, '出差', 'RMB', 1), "
                                     "(1, '3', '住宿', 9, '出差', 'RMB', 1)"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &claim = window->expenses();
    auto &g = claim.grid();
    ASSERT_EQ(g.maxRows(), 3);
    claim.addButton().click();
    ASSERT_EQ(g.maxRows(), 4) << qPrintable(messages.texts().join(u'|'));
    for (int row : {1, 1, 2}) { // 差旅, then 餐费, then the new line
        g.setActiveCell(row, 1);
        claim.deleteButton().click();
    }
    EXPECT_EQ(stored("t_jwo1", "F_No, F_ContraAct"), QStringLiteral("3|住宿"));
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("住宿"));
}

// An expense line the database refuses to delete keeps its row and the total, after the
// database's own words; once the delete goes through the row goes.
TEST_F(ServiceCallWindow, AnExpenseLineTheDatabaseKeepsKeepsItsRow)
{
    qe::test::clearTables({"t_ojwo", "t_jwo1"});
    seedCall(5, "未清");
    storeClaimOfCall5();
    qe::test::execute(QStringLiteral("insert into t_jwo1 (F_TransId, F_No, F_ContraAct, "
                                     "F_FCDebit, F_ShortName, F_Currency, F_Rate) values "
                                     "(1, '1', '差旅', 9, '出差', 'RMB', 1), "
                                     "(1, '2', '餐费', 9, '出差', 'RMB', 1)"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &claim = window->expenses();
    auto &g = claim.grid();
    ASSERT_EQ(g.maxRows(), 2);
    const QString total = claim.total();
    qe::test::execute(QStringLiteral("create trigger refuse_delete before delete on t_jwo1 for "
                                     "each row signal sqlstate '45000' set message_text = "
                                     "'refused'"));
    messages.clear();
    g.setActiveCell(1, 1);
    claim.deleteButton().click();
    qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"))
        << qPrintable(messages.texts().join(u'/'));
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("差旅"));
    EXPECT_EQ(claim.total(), total);

    g.setActiveCell(1, 1);
    claim.deleteButton().click();
    EXPECT_EQ(stored("t_jwo1", "F_No, F_ContraAct"), QStringLiteral("2|餐费"));
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("餐费"));
}

// A save rewrites only the stored expense lines changed since they were read, over what they
// hold (their account stays); a line added after a deleted one takes the number after the
// claim's highest, and counts as stored from that save on.
TEST_F(ServiceCallWindow, ExpenseLinesAreRewrittenOnlyWhenChangedAndKeepTheirAccount)
{
    seedCallWithCurrencies("('RMB', 1, 1)");
    storeClaimOfCall5();
    qe::test::execute(QStringLiteral("insert into t_jwo1 (F_TransId, F_No, F_Account, "
                                     "F_ContraAct, F_FCDebit, F_ShortName, F_Currency, F_Rate) "
                                     "values (1, '1', 'A1', '差旅', 9, '出差', 'RMB', 1), "
                                     "(1, '2', 'A2', '餐费', 9, '出差', 'RMB', 1)"));
    open();
    find(QStringLiteral("5"));
    auto &claim = window->expenses();
    auto &g = claim.grid();
    ASSERT_EQ(g.maxRows(), 2);
    // Written meanwhile by the expense-claim window: an unchanged line keeps it.
    qe::test::execute(QStringLiteral("update t_jwo1 set F_LineMemo = '外' where F_No = '2'"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(stored("t_jwo1", "F_No, F_Account, F_ShortName, F_LineMemo"),
              QStringLiteral("1|A1|出差| 2|A2|出差|外"));

    click(Command::Update);
    qe::test::typeIntoCell(g, 2, 5, QStringLiteral("会议"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("t_jwo1", "F_No, F_Account, F_ShortName"),
              QStringLiteral("1|A1|出差 2|A2|会议"));

    click(Command::Update);
    g.setActiveCell(1, 1);
    claim.deleteButton().click();
    claim.addButton().click();
    g.setText(2, 1, QStringLiteral("住宿"));
    qe::test::typeIntoCell(g, 2, 2, QStringLiteral("30"));
    g.setText(2, 5, QStringLiteral("出差"));
    click(Command::Save);
    click(Command::Update);
    qe::test::typeIntoCell(g, 2, 2, QStringLiteral("40"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("t_jwo1", "F_No, F_Account, F_ContraAct, F_FCDebit"),
              QStringLiteral("2|A2|餐费|9 3||住宿|40"));
}

// A stored expense line without a currency or a rate (as the expense-claim window may leave
// it) holds up the call's save only when the save writes it: untouched it is passed over,
// changed it is refused with its message and the cursor on the cell.
TEST_F(ServiceCallWindow, OnlyTheExpenseLinesASaveWritesMustHoldACurrencyAndARate)
{
    const struct {
        const char *currency, *rate;
        int col;
        const char *message;
    } cases[] = {
        {"", "1", 6, "币别不能为空，请填写！"},
        {"RMB", "0", 7, "汇率不能为空，请填写！"},
    };
    open();
    for (const auto &c : cases) {
        qe::test::clearTables({"t_oscl"});
        seedCallWithCurrencies("('RMB', 1, 1)");
        storeClaimOfCall5();
        qe::test::execute(QStringLiteral("insert into t_jwo1 (F_TransId, F_No, F_ContraAct, "
                                         "F_FCDebit, F_ShortName, F_Currency, F_Rate) values "
                                         "(1, '1', '差旅', 9, '出差', '%1', %2)")
                              .arg(QString::fromUtf8(c.currency), QString::fromUtf8(c.rate)));
        find(QStringLiteral("5"));
        auto &g = window->expenses().grid();
        ASSERT_EQ(g.maxRows(), 1) << c.message;
        messages.clear();
        click(Command::Update);
        window->box<QPlainTextEdit>("subject").setPlainText(QStringLiteral("换屏"));
        click(Command::Save);
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.message;
        EXPECT_EQ(scalarText(QStringLiteral("select f_subject from t_oscl where f_callid = 5")),
                  QStringLiteral("换屏"));

        click(Command::Update);
        qe::test::typeIntoCell(g, 1, 5, QStringLiteral("会议"));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.message;
        EXPECT_EQ(g.activeRow() * 100 + g.activeCol(), 100 + c.col) << c.message;
        EXPECT_EQ(stored("t_jwo1", "F_No, F_ShortName"), QStringLiteral("1|出差"));
        click(Command::Null);
    }
}

// A date cell of an expense line holds a date or nothing: a text that is no date, blanks alone
// included, stops the call's save with the type-mismatch message before anything is written,
// the cursor on the cell and the text as typed; an emptied cell is stored as no date.
TEST_F(ServiceCallWindow, AnExpenseDateThatIsNoDateStopsTheSave)
{
    const qe::test::ServerClockAt server;
    const struct {
        int col;
        const char *typed;
        bool refused;
        const char *dates; // the line's three dates as stored
    } cases[] = {
        {12, "2019-02-30", true, nullptr},
        {13, "明天", true, nullptr},
        {14, "2019-03-06x", true, nullptr},
        {13, "   ", true, nullptr},
        {12, "", false, "1899-12-30|2019-03-05|2019-03-05"},
        {13, "2019/3/7", false, "2019-03-05|2019-03-07|2019-03-05"},
    };
    open();
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        qe::test::clearTables({"t_oscl"});
        seedCallWithCurrencies("('RMB', 1, 1)");
        auto &g = modifyWithOneClaimLine(QStringLiteral("100"));
        if (typed.isEmpty())
            qe::test::emptyCell(g, 1, c.col);
        else
            qe::test::typeIntoCell(g, 1, c.col, typed);
        window->box<QPlainTextEdit>("subject").setPlainText(QStringLiteral("换屏"));
        messages.clear();
        click(Command::Save);
        if (c.refused) {
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")}) << c.typed;
            EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.typed;
            EXPECT_EQ(g.activeRow() * 100 + g.activeCol(), 100 + c.col) << c.typed;
            EXPECT_EQ(g.text(1, c.col), typed);
            EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_ojwo), "
                                                "(select count(*) from t_jwo1), f_subject) "
                                                "from t_oscl where f_callid = 5")),
                      QStringLiteral("00旧"))
                << c.typed;
            click(Command::Null);
        } else {
            EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.typed;
            EXPECT_EQ(stored("t_jwo1", "date(F_RefDate), date(F_DueDate), date(F_TaxDate)"),
                      QString::fromUtf8(c.dates));
        }
    }
}

// The first process record is stored by the call's save and shown once the save has
// committed: a save undone later leaves it to the next save; a call saved as closed is refused
// it and stored without.
TEST_F(ServiceCallWindow, TheFirstProcessRecordStandsOrFallsWithTheSave)
{
    seedCallWithCurrencies("('RMB', 1, 1)");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &claim = window->expenses();
    claim.addButton().click();
    claim.grid().setText(1, 1, QStringLiteral("差旅"));
    qe::test::execute(QStringLiteral("rename table t_jwo1 to t_jwo1_away"));
    click(Command::Save);
    qe::test::execute(QStringLiteral("rename table t_jwo1_away to t_jwo1"));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    auto &process = window->processRecords().grid();
    EXPECT_EQ(process.maxRows(), 0);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_scllc")), QStringLiteral("0"));

    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("t_scllc", "f_callid, f_line, f_userid, f_servertype"),
              QStringLiteral("5|1|admin|新增"));
    ASSERT_EQ(process.maxRows(), 1);
    EXPECT_EQ(process.text(1, 4), QStringLiteral("新增"));

    fillNew();
    auto &status = window->box<QComboBox>("status");
    status.setCurrentIndex(status.findText(QStringLiteral("已清")));
    Q_EMIT status.activated(status.currentIndex());
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("服务编码为空或者单据已经结案")});
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), '|', max(f_status)) from t_oscl "
                                        "where f_callid = 6")),
              QStringLiteral("1|已清"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_scllc where f_callid = 6")),
              QStringLiteral("0"));
}

// The equipment lines' date takes only a date, so no typed date is lost by the save.
TEST_F(ServiceCallWindow, AnEquipmentLineDateTakesOnlyADate)
{
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &equipment = window->equipment();
    EXPECT_EQ(equipment.addButton().text(), QStringLiteral("新增"));
    equipment.addButton().click();
    auto &g = equipment.grid();
    g.setText(1, 1, QStringLiteral("销售订单"));
    struct Case {
        const char *typed;
        const char *kept;
    };
    for (const Case &c : {Case{"2024/1/5", "2024-01-05"}, Case{"一月五日", "2024-01-05"},
                          Case{"1989-12-31", "2024-01-05"}, Case{"2101-01-01", "2024-01-05"},
                          Case{"2024-12-31", "2024-12-31"}}) {
        qe::test::typeIntoCell(g, 1, 3, QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(1, 3), QString::fromUtf8(c.kept)) << c.typed;
    }
    click(Command::Save);
    EXPECT_EQ(stored("t_scl4", "f_callid, f_line, f_createdate"),
              QStringLiteral("5|1|2024-12-31"));
}

// The number and the quantity of an equipment line take only a number: anything else, the
// empty text, "nan" and "inf" included, is refused with its message and emptied.
TEST_F(ServiceCallWindow, AnEquipmentLinesNumberAndQuantityTakeOnlyANumber)
{
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &equipment = window->equipment();
    equipment.addButton().click();
    auto &g = equipment.grid();
    g.setText(1, 1, QStringLiteral("销售订单"));
    struct Case {
        int col;
        const char *typed;
        bool refused;
    };
    // An empty text comes from a cell that held a number.
    for (const Case &c : {Case{8, "2.5", false}, Case{8, " 3 ", false}, Case{2, "1001", false},
                          Case{2, "", true}, Case{8, "数", true}, Case{8, "inf", true},
                          Case{8, "nan", true}, Case{2, "NaN", true}}) {
        messages.clear();
        if (*c.typed)
            qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        else
            qe::test::emptyCell(g, 1, c.col);
        EXPECT_EQ(messages.texts(),
                  c.refused ? QStringList{QStringLiteral("请输入数字")} : QStringList{})
            << c.col << c.typed;
        EXPECT_EQ(g.text(1, c.col), c.refused ? QString() : QString::fromUtf8(c.typed))
            << c.col << c.typed;
    }
}

// An item of the item group already shown does not look at the coverage again; an item of
// another group does.
TEST_F(ServiceCallWindow, AnItemOfTheShownGroupLeavesTheCoverageAlone)
{
    qe::test::clearTables({"t_octr", "t_ctr1"});
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) "
                                     "values ('M2', '另一显示器', '屏'), ('K9', '键盘', '键')"));
    open();
    fillNew();
    const struct {
        const char *item;
        int warnings;
    } cases[] = {{"M2", 0}, {"K9", 1}};
    for (const auto &c : cases) {
        messages.clear();
        window->box("itemcode").setText(QString::fromLatin1(c.item));
        qe::test::leave(window->box("itemcode"));
        EXPECT_EQ(messages.texts().count(QStringLiteral("警告！没有服务合同担保")), c.warnings)
            << c.item;
    }
}

// The contract that covers a call: a serial's line before an item group's before the
// customer's contract for everything, each only within its period; the due times from now.
TEST_F(ServiceCallWindow, TheCoveringContractGivesTheDueTimes)
{
    qe::test::execute(QStringLiteral(
        "insert into t_octr (f_contractid, F_cstmrcode, f_cntrctype, f_responseu, f_responsev, "
        "f_responsunt, f_responsval) values (2, 'K1', '序列号', '小时', 4, '天', 2), "
        "(3, 'K1', '物料组', '小时 ', 8, '小时', 24), (4, 'K2', '序列号', '小时', 1, "
        "'小时', 1)"));
    qe::test::execute(QStringLiteral(
        "insert into t_ctr1 (f_contractid, f_line, f_internalsn, f_itemgroup, f_startdate, "
        "f_enddate) values (2, 1, 'SN1', '', curdate(), curdate()), "
        "(2, 2, 'SN0', '', curdate() - interval 9 day, curdate() - interval 1 day), "
        "(3, 1, '', '屏', curdate(), curdate() + interval 5 day), "
        "(4, 1, 'SN2', '', curdate(), curdate())"));
    open();
    struct Case {
        const char *serial;
        const char *group;
        const char *contract;
        qint64 respondHours;
        qint64 resolveHours;
    };
    for (const Case &c : {Case{"SN1", "屏", "2", 4, 48}, Case{"SN0", "屏", "3", 8 * 24, 24},
                          Case{"SN2", "", "1", 24, 72}}) {
        click(Command::Add);
        // The unit stands as given; only the customer is typed, the cursor put there first.
        window->box("cstmrcode").setFocus(Qt::MouseFocusReason);
        const QSignalBlocker serialAsGiven(window->box("internalsn"));
        window->box("internalsn").setText(QString::fromUtf8(c.serial));
        window->box<QComboBox>("itemgroup").setEditText(QString::fromUtf8(c.group));
        const QDateTime before = QDateTime::currentDateTime();
        window->box("cstmrcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cstmrcode"));
        EXPECT_EQ(window->box("contractid").text(), QString::fromUtf8(c.contract)) << c.serial;
        const auto hoursAfter = [&](const char *field) {
            return (QDateTime::fromString(window->box(field).text(), u"yyyy-MM-dd hh:mm:ss") -
                    before.addMSecs(-before.time().msec()))
                       .count() /
                   3600000;
        };
        EXPECT_EQ(hoursAfter("respbydate"), c.respondHours) << c.serial;
        EXPECT_EQ(hoursAfter("resoldate"), c.resolveHours) << c.serial;
        EXPECT_TRUE(messages.messages().isEmpty()) << c.serial;
        click(Command::Null);
    }
    // The line searches failing, the customer's contract is still found.
    qe::test::execute(QStringLiteral("rename table t_ctr1 to t_ctr1_away"));
    click(Command::Add);
    {
        window->box("cstmrcode").setFocus(Qt::MouseFocusReason);
        const QSignalBlocker serialAsGiven(window->box("internalsn"));
        window->box("internalsn").setText(QStringLiteral("SN1"));
        window->box("cstmrcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cstmrcode"));
        qe::test::execute(QStringLiteral("rename table t_ctr1_away to t_ctr1"));
        EXPECT_EQ(window->box("contractid").text(), QStringLiteral("1"));
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        click(Command::Null);
    }
    qe::test::execute(QStringLiteral("delete from t_octr where f_contractid = 1"));
    click(Command::Add);
    window->box("cstmrcode").setText(QStringLiteral("K1"));
    qe::test::leave(window->box("cstmrcode"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("警告！没有服务合同担保")});
    EXPECT_EQ(window->box("contractid").text(), QString());
}

// A contract row written by an older tool may carry no response value: the response stays
// without a due time while the contract and its resolution time are filled.
TEST_F(ServiceCallWindow, ADueTimeWithoutItsValueStaysEmpty)
{
    qe::test::execute(QStringLiteral("alter table t_octr modify f_responsev double null"));
    qe::test::execute(QStringLiteral("update t_octr set f_responsev = null"));
    open();
    click(Command::Add);
    window->box("cstmrcode").setText(QStringLiteral("K1"));
    qe::test::leave(window->box("cstmrcode"));
    EXPECT_EQ(window->box("contractid").text(), QStringLiteral("1"));
    EXPECT_EQ(window->box("respbydate").text(), QString());
    EXPECT_FALSE(window->box("resoldate").text().isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    click(Command::Null);
    qe::test::execute(QStringLiteral("update t_octr set f_responsev = 0"));
    qe::test::execute(
        QStringLiteral("alter table t_octr modify f_responsev double not null default 0"));
}

// A serial fills the call's unit from the customer's equipment card, else from the serial
// master, with the warnings of another customer's unit and of an expired product.
TEST_F(ServiceCallWindow, ASerialFillsTheUnitFromItsCardOrTheSerialMaster)
{
    qe::test::clearTables({"t_oins", "t_bcprint"});
    qe::test::execute(QStringLiteral(
        "insert into t_oins (f_insid, f_internalsn, f_manufsn, f_itemcode, F_itemName, "
        "F_cstmrcode) values (1, 'SN-A', 'MA', 'M1', '卡上显示器', 'K1'), "
        "(2, 'SN-B', 'MB', 'M1', '别人的', 'K2'), (3, 'SN-E', 'ME', 'M9', '无物料', 'K1'), "
        "(4, 'SN-F', 'MF', 'M9', '无物料', 'K1')"));
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_SuppSerial, F_ItemCode, "
        "F_ItemName, F_ItemType, "
        "F_CardCode, F_GrntExp, F_ExpDate) values (1, 1, 'SN-C', 'MC', 'M2', '主机', '机', 'K1', "
        "'2020-01-01', '2021-06-30'), (2, 1, 'SN-D', 'MD', 'M3', '键盘', '件', '', '2099-01-01', "
        "'2098-01-01'), (3, 1, 'SN-E', 'ME', 'M3', '打印的', '件', 'K1', '2020-01-01', "
        "'2020-01-01')"));
    open();
    struct Case {
        const char *field;
        const char *serial;
        const char *unit;
        QStringList messages;
        // The serial master cannot be read: a serial on a card needs it not.
        bool masterAway = false;
    };
    const std::vector<Case> cases = {
        {"internalsn", "SN-A", "SN-A|MA|M1|卡上显示器|屏", {}},
        {"manufsn", "MA", "SN-A|MA|M1|卡上显示器|屏", {}, true},
        {"internalsn", "SN-B", "SN-B|MB|M1|别人的|屏", {QStringLiteral("客户代码不一致，请注意")}},
        {"internalsn", "SN-C", "SN-C|MC|M2|主机|机", {QStringLiteral("产品已经过期，请检查")}},
        {"manufsn", "MD", "SN-D|MD|M3|键盘|件", {}},
        // A card whose item the item master lacks counts as none: the serial master answers.
        {"internalsn", "SN-E", "SN-E|ME|M3|打印的|件", {QStringLiteral("产品已经过期，请检查")}},
        {"manufsn",
         "MF",
         "||||",
         {QStringLiteral("序列号没有在服务跟踪卡或者条码打印中存在")}},
        {"internalsn",
         "SN-X",
         "||||",
         {QStringLiteral("序列号没有在服务跟踪卡或者条码打印中存在")}},
    };
    for (const Case &c : cases) {
        click(Command::Add);
        window->box("cstmrcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cstmrcode"));
        messages.clear();
        window->box(c.field).setText(QString::fromUtf8(c.serial));
        if (c.masterAway)
            qe::test::execute(QStringLiteral("rename table t_bcprint to t_bcprint_away"));
        qe::test::leave(window->box(c.field));
        if (c.masterAway)
            qe::test::execute(QStringLiteral("rename table t_bcprint_away to t_bcprint"));
        QStringList unit;
        for (const char *name : {"internalsn", "manufsn", "itemcode", "itemname"})
            unit.append(window->box(name).text());
        unit.append(window->box<QComboBox>("itemgroup").currentText());
        EXPECT_EQ(unit.join(u'|'), QString::fromUtf8(c.unit)) << c.serial;
        EXPECT_EQ(messages.texts(), c.messages) << c.serial;
        if (qstrcmp(c.serial, "SN-C") == 0) {
            EXPECT_EQ(window->box<qe::widgets::DateEdit>("ExpDate").value().toDate(),
                      QDate(2021, 6, 30))
                << "the later of warranty end and expiry";
        }
        click(Command::Null);
    }
}

// A serial whose look-up changes the item group runs the group's rule, and the coverage is
// looked at again at the look-up's end: without a covering contract the warning comes twice;
// a serial of the group already shown warns once.
TEST_F(ServiceCallWindow, ASerialThatChangesTheItemGroupRunsTheGroupsRule)
{
    qe::test::clearTables({"t_oins", "t_bcprint", "t_octr"});
    qe::test::execute(QStringLiteral(
        "insert into t_oins (f_insid, f_internalsn, f_manufsn, f_itemcode, F_itemName, "
        "F_cstmrcode) values (1, 'SN-A', 'MA', 'M1', '卡上显示器', 'K1')"));
    open();
    const QString warning = QStringLiteral("警告！没有服务合同担保");
    const struct {
        const char *shownGroup;
        QStringList said;
    } cases[] = {{"", {warning, warning}}, {"屏", {warning}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shownGroup);
        click(Command::Add);
        window->box("cstmrcode").setText(QStringLiteral("K1"));
        qe::test::leave(window->box("cstmrcode"));
        window->box<QComboBox>("itemgroup").setEditText(QString::fromUtf8(c.shownGroup));
        messages.clear();
        window->box("internalsn").setText(QStringLiteral("SN-A"));
        qe::test::leave(window->box("internalsn"));
        EXPECT_EQ(window->box<QComboBox>("itemgroup").currentText(), QStringLiteral("屏"));
        EXPECT_EQ(messages.texts(), c.said);
        click(Command::Null);
    }
}

TEST_F(ServiceCallWindow, TheItemFinderAsksForTheCustomerFirst)
{
    engapp::registerWindows(shell::WindowRegistry::instance());
    open();
    click(Command::Add);
    auto *finder = window->findChild<QPushButton *>(QStringLiteral("cmdDragItem"));
    ASSERT_NE(finder, nullptr);
    finder->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请先输入客户编码")});
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryEItem")),
              nullptr);
    window->box("cstmrcode").setText(QStringLiteral("K1"));
    finder->click();
    QWidget *items =
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryEItem"));
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->isVisible());
    items->close();
}

TEST_F(ServiceCallWindow, ACreatorNoLongerListedIsKeptAndAnEmptyExpiryShowsAsTheEmptyDate)
{
    seedCall(7, "未清");
    qe::test::execute(QStringLiteral(
        "update t_oscl set f_createdby = '离职者', f_priority = '高', "
        "f_expdate = '1899-12-30'"));
    open();
    find(QStringLiteral("7"));
    EXPECT_EQ(window->box<QComboBox>("createdby").placeholderText(), QStringLiteral("离职者"));
    EXPECT_EQ(window->box<qe::widgets::DateEdit>("ExpDate").text(), QStringLiteral("1899-12-30"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', f_createdby, f_priority) "
                                        "from t_oscl where f_callid = 7")),
              QStringLiteral("离职者|高"));
}

// Each activation reads the call's activities, receipts and issues again, each on its own: a
// list that cannot be read leaves the others read, without a word.
TEST_F(ServiceCallWindow, AnActivationReadsEachMadeElsewhereListOnItsOwn)
{
    qe::test::clearTables({"t_oign", "t_ign1", "t_oige", "t_ige1"});
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    ASSERT_EQ(window->receipts().grid().maxRows(), 0);
    qe::test::execute(QStringLiteral("insert into t_oign (F_DocNo, F_PartNo) values "
                                     "(20261218001, 'FWHJ5')"));
    qe::test::execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_Qty) "
                                     "values (20261218001, 1, 'M1', 2)"));
    messages.clear();
    qe::test::execute(QStringLiteral("rename table t_oclg to t_oclg_away"));
    window->activate();
    qe::test::execute(QStringLiteral("rename table t_oclg_away to t_oclg"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    ASSERT_EQ(window->receipts().grid().maxRows(), 1);
    EXPECT_EQ(window->receipts().grid().text(1, 1), QStringLiteral("M1"));
}

// A receipt or issue list that cannot be read on an activation says why in the window's box,
// and the other list is read all the same.
TEST_F(ServiceCallWindow, AnActivationSaysWhyASparePartListCannotBeRead)
{
    qe::test::clearTables({"t_oign", "t_ign1", "t_oige", "t_ige1"});
    seedCall(5, "未清");
    open();
    find(QStringLiteral("5"));
    qe::test::execute(QStringLiteral("insert into t_oige (F_DocNo, F_PartNo) values "
                                     "(20261218001, 'FWHJ5')"));
    qe::test::execute(QStringLiteral("insert into t_ige1 (F_DocNo, F_No, F_ItemNo, F_Qty) "
                                     "values (20261218001, 1, 'M1', 2)"));
    messages.clear();
    qe::test::execute(QStringLiteral("rename table t_ign1 to t_ign1_away"));
    window->activate();
    qe::test::execute(QStringLiteral("rename table t_ign1_away to t_ign1"));
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("t_ign1"), Qt::CaseInsensitive))
        << qPrintable(messages.messages()[0].text);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    ASSERT_EQ(window->issues().grid().maxRows(), 1);
    EXPECT_EQ(window->issues().grid().text(1, 1), QStringLiteral("M1"));
}

} // namespace

// Two workstations adding expense lines to one claim at once: the save waits for the line the
// other is adding and files its own after it, never under the same number.
TEST_F(ServiceCallWindow, AnExpenseLineAddedElsewhereMeanwhileIsNotNumberedAgain)
{
    seedCallWithCurrencies("('RMB', 1, 1)");
    storeClaimOfCall5();
    qe::test::execute(QStringLiteral("insert into t_jwo1 (F_TransId, F_No, F_ContraAct, "
                                     "F_FCDebit, F_ShortName, F_Currency, F_Rate) values "
                                     "(1, '1', '差旅', 9, '出差', 'RMB', 1), "
                                     "(1, '2', '餐费', 9, '出差', 'RMB', 1)"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &claim = window->expenses();
    auto &g = claim.grid();
    claim.addButton().click();
    ASSERT_EQ(g.maxRows(), 3) << qPrintable(messages.texts().join(u'|'));
    g.setText(3, 1, QStringLiteral("住宿"));
    qe::test::typeIntoCell(g, 3, 2, QStringLiteral("30"));
    g.setText(3, 5, QStringLiteral("出差"));

    // The other workstation has added line 3 and not yet committed; it commits once this
    // save waits on it.
    const qint64 ours = qe::test::threadConnectionId();
    std::promise<void> adding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(QStringLiteral("insert into t_jwo1 (F_TransId, F_No, F_ContraAct, "
                                         "F_FCDebit, F_ShortName, F_Currency, F_Rate) values "
                                         "(1, '3', '外', 5, '外', 'RMB', 1)")));
        adding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(ours, QStringLiteral("info like '%t_jwo1%'")));
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    adding.get_future().wait();
    click(Command::Save);
    other.join();

    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("t_jwo1", "F_No, F_ContraAct"),
              QStringLiteral("1|差旅 2|餐费 3|外 4|住宿"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

void ServiceCallWindow::claimNumberedWhileAnotherReads(const std::vector<const char *> &reads)
{
    seedCallWithCurrencies("('RMB', 1, 1)");
    qe::test::execute(QStringLiteral("insert into t_ojwo (F_TransId, F_Number, F_TransType, "
                                     "F_BaseRef, F_RefDate) values (7, 20000101001, 'oscl', 4, "
                                     "'2000-01-01')"));
    open();
    modifyWithOneClaimLine(QStringLiteral("30"));

    // The other workstation has read the highest numbers as a save does and stores its claim
    // once this save waits on it.
    const QString today = qe::test::scalar(QStringLiteral("select date_format(curdate(), "
                                                          "'%Y%m%d')"))
                              .toString();
    const qint64 ours = qe::test::threadConnectionId();
    std::promise<void> reading;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        for (const char *read : reads)
            EXPECT_TRUE(w.run(QString::fromLatin1(read))) << read;
        reading.set_value();
        // A locking read of the claims: the save waits in it on the rows read above.
        EXPECT_TRUE(w.waitUntilRunning(
            ours, QStringLiteral("info like '%t_ojwo%' and "
                                 "(info like '%for update' or info like '%share mode')")));
        QString error;
        EXPECT_TRUE(w.run(QStringLiteral("insert into t_ojwo (F_TransId, F_Number, F_TransType, "
                                         "F_BaseRef, F_RefDate) values (8, %1, 'oscl', 6, "
                                         "curdate())")
                              .arg(today + QStringLiteral("001")),
                          &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    reading.get_future().wait();
    click(Command::Save);
    other.join();

    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("t_ojwo", "F_TransId, F_Number, F_BaseRef"),
              u"7|20000101001|4 8|"_qs + today + u"001|6 9|"_qs + today + u"002|5"_qs);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// Two workstations numbering the day's first claims at once: the one that read the highest
// numbers first stores its claim, and the save waits for it and takes the numbers after it
// instead of meeting it in a deadlock, whether the other read them as this save does or
// under a shared lock only.
TEST_F(ServiceCallWindow, AClaimNumberedElsewhereMeanwhileGivesTheNextNumbers)
{
    claimNumberedWhileAnotherReads(
        {"select F_TransId from t_ojwo where F_TransId = 7 for update",
         "select max(F_TransId) from t_ojwo for update",
         "select max(F_Number) from t_ojwo where F_RefDate = curdate() for update"});
}

TEST_F(ServiceCallWindow, AClaimNumberedUnderASharedLockElsewhereGivesTheNextNumbers)
{
    claimNumberedWhileAnotherReads(
        {"select max(F_TransId) from t_ojwo lock in share mode",
         "select max(F_Number) from t_ojwo where F_RefDate = curdate() lock in share mode"});
}

// Showing a call reads its lists one by one: a list that cannot be read says why and the
// lists after it are read all the same, the find panel closing as after any showing; a
// failing read of the return visits ends the showing there, before the spare parts, with the
// panel left open.
TEST_F(ServiceCallWindow, AListThatCannotBeReadLeavesTheOthersShown)
{
    qe::test::clearTables({"t_oign", "t_ign1", "t_oige", "t_ige1"});
    seedCall(5, "未清");
    qe::test::execute(QStringLiteral("insert into t_oign (F_DocNo, F_PartNo) values "
                                     "(20261218001, 'FWHJ5')"));
    qe::test::execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_Qty) "
                                     "values (20261218001, 1, 'M1', 2)"));
    open();
    const struct {
        const char *table;
        int receipts;
        bool panelOpen;
    } cases[] = {{"t_atc1", 1, false}, {"t_scl1", 1, false}, {"t_scl4", 1, false},
                 {"t_scllc", 1, false}, {"t_sclhf", 0, true}};
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        window->receipts().grid().setMaxRows(0);
        window->findPanel().show();
        messages.clear();
        qe::test::execute(u"rename table %1 to %1_away"_qs.arg(table));
        find(QStringLiteral("5"));
        qe::test::execute(u"rename table %1_away to %1"_qs.arg(table));
        EXPECT_EQ(messages.texts().size(), 1) << c.table;
        EXPECT_EQ(window->receipts().grid().maxRows(), c.receipts) << c.table;
        EXPECT_EQ(!window->findPanel().isHidden(), c.panelOpen) << c.table;
    }
}

// The document-number picker opened from an equipment line stands at the call's left edge,
// halfway down it, and stands there again each time the call becomes the active window while
// the picker is open for it.
TEST_F(ServiceCallWindow, TheDocumentPickerStandsBesideTheCallAgainAtEachActivation)
{
    open();
    fillNew();
    auto &equipment = window->equipment();
    equipment.addButton().click();
    equipment.grid().setText(1, 1, QStringLiteral("客户主数据"));
    Q_EMIT equipment.grid().cellDoubleClicked(1, 1);
    auto *picker = qobject_cast<crmapp::FrmAQueryNo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAQueryNo")));
    ASSERT_NE(picker, nullptr);
    const QPoint placed = picker->pos();
    picker->move(placed + QPoint(120, 80));
    window->activate();
    EXPECT_EQ(picker->pos(), placed);
    EXPECT_TRUE(picker->isVisible());
}

// A call number another workstation takes while this save runs: the save waits for it and
// takes the number after it.
TEST_F(ServiceCallWindow, ACallNumberTakenMeanwhileGivesTheNext)
{
    seedCall(57, "未清");
    open();
    fillNew();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into t_oscl (f_callid, f_cstmrcode, f_subject, f_status) values "
                        "(58, 'K1', '别处', '未清')")},
        [this] { click(Command::Save); });
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->callid().text(), QStringLiteral("59"));
    EXPECT_EQ(stored("t_oscl", "f_callid, f_subject"), QStringLiteral("57|旧 58|别处 59|屏幕不亮"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}
