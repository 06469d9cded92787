/*
 * Checks three stores that work with serial numbers: stock rows in t_oibt, numbered lines in
 * t_Ibt1 and master rows in t_bcprint. The serial() template fills any of the three records, since
 * they share the members it sets, and each test starts with the three tables empty. The stores do
 * not share one set of answers: adding a row that exists gives 0 for stock rows and lines but 3
 * for master rows, and 2 marks an error. The tests therefore check the number together with the
 * messages and the stored rows.
 */
#include "stores/suite/serials/clsDataIbt1.h"
#include "stores/suite/serials/clsDataOibt.h"
#include "stores/suite/serials/clsDatabcprint.h"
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

// A serial line as the stock documents hand it over.
template <class R>
R serial(double sysSerial, const char *item, const char *whs, qint16 line = 0, double qty = 1)
{
    R r;
    r.SysSerial = sysSerial;
    r.LineNum = line;
    r.ItemCode = QString::fromUtf8(item);
    r.WhsCode = QString::fromUtf8(whs);
    r.Quantity = qty;
    // Derived from the serial, 77 giving IS-77, so a test can set another text and see whether an
    // update writes it.
    r.IntrSerial = QStringLiteral("IS-%1").arg(sysSerial);
    r.ItemName = QStringLiteral("主板");
    r.WhsName = QStringLiteral("成品仓");
    r.Batchnum = QStringLiteral("B1");
    return r;
}

// The default condition 1 is true for each row, so a call with the table alone counts all its
// rows. Both arguments are pasted into the statement as text, which suits the literals passed
// here.
int count(const char *table, const char *where = "1")
{
    return qe::test::scalar(QStringLiteral("select count(*) from %1 where %2")
                                .arg(QLatin1StringView(table), QString::fromUtf8(where)))
        .toInt();
}

class SerialStock : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"t_bcprint", "t_oibt", "t_Ibt1"}); }
    MessageRecorder messages;
};

