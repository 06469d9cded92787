#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchOutput.h"
#include "app/warehouse/frmWItemChkOut.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ToolbarDriving.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWItemChkOut;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

TEST(PayDate, FollowsTheOrdersTermsAndTheSuppliersPayDay)
{
    const struct {
        const char *returned;
        int days, payDay, months;
        const char *payDate;
    } cases[] = {
        {"2007-03-15", 0, 25, 1, "2007-04-25"}, {"2007-03-15", 0, 10, 1, "2007-05-10"},
        {"2007-03-15", 0, 15, 1, "2007-04-15"}, {"2007-01-15", 0, 31, 1, "2007-02-28"},
        {"2007-11-20", 0, 5, 2, "2008-02-05"},  {"2007-03-15", 20, 25, 0, "2007-04-25"},
        {"2007-03-15", 0, 0, 0, "2007-04-01"},
    };
    for (const auto &c : cases) {
        const qe::OleDate date =
            qe::OleDate::fromDate(QDate::fromString(QString::fromLatin1(c.returned), Qt::ISODate));
        EXPECT_EQ(frmWItemChkOut::GetPayDate(date, c.days, c.payDay, c.months).toText(),
                  QString::fromLatin1(c.payDate))
            << c.returned << " " << c.days << " " << c.payDay << " " << c.months;
    }
    // Months reaching back before January give no date: the step fails, it never loops.
    EXPECT_THROW(frmWItemChkOut::GetPayDate(qe::OleDate::fromDate(QDate(2007, 3, 15)), 0, 25, -5),
                 qe::db::DbError);
}

class ProductReturnWindow : public qe::test::DocumentWindowTest<frmWItemChkOut> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WItemChkOuth", "t_witemchkouti", "T_SModule",   "T_SRight",
                               "T_SLog",         "T_SUser",        "T_CProvider", "T_BOutMakeh",
                               "T_BOutMakei",    "T_POrder",       "T_BOrderi",   "T_EItem",
                               "t_wplace",       "T_WStockQtyi",   "T_FSuppSet",  "T_FShouldPayh",
                               "T_FShouldPays",  "T_SCurrency",    "t_ibt1",      "t_oibt"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Wap015"), QStringLiteral("成品退库单"),
                              QStringLiteral("frmWItemChkOut"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        // Outsourcing order 500 sent batch 100 (10 of A1 at 100 less 10 % plus 17 % tax) to
        // outsourcer S1 ("华信", paid on the 25th, one month on); all 10 are in at place P1.
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) values "
              "('RMB', 1)",
              "insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S1', '华信', 2)",
              "insert into T_FSuppSet (F_ProviderNo, F_PayDay) values ('S1', 25)",
              "insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo, F_Flags, F_PayMonth) values "
              "(500, 'S1', 1, 1)",
              "insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_CurrencyID, F_Price, "
              "F_DisPerRow, F_Tax, F_OrdoutQty, F_InQty, F_Status) values "
              "(500, 100, 'A1', 'RMB', 100, 10, 17, 10, 10, 1)",
              "insert into T_POrder (F_ProdNo, F_ItemNo, F_InQty) values (100, 'A1', 10)",
              "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_InQty) values (9, '1', 100, 10)",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_PlaceID) values ('A1', '面板', 'P1')",
              "insert into t_wplace (F_PlaceID, F_PlaceName) values ('P1', '成品仓')",
              "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P1', 10)"})
            execute(QString::fromUtf8(sql));
    }
    // A new return of two lines, the second against another order's line (batch 101), saved;
    // what the save told.
    QStringList saveReturnOfTwoLines()
    {
        for (const char *sql :
             {"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_CurrencyID, F_Price, "
              "F_DisPerRow, F_Tax, F_OrdoutQty, F_InQty, F_Status) values "
              "(500, 101, 'A1', 'RMB', 100, 10, 17, 10, 10, 1)",
              "insert into T_POrder (F_ProdNo, F_ItemNo, F_InQty) values (101, 'A1', 10)",
              "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_InQty) values (9, '2', 101, 10)"})
            execute(QString::fromUtf8(sql));
        open();
        addReturn();
        auto &g = window->grid();
        qe::test::typeIntoCell(g, 1, frmWItemChkOut::Qty, QStringLiteral("4"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);
        qe::test::typeIntoCell(g, 2, frmWItemChkOut::BackType, QStringLiteral("入库后"));
        qe::test::typeIntoCell(g, 2, frmWItemChkOut::OrderNo, QStringLiteral("500"));
        qe::test::typeIntoCell(g, 2, frmWItemChkOut::ProdNo, QStringLiteral("101"));
        qe::test::typeIntoCell(g, 2, frmWItemChkOut::Qty, QStringLiteral("3"));
        messages.clear();
        click(Command::Save);
        return messages.texts();
    }
    // Starts a return to 华信 with one line of order 500, batch 100, after stock-in unless
    // another return type is given.
    void addReturn(const QString &type = QStringLiteral("入库后"))
    {
        click(Command::Add);
        window->setFieldText(QStringLiteral("CboProviderNo"), QStringLiteral("华信"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::BackType, type);
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::OrderNo, QStringLiteral("500"));
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::ProdNo, QStringLiteral("100"));
    }
    static QString inQuantities()
    {
        return scalarText(QStringLiteral(
            "select concat((select F_InQty from T_POrder), ':', (select F_InQty from T_BOrderi), "
            "':', (select concat(F_InQty, '/', F_Status) from T_BOutMakei), ':', "
            "(select F_StockQty from T_WStockQtyi))"));
    }
};

TEST_F(ProductReturnWindow, AReturnAfterStockInMovesStockOrdersAndPayablesWhole)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无产品退回单存在"));
    addReturn();
    const qe::widgets::Grid &g = window->grid();
    EXPECT_EQ(g.text(1, frmWItemChkOut::ItemNo) + u'|' + g.text(1, frmWItemChkOut::BatchQty) +
                  u'|' + g.text(1, frmWItemChkOut::Place),
              QStringLiteral("A1|10|成品仓"));
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Source, ':', F_ProviderNo, ':', "
                                        "F_Tabler) from T_WItemChkOuth")),
              QStringLiteral("2:S1:zhang"));
    EXPECT_EQ(inQuantities(), QStringLiteral("6:6:6/0:6"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(s.F_BackQty, ':', round(s.F_Price * 10), "
                                        "':', round(s.F_Value * 10), ':', h.F_ProviderNo) from "
                                        "T_FShouldPays s join T_FShouldPayh h on h.F_AccNo = "
                                        "s.F_AccNo")),
              QStringLiteral("4:1053:4212:S1"));
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("自制加工产品退回单"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));

    // The deletion gives everything back; the statement stays without the deduction.
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(inQuantities(), QStringLiteral("10:10:10/1:10"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_WItemChkOuth), "
                                        "(select count(*) from t_witemchkouti), "
                                        "(select count(*) from T_FShouldPays))")),
              QStringLiteral("000"));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the return, its line and what it moves go under today's next
