/*
 * Drives the purchase change notice window frmCChange through its boxes, buttons, toolbar and
 * grids, then reads the database with SQL to see what was stored. The fixture fills the tables
 * with two approved orders and one unapproved one, and each test either types a notice in or
 * stores one directly before opening the window. Putting a notice into effect carries its lines to
 * T_CPuri, its terms rows to T_CPurh and its quantity changes to T_PMrph, so the tests compare
 * those tables too. Several tests change the same rows behind the window's back, as another
 * workstation would, and check that nothing stale is written. The messages shown are collected and
 * compared as exact text, so a test that leaves one unread would see it in its next comparison.
 */
#include "app/purchasing/frmCChange.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using purchapp::frmCChange;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using qe::test::typeIntoCell;
using toolbar::Command;

namespace {

// Supplier S1's approved orders: 20261201001 with line 1 (30 of M1 for batch 2026120001 at 2)
// and 20261201002 with line 1 (5 of M2).
constexpr qint64 FirstOrder = 20261201001;
// Carries no batch (F_ProdNo 0) and another item than the first order, so terms rows can be
// written for this order without touching the batch line that the change lines use.
constexpr qint64 SecondOrder = 20261201002;
constexpr qint64 Batch = 2026120001;

// One text for the whole of T_CPuri, ordered so that it compares exactly. The round and cast drop
// floating point noise and trailing zeros, so a total reads 105.3. concat_ws skips null columns,
// which means a column that turned null would shorten its row and fail the comparison instead of
// showing as empty.
const QString OrderLines = QStringLiteral(
    "select group_concat(concat_ws('|', F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Price, "
    "F_CurrencyID, F_Rate, F_Status, F_Flags, cast(round(F_LcTotal, 6) as double)) order by "
    "F_PurNo, F_No separator ' / ') from T_CPuri");

// The fixture the tests share. It derives from DocumentWindowTest, whose open, close, click,
// usable and messages members the tests use together with the helpers below. The data is laid down
// again before each test, so tests may change or delete rows freely.
class ChangeNoticeWindow : public qe::test::DocumentWindowTest<frmCChange> {
protected:
    void SetUp() override
    {
        // The base set-up runs before the database work that follows. The tables are then emptied
        // before the inserts, because the order numbers below are fixed and rows left by an
        // earlier test would mix with them in the whole-table comparisons.
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_CChangeh",
                               "T_CChangei", "T_CChanges", "T_SItemNo", "T_CPurh", "T_CPuri",
                               "T_CProvider", "T_EItem", "T_SCurrency", "T_Octg", "T_Ovtg",
                               "T_SSendMode", "T_PMrph", "T_PMrpi", "T_WItemi"});
        qe::test::signInAsZhang();
        // All five rights are granted here. A test that needs less takes it away with an update of
        // T_SRight, and the window then has to read the rights again before the change shows.
        qe::test::grantWindow(QStringLiteral("Cap008"), QStringLiteral("采购变更通知单"),
                              QStringLiteral("frmCChange"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight"),
                               QStringLiteral("F_ApprovedRight")});
        // The awkward rows are deliberate test material: order 20261201003 has an empty F_Approve,
        // so typing its number is refused, and item P9 has F_PurItem 0, so it cannot stand in a
        // change line. The batch plan starts at 100 needed and 80 planned, the figures from which
        // the later plan results are counted down.
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
              "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)",
              "insert into T_Octg (F_GroupCode, F_GroupName) values ('P30', '月结30'), "
              "('P60', '月结60')",
              "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values "
              "('I17', '进项', 17, 'I'), ('I13', '进项', 13, 'I')",
              "insert into T_SSendMode (F_SendMode) values ('快递')",
              "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) values "
              "('S1', '华南', '华南电子有限公司', 1), ('S2', '华北', '华北电子', 1)",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_PurItem) "
              "values ('M1', '电阻', '1K', 'PCS', 1), ('M2', '电容', '10uF', 'PCS', 1), "
              "('M3', '电感', '1mH', 'PCS', 1), ('P9', '成品', '', 'PCS', 0)",
              "insert into T_CPurh (F_PurNo, F_ProviderNo, F_PayMode, F_PayDay, "
              "F_DeliverMode, F_Status, F_Approve) values (20261201001, 'S1', 'P30', 30, "
              "'快递', 2, 'U1'), (20261201002, 'S1', 'P30', 30, '快递', 2, 'U1'), "
              "(20261201003, 'S1', 'P30', 30, '', 2, '')",
              "insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Price, "
              "F_CurrencyID, F_Rate, F_TaxSort, F_Tax, F_Status, F_DeliverDate) values "
              "(20261201001, '1', 2026120001, 'M1', 30, 2, 'RMB', 1, 'I17', 17, 2, "
              "'2026-12-20'), (20261201002, '1', 0, 'M2', 5, 1, 'RMB', 1, 'I17', 17, 2, "
              "'2026-12-20'), (20261201003, '1', 0, 'M2', 5, 1, 'RMB', 1, 'I17', 17, 2, "
              "'2026-12-20')",
              "insert into T_PMrph (F_ProdNo, F_ItemNo, F_NeedQty, F_PlanPurQty) values "
              "(2026120001, 'M1', 100, 80)"})
            execute(QString::fromUtf8(sql));
    }
    // Looks a box up by its control name. The cast result is dereferenced at once, so the name
    // must belong to a QLineEdit; this holds for the labels too, as lblUpNo and lblFullName are
    // read through it.
    QLineEdit &box(const char *name) const
    {
        return *qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)));
    }
    // As with box, the name has to exist in the window, because the found pointer is dereferenced
    // without a check.
    QAbstractButton &button(const char *name) const
    {
        return *window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    // Sends a real mouse click, so a disabled button does not react and the click may move the
    // focus to the button. Where the focus itself is under test, QAbstractButton::click is called
    // instead.
    void press(const char *name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
    // Page 0 holds the terms rows and page 1 the change lines. Tests switch to the page of a grid
    // before they type or click there, as a user would have to.
    void showPage(int page)
    {
        window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(page);
    }
    // A change line of the first order's batch line, its item typed, as a buyer enters it.
    void typeLine(int row, const QString &type)
    {
        showPage(1);
        // The order of the four entries matters: the window refuses a type until order number,
        // batch and item are filled, so the type comes last. Typing goes on even when an earlier
        // cell was refused, and any messages are left for the caller to read with said.
        typeIntoCell(window->grid(), row, frmCChange::PurNo, QString::number(FirstOrder));
        typeIntoCell(window->grid(), row, frmCChange::ProdNo, QString::number(Batch));
        typeIntoCell(window->grid(), row, frmCChange::PartNo, QStringLiteral("M1"));
        typeIntoCell(window->grid(), row, frmCChange::Type, type);
    }
    // A stored notice of supplier S1 as another session left it.
    void storeNotice(qint64 number, const char *lines, const char *terms = nullptr)
    {
        // The flag 0 marks a notice not yet in effect. The number counter in T_SItemNo is not
        // touched here, so a test that depends on the counter inserts that row itself.
        execute(QStringLiteral("insert into T_CChangeh (F_UpNo, F_UpDate, F_ProviderNo, F_Flags) "
                               "values (%1, curdate(), 'S1', 0)")
                    .arg(number));
        // The lines text holds one or more bracketed rows in exactly this column order, each
        // beginning with %1. The inner arg replaces every %1 in it with the notice number before
        // the result goes into the statement, so a text with three rows needs the number only
        // once.
        execute(QStringLiteral("insert into T_CChangei (F_UpNo, F_No, F_PurNo, F_ProdNo, "
                               "F_PartNo, F_Type, F_OldQty, F_NewQty, F_OldPrice, F_NewPrice, "
                               "F_OldCurrID, F_NewCurrID, F_OldPriceType, F_NewPriceType, "
                               "F_OldTax, F_NewTax, F_NewDate) values %1")
                    .arg(QString::fromUtf8(lines).arg(number)));
        // Without a terms text the notice has change lines only. The text follows the same
        // pattern, with %1 for the number and the columns in the order listed here.
        if (terms)
            execute(QStringLiteral("insert into T_CChanges (F_UpNo, F_PurNo, F_Type, "
                                   "F_OldPayMode, F_NewPayMode, F_OldPayDay, F_NewPayDay) "
                                   "values %1")
                        .arg(QString::fromUtf8(terms).arg(number)));
    }
    // Returns the messages shown since they were last cleared, joined by a slash, and clears them.
    // An empty result therefore means that nothing was said, two messages in a row compare as
    // "first/second", and a bare call serves to throw away messages that do not matter.
    QString said()
    {
        const QStringList texts = messages.texts();
        messages.clear();
        return texts.join(QLatin1Char('/'));
    }
};

// Follows one notice through its whole life: typed, saved, shown again, put into effect, and then
// refused for both change and deletion. The later checks build on the rows stored by the earlier
// ones, so the order of the steps must stay.
TEST_F(ChangeNoticeWindow, ANoticeIsStoredWholeShownAgainAndPutIntoEffectOnce)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月所有采购变更单号"));
    EXPECT_EQ(usable(), QStringLiteral("AP")) << "no notice yet";
    click(Command::Add);
    // Add proposes a number straight away. With no notice stored today it is the day's first one,
    // which is also the number the save is expected to use further down.
    EXPECT_EQ(box("lblUpNo").text(), QString::number(firstOfToday()));
    box("txtProviderNo").setText(QStringLiteral("S1"));
    EXPECT_EQ(box("lblFullName").text(), QStringLiteral("华南电子有限公司"));

    // The terms of the second order: a new payment mode with its days.
    press("cmdAdd2");
    // Naming the order is enough to bring in its present terms from T_CPurh. The old payment mode
    // P30 shown in the next check was never typed.
    typeIntoCell(window->terms(), 1, frmCChange::TermsPurNo, QString::number(SecondOrder));
    EXPECT_EQ(window->terms().text(1, frmCChange::OldPayMode), QStringLiteral("P30"));
    typeIntoCell(window->terms(), 1, frmCChange::TermsType, QStringLiteral("跟进"));
    typeIntoCell(window->terms(), 1, frmCChange::NewPayMode, QStringLiteral("P60"));
    typeIntoCell(window->terms(), 1, frmCChange::NewPayDay, QStringLiteral("45"));
    // A new price for the first order's line.
    press("cmdAdd1");
    // Filling the key cells and the type fetches the item name, the ordered quantity 30 and the
    // old currency from the order line. The grid shows the currency by its name, while the id RMB
    // is what gets stored.
    typeLine(1, QStringLiteral("跟进"));
    EXPECT_EQ(window->grid().text(1, frmCChange::Name), QStringLiteral("电阻"));
    EXPECT_EQ(window->grid().text(1, frmCChange::OldQty), QStringLiteral("30"));
    EXPECT_EQ(window->grid().text(1, frmCChange::OldCurrency), QStringLiteral("人民币"));
    typeIntoCell(window->grid(), 1, frmCChange::NewPrice, QStringLiteral("3"));
    EXPECT_EQ(said(), QString());
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(usable(), QStringLiteral("AMDP")) << "the saved notice may be changed";
    const qint64 number = firstOfToday();
    // ifnull turns a null flag into 2 so that it can be seen, since concat_ws would otherwise drop
    // it. The expected last field 2 thus says that a notice saved by the window has a null flag,
    // which counts as not in effect just like the 0 that storeNotice writes.
    EXPECT_EQ(
        scalarText(QStringLiteral("select concat_ws('|', F_UpNo, F_ProviderNo, "
                                  "F_UpDate = curdate(), ifnull(F_Flags, 2)) from T_CChangeh")),
        QStringLiteral("%1|S1|1|2").arg(number))
        << "not in effect";
    // Type 4 is how a follow-up is stored for a line. The new quantity was not typed and is stored
    // as 0, meaning no change, whereas the new currency and the new date are filled from the order
    // line, giving RMB and 2026-12-20.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_No, F_PurNo, F_ProdNo, "
                                        "F_PartNo, F_Type, F_OldQty, F_NewQty, F_OldPrice, "
                                        "F_NewPrice, F_OldCurrID, F_NewCurrID, "
                                        "date(F_NewDate)) from T_CChangei")),
              QStringLiteral("1|%1|%2|M1|4|30|0|2|3|RMB|RMB|2026-12-20").arg(FirstOrder).arg(Batch))
        << "a follow-up without a new date or currency keeps the old ones";
    // The terms rows have their own type numbers: the same follow-up word that is 4 on a change
    // line is stored as 1 here.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_PurNo, F_Type, F_OldPayMode, "
                                        "F_NewPayMode, F_OldPayDay, F_NewPayDay) from "
                                        "T_CChanges")),
              QStringLiteral("%1|1|P30|P60|30|45").arg(SecondOrder));
    // Saving also records the number in the counter row for T_CChangeh, in step with the header it
    // belongs to.
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'T_CChangeh'")),
              QString::number(number));

    // Shown again from the tree after leaving it.
    click(Command::Add);
    // Null leaves the started entry without saving, and the window goes back to the stored notice.
    // The checks after it therefore read values loaded from the tables, not those left over from
    // typing.
    click(Command::Null);
    EXPECT_EQ(box("lblUpNo").text(), QString::number(number));
    EXPECT_EQ(window->grid().text(1, frmCChange::NewPrice), QStringLiteral("3"));
    EXPECT_EQ(window->grid().text(1, frmCChange::Type), QStringLiteral("跟进"));
    EXPECT_EQ(window->terms().text(1, frmCChange::NewPayDay), QStringLiteral("45"));

    // The answer has to be queued before the press, because the question is asked and answered
    // while the click is still being handled.
    messages.answerNext(qe::ui::Answer::Ok);
    press("cmdFlags");
    EXPECT_EQ(said(), QStringLiteral("您确实需要生效此变更单吗？"));
    // The changed line gets the price 3 and flag 1, and its total becomes 30 x 3 = 90 plus 17
    // percent tax of 15.3, which is 105.3. The second order's line keeps flag 0, since a terms
    // change reaches only the order header.
    EXPECT_EQ(scalarText(OrderLines),
              QStringLiteral("%1|1|%2|M1|30|3|RMB|1|2|1|105.3 / %3|1|0|M2|5|1|RMB|1|2|0|0 / "
                             "20261201003|1|0|M2|5|1|RMB|1|2|0|0")
                  .arg(FirstOrder)
                  .arg(Batch)
                  .arg(SecondOrder))
        << "only the price changes; the totals follow it";
    // The header of the first order is totalled again as well: 90 before tax, 15.3 tax and 105.3
    // together. It has one line, so the figures equal those of that line.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_TotalBefore, "
                                        "cast(round(F_Tax, 6) as double), F_Total) from T_CPurh "
                                        "where F_PurNo = %1")
                             .arg(FirstOrder)),
              QStringLiteral("90|15.3|105.3"));
    // The terms row writes payment mode and days to the order header and sets its flag to 1. The
    // order status stays 2, because a follow-up neither closes nor cancels the order.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_PayMode, F_PayDay, F_Status, "
                                        "F_Flags) from T_CPurh where F_PurNo = %1")
                             .arg(SecondOrder)),
              QStringLiteral("P60|45|2|1"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_NeedQty, F_PlanPurQty) from "
                                        "T_PMrph")),
              QStringLiteral("100|80"))
        << "a price change leaves the batch's plan alone";
    // Going into effect sets the flag to 1 and records the signed-in user as approver. This flag
    // is what the refusals below go by.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Flags, F_Approve) from "
                                        "T_CChangeh")),
              QStringLiteral("1|zhang"));
    EXPECT_EQ(box("lblUserName").text(), QStringLiteral("zhang"));
    EXPECT_FALSE(button("cmdFlags").isEnabled());

    click(Command::Update);
    EXPECT_EQ(said(), QStringLiteral("变更单已经生效，不能修改"));
    click(Command::Delete);
    // The leading space belongs to the message text. The comparison is exact, so it must be kept
    // here and in the other tests that expect this message.
    EXPECT_EQ(said(), QStringLiteral(" 变更已经生效，不能删除"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CChangeh")), QStringLiteral("1"));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the notice and its line go under today's next number, the buyer is
// told as by the look at today's highest, and the window shows the notice stored.
TEST_F(ChangeNoticeWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    click(Command::Add);
    // The number is remembered before the other session takes it. The assertion ends the test if
    // the window proposed something else, because the collision set up below would then not
    // happen.
    const qint64 first = firstOfToday();
    ASSERT_EQ(box("lblUpNo").text(), QString::number(first));
    box("txtProviderNo").setText(QStringLiteral("S1"));
    press("cmdAdd1");
    typeLine(1, QStringLiteral("跟进"));
    typeIntoCell(window->grid(), 1, frmCChange::NewPrice, QStringLiteral("3"));
    messages.clear();
    // The other session stores only a header, for supplier S2, under the very number this window
    // has proposed. A different supplier makes it possible to tell afterwards which of the two
    // headers is whose.
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_CChangeh (F_UpNo, F_UpDate, "
                                                  "F_ProviderNo, F_Flags) values (%1, curdate(), "
                                                  "'S2', 0)")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(said(),
              QStringLiteral("系统生成的变更单号已经存在，系统重新生成为%1").arg(first + 1));
    // Both headers must survive: the other session keeps the first number and this window's notice
    // moves to the next one. The check after it shows that the change line moved along, so no line
    // of S1 hangs under the header of S2.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_UpNo, ':', F_ProviderNo order by "
                                        "F_UpNo) from T_CChangeh")),
              QStringLiteral("%1:S2,%2:S1").arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_UpNo, ':', F_NewPrice) from "
                                        "T_CChangei")),
              QStringLiteral("%1:3").arg(first + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(box("lblUpNo").text(), QString::number(first + 1));
}