TEST_F(SerialStock, StockRowAddUpdateAndKeyedReads)
{
    clsDataOibt store;
    auto row = serial<suite::clsOibt>(20240101001, "I1", "W1", 0, 5);
    EXPECT_EQ(store.AddRecord(row), 1);
    // The same serial for another warehouse is another row.
    auto other = serial<suite::clsOibt>(20240101001, "I1", "W2", 0, 2);
    EXPECT_EQ(store.AddRecord(other), 1);

    auto again = row;
    again.Quantity = 99;
    // The existing row is left as it is: the 99 neither replaces the 5 nor is added to it.
    EXPECT_EQ(store.AddRecord(again), 0);
    EXPECT_EQ(scalar("select F_Quantity from t_oibt where F_WhsCode = 'W1'").toDouble(), 5.0);

    // Every column of the rewrite's list takes the record's value; the unwritten keep theirs.
    auto changed = row;
    // Zero has to be written like any other quantity; an update that took it for "not set" would
    // leave the 5.
    changed.Quantity = 0;
    changed.Status = 2;
    // 45300 days after 30 December 1899, which is 9 January 2024.
    changed.DocDate = qe::OleDate(45300);
    changed.RowFree10 = QStringLiteral("r10");
    // The five members from here on are ones the update does not write. They get new values so
    // that writing one by mistake would be noticed.
    changed.IntrSerial = QStringLiteral("other");
    changed.ItemName = QStringLiteral("other");
    changed.WhsName = QStringLiteral("other");
    changed.Batchnum = QStringLiteral("other");
    changed.LineNum = 7;
    // The row is found by the record's own key, so the second argument can be a text that matches
    // nothing.
    EXPECT_EQ(store.UpdateRecord(changed, QStringLiteral("whatever")), 1);

    // serial() sets the quantity to 1 by default, so the 0 expected below must have been read from
    // the table.
    suite::clsOibt read = serial<suite::clsOibt>(20240101001, "I1", "W1");
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.Quantity, 0.0);
    EXPECT_EQ(read.Status, 2);
    EXPECT_EQ(read.DocDate.days(), 45300.0);
    EXPECT_EQ(read.RowFree10, QStringLiteral("r10"));
    EXPECT_EQ(read.IntrSerial, row.IntrSerial);
    EXPECT_EQ(read.ItemName, row.ItemName);
    EXPECT_EQ(read.WhsName, row.WhsName);
    EXPECT_EQ(read.Batchnum, row.Batchnum);
    EXPECT_EQ(read.LineNum, 0);
    // This date was never set and comes back as day 0, the empty date.
    EXPECT_EQ(read.GrntStart.days(), 0.0);

    auto missing = serial<suite::clsOibt>(1, "I9", "W9", 0, 42);
    EXPECT_EQ(store.UpdateRecord(missing, {}), 0);
    EXPECT_EQ(store.QueryByID(missing), 0);
    // A query that finds nothing leaves the record's values in place.
    EXPECT_EQ(missing.Quantity, 42.0);
    // A missing row answers 1 like a deleted one. Only the count below shows what happened: of two
    // rows, the one for W2 remains.
    EXPECT_EQ(store.DeleteRecord(missing, 0), 1);
    EXPECT_EQ(store.DeleteRecord(row, 0), 1);
    EXPECT_EQ(count("t_oibt"), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SerialStock, ConditionListAppendsInKeyOrder)
{
    clsDataOibt store;
    for (double s : {3.0, 1.0, 2.0}) {
        auto r = serial<suite::clsOibt>(s, "I1", "W1");
        // Serial 2 gets status 2, so the condition on status 1 leaves serials 1 and 3.
        r.Status = s == 2.0 ? 2 : 1;
        store.AddRecord(r);
    }
    QList<suite::clsOibt> list{suite::clsOibt{}};
    Conditions inStock;
    inStock.add(QStringLiteral("F_ItemCode = ? and F_WhsCode = ? and F_Status = ?"),
                {QStringLiteral("I1"), QStringLiteral("W1"), 1});
    EXPECT_EQ(store.QueryForSql(list, inStock), 1);
    // The record that was there first, then the two matches in order of serial although 3 was
    // stored before 1.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].SysSerial, 1.0);
    EXPECT_EQ(list[2].SysSerial, 3.0);

    Conditions nothing;
    // Pasted into the SQL, this text would make the condition true for each row. As a bound value
    // it is compared as plain text and matches nothing.
    nothing.add(QStringLiteral("F_IntrSerial = ?"), {QStringLiteral("x' or '1'='1")});
    EXPECT_EQ(store.QueryForSql(list, nothing), 0);
    EXPECT_EQ(list.size(), 3);
    // Empty Conditions mean no restriction, so the three stored rows are appended, status 2
    // included, and the list grows from 3 to 6.
    EXPECT_EQ(store.QueryForSql(list, Conditions{}), 1);
    EXPECT_EQ(list.size(), 6);
}

TEST_F(SerialStock, TooLongItemCodeIsRefusedWithTheLengthMessage)
{
    clsDataOibt stock;
    clsDataIbt1 lines;
    auto row = serial<suite::clsOibt>(1, "", "W1");
    row.ItemCode = QString(300, QLatin1Char('x'));
    // The answer is 2, apart from the 0 that an existing row gives, and each of the two stores
    // shows its own message.
    EXPECT_EQ(stock.AddRecord(row), 2);
    auto line = serial<suite::clsIbt1>(1, "", "W1", 1);
    line.ItemCode = row.ItemCode;
    EXPECT_EQ(lines.AddRecord(line), 2);
    EXPECT_EQ(messages.texts(),
              QStringList(2, QStringLiteral("你输入的内容超过了允许长度，请检查")));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(count("t_oibt") + count("t_Ibt1"), 0);
}

