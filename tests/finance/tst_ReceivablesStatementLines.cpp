/*
 * Tests the stores for the lines of customer statements: shipments, returns and charges. Each test
 * starts with one statement, 20240305001 of customer C1, and adds lines by direct SQL, so the
 * stores meet rows they did not write. The main subject is how a customer's prepayment for an
 * order is spread over that order's shipment lines, worked out in the answer and not stored.
 * Purges by date, the replacing of charge lines and the error codes follow.
 */
#include "stores/finance/clsDataFShouldReceivei.h"
#include "stores/finance/clsDataFShouldReceives.h"
#include "stores/finance/clsDataFShouldReceivev.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using core::clsFShouldReceivei;
using core::clsFShouldReceives;
using core::clsFShouldReceivev;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The rows of a table as text, for checking what the stores left.
QString stored(const QString &table, const char *columns)
{
    return scalar(
               u"select group_concat(concat_ws('/', %1) order by 1 separator ' | ') from %2"_s.arg(
                   QLatin1StringView(columns), table))
        .toString();
}

// Gives one entry per line in list order, as order:value/paid. PO-A:60/40 is a line of 60 of which
// 40 is covered by prepayment.
QString settled(const QList<clsFShouldReceivei> &lines)
{
    QStringList out;
    for (const clsFShouldReceivei &l : lines)
        out << u"%1:%2/%3"_s.arg(l.COrderNo).arg(l.Value).arg(l.PaySumPrice);
    return out.join(u' ');
}

class ReceivablesStatementLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FShouldReceiveh", "T_FShouldReceivei", "T_FShouldReceives",
                               "T_FShouldReceivev", "T_FCustPreMoney", "T_WOuth", "T_WOutBackh"});
        // This header ties the statement to customer C1, whose prepayments the settlement draws
        // on. Without a header the settlement answers 0.
        execute(u"insert into T_FShouldReceiveh (F_AccNo, F_CustNo) values (20240305001, 'C1')"_s);
    }

    // One shipment line of statement 20240305001.
    static void ship(double outNo, const char *order, double value)
    {
        // The stored prepaid sum is a fixed 7, a figure the settlement tests never work out, so a
        // write by the settlement would show. The product is also fixed, so lines are told apart
        // by their shipping note.
        execute(u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_COrderNo, "
                "F_Value, F_Price, F_PaySumPrice) values (20240305001, %1, 1, '%2', %3, 1, 7)"_s
                    .arg(outNo)
                    .arg(QLatin1StringView(order))
                    .arg(value));
    }

    finstore::clsDataFShouldReceivei shipments;
    qe::test::MessageRecorder messages;
};

TEST_F(ReceivablesStatementLines, PrepaymentSettlesEachOrdersLinesInTurnAndWritesNothing)
{
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_PreMoney) values "
            "('C1', 'PO-A', 100), ('C1', 'PO-B', 50), ('C2', 'PO-C', 500)"_s);
    // The 100 for PO-A pays the first line's 60 in full, leaves 40 for the second and nothing for
    // the third. The 50 for PO-B is used up by its first line.
    ship(1, "PO-A", 60);
    ship(2, "PO-A", 60);
    ship(3, "PO-A", 30);
    ship(4, "PO-B", 50);
    ship(5, "PO-B", 10);
    ship(6, "PO-C", 20); // another customer's prepayment of that order does not count

    clsFShouldReceivei statement;
    statement.Accno = 20240305001;
    // Holds one entry beforehand; the settled lines are appended, so they start at index 1.
    QList<clsFShouldReceivei> lines(1);
    EXPECT_EQ(shipments.AccountPaySumPrice(statement, lines), 1);
    EXPECT_EQ(settled(lines.mid(1)), u"PO-A:60/60 PO-A:60/40 PO-A:30/0 PO-B:50/50 PO-B:10/0 "
                                     "PO-C:20/0"_s);
    EXPECT_EQ(lines[1].OutNo, 1);
    EXPECT_EQ(lines[1].Accno, 20240305001.0);
    // All rows still hold the 7 they were inserted with, and the prepayments checked next are
    // unchanged too.
    EXPECT_EQ(scalar(u"select group_concat(distinct F_PaySumPrice) from T_FShouldReceivei"_s),
              u"7"_s);
    EXPECT_EQ(stored(u"T_FCustPreMoney"_s, "F_PreMoney"), u"100 | 50 | 500"_s);

    clsFShouldReceivei unknown;
    // No header has this number, so there is no customer to settle for and the answer is 0.
    unknown.Accno = 20240305999;
    EXPECT_EQ(shipments.AccountPaySumPrice(unknown, lines), 0);
    // The header is still there but has no lines: again 0, with the list left empty and no message
    // shown.
    execute(u"delete from T_FShouldReceivei"_s);
    QList<clsFShouldReceivei> none;
    EXPECT_EQ(shipments.AccountPaySumPrice(statement, none), 0);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Spellings that the database takes for one order number share its one prepayment, however
