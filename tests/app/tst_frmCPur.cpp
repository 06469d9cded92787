#include "app/common/frmQueryItem.h"
#include "app/purchasing/FollowUpPrints.h"
#include "app/purchasing/frmCPur.h"
#include "app/purchasing/frmCPurItemNo.h"
#include "app/purchasing/frmCPurPrice.h"
#include "app/purchasing/frmCPurQuery.h"
#include "app/purchasing/frmCPurSouce.h"
#include "app/purchasing/frmQueryBywo.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

using frame::WindowMode;
using purchapp::frmCPur;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using toolbar::Command;

namespace {

const QString Header = QStringLiteral(
    "select concat_ws('|', F_PurNo, F_ProviderNo, F_PayMode, F_Status, F_TotalBefore, F_Tax, "
    "F_Total, F_Tabler) from T_CPurh");
const QString Lines = QStringLiteral(
    "select group_concat(concat_ws('|', F_No, F_PurType, F_ProdNo, F_ItemNo, F_PurQty, F_Price, "
    "F_FcTotal, cast(round(F_LcTotal, 6) as double)) order by F_No separator ' / ') from T_CPuri");
// The quantities purchasing books: batch 700's product and component, requisition 900's line.
const QString Booked = QStringLiteral(
    "select concat_ws('|', (select concat(F_NeedQty, ',', F_PlanPurQty, ',', F_Status) from "
    "T_PMrph where F_ProdNo = 700), (select concat(F_RequestQty, ',', F_Status) from T_PMrpi "
    "where F_ProdNo = 700 and F_ItemNo = 'M1'), (select F_PurQtySum from T_MReqBuyi where "
    "F_ReqNo = 900))");

class PurchaseOrderWindow : public qe::test::DocumentWindowTest<frmCPur> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        shell::WindowRegistry::instance().add(QStringLiteral("frmCPurQuery"),
                                              [] { return new purchapp::frmCPurQuery; });
        shell::WindowRegistry::instance().add(QStringLiteral("frmCPurPrice"),
                                              [] { return new purchapp::frmCPurPrice; });
        shell::WindowRegistry::instance().add(QStringLiteral("frmQueryBywo"),
                                              [] { return new purchapp::frmQueryBywo; });
        shell::WindowRegistry::instance().add(QStringLiteral("frmCPurSouce"),
                                              [] { return new purchapp::frmCPurSouce; });
        shell::WindowRegistry::instance().add(QStringLiteral("frmCPurItemNo"),
                                              [] { return new purchapp::frmCPurItemNo; });
        shell::WindowRegistry::instance().add(QStringLiteral("frmQueryItem"),
                                              [] { return new commonapp::frmQueryItem; });
        qe::test::clearTables({"T_SUser",     "T_SModule",   "T_SRight",  "T_SLog",      "T_CPurh",
                               "T_CPuri",     "T_CProvider", "T_EItem",   "T_SCurrency", "T_Octg",
                               "T_Ovtg",      "T_PMrph",     "T_PMrpi",   "T_MReqBuyi",  "T_POrder",
                               "T_CPriceSet", "T_CPricei",   "T_CPriceh", "T_Ospp",      "T_Itm1"});
        qe::test::signInAsZhang();
        execute(QStringLiteral("update T_SUser set F_UserName = '张三' where F_UserID = 'U1'"));
        qe::test::grantWindow(
            QStringLiteral("Cap007"), QStringLiteral("采购订单"), QStringLiteral("frmCPur"),
            {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
             QStringLiteral("F_DeleteRight"), QStringLiteral("F_QueryRight"),
             QStringLiteral("F_PrintRight"), QStringLiteral("F_AuditRight"),
             QStringLiteral("F_ApprovedRight"), QStringLiteral("F_TabulationRight")});
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
              "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)",
              "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
              "('P30', '月结', 1, 0)",
              "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values ('I17', '进项', "
              "17, 'I')",
              "insert into T_CProvider (F_ProviderNo, F_Name, F_Sort, F_Status, F_CurrencyID, "
              "F_PayMode, F_PayMonth, F_PayDay, F_VatGroupCode) values ('S1', '华南电子', 1, 2, "
              "'RMB', 'P30', 2, 15, 'I17'), ('S9', '停用厂', 1, 1, 'RMB', '', 0, 0, '')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_PurItem) values "
              "('M1', '电阻', 'PCS', 1), ('M2', '旧料', 'PCS', 0)",
              "insert into T_PMrph (F_ProdNo, F_ItemNo, F_NeedQty, F_PlanPurQty, F_Status) "
              "values (700, 'P1', 20, 20, 1)",
              "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, F_Status) values "
              "(700, 'M1', 100, 1)",
              "insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, F_PurQtySum) values "
              "(900, 'M1', 100, 30)"})
            execute(QString::fromUtf8(sql));
    }
    QLineEdit &box(const char *name) const
    {
        return *qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)));
    }
    QAbstractButton &button(const char *name) const
    {
        return *window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    // A new order of supplier S1 with one hand-typed line of item M1 for batch 700, as a
    // buyer types it: the supplier number as the finder writes it, whole.
    void typeOrder(const QString &qty = QStringLiteral("30"))
    {
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::ProdNo, QStringLiteral("700"));
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Item, QStringLiteral("M1"));
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Qty, qty);
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Price, QStringLiteral("2"));
    }
    // A stored order as another session left it: tabulated by U1, one line of M1 for batch
    // 700, its quantity already booked.
    void storeOrder(qint64 number, const QString &signOff = {})
    {
        execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo, "
                               "F_PayMode, F_Status, F_Tabler) values (%1, curdate(), 'S1', "
                               "'P30', 2, 'U1')")
                    .arg(number));
        execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_PurType, F_ProdNo, "
                               "F_ItemNo, F_PurQty, F_CurrencyID, F_DeliverDate) values (%1, "
                               "'1', 3, 700, 'M1', 30, 'RMB', curdate())")
                    .arg(number));
        execute(QStringLiteral("update T_PMrpi set F_RequestQty = 70"));
        if (!signOff.isEmpty())
            execute(QStringLiteral("update T_CPurh set %1 where F_PurNo = %2")
                        .arg(signOff)
                        .arg(number));
    }
    QString said()
    {
        const QStringList texts = messages.texts();
        messages.clear();
        return texts.join(QLatin1Char('/'));
    }
};

TEST_F(PurchaseOrderWindow, ANewOrderIsStoredWholeTabulatedAndBooked)
{
    open();
    typeOrder();
    EXPECT_EQ(window->grid().text(1, frmCPur::Name), QStringLiteral("电阻"));
    EXPECT_EQ(window->grid().text(1, frmCPur::NeedQty), QStringLiteral("100"))
        << "the component's open request";
    EXPECT_EQ(window->fieldText(QStringLiteral("cboPayMode2")), QStringLiteral("2"))
        << "the supplier's own months over the term's";
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    const qint64 first = firstOfToday();
    EXPECT_EQ(scalarText(Header), QStringLiteral("%1|S1|P30|2|60|10.2|70.2|U1").arg(first));
    EXPECT_EQ(scalarText(Lines), QStringLiteral("1|3|700|M1|30|2|60|70.2"));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first));
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtTabler"))->text(),
              QStringLiteral("张三"));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the order, its lines and bookings go under today's next number,
// the buyer is told as by the look at today's highest, and the window shows the number stored.
TEST_F(PurchaseOrderWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    typeOrder();
    const qint64 first = firstOfToday();
    ASSERT_EQ(box("txtPurNo").text(), QString::number(first));
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_CPurh (F_PurNo, F_PurDate, "
                                                  "F_ProviderNo, F_Tabler) values (%1, curdate(), "
                                                  "'S1', 'U2')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    QStringList heard;
    for (const auto &m : messages.messages())
        heard << m.text + u'@' + m.title;
    EXPECT_EQ(heard, QStringList{QStringLiteral("该采购单号已被占用，系统将自动修改，请留意！@"
                                                "采购-采购单")});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PurNo, ':', F_Tabler order by "
                                        "F_PurNo) from T_CPurh")),
              QStringLiteral("%1:U2,%2:U1").arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PurNo) from T_CPuri")),
              QString::number(first + 1));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(box("txtPurNo").text(), QString::number(first + 1));
}

// A supplier that another workstation took out of trade while the order was typed: the order
// is stored, and showing it afterwards judges no supplier.
TEST_F(PurchaseOrderWindow, ASavedOrderIsShownWithItsSupplierEvenWhenNoLongerInTrade)
{
    open();
    typeOrder();
    execute(QStringLiteral("update T_CProvider set F_Status = 3 where F_ProviderNo = 'S1'"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QStringLiteral("S1"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

TEST_F(PurchaseOrderWindow, ASaveThatFailsPartWayLeavesNothing)
{
    // A stray line under the number the order takes: the header is written, the line is
    // refused, and the whole save goes back.
    execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo) values (%1, '1', "
                           "'X')")
                .arg(firstOfToday()));
    open();
    typeOrder();
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|100,1|30"));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

TEST_F(PurchaseOrderWindow, EachLineCheckRefusesTheSaveWithItsMessage)
{
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_Status) values (701, "
                           "'P1', 1), (702, 'P1', 2), (703, 'P9', 0)"));
    struct Case {
        int col;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {frmCPur::ProdNo, "701", "已结案的订单批号不允许采购！"},
        {frmCPur::ProdNo, "702", "已取消的订单批号不允许采购！"},
        {frmCPur::ReqNo, "900", "请购单号和订单批号只允许填写一个！"},
        {frmCPur::ProdNo, "703", "物料编号不一致！"},
        {frmCPur::Qty, "-5", "采购数量不允许为空或小于0，请重新输入！"},
        {frmCPur::Qty, "abc", "采购数量必须是数字，请重新输入！"},
        {frmCPur::Qty, "", "采购数量不允许为空或小于0，请重新输入！"},
        {frmCPur::Qty, "  ", "采购数量必须是数字，请重新输入！"},
        {frmCPur::Price, "x", "单价必须是数字，请重新输入！"},
        {frmCPur::Deliver, "2026-02-30", "交货日期必须是合法的日期，请重新输入！"},
        {frmCPur::Deliver, "", "交货日期不允许为空，请重新输入！"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        typeOrder();
        window->grid().setText(1, c.col, QString::fromUtf8(c.text));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
        click(Command::Null);
    }
}

// The save reads an empty requisition, batch or tax-rate cell as 0; a cell of blanks is no
// empty cell and no number: the type mismatch under the window's caption, nothing stored.
TEST_F(PurchaseOrderWindow, TheSaveTakesAnEmptyNumberCellAsNoughtButNotACellOfBlanks)
{
    struct Case {
        int col;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {frmCPur::ReqNo, "", ""},
        {frmCPur::Tax, "", ""},
        {frmCPur::ReqNo, "  ", "类型不匹配"},
        {frmCPur::ProdNo, " ", "类型不匹配"},
        {frmCPur::Tax, "  ", "类型不匹配"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + "/" + std::to_string(c.col));
        execute(QStringLiteral("delete from T_CPuri"));
        execute(QStringLiteral("delete from T_CPurh"));
        typeOrder();
        window->grid().setText(1, c.col, QString::fromUtf8(c.text));
        messages.clear();
        click(Command::Save);
        const QString message = QString::fromUtf8(c.message);
        ASSERT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (message.isEmpty()) {
            EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPuri")),
                      QStringLiteral("1"));
            continue;
        }
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages().first().title, QStringLiteral("采购-采购单"));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
        click(Command::Null);
    }
}