TEST_F(SerialStock, SerialMasterAnswersThreeForATakenKeyAndErrorsWithTheirNumber)
{
    clsDatabcprint store;
    auto first = serial<suite::clsbcprint>(1001, "I1", "W1", 1);
    EXPECT_EQ(store.AddRecord(first), 1);
    auto clash = first;
    clash.Remark = QStringLiteral("second");
    // This store has a separate answer for a taken key, which is an expected outcome and shows no
    // message.
    EXPECT_EQ(store.AddRecord(clash), 3);
    // A null QString equals an empty one, so this holds for a null or an empty remark and fails if
    // "second" was written.
    EXPECT_EQ(scalar("select F_Remark from t_bcprint").toString(), QString());
    EXPECT_TRUE(messages.messages().isEmpty());

    // The update keeps the batch number, internal serial and item; it does write the
    // warehouse.
    auto changed = first;
    changed.IntrSerial = QStringLiteral("X");
    changed.ItemCode = QStringLiteral("X");
    changed.WhsCode = QStringLiteral("W7");
    EXPECT_EQ(store.UpdateRecord(changed, {}), 1);
    // Serial and line number are filled in and nothing else, which is enough for QueryByID to find
    // the row.
    suite::clsbcprint read;
    read.SysSerial = 1001;
    read.LineNum = 1;
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.IntrSerial, first.IntrSerial);
    EXPECT_EQ(read.ItemCode, QStringLiteral("I1"));
    EXPECT_EQ(read.WhsCode, QStringLiteral("W7"));

    // A failure that is no taken key is an error, not "key exists".
    execute("alter table t_bcprint add column F_Must int not null");
    auto fresh = serial<suite::clsbcprint>(1002, "I1", "W1", 1);
    EXPECT_EQ(store.AddRecord(fresh), 2);
    // Dropped before the ASSERT below, because a failing ASSERT leaves the test at once and the
    // column would remain.
    execute("alter table t_bcprint drop column F_Must");
    ASSERT_EQ(messages.texts().size(), 1);
    // The message starts with the database's error number.
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("1364")));
}

TEST_F(SerialStock, LinesAreNumberedPerSerialOverEveryWarehouse)
{
    clsDataIbt1 store;
    auto probe = serial<suite::clsIbt1>(77, "I1", "W1");
    // A serial without lines gives 0, so adding one to the answer makes its first line number 1.
    EXPECT_EQ(store.GetMaxLineNum(probe), 0);
    for (qint16 n : {1, 2}) {
        auto line = serial<suite::clsIbt1>(77, "I1", "W1", n);
        EXPECT_EQ(store.AddRecord(line), 1);
    }
    // Item and warehouse differ from the stored lines and the answer is still 2: the numbering
    // goes by serial alone.
    auto elsewhere = serial<suite::clsIbt1>(77, "I2", "W2");
    EXPECT_EQ(store.GetMaxLineNum(elsewhere), 2);
    auto otherSerial = serial<suite::clsIbt1>(78, "I1", "W1");
    EXPECT_EQ(store.GetMaxLineNum(otherSerial), 0);

    // Serial, line number, item and warehouse all match a stored line, so this is a true
    // duplicate. It is refused with 0 and not given another number.
    auto duplicate = serial<suite::clsIbt1>(77, "I1", "W1", 2, 9);
    EXPECT_EQ(store.AddRecord(duplicate), 0);
    EXPECT_EQ(count("t_Ibt1"), 2);
}

TEST_F(SerialStock, ALineNumberTakenMeanwhileBecomesTheSerialsNext)
{
    clsDataIbt1 mine;
    auto line = serial<suite::clsIbt1>(77, "I1", "W1");
    // The highest number is 0, so the line takes 1. Adding an int gives an int, hence the cast
    // back to qint16.
    line.LineNum = qint16(mine.GetMaxLineNum(line) + 1);
    // Another workstation stores its line of the same serial, elsewhere, with that number.
    qe::test::OtherWorkstation other;
    ASSERT_TRUE(other.run(QStringLiteral("insert into t_Ibt1 (F_SysSerial, F_LineNum, F_ItemCode, "
                                         "F_WhsCode) values (77, 1, 'I2', 'W2')")));
    // Number 1 now belongs to a line of another item and warehouse, so this is no duplicate.
    // AddRecord stores the line under the next free number and writes that number into the
    // caller's record, 1 becoming 2.
    EXPECT_EQ(mine.AddRecord(line), 1);
    EXPECT_EQ(line.LineNum, 2);
    EXPECT_EQ(count("t_Ibt1", "F_SysSerial = 77 and F_LineNum = 1"), 1);
    EXPECT_EQ(count("t_Ibt1", "F_SysSerial = 77 and F_LineNum = 2 and F_WhsCode = 'W1'"), 1);
}

