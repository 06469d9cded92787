/*
 * Runs the same checks over the goods, part and half-goods type tables and pins down where their
 * stores differ. A TypeTable wraps one store's add, delete, update and list operations in
 * functions taking plain texts, so a test can loop over all three. The fixture owns the stores and
 * their entries, empties the tables before a test and reads rows back as one text. The name
 * look-ups exist under different methods and are called on the stores directly.
 */
#include "stores/engineering/clsDataEGoodsType.h"
#include "stores/engineering/clsDataEHalfGType.h"
#include "stores/engineering/clsDataEPartType.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace core;
using namespace engstore;
using qe::test::MessageRecorder;

namespace {

// The three type tables, driven alike: each entry reaches one class's operations.
struct TypeTable {
    const char *table;
    const char *nameColumn;
    std::function<qint16(const QString &id, const QString &name)> add;
    // Fills in the identifier alone; the record's name stays at its default.
    std::function<qint16(const QString &id)> remove;
    // storedId names the row to change, while id and name are its new contents.
    std::function<qint16(const QString &id, const QString &name, const QString &storedId)> update;
    std::function<qint16(int &count)> queryAll; // count: the list's size afterwards
};

// One class's entry of the table above.
template <class Store, class Record>
TypeTable typeTable(Store &store, const char *table, const char *nameColumn, QString Record::*name)
{
    // The functions keep a reference to the store, so the store must outlive the entry. The
    // pointer to member picks the field that holds the name, which is called differently in each
    // record class.
    return {table,
            nameColumn,
            [&store, name](const QString &id, const QString &n) {
                Record r;
                r.ID = id;
                r.*name = n;
                return store.AddRecord(r);
            },
            [&store](const QString &id) {
                Record r;
                r.ID = id;
                return store.DeleteRecord(r);
            },
            [&store, name](const QString &id, const QString &n, const QString &storedId) {
                Record r;
                r.ID = id;
                r.*name = n;
                return store.UpdateRecord(r, storedId);
            },
            [&store](int &count) {
                // Starts with one blank record to tell appending from replacing: with two stored
                // rows, appending gives 3 and replacing would give 2.
                QList<Record> list{Record()};
                const qint16 result = store.QueryAll(list);
                count = int(list.size());
                return result;
            }};
}

class ItemTypeTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_EGoodsType", "T_EPartType", "T_EHalfGType"});
    }
    // The table's rows as "[identifier|name]" in identifier order, blanks kept.
    QString rows(const TypeTable &t)
    {
        // The brackets and the bar make blanks at either end of a value visible. With no rows
        // group_concat gives NULL, which arrives here as an empty text.
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat('[', F_ID, '|', %1, ']') "
                                  "order by F_ID) from %2")
                       .arg(QLatin1StringView(t.nameColumn), QLatin1StringView(t.table)))
            .toString();
    }

    // Declared ahead of the entries below, whose functions refer to these stores.
    clsDataEGoodsType goods;
    clsDataEPartType parts;
    clsDataEHalfGType halves;
    const TypeTable goodsTable =
        typeTable(goods, "T_EGoodsType", "F_GoodsType", &clsEGoodsType::GoodsType);
    const TypeTable partTable =
        typeTable(parts, "T_EPartType", "F_PartType", &clsEPartType::PartType);
    const TypeTable halfTable =
        typeTable(halves, "T_EHalfGType", "F_HalfGtype", &clsEHalfGType::HalfGtype);
    MessageRecorder messages;
};

TEST_F(ItemTypeTables, AddRefusesAStoredIdentifierButNotAStoredName)
{
    for (const TypeTable *t : {&goodsTable, &partTable, &halfTable}) {
        // The answers are 1 for stored, 2 for an identifier already there and 0 for a failure such
        // as a name of 61 characters. Adding keeps the blanks around the name.
        EXPECT_EQ(t->add(QStringLiteral("T1"), QStringLiteral(" 框 ")), 1) << t->table;
        EXPECT_EQ(t->add(QStringLiteral("T1"), QStringLiteral("另")), 2) << t->table;
        EXPECT_EQ(t->add(QStringLiteral("T2"), QStringLiteral(" 框 ")), 1) << t->table;
        EXPECT_EQ(rows(*t), QStringLiteral("[T1| 框 ],[T2| 框 ]")) << t->table;
        EXPECT_EQ(t->add(QStringLiteral("T3"), QString(61, QLatin1Char('n'))), 0) << t->table;
    }
    // One length message from each of the three tables; the refused identifiers raised none.
    EXPECT_EQ(messages.texts(),
              QStringList(3, QStringLiteral("你输入的内容超过了允许长度，请检查")));
}

