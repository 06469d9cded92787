#include "app/engineering/frmQueryEItem.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/frmWTake.h"
#include "app/warehouse/frmWTakeCustName.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/ContentTip.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TakeNoteFinder.h"
#include "tests/support/Workstations.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWTake;
using toolbar::Command;

namespace {

class IssueWindow : public qe::test::DocumentWindowTest<frmWTake> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WTakeh", "T_WTakei", "T_SModule", "T_SRight", "T_SLog",
                               "T_EItem", "T_SDepartment", "T_POrder", "T_WPlace", "T_WSendOuter",
                               "T_WStockQtyi", "T_WStockQtyh", "T_SCurrency", "T_MTaker",
                               "t_ibt1"});
        qe::test::grantWindow(QStringLiteral("Wap016"), QStringLiteral("领料单"),
                              QStringLiteral("frmWTake"),
                              {QStringLiteral("F_ModifyRight"), QStringLiteral("F_QueryRight")});
        shell::Session::current().userId = QStringLiteral("U1");
        execute(QStringLiteral("insert into T_SDepartment values ('D1', '生产部')"));
        execute(QStringLiteral("insert into T_MTaker values ('T1', '王五')"));
        execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_PlaceID, "
            "F_WSendOuterID, F_ItemBtch) values ('A1', '螺丝', 'M3', '个', 'P2', 'S1', 0), "
            "('A2', '垫片', 'M4', '片', 'P1', 'S2', 0), ('SN', '屏', '7寸', '片', 'P1', 'S1', 1)"));
        execute(QStringLiteral("insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"));
        execute(QStringLiteral("insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) "
                               "values ('S1', '张三'), ('S2', '李四')"));
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                               "F_CurrencyWhetherNational) values ('RMB', '人民币', 1)"));
        execute(QStringLiteral(
            "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
            "F_CurrencyID) values ('A1', 'P1', 10, 2.5, 'USD'), ('A1', 'P2', 4, 3, ''), "
            "('A2', 'P1', 20, 1, ''), ('SN', 'P1', 5, 9, '')"));
        execute(QStringLiteral("insert into T_WStockQtyh values ('A1', 0, 6, 0), ('A2', 0, 3, 0)"));
        // Production's note of 2 lines: A1 asked 10, A2 asked 5, nothing issued yet.
        note(number, {{"A1", 10}, {"A2", 5}});
    }

    // A take note as production leaves it (no batch, in-house, department D1).
    void note(qint64 no, std::initializer_list<std::pair<const char *, int>> lines)
    {
        execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, "
                               "F_Receiver, F_DepartNo, F_Source, F_Status) values "
                               "(%1, curdate(), 0, 'T1', 'D1', 1, 0)")
                    .arg(no));
        int n = 0;
        for (auto [item, asked] : lines)
            execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_NeedQty, "
                                   "F_AskQty) values (%1, %2, '%3', %4, %4)")
                        .arg(no)
                        .arg(++n)
                        .arg(QLatin1StringView(item))
                        .arg(asked));
    }

    // Types the issue of a row: quantity, place and issuer.
    void issueRow(int row, const QString &qty, const QString &place, const QString &issuer)
    {
        qe::test::typeIntoCell(window->grid(), row, 9, place);
        qe::test::typeIntoCell(window->grid(), row, 7, qty);
        qe::test::typeIntoCell(window->grid(), row, 11, issuer);
    }

    // The stock rows and stored lines in one text, to show a save whole or absent.
    static std::string stored()
    {
        return scalarText(QStringLiteral(
            "select concat_ws('|', (select group_concat(F_ItemNo, '@', F_PlaceID, '=', "
            "F_StockQty + 0 order by F_ItemNo, F_PlaceID) from T_WStockQtyi), "
            "(select group_concat(F_ItemNo, '=', F_NoPoStockQty + 0 order by F_ItemNo) "
            "from T_WStockQtyh), (select group_concat(F_No, ':', F_AllowQty + 0, '@', "
            "F_PlaceID, '/', F_Issuer, '/', F_OverQty + 0 order by F_No) from T_WTakei), "
            "(select group_concat(F_Status order by F_TakeNo) from T_WTakeh))"))
            .toStdString();
    }

    const qint64 number = qe::test::firstOfToday();
};

