#include "app/purchasing/FrmQueryCPrice.h"
#include "app/purchasing/FrmQueryCProvider.h"
#include "app/purchasing/FrmQueryCScore.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Three suppliers of both kinds and every status, one without a creation date or zip, under
// one company.
void seedSuppliers()
{
    qe::test::clearTables({"T_CProvider", "T_SCompany", "T_CBuyer", "t_cscore", "T_CItemPrice",
                           "T_EItem", "T_CPriceh", "T_CPricei"});
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyName, F_CompanyEnglishName) values ('全能公司', 'Q "
          "Ltd')",
          "insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('B1', '张三')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, F_Status, "
          "F_BuyerID, F_Zip, F_CreateDate) values "
          "('P01', '甲', '甲公司', 1, 2, 'B1', 518000, '2026-03-01'), "
          "('P02', '乙', '乙公司', 2, 3, '', 0, '1899-12-30'), "
          "('P03', '丙', '丙公司', 1, 1, 'GONE', 0, '2026-03-02')",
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
          "(20260310001, 'M1', 1.11, 'RMB'), (20260310001, 'M2', 2.22, 'RMB'), "
          "(20260331001, 'M1', 3.33, 'RMB'), (20260401001, 'M1', 4.44, 'RMB')"})
        qe::test::execute(QString::fromUtf8(sql));
}

// The two prints' catalogue rights, held by U1.
void grantPrints()
{
    qe::test::clearTables({"T_SModule", "T_SRight"});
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
    const Case cases[] = {
        {u"", u"", true, true, true},          {u"P01", u"P02", true, true, false},
        {u"", u"P03", false, false, true},     {u"  ", u"P02", false, true, false},
        {u"P03", u"P01", false, false, false},
    };
    for (const Case &c : cases) {
        const QString text = preview(QString::fromUtf16(c.first), QString::fromUtf16(c.last));
        const QString name = QString::fromUtf16(c.first) + u'|' + QString::fromUtf16(c.last);
        EXPECT_TRUE(text.contains(u"供应商资料")) << qPrintable(name);
        EXPECT_EQ(text.contains(u"甲公司"), c.p1) << qPrintable(name);
        EXPECT_EQ(text.contains(u"乙公司"), c.p2) << qPrintable(name);
        EXPECT_EQ(text.contains(u"丙公司"), c.p3) << qPrintable(name);
    }
    const QString all = preview({}, {});
    for (const char16_t *part : {u"已开发", u"已停用", u"开发中", u"外发厂商", u"采购厂商", u"张三",
                                 u"2026-03-01", u"全能公司"})
        EXPECT_TRUE(all.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    EXPECT_FALSE(all.contains(u"1899")) << "the empty date prints blank";
    EXPECT_TRUE(messages.messages().isEmpty());
    expectFaceAndQuit(u"供应商资料"_s, u"厂商编号"_s);
}

TEST_F(PurchasePrints, EvaluationsPrintInNumberOrderForTheSuppliersThatExist)
{
    open<purchapp::FrmQueryCScore>();
    const QString all = preview({}, {});
    EXPECT_LT(all.indexOf(u"20260301001"), all.indexOf(u"20260301002")) << "number order";
    EXPECT_TRUE(all.contains(u"乙公司"));
    EXPECT_TRUE(all.contains(u"88"));
    EXPECT_FALSE(all.contains(u"20260302001")) << "a gone supplier's evaluation is left out";
    const QString one = preview({}, u"P01"_s);
    EXPECT_TRUE(one.contains(u"20260301002"));
    EXPECT_FALSE(one.contains(u"20260301001"));
    EXPECT_TRUE(messages.messages().isEmpty());
    preview({}, {});
    expectFaceAndQuit(u"供应商评估表"_s, u"供应商代号"_s);
}

TEST_F(PurchasePrints, QuotationPrintTakesTheWholeLastDayAndItsRanges)
{
    purchapp::FrmQueryCPrice print;
    ASSERT_TRUE(print.open());
    print.date(u"StarDate"_s).setValue(qe::OleDate::fromDate(QDate(2026, 3, 1)));
    print.date(u"EndDate"_s).setValue(qe::OleDate::fromDate(QDate(2026, 3, 31)));
    struct Case {
        const char16_t *supplier, *item;
        QList<double> prices;
    };
    const Case cases[] = {
        {u"", u"", {1.11, 2.22, 3.33}},
        {u"P01", u"", {1.11, 2.22}},
        {u"", u"M1", {1.11, 3.33}},
    };
    for (const Case &c : cases) {
        print.box(u"txtCustStat"_s).setText(QString::fromUtf16(c.supplier));
        print.box(u"txteitemEnd"_s).setText(QString::fromUtf16(c.item));
        qe::db::Statement statement = print.reportStatement();
        statement.sql = u"select F_Price from ("_s +
                        statement.sql.replace(u"H.*, P.*, I.*, E.*,"_s, QString()) +
                        u") q order by F_Price"_s;
        QList<double> prices;
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(statement);
        while (rows.next())
            prices << rows.value(0).toDouble();
        EXPECT_EQ(prices, c.prices) << qPrintable(QString::fromUtf16(c.supplier));
    }
}

TEST_F(PurchasePrints, PriceHistoryPrintsTheirRangeOfSuppliersOrItems)
{
    open<purchapp::FrmQueryCProPrice>();
    const QString bySupplier = preview(u"P02"_s, {});
    EXPECT_TRUE(bySupplier.contains(u"3.5"));
    EXPECT_FALSE(bySupplier.contains(u"1.25"));
    EXPECT_FALSE(preview({}, {}).contains(u"9.75")) << "a gone supplier's price is left out";
    window->close();

    open<purchapp::FrmQueryCItemPrice>();
    const QString byItem = preview(u"M1"_s, {});
    EXPECT_TRUE(byItem.contains(u"1.25"));
    EXPECT_FALSE(byItem.contains(u"1899")) << "the empty start date prints blank";
    EXPECT_FALSE(byItem.contains(u"3.5"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
