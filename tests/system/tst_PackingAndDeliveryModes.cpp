/*
 * Runs one sequence of adding, listing, renaming and deleting on both the packing and the delivery
 * table. A small struct for each table names its store, record and table, and the typed fixture
 * builds its SQL and its store from that struct. Results pass through number(), so the two stores'
 * different return types can be compared with the same figures.
 */
#include "stores/system/clsDataSPackage.h"
#include "stores/system/clsDataSSendMode.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::MessageRecorder;

namespace {

// The two mode tables are twins apart from their result types: each case runs on both, its
// results read as numbers.
struct Packing {
    using Store = sysstore::clsDataSPackage;
    using Record = core::clsSPackage;
    // The fixture derives the column from this name, so table and column must keep matching:
    // "T_SPackage" without its first three characters is "Package", which gives F_Package.
    static constexpr const char *table = "T_SPackage";
    static Record named(const QString &name)
    {
        Record r;
        r.Package = name;
        return r;
    }
    static QString nameOf(const Record &r) { return r.Package; }
};

struct Delivery {
    using Store = sysstore::clsDataSSendMode;
    using Record = core::clsSSendMode;
    static constexpr const char *table = "T_SSendMode";
    static Record named(const QString &name)
    {
        Record r;
        r.SendMode = name;
        return r;
    }
    static QString nameOf(const Record &r) { return r.SendMode; }
};

int number(qint16 v)
{
    return v;
}
// An empty variant would read as 0 through toInt(). A figure of its own keeps it apart from a real
// 0.
int number(const QVariant &v)
{
    return v.isValid() ? v.toInt() : -99; // -99: an empty variant
}

// The base class depends on the type parameter, so the tests have to reach its members through
// this->.
template <class Mode> class ModeTables : public ::testing::Test {
protected:
    using Record = typename Mode::Record;

    void SetUp() override
    {
        qe::test::execute(QStringLiteral("delete from %1").arg(QLatin1StringView(Mode::table)));
    }
    // The names in the table, in name order.
    QString names()
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(%1 order by %1) from %2")
                       .arg(QStringLiteral("F_") + QString::fromLatin1(Mode::table).mid(3),
                            QLatin1StringView(Mode::table)))
            .toString();
    }

    typename Mode::Store store;
    MessageRecorder messages;
};

using Modes = ::testing::Types<Packing, Delivery>;
TYPED_TEST_SUITE(ModeTables, Modes);

// The steps build on each other's rows, so their order matters.
TYPED_TEST(ModeTables, AddListRenameAndDelete)
{
    using M = TypeParam;
    // Listing gives this same result for an empty table and for one with two rows, so only the
    // list itself tells whether something was found.
    const int emptyResult = std::is_same_v<M, Packing> ? 0 : -99;
    QList<typename M::Record> list;
    EXPECT_EQ(number(this->store.QueryAll(list)), emptyResult);
    EXPECT_TRUE(list.isEmpty());

    for (const char *name : {"纸箱", "木箱"}) {
        auto r = M::named(QString::fromUtf8(name));
        EXPECT_EQ(number(this->store.AddRecord(r)), 1);
    }
    // A name already there is refused with 2 and no message.
    auto again = M::named(QStringLiteral("纸箱"));
    EXPECT_EQ(number(this->store.AddRecord(again)), 2);
    EXPECT_EQ(number(this->store.QueryAll(list)), emptyResult);
    EXPECT_EQ(list.size(), 2);

    auto renamed = M::named(QStringLiteral("塑料箱"));
    QString previous = QStringLiteral("纸箱");
    EXPECT_EQ(number(this->store.UpdateRecord(renamed, previous)), 1);
    EXPECT_EQ(number(this->store.UpdateRecord(renamed, previous)), 1); // none matched: done
    EXPECT_EQ(this->names(), QStringLiteral("塑料箱,木箱"));
    // A successful deletion returns 0, and so does the failed one further down. Only the message
    // shows the difference.
    EXPECT_EQ(number(this->store.DeleteRecord(renamed)), 0);
    EXPECT_EQ(this->names(), QStringLiteral("木箱"));
    EXPECT_TRUE(this->messages.messages().isEmpty());

    // The name is the key: a rename onto a name already there is refused by the table.
    auto onto = M::named(QStringLiteral("木箱"));
    auto other = M::named(QStringLiteral("铁箱"));
    EXPECT_EQ(number(this->store.AddRecord(other)), 1);
    previous = QStringLiteral("铁箱");
    // The refused rename returns 3, shows a message and leaves both names in place.
    EXPECT_EQ(number(this->store.UpdateRecord(onto, previous)), 3);
    EXPECT_EQ(this->names(), QStringLiteral("木箱,铁箱"));
    EXPECT_EQ(this->messages.messages().size(), 1);
    // Cleared so that the next count covers the failed deletion alone.
    this->messages.clear();

    auto missing = M::named(QStringLiteral("没有"));
    EXPECT_EQ(number(this->store.DeleteRecord(missing)), 0);
    EXPECT_EQ(this->messages.messages().size(), 1);
    // At 61 characters the name does not fit its column. The failed deletion's message is still
    // recorded, hence the look at the last text.
    auto tooLong = M::named(QString(61, QChar(0x7BB1)));
    EXPECT_EQ(number(this->store.AddRecord(tooLong)), 0);
    EXPECT_EQ(this->messages.texts().last(), QStringLiteral("你输入的内容超过了允许长度，请检查"));
}

} // namespace
