/*
 * Checks the stores for captured products in T_BcOitm and for their components in t_Bcitm1. Both
 * records carry the capture number in Bco and the product's number in No, and LineNum tells the
 * components of one product apart. Each test starts with both tables empty, writes through the
 * stores, and reads back through them or with plain SQL. The last test covers the month list, the
 * search by the beginning of a capture number, and the server's date.
 */
#include "stores/suite/serials/clsDataBcOitm.h"
#include "stores/suite/serials/clsDataBcitm1.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using qe::test::MessageRecorder;
using namespace suitestore;

namespace {

// Checking rows in plain SQL of the test's own.
QVariant scalar(const char *sql)
{
    return qe::test::scalar(QString::fromUtf8(sql));
}

// A product or component row of a capture.
template <class R> R captured(double bco, qint16 no, qint16 line, double sysSerial)
{
    R r;
    r.Bco = bco;
    r.No = no;
    r.LineNum = line;
    r.SysSerial = sysSerial;
    // The text follows from the serial, 103 giving SN103, so it shows which row was read.
    r.IntrSerial = QStringLiteral("SN%1").arg(sysSerial);
    return r;
}

// Eleven digits are too many for a 32-bit integer, but a double holds this number exactly.
constexpr double capture = 20240315001;

class ComponentLists : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_BcOitm", "t_Bcitm1"}); }
    MessageRecorder messages;
};