TEST_F(PurchaseOrderWindow, LinesOfTwoSourcesOrNoLinesAreNotSaved)
{
    open();
    typeOrder();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
    qe::test::typeIntoCell(window->grid(), 2, frmCPur::Item, QStringLiteral("M1"));
    window->grid().setText(2, frmCPur::Source, frmCPur::sourceText(4));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("采购来源必须一致，不同的采购来源请分别下单！"));
    window->grid().setMaxRows(0);
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("该采购单没有明细，不允许保存，请添加明细！"));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
}

// The header is read before the lines: the supplier, then the payment mode, each with its
// message; a number another workstation took today is taken again with a word, and only then
// does an order without lines say so.
TEST_F(PurchaseOrderWindow, TheSaveChecksTheSupplierThenThePaymentModeThenRetakesTheNumber)
{
    open();
    click(Command::Add);
    const QString proposed = box("txtPurNo").text();
    const auto heard = [this] {
        QStringList texts;
        for (const auto &m : messages.messages())
            texts << m.text + u'@' + m.title;
        messages.clear();
        return texts.join(u'/');
    };
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(heard(), QStringLiteral("厂商代号不允许为空，请重新输入！@采购-采购单"));
    // A supplier in trade without payment terms leaves the payment mode empty.
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort, F_Status, "
                           "F_CurrencyID) values ('S2', '无条件', 1, 2, 'RMB')"));
    box("txtProviderNo").setText(QStringLiteral("S2"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(heard(), QStringLiteral("付款方式不允许为空！@Quennick软件"));
    box("txtProviderNo").setText(QStringLiteral("S1"));
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo) values (%1, "
                           "curdate(), 'S1')")
                .arg(proposed.toLongLong() + 4));
    click(Command::Save);
    EXPECT_EQ(heard(), QStringLiteral("该采购单号已被占用，系统将自动修改，请留意！@采购-采购单/"
                                      "该采购单没有明细，不允许保存，请添加明细！@Quennick软件"));
    EXPECT_EQ(box("txtPurNo").text(), QString::number(proposed.toLongLong() + 5));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

// A hand-typed line wants the supplier, a delivery day and a last line with its item and name;
// Delete with no line says to choose one.
TEST_F(PurchaseOrderWindow, AHandTypedLineWantsTheSupplierADeliveryDayAndACompleteLastLine)
{
    open();
    click(Command::Add);
    const auto addLine = [this] {
        messages.clear();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        return said();
    };
    EXPECT_EQ(addLine(), QStringLiteral("请先输入厂商代号！"));
    box("txtProviderNo").setText(QStringLiteral("S1"));
    for (const char *due : {"", "2025-02-30"}) {
        box("txtDueDate").setText(QString::fromLatin1(due));
        EXPECT_EQ(addLine(), QStringLiteral("请先输入交货日期！")) << due;
    }
    EXPECT_EQ(window->grid().maxRows(), 0);
    messages.clear();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdDelItem")), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("请选中一行记录！"));
    box("txtDueDate").setText(QStringLiteral("2030-01-02"));
    EXPECT_EQ(addLine(), QString());
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, frmCPur::Source), QStringLiteral("手工输入"));
    EXPECT_EQ(window->grid().text(1, frmCPur::Deliver), QStringLiteral("2030-01-02"));
    EXPECT_EQ(addLine(), QStringLiteral("料号不能为空"));
    qe::test::typeIntoCell(window->grid(), 1, frmCPur::Item, QStringLiteral("M1"));
    window->grid().setText(1, frmCPur::Name, QStringLiteral(" "));
    EXPECT_EQ(addLine(), QStringLiteral("料号不能为空"));
    window->grid().setText(1, frmCPur::Name, QStringLiteral("电阻"));
    EXPECT_EQ(addLine(), QString());
    EXPECT_EQ(window->grid().maxRows(), 2);
}

TEST_F(PurchaseOrderWindow, AnItemNotBoughtAnyMoreEmptiesTheLine)
{
    open();
    typeOrder();
    qe::test::typeIntoCell(window->grid(), 1, frmCPur::Item, QStringLiteral("M2"));
    EXPECT_EQ(said(), QStringLiteral("该物料已经取消，不能下单"));
    EXPECT_EQ(window->grid().text(1, frmCPur::Item), QString());
    EXPECT_EQ(window->grid().text(1, frmCPur::Qty), QString());
}

// A line typed by hand takes its quantity from the requisition or the batch it names; naming
// both is said, and the item is still looked up and priced.
TEST_F(PurchaseOrderWindow, AHandTypedLineTakesItsQuantityFromItsRequisitionOrBatch)
{
    const struct {
        const char *req;
        const char *batch;
        const char *said;
        const char *need;
        const char *qty;
    } cases[] = {{"900", "", "", "70", "70"},
                 {"", "700", "", "100", "100"},
                 {"900", "700", "订单批号或者请购单号只允许输入其中的一个，请重新输入！", "", "1"},
                 // A requisition of blanks is a requisition named, beside the batch.
                 {"  ", "700", "订单批号或者请购单号只允许输入其中的一个，请重新输入！", "", "1"}};
    open();
    click(Command::Add);
    box("txtProviderNo").setText(QStringLiteral("S1"));
    box("txtDueDate").setText(QDate::currentDate().toString(Qt::ISODate));
    auto &g = window->grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        const int row = g.maxRows();
        g.setText(row, frmCPur::ReqNo, QString::fromUtf8(c.req));
        g.setText(row, frmCPur::ProdNo, QString::fromUtf8(c.batch));
        messages.clear();
        qe::test::typeIntoCell(g, row, frmCPur::Item, QStringLiteral("M1"));
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(g.text(row, frmCPur::NeedQty), QString::fromUtf8(c.need));
        EXPECT_EQ(g.text(row, frmCPur::Qty), QString::fromUtf8(c.qty));
        EXPECT_EQ(g.text(row, frmCPur::Name), QStringLiteral("电阻"));
        EXPECT_EQ(g.text(row, frmCPur::Currency), QStringLiteral("RMB"));
    }
}

TEST_F(PurchaseOrderWindow, LineAmountsAndTotalsFollowTheGrid)
{
    open();
    typeOrder(QStringLiteral("50"));
    qe::test::typeIntoCell(window->grid(), 1, frmCPur::Rate, QStringLiteral("7"));
    qe::test::typeIntoCell(window->grid(), 1, frmCPur::Tax, QStringLiteral("17"));
    qe::test::typeIntoCell(window->grid(), 1, frmCPur::Discount, QStringLiteral("10"));
    EXPECT_EQ(window->grid().text(1, frmCPur::FcTotal), QStringLiteral("90"));
    EXPECT_EQ(window->grid().text(1, frmCPur::LcTotal), QStringLiteral("737.1"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotalBefore")), QStringLiteral("630"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTax")), QStringLiteral("107.1"));
    box("txtgreight").setText(QStringLiteral("20"));
    QTest::keyClicks(&box("txtDisCount"), QStringLiteral("10"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotal")), QStringLiteral("694.1"));
}

// A figure of a line that is no number stops the line's handling with the type-mismatch error
// under the window's caption: the amounts and totals stay as they were.
TEST_F(PurchaseOrderWindow, AFigureThatIsNoNumberStopsTheLineWithTheTypeMismatchError)
{
    struct Case {
        int col;
        const char *text;
        int then; // the cell typed next, whose handling reads the figure; 0: none
    };
    const Case cases[] = {{frmCPur::Qty, "3x", 0},      {frmCPur::Rate, "x7", 0},
                          {frmCPur::Price, "abc", 0},   {frmCPur::Tax, "17%", 0},
                          {frmCPur::Discount, "d", 0},  {frmCPur::ProdNo, "70a", frmCPur::Item},
                          {frmCPur::ReqNo, "9o0", frmCPur::Item}};
    open();
    auto &g = window->grid();
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.text);
        typeOrder();
        if (c.col == frmCPur::ReqNo)
            g.setText(1, frmCPur::ProdNo, {});
        const QString amount = g.text(1, frmCPur::FcTotal);
        const QString before = window->fieldText(QStringLiteral("txtTotalBefore"));
        messages.clear();
        qe::test::typeIntoCell(g, 1, c.col, name);
        if (c.then) {
            g.setText(1, c.then, {});
            qe::test::typeIntoCell(g, 1, c.then, QStringLiteral("M1"));
        }
        ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")}) << c.text;
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical) << c.text;
        EXPECT_EQ(messages.messages().first().title, QStringLiteral("采购-采购单")) << c.text;
        EXPECT_EQ(g.text(1, frmCPur::FcTotal), amount) << c.text;
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTotalBefore")), before) << c.text;
        click(Command::Null);
    }
    // The price button reads the quantity first: no number, no price list.
    typeOrder();
    g.setText(1, frmCPur::Qty, QStringLiteral("many"));
    messages.clear();
    Q_EMIT g.buttonClicked(frmCPur::PriceButton, 1);
    EXPECT_EQ(said(), QStringLiteral("类型不匹配"));
    EXPECT_FALSE(shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurPrice")));
}

