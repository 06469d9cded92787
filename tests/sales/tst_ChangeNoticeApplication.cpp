/*
 * Tests UpdateBOrderiRecord, which applies a change notice to a batch: it writes the new quantity
 * and date to the review row, requirement and order line, then marks the notice with its approver
 * and time. SetUp stores one row in each table, a test applies the notice, and Batch::read
 * collects the resulting columns so that a whole state is compared at once. The answers seen are 1
 * for applied, 2 for refused because the review row is missing, and 0 for a database failure,
 * which must undo every write.
 */
#include "stores/sales/clsDataBOrdChange.h"
#include "stores/sales/clsDataBOrderi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOrdChange;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// Document numbers are held as integers here and cast to double for the records. Eleven digits lie
// far below 2^53, so the cast is exact.
constexpr qint64 order = 20240105001;
constexpr qint64 batch = 20240101;
constexpr qint64 notice = 20240110001;

// What an application may change, read back from the four tables.
struct Batch {
    double reviewCount = 0;
    QString reviewDate;
    double ordQty = 0, balQty = 0;
    int status = 0;
    QString deliverDate;
    double lineQty = 0, lineBkQty = 0;
    int lineFlags = 0, lineStatus = 0;
    int noticeFlags = 0;
    QString approver;

    // The selects have no where clause, so they suit only tables with a single row. A missing row
    // reads as 0 or empty text, which is what the case without a review row expects.
    static Batch read()
    {
        auto value = [](const char *sql) { return scalar(QString::fromLatin1(sql)); };
        Batch b;
        b.reviewCount = value("select F_OrderCount from T_POrderChk").toDouble();
        b.reviewDate = value("select date(F_DeliverDate) from T_POrderChk").toString();
        b.ordQty = value("select F_OrdQty from T_POrder").toDouble();
        b.balQty = value("select F_BalQty from T_POrder").toDouble();
        b.status = value("select F_Status from T_POrder").toInt();
        b.deliverDate = value("select date(F_DeliverDate) from T_POrder").toString();
        b.lineQty = value("select F_OrdQty from T_BOrderi").toDouble();
        b.lineBkQty = value("select F_BkQty from T_BOrderi").toDouble();
        b.lineFlags = value("select F_Flags from T_BOrderi").toInt();
        b.lineStatus = value("select F_Status from T_BOrderi").toInt();
        b.noticeFlags = value("select F_Flags from T_BOrdChange").toInt();
        b.approver = value("select F_Approve from T_BOrdChange").toString();
        return b;
    }
    bool operator==(const Batch &) const = default;
    // GoogleTest finds this overload by argument lookup and prints the fields when two states
    // differ; otherwise it would show raw bytes.
    friend void PrintTo(const Batch &b, std::ostream *os)
    {
        *os << "review " << b.reviewCount << ' ' << qPrintable(b.reviewDate) << ", requirement "
            << b.ordQty << '/' << b.balQty << '/' << b.status << ' ' << qPrintable(b.deliverDate)
            << ", line " << b.lineQty << '/' << b.lineBkQty << '/' << b.lineFlags << '/'
            << b.lineStatus << ", notice " << b.noticeFlags << ' ' << qPrintable(b.approver);
    }
};

class ChangeNoticeApplication : public ::testing::Test {
protected:
    // Without this the case that sets both quantities to null could fail on the update itself. It
    // changes the table's definition, so it runs once per suite and clearing rows does not undo
    // it.
    static void SetUpTestSuite()
    {
        // Requirement rows carried over from older data may hold no shipped quantities.
        execute(QStringLiteral("alter table T_POrder modify F_OutQty double null, "
                               "modify F_Outbkqty double null"));
    }

    // Tests also call this by hand to start afresh within one body. It resets the tables but not
    // the recorded messages, which add up over the whole test.
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_BOrderh", "T_BOrderi", "T_POrderChk", "T_POrder", "T_BOrdChange"});
        execute(
            QStringLiteral("insert into T_BOrderh (F_OrderNo, F_approve, F_DisCount, F_Greight) "
                           "values (%1, 'boss', 5, 20)")
                .arg(order));
        execute(
            QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, F_OrdQty, "
                           "F_Price, F_DisPerRow, F_Tax, F_Rate, F_BkQty, F_OutQty, F_DeliverDate) "
                           "values (%1, '1', 'A100', %2, 80, 5, 10, 17, 0, 2, 60, '2024-02-01')")
                .arg(order)
                .arg(batch));
        execute(QStringLiteral("insert into T_POrderChk (F_ProdNo, F_OrderNo, F_OrderCount, "
                               "F_DeliverDate) values (%1, %2, 80, '2024-02-01')")
                    .arg(batch)
                    .arg(order));
        // The balance is consistent from the start: 80 ordered - 60 shipped + 5 returned = 25.
        execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_OrderNO, F_OrdQty, F_OutQty, "
                               "F_Outbkqty, F_BalQty, F_DeliverDate, F_Status) "
                               "values (%1, %2, 80, 60, 5, 25, '2024-02-01', 0)")
                    .arg(batch)
                    .arg(order));
        // The stored quantity 999 matches no expected result, so it would show up if the store
        // applied the row's figure instead of the one in the record passed to it.
        execute(QStringLiteral("insert into T_BOrdChange (F_UpNo, F_ProdNo, F_NewQty) "
                               "values (%1, %2, 999)")
                    .arg(notice)
                    .arg(batch));
    }

    // The notice as the window fills it: its number and the values to apply.
    static clsBOrdChange applied(double newQty)
    {
        clsBOrdChange n;
        n.UpNo = double(notice);
        n.NewQty = newQty;
        n.NewBkQty = 4;
        n.NewDate = qe::OleDate::fromDate(QDate(2024, 3, 15));
        return n;
    }

    salesstore::clsDataBOrdChange notices;
    qe::test::MessageRecorder messages;
};

