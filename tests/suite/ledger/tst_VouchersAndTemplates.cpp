/*
 * Checks voucher headers, voucher lines and templates against the test database. The caller
 * numbers a voucher by reading the highest id and number from the store and adding one, so a
 * voucher has to be stored before the next one is numbered. A filled approver marks a voucher as
 * posted, which hides it from the latest and month queries but not from the lookup by id. Voucher
 * lines leave the account totals alone, unlike journal lines.
 */
#include "stores/suite/ledger/clsDataBtd1.h"
#include "stores/suite/ledger/clsDataObtd.h"
#include "stores/suite/ledger/clsDataOtrt.h"
#include "stores/suite/ledger/clsDataTrt1.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using suite::clsObtd;

namespace {

class Vouchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_obtd", "t_Btd1", "t_Otrt", "t_Trt1", "t_oact"});
    }
    // A voucher numbered as the window numbers it: the date's highest number plus one, or
    // the date's first.
    clsObtd next(const QDate &date, qint16 *status)
    {
        clsObtd v;
        EXPECT_EQ(headers.GetMaxId(v), 1);
        v.TransId = v.TransId + 1;
        v.RefDate = qe::OleDate::fromDate(date);
        EXPECT_EQ(headers.GetMaxNo(v, v.RefDate), 1);
        *status = v.Number != 0 ? 1 : 0;
        // A Number of 0 means the date is unused. The quoted 001 in the format is literal text, so
        // 30 August 2013 yields 20130830001, and the next voucher of that date gets 20130830002.
        v.Number = v.Number != 0 ? v.Number + 1 : date.toString(u"yyyyMMdd'001'").toDouble();
        return v;
    }

    suitestore::clsDataObtd headers;
    qe::test::MessageRecorder messages;
};

TEST_F(Vouchers, NumberedByTheirPostingDate)
{
    // The statuses come out as 0, 1, 0, 0: a first number, a second on the same date, a new day
    // and a new month.
    const QDate dates[] = {{2013, 8, 30}, {2013, 8, 30}, {2013, 8, 31}, {2013, 9, 1}};
    QList<double> numbers;
    for (const QDate &d : dates) {
        qint16 status = 0;
        clsObtd v = next(d, &status);
        // An add with status 0 leaves the approver out, as the query below confirms. If it were
        // written, the voucher would count as posted and drop out of the month query.
        if (status == 0)
            v.Approver = QStringLiteral("not written while the date opens");
        ASSERT_EQ(headers.AddRecord(v, QStringLiteral("t_Obtd"), status), 1);
        numbers << v.Number;
    }
    EXPECT_EQ(numbers, (QList<double>{20130830001, 20130830002, 20130831001, 20130901001}));
    EXPECT_EQ(scalar(QStringLiteral("select F_Approver from t_obtd where F_TransId = 1")),
              QString());

    QList<clsObtd> months;
    EXPECT_EQ(headers.QueryLasted12month(months), QVariant(qint16(1)));
    ASSERT_EQ(months.size(), 2);
    EXPECT_DOUBLE_EQ(months[0].Number, 201309);
    QList<clsObtd> august;
    EXPECT_EQ(headers.QueryMonthItem(august, 201308), 1);
    EXPECT_EQ(august.size(), 3);
}

