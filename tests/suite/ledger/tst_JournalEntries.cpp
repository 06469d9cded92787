/*
 * Checks, against the test database, how storing, moving and deleting journal lines changes the
 * running totals in t_oact, and how journal headers are numbered and listed. The fixture gives the
 * line tests a chart of two accounts, 1001 at 1000 and 2202 at 0, and its helpers read totals and
 * row counts by plain SQL, so that results are not judged only through the store that produced
 * them. Store calls answer with small codes whose meaning differs between methods, and texts told
 * to the user are caught by a recorder and compared too.
 */
#include "stores/suite/ledger/clsDataJdt1.h"
#include "stores/suite/ledger/clsDataOjdt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using suite::clsJdt1;
using suite::clsOjdt;

namespace {

const QString accountMissing = QStringLiteral("保存出错，科目不存在");

// Builds a line of document 7, the number that the store calls and the SQL in these tests rely on;
// fields not set here keep their defaults.
clsJdt1 line(const char *no, const char *account, double debit, double credit)
{
    clsJdt1 l;
    l.TransId = 7;
    l.No = QString::fromUtf8(no);
    l.Account = QString::fromUtf8(account);
    l.Debit = debit;
    l.Credit = credit;
    return l;
}

class JournalEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_oact", "t_Ojdt", "t_Jdt1"});
        // gtest builds a fresh fixture for each test, so these totals are restored between tests
        // but not between the cases looped over inside one.
        execute(QStringLiteral("insert into t_oact (F_AcctCode, F_CurrTotal) "
                               "values ('1001', 1000), ('2202', 0)"));
    }
    // An account without a row reads as 0, so a 0 alone does not show that the account exists.
    static double balance(const char *account)
    {
        return scalar(QStringLiteral("select F_CurrTotal from t_oact where F_AcctCode = '%1'")
                          .arg(QLatin1StringView(account)))
            .toDouble();
    }
    static int lines() { return scalar(QStringLiteral("select count(*) from t_Jdt1")).toInt(); }

    suitestore::clsDataJdt1 store;
    qe::test::MessageRecorder messages;
};

TEST_F(JournalEntries, LinesMoveTheirAccountsBalances)
{
    clsJdt1 debit = line("1", "1001", 100, 0);
    clsJdt1 credit = line("2", "2202", 0, 40);
    // Carries both sides at once: the total moves by debit minus credit, 0.1 - 0.3, so 1001 ends
    // at 1099.8.
    clsJdt1 both = line("3", "1001", 0.1, 0.3);
    EXPECT_EQ(store.AddRecord(debit), 1);
    EXPECT_EQ(store.AddRecord(credit), 1);
    EXPECT_EQ(store.AddRecord(both), 1);
    EXPECT_DOUBLE_EQ(balance("1001"), 1000 + 100 + 0.1 - 0.3);
    EXPECT_DOUBLE_EQ(balance("2202"), -40);

    // A key taken writes nothing and moves nothing.
    clsJdt1 again = line("1", "1001", 555, 0);
    // The answer is 1 as for a written line, so only the unchanged balance shows that 555 was not
    // posted.
    EXPECT_EQ(store.AddRecord(again), 1);
    EXPECT_DOUBLE_EQ(balance("1001"), 1000 + 100 + 0.1 - 0.3);

    // The delete takes back what the stored line put in, in the document the argument names.
    clsJdt1 byNumber = line("1", "", 0, 0);
    byNumber.TransId = 99;
    EXPECT_EQ(store.DeleteRecord(byNumber, 7), 1);
    EXPECT_DOUBLE_EQ(balance("1001"), 1000 + 0.1 - 0.3);
    EXPECT_EQ(lines(), 2);
    EXPECT_TRUE(messages.texts().isEmpty());

    // Starts with one blank record to show that the query appends: with the 2 remaining lines the
    // size is 3, and the rows begin at index 1.
    QList<clsJdt1> read(1);
    EXPECT_EQ(store.QueryJdt1(7, read), 1);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[1].No, QStringLiteral("2"));
    EXPECT_EQ(read[2].No, QStringLiteral("3"));
}

