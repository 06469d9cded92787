/*
 * Runs one set of add, query, update, delete and name look-up checks over fourteen code-table
 * stores. A small traits type per table names the store, its record, and the members that hold key
 * and name, so the test bodies never mention a table. The fixture empties the table through the
 * store itself before each test, and a recorder collects the messages shown, which lets a test
 * tell a quiet refusal from a reported failure. The two plain tests at the end arrange rows in
 * SQL, for a list by group type and for nulls in number and date columns.
 */
#include "stores/suite/routing/SuiteCodeTables.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace suitestore;
using qe::test::MessageRecorder;

namespace {

// One code table under test: its store, record, key and name properties and name look-up.
template <class S, class R, QString R::*Key, QString R::*Name,
          QVariant (S::*Lookup)(QList<R> &, const QString &)>
struct Table {
    using Store = S;
    using Record = R;
    // Key and Name are member pointers fixed at compile time, so this one body fills PrjCode and
    // prjName for clsOprj, and StepId and StepName for clsOost. The other members keep what
    // default construction gives them.
    static R coded(const QString &key, const QString &name)
    {
        R r;
        r.*Key = key;
        r.*Name = name;
        return r;
    }
    static QString key(const R &r) { return r.*Key; }
    static QString name(const R &r) { return r.*Name; }
    static QVariant lookUp(S &s, QList<R> &list, const QString &code)
    {
        // The parentheses around s.*Lookup are needed, because a call binds tighter than .* and
        // the line would not compile without them.
        return (s.*Lookup)(list, code);
    }
};

using namespace suite;
using Tables = ::testing::Types<
    Table<clsDataOexd, clsOexd, &clsOexd::ExpnsCode, &clsOexd::ExpnsName,
          &clsDataOexd::QueryExpnsName>,
    Table<clsDataOprj, clsOprj, &clsOprj::PrjCode, &clsOprj::prjName, &clsDataOprj::QueryPrjName>,
    Table<clsDataOvtg, clsOvtg, &clsOvtg::Code, &clsOvtg::Name, &clsDataOvtg::QueryName>,
    Table<clsDataOdsc, clsOdsc, &clsOdsc::BankCode, &clsOdsc::BankName,
          &clsDataOdsc::QueryBankName>,
    Table<clsDataOctg, clsOctg, &clsOctg::GroupCode, &clsOctg::GroupName,
          &clsDataOctg::QueryGroupName>,
    Table<clsDataOcyc, clsOcyc, &clsOcyc::Code, &clsOcyc::Name, &clsDataOcyc::QueryName>,
    Table<clsDataOost, clsOost, &clsOost::StepId, &clsOost::StepName, &clsDataOost::QueryStepName>,
    Table<clsDataOcmt, clsOcmt, &clsOcmt::CompetId, &clsOcmt::CompetName,
          &clsDataOcmt::QueryCompetName>,
    Table<clsDataOprt, clsOprt, &clsOprt::PrtId, &clsOprt::PrtName, &clsDataOprt::QueryPrtName>,
    Table<clsDataOorl, clsOorl, &clsOorl::OrlCode, &clsOorl::OrlName, &clsDataOorl::QueryOrlName>,
    Table<clsDataObpp, clsObpp, &clsObpp::PrioCode, &clsObpp::PrioName,
          &clsDataObpp::QueryPrioName>,
    Table<clsDataOcrg, clsOcrg, &clsOcrg::GroupCode, &clsOcrg::GroupName,
          &clsDataOcrg::QueryGroupName>,
    Table<clsDataMakeStep, clsMakeStep, &clsMakeStep::StepCode, &clsMakeStep::StepName,
          &clsDataMakeStep::QueryStepName>,
    Table<clsDataEquipment, clsEquipment, &clsEquipment::AotoCode, &clsEquipment::AotoName,
          &clsDataEquipment::QueryAotoName>>;

// The base class of the test bodies depends on T, which is why they reach store, messages and
// rows() through this->.
template <class T> class CodeTables : public ::testing::Test {
protected:
    using Record = typename T::Record;

    // The keys and names in the table, read back through the store, in key order.
    QString rows()
    {
        QList<Record> list;
        // The rows come back through the list argument; the returned QVariant is expected to be
        // invalid on a successful read.
        EXPECT_FALSE(store.QueryAll(list).isValid());
        QStringList out;
        for (const Record &r : list)
            out << T::key(r) + u"="_s + T::name(r);
        // Sorting the finished texts makes the comparison independent of the order in which the
        // store returns its rows.
        out.sort();
        return out.join(u',');
    }

    // Going through QueryAll and DeleteRecord means no table name is needed here. If either left
    // rows behind, the opening check of the first test would show them.
    void SetUp() override
    {
        QList<Record> list;
        store.QueryAll(list);
        for (Record &r : list)
            store.DeleteRecord(r);
    }

    typename T::Store store;
    MessageRecorder messages;
};

// Registers the five typed tests below for each entry, so a table added to Tables is covered
// without further code.
TYPED_TEST_SUITE(CodeTables, Tables);

TYPED_TEST(CodeTables, AddRefusesATakenKeyAndReadsBack)
{
    using T = TypeParam;
    EXPECT_EQ(this->rows(), u""_s);
    auto a = T::coded(u"A1"_s, u"甲"_s);
    EXPECT_EQ(this->store.AddRecord(a), 1);
    auto again = T::coded(u"A1"_s, u"乙"_s);
    // A taken key answers 2 and the stored name stays: A1 keeps 甲, and 乙 is dropped.
    EXPECT_EQ(this->store.AddRecord(again), 2);
    auto b = T::coded(u"B1"_s, u"丙"_s);
    EXPECT_EQ(this->store.AddRecord(b), 1);
    EXPECT_EQ(this->rows(), u"A1=甲,B1=丙"_s);

    // The stale name shows what the query does to its argument: a hit must replace 旧 with the
    // stored 甲, while a miss answers 0 and leaves the record as it was.
    auto read = T::coded(u"A1"_s, u"旧"_s);
    EXPECT_EQ(this->store.QueryByID(read), 1);
    EXPECT_EQ(T::name(read), u"甲"_s);
    auto missing = T::coded(u"ZZ"_s, u"旧"_s);
    EXPECT_EQ(this->store.QueryByID(missing), 0);
    EXPECT_EQ(T::name(missing), u"旧"_s);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(CodeTables, UpdateMovesTheRowOfTheOldKey)
{
    using T = TypeParam;
    // The list's element type is deduced from the first element, so the second can be a bare pair
    // of braces.
    for (auto [k, n] : {std::pair{u"A1"_s, u"甲"_s}, {u"B1"_s, u"乙"_s}}) {
        auto r = T::coded(k, n);
        ASSERT_EQ(this->store.AddRecord(r), 1);
    }
    // No row has the old key: nothing written, even though Entity's own key has a row.
    auto onto = T::coded(u"A1"_s, u"改"_s);
    EXPECT_EQ(this->store.UpdateRecord(onto, u"NONE"_s), 2);

    // The second argument finds the row and the record supplies its new content, key included.
    // A1=甲 becomes C1=丁, so there are still two rows and A1 is no longer found.
    auto moved = T::coded(u"C1"_s, u"丁"_s);
    EXPECT_EQ(this->store.UpdateRecord(moved, u"A1"_s), 1);
    EXPECT_EQ(this->rows(), u"B1=乙,C1=丁"_s);
    auto old = T::coded(u"A1"_s, u""_s);
    EXPECT_EQ(this->store.QueryByID(old), 0);
    EXPECT_TRUE(this->messages.messages().isEmpty());

    // A new key that another row holds is refused by the table: error, nothing changed.
    auto clash = T::coded(u"B1"_s, u"冲突"_s);
    // This 0 differs from the 2 for a missing old key: the write itself failed, so a message is
    // shown as well.
    EXPECT_EQ(this->store.UpdateRecord(clash, u"C1"_s), 0);
    EXPECT_EQ(this->rows(), u"B1=乙,C1=丁"_s);
    EXPECT_EQ(this->messages.messages().size(), 1);
}

TYPED_TEST(CodeTables, DeleteAnswersZeroOnEveryPath)
{
    using T = TypeParam;
    auto a = T::coded(u"A1"_s, u"甲"_s);
    ASSERT_EQ(this->store.AddRecord(a), 1);
    // The answer is 0 whether or not a row was there, so it cannot tell a caller if something was
    // deleted.
    EXPECT_EQ(this->store.DeleteRecord(a), 0);
    EXPECT_EQ(this->store.DeleteRecord(a), 0); // no such row
    EXPECT_EQ(this->rows(), u""_s);
    EXPECT_TRUE(this->messages.messages().isEmpty());
    EXPECT_EQ(this->store.AddRecord(a), 1); // the same key again after its deletion
}

TYPED_TEST(CodeTables, NameLookUpAddsExactlyOneRecord)
{
    using T = TypeParam;
    auto a = T::coded(u"A1"_s, u"甲"_s);
    ASSERT_EQ(this->store.AddRecord(a), 1);
    // The record already in the list shows that a look-up appends rather than replaces.
    QList<typename T::Record> list{T::coded(u"KEEP"_s, u"留"_s)};
    EXPECT_FALSE(T::lookUp(this->store, list, u"A1"_s).isValid());
    // A miss appends a record too, with empty key and name. The list therefore grows from 1 to 3,
    // and its size does not tell a hit from a miss.
    EXPECT_FALSE(T::lookUp(this->store, list, u"ZZ"_s).isValid());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(T::key(list[0]), u"KEEP"_s);
    EXPECT_EQ(T::key(list[1]) + T::name(list[1]), u"A1甲"_s);
    EXPECT_EQ(T::key(list[2]) + T::name(list[2]), u""_s);
}

TYPED_TEST(CodeTables, TooLongKeyShowsTheLengthMessageAndStoresNothing)
{
    using T = TypeParam;
    // The length is refused with 0 and a message, unlike a taken key, which answers 2 in silence.
    auto tooLong = T::coded(QString(300, u'码'), u"甲"_s);
    EXPECT_EQ(this->store.AddRecord(tooLong), 0);
    EXPECT_EQ(this->messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(this->messages.messages().first().title, u"Quennick软件"_s);
    EXPECT_EQ(this->rows(), u""_s);
}

TEST(CodeTableReads, ByTypeListsTheGroupsOfOneType)
{
    // There is no fixture here, so groups left by an earlier test have to be removed first.
    qe::test::execute(u"delete from T_Ocrg"_s);
    qe::test::execute(u"insert into T_Ocrg values ('C1','客户一','C'),('S1','供应商','S'),"
                      "('C2','客户二','C')"_s);
    clsDataOcrg store;
    QList<clsOcrg> list;
    EXPECT_FALSE(store.QueryAllByType(list, u"C"_s).isValid());
    QStringList codes;
    for (const clsOcrg &g : list)
        codes << g.GroupCode + g.GroupType;
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"C1C"_s, u"C2C"_s}));
    // The same list is passed again: a type without groups adds nothing and keeps the two earlier
    // records.
    store.QueryAllByType(list, u"X"_s);
    EXPECT_EQ(list.size(), 2);
}

