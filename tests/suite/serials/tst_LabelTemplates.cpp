/*
 * Checks the stores for label template lines in t_BcpModule and for their value lists in
 * t_Bcplist. A line is addressed by module and name, a list entry by those two and its code.
 * Adding a taken key answers 1 in both stores, just as a new row does, so the tests read back to
 * see that the stored row was kept. Lists are fetched with Conditions, which pair SQL text holding
 * ? placeholders with the values for them.
 */
#include "stores/suite/serials/clsDataBcplist.h"
#include "stores/suite/serials/clsDataBcpmodule.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::db::Conditions;
using qe::test::MessageRecorder;
using namespace suitestore;

namespace {

// Arranging and checking rows in plain SQL of the test's own.
QVariant scalar(const char *sql)
{
    return qe::test::scalar(QString::fromUtf8(sql));
}
void execute(const char *sql)
{
    qe::test::execute(QString::fromUtf8(sql));
}

suite::clsBcpModule templateLine(const QString &module, const QString &name, const char *line)
{
    suite::clsBcpModule m;
    // Setting BcLine by property name from text, and reading it back as text, keeps the test
    // independent of the member's C++ type.
    qe::putProperty(m, "BcLine", QString::fromUtf8(line));
    m.BcModule = module;
    m.BcName = name;
    m.BcType = QStringLiteral("字符串");
    m.BcOperation = QStringLiteral("无操作");
    return m;
}

suite::clsBcplist entry(const QString &module, const QString &name, const QString &code)
{
    suite::clsBcplist e;
    e.BcModule = module;
    e.BcName = name;
    e.BcLCode = code;
    // The name follows from the code, 24 giving 名24, so a read can be checked against it.
    e.BcLname = QStringLiteral("名") + code;
    return e;
}

class LabelTemplates : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"t_BcpModule", "t_Bcplist"}); }
    MessageRecorder messages;
};

TEST_F(LabelTemplates, LinesOfACategoryAreStoredReadAndListedInKeyOrder)
{
    clsDataBcpmodule store;
    // An apostrophe ends a text literal in SQL, so this module name shows that values reach the
    // database as data in adds, reads, updates and deletes.
    const QString quoted = QStringLiteral("O'Brien");
    auto first = templateLine(quoted, QStringLiteral("年份"), "1");
    auto second = templateLine(quoted, QStringLiteral("流水"), "2");
    EXPECT_EQ(store.AddRecord(first), 1);
    EXPECT_EQ(store.AddRecord(second), 1);
    auto again = templateLine(quoted, QStringLiteral("年份"), "9");
    EXPECT_EQ(store.AddRecord(again), 1);

    auto read = templateLine(quoted, QStringLiteral("年份"), "0");
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(qe::getProperty(read, "BcLine").toString(), QStringLiteral("1"));

    second.BcType = QStringLiteral("编号");
    EXPECT_EQ(store.UpdateRecord(second, quoted), 1);
    auto missing = templateLine(quoted, QStringLiteral("无"), "1");
    EXPECT_EQ(store.UpdateRecord(missing, quoted), 0);

    // Only the key columns are given, which leaves the line number to the column's default. It
    // must read as 0 and replace the 5 in the record.
    execute("insert into t_BcpModule (F_BcModule, F_BcName) values ('M2', 'N')");
    auto nullLine = templateLine(QStringLiteral("M2"), QStringLiteral("N"), "5");
    EXPECT_EQ(store.QueryByID(nullLine), 1);
    EXPECT_EQ(qe::getProperty(nullLine, "BcLine").toString(), QStringLiteral("0"));

    QList<suite::clsBcpModule> lines;
    Conditions category;
    category.add(QStringLiteral("F_BcModule = ?"), {quoted});
    EXPECT_EQ(store.QueryForSql(lines, category), 1);
    // The row under M2 is filtered out, and the repeated add created no third line.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].BcName, QStringLiteral("流水"));
    EXPECT_EQ(lines[1].BcType, QStringLiteral("编号"));

    EXPECT_EQ(store.DeleteRecord(first, 0), 1);
    // The second deletion finds no row and still answers 1.
    EXPECT_EQ(store.DeleteRecord(first, 0), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(LabelTemplates, ValueListEntriesAreKeyedByLineAndCode)
{
    clsDataBcplist list;
    clsDataBcpmodule lines;
    auto line = templateLine(QStringLiteral("M"), QStringLiteral("年份"), "1");
    lines.AddRecord(line);
    // Stored as 24, then 23, so the order checked below cannot be insertion order.
    for (const char *code : {"24", "23"}) {
        auto e = entry(QStringLiteral("M"), QStringLiteral("年份"), QString::fromUtf8(code));
        EXPECT_EQ(list.AddRecord(e), 1);
    }
    // The same code under another name is an entry of its own, not a duplicate.
    auto elsewhere = entry(QStringLiteral("M"), QStringLiteral("月份"), QStringLiteral("24"));
    EXPECT_EQ(list.AddRecord(elsewhere), 1);
    auto dup = entry(QStringLiteral("M"), QStringLiteral("年份"), QStringLiteral("24"));
    dup.BcLname = QStringLiteral("changed");
    EXPECT_EQ(list.AddRecord(dup), 1);

    auto read = entry(QStringLiteral("M"), QStringLiteral("年份"), QStringLiteral("24"));
    // Emptied so that 名24 can only come from the table.
    read.BcLname.clear();
    EXPECT_EQ(list.QueryByID(read), 1);
    EXPECT_EQ(read.BcLname, QStringLiteral("名24"));
    // The add of this record left the stored name alone; the update writes it. The entry is found
    // by the key in the record, with the second argument empty.
    EXPECT_EQ(list.UpdateRecord(dup, {}), 1);
    auto gone = entry(QStringLiteral("M"), QStringLiteral("年份"), QStringLiteral("99"));
    EXPECT_EQ(list.UpdateRecord(gone, {}), 0);
    EXPECT_EQ(list.QueryByID(gone), 0);
    EXPECT_EQ(gone.BcLname, QStringLiteral("名99"));

    QList<suite::clsBcplist> entries;
    Conditions ofLine;
    // The values fill the placeholders in order, module first and name second.
    ofLine.add(QStringLiteral("F_BcModule = ? and F_BcName = ?"),
               {QStringLiteral("M"), QStringLiteral("年份")});
    EXPECT_EQ(list.QueryForSql(entries, ofLine), 1);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].BcLCode, QStringLiteral("23"));
    EXPECT_EQ(entries[1].BcLname, QStringLiteral("changed"));

    // Deleting the template line leaves its value list to the window.
    EXPECT_EQ(lines.DeleteRecord(line, 0), 1);
    // Codes 23 and 24 under 年份 and code 24 under 月份.
    EXPECT_EQ(scalar("select count(*) from t_Bcplist").toInt(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
