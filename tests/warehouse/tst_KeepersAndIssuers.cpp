/*
 * Runs the keeper and issuer stores against a test database and pins the result codes, record
 * contents and messages they give. Each test starts from two keepers and two issuers, calls a
 * store, then reads the table with a query of its own, so a store's answer is checked against the
 * stored rows. The stores look alike but their codes differ: a taken identifier gives 0 for a
 * keeper and 2 for an issuer, so a code means something only together with its method. The message
 * recorder has to stay empty until a test provokes an error.
 */
#include "stores/warehouse/clsDataWSendOuter.h"
#include "stores/warehouse/clsDataWareEmp.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWareEmp;
using core::clsWSendOuter;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWareEmp;
using stockstore::clsDataWSendOuter;
using stockstore::IdNameFilter;
using namespace Qt::StringLiterals;

namespace {

clsWareEmp keeper(const QString &id, const QString &name)
{
    clsWareEmp k;
    k.WempID = id;
    k.Wempname_1st = name;
    return k;
}

clsWSendOuter issuer(const QString &id, const QString &first, const QString &middle = {},
                     const QString &last = {})
{
    clsWSendOuter i;
    i.WSendOuterID = id;
    i.WSendOuter_1st = first;
    i.WSendOuter_m = middle;
    i.WSendOuter_last = last;
    return i;
}

// concat_ws skips NULL but keeps empty strings, so an expected K2|李四|| also proves that the two
// empty name parts are not NULL, which would cost a separator. Without rows the aggregate is NULL,
// and toString makes that an empty string.
QString keepers()
{
    return scalar(u"select group_concat(concat_ws('|', F_WempID, F_WempName_1st, F_WempName_m, "
                  "F_WempName_last) order by F_WempID separator ';') from T_WareEmp"_s)
        .toString();
}

QString issuers()
{
    return scalar(u"select group_concat(concat_ws('|', F_WSendOuterID, F_WSendOuter_1st, "
                  "F_WSendOuter_m, F_WSendOuter_last) order by F_WSendOuterID separator ';') "
                  "from T_WSendOuter"_s)
        .toString();
}

// Joins all four fields, so one comparison shows both what a look-up filled and what it left
// alone.
QString text(const clsWSendOuter &i)
{
    return QStringList{i.WSendOuterID, i.WSendOuter_1st, i.WSendOuter_m, i.WSendOuter_last}.join(
        u'|');
}

class KeepersAndIssuers : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WareEmp", "T_WSendOuter"});
        // The inserts name no columns and so depend on the column order of the tables. The first
        // row of each table has every name part filled and the second has empty ones, which lets
        // the tests meet both forms.
        execute(u"insert into T_WareEmp values ('K1', '张三', 'm', 'l'), ('K2', '李四', '', '')"_s);
        execute(u"insert into T_WSendOuter values ('S1', '王五', '中', '末'), "
                "('S2', '赵六', '', '')"_s);
    }

    clsDataWareEmp wareEmps;
    clsDataWSendOuter sendOuters;
    // Google Test builds a new fixture object for each test, so no message carries over from one
    // test to the next.
    qe::test::MessageRecorder messages;
};