// A supplier taken out of trade after it was typed is refused when the box is left: the
// number is emptied and, as emptying it always does, the lines go.
TEST_F(PurchaseOrderWindow, ASupplierOutOfTradeWhenLeftEmptiesTheNumberAndTheLines)
{
    open();
    typeOrder();
    ASSERT_EQ(window->grid().maxRows(), 1);
    execute(QStringLiteral("update T_CProvider set F_Status = 1 where F_ProviderNo = 'S1'"));
    said();
    qe::test::leave(box("txtProviderNo"));
    EXPECT_EQ(said().section(u'/', 0, 0), QStringLiteral("该供应商不在交易状态，请检查"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QString());
    EXPECT_EQ(window->grid().maxRows(), 0);
}

TEST_F(PurchaseOrderWindow, ASupplierNotInTradeIsRefusedOnANewOrder)
{
    open();
    click(Command::Add);
    // Typed a key at a time: "S" names no supplier and is refused at once, and so is the "1"
    // typed into the emptied box.
    said();
    QTest::keyClicks(&box("txtProviderNo"), QStringLiteral("S1"));
    EXPECT_EQ(said(), QStringLiteral("该供应商不在交易状态，请检查/该供应商不在交易状态，请检查"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QString());
    EXPECT_EQ(window->fieldText(QStringLiteral("lblProviderFullName")), QString());
    // Written whole, the number is checked once.
    box("txtProviderNo").setText(QStringLiteral("S1"));
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->fieldText(QStringLiteral("lblProviderFullName")), QStringLiteral("华南电子"));
    box("txtProviderNo").setText(QStringLiteral("S9"));
    EXPECT_EQ(said(), QStringLiteral("该供应商不在交易状态，请检查"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QString());
}

// Without any currency on record the supplier leaves the rate and tax rate new lines take as
// they were, and leaving the box keeps a number that names no purchase supplier.
TEST_F(PurchaseOrderWindow, WithoutCurrenciesTheSupplierKeepsTheTaxRateAndTheLeaveCheckRests)
{
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort, F_Status) "
                           "values ('W1', '外协厂', 2, 2)"));
    const struct {
        bool currencies;
        const char *tax;   // the tax rate a hand-typed line of S1 takes
        const char *left;  // the message on leaving the box with W1
        const char *kept;  // the supplier number then
    } cases[] = {{true, "17", "你输入的厂商错误或者为空，请检查", ""}, {false, "0", "", "W1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.currencies);
        if (!c.currencies)
            qe::test::clearTables({"T_SCurrency"});
        open();
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        box("txtDueDate").setText(QDate::currentDate().toString(Qt::ISODate));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        EXPECT_EQ(window->grid().text(1, frmCPur::Tax), QString::fromUtf8(c.tax));
        box("txtProviderNo").setText(QStringLiteral("W1"));
        messages.clear();
        qe::test::leave(box("txtProviderNo"));
        EXPECT_EQ(said(), QString::fromUtf8(c.left));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QString::fromUtf8(c.kept));
        close();
    }
}

TEST_F(PurchaseOrderWindow, ADeletedOrderGivesItsQuantitiesBack)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(number));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("您确定要删除本条记录吗？"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPuri")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|100,1|30"));
    EXPECT_TRUE(window->tree().findText(QString::number(number)) == nullptr);
}

// Another workstation changes the order while the delete runs: the delete decides on the
// header as it stands under its lock. One tabulated meanwhile is deleted and gives back what
// its tabulation booked; one checked meanwhile is refused and stays with its bookings.
TEST_F(PurchaseOrderWindow, ADeleteDecidesOnTheOrderAsItStandsUnderItsLock)
{
    const struct {
        const char *stored;
        const char *meanwhile;
        const char *said;
        const char *orders;
        const char *booked;
    } cases[] = {
        {"F_Tabler = ''", "update T_CPurh set F_Tabler = 'U2'", "您确定要删除本条记录吗？", "0",
         "20,20,1|100,1|30"},
        {"", "update T_CPurh set F_Checker = 'U2'",
         "您确定要删除本条记录吗？/该采购单已经审核，不允许删除！", "1", "20,20,1|70,1|30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        // The lines stand booked: by the other workstation's tabulation, or by the checked
        // order's own before.
        storeOrder(firstOfToday(), QString::fromUtf8(c.stored));
        open();
        said();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits({QString::fromUtf8(c.meanwhile)},
                                      [&] { click(Command::Delete); });
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")),
                  QString::fromUtf8(c.orders));
        EXPECT_EQ(scalarText(Booked), QString::fromUtf8(c.booked));
        close();
    }
}

TEST_F(PurchaseOrderWindow, ResavingAnOrderBooksItsLinesOnce)
{
    storeOrder(firstOfToday());
    open();
    click(Command::Update);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
}

