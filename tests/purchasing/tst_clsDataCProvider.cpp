#include "stores/purchasing/clsDataCProvider.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCProvider;
using purchstore::clsDataCProvider;
using purchstore::CProviderFilter;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;

// A supplier with a value in every property, so a round trip shows each column.
clsCProvider supplier(const QString &no, qint16 sort = 1)
{
    clsCProvider p;
    int i = 0;
    for (const qe::Property &prop : p.recordType().properties()) {
        ++i;
        switch (prop.kind) {
        case qe::Kind::Text:
            prop.put(p, QStringLiteral("%1-%2").arg(no).arg(i));
            break;
        case qe::Kind::Date:
            prop.put(p, qe::OleDate::fromDate(QDate(2024, 1, i % 28 + 1)).days());
            break;
        default:
            prop.put(p, i);
        }
    }
    p.ProviderNo = no;
    p.F_Name = u"短"_s + no;
    p.FullName = u"全称"_s + no;
    p.Sort = sort;
    return p;
}

// Files suppliers of the given kinds with the store's own add.
void file(clsDataCProvider &store, std::initializer_list<std::pair<const char *, qint16>> rows)
{
    for (const auto &[no, sort] : rows) {
        clsCProvider p = supplier(QLatin1StringView(no), sort);
        ASSERT_EQ(store.AddRecord(p), 1) << no;
    }
}

QString numbersOf(const QList<clsCProvider> &list)
{
    QStringList out;
    for (const clsCProvider &p : list)
        out << p.ProviderNo;
    out.sort();
    return out.join(u',');
}

class Suppliers : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_CProvider", "t_dataright"}); }

    clsDataCProvider store;
    qe::test::MessageRecorder messages;
};