TEST_F(IssueWindow, IssuingANoteMovesTheStockAndMarksItProcessed)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月的领料单"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblReceiverName"))->text(),
              QStringLiteral("王五"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblDepartName"))->text(),
              QStringLiteral("生产部"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtStatus")), QStringLiteral("未处理"));
    EXPECT_EQ(window->grid().text(1, 2), QStringLiteral("螺丝"));
    EXPECT_EQ(window->grid().text(1, 10), QStringLiteral("10"));
    EXPECT_EQ(usable(), QStringLiteral("MQ"));

    click(Command::Update);
    // The finder stays at hand while the note is modified.
    EXPECT_EQ(usable(), QStringLiteral("SCQ"));
    issueRow(1, QStringLiteral("10"), QStringLiteral("一号位"), QStringLiteral("张三"));
    EXPECT_EQ(window->grid().text(1, 13), QStringLiteral("10"));
    // The issuer fills every row that has none.
    EXPECT_EQ(window->grid().text(2, 11), QStringLiteral("张三"));
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("一号位"));
    qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("7"));
    EXPECT_EQ(window->grid().text(2, 8), QStringLiteral("2"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Without an order batch the free stock falls by the issue too, never below 0.
    EXPECT_EQ(stored(), std::string("A1@P1=0,A1@P2=4,A2@P1=13,SN@P1=5|A1=0,A2=0|"
                                       "1:10@P1/S1/0,2:7@P1/S1/2|1"));
    // Each line takes the stock cost of its place: a currency of the row's own, else the base.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_StockPrice, F_StockCurrency "
                                        "order by F_No) from T_WTakei")),
              QStringLiteral("2.5USD,1RMB"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtStatus")), QStringLiteral("已处理"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);

    // Issued again with less: the difference comes back, the free stock follows it.
    click(Command::Update);
    EXPECT_TRUE(window->grid().isCellLocked(1, 9));
    qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("4"));
    messages.answerNext(qe::ui::Answer::No); // not from another place
    click(Command::Save);
    EXPECT_EQ(stored(), std::string("A1@P1=0,A1@P2=4,A2@P1=16,SN@P1=5|A1=0,A2=3|"
                                       "1:10@P1/S1/0,2:4@P1/S1/0|1"));
}

// A note shows its date in the workstation's short date form.
TEST_F(IssueWindow, TheDateShowsInTheWorkstationsShortForm)
{
    const QDate today = QDate::fromString(scalarText(QStringLiteral("select curdate()")),
                                          Qt::ISODate);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeDate")),
                  workstation.toString(today, QLocale::ShortFormat));
        close();
    });
}

// While a note is modified its date and status are open like the other header fields.
TEST_F(IssueWindow, TheDateAndStatusAreOpenWhileModifying)
{
    open();
    click(Command::Update);
    for (const char *name : {"txtTakeDate", "txtStatus", "txtReceiver", "txtRemark"}) {
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->isReadOnly()) << name;
    }
}

// What production entered stays open while the warehouse issues: an item changed on a line
// issued before gives the former item its quantity back, at its place and in its free stock,
// and the needed and asked quantities are written back as shown.
TEST_F(IssueWindow, ProductionsColumnsAreWrittenBackAndAnItemChangedMovesItsStockBack)
{
    open();
    click(Command::Update);
    for (int col : {1, 5, 6})
        EXPECT_FALSE(window->grid().isCellLocked(1, col)) << col;
    issueRow(1, QStringLiteral("0"), QStringLiteral("一号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("3"), QStringLiteral("一号位"), QStringLiteral("张三"));
    messages.answerNext(qe::ui::Answer::No); // A2: not the rest from another place
    click(Command::Save);
    ASSERT_EQ(stored(), std::string("A1@P1=10,A1@P2=4,A2@P1=17,SN@P1=5|A1=6,A2=0|"
                                       "1:0@P1/S1/0,2:3@P1/S1/0|1"));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A1"));
    qe::test::typeIntoCell(window->grid(), 2, 5, QStringLiteral("8"));
    qe::test::typeIntoCell(window->grid(), 2, 6, QStringLiteral("6"));
    for (int i = 0; i < 2; ++i)
        messages.answerNext(qe::ui::Answer::No); // A1 on both rows: not from another place
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), std::string("A1@P1=7,A1@P2=4,A2@P1=20,SN@P1=5|A1=3,A2=3|"
                                       "1:0@P1/S1/0,2:3@P1/S1/0|1"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ItemNo, ':', F_NeedQty + 0, '/', "
                                        "F_AskQty + 0) from T_WTakei where F_No = 2")),
              QStringLiteral("A1:8/6"));
}

