/*
 * Checks the figures behind the stock movement reports against a few documents whose totals can be
 * worked out by hand. The fixture grants the run rights and seeds items, counts and movements, and
 * rows() executes a window's reportStatement() for March 2024 on the thread's own connection, so
 * the quantities are tested without reading a print preview. Printing is checked apart, by
 * counting the previews that cmdprint_Click() opens. The last test withdraws one run right at a
 * time and expects the window concerned to refuse to open.
 */
#include "app/warehouse/StockMovementReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>

using qe::test::execute;
using stockapp::StockMovementReport;

namespace {

// The movements of item A1 around a period of March 2024, with counts before it.
class StockMovementReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
        shell::Session::current().userId = QStringLiteral("U1");
        // Rows left by other tests would enter the sums. The shipment and scrap tables stay empty
        // here and add nothing to the expected figures.
        qe::test::clearTables({"T_SRight", "T_EItem", "T_SCompany", "T_WCheckh", "T_WChecki", "T_WInStockh",
                               "T_WInStocki", "T_WOuth", "t_wouti", "T_WPurOuth", "T_WPurOuti",
                               "T_WTakeh", "T_WTakei", "t_wscraph", "t_wscrapi"});
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                               "('U1', 'Wap006', 1), ('U1', 'Wap007', 1)"));
        execute(QStringLiteral("insert into T_SCompany (F_CompanyName) values ('求实公司')"));
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, "
                               "F_Type) values ('A1', '螺丝', 'M3', '个', '材料'), "
                               "('B1', '面板', 'X', '块', '成品')"));
        // Counted 100 on 02-20 (two places), the higher-numbered note of that day; a lower
        // count earlier, and one in the period that changes nothing.
        execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate) values "
                               "(20240220002, '2024-02-20'), (20240220001, '2024-02-20'), "
                               "(20240210001, '2024-02-10'), (20240310001, '2024-03-10')"));
        // The opening starts from 60 + 40 = 100, both places of note 20240220002 together. Adding
        // the other note of that day would give 107.
        execute(QStringLiteral(
            "insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_ChkQty) values "
            "(20240220002, 'A1', 'P1', 60), (20240220002, 'A1', 'P2', 40), "
            "(20240220001, 'A1', 'P1', 7), (20240210001, 'A1', 'P1', 5), "
            "(20240310001, 'A1', 'P1', 999)"));
        // In 10 on the count day (not counted), in 20 after it, out 5 before the period.
        note("T_WInStockh", "F_ItemINo", "F_ItemIDate", 1, "2024-02-20");
        note("T_WInStockh", "F_ItemINo", "F_ItemIDate", 2, "2024-02-25");
        note("T_WInStockh", "F_ItemINo", "F_ItemIDate", 3, "2024-03-01");
        // F_BkQty is added to F_InQty, so the March line of A1 brings in 7 + 1 = 8. B1 has no
        // count and no earlier movement, hence its opening of 0.
        execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_InQty, "
                               "F_BkQty) values (1, '1', 'A1', 10, 0), (2, '1', 'A1', 20, 0), "
                               "(3, '1', 'A1', 7, 1), (3, '2', 'B1', 4, 0)"));
        note("T_WTakeh", "F_TakeNo", "F_TakeDate", 4, "2024-02-26");
        // The last day of the period belongs to it: this issue of 3 is part of the outgoing 5.
        note("T_WTakeh", "F_TakeNo", "F_TakeDate", 5, "2024-03-31");
        execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_AllowQty) "
                               "values (4, 1, 'A1', 5), (5, 1, 'A1', 3)"));
        // A return before stock-in: never in an opening quantity, always in the period.
        note("T_WPurOuth", "F_BackNo", "F_BackDate", 6, "2024-02-27");
        note("T_WPurOuth", "F_BackNo", "F_BackDate", 7, "2024-03-02");
        // Subtracting the 9 of February would turn the opening of 115 into 106, while the 2 of
        // March must appear in the outgoing 5.
        execute(QStringLiteral("insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_BackQty, "
                               "F_BackType) values (6, '1', 'A1', 9, 1), (7, '1', 'A1', 2, 1)"));
    }
    // A document header of that number and day.
    static void note(const char *table, const char *number, const char *date, int no,
                     const char *day)
    {
        // The first arg() call fills %1 to %3 together. Each later call fills the lowest marker
        // still left, so the number has to come before the day.
        execute(QStringLiteral("insert into %1 (%2, %3) values (%4, '%5')")
                    .arg(QLatin1StringView(table), QLatin1StringView(number),
                         QLatin1StringView(date))
                    .arg(no)
                    .arg(QLatin1StringView(day)));
    }
    // The statement's rows as "item:opening/in/out/closing[:kind]" lines.
    static QStringList rows(const StockMovementReport &window, bool detail)
    {
        qe::db::Cursor c = qe::db::Connection::ofThread().exec(
            window.reportStatement(QDate(2024, 3, 1), QDate(2024, 3, 31)));
        QStringList out;
        // Reads the row the cursor stands on, so it is for use inside the loop, after next() has
        // returned true.
        const auto text = [&](const char *column) {
            return c.value(c.indexOf(QString::fromLatin1(column))).toString();
        };
        while (c.next()) {
            QString line = text("f_itemno") + u':' + text("F_QCSL") + u'/' + text("f_rkslsumi") +
                           u'/' + text("f_clslsumi") + u'/' + text("f_cpzhsumi");
            if (detail)
                line += u':' + text("f_abc");
            out << line;
        }
        return out;
    }

    qe::test::MessageRecorder messages;
};