// Rows written by other programs may hold nulls in number and date columns; they read as 0
// and the empty date instead of failing the read or the list.
TEST(CodeTableReads, NullNumbersAndDatesReadAsZero)
{
    // The columns must accept null before the inserts below can store one.
    qe::test::execute(u"alter table T_Oexd modify F_RevfixSum double null, "
                      "modify F_ExpnsName varchar(255) null"_s);
    qe::test::execute(u"alter table T_Ocyc modify F_Day smallint null, "
                      "modify F_NextDate datetime null"_s);
    qe::test::execute(u"insert into T_Oexd (F_ExpnsCode, F_ExpnsName, F_RevfixSum) "
                      "values ('N1', null, null)"_s);
    qe::test::execute(
        u"insert into T_Ocyc (F_Code, F_Day, F_NextDate) values ('N1', null, null)"_s);
    MessageRecorder messages;

    clsDataOexd freight;
    clsOexd e;
    e.ExpnsCode = u"N1"_s;
    // The 9 is there to be overwritten; a read that skipped the null column would leave it
    // standing.
    e.RevfixSum = 9;
    EXPECT_EQ(freight.QueryByID(e), 1);
    EXPECT_EQ(e.RevfixSum, 0);
    EXPECT_EQ(e.ExpnsName, u""_s);

    clsDataOcyc cycles;
    // QueryByID fills a record it is given, while QueryAll fills a list, so nulls are checked on
    // both paths.
    QList<clsOcyc> list;
    cycles.QueryAll(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Day, 0);
    EXPECT_EQ(list[0].NextDate, qe::OleDate());
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
