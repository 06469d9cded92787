/*
 * Checks the engineering rule classes for items, goods types, part types and BOM sign-off rows by
 * running ordered lists of calls, each with its expected code and messages. Cases in one list
 * share the database, so an add early in the list is what makes a later one a duplicate. After the
 * lists, direct queries confirm what was really stored. The last test creates the rule classes
 * through their registered names instead of their types.
 */
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/EngRules.h"
#include "rules/engineering/ItemTypes.h"
#include "rules/engineering/clsBusEItem.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

using namespace engrules;
using namespace Qt::StringLiterals;
using qe::test::ResultCase;
using qe::test::told;
using qe::ui::Icon;

namespace {

// The default waste of 0.1 lies within the accepted 0 to 1, so an item built without a waste gets
// past that check and can fail for another reason.
core::clsEItem item(const QString &no, double waste = 0.1)
{
    core::clsEItem i;
    i.ItemNo = no;
    i.ItemName = u"螺丝"_s;
    i.Waste = waste;
    return i;
}

// The item window's boxes: no icon.
qe::test::Shown plain(const QString &text)
{
    return told(text, u"提示"_s, Icon::None);
}

class EngineeringRules : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_EItem", "T_EGoodsType", "T_EPartType"}); }
    qe::test::MessageRecorder messages;
};

TEST_F(EngineeringRules, ResultsAreMappedAndRefusalsTold)
{
    clsBusEItem items;
    clsBusGoodsType goodsTypes;
    clsBusPartType partTypes;

    // wasteful and screw share the number I1: had the refused item been written after all, adding
    // screw would answer 2 instead of 1.
    core::clsEItem wasteful = item(u"I1"_s, 1.5), screw = item(u"I1"_s), nut = item(u"I2"_s);
    core::clsEItem oversized = item(QString(300, u'x'));
    // Carries the number I2 and is saved over I1; since nut already holds I2, the update has to
    // answer 2.
    core::clsEItem renumbered = item(u"I2"_s);
    core::clsEGoodsType fan, badType;
    fan.ID = u"G1"_s;
    fan.GoodsType = u"风扇"_s;
    badType.ID = QString(300, u'x');
    core::clsEPartType steel;
    steel.ID = u"P1"_s;
    // Expected first in both failed adds: the length message precedes the rule's own, so the user
    // is told twice.
    const auto length = told(u"你输入的内容超过了允许长度，请检查"_s, u"Quennick软件"_s);

    // The codes differ by class and operation. An item add answers 3 for a waste out of range, 2
    // for a number already taken and 0 for a failed write, while a goods type update answers 2 on
    // success. A caller must not read one method's code by another's meaning.
    qe::test::expectCases(
        {
            {"waste rate above 1 refused before writing", [&] { return QVariant(items.AddRecord(wasteful)); },
             3, {plain(u"损耗率必须在0-1之间，请重新输入！"_s)}},
            {"item added", [&] { return QVariant(items.AddRecord(screw)); }, 1},
            {"second item added", [&] { return QVariant(items.AddRecord(nut)); }, 1},
            {"item number taken", [&] { return QVariant(items.AddRecord(screw)); }, 2,
             {plain(u"添加记录失败,物料编号重复，请重新输入！"_s)}},
            {"item add failed", [&] { return QVariant(items.AddRecord(oversized)); }, 0,
             {length, plain(u"添加记录失败,数据不符合规范，请重新输入！"_s)}},
            {"renumbered onto a taken number",
             [&] { return QVariant(items.UpdateRecord(u"I1"_s, renumbered)); }, 2,
             {plain(u"要求更新的物料编号数据库中已经存在，请重新输入！"_s)}},
            {"goods type added", [&] { return QVariant(goodsTypes.AddRecord(fan)); }, 1},
            {"goods type add failed", [&] { return QVariant(goodsTypes.AddRecord(badType)); }, 0,
             {length, told(u"失败"_s, u"错误提示"_s, Icon::Critical)}},
            {"goods type rewritten: 1 becomes 2",
             [&] { return QVariant(goodsTypes.UpdateRecord(fan, u"G1"_s)); }, 2},
            {"material type update answers 0",
             [&] { return QVariant(partTypes.UpdateRecord(steel, u"P1"_s)); }, 0},
        },
        messages);
    // Just the two successful adds may leave rows; the refused, duplicate and oversized adds and
    // the failed renumbering must not. The order inside group_concat makes the text independent of
    // row order.
    EXPECT_EQ(qe::test::scalar(u"select group_concat(F_ItemNo order by F_ItemNo) from T_EItem"_s)
                  .toString(),
              u"I1,I2"_s);
}

// The sign-off rows answer as their store does.
TEST_F(EngineeringRules, SignOffRowsAnswerAsTheirStore)
{
    // The fixture does not empty this table, and a leftover row for P1 would make the first add
    // answer 2.
    qe::test::clearTables({"T_EBOMCheck"});
    clsBusEBOMCheck signOffs;
    core::clsEBOMCheck saved, read;
    saved.GoodsNo = u"P1"_s;
    saved.Tabler = u"ann"_s;
    saved.Checker = u"bob"_s;
    read.GoodsNo = u"P1"_s;

    qe::test::expectCases(
        {
            {"sign-off row added", [&] { return QVariant(signOffs.AddRecord(saved)); }, 1},
            {"the parent has a row", [&] { return QVariant(signOffs.AddRecord(saved)); }, 2},
            {"the row read", [&] { return QVariant(signOffs.QueryByID(read)); }, 1},
            {"the row deleted", [&] { return QVariant(signOffs.DeleteRecord(saved)); }, 1},
            {"no row left to read", [&] { return QVariant(signOffs.QueryByID(saved)); }, 0},
        },
        messages);
    // read was given no more than its GoodsNo, so both names come from the stored row. They were
    // filled in before the delete case ran and outlive it, as the lambda captured read by
    // reference.
    EXPECT_EQ(read.Tabler, u"ann"_s);
    EXPECT_EQ(read.Checker, u"bob"_s);
    EXPECT_EQ(qe::test::scalar(u"select count(*) from T_EBOMCheck"_s).toInt(), 0);
}

TEST_F(EngineeringRules, ClassesAreMadeByTheirRegisteredNames)
{
    // Has to run before create, which finds classes by name and not by type.
    registerClasses();
    for (const char *name : {"clsBusEItem", "clsBusGoodsType", "clsBusPartType", "clsBusEHalfGType",
                             "clsBusEBOM", "clsBusEBOMCheck", "clsBusEProjecth", "clsBusEProjecti",
                             "clsBusEProjects", "clsBusEProjectv", "clsBusEProSort"})
        EXPECT_NE(qe::rules::create(u"EngRules."_s + QLatin1StringView(name)), nullptr) << name;
}

} // namespace