// Walks one window through the entry checks, cell by cell and then row against row. The state
// carries over from one block to the next, so inserting a step in the middle changes what the
// later ones meet.
TEST_F(ChangeNoticeWindow, EachTypedLineCellIsCheckedWithItsMessage)
{
    open();
    click(Command::Add);
    press("cmdAdd1");
    EXPECT_EQ(said(), QStringLiteral("请输入厂商代号"));
    box("txtProviderNo").setText(QStringLiteral("S1"));
    // The first press adds row 1 now that a supplier is named. The second is refused because row 1
    // is still empty, so the grid has one row when the cases below type into it.
    press("cmdAdd1");
    press("cmdAdd1");
    EXPECT_EQ(said(), QStringLiteral("上一行不能为空，请输入完整"));
    showPage(1);
    // One entry typed into row 1. An empty message means the entry is taken in silence, and left
    // tells whether the cell kept the text or was emptied.
    struct Case {
        int col;
        const char *typed;
        const char *message;
        const char *left; // the cell's text afterwards
    };
    // The first two cases end in the same message for different reasons: order 20261201003 exists
    // but has no approver, and order 99 does not exist. 2026-02-30 has the right shape but names
    // no day. The type case works only while the key cells are empty, which holds because the
    // order numbers typed before it were refused.
    const Case cases[] = {
        {frmCChange::PurNo, "20261201003",
         "没有找到此采购单号 或此采购单号没有经过审核 或是取消、结案状态", ""},
        {frmCChange::PurNo, "99", "没有找到此采购单号 或此采购单号没有经过审核 或是取消、结案状态",
         ""},
        {frmCChange::NewQty, "abc", "输入数据类型不正确", ""},
        {frmCChange::NewQty, "0", "输入数据不能小于或等于0", ""},
        {frmCChange::NewPrice, "-1", "输入数据不能小于或等于0", ""},
        {frmCChange::NewDate, "2026-02-30", "输入日期格式不正确", ""},
        // A date of blanks is no date; a number of blanks is judged trimmed, so it passes.
        {frmCChange::NewDate, "  ", "输入日期格式不正确", ""},
        {frmCChange::NewTax, " ", "", " "},
        {frmCChange::Type, "跟进", "请填写完 采购单号、订单批号、物料编号才可以选择变更类型", ""},
    };
    // A refused entry leaves its cell empty again, so a bad value does not disturb the case after
    // it. The column and the typed text are added to a failure, as the same message appears in
    // several cases.
    for (const Case &c : cases) {
        typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(said(), QString::fromUtf8(c.message)) << c.col << " " << c.typed;
        EXPECT_EQ(window->grid().text(1, c.col), QString::fromUtf8(c.left)) << c.typed;
    }

    // Item M1 is already in this order and batch, so the type for adding is refused and the type
    // cell emptied. The other three cells keep what was typed and are used again below.
    typeLine(1, QStringLiteral("增加"));
    EXPECT_EQ(said(), QStringLiteral("采购单中已经存在相同的记录 变更类型不能为 增加"));
    EXPECT_EQ(window->grid().text(1, frmCChange::Type), QString());
    // M3 is not in the order, so adding is the one type possible. Choosing to close the line
    // brings the message, and the window puts the adding type into the cell itself.
    typeIntoCell(window->grid(), 1, frmCChange::PartNo, QStringLiteral("M3"));
    typeIntoCell(window->grid(), 1, frmCChange::Type, QStringLiteral("结案"));
    EXPECT_EQ(said(), QStringLiteral("变更类型只能是增加状态"));
    EXPECT_EQ(window->grid().text(1, frmCChange::Type), QStringLiteral("增加"));
    typeIntoCell(window->grid(), 1, frmCChange::PartNo, QStringLiteral("P9"));
    EXPECT_EQ(window->grid().text(1, frmCChange::PartNo), QString())
        << "an item that is not bought goes without a message";
    EXPECT_EQ(said(), QString());
    typeIntoCell(window->grid(), 1, frmCChange::PartNo, QStringLiteral("M1"));
    // Choosing a tax code fills the rate beside it from T_Ovtg, so I13 gives 13 without the rate
    // being typed.
    typeIntoCell(window->grid(), 1, frmCChange::NewTaxSort, QStringLiteral("I13"));
    EXPECT_EQ(window->grid().text(1, frmCChange::NewTax), QStringLiteral("13"));

    // A second line of the same order, batch and item.
    press("cmdAdd1");
    typeLine(2, QStringLiteral("跟进"));
    // Only the first message is compared. typeLine goes on to type after the repeated line was
    // refused and its order number emptied, so further messages can follow the one that matters.
    EXPECT_EQ(said().section(u'/', 0, 0),
              QStringLiteral("采购单号+订单批号+物料编号 已经存在，不能重复！"));
    EXPECT_EQ(window->grid().text(2, frmCChange::PurNo), QString());

    // A terms row of the order takes its change lines away; a closed order takes no lines.
    showPage(0);
    press("cmdAdd2");
    // A terms row concerns the whole order, so the change lines naming that order leave the lines
    // grid. Row 1 goes for that reason, and row 2 has lost its order number above, which leaves
    // the grid with no rows.
    typeIntoCell(window->terms(), 1, frmCChange::TermsPurNo, QString::number(FirstOrder));
    EXPECT_EQ(window->grid().maxRows(), 0) << "the one line left was empty";
    // Closing an order leaves no room for new terms, so the new payment mode is locked. The same
    // closed terms row is why the change line typed next is refused.
    typeIntoCell(window->terms(), 1, frmCChange::TermsType, QStringLiteral("结案"));
    EXPECT_TRUE(window->terms().isCellLocked(1, frmCChange::NewPayMode));
    showPage(1);
    press("cmdAdd1");
    typeIntoCell(window->grid(), 1, frmCChange::PurNo, QString::number(FirstOrder));
    EXPECT_EQ(said(),
              QStringLiteral("此采购单是 取消 或结案 状态，不能对此单下所有采购明细进行变更"));
    showPage(0);
    press("cmdAdd2");
    typeIntoCell(window->terms(), 2, frmCChange::TermsPurNo, QString::number(FirstOrder));
    EXPECT_EQ(said(), QStringLiteral("采购单号 已经存在，不能重复！"));
    // With an order accepted in row 2, the days are typed while the new payment mode is still
    // empty. The mode has to be chosen first.
    typeIntoCell(window->terms(), 2, frmCChange::TermsPurNo, QString::number(SecondOrder));
    typeIntoCell(window->terms(), 2, frmCChange::NewPayDay, QStringLiteral("10"));
    EXPECT_EQ(said(), QStringLiteral("请选择付款方式，再对月结天数进行操作"));

    // Emptying the supplier after rows exist must not open a way around the first check: the next
    // entry in a terms row asks for the supplier again, before it looks at the payment mode.
    box("txtProviderNo").setText({});
    typeIntoCell(window->terms(), 2, frmCChange::NewPayDay, QStringLiteral("10"));
    EXPECT_EQ(said(), QStringLiteral("请输入厂商代号"));
}