// A batch's component row of item "m1" and lines of "M1": a re-save books and gives back
// only against the row of the same item letter for letter, so a changed quantity leaves the
// row alone; a tabulation (also the one a save does) and a delete take the row the look-up
// finds.
TEST_F(PurchaseOrderWindow, OnlyAReSaveWantsTheComponentsItemLetterForLetter)
{
    const struct {
        const char *name;
        std::function<void()> act;
        const char *booked;
    } cases[] = {
        {"a new order's tabulation",
         [&] {
             execute(QStringLiteral("update T_PMrpi set F_RequestQty = 100"));
             open();
             typeOrder();
             click(Command::Save);
         },
         "20,20,1|70,1|30"},
        {"a re-save with another quantity",
         [&] {
             storeOrder(firstOfToday());
             open();
             click(Command::Update);
             qe::test::typeIntoCell(window->grid(), 1, frmCPur::Qty, QStringLiteral("50"));
             click(Command::Save);
         },
         "20,20,1|70,1|30"},
        {"a delete",
         [&] {
             storeOrder(firstOfToday());
             open();
             messages.answerNext(qe::ui::Answer::Yes);
             click(Command::Delete);
         },
         "20,20,1|100,1|30"},
        // The save tabulates an order nobody tabulated: its lines take the row as the
        // tabulation does, so that a delete afterwards gives back only what they took.
        {"the save of an untabulated order",
         [&] {
             storeOrder(firstOfToday(), QStringLiteral("F_Tabler = ''"));
             execute(QStringLiteral("update T_PMrpi set F_RequestQty = 100"));
             open();
             click(Command::Update);
             click(Command::Save);
         },
         "20,20,1|70,1|30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        execute(QStringLiteral("update T_PMrpi set F_ItemNo = 'm1', F_RequestQty = 70"));
        c.act();
        said();
        EXPECT_EQ(scalarText(Booked), QString::fromUtf8(c.booked));
        close();
    }
}

// A stored order nobody tabulated (another session left it so) is tabulated by its save and
// its lines booked once, as a new order is.
TEST_F(PurchaseOrderWindow, AStoredOrderWithoutATablerIsTabulatedAndBookedBySaving)
{
    storeOrder(firstOfToday(), QStringLiteral("F_Tabler = ''"));
    execute(QStringLiteral("update T_PMrpi set F_RequestQty = 100"));
    open();
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_Tabler from T_CPurh")), QStringLiteral("U1"));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
}

// Another workstation tabulates the order while this one's click runs: the click decides on
// the header as it stands under its lock, says so, and books nothing a second time.
TEST_F(PurchaseOrderWindow, AnOrderTabulatedMeanwhileIsNotTabulatedAgain)
{
    storeOrder(firstOfToday(), QStringLiteral("F_Tabler = ''"));
    execute(QStringLiteral("update T_PMrpi set F_RequestQty = 100"));
    open();
    said();
    qe::test::whileAnotherCommits(
        {QStringLiteral("update T_CPurh set F_Tabler = 'U2', F_TableTime = now()"),
         QStringLiteral("update T_PMrpi set F_RequestQty = 70")},
        [&] { QTest::mouseClick(&button("cmdtabler"), Qt::LeftButton); });
    EXPECT_EQ(said(), QStringLiteral("已经制表！"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Tabler from T_CPurh")), QStringLiteral("U2"));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
}

TEST_F(PurchaseOrderWindow, SignedOrClosedOrdersRefuseChangesInTheirOrder)
{
    struct Case {
        const char *signOff;
        const char *modify;
        const char *remove;
    };
    const Case cases[] = {
        {"F_Status = 1, F_Approve = 'U1'", "该采购单已经结案，不允许修改！",
         "该采购单已经结案，不允许删除！"},
        {"F_Checker = 'U1', F_Approve = 'U1'", "该采购单已经核准，不允许修改！",
         "该采购单已经核准，不允许删除！"},
        {"F_Checker = 'U1'", "该采购单已经审核，不允许修改！", "该采购单已经审核，不允许删除！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.signOff);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        storeOrder(firstOfToday(), QString::fromUtf8(c.signOff));
        open();
        messages.clear();
        click(Command::Update);
        EXPECT_EQ(said(), QString::fromUtf8(c.modify));
        click(Command::Delete);
        EXPECT_EQ(said(), QString::fromUtf8(c.remove));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("1"));
        close();
    }
}

// The three sign-off boxes show the users' names; a signer that is no user any more leaves
// its box empty.
TEST_F(PurchaseOrderWindow, TheSignOffBoxesStayEmptyForASignerThatIsNoUser)
{
    storeOrder(firstOfToday(), QStringLiteral("F_Checker = 'GONE', F_Approve = 'U1'"));
    open();
    QStringList shown;
    for (const char *name : {"txtTabler", "txtChecker", "txtApprove"})
        shown << window->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    EXPECT_EQ(shown.join(u'|'), QStringLiteral("张三||张三"));
}

TEST_F(PurchaseOrderWindow, CheckAndApprovalFollowTheTabulation)
{
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo, F_Status) "
                           "values (%1, curdate(), 'S1', 2)")
                .arg(firstOfToday()));
    open();
    QTest::mouseClick(&button("cmdChecker"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("尚未制表！"));
    QTest::mouseClick(&button("cmdApprove"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("尚未制表！"));
    QTest::mouseClick(&button("cmdtabler"), Qt::LeftButton);
    QTest::mouseClick(&button("cmdtabler"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("已经制表！"));
    QTest::mouseClick(&button("cmdApprove"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("尚未审核！"));
    QTest::mouseClick(&button("cmdChecker"), Qt::LeftButton);
    messages.answerNext(qe::ui::Answer::Yes);
    QTest::mouseClick(&button("cmdApprove"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("核准后的采购单不允许再修改或删除，您确定要核准吗？"));
    QTest::mouseClick(&button("cmdApprove"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("已经核准,价格已经维护到历史价格，不能反审核！"));
    QTest::mouseClick(&button("cmdChecker"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("已经审核！"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Tabler, F_Checker, F_Approve) "
                                        "from T_CPurh")),
              QStringLiteral("U1|U1|U1"));
}

// Another workstation signs the order off while this one's click runs: the click decides on
// the header as it stands under its lock and neither overwrites nor undoes that sign-off.
TEST_F(PurchaseOrderWindow, ASignOffWrittenMeanwhileIsNeitherOverwrittenNorUndone)
{
    const struct {
        const char *stored;
        const char *meanwhile;
        const char *button;
        const char *said;
        const char *signers;
    } cases[] = {
        {"F_Checker = ''", "update T_CPurh set F_Checker = 'U2'", "cmdChecker", "已经审核！",
         "U2|"},
        {"F_Checker = 'U1'", "update T_CPurh set F_Approve = 'U2'", "cmdChecker",
         "您确定要取消审核吗？/已经审核！", "U1|U2"},
        {"F_Checker = 'U1'", "update T_CPurh set F_Approve = 'U2'", "cmdApprove",
         "核准后的采购单不允许再修改或删除，您确定要核准吗？/"
         "已经核准,价格已经维护到历史价格，不能反审核！",
         "U1|U2"},
        {"F_Checker = 'U1'", "update T_CPurh set F_Checker = ''", "cmdApprove",
         "核准后的采购单不允许再修改或删除，您确定要核准吗？/尚未审核！", "|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        storeOrder(firstOfToday(), QString::fromUtf8(c.stored));
        open();
        said();
        if (QString::fromUtf8(c.said).contains(u'？'))
            messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits({QString::fromUtf8(c.meanwhile)}, [&] {
            QTest::mouseClick(&button(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Checker, F_Approve) from "
                                            "T_CPurh")),
                  QString::fromUtf8(c.signers));
        close();
    }
}

// Another workstation deletes the order while this one's tabulation, check or approval waits
// for its lock: nothing is stamped or booked, and the click says the order is gone.
TEST_F(PurchaseOrderWindow, ASignOffOfAnOrderDeletedMeanwhileSaysSo)
{
    const struct {
        const char *stored;
        const char *button;
        const char *said;
    } cases[] = {
        {"F_Tabler = ''", "cmdtabler", "本单已被其他用户删除，本次操作没有完成！"},
        {"F_Checker = ''", "cmdChecker", "本单已被其他用户删除，本次操作没有完成！"},
        {"F_Checker = 'U1'", "cmdApprove",
         "核准后的采购单不允许再修改或删除，您确定要核准吗？/"
         "本单已被其他用户删除，本次操作没有完成！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        storeOrder(firstOfToday(), QString::fromUtf8(c.stored));
        execute(QStringLiteral("update T_PMrpi set F_RequestQty = 100"));
        const QString booked = scalarText(Booked);
        open();
        said();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits(
            {QStringLiteral("delete from T_CPuri"), QStringLiteral("delete from T_CPurh")},
            [&] { QTest::mouseClick(&button(c.button), Qt::LeftButton); });
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
        EXPECT_EQ(scalarText(Booked), booked);
        close();
    }
}

// Another workstation checks or approves the order while this one saves its modification:
// the save is refused as the modify would have been, and the sign-off and lines stay.
TEST_F(PurchaseOrderWindow, AnOrderSignedOffMeanwhileIsNotSavedOver)
{
    const struct {
        const char *meanwhile;
        const char *said;
        const char *signers;
    } cases[] = {
        {"update T_CPurh set F_Checker = 'U2'", "该采购单已经审核，不允许修改！", "U2|"},
        {"update T_CPurh set F_Checker = 'U2', F_Approve = 'U2'",
         "该采购单已经核准，不允许修改！", "U2|U2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        storeOrder(firstOfToday());
        open();
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Qty, QStringLiteral("40"));
        said();
        qe::test::whileAnotherCommits({QString::fromUtf8(c.meanwhile)},
                                      [&] { click(Command::Save); });
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Checker, F_Approve) from "
                                            "T_CPurh")),
                  QString::fromUtf8(c.signers));
        EXPECT_EQ(scalarText(QStringLiteral("select F_PurQty from T_CPuri")), QStringLiteral("30"));
        EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
        close();
    }
}

// A modify writes its rows over the order's stored lines only while they are the lines it was
// shown with: goods received on a line since, a line changed or stored since by another
// workstation, leave the save writing nothing; the buyer is told so and sees the order as it
// is stored now.
TEST_F(PurchaseOrderWindow, AModifyWritesNothingOverLinesChangedSinceTheyWereShown)
{
    const QString lines = QStringLiteral(
        "select group_concat(concat_ws(':', F_No, F_ItemNo, F_PurQty + 0, "
        "coalesce(F_SendQty, 0) + 0) order by F_No) from T_CPuri");
    const QString linesChanged = QString::fromUtf8(
        "本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！");
    const struct {
        const char *meanwhile, *stored, *booked;
        bool refused;
        int rowsShown;
    } cases[] = {
        {"update T_CPuri set F_SendQty = 12", "1:M1:30:12", "20,20,1|70,1|30", true, 1},
        {"update T_CPuri set F_ItemNo = 'M2'", "1:M2:30:0", "20,20,1|70,1|30", true, 1},
        {"insert into T_CPuri (F_PurNo, F_No, F_PurType, F_ItemNo, F_PurQty, F_CurrencyID, "
         "F_DeliverDate) select F_PurNo, '2', 3, 'M2', 5, 'RMB', curdate() from T_CPurh",
         "1:M1:30:0,2:M2:5:0", "20,20,1|70,1|30", true, 2},
        {"update T_CPurh set F_Comments = '加急'", "1:M1:40:0", "20,20,1|60,1|30", false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        execute(QStringLiteral("delete from T_CPurh"));
        execute(QStringLiteral("delete from T_CPuri"));
        storeOrder(firstOfToday());
        open();
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Qty, QStringLiteral("40"));
        said();
        execute(QString::fromUtf8(c.meanwhile));
        click(Command::Save);
        EXPECT_EQ(said(), c.refused ? linesChanged : QString());
        EXPECT_EQ(scalarText(lines), QString::fromUtf8(c.stored));
        EXPECT_EQ(scalarText(Booked), QString::fromUtf8(c.booked));
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(window->grid().maxRows(), c.rowsShown);
        EXPECT_EQ(window->grid().text(1, frmCPur::Qty),
                  c.refused ? QStringLiteral("30") : QStringLiteral("40"))
            << "the order as stored";
        close();
    }
}

// Another workstation deletes the order while this one saves its modification: nothing is
// written, the buyer is told, and the window leaves modifying to show the tree as it is now.
TEST_F(PurchaseOrderWindow, AnOrderDeletedMeanwhileEndsItsModifyInTheView)
{
    storeOrder(firstOfToday());
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmCPur::Qty, QStringLiteral("40"));
    said();
    qe::test::whileAnotherCommits({QStringLiteral("delete from T_CPurh")},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(said(), QString::fromUtf8("本单已被其他用户删除，本次操作没有完成！"));
    EXPECT_EQ(box("txtPurNo").text(), QString()) << "the order has left the tree";
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_PurQty from T_CPuri")), QStringLiteral("30"));
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|70,1|30"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// A new order whose header the database refuses writes nothing; the window shows the tree's
// order again, and tabulates it when nobody has.
TEST_F(PurchaseOrderWindow, ARefusedNewHeaderShowsTheTreesOrderAndTabulatesIt)
{
    storeOrder(firstOfToday(), QStringLiteral("F_Tabler = ''"));
    open();
    typeOrder();
    box("txtcorderno").setText(QString(120, u'x'));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("你输入的内容超过了允许长度，请检查"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")), QStringLiteral("1"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Tabler <> '' from T_CPurh")), QStringLiteral("1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(box("txtPurNo").text(), QString::number(firstOfToday()));
}

// A new order dated before the tree's twelve months is stored and tabulated, but the tree
// cannot show it: the window shows the tree's newest order instead, and tabulates that one
// when nobody has, as after any save.
TEST_F(PurchaseOrderWindow, ASavedOrderOutsideTheTreeShowsTheTreesOrderAndTabulatesIt)
{
    const qint64 first = firstOfToday();
    storeOrder(first, QStringLiteral("F_Tabler = ''"));
    open();
    typeOrder();
    box("txtPurDate").setText(QDate::currentDate().addYears(-2).toString(Qt::ISODate));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PurNo, ':', F_Tabler order by "
                                        "F_PurNo) from T_CPurh")),
              QStringLiteral("%1:U1,%2:U1").arg(first).arg(first + 1));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(box("txtPurNo").text(), QString::number(first));
}

// The order being modified was deleted meanwhile: the save writes nothing, says so, and shows
// the tree as it is now, without the order.
TEST_F(PurchaseOrderWindow, AModifyOfAnOrderDeletedMeanwhileSaysSo)
{
    storeOrder(firstOfToday());
    open();
    click(Command::Update);
    execute(QStringLiteral("delete from T_CPurh"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(said(), QString::fromUtf8("本单已被其他用户删除，本次操作没有完成！"));
    EXPECT_EQ(box("txtPurNo").text(), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// A new order the tree cannot show, and no other order in the tree: the window ends on the
// empty tree without a word, the order stored and tabulated by its save.
TEST_F(PurchaseOrderWindow, ASavedOrderOutsideAnEmptyTreeEndsWithoutAWord)
{
    open();
    typeOrder();
    box("txtPurDate").setText(QDate::currentDate().addYears(-2).toString(Qt::ISODate));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_Tabler from T_CPurh")), QStringLiteral("U1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(PurchaseOrderWindow, AddProposesTheDaysNextNumber)
{
    const qint64 first = firstOfToday();
    storeOrder(first + 4);
    open();
    click(Command::Add);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first + 5));
    EXPECT_TRUE(window->findChild<QAbstractButton *>(QStringLiteral("optVerMode1"))->isChecked());
}

// The order date is typed like the other header boxes while adding and modifying: a date is
// stored as typed, and a text that is no date stops the save with the type-mismatch error under
// the window's caption, writing nothing and keeping the window in its mode.
TEST_F(PurchaseOrderWindow, ATypedOrderDateIsStoredAndOneThatIsNoDateStopsTheSave)
{
    const struct {
        Command mode;
        const char *typed;
        const char *stored; // nullptr: refused
    } cases[] = {{Command::Add, "2025-03-04", "2025-03-04"},
                 {Command::Add, "2025/3/5", "2025-03-05"},
                 {Command::Add, "三月四日", nullptr},
                 {Command::Add, "", nullptr},
                 {Command::Update, "2025-03-06", "2025-03-06"},
                 {Command::Update, "2025-02-30", nullptr}};
    const QString storedDate = QStringLiteral("select date(F_PurDate) from T_CPurh");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        qe::test::clearTables({"T_CPurh", "T_CPuri"});
        const bool adding = c.mode == Command::Add;
        if (!adding)
            storeOrder(firstOfToday());
        const QString before = scalarText(storedDate);
        open();
        if (adding) {
            typeOrder();
        } else {
            click(Command::Update);
            ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
        }
        ASSERT_FALSE(box("txtPurDate").isReadOnly());
        box("txtPurDate").setText(QString::fromUtf8(c.typed));
        messages.clear();
        click(Command::Save);
        if (c.stored) {
            EXPECT_EQ(said(), QString());
            EXPECT_EQ(scalarText(storedDate), QString::fromLatin1(c.stored));
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        } else {
            ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
            EXPECT_EQ(messages.messages().first().title, QStringLiteral("采购-采购单"));
            EXPECT_EQ(scalarText(storedDate), before);
            EXPECT_NE(window->windowMode(), WindowMode::Viewing);
        }
        close();
    }
}

// The terms' months and days are whole numbers: the number the months' text begins with, and
// the days' box read as a whole number (empty is 0), go to the nearest whole one (a half to the
// even one). One past what the column holds stops the save with the overflow error, and days
// that are no number (blanks included) with the type mismatch, under the window's caption,
// writing nothing.
TEST_F(PurchaseOrderWindow, TheTermsMonthsAndDaysAreStoredAsWholeNumbersOrRefused)
{
    const struct {
        const char *months, *days;
        const char *stored; // nullptr: refused with the refusal
        const char *refusal;
    } cases[] = {{"1.6", "15.5", "2|16", nullptr},       {"2.5", "14.5", "2|14", nullptr},
                 {"3个月", "", "3|0", nullptr},          {"1", " 30 ", "1|30", nullptr},
                 {"1", "1,000", "1|1000", nullptr},      {"40000", "10", nullptr, "溢出"},
                 {"1", "3000000000", nullptr, "溢出"},   {"1", "30天", nullptr, "类型不匹配"},
                 {"1", "  ", nullptr, "类型不匹配"}};
    const QString terms = QStringLiteral("select concat_ws('|', F_PayMonth, F_PayDay) from T_CPurh");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.months) + '|' + c.days);
        qe::test::clearTables({"T_CPurh", "T_CPuri"});
        open();
        typeOrder();
        window->setFieldText(QStringLiteral("cboPayMode2"), QString::fromUtf8(c.months));
        window->setFieldText(QStringLiteral("txtPayDay"), QString::fromUtf8(c.days));
        messages.clear();
        click(Command::Save);
        if (c.stored) {
            EXPECT_EQ(said(), QString());
            EXPECT_EQ(scalarText(terms), QString::fromLatin1(c.stored));
        } else {
            ASSERT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
            EXPECT_EQ(messages.messages().first().title, QStringLiteral("采购-采购单"));
            EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CPurh")),
                      QStringLiteral("0"));
            EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        }
        close();
    }
}

