#include "app/warehouse/frmAQueryStock1.h"
#include "app/warehouse/frmAQueryStock2.h"
#include "app/warehouse/frmAQueryStock3.h"
#include "app/warehouse/frmAQueryStock4.h"
#include "app/warehouse/frmAQueryStock5.h"
#include "app/warehouse/frmAQueryStock6.h"
#include "app/warehouse/frmAQueryStock7.h"
#include "tests/app/QueryGridTesting.h"
#include "tests/support/MessageRecorder.h"

using qe::test::execute;
using qe::test::QueryGridDriver;

namespace {

const char *const names[] = {"'R1'", "'O''Neil'", "'R1'", "'R2'", "'R1'"};

// The stock document reports: a header and its lines, for every user alike.
const qe::test::DocumentReport reports[] = {
    {"goods receipts",
     [] { return new stockapp::frmAQueryStock1; },
     "Aap025",
     "t_oign",
     "t_ign1",
     "F_DocNo",
     "F_DocDate",
     "F_User",
     "F_PartNo",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"goods issues",
     [] { return new stockapp::frmAQueryStock2; },
     "Aap026",
     "t_oige",
     "t_ige1",
     "F_DocNo",
     "F_DocDate",
     "F_User",
     "F_PartNo",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"production stock-in",
     [] { return new stockapp::frmAQueryStock3; },
     "Wap003",
     "T_WInStockh",
     "T_WInStocki",
     "F_ItemINo",
     "F_ItemIDate",
     "F_DepartNo",
     "F_Tabler",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil",
     "F_InIType",
     1,
     {2, 3}},
    {"finished-goods returns",
     [] { return new stockapp::frmAQueryStock4; },
     "Wap015",
     "T_WItemChkOuth",
     "t_witemchkouti",
     "F_ItemONo",
     "F_ItemODate",
     "F_ProviderNo",
     "F_Tabler",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"material issues",
     [] { return new stockapp::frmAQueryStock5; },
     "Wap016",
     "t_wtakeh",
     "t_wtakei",
     "F_TakeNo",
     "F_TakeDate",
     "F_DepartNo",
     "F_ProdNo",
     {"10", "20", "10", "30", "10"},
     "20"},
    {"material returns",
     [] { return new stockapp::frmAQueryStock6; },
     "Wap017",
     "t_wprodouth",
     "t_wprodouti",
     "F_RetNo",
     "F_RetDate",
     "F_DepartNo",
     "F_RetMan",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"stock transfers",
     [] { return new stockapp::frmAQueryStock7; },
     "Aap027",
     "t_owtr",
     "t_wtr1",
     "F_DocNo",
     "F_DocDate",
     "F_User",
     "F_PartNo",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
};

class StockReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SRight", "t_dataright"});
        for (const auto &report : reports)
            execute(QStringLiteral("insert ignore into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                   "values ('U1', '%1', 1)")
                        .arg(QLatin1String(report.runRight)));
        // Supplier rights do not narrow a stock report.
        execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'P9')"));
        shell::Session::current().userId = QStringLiteral("U1");
    }

    qe::test::MessageRecorder messages;
};

TEST_F(StockReports, EachListsTheLinesOfItsDocuments)
{
    for (const auto &report : reports)
        qe::test::checkDocumentReport(report);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(StockReports, TextRangesCompareAsTextAndOrderBatchesAsNumbers)
{
    const std::tuple<const qe::test::DocumentReport *, const char *, const char *, const char *,
                     const char *>
        cases[] = {
            // A10 sorts before A9 as text; an order batch 10 lies between 9 and 10 as a number.
            {&reports[0], "txtGysS", "P1", "P10", "1 1 4"},
            {&reports[4], "txtCgyS", "9", "10", "1 1 3"},
            {&reports[4], "txtCgyS", "11", "30", "2 4"},
        };
    for (const auto &[report, box, from, to, rows] : cases) {
        SCOPED_TRACE(report->name);
        qe::test::seedDocuments(*report);
        QPointer<frame::QueryGridWindow> window(report->open());
        window->show();
        QueryGridDriver d(*window);
        d.setDates("", "");
        d.type(box, QString::fromLatin1(from));
        d.type(QByteArray(box).replace('S', 'E').constData(), QString::fromLatin1(to));
        d.run();
        EXPECT_EQ(d.rows({1}), rows) << from << ".." << to;
        delete window.data();
    }
}

} // namespace