// A new delivery date typed in the workstation's short form is the day it names: taken as
// typed and stored as that day.
TEST_F(ChangeNoticeWindow, ANewDateTypedInTheWorkstationsShortFormIsTheDayItNames)
{
    // The body runs once for each locale, so it empties the notice tables at its start and closes
    // the window at its end. Otherwise the later passes would read a date stored by an earlier
    // one.
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_CChangeh", "T_CChangei", "T_CChanges"});
        open();
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        press("cmdAdd1");
        typeLine(1, QStringLiteral("跟进"));
        // The 15th cannot be taken for a month, so a reading with day and month exchanged cannot
        // pass unnoticed. The expected text in the cell is the typed one, not a reformatted date.
        const QString typed = workstation.toString(QDate(2027, 1, 15), QLocale::ShortFormat);
        typeIntoCell(window->grid(), 1, frmCChange::NewDate, typed);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(window->grid().text(1, frmCChange::NewDate), typed);
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        // The stored day is compared through date(), which drops a time part, so the result is the
        // same for each locale.
        EXPECT_EQ(scalarText(QStringLiteral("select date(F_NewDate) from T_CChangei")),
                  QStringLiteral("2027-01-15"));
        close();
    });
}

// Goes through the save checks in the order in which they stop the save: supplier, presence of any
// row, order number, and a real change. Each step supplies just what the one before it lacked.
TEST_F(ChangeNoticeWindow, EachSaveCheckStopsTheSaveAndARefusedRowLeavesNothing)
{
    open();
    click(Command::Add);
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("请输入厂商代号"));
    box("txtProviderNo").setText(QStringLiteral("S1"));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("明细中不能都没有记录保存"));
    // No line button was pressed, so the row counted here was added by the refused save itself, to
    // give the buyer something to fill in. That is also why the next save complains of the order
    // number and no longer of missing rows.
    EXPECT_EQ(window->grid().maxRows(), 1);
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("采购单号不能为空，请输入"));
    // The line now names its order, batch, item and type but brings no new quantity, date,
    // currency or price, so there would be nothing to store as a change.
    typeLine(1, QStringLiteral("跟进"));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("数量、交期、币别和单价都没有变更 不可以保存"));

    // Two lines of one order line, as no typing lets them be: the second add is refused.
    typeIntoCell(window->grid(), 1, frmCChange::NewQty, QStringLiteral("20"));
    // Setting the row count and the cell texts directly passes by the checks that typing would
    // trigger. The loop relies on the columns from PurNo to Remark lying next to each other, so a
    // column added between them is copied as well.
    window->grid().setMaxRows(2);
    for (int col = frmCChange::PurNo; col <= frmCChange::Remark; ++col)
        window->grid().setText(2, col, window->grid().text(1, col));
    click(Command::Save);
    // Three counts added up are 0 only if each of them is 0, so one comparison covers header,
    // lines and the number counter.
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from T_CChangeh) + (select "
                                        "count(*) from T_CChangei) + (select count(*) from "
                                        "T_SItemNo)")),
              QStringLiteral("0"))
        << "header, lines and counter are written together or not at all";
    // The window stays in the entry, with what was typed still there to be corrected, instead of
    // falling back to viewing.
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
}