// The order, delivery and posting dates are typed as the workstation writes its short dates:
// a new line takes the delivery day, and the save stores each day the boxes name.
TEST_F(PurchaseOrderWindow, HeaderDatesTypedInTheWorkstationsShortFormAreTheDaysTheyName)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_CPurh", "T_CPuri"});
        open();
        const auto shortText = [&](int day) {
            return workstation.toString(QDate(2025, 3, day), QLocale::ShortFormat);
        };
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        box("txtDueDate").setText(shortText(6));
        messages.clear();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        ASSERT_EQ(said(), QString());
        ASSERT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->grid().text(1, frmCPur::Deliver), QStringLiteral("2025-03-06"));
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::ProdNo, QStringLiteral("700"));
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Item, QStringLiteral("M1"));
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Qty, QStringLiteral("30"));
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Price, QStringLiteral("2"));
        box("txtPurDate").setText(shortText(4));
        box("txtDueDate").setText(shortText(6));
        box("txtTaxDate").setText(shortText(8));
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', date(F_PurDate), "
                                            "date(F_DueDate), date(F_TaxDate)) from T_CPurh")),
                  QStringLiteral("2025-03-04|2025-03-06|2025-03-08"));
        close();
    });
}

// The delivery date box shows its day in the workstation's short form whoever writes it: a
// shown order, the calendar, the hand-typed line's button and the requirement source; the
// lines take the day as yyyy-MM-dd.
TEST_F(PurchaseOrderWindow, TheDeliveryDateBoxShowsItsDayInTheWorkstationsShortForm)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const auto shortText = [&](const QDate &day) {
            return workstation.toString(day, QLocale::ShortFormat);
        };
        qe::test::clearTables({"T_CPurh", "T_CPuri", "T_POrder"});
        storeOrder(firstOfToday());
        execute(QStringLiteral("update T_CPurh set F_DueDate = '2025-03-04'"));
        // Batch 700 is open, so the requirement source lists its component.
        execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_Status) values (700, 0)"));
        open();
        EXPECT_EQ(box("txtDueDate").text(), shortText(QDate(2025, 3, 4))) << "a shown order";
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        const auto pickRequirement = [&] {
            auto *needs = qobject_cast<commonapp::frmQueryItem *>(
                shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryItem")));
            ASSERT_TRUE(needs);
            needs->cmdQuery_Click();
            for (int row = 1; row <= needs->list().maxRows(); ++row)
                if (needs->list().text(row, 3) == u"M1")
                    needs->list().setText(row, 1, QStringLiteral("√"));
            needs->cmdOK_Click();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const struct {
            const char *writer;
            QDate day;
            std::function<void()> write;
        } writers[] = {
            {"cmdDate1", QDate(2025, 3, 5),
             [&] {
                 window->findChild<QAction *>(QStringLiteral("cmdDate1"))->trigger();
                 Q_EMIT window->findChild<QCalendarWidget *>(QStringLiteral("mtvDate1"))
                     ->clicked(QDate(2025, 3, 5));
             }},
            {"cmdQueryItem", QDate(2025, 3, 6),
             [&] {
                 box("txtDueDate").setText(QStringLiteral("2025-03-06"));
                 QTest::mouseClick(&button("cmdQueryItem"), Qt::LeftButton);
                 pickRequirement();
             }},
            {"cmdadditem", QDate(2025, 3, 7),
             [&] {
                 box("txtDueDate").setText(QStringLiteral("2025-3-7"));
                 QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")),
                                   Qt::LeftButton);
             }},
        };
        for (const auto &w : writers) {
            w.write();
            EXPECT_EQ(box("txtDueDate").text(), shortText(w.day)) << w.writer;
        }
        EXPECT_EQ(said(), QString());
        const qe::widgets::Grid &g = window->grid();
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, frmCPur::Source), QStringLiteral("查询物料需求"));
        EXPECT_EQ(g.text(1, frmCPur::Deliver), QStringLiteral("2025-03-06"));
        EXPECT_EQ(g.text(2, frmCPur::Deliver), QStringLiteral("2025-03-07"));
        click(Command::Null);
        said();
        close();
    });
}

// A delivery day the box was given keeps its century while the box shows it, also where the
// workstation's short form writes two-digit years: a shown order's, the calendar's and a typed
// one rewritten by the hand-typed line's button.
TEST_F(PurchaseOrderWindow, ADeliveryDayTheBoxWasGivenKeepsItsCentury)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &) {
        qe::test::clearTables({"T_CPurh", "T_CPuri"});
        storeOrder(firstOfToday());
        execute(QStringLiteral("update T_CPurh set F_DueDate = '2035-03-04'"));
        open();
        const auto addLine = [&] {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
            return window->grid().text(window->grid().maxRows(), frmCPur::Deliver);
        };
        click(Command::Update);
        EXPECT_EQ(addLine(), QStringLiteral("2035-03-04")) << "a shown order";
        click(Command::Null);
        said();
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        window->findChild<QAction *>(QStringLiteral("cmdDate1"))->trigger();
        Q_EMIT window->findChild<QCalendarWidget *>(QStringLiteral("mtvDate1"))
            ->clicked(QDate(2037, 1, 2));
        EXPECT_EQ(addLine(), QStringLiteral("2037-01-02")) << "the calendar";
        window->grid().setMaxRows(0);
        box("txtDueDate").setText(QStringLiteral("2036-05-07"));
        EXPECT_EQ(addLine(), QStringLiteral("2036-05-07"));
        window->grid().setMaxRows(0);
        EXPECT_EQ(addLine(), QStringLiteral("2036-05-07")) << "typed, then rewritten";
        EXPECT_EQ(said(), QString());
        click(Command::Null);
        said();
        close();
    });
}

// The requirement source dates its lines with the day the box stands for, also after the
// source rewrote the box in a short form with a two-digit year.
TEST_F(PurchaseOrderWindow, RequirementLinesTakeTheCenturyOfTheDeliveryDay)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &) {
        qe::test::clearTables({"T_CPurh", "T_CPuri", "T_POrder"});
        // Batch 700 is open, so the requirement source lists its component.
        execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_Status) values (700, 0)"));
        open();
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        box("txtDueDate").setText(QStringLiteral("2036-05-07"));
        QTest::mouseClick(&button("cmdQueryItem"), Qt::LeftButton);
        auto *needs = qobject_cast<commonapp::frmQueryItem *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryItem")));
        ASSERT_TRUE(needs);
        needs->cmdQuery_Click();
        for (int row = 1; row <= needs->list().maxRows(); ++row)
            if (needs->list().text(row, 3) == u"M1")
                needs->list().setText(row, 1, QStringLiteral("√"));
        needs->cmdOK_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(said(), QString());
        ASSERT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->grid().text(1, frmCPur::Deliver), QStringLiteral("2036-05-07"));
        click(Command::Null);
        said();
        close();
    });
}

