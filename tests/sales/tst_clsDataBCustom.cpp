/*
 * Tests the customer store against a live test database: writing and reading whole records, the
 * lists narrowed by user rights, the finder's text search and the territory texts. Return values
 * differ between operations, and several give the same value for success, for nothing found and
 * for an error, so the tests also look at the list, the table or the recorded messages. Customers
 * come from two helpers, one building a full record for the store to write and one inserting short
 * rows by SQL, so the reads don't depend on AddRecord. Each test begins with the customer, rights
 * and territory tables empty.
 */
#include "stores/sales/clsDataBCustom.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBCustom;
using qe::test::execute;
using qe::test::scalar;
using salesstore::BCustomFilter;
using salesstore::clsDataBCustom;
using namespace Qt::StringLiterals;

namespace {

// A customer with a value in every column the store writes and in the two it never writes.
clsBCustom customer(const QString &no)
{
    clsBCustom c;
    c.CustNo = no;
    c.CountryID = u"CN"_s;
    c.ProvinceID = u"GD"_s;
    c.CityName = u"深圳"_s;
    // The number is part of both names, so a row that was mixed up with another is noticed.
    c.CustName = u"名"_s + no;
    c.CustFullName = u"全名"_s + no;
    c.EnglishName = u"Eng"_s;
    c.Corp = u"corp"_s;
    c.Linkman_1st = u"lm"_s;
    // The text is a marker: if it ever turned up in the table, the store would have begun to write
    // this column.
    c.Linkman_m = u"never stored"_s;
    c.Linkman_last = u"never stored"_s;
    c.SalerID = u"S1"_s;
    c.Tel = u"tel"_s;
    c.Status = 1;
    c.PayDay = 30;
    c.PayMonth = 2;
    c.CreditLimit = 1000.5;
    c.AccountBlance = 7;
    c.Opports = 3;
    c.Packpage = u"box"_s;
    c.VatGroupCode = u"V1"_s;
    c.OthAcct = u"6601"_s;
    c.KcspAcct = u"1405"_s;
    c.GroupCode = u"G1"_s;
    c.CreateDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    c.EditDate = qe::OleDate::fromDate(QDate(2024, 2, 6));
    c.Descr = u"remark"_s;
    return c;
}

// Customers on file without the store, for the reads.
void file(std::initializer_list<const char *> numbers)
{
    // Each text is a letter and the number, so C1 gets nC1, fC1, lC1 and gC1 and a swapped column
    // shows at once. One call of arg fills every %1, and since it is the only call, a number that
    // itself contains %1 goes in unchanged.
    for (const char *no : numbers)
        execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, "
                               "F_Linkman_1st, F_GroupCode) values ('%1', 'n%1', 'f%1', 'l%1', "
                               "'g%1')")
                    .arg(QLatin1StringView(no)));
}

// Keeps the order of the list, so tests of sorted reads compare it directly and the others sort it
// first.
QStringList numbersOf(const QList<clsBCustom> &list)
{
    QStringList out;
    for (const clsBCustom &c : list)
        out << c.CustNo;
    return out;
}

class Customers : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_BCustom", "t_dataright", "t_scountry", "t_sprovince", "t_scity"});
    }

    clsDataBCustom store;
    qe::test::MessageRecorder messages;
};

TEST_F(Customers, AddStoresEveryColumnButTheFurtherContacts)
{
    clsBCustom c = customer(u"C1"_s);
    EXPECT_EQ(store.AddRecord(c), 1);

    // Only the key is set, so every other value compared below has to come from the table.
    clsBCustom back;
    back.CustNo = u"C1"_s;
    ASSERT_EQ(store.queryBCustom(back), 1);
    clsBCustom expected = c;
    expected.Linkman_m.clear();
    expected.Linkman_last.clear();
    // Walks the properties of the record type instead of naming fields, so a field added there
    // later is compared without a change here.
    for (const qe::Property &p : c.recordType().properties())
        EXPECT_EQ(p.get(back), p.get(expected)) << p.name;

    // A second add with the same number gives 2 and must not touch the name already stored.
    clsBCustom again = customer(u"C1"_s);
    again.CustName = u"other"_s;
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(scalar(u"select F_CustName from T_BCustom"_s).toString(), u"名C1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    clsBCustom tooLong = customer(u"C2"_s);
    tooLong.CustName = QString(100, u'x');
    // A text that doesn't fit gives 0 from an add, whereas UpdateRecord gives 2 for the same
    // fault.
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(u"select count(*) from T_BCustom"_s).toInt(), 1);
}