TEST_F(ComponentLists, TwoProductsWithTheirComponentsReadInLineOrder)
{
    clsDataBcOitm products;
    clsDataBcitm1 components;
    for (qint16 no : {1, 2}) {
        auto product = captured<suite::clsBcOitm>(capture, no, 0, 900 + no);
        EXPECT_EQ(products.AddRecord(product), 1);
    }
    // Components added out of line order come back in line order.
    for (qint16 line : {3, 1, 2}) {
        auto c = captured<suite::clsBcitm1>(capture, 1, line, 100 + line);
        EXPECT_EQ(components.AddRecord(c), 1);
    }
    // This line must stay out of the list for product 1 and appear in the list for the whole
    // capture.
    auto underSecond = captured<suite::clsBcitm1>(capture, 2, 1, 201);
    EXPECT_EQ(components.AddRecord(underSecond), 1);

    // A product line under a number stored already is refused as the duplicate it is, and the
    // stored line stays.
    auto again = captured<suite::clsBcOitm>(capture, 1, 0, 555);
    EXPECT_EQ(products.AddRecord(again), 2);
    EXPECT_EQ(messages.messages().size(), 1);
    // Cleared so that the final check for no messages covers just the reads that follow.
    messages.clear();
    EXPECT_EQ(scalar("select F_SysSerial from T_BcOitm where F_No = 1").toDouble(), 901.0);

    // The serial is passed as 0, so the 901 expected below has to come from the table.
    auto product = captured<suite::clsBcOitm>(capture, 1, 0, 0);
    EXPECT_EQ(products.QueryByNo(product), 1);
    EXPECT_EQ(product.SysSerial, 901.0);
    EXPECT_EQ(product.CreateDate.days(), 0.0); // stored and read as the empty date
    // Day 0 of an OLE date is 30 December 1899; the column holds that date, not null.
    EXPECT_EQ(scalar("select F_CreateDate from T_BcOitm where F_No = 1")
                  .toDateTime()
                  .toString(Qt::ISODate),
              QStringLiteral("1899-12-30T00:00:00"));

    QList<suite::clsBcitm1> list{suite::clsBcitm1{}};
    auto ofProduct = captured<suite::clsBcitm1>(capture, 1, 99, 0);
    EXPECT_EQ(components.QueryByNo(list, ofProduct), 1);
    // One record was in the list beforehand and three were appended, so the components start at
    // index 1.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].LineNum, 1);
    EXPECT_EQ(list[2].LineNum, 2);
    EXPECT_EQ(list[3].LineNum, 3);
    EXPECT_EQ(list[3].IntrSerial, QStringLiteral("SN103"));

    QList<suite::clsBcitm1> all;
    EXPECT_EQ(components.QueryByBco(all, ofProduct), 1);
    // Three components of product 1 and one of product 2.
    EXPECT_EQ(all.size(), 4);
    QList<suite::clsBcOitm> productList;
    EXPECT_EQ(products.QueryByBco(productList, product), 1);
    ASSERT_EQ(productList.size(), 2);
    EXPECT_EQ(productList[1].No, 2);

    auto none = captured<suite::clsBcitm1>(capture, 3, 0, 0);
    EXPECT_EQ(components.QueryByNo(list, none), 0);
    EXPECT_EQ(list.size(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ComponentLists, UpdateRewritesEveryColumnAndDeleteAnswersOne)
{
    clsDataBcitm1 components;
    auto c = captured<suite::clsBcitm1>(capture, 1, 1, 101);
    components.AddRecord(c);
    c.IntrSerial = QStringLiteral("changed");
    c.Direction = -1;
    EXPECT_EQ(components.UpdateRecord(c, QStringLiteral("101")), 1);
    auto read = captured<suite::clsBcitm1>(capture, 1, 1, 0);
    EXPECT_EQ(components.QueryByLineNum(read), 1);
    EXPECT_EQ(read.IntrSerial, QStringLiteral("changed"));
    EXPECT_EQ(read.Direction, -1);

    auto missing = captured<suite::clsBcitm1>(capture, 1, 9, 0);
    EXPECT_EQ(components.UpdateRecord(missing, {}), 0);
    // Deleting a missing line answers 1 like a real deletion, while updating one answers 0.
    EXPECT_EQ(components.DeleteRecord(missing, 0), 1);
    EXPECT_EQ(components.DeleteRecord(c, 0), 1);
    EXPECT_EQ(scalar("select count(*) from t_Bcitm1").toInt(), 0);

    clsDataBcOitm products;
    auto p = captured<suite::clsBcOitm>(capture, 1, 0, 1);
    p.Remark = QString(300, QLatin1Char('x'));
    // A refused duplicate answers 2 as well, so the message text is what tells the two cases
    // apart.
    EXPECT_EQ(products.AddRecord(p), 2);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(ComponentLists, MonthsCaptureNumbersAndServerDate)
{
    clsDataBcOitm products;
    // Fifteen months of captures, the newest twice.
    for (int m = 0; m < 15; ++m) {
        // m / 12 moves the year and m % 12 the month: m = 0 gives 202301 and the number
        // 20230100001, m = 14 gives 202403 and 20240300001.
        const double bco = (202301 + (m / 12) * 100 + m % 12) * 100000.0 + 1;
        auto p = captured<suite::clsBcOitm>(bco, 1, 0, m);
        products.AddRecord(p);
    }
    auto extra = captured<suite::clsBcOitm>(20240302001, 1, 0, 99);
    products.AddRecord(extra);

    QList<suite::clsBcOitm> months;
    // This query and QueryAllRecordPre answer 0 when they succeed, not 1 as QueryByBco does.
    EXPECT_EQ(products.QueryMonthDate(months), 0);
    // Of fifteen stored months the latest twelve are listed, newest first, and 202403 appears once
    // despite its two captures. Bco carries the six-digit month here instead of a capture number.
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[0].Bco, 202403.0);
    EXPECT_EQ(months[11].Bco, 202304.0);

    QList<suite::clsBcOitm> numbers;
    EXPECT_EQ(products.QueryAllRecordPre(numbers, QStringLiteral("202403")), 0);
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[0].Bco, 20240300001.0);
    // A wildcard in the prefix keeps its meaning: _ stands for any one character.
    QList<suite::clsBcOitm> wildcard;
    EXPECT_EQ(products.QueryAllRecordPre(wildcard, QStringLiteral("2024_3")), 0);
    EXPECT_EQ(wildcard.size(), 2);
    for (const suite::clsBcOitm &p : wildcard)
        EXPECT_TRUE(p.Bco == 20240300001.0 || p.Bco == 20240302001.0) << p.Bco;
    QList<suite::clsBcOitm> tooLong;
    // The March captures begin with 20240300 and 20240302, so neither matches 2024031 and one more
    // character. An empty result also answers 0.
    EXPECT_EQ(products.QueryAllRecordPre(tooLong, QStringLiteral("2024031_")), 0);
    EXPECT_TRUE(tooLong.isEmpty());

    // The reference is the database's own clock, so a difference to the test machine's clock does
    // not matter. Five seconds leave room for the time between the two queries.
    const QDateTime server = scalar("select now()").toDateTime();
    const QDateTime read = QDateTime::fromString(products.ServerDate(), Qt::ISODate);
    ASSERT_TRUE(read.isValid());
    EXPECT_LE(std::abs(read.secsTo(server)), 5);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