// A line's delivery date typed in the workstation's short form is the day it names.
TEST_F(PurchaseOrderWindow, ALinesDeliveryDateTypedInTheWorkstationsShortFormIsTheDayItNames)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_CPurh", "T_CPuri"});
        open();
        typeOrder();
        const QDate due = QDate::currentDate().addDays(12);
        window->grid().setText(1, frmCPur::Deliver,
                               workstation.toString(due, QLocale::ShortFormat));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral("select date(F_DeliverDate) from T_CPuri")),
                  due.toString(Qt::ISODate));
        close();
    });
}

// The tree lists the orders of the last twelve months by month, highest number first, and the
// window opens on node 3, the newest month's highest order; the first day of the month eleven
// months back is no longer listed.
TEST_F(PurchaseOrderWindow, TheTreeListsTheMonthsNewestFirstAndOpensOnTheHighestOrder)
{
    const qint64 first = firstOfToday();
    storeOrder(first);
    storeOrder(first + 1);
    for (const char *day : {"curdate() - interval 1 month",
                            "date_format(curdate() - interval 11 month, '%Y-%m-01')"})
        execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo, F_Status) "
                               "select date_format(d, '%Y%m%d') * 1000 + 1, d, 'S1', 2 from "
                               "(select date(%1) d) t")
                    .arg(QLatin1StringView(day)));
    const QString lastMonth = scalarText(QStringLiteral(
        "select date_format(curdate() - interval 1 month, '%Y%m%d001')"));
    open();
    auto &t = window->tree();
    QTreeWidgetItem *root = t.node(1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("最近12个月的采购单"));
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2);
    const QString month = QString::number(first);
    EXPECT_EQ(root->child(0)->text(0),
              month.left(4) + QStringLiteral("年") + month.mid(4, 2) + QStringLiteral("月采购单"));
    ASSERT_EQ(root->child(0)->childCount(), 2);
    EXPECT_EQ(root->child(0)->child(0)->text(0), QString::number(first + 1));
    EXPECT_EQ(root->child(0)->child(1)->text(0), QString::number(first));
    ASSERT_EQ(root->child(1)->childCount(), 1);
    EXPECT_EQ(root->child(1)->child(0)->text(0), lastMonth);
    EXPECT_EQ(t.currentItem(), t.node(3));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first + 1));
}

TEST_F(PurchaseOrderWindow, TheFinderBringsTheChosenOrderIntoTheWindow)
{
    const qint64 first = firstOfToday();
    storeOrder(first);
    storeOrder(first + 1, QStringLiteral("F_Approve = 'U1'"));
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first + 1));
    click(Command::Query);
    auto *finder = qobject_cast<purchapp::frmCPurQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurQuery")));
    ASSERT_TRUE(finder);
    const auto check = [&](const char *name, bool on) {
        finder->findChild<QAbstractButton *>(QString::fromLatin1(name))->setChecked(on);
    };
    check("chkAppNo", false);
    check("chkAppYes", false);
    finder->QueryOrders();
    EXPECT_EQ(said(), QStringLiteral("采购单状态至少要选中其中一个！"));
    check("chkAppNo", true);
    finder->QueryOrders();
    ASSERT_EQ(finder->list().maxRows(), 1) << "only the order not yet approved";
    EXPECT_EQ(finder->list().text(1, 1), QString::number(first));
    EXPECT_EQ(finder->list().text(1, 4), QStringLiteral("华南电子"));
    EXPECT_EQ(finder->list().text(1, 7), QStringLiteral("电阻"));
    finder->list().setActiveCell(1, 1);
    QTest::mouseClick(finder->findChild<QAbstractButton *>(QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first));
}

// The first order line found is the finder's active row until the user clicks another: 确定
// right after the query brings that order in.
TEST_F(PurchaseOrderWindow, TheFindersConfirmWithoutAClickTakesTheFirstLineFound)
{
    const qint64 first = firstOfToday();
    storeOrder(first);
    storeOrder(first + 1);
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first + 1));
    click(Command::Query);
    auto *finder = qobject_cast<purchapp::frmCPurQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurQuery")));
    ASSERT_TRUE(finder);
    finder->findChild<QLineEdit *>(QStringLiteral("txtPurNo"))->setText(QString::number(first));
    QTest::mouseClick(finder->findChild<QAbstractButton *>(QStringLiteral("cmdQuery")),
                      Qt::LeftButton);
    ASSERT_EQ(finder->list().maxRows(), 1);
    QTest::mouseClick(finder->findChild<QAbstractButton *>(QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtPurNo")), QString::number(first));
}

TEST_F(PurchaseOrderWindow, ALinesDefaultPriceComesFromTheFirstSourceThatHasOne)
{
    // The supplier's price list, two quotations of M1 (the other supplier's newer and
    // cheaper), and the price-source switch each case sets.
    for (const char *sql :
         {"update T_CProvider set F_PriceList = 'PL1' where F_ProviderNo = 'S1'",
          "insert into T_CPriceh (F_PriceNo, F_ProviderNo) values (1, 'S1'), (2, 'S2')",
          "insert into T_CPricei (F_PriceNo, F_ItemNo, F_CurrencyID, F_Price, F_TaxSort, F_Tax) "
          "values (1, 'M1', 'RMB', 5, 'I17', 17), (2, 'M1', 'USD', 1.5, '', 0)"})
        execute(QString::fromUtf8(sql));
    struct Case {
        const char *setUp;
        const char *priceCurrencyRate;
    };
    const Case cases[] = {
        {"insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode, F_Price, F_Currencys) "
         "values ('S1', 'S', 'M1', 3, 'USD')",
         "3|USD|7"},
        {"delete from T_Ospp", "5|RMB|1"},
        {"insert into T_itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) values ('M1', "
         "'PL1', 4, 'RMB')",
         "4|RMB|1"},
        {"delete from T_itm1", "5|RMB|1"},
        {"insert into T_CPriceSet (F_PriceSet) values (1)", "1.5|USD|7"},
        {"update T_CPriceSet set F_PriceSet = 3", "1.5|USD|7"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setUp);
        execute(QString::fromUtf8(c.setUp));
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("S1"));
        box("txtDueDate").setText(QDate::currentDate().toString(Qt::ISODate));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, frmCPur::Item, QStringLiteral("M1"));
        const qe::widgets::Grid &g = window->grid();
        EXPECT_EQ(g.text(1, frmCPur::Price) + u'|' + g.text(1, frmCPur::Currency) + u'|' +
                      g.text(1, frmCPur::Rate),
                  QString::fromUtf8(c.priceCurrencyRate));
        click(Command::Null);
    }
    // Pricing a line, as a picker does for each line it adds, leaves the buyer's cursor
    // where it stood: the line the next 删除明细 or copy takes.
    typeOrder();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
    window->grid().setActiveCell(1, frmCPur::Item);
    window->GetPrice(2);
    EXPECT_EQ(window->grid().activeRow(), 1);
}

