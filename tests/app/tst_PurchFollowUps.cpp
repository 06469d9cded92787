/*
 * Prints the purchasing follow-up windows and looks for known figures in the text of the result. A
 * test opens a window, fills its boxes and calls printed(), which clicks the print button, exports
 * the new preview to a PDF and returns its text. Each seeded line has a quantity of its own, so
 * finding or missing that number tells whether the line was printed. The rows are seeded once for
 * the suite and the tests only read them.
 */
#include "app/purchasing/FollowUpPrints.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Two orders of two suppliers: open lines (quantities 111 and 444, the latter without a
// batch), one fully received (222) and one closed (333); MRP rows of batch 700 still to buy
// (555 of the product, 666 of a material) and one covered (777).
void seedOrdersAndNeeds()
{
    qe::test::clearTables({"T_SCompany", "T_CProvider", "T_EItem", "T_CPurh", "T_CPuri", "T_PMrph",
                           "T_PMrpi", "T_POrder"});
    // The order lines carry today's date because the tests leave the windows' dates as they open.
    // F_Status 2 marks an open order line and 1 a closed one, whereas in the MRP rows 1 is still
    // to buy and 2 is covered.
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyName) values ('全能公司')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName) values ('P01', '甲', "
          "'甲公司'), ('P02', '乙', '乙公司')",
          "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values ('M1', '电阻', "
          "'1K', 'PCS'), ('M2', '电容', '10uF', 'PCS'), ('P1', '模组', 'A', 'PCS')",
          "insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo) values (1, curdate(), 'P01'), "
          "(2, curdate(), 'P02')",
          "insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_ProdNo, F_PurQty, F_SendQty, "
          "F_Status, F_DeliverDate) values (1, '1', 'M1', 700, 111, 0, 2, curdate()), "
          "(1, '2', 'M2', 700, 222, 222, 2, curdate()), (1, '3', 'M1', 700, 333, 0, 1, "
          "curdate()), (2, '1', 'M2', 0, 444, 4, 2, curdate())",
          "insert into T_POrder (F_ProdNo, F_ItemNo, F_Status, F_DeliverDate) values (700, "
          "'P1', 0, '2026-12-30')",
          "insert into T_PMrph (F_ProdNo, F_ItemNo, F_PlanPurQty, F_Status) values (700, 'P1', "
          "555, 1)",
          "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, F_Status) values (700, 'M1', "
          "666, 1), (700, 'M2', 777, 2)"})
        qe::test::execute(QString::fromUtf8(sql));
}