TEST_F(SerialStock, GridQueriesFillWhatTheirRowsCarry)
{
    clsDataIbt1 store;
    // Three lines belong to frmWOut and one to frmWIn, with the same document number, so the
    // queries below show whether they go by both columns or by the number alone.
    execute("insert into t_Ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_ItemName, "
            "F_WhsCode, F_WhsName, F_Quantity, F_BaseEntry, F_BaseNum, F_BaseLinNum) "
            "values (1, 1, 'I1', '主板', 'W1', '仓', 2, 'frmWOut', '20240101001', 1),"
            "(2, 1, 'I1', '主板', 'W1', '仓', 3, 'frmWOut', '20240101001', 1),"
            "(3, 1, 'I2', '电源', 'W1', '仓', 4, 'frmWOut', '20240101001', 2),"
            "(4, 1, 'I2', '电源', 'W1', '仓', 4, 'frmWIn', '20240101001', 2)");
    Conditions document;
    document.add(QStringLiteral("f_baseentry = ? and f_basenum = ?"),
                 {QStringLiteral("frmWOut"), QStringLiteral("20240101001")});

    QList<suite::clsIbt1> summary{suite::clsIbt1{}};
    EXPECT_EQ(store.QueryForGridIbt1(summary, SerialGrid::LineSummary, document), 1);
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[1].BaseLinNum, 1);
    EXPECT_EQ(summary[1].Quantity, 5.0);
    EXPECT_EQ(summary[1].LineNum, 2);
    EXPECT_EQ(summary[1].ItemName, QStringLiteral("主板"));
    // Members the summary does not fill keep their defaults, BaseEntry included, although the
    // condition fixed its value.
    EXPECT_EQ(summary[1].SysSerial, 0.0);
    EXPECT_EQ(summary[1].BaseEntry, QString());
    EXPECT_EQ(summary[2].LineNum, 1);

    QList<suite::clsIbt1> first;
    EXPECT_EQ(store.QueryForGridIbt1(first, SerialGrid::FirstLine, document), 1);
    // Three lines meet the condition, but this kind of query returns one.
    EXPECT_EQ(first.size(), 1);

    QList<suite::clsIbt1> movements;
    EXPECT_EQ(store.QueryForGridIbt1(movements, SerialGrid::Movements, Conditions{}), 1);
    // Movements group by document type and number, not by the window that wrote them.
    ASSERT_EQ(movements.size(), 2);
    // Serials 3 and 4 come from frmWOut and frmWIn but share the document number, so their
    // quantities add up to 4 + 4 = 8.
    EXPECT_EQ(movements[1].Quantity, 8.0);

    Conditions none;
    none.add(QStringLiteral("f_basenum = ?"), {QStringLiteral("nothing")});
    QList<suite::clsIbt1> lines;
    EXPECT_EQ(store.QueryForGridIbt1(lines, SerialGrid::Lines, none), 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());

    // A failure is reported, not shown as "no serial lines".
    execute("rename table t_Ibt1 to t_Ibt1_away");
    EXPECT_EQ(store.QueryForGridIbt1(lines, SerialGrid::FirstLine, document), 2);
    // Renamed back before the last check, since the fixture clears t_Ibt1 by name before each
    // test.
    execute("rename table t_Ibt1_away to t_Ibt1");
    EXPECT_EQ(messages.messages().size(), 1);
}

} // namespace
