/*
 * Tests the store of template items, which are numbered within a goods type. SetUp stores four
 * items for one type and one for another; after a write, items() prints a type's template as text,
 * so a wrong number, a wrong name or a change to the neighbouring type is visible at once. Only
 * the rows and codes are checked here, plus the messages shown.
 */
#include "stores/engineering/clsDataEProSort.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsEProSort;
using engstore::clsDataEProSort;
using qe::test::MessageRecorder;

namespace {

// A template item of a type.
clsEProSort templateItem(const char *goodsType, qint16 no, const char *name = "")
{
    clsEProSort s;
    s.GoodsType = QString::fromUtf8(goodsType);
    s.No = no;
    s.ProjItem = QString::fromUtf8(name);
    return s;
}

class ProSortStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_EProSort"});
        // The numbers go in out of order, so the list test proves sorting. Without a column list
        // the values must follow the table's own order: type, number, name.
        qe::test::execute(
            QStringLiteral("insert into T_EProSort values ('框', 3, '三'), ('框', 1, '一'), "
                           "('框', 2, '二'), ('框', 4, '四'), ('柜', 1, '甲')"));
    }
    // The template of a type as "number:name" in number order.
    QString items(const char *goodsType = "框")
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat(F_No, ':', F_ProjItem) "
                                  "order by F_No) from T_EProSort where F_GoodsType = '%1'")
                       .arg(QString::fromUtf8(goodsType)))
            .toString();
    }

    clsDataEProSort sorts;
    MessageRecorder messages;
};

TEST_F(ProSortStore, AddRefusesANumberTheTypeHas)
{
    clsEProSort taken = templateItem("框", 2, "另");
    EXPECT_EQ(sorts.AddRecord(taken), 2);
    // Type and number form the key together: 2 is taken in the first type but free in this one.
    clsEProSort elsewhere = templateItem("柜", 2, "乙");
    EXPECT_EQ(sorts.AddRecord(elsewhere), 1);
    EXPECT_EQ(items(), QStringLiteral("1:一,2:二,3:三,4:四"));
    EXPECT_EQ(items("柜"), QStringLiteral("1:甲,2:乙"));

    clsEProSort overlong = templateItem("柜", 3);
    overlong.ProjItem = QString(100, QLatin1Char('x'));
    EXPECT_EQ(sorts.AddRecord(overlong), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(ProSortStore, UpdateRenumbersAndRenamesWithinTheType)
{
    // strNo is the old number as text and no the new one. A taken new number is refused before the
    // old one is missed, so "9" to 3 gives 2, while "9" to 8 gives 0. Blanks around the old number
    // do no harm: " 2 " finds item 2.
    struct Case {
        const char *strNo;
        qint16 no;
        const char *name;
        qint16 result;
        const char *after;
        // Null means no message, an empty string one message of whatever text, and other values
        // the exact text.
        const char *message;
    } const cases[] = {
        {"2", 2, "贰", 1, "1:一,2:贰,3:三,4:四", nullptr},       // rename only
        {" 2 ", 5, "五", 1, "1:一,3:三,4:四,5:五", nullptr},     // renumbered to a free number
        {"2", 3, "x", 2, "1:一,2:二,3:三,4:四", nullptr},        // new number taken
        {"9", 3, "x", 2, "1:一,2:二,3:三,4:四", nullptr},        // taken comes before missing
        {"9", 8, "x", 0, "1:一,2:二,3:三,4:四", ""},             // no item under the old number
        {"", 8, "x", 0, "1:一,2:二,3:三,4:四", "类型不匹配"},    // old number empty
        {"abc", 8, "x", 0, "1:一,2:二,3:三,4:四", "类型不匹配"}, // old number no number
    };
    for (const Case &c : cases) {
        SetUp();
        messages.clear();
        clsEProSort changed = templateItem("框", c.no, c.name);
        EXPECT_EQ(sorts.UpdateRecord(changed, QString::fromUtf8(c.strNo)), c.result) << c.strNo;
        EXPECT_EQ(items(), QString::fromUtf8(c.after)) << c.strNo;
        EXPECT_EQ(items("柜"), QStringLiteral("1:甲")) << c.strNo;
        if (!c.message) {
            EXPECT_TRUE(messages.messages().isEmpty()) << c.strNo;
        } else {
            ASSERT_EQ(messages.messages().size(), 1) << c.strNo;
            // Tests the first character: an empty expectation has only the count checked.
            if (*c.message) {
                EXPECT_EQ(messages.texts().first(), QString::fromUtf8(c.message));
            }
        }
    }
}

TEST_F(ProSortStore, RenumberingAfterADeleteClosesTheGap)
{
    clsEProSort second = templateItem("框", 2);
    EXPECT_EQ(sorts.DeleteRecord(second), 1);
    // After 2 is deleted, 1, 3 and 4 remain. The items must move up in ascending order: 3 goes to
    // the free 2, which frees 3 for item 4. Moving 4 first would be refused, as 3 is still taken.
    clsEProSort third = templateItem("框", 2, "三");
    EXPECT_EQ(sorts.UpdateRecord(third, QStringLiteral("3")), 1);
    clsEProSort fourth = templateItem("框", 3, "四");
    EXPECT_EQ(sorts.UpdateRecord(fourth, QStringLiteral("4")), 1);
    EXPECT_EQ(items(), QStringLiteral("1:一,2:三,3:四"));

    // The record now carries number 3, under which the former fourth item is stored. The second
    // delete finds no such row and reports it.
    EXPECT_EQ(sorts.DeleteRecord(fourth), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(sorts.DeleteRecord(fourth), 0);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(ProSortStore, TemplateOfATypeComesInNumberOrderAfterWhatTheCallerHolds)
{
    // The held item has number 0 and no name, hence the leading "0:" in the expected text.
    QList<clsEProSort> list{templateItem("held", 0)};
    EXPECT_EQ(sorts.QueryByGoodsType(list, QStringLiteral("框")), 1);
    QStringList got;
    for (const clsEProSort &s : list)
        got << QStringLiteral("%1:%2").arg(s.No).arg(s.ProjItem);
    EXPECT_EQ(got.join(QLatin1Char(',')), QStringLiteral("0:,1:一,2:二,3:三,4:四"));
    // An unknown type adds nothing and keeps the list: one held and four read make five.
    EXPECT_EQ(sorts.QueryByGoodsType(list, QStringLiteral("无")), 0);
    EXPECT_EQ(list.size(), 5);
}

} // namespace
