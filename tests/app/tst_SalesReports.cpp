#include "app/sales/frmAQuerySales10.h"
#include "app/sales/frmaquerysales11.h"
#include "tests/app/ReportDriver.h"
#include "tests/support/MessageRecorder.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using qe::test::execute;

namespace {

// Two sales orders and the shipping lines that ship them. Order 1 (customer C1, salesman E1):
// line 1 of 5 A at 10 less 5 %, line 2 of 1 B at 2 at rate 7; order 2 (C2, E2): 2 A at 10;
// order 3 (C2, E2): 2 A at nothing. Note 1 (March 1st, salesman X) ships 3 of order 1 line 1
// at cost 8 with 2 spares and all of order 2 at cost 12; note 2 (March 31st) ships order 1
// line 2 at cost 10 and order 3 at cost 5; note 3 (April 1st) ships order 2 again.
void seedShipments()
{
    qe::test::clearTables({"T_BOrderh", "T_BOrderi", "T_WOuth", "t_wouti", "t_dataright"});
    execute(QStringLiteral(
        "insert into T_BOrderh (F_OrderNo, F_CustNo, F_CustName, F_SalerID) values "
        "(1, 'C1', 'Cust1', 'E1'), (2, 'C2', 'Cust2', 'E2'), (3, 'C2', 'Cust2', 'E2')"));
    execute(QStringLiteral(
        "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ItemName, F_OrdQty, F_Price, "
        "F_DisPerRow, F_Rate) values (1, '1', 'A', 'ItemA', 5, 10, 5, 1), "
        "(1, '2', 'B', 'ItemB', 1, 2, 0, 7), (2, '1', 'A', 'ItemA', 2, 10, 0, 1), "
        "(3, '1', 'A', 'ItemA', 2, 0, 0, 1)"));
    execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_SalerID) values "
                           "(1, '2024-03-01', 'C1', 'X'), (2, '2024-03-31', 'C1', 'Y'), (3, "
                           "'2024-04-01', 'C2', 'Y')"));
    execute(QStringLiteral(
        "insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_BaseCode, F_BaseLine, F_OutQty, "
        "F_OutbkQty, F_StockPrice) values (1, '1', 'A', 1, '1', 3, 2, 8), "
        "(1, '2', 'A', 2, '1', 2, 0, 12), (2, '1', 'B', 1, '2', 1, 0, 10), "
        "(2, '2', 'A', 3, '1', 2, 0, 5), (3, '1', 'A', 2, '1', 2, 0, 12)"));
}

class SalesReports : public ::testing::Test {
protected:
    void SetUp() override { seedShipments(); }
    qe::test::MessageRecorder messages;
};

const QStringList measures = {QStringLiteral("销售数量"), QStringLiteral("销售金额"),
                              QStringLiteral("送货数量"), QStringLiteral("成本金额"),
                              QStringLiteral("销售毛利"), QStringLiteral("销售毛利率")};

class GrossProfitAnalysis : public SalesReports {
protected:
    qe::test::ReportDriver driver{[] { return new salesapp::frmAQuerySales10; },
                                  {QStringLiteral("Aap086")}};
    void tick(std::initializer_list<const char *> boxes)
    {
        for (const char *name : {"chkCust", "chkItem", "chkSales"})
            driver.control<QCheckBox>(name)->setChecked(false);
        for (const char *name : boxes)
            driver.control<QCheckBox>(name)->setChecked(true);
    }
};

TEST_F(GrossProfitAnalysis, GroupsByTheTickedBoxesInTheirFixedOrder)
{
    struct Case {
        std::initializer_list<const char *> boxes;
        QStringList groups;
        const char *rows; // the groups' keys and the six measures
    };
    const Case cases[] = {
        {{"chkCust"},
         {QStringLiteral("F_CustNo"), QStringLiteral("F_CustName")},
         // The worked example: 61.5 = 5 × 9.5 + 1 × 14; 34 = 3 × 8 + 1 × 10; 8.5 ÷ 42.5 = 20 %.
         "C1:Cust1:6:61.5:4:34.:8.5:20. C2:Cust2:4:20.:4:34.:-14.:-70."},
        {{"chkSales"},
         {QStringLiteral("F_SalerID")},
         "E1:6:61.5:4:34.:8.5:20. E2:4:20.:4:34.:-14.:-70."},
        {{"chkSales", "chkItem", "chkCust"},
         {QStringLiteral("F_CustNo"), QStringLiteral("F_CustName"), QStringLiteral("F_ItemNo"),
          QStringLiteral("F_ItemName"), QStringLiteral("F_SalerID")},
         "C1:Cust1:A:ItemA:E1:5:47.5:3:24.:4.5:15.79 C1:Cust1:B:ItemB:E1:1:14.:1:10.:4.:28.57 "
         "C2:Cust2:A:ItemA:E2:4:20.:4:34.:-14.:-70."},
    };
    for (const Case &c : cases) {
        tick(c.boxes);
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.run();
        EXPECT_EQ(driver.headers(), c.groups + measures);
        EXPECT_EQ(driver.rows(c.groups + measures), c.rows);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(GrossProfitAnalysis, WithoutAGroupingItOnlySaysSo)
{
    tick({"chkItem"});
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    const QStringList headers = driver.headers();
    tick({});
    driver.run();
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("你没有选择分组，请选择")));
    EXPECT_TRUE(driver.window().panel().isVisible());
    EXPECT_EQ(driver.headers(), headers) << "the grid keeps its columns";
    EXPECT_TRUE(driver.window().statement().sql.contains(u"i.F_ItemNo"));
}