// The store keeps no lock of its own on a posted voucher: the voucher window refuses to modify
// or delete one, and the store rewrites (all but the approver) and deletes it as any other.
TEST_F(Vouchers, APostedVoucherIsRewrittenAndDeletedAsAnyOther)
{
    qint16 status = 0;
    clsObtd v = next(QDate(2013, 8, 30), &status);
    ASSERT_EQ(headers.AddRecord(v, QStringLiteral("t_Obtd"), status), 1);
    // Set by SQL, since the first voucher of a date is added with status 0, which does not write
    // the approver.
    execute(QStringLiteral("update t_obtd set F_Approver = 'poster'"));

    // Posted vouchers are found by number but are not waiting.
    clsObtd found;
    found.TransId = v.TransId;
    EXPECT_EQ(headers.GetItemByTransId(found), 1);
    EXPECT_EQ(found.Approver, QStringLiteral("poster"));
    clsObtd latest;
    EXPECT_EQ(headers.GetLastestItem(latest), 0);
    QList<clsObtd> items;
    EXPECT_EQ(headers.QueryMonthItem(items, 201308), 0);

    v.Memo = QStringLiteral("changed");
    v.Approver = QStringLiteral("not written by an update");
    EXPECT_EQ(headers.UpdateRecord(v), 1);
    EXPECT_EQ(scalar(QStringLiteral("select concat(F_Memo, '|', F_Approver) from t_obtd")),
              QStringLiteral("changed|poster"));
    EXPECT_EQ(headers.DeleteRecord(v, QStringLiteral("t_Obtd")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_obtd")).toInt(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Vouchers, LinesAreKeptInLineOrderAndMoveNoBalance)
{
    execute(QStringLiteral("insert into t_oact (F_AcctCode) values ('1001')"));
    suitestore::clsDataBtd1 lines;
    // Line numbers are strings, and 10 shows that they are read back in numeric order: compared as
    // text, 10 would come before 2.
    for (int no : {1, 2, 10}) {
        suite::clsbtd1 l;
        l.TransId = 5;
        l.No = QString::number(no);
        l.Account = QStringLiteral("1001");
        l.Debit = 10;
        ASSERT_EQ(lines.AddRecord(l), 1);
    }
    EXPECT_EQ(scalar(QStringLiteral("select F_CurrTotal from t_oact")).toDouble(), 0);
    QList<suite::clsbtd1> read;
    EXPECT_EQ(lines.QueryBtd1(5, read), 1);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[2].No, QStringLiteral("10"));

    suite::clsbtd1 missing;
    missing.TransId = 5;
    missing.No = QStringLiteral("4");
    // For a line that does not exist UpdateRecord answers 0 but UpdateForPur 2, and the delete
    // further down answers 1 though it removes nothing.
    EXPECT_EQ(lines.UpdateRecord(missing, QStringLiteral("1")), 0);
    EXPECT_EQ(lines.UpdateForPur(missing), 2);
    read[0].Debit = 77;
    EXPECT_EQ(lines.UpdateRecord(read[0], QStringLiteral("10")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select F_Debit from t_Btd1 where F_No = '1'")).toDouble(), 77);
    EXPECT_EQ(lines.DeleteRecord(missing, 5), 1);
    EXPECT_EQ(lines.DeleteRecord(read[2], 5), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_Btd1")).toInt(), 2);

    // Takes the free line number 3, so a taken key cannot be the cause of the refusal; the
    // 300-character memo is. The single message recorded also shows that the calls before it told
    // nothing.
    suite::clsbtd1 tooLong = read[0];
    tooLong.No = QStringLiteral("3");
    tooLong.LineMemo = QString(300, QChar(u'长'));
    EXPECT_EQ(lines.AddRecord(tooLong), 2);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(Vouchers, TemplatesKeepTheirDescriptionAsText)
{
    suitestore::clsDataOtrt templates;
    suite::clsOtrt t;
    t.TransId = 1;
    t.Number = 20240105001;
    t.TransType = QStringLiteral("RENT");
    t.BaseRef = QStringLiteral("Monthly rent");
    // Left out by the add with status 0, as for vouchers, so it reads back empty.
    t.Approver = QStringLiteral("x");
    ASSERT_EQ(templates.AddRecord(t, QStringLiteral("t_Otrt"), 0), 1);
    suite::clsOtrt read;
    EXPECT_EQ(templates.GetLastestItem(read), 1);
    EXPECT_EQ(read.BaseRef, QStringLiteral("Monthly rent"));
    EXPECT_EQ(read.Approver, QString());

    suitestore::clsDataTrt1 lines;
    suite::clsTrt1 l;
    l.TransId = 1;
    l.No = QStringLiteral("1");
    ASSERT_EQ(lines.AddRecord(l), 1);
    QList<suite::clsTrt1> all;
    EXPECT_EQ(lines.QueryForPur(all), 1);
    EXPECT_EQ(all.size(), 1);
}

} // namespace