TEST_F(IssueWindow, ASaveRefusedByItsChecksWritesNothing)
{
    struct Case {
        const char *what;
        const char *qty;
        const char *place;
        const char *issuer;
        const char *message;
    };
    const Case cases[] = {
        {"no quantity", "", "一号位", "张三", "实发数不能为空！"},
        {"quantity not a number", "x", "一号位", "张三", "实发数非法，请输入正确的数字！"},
        {"negative quantity", "-1", "一号位", "张三", "实发数必须大于0！"},
        {"no place", "1", "", "张三", "储位不允许为空！"},
        {"no issuer", "1", "一号位", "", "发料人不允许为空！"},
        {"more than the place holds", "21", "一号位", "张三", "明细1储位存量不足！"},
    };
    note(number + 1, {{"A2", 3}});
    open();
    const std::string before = stored();
    for (const Case &c : cases) {
        click(Command::Update);
        window->grid().setMaxRows(1);
        window->grid().setText(1, 7, QString::fromUtf8(c.qty));
        window->grid().setText(1, 9, QString::fromUtf8(c.place));
        window->grid().setText(1, 11, QString::fromUtf8(c.issuer));
        window->grid().setText(1, 13, {});
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying) << c.what;
        EXPECT_EQ(stored(), before) << c.what;
        click(Command::Null);
    }
    // A line whose place keeps no stock of the item.
    ASSERT_TRUE(window->openDocument(QString::number(number + 1)));
    click(Command::Update);
    issueRow(1, QStringLiteral("3"), QStringLiteral("二号位"), QStringLiteral("张三"));
    window->grid().setText(1, 7, QStringLiteral("3"));
    window->grid().setText(1, 13, {});
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("明细1无相关的储位库存信息，请检查输入！")});
}

// A note whose department is not among the listed ones shows no department, nor the name of
// another beside it; the issue then asks for one before anything is written.
TEST_F(IssueWindow, ADepartmentNoLongerListedShowsNoneAndTheSaveAsksForOne)
{
    execute(QStringLiteral("update T_WTakeh set F_DepartNo = 'D9'"));
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("cboDepartNo")), QString());
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblDepartName"))->text(), QString());
    const std::string before = stored();
    click(Command::Update);
    issueRow(1, QStringLiteral("10"), QStringLiteral("一号位"), QStringLiteral("张三"));
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("一号位"));
    qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("5"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择部门编号或者外发厂商！")});
    EXPECT_EQ(stored(), before);
}

// A note date that does not convert shows its error and stops the save, and the lines are
// checked all the same, so their message follows. Blanks alone are such a text too: they pass
// the check for an empty date and are no date.
TEST_F(IssueWindow, ADateThatDoesNotConvertStillHasTheLinesChecked)
{
    open();
    const std::string before = stored();
    click(Command::Update);
    for (const char *date : {"abc", "   "}) {
        window->setFieldText(QStringLiteral("txtTakeDate"), QString::fromLatin1(date));
        messages.clear();
        click(Command::Save);
        ASSERT_EQ(messages.texts().size(), 2)
            << date << ": " << messages.texts().join(u'|').toStdString();
        EXPECT_FALSE(messages.texts().first().isEmpty()) << date;
        EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件")) << date;
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information) << date;
        EXPECT_EQ(messages.texts().last(), QStringLiteral("储位不允许为空！")) << date;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying) << date;
        EXPECT_EQ(stored(), before) << date;
    }
}