// number, the clerk is told as by the look at today's highest, and the return is shown saved.
TEST_F(ProductReturnWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    const qint64 number = qe::test::firstOfToday();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtItemONo")), QString::number(number));
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_WItemChkOuth (F_ItemONo, "
                                                  "F_Tabler) values (%1, 'li')")
                                       .arg(number)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(
        messages.texts(),
        QStringList{
            QStringLiteral("生成的退货单号已存在，系统自动处理退货单号为%1").arg(number + 1)});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemONo, F_Tabler order by "
                                        "F_ItemONo) from T_WItemChkOuth")),
              QStringLiteral("%1li,%2zhang").arg(number).arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemONo) from t_witemchkouti")),
              QString::number(number + 1));
    EXPECT_EQ(inQuantities(), QStringLiteral("6:6:6/0:6"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtItemONo")), QString::number(number + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// The return date shows in the workstation's short date form, at Add and with the stored
// note, and the save reads the day back from that text.
TEST_F(ProductReturnWindow, TheReturnDateShowsInTheWorkstationsShortFormAndIsReadBack)
{
    const QDate today = QDate::fromString(scalarText(QStringLiteral("select curdate()")),
                                          Qt::ISODate);
    int saved = 0;
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QString shown = workstation.toString(today, QLocale::ShortFormat);
        open();
        addReturn();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtItemODate")), shown);
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("1"));
        click(Command::Save);
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WItemChkOuth "
                                            "where date(F_ItemODate) = curdate()")),
                  QString::number(++saved))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtItemODate")), shown);
        close();
    });
}

// A note whose date carries a time of day keeps it through a modify saved as shown, and its
// delete removes it.
TEST_F(ProductReturnWindow, ANoteLeftAsShownKeepsItsDateAndTime)
{
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("1"));
    click(Command::Save);
    execute(QStringLiteral(
        "update T_WItemChkOuth set F_ItemODate = concat(curdate(), ' 10:20:30')"));
    window->TreeviewClick();
    click(Command::Update);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select F_ItemODate = concat(curdate(), ' 10:20:30') "
                                        "from T_WItemChkOuth")),
              QStringLiteral("1"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WItemChkOuth")),
              QStringLiteral("0"))
        << messages.texts().join(u'|').toStdString();
}

// A modified note is asked for its number and returners where its header is written, with its
// lines: a note without lines writes no header and is not asked.
TEST_F(ProductReturnWindow, OnlyANoteWithLinesIsAskedForItsReturnersWhenModified)
{
    const qint64 number = qe::test::firstOfToday();
    const struct {
        bool withLine;
        const char *returner;
        const char *said;
        const char *remark; // the stored header's remark after the save
    } cases[] = {{false, "", "", ""},
                 {false, "华信", "", ""},
                 {true, "", "产品退回单号、退货人、厂商简称不能为空，请填写！", ""},
                 {true, "华信", "", "改"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.withLine ? "line " : "none ") + c.returner);
        qe::test::clearTables({"T_WItemChkOuth", "t_witemchkouti"});
        execute(u"insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_ProviderNo, F_Tabler, "
                "F_Source) values (%1, curdate(), 'S1', '张三', 2)"_s.arg(number));
        if (c.withLine)
            execute(u"insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo, F_ProdNo, "
                    "F_ItemNo, F_BackType, F_OutQty) values (%1, '1', 500, 100, 'A1', 1, 1)"_s
                        .arg(number));
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("txtItemONo")), QString::number(number));
        click(Command::Update);
        window->setFieldText(QStringLiteral("CboProviderNo"), QString::fromUtf8(c.returner));
        window->setFieldText(QStringLiteral("txtRemark"), QStringLiteral("改"));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select F_Remark from T_WItemChkOuth")),
                  QString::fromUtf8(c.remark));
        close();
    }
}

// Opening shows the newest note whatever its source, with its lines, also when the tree lists
// no note: the tree then says so and the note is neither modified nor deleted from it.
TEST_F(ProductReturnWindow, OpeningAndCancelShowTheNewestNoteOfAnySource)
{
    const qint64 listed = qe::test::firstOfToday();
    const struct {
        bool anotherListed;
        const char *firstNode, *usable;
    } cases[] = {{true, "自制加工产品退回单", "AMDP"}, {false, "无产品退回单存在", "AP"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstNode);
        qe::test::clearTables({"T_WItemChkOuth", "t_witemchkouti"});
        execute(QStringLiteral("insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_Source, "
                               "F_ProviderNo, F_Tabler) values (%1, now(), 3, 'S1', 'zhang')")
                    .arg(listed + 1));
        execute(QStringLiteral("insert into t_witemchkouti (F_ItemONo, F_No, F_BackType, "
                               "F_OrderOutNo, F_ProdNo, F_ItemNo, F_OutQty, F_PlaceID) values "
                               "(%1, '1', 2, 500, 100, 'A1', 1, 'P1')")
                    .arg(listed + 1));
        if (c.anotherListed)
            execute(QStringLiteral("insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_Source, "
                                   "F_ProviderNo, F_Tabler) values (%1, now(), 1, 'D1', 'zhang')")
                        .arg(listed));
        open();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtItemONo")), QString::number(listed + 1));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTabler")), QStringLiteral("zhang"));
        ASSERT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->grid().text(1, frmWItemChkOut::ItemName), QStringLiteral("面板"));
        EXPECT_EQ(window->grid().text(1, frmWItemChkOut::Place), QStringLiteral("成品仓"));
        EXPECT_EQ(window->tree().node(1)->text(0), QString::fromUtf8(c.firstNode));
        EXPECT_EQ(usable(), QLatin1StringView(c.usable));
        // Cancel shows the newest note again, but over a tree that lists none the header
        // ends empty.
        click(Command::Add);
        click(Command::Null);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtItemONo")),
                  c.anotherListed ? QString::number(listed + 1) : QString());
        EXPECT_EQ(window->tree().node(1)->text(0), QString::fromUtf8(c.firstNode));
        close();
    }
}

// A stored line back in stock is offered the places holding its item only while the order
// column is headed as the work order or the outsourcing order; a workstation whose saved layout
// heads it otherwise gets no places for it.
TEST_F(ProductReturnWindow, PlacesAreOfferedOnlyUnderAnOrderHeading)
{
    QTemporaryDir reports;
    ASSERT_TRUE(reports.isValid());
    auto &session = shell::Session::current();
    const QString shippedReports = session.reportsPath;
    session.reportsPath = reports.path();
    QDir().mkpath(reports.filePath(QStringLiteral("SpreadTab")));
    execute(QStringLiteral("insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_Source, "
                           "F_ProviderNo, F_Tabler) values (%1, now(), 3, 'S1', 'zhang')")
                .arg(qe::test::firstOfToday()));
    execute(QStringLiteral("insert into t_witemchkouti (F_ItemONo, F_No, F_BackType, "
                           "F_OrderOutNo, F_ProdNo, F_ItemNo, F_OutQty, F_PlaceID) values "
                           "(%1, '1', 2, 500, 100, 'A1', 1, 'P1')")
                .arg(qe::test::firstOfToday()));
    const struct {
        const char *heading;
        QStringList places;
    } cases[] = {{"外发单号", {QStringLiteral("成品仓")}},
                 {"制造单号", {QStringLiteral("成品仓")}},
                 {"单号", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading);
        open();
        window->grid().setText(0, frmWItemChkOut::OrderNo, QString::fromUtf8(c.heading));
        ASSERT_TRUE(window->grid().SaveToFile(qe::widgets::Grid::layoutPath(
            reports.path(), QStringLiteral("frmWItemChkOut"), QStringLiteral("grdWItemChkOuti"))));
        close();
        open();
        EXPECT_EQ(window->grid().text(0, frmWItemChkOut::OrderNo), QString::fromUtf8(c.heading));
        ASSERT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->grid().cells().formatAt(1, frmWItemChkOut::Place).items, c.places);
        close();
    }
    session.reportsPath = shippedReports;
}