// their lines sort among each other.
TEST_F(ReceivablesStatementLines, SpellingsOfOneOrderShareItsOnePrepayment)
{
    const struct {
        const char *orders[4]; // the order number of shipping notes 1 to 4, 40 each
        const char *settled;
    } cases[] = {
        {{"A", "A ", "A", "A "}, "40 40 20 0"},
        {{"A", "a", "\uff21", "A\u3000"}, "40 40 20 0"},
        {{"A", "B", "A ", "b "}, "40 40 40 10"},
    };
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_PreMoney) values "
            "('C1', 'A', 100), ('C1', 'B', 50)"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.settled);
        execute(u"delete from T_FShouldReceivei"_s);
        for (int i = 0; i < 4; ++i) {
            QSqlQuery add(qe::test::database());
            ASSERT_TRUE(add.prepare(u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, "
                                    "F_COrderNo, F_Value) values (20240305001, ?, 1, ?, 40)"_s));
            // The loop index starts at 0 and shipping notes at 1. Binding the order number passes
            // it on exactly as spelled, trailing space included.
            add.addBindValue(i + 1);
            add.addBindValue(QString::fromUtf8(c.orders[i]));
            ASSERT_TRUE(add.exec()) << qPrintable(add.lastError().text());
        }
        clsFShouldReceivei statement;
        statement.Accno = 20240305001;
        QList<clsFShouldReceivei> lines;
        EXPECT_EQ(shipments.AccountPaySumPrice(statement, lines), 1);
        QStringList paid;
        for (const clsFShouldReceivei &l : lines)
            paid << QString::number(l.PaySumPrice);
        EXPECT_EQ(paid.join(u' '), QLatin1StringView(c.settled));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ReceivablesStatementLines, PurgeKeepsNotesOfTheCutOffDayAndLinesOfVanishedNotes)
{
    // Note 1 is from the day before the cut-off. Note 2 is from the morning of the cut-off day, so
    // a time of day must not make it count as earlier.
    execute(u"insert into T_WOuth (F_OutNo, F_OutDate) values (1, '2024-05-31'), "
            "(2, '2024-06-01 08:00')"_s);
    ship(1, "PO", 1);
    ship(2, "PO", 1);
    ship(3, "PO", 1); // its shipping note is gone
    execute(u"insert into T_WOutBackh (F_OutBkNo, F_OutBkDate) values (11, '2024-05-01')"_s);
    // Return note 11 exists and is old enough to go; 12 has no note, so its line has no date to be
    // judged by and stays.
    execute(u"insert into T_FShouldReceives (F_AccNo, F_OutbkNo, F_ProdNo) values "
            "(20240305001, 11, 1), (20240305001, 12, 1)"_s);
    finstore::clsDataFShouldReceives returns;
    const OleDate cutOff = OleDate::fromDate(QDate(2024, 6, 1));
    EXPECT_EQ(shipments.DeleteByOutNo(cutOff), 1);
    // Run again with nothing left to remove, the purge still answers 1, so 1 means that it ran,
    // not that lines were deleted.
    EXPECT_EQ(shipments.DeleteByOutNo(cutOff), 1);
    EXPECT_EQ(returns.DeleteByOutBkNo(cutOff), 1);
    EXPECT_EQ(stored(u"T_FShouldReceivei"_s, "F_OutNo"), u"2 | 3"_s);

    QList<clsFShouldReceives> left;
    EXPECT_EQ(returns.QueryAll(left, 20240305001), 1);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].Outbkno, 12);
    QList<clsFShouldReceivei> shipped;
    EXPECT_EQ(shipments.QueryAll(shipped, 20240305001), 1);
    EXPECT_EQ(shipped.size(), 2);
    // A plain read gives the stored 7; only the settlement replaces it with a figure worked out
    // from the prepayments.
    EXPECT_EQ(shipped[0].PaySumPrice, 7);
}