TEST_F(IssueWindow, ALineRefusedByTheDatabaseLeavesTheWholeIssueUnwritten)
{
    open();
    click(Command::Update);
    issueRow(1, QStringLiteral("10"), QStringLiteral("一号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("5"), QStringLiteral("一号位"), QStringLiteral("张三"));
    const std::string before = stored();
    // The second line's write fails after the header, the first line and their stock.
    execute(QStringLiteral("create trigger refuse_second before update on T_WTakei for each row "
                           "begin if new.F_No = 2 then signal sqlstate '45000' set "
                           "message_text = 'refused'; end if; end"));
    messages.clear();
    click(Command::Save);
    execute(QStringLiteral("drop trigger refuse_second"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("refused")});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// Production deleted the note's header while the warehouse issued it: the header update finds
// no note, so no line and no stock is written; the clerk is told, and the window goes back to
// viewing the note as it is stored now.
TEST_F(IssueWindow, ANoteDeletedMeanwhileIsToldAndShownAsStoredWithNothingWritten)
{
    open();
    click(Command::Update);
    issueRow(1, QStringLiteral("10"), QStringLiteral("一号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("5"), QStringLiteral("一号位"), QStringLiteral("张三"));
    execute(QStringLiteral("delete from T_WTakeh"));
    const std::string before = stored();
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("本单已被其他用户删除，本次操作没有完成！")});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString());
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("0"));
}

// Without a base currency the issue is stored all the same, its lines without cost, and the
// one message says so; nothing of the save is undone and no second box follows.
TEST_F(IssueWindow, WithoutABaseCurrencyTheIssueStandsUncosted)
{
    execute(QStringLiteral("update T_SCurrency set F_CurrencyWhetherNational = 0"));
    open();
    click(Command::Update);
    issueRow(1, QStringLiteral("10"), QStringLiteral("一号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("5"), QStringLiteral("一号位"), QStringLiteral("张三"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有设置本位币，成本维护失败，请检查")});
    EXPECT_EQ(stored(), std::string("A1@P1=0,A1@P2=4,A2@P1=15,SN@P1=5|A1=0,A2=0|"
                                       "1:10@P1/S1/0,2:5@P1/S1/0|1"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WTakei where F_StockPrice is "
                                        "null and F_StockCurrency is null")),
              QStringLiteral("2"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

TEST_F(IssueWindow, AShortIssueAsksToIssueTheRestFromAnotherPlace)
{
    open();
    click(Command::Update);
    issueRow(1, QStringLiteral("4"), QStringLiteral("二号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("5"), QStringLiteral("一号位"), QStringLiteral("张三"));
    const std::pair before{window->grid().activeRow(), window->grid().activeCol()};
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("发料不能满足该物料的需求，是否要从其他储位继续发料？")});
    ASSERT_EQ(window->grid().maxRows(), 3);
    // The appended row waits below; the cursor stays where the clerk left it.
    EXPECT_EQ(std::pair(window->grid().activeRow(), window->grid().activeCol()), before);
    EXPECT_EQ(window->grid().text(3, 1), QStringLiteral("A1"));
    EXPECT_EQ(window->grid().text(3, 6), QStringLiteral("0"));
    issueRow(3, QStringLiteral("6"), QStringLiteral("一号位"), QStringLiteral("张三"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Each line's over-issue is its own; the appended line came wholly out of its place.
    EXPECT_EQ(stored(), std::string("A1@P1=4,A1@P2=0,A2@P1=15,SN@P1=5|A1=2,A2=0|"
                                       "1:4@P2/S1/0,2:5@P1/S1/0,3:6@P1/S1/6|1"));
}

// The row appended for the rest offers the places and issuers as they stand at the question,
// also those added since the note was shown.
TEST_F(IssueWindow, TheRowForTheRestOffersThePlacesAndIssuersAsTheyStandNow)
{
    open();
    click(Command::Update);
    issueRow(1, QStringLiteral("4"), QStringLiteral("二号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("5"), QStringLiteral("一号位"), QStringLiteral("张三"));
    execute(QStringLiteral("insert into T_WPlace values ('P3', '三号位')"));
    execute(QStringLiteral("insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) "
                           "values ('S3', '赵六')"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    ASSERT_EQ(window->grid().maxRows(), 3);
    EXPECT_TRUE(window->grid().column(9).format.items.contains(QStringLiteral("三号位")));
    EXPECT_TRUE(window->grid().column(11).format.items.contains(QStringLiteral("赵六")));
}

// An item's rows are the rows whose item number is the same text: production's "a1" or "A1 "
// beside "A1" stands on its own in the over-issue, which sums the asked and issued quantities
// of the rows of one number.
TEST_F(IssueWindow, AnItemsRowsAreTheRowsOfTheSameNumber)
{
    const struct {
        const char *second;
        QString firstOver, secondOver;
    } cases[] = {
        // 4 issued of the 10 asked over both rows: nothing over.
        {"A1", QStringLiteral("0"), QStringLiteral("0")},
        // 4 issued of the 2 asked on the first row alone: 2 over there.
        {"a1", QStringLiteral("2"), QStringLiteral("0")},
        {"A1 ", QStringLiteral("2"), QStringLiteral("0")},
    };
    qint64 no = number;
    for (const auto &c : cases)
        note(++no, {{"A1", 2}, {c.second, 8}});
    open();
    no = number;
    for (const auto &c : cases) {
        const QString shown = QString::number(++no);
        ASSERT_TRUE(window->openDocument(shown)) << c.second;
        ASSERT_EQ(window->grid().text(2, 1), QLatin1StringView(c.second));
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, 9, QStringLiteral("二号位"));
        qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("4"));
        EXPECT_EQ(window->grid().text(1, 8), c.firstOver) << c.second;
        EXPECT_EQ(window->grid().text(2, 8), c.secondOver) << c.second;
        click(Command::Null);
    }
}

TEST_F(IssueWindow, TypingMoreThanThePlaceHoldsIsCutToItsStock)
{
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 9, QStringLiteral("二号位"));
    qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("储位存量不足！")});
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("4"));
    EXPECT_EQ(window->grid().text(1, 8), QStringLiteral("0"));
    // The item master's defaults: place, issuer and stock there.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdSetID")),
                      Qt::LeftButton);
    EXPECT_EQ(window->grid().text(2, 9), QStringLiteral("一号位"));
    EXPECT_EQ(window->grid().text(2, 11), QStringLiteral("李四"));
    EXPECT_EQ(window->grid().text(2, 13), QStringLiteral("20"));
}

TEST_F(IssueWindow, SerialItemsNeedTheirPicksBeforeTheSave)
{
    execute(QStringLiteral("delete from T_WTakei where F_No = 2"));
    execute(QStringLiteral("update T_WTakei set F_ItemNo = 'SN', F_AskQty = 2"));
    open();
    click(Command::Update);
    issueRow(1, QStringLiteral("2"), QStringLiteral("一号位"), QStringLiteral("张三"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")});
    EXPECT_EQ(scalarText(QStringLiteral("select F_Status from T_WTakeh")), QStringLiteral("0"));

    // The picks the picker leaves in the window's list are written with the note.
    suite::clsIbt1 pick;
    pick.SysSerial = 7;
    pick.ItemCode = QStringLiteral("SN");
    pick.WhsCode = QStringLiteral("P1");
    pick.WhsName = QStringLiteral("一号位");
    pick.Quantity = 2;
    pick.BaseNum = QString::number(number);
    pick.BaseLinNum = 1;
    pick.BaseEntry = QStringLiteral("frmWTake");
    pick.Direction = -1;
    pick.Status = 1;
    window->batchPicks().append(pick);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_BaseNum, ':', F_Quantity + 0) from "
                                        "t_ibt1 where F_BaseEntry = 'frmWTake'")),
              QStringLiteral("%1:2").arg(number));
    // A note with saved serials is not issued again.
    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("有维护批次或序列号，不允许修改")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