// Covers the ways of changing an order other than a follow-up, within one notice, so that their
// effects on the same order, batch and header are seen together.
TEST_F(ChangeNoticeWindow, ClosingAddingAndCancellingLinesReachTheOrdersAndTheirBatch)
{
    const qint64 number = firstOfToday();
    // Line 1 closes the batch line; line 2 adds 40 of M3 to the batch at 5 dollars; the terms
    // row cancels the second order.
    storeNotice(number,
                "(%1, '1', 20261201001, 2026120001, 'M1', 1, 30, '0', 2, 0, 'RMB', '', 'I17', "
                "'I17', 17, 0, '1899-12-30'), (%1, '2', 20261201001, 2026120001, 'M3', 2, 0, "
                "'40', 0, 5, '', 'USD', '', 'I13', 0, 13, '2027-01-05')",
                "(%1, 20261201002, 3, 'P30', '', 30, 0)");
    // storeNotice leaves the number counter alone, so it is added here to make the stored notice
    // look like one saved by the window.
    execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                           "('T_CChangeh', %1, curdate())")
                .arg(number));
    open();
    EXPECT_EQ(box("lblUpNo").text(), QString::number(number));
    EXPECT_EQ(window->grid().text(2, frmCChange::NewCurrency), QStringLiteral("美元"));
    messages.answerNext(qe::ui::Answer::Ok);
    press("cmdFlags");
    EXPECT_EQ(said(), QStringLiteral("您确实需要生效此变更单吗？"));
    EXPECT_EQ(scalarText(OrderLines),
              QStringLiteral("%1|1|%2|M1|30|2|RMB|1|1|1|70.2 / %1|2|%2|M3|40|5|USD|7|2|1|1582 / "
                             "%3|1|0|M2|5|1|RMB|1|2|0|0 / 20261201003|1|0|M2|5|1|RMB|1|2|0|0")
                  .arg(FirstOrder)
                  .arg(Batch)
                  .arg(SecondOrder));
    // Cancelling by a terms row shows in the status of the order header, which becomes 3, while
    // the order line above keeps its status 2.
    EXPECT_EQ(
        scalarText(
            QStringLiteral("select F_Status from T_CPurh where F_PurNo = %1").arg(SecondOrder)),
        QStringLiteral("3"));
    // Closing the line takes its 30 off both figures of the plan: 100 becomes 70 and 80 becomes
    // 50. The 40 added for M3 do not count towards M1.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_NeedQty, F_PlanPurQty) from "
                                        "T_PMrph")),
              QStringLiteral("70|50"))
        << "the closed 30 leave the plan of M1";
}

// A follow-up line's tax, as it reaches the order line it changes (stored I17 at 17): a new
// tax code brings the new rate beside it; a new rate typed without a code is taken alone; an
// empty code with no new rate keeps the line's own code and rate.
TEST_F(ChangeNoticeWindow, AFollowUpLineTakesTheNewTaxRateItNames)
{
    // The code and rate are those of the notice line, and stored is what the order line should
    // hold afterwards. A rate of 0 means that no new rate was given, so the last case expects I17
    // at 17 again.
    const struct {
        const char *code;
        double rate;
        const char *stored;
    } cases[] = {{"I13", 13, "I13|13"}, {"", 13, "I17|13"}, {"", 0, "I17|17"}};
    qint64 number = firstOfToday();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // The pass before has changed this order line, so its tax is put back first. Without it
        // the last case would find the 13 left by the second one and could not show that the old
        // rate is kept.
        execute(QStringLiteral("update T_CPuri set F_TaxSort = 'I17', F_Tax = 17"));
        for (const char *table : {"T_CChangeh", "T_CChangei"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        // The header and line are written here rather than through storeNotice, because these rows
        // also need the old date and leave the new quantity, price, currency and date out, so that
        // the tax is the one thing that changes.
        execute(QStringLiteral("insert into T_CChangeh (F_UpNo, F_UpDate, F_ProviderNo, "
                               "F_Flags) values (%1, curdate(), 'S1', 0)")
                    .arg(++number));
        execute(QStringLiteral("insert into T_CChangei (F_UpNo, F_No, F_PurNo, F_ProdNo, "
                               "F_PartNo, F_Type, F_OldQty, F_OldDate, F_OldPrice, F_OldCurrID, "
                               "F_OldPriceType, F_NewPriceType, F_OldTax, F_NewTax) values (%1, "
                               "'1', %2, %3, 'M1', 4, 30, '2026-12-20', 2, 'RMB', 'I17', '%4', "
                               "17, %5)")
                    .arg(number)
                    .arg(FirstOrder)
                    .arg(Batch)
                    .arg(QString::fromLatin1(c.code))
                    .arg(c.rate));
        // The window is opened anew in each pass and shows the notice just stored, which the
        // assertion makes sure of before the notice is put into effect.
        open();
        ASSERT_EQ(box("lblUpNo").text(), QString::number(number));
        messages.answerNext(qe::ui::Answer::Ok);
        press("cmdFlags");
        EXPECT_EQ(said(), QStringLiteral("您确实需要生效此变更单吗？"));
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_TaxSort, F_Tax) from "
                                            "T_CPuri where F_PurNo = %1")
                                 .arg(FirstOrder)),
                  QString::fromLatin1(c.stored));
        close();
    }
}

// A month lists its notices newest first, and the window opens on the newest notice of the
// newest month.
TEST_F(ChangeNoticeWindow, AMonthListsItsNoticesNewestFirst)
{
    const qint64 first = firstOfToday();
    // Stored in rising order on purpose, so that a tree that merely kept the order of insertion
    // would show them the wrong way round.
    for (qint64 number : {first, first + 1})
        execute(QStringLiteral("insert into T_CChangeh (F_UpNo, F_UpDate, F_ProviderNo, "
                               "F_Flags) values (%1, curdate(), 'S1', 0)")
                    .arg(number));
    open();
    // Node 1 is the heading over the last twelve months and the month comes under it, so the
    // notices begin at node 3.
    EXPECT_EQ(window->tree().node(3)->text(0), QString::number(first + 1));
    EXPECT_EQ(window->tree().node(4)->text(0), QString::number(first));
    EXPECT_EQ(box("lblUpNo").text(), QString::number(first + 1));
}

// Three separate things keep a notice out of effect: an added line with a missing value, the
// buyer's own Cancel, and the lack of the approve right. The notice stays unapproved throughout,
// which lets one stored notice serve for all three.
TEST_F(ChangeNoticeWindow, PuttingIntoEffectNeedsTheRightAndCompleteAddedLines)
{
    const qint64 number = firstOfToday();
    // The new tax rate, second value from the end, is 0. An added line has no old value to fall
    // back on, so a single missing value is enough to refuse it.
    storeNotice(number, "(%1, '1', 20261201001, 2026120001, 'M3', 2, 0, '40', 0, 5, '', 'USD', "
                        "'', 'I13', 0, 0, '2027-01-05')");
    open();
    // No answer is queued, because the incomplete line is refused before the question is asked.
    press("cmdFlags");
    EXPECT_EQ(said(),
              QStringLiteral("增加变更的单价，数量，币别，交期，单价类别，税率都不能为空，请输入"));
    execute(QStringLiteral("update T_CChangei set F_NewTax = 13"));
    // Starting an entry and leaving it makes the window load the stored notice again, now with the
    // tax rate 13 from the update above.
    click(Command::Add);
    click(Command::Null);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Cancel);
    press("cmdFlags");
    EXPECT_EQ(said(), QStringLiteral("您确实需要生效此变更单吗？"));
    // Answering Cancel must leave the order as it is, so no line for M3 may have appeared.
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPuri where F_ItemNo = 'M3'")),
              QStringLiteral("0"));
    // The right is taken away in the table while the window is open. The window is closed and
    // opened again so that it reads the rights afresh.
    execute(QStringLiteral("update T_SRight set F_ApprovedRight = 0"));
    close();
    open();
    press("cmdFlags");
    EXPECT_EQ(said(), QStringLiteral("您没有核准权限 生效变更单"));
}