TEST_F(StockMovementReports, OpeningFromTheLastCountAndThePeriodsMovements)
{
    StockMovementReport summary(StockMovementReport::Kind::Summary);
    ASSERT_TRUE(summary.open());
    // A1: 100 counted, +20 -5 after the count; in 8, out 3 + 2 in the period.
    EXPECT_EQ(rows(summary, false),
              (QStringList{QStringLiteral("A1:115/8/5/118"), QStringLiteral("B1:0/4/0/4")}));
    // Only B1 is of this type, so A1 drops out. The window is already open, which means the
    // statement has to pick up the box's text when it is asked for.
    summary.findChild<QComboBox *>(QStringLiteral("ItemType"))
        ->setEditText(QStringLiteral("成品"));
    EXPECT_EQ(rows(summary, false), QStringList{QStringLiteral("B1:0/4/0/4")});

    StockMovementReport detail(StockMovementReport::Kind::Detail);
    ASSERT_TRUE(detail.open());
    // The end of the item range alone is enough to leave out B1. The detail has one row for each
    // kind of movement, and each row repeats the totals of the whole item, so they must not be
    // added up across rows.
    detail.findChild<QLineEdit *>(QStringLiteral("txtItemEnd"))->setText(QStringLiteral("A1"));
    EXPECT_EQ(rows(detail, true), (QStringList{QStringLiteral("A1:115/8/5/118:入库"),
                                               QStringLiteral("A1:115/8/5/118:采购退货"),
                                               QStringLiteral("A1:115/8/5/118:领料")}));
    // The first window's preview may still be open when the second prints, so each click is
    // measured against the count just before it.
    for (StockMovementReport *window : {&summary, &detail}) {
        const qsizetype before = qe::test::openPreviews().size();
        window->cmdprint_Click();
        EXPECT_EQ(qe::test::openPreviews().size(), before + 1);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    for (qe::report::FrmReports *preview : qe::test::openPreviews())
        preview->close();
}

// Each report checks the run right of its own code as it opens and is refused in the report's
// wording without it.
TEST_F(StockMovementReports, EachReportOpensOnlyWithTheRunRightOfItsCode)
{
    const struct {
        StockMovementReport::Kind kind;
        const char *code;
    } cases[] = {{StockMovementReport::Kind::Detail, "Wap006"},
                 {StockMovementReport::Kind::Summary, "Wap007"}};
    // One right is 0 at a time. With Wap006 withdrawn and Wap007 still 1, a detail report that
    // looked at the other code would open and fail the check.
    for (const auto &c : cases) {
        execute(QStringLiteral("update T_SRight set F_RunRight = 0 where F_ModuleID = '%1'")
                    .arg(QLatin1StringView(c.code)));
        // Drops what the case before recorded, as the refusal is expected to be the one message.
        messages.clear();
        StockMovementReport refused(c.kind);
        EXPECT_FALSE(refused.open()) << c.code;
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本报表的权限！")})
            << c.code;
        execute(QStringLiteral("update T_SRight set F_RunRight = 1 where F_ModuleID = '%1'")
                    .arg(QLatin1StringView(c.code)));
        StockMovementReport granted(c.kind);
        EXPECT_TRUE(granted.open()) << c.code;
    }
}

} // namespace
