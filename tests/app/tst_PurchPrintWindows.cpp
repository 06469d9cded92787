#include "app/purchasing/FrmQueryCChange.h"
#include "app/purchasing/FrmQueryCProvider.h"
#include "app/purchasing/FrmQueryCPur.h"
#include "app/purchasing/FrmQueryCScore.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

// Three suppliers of both kinds and every status, one without a creation date or zip, under
// one company.
void seedSuppliers()
{
    qe::test::clearTables({"T_CProvider", "T_SCompany", "T_CBuyer", "t_cscore"});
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
          "'P01', 18, 88), (20260302001, '2026-03-02', 'GONE', 19, 99)"})
        qe::test::execute(QString::fromUtf8(sql));
}

class PurchasePrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite() { seedSuppliers(); }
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
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName) values ('M1', '电阻'), ('M2', '电容')",
          "insert into T_CChangeh (F_UpNo, F_UpDate, F_ProviderNo) values (1, '2026-03-01', "
          "'P01'), (2, '2026-03-02', 'P02'), (3, '2026-03-03', 'GONE')",
          "insert into T_CChangei (F_UpNo, F_No, F_PurNo, F_PartNo, F_Type, F_OldQty, F_NewQty) "
          "values (1, '1', 10, 'M1', 2, 100, '120'), (1, '2', 10, 'M2', 3, 50, '0')",
          "insert into T_CChanges (F_UpNo, F_PurNo, F_OldPayMode, F_NewPayMode, F_OldVerMode, "
          "F_NewVerMode, F_Type) values (1, 10, 'P30', 'P60', 1, 3, 1)"})
        qe::test::execute(QString::fromUtf8(sql));
    open<purchapp::FrmQueryCChange>();
    const QString one = preview(u"1"_s, {});
    for (const char16_t *part :
         {u"甲公司", u"电阻", u"电容", u"增加", u"取消", u"P60", u"进口清单", u"国税发票", u"120"})
        EXPECT_TRUE(one.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    EXPECT_EQ(one.count(u"P60"), 2) << "the order's terms on each of its lines";
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"乙公司")) << "a notice without lines prints once";
    EXPECT_FALSE(all.contains(u"GONE")) << "a notice of an unknown supplier is left out";
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
