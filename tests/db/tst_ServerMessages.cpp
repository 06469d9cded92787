#include "platform/db/Connection.h"
#include "platform/db/Store.h"
#include "platform/db/Transaction.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QRegularExpression>
#include <QSqlError>

#include <gtest/gtest.h>

using qe::db::DbError;
using qe::db::Trap;
using qe::test::MessageRecorder;

namespace {

// A store over the unit table, to run operations of the data-access frame under their traps.
class ProbeStore : public qe::db::Store {
public:
    ProbeStore() = default;
    explicit ProbeStore(const Trap &openTrap) : Store(openTrap) {}
    qint16 count(const Trap &trap = Trap::error())
    {
        return trapped(trap, 0, [&]() -> qint16 {
            exec({QStringLiteral("select count(*) from T_SUnit")}).next();
            return 1;
        });
    }
};

// The message a trap that names its failing step would show: the step glued to the error.
Trap gluingStep()
{
    return Trap::telling([](const DbError &e) {
        qe::db::report(Trap::error(), DbError(e.number(), e.text() + QStringLiteral("更新库存")));
    });
}

// Whether a text holds what only the server or the driver says: English words, a socket or
// file path, an error number in brackets.
bool readsRaw(const QString &text)
{
    static const QRegularExpression raw(QStringLiteral("[A-Za-z]{3,}|/[a-z]|\\(\\d+\\)"));
    return raw.match(QString(text).remove(QStringLiteral("my.ini"))).hasMatch();
}

struct RawCase {
    const char *name;
    int number;
    const char *serverText;
    bool opening; // the connection's open failed, not a statement
    const char *told;
};

const char *const lost = "与数据库服务器的连接已中断，请检查网络和数据库服务器后再试。";
const char *const unreachable = "无法连接数据库服务器，请检查网络和数据库服务器后再试。";

class RawServerTexts : public ::testing::TestWithParam<RawCase> {};

// Every text the server or driver gives for a lost server, a refused account or database, a
// full server or work that kept meeting other workstations' locks reaches the clerk in the
// program's words, once, whether or not the failing step names itself.
TEST_P(RawServerTexts, AreToldInTheProgramsWordsOnce)
{
    const RawCase c = GetParam();
    const QSqlError raw(QStringLiteral("QMYSQL: Unable to execute query"),
                        QString::fromUtf8(c.serverText), QSqlError::ConnectionError,
                        QString::number(c.number));
    const DbError e = c.opening ? DbError::notOpened(raw) : DbError::fromSql(raw);
    EXPECT_EQ(e.text(), QString::fromUtf8(c.told));
    EXPECT_FALSE(readsRaw(e.text())) << e.text().toStdString();
    for (const Trap &trap : {Trap::error(), gluingStep(), Trap::silent()}) {
        MessageRecorder messages;
        const qe::ui::ActionScope action;
        qe::db::report(trap, e);
        qe::db::report(trap, e);
        qe::ui::msgBox(QStringLiteral("添加子表失败"));
        const bool lostServer = e.isServerLost();
        if (!lostServer && !trap.shown)
            continue;
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_FALSE(readsRaw(messages.texts().join(u'|'))) << messages.texts().join(u'|').toStdString();
        if (lostServer) {
            EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.told)});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Server, RawServerTexts,
    ::testing::Values(
        RawCase{"NoSocket", 2002,
                "Can't connect to local server through socket '/tmp/qe.x/mysqld.sock' (111)",
                true, unreachable},
        RawCase{"NoHost", 2003, "Can't connect to server on '10.0.0.9' (115)", true, unreachable},
        RawCase{"UnknownHost", 2005, "Unknown server host 'erp' (-2)", true, unreachable},
        RawCase{"NoNumber", 0, "Unable to connect", true, unreachable},
        RawCase{"GoneAway", 2006, "Server has gone away", false, lost},
        RawCase{"LostDuringQuery", 2013, "Lost connection to server during query", false, lost},
        RawCase{"LostAtHandshake", 2055,
                "Lost connection to server at 'handshake: reading initial communication packet', "
                "system error: 104",
                false, lost},
        RawCase{"Killed", 1927, "Connection was killed", false, lost},
        RawCase{"ShuttingDown", 1053, "Server shutdown in progress", false, lost},
        RawCase{"IdleTimeout", 4031,
                "The client was disconnected by the server because of inactivity.", false, lost},
        RawCase{"AccountRefused", 1045, "Access denied for user 'erp'@'localhost' (using "
                                        "password: YES)",
                true, "数据库服务器不接受程序的账号或密码，请检查 my.ini 中的设置。"},
        RawCase{"NoDatabase", 1049, "Unknown database 'quennickerp'", true,
                "数据库服务器上没有 my.ini 所指定的数据库，请检查设置。"},
        RawCase{"DatabaseRefused", 1044,
                "Access denied for user 'erp'@'%' to database 'quennickerp'", false,
                "程序的账号没有使用该数据库的权限，请与系统管理员联系。"},
        RawCase{"TableRefused", 1142,
                "UPDATE command denied to user 'erp'@'localhost' for table 't_wouti'", false,
                "程序的账号没有使用该数据库的权限，请与系统管理员联系。"},
        RawCase{"Full", 1040, "Too many connections", true,
                "数据库服务器的连接已满，请稍后再试。"},
        RawCase{"Deadlock", 1213, "Deadlock found when trying to get lock; try restarting "
                                  "transaction",
                false, "其他用户正在修改同样的数据，本次操作没有完成，请稍后再试。"},
        RawCase{"LockWait", 1205, "Lock wait timeout exceeded; try restarting transaction", false,
                "其他用户正在修改同样的数据，本次操作没有完成，请稍后再试。"}),
    [](const auto &info) { return std::string(info.param.name); });