TEST_F(Suppliers, AddStoresEveryColumnAndRefusesATakenNumber)
{
    clsCProvider p = supplier(u"P1"_s);
    EXPECT_EQ(store.AddRecord(p), 1);

    clsCProvider back;
    back.ProviderNo = u"P1"_s;
    ASSERT_EQ(store.QueryProviderNoRecord(back), 1);
    clsCProvider expected = p;
    expected.Linkman_m.clear();
    expected.Linkman_last.clear();
    for (const qe::Property &prop : p.recordType().properties())
        EXPECT_EQ(prop.get(back), prop.get(expected)) << prop.name;

    clsCProvider again = supplier(u"P1"_s);
    again.F_Name = u"other"_s;
    EXPECT_EQ(store.AddRecord(again), 0);
    EXPECT_EQ(scalar(u"select F_Name from T_CProvider"_s).toString(), u"短P1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Suppliers, NewAndNullRowsReadBackEmpty)
{
    clsCProvider blank;
    blank.ProviderNo = u"P0"_s;
    EXPECT_EQ(store.AddRecord(blank), 1);
    // A row written elsewhere with nulls in every column that allows them.
    execute(u"alter table T_CProvider modify F_GoodsAddr2 varchar(255) null, "
            "modify F_Zip int null, modify F_CreditLimit double null, "
            "modify F_EndDate date null"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_GoodsAddr2, F_Zip, F_CreditLimit, "
            "F_EndDate) values ('PN', null, null, null, null)"_s);
    for (const QString &no : {u"P0"_s, u"PN"_s}) {
        clsCProvider back = supplier(u"X"_s);
        back.ProviderNo = no;
        ASSERT_EQ(store.QueryProviderNoRecord(back), 1) << qPrintable(no);
        clsCProvider expected;
        expected.ProviderNo = no;
        // Properties without a column are neither read nor written.
        expected.Linkman_m = back.Linkman_m;
        expected.Linkman_last = back.Linkman_last;
        for (const qe::Property &prop : back.recordType().properties())
            EXPECT_EQ(prop.get(back), prop.get(expected)) << qPrintable(no) << prop.name;
    }
    execute(u"delete from T_CProvider where F_ProviderNo = 'PN'"_s);
    execute(u"alter table T_CProvider modify F_GoodsAddr2 varchar(255) not null default '', "
            "modify F_Zip int not null default 0, modify F_CreditLimit double not null default 0, "
            "modify F_EndDate date not null default '1899-12-30'"_s);
}

TEST_F(Suppliers, RewriteAndDeleteFindTheSupplierFirst)
{
    file(store, {{"P1", 1}, {"P2", 2}});
    clsCProvider p = supplier(u"P1"_s);
    p.CreateDate = {};
    p.F_Name = u"新"_s;
    EXPECT_EQ(store.UpdateRecord(p), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Name, F_CreateDate) from T_CProvider "
                     "where F_ProviderNo = 'P1'"_s)
                  .toString(),
              u"新/1899-12-30"_s);
    // The same values again still count as a rewrite.
    EXPECT_EQ(store.UpdateRecord(p), 1);

    clsCProvider missing = supplier(u"P9"_s);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(store.DeleteRecord(missing), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_CProvider"_s).toInt(), 2);

    clsCProvider gone;
    gone.ProviderNo = u"P2"_s;
    EXPECT_EQ(store.DeleteRecord(gone), 1);
    EXPECT_EQ(scalar(u"select group_concat(F_ProviderNo) from T_CProvider"_s).toString(), u"P1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // A lookup that finds nothing leaves the earlier supplier's values.
    clsCProvider kept = p;
    kept.ProviderNo = u"P2"_s;
    EXPECT_EQ(store.QueryProviderNoRecord(kept), 0);
    EXPECT_EQ(kept.F_Name, u"新"_s);
}

TEST_F(Suppliers, TooLongValuesShowTheLengthMessage)
{
    file(store, {{"P1", 1}});
    clsCProvider longName = supplier(u"P2"_s);
    longName.F_Name = QString(300, u'x');
    EXPECT_EQ(store.AddRecord(longName), 2);
    longName.ProviderNo = u"P1"_s;
    EXPECT_EQ(store.UpdateRecord(longName), 2);
    EXPECT_EQ(messages.texts(), (QStringList{tooLong, tooLong}));
    EXPECT_EQ(messages.messages().at(0).icon, qe::ui::Icon::Information);
    EXPECT_EQ(scalar(u"select group_concat(F_Name) from T_CProvider"_s).toString(), u"短P1"_s);
}

TEST_F(Suppliers, ListsHonourTheUsersSupplierRights)
{
    file(store, {{"P1", 1}, {"P2", 1}, {"P3", 2}, {"P4", 2}});
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('limited', 'S', 'P1'), ('limited', 'S', 'P3'), ('limited', 'S', 'P9'), "
            "('limited', 'C', 'P2'), ('custonly', 'C', 'P1'), ('nobody', 'S', 'P9')"_s);
    auto kind = [](qint16 sort) {
        CProviderFilter f;
        f.sort = sort;
        return f;
    };
    CProviderFilter typed;
    typed.texts = {{CProviderFilter::Field::FullName, u"全称"_s},
                   {CProviderFilter::Field::ProviderNo, u"3"_s}};
    struct Case {
        const char *user;
        CProviderFilter filter;
        qint16 result;
        const char *numbers;
    } const cases[] = {
        {"free", {}, 1, "P1,P2,P3,P4"},
        {"custonly", {}, 1, "P1,P2,P3,P4"},
        {"limited", {}, 1, "P1,P3"},
        {"nobody", {}, 0, ""},
        {"free", kind(2), 1, "P3,P4"},
        {"limited", kind(2), 1, "P3"},
        {"limited", typed, 1, "P3"},
        {"limited", CProviderFilter{0, {{CProviderFilter::Field::Name, u"P2"_s}}}, 0, ""},
    };
    for (const Case &c : cases) {
        const QString user = QLatin1StringView(c.user);
        QList<clsCProvider> found{clsCProvider()};
        EXPECT_EQ(store.GetItemBystrSql(c.filter, found, user), c.result) << c.user;
        EXPECT_EQ(found.size(), c.result ? found.size() : 1) << c.user;
        found.removeFirst();
        EXPECT_EQ(numbersOf(found), QLatin1StringView(c.numbers)) << c.user;
        if (c.filter.sort == 0 && c.filter.texts.isEmpty()) {
            QList<clsCProvider> all;
            EXPECT_EQ(store.QueryAll(all, user), c.result) << c.user;
            EXPECT_EQ(numbersOf(all), QLatin1StringView(c.numbers)) << c.user;
        }
    }
    // Only the list columns are set.
    QList<clsCProvider> limited;
    EXPECT_EQ(store.QueryAll(limited, u"limited"_s), 1);
    ASSERT_EQ(limited.size(), 2);
    const clsCProvider &p1 = limited[0].ProviderNo == u"P1"_s ? limited[0] : limited[1];
    EXPECT_EQ(p1.F_Name, u"短P1"_s);
    EXPECT_EQ(p1.FullName, u"全称P1"_s);
    EXPECT_EQ(p1.Sort, 1);
    EXPECT_EQ(p1.Tel, QString());
    // The whole list ignores rights and its record argument.
    QList<clsCProvider> all;
    clsCProvider unused;
    EXPECT_EQ(store.QueryAllRecord(all, unused), 1);
    EXPECT_EQ(numbersOf(all), u"P1,P2,P3,P4"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Suppliers, SearchesMatchTheTextWithItsWildcards)
{
    file(store, {{"P1", 1}, {"P2", 2}, {"P3", 1}});
    execute(u"update T_CProvider set F_Name = 'A%B' where F_ProviderNo = 'P1'"_s);
    execute(u"update T_CProvider set F_FullName = 'xx%yy' where F_ProviderNo = 'P2'"_s);
    execute(u"update T_CProvider set F_Name = 'AxB', F_FullName = 'xxzyy' "
            "where F_ProviderNo = 'P3'"_s);
    QList<clsCProvider> found;
    // A typed % stands for any run of characters, a typed _ for exactly one.
    EXPECT_EQ(store.QueryByProviderName(found, u"x%y"_s), 1);
    EXPECT_EQ(numbersOf(found), u"P2,P3"_s);
    found.clear();
    EXPECT_EQ(store.QueryByProviderName(found, u"x_y"_s), 1);
    EXPECT_EQ(numbersOf(found), u"P2,P3"_s);
    found.clear();
    EXPECT_EQ(store.QueryByProviderName(found, u"A__B"_s), 0);
    found.clear();
    EXPECT_EQ(store.QueryByProviderName(found, u"nothing"_s), 0);
    EXPECT_TRUE(found.isEmpty());

    CProviderFilter f;
    f.texts = {{CProviderFilter::Field::Name, u"A%B"_s},
               {CProviderFilter::Field::FullName, u"全称_1"_s}};
    QList<clsCProvider> selected;
    EXPECT_EQ(store.QueryByStrSql(selected, f), 1);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].ProviderNo, u"P1"_s);
    EXPECT_EQ(selected[0].F_Name, u"A%B"_s);
    EXPECT_EQ(selected[0].FullName, QString()); // number and short name only
    EXPECT_EQ(store.QueryByStrSql(selected, {}), 1);
    EXPECT_EQ(selected.size(), 4);
}

