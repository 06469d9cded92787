#include "platform/db/ServerClock.h"
#include "stores/system/clsDataSLog.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSLog;
using qe::OleDate;
using qe::test::MessageRecorder;
using sysstore::clsDataSLog;

namespace {

// A time of day on a day counted from the server's today, as the windows take it.
OleDate at(int days, const char *time)
{
    const QDate day = qe::db::GetServerDate().toDate().addDays(days);
    return OleDate::fromDateTime(QDateTime(day, QTime::fromString(QString::fromLatin1(time))));
}

clsSLog visit(const char *user, const char *module, OleDate start)
{
    clsSLog log;
    log.UserID = QString::fromUtf8(user);
    log.ModuleID = QString::fromUtf8(module);
    log.IPAddress = QStringLiteral("192.168.1.20");
    log.StartTime = start;
    return log;
}

int rows()
{
    return qe::test::scalar(QStringLiteral("select count(*) from T_SLog")).toInt();
}

class UsageLog : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_SLog"}); }
    clsDataSLog store;
    MessageRecorder messages;
};

TEST_F(UsageLog, AWindowWritesItsRowOnOpeningAndCompletesItOnClosing)
{
    clsSLog users = visit("U1", "Sap001", at(0, "09:05:07"));
    clsSLog items = visit("U1", "Eap001", at(0, "09:05:07"));
    EXPECT_TRUE(store.SaveStartLog(users));
    EXPECT_TRUE(store.SaveStartLog(items));
    users.EndTime = at(0, "09:20:00");
    items.EndTime = at(0, "10:00:00");
    EXPECT_TRUE(store.SaveEndLog(users));
    EXPECT_TRUE(store.SaveEndLog(items));
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral("select concat(time(F_StartTime), ' ', time(F_EndTime), "
                                 "' ', F_IPAddress) from T_SLog where F_ModuleID = 'Sap001'"))
                  .toString(),
              QStringLiteral("09:05:07 09:20:00 192.168.1.20"));
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral("select time(F_EndTime) from T_SLog where F_ModuleID = 'Eap001'"))
                  .toString(),
              QStringLiteral("10:00:00"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(UsageLog, EntriesOfOneCodeStartedInTheSameSecondEachCloseOnce)
{
    clsSLog first = visit("U1", "Aap001", at(0, "09:00:00"));
    clsSLog second = first;
    ASSERT_TRUE(store.SaveStartLog(first));
    ASSERT_TRUE(store.SaveStartLog(second));
    first.EndTime = at(0, "09:10:00");
    second.EndTime = at(0, "09:30:00");
    EXPECT_TRUE(store.SaveEndLog(first));
    EXPECT_TRUE(store.SaveEndLog(second));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(time(F_EndTime) order by "
                                              "F_EndTime) from T_SLog"))
                  .toString(),
              QStringLiteral("09:10:00,09:30:00"));
}

TEST_F(UsageLog, FailuresOfTheOpeningAndClosingSteps)
{
    clsSLog tooLong = visit("U1", "Sap001", at(0, "08:00:00"));
    tooLong.IPAddress = QString(60, QLatin1Char('9'));
    EXPECT_FALSE(store.SaveStartLog(tooLong));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(rows(), 0);

    clsSLog gone = visit("U1", "Sap001", at(0, "08:00:00"));
    gone.EndTime = at(0, "08:30:00");
    EXPECT_FALSE(store.SaveEndLog(gone));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(messages.texts().first(), QStringLiteral("你输入的内容超过了允许长度，请检查"));
}

TEST_F(UsageLog, QueryByDateListsOneDayNewestFirst)
{
    for (const clsSLog &log :
         {visit("U1", "Sap001", at(-1, "23:59:59")), visit("U1", "Sap002", at(0, "00:00:00")),
          visit("U2", "Sap003", at(0, "15:00:00")), visit("U1", "Sap004", at(1, "00:00:00"))}) {
        clsSLog row = log;
        ASSERT_TRUE(store.SaveStartLog(row));
    }
    QList<clsSLog> day(1);
    OleDate today = at(0, "12:00:00");
    EXPECT_EQ(store.QueryByDate(day, today), 1);
    ASSERT_EQ(day.size(), 3);
    EXPECT_EQ(day[1].ModuleID, QStringLiteral("Sap003"));
    EXPECT_EQ(day[2].ModuleID, QStringLiteral("Sap002"));
    EXPECT_TRUE(day[1].EndTime.isZero()); // still open
    EXPECT_EQ(day[1].IPAddress, QStringLiteral("192.168.1.20"));

    QList<clsSLog> empty(1);
    OleDate other = at(-5, "00:00:00");
    EXPECT_EQ(store.QueryByDate(empty, other), 0);
    EXPECT_EQ(empty.size(), 1);
}

TEST_F(UsageLog, Query30dayGivesOneStartTimePerEntryAfterAZeroElement)
{
    for (int d : {-31, -30, -1, 0, 2, -1, 0, 0}) {
        clsSLog log = visit("U1", "Sap001", at(d, "09:00:00"));
        ASSERT_TRUE(store.SaveStartLog(log));
    }
    QList<OleDate> dates{at(0, "01:00:00"), at(0, "02:00:00")};
    EXPECT_EQ(store.Query30day(dates), 1);
    QStringList days;
    for (OleDate d : dates)
        days << (d.isZero() ? QStringLiteral("zero")
                            : QString::number(at(0, "09:00:00").toDate().daysTo(d.toDate())));
    // One element per entry, newest first; later days count, 31 days back does not.
    EXPECT_EQ(days.join(QLatin1Char(' ')), QStringLiteral("zero 2 0 0 0 -1 -1 -30"));

    qe::test::execute(
        QStringLiteral("update T_SLog set F_StartTime = curdate() - interval 40 day"));
    EXPECT_EQ(store.Query30day(dates), 0);
    EXPECT_EQ(dates, QList<OleDate>{OleDate()});
}

TEST_F(UsageLog, DeletesTakeOneEntryOrOneWholeDay)
{
    for (const clsSLog &log :
         {visit("U1", "Sap001", at(-1, "23:59:59")), visit("U1", "Sap001", at(0, "00:00:00")),
          visit("U2", "Sap002", at(0, "12:30:00")), visit("U1", "Sap003", at(0, "23:59:59")),
          visit("U1", "Sap001", at(1, "00:00:00"))}) {
        clsSLog row = log;
        ASSERT_TRUE(store.SaveStartLog(row));
    }
    clsSLog one = visit("U2", "Sap002", at(0, "12:30:00"));
    EXPECT_TRUE(store.DeleteOneRecord(one));
    EXPECT_EQ(rows(), 4);
    EXPECT_TRUE(store.DeleteOneRecord(one)); // already gone: still done
    EXPECT_EQ(rows(), 4);

    clsSLog day = visit("", "", at(0, "17:45:00"));
    EXPECT_TRUE(store.DeleteAllRecord(day));
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral("select group_concat(time(F_StartTime) order by F_StartTime) "
                                 "from T_SLog"))
                  .toString(),
              QStringLiteral("23:59:59,00:00:00"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
