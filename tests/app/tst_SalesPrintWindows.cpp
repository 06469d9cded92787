#include "app/sales/FrmQueryBCustom1.h"
#include "app/sales/FrmQueryBOrder1.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

class SalesPrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite()
    {
        qe::test::clearTables({"T_SCompany", "T_EItem", "T_BCustom", "T_BSaler", "T_BOrderh",
                               "T_BOrderi", "T_SModule", "T_SRight"});
        for (const char *sql :
             {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
              "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_CItemNo) values "
              "('P1', '液晶模组', '7寸', 'PCS', 'K-7')",
              "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_tel) values ('C1', "
              "'东方电器', '东方电器有限公司', '0755-1'), ('C2', '华星', '华星电子', ''), "
              "('C10', '海天', '海天贸易', '')",
              "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽')",
              "insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, F_SalerID, F_CorderNo) "
              "values (20241201001, '2024-12-01', 'C1', 'S01', 'PO-88'), "
              "(20241202001, '2024-12-02', 'C1', 'GONE', '')",
              "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, F_Currency) "
              "values (20241201001, '1', 'P1', 10, 85.5, 'RMB'), "
              "(20241201001, '2', 'P9', 2, 10, 'RMB'), (20241202001, '1', 'P1', 1, 90, 'RMB')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp005', "
              "'销售订单（依单号）', 'FrmQueryBOrder1')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp001', "
              "'客户资料（依编号）', 'FrmQueryBCustom1')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Brp005', 1), "
              "('U1', 'Brp001', 1)"})
            execute(QString::fromUtf8(sql));
    }
};

TEST_F(SalesPrints, OrderPreviewShowsEachOrderWithItsLinesAndTotal)
{
    open<salesapp::FrmQueryBOrder1>();
    const QString first = preview(u"20241201001"_s, {});
    for (const char16_t *part :
         {u"泉尼克电子有限公司", u"销售订单", u"订单号码：20241201001", u"接单日期：2024-12-01",
          u"客户：C1东方电器", u"客户单号：PO-88", u"业务员：王丽",
          u"P1液晶模组/7寸K-7PCS10085.50RMB855.00", u"P9/2", u"订单合计：875.00"})
        EXPECT_TRUE(first.contains(QStringView(part)))
            << qPrintable(QString::fromUtf16(part)) << qPrintable(first);
    EXPECT_FALSE(first.contains(u"20241202001"_s)) << "one order asked for";
    // An order whose salesman is gone still prints.
    EXPECT_TRUE(preview({}, {}).contains(u"订单号码：20241202001"_s));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesPrints, CustomerListTakesARangeOfNumbersComparedAsText)
{
    open<salesapp::FrmQueryBCustom1>();
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"C1东方电器东方电器有限公司0755-1"_s)) << qPrintable(all);
    EXPECT_LT(all.indexOf(u"C10海天"_s), all.indexOf(u"C2华星"_s)) << "ordered by number as text";
    const QString range = preview(u"C10"_s, u"C2"_s);
    EXPECT_TRUE(range.contains(u"C10海天"_s) && range.contains(u"C2华星"_s));
    EXPECT_FALSE(range.contains(u"C1东方"_s));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