TEST_F(IssueWindow, TheFinderBringsTheWindowToTheChosenNote)
{
    note(number + 1, {{"A2", 1}});
    execute(QStringLiteral("update T_WTakeh set F_ProdNo = 2024010001 where F_TakeNo = %1")
                .arg(number + 1));
    qe::test::offerTakeNoteFinder();
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number + 1));
    click(Command::Query);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // The finder's item buttons open the engineering item finder.
    shell::WindowRegistry::instance().add(QStringLiteral("frmQueryEItem"),
                                          [] { return new engapp::frmQueryEItem; });
    QWidget *finder = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWTakeQuery"));
    ASSERT_TRUE(finder);
    finder->findChild<QAction *>(QStringLiteral("cmdItemNo"))->trigger();
    QWidget *items = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryEItem"));
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->isVisible());
    items->close();
    // Its customer button shows the short-name finder modeless, in front.
    shell::WindowRegistry::instance().add(QStringLiteral("frmWTakeCustName"),
                                          [] { return new stockapp::frmWTakeCustName; });
    finder->findChild<QAction *>(QStringLiteral("cmdCustName"))->trigger();
    QWidget *customers =
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWTakeCustName"));
    ASSERT_TRUE(customers);
    EXPECT_TRUE(customers->isVisible());
    EXPECT_EQ(customers->windowModality(), Qt::NonModal);
    customers->close();
    qe::test::chooseInTakeNoteFinder(QStringLiteral("0"), number);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
}