TEST_F(GrossProfitAnalysis, CriteriaTestTheOrderAndTheShippingDate)
{
    const std::tuple<const char *, const char *, const char *, const char *, const char *> cases[] =
        {
            {"2024-03-01", "2024-03-01", "", "", "C1:3 C2:2"},
            {"2024-03-02", "2024-04-01", "", "", "C1:1 C2:4"},
            {"2024-03-31", "2024-03-01", "", "", ""},
            {"", "", "txtCgyS", "X", ""}, // the salesman of the order, not of the note
            {"", "", "txtCgyE", "E2", "C2:6"},
            {"", "", "txtWlS", "B", "C1:1"},
            {"", "", "txtGysE", "C1", "C1:4"},
        };
    tick({"chkCust"});
    for (const auto &[from, to, box, text, rows] : cases) {
        driver.setCriteria(from, to);
        if (*box)
            driver.type(box, QString::fromUtf8(text));
        driver.run();
        EXPECT_EQ(driver.rows({QStringLiteral("F_CustNo"), QStringLiteral("送货数量")}), rows)
            << from << " " << to << " " << box;
    }
    EXPECT_EQ(driver.headers().size(), 8) << "an empty result keeps the last columns";
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C2')"));
    driver.setCriteria("", "");
    driver.run();
    EXPECT_EQ(driver.rows({QStringLiteral("F_CustNo"), QStringLiteral("送货数量")}), "C2:6");
}

TEST_F(SalesReports, GrossProfitDetailShowsEachShippingLinesProfitAndRate)
{
    qe::test::ReportDriver driver([] { return new salesapp::frmaquerysales11; },
                                  {QStringLiteral("Aap078")});
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    const QStringList headers = driver.headers();
    EXPECT_EQ(headers.size(), 28);
    EXPECT_EQ(headers.mid(0, 3),
              (QStringList{QStringLiteral("F_OutNO"), QStringLiteral("F_OutDate"),
                           QStringLiteral("F_CustNo")}));
    EXPECT_EQ(headers.mid(19, 2),
              (QStringList{QStringLiteral("F_Outqty"), QStringLiteral("F_OutBkQty")}));
    EXPECT_EQ(headers.mid(26), (QStringList{QStringLiteral("销售毛利"), QStringLiteral("毛利率")}));
    // Spares neither earn nor cost; a line sold for nothing has no rate.
    EXPECT_EQ(driver.rows({QStringLiteral("F_OutNO"), QStringLiteral("F_No"),
                           QStringLiteral("销售毛利"), QStringLiteral("毛利率")}),
              "1:1:4.5:15.79 1:2:-4:-20 2:1:4:28.57 2:2:-10:");

    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"txtCgyE", "X", "1:1 1:2"}, // the salesman of the note
        {"txtGysS", "C2", "3:1"},    // the customer of the note
        {"txtWlE", "B", "2:1"},
    };
    for (const auto &[box, text, rows] : cases) {
        driver.setCriteria("", "");
        driver.type(box, QString::fromLatin1(text));
        driver.run();
        EXPECT_EQ(driver.rows({QStringLiteral("F_OutNO"), QStringLiteral("F_No")}), rows) << box;
    }
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C2'), ('U1', 'S', 'C1')"));
    driver.setCriteria("", "");
    driver.run();
    EXPECT_EQ(driver.rows({QStringLiteral("F_OutNO"), QStringLiteral("F_No")}), "3:1");
    EXPECT_EQ(driver.headers(), headers);
}

} // namespace
