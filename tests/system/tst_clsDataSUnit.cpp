#include "stores/system/clsDataSUnit.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSUnit;
using qe::test::MessageRecorder;
using sysstore::clsDataSUnit;

namespace {

clsSUnit unit(const char *id, const char *name = "", const char *group = "")
{
    clsSUnit u;
    u.UnitID = QString::fromUtf8(id);
    u.UnitName = QString::fromUtf8(name);
    u.UnitGroup = QString::fromUtf8(group);
    return u;
}

// The units of a list as "id" or "id=value" joined by blanks.
QString ids(const QList<clsSUnit> &list, bool withValue = false)
{
    QStringList out;
    for (const clsSUnit &u : list)
        out << (withValue ? u.UnitID + QLatin1Char('=') + QString::number(u.UnitConversionValue)
                          : u.UnitID);
    return out.join(QLatin1Char(' '));
}

// The conversion values in the table, as "id=value" in code order.
QString values()
{
    return qe::test::scalar(
               QStringLiteral("select group_concat(concat(F_UnitID, '=', "
                              "ifnull(F_UnitConversionValue, 'null')) order by F_UnitID) "
                              "from T_SUnit"))
        .toString();
}

class UnitStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One name in two groups: unique within a group only.
        qe::test::clearTables({"T_SUnit"});
        qe::test::execute(QStringLiteral("insert into T_SUnit values ('G', '克', 'g', '重量', 0, "
                                         "0.001), ('KG', '千克', 'kg', '重量', 1, 1), "
                                         "('M', '米', 'm', '长度', 1, NULL), ('PCS', '个', '', "
                                         "'数量', 1, 1), ('EA', '个', '', '长度', 0, 1)"));
    }
    clsDataSUnit store;
    MessageRecorder messages;
};