// Putting a notice into effect writes its lines and terms rows as stored when it is done, not
// as the window showed them before another workstation changed them.
TEST_F(ChangeNoticeWindow, PuttingIntoEffectWritesTheNoticeAsStoredNow)
{
    const qint64 number = firstOfToday();
    // The line lowers the quantity from 30 to 20 and the terms row sets 45 days. Both values are
    // then changed in the tables while the window still shows these.
    storeNotice(number,
                "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                "'I17', 'I17', 17, 17, '1899-12-30')",
                "(%1, 20261201002, 1, 'P30', 'P60', 30, 45)");
    open();
    showPage(1);
    // Makes sure that the window holds the older quantity before the update, since the test proves
    // nothing if it had already loaded the new one.
    ASSERT_EQ(window->grid().text(1, frmCChange::NewQty), QStringLiteral("20"));
    execute(QStringLiteral("update T_CChangei set F_NewQty = '25'"));
    execute(QStringLiteral("update T_CChanges set F_NewPayDay = 60"));
    messages.answerNext(qe::ui::Answer::Ok);
    press("cmdFlags");
    EXPECT_EQ(said(), QStringLiteral("您确实需要生效此变更单吗？"));
    EXPECT_EQ(
        scalarText(
            QStringLiteral("select F_PurQty from T_CPuri where F_PurNo = %1").arg(FirstOrder)),
        QStringLiteral("25"));
    // The plan falls by 30 - 25 = 5, giving 95 and 75. Had the shown 20 been used, it would be 90
    // and 70.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_NeedQty, F_PlanPurQty) from "
                                        "T_PMrph")),
              QStringLiteral("95|75"))
        << "the plan goes down by the stored change, 30 to 25";
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_PayMode, F_PayDay) from T_CPurh "
                                        "where F_PurNo = %1")
                             .arg(SecondOrder)),
              QStringLiteral("P60|60"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Flags from T_CChangeh")), QStringLiteral("1"));
}

// An added line another workstation left without a new value since the notice was shown keeps
// the notice from going into effect, whether it did so before the question or while it was
// answered.
TEST_F(ChangeNoticeWindow, AnAddedLineLeftIncompleteMeanwhileIsNotPutIntoEffect)
{
    // whileAnswered chooses the moment of the other session's change. In the first case the
    // question is not reached, and in the second it appears and the refusal follows it, so the
    // value has to be checked both before and after the answer.
    const struct {
        const char *name;
        bool whileAnswered;
        const char *said;
    } cases[] = {
        {"before the question", false,
         "增加变更的单价，数量，币别，交期，单价类别，税率都不能为空，请输入"},
        {"while it is answered", true,
         "您确实需要生效此变更单吗？/"
         "增加变更的单价，数量，币别，交期，单价类别，税率都不能为空，请输入"},
    };
    const QString clear = QStringLiteral("update T_CChangei set F_NewTax = 0");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_CChangeh", "T_CChangei", "T_CChanges"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        storeNotice(firstOfToday(), "(%1, '1', 20261201001, 2026120001, 'M3', 2, 0, '40', 0, 5, "
                                    "'', 'USD', '', 'I13', 0, 13, '2027-01-05')");
        open();
        // Throws away whatever opening the window may have said, so that the comparison below
        // holds only what the press brings up.
        said();
        if (c.whileAnswered) {
            qe::test::whileAnotherCommits({clear}, [&] { press("cmdFlags"); });
        } else {
            execute(clear);
            press("cmdFlags");
        }
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        // The first figure counts order lines for M3 and the second is the flag of the notice, so
        // 0|0 says that neither the order nor the notice was touched.
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', (select count(*) from T_CPuri "
                                            "where F_ItemNo = 'M3'), (select ifnull(F_Flags, 0) "
                                            "from T_CChangeh))")),
                  QStringLiteral("0|0"));
        close();
    }
}