TEST_F(ReceivablesStatementLines, ChargeLineSaveReplacesTheLinesWholeOrNotAtAll)
{
    // A freight line that the shipping posting wrote, and a user's line.
    execute(u"insert into T_FShouldReceivev (F_AccNo, F_No, F_Name, F_Value, F_Sort) values "
            "(20240305001, 1, 'O20240305001', 12, 1), (20240305001, 2, '折扣', 5, 2)"_s);
    finstore::clsDataFShouldReceivev charges;
    auto line = [](const QString &name, double value, qint16 sort) {
        // Only name, value and sort are set; statement and line number come from the save.
        clsFShouldReceivev v;
        v.F_Name = name;
        v.Value = value;
        v.Sort = sort;
        return v;
    };
    // The rows are kept as text so that the failed save can be compared with exactly what was
    // there.
    const QString before = stored(u"T_FShouldReceivev"_s, "F_No, F_Name, F_Value, F_Sort");
    // The first two lines are good and come in a new order; the third, with 256 characters, is too
    // long. The save answers 2, and neither the new order nor any of the new lines may be left
    // behind.
    EXPECT_EQ(
        charges.SaveAllRecord(20240305001, {line(u"折扣"_s, 5, 2), line(u"O20240305001"_s, 12, 1),
                                            line(QString(256, u'x'), 1, 1)}),
        2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(stored(u"T_FShouldReceivev"_s, "F_No, F_Name, F_Value, F_Sort"), before);

    EXPECT_EQ(
        charges.SaveAllRecord(20240305001, {line(u"折扣"_s, 5, 2), line(u"O20240305001"_s, 12, 1)}),
        1);
    EXPECT_EQ(stored(u"T_FShouldReceivev"_s, "F_No, F_Name, F_Value, F_Sort"),
              u"1/折扣/5/2 | 2/O20240305001/12/1"_s);

    QList<clsFShouldReceivev> list;
    EXPECT_EQ(charges.QueryAll(list, 20240305001), 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].F_Name, u"O20240305001"_s);
    // The copy carries the statement and line number it was read with, so adding it again is
    // refused with 0. Under another statement the same line number is free.
    clsFShouldReceivev same = list[0];
    EXPECT_EQ(charges.AddRecord(same), 0);
    same.Accno = 20240305002;
    EXPECT_EQ(charges.AddRecord(same), 1);
}

TEST_F(ReceivablesStatementLines, ErrorsAreReportedWithTheirCodes)
{
    finstore::clsDataFShouldReceives returns;
    finstore::clsDataFShouldReceivev charges;
    const QString app = qe::ui::appTitle();
    const auto info = qe::ui::Icon::Information;
    QList<clsFShouldReceivei> is;
    QList<clsFShouldReceives> ss;
    clsFShouldReceivei statement;
    statement.Accno = 20240305001;
    // The settlement answers 0 silently for a statement without lines. With a line in place, the 0
    // and the message expected below belong to the error.
    ship(1, "PO", 1);
    clsFShouldReceivev longLine;
    longLine.Accno = 1;
    longLine.F_Name = QString(256, u'x');
    const OleDate cutOff = OleDate::fromDate(QDate(2024, 6, 1));
    auto code = [](qint16 r) { return QVariant(r); };
    // Failures answer 2 except in the settlement, which answers 0 and shows a title of its own
    // instead of the application's. The purge is the one case with the critical icon. The overlong
    // charge answers 2, so it can be told from the 0 of a taken line number.
    const std::vector<qe::test::ErrorCase> cases{
        {"shipment list", "T_FShouldReceivei", [&] { return code(shipments.QueryAll(is, 1)); },
         code(2), app, info},
        {"return list", "T_FShouldReceives", [&] { return code(returns.QueryAll(ss, 1)); }, code(2),
         app, info},
        {"shipment purge", "T_WOuth", [&] { return code(shipments.DeleteByOutNo(cutOff)); },
         code(2), app, qe::ui::Icon::Critical},
        {"settlement", "T_FCustPreMoney",
         [&] { return code(shipments.AccountPaySumPrice(statement, is)); }, code(0), u"提示"_s,
         info},
        {"charge add", nullptr, [&] { return code(charges.AddRecord(longLine)); }, code(2), app,
         info},
        {"charge delete", "T_FShouldReceivev",
         [&] { return code(charges.DeleteAllRecord(longLine)); }, code(2), app, info},
    };
    qe::test::expectErrorCases(messages, cases);
    // The failed list read and the failed settlement were both given this list, and neither may
    // leave lines in it.
    EXPECT_TRUE(is.isEmpty());
}

} // namespace
