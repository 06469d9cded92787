/*
 * Runs the data rights and the catalogue of customers and suppliers against real tables. The
 * fixture seeds three customers and two suppliers before each test. Rights are added through the
 * store and their effect is read back through a small list class, which picks a limited or an
 * unlimited query for each user. Every test ends by checking that no message came up, so finding
 * nothing has to be a quiet result.
 */
#include "stores/system/clsDataDataModule.h"
#include "stores/system/clsDataDataRight.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSSpecModule;
using core::clsSSpecRight;
using qe::test::MessageRecorder;
using sysstore::clsDataDataModule;
using sysstore::clsDataDataRight;

namespace {

// Lists customer numbers the way every customer list honours data rights.
class CustomerList : public qe::db::Store {
public:
    // Rows come in number order, so the joined text can be compared as it stands. A user for whom
    // no limit applies gets the whole table.
    QStringList visibleTo(const QString &user)
    {
        QStringList numbers;
        // The body fills numbers by reference, so what trapped returns is not needed here.
        trapped(qe::db::Trap::plain(), 2, [&]() -> qint16 {
            // The inner join drops a right whose customer does not exist. A user whose only right
            // names K9 is therefore limited and sees nothing, which differs from a user without
            // rights.
            qe::db::Cursor q =
                limitedByDataRights(QStringLiteral("C"), user)
                    ? exec({QStringLiteral("select c.F_CustNo from t_bcustom c join t_dataright r "
                                           "on r.F_RightID = c.F_CustNo and r.F_ModuleID = 'C' "
                                           "and r.F_UserID = ? order by c.F_CustNo"),
                            {user}})
                    : exec({QStringLiteral("select F_CustNo from t_bcustom order by F_CustNo")});
            while (q.next())
                numbers << q.value(0).toString();
            return 1;
        });
        return numbers;
    }
};

class DataRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_bcustom", "t_cprovider", "t_dataright"});
        qe::test::execute(
            QStringLiteral("insert into t_bcustom (F_CustNo, F_CustFullName) values "
                           "('K1', '甲客户有限公司'), ('K2', '乙客户'), ('K3', '丙客户')"));
        // K1 is a supplier's number as well as a customer's, so a lookup that ignored the kind
        // would return the wrong name.
        qe::test::execute(
            QStringLiteral("insert into t_cprovider (F_ProviderNo, F_FullName) values "
                           "('P1', '一号供应商'), ('K1', '同号供应商')"));
    }
    clsDataDataModule catalogue;
    clsDataDataRight rights;
    MessageRecorder messages;
};

TEST_F(DataRights, AUserSeesTheCustomersHisRowsNameOrAllWithoutRowsOfThatKind)
{
    struct Grant {
        const char *user;
        const char *kind;
        const char *number;
    } const grants[] = {
        {"one", "C", "K1"},                      // limited to one customer
        {"two", "C", "K1"},  {"two", "C", "K3"}, // limited to two
        {"supp", "S", "P1"},                     // supplier rows do not limit customers
        {"gone", "C", "K9"},                     // names no existing customer
    };
    // Each row is a new user, kind and number, so each must be added with result 1 before the
    // lists mean anything.
    for (const Grant &g : grants) {
        clsSSpecRight row;
        row.UserID = QString::fromUtf8(g.user);
        row.ModuleID = QString::fromUtf8(g.kind);
        row.RightID = QString::fromUtf8(g.number);
        ASSERT_EQ(rights.AddRecord(row), 1);
    }
    const struct {
        const char *user;
        const char *sees;
    } cases[] = {
        {"one", "K1"}, {"two", "K1 K3"}, {"supp", "K1 K2 K3"}, {"none", "K1 K2 K3"}, {"gone", ""},
    };
    CustomerList customers;
    for (const auto &c : cases)
        EXPECT_EQ(customers.visibleTo(QString::fromUtf8(c.user)).join(QLatin1Char(' ')),
                  QString::fromUtf8(c.sees))
            << c.user;
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DataRights, CatalogueListsCustomersThenSuppliers)
{
    // The list starts with one blank entry to show that QueryAll appends: 1 + 3 customers + 2
    // suppliers = 6. The loop below starts at 1 to pass over the blank one.
    QList<clsSSpecModule> entries(1);
    EXPECT_EQ(catalogue.QueryAll(entries), 1);
    ASSERT_EQ(entries.size(), 6);
    QStringList kinds;
    QStringList entered;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        kinds << entries[i].ModuleID;
        entered << entries[i].ModuleID + entries[i].RightID + entries[i].RightName;
    }
    EXPECT_EQ(kinds.join(QString()), QStringLiteral("CCCSS")); // all customers first
    // Only the order of the kinds is fixed. Sorting the entries keeps the check independent of the
    // order within a kind.
    entered.sort();
    EXPECT_EQ(entered.join(QLatin1Char(' ')),
              QStringLiteral("CK1甲客户有限公司 CK2乙客户 CK3丙客户 SK1同号供应商 SP1一号供应商"));

    // One empty table is not an empty catalogue: the result stays 1 and the two suppliers are
    // listed from index 0.
    qe::test::clearTables({"t_bcustom"});
    QList<clsSSpecModule> suppliersOnly;
    EXPECT_EQ(catalogue.QueryAll(suppliersOnly), 1);
    ASSERT_EQ(suppliersOnly.size(), 2);
    EXPECT_EQ(suppliersOnly[0].ModuleID, QStringLiteral("S"));

    // With both tables empty the result turns to 0 and the caller's entry is left alone.
    qe::test::clearTables({"t_cprovider"});
    QList<clsSSpecModule> none(1);
    EXPECT_EQ(catalogue.QueryAll(none), 0);
    EXPECT_EQ(none.size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DataRights, NameOfOneCustomerOrSupplier)
{
    // The kind is matched in either case. A missing number and an unknown kind both give 0 and
    // leave the name as the caller set it.
    struct Case {
        const char *kind;
        const char *number;
        qint16 result;
        const char *name;
    } const cases[] = {
        {"C", "K1", 1, "甲客户有限公司"}, {"c", "K2", 1, "乙客户"}, {"s", "K1", 1, "同号供应商"},
        {"S", "P1", 1, "一号供应商"},     {"C", "K9", 0, "kept"},   {"X", "K1", 0, "kept"},
    };
    for (const Case &c : cases) {
        clsSSpecModule entry;
        entry.ModuleID = QString::fromUtf8(c.kind);
        entry.RightID = QString::fromUtf8(c.number);
        entry.RightName = QStringLiteral("kept");
        EXPECT_EQ(catalogue.QueryByID(entry), c.result) << c.kind << c.number;
        EXPECT_EQ(entry.RightName, QString::fromUtf8(c.name)) << c.kind << c.number;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