// Delete works on what was chosen last: a line after a click in the grid, the whole notice after a
// click in the tree. Both are tried here on the same notice, one after the other.
TEST_F(ChangeNoticeWindow, DeletingANoticeTakesItsRowsAndARowDeleteRenumbersTheRest)
{
    const qint64 number = firstOfToday();
    storeNotice(number,
                "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                "'I17', 'I17', 17, 17, '1899-12-30'), (%1, '2', 20261201001, 2026120001, 'M2', 2, "
                "0, '1', 0, 1, '', 'RMB', '', 'I17', 0, 17, '1899-12-30'), (%1, '3', 20261201001, "
                "2026120001, 'M3', 2, 0, '1', 0, 1, '', 'RMB', '', 'I17', 0, 17, '1899-12-30')",
                "(%1, 20261201002, 2, 'P30', '', 30, 0)");
    execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                           "('T_CChangeh', %1, curdate())")
                .arg(number));
    open();
    showPage(1);
    window->grid().setActiveCell(1, frmCChange::PurNo);
    // The grid counts as the chosen place only through its click signal, so it is sent by hand
    // after the cell is made active. Mind the arguments: cellClicked takes column and row, while
    // setActiveCell and text take row and column.
    Q_EMIT window->grid().cellClicked(frmCChange::PurNo, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("您确实需要删除选中的记录吗？"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat(F_No, F_PartNo) order by "
                                        "F_No) from T_CChangei")),
              QStringLiteral("1M2,2M3"));
    EXPECT_EQ(window->grid().maxRows(), 2);

    // Moves the choice from the grid back to the notice. Without this step Delete would ask about
    // a line again, not about the whole notice.
    window->tree().setFocus();
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(
        said(),
        QStringLiteral("警告! 您确实需要删除变更单号为 %1 的记录吗？本单号下的所有明细也将全部删除")
            .arg(number));
    // Header, lines, terms rows and the counter are added up, so 0 means that each of the four
    // tables is empty.
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from T_CChangeh) + (select "
                                        "count(*) from T_CChangei) + (select count(*) from "
                                        "T_CChanges) + (select count(*) from T_SItemNo)")),
              QStringLiteral("0"))
        << "the day's only notice gives its number back";
    EXPECT_EQ(box("lblUpNo").text(), QString());
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// A row delete takes the row's line only while it is stored as the row shows it: after another
// workstation deleted an earlier line (the later ones moving up a number), or the whole notice,
// nothing is deleted, the buyer is told so, and the window shows what is stored. A terms row
// of a notice deleted meanwhile likewise leaves the window on what is stored.
TEST_F(ChangeNoticeWindow, ARowDeleteLeavesALineThatMovedIntoTheRowsNumber)
{
    const struct {
        const char *name;
        int page; // the grid the row is chosen in: 1 the lines, 0 the terms rows
        // Statements run one after the other as the other workstation. Shorter lists are filled up
        // with null pointers, which the loop skips.
        const char *meanwhile[3];
        // The lines expected afterwards, as number and item run together, and below them the
        // number of rows each grid should show.
        const char *stored;
        int lines, terms;
    } cases[] = {
        {"an earlier line deleted",
         1,
         {"delete from T_CChangei where F_No = '1'",
          "update T_CChangei set F_No = cast(F_No as unsigned) - 1", nullptr},
         "1M2,2M3",
         2,
         1},
        {"the notice deleted",
         1,
         {"delete from T_CChangei", "delete from T_CChanges", "delete from T_CChangeh"},
         "",
         0,
         0},
        {"the notice deleted, a terms row chosen",
         0,
         {"delete from T_CChangei", "delete from T_CChanges", "delete from T_CChangeh"},
         "",
         0,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_CChangeh", "T_CChangei", "T_CChanges"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 number = firstOfToday();
        storeNotice(number,
                    "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                    "'I17', 'I17', 17, 17, '1899-12-30'), (%1, '2', 20261201001, 2026120001, "
                    "'M2', 2, 0, '1', 0, 1, '', 'RMB', '', 'I17', 0, 17, '1899-12-30'), (%1, '3', "
                    "20261201001, 2026120001, 'M3', 2, 0, '1', 0, 1, '', 'RMB', '', 'I17', 0, 17, "
                    "'1899-12-30')",
                    "(%1, 20261201002, 2, 'P30', '', 30, 0)");
        open();
        showPage(c.page);
        // The window must still hold the older state, with M2 in row 2, before the other session's
        // statements run.
        ASSERT_EQ(window->grid().text(2, frmCChange::PartNo), QStringLiteral("M2"));
        for (const char *sql : c.meanwhile)
            if (sql)
                execute(QString::fromUtf8(sql));
        // Row 2 is chosen among the lines: in the first case it shows M2, but number 2 now belongs
        // to M3. A delete by number alone would take M3 away, which the expected text 1M2,2M3
        // rules out. The terms grid has only row 1 to choose.
        qe::widgets::Grid &rows = c.page == 1 ? window->grid() : window->terms();
        const int row = c.page == 1 ? 2 : 1;
        rows.setActiveCell(row, 1);
        Q_EMIT rows.cellClicked(1, row);
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        // The question is still asked and answered, and only then does the delete find that the
        // row has moved or gone.
        EXPECT_EQ(said(), QString::fromUtf8("您确实需要删除选中的记录吗？/"
                                            "该明细已被其他用户删除或移动，本次删除没有完成！"));
        EXPECT_EQ(scalarText(QStringLiteral("select ifnull(group_concat(concat(F_No, F_PartNo) "
                                            "order by F_No), '') from T_CChangei")),
                  QString::fromUtf8(c.stored));
        EXPECT_EQ(window->grid().maxRows(), c.lines) << "the lines as stored";
        EXPECT_EQ(window->terms().maxRows(), c.terms) << "the terms rows as stored";
        if (c.lines == 0) {
            EXPECT_EQ(box("lblUpNo").text(), QString()) << "no notice left to show";
        }
        close();
    }
}

// The waiting goods are of item M2, while the line to be cancelled is for M1. The check therefore
// goes by the order number: goods of any item received for the order stand in the way.
TEST_F(ChangeNoticeWindow, AnOrderWithGoodsAwaitingInspectionIsNotCancelled)
{
    execute(QStringLiteral("insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo) values "
                           "(1, '1', 20261201001, 'M2')"));
    open();
    click(Command::Add);
    box("txtProviderNo").setText(QStringLiteral("S1"));
    press("cmdAdd1");
    typeLine(1, QStringLiteral("取消"));
    // A cancelled line has no new quantity to give, so the cell is locked, and the save does not
    // ask for a change of quantity or price before it reaches the check of the goods.
    EXPECT_TRUE(window->grid().isCellLocked(1, frmCChange::NewQty));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("采购单20261201001已做入库待检，不允许取消！"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CChangeh")), QStringLiteral("0"));
}

// Changes a stored line and a stored terms row and also tries out the delete button for terms
// rows, which treats stored rows and newly added ones differently.
TEST_F(ChangeNoticeWindow, ModifyingRewritesTheStoredRowsAndAddsTheNewOnes)
{
    const qint64 number = firstOfToday();
    storeNotice(number,
                "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                "'I17', 'I17', 17, 17, '2026-12-20')",
                "(%1, 20261201002, 1, 'P30', 'P60', 30, 45)");
    open();
    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SCP")) << "Print as the right allows";
    showPage(1);
    typeIntoCell(window->grid(), 1, frmCChange::NewQty, QStringLiteral("25"));
    showPage(0);
    typeIntoCell(window->terms(), 1, frmCChange::NewPayDay, QStringLiteral("60"));
    press("cmdAdd2");
    // Row 1 came from the tables, so the button leaves it alone. The count of 2 is the stored row
    // plus the empty one just added.
    window->terms().setActiveCell(1, frmCChange::TermsPurNo);
    press("cmdDelete2");
    EXPECT_EQ(window->terms().maxRows(), 2) << "a stored terms row stays";
    // The empty added row stops the save, so it has to be removed before the second save can
    // succeed.
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("采购单号不能为空"));
    window->terms().setActiveCell(2, frmCChange::TermsPurNo);
    press("cmdDelete2");
    EXPECT_EQ(window->terms().maxRows(), 1) << "the row added since goes";
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    // A count of 1 beside the new value shows that the stored row was written over and not stored
    // a second time. The terms row is checked in the same way below.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', count(*), max(F_NewQty)) from "
                                        "T_CChangei")),
              QStringLiteral("1|25"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', count(*), max(F_NewPayDay)) "
                                        "from T_CChanges")),
              QStringLiteral("1|60"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
}

