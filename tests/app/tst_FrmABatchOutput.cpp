#include "app/warehouse/FrmABatchOutput.h"
#include "platform/widgets/Grid.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/ShellFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// The stock-out picker driven as a shipping note hands it its lines: item A1 at place P1.
class StockOutPicker : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        qe::test::clearTables({"t_oibt", "t_ibt1"});
        picker = std::make_unique<stockapp::FrmABatchOutput>();
    }
    // Stock rows of A1 at P1 in the order given: {system number, serial, batch, quantity}.
    static void stock(const QList<std::tuple<int, const char *, const char *, double>> &rows)
    {
        for (const auto &[serial, intr, batch, qty] : rows)
            execute(u"insert into t_oibt (F_SysSerial, F_IntrSerial, F_Batchnum, F_ItemCode, "
                    "F_WhsCode, F_WhsName, F_Quantity, F_Status) values (%1, '%2', '%3', 'A1', "
                    "'P1', '成品仓', %4, 1)"_s.arg(serial)
                        .arg(QString::fromUtf8(intr), QString::fromUtf8(batch))
                        .arg(qty));
    }
    void pickFor(const QStringList &needs, qint16 status = 1)
    {
        QList<frame::SerialDemandLine> lines;
        for (int i = 0; i < needs.size(); ++i)
            lines.append({i + 1,
                          u"20260101001"_s,
                          u"A1"_s,
                          u"螺丝"_s,
                          u"P1"_s,
                          u"成品仓"_s,
                          needs[i],
                          {},
                          {},
                          {},
                          {},
                          u"2"_s});
        picker->setDocument({u"C01"_s, u"客户甲"_s, {}, u"出货单"_s, u"frmWOut"_s, status}, lines,
                            &picks);
    }
    // The picks as "line:system number:quantity" in their order.
    QStringList taken() const
    {
        QStringList out;
        for (const suite::clsIbt1 &p : picks)
            out << u"%1:%2:%3"_s.arg(p.BaseLinNum).arg(p.SysSerial).arg(p.Quantity);
        return out;
    }
    QList<suite::clsIbt1> picks;
    std::unique_ptr<stockapp::FrmABatchOutput> picker;
};

TEST_F(StockOutPicker, AutomaticSelectionFillsEachLineInStockOrder)
{
    struct Case {
        const char *name;
        QList<std::tuple<int, const char *, const char *, double>> stock;
        QStringList needs;
        QStringList taken;
        bool commits;
    };
    const Case cases[] = {
        {"a batch row is split only for what the line still needs",
         {{1, "", "B1", 3}, {2, "", "B2", 4}},
         {u"5"_s},
         {u"1:1:3"_s, u"1:2:2"_s},
         true},
        {"serials are taken in the order the stock is read",
         {{1, "S1", "", 1}, {2, "S2", "", 1}, {3, "S3", "", 1}},
         {u"2"_s},
         {u"1:1:1"_s, u"1:2:1"_s},
         true},
        {"a line beyond the stock stays short and 确定 refuses it",
         {{1, "", "B1", 3}},
         {u"5"_s},
         {u"1:1:3"_s},
         false},
        {"each line reads the whole stock again",
         {{1, "", "B1", 4}},
         {u"2"_s, u"2"_s},
         {u"1:1:2"_s, u"2:1:2"_s},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        execute(u"delete from t_oibt"_s);
        stock(c.stock);
        picks.clear();
        pickFor(c.needs);
        messages.clear();
        picker->autoSelect();
        EXPECT_TRUE(messages.texts().isEmpty()); // nothing picked yet: no question
        EXPECT_EQ(taken(), c.taken);
        EXPECT_EQ(picks.value(0).Direction, -1);
        EXPECT_EQ(picks.value(0).BaseEntry, u"frmWOut"_s);
        EXPECT_EQ(picks.value(0).CardCode, u"C01"_s);
        EXPECT_EQ(picker->gridOibt().text(1, 7), QString()); // totals wait for a click
        EXPECT_EQ(picker->CommitSelection(), c.commits);
    }
}

TEST_F(StockOutPicker, AutomaticSelectionAsksBeforeDroppingPicks)
{
    stock({{1, "", "B1", 3}, {2, "", "B2", 4}});
    pickFor({u"2"_s});
    picker->autoSelect();
    ASSERT_EQ(taken(), QStringList{u"1:1:2"_s});
    picks[0].SysSerial = 9; // a hand-made pick the answer decides on

    messages.answerNext(qe::ui::Answer::Cancel);
    picker->autoSelect();
    EXPECT_EQ(messages.texts(), QStringList{u"你有选择数据，如果继续，已选择的数据会删除"_s});
    EXPECT_EQ(taken(), QStringList{u"1:9:2"_s});

    messages.clear();
    picker->autoSelect(); // OK
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(taken(), QStringList{u"1:1:2"_s});
}

TEST_F(StockOutPicker, AViewOffersNoAutomaticSelection)
{
    pickFor({u"2"_s}, 2);
    EXPECT_FALSE(picker->findChild<QPushButton *>(u"cmdquery"_s)->isEnabled());
    pickFor({u"2"_s}, 1);
    EXPECT_TRUE(picker->findChild<QPushButton *>(u"cmdquery"_s)->isEnabled());
}

} // namespace