// The function catalogue names the window exactly: an entry with a blank before or after the
// window's name names no window, and its rights reach no button.
TEST_F(ProductReturnWindow, OnlyACatalogueEntryNamingTheWindowExactlyGivesItsRights)
{
    const std::pair<const char *, const char *> cases[] = {
        {"frmWItemChkOut", "AP"}, {"frmWItemChkOut ", ""}, {" frmWItemChkOut", ""}};
    for (const auto &[forms, usableThen] : cases) {
        SCOPED_TRACE(forms);
        execute(QStringLiteral("update T_SModule set F_Forms = '%1' where F_ModuleID = 'Wap015'")
                    .arg(QLatin1StringView(forms)));
        open();
        EXPECT_EQ(usable(), QLatin1StringView(usableThen));
        close();
    }
}

// Query and Refresh stand on the toolbar and stay off, while browsing and while a note is
// entered.
TEST_F(ProductReturnWindow, QueryAndRefreshStayOff)
{
    open();
    for (const bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "adding" : "viewing");
        if (adding)
            click(Command::Add);
        qe::test::expectQueryAndRefreshShownOff(window->bar());
    }
}

// Add and Modify start in the note number, and Enter goes through the header's boxes in
// their order, the two sources between the date and the returner.
TEST_F(ProductReturnWindow, AddAndModifyStartInTheNumberAndEnterWalksTheHeader)
{
    const auto walk = [] {
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            QWidget *focused = QApplication::focusWidget();
            QWidget *named = focused;
            while (named && named->objectName().isEmpty())
                named = named->parentWidget();
            visited << (named ? named->objectName() : QStringLiteral("-"));
            if (focused)
                QTest::keyClick(focused, Qt::Key_Return);
        }
        return visited.join(u',');
    };
    const QString order = QStringLiteral(
        "txtItemONo,txtItemODate,optProviderback,CboProviderNo,txtTabler,txtRemark");
    execute(QStringLiteral(
        "insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_Source, F_ProviderNo, F_Tabler) "
        "values (20240305001, '2024-03-05', 2, 'S1', 'zhang')"));
    // A line stored with a kind of neither 1 nor 2 shows no kind.
    execute(QStringLiteral("insert into t_witemchkouti (F_ItemONo, F_No, F_BackType, "
                           "F_OrderOutNo, F_ProdNo, F_ItemNo, F_OutQty) values "
                           "(20240305001, '1', 0, 500, 100, 'A1', 1)"));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtItemONo")), QStringLiteral("20240305001"));
    EXPECT_EQ(window->grid().text(1, frmWItemChkOut::BackType), QString());
    click(Command::Update);
    EXPECT_EQ(QApplication::focusWidget(), window->field(QStringLiteral("txtItemONo")));
    click(Command::Null);
    click(Command::Add);
    EXPECT_EQ(walk().toStdString(), order.toStdString());
}

// Saved, the outsourcing order's terms changed, then modified: the deduction moves to the
// statement of the new pay date and stands there once; deleted, it stands nowhere and no
// statement is opened for it.
TEST_F(ProductReturnWindow, AModifiedReturnMovesItsDeductionAndADeletedOneLeavesNone)
{
    // "statement:quantity" of every deduction, and how many statements there are.
    const auto standing = [] {
        return scalarText(QStringLiteral(
                              "select concat_ws('|', (select group_concat(F_AccNo, ':', "
                              "F_BackQty + 0 order by F_AccNo) from T_FShouldPays), "
                              "(select count(*) from T_FShouldPayh))"))
            .toStdString();
    };
    const auto statementOf = [](int months) {
        const qe::OleDate today = qe::OleDate::fromDate(
            QDate::fromString(scalarText(QStringLiteral("select curdate()")), Qt::ISODate));
        return frmWItemChkOut::GetPayDate(today, 0, 25, months)
                   .toDate()
                   .toString(QStringLiteral("yyyyMMdd"))
                   .toStdString() +
               "001";
    };
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    messages.clear();
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(standing(), statementOf(1) + ":4|1");

    execute(QStringLiteral("update T_BOutMakeh set F_PayMonth = 2"));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("3"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(standing(), statementOf(2) + ":3|2");

    execute(QStringLiteral("update T_BOutMakeh set F_PayMonth = 3"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), "2");
}

// Another workstation opens a statement of the return's pay date while the save files the
// deduction: another supplier's takes the number the pay date's sequence gave, and the
// deduction goes on a statement of the next number; the supplier's own takes the deduction,
// and no second statement of the supplier and pay date is opened.
TEST_F(ProductReturnWindow, AStatementOpenedMeanwhileForThePayDateIsFollowedOrTaken)
{
    struct Case {
        const char *supplier;
        const char *statements, *deductions; // the statement numbers after the pay date's digits
    };
    const Case cases[] = {{"P9", "001:P9,002:S1", "002:4"}, {"S1", "001:S1", "001:4"}};
    const QDate today =
        QDate::fromString(scalarText(QStringLiteral("select curdate()")), Qt::ISODate);
    const QDate payDate =
        frmWItemChkOut::GetPayDate(qe::OleDate::fromDate(today), 0, 25, 1).toDate();
    const QString day = payDate.toString(QStringLiteral("yyyyMMdd"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.supplier);
        qe::test::clearTables(
            {"T_WItemChkOuth", "t_witemchkouti", "T_FShouldPays", "T_FShouldPayh"});
        open();
        addReturn();
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
        messages.clear();
        qe::test::whileAnotherCommits(
            {QStringLiteral("insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, "
                            "F_ProviderNo, F_PayOK) values (%1, '%2', '%2', '%3', 2)")
                 .arg(day + QStringLiteral("001"), payDate.toString(Qt::ISODate),
                      QString::fromLatin1(c.supplier))},
            [&] { click(Command::Save); });
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(right(F_AccNo, 3), ':', "
                                            "F_ProviderNo order by F_AccNo) from T_FShouldPayh")),
                  QString::fromLatin1(c.statements));
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(right(F_AccNo, 3), ':', "
                                            "F_BackQty + 0) from T_FShouldPays")),
                  QString::fromLatin1(c.deductions));
        close();
    }
}

// Two batches of one outsourcing order and item returned on one note: the statement keeps
// one deduction of both; deleting one line leaves the other's; deleting the note, none.
TEST_F(ProductReturnWindow, TwoBatchesOfOneOrderAndItemKeepOneDeductionOfBoth)
{
    const auto deductions = [] {
        return scalarText(QStringLiteral("select group_concat(F_BackQty + 0, '/', "
                                         "round(F_Value * 10)) from T_FShouldPays"))
            .toStdString();
    };
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    auto &g = window->grid();
    EXPECT_EQ(deductions(), "7/7371");

    g.setActiveCell(2, 1);
    g.setActiveCell(2, 2);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(deductions(), "4/4212");
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(deductions(), "");
}

// A shown note's grid stands on its first cell, so the clerk's first click on another row
// leaves a cell and the next Delete takes the clicked line, not the whole note.
TEST_F(ProductReturnWindow, AFirstClickOnAShownNotesRowMakesDeleteTakeThatLine)
{
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    window->TreeviewClick();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(1, frmWItemChkOut::Qty - 1)).center());
    ASSERT_EQ(g.activeRow(), 2);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("注意！你正在执行产品退回明细中编号为 2 的删除操作！！！"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ProdNo) from t_witemchkouti")),
              QStringLiteral("100"));
}