TEST_F(PurchaseOrderWindow, LineSourcesAskForTheHeaderFieldsTheyNeed)
{
    open();
    typeOrder();
    box("txtDueDate").setText(QStringLiteral("2026-02-30"));
    messages.clear();
    QTest::mouseClick(&button("cmdQueryItem"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("请输入正确的交货日期"));
    EXPECT_EQ(window->grid().maxRows(), 1);
    QTest::mouseClick(&button("cmdQueryMo"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("请输入交货日期"));
    EXPECT_EQ(window->grid().maxRows(), 0) << "the grid is emptied before the checks";
    box("txtProviderNo").clear();
    messages.clear();
    QTest::mouseClick(&button("cmdQueryMReqBuy"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("请先输入厂商代号！"));
}

TEST_F(PurchaseOrderWindow, RequisitionLinesBecomeOrderLinesOnceAndAreBookedBySaving)
{
    open();
    click(Command::Add);
    box("txtProviderNo").setText(QStringLiteral("S1"));
    box("txtDueDate").setText(QDate::currentDate().toString(Qt::ISODate));
    for (int pick = 0; pick < 2; ++pick) {
        QTest::mouseClick(&button("cmdQueryMReqBuy"), Qt::LeftButton);
        auto *picker = qobject_cast<purchapp::frmCPurSouce *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurSouce")));
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->list().maxRows(), 1);
        EXPECT_EQ(picker->list().text(1, 7), QStringLiteral("70")) << "100 asked, 30 ordered";
        picker->list().setText(1, 1, QStringLiteral("√"));
        picker->cmdOK_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1) << "a line the order holds is not added again";
    EXPECT_EQ(g.text(1, frmCPur::Source), QStringLiteral("非批号请购单"));
    EXPECT_EQ(g.text(1, frmCPur::Qty), QStringLiteral("70"));
    EXPECT_EQ(g.text(1, frmCPur::Name), QStringLiteral("电阻"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(Booked), QStringLiteral("20,20,1|100,1|100"));
}

// The order being entered stands aside while a picker that adds lines to it is open, so no
// other order can be shown or the entry ended meanwhile; it comes back in front as the picker
// closes, whether lines were taken or not.
TEST_F(PurchaseOrderWindow, TheOrderStandsAsideWhileItsLinePickersAreOpen)
{
    open();
    click(Command::Add);
    box("txtProviderNo").setText(QStringLiteral("S1"));
    box("txtDueDate").setText(QDate::currentDate().toString(Qt::ISODate));
    for (const auto &[buttonName, pickerName] :
         {std::pair{"cmdQueryItem", "frmQueryItem"}, {"cmdQueryMReqBuy", "frmCPurSouce"}}) {
        QTest::mouseClick(&button(buttonName), Qt::LeftButton);
        QPointer<QWidget> picker =
            shell::WindowRegistry::instance().openWindow(QString::fromLatin1(pickerName));
        ASSERT_TRUE(picker) << pickerName;
        EXPECT_TRUE(picker->isVisible()) << pickerName;
        EXPECT_EQ(picker->windowModality(), Qt::NonModal) << pickerName;
        EXPECT_FALSE(window->isVisible()) << pickerName;
        picker->close();
        EXPECT_TRUE(window->isVisible()) << pickerName;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(said(), QString());
}

TEST_F(PurchaseOrderWindow, ThePriceHistoryOffersPricesThatFitTheQuantityAndHaveNotExpired)
{
    qe::test::clearTables({"T_CItemPrice"});
    execute(QStringLiteral(
        "insert into T_CItemPrice (F_ItemNo, F_ProviderNo, F_PriceNo, F_CurrencyID, F_Price, "
        "F_EndDate, F_Account1, F_Account2) values "
        "('M1', 'S1', 1, 'RMB', 1.1, '1899-12-30', 0, 0), "
        "('M1', 'S2', 2, 'RMB', 2.2, curdate(), 100, 500), "
        "('M1', 'S1', 3, 'RMB', 3.3, curdate() - interval 1 day, 0, 0), "
        "('M1', 'S1', 4, 'RMB', 4.4, '1899-12-30', 300, 1000)"));
    execute(QStringLiteral("insert into T_CPricei (F_PriceNo, F_ItemNo, F_Price, F_TaxSort, "
                           "F_Tax) values (2, 'M1', 2.2, 'I17', 17)"));
    open();
    typeOrder(QStringLiteral("250"));
    // The line's price button: the price list opens for the order that asked, on its line.
    Q_EMIT window->grid().buttonClicked(frmCPur::PriceButton, 1);
    auto *prices = qobject_cast<purchapp::frmCPurPrice *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurPrice")));
    ASSERT_TRUE(prices);
    EXPECT_TRUE(prices->isVisible());
    QStringList listed;
    for (int row = 1; row <= prices->list().maxRows(); ++row)
        listed << prices->list().text(row, 7);
    listed.sort();
    EXPECT_EQ(listed.join(u','), QStringLiteral("1.1,2.2"));
    for (int row = 1; row <= prices->list().maxRows(); ++row)
        prices->list().setText(row, 1, QStringLiteral("√"));
    messages.clear();
    prices->cmdOK_Click();
    EXPECT_EQ(said(), QStringLiteral("只允许选择一条记录，请重新选择！"));
    for (int row = 1; row <= prices->list().maxRows(); ++row)
        if (prices->list().text(row, 7) != QStringLiteral("2.2"))
            prices->list().setText(row, 1, {});
    prices->cmdOK_Click();
    EXPECT_EQ(window->grid().text(1, frmCPur::Price), QStringLiteral("2.2"));
    EXPECT_EQ(window->grid().text(1, frmCPur::TaxSort), QStringLiteral("I17"));
    EXPECT_EQ(window->grid().text(1, frmCPur::FcTotal), QStringLiteral("550"));
}

// A price taken into a line whose figures the line handling cannot read shows that error in
// the order's own box, and the picker closes all the same.
TEST_F(PurchaseOrderWindow, APriceTakenIntoALineItCannotReadStillClosesThePicker)
{
    qe::test::clearTables({"T_CItemPrice"});
    execute(QStringLiteral(
        "insert into T_CItemPrice (F_ItemNo, F_ProviderNo, F_PriceNo, F_CurrencyID, F_Price, "
        "F_EndDate, F_Account1, F_Account2) values "
        "('M1', 'S1', 1, 'RMB', 1.1, '1899-12-30', 0, 0)"));
    open();
    typeOrder(QStringLiteral("250"));
    window->grid().setText(1, frmCPur::Discount, QStringLiteral("abc"));
    Q_EMIT window->grid().buttonClicked(frmCPur::PriceButton, 1);
    auto *prices = qobject_cast<purchapp::frmCPurPrice *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurPrice")));
    ASSERT_TRUE(prices);
    ASSERT_EQ(prices->list().maxRows(), 1);
    prices->list().setText(1, 1, QStringLiteral("√"));
    messages.clear();
    prices->cmdOK_Click();
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("类型不匹配"));
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("采购-采购单"));
    EXPECT_FALSE(prices->isVisible()) << "the picker has closed";
    EXPECT_EQ(window->grid().text(1, frmCPur::Price), QStringLiteral("1.1"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The line's quantity is read as a number conversion reads it, so "1,000" asks for the prices
// of a thousand, as the line's own checks take it; a quantity of blanks is no number and stops
// the list under the picker's caption.
TEST_F(PurchaseOrderWindow, ThePriceHistoryReadsTheQuantityAsTheLineTakesIt)
{
    qe::test::clearTables({"T_CItemPrice"});
    execute(QStringLiteral(
        "insert into T_CItemPrice (F_ItemNo, F_ProviderNo, F_PriceNo, F_CurrencyID, F_Price, "
        "F_EndDate, F_Account1, F_Account2) values "
        "('M1', 'S1', 1, 'RMB', 1.1, '1899-12-30', 0, 0), "
        "('M1', 'S1', 4, 'RMB', 4.4, '1899-12-30', 300, 1000)"));
    open();
    const struct {
        QString qty, listed, said;
    } cases[] = {{QStringLiteral("1000"), QStringLiteral("1.1,4.4"), {}},
                 {QStringLiteral("1,000"), QStringLiteral("1.1,4.4"), {}},
                 {QStringLiteral("  "), {}, QStringLiteral("类型不匹配")}};
    for (const auto &c : cases) {
        typeOrder(c.qty);
        messages.clear();
        Q_EMIT window->grid().buttonClicked(frmCPur::PriceButton, 1);
        auto *prices = qobject_cast<purchapp::frmCPurPrice *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurPrice")));
        ASSERT_TRUE(prices) << qPrintable(c.qty);
        QStringList listed;
        for (int row = 1; row <= prices->list().maxRows(); ++row)
            listed << prices->list().text(row, 7);
        listed.sort();
        EXPECT_EQ(listed.join(u','), c.listed) << qPrintable(c.qty);
        const QStringList texts = messages.texts();
        EXPECT_EQ(texts.isEmpty() ? QString() : texts.last(), c.said) << qPrintable(c.qty);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(messages.messages().last().icon, qe::ui::Icon::Critical);
            EXPECT_EQ(messages.messages().last().title, QStringLiteral("采购-采购单-单价设定"));
        }
        messages.clear();
        prices->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(Command::Null);
    }
}

TEST_F(PurchaseOrderWindow, AProductionOrdersUncoveredNeedsReplaceTheLines)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani"});
    for (const char *sql :
         {"insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_CustNo, F_PrdType) values (5001, 700, "
          "'C1', 0), (5002, 700, 'C1', 3)",
          "insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values (5001, 'M1', 100), "
          "(5001, 'M2', 50), (5002, 'M1', 9)",
          "insert into T_POrder (F_ProdNo, F_ItemNo, F_Status) values (700, 'P1', 0)",
          "insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Status) values "
          "(99, '1', 700, 'M2', 50, 3), (99, '2', 700, 'M1', 40, 2)"})
        execute(QString::fromUtf8(sql));
    open();
    typeOrder();
    QTest::mouseClick(&button("cmdQueryMo"), Qt::LeftButton);
    EXPECT_EQ(window->grid().maxRows(), 0);
    auto *picker = qobject_cast<purchapp::frmQueryBywo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryBywo")));
    ASSERT_TRUE(picker);
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 1) << "M2 is covered, the dismantling notice left out";
    EXPECT_EQ(picker->list().text(1, 10), QStringLiteral("40"));
    messages.clear();
    picker->cmdConfirm_Click();
    EXPECT_EQ(said(), QStringLiteral("你没有选择记录进行填充"));
    picker->list().setText(1, 1, QStringLiteral("1"));
    picker->cmdConfirm_Click();
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, frmCPur::Source), QStringLiteral("依生产单"));
    EXPECT_EQ(g.text(1, frmCPur::ProdNo), QStringLiteral("700"));
    EXPECT_EQ(g.text(1, frmCPur::Qty), QStringLiteral("60")) << "the need less what was bought";
}

// A search that finds nothing says so whenever the notice box holds a text, blanks too, and
// keeps the list it showed.
TEST_F(PurchaseOrderWindow, AProductionOrderSearchThatFindsNothingSaysSoForATypedNumber)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani"});
    open();
    typeOrder();
    QTest::mouseClick(&button("cmdQueryMo"), Qt::LeftButton);
    auto *picker = qobject_cast<purchapp::frmQueryBywo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryBywo")));
    ASSERT_TRUE(picker);
    picker->list().setMaxRows(1);
    picker->list().setText(1, 2, QStringLiteral("4711"));
    const struct {
        const char *order;
        const char *said;
    } cases[] = {{"", ""}, {"  ", "制造单号错误或者已全部采购"}, {"5009", "制造单号错误或者已全部采购"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        messages.clear();
        picker->findChild<QLineEdit *>(QStringLiteral("txtOrder"))
            ->setText(QString::fromUtf8(c.order));
        picker->cmdFind_Click();
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(picker->list().text(1, 2), QStringLiteral("4711"));
    }
}

