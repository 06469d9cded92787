#include "app/warehouse/FrmQueryWItemChkOut.h"
#include "tests/app/PrintWindowTesting.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;

namespace {

class ProductReturnPrint : public qe::test::PrintWindowTest {
protected:
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        qe::test::clearTables({"t_witemchkouth", "t_witemchkouti", "T_EItem", "T_SDepartment",
                               "T_CProvider", "T_SCompany", "T_SModule", "T_SRight"});
        // A note back to department D1, one to outsourcer S1 and one to a returner that is
        // known nowhere, each with one line of A1.
        for (const char *sql :
             {"insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克电子')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit) values ('A1', '面板', '片')",
              "insert into T_SDepartment values ('D1', '装配部')",
              "insert into T_CProvider (F_ProviderNo, F_FullName) values ('S1', '华信加工厂')",
              "insert into t_witemchkouth (F_ItemONo, F_ItemODate, F_ProviderNo, F_Source, "
              "F_Remark) values (20240501001, '2024-05-01', 'D1', 1, '外观不良'), "
              "(20240501002, '2024-05-01', 'S1', 2, '尺寸不符'), "
              "(20240501003, '2024-05-01', 'X9', 2, '')",
              "insert into t_witemchkouti (F_ItemONo, F_No, F_ItemNo, F_OutQty, F_ProdNo) values "
              "(20240501001, '1', 'A1', 4, 100), (20240501002, '1', 'A1', 6, 200), "
              "(20240501003, '1', 'A1', 9, 300)"})
            execute(QString::fromUtf8(sql));
    }
};

TEST_F(ProductReturnPrint, PrintsTheChosenNotesWithTheirReturner)
{
    open<stockapp::FrmQueryWItemChkOut>();
    const QString all = preview({}, {});
    for (const char *shown :
         {"部门名称:D1装配部", "厂商全称:S1华信加工厂", "20240501001", "20240501002"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(shown))) << shown << " in " << qPrintable(all);
    EXPECT_FALSE(all.contains(QStringLiteral("20240501003"))) << qPrintable(all);
    // Only the last box filled: that note alone.
    const QString one = preview({}, QStringLiteral("20240501002"));
    EXPECT_TRUE(one.contains(QStringLiteral("华信加工厂"))) << qPrintable(one);
    EXPECT_FALSE(one.contains(QStringLiteral("装配部"))) << qPrintable(one);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// Each company row comes with its own name and English name, as every print takes them: two
// company rows print each line under each of them, never one row mixing their names.
TEST_F(ProductReturnPrint, EachCompanyRowKeepsItsOwnNames)
{
    execute(QStringLiteral("update T_SCompany set F_CompanyEnglishName = 'Quennick'"));
    execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName, "
                           "F_CompanyEnglishName) values ('2', '二厂', 'Second')"));
    frame::PrintParameterWindow &print = open<stockapp::FrmQueryWItemChkOut>();
    QStringList rows;
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(print.reportStatement());
         c.next();)
        if (c.value(c.indexOf(QStringLiteral("F_ItemONo"))).toString() ==
            QStringLiteral("20240501001"))
            rows << c.value(c.indexOf(QStringLiteral("CA"))).toString() + u'|' +
                        c.value(c.indexOf(QStringLiteral("CB"))).toString();
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("二厂|Second"), QStringLiteral("泉尼克电子|Quennick")}));
}

// The preview button is cmdprint "预览报表" and the close button cmdquit "关闭(&C)", which
// unloads the window.
TEST_F(ProductReturnPrint, TheButtonsAreCmdprintAndCmdquit)
{
    open<stockapp::FrmQueryWItemChkOut>();
    auto *print = window->findChild<QPushButton *>(QStringLiteral("cmdprint"));
    auto *quit = window->findChild<QPushButton *>(QStringLiteral("cmdquit"));
    ASSERT_TRUE(print && quit);
    EXPECT_EQ(print->text(), QStringLiteral("预览报表"));
    EXPECT_EQ(quit->text(), QStringLiteral("关闭(&C)"));
    QTest::mouseClick(quit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
