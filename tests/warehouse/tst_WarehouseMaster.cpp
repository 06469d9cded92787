/*
 * Drives three table-access classes for warehouses, places and the pairs that link them against a
 * live test database, and compares whole table contents as text after the calls. Before each test
 * the fixture refills the tables with the same small seed, so expected strings can be written out
 * in full. The helpers build records to pass in and read tables back as one line. A recorder
 * collects the message boxes the calls raise: most tests end by requiring none, and the last two
 * check the text, title or icon. Return codes differ between methods, so each test pins the code
 * together with the effect on the rows.
 */
#include "stores/warehouse/clsDataWPlace.h"
#include "stores/warehouse/clsDataWareName.h"
#include "stores/warehouse/clsDataWarePlace.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWareName;
using core::clsWarePlace;
using core::clsWPlace;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWareName;
using stockstore::clsDataWarePlace;
using stockstore::clsDataWPlace;
using stockstore::IdNameFilter;
using namespace Qt::StringLiterals;

namespace {

clsWareName warehouse(const QString &id, const QString &name)
{
    clsWareName w;
    w.WareNameID = id;
    w.WareName = name;
    return w;
}

// Without a name the record carries just the identifier, which is enough for the deletes and for
// look-ups that fill in the name.
clsWPlace place(const QString &id, const QString &name = {})
{
    clsWPlace p;
    p.PlaceID = id;
    p.PlaceName = name;
    return p;
}

clsWarePlace pair(const QString &wareNameId, const QString &placeId)
{
    clsWarePlace p;
    p.WareNameID = wareNameId;
    p.PlaceID = placeId;
    return p;
}

// A table's rows as "a|b;c|d" in key order, to compare whole contents at once.
QString rows(const QString &table, const QString &first, const QString &second)
{
    // An empty table makes group_concat yield NULL, which turns into an empty string here, so a
    // cleared table compares equal to QString(). A row with a NULL in either column would drop out
    // of the text, because concat with NULL is NULL.
    return scalar(u"select group_concat(concat(%2, '|', %3) order by %2, %3 separator ';') "
                  "from %1"_s.arg(table, first, second))
        .toString();
}

QString warehouses()
{
    return rows(u"t_warename"_s, u"F_WareNameID"_s, u"F_WareName"_s);
}
QString places()
{
    return rows(u"T_WPlace"_s, u"F_PlaceID"_s, u"F_PlaceName"_s);
}
QString pairs()
{
    return rows(u"t_wareplace"_s, u"F_WareNameID"_s, u"F_PlaceID"_s);
}

// Sorting removes any dependence on the order the database returns. The order is by character
// code, so '%' comes before the digits and '|' after the capitals: "A%|..." precedes "A1|...", and
// an entry with an empty identifier, "|一号架", follows "X|earlier".
template <class R> QStringList idsAndNames(const QList<R> &list)
{
    QStringList out;
    for (const R &r : list)
        out << r.PlaceID + u'|' + r.PlaceName;
    out.sort();
    return out;
}

// The seed gives W1 the place A1 and W2 the place A2, and leaves B1 in no pair. Tests lean on B1
// being the one free place, so a change to the seed shifts many expected strings.
class WarehouseMaster : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_warename", "T_WPlace", "t_wareplace", "T_WStockQtyi"});
        execute(u"insert into t_warename values ('W1', '原料仓'), ('W2', '成品仓')"_s);
        execute(u"insert into T_WPlace values ('A1', '一号架'), ('A2', '二号架'), "
                "('B1', '三号架')"_s);
        execute(u"insert into t_wareplace values ('W1', 'A1'), ('W2', 'A2')"_s);
    }

    clsDataWareName wareNames;
    clsDataWPlace wplaces;
    clsDataWarePlace warePlaces;
    qe::test::MessageRecorder messages;
};