// A customer takes the whole code of each master it refers to: currency, salesman, country,
// province, delivery and packing mode of the longest code their own windows store.
TEST_F(Customers, CodesOfTheMastersItRefersToAreStoredWhole)
{
    // The first name is the record's property and the second its column in T_BCustom, despite the
    // name master. The last two say where the code is defined and therefore how long it may be.
    const struct {
        const char *property;
        const char *master;
        const char *table;
        const char *column;
    } cases[] = {
        {"CurrencyID", "F_CurrencyID", "T_SCurrency", "F_CurrencyID"},
        {"SalerID", "F_SalerID", "T_BSaler", "F_SalerID"},
        {"CountryID", "F_countryid", "T_SCountry", "F_CountryID"},
        {"ProvinceID", "F_provinceid", "T_SProvince", "F_ProvinceID"},
        {"SendMode", "F_SendMode", "T_SSendMode", "F_SendMode"},
        {"Packpage", "F_PackPage", "T_SPackage", "F_Package"},
    };
    clsBCustom c = customer(u"C1"_s);
    for (const auto &k : cases) {
        // The length is asked of the schema, so the test follows when a master's column is
        // widened. It counts characters, not bytes, and names are compared in lower case because
        // servers differ in how they report them.
        const int whole = scalar(u"select character_maximum_length from information_schema."
                                 "columns where table_schema = database() and lower(table_name) "
                                 "= lower('%1') and lower(column_name) = lower('%2')"_s
                                     .arg(QLatin1StringView(k.table), QLatin1StringView(k.column)))
                              .toInt();
        // A misspelt table or column would give a length of 0, and the test would then pass on
        // empty codes. This stops it.
        ASSERT_GE(whole, 60) << k.table;
        c.recordType().property(k.property)->put(c, QString(whole, u'码'));
    }
    // All six codes are at full length in a single add, and if it fails the recorded messages are
    // printed with the failure.
    ASSERT_EQ(store.AddRecord(c), 1) << qPrintable(messages.texts().join(u'\n'));
    for (const auto &k : cases)
        EXPECT_EQ(scalar(u"select %1 from T_BCustom"_s.arg(QLatin1StringView(k.master))),
                  c.recordType().property(k.property)->get(c))
            << k.property;
}

TEST_F(Customers, RewriteMayGiveTheCustomerANewNumber)
{
    file({"C1", "C2"});
    // A right to the customer under its old number, to see whether renumbering carries it along.
    execute(u"insert into t_dataright values ('u', 'C', 'C1')"_s);
    // The cases build on one another: the second turns C1 into C9, and the last then tries to turn
    // C9 into C2, which is taken.
    struct Case {
        const char *what;
        QString newNo;
        QString oldNo;
        // 0 stands for a rewrite and also for an old number that isn't on file, so a caller can't
        // tell from it that a row was changed. 2 is a refusal and comes with a message.
        qint16 result;
        const char *numbers; // on file afterwards
        int messages;
    } const cases[] = {
        {"same number", u"C1"_s, u"C1"_s, 0, "C1,C2", 0},
        {"new number", u"C9"_s, u"C1"_s, 0, "C2,C9", 0},
        {"old number not on file: nothing written", u"C7"_s, u"C5"_s, 0, "C2,C9", 0},
        {"new number taken", u"C2"_s, u"C9"_s, 2, "C2,C9", 1},
    };
    for (const Case &c : cases) {
        messages.clear();
        clsBCustom e = customer(c.newNo);
        // Cleared to see what an unset date becomes in the table.
        e.CreateDate = {};
        EXPECT_EQ(store.UpdateRecord(e, c.oldNo), c.result) << c.what;
        EXPECT_EQ(
            scalar(u"select group_concat(F_CustNo order by F_CustNo) from T_BCustom"_s).toString(),
            QLatin1StringView(c.numbers))
            << c.what;
        EXPECT_EQ(messages.messages().size(), c.messages) << c.what;
    }
    // The rewrite stored the record, an unset creation date as the empty date, and left the
    // further contacts and the rights row under the old number alone.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_CustName, F_Linkman_m, F_CreateDate) "
                     "from T_BCustom where F_CustNo = 'C9'"_s)
                  .toString(),
              u"名C9//1899-12-30 00:00:00"_s);
    EXPECT_EQ(scalar(u"select F_RightID from t_dataright"_s).toString(), u"C1"_s);

    messages.clear();
    clsBCustom tooLong = customer(u"C9"_s);
    // Fifty characters are too many for this column, and the row must keep its old telephone text.
    tooLong.Tel = QString(50, u'1');
    EXPECT_EQ(store.UpdateRecord(tooLong, u"C9"_s), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(u"select F_tel from T_BCustom where F_CustNo = 'C9'"_s).toString(), u"tel"_s);
}

