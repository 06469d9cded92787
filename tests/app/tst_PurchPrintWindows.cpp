/*
 * Checks the purchasing print windows: which rows a range selects, how codes, dates and sums
 * appear, and what happens to rows whose supplier is gone. Most tests open a window through the
 * fixture, call preview() with a first and last number and search the returned text. The quotation
 * tests instead take the window's statement and run it on the database, which lets them compare
 * exact columns. Suppliers, company, buyer and rights are seeded once for the suite; the order and
 * change notice tests replace the item table and fill their own, while still relying on the seeded
 * suppliers.
 */
#include "app/purchasing/FrmQueryCChange.h"
#include "app/purchasing/FrmQueryCPrice.h"
#include "app/purchasing/FrmQueryCProvider.h"
#include "app/purchasing/FrmQueryCPur.h"
#include "app/purchasing/FrmQueryCScore.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Three suppliers of both kinds and every status, one without a creation date or zip, under
// one company.
void seedSuppliers()
{
    qe::test::clearTables({"T_CProvider", "T_SCompany", "T_CBuyer", "t_cscore", "T_CItemPrice",
                           "T_EItem", "T_CPriceh", "T_CPricei"});
    // The number GONE stands in several tables but never in T_CProvider, to show whether a print
    // keeps or drops such rows. The first evaluation belongs to P02 and the second to P01, so
    // sorting by evaluation number and sorting by supplier give different orders. 1899-12-30 is
    // day zero of OLE dates and serves as the empty date.
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyName, F_CompanyEnglishName) values ('全能公司', 'Q "
          "Ltd')",
          "insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('B1', '张三')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, F_Status, "
          "F_BuyerID, F_Zip, F_CreateDate, F_CurrencyID) values "
          "('P01', '甲', '甲公司', 1, 2, 'B1', 518000, '2026-03-01', 'HKD'), "
          "('P02', '乙', '乙公司', 2, 3, '', 0, '1899-12-30', ''), "
          "('P03', '丙', '丙公司', 1, 1, 'GONE', 0, '2026-03-02', '')",
          "insert into t_cscore (F_ScoreNo, F_ScoreDate, F_ProviderNo, F_SendScore, F_AvgScore) "
          "values (20260301001, '2026-03-01', 'P02', 17, 77), (20260301002, '2026-03-01', "
          "'P01', 18, 88), (20260302001, '2026-03-02', 'GONE', 19, 99)",
          "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc) values ('M1', '电阻', '10K'), "
          "('M2', '电容', '1uF')",
          "insert into T_CItemPrice (F_PriceNo, F_ItemNo, F_ProviderNo, F_CurrencyID, F_Price, "
          "F_StartDate) values (20260301001, 'M1', 'P01', 'RMB', 1.25, '1899-12-30'), "
          "(20260301002, 'M2', 'P02', 'RMB', 3.5, '2026-03-05'), "
          "(20260301003, 'M1', 'GONE', 'RMB', 9.75, '2026-03-05')",
          "insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) values "
          "(20260310001, '2026-03-10', 'P01'), (20260331001, '2026-03-31', 'GONE'), "
          "(20260401001, '2026-04-01', 'P01')",
          "insert into T_CPricei (F_PriceNo, F_ItemNo, F_Price, F_CurrencyID) values "
          "(20260310001, 'M1', 1.11, 'RMB'), (20260310001, 'M2', 2.22, 'USD'), "
          "(20260331001, 'M1', 3.33, 'RMB'), (20260401001, 'M1', 4.44, 'RMB')"})
        qe::test::execute(QString::fromUtf8(sql));
}

// The two prints' catalogue rights, held by U1.
void grantPrints()
{
    qe::test::clearTables({"T_SModule", "T_SRight"});
    // T_SModule ties a window's name to a module number, and T_SRight gives the user the right to
    // run that number, so a print added here needs a row in both.
    qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                      "('Crp001', '供应商资料打印', 'FrmQueryCProvider'), "
                      "('Crp002', '供应商报价打印', 'FrmQueryCPrice'), "
                      "('Crp003', '物料历史报价打印', 'FrmQueryCItemPrice'), "
                      "('Crp004', '供应商历史报价打印', 'FrmQueryCProPrice'), "
                      "('Crp008', '供应商评估表打印', 'FrmQueryCScore')"_s);
    qe::test::execute(
        u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
        "('U1', 'Crp001', 1), ('U1', 'Crp002', 1), ('U1', 'Crp003', 1), ('U1', 'Crp004', 1), "
        "('U1', 'Crp008', 1)"_s);
}

class PurchasePrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite()
    {
        seedSuppliers();
        grantPrints();
    }
};

TEST_F(PurchasePrints, SupplierListFaceAndItsRangeOfNumbers)
{
    open<purchapp::FrmQueryCProvider>();
    struct Case {
        const char16_t *first, *last;
        bool p1, p2, p3;
    };
    // One bound alone means equality: P03 as the last number does not bring P01 and P02 along.
    // Blanks alone count as an empty box, so "  " with P02 selects just P02. A reversed range
    // selects nobody.
    const Case cases[] = {
        {u"", u"", true, true, true},          {u"P01", u"P02", true, true, false},
        {u"", u"P03", false, false, true},     {u"  ", u"P02", false, true, false},
        {u"P03", u"P01", false, false, false},
    };
    for (const Case &c : cases) {
        const QString text = preview(QString::fromUtf16(c.first), QString::fromUtf16(c.last));
        const QString name = QString::fromUtf16(c.first) + u'|' + QString::fromUtf16(c.last);
        // The title is expected in every case, even for the reversed range that lists no supplier.
        EXPECT_TRUE(text.contains(u"供应商资料")) << qPrintable(name);
        EXPECT_EQ(text.contains(u"甲公司"), c.p1) << qPrintable(name);
        EXPECT_EQ(text.contains(u"乙公司"), c.p2) << qPrintable(name);
        EXPECT_EQ(text.contains(u"丙公司"), c.p3) << qPrintable(name);
    }
    const QString all = preview({}, {});
    // The status and kind codes must print as words, and buyer B1 under the name from T_CBuyer.
    for (const char16_t *part : {u"已开发", u"已停用", u"开发中", u"外发厂商", u"采购厂商", u"张三",
                                 u"2026-03-01", u"全能公司"})
        EXPECT_TRUE(all.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    EXPECT_FALSE(all.contains(u"1899")) << "the empty date prints blank";
    EXPECT_TRUE(messages.messages().isEmpty());
    expectFaceAndQuit(u"供应商资料"_s, u"厂商编号"_s);
}

// Before the company is entered the lists print under an empty heading.
TEST_F(PurchasePrints, WithoutTheCompanyTheListsStillPrint)
{
    // Each entry has a label, a way to open the window and a text from one of its rows; the last
    // argument is the company name that the heading would otherwise show.
    expectRowsWithoutTheCompany(
        {{"suppliers", [this] { open<purchapp::FrmQueryCProvider>(); }, u"甲公司"},
         {"evaluations", [this] { open<purchapp::FrmQueryCScore>(); }, u"20260301002"}},
        u"全能公司"_s);
}

TEST_F(PurchasePrints, EvaluationsPrintInNumberOrderForTheSuppliersThatExist)
{
    open<purchapp::FrmQueryCScore>();
    const QString all = preview({}, {});
    EXPECT_LT(all.indexOf(u"20260301001"), all.indexOf(u"20260301002")) << "number order";
    EXPECT_TRUE(all.contains(u"乙公司"));
    EXPECT_TRUE(all.contains(u"88"));
    EXPECT_FALSE(all.contains(u"20260302001")) << "a gone supplier's evaluation is left out";
    // P01 in the last box alone leaves its own evaluation; the one of P02 goes.
    const QString one = preview({}, u"P01"_s);
    EXPECT_TRUE(one.contains(u"20260301002"));
    EXPECT_FALSE(one.contains(u"20260301001"));
    EXPECT_TRUE(messages.messages().isEmpty());
    // The range is emptied again first, since the step before used P01 as its last number.
    preview({}, {});
    expectFaceAndQuit(u"供应商评估表"_s, u"供应商代号"_s);
}

TEST_F(PurchasePrints, QuotationPrintTakesTheWholeLastDayAndItsRanges)
{
    purchapp::FrmQueryCPrice print;
    ASSERT_TRUE(print.open());
    // The quotation of 31 March must be in and the one of 1 April out, so the seed has one on
    // either side of the month's end.
    print.date(u"StarDate"_s).setValue(qe::OleDate::fromDate(QDate(2026, 3, 1)));
    print.date(u"EndDate"_s).setValue(qe::OleDate::fromDate(QDate(2026, 3, 31)));
    struct Case {
        const char16_t *supplier, *item;
        QList<double> prices;
    };
    // 3.33 belongs to a quotation of the missing supplier and is still listed while no supplier is
    // asked for. The supplier goes into a start box and the item into an end box, so both kinds of
    // lone bound are tried.
    const Case cases[] = {
        {u"", u"", {1.11, 2.22, 3.33}},
        {u"P01", u"", {1.11, 2.22}},
        {u"", u"M1", {1.11, 3.33}},
    };
    for (const Case &c : cases) {
        print.box(u"txtCustStat"_s).setText(QString::fromUtf16(c.supplier));
        print.box(u"txteitemEnd"_s).setText(QString::fromUtf16(c.item));
        // The statement is built from what the boxes hold now, so it has to be fetched after they
        // are set. Only its text is rewritten below; whatever else it carries goes to the database
        // as built.
        qe::db::Statement statement = print.reportStatement();
        // A derived table takes no two columns of one name: the tables' own columns go.
        statement.sql.remove(QRegularExpression(uR"(,\s*H\.\*, P\.\*, I\.\*, E\.\*)"_s));
        statement.sql = u"select F_Price from ("_s + statement.sql + u") q order by F_Price"_s;
        QList<double> prices;
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(statement);
        while (rows.next())
            prices << rows.value(0).toDouble();
        EXPECT_EQ(prices, c.prices) << qPrintable(QString::fromUtf16(c.supplier));
    }
}

// A field of the quotation print takes the first column of its name: a line's currency, not
// its supplier's, and a quotation whose supplier is gone still shows its line's currency and
// its supplier number.
TEST_F(PurchasePrints, QuotationPrintShowsEachLinesOwnCurrency)
{
    purchapp::FrmQueryCPrice print;
    ASSERT_TRUE(print.open());
    print.date(u"StarDate"_s).setValue(qe::OleDate::fromDate(QDate(2026, 3, 1)));
    print.date(u"EndDate"_s).setValue(qe::OleDate::fromDate(QDate(2026, 3, 31)));
    // With the four boxes empty, the dates alone choose the quotations.
    for (const char *box : {"txtCustStat", "txtCustEnd", "txteitemStat", "txteitemEnd"})
        print.box(QString::fromLatin1(box)).clear();
    // Here the statement runs unchanged, with its repeated column names, because the test is about
    // which of them is found first.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
    QStringList printed;
    while (rows.next()) {
        QStringList fields;
        // Supplier P01 has the currency HKD while its lines have RMB and USD, so HKD in the result
        // would mean that the supplier's column came first. For GONE there is no supplier row, and
        // the number must come from the quotation itself.
        for (const char *column : {"F_PriceNo", "F_ItemNo", "F_CurrencyID", "F_ProviderNo"})
            fields << rows.value(rows.indexOf(QString::fromLatin1(column))).toString();
        printed << fields.join(u':');
    }
    printed.sort();
    EXPECT_EQ(printed, (QStringList{u"20260310001:M1:RMB:P01"_s, u"20260310001:M2:USD:P01"_s,
                                    u"20260331001:M1:RMB:GONE"_s}));
}

TEST_F(PurchasePrints, PriceHistoryPrintsTheirRangeOfSuppliersOrItems)
{
    open<purchapp::FrmQueryCProPrice>();
    const QString bySupplier = preview(u"P02"_s, {});
    EXPECT_TRUE(bySupplier.contains(u"3.5"));
    EXPECT_FALSE(bySupplier.contains(u"1.25"));
    EXPECT_FALSE(preview({}, {}).contains(u"9.75")) << "a gone supplier's price is left out";
    // The fixture keeps one window at a time, so this one is closed before the next print takes
    // its place.
    window->close();

    open<purchapp::FrmQueryCItemPrice>();
    const QString byItem = preview(u"M1"_s, {});
    EXPECT_TRUE(byItem.contains(u"1.25"));
    // The price of M1 from P01 starts on the empty date, which must not appear as a year.
    EXPECT_FALSE(byItem.contains(u"1899")) << "the empty start date prints blank";
    EXPECT_FALSE(byItem.contains(u"3.5"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchasePrints, PurchaseOrderMergesLikeLinesAndSumsTheWholeOrder)
{
    qe::test::clearTables({"T_CPurh", "T_CPuri", "T_EItem", "T_SUser"});
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values ('M1', '电阻', "
          "'1K', 'PCS'), ('M2', '电容', '10uF', 'PCS')",
          "insert into T_SUser (F_UserID, F_UserName) values ('U1', '李四')",
          "insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo, F_PayDay, F_VerMode, "
          "F_BuyerID, F_Approve) values (20260301001, '2026-03-01', 'P01', 30, 2, 'B1', 'U1'), "
          "(20260301002, '2026-03-01', 'P01', 0, 1, '', '')",
          "insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, F_CurrencyID, "
          "F_BkQty, F_Tax, F_DeliverDate) values "
          "(20260301001, '1', 'M1', 10, 2, 'RMB', 5.126, 17, '2026-03-10'), "
          "(20260301001, '2', 'M1', 15, 2, 'RMB', 5.126, 17, '2026-03-10'), "
          "(20260301001, '3', 'M2', 4, 2.5, 'RMB', 0, 0, '2026-03-10'), "
          "(20260301001, '4', 'GONE', 100, 1, 'RMB', 0, 0, '2026-03-10'), "
          "(20260301002, '1', 'M2', 1, 1, 'RMB', 0, 0, '2026-03-10')"})
        qe::test::execute(QString::fromUtf8(sql));
    open<purchapp::FrmQueryCPur>();
    const QString one = preview(u"20260301001"_s, {});
    // The total covers the line of the unknown item as well: 50 + 4 × 2.5 + 100 × 1 = 160.00. The
    // spare rate 5.126 is rounded to 5.13%, and zero rates print as words. The approver's name
    // comes from T_SUser, the buyer's from T_CBuyer as seeded for the suite.
    for (const char16_t *part :
         {u"甲公司", u"全能公司", u"25", u"50.00", u"5.13%", u"17.00%", u"无", u"未税", u"160.00",
          u"月结30天", u"■转厂", u"李四", u"张三"})
        EXPECT_TRUE(one.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    EXPECT_FALSE(one.contains(u"20260301002")) << "one order of the range";
    const QString both = preview({}, {});
    EXPECT_TRUE(both.contains(u"20260301002"));
    EXPECT_TRUE(both.contains(u"■COD")) << "no pay days: cash on delivery";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchasePrints, ChangeNoticeRowsCarryTheirOrdersTerms)
{
    qe::test::clearTables({"T_CChangeh", "T_CChangei", "T_CChanges", "T_EItem"});
    // Notice 1 has two lines of order 10 but a single row of changed terms for that order. Notice
    // 2 has neither lines nor terms, and notice 3 names a supplier that does not exist.
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName) values ('M1', '电阻'), ('M2', '电容')",
          "insert into T_CChangeh (F_UpNo, F_UpDate, F_ProviderNo) values (1, '2026-03-01', "
          "'P01'), (2, '2026-03-02', 'P02'), (3, '2026-03-03', 'GONE')",
          "insert into T_CChangei (F_UpNo, F_No, F_PurNo, F_PartNo, F_Type, F_OldQty, F_NewQty) "
          "values (1, '1', 10, 'M1', 2, 100, '120'), (1, '2', 10, 'M2', 3, 50, '0')",
          "insert into T_CChanges (F_UpNo, F_PurNo, F_OldPayMode, F_NewPayMode, F_OldVerMode, "
          "F_NewVerMode, F_Type, F_OldSendMode, F_NewSendMode) values (1, 10, 'P30', 'P60', 1, "
          "3, 1, '快递', '海运')"})
        qe::test::execute(QString::fromUtf8(sql));
    open<purchapp::FrmQueryCChange>();
    const QString one = preview(u"1"_s, {});
    // The line types print as words that fit their quantities: 100 to 120 is an increase, 50 to 0
    // a cancellation.
    for (const char16_t *part :
         {u"甲公司", u"电阻", u"电容", u"增加", u"取消", u"P60", u"进口清单", u"国税发票", u"120",
          u"快递", u"海运", u"跟进"})
        EXPECT_TRUE(one.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    // The single terms row is joined to both lines, so the new pay mode appears twice; once would
    // mean that a line lost its terms.
    EXPECT_EQ(one.count(u"P60"), 2) << "the order's terms on each of its lines";
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"乙公司")) << "a notice without lines prints once";
    EXPECT_FALSE(all.contains(u"GONE")) << "a notice of an unknown supplier is left out";
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
