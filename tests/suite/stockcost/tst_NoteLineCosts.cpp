#include "rules/suite/InventoryRules.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;

namespace {

class NoteLineCosts : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WStockQtyi", "t_wouti", "T_SCurrency"});
        // Three lines of shipping note 1: A at P1 (a stock row in USD), B at P1 (a stock row
        // without currency), C at P2 (no stock row).
        execute(QStringLiteral("insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_PlaceID) values "
                               "(1, 1, 'A', 'P1'), (1, 2, 'B', 'P1'), (1, 3, 'C', 'P2')"));
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                               "F_StockPrice, F_CurrencyID) values ('A', 'P1', 5, 2.5, 'USD'), "
                               "('B', 'P1', 5, 7, NULL)"));
    }
    // The lines name their places by code, as the shipping note holds them.
    static bool stamp()
    {
        return suiterules::clsBusMrv1().StampLineCost(
                   suitestore::CostedLines::Shipping, 1,
                   {{1, QStringLiteral("A"), {}, 0, QStringLiteral("P1")},
                    {2, QStringLiteral("B"), {}, 0, QStringLiteral("P1")},
                    {3, QStringLiteral("C"), {}, 0, QStringLiteral("P2")}}) == 1;
    }
    static QString costs()
    {
        return scalar(QStringLiteral("select group_concat(F_No, '=', ifnull(F_StockPrice, '-'), "
                                     "ifnull(F_StockCurrency, '-') order by F_No) from t_wouti"))
            .toString();
    }
    qe::test::MessageRecorder messages;
};

TEST_F(NoteLineCosts, EachLineTakesItsPlacesCostElseTheHomeCurrency)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                           "values ('USD', 0), ('RMB', 1)"));
    EXPECT_TRUE(stamp());
    EXPECT_EQ(costs(), QStringLiteral("1=2.5USD,2=7RMB,3=0RMB"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The note stands without cost: the stamp answers as done.
TEST_F(NoteLineCosts, WithoutAHomeCurrencyNothingIsStamped)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                           "values ('USD', 0)"));
    EXPECT_TRUE(stamp());
    EXPECT_EQ(costs(), QStringLiteral("1=--,2=--,3=--"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("没有设置本位币，成本维护失败，请检查")});
}

} // namespace