TEST_F(Customers, ExistenceTestAndDeleteReportAsTheirCallersExpect)
{
    file({"C1"});
    clsBCustom c;
    c.CustNo = u"C1"_s;
    EXPECT_TRUE(store.QueryBCustNo(c));
    // The delete gives 0 when it removes the row, when there is none and, further down, when the
    // statement fails. Only a message marks the failure.
    EXPECT_EQ(store.DeleteRecord(c), 0);
    EXPECT_FALSE(store.QueryBCustNo(c));
    EXPECT_EQ(store.DeleteRecord(c), 0);
    EXPECT_TRUE(messages.messages().isEmpty());

    execute(u"rename table T_BCustom to T_BCustomAway"_s);
    // False can mean that the customer is absent or that the query failed, again told apart by the
    // message alone.
    EXPECT_FALSE(store.QueryBCustNo(c));
    EXPECT_EQ(store.DeleteRecord(c), 0);
    execute(u"rename table T_BCustomAway to T_BCustom"_s);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
    }
}

TEST_F(Customers, ListsFollowTheUsersCustomerRights)
{
    file({"C1", "C2", "C3"});
    // Rows of module S don't count here, so supplieronly sees every customer. Ghost has a C row
    // for a customer not on file and therefore sees none: one such row is enough to limit a user.
    execute(u"insert into t_dataright values ('limited', 'C', 'C2'), ('limited', 'C', 'C3'), "
            "('limited', 'S', 'C1'), ('other', 'C', 'C1'), ('supplieronly', 'S', 'C2'), "
            "('ghost', 'C', 'C8')"_s);
    struct Case {
        QString user;
        QStringList numbers;
    } const cases[] = {
        {u"nobody"_s, {u"C1"_s, u"C2"_s, u"C3"_s}},
        {u"supplieronly"_s, {u"C1"_s, u"C2"_s, u"C3"_s}},
        {u"limited"_s, {u"C2"_s, u"C3"_s}},
        {u"ghost"_s, {}},
    };
    for (const Case &c : cases) {
        // What the caller holds already stays ahead of the list.
        QList<clsBCustom> list(1);
        // The return value is invalid whether or not customers were found, so the list is the only
        // answer.
        EXPECT_FALSE(store.QueryAll(list, c.user).isValid()) << c.user.toStdString();
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first().CustNo, QString());
        list.removeFirst();
        QStringList numbers = numbersOf(list);
        numbers.sort();
        EXPECT_EQ(numbers, c.numbers) << c.user.toStdString();
        for (const clsBCustom &r : list)
            EXPECT_EQ(r.GroupCode, u"g"_s + r.CustNo); // the whole record
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Customers, FinderNarrowsByTypedTextsUnlessRightsLimitTheUser)
{
    // The third number contains a percent sign, to set a stored one against a typed one.
    file({"C1", "C2", "X%1"});
    // Small letters here and capitals in the typed text below, and the other way round, show that
    // case doesn't matter.
    execute(u"update T_BCustom set F_CustName = 'apple', F_CustFullName = 'Apple Ltd' "
            "where F_CustNo = 'C2'"_s);
    using F = BCustomFilter::Field;
    struct Case {
        const char *what;
        QString user;
        // Each text may match anywhere in its field, and the wildcards keep their meaning. The
        // text 1_ finds neither C1 nor X%1, because in both the 1 is the last character and the
        // underscore needs one more.
        QList<BCustomFilter::Contains> texts;
        QStringList numbers;
    } const cases[] = {
        {"no text: every customer", u"u"_s, {}, {u"C1"_s, u"C2"_s, u"X%1"_s}},
        {"number contains", u"u"_s, {{F::CustNo, u"1"_s}}, {u"C1"_s, u"X%1"_s}},
        {"texts joined with and",
         u"u"_s,
         {{F::CustNo, u"C"_s}, {F::CustName, u"PP"_s}, {F::CustFullName, u"ltd"_s}},
         {u"C2"_s}},
        {"a percent sign stands for any run", u"u"_s, {{F::CustNo, u"X%"_s}}, {u"X%1"_s}},
        {"a lone percent sign finds every customer",
         u"u"_s,
         {{F::CustNo, u"%"_s}},
         {u"C1"_s, u"C2"_s, u"X%1"_s}},
        {"an underscore stands for one character",
         u"u"_s,
         {{F::CustNo, u"C_"_s}},
         {u"C1"_s, u"C2"_s}},
        {"an underscore needs its character", u"u"_s, {{F::CustNo, u"1_"_s}}, {}},
        {"rights override the texts", u"limited"_s, {{F::CustNo, u"C1"_s}}, {u"C2"_s}},
        {"rights naming no customer", u"ghost"_s, {}, {}},
    };
    // Limited types C1 but is shown C2: once a user has customer rights, the rights alone choose
    // the rows and the texts are ignored.
    execute(u"insert into t_dataright values ('limited', 'C', 'C2'), ('ghost', 'C', 'C8')"_s);
    for (const Case &c : cases) {
        QList<clsBCustom> list;
        const QVariant result = store.QueryByStrSql({c.texts}, list, c.user);
        // Finding nothing gives an invalid value and not 0, which the finder keeps for errors.
        if (c.numbers.isEmpty())
            EXPECT_FALSE(result.isValid()) << c.what;
        else
            EXPECT_EQ(result, QVariant(1)) << c.what;
        QStringList numbers = numbersOf(list);
        numbers.sort();
        EXPECT_EQ(numbers, c.numbers) << c.what;
    }
    // Only number, contact, name and full name are read.
    QList<clsBCustom> one;
    store.QueryByStrSql({{{F::CustNo, u"C1"_s}}}, one, u"u"_s);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].Linkman_1st, u"lC1"_s);
    EXPECT_EQ(one[0].CustName, u"nC1"_s);
    EXPECT_EQ(one[0].CustFullName, u"fC1"_s);
    // The row does hold gC1 as its group, so an empty value here means that the column was not
    // read.
    EXPECT_EQ(one[0].GroupCode, QString());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Customers, NumberAndGroupLists)
{
    QList<clsBCustom> numbers;
    // An empty table gives 0 here, unlike the finder's invalid value.
    EXPECT_EQ(store.QueryAllCustNo(numbers), QVariant(0));
    EXPECT_TRUE(numbers.isEmpty());

    // Inserted out of order, so the ascending result must come from the query.
    file({"C3", "C1", "C2"});
    // Puts C3 into the group of C1, which gives one group two members.
    execute(u"update T_BCustom set F_GroupCode = 'gC1' where F_CustNo = 'C3'"_s);
    EXPECT_EQ(store.QueryAllCustNo(numbers), QVariant(1));
    EXPECT_EQ(numbersOf(numbers), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));
    EXPECT_EQ(numbers[0].CustName, QString());

    QList<clsBCustom> group;
    // This call returns an invalid value with and without matches, so callers have to look at the
    // list.
    EXPECT_FALSE(store.QueryAllByGroupCode(group, u"none"_s).isValid());
    EXPECT_TRUE(group.isEmpty());
    EXPECT_FALSE(store.QueryAllByGroupCode(group, u"gC1"_s).isValid());
    QStringList inGroup = numbersOf(group);
    inGroup.sort();
    EXPECT_EQ(inGroup, (QStringList{u"C1"_s, u"C3"_s}));
    EXPECT_EQ(group[0].CustFullName, u"f"_s + group[0].CustNo);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Customers, AreaGivesTerritoryTextsOrOneEmptyRecord)
{
    // The US entry has an empty name on purpose, to show how a code without a text is put
    // together.
    execute(u"insert into t_scountry values ('CN', '中国'), ('US', '')"_s);
    execute(u"insert into t_sprovince values ('CN', 'GD', '广东'), ('US', 'CA', 'California')"_s);
    execute(u"insert into t_scity values ('CN', 'GD', '深圳'), ('US', 'CA', 'LA')"_s);
    file({"C1", "C2", "C3"});
    execute(u"update T_BCustom set F_countryid = 'CN', F_provinceid = 'GD', F_cityname = '深圳' "
            "where F_CustNo = 'C1'"_s);
    execute(u"update T_BCustom set F_countryid = 'US', F_provinceid = 'CA', F_cityname = 'LA' "
            "where F_CustNo = 'C2'"_s);
    // This city has no row in t_scity, although the country and province do exist.
    execute(u"update T_BCustom set F_countryid = 'CN', F_provinceid = 'GD', F_cityname = '广州' "
            "where F_CustNo = 'C3'"_s);
    struct Case {
        QString custNo;
        // Country and province come as code, dash and name. An empty name leaves the dash, as in
        // US-, and a city missing from its table blanks the whole record, even the customer
        // number.
        QStringList area; // number, country, province, city
    } const cases[] = {
        {u"C1"_s, {u"C1"_s, u"CN-中国"_s, u"GD-广东"_s, u"深圳"_s}},
        {u"  C2 "_s, {u"C2"_s, u"US-"_s, u"CA-California"_s, u"LA"_s}},
        {u"C3"_s, {u""_s, u""_s, u""_s, u""_s}},
        {u"C8"_s, {u""_s, u""_s, u""_s, u""_s}},
    };
    for (const Case &c : cases) {
        QList<clsBCustom> list(1);
        EXPECT_FALSE(store.QueryArea(list, c.custNo).isValid());
        // One entry is appended whether or not the customer is found, so callers should test the
        // entry's number and not the size of the list.
        ASSERT_EQ(list.size(), 2) << c.custNo.toStdString();
        const clsBCustom &a = list[1];
        EXPECT_EQ((QStringList{a.CustNo, a.CountryID, a.ProvinceID, a.CityName}), c.area)
            << c.custNo.toStdString();
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Customers, NullColumnsReadAsEmptyValues)
{
    execute(u"alter table T_BCustom modify F_CustName varchar(99) null, "
            "modify F_payday smallint null, modify F_CreditLimit double null, "
            "modify F_Opports double null"_s);
    execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_payday, F_CreditLimit, F_Opports) "
            "values ('C1', null, null, null, null)"_s);
    // Filled beforehand, so a null that left the old value standing would be caught.
    clsBCustom c = customer(u"C1"_s);
    EXPECT_EQ(store.queryBCustom(c), 1);
    EXPECT_EQ(c.CustName, QString());
    EXPECT_EQ(c.PayDay, 0);
    EXPECT_EQ(c.CreditLimit, 0);
    EXPECT_EQ(c.Opports, 0);
    // The further contacts are never written but they are read: the caller's marker text gives way
    // to the empty column.
    EXPECT_EQ(c.Linkman_m, QString());

    clsBCustom missing = customer(u"C9"_s);
    EXPECT_EQ(store.queryBCustom(missing), 0);
    // A number not on file leaves the record as the caller passed it.
    EXPECT_EQ(missing.CustName, u"名C9"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Customers, ErrorsShowTheMessageEachOperationNames)
{
    execute(u"rename table T_BCustom to T_BCustomAway"_s);
    QList<clsBCustom> list(1);
    clsBCustom c = customer(u"C1"_s);
    // The first three calls have a code for an error, 0 for the finder and 2 for the others. The
    // last three return an invalid value as they do on success, so their message is the only sign.
    EXPECT_EQ(store.QueryByStrSql({}, list, u"u"_s), QVariant(0));
    EXPECT_EQ(store.queryBCustom(c), 2);
    EXPECT_EQ(store.QueryAllCustNo(list), QVariant(2));
    EXPECT_FALSE(store.QueryAllByGroupCode(list, u"g"_s).isValid());
    EXPECT_FALSE(store.QueryAll(list, u"u"_s).isValid());
    EXPECT_FALSE(store.QueryArea(list, u"C1"_s).isValid());
    execute(u"rename table T_BCustomAway to T_BCustom"_s);

    // None of the failed reads adds to the list or clears it.
    EXPECT_EQ(list.size(), 1);
    const qe::ui::Icon info = qe::ui::Icon::Information;
    const qe::ui::Icon stop = qe::ui::Icon::Critical;
    // In the order of the calls above: the three with an error code show an information box, and
    // the three without one show a critical box under another title.
    const QList<std::pair<qe::ui::Icon, QString>> expected{
        {info, u"Quennick软件"_s}, {info, u"Quennick软件"_s}, {info, u"Quennick软件"_s},
        {stop, u"错误提示"_s},     {stop, u"错误提示"_s},     {stop, u"错误提示"_s}};
    ASSERT_EQ(messages.messages().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages.messages()[i].icon, expected[i].first) << i;
        EXPECT_EQ(messages.messages()[i].title, expected[i].second) << i;
        // Case is ignored because a server may report table names in lower case.
        EXPECT_TRUE(messages.messages()[i].text.contains(u"T_BCustom"_s, Qt::CaseInsensitive)) << i;
    }
}

} // namespace