// A workstation saving the return holds its header while it rewrites the lines: the whole
// delete waits for the header before it reads the lines, then takes every line as that save
// left it, with no error between the two.
TEST_F(ProductReturnWindow, AWholeDeleteWaitsForASaveHoldingTheReturn)
{
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    const QString number = window->fieldText(QStringLiteral("txtItemONo"));
    window->TreeviewClick();
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(
            QStringLiteral("select 1 from t_witemchkouth where F_ItemONo = %1 for update")
                .arg(number)));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(
            self, QStringLiteral("info like '%for update%' or info like 'delete%'")));
        QString error;
        EXPECT_TRUE(w.run(QStringLiteral("update t_witemchkouti set F_OutCause = 'x' where "
                                         "F_ItemONo = %1")
                              .arg(number),
                          &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    holding.get_future().wait();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    other.join();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_WItemChkOuth), "
                                        "'|', (select count(*) from t_witemchkouti))")),
              QStringLiteral("0|0"));
}

// Deleting one line reads that line only: a later line whose place is gone since does not stop
// it, and still moves up one number.
TEST_F(ProductReturnWindow, DeletingALineIsNotStoppedByAnotherLinesPlace)
{
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    auto &g = window->grid();
    execute(QStringLiteral("update t_witemchkouti set F_PlaceID = 'GONE' where F_No = '2'"));
    window->TreeviewClick();
    ASSERT_EQ(g.text(2, frmWItemChkOut::Place), QString());

    g.setActiveCell(1, 1);
    g.setActiveCell(1, 2);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_No, ':', F_ProdNo + 0) from "
                                        "t_witemchkouti")),
              QStringLiteral("1:101"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_StockQty + 0 from T_WStockQtyi")),
              QStringLiteral("7"));
}

// After a line's delete the next Delete takes the whole note again, until the cursor moves:
// the lines shown anew, with the cursor gone from the deleted row, are no move of the user's.
TEST_F(ProductReturnWindow, AfterALineDeleteTheNextDeleteAsksForTheWholeNote)
{
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    auto &g = window->grid();
    g.setActiveCell(2, 1);
    g.setActiveCell(2, 2);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(g.maxRows(), 1) << messages.texts().join(u'|').toStdString();
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().value(0).startsWith(QStringLiteral("注意！删除该单号")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_No, ':', F_ProdNo + 0) from "
                                        "t_witemchkouti")),
              QStringLiteral("1:100"));
}

// The note goes with its last stored line, not with the grid's last row: a line another
// workstation stored under the note since it was shown keeps the note, and moves up a number.
TEST_F(ProductReturnWindow, DeletingTheLastRowShownKeepsANoteGivenALineMeanwhile)
{
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    const QString note = scalarText(QStringLiteral("select F_ItemONo from T_WItemChkOuth"));
    execute(QStringLiteral("update t_witemchkouti set F_ItemONo = 1 where F_No = '2'"));
    window->TreeviewClick();
    ASSERT_EQ(window->grid().maxRows(), 1);
    execute(QStringLiteral("update t_witemchkouti set F_ItemONo = %1 where F_No = '2'").arg(note));
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(1, 2);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_WItemChkOuth), "
                                        "'|', (select group_concat(F_No, ':', F_ProdNo + 0) from "
                                        "t_witemchkouti))")),
              QStringLiteral("1|1:101"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// Purchase returns and outsourcer returns are numbered apart, so another supplier's statement
// can hold a return line of the same note number, order number and item: saving, modifying and
// deleting this note's deduction leave that line where it stands.
TEST_F(ProductReturnWindow, ADeductionLeavesAnotherSuppliersLineOfTheSameKeys)
{
    const QString first = scalarText(QStringLiteral("select date_format(curdate(), '%Y%m%d001')"));
    for (const QString &sql :
         {QStringLiteral("insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo, "
                         "F_PayOK) values (19990101001, '1999-01-01', '1999-01-01', 'P9', 2)"),
          QStringLiteral("insert into T_FShouldPays (F_AccNo, F_BackNo, F_PurNo, F_ItemNo, "
                         "F_BackQty) values (19990101001, %1, 500, 'A1', 2)")
              .arg(first)})
        execute(sql);
    const auto others = [] {
        return scalarText(QStringLiteral("select group_concat(F_BackQty + 0) from T_FShouldPays "
                                         "where F_AccNo = 19990101001"))
            .toStdString();
    };
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    messages.clear();
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtItemONo")), first);
    EXPECT_EQ(others(), "2");
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("3"));
    click(Command::Save);
    EXPECT_EQ(others(), "2");
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(others(), "2");
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_FShouldPays")), QStringLiteral("1"));
}

// A return to an outsourcer sets the status of every outsourcing line after what is in of it,
// also of lines of other orders whose status was set otherwise.
TEST_F(ProductReturnWindow, AnOutsourcerReturnSetsEveryOutsourcingLinesStatusAfterItsQuantity)
{
    execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, "
                           "F_OrdoutQty, F_InQty, F_Status) values "
                           "(600, 200, 'A1', 5, 5, 2), (700, 300, 'A1', 5, 3, 1)"));
    const auto statuses = [] {
        return scalarText(QStringLiteral("select group_concat(F_OrderOutNo, '=', F_Status "
                                         "order by F_OrderOutNo) from T_BOutMakei"));
    };
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(statuses(), QStringLiteral("500=0,600=1,700=0"));
}

TEST_F(ProductReturnWindow, AModifiedLineKeepsTheCostItWasStampedWith)
{
    execute(QStringLiteral("update T_WStockQtyi set F_StockPrice = 7, F_CurrencyID = 'RMB'"));
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    click(Command::Save);
    execute(QStringLiteral("update T_WStockQtyi set F_StockPrice = 9"));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("3"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_OutQty + 0, ':', F_StockPrice + 0, "
                                        "F_StockCurrency) from t_witemchkouti")),
              QStringLiteral("3:7RMB"));
}

// Each new line is costed at the place its row shows, a return before stock-in too: there
// the item's usual place, whose stock price and currency the line takes.
TEST_F(ProductReturnWindow, ANewLineIsCostedAtThePlaceItsRowShows)
{
    execute(QStringLiteral("update T_WStockQtyi set F_StockPrice = 7, F_CurrencyID = 'RMB'"));
    open();
    for (const char *type : {"入库后", "入库前"}) {
        SCOPED_TRACE(type);
        addReturn(QString::fromUtf8(type));
        EXPECT_EQ(window->grid().text(1, frmWItemChkOut::Place), QStringLiteral("成品仓"));
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("2"));
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_StockPrice + 0, F_StockCurrency) "
                                            "from t_witemchkouti order by F_ItemONo desc "
                                            "limit 1")),
                  QStringLiteral("7RMB"));
    }
}