// The state SetUp leaves, in the order of Batch's fields. The two must be changed together, since
// a failed application is compared with this.
const Batch before{80, u"2024-02-01"_s, 80, 25, 0, u"2024-02-01"_s, 80, 2, 0, 0, 0, u""_s};

TEST_F(ChangeNoticeApplication, CarriesTheNoticeIntoReviewRequirementAndLine)
{
    enum Setup { Plain, NoReviewRow, AlreadyApplied, NullShipped };
    // The expected balance is new quantity - shipped + returned: 100 - 60 + 5 = 45 when open, 60 -
    // 60 + 5 = 5 when closed, 80 - 60 + 5 = 25 when cancelled. With nulls it is 100 - 0 + 0 = 100.
    // Statuses 0, 1 and 2 are also copied to requirement and line; status 5 leaves both alone but
    // still marks the notice.
    struct Case {
        const char *what;
        Setup setup;
        qint16 status;
        double newQty;
        qint16 result;
        Batch after; // the expected state; for a refusal, the state before
    } const cases[] = {
        {"open: balance from the new quantity, less shipped plus returned",
         Plain,
         0,
         100,
         1,
         {100, u"2024-03-15"_s, 100, 45, 0, u"2024-03-15"_s, 100, 4, 1, 0, 1, u"ann"_s}},
        {"closed",
         Plain,
         1,
         60,
         1,
         {60, u"2024-03-15"_s, 60, 5, 1, u"2024-03-15"_s, 60, 4, 1, 1, 1, u"ann"_s}},
        {"cancelled",
         Plain,
         2,
         80,
         1,
         {80, u"2024-03-15"_s, 80, 25, 2, u"2024-03-15"_s, 80, 4, 1, 2, 1, u"ann"_s}},
        {"another status marks only the notice",
         Plain,
         5,
         100,
         1,
         {80, u"2024-02-01"_s, 80, 25, 0, u"2024-02-01"_s, 80, 2, 0, 0, 1, u"ann"_s}},
        {"null shipped and returned count as 0",
         NullShipped,
         0,
         100,
         1,
         {100, u"2024-03-15"_s, 100, 100, 0, u"2024-03-15"_s, 100, 4, 1, 0, 1, u"ann"_s}},
        {"no order review row: refused",
         NoReviewRow,
         0,
         100,
         2,
         {0, u""_s, 80, 25, 0, u"2024-02-01"_s, 80, 2, 0, 0, 0, u""_s}},
        {"applied already: applied again, a new approver and time",
         AlreadyApplied,
         0,
         100,
         1,
         {100, u"2024-03-15"_s, 100, 45, 0, u"2024-03-15"_s, 100, 4, 1, 0, 1, u"ann"_s}},
    };
    for (const Case &c : cases) {
        // The framework runs SetUp once per test, not per case, so each case must restore the rows
        // before its own arrangement alters them.
        SetUp();
        if (c.setup == NoReviewRow)
            qe::test::clearTables({"T_POrderChk"});
        // An approver and a time that cannot be mistaken for new ones show that a second
        // application overwrites both.
        if (c.setup == AlreadyApplied)
            execute(QStringLiteral("update T_BOrdChange set F_Flags = 1, F_Approve = 'first', "
                                   "F_ApproveTime = '2000-01-01'"));
        if (c.setup == NullShipped)
            execute(QStringLiteral("update T_POrder set F_OutQty = null, F_Outbkqty = null"));
        clsBOrdChange n = applied(c.newQty);
        // The last argument is 7 here and 0 in the other tests; the expected figures are worked
        // out without it.
        EXPECT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QStringLiteral("ann"), c.status, 7),
                  c.result)
            << c.what;
        const Batch after = Batch::read();
        EXPECT_EQ(after, c.after) << c.what;
        if (c.result == 1) {
            // Both times come from the database server, so this machine's clock plays no part.
            // Five seconds leave room for a slow run.
            EXPECT_LE(scalar(QStringLiteral("select abs(timestampdiff(second, F_ApproveTime, "
                                            "now())) from T_BOrdChange"))
                          .toInt(),
                      5)
                << c.what;
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNoticeApplication, StampsTheServersTimeAndOnlyTheNoticeOfTheBatch)
{
    // A second notice, belonging to batch 77, must keep its flag at 0 while the first is marked.
    execute(QStringLiteral("insert into T_BOrdChange (F_UpNo, F_ProdNo) values (20240110002, 77)"));
    clsBOrdChange n = applied(100);
    ASSERT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QStringLiteral("ann"), 0, 0), 1);
    EXPECT_LE(scalar(QStringLiteral("select abs(timestampdiff(second, F_ApproveTime, now())) "
                                    "from T_BOrdChange where F_UpNo = %1")
                         .arg(notice))
                  .toInt(),
              5);
    EXPECT_EQ(scalar(QStringLiteral("select F_Flags from T_BOrdChange where F_UpNo = 20240110002"))
                  .toInt(),
              0);

    // A notice of another batch: the batch is changed, no notice is marked.
    SetUp();
    // The only notice now belongs to batch 77, so none matches the batch being changed. The answer
    // is still 1 and the line still gets its 100: marking a notice is not a condition for success.
    execute(QStringLiteral("update T_BOrdChange set F_ProdNo = 77"));
    EXPECT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QStringLiteral("ann"), 0, 0), 1);
    EXPECT_EQ(Batch::read().lineQty, 100);
    EXPECT_EQ(Batch::read().noticeFlags, 0);
}