TEST_F(UnitStore, ReadsReplaceTheCallersListOnlyWhenRowsAreFound)
{
    QList<clsSUnit> names{unit("before")};
    EXPECT_EQ(store.QueryName(names), 1);
    EXPECT_EQ(names.size(), 5); // appended; "个" once

    QList<clsSUnit> all{unit("before")};
    EXPECT_EQ(store.QueryAll(all), 1);
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0].UnitGroup, QStringLiteral("数量"));         // by group
    EXPECT_TRUE(ids(all, true).contains(QStringLiteral("M=1"))); // a null value reads as 1

    QList<clsSUnit> weight{unit("before")};
    EXPECT_EQ(store.QuerygRoup1(weight, QStringLiteral("重量")), 1);
    QStringList inGroup = ids(weight, true).split(QLatin1Char(' '));
    inGroup.sort(); // the order within a group is the database's
    EXPECT_EQ(inGroup.join(QLatin1Char(' ')), QStringLiteral("G=0.001 KG=1"));

    QList<clsSUnit> none{unit("before")};
    EXPECT_EQ(store.QuerygRoup1(none, QStringLiteral("体积")), 0);
    EXPECT_EQ(ids(none), QStringLiteral("before"));

    QList<clsSUnit> groups{unit("before")};
    EXPECT_FALSE(store.QuerygRoup(groups).isValid());
    ASSERT_EQ(groups.size(), 3);
    EXPECT_TRUE(groups[0].UnitID.isEmpty());

    QList<clsSUnit> standards{unit("before")};
    EXPECT_EQ(store.QueryStartName(standards), 1);
    EXPECT_EQ(standards.size(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(UnitStore, QueryStartNameListsEveryStandardUnitByGroup)
{
    // The unit window keeps one standard unit per group; the table itself does not.
    qe::test::execute(QStringLiteral("update T_SUnit set F_UnitStandard = 1 where F_UnitID = 'G'"));
    QList<clsSUnit> standards;
    EXPECT_EQ(store.QueryStartName(standards), 1);
    ASSERT_EQ(standards.size(), 4);
    // By group: the group changes only twice along the list, so both of 重量 stand together.
    QStringList runs;
    for (const clsSUnit &u : standards)
        if (runs.isEmpty() || runs.last() != u.UnitGroup)
            runs << u.UnitGroup;
    EXPECT_EQ(runs.size(), 3);
    const QStringList found = ids(standards).split(QLatin1Char(' '));
    EXPECT_TRUE(found.contains(QStringLiteral("G")) && found.contains(QStringLiteral("KG")));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(UnitStore, EmptyTable)
{
    qe::test::clearTables({"T_SUnit"});
    QList<clsSUnit> list{unit("before")};
    EXPECT_EQ(store.QueryName(list), 0);
    EXPECT_EQ(store.QueryAll(list), 0);
    EXPECT_EQ(store.QueryStartName(list), 3);
    EXPECT_EQ(ids(list), QStringLiteral("before"));
    EXPECT_FALSE(store.QuerygRoup(list).isValid());
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(UnitStore, AddStartsAtConversionValueOne)
{
    clsSUnit box = unit("BOX", "箱", "数量");
    box.UnitConversionValue = 5;
    EXPECT_EQ(store.AddRecord(box), 1);
    EXPECT_EQ(store.AddRecord(box), 2);
    EXPECT_TRUE(values().contains(QStringLiteral("BOX=1,")));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(UnitStore, AddOfANameTakenInItsGroupAnswersTwoAndSaysSoAsTheWindowDoes)
{
    // Name and group as the window compares them: trimmed, letter case counting.
    qe::test::execute(QStringLiteral("insert into T_SUnit values ('BX', 'box', '', 'pack', 0, 1)"));
    const QString taken = QStringLiteral("此单位名称 在本组中已经存在，不能重复！");
    struct Case {
        const char *id;
        const char *name;
        const char *group;
        qint16 result;
    } cases[] = {{"KG2", "千克", "重量", 2},  {"KG3", " 千克 ", "重量 ", 2},
                 {"BX2", "Box", "pack", 1},   {"KG4", "千克", "长度", 1},
                 {"BX3", "box", "Pack", 1},   {"NIL1", "", "pack", 1},
                 {"NIL2", " ", "pack", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        messages.clear();
        clsSUnit added = unit(c.id, c.name, c.group);
        EXPECT_EQ(store.AddRecord(added), c.result);
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit where F_UnitID = "
                                                  "'%1'")
                                       .arg(QString::fromUtf8(c.id)))
                      .toInt(),
                  c.result == 1);
        EXPECT_EQ(messages.texts(), c.result == 1 ? QStringList() : QStringList{taken});
    }
}

TEST_F(UnitStore, NameTakenInItsGroupSinceTheLookUpCountsAsExisting)
{
    // Another workstation stores the name in the group between this add's look-ups and its
    // insert.
    clsSUnit late = unit("T", "吨", "重量");
    EXPECT_EQ(qe::test::addWhileTaken(
                  QStringLiteral("insert into T_SUnit values ('TON', '吨', 't', '重量', 0, 1)"),
                  [&] { return store.AddRecord(late); }),
              2);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_UnitID) from T_SUnit "
                                              "where F_UnitName = '吨'"))
                  .toString(),
              QStringLiteral("TON"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("此单位名称 在本组中已经存在，不能重复！")});
}

TEST_F(UnitStore, UpdatesAndConversionValues)
{
    clsSUnit gram = unit("GR", "克", "重量");
    gram.UnitConversionValue = 42;
    QString pre = QStringLiteral("G");
    EXPECT_EQ(store.UpdateRecord(gram, pre), 1); // renamed, value kept
    pre = QStringLiteral("NONE");
    EXPECT_EQ(store.UpdateRecord(gram, pre), 1);
    pre = QStringLiteral("GR");
    clsSUnit taken = unit("KG", "克", "重量");
    EXPECT_EQ(store.UpdateRecord(taken, pre), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(values(), QStringLiteral("EA=1,GR=0.001,KG=1,M=null,PCS=1"));

    QString group = QStringLiteral("重量");
    EXPECT_FALSE(store.UpdateRate(group).isValid());
    group = QStringLiteral("体积");
    store.UpdateRate(group);
    EXPECT_EQ(values(), QStringLiteral("EA=1,GR=0,KG=0,M=null,PCS=1"));
    gram.UnitConversionValue = 1000;
    store.UpdateRate1(gram);
    EXPECT_EQ(values(), QStringLiteral("EA=1,GR=1000,KG=0,M=null,PCS=1"));
}

TEST_F(UnitStore, DeleteNeedsAnExistingCode)
{
    clsSUnit ea = unit("EA");
    EXPECT_EQ(store.DeleteRecord(ea), 1);
    EXPECT_EQ(store.DeleteRecord(ea), 0);
    EXPECT_EQ(messages.messages().size(), 1);
}

} // namespace