// A changed returner empties the grid while modifying: a stored line changed before that is
// read again for its write-back, and the empty row it now is refuses the save, which writes
// nothing and leaves the note being modified.
TEST_F(ProductReturnWindow, AChangedLineTheGridNoLongerShowsRefusesTheSave)
{
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
                           "('S2', '远东', 2)"));
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    click(Command::Save);
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("3"));
    window->setFieldText(QStringLiteral("CboProviderNo"), QStringLiteral("远东"));
    ASSERT_EQ(window->grid().maxRows(), 0);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("退货类型不能为空，请选择!")});
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select F_ProviderNo from "
                                        "T_WItemChkOuth), ':', (select F_OutQty from "
                                        "t_witemchkouti))")),
              QStringLiteral("S1:4"));
    EXPECT_EQ(inQuantities(), QStringLiteral("6:6:6/0:6"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A stored line returned after stock-in has taken its quantity off the place already: while
// the note is modified, the place's stock check counts that quantity as the note's own, so the
// line keeps or lowers its quantity however little stock is left, and only more than the stock
// and the line together is refused, the cell cut back to what they give.
TEST_F(ProductReturnWindow, AModifiedLineCountsItsOwnQuantityAsThePlacesStock)
{
    struct Case {
        const char *what;
        const char *takenElsewhere; // what another note takes from the place meanwhile
        const char *qty;            // typed into the stored line; empty: left as stored
        const char *message;        // what the change or the save tells
        const char *stored;         // the line's quantity and the place's stock after the save
    };
    const Case cases[] = {
        {"kept", "0", "", "", "8:2"},
        {"lowered", "0", "7", "", "7:3"},
        {"raised past the place", "1", "10", "你选择的储位不够本次出货，储位现有库存为:9", "8:1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_WItemChkOuth", "t_witemchkouti", "T_FShouldPays",
                               "T_FShouldPayh"});
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 10"));
        open();
        addReturn();
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("8"));
        click(Command::Save);
        ASSERT_EQ(scalarText(QStringLiteral("select F_StockQty + 0 from T_WStockQtyi")),
                  QStringLiteral("2"));
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty - %1")
                    .arg(QString::fromUtf8(c.takenElsewhere)));
        click(Command::Update);
        messages.clear();
        if (*c.qty)
            qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty,
                                   QString::fromUtf8(c.qty));
        click(Command::Save);
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), c.message);
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select F_OutQty + 0 from "
                                            "t_witemchkouti), ':', (select F_StockQty + 0 from "
                                            "T_WStockQtyi))"))
                      .toStdString(),
                  c.stored);
        if (window->windowMode() != frame::WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// Place names need not be unique: a stored line changed while its note is modified stays at
// the place it was stored at, also when another place bears that place's name, and its
// quantity is checked against that place's stock.
TEST_F(ProductReturnWindow, AModifiedLineStaysAtItsOwnPlaceWhenAnotherBearsItsName)
{
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("8"));
    click(Command::Save);
    ASSERT_EQ(scalarText(QStringLiteral("select F_PlaceID from t_witemchkouti")),
              QStringLiteral("P1"));
    // P0 comes first among the places named "成品仓".
    execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values ('P0', '成品仓')"));
    execute(QStringLiteral(
        "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P0', 20)"));
    const auto stored = [] {
        return scalarText(QStringLiteral(
            "select concat((select concat(F_PlaceID, '=', F_OutQty + 0) from t_witemchkouti), "
            "'|', (select group_concat(F_PlaceID, ':', F_StockQty + 0 order by F_PlaceID) "
            "from T_WStockQtyi))"));
    };
    click(Command::Update);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("7"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored().toStdString(), "P1=7|P0:20,P1:3");

    // The place it is stored at holds 1 besides the line's own 7: 9 is refused, whatever the
    // other place of that name holds.
    execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 1 where F_PlaceID = 'P1'"));
    click(Command::Update);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("9"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你选择的储位不够本次出货，储位现有库存为:8")});
    click(Command::Null);
    EXPECT_EQ(stored().toStdString(), "P1=7|P0:20,P1:1");
}

// Two stored lines of one item at two places of the same name draw on two stocks: raising the
// line at the place that holds enough is not held against the other place's stock, nor is the
// other line cut back.
TEST_F(ProductReturnWindow, ModifiedLinesAtTwoPlacesOfOneNameDrawOnTheirOwnStocks)
{
    ASSERT_TRUE(saveReturnOfTwoLines().isEmpty());
    // The second line is moved to P0, another place named "成品仓", its 3 with it; P1 is left
    // with nothing besides the first line's 4.
    for (const char *sql :
         {"insert into t_wplace (F_PlaceID, F_PlaceName) values ('P0', '成品仓')",
          "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P0', 17)",
          "update T_WStockQtyi set F_StockQty = 0 where F_PlaceID = 'P1'",
          "update t_witemchkouti set F_PlaceID = 'P0' where F_No = '2'"})
        execute(QString::fromUtf8(sql));
    const auto stored = [] {
        return scalarText(QStringLiteral(
            "select concat((select group_concat(F_No, '@', F_PlaceID, '=', F_OutQty + 0 "
            "order by F_No) from t_witemchkouti), '|', (select group_concat(F_PlaceID, ':', "
            "F_StockQty + 0 order by F_PlaceID) from T_WStockQtyi))"));
    };
    close();
    open();
    click(Command::Update);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, frmWItemChkOut::Qty, QStringLiteral("5"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored().toStdString(), "1@P1=4,2@P0=5|P0:15,P1:0");

    // The first line's place holds nothing besides its own 4: 5 is refused with what P1 gives.
    click(Command::Update);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("5"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你选择的储位不够本次出货，储位现有库存为:4")});
    EXPECT_EQ(window->grid().text(1, frmWItemChkOut::Qty), QStringLiteral("4"));
    click(Command::Null);
}

// Leaving the returning user's field checks its login name in every mode, an empty one
// included.
TEST_F(ProductReturnWindow, LeavingTheReturningUserChecksItInEveryMode)
{
    open();
    for (bool adding : {false, true}) {
        SCOPED_TRACE(adding);
        if (adding)
            click(Command::Add);
        window->setFieldText(QStringLiteral("txtTabler"), {});
        messages.clear();
        qe::test::leave(*window->field(QStringLiteral("txtTabler")));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("退货人不存在，请重新输入！")});
    }
}

TEST_F(ProductReturnWindow, LineChecksSayTheirMessage)
{
    struct Case {
        const char *what;
        int col;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"order not a number", frmWItemChkOut::OrderNo, "5x", "外发单号必须是数值型,请重填"},
        {"unknown order", frmWItemChkOut::OrderNo, "999", "外发单号不存在,请重填"},
        {"more than the batch", frmWItemChkOut::Qty, "11", "退货数量 > 批量数量，请重填!"},
        {"quantity 0", frmWItemChkOut::Qty, "0", "退货数量应大于0，请重填!"},
    };
    open();
    for (const Case &c : cases) {
        addReturn();
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_TRUE(window->grid().text(1, c.col).isEmpty()) << c.what;
        click(Command::Null);
    }
}

TEST_F(ProductReturnWindow, EnterAtTheEndAppendsALineOnlyAfterAWholeOne)
{
    struct Case {
        const char *what;
        int col;
        const char *text;
        const char *message; // empty: the cell is emptied without a word
    };
    const Case cases[] = {
        {"no quantity", frmWItemChkOut::Qty, "", "退货数量不能为空，请填写!"},
        {"quantity 0", frmWItemChkOut::Qty, "0", ""},
        {"quantity beginning with a number", frmWItemChkOut::Qty, "2x", ""},
        {"order beginning with a number", frmWItemChkOut::OrderNo, "12abc", ""},
        {"batch beginning with a number", frmWItemChkOut::ProdNo, "3 4", ""},
        {"no place after stock-in", frmWItemChkOut::Place, "", "储位不能为空，请填写!"},
        {"whole", frmWItemChkOut::Qty, "2", nullptr},
    };
    open();
    for (const Case &c : cases) {
        addReturn();
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("2"));
        window->grid().setText(1, c.col, QString::fromUtf8(c.text));
        window->grid().setActiveCell(1, window->grid().maxCols());
        messages.clear();
        QTest::keyClick(&window->grid(), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (!c.message) {
            EXPECT_TRUE(messages.texts().isEmpty()) << c.what;
            EXPECT_EQ(window->grid().maxRows(), 2) << c.what;
        } else {
            const QString said = QString::fromUtf8(c.message);
            EXPECT_EQ(messages.texts(), said.isEmpty() ? QStringList{} : QStringList{said})
                << c.what;
            EXPECT_EQ(window->grid().maxRows(), 1) << c.what;
            EXPECT_EQ(window->grid().text(1, c.col), QString()) << c.what;
            EXPECT_EQ(window->grid().activeCol(), c.col) << c.what;
        }
        click(Command::Null);
    }
}

