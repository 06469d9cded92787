#include "tests/support/ShellFixture.h"

#include "app/capture/SerialRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "records/suite/SuiteSerialRecords.h"
#include "tests/support/TestDatabase.h"

// A new serial takes the serial master's next system number; a number another workstation
// took meanwhile is taken afresh, and only when the tenth retry still finds its number taken is
// the clerk asked whether to go on.
namespace {

using qe::test::execute;
using qe::test::scalar;

constexpr auto Question = u"序号有重复，请检查，继续请按确定，放弃请按取消";

class SerialNumbering : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        qe::test::clearTables({"t_bcprint"});
        // Counts every add that reaches the serial master, refused ones too: the count lives
        // outside the refused statement's transaction.
        for (const char *sql :
             {"drop trigger if exists counted_serial_adds",
              "create or replace table serial_adds (n int) engine = MyISAM",
              "insert into serial_adds values (0)",
              "create trigger counted_serial_adds before insert on t_bcprint for each row "
              "update serial_adds set n = n + 1"})
            execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        for (const char *trigger : {"counted_serial_adds", "refused_serial_adds"})
            execute(QStringLiteral("drop trigger if exists %1").arg(QString::fromUtf8(trigger)));
        ShellFixture::TearDown();
    }
};

// The workstation reads the serial master in a transaction begun before another workstation
// stored the numbers it goes on to take, so every number it takes is found taken at its add.
TEST_F(SerialNumbering, TheQuestionComesWhenTheTenthRetryStillClashes)
{
    struct Case {
        std::vector<qe::ui::Answer> answers;
        int adds;
        int questions;
    };
    using A = qe::ui::Answer;
    const std::vector<Case> cases = {
        {{A::Cancel}, 11, 1}, // the first add and ten retries, then the question
        {{A::Ok, A::Cancel}, 12, 2},
        {{A::Ok, A::Ok, A::Cancel}, 13, 3},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"t_bcprint"});
        execute(QStringLiteral("update serial_adds set n = 0"));
        messages.clear();
        for (qe::ui::Answer a : c.answers)
            messages.answerNext(a);
        suite::clsbcprint serial;
        serial.IntrSerial = QStringLiteral("SN-1");
        bool stored = true;
        {
            // The snapshot is the server's own, begun by hand: the program's transactions hold
            // their questions, and this stands for reads that went before the clerk's add.
            qe::db::Connection &db = qe::db::Connection::ofThread();
            db.exec({QStringLiteral("start transaction with consistent snapshot")});
            qe::test::OtherWorkstation other;
            ASSERT_TRUE(other.run(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                                 "F_IntrSerial) values (1, 0, 'OTHER')")));
            execute(QStringLiteral("update serial_adds set n = 0"));
            stored = captureapp::addNumberedSerial(serial);
            db.exec({QStringLiteral("commit")});
        }
        EXPECT_FALSE(stored);
        EXPECT_EQ(scalar(QStringLiteral("select n from serial_adds")).toInt(), c.adds)
            << c.answers.size();
        EXPECT_EQ(messages.texts().count(QString::fromUtf16(Question)), c.questions)
            << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_bcprint where F_IntrSerial = "
                                        "'SN-1'"))
                      .toInt(),
                  0);
    }
}

