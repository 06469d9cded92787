/*
 * Tests the item store: single reads and writes, the look-ups by name, type and batch, and the
 * filter behind the item finders. Rows are placed by plain SQL or through AddRecord, the store
 * method runs, and the result is compared with the table, the caller's record or list, and the
 * recorded messages. Codes differ between methods: a failed UpdateRecord gives 0, a failed
 * UpdateID gives 2, and 2 from AddRecord means a taken number. Reads that find nothing leave what
 * the caller passed in as it was.
 */
#include "stores/engineering/clsDataEItem.h"
#include "tests/engineering/RecordSamples.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using core::clsEItem;
using engstore::clsDataEItem;
using engstore::EItemFilter;
using qe::test::MessageRecorder;
using Field = EItemFilter::Field;
using Match = EItemFilter::Match;

namespace {

// Expected whenever a value does not fit its column; the delete test uses it the other way round,
// to show that a different error was reported.
const QString tooLong = QStringLiteral("你输入的内容超过了允许长度，请检查");

// An item record with the number and name a test looks up by.
clsEItem item(const QString &no, const QString &name = {})
{
    clsEItem i;
    i.ItemNo = no;
    i.ItemName = name;
    return i;
}

// The item numbers of a list, to compare it at a glance.
QStringList numbers(const QList<clsEItem> &items)
{
    QStringList result;
    for (const clsEItem &i : items)
        result << i.ItemNo;
    return result;
}

class ItemStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The batch look-up, the customer and sheet filters and the renumbering test use the other
        // four tables, so rows left there could change their results.
        qe::test::clearTables({"T_EItem", "T_POrder", "T_BCustom", "T_EProjecth", "T_EBOM"});
    }
    // Stores an item with the few columns a test looks at; the others keep their defaults.
    void store(const char *no, const char *type, const char *name, const char *desc = "")
    {
        QSqlQuery q(qe::test::database());
        // Values are bound, not pasted into the SQL, so a name such as O'Neil\x reaches the table
        // unchanged.
        q.prepare(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc) "
                                 "values (?, ?, ?, ?)"));
        for (const char *v : {no, type, name, desc})
            q.addBindValue(QString::fromUtf8(v));
        // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
    }
    // One stored value of an item, to check what a write left.
    QVariant column(const char *column, const char *no)
    {
        // The column text goes into the SQL as it is, so it may also be an expression, as the
        // concat_ws call in the keepers test. The item number is pasted between quotes and must
        // therefore contain none.
        return qe::test::scalar(QStringLiteral("select %1 from T_EItem where F_ItemNo = '%2'")
                                    .arg(QLatin1StringView(column), QLatin1StringView(no)));
    }
    // Items stored, to show a refused write added nothing.
    int count() { return qe::test::scalar(QStringLiteral("select count(*) from T_EItem")).toInt(); }

    clsDataEItem items;
    MessageRecorder messages;
};

