#include "tests/support/ShellFixture.h"

#include "app/capture/SerialRows.h"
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
        // Stands for the other workstations: each of the next "clashes" adds is refused as a
        // taken key. The count lives outside the refused statement's transaction, so it stays
        // counted down.
        for (const char *sql :
             {"drop trigger if exists other_workstations",
              "create or replace table serial_clashes (n int) engine = MyISAM",
              "create trigger other_workstations before insert on t_bcprint for each row "
              "begin if (select n from serial_clashes) > 0 then "
              "update serial_clashes set n = n - 1; "
              "signal sqlstate '23000' set mysql_errno = 1062, "
              "message_text = 'Duplicate entry for key PRIMARY'; end if; end"})
            execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        execute(QStringLiteral("drop trigger if exists other_workstations"));
        ShellFixture::TearDown();
    }
};

TEST_F(SerialNumbering, TheQuestionComesWhenTheTenthRetryStillClashes)
{
    struct Case {
        int clashes;
        std::vector<qe::ui::Answer> answers;
        int questions;
        bool stored;
    };
    using A = qe::ui::Answer;
    const std::vector<Case> cases = {
        {0, {}, 0, true},
        {10, {}, 0, true},          // the first add and nine retries clash: no question
        {11, {A::Ok}, 1, true},     // the tenth retry clashes: asked, OK tries again
        {12, {A::Ok, A::Ok}, 2, true},
        {11, {A::Cancel}, 1, false}, // given up: nothing stored
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"t_bcprint"});
        execute(QStringLiteral("delete from serial_clashes"));
        execute(QStringLiteral("insert into serial_clashes values (%1)").arg(c.clashes));
        messages.clear();
        for (qe::ui::Answer a : c.answers)
            messages.answerNext(a);
        suite::clsbcprint serial;
        serial.IntrSerial = QStringLiteral("SN-1");
        serial.ItemCode = QStringLiteral("M1");
        EXPECT_EQ(captureapp::addNumberedSerial(serial), c.stored) << c.clashes;
        EXPECT_EQ(messages.texts().count(QString::fromUtf16(Question)), c.questions) << c.clashes;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_bcprint where F_IntrSerial = "
                                        "'SN-1'"))
                      .toInt(),
                  c.stored ? 1 : 0)
            << c.clashes;
    }
}

} // namespace