TEST_F(Suppliers, LookupsByNameAndByNumber)
{
    file(store, {{"P1", 1}, {"P2", 2}});
    execute(u"update T_CProvider set F_PayMode = 'M30', F_PayDay = 45 where F_ProviderNo = 'P2'"_s);

    clsCProvider byName;
    byName.F_Name = u"短P2"_s;
    EXPECT_EQ(store.CheckpvderbyName(byName), 1);
    EXPECT_EQ(byName.ProviderNo, u"P2"_s);
    EXPECT_EQ(byName.Sort, 2);
    EXPECT_EQ(byName.FullName, u"全称P2"_s);
    EXPECT_EQ(byName.Tel, QString());

    clsCProvider part = byName;
    part.F_Name = u"短"_s; // the whole short name, not a part
    EXPECT_EQ(store.CheckpvderbyName(part), 0);
    EXPECT_EQ(part.ProviderNo, u"P2"_s);

    clsCProvider byNo;
    byNo.ProviderNo = u"P2"_s;
    byNo.Tel = u"kept"_s;
    EXPECT_EQ(store.QueryProviderNobyName(byNo), 1);
    EXPECT_EQ(byNo.F_Name, u"短P2"_s);
    EXPECT_EQ(byNo.Sort, 2);
    EXPECT_EQ(byNo.FullName, u"全称P2"_s);
    EXPECT_EQ(byNo.PayMode, u"M30"_s);
    EXPECT_EQ(byNo.PayDay, 45);
    EXPECT_EQ(byNo.Tel, u"kept"_s);

    clsCProvider none = byNo;
    none.ProviderNo = u"P9"_s;
    EXPECT_EQ(store.QueryProviderNobyName(none), 0);
    EXPECT_EQ(none.F_Name, u"短P2"_s);
}