TEST_F(ItemStore, AddedItemReadsBackInEveryColumnButTheCarriedOne)
{
    clsEItem added;
    engtest::fillDistinct(added, 1);
    added.ItemNo = QStringLiteral("A-1");
    // F_2 travels with the record but has no stored value: the write ignores it and the read must
    // not touch it.
    added.F_2 = QStringLiteral("never stored");
    EXPECT_EQ(items.AddRecord(added), 1);

    clsEItem read = item(QStringLiteral("a-1")); // found as the database compares text
    read.F_2 = QStringLiteral("kept");
    EXPECT_EQ(items.QueryByItemNo(read), 1);
    // F_2 differs between the two records as well but is not listed, so this comparison does not
    // cover it and it needs the separate check below. ItemNo differs because the read keeps the
    // number as the caller typed it.
    EXPECT_EQ(engtest::differingProperties(added, read), QStringList{QStringLiteral("ItemNo")});
    EXPECT_EQ(read.ItemNo, QStringLiteral("a-1"));
    EXPECT_EQ(read.F_2, QStringLiteral("kept"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// An item takes the whole code of each master it refers to: its units, its type, its
// inspector and its outsourcing supplier of the longest code their own windows store.
TEST_F(ItemStore, CodesOfTheMastersItRefersToAreStoredWhole)
{
    const struct {
        const char *property;
        const char *column;
        const char *master; // table.column of the code
    } cases[] = {
        {"Unit", "F_Unit", "T_SUnit.F_UnitName"},
        {"UWUnit", "F_UWUnit", "T_SUnit.F_UnitName"},
        {"ChildType", "F_ChildType", "T_EGoodsType.F_GoodsType"},
        {"QCheckerID", "F_QCheckerID", "T_QCheck.F_QCheckerID"},
        {"WSendOuterID", "F_WSendOuterID", "T_WSendOuter.F_WSendOuterID"},
    };
    clsEItem added = item(QStringLiteral("A"), QStringLiteral("名"));
    for (const auto &c : cases) {
        const QStringList master = QString::fromLatin1(c.master).split(QLatin1Char('.'));
        // The length is taken from the live schema, so widening a master's column makes this test
        // demand the same of the item's column. Lower case on both sides makes the match
        // independent of how the server spells the names.
        const int whole =
            qe::test::scalar(QStringLiteral("select character_maximum_length from "
                                            "information_schema.columns where table_schema = "
                                            "database() and lower(table_name) = lower('%1') and "
                                            "lower(column_name) = lower('%2')")
                                 .arg(master[0], master[1]))
                .toInt();
        // A column that is not found would give 0 and an empty code, which would pass without
        // testing anything; the lower bound prevents that.
        ASSERT_GE(whole, 60) << c.master;
        // The code is filled to the master's full length with a character outside ASCII, so the
        // limit is tested in characters and not in bytes.
        added.recordType().property(c.property)->put(added, QString(whole, QChar(0x7801)));
    }
    // The five long codes go in with a single add, and the recorded messages are printed if it is
    // refused.
    ASSERT_EQ(items.AddRecord(added), 1) << qPrintable(messages.texts().join(QLatin1Char('\n')));
    for (const auto &c : cases)
        EXPECT_EQ(column(c.column, "A"), added.recordType().property(c.property)->get(added))
            << c.property;
}

TEST_F(ItemStore, ItemReadKeepsTheRecordWhenMissingAndReadsNullsAsEmptyAndAttachAsZero)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo) values ('N')"));
    clsEItem read = item(QStringLiteral("N"));
    // A value set beforehand shows that a NULL column overwrites the field with an empty string
    // and does not leave the old content.
    read.PlaceID = QStringLiteral("before");
    EXPECT_EQ(items.QueryByItemNo(read), 1);
    EXPECT_EQ(read.Attach, QStringLiteral("0"));
    EXPECT_EQ(read.PlaceID, QString());
    EXPECT_TRUE(read.ModifyTime.isZero());

    clsEItem missing;
    engtest::fillDistinct(missing, 2);
    // The table holds only N here, so the filled record matches nothing and must come back
    // unchanged.
    const clsEItem before = missing;
    EXPECT_EQ(items.QueryByItemNo(missing), 0);
    EXPECT_TRUE(engtest::differingProperties(before, missing).isEmpty());
}

TEST_F(ItemStore, AddRefusesATakenNumberAndAnOverlongValue)
{
    store("A", "材料", "原名");
    clsEItem taken = item(QStringLiteral("A"), QStringLiteral("新名"));
    EXPECT_EQ(items.AddRecord(taken), 2);
    EXPECT_EQ(column("F_ItemName", "A").toString(), QStringLiteral("原名"));
    EXPECT_TRUE(messages.messages().isEmpty());

    // B is free, so only the length of the name can refuse this add.
    clsEItem overlong = item(QStringLiteral("B"), QString(100, QLatin1Char('x')));
    EXPECT_EQ(items.AddRecord(overlong), 0);
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
    EXPECT_EQ(count(), 1);
}

TEST_F(ItemStore, UpdateRewritesTheStoredItemAndRenumbersOnlyToAFreeNumber)
{
    // The new number is looked up only if it differs from the old one as typed. "a" and "A " do
    // differ from "A" for the program, but the database treats them as equal, finds the stored
    // item and the answer is 2. For "Z" to "Y" the new number is free, and the update then finds
    // no row to change, which gives 0 and a message.
    struct Case {
        const char *stored; // strItemNo
        const char *newNo;  // the record's ItemNo
        int nameLength;
        qint16 result;
        const char *numbersAfter;
        int messages;
    } const cases[] = {
        {"A", "A", 4, 1, "A,B", 0},   // same number: no look-up, every column rewritten
        {"A", "C", 4, 1, "B,C", 0},   // renumbered to a free number
        {"A", "B", 4, 2, "A,B", 0},   // new number taken: nothing written
        {"A", "a", 4, 2, "A,B", 0},   // only the letter case: finds the item itself
        {"A", "A ", 4, 2, "A,B", 0},  // only trailing blanks: the same
        {"Z", "Y", 4, 0, "A,B", 1},   // nothing stored under the old number
        {"A", "A", 100, 0, "A,B", 1}, // a name too long for its column
    };
    for (const Case &c : cases) {
        // Cases rewrite the table, so the starting rows are restored by hand and the messages of
        // the previous case dropped.
        SetUp();
        messages.clear();
        store("A", "材料", "旧");
        store("B", "材料", "旧");
        qe::test::execute(
            QStringLiteral("insert into T_EBOM (F_GoodsNo, F_PartNo) values ('P', 'A')"));
        clsEItem changed =
            item(QString::fromUtf8(c.newNo), QString(c.nameLength, QLatin1Char('n')));
        // The unit is not set by store(), so finding it under the new number proves that the other
        // columns were written along with the number.
        changed.Unit = QStringLiteral("kg");
        EXPECT_EQ(items.UpdateRecord(QString::fromUtf8(c.stored), changed), c.result) << c.newNo;
        const QString after =
            qe::test::scalar(
                QStringLiteral("select group_concat(F_ItemNo order by F_ItemNo) from T_EItem"))
                .toString();
        EXPECT_EQ(after, QString::fromUtf8(c.numbersAfter)) << c.newNo;
        EXPECT_EQ(messages.messages().size(), c.messages) << c.newNo;
        if (c.result == 1) {
            EXPECT_EQ(column("F_Unit", c.newNo).toString(), QStringLiteral("kg"));
        }
        // Other tables keep the old number.
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_PartNo from T_EBOM")).toString(),
                  QStringLiteral("A"));
    }
    // The messages are cleared at the start of a round, so this sees only those of the last case.
    // The overlong name must stay last in the table.
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
}