// A terms row for an order takes that order's stored change lines away; the save deletes them
// and writes the rest over their own numbers, numbered again by their rows.
TEST_F(ChangeNoticeWindow, ModifyingStoresExactlyTheLinesTheGridShows)
{
    const qint64 number = firstOfToday();
    storeNotice(number,
                "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                "'I17', 'I17', 17, 17, '2026-12-20'), (%1, '2', 20261201002, 0, 'M2', 4, 5, "
                "'4', 1, 0, 'RMB', 'RMB', 'I17', 'I17', 17, 17, '2026-12-20')");
    // Gives number, order, item and new quantity of the stored lines in number order, so a wrong
    // number shows up as well as a wrong row.
    const auto stored = [] {
        return scalarText(QStringLiteral("select group_concat(concat_ws(':', F_No, F_PurNo, "
                                         "F_PartNo, F_NewQty) order by F_No) from T_CChangei"));
    };
    open();
    click(Command::Update);
    showPage(0);
    press("cmdAdd2");
    typeIntoCell(window->terms(), 1, frmCChange::TermsPurNo, QString::number(FirstOrder));
    typeIntoCell(window->terms(), 1, frmCChange::TermsType, QStringLiteral("结案"));
    // The line of the second order, stored under number 2, is now row 1 of the grid. This is the
    // state that makes the save renumber a line instead of just writing over it.
    ASSERT_EQ(window->grid().maxRows(), 1) << "the order's change line is taken away";
    showPage(1);
    typeIntoCell(window->grid(), 1, frmCChange::NewQty, QStringLiteral("3"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(stored(), QStringLiteral("1:20261201002:M2:3"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PurNo) from T_CChanges")),
              QString::number(FirstOrder));

    // A stored terms row deleted while browsing leaves the next save writing each row over the
    // order it was stored under.
    execute(QStringLiteral("insert into T_CChanges (F_UpNo, F_PurNo, F_Type, F_OldPayMode, "
                           "F_NewPayMode, F_OldPayDay, F_NewPayDay) values (%1, 20261201002, 1, "
                           "'P30', 'P60', 30, 45)")
                .arg(number));
    // Reads the notice again, so that the terms row inserted behind the window's back shows up as
    // the second one.
    window->TreeviewClick();
    showPage(0);
    ASSERT_EQ(window->terms().maxRows(), 2);
    window->terms().setActiveCell(1, frmCChange::TermsPurNo);
    Q_EMIT window->terms().cellClicked(frmCChange::TermsPurNo, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    said();
    click(Command::Update);
    showPage(0);
    // Row 1 is now the second order, which stood in row 2 when the notice was loaded. The 60 days
    // must reach that order, not the place of the deleted row.
    typeIntoCell(window->terms(), 1, frmCChange::NewPayDay, QStringLiteral("60"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws(':', F_PurNo, "
                                        "F_NewPayDay)) from T_CChanges")),
              QStringLiteral("20261201002:60"));
}

TEST_F(ChangeNoticeWindow, CancelAndSaveTakeTheRightsAsTheyStandNow)
{
    const qint64 number = firstOfToday();
    storeNotice(number, "(%1, '1', 20261201001, 2026120001, 'M1', 1, 30, '30', 2, 2, 'RMB', "
                        "'RMB', '', '', 17, 17, '2026-12-20')");
    open();
    // Each step changes the stored rights, then leaves an entry by Cancel or Save: the toolbar
    // and the approve right follow the row as it stands then; a flag other than 1 or 0 leaves
    // the approve right as it was.
    struct Case {
        const char *rights;
        Command leave;
        const char *usable, *flagsSay;
    };
    // The steps build on each other, since an update names only the rights it changes. The delete
    // right withdrawn in the first step is still missing in the second, hence AMP twice. In the
    // second, the approve flag 3 is neither 1 nor 0, so the refusal of the first step stays.
    const std::vector<Case> cases = {
        {"F_ApprovedRight = 0, F_DeleteRight = 0", Command::Null, "AMP",
         "您没有核准权限 生效变更单"},
        {"F_ApprovedRight = 3", Command::Null, "AMP", "您没有核准权限 生效变更单"},
        {"F_ApprovedRight = 1, F_DeleteRight = 1, F_ModifyRight = 0", Command::Save, "ADP",
         "您确实需要生效此变更单吗？"},
    };
    for (const Case &c : cases) {
        execute(QStringLiteral("update T_SRight set %1").arg(QString::fromLatin1(c.rights)));
        // Modify can be entered in the last step although its right is already gone from the
        // table, because the toolbar still follows the rights read before. They are read again
        // when the entry is left.
        click(Command::Update);
        click(c.leave);
        messages.clear();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable)) << c.rights;
        // The question is answered with Cancel so that the notice does not go into effect, as a
        // notice in effect could no longer be modified.
        messages.answerNext(qe::ui::Answer::Cancel);
        press("cmdFlags");
        EXPECT_EQ(said(), QString::fromUtf8(c.flagsSay)) << c.rights;
    }
}

// A delete must also clear up when the header is already gone: the lines and terms rows left
// behind are deleted by the notice number, and the window does not stay on a notice that no longer
// exists.
TEST_F(ChangeNoticeWindow, ANoticeDeletedMeanwhileElsewhereStillLeavesTheWindowAndItsRows)
{
    const qint64 number = firstOfToday();
    storeNotice(number, "(%1, '1', 20261201001, 2026120001, 'M1', 1, 30, '30', 2, 2, 'RMB', "
                        "'RMB', '', '', 17, 17, '2026-12-20')",
                "(%1, 20261201002, 2, 'P30', '', 30, 0)");
    open();
    ASSERT_EQ(box("lblUpNo").text(), QString::number(number));
    // Another workstation took the header away; its rows are still stored.
    execute(QStringLiteral("delete from T_CChangeh"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    said();
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from T_CChangei) + (select "
                                        "count(*) from T_CChanges)")),
              QStringLiteral("0"));
    EXPECT_EQ(box("lblUpNo").text(), QString());
    EXPECT_EQ(window->grid().maxRows(), 0);
    // The single node left is the heading. The month disappears along with its only notice.
    EXPECT_EQ(window->tree().nodeCount(), 1) << "the month tree read again";
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// Another workstation puts the shown notice into effect while this one saves or deletes it:
// the record of a change that has taken place is neither rewritten nor deleted.
// A shown notice takes its closed and cancelled rows' new values as typed: only a change of
// type locks them again.
TEST_F(ChangeNoticeWindow, AShownNoticesClosedRowsTakeNewValuesUntilTheirTypeChanges)
{
    storeNotice(firstOfToday(),
                "(%1, '1', 20261201001, 2026120001, 'M1', 1, 30, '0', 2, 0, 'RMB', '', 'I17', "
                "'I17', 17, 0, '1899-12-30')",
                "(%1, 20261201002, 3, 'P30', '', 30, 0)");
    open();
    click(Command::Update);
    // Both grids go through the same steps. The rows member is a reference to the window's own
    // grid, and newValues lists the cells that a closing type locks.
    const struct {
        const char *name;
        qe::widgets::Grid &rows;
        int page;
        int type;
        QList<int> newValues;
    } grids[] = {
        {"line", window->grid(), 1, frmCChange::Type,
         {frmCChange::NewQty, frmCChange::NewDate, frmCChange::NewPrice, frmCChange::NewTax}},
        {"terms row", window->terms(), 0, frmCChange::TermsType,
         {frmCChange::NewSendMode, frmCChange::NewPayMode, frmCChange::NewPayDay,
          frmCChange::NewVerMode}},
    };
    for (const auto &g : grids) {
        SCOPED_TRACE(g.name);
        // The loaded rows are already closed and cancelled, yet their new values are open, so
        // loading a row does not lock them.
        for (int col : g.newValues)
            EXPECT_FALSE(g.rows.isCellLocked(1, col)) << col;
        showPage(g.page);
        // Two types are chosen because the line is already closed: going through the follow-up
        // first makes the closing type a real change, and that change is what locks the cells.
        for (const char *type : {"跟进", "结案"})
            typeIntoCell(g.rows, 1, g.type, QString::fromUtf8(type));
        for (int col : g.newValues)
            EXPECT_TRUE(g.rows.isCellLocked(1, col)) << col;
    }
    EXPECT_EQ(said(), QString());
}

// A row whose order line (or, for terms, whose order) another row of the notice already
// changes is refused at the save with the entry's own message: nothing is stored, the window
// stays in its mode and the row is the grid's active one.
TEST_F(ChangeNoticeWindow, ARowRepeatingAnotherRowsOrderLineIsToldAndNothingStored)
{
    const qint64 number = firstOfToday();
    // Without lines group_concat gives null and concat_ws leaves it out, so an empty database
    // reads "0" and one notice with a line at price 3 reads "1|3".
    const auto stored = [] {
        return scalarText(QStringLiteral("select concat_ws('|', (select count(*) from "
                                         "T_CChangeh), (select group_concat(F_NewPrice) from "
                                         "T_CChangei))"));
    };
    // before is the stored state expected after the refused save: nothing at all when adding, and
    // the old price 3 without a second line when modifying.
    const struct {
        const char *name;
        bool modifies;
        const char *before;
    } cases[] = {{"adding", false, "0"}, {"modifying", true, "1|3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_CChangeh", "T_CChangei", "T_CChanges"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        if (c.modifies)
            storeNotice(number, "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '0', 2, 3, "
                                "'RMB', 'RMB', 'I17', 'I17', 17, 17, '1899-12-30')");
        open();
        auto &g = window->grid();
        if (c.modifies) {
            click(Command::Update);
        } else {
            click(Command::Add);
            box("txtProviderNo").setText(QStringLiteral("S1"));
            press("cmdAdd1");
            typeLine(1, QStringLiteral("跟进"));
            typeIntoCell(g, 1, frmCChange::NewPrice, QStringLiteral("3"));
        }
        // The second row names another order first, then the first row's order: its type is
        // chosen again, but the item is not checked against the other rows again.
        press("cmdAdd1");
        showPage(1);
        typeIntoCell(g, 2, frmCChange::PurNo, QString::number(SecondOrder));
        typeIntoCell(g, 2, frmCChange::ProdNo, QString::number(Batch));
        typeIntoCell(g, 2, frmCChange::PartNo, QStringLiteral("M1"));
        typeIntoCell(g, 2, frmCChange::PurNo, QString::number(FirstOrder));
        typeIntoCell(g, 2, frmCChange::Type, QStringLiteral("跟进"));
        typeIntoCell(g, 2, frmCChange::NewPrice, QStringLiteral("4"));
        // Drops what typing the second row brought up, because only the message of the save is
        // under test.
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QStringLiteral("采购单号+订单批号+物料编号 已经存在，不能重复！"));
        EXPECT_EQ(stored(), QString::fromLatin1(c.before));
        EXPECT_EQ(window->windowMode(),
                  c.modifies ? frame::WindowMode::Modifying : frame::WindowMode::Adding);
        // The active row leads the buyer to the repeating row, not to the first one that it
        // repeats.
        EXPECT_EQ(g.activeRow(), 2);
        close();
    }
}

// Covers the ways of touching a shown notice while the other workstation's approval comes in
// between: saving, deleting it whole or by row, and putting it into effect a second time.
TEST_F(ChangeNoticeWindow, ANoticePutIntoEffectMeanwhileIsNeitherRewrittenNorDeleted)
{
    const struct {
        const char *name;
        int page;              // the grid the row delete takes its row from
        bool modifies;         // saved after a change, else deleted
        bool wholeNotice;      // the notice chosen in the tree, else a grid row
        const char *said;
        bool effects = false; // put into effect rather than deleted
    } cases[] = {
        {"save", 1, true, false, "变更单已经生效，不能修改"},
        {"whole notice", 1, false, true,
         "警告! 您确实需要删除变更单号为 %1 的记录吗？本单号下的所有明细也将全部删除/"
         " 变更已经生效，不能删除"},
        {"line", 1, false, false, "您确实需要删除选中的记录吗？/ 变更已经生效，不能删除"},
        {"terms row", 0, false, false, "您确实需要删除选中的记录吗？/ 变更已经生效，不能删除"},
        {"put into effect", 1, false, true, "您确实需要生效此变更单吗？/变更单已经生效，不能修改",
         true},
    };
    // Count of headers, the new quantities and count of terms rows. The expected 1|20|1 shows that
    // nothing was deleted and that the typed 25 did not replace the 20.
    const QString stored = QStringLiteral(
        "select concat_ws('|', (select count(*) from T_CChangeh), (select group_concat(F_NewQty) "
        "from T_CChangei), (select count(*) from T_CChanges))");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_CChangeh", "T_CChangei", "T_CChanges"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 number = firstOfToday();
        storeNotice(number,
                    "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                    "'I17', 'I17', 17, 17, '2026-12-20')",
                    "(%1, 20261201002, 1, 'P30', 'P60', 30, 45)");
        open();
        said();
        if (c.modifies) {
            click(Command::Update);
            showPage(1);
            typeIntoCell(window->grid(), 1, frmCChange::NewQty, QStringLiteral("25"));
        } else if (!c.wholeNotice) {
            showPage(c.page);
            qe::widgets::Grid &rows = c.page == 1 ? window->grid() : window->terms();
            rows.setActiveCell(1, 1);
            Q_EMIT rows.cellClicked(1, 1);
        }
        // A save asks no question, so an answer is queued only for deleting and for putting into
        // effect.
        if (!c.modifies)
            messages.answerNext(qe::ui::Answer::Ok);
        // The other session approves the notice as U2 while the action runs. The window had loaded
        // it as not in effect, so only a fresh look at the stored flag can stop the action.
        qe::test::whileAnotherCommits(
            {QStringLiteral("update T_CChangeh set F_Flags = 1, F_Approve = 'U2'")}, [&] {
                if (c.effects)
                    press("cmdFlags");
                else
                    click(c.modifies ? Command::Save : Command::Delete);
            });
        // Only the message about the whole notice holds a %1. replace leaves the other texts as
        // they are, where arg would warn about a missing place marker.
        EXPECT_EQ(said(), QString::fromUtf8(c.said).replace(QStringLiteral("%1"),
                                                            QString::number(number)));
        EXPECT_EQ(scalarText(stored), QStringLiteral("1|20|1"));
        // The line of the order keeps its 30 and flag 0. The other session set only the flag of
        // the notice, so a change here could have come from this window alone.
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_PurQty, F_Flags) from T_CPuri "
                                            "where F_PurNo = %1")
                                 .arg(FirstOrder)),
                  QStringLiteral("30|0"))
            << "the order as it was";
        // After the refusal the window shows the notice as the other user left it, with that
        // user's name and the button disabled.
        if (c.effects) {
            EXPECT_FALSE(button("cmdFlags").isEnabled());
            EXPECT_EQ(box("lblUserName").text(), QStringLiteral("U2"));
        }
        close();
    }
}