// A serial and what is filed along with it are stored together or not at all: a failing add
// of the serial files nothing along, and what fails along takes the serial back. What goes
// along is filed under the number the serial is stored under.
TEST_F(SerialNumbering, ASerialIsStoredWithWhatGoesAlongOrNotAtAll)
{
    execute(QStringLiteral("create trigger refused_serial_adds before insert on t_bcprint "
                           "for each row if new.F_IntrSerial = 'BAD' then "
                           "signal sqlstate '45000' set message_text = 'refused'; end if"));
    struct Case {
        const char *serial;
        bool alongsideFiles;
        bool stored;
        bool alongsideRuns;
    };
    for (const Case &c : {Case{"SN-2", true, true, true}, Case{"SN-3", false, false, true},
                          Case{"BAD", true, false, false}}) {
        messages.clear();
        qe::test::clearTables({"t_bcys1"});
        suite::clsbcprint serial;
        serial.IntrSerial = QString::fromUtf8(c.serial);
        bool ran = false;
        EXPECT_EQ(captureapp::storeNewSerial(serial,
                                             [&] {
                                                 ran = true;
                                                 qe::db::Connection::ofThread().exec(
                                                     {QStringLiteral("insert into t_bcys1 (F_Bco, "
                                                                     "F_No, F_SysSerial) values "
                                                                     "(1, 1, ?)"),
                                                      {serial.SysSerial}});
                                                 return c.alongsideFiles;
                                             }),
                  c.stored)
            << c.serial;
        EXPECT_EQ(ran, c.alongsideRuns) << c.serial;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_bcprint where F_IntrSerial = '%1'")
                             .arg(serial.IntrSerial))
                      .toInt(),
                  c.stored ? 1 : 0)
            << c.serial;
        EXPECT_EQ(scalar(QStringLiteral("select ifnull(group_concat(F_SysSerial), '') from "
                                        "t_bcys1"))
                      .toString(),
                  c.stored ? QString::number(serial.SysSerial) : QString())
            << c.serial;
    }
}

// A serial added inside a save's transaction: its own number found taken is retaken under the
// next free one without undoing the save, and a save the trap runs again tries the serial's own
// number first each time, never the next one because an earlier run tried its own.
TEST_F(SerialNumbering, ATakenOwnNumberIsRetakenInsideTheSaveAndEachRunTriesItFirst)
{
    execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial) values "
                           "(7, 0, 'OLD')"));
    qe::test::clearTables({"t_bcys1"});
    struct Case {
        double own;
        const char *serial;
        bool insideSave;
        const char *storedUnder;
    };
    for (const Case &c : {Case{7, "SN-7", true, "8"}, Case{30, "SN-30", true, "30"},
                          Case{20, "SN-20", false, "20"}}) {
        suite::clsbcprint serial;
        serial.IntrSerial = QString::fromUtf8(c.serial);
        // What the serial goes along with: a line under the number it is stored under.
        const auto line = [&] {
            qe::db::Connection::ofThread().exec(
                {QStringLiteral("insert into t_bcys1 (F_Bco, F_No, F_SysSerial, F_IntrSerial) "
                                "values (2, ?, ?, ?)"),
                 {c.own, serial.SysSerial, serial.IntrSerial}});
            return true;
        };
        bool stored = false;
        if (c.insideSave) {
            EXPECT_EQ(qe::db::atomically(qe::db::Trap::error(), 2,
                                         [&]() -> qint16 {
                                             serial.SysSerial = c.own;
                                             stored = captureapp::addNumberedSerial(serial, line,
                                                                                    true);
                                             return 1;
                                         }),
                      1)
                << c.serial;
        } else {
            serial.SysSerial = c.own;
            stored = captureapp::addNumberedSerial(serial, line, true);
        }
        EXPECT_TRUE(stored) << c.serial;
        EXPECT_EQ(scalar(QStringLiteral("select concat(ifnull(group_concat(F_SysSerial), ''), "
                                        "'|', (select group_concat(F_SysSerial) from t_bcys1 "
                                        "where F_IntrSerial = '%1')) from t_bcprint where "
                                        "F_IntrSerial = '%1'")
                             .arg(serial.IntrSerial))
                      .toString(),
                  QString::fromUtf8(c.storedUnder) + u'|' + QString::fromUtf8(c.storedUnder))
            << c.serial;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// Without a clash the serial is stored under the next number at the first add.
TEST_F(SerialNumbering, AFreeNumberIsTakenAtTheFirstAdd)
{
    execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial) values "
                           "(7, 0, 'OLD')"));
    execute(QStringLiteral("update serial_adds set n = 0"));
    suite::clsbcprint serial;
    serial.IntrSerial = QStringLiteral("SN-1");
    EXPECT_TRUE(captureapp::addNumberedSerial(serial));
    EXPECT_EQ(scalar(QStringLiteral("select concat(n, '|', (select F_SysSerial from t_bcprint "
                                    "where F_IntrSerial = 'SN-1')) from serial_adds"))
                  .toString(),
              QStringLiteral("1|8"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