// Cancel shows the newest note; one stored without lines goes, and the note before it is shown.
TEST_F(ProductReturnWindow, CancelTakesAwayTheNewestNoteLeftWithoutLines)
{
    ASSERT_EQ(saveReturnOfTwoLines(), QStringList());
    const qint64 number = qe::test::firstOfToday();
    qe::test::storeHeaderWithoutLines(QStringLiteral("T_WItemChkOuth"), QStringLiteral("F_ItemONo"),
                                      number, number + 1, QStringLiteral("t_witemchkouth"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemONo) from T_WItemChkOuth")),
              QString::number(number))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtItemONo")), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 2);
}

// Cancel's delete of the newest note left without lines looks for its lines again, under
// lock: a line another workstation stores under it meanwhile keeps the note with the line,
// shown as it stands; a line stored under an older note leaves the lineless one to go.
TEST_F(ProductReturnWindow, CancelKeepsALinelessNoteThatAnotherWorkstationGivesALine)
{
    struct Case {
        const char *name;
        qint64 lineUnder; // the note the other workstation stores a line under
        bool kept;        // the lineless note stays, shown with that line
    };
    ASSERT_EQ(saveReturnOfTwoLines(), QStringList());
    const qint64 saved = qe::test::firstOfToday();
    const Case cases[] = {
        {"a line under the older note", saved, false},
        {"a line under the lineless note", saved + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::storeHeaderWithoutLines(QStringLiteral("T_WItemChkOuth"),
                                          QStringLiteral("F_ItemONo"), saved, saved + 1,
                                          QStringLiteral("t_witemchkouth"));
        click(Command::Add);
        qe::test::whileAnotherCommits(
            {QStringLiteral("insert into t_witemchkouti (F_ItemONo, F_No, F_ItemNo) values "
                            "(%1, '9', 'X')")
                 .arg(c.lineUnder)},
            [&] { click(Command::Null); });
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemONo order by F_ItemONo) "
                                            "from T_WItemChkOuth")),
                  c.kept ? QStringLiteral("%1,%2").arg(saved).arg(saved + 1)
                         : QString::number(saved))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_witemchkouti where "
                                            "F_ItemONo = %1 and F_No = '9'")
                                 .arg(c.lineUnder)),
                  QStringLiteral("1"));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtItemONo")),
                  QString::number(c.kept ? saved + 1 : saved));
        if (c.kept) {
            EXPECT_EQ(window->grid().maxRows(), 1);
        }
    }
}

// A quantity refused as it is typed is emptied and the cursor stays on it, though Enter ended
// the entry.
TEST_F(ProductReturnWindow, ARefusedQuantityIsEmptiedAndKeepsTheCursor)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"abc", "退货数量应为数值型，请重填!"},
        {"0", "退货数量应大于0，请重填!"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        addReturn();
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->grid().text(1, frmWItemChkOut::Qty), QString());
        EXPECT_EQ(window->grid().activeRow(), 1);
        EXPECT_EQ(window->grid().activeCol(), int(frmWItemChkOut::Qty));
        click(Command::Null);
    }
}

TEST_F(ProductReturnWindow, ABatchKeptItemLeavesWithItsPickedBatches)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("FrmABatchOutput")))
        shell::WindowRegistry::instance().add(QStringLiteral("FrmABatchOutput"),
                                              [] { return new stockapp::FrmABatchOutput; });
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 2"));
    execute(QStringLiteral("insert into t_oibt (F_SysSerial, F_BatchId, F_ItemCode, F_WhsCode, "
                           "F_WhsName, F_Quantity, F_Status) values (21, 'B21', 'A1', 'P1', "
                           "'成品仓', 10, 1)"));
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")});
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::FrmABatchOutput *>(
        shell::WindowRegistry::instance().window(QStringLiteral("FrmABatchOutput")));
    ASSERT_TRUE(picker && picker->isVisible());
    picker->gridOibt().setActiveCell(1, 1);
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
    qe::test::typeIntoCell(picker->gridBcprint(), 1, 13, QStringLiteral("4"));
    picker->take();
    ASSERT_TRUE(picker->CommitSelection());
    picker->close();
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Quantity, ':', F_Status) from t_oibt")),
              QStringLiteral("6:1"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_BaseEntry, ':', F_Quantity) from t_ibt1")),
              QStringLiteral("frmWItemChkOut:4"));
}

// Enter at the end of the last line adds a line only while a note is added: a modified note
// keeps its stored lines, and a row it could neither fill nor remove would stop its save.
TEST_F(ProductReturnWindow, EnterAtTheLinesEndAddsALineOnlyWhileANoteIsAdded)
{
    open();
    addReturn();
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, frmWItemChkOut::Qty, QStringLiteral("1"));
    g.setActiveCell(1, frmWItemChkOut::Cause);
    Q_EMIT g.keyDown(Qt::Key_Return, Qt::NoModifier);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_FALSE(g.isCellLocked(2, frmWItemChkOut::BackType));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdDeleteItem")), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 1);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();

    click(Command::Update);
    g.setActiveCell(1, frmWItemChkOut::Cause);
    Q_EMIT g.keyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(g.maxRows(), 1);
    qe::test::typeIntoCell(g, 1, frmWItemChkOut::Qty, QStringLiteral("2"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutQty) from t_witemchkouti")),
              QStringLiteral("2"));
}

// The source frame holds one source a line, each option followed by the kind of making it
// returns: the outsourcer's first, the department's second.
TEST_F(ProductReturnWindow, TheSourcesStandOneALineEachFollowedByItsKindOfMaking)
{
    open();
    const struct {
        const char *option, *caption, *label, *making;
    } sources[] = {{"optProviderback", "厂商退货", "Label1", "(外发加工)"},
                   {"optOwnback", "部门退货", "Label2", " (自制加工)"}};
    int lastTop = -1;
    for (const auto &s : sources) {
        SCOPED_TRACE(s.option);
        auto *option = window->findChild<QAbstractButton *>(QString::fromLatin1(s.option));
        auto *making = window->findChild<QLabel *>(QString::fromLatin1(s.label));
        ASSERT_TRUE(option && making);
        EXPECT_EQ(option->text(), QString::fromUtf8(s.caption));
        EXPECT_EQ(making->text(), QString::fromUtf8(s.making));
        EXPECT_EQ(making->parentWidget()->objectName(), QStringLiteral("frameBackType"));
        EXPECT_GT(making->x(), option->x());
        EXPECT_GT(option->y(), lastTop);
        lastTop = option->y() + option->height() - 1;
    }
}

// Another workstation returns goods against batch 100 or takes stock from place P1 and commits
// while this save waits for those rows: the save holds its line against both as they stand
// then, so neither the batch nor the place gives more than it has, and a line that no longer
// fits refuses the whole note with the figure the check names.
struct ReturnedMeanwhileCase {
    const char *name;
    int otherReturned;
    int stockLeft;
    const char *refusal; // empty: the note is stored
};

class ReturnedMeanwhile : public ProductReturnWindow,
                          public ::testing::WithParamInterface<ReturnedMeanwhileCase> {};