// Another workstation saved the notice while this one modifies it: a row is written over the
// stored line of its number only while that line still names the row's order, batch and item;
// otherwise the save writes nothing, the buyer is told so, and the window shows the notice as
// it is stored now.
TEST_F(ChangeNoticeWindow, AModifyWritesNoRowOverALineThatChangedMeanwhile)
{
    // In the second case numbers 1 and 2 both exist again after the other session's changes, just
    // as when the notice was loaded. Looking for the numbers alone would find nothing wrong;
    // order, batch and item have to be compared.
    const struct {
        const char *name;
        const char *meanwhile[3];
    } cases[] = {
        {"the line of row 1 names another item",
         {"update T_CChangei set F_PartNo = 'M3' where F_No = '1'"}},
        {"line 1 deleted, line 2 moved up and another added",
         {"delete from T_CChangei where F_No = '1'",
          "update T_CChangei set F_No = '1' where F_No = '2'",
          "insert into T_CChangei (F_UpNo, F_No, F_PurNo, F_ProdNo, F_PartNo, F_Type, F_OldQty, "
          "F_NewQty) select F_UpNo, '2', 20261201003, 0, 'M2', 4, 5, '4' from T_CChangeh"}},
    };
    const QString lines = QStringLiteral(
        "select group_concat(concat_ws('|', F_No, F_PurNo, F_PartNo, F_NewQty) order by F_No "
        "separator ' / ') from T_CChangei");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_CChangeh", "T_CChangei", "T_CChanges"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        storeNotice(firstOfToday(),
                    "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                    "'I17', 'I17', 17, 17, '2026-12-20'), (%1, '2', 20261201002, 0, 'M2', 4, 5, "
                    "'3', 1, 0, 'RMB', 'RMB', 'I17', 'I17', 17, 17, '2026-12-20')");
        open();
        click(Command::Update);
        showPage(1);
        typeIntoCell(window->grid(), 1, frmCChange::NewQty, QStringLiteral("25"));
        for (const char *sql : c.meanwhile)
            if (sql)
                execute(QString::fromUtf8(sql));
        // Taken after the other session's statements, so the comparison after the save is with
        // that session's rows and not with the ones this window loaded.
        const QString before = scalarText(lines);
        said();
        click(Command::Save);
        EXPECT_EQ(scalarText(lines), before) << "nothing written";
        EXPECT_EQ(said(), QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                            "请按本单现在的内容重新操作！"));
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_NE(window->grid().text(1, frmCChange::NewQty), QStringLiteral("25"))
            << "the notice as stored";
        close();
    }
}

// Another workstation deleted the notice while this one modifies it: none of its rows comes
// back, the buyer is told so, and the window shows the notices as they stand.
TEST_F(ChangeNoticeWindow, AModifyOfANoticeDeletedMeanwhileSaysSoAndWritesNothing)
{
    storeNotice(firstOfToday(),
                "(%1, '1', 20261201001, 2026120001, 'M1', 4, 30, '20', 2, 0, 'RMB', 'RMB', "
                "'I17', 'I17', 17, 17, '2026-12-20')");
    open();
    click(Command::Update);
    showPage(1);
    typeIntoCell(window->grid(), 1, frmCChange::NewQty, QStringLiteral("25"));
    // The whole notice goes while the changed quantity is still unsaved in the window, so a save
    // that simply inserted its rows would bring part of the notice back.
    for (const char *table : {"T_CChangeh", "T_CChangei", "T_CChanges"})
        execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString::fromUtf8("本单已被其他用户删除，本次操作没有完成！"));
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from T_CChangeh) + (select "
                                        "count(*) from T_CChangei)")),
              QStringLiteral("0"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(box("lblUpNo").text(), QString()) << "no notice left to show";
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// The tax codes offered in the grid come from T_Ovtg and are read again whenever a notice is
// shown, so a group added while the window is open can be chosen without opening it again.
TEST_F(ChangeNoticeWindow, ANoticeShownOffersTheInputTaxGroupsAsTheyStandNow)
{
    const qint64 number = firstOfToday();
    storeNotice(number, "(%1, '1', 20261201001, 2026120001, 'M1', 1, 30, '30', 2, 2, 'RMB', "
                        "'RMB', '', '', 17, 17, '2026-12-20')");
    open();
    // Reads the list of the column itself, joined by commas, so both the codes and their order are
    // compared. The fixture stores I17 before I13, and the list has them sorted by code.
    const auto offered = [&] {
        return window->grid().column(frmCChange::NewTaxSort).format.items.join(u',');
    };
    EXPECT_EQ(offered(), QStringLiteral("I13,I17"));
    // One new group is for input and one for output. Only I09 may appear after the click, because
    // O13 has the category O.
    execute(QStringLiteral("insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values "
                           "('I09', '进项', 9, 'I'), ('O13', '销项', 13, 'O')"));
    window->tree().setFocus();
    window->TreeviewClick();
    EXPECT_EQ(offered(), QStringLiteral("I09,I13,I17")) << "an input group added meanwhile";
}

// Add and the two line buttons leave the buyer's cursor and focus where they stood: Add starts
// an empty notice, a line button appends a row below the one being worked on.
TEST_F(ChangeNoticeWindow, AddAndTheLineButtonsLeaveCursorAndFocusWhereTheyStood)
{
    open();
    showPage(1);
    window->grid().setFocus();
    // Clicked without a mouse: the toolbar's own button takes no part in where the focus is.
    window->bar().button(Command::Add)->click();
    EXPECT_EQ(window->focusWidget(), &window->grid())
        << "Add: " << window->focusWidget()->objectName().toStdString();

    box("txtProviderNo").setText(QStringLiteral("S1"));
    press("cmdAdd1");
    typeLine(1, QStringLiteral("跟进"));
    showPage(0);
    press("cmdAdd2");
    // The terms row names the second order on purpose: one for the first order would take away the
    // change line just typed, and the loop below counts on one filled row in each grid.
    typeIntoCell(window->terms(), 1, frmCChange::TermsPurNo, QString::number(SecondOrder));
    struct Case {
        const char *button;
        qe::widgets::Grid &grid;
        int page;
    };
    for (const Case &c : {Case{"cmdAdd1", window->grid(), 1}, Case{"cmdAdd2", window->terms(), 0}}) {
        SCOPED_TRACE(c.button);
        showPage(c.page);
        // The cell and the focus are set to places that a new row would not lead to by itself, so
        // a jump to row 2 or into the grid shows up in the checks below.
        c.grid.setActiveCell(1, 2);
        box("txtProviderNo").setFocus();
        // click triggers the button without a mouse event, so the button does not take the focus
        // itself and only a move made by the window's own code could be seen.
        button(c.button).click();
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(c.grid.maxRows(), 2);
        EXPECT_EQ(c.grid.activeRow(), 1);
        EXPECT_EQ(c.grid.activeCol(), 2);
        EXPECT_EQ(window->focusWidget(), &box("txtProviderNo"));
    }
}

} // namespace
