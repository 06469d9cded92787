/*
 * Puts the stores for three kinds of sheet line through one set of typed tests. A traits struct
 * per kind names the store, record and table and hides the differing method names, so SheetLines
 * can be written once and run for each kind. Lines are built by filling the stored properties with
 * distinct values and then setting product and key. Two plain tests at the end cover what the
 * shared ones cannot: that the tables are independent, and a revision without a date.
 */
#include "stores/engineering/clsDataEProjecti.h"
#include "stores/engineering/clsDataEProjects.h"
#include "stores/engineering/clsDataEProjectv.h"
#include "tests/engineering/RecordSamples.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace core;
using namespace engstore;
using qe::test::MessageRecorder;

namespace {

// How the tests reach each kind of engineering-sheet line: its table, a line of a product
// with a given key, the kind's list and delete-all operations, and a text too long to store.
struct MaterialLines {
    using Store = clsDataEProjecti;
    using Record = clsEProjecti;
    static constexpr const char *table = "T_EProjecti";
    static Record line(const char *product, int key, int seed)
    {
        Record r;
        // Has to come first, since it writes every stored property and would overwrite the product
        // and key set below.
        engtest::fillDistinct(r, seed);
        r.GoodsNo = QString::fromUtf8(product);
        r.PartNo = QStringLiteral("M%1").arg(key);
        // Material lines are told apart by a text, so key 1 becomes "M1"; the other two kinds use
        // a number.
        return r;
    }
    static qint16 list(Store &s, QList<Record> &l, clsEItem &i) { return s.QueryByGoodsNo(l, i); }
    static qint16 deleteAll(Store &s, const QString &no) { return s.DeleteByGoodsNo(no); }
    // At 300 characters the text exceeds its column, which the length test relies on.
    static void makeOverlong(Record &r) { r.Remark = QString(300, QLatin1Char('x')); }
};

struct SpecificationItems {
    using Store = clsDataEProjects;
    using Record = clsEProjects;
    static constexpr const char *table = "T_EProjects";
    static Record line(const char *product, int key, int seed)
    {
        Record r;
        engtest::fillDistinct(r, seed);
        r.ItemNo = QString::fromUtf8(product);
        // The line's number is its key within the product; the cast fits the small keys used here.
        r.No = qint16(key);
        return r;
    }
    static qint16 list(Store &s, QList<Record> &l, clsEItem &i) { return s.QueryByItemNo(l, i); }
    static qint16 deleteAll(Store &s, const QString &no) { return s.DeleteByItemNo(no); }
    static void makeOverlong(Record &r) { r.ProjDesc = QString(300, QLatin1Char('x')); }
};

struct Revisions {
    using Store = clsDataEProjectv;
    using Record = clsEProjectv;
    static constexpr const char *table = "T_EProjectv";
    static Record line(const char *product, int key, int seed)
    {
        Record r;
        engtest::fillDistinct(r, seed);
        r.ItemNo = QString::fromUtf8(product);
        r.No = qint16(key);
        return r;
    }
    static qint16 list(Store &s, QList<Record> &l, clsEItem &i) { return s.QueryByItemNo(l, i); }
    static qint16 deleteAll(Store &s, const QString &no) { return s.DeleteByItemNo(no); }
    // Each kind picks a text property of its own, since the three records share no name for it.
    static void makeOverlong(Record &r) { r.MoDesc = QString(300, QLatin1Char('x')); }
};

// The item record the list reads take their product from.
clsEItem product(const char *no)
{
    clsEItem i;
    i.ItemNo = QString::fromUtf8(no);
    return i;
}

// Kind is one of the traits structs above. As the base class depends on it, tests must reach the
// fixture's members through this->.
template <class Kind> class SheetLines : public ::testing::Test {
protected:
    using Record = typename Kind::Record;

    // Empties all three tables whichever kind is under test, so nothing is left from a run for
    // another kind.
    void SetUp() override { qe::test::clearTables({"T_EProjecti", "T_EProjects", "T_EProjectv"}); }
    // The rows of the kind's table, whatever their product.
    int count()
    {
        // The table name is put into the text, because a placeholder can stand for a value but not
        // for a table.
        return qe::test::scalar(
                   QStringLiteral("select count(*) from %1").arg(QLatin1StringView(Kind::table)))
            .toInt();
    }
    // Adds a line of the kind with values of its own.
    qint16 add(const char *productNo, int key, int seed = 1)
    {
        Record r = Kind::line(productNo, key, seed);
        return store.AddRecord(r);
    }

    typename Kind::Store store;
    MessageRecorder messages;
};

using Kinds = ::testing::Types<MaterialLines, SpecificationItems, Revisions>;
// Makes each TYPED_TEST below run three times, once for each kind.
TYPED_TEST_SUITE(SheetLines, Kinds);

TYPED_TEST(SheetLines, AddRefusesAKeyTheSheetHas)
{
    EXPECT_EQ(this->add("P", 1), 1);
    // Seed 2 gives the line other contents, so the refusal rests on product and key alone. The
    // same key under product Q is accepted.
    EXPECT_EQ(this->add("P", 1, 2), 2);
    EXPECT_EQ(this->add("Q", 1), 1);
    EXPECT_EQ(this->count(), 2);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(SheetLines, ListAppendsEveryColumnOfTheProductsLines)
{
    const auto first = TypeParam::line("P", 1, 1);
    const auto second = TypeParam::line("P", 2, 2);
    for (auto line : {first, second, TypeParam::line("Q", 3, 3)})
        this->store.AddRecord(line);

    // The record already in the list must stay at index 0, which puts the product's lines at 1 and
    // 2. The line of Q must not appear.
    QList<typename TypeParam::Record> list{TypeParam::line("held", 9, 9)};
    clsEItem p = product("P");
    EXPECT_EQ(TypeParam::list(this->store, list, p), 1);
    ASSERT_EQ(list.size(), 3);
    // A property's number is seed * 100 + index, so index 3 holds 103 in the first line and 203 in
    // the second. A swapped column or line would show up as a difference.
    EXPECT_TRUE(engtest::differingProperties(first, list[1]).isEmpty());
    EXPECT_TRUE(engtest::differingProperties(second, list[2]).isEmpty());

    clsEItem none = product("Z");
    // A product without lines answers 0 and leaves the list as it was.
    EXPECT_EQ(TypeParam::list(this->store, list, none), 0);
    EXPECT_EQ(list.size(), 3);
}

TYPED_TEST(SheetLines, DeleteAllTakesOnlyTheProductsLines)
{
    this->add("P", 1);
    this->add("P", 2);
    this->add("Q", 1);
    EXPECT_EQ(TypeParam::deleteAll(this->store, QStringLiteral("P")), 1);
    EXPECT_EQ(this->count(), 1);
    // Nothing is left to delete, yet the answer is 1 again and no message appears.
    EXPECT_EQ(TypeParam::deleteAll(this->store, QStringLiteral("P")), 1);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(SheetLines, OverlongTextIsRefusedWithTheLengthMessage)
{
    auto line = TypeParam::line("P", 1, 1);
    TypeParam::makeOverlong(line);
    EXPECT_EQ(this->store.AddRecord(line), 0);
    EXPECT_EQ(this->messages.texts(),
              QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
    EXPECT_EQ(this->count(), 0);
}

TEST(SheetLineKinds, DeletingOneKindLeavesTheOthers)
{
    qe::test::clearTables({"T_EProjecti", "T_EProjects", "T_EProjectv"});
    clsDataEProjecti materials;
    clsDataEProjects specifications;
    clsDataEProjectv revisions;
    // The three lines share product and key, so a delete that reached into another table would
    // find a row there.
    auto m = MaterialLines::line("P", 1, 1);
    auto s = SpecificationItems::line("P", 1, 1);
    auto v = Revisions::line("P", 1, 1);
    materials.AddRecord(m);
    specifications.AddRecord(s);
    revisions.AddRecord(v);
    EXPECT_EQ(specifications.DeleteByItemNo(QStringLiteral("P")), 1);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select (select count(*) from T_EProjecti) * 10 + "
                                              "(select count(*) from T_EProjectv)"))
                  .toInt(),
              11);
}

TEST(SheetLineKinds, RevisionWithoutDateReadsBackWithoutDate)
{
    qe::test::clearTables({"T_EProjectv"});
    clsDataEProjectv revisions;
    // Built without fillDistinct, which would put a date in; MoDate keeps its default and must
    // come back as zero rather than as some real day.
    clsEProjectv v;
    v.ItemNo = QStringLiteral("P");
    v.No = 1;
    EXPECT_EQ(revisions.AddRecord(v), 1);
    QList<clsEProjectv> list;
    clsEItem p = product("P");
    EXPECT_EQ(revisions.QueryByItemNo(list, p), 1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(list.first().MoDate.isZero());
}

} // namespace