TEST_F(WarehouseMaster, AddOfAnExistingKeyReturnsZeroAndWritesNothing)
{
    // Snapshots taken before the refused adds; the records below reuse the keys with different
    // names, so an overwrite would show up as well as an extra row.
    const QString w = warehouses(), p = places(), wp = pairs();
    clsWareName w1 = warehouse(u"W1"_s, u"别的仓"_s);
    clsWPlace a1 = place(u"A1"_s, u"别的架"_s);
    clsWarePlace w1a1 = pair(u"W1"_s, u"A1"_s);
    EXPECT_EQ(wareNames.AddRecord(w1), 0);
    EXPECT_EQ(wplaces.AddRecord(a1), 0);
    EXPECT_EQ(warePlaces.AddRecord(w1a1), 0);
    EXPECT_EQ(warehouses(), w);
    EXPECT_EQ(places(), p);
    EXPECT_EQ(pairs(), wp);

    clsWareName w3 = warehouse(u"W3"_s, u"退货仓"_s);
    clsWPlace c1 = place(u"C1"_s, u"四号架"_s);
    // A place belongs to one warehouse: one that another warehouse holds is an existing key.
    clsWarePlace w3a1 = pair(u"W3"_s, u"A1"_s);
    // B1 is free in the seed, so this pair goes in, while the pair with A1 is refused although no
    // row W3|A1 exists: the place alone decides, not the whole pair.
    clsWarePlace w3b1 = pair(u"W3"_s, u"B1"_s);
    EXPECT_EQ(wareNames.AddRecord(w3), 1);
    EXPECT_EQ(wplaces.AddRecord(c1), 1);
    EXPECT_EQ(warePlaces.AddRecord(w3a1), 0);
    EXPECT_EQ(warePlaces.AddRecord(w3b1), 1);
    EXPECT_EQ(warehouses(), u"W1|原料仓;W2|成品仓;W3|退货仓"_s);
    EXPECT_EQ(places(), u"A1|一号架;A2|二号架;B1|三号架;C1|四号架"_s);
    EXPECT_EQ(pairs(), u"W1|A1;W2|A2;W3|B1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Another workstation gives the place to its warehouse while this add is on its way: the add
// answers that the place is held and writes nothing, so the place keeps one warehouse.
TEST_F(WarehouseMaster, AnAddOfAPlaceGivenToAnotherWarehouseMeanwhileWritesNothing)
{
    // B1 is free when the test starts, so a 0 from the add can come from nothing but the competing
    // insert for W2.
    clsWarePlace w1b1 = pair(u"W1"_s, u"B1"_s);
    EXPECT_EQ(qe::test::addWhileTaken(u"insert into t_wareplace values ('W2', 'B1')"_s,
                                      [&] { return warePlaces.AddRecord(w1b1); }),
              0);
    EXPECT_EQ(pairs(), u"W1|A1;W2|A2;W2|B1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The record carries the new values and the extra arguments name the row to change. That lets an
// update rename the key itself, as W2 becoming W9 does.
TEST_F(WarehouseMaster, UpdatesFollowTheCurrentKey)
{
    clsWareName w = warehouse(u"W9"_s, u"新仓"_s);
    EXPECT_EQ(wareNames.UpdateRecord(w, u"WX"_s), 0);
    EXPECT_EQ(wareNames.UpdateRecord(w, u"W2"_s), 1);
    EXPECT_EQ(warehouses(), u"W1|原料仓;W9|新仓"_s);
    // The pairs keep the old identifier.
    EXPECT_EQ(pairs(), u"W1|A1;W2|A2"_s);

    clsWPlace p = place(u"B9"_s, u"新架"_s);
    // The place update answers 0 whether or not a row matched, unlike the warehouse update above
    // with its 0 and 1. Only the table contents below tell the missed BX from the renamed B1.
    EXPECT_EQ(wplaces.UpdateRecord(p, u"BX"_s), 0);
    EXPECT_EQ(wplaces.UpdateRecord(p, u"B1"_s), 0);
    EXPECT_EQ(places(), u"A1|一号架;A2|二号架;B9|新架"_s);

    clsWarePlace wp = pair(u"W1"_s, u"B9"_s);
    // W2 and A1 both occur in the pair table, but not in one row, so nothing matches. The next
    // call names the real pair W2|A2 and turns it into W1|B9, still found under W2 although that
    // warehouse is now W9.
    EXPECT_EQ(warePlaces.UpdateRecord(wp, u"W2"_s, u"A1"_s), 0);
    EXPECT_EQ(warePlaces.UpdateRecord(wp, u"W2"_s, u"A2"_s), 1);
    EXPECT_EQ(pairs(), u"W1|A1;W1|B9"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseMaster, DeletesAndTheirCodes)
{
    // Stock at A1, a place deleted further down, to show that the place delete does not reach into
    // the stock table.
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('I1','A1',3)"_s);
    // Deleting a warehouse takes its pairs along: W1|A1 disappears with W1.
    EXPECT_EQ(wareNames.DeleteRecord(u"W1"_s), 1);
    EXPECT_EQ(warehouses(), u"W2|成品仓"_s);
    EXPECT_EQ(pairs(), u"W2|A2"_s);
    // Repeating the delete finds no row and still answers 1, so the code means that the statement
    // ran, not that something was removed.
    EXPECT_EQ(wareNames.DeleteRecord(u"W1"_s), 1);

    clsWPlace a2 = place(u"A2"_s);
    // For places the success code is 0, and a repeated delete of A1 below gives 0 too. A caller
    // must not read these codes the way it reads those of the warehouse and pair deletes.
    EXPECT_EQ(wplaces.DeleteRecord(a2), 0);
    clsWPlace a1 = place(u"A1"_s);
    EXPECT_EQ(wplaces.DeleteRecord(a1), 0);
    EXPECT_EQ(places(), u"B1|三号架"_s);
    EXPECT_EQ(wplaces.DeleteRecord(a1), 0);
    // Pairs and stock rows of a deleted place stay.
    EXPECT_EQ(pairs(), u"W2|A2"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_WStockQtyi"_s).toInt(), 1);

    // W2 does not hold B1, so no row goes, yet the answer is 1 as it is for the real pair on the
    // next line.
    EXPECT_EQ(warePlaces.DeleteRecord(u"W2"_s, u"B1"_s), 1);
    EXPECT_EQ(warePlaces.DeleteRecord(u"W2"_s, u"A2"_s), 1);
    EXPECT_EQ(pairs(), QString());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseMaster, PlaceCheckForAnAssignment)
{
    // The column number picks what the key is compared with: 1 the identifier, 2 the name, and the
    // tested values 0 and 3 skip the look-up. Results are 0 for a free place or no look-up, 3 for
    // an unknown place and 4 for one already in a pair. For example, "B1" with column 1 gives 0
    // and fills the record with B1 and 三号架.
    struct Case {
        const char *name;
        QString key;
        qint16 operateColum;
        qint16 result;
        // A held place empties the caller's optional altogether, while an unknown one leaves its
        // old contents standing.
        std::optional<QString> after; // "id|name" of the caller's record, or none
    };
    const Case cases[] = {
        {"no look-up for column 0", u"B1"_s, 0, 0, u"K|keep"_s},
        {"no look-up for column 3", u"B1"_s, 3, 0, u"K|keep"_s},
        {"free place by id", u"B1"_s, 1, 0, u"B1|三号架"_s},
        {"free place by name", u"三号架"_s, 2, 0, u"B1|三号架"_s},
        {"held place by id", u"A1"_s, 1, 4, std::nullopt},
        {"held place by name", u"二号架"_s, 2, 4, std::nullopt},
        {"unknown id", u"ZZ"_s, 1, 3, u"K|keep"_s},
        {"unknown name", u"无此架"_s, 2, 3, u"K|keep"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case with values found in no table, so "K|keep" afterwards proves the
        // record was left alone.
        std::optional<clsWPlace> entity = place(u"K"_s, u"keep"_s);
        EXPECT_EQ(warePlaces.QueryWPlaceNameAndWPlaceID(entity, c.key, c.operateColum), c.result);
        if (c.after) {
            // Must be the asserting form, since the next line dereferences the optional.
            ASSERT_TRUE(entity.has_value());
            EXPECT_EQ(entity->PlaceID + u'|' + entity->PlaceName, *c.after);
        } else {
            EXPECT_FALSE(entity.has_value());
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseMaster, PlaceListsAppendBehindWhatTheCallerHolds)
{
    // For I1 the quantities are 2.5, 0 and -1, so one place has stock above zero; the row of I2 at
    // B1 would add a second name if the item were ignored.
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
            "('I1','A1',2.5), ('I1','A2',0), ('I1','B1',-1), ('I2','B1',4)"_s);
    QList<clsWPlace> held{place(u"X"_s, u"earlier"_s)};

    QList<clsWPlace> list = held;
    // A1 is the sole result: the zero at A2 and the negative quantity at B1 do not count. Only the
    // name is filled in, hence the empty identifier in "|一号架".
    EXPECT_EQ(wplaces.GetPlaceNameByItemNo(list, u"I1"_s), 1);
    EXPECT_EQ(idsAndNames(list), (QStringList{u"X|earlier"_s, u"|一号架"_s}));

    list = held;
    // The warehouse is given by its name, not its identifier. An unknown name, two lines on,
    // answers 0 and leaves the two entries already in the list.
    EXPECT_EQ(warePlaces.QueryAllPlaceName(list, u"原料仓"_s), 1);
    EXPECT_EQ(idsAndNames(list), (QStringList{u"A1|一号架"_s, u"X|earlier"_s}));
    EXPECT_EQ(warePlaces.QueryAllPlaceName(list, u"无此仓"_s), 0);
    EXPECT_EQ(list.size(), 2);

    list = held;
    // B1 is the place that no pair mentions.
    EXPECT_EQ(warePlaces.QueryAllNoUsePlace(list), 1);
    EXPECT_EQ(idsAndNames(list), (QStringList{u"B1|三号架"_s, u"X|earlier"_s}));

    list = held;
    EXPECT_EQ(wplaces.QueryAll(list), 1);
    // One entry held before plus the three seeded places.
    EXPECT_EQ(list.size(), 4);

    QList<clsWareName> names{warehouse(u"X"_s, u"earlier"_s)};
    EXPECT_EQ(wareNames.QueryAll(names), 1);
    ASSERT_EQ(names.size(), 3);
    // The caller's entry keeps its position at the front, with the rows of the table behind it.
    EXPECT_EQ(names[0].WareNameID, u"X"_s);

    QList<clsWarePlace> allPairs;
    EXPECT_EQ(warePlaces.QueryAll(allPairs), 1);
    EXPECT_EQ(allPairs.size(), 2);

    qe::test::clearTables({"t_warename", "T_WPlace", "t_wareplace"});
    // The lists have to be emptied by hand, because the queries append; otherwise the check for
    // empty lists below would see the earlier results.
    names.clear();
    list.clear();
    allPairs.clear();
    EXPECT_EQ(wareNames.QueryAll(names), 0);
    EXPECT_EQ(wplaces.QueryAll(list), 0);
    EXPECT_EQ(warePlaces.QueryAll(allPairs), 0);
    EXPECT_EQ(warePlaces.QueryAllNoUsePlace(list), 0);
    EXPECT_TRUE(names.isEmpty() && list.isEmpty() && allPairs.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseMaster, LookupsByIdAndName)
{
    clsWareName w = warehouse(u"W2"_s, {});
    EXPECT_EQ(wareNames.QueryWareNameByWareNameID(w), 1);
    EXPECT_EQ(w.WareName, u"成品仓"_s);
    // An unknown key answers 0 and must not wipe the name the caller already had.
    w = warehouse(u"WX"_s, u"keep"_s);
    EXPECT_EQ(wareNames.QueryWareNameByWareNameID(w), 0);
    EXPECT_EQ(w.WareName, u"keep"_s);

    clsWPlace p = place(u"A2"_s);
    EXPECT_EQ(wplaces.QueryPlaceNameByPlaceID(p), 1);
    EXPECT_EQ(p.PlaceName, u"二号架"_s);
    p = place(u"keep"_s, u"三号架"_s);
    EXPECT_EQ(wplaces.GetPlaceIDByPlaceName(p), 1);
    EXPECT_EQ(p.PlaceID, u"B1"_s);
    // Neither the identifier "keep" nor this name exists, so one record serves to miss in both
    // directions and should come back unchanged.
    p = place(u"keep"_s, u"无此架"_s);
    EXPECT_EQ(wplaces.GetPlaceIDByPlaceName(p), 0);
    EXPECT_EQ(wplaces.QueryPlaceNameByPlaceID(p), 0);
    EXPECT_EQ(p.PlaceID + u'|' + p.PlaceName, u"keep|无此架"_s);

    // QueryPlaceName answers 0 either way and empties the name of an unknown place.
    EXPECT_EQ(warePlaces.QueryPlaceName(p), 0);
    EXPECT_EQ(p.PlaceName, QString());
    p = place(u"A1"_s, u"old"_s);
    EXPECT_EQ(warePlaces.QueryPlaceName(p), 0);
    EXPECT_EQ(p.PlaceName, u"一号架"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseMaster, PlaceFilterMatchesItsTextsWithWildcards)
{
    // A place whose identifier really contains a percent sign. If the filter took "%" literally it
    // would find this row alone; as a wildcard it finds all four.
    execute(u"insert into T_WPlace values ('A%', '百分架')"_s);
    using F = IdNameFilter::Field;
    // The expected strings must be listed in the order idsAndNames sorts them, since the
    // comparison is exact.
    struct Case {
        const char *name;
        IdNameFilter filter;
        QStringList found;
    };
    // Texts match anywhere in the column and several conditions must hold together: "A" with 二
    // leaves A2. The pattern "_1" needs some character before a 1, so it takes A1 and B1 but
    // neither A2 nor A%.
    const Case cases[] = {
        {"no texts lists every place",
         {},
         {u"A%|百分架"_s, u"A1|一号架"_s, u"A2|二号架"_s, u"B1|三号架"_s}},
        {"identifier contains",
         {{{F::ID, u"A"_s}}},
         {u"A%|百分架"_s, u"A1|一号架"_s, u"A2|二号架"_s}},
        {"a percent sign stands for any run",
         {{{F::ID, u"%"_s}}},
         {u"A%|百分架"_s, u"A1|一号架"_s, u"A2|二号架"_s, u"B1|三号架"_s}},
        {"an underscore stands for one character",
         {{{F::ID, u"_1"_s}}},
         {u"A1|一号架"_s, u"B1|三号架"_s}},
        {"wildcards in a name", {{{F::Name, u"一%架"_s}}}, {u"A1|一号架"_s}},
        {"identifier and name", {{{F::ID, u"A"_s}, {F::Name, u"二"_s}}}, {u"A2|二号架"_s}},
        {"nothing matches", {{{F::Name, u"无"_s}}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<clsWPlace> list;
        // An empty result is answered with 0, any match with 1.
        EXPECT_EQ(wplaces.QueryByStrSql(list, c.filter), c.found.isEmpty() ? 0 : 1);
        EXPECT_EQ(idsAndNames(list), c.found);
    }
}

TEST_F(WarehouseMaster, ALongWarehouseNameShowsTheLengthMessage)
{
    // 300 characters exceed what the name column accepts, which makes the database refuse the
    // write.
    clsWareName w = warehouse(u"W3"_s, QString(300, u'仓'));
    EXPECT_EQ(wareNames.AddRecord(w), 2);
    // Pointing the record at the seeded W1 makes the update hit an existing row, so the long name
    // really is written and refused.
    w.WareNameID = u"W1"_s;
    EXPECT_EQ(wareNames.UpdateRecord(w, u"W1"_s), 2);
    EXPECT_EQ(warehouses(), u"W1|原料仓;W2|成品仓"_s);
    // One message for each of the two failing calls; the unchanged table above shows that no
    // shortened name was stored.
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.text, u"你输入的内容超过了允许长度，请检查"_s);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
    }
}

// Each operation's error form, provoked by a shared warehouse name or a missing table.
TEST_F(WarehouseMaster, ErrorsShowTheirOperationsForm)
{
    // A is an information box under the application title, B a critical box titled 错误提示, and C a
    // critical box under the application title.
    enum Form { A, B, C };
    struct Case {
        const char *name;
        const char *missing; // the table taken away, or null
        // The calls capture the locals below by reference and run later in the loop, so those
        // objects must outlive the table of cases.
        std::function<qint16()> call;
        qint16 result;
        Form form;
    };
    clsWareName w = warehouse(u"W5"_s, u"仓"_s);
    clsWPlace p = place(u"A1"_s, u"架"_s);
    clsWarePlace wp = pair(u"W1"_s, u"A1"_s);
    std::optional<clsWPlace> entity = p;
    QList<clsWareName> names;
    QList<clsWPlace> list;
    QList<clsWarePlace> pairList;
    // The warehouse delete loses the pair table rather than its own, so it fails partway through
    // its work; the contents check at the end then shows that W1 survived. QueryPlaceName is the
    // odd one out: it reports the failure in a message but still answers 0.
    const Case cases[] = {
        {"shared warehouse name", nullptr,
         [&] { return warePlaces.QueryAllPlaceName(list, u"原料仓"_s); }, 2, B},
        {"warehouse add", "t_warename", [&] { return wareNames.AddRecord(w); }, 2, A},
        {"warehouse update", "t_warename", [&] { return wareNames.UpdateRecord(w, u"W1"_s); }, 2,
         A},
        {"warehouse delete", "t_wareplace", [&] { return wareNames.DeleteRecord(u"W1"_s); }, 2, B},
        {"warehouse list", "t_warename", [&] { return wareNames.QueryAll(names); }, 2, B},
        {"warehouse name", "t_warename", [&] { return wareNames.QueryWareNameByWareNameID(w); }, 2,
         B},
        {"place filter", "T_WPlace", [&] { return wplaces.QueryByStrSql(list, {}); }, 2, C},
        {"place update", "T_WPlace", [&] { return wplaces.UpdateRecord(p, u"A1"_s); }, 2, A},
        {"place delete", "T_WPlace", [&] { return wplaces.DeleteRecord(p); }, 2, B},
        {"place add", "T_WPlace", [&] { return wplaces.AddRecord(p); }, 2, A},
        {"place list", "T_WPlace", [&] { return wplaces.QueryAll(list); }, 2, C},
        {"place name", "T_WPlace", [&] { return wplaces.QueryPlaceNameByPlaceID(p); }, 2, B},
        {"place id", "T_WPlace", [&] { return wplaces.GetPlaceIDByPlaceName(p); }, 2, B},
        {"places of an item", "T_WStockQtyi",
         [&] { return wplaces.GetPlaceNameByItemNo(list, u"I1"_s); }, 2, B},
        {"pair add", "t_wareplace", [&] { return warePlaces.AddRecord(wp); }, 2, A},
        {"pair update", "t_wareplace",
         [&] { return warePlaces.UpdateRecord(wp, u"W1"_s, u"A1"_s); }, 2, A},
        {"pair delete", "t_wareplace", [&] { return warePlaces.DeleteRecord(u"W1"_s, u"A1"_s); }, 2,
         B},
        {"pair list", "t_wareplace", [&] { return warePlaces.QueryAll(pairList); }, 2, B},
        {"place check", "t_wareplace",
         [&] { return warePlaces.QueryWPlaceNameAndWPlaceID(entity, u"A1"_s, 1); }, 2, B},
        {"free places", "t_wareplace", [&] { return warePlaces.QueryAllNoUsePlace(list); }, 2, B},
        {"place name or empty", "T_WPlace", [&] { return warePlaces.QueryPlaceName(p); }, 0, A},
    };
    // Gives W1 and W2 the same name, which makes the look-up by warehouse name in the first case
    // ambiguous and ends it with code 2.
    execute(u"update t_warename set F_WareName = '原料仓'"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count of one below belongs to this call alone.
        messages.clear();
        // Renaming instead of dropping keeps the rows for the next case. The table is put back
        // before the asserting check, because a failure there leaves the test at once and would
        // otherwise leave the database without it.
        if (c.missing)
            execute(u"rename table %1 to w_away"_s.arg(QLatin1StringView(c.missing)));
        EXPECT_EQ(c.call(), c.result);
        if (c.missing)
            execute(u"rename table w_away to %1"_s.arg(QLatin1StringView(c.missing)));
        // Guards first() on the next line against an empty list.
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &m = messages.messages().first();
        EXPECT_FALSE(m.text.isEmpty());
        EXPECT_EQ(m.icon, c.form == A ? qe::ui::Icon::Information : qe::ui::Icon::Critical);
        EXPECT_EQ(m.title, c.form == B ? u"错误提示"_s : u"Quennick软件"_s);
    }
    // The deletes ran as a whole or not at all.
    EXPECT_EQ(warehouses(), u"W1|原料仓;W2|原料仓"_s);
    EXPECT_EQ(places(), u"A1|一号架;A2|二号架;B1|三号架"_s);
    EXPECT_EQ(pairs(), u"W1|A1;W2|A2"_s);
}

} // namespace