class FollowUps : public ::testing::Test {
protected:
    static void SetUpTestSuite() { seedOrdersAndNeeds(); }
    void SetUp() override
    {
        shell::Session::current().userId = u"U1"_s;
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    }
    // Previews are windows of their own and outlive the window that opened them. Deletions that
    // closing has posted would otherwise wait for an event loop, so they are carried out here,
    // before the next test looks for open previews.
    void TearDown() override
    {
        for (qe::report::FrmReports *preview : qe::test::openPreviews())
            preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Clicks the window's "预览报表" and gives the preview's text, blanks taken out.
    QString printed(QWidget &window)
    {
        // Earlier previews of the same test stay open, so the new one is found as the one missing
        // from this list.
        const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
        QTest::mouseClick(window.findChild<QPushButton *>(u"cmdprint"_s), Qt::LeftButton);
        for (qe::report::FrmReports *p : qe::test::openPreviews()) {
            if (before.contains(p))
                continue;
            // The counter gives each preview its own PDF, so a second print in a test does not
            // write over the first.
            const QString pdf = folder.filePath(u"preview%1.pdf"_s.arg(++count));
            p->exportPdf(pdf);
            return qe::test::pdfText(pdf);
        }
        // No new preview gives an empty text, and a test that expects a figure then fails.
        return {};
    }
    // The box must exist under this name, as the found pointer is used at once.
    static void type(QWidget &window, const QString &box, const QString &text)
    {
        window.findChild<QLineEdit *>(box)->setText(text);
    }

    qe::test::MessageRecorder messages;
    QTemporaryDir folder;
    int count = 0;
};

TEST_F(FollowUps, OpenLinesNotFullyReceivedAreExpedited)
{
    purchapp::FrmQueryCPurFollow window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    const QString all = printed(window);
    EXPECT_TRUE(all.contains(u"催料单"));
    EXPECT_TRUE(all.contains(u"111") && all.contains(u"440")) << "owed: 444 less 4 received";
    EXPECT_FALSE(all.contains(u"222")) << "fully received";
    EXPECT_FALSE(all.contains(u"333")) << "closed";
    EXPECT_TRUE(all.contains(u"甲公司"));
    // The end box alone selects by equality: P02 drops the 111 of supplier P01, although P01 sorts
    // before it.
    type(window, u"txtCustEnd"_s, u"P02"_s);
    const QString second = printed(window);
    EXPECT_FALSE(second.contains(u"111"));
    EXPECT_TRUE(second.contains(u"444"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FollowUps, IncomingGoodsShowTheBatchAndTheShortName)
{
    purchapp::FrmQueryCPur2 window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    type(window, u"TxtProdNoStat"_s, u"700"_s);
    const QString batch = printed(window);
    EXPECT_TRUE(batch.contains(u"700"));
    EXPECT_TRUE(batch.contains(u"甲"));
    // The short name is also the beginning of the full name, so finding it proves little until the
    // full name is shown to be absent.
    EXPECT_FALSE(batch.contains(u"甲公司"));
    // The line of 444 has batch 0 and so lies outside batch 700.
    EXPECT_FALSE(batch.contains(u"444"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FollowUps, WhatShouldBeBoughtByBatchOrByItemWithItsTotal)
{
    purchapp::FrmQueryCShouldBuy window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    const QString byItem = printed(window);
    // 555 is planned for the product itself in T_PMrph and 666 for a material in T_PMrpi, so the
    // list must draw on both tables.
    EXPECT_TRUE(byItem.contains(u"555") && byItem.contains(u"666"));
    EXPECT_FALSE(byItem.contains(u"777")) << "covered";
    window.findChild<QRadioButton *>(u"ddph"_s)->setChecked(true);
    type(window, u"txtEitemStat"_s, u"M1"_s);
    const QString oneItem = printed(window);
    EXPECT_TRUE(oneItem.contains(u"666"));
    EXPECT_FALSE(oneItem.contains(u"555"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A box with text is judged by its text without blanks, and the list then takes the text as
// the box holds it: a number with a leading blank names no stored supplier or item.
TEST_F(FollowUps, ARangeTakesTheBoxesTextAsTyped)
{
    purchapp::FrmQueryCPurFollow expediting;
    ASSERT_TRUE(qe::test::openWithRunRight(expediting));
    purchapp::FrmQueryCShouldBuy shouldBuy;
    ASSERT_TRUE(qe::test::openWithRunRight(shouldBuy));
    shouldBuy.findChild<QRadioButton *>(u"ddph"_s)->setChecked(true);
    struct Case {
        QWidget *window;
        QString box;
        QString text;
        QString figure; // the line's figure the box selects
        bool listed;
    } const cases[] = {
        {&expediting, u"txtCustEnd"_s, u"P02"_s, u"444"_s, true},
        {&expediting, u"txtCustEnd"_s, u" P02"_s, u"444"_s, false},
        {&shouldBuy, u"txtEitemStat"_s, u"M1"_s, u"666"_s, true},
        {&shouldBuy, u"txtEitemStat"_s, u" M1"_s, u"666"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.box + u" '"_s + c.text + u"'"_s).toStdString());
        type(*c.window, c.box, c.text);
        EXPECT_EQ(printed(*c.window).contains(c.figure), c.listed);
    }
    // A range that matches nothing must not raise a message either.
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