TEST_F(Suppliers, KindsAndOutsourcingProcessors)
{
    QStringList numbers{u"old"_s, u"older"_s};
    EXPECT_EQ(store.QueryForTake(numbers), 0);
    EXPECT_EQ(numbers, QStringList{QString()});
    QList<clsCProvider> outsourcing{clsCProvider()};
    EXPECT_EQ(store.GetAllSendOutProvider(outsourcing), 0);
    EXPECT_EQ(outsourcing.size(), 1);

    file(store, {{"P1", 1}, {"P2", 2}, {"P3", 2}, {"P4", 2}, {"P5", 7}});
    execute(u"alter table T_CProvider modify F_Sort smallint null"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_Sort) values ('PN', null)"_s);
    struct Case {
        const char *no;
        qint16 sort;
    } const cases[] = {{"P1", 1}, {"P2", 2}, {"P5", 7}, {"PN", 0}, {"P9", 0}};
    for (const Case &c : cases) {
        clsCProvider p;
        p.ProviderNo = QLatin1StringView(c.no);
        EXPECT_EQ(store.QuerySort(p), c.sort) << c.no;
        EXPECT_EQ(p.F_Name, QString()) << c.no;
    }
    execute(u"delete from T_CProvider where F_ProviderNo = 'PN'"_s);
    execute(u"alter table T_CProvider modify F_Sort smallint not null default 0"_s);

    EXPECT_EQ(store.QueryForTake(numbers), 1);
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers[0], QString());
    EXPECT_EQ((QStringList{numbers[1], numbers[2], numbers[3]}.join(u',')), u"P2,P3,P4"_s);
    EXPECT_EQ(store.GetAllSendOutProvider(outsourcing), 1);
    ASSERT_EQ(outsourcing.size(), 4);
    EXPECT_EQ(outsourcing[1].Sort, 2);
    EXPECT_EQ(outsourcing[1].FullName, u"全称"_s + outsourcing[1].ProviderNo);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Suppliers, ErrorsShowTheirMessageAndCode)
{
    file(store, {{"P1", 1}});
    execute(u"rename table T_CProvider to T_CProviderAway"_s);
    clsCProvider p = supplier(u"P1"_s);
    QList<clsCProvider> list;
    QStringList numbers{u"kept"_s};
    struct Case {
        const char *what;
        std::function<qint16()> call;
        qint16 result;
        qe::ui::Icon icon;
    } const cases[] = {
        {"QueryByStrSql", [&] { return store.QueryByStrSql(list, {}); }, 2, qe::ui::Icon::Critical},
        {"QueryByProviderName", [&] { return store.QueryByProviderName(list, u"x"_s); }, 2,
         qe::ui::Icon::Critical},
        {"GetItemBystrSql", [&] { return store.GetItemBystrSql({}, list, u"u"_s); }, 2,
         qe::ui::Icon::Critical},
        {"QuerySort", [&] { return store.QuerySort(p); }, 3, qe::ui::Icon::Critical},
        {"CheckpvderbyName", [&] { return store.CheckpvderbyName(p); }, 2, qe::ui::Icon::Critical},
        {"QueryForTake", [&] { return store.QueryForTake(numbers); }, 2, qe::ui::Icon::Critical},
        {"UpdateRecord", [&] { return store.UpdateRecord(p); }, 2, qe::ui::Icon::Information},
        {"DeleteRecord", [&] { return store.DeleteRecord(p); }, 2, qe::ui::Icon::Critical},
        {"QueryAll", [&] { return store.QueryAll(list, u"u"_s); }, 2, qe::ui::Icon::Critical},
        {"QueryAllRecord", [&] { return store.QueryAllRecord(list, p); }, 2,
         qe::ui::Icon::Critical},
        {"QueryProviderNoRecord", [&] { return store.QueryProviderNoRecord(p); }, 2,
         qe::ui::Icon::Critical},
        {"QueryProviderNobyName", [&] { return store.QueryProviderNobyName(p); }, 2,
         qe::ui::Icon::Critical},
        {"GetAllSendOutProvider", [&] { return store.GetAllSendOutProvider(list); }, 0,
         qe::ui::Icon::Information},
        {"AddRecord", [&] { return store.AddRecord(p); }, 2, qe::ui::Icon::Information},
    };
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(c.call(), c.result) << c.what;
        ASSERT_EQ(messages.messages().size(), 1) << c.what;
        const qe::ui::Message &m = messages.messages().first();
        EXPECT_EQ(m.icon, c.icon) << c.what;
        EXPECT_EQ(m.title, u"Quennick软件"_s) << c.what;
        EXPECT_TRUE(m.text.contains(u"T_CProvider"_s, Qt::CaseInsensitive)) << c.what;
    }
    execute(u"rename table T_CProviderAway to T_CProvider"_s);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(numbers, QStringList{u"kept"_s});
}

} // namespace