TEST_F(KeepersAndIssuers, AddsAndTheirExistsCodes)
{
    // K1 is taken, so the add answers 0 and the stored name must stay 张三; the listing after the
    // next add proves it.
    clsWareEmp k = keeper(u"K1"_s, u"别人"_s);
    EXPECT_EQ(wareEmps.AddRecord(k), 0);
    // The look-up takes the identifier as typed; the row is written without the spaces.
    k = keeper(u"  K3 "_s, u" 孙七  "_s);
    EXPECT_EQ(wareEmps.AddRecord(k), 1);
    // The add stores each empty name part of a keeper as a lone double quote character, whereas
    // UpdateRecord stores it as empty text.
    EXPECT_EQ(keepers(), u"K1|张三|m|l;K2|李四||;K3|孙七|\"|\""_s);

    clsWSendOuter i = issuer(u"S1"_s, u"别人"_s);
    EXPECT_EQ(sendOuters.AddRecord(i), 2);
    i = issuer(u" S3"_s, u"周八 "_s, u"中"_s, u"末"_s);
    EXPECT_EQ(sendOuters.AddRecord(i), 1);
    // Issuers keep their spaces: the new identifier still begins with one and therefore sorts
    // ahead of S1, and the name 周八 keeps its trailing space.
    EXPECT_EQ(issuers(), u" S3|周八 |中|末;S1|王五|中|末;S2|赵六||"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(KeepersAndIssuers, UpdatesAndDeletesByTheOldIdentifier)
{
    clsWareEmp k = keeper(u"K9"_s, u"新名"_s);
    // A keeper update answers 1 even when no row has the old identifier, so the code alone does
    // not tell whether anything was written. The issuer update answers 0 in that case.
    EXPECT_EQ(wareEmps.UpdateRecord(k, u"KX"_s), 1);
    EXPECT_EQ(keepers(), u"K1|张三|m|l;K2|李四||"_s);
    EXPECT_EQ(wareEmps.UpdateRecord(k, u"K2"_s), 1);
    EXPECT_EQ(keepers(), u"K1|张三|m|l;K9|新名||"_s);
    // The record carries K9, the identifier given by the update, so this call removes that row.
    // The repeated call finds nothing and still answers 1.
    EXPECT_EQ(wareEmps.DeleteRecord(k), 1);
    EXPECT_EQ(wareEmps.DeleteRecord(k), 1);
    EXPECT_EQ(keepers(), u"K1|张三|m|l"_s);

    clsWSendOuter i = issuer(u"S9"_s, u"新名"_s, u"a"_s, u"b"_s);
    EXPECT_EQ(sendOuters.UpdateRecord(i, u"SX"_s), 0);
    EXPECT_EQ(sendOuters.UpdateRecord(i, u"S2"_s), 1);
    EXPECT_EQ(issuers(), u"S1|王五|中|末;S9|新名|a|b"_s);
    EXPECT_EQ(sendOuters.DeleteRecord(i), 1);
    EXPECT_EQ(issuers(), u"S1|王五|中|末"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // An issuer no row has cannot be deleted: the error's text, and the store works on.
    EXPECT_EQ(sendOuters.DeleteRecord(i), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件-错误提示"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    // Only the identifier is set here. The look-up has to find S1 after the failed delete, and
    // reading it must not write the empty name back.
    i = issuer(u"S1"_s, {});
    EXPECT_EQ(sendOuters.QueryByID(i), 1);
    EXPECT_EQ(issuers(), u"S1|王五|中|末"_s);
}

TEST_F(KeepersAndIssuers, Lookups)
{
    clsWareEmp k = keeper(u"keep"_s, u"李四"_s);
    EXPECT_EQ(wareEmps.QueryIDByName(k), QVariant::fromValue(qint16(1)));
    EXPECT_EQ(k.WempID, u"K2"_s);
    // A name that no row has gives 0 and leaves the caller's identifier as it was.
    k = keeper(u"keep"_s, u"无人"_s);
    EXPECT_EQ(wareEmps.QueryIDByName(k), QVariant::fromValue(qint16(0)));
    EXPECT_EQ(k.WempID, u"keep"_s);

    k = keeper(u"K1"_s, {});
    EXPECT_EQ(wareEmps.QueryName(k), QVariant::fromValue(qint16(1)));
    EXPECT_EQ(k.Wempname_1st, u"张三"_s);
    k = keeper(u"KX"_s, u"keep"_s);
    EXPECT_EQ(wareEmps.QueryName(k), QVariant::fromValue(qint16(0)));
    EXPECT_EQ(k.Wempname_1st, u"keep"_s);
    // QueryWempName answers 0 whether or not the keeper exists; only the name tells the cases
    // apart. An unknown identifier empties it, where QueryName above kept the old text.
    EXPECT_EQ(wareEmps.QueryWempName(k), 0);
    EXPECT_EQ(k.Wempname_1st, QString());
    k.WempID = u"K1"_s;
    EXPECT_EQ(wareEmps.QueryWempName(k), 0);
    EXPECT_EQ(k.Wempname_1st, u"张三"_s);

    clsWSendOuter i = issuer(u"keep"_s, u"王五"_s);
    EXPECT_EQ(sendOuters.QueryIDByName(i), 1);
    EXPECT_EQ(text(i), u"S1|王五|中|末"_s);
    i = issuer(u"keep"_s, u"无人"_s, u"x"_s);
    EXPECT_EQ(sendOuters.QueryIDByName(i), 0);
    i.WSendOuterID = u"SX"_s;
    EXPECT_EQ(sendOuters.QueryByID(i), 0);
    EXPECT_EQ(text(i), u"SX|无人|x|"_s);
    // A hit overwrites every field, the empty ones included: the x left in the middle name by the
    // earlier misses has to disappear.
    i.WSendOuterID = u"S2"_s;
    EXPECT_EQ(sendOuters.QueryByID(i), 1);
    EXPECT_EQ(text(i), u"S2|赵六||"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(KeepersAndIssuers, ListsAppendAndKeepTheirCodes)
{
    // The list starts with one entry, so a size of 3 means that the two stored rows were appended
    // behind it.
    QList<clsWareEmp> ks{keeper(u"X"_s, u"earlier"_s)};
    EXPECT_EQ(wareEmps.QueryAll(ks), 0);
    ASSERT_EQ(ks.size(), 3);
    EXPECT_EQ(ks[0].WempID, u"X"_s);
    EXPECT_EQ(ks[2].WempID + ks[2].Wempname_1st, u"K2李四"_s);
    EXPECT_EQ(ks[2].Wempname_m, QString());

    QList<clsWSendOuter> is{issuer(u"X"_s, u"earlier"_s)};
    EXPECT_EQ(sendOuters.QueryAll(is), 1);
    ASSERT_EQ(is.size(), 3);
    EXPECT_EQ(text(is[1]), u"S1|王五|中|末"_s);

    qe::test::clearTables({"T_WareEmp", "T_WSendOuter"});
    ks.clear();
    is.clear();
    // The keeper list gives 0 for an empty table just as it did for a full one, while the issuer
    // list changes from 1 to 0. Callers of the keeper store have to look at the list itself.
    EXPECT_EQ(wareEmps.QueryAll(ks), 0);
    EXPECT_EQ(sendOuters.QueryAll(is), 0);
    EXPECT_TRUE(ks.isEmpty() && is.isEmpty());
}

TEST_F(KeepersAndIssuers, FiltersMatchTheirTextsWithWildcards)
{
    // These rows contain a real underscore, so a typed underscore can match it as an ordinary
    // character as well as any other.
    execute(u"insert into T_WareEmp values ('K_3', '张_三', '', '')"_s);
    execute(u"insert into T_WSendOuter values ('S_3', '王_五', 'a', 'b')"_s);
    using F = IdNameFilter::Field;
    // One filter runs against both tables, so each case lists what it finds in either. An empty
    // list also means that the expected code is 0 instead of 1.
    struct Case {
        const char *name;
        IdNameFilter filter;
        QStringList keepers; // "id|name" in key order
        QStringList issuers;
    };
    // A text may match anywhere in its field, and several texts must all match. For example, K__
    // needs two characters after the K, which K_3 has and K1 has not, while 张%三 also matches 张三
    // because the run may be empty.
    const Case cases[] = {
        {"no texts",
         {},
         {u"K1|张三"_s, u"K2|李四"_s, u"K_3|张_三"_s},
         {u"S1|王五"_s, u"S2|赵六"_s, u"S_3|王_五"_s}},
        {"an underscore stands for one character",
         {{{F::ID, u"_3"_s}}},
         {u"K_3|张_三"_s},
         {u"S_3|王_五"_s}},
        {"a percent sign stands for any run",
         {{{F::Name, u"张%三"_s}}},
         {u"K1|张三"_s, u"K_3|张_三"_s},
         {}},
        {"an underscore needs a character", {{{F::ID, u"K__"_s}}}, {u"K_3|张_三"_s}, {}},
        {"identifier and name", {{{F::ID, u"1"_s}, {F::Name, u"三"_s}}}, {u"K1|张三"_s}, {}},
        {"name only", {{{F::Name, u"五"_s}}}, {}, {u"S1|王五"_s, u"S_3|王_五"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<clsWareEmp> ks;
        EXPECT_EQ(wareEmps.QueryByStrSql(ks, c.filter), c.keepers.isEmpty() ? 0 : 1);
        QStringList found;
        for (const clsWareEmp &k : ks)
            found << k.WempID + u'|' + k.Wempname_1st;
        // Sorting makes the comparison independent of the order in which the query returns rows,
        // so the expected lists have to be in string order.
        found.sort();
        EXPECT_EQ(found, c.keepers);

        QList<clsWSendOuter> is;
        EXPECT_EQ(sendOuters.QueryByStrSql(is, c.filter), c.issuers.isEmpty() ? 0 : 1);
        found.clear();
        for (const clsWSendOuter &i : is) {
            // Only identifier and name are read.
            EXPECT_TRUE(i.WSendOuter_m.isEmpty() && i.WSendOuter_last.isEmpty());
            found << i.WSendOuterID + u'|' + i.WSendOuter_1st;
        }
        found.sort();
        EXPECT_EQ(found, c.issuers);
    }
}

// Each operation's error code and message form, provoked by a value too long or a missing
// table.
TEST_F(KeepersAndIssuers, ErrorsShowTheirOperationsForm)
{
    const QString app = u"Quennick软件"_s;
    const QString issuerTitle = u"Quennick软件-错误提示"_s;
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    const QString tooLong(300, u'x');
    clsWareEmp k = keeper(u"K5"_s, u"名"_s);
    clsWareEmp longK = keeper(tooLong, u"名"_s);
    clsWSendOuter i = issuer(u"S5"_s, u"名"_s);
    clsWSendOuter longI = issuer(u"S5"_s, QString(61, u'名'));
    QList<clsWareEmp> ks;
    QList<clsWSendOuter> is;
    // Some methods return a QVariant and others a plain qint16; wrapping the latter lets all of
    // them share one case type.
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    // Codes do not carry over between methods: 0 is the error for an issuer add but a taken
    // identifier for a keeper add, where the error is 2. QueryWempName gives 0 on failure too, so
    // there the message is the only sign. The updates with overlong values name K1 and S1 because
    // those rows exist and the write is really attempted.
    const std::vector<qe::test::ErrorCase> cases = {
        {"keeper by name", "T_WareEmp", [&] { return wareEmps.QueryIDByName(k); }, code(2), app,
         stop},
        {"keeper name", "T_WareEmp", [&] { return wareEmps.QueryName(k); }, code(2), app, stop},
        {"keeper filter", "T_WareEmp", [&] { return code(wareEmps.QueryByStrSql(ks, {})); },
         code(2), app, stop},
        {"keeper update", nullptr, [&] { return code(wareEmps.UpdateRecord(longK, u"K1"_s)); },
         code(2), app, info},
        {"keeper delete", "T_WareEmp", [&] { return code(wareEmps.DeleteRecord(k)); }, code(2),
         u"错误提示"_s, stop},
        {"keeper add", nullptr, [&] { return code(wareEmps.AddRecord(longK)); }, code(2), app,
         info},
        {"keeper list", "T_WareEmp", [&] { return code(wareEmps.QueryAll(ks)); }, code(2), app,
         stop},
        {"keeper name or empty", "T_WareEmp", [&] { return code(wareEmps.QueryWempName(k)); },
         code(0), app, info},
        {"issuer filter", "T_WSendOuter", [&] { return code(sendOuters.QueryByStrSql(is, {})); },
         code(2), app, stop},
        {"issuer by name", "T_WSendOuter", [&] { return code(sendOuters.QueryIDByName(i)); },
         code(2), issuerTitle, stop},
        {"issuer by id", "T_WSendOuter", [&] { return code(sendOuters.QueryByID(i)); }, code(2),
         issuerTitle, stop},
        {"issuer list", "T_WSendOuter", [&] { return code(sendOuters.QueryAll(is)); }, code(2),
         issuerTitle, stop},
        {"issuer add", nullptr, [&] { return code(sendOuters.AddRecord(longI)); }, code(0), app,
         info},
        {"issuer update", nullptr, [&] { return code(sendOuters.UpdateRecord(longI, u"S1"_s)); },
         code(2), app, info},
        {"issuer delete", "T_WSendOuter", [&] { return code(sendOuters.DeleteRecord(i)); }, code(0),
         issuerTitle, stop},
    };
    // Comparing the contents before and after shows that no failed write left a trace. It also
    // needs both tables back in place once the cases have run.
    const QString keepersBefore = keepers(), issuersBefore = issuers();
    qe::test::expectErrorCases(messages, cases);
    EXPECT_EQ(keepers(), keepersBefore);
    EXPECT_EQ(issuers(), issuersBefore);
}

} // namespace