// The finder stays at hand while a note is modified: choosing a note there shows it in
// viewing, the tree enabled and focused, and drops the changes not saved.
TEST_F(IssueWindow, AFinderChoiceWhileModifyingShowsTheNoteAndDropsTheChanges)
{
    note(number + 1, {{"A2", 1}});
    execute(QStringLiteral("update T_WTakeh set F_ProdNo = 2024010001 where F_TakeNo = %1")
                .arg(number + 1));
    qe::test::offerTakeNoteFinder();
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number + 1));
    const std::string before = stored();
    click(Command::Update);
    EXPECT_TRUE(usable().contains(u'Q')) << usable().toStdString();
    issueRow(1, QStringLiteral("1"), QStringLiteral("一号位"), QStringLiteral("张三"));
    click(Command::Query);
    qe::test::chooseInTakeNoteFinder(QStringLiteral("0"), number);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_EQ(window->focusWidget(), &window->tree());
    EXPECT_EQ(stored(), before);
}

// A place or an issuer added while the window is open is offered in the lines of the next
// note the user clicks in the tree.
TEST_F(IssueWindow, PlacesAndIssuersAddedMeanwhileAreOfferedWithTheNextNoteClicked)
{
    note(number + 1, {{"A2", 1}});
    open();
    execute(QStringLiteral("insert into T_WPlace values ('P9', '九号位')"));
    execute(QStringLiteral("insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values "
                           "('S9', '赵六')"));
    const struct {
        int col;
        const char *added;
    } lists[] = {{9, "九号位"}, {11, "赵六"}};
    const auto offered = [&](int col, const char *added) {
        return window->grid().column(col).format.items.contains(QString::fromUtf8(added));
    };
    for (const auto &l : lists)
        EXPECT_FALSE(offered(l.col, l.added)) << l.added;
    // The older note, below the newest one shown.
    QTreeWidgetItem *older = window->tree().findText(QString::number(number));
    ASSERT_TRUE(older);
    QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                      window->tree().visualItemRect(older).center());
    ASSERT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
    for (const auto &l : lists)
        EXPECT_TRUE(offered(l.col, l.added)) << l.added;
}

// Production rewrote the note's lines while the warehouse issued it here. A row is issued over
// the stored line of its number only while that line still holds the item the row was shown
// with, a row shown from a stored line finds it still stored, and a row appended for the rest
// finds its number free; otherwise the issue writes nothing, the clerk is told so, and the
// window shows the note as it is stored now.
struct RewrittenMeanwhileCase {
    const char *name;
    QList<const char *> meanwhile;
    bool restAppended = false; // row 1 issues 4 and a third row the other 6
};

class RewrittenMeanwhile : public IssueWindow,
                           public ::testing::WithParamInterface<RewrittenMeanwhileCase> {};