TEST_F(ItemStore, DeleteNeedsAStoredNumber)
{
    store("A", "材料", "甲");
    clsEItem a = item(QStringLiteral("A"));
    EXPECT_EQ(items.DeleteRecord(a), 1);
    EXPECT_EQ(count(), 0);
    // A delete that removes no row is an error with its own message, not a silent success.
    EXPECT_EQ(items.DeleteRecord(a), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(messages.messages().first().text, tooLong);
}

TEST_F(ItemStore, UpdateIdSetsOnlyTheKeepers)
{
    store("A", "材料", "甲");
    clsEItem keepers;
    // The name is filled too, and the stored name must still be there afterwards: the update takes
    // the five keeper columns from the record and ignores the rest.
    engtest::fillDistinct(keepers, 3);
    keepers.ItemNo = QStringLiteral("A");
    EXPECT_EQ(items.UpdateID(keepers), 1);
    // concat_ws leaves out NULL values, so a keeper that was not written would shorten the text
    // and fail the comparison.
    EXPECT_EQ(column("concat_ws('|', F_PlaceID, F_WEmpID, F_WSendOuterID, F_QCheckerID, F_BuyerID, "
                     "F_ItemName)",
                     "A")
                  .toString(),
              QStringList({keepers.PlaceID, keepers.WempID, keepers.WSendOuterID,
                           keepers.QCheckerID, keepers.BuYerID, QStringLiteral("甲")})
                  .join(QLatin1Char('|')));

    // Unlike UpdateRecord, this update does not report a missing number: it gives 1 and shows
    // nothing. A caller cannot learn from the result whether an item was changed.
    keepers.ItemNo = QStringLiteral("missing");
    EXPECT_EQ(items.UpdateID(keepers), 1);
    keepers.ItemNo = QStringLiteral("A");
    keepers.BuYerID = QString(20, QLatin1Char('b'));
    // Failure is 2 here, where the add and the full update give 0 for the same cause.
    EXPECT_EQ(items.UpdateID(keepers), 2);
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
}

TEST_F(ItemStore, NameLookUpFindsOnlyOtherItems)
{
    store("A", "材料", "同名");
    store("B", "材料", "同名");
    store("Q", "材料", "O'Neil\\x");
    // ownNo is the item that is asking and is left out of the search; no is what its ItemNo must
    // hold after the call.
    struct Case {
        const char *name;
        const char *ownNo;
        qint16 result;
        const char *no;
    } const cases[] = {
        {"同名", "C", 1, "A"}, // two others: the first the database returns
        {"同名", "A", 1, "B"},     {"O'Neil\\x", "Q", 0, "Q"}, // only the item itself
        {"O'Neil\\x", "", 1, "Q"},                             // quote and backslash are plain text
        {"没有", "C", 0, "C"},
    };
    for (const Case &c : cases) {
        // The record is both question and answer. For the shared name asked by A, A itself is
        // skipped, B is found, the result is 1 and ItemNo becomes "B". For the name only Q has, Q
        // finds nothing, gets 0 and keeps "Q".
        clsEItem probe = item(QString::fromUtf8(c.ownNo), QString::fromUtf8(c.name));
        EXPECT_EQ(items.QueryItemName(probe), c.result) << c.name << c.ownNo;
        EXPECT_EQ(probe.ItemNo, QString::fromUtf8(c.no)) << c.name << c.ownNo;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemStore, TypeListsAppendToWhatTheCallerHolds)
{
    store("M1", "材料", "");
    store("F1", "成品", "");
    store("M2", "材料", "");

    QStringList itemNos{QStringLiteral("slot 0")};
    EXPECT_EQ(items.QueryAllItemNo(itemNos, QStringLiteral("材料")), 1);
    // No order is expected of the numbers, so they are sorted before comparing; sorting starts at
    // the second element to leave the caller's own in place.
    std::sort(itemNos.begin() + 1, itemNos.end());
    EXPECT_EQ(itemNos,
              QStringList({QStringLiteral("slot 0"), QStringLiteral("M1"), QStringLiteral("M2")}));
    EXPECT_EQ(items.QueryAllItemNo(itemNos, QStringLiteral("半成品")), 0);
    EXPECT_EQ(itemNos.size(), 3);

    QList<clsEItem> list{item(QStringLiteral("X"))};
    EXPECT_EQ(items.QueryAll(list, QStringLiteral("成品")), 1);
    // F1 is the single item of this type, so no sorting is needed.
    EXPECT_EQ(numbers(list), QStringList({QStringLiteral("X"), QStringLiteral("F1")}));
    // store() does not set this column, and the list read gives "0" for it just as the single read
    // does.
    EXPECT_EQ(list[1].Attach, QStringLiteral("0"));
    EXPECT_EQ(items.QueryAll(list, QStringLiteral("半成品")), 0);
    EXPECT_EQ(list.size(), 2);
    // Has to come before the next call, which does show a message.
    EXPECT_TRUE(messages.messages().isEmpty());

    // The numbers go after element 0: an array without it has no place for them.
    QStringList noSlot;
    EXPECT_EQ(items.QueryAllItemNo(noSlot, QStringLiteral("材料")), 2);
    EXPECT_TRUE(noSlot.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("下标越界")});
}

TEST_F(ItemStore, BatchLookUpGivesTheProductAndAnOrderedQuantity)
{
    store("P", "成品", "产品", "规格");
    // The item's own weight is 9 and the order's quantity 120. The look-up returns 120 in
    // UntWeight, so in this result the field carries the ordered quantity and not a weight.
    qe::test::execute(
        QStringLiteral("update T_EItem set F_Unit = 'pcs', F_UntWeight = 9 where F_ItemNo = 'P'"));
    qe::test::execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_OrdQty) "
                                     "values (2024010100001, 'P', 120)"));
    clsEItem found;
    found.F_2 = QStringLiteral("kept");
    // Remark is not among the fields this look-up fills, so the caller's value must survive.
    found.Remark = QStringLiteral("kept");
    // The batch number is passed as a double. Thirteen digits lie well below 2^53, so it is exact
    // and stays distinct from the neighbouring number asked for below.
    EXPECT_EQ(items.QueryByProdNo(found, 2024010100001.0), 1);
    EXPECT_EQ(QStringList({found.ItemNo, found.ItemName, found.ItemDesc, found.Unit, found.Remark,
                           found.F_2}),
              QStringList({QStringLiteral("P"), QStringLiteral("产品"), QStringLiteral("规格"),
                           QStringLiteral("pcs"), QStringLiteral("kept"), QStringLiteral("kept")}));
    EXPECT_EQ(found.UntWeight, 120.0);

    clsEItem none = item(QStringLiteral("before"));
    EXPECT_EQ(items.QueryByProdNo(none, 2024010100002.0), 0);
    EXPECT_EQ(none.ItemNo, QStringLiteral("before"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The item finders: every part of the filter narrows the selection; in typed text a '%'
// stands for any run of characters and a '_' for one character, while quotes and backslashes
// are matched as themselves.
TEST_F(ItemStore, FilterSelectsExactlyWhatItsPartsAdmit)
{
    // The texts contain the characters with a meaning in patterns or SQL strings. Pairs such as
    // "a_b" and "axb" show whether an underscore was taken as a wildcard or as itself.
    store("A-01", "材料", "50%off", "d'1");
    store("A-02", "材料", "a_b", "back\\slash");
    store("B-01", "成品", "axb", "100% pure");
    store("B-02", "半成品", "O'Neil", "plain");
    store("C-01", "成品", "plain", "x_y");
    qe::test::execute(QStringLiteral(
        "update T_EItem set F_PurItem = 1, F_ModifyTime = '2024-03-05 10:00:00', F_CustNo = 'K1', "
        "F_PlaceID = 'p', F_WEmpID = 'w', F_WSendOuterID = 's', F_QCheckerID = 'q', "
        "F_BuyerID = 'b' where F_ItemNo in ('A-02', 'B-01')"));
    // Empty keepers are neither named nor NULL, so C-01 appears in neither of the two keeper
    // cases. A-01 and B-02 never get keepers and stay NULL.
    qe::test::execute(QStringLiteral("update T_EItem set F_AsseItem = 1, F_SellItem = 1, "
                                     "F_PlaceID = '', F_WEmpID = '', F_WSendOuterID = '', "
                                     "F_QCheckerID = '', F_BuyerID = '' where F_ItemNo = 'C-01'"));
    qe::test::execute(QStringLiteral(
        "update T_EItem set F_InvItem = 1, F_CustNo = 'K2' where F_ItemNo = 'B-02'"));
    // The four backslashes are two after C++ and one after the database has read the string, so
    // K1's name holds a single backslash.
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                                     "('K1', '华%_\\\\公司'), ('K2', '华x公司')"));
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('B-02')"));

    const auto text = [](Field f, Match m, const char *t) {
        return EItemFilter::Text{f, m, QString::fromUtf8(t)};
    };
    // A filter of one typed text.
    const auto typed = [&](Field f, Match m, const char *t) {
        EItemFilter filter;
        filter.texts = {text(f, m, t)};
        return filter;
    };
    // expected lists the item numbers in sorted order, joined by commas; an empty string means
    // that nothing may match.
    struct Case {
        const char *name;
        EItemFilter filter;
        const char *expected;
    };
    // A filter with the parts the lambda sets.
    const auto filter = [](auto &&set) {
        EItemFilter f;
        set(f);
        return f;
    };
    // Some cases traced: "l___n" wants three characters between l and n, but "plain" has two, so
    // nothing matches. "% p" needs a blank followed by p, which only "100% pure" has. The number
    // range includes both ends. "华_公司" allows one character in the middle, which fits K2's name
    // but not K1's with three, so B-02 alone is found. Type and number together must both hold,
    // which leaves A-02.
    const Case cases[] = {
        {"empty", {}, "A-01,A-02,B-01,B-02,C-01"},
        {"percent", typed(Field::ItemName, Match::Contains, "a%b"), "A-02,B-01"},
        {"lone percent", typed(Field::ItemName, Match::Contains, "%"), "A-01,A-02,B-01,B-02,C-01"},
        {"underscore", typed(Field::ItemName, Match::Contains, "a_b"), "A-02,B-01"},
        {"underscore needs a character", typed(Field::ItemName, Match::Contains, "l___n"), ""},
        {"quote", typed(Field::ItemName, Match::Contains, "'"), "B-02"},
        {"backslash", typed(Field::ItemDesc, Match::Contains, "\\"), "A-02"},
        {"quote in description", typed(Field::ItemDesc, Match::Contains, "d'"), "A-01"},
        {"percent and blank", typed(Field::ItemDesc, Match::Contains, "% p"), "B-01"},
        {"equals", typed(Field::ItemName, Match::Equals, "a_b"), "A-02"},
        {"equals is no pattern", typed(Field::ItemName, Match::Equals, "a%"), ""},
        {"type and number", filter([&](auto &f) {
             f.texts = {text(Field::Type, Match::Equals, "材料"),
                        text(Field::ItemNo, Match::Contains, "02")};
         }),
         "A-02"},
        {"number range", filter([](auto &f) {
             f.itemNoFrom = QStringLiteral("A-02");
             f.itemNoTo = QStringLiteral("B-02");
         }),
         "A-02,B-01,B-02"},
        {"saved from .. to", filter([](auto &f) {
             f.modifiedFrom = QStringLiteral("2024-03-05");
             f.modifiedTo = QStringLiteral("2024-03-06");
         }),
         "A-02,B-01"},
        {"purchase items", filter([](auto &f) { f.purchaseItems = true; }), "A-02,B-01"},
        {"sales items", filter([](auto &f) { f.salesItems = true; }), "C-01"},
        {"stock items", filter([](auto &f) { f.stockItems = true; }), "B-02"},
        {"no fixed assets", filter([](auto &f) { f.noFixedAssets = true; }), "A-01,A-02,B-01,B-02"},
        {"with a sheet", filter([](auto &f) { f.withEngineeringSheet = true; }), "B-02"},
        {"customer name", filter([](auto &f) { f.customerNameContains = QStringLiteral("%_\\"); }),
         "A-02,B-01"},
        {"customer name with a wildcard",
         filter([](auto &f) { f.customerNameContains = QStringLiteral("华_公司"); }), "B-02"},
        {"keepers named", filter([](auto &f) { f.keepers = EItemFilter::Keepers::AllNamed; }),
         "A-02,B-01"},
        {"a keeper null", filter([](auto &f) { f.keepers = EItemFilter::Keepers::SomeNull; }),
         "A-01,B-02"},
    };
    for (const Case &c : cases) {
        QList<clsEItem> found;
        const qint16 result = items.QueryBy(c.filter, found);
        QStringList got = numbers(found);
        // The order of the result is not under test, so the numbers are sorted first.
        got.sort();
        EXPECT_EQ(got.join(QLatin1Char(',')), QString::fromUtf8(c.expected)) << c.name;
        // The return code must agree with the list: 1 if something was found, 0 if not.
        EXPECT_EQ(result, got.isEmpty() ? 0 : 1) << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemStore, FilteredListReadsWholeItemsAfterWhatTheCallerHolds)
{
    store("A", "材料", "甲");
    QList<clsEItem> list{item(QStringLiteral("X"))};
    // An empty filter sets no condition and so admits the stored item.
    EXPECT_EQ(items.QueryBy({}, list), 1);
    // Stops the test if the second element is missing, because the lines below index it.
    ASSERT_EQ(numbers(list), QStringList({QStringLiteral("X"), QStringLiteral("A")}));
    EXPECT_EQ(list[1].ItemName, QStringLiteral("甲"));
    EXPECT_EQ(list[1].Attach, QStringLiteral("0"));
}

} // namespace