TEST_F(PurchaseOrderWindow, TheItemQueryFillsTheLineAndRemembersItsFilter)
{
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, "
                           "F_PurItem, F_Type, F_CItemNo) values ('M3', 'O''Neil 电感', '1mH', "
                           "'PCS', 1, '材料', 'C-M3'), ('M4', '电感', '2mH', 'PCS', 1, '成品', "
                           "'')"));
    open();
    typeOrder(QStringLiteral("30"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
    Q_EMIT window->grid().buttonClicked(frmCPur::ItemButton, 2);
    auto *query = qobject_cast<purchapp::frmCPurItemNo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurItemNo")));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->list().maxRows(), 0) << "no filter yet, no query";
    struct Case {
        const char *type;
        const char *name;
        const char *found;
    };
    const Case cases[] = {{"全部", "", "M1,M3,M4"},
                          {"全部", "O'Neil", "M3"},
                          {"成品", "电感", "M4"},
                          {"半成品", "", ""}};
    for (const Case &c : cases) {
        query->findChild<QComboBox *>(QStringLiteral("cboType"))
            ->setCurrentText(QString::fromUtf8(c.type));
        query->findChild<QLineEdit *>(QStringLiteral("txtItemName"))
            ->setText(QString::fromUtf8(c.name));
        query->cmdquery_Click();
        QStringList found;
        for (int row = 1; row <= query->list().maxRows(); ++row)
            found << query->list().text(row, 1);
        found.sort();
        EXPECT_EQ(found.join(u','), QString::fromUtf8(c.found)) << c.type << c.name;
    }
    query->findChild<QComboBox *>(QStringLiteral("cboType"))
        ->setCurrentText(QStringLiteral("全部"));
    query->findChild<QLineEdit *>(QStringLiteral("txtItemName"))->setText(QStringLiteral("O'Neil"));
    query->cmdquery_Click();
    query->list().setActiveCell(1, 1);
    query->cmdok_Click();
    EXPECT_EQ(window->grid().text(2, frmCPur::Item), QStringLiteral("M3"));
    EXPECT_EQ(window->grid().text(2, frmCPur::Desc), QStringLiteral("1mH"));
    EXPECT_EQ(window->grid().text(2, frmCPur::Qty), QStringLiteral("1"));
    EXPECT_EQ(window->grid().text(2, frmCPur::SItemNo), QStringLiteral("C-M3"))
        << "no own number of the supplier: the item's customer number";
    EXPECT_EQ(window->strQItemName, QStringLiteral("O'Neil"));

    Q_EMIT window->grid().buttonClicked(frmCPur::ItemButton, 1);
    query = qobject_cast<purchapp::frmCPurItemNo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurItemNo")));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->list().maxRows(), 1) << "the remembered filter runs at once";
}

// The supplier finder and the calendar take part in a new order only: a stored order keeps
// its supplier, and its delivery date is typed.
TEST_F(PurchaseOrderWindow, TheSupplierFinderAndCalendarServeANewOrderOnly)
{
    storeOrder(firstOfToday());
    open();
    const auto on = [&](const char *name) {
        return window->findChild<QAction *>(QString::fromLatin1(name))->isEnabled();
    };
    const struct {
        Command step;
        bool on;
    } steps[] = {{Command::Add, true}, {Command::Null, false}, {Command::Update, false}};
    EXPECT_FALSE(on("cmdQueryProviderNo"));
    for (const auto &s : steps) {
        SCOPED_TRACE(int(s.step));
        click(s.step);
        said();
        EXPECT_EQ(on("cmdQueryProviderNo"), s.on);
        EXPECT_EQ(on("cmdDate1"), s.on);
    }
}

TEST_F(PurchaseOrderWindow, TheCalendarWritesTheChosenDeliveryDateWhileAdding)
{
    open();
    auto *calendar = window->findChild<QAction *>(QStringLiteral("cmdDate1"));
    ASSERT_TRUE(calendar);
    EXPECT_FALSE(calendar->isEnabled());
    click(Command::Add);
    EXPECT_TRUE(calendar->isEnabled());
    calendar->trigger();
    auto *month = window->findChild<QCalendarWidget *>(QStringLiteral("mtvDate1"));
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->isVisible());
    EXPECT_EQ(month->selectedDate(), QDate::currentDate());
    Q_EMIT month->clicked(QDate(2027, 3, 5));
    EXPECT_EQ(box("txtDueDate").text(),
              QLocale().toString(QDate(2027, 3, 5), QLocale::ShortFormat));
    EXPECT_FALSE(month->isVisible());
    click(Command::Null);
    EXPECT_FALSE(calendar->isEnabled());
}

} // namespace

// Print shows the panel of the two prints; each opens its window for whoever may run it, and
// one the user may not run is refused under the order window's caption.
TEST_F(PurchaseOrderWindow, ThePrintPanelOpensThePrintsTheUserMayRun)
{
    shell::WindowRegistry::instance().add(QStringLiteral("FrmQueryCPur2"),
                                          [] { return new purchapp::FrmQueryCPur2; });
    execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                           "('Crp006', '采购订单', 'FrmQueryCPur'), "
                           "('Crp007', '采购来料跟进', 'FrmQueryCPur2')"));
    execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                           "('U1', 'Crp007', 1)"));
    open();
    QWidget *panel = window->printPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    click(Command::Print);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(panel->findChild<QAbstractButton *>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(said(), QStringLiteral("对不起，您没有查看本表单的权限！"));
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQueryCPur")),
              nullptr);
    click(Command::Print);
    QTest::mouseClick(panel->findChild<QAbstractButton *>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(said(), QString());
    QWidget *followUp =
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQueryCPur2"));
    ASSERT_TRUE(followUp);
    EXPECT_TRUE(followUp->isVisible());
    followUp->close();
}

TEST_F(PurchaseOrderWindow, TheRightButtonOnTheLinesReadiesTheItemNumbersCopy)
{
    open();
    typeOrder();
    auto &g = window->grid();
    const QPoint cell = g.visualRect(g.model()->index(0, frmCPur::Item - 1)).center();
    EXPECT_FALSE(button("Command4").isEnabled());
    for (auto [pressed, enabled] : {std::pair{Qt::RightButton, true},
                                    std::pair{Qt::LeftButton, false},
                                    std::pair{Qt::RightButton, true},
                                    std::pair{Qt::MiddleButton, false}}) {
        QTest::mouseClick(g.viewport(), pressed, {}, cell);
        EXPECT_EQ(button("Command4").isEnabled(), enabled) << int(pressed);
    }
}

TEST_F(PurchaseOrderWindow, TheFindersBatchBoundsHoldLinesAsNumbers)
{
    storeOrder(firstOfToday());
    open();
    click(Command::Query);
    auto *finder = qobject_cast<purchapp::frmCPurQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmCPurQuery")));
    ASSERT_TRUE(finder);
    struct Case {
        const char *from, *to;
        int rows;
        const char *message;
    };
    // Batch 700 against the bounds; a bound that is no number stops the query only where both
    // are given and an order's lines are held against them (an upper bound read as 7 finds
    // no order to hold).
    const std::vector<Case> cases = {
        {"700", "700", 1, ""}, {"701", "800", 0, ""},           {"600", "699", 0, ""},
        {"abc", "800", 0, "类型不匹配"}, {"700", "7x", 0, ""}, {"abc", "", 1, ""},
    };
    for (const Case &c : cases) {
        finder->findChild<QLineEdit *>(QStringLiteral("txtProdNo"))->setText(QString::fromLatin1(c.from));
        finder->findChild<QLineEdit *>(QStringLiteral("txtProdNo2"))->setText(QString::fromLatin1(c.to));
        messages.clear();
        QTest::mouseClick(finder->findChild<QAbstractButton *>(QStringLiteral("cmdQuery")),
                          Qt::LeftButton);
        EXPECT_EQ(finder->list().maxRows(), c.rows) << c.from << "-" << c.to;
        const QString message = QString::fromUtf8(c.message);
        ASSERT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message})
            << c.from << "-" << c.to;
        if (!message.isEmpty()) {
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
            EXPECT_EQ(messages.messages().first().title, QStringLiteral("采购-采购单-查询"));
        }
    }
}

TEST_F(PurchaseOrderWindow, AddTakesTheMarkOffTheChosenOrdersNode)
{
    storeOrder(firstOfToday());
    open();
    auto &t = window->tree();
    QTreeWidgetItem *chosen = t.currentItem();
    ASSERT_TRUE(chosen);
    t.setFocus();
    window->grid().setFocus();
    ASSERT_EQ(chosen->background(0).color(), qe::widgets::NodeTree::inactiveTitleColour())
        << "the chosen order stays marked while the clerk works elsewhere";
    click(Command::Add);
    EXPECT_EQ(chosen->background(0), t.palette().brush(QPalette::Base));
}

// Add and 增加明细 leave the buyer's cursor and focus where they stood: Add starts an empty
// order, the line button appends a line below the one being worked on.
TEST_F(PurchaseOrderWindow, AddAndTheLineButtonLeaveCursorAndFocusWhereTheyStood)
{
    open();
    auto &g = window->grid();
    const struct {
        const char *command;
        QWidget *focused;
        int rows; // the grid's rows after the command
    } cases[] = {{"Add", &g, 0}, {"cmdadditem", &box("txtDueDate"), 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        const bool adding = c.rows == 0;
        if (!adding) {
            typeOrder();
            g.setActiveCell(1, frmCPur::Qty);
        }
        c.focused->setFocus();
        messages.clear();
        // Clicked without a mouse: the toolbar's own button takes no part in where the focus is.
        if (adding)
            window->bar().button(Command::Add)->click();
        else
            window->lineButton(QString::fromLatin1(c.command))->click();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(g.maxRows(), c.rows);
        EXPECT_EQ(window->focusWidget(), c.focused)
            << window->focusWidget()->objectName().toStdString();
        if (!adding) {
            EXPECT_EQ(g.activeRow(), 1);
            EXPECT_EQ(g.activeCol(), frmCPur::Qty);
        }
        click(Command::Null);
    }
}

TEST_F(PurchaseOrderWindow, FiguresPastWhatANumberHoldsStopTheTotalsWithTheOverflowMessage)
{
    open();
    typeOrder();
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, frmCPur::Qty, QStringLiteral("1e300"));
    const QString amount = g.text(1, frmCPur::FcTotal);
    const QString before = window->fieldText(QStringLiteral("txtTotalBefore"));
    const QString tax = window->fieldText(QStringLiteral("txtTax"));
    messages.clear();
    qe::test::typeIntoCell(g, 1, frmCPur::Price, QStringLiteral("1e300"));
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("溢出")});
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages().first().title, qe::ui::appTitle());
    EXPECT_EQ(g.text(1, frmCPur::FcTotal), amount);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotalBefore")), before);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTax")), tax);
}

// A line's currency list holds the currencies in the order read and puts the line in the
// national currency at rate 1; when no currency can be read the list is emptied and the line
// keeps its currency and rate.
TEST_F(PurchaseOrderWindow, ALinesCurrencyListIsEmptiedBeforeTheCurrenciesAreRead)
{
    open();
    typeOrder();
    auto &g = window->grid();
    const struct {
        bool currencies;
        QStringList list;
        const char *currency;
        const char *rate;
    } cases[] = {{true, {QStringLiteral("RMB"), QStringLiteral("USD")}, "RMB", "1"},
                 {false, {}, "USD", "7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.currencies);
        if (!c.currencies)
            qe::test::clearTables({"T_SCurrency"});
        g.setText(1, frmCPur::Currency, QStringLiteral("USD"));
        g.setText(1, frmCPur::Rate, QStringLiteral("7"));
        window->fillCboCurrencyID(1);
        EXPECT_EQ(g.cells().formatAt(1, frmCPur::Currency).items, c.list);
        EXPECT_EQ(g.text(1, frmCPur::Currency), QString::fromUtf8(c.currency));
        EXPECT_EQ(g.text(1, frmCPur::Rate), QString::fromUtf8(c.rate));
    }
}