TEST_P(ReturnedMeanwhile, TheSaveHoldsItsLineAgainstTheBatchAndThePlaceAsTheyStandNow)
{
    const ReturnedMeanwhileCase c = GetParam();
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    messages.clear();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into t_witemchkouti (F_ItemONo, F_No, F_BackType, F_OrderOutNo, "
                        "F_ProdNo, F_ItemNo, F_OutQty) values (1, '1', 1, 500, 100, 'A1', %1)")
             .arg(c.otherReturned),
         QStringLiteral("update T_WStockQtyi set F_StockQty = %1").arg(c.stockLeft)},
        [&] { click(Command::Save); });
    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(messages.texts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_WItemChkOuth), "
                                        "'|', (select sum(F_OutQty) from t_witemchkouti), '|', "
                                        "(select F_StockQty from T_WStockQtyi), '|', "
                                        "(select count(*) from T_FShouldPays))")),
              refusal.isEmpty()
                  ? QStringLiteral("1|%1|%2|1").arg(c.otherReturned + 4).arg(c.stockLeft - 4)
                  : QStringLiteral("0|%1|%2|0").arg(c.otherReturned).arg(c.stockLeft));
    EXPECT_EQ(window->windowMode(),
              refusal.isEmpty() ? frame::WindowMode::Viewing : frame::WindowMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(OtherNote, ReturnedMeanwhile,
                         ::testing::Values(ReturnedMeanwhileCase{"StillFits", 5, 6, ""},
                                           ReturnedMeanwhileCase{"BatchNoLongerHoldsIt", 8, 6,
                                                                 "退货数量超出，可退货数量为：2"},
                                           ReturnedMeanwhileCase{
                                               "PlaceNoLongerHoldsIt", 5, 3,
                                               "你选择的储位不够本次出货，储位现有库存为:3"}),
                         [](const auto &info) { return std::string(info.param.name); });


// Another workstation deletes the note, or changes a line's quantity or place, while this window
// shows the note; then this window deletes the whole note or its second line. What
// goes back to stock and to the orders' stocked-in quantities is what the stored lines hold
// at the delete: a line gone meanwhile gives back nothing more, a changed one what it holds.
struct DeletedAfterCase {
    const char *name;
    bool wholeNote; // else the second line
    QList<const char *> meanwhile;
    const char *standing; // T_POrder | T_BOrderi | T_BOutMakei in/status | stock | lines
    bool shownAgain = false; // the note is shown again after the change, before the delete
    int line = 2;            // the row deleted when not the whole note
};

class DeletedAfterAnotherChange : public ProductReturnWindow,
                                  public ::testing::WithParamInterface<DeletedAfterCase> {};

const QList<const char *> noteDeletedMeanwhile = {
    "delete from t_witemchkouti", "delete from T_WItemChkOuth", "delete from T_FShouldPays",
    "update T_POrder set F_InQty = 10", "update T_BOrderi set F_InQty = 10",
    "update T_BOutMakei set F_InQty = 10, F_Status = 1", "update T_WStockQtyi set F_StockQty = 10"};
const QList<const char *> secondLineLoweredMeanwhile = {
    "update t_witemchkouti set F_OutQty = 2 where F_No = '2'",
    "update T_POrder set F_InQty = 8 where F_ProdNo = 101",
    "update T_BOrderi set F_InQty = 8 where F_ProdNo = 101",
    "update T_BOutMakei set F_InQty = 8 where F_ProdNo = 101",
    "update T_WStockQtyi set F_StockQty = 4"};

const QList<const char *> firstLineDeletedMeanwhile = {
    "delete from t_witemchkouti where F_No = '1'",
    "update t_witemchkouti set F_No = '1' where F_No = '2'",
    "update T_POrder set F_InQty = 10 where F_ProdNo = 100",
    "update T_BOrderi set F_InQty = 10 where F_ProdNo = 100",
    "update T_BOutMakei set F_InQty = 10, F_Status = 1 where F_ProdNo = 100",
    "update T_WStockQtyi set F_StockQty = 7"};
const QList<const char *> secondLinesPlaceGone = {
    "update t_witemchkouti set F_PlaceID = 'GONE' where F_No = '2'"};

TEST_P(DeletedAfterAnotherChange, GivesBackWhatTheStoredLinesHoldNow)
{
    const DeletedAfterCase c = GetParam();
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    const auto standing = [] {
        return scalarText(QStringLiteral(
            "select concat_ws('|', (select group_concat(F_InQty + 0 order by F_ProdNo) from "
            "T_POrder), (select group_concat(F_InQty + 0 order by F_ProdNo) from T_BOrderi), "
            "(select group_concat(F_InQty + 0, '/', F_Status order by F_ProdNo) from "
            "T_BOutMakei), (select F_StockQty + 0 from T_WStockQtyi), "
            "(select count(*) from t_witemchkouti))"))
            .toStdString();
    };
    ASSERT_EQ(standing(), "6,7|6,7|6/0,7/0|3|2");
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    if (c.shownAgain)
        window->TreeviewClick();
    if (!c.wholeNote) {
        window->grid().setActiveCell(c.line, 1);
        window->grid().setActiveCell(c.line, 2);
    }
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), c.standing);
    // A line delete ends on the note's lines as stored now, also when its line was gone.
    if (!c.wholeNote) {
        EXPECT_EQ(window->grid().maxRows(),
                  scalarText(QStringLiteral("select count(*) from t_witemchkouti")).toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Delete, DeletedAfterAnotherChange,
    ::testing::Values(
        DeletedAfterCase{"NoteAfterItWasDeleted", true, noteDeletedMeanwhile,
                         "10,10|10,10|10/1,10/1|10|0"},
        DeletedAfterCase{"NoteAfterALineWasLowered", true, secondLineLoweredMeanwhile,
                         "10,10|10,10|10/1,10/1|10|0"},
        DeletedAfterCase{"LineAfterTheNoteWasDeleted", false, noteDeletedMeanwhile,
                         "10,10|10,10|10/1,10/1|10|0"},
        DeletedAfterCase{"LineAfterItWasLowered", false, secondLineLoweredMeanwhile,
                         "6,10|6,10|6/0,10/1|6|1"},
        // A line whose place is gone since shows no place; the delete still takes it, giving
        // its stock back nowhere but at its own stored place.
        DeletedAfterCase{"NoteWithALineWhosePlaceIsGone", true, secondLinesPlaceGone,
                         "10,10|10,10|10/1,10/1|7|0", true},
        DeletedAfterCase{"LineWhosePlaceIsGone", false, secondLinesPlaceGone,
                         "6,10|6,10|6/0,10/1|3|1", true},
        // The second line moved up to number 1 when the first went: it is not the line shown
        // as the first row, and stays.
        DeletedAfterCase{"FirstLineAfterItWasDeleted", false, firstLineDeletedMeanwhile,
                         "10,7|10,7|10/1,7/0|7|1", false, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// Another workstation changes the stored lines while this window still shows both lines of
// the note; this window then modifies a row's quantity. A row is written over its stored line
// only while that line still returns against the row's order and batch: a line deleted
// meanwhile is not stored again, the line that moved up into the row's number keeps what it
// holds, and no order's stocked-in quantity moves. The save writes nothing, tells the clerk
// the lines changed and shows the note as it stands.
struct ModifiedAfterCase {
    const char *name;
    QList<const char *> meanwhile;
    int row; // the row whose quantity is changed
    const char *standing; // T_POrder | T_BOrderi | T_BOutMakei in/status | stock | lines
};

class ModifiedAfterAnotherChange : public ProductReturnWindow,
                                   public ::testing::WithParamInterface<ModifiedAfterCase> {};

TEST_P(ModifiedAfterAnotherChange, WritesNothingOverALineNoLongerTheRows)
{
    const ModifiedAfterCase c = GetParam();
    const QStringList told = saveReturnOfTwoLines();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    const auto standing = [] {
        return scalarText(QStringLiteral(
            "select concat_ws('|', (select group_concat(F_InQty + 0 order by F_ProdNo) from "
            "T_POrder), (select group_concat(F_InQty + 0 order by F_ProdNo) from T_BOrderi), "
            "(select group_concat(F_InQty + 0, '/', F_Status order by F_ProdNo) from "
            "T_BOutMakei), (select F_StockQty + 0 from T_WStockQtyi), "
            "(select group_concat(F_No, ':', F_ProdNo, ':', F_OutQty + 0 order by F_No) "
            "from t_witemchkouti))"))
            .toStdString();
    };
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    ASSERT_EQ(standing(), c.standing);
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), c.row, frmWItemChkOut::Qty, QStringLiteral("2"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(standing(), c.standing);
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                            "请按本单现在的内容重新操作！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

INSTANTIATE_TEST_SUITE_P(
    Modify, ModifiedAfterAnotherChange,
    ::testing::Values(
        ModifiedAfterCase{"AfterAnEarlierLineWentAndTheNextMovedUp", firstLineDeletedMeanwhile,
                          1, "10,7|10,7|10/1,7/0|7|1:101:3"},
        ModifiedAfterCase{"AfterTheChangedLineWent",
                          {"delete from t_witemchkouti where F_No = '2'",
                           "update T_POrder set F_InQty = 10 where F_ProdNo = 101",
                           "update T_BOrderi set F_InQty = 10 where F_ProdNo = 101",
                           "update T_BOutMakei set F_InQty = 10, F_Status = 1 "
                           "where F_ProdNo = 101",
                           "update T_WStockQtyi set F_StockQty = 6"},
                          2, "6,10|6,10|6/0,10/1|6|1:100:4"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The source chosen while adding sets the returner's label, list and the order column's
// heading together; leaving the returner checks it against that source's master, a supplier
// of any kind with the short name included, and an empty returner is left alone.
TEST_F(ProductReturnWindow, TheSourceChoosesTheReturnersCheckAndTheOrderHeading)
{
    qe::test::clearTables({"T_SDepartment"});
    execute(QStringLiteral("insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values "
                           "('D1', '装配部')"));
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
                           "('S2', '远达', 1)"));
    open();
    click(Command::Add);
    auto *returner = qobject_cast<QComboBox *>(window->field(QStringLiteral("CboProviderNo")));
    auto *label = window->findChild<QLabel *>(QStringLiteral("lblBackType"));
    ASSERT_TRUE(returner && label);
    const auto entries = [returner] {
        QStringList texts;
        for (int i = 0; i < returner->count(); ++i)
            texts << returner->itemText(i);
        return texts.join(u',');
    };
    EXPECT_EQ(label->text(), QStringLiteral("厂商简称"));
    EXPECT_EQ(entries(), QStringLiteral("华信"));
    window->findChild<QAbstractButton *>(QStringLiteral("optOwnback"))->click();
    EXPECT_EQ(label->text(), QStringLiteral("部门名称"));
    EXPECT_EQ(entries(), QStringLiteral("装配部"));
    EXPECT_EQ(returner->currentText(), QString());
    EXPECT_EQ(window->grid().text(0, frmWItemChkOut::OrderNo), QStringLiteral("制造单号"));
    const struct {
        const char *source, *typed, *message;
    } cases[] = {
        {"optOwnback", "装配部", nullptr},
        {"optOwnback", "仓储部", "输入部门不存在，请重新输入或选取！"},
        {"optOwnback", "", nullptr},
        {"optProviderback", "远达", nullptr},
        {"optProviderback", "装配部", "厂商简称不存在，请重新输入或选取！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        window->findChild<QAbstractButton *>(QString::fromLatin1(c.source))->click();
        window->setFieldText(QStringLiteral("CboProviderNo"), QString::fromUtf8(c.typed));
        messages.clear();
        qe::test::leave(*returner);
        EXPECT_EQ(messages.texts(), c.message ? QStringList{QString::fromUtf8(c.message)}
                                              : QStringList());
        EXPECT_EQ(returner->currentText(), c.message ? QString() : QString::fromUtf8(c.typed));
    }
}

} // namespace

// A serial look-up that fails before a Modify or a Delete stops it, its error told: the return
// stays shown as stored, browsing, whole with what it moved, for its movements could not be
// seen.
TEST_F(ProductReturnWindow, AModifyOrDeleteWhoseSerialLookUpFailsLeavesTheReturnAsItWas)
{
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    click(Command::Save);
    ASSERT_EQ(inQuantities(), QStringLiteral("6:6:6/0:6"));
    for (Command command : {Command::Update, Command::Delete}) {
        SCOPED_TRACE(int(command));
        window->TreeviewClick();
        execute(QStringLiteral("rename table t_ibt1 to t_ibt1_away"));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(command);
        execute(QStringLiteral("rename table t_ibt1_away to t_ibt1"));
        EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(inQuantities(), QStringLiteral("6:6:6/0:6"));
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_WItemChkOuth), "
                                            "(select count(*) from t_witemchkouti))")),
                  QStringLiteral("11"));
    }
}

// A deleted note's node leaves the tree, with its month's node when the month keeps no note of
// its source; a month the clerk opened stays open.
TEST_F(ProductReturnWindow, ADeleteTakesTheNotesNodeAndAMonthLeftEmpty)
{
    const qint64 today = qe::test::firstOfToday();
    const QDate lastMonth = QDate::fromString(QString::number(today).left(8), QStringLiteral("yyyyMMdd"))
                                .addMonths(-1);
    const qint64 earlier = lastMonth.toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000 + 1;
    const QString monthOf = lastMonth.toString(QStringLiteral("yyyy年MM月产品退回单"));
    const struct {
        qint64 deleted;
        bool earlierMonthStays;
    } cases[] = {{today + 1, true}, {earlier, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deleted);
        qe::test::clearTables({"T_WItemChkOuth", "t_witemchkouti"});
        for (qint64 n : {today, today + 1, earlier})
            execute(QStringLiteral("insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_Source, "
                                   "F_ProviderNo, F_Tabler) values (%1, now(), 1, 'D1', 'zhang')")
                        .arg(n));
        open();
        window->tree().findText(monthOf)->setExpanded(true);
        window->tree().selectNode(window->tree().findText(QString::number(c.deleted)));
        window->TreeviewClick();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(window->tree().findText(QString::number(c.deleted)), nullptr);
        const QTreeWidgetItem *month = window->tree().findText(monthOf);
        EXPECT_EQ(month != nullptr, c.earlierMonthStays);
        if (month)
            EXPECT_TRUE(month->isExpanded());
        close();
    }
}

// A finished save rebuilds the tree and selects the saved note, and leaves the focus where it
// was: the tree does not take it.
TEST_F(ProductReturnWindow, AFinishedSaveSelectsTheNoteAndLeavesTheFocus)
{
    open();
    addReturn();
    qe::test::typeIntoCell(window->grid(), 1, frmWItemChkOut::Qty, QStringLiteral("4"));
    messages.clear();
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    ASSERT_NE(window->tree().currentItem(), nullptr);
    EXPECT_EQ(window->tree().currentItem()->text(0),
              scalarText(QStringLiteral("select F_ItemONo from T_WItemChkOuth")));
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_FALSE(window->tree().hasFocus());
}