// A second application writes the same figures again: the balance is worked out afresh from
// what has been shipped by then, never moved by the change a second time.
TEST_F(ChangeNoticeApplication, ApplyingTwiceRepeatsEveryWrite)
{
    clsBOrdChange n = applied(100);
    ASSERT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QStringLiteral("first"), 0, 0), 1);
    execute(QStringLiteral("update T_BOrdChange set F_ApproveTime = '2000-01-01'"));
    // Ten more pieces go out between the two applications, so the second must give 100 - 70 + 5 =
    // 35 where the first gave 45. Adding the change of 20 again would give 65 instead.
    execute(QStringLiteral("update T_POrder set F_OutQty = 70"));
    EXPECT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QStringLiteral("ann"), 0, 0), 1);
    EXPECT_EQ(Batch::read(),
              (Batch{100, u"2024-03-15"_s, 100, 35, 0, u"2024-03-15"_s, 100, 4, 1, 0, 1, u"ann"_s}));
    EXPECT_LE(scalar(QStringLiteral("select abs(timestampdiff(second, F_ApproveTime, now())) "
                                    "from T_BOrdChange"))
                  .toInt(),
              5);
}

TEST_F(ChangeNoticeApplication, AFailureLeavesEverythingAsItWas)
{
    // Because the refused write comes last, the quantities and dates have already been written
    // when it fails. Only a rollback of the whole application can bring back the earlier state,
    // and the clerk must see exactly one message.
    clsBOrdChange n = applied(100);
    // The approver's name is written last and is too long for its column.
    EXPECT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QString(100, QLatin1Char('x')), 0, 0),
              0);
    EXPECT_EQ(Batch::read(), before);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("你输入的内容超过了允许长度，请检查"));
}

TEST_F(ChangeNoticeApplication, TotalsFollowTheAppliedQuantity)
{
    clsBOrdChange n = applied(100);
    ASSERT_EQ(notices.UpdateBOrderiRecord(n, double(batch), QStringLiteral("ann"), 0, 0), 1);
    salesstore::clsDataBOrderi lines;
    // The totals are worked out from the line's quantity, so the notice has to be applied first.
    // With the old 80 the line would come to 80 x 5 less 10 %, or 360.
    ASSERT_EQ(lines.UpdateFCorLC(double(order)), 1);
    // 100 x 5 less 10 %: 450; with 17 % tax at rate 0 (counts as 1): 526.5.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_FcTotal from T_BOrderi")).toDouble(), 450);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_LcTotal from T_BOrderi")).toDouble(), 526.5);
    // Header: 450 less 5 %, freight 20, tax 76.5.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_TotalBefore from T_BOrderh")).toDouble(), 450);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_Tax from T_BOrderh")).toDouble(), 76.5);
    // The header discount lowers the goods to 427.5 but not the tax, which stays 17 % of 450:
    // 427.5 + 20 + 76.5 = 524.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_Total from T_BOrderh")).toDouble(), 524);
}

} // namespace
