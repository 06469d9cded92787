/*
 * Checks how entries of the form code-name are split, searched, selected and filled from a query.
 * The CodeNameCombo tests build their entries by hand and need only the widget. The clsControl
 * tests send SQL through OperatorComBox into a plain QComboBox, so they need a database that
 * answers; a MessageRecorder alive during the call collects the messages shown.
 */
#include "platform/db/Statement.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/clsControl.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using qe::widgets::clsControl;
using qe::widgets::CodeNameCombo;

namespace {

// A null in the column, a missing table and a malformed statement all end in this one text.
const QString FillFailed = u"数据库连接失败，或下拉框的条件为空，请联系系统管理员"_s;

QStringList entries(const QComboBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

TEST(CodeNameCombo, CodeOfAnEntryIsTheTrimmedTextBeforeItsFirstDash)
{
    // The optional keeps two outcomes apart: "-无代码" has a dash with nothing before it and gives an
    // empty code, while "管理部" has no dash and gives nullopt.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"A01-管理部"_s, u"A01"_s}, {u"  A01 - 管理部 "_s, u"A01"_s}, {u"A-01-x"_s, u"A"_s},
        {u"-无代码"_s, u""_s},       {u"管理部"_s, std::nullopt},      {u""_s, std::nullopt},
    };
    for (const auto &[entry, code] : cases)
        EXPECT_EQ(CodeNameCombo::codeOf(entry), code) << entry.toStdString();
}

TEST(CodeNameCombo, FindsEntriesByExactTextAndByCode)
{
    CodeNameCombo combo;
    combo.addItems(
        {u"A01-甲"_s, u" B02-乙 "_s, u"b02-丙"_s, u"B02-丁"_s, u"无横线"_s, u"C03-戊"_s});
    struct Case {
        const char *name;
        QString text;
        int byText;
        QString code;
        int byCode;
    };
    // Indexes count from 0. C03-戊 stands at 5, behind the dashless entry at 4, so searching its
    // code gives -1 although it is in the list.
    const Case cases[] = {
        {"blanks around an entry do not count", u"B02-乙"_s, 1, u"B02"_s, 1},
        {"blanks around the sought value count", u" A01-甲"_s, -1, u" A01"_s, -1},
        {"letter case counts", u"B02-丁"_s, 3, u"b02"_s, 2},
        {"absent", u"Z99-x"_s, -1, u"Z99"_s, -1},
        {"an entry without dash ends the code search", u"无横线"_s, 4, u"C03"_s, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(combo.findExact(c.text), c.byText) << c.name;
        EXPECT_EQ(combo.findCode(c.code), c.byCode) << c.name;
    }
    EXPECT_EQ(CodeNameCombo().findCode(u"A01"_s), -1);
}

TEST(CodeNameCombo, SelectingAStoredCodeAndReadingItBack)
{
    CodeNameCombo combo;
    combo.addEntry(u"A01"_s, u"甲"_s);
    combo.addEntry(u"B02"_s, u"乙"_s);
    EXPECT_EQ(combo.itemText(1), u"B02-乙"_s);

    combo.selectCode(u"B02"_s);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentCode(), u"B02"_s);

    // An unknown code clears the selection instead of leaving B02 chosen. With nothing selected
    // the code is an empty string; nullopt is the answer for a selected entry without a dash.
    combo.selectCode(u"Z99"_s);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentCode(), QString());

    combo.addItem(u"无横线"_s);
    combo.setCurrentIndex(2);
    EXPECT_EQ(combo.currentCode(), std::nullopt);
}

TEST(clsControl, OperatorComBoxAppendsTheFirstColumnOfEveryRowInOrder)
{
    qe::test::MessageRecorder messages;
    QComboBox list;
    list.addItem(u"已有"_s);
    EXPECT_TRUE(clsControl::OperatorComBox(
        list,
        {u"select 'B-乙', 1 union all select 'A-甲', 2 union all select ?, 3"_s, {u"C-丙"_s}}));
    EXPECT_EQ(entries(list), (QStringList{u"已有"_s, u"B-乙"_s, u"A-甲"_s, u"C-丙"_s}));

    // A query without rows is a success: the four entries stay.
    EXPECT_TRUE(clsControl::OperatorComBox(list, {u"select 'x' from dual where 1 = 0"_s}));
    EXPECT_EQ(list.count(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(clsControl, OperatorComBoxFailureShowsItsMessageAndKeepsTheEntriesAddedBefore)
{
    // Rows go into the list as they are read, so the null in the second row leaves A-甲 in place
    // and C-丙 is not reached.
    const std::pair<const char *, QStringList> cases[] = {
        {"select 'A-甲' union all select null union all select 'C-丙'", {u"A-甲"_s}},
        {"select F_Name from no_such_table", {}},
        {"select from", {}},
    };
    for (const auto &[sql, added] : cases) {
        qe::test::MessageRecorder messages;
        QComboBox list;
        EXPECT_FALSE(clsControl::OperatorComBox(list, {QString::fromUtf8(sql)})) << sql;
        EXPECT_EQ(entries(list), added) << sql;
        // ASSERT, because the lines below index the first message.
        ASSERT_EQ(messages.messages().size(), 1) << sql;
        EXPECT_EQ(messages.messages()[0].text, FillFailed);
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    }
}

} // namespace
