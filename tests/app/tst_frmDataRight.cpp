/*
 * Tests the window that grants a user customers (C) and suppliers (S), stored in t_dataright. The
 * shared GrantWindowTest fixture opens the grant window and its picker, and the tests compare
 * their lists as "kind/number/name" rows joined by "|".
 */
#include "GrantWindowTesting.h"

namespace {

class DataRights : public qe::test::GrantWindowTest {
protected:
    DataRights() : GrantWindowTest("cmdDataRight", "frmDataRight", "frmDataModule", "t_dataright") {}
    void SetUp() override
    {
        GrantWindowTest::SetUp();
        // The lists show the full names, so 甲公司 is expected and not 甲.
        qe::test::execute(QStringLiteral(
            "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
            "('C01', '甲', '甲公司'), ('C02', '乙', '乙公司')"));
        qe::test::execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_FullName) "
                                         "values ('P01', '丙厂'), ('P02', '丁厂')"));
    }
};

TEST_F(DataRights, UsersWindowHiddenWhileOpenAndShownAfter)
{
    expectHandOverAndBack("系统-用户权限管理-数据权限", "系统-用户权限管理-数据管理权限");
}

// The catalogue lists every customer before every supplier; "客户" and "厂商" list one kind.
TEST_F(DataRights, PickerListsCustomersThenSuppliersByKind)
{
    grants();
    sysapp::GrantPicker &p = picker();
    EXPECT_EQ(p.entries().column(1).header, QStringLiteral("伙伴类别"));
    EXPECT_EQ(p.entries().column(3).header, QStringLiteral("伙伴名称"));
    const struct {
        int group;
        const char *rows;
    } cases[] = {
        {0, "C/C01/甲公司|C/C02/乙公司|S/P01/丙厂|S/P02/丁厂"},
        {1, "C/C01/甲公司|C/C02/乙公司"},
        {2, "S/P01/丙厂|S/P02/丁厂"},
    };
    for (const auto &c : cases) {
        chooseGroup(p, c.group);
        EXPECT_EQ(rows(p.entries()), QString::fromUtf8(c.rows)) << c.group;
    }
}

// A customer and a supplier granted in two blocks, the customer already held not doubled;
// a grant of a deleted customer is shown under no kind and stays; revoking by kind.
TEST_F(DataRights, GrantAndRevokeCustomersAndSuppliers)
{
    // C02 is held already and will be picked again; C99 has no customer row, so it is stored but
    // not listed.
    grant("U2", "C", "C02");
    grant("U2", "C", "C99");
    sysapp::GrantWindow &g = grants();
    EXPECT_EQ(rows(g.grants()), QStringLiteral("C/C02/乙公司"));
    sysapp::GrantPicker &p = picker();
    // Rows count from 1 in the unfiltered list: 2 to 3 are C02 and S/P01, 1 is C01.
    selectBlocks(p.entries(), {{2, 3}, {1, 1}});
    button(p, "cmdOK")->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("C/C01|C/C02|C/C99|S/P01"));

    // The cases build on each other: revoking S/P01 first leaves the three customer grants that
    // the second case starts from.
    const struct {
        int group;
        const char *shown;
        const char *afterRevokingFirst;
    } cases[] = {
        {2, "S/P01/丙厂", "C/C01|C/C02|C/C99"},
        {1, "C/C01/甲公司|C/C02/乙公司", "C/C02|C/C99"},
    };
    for (const auto &c : cases) {
        chooseGroup(g, c.group);
        EXPECT_EQ(rows(g.grants()), QString::fromUtf8(c.shown)) << c.group;
        // Row 1 is counted in the filtered list, so it is S/P01 under group 2 and C/C01 under
        // group 1.
        selectBlocks(g.grants(), {{1, 1}});
        button(g, "cmdDel")->click();
        EXPECT_EQ(stored(), QString::fromUtf8(c.afterRevokingFirst)) << c.group;
        EXPECT_EQ(chosenGroup(g), c.group);
    }
}

} // namespace