// A key taken and a value too long are told in the clerk's words by the trap itself.
TEST(RawServerTexts, KeyTakenAndTooLongAreToldInTheClerksWords)
{
    const struct {
        int number;
        const char *serverText;
        const char *told;
    } cases[] = {
        {1062, "Duplicate entry 'U1' for key 'PRIMARY'", "不能保存：U1 已被另一条记录使用，请检查。"},
        {1406, "Data too long for column 'F_UnitName' at row 1", "你输入的内容超过了允许长度，请检查"},
        {1264, "Out of range value for column 'F_Qty' at row 1", "你输入的内容超过了允许长度，请检查"},
    };
    for (const auto &c : cases) {
        MessageRecorder messages;
        qe::db::report(Trap::error(),
                       DbError::fromSql(QSqlError({}, QString::fromUtf8(c.serverText),
                                                  QSqlError::StatementError,
                                                  QString::number(c.number))));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.told)}) << c.number;
    }
}

// While the server is out of reach one action of several failing operations shows one box in
// the program's words; the next action shows its own, and once the server is back the same
// operation works again without the clerk doing anything else.
TEST(ServerOutOfReach, OneActionShowsOneBoxAndTheNextWorksOnceItIsBack)
{
    MessageRecorder messages;
    {
        const qe::test::MyIniValue away(QStringLiteral("serverIP"),
                                        QStringLiteral("/nonexistent/mysqld.sock"));
        ProbeStore store(Trap::error());
        for (int click = 1; click <= 2; ++click) {
            messages.clear();
            const qe::ui::ActionScope action;
            EXPECT_EQ(store.count(), 0);
            EXPECT_EQ(store.count(gluingStep()), 0);
            EXPECT_EQ(store.count(Trap::silent()), 0);
            qe::ui::msgBox(QStringLiteral("没有您输入的客户编号"));
            EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(unreachable)}) << click;
        }
    }
    messages.clear();
    ProbeStore store;
    const qe::ui::ActionScope action;
    EXPECT_EQ(store.count(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A connection cut during a save's transaction fails the whole save with one box in the
// program's words, and the next operation opens a new connection and works.
TEST(ServerOutOfReach, AConnectionCutInsideATransactionIsOneBoxAndTheNextWorks)
{
    qe::test::clearTables({"T_SUnit"});
    MessageRecorder messages;
    ProbeStore store;
    {
        const qe::ui::ActionScope action;
        const qint16 saved = qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
            qe::db::Connection::ofThread().exec(
                {QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values ('U1', 'a')")});
            qe::test::killThreadConnection();
            if (store.count(gluingStep()) != 1)
                return 0;
            return 1;
        });
        EXPECT_EQ(saved, 0);
        qe::ui::msgBox(QStringLiteral("保存明细出错！"));
        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.texts()[0], QString::fromUtf8(lost));
    }
    messages.clear();
    const qe::ui::ActionScope action;
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit")).toInt(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