TEST_F(ItemTypeTables, QueryAllAppendsEveryRow)
{
    for (const TypeTable *t : {&goodsTable, &partTable, &halfTable}) {
        int count = 0;
        // An empty table answers 0 and leaves the list with just the record it came with.
        EXPECT_EQ(t->queryAll(count), 0) << t->table;
        EXPECT_EQ(count, 1) << t->table;
        t->add(QStringLiteral("T1"), QStringLiteral("甲"));
        t->add(QStringLiteral("T2"), QStringLiteral("乙"));
        EXPECT_EQ(t->queryAll(count), 1) << t->table;
        EXPECT_EQ(count, 3) << t->table;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemTypeTables, MaterialTypeListShowsItsErrorsAsErrorPrompts)
{
    // Takes the table away so that the read fails with a database error.
    qe::test::execute(QStringLiteral("rename table T_EPartType to T_EPartType_away"));
    int count = 0;
    EXPECT_EQ(partTable.queryAll(count), 2);
    // Comes before the ASSERT, which would leave the test on failure and keep the table missing
    // for the tests that follow.
    qe::test::execute(QStringLiteral("rename table T_EPartType_away to T_EPartType"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("错误提示"));
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
}

TEST_F(ItemTypeTables, DeleteAlwaysAnswersZeroAndOnlyMaterialTypesTakeAMissingOneQuietly)
{
    // The answer is 0 whether or not a row was there, so the recorded messages are the only way to
    // see how a store treats a missing one.
    struct Case {
        const TypeTable *table;
        int messagesForMissing;
    } const cases[] = {{&goodsTable, 1}, {&partTable, 0}, {&halfTable, 1}};
    for (const Case &c : cases) {
        // The recorder lives through the whole loop; without this the goods table's message would
        // be counted for the part table too.
        messages.clear();
        c.table->add(QStringLiteral("T1"), QStringLiteral("甲"));
        EXPECT_EQ(c.table->remove(QStringLiteral("T1")), 0) << c.table->table;
        EXPECT_EQ(rows(*c.table), QString()) << c.table->table;
        EXPECT_EQ(c.table->remove(QStringLiteral("T1")), 0) << c.table->table;
        EXPECT_EQ(messages.messages().size(), c.messagesForMissing) << c.table->table;
    }
}

TEST_F(ItemTypeTables, UpdateTrimsAsEachTableDoes)
{
    struct Case {
        const TypeTable *table;
        const char *expected;
    } const cases[] = {
        {&goodsTable, "[ N1 | 新 ]"}, // only the stored identifier is trimmed
        {&partTable, "[N1| 新 ]"},    // the new identifier as well
        {&halfTable, "[N1|新]"},      // and the name
    };
    for (const Case &c : cases) {
        c.table->add(QStringLiteral("T1"), QStringLiteral("甲"));
        // The stored identifier is passed with blanks around it and still finds T1 in all three
        // tables. The differences lie in what is written.
        EXPECT_EQ(c.table->update(QStringLiteral(" N1 "), QStringLiteral(" 新 "),
                                  QStringLiteral("  T1 ")),
                  1)
            << c.table->table;
        EXPECT_EQ(rows(*c.table), QString::fromUtf8(c.expected)) << c.table->table;
        // No row T9 exists, yet the answer is 1 and the rows stay as they were: 1 means the update
        // ran without error, not that it changed a row.
        EXPECT_EQ(c.table->update(QStringLiteral("X"), QStringLiteral("无"), QStringLiteral("T9")),
                  1)
            << c.table->table;
        EXPECT_EQ(rows(*c.table), QString::fromUtf8(c.expected)) << c.table->table;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Only spaces count as blanks: a tab or a full-width blank around a code is part of it.
TEST_F(ItemTypeTables, UpdateTrimsSpacesOnly)
{
    struct Case {
        const TypeTable *table;
        const char *expected;
    } const cases[] = {
        {&goodsTable, "[\u3000N1 | 新\t]"},
        {&partTable, "[\u3000N1| 新\t]"},
        {&halfTable, "[\u3000N1|新\t]"},
    };
    for (const Case &c : cases) {
        c.table->add(QStringLiteral("\tT1"), QStringLiteral("甲"));
        // Trimmed of spaces, " \tT1 " becomes "\tT1" and matches the row added above. If the tab
        // went too, the search would be for T1 and miss it.
        EXPECT_EQ(c.table->update(QStringLiteral("\u3000N1 "), QStringLiteral(" 新\t"),
                                  QStringLiteral(" \tT1 ")),
                  1)
            << c.table->table;
        EXPECT_EQ(rows(*c.table), QString::fromUtf8(c.expected)) << c.table->table;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemTypeTables, NameLookUpsFindTheIdentifierOfAName)
{
    goodsTable.add(QStringLiteral("G1"), QStringLiteral("框"));
    goodsTable.add(QStringLiteral("G2"), QStringLiteral("框"));
    halfTable.add(QStringLiteral("H1"), QStringLiteral("半"));

    // The record serves both ways: the name goes in and the identifier found is written into it.
    // Of the two goods types sharing this name, G1 is the one returned.
    clsEGoodsType g;
    g.GoodsType = QStringLiteral("框");
    EXPECT_EQ(goods.QueryID(g), 1);
    EXPECT_EQ(g.ID, QStringLiteral("G1"));

    clsEHalfGType byName;
    byName.HalfGtype = QStringLiteral("半");
    EXPECT_EQ(halves.QueryByID(byName), 1);
    EXPECT_EQ(byName.ID, QStringLiteral("H1"));

    clsEHalfGType byIdentifier; // the look-up goes by name, never by identifier
    byIdentifier.ID = QStringLiteral("H1");
    EXPECT_EQ(halves.QueryByID(byIdentifier), 0);

    clsEGoodsType missing;
    // Filled beforehand to show that a look-up without a match answers 0 and leaves the identifier
    // alone.
    missing.ID = QStringLiteral("kept");
    missing.GoodsType = QStringLiteral("无");
    EXPECT_EQ(goods.QueryID(missing), 0);
    EXPECT_EQ(missing.ID, QStringLiteral("kept"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