TEST_P(RewrittenMeanwhile, TheIssueWritesNothingOverAnotherLine)
{
    const RewrittenMeanwhileCase c = GetParam();
    open();
    click(Command::Update);
    issueRow(1, c.restAppended ? QStringLiteral("4") : QStringLiteral("10"),
             QStringLiteral("一号位"), QStringLiteral("张三"));
    issueRow(2, QStringLiteral("5"), QStringLiteral("一号位"), QStringLiteral("张三"));
    if (c.restAppended) {
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        ASSERT_EQ(window->grid().maxRows(), 3);
        issueRow(3, QStringLiteral("6"), QStringLiteral("一号位"), QStringLiteral("张三"));
    }
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    const std::string before = stored();
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8(
                  "本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！")});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().maxRows(),
              qe::test::scalar(QStringLiteral("select count(*) from T_WTakei")).toInt())
        << "the note's lines as stored now";
}

INSTANTIATE_TEST_SUITE_P(
    Issue, RewrittenMeanwhile,
    ::testing::Values(
        RewrittenMeanwhileCase{
            "TheFirstLineWentAndTheSecondMovedUp",
            {"delete from T_WTakei where F_No = 1", "update T_WTakei set F_No = 1 where F_No = 2"}},
        RewrittenMeanwhileCase{"TheSecondLineWent", {"delete from T_WTakei where F_No = 2"}},
        RewrittenMeanwhileCase{"ALineCameUnderTheAppendedRowsNumber",
                               {"insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_NeedQty, "
                                "F_AskQty) select F_TakeNo, 3, 'A2', 2, 2 from T_WTakeh"},
                               true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// The content tip the documents share closes with the stock issue window.
TEST_F(IssueWindow, ClosingTheWindowClosesTheContentTip)
{
    open();
    const QPointer<QWidget> tip = qe::test::openContentTip();
    ASSERT_TRUE(tip && tip->isVisible());
    close();
    EXPECT_FALSE(tip && tip->isVisible());
}

// The customer short-name finder of the take-note finder: what is typed narrows the list also
// for a user whose customer data rights limit it to his own customers.
TEST_F(IssueWindow, TheCustomerFinderNarrowsAUsersOwnCustomersByWhatIsTyped)
{
    qe::test::clearTables({"T_BCustom", "t_dataright"});
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                           "('C1', '华强'), ('C2', '华美'), ('K1', '开元')"));
    const struct {
        const char *rights; // the user's customers, empty for none
        const char *typed;
        const char *listed;
    } cases[] = {{"", "", "C1,C2,K1"},
                 {"", "C", "C1,C2"},
                 {"C1,K1", "", "C1,K1"},
                 {"C1,K1", "C", "C1"},
                 {"C1,K1", "Z", ""}};
    for (const auto &c : cases) {
        execute(QStringLiteral("delete from t_dataright"));
        for (const QString &customer :
             QString::fromLatin1(c.rights).split(u',', Qt::SkipEmptyParts))
            execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, F_RightID) "
                                   "values ('U1', 'C', '%1')")
                        .arg(customer));
        stockapp::frmWTakeCustName finder;
        ASSERT_TRUE(finder.open());
        finder.findChild<QLineEdit *>(QStringLiteral("txtCustNo"))
            ->setText(QString::fromLatin1(c.typed));
        finder.cmdQuery_Click();
        QStringList listed;
        for (int row = 1; row <= finder.list().maxRows(); ++row)
            listed << finder.list().text(row, 1);
        listed.sort();
        EXPECT_EQ(listed.join(u','), QString::fromLatin1(c.listed)) << c.rights << '/' << c.typed;
    }
}

// Both finders name their labels: the take-note finder's four and the customer finder's two,
// each with its caption.
TEST_F(IssueWindow, TheFindersLabelsCarryTheirNamesAndCaptions)
{
    stockapp::frmWTakeQuery notes;
    stockapp::frmWTakeCustName customers;
    const struct {
        QWidget *finder;
        const char *label;
        const char *caption;
    } cases[] = {{&notes, "lblWoNo", "制造单号"},     {&notes, "lblProdNo", "订单批号"},
                 {&notes, "lblItemNo", "产品编号"},   {&notes, "lblCustName", "客户简称"},
                 {&customers, "lblCustNo", "客户代号"}, {&customers, "lblCustName", "客户简称"}};
    for (const auto &c : cases) {
        const auto *label = c.finder->findChild<QLabel *>(QString::fromLatin1(c.label));
        ASSERT_TRUE(label) << c.label;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption)) << c.label;
    }
}