TEST_F(JournalEntries, ALineOnAMissingAccountIsRefused)
{
    clsJdt1 l = line("1", "9999", 100, 0);
    EXPECT_EQ(store.AddRecord(l), 2);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(messages.texts(), QStringList{accountMissing});

    // A line whose account left the chart afterwards stays, and so does every balance.
    execute(QStringLiteral("insert into t_Jdt1 (F_TransId, F_No, F_Account, F_Debit) "
                           "values (7, '1', '9999', 5)"));
    messages.clear();
    // A refused delete answers 0, while the refused add above answered 2.
    EXPECT_EQ(store.DeleteRecord(l, 7), 0);
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(messages.texts(), QStringList{accountMissing});
}

// A rewrite writes every column of the line but its debit and credit; a line moved to another
// account takes its stored amounts from the old account's balance to the new one's, and a move
// to an account the chart lacks is refused, told, and changes nothing.
TEST_F(JournalEntries, ARewriteKeepsTheAmountsAndTakesThemToTheNewAccount)
{
    struct Case {
        const char *name;
        const char *account;
        // Expected answers of the two rewriting methods, kept apart because a missing account is 2
        // from UpdateRecord but 0 from UpdateForPur.
        qint16 updateRecord, updateForPur;
        const char *stored;
        double balance1001, balance2202;
        // Has two uses: the messages expected, and, by being empty, the sign that the rewrite was
        // accepted and its memo and FCDebit were written.
        QStringList told;
    };
    const Case cases[] = {{"same account", "1001", 1, 1, "1001", 1100, 0, {}},
                          {"another account", "2202", 1, 1, "2202", 1000, 100, {}},
                          {"missing account", "9999", 2, 0, "1001", 1100, 0, {accountMissing}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp does not run between cases, so the line and both totals are reset by hand; adding
        // the line then brings 1001 to 1100.
        execute(QStringLiteral("delete from t_Jdt1"));
        execute(QStringLiteral("update t_oact set F_CurrTotal = if(F_AcctCode = '1001', 1000, 0)"));
        clsJdt1 l = line("1", "1001", 100, 0);
        l.LineMemo = QStringLiteral("原");
        ASSERT_EQ(store.AddRecord(l), 1);
        // Pass 0 uses UpdateRecord, pass 1 UpdateForPur on the row as pass 0 left it. In the
        // second case the line already sits on 2202 by then, so the totals must stay 1000 and 100
        // rather than move again.
        for (int rewrite = 0; rewrite < 2; ++rewrite) {
            messages.clear();
            // Offers 30 and 5 against the stored 100 and 0. Posting the offered amounts on a move
            // would leave 2202 at 25 instead of 100.
            clsJdt1 changed = line("1", c.account, 30, 5);
            changed.LineMemo = QStringLiteral("改");
            changed.FCDebit = 4;
            EXPECT_EQ(rewrite == 0 ? store.UpdateRecord(changed, QStringLiteral("ignored"))
                                   : store.UpdateForPur(changed),
                      rewrite == 0 ? c.updateRecord : c.updateForPur);
            EXPECT_EQ(messages.texts(), c.told);
            EXPECT_DOUBLE_EQ(balance("1001"), c.balance1001);
            EXPECT_DOUBLE_EQ(balance("2202"), c.balance2202);
            EXPECT_DOUBLE_EQ(balance("9999"), 0);
            // Blank account and zero amounts make sure that the values compared below came from
            // the database.
            clsJdt1 back = line("1", "", 0, 0);
            EXPECT_EQ(store.QueryByID(back), 1);
            EXPECT_DOUBLE_EQ(back.Debit, 100);
            EXPECT_DOUBLE_EQ(back.Credit, 0);
            EXPECT_EQ(back.Account, QString::fromLatin1(c.stored));
            EXPECT_EQ(back.LineMemo, c.told.isEmpty() ? QStringLiteral("改") : QStringLiteral("原"));
            EXPECT_DOUBLE_EQ(back.FCDebit, c.told.isEmpty() ? 4 : 0);
        }
        // The line can still be deleted, and takes its amounts out of the account it is on.
        messages.clear();
        EXPECT_EQ(store.DeleteRecord(l, 7), 1);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_DOUBLE_EQ(balance("1001") + balance("2202"), 1000);
    }
    clsJdt1 missing = line("9", "1001", 1, 0);
    messages.clear();
    EXPECT_EQ(store.UpdateRecord(missing, QString()), 0);
    EXPECT_EQ(store.UpdateForPur(missing), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(JournalEntries, HeadersAreNumberedAndListedByMonth)
{
    suitestore::clsDataOjdt headers;
    clsOjdt h;
    EXPECT_EQ(headers.GetMaxId(h), 1);
    EXPECT_DOUBLE_EQ(h.TransId, 0);
    QList<clsOjdt> months;
    EXPECT_FALSE(headers.QueryLasted24month(months).isValid());

    // Numbers are the date's eight digits and a three-digit count, such as 20070301 and 002; a
    // double holds integers of this size exactly.
    const struct {
        double id, number;
        QDate date;
    } entries[] = {{1, 20070301001, {2007, 3, 1}},
                   {2, 20070301002, {2007, 3, 1}},
                   {3, 20070415001, {2007, 4, 15}}};
    for (const auto &e : entries) {
        h.TransId = e.id;
        h.Number = e.number;
        h.RefDate = qe::OleDate::fromDate(e.date);
        h.Approver = QStringLiteral("u1");
        EXPECT_EQ(headers.AddRecord(h, QStringLiteral("t_Ojdt"), 0), 1);
    }
    // h still holds the third entry, so id 3 is offered again and the add answers 0.
    EXPECT_EQ(headers.AddRecord(h, QStringLiteral("t_Ojdt"), 1), 0);
    EXPECT_EQ(scalar(QStringLiteral("select F_Approver from t_Ojdt where F_TransId = 1")),
              QStringLiteral("u1"));

    EXPECT_EQ(headers.GetMaxNo(h, qe::OleDate::fromDate(QDate(2007, 3, 1))), 1);
    EXPECT_DOUBLE_EQ(h.Number, 20070301002);
    // A date without headers gives number 0 and still answers 1, so the number, not the return
    // value, tells whether the date has been used.
    EXPECT_EQ(headers.GetMaxNo(h, qe::OleDate::fromDate(QDate(2007, 3, 2))), 1);
    EXPECT_DOUBLE_EQ(h.Number, 0);
    EXPECT_EQ(headers.GetMaxId(h), 1);
    EXPECT_DOUBLE_EQ(h.TransId, 3);

    EXPECT_EQ(headers.QueryLasted24month(months), QVariant(qint16(1)));
    ASSERT_EQ(months.size(), 2);
    // Month records carry year and month in Number, newest first: 20070415001 is listed as 200704.
    EXPECT_DOUBLE_EQ(months[0].Number, 200704);
    QList<clsOjdt> items(1);
    EXPECT_EQ(headers.QueryMonthItem(items, 200703), 1);
    ASSERT_EQ(items.size(), 3);
    EXPECT_DOUBLE_EQ(items[2].Number, 20070301002);
    EXPECT_EQ(items[2].Series, QString());

    clsOjdt latest;
    EXPECT_EQ(headers.GetLastestItem(latest), 1);
    EXPECT_DOUBLE_EQ(latest.TransId, 3);
    EXPECT_EQ(latest.RefDate, qe::OleDate::fromDate(QDate(2007, 4, 15)));
    clsOjdt gone;
    gone.TransId = 3;
    EXPECT_EQ(headers.DeleteRecord(gone, QStringLiteral("t_ojdt")), 1);
    EXPECT_EQ(headers.GetItemByTransId(gone), 0);
}

} // namespace
