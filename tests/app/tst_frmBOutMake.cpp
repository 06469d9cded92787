#include "app/common/frmGetcurrencyAndPrice.h"
#include "app/frame/PickerWindow.h"
#include "app/sales/frmBOutMake.h"
#include "app/sales/frmBoutMakeChk.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <optional>
#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBOutMake;
using toolbar::Command;
using namespace Qt::StringLiterals;

QT_BEGIN_NAMESPACE
// Texts as a person reads them in a failure.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

enum Col {
    Batch = 1,
    Item = 2,
    Cust = 6,
    Currency = 8,
    Price = 9,
    Qty = 11,
    Deliver = 12,
    Supplied = 13,
    Rate = 21,
    TaxSort = 22,
    Tax = 23,
    FcTotal = 28
};

const QString Header = QStringLiteral(
    "select concat_ws('|', F_OrderOutNo, F_ProviderNo, F_PayMode, F_Currency, F_Total, "
    "F_Tabler, F_Flags) from T_BOutMakeh");
const QString Lines = QStringLiteral(
    "select group_concat(concat_ws('|', F_ProdNo, F_ItemNo, F_OrdoutQty, F_Price, F_FcTotal, "
    "F_SupportPart) order by F_ProdNo separator ' / ') from T_BOutMakei");

// The first batch number of the server's month, yyyymm0001.
qint64 firstBatchOfMonth()
{
    return qe::test::scalar(QStringLiteral("select left(curdate()+0, 6) * 10000 + 1")).toLongLong();
}

class OutsourcingWindow : public qe::test::SalesWindowTest<frmBOutMake> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables({"T_SUser",     "T_SModule",   "T_SRight",    "T_SLog",
                               "T_BOutMakeh", "T_BOutMakei", "T_SItemNo",   "T_CProvider",
                               "T_EItem",     "T_EBom",      "T_EBOMCheck", "T_SCurrency",
                               "T_Octg",      "T_Ovtg",      "T_POrder",    "T_POrderChk",
                               "T_PMrph",     "T_PMrpi",     "T_BOrderi",   "t_dataright",
                               "T_CItemPrice"});
        qe::test::signInAsZhang();
        execute(QStringLiteral("update T_SUser set F_UserName = '张三' where F_UserID = 'U1'"));
        shell::Session::current().userName = QStringLiteral("张三");
        qe::test::grantWindow(QStringLiteral("Bap008"), QStringLiteral("外发加工单"),
                              QStringLiteral("frmBOutMake"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_AuditRight"),
                               QStringLiteral("F_ApprovedRight"), QStringLiteral("F_PrintRight")});
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
              "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1)",
              "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
              "('P30', '月结', 1, 30)",
              "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values ('I0', '进项', 0, "
              "'I')",
              "insert into T_CProvider (F_ProviderNo, F_Name, F_Sort, F_PayMode, F_CurrencyID, "
              "F_GoodsAddr1, F_VatgroupCode) values ('W1', '精工', 2, 'P30', 'RMB', '深圳', "
              "'I0'), ('S1', '材料行', 1, 'P30', 'RMB', '广州', 'I0')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit) values ('P1', '外壳', 'PCS'), "
              "('P2', '底座', 'PCS'), ('M1', '钢板', 'KG')",
              "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ('P1', 'M1', 2), "
              "('P2', 'M1', 1)",
              "insert into T_EBOMCheck (F_GoodsNo, F_Approve) values ('P1', 'U1'), ('P2', '')"})
            execute(QString::fromUtf8(sql));
    }
    QLineEdit &box(const char *name) const
    {
        return *qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)));
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
    void press(const char *button)
    {
        QTest::mouseClick(window->findChild<QAbstractButton *>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    // A new order to processor W1 due in ten days, as a clerk starts it.
    void startOrder()
    {
        click(Command::Add);
        box("txtProviderNo").setText(QStringLiteral("W1"));
        box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
    }
    // A line typed by hand: a product, its price and quantity, no batch.
    void typeLine(int row, const QString &item)
    {
        press("cmdAddDetaile");
        qe::test::typeIntoCell(grid(), row, Item, item);
        qe::test::typeIntoCell(grid(), row, Price, QStringLiteral("2.5"));
        qe::test::typeIntoCell(grid(), row, Qty, QStringLiteral("10"));
    }
    // Order batch b of product P1 for customer C1, decided for outsourcing (or made in house).
    void storeBatch(qint64 b, double quantity, const char *mode = "外发加工", int status = 0)
    {
        execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_CustNo, F_OrderMode, "
                               "F_OrdQty, F_Status) values (%1, 'P1', 'C1', '%2', %3, %4)")
                    .arg(b)
                    .arg(QString::fromUtf8(mode))
                    .arg(quantity)
                    .arg(status));
    }
    // A stored order of today to W1 with one line per batch, 20 given out and 5 spare each.
    void storeOrder(qint64 number, const QList<qint64> &batches)
    {
        execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, "
                               "F_ProviderNo, F_PayMode, F_Tabler) values (%1, curdate(), 'W1', "
                               "'P30', 'U1')")
                    .arg(number));
        for (qint64 b : batches)
            execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, "
                                   "F_CurrencyID, F_Price, F_OrdoutQty, F_BkQty) values (%1, %2, "
                                   "'P1', 'RMB', 3, 20, 5)")
                        .arg(number)
                        .arg(b));
    }
};

TEST_F(OutsourcingWindow, AddTakesTheProcessorsDefaultsAndProposesTheDaysNumber)
{
    open();
    startOrder();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(firstOfToday()));
    EXPECT_EQ(window->tablerName(), QStringLiteral("zhang")) << "the login name while adding";
    EXPECT_EQ(window->fieldText(QStringLiteral("lblProviderName")), QStringLiteral("精工"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboPayMode")), QStringLiteral("P30"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboCurrency")), QStringLiteral("RMB"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboDeliveraddr")), QStringLiteral("深圳"));
    press("cmdAddDetaile");
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, Currency), QStringLiteral("RMB"));
    EXPECT_EQ(grid().text(1, Supplied), QStringLiteral("1"));

    // A purchase supplier is no processor: the defaults go, and leaving the box refuses it.
    box("txtProviderNo").setText(QStringLiteral("S1"));
    EXPECT_EQ(grid().maxRows(), 0) << "a change of processor empties the lines";
    EXPECT_EQ(window->fieldText(QStringLiteral("lblProviderName")), QString());
    qe::test::leave(box("txtProviderNo"));
    EXPECT_EQ(said(), QStringLiteral("输入厂商类型不为外发厂商，请重新输入"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QString());

    // With the day's counter at n the proposal is n + 1; nothing is stored until the save.
    click(Command::Null);
    execute(QStringLiteral("insert into T_SItemNo values ('t_boutmakeh', %1, curdate())")
                .arg(firstOfToday() + 4));
    click(Command::Add);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")),
              QString::number(firstOfToday() + 5));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh")), QStringLiteral("0"));
}

// A processor's currency, terms, delivery mode, packing and buyer that the lists lack leave
// those lists without an entry and with no text, so the line button asks for a currency; the
// currency code stays the header's default for the lines the picker takes.
TEST_F(OutsourcingWindow, AProcessorsDefaultsTheListsLackLeaveThemEmpty)
{
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort, F_PayMode, "
                           "F_CurrencyID, F_SendMode, F_PackPage, F_BuyerID) values ('W2', "
                           "'远工', 2, 'P99', 'HKD', '空运X', '木箱X', 'B99')"));
    open();
    click(Command::Add);
    box("txtProviderNo").setText(QStringLiteral("W2"));
    for (const char *name :
         {"cboCurrency", "cboPayMode", "cboDeliverMode", "cboPackage", "cboPurID"}) {
        SCOPED_TRACE(name);
        auto *list = qobject_cast<QComboBox *>(window->field(QString::fromLatin1(name)));
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->currentText(), QString());
        EXPECT_EQ(window->fieldText(QString::fromLatin1(name)), QString());
    }
    EXPECT_EQ(window->lineDefaults().currency, QStringLiteral("HKD"));
    box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
    said();
    press("cmdAddDetaile");
    EXPECT_EQ(said(), QStringLiteral("币别不能为空，请输入"));
    EXPECT_EQ(grid().maxRows(), 0);

    // A processor whose defaults the lists hold, then one without any, leaves them empty too.
    box("txtProviderNo").setText(QStringLiteral("W1"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboCurrency")), QStringLiteral("RMB"));
    box("txtProviderNo").setText(QStringLiteral("W"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboCurrency")), QString());
    EXPECT_EQ(window->lineDefaults().currency, QString());
}

// A stored line shows its promised day as it is stored, the empty date too, and only the
// receipt date blank; such a line then saves without a typed day.
TEST_F(OutsourcingWindow, AStoredLinesEmptyDeliveryDateShowsAsStored)
{
    const qint64 number = firstOfToday();
    storeBatch(firstBatchOfMonth(), 100);
    storeOrder(number, {firstBatchOfMonth()});
    execute(QStringLiteral("update T_BOutMakeh set F_DeliverAddr = '深圳'"));
    open();
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, Deliver), QStringLiteral("1899-12-30"));
    EXPECT_EQ(grid().text(1, 15), QString());
    click(Command::Update);
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select cast(F_DeliverDate as date) from T_BOutMakei")),
              QStringLiteral("1899-12-30"));
}

// The tax code cell offers the input-tax codes and takes a code typed beside them, whose rate
// is then 0.
TEST_F(OutsourcingWindow, ATaxCodeOutsideTheTaxGroupsIsTakenAtRateZero)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    qe::test::typeIntoCell(grid(), 1, Tax, QStringLiteral("13"));
    qe::test::typeIntoCell(grid(), 1, TaxSort, QStringLiteral("X9"));
    EXPECT_EQ(grid().text(1, TaxSort), QStringLiteral("X9"));
    EXPECT_EQ(grid().text(1, Tax), QStringLiteral("0"));
}

// A batch whose item the item master lacks leaves the name, specification and unit as they
// were.
TEST_F(OutsourcingWindow, ABatchOfAnUnknownItemKeepsTheLinesNameSpecificationAndUnit)
{
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_CustNo, F_OrderMode, "
                           "F_OrdQty, F_Status) values (%1, 'ZZ', 'C1', '外发加工', 5, 0)")
                .arg(firstBatchOfMonth()));
    open();
    startOrder();
    press("cmdAddDetaile");
    for (int col : {3, 4, 5})
        grid().setText(1, col, QStringLiteral("手写%1").arg(col));
    qe::test::typeIntoCell(grid(), 1, Batch, QString::number(firstBatchOfMonth()));
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("ZZ"));
    EXPECT_EQ(grid().text(1, 3) + u'|' + grid().text(1, 4) + u'|' + grid().text(1, 5),
              QStringLiteral("手写3|手写4|手写5"));
}

TEST_F(OutsourcingWindow, ANewOrderGivesItsHandTypedLinesNewBatchesAndIsStoredWhole)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    EXPECT_EQ(grid().text(1, 3), QStringLiteral("外壳"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    const qint64 number = firstOfToday();
    const qint64 batch = firstBatchOfMonth();
    EXPECT_EQ(scalarText(Header), QStringLiteral("%1|W1|P30|RMB|25|U1|0").arg(number));
    EXPECT_EQ(scalarText(Lines), QStringLiteral("%1|P1|10|2.5|25|0").arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_ProdNo, F_ItemNo, F_OrderCount, "
                                        "F_Way, F_CSNote, F_CSChecker) from T_POrderChk")),
              QStringLiteral("%1|P1|10|外发加工|生产外发加工|U1").arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_ProdNo, F_OrderMode, F_OrdQty) "
                                        "from T_POrder")),
              QStringLiteral("%1|外发加工|10").arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_ProdNo, F_OrderQty) from "
                                        "T_PMrph")),
              QStringLiteral("%1|10").arg(batch))
        << "the product's approved bill plans the batch";
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_boutmakeh'")),
              QString::number(number));
    EXPECT_EQ(grid().text(1, Batch), QString::number(batch));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    // The saved order stays as entered, the tabler by the login name Add wrote; its row is
    // now the stored line of its batch, which a later modify rewrites rather than adds again.
    EXPECT_EQ(window->tablerName(), QStringLiteral("zhang"));
    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, Price, QStringLiteral("3"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(Lines), QStringLiteral("%1|P1|10|3|30|0").arg(batch));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the order, its new batch and its line go under today's next
// number, the clerk is told as by the look at today's highest, and the order is shown saved.
TEST_F(OutsourcingWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    const qint64 first = firstOfToday();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(first));
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, "
                                                  "F_OrderoutDate, F_ProviderNo, F_Tabler) "
                                                  "values (%1, curdate(), 'W1', 'U2')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(said(),
              QStringLiteral("生成的外发单号已存在，系统自动处理外发单号为%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OrderOutNo, ':', F_Tabler order "
                                        "by F_OrderOutNo) from T_BOutMakeh")),
              QStringLiteral("%1:U2,%2:U1").arg(first).arg(first + 1));
    const qint64 batch = firstBatchOfMonth();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OrderOutNo, ':', F_ProdNo) from "
                                        "T_BOutMakei")),
              QStringLiteral("%1:%2").arg(first + 1).arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ProdNo) from T_POrder")),
              QString::number(batch))
        << "the batch made by the round that lost its number is not kept";
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(first + 1));
}

// A hand-typed line's batch follows the largest of the server's month, whatever its length
// (a sales order's batches may carry a five-digit sequence); another month's do not count.
TEST_F(OutsourcingWindow, AHandTypedLinesBatchFollowsTheMonthsLargestBatch)
{
    const qint64 month = firstBatchOfMonth() / 10000;
    const qint64 lastMonth =
        qe::test::scalar(QStringLiteral("select left(curdate() - interval 1 month + 0, 6)"))
            .toLongLong();
    const struct {
        const char *held;
        qint64 stored;
        qint64 expected;
    } cases[] = {{"none", 0, month * 10000 + 1},
                 {"yyyymm0041", month * 10000 + 41, month * 10000 + 42},
                 {"yyyymm00041", month * 100000 + 41, month * 100000 + 42},
                 {"last month's", lastMonth * 10000 + 99, month * 10000 + 1}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held);
        qe::test::clearTables({"T_BOutMakeh", "T_BOutMakei", "T_SItemNo", "T_POrder",
                               "T_POrderChk", "T_PMrph", "T_PMrpi"});
        if (c.stored)
            execute(QStringLiteral("insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo) "
                                   "values (%1, 1, 'P2')")
                        .arg(c.stored));
        startOrder();
        typeLine(1, QStringLiteral("P1"));
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral("select F_ProdNo from T_POrderChk where F_OrderNo = 0")),
                  QString::number(c.expected));
        EXPECT_EQ(grid().text(1, Batch), QString::number(c.expected));
    }
}

TEST_F(OutsourcingWindow, ABatchsReviewAndRequirementRowsCarryTheProductAsTyped)
{
    open();
    startOrder();
    // The item master finds the number with its trailing blank, as the database compares.
    typeLine(1, QStringLiteral("P1 "));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat('[', F_ItemNo, ']') from T_POrderChk")),
              QStringLiteral("[P1 ]"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat('[', F_ItemNo, ']') from T_POrder")),
              QStringLiteral("[P1 ]"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat('[', F_ItemNo, ']') from T_PMrph")),
              QStringLiteral("[P1]"));
}

TEST_F(OutsourcingWindow, ASaveThatFailsHalfwayLeavesNoBatchHeaderOrLine)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    // The line's remark is too long for its column: its add fails after the batch and the
    // header were written.
    grid().setText(1, 17, QString(300, u'r'));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("你输入的内容超过了允许长度，请检查/新增明细失败"));
    for (const char *table : {"T_POrderChk", "T_BOutMakeh", "T_BOutMakei", "T_SItemNo"})
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
    EXPECT_EQ(grid().text(1, Batch), QString()) << "the line keeps no batch that was not stored";
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

// The order requirements hold a row under the month's next batch number, which the review sheet
// lacks: the number counts as registered. The line is stored on it, the review row gets its
// decision, and the requirement row is neither added again nor planned.
TEST_F(OutsourcingWindow, ANextBatchTheRequirementsHoldAlreadyCountsAsRegistered)
{
    const qint64 batch = firstBatchOfMonth();
    storeBatch(batch, 7, "自制加工");
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(Lines), QStringLiteral("%1|P1|10|2.5|25|0").arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_ProdNo, F_Way, F_CSNote) from "
                                        "T_POrderChk")),
              QStringLiteral("%1|外发加工|生产外发加工").arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_ProdNo, "
                                        "F_OrderMode, F_OrdQty)) from T_POrder")),
              QStringLiteral("%1|自制加工|7").arg(batch));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_PMrph")), QStringLiteral("0"));
    EXPECT_EQ(grid().text(1, Batch), QString::number(batch));
}

// A line typed without a batch gets one due on the order's delivery date: without a date there
// the save stops with the type mismatch, and nothing of the order or a batch is written.
TEST_F(OutsourcingWindow, ANewBatchWithoutADeliveryDateStopsTheSaveWithTheTypeMismatch)
{
    for (const char *due : {"", "2026-02-30", "下周"}) {
        SCOPED_TRACE(due);
        open();
        startOrder();
        typeLine(1, QStringLiteral("P1"));
        box("txtDueDate").setText(QString::fromUtf8(due));
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QStringLiteral("类型不匹配"));
        for (const char *table : {"T_POrderChk", "T_POrder", "T_BOutMakeh", "T_BOutMakei"})
            EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                      QStringLiteral("0"))
                << table;
        EXPECT_EQ(grid().text(1, Batch), QString());
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        close();
    }
}

// The refusal moves no cursor, also where a line that brought its own batch stands before the
// one that needs a new batch: the cursor stays on the cell where the clerk left it.
TEST_F(OutsourcingWindow, AMissingDeliveryDateLeavesTheCursorWhereItWas)
{
    for (const char *sql : {"insert into T_EItem (F_ItemNo, F_ItemName, F_Unit) values ('P3', "
                            "'盖板', 'PCS')",
                            "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ('P3', "
                            "'M1', 1)",
                            "insert into T_EBOMCheck (F_GoodsNo, F_Approve) values ('P3', 'U1')"})
        execute(QString::fromUtf8(sql));
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    open();
    startOrder();
    press("cmdAddDetaile");
    qe::test::typeIntoCell(grid(), 1, Batch, QString::number(b));
    qe::test::typeIntoCell(grid(), 1, Price, QStringLiteral("2.5"));
    typeLine(2, QStringLiteral("P3"));
    box("txtDueDate").clear();
    grid().setActiveCell(1, Price);
    ASSERT_EQ(said(), QString());
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("类型不匹配"));
    EXPECT_EQ(std::pair(grid().activeRow(), grid().activeCol()), std::pair(1, int(Price)));
}

// A quantity typed on a line without a batch is not checked at the cell; one that is no number
// (blanks are not empty there) stops the save with the type mismatch, and the clerk's text
// stays where it was typed.
TEST_F(OutsourcingWindow, AQuantityThatIsNoNumberStopsTheSaveAndStays)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    for (const char *typed : {"十个", "  "}) {
        SCOPED_TRACE(typed);
        qe::test::typeIntoCell(grid(), 1, Qty, QString::fromUtf8(typed));
        grid().setActiveCell(1, Price);
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QStringLiteral("类型不匹配"));
        EXPECT_EQ(grid().text(1, Qty), QString::fromUtf8(typed));
        EXPECT_EQ(std::pair(grid().activeRow(), grid().activeCol()), std::pair(1, int(Price)));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh")),
                  QStringLiteral("0"));
    }
}

// The payment months and days are stored as whole numbers, a half going to the even one; a
// month beyond the range stops the save with the overflow before anything is written.
TEST_F(OutsourcingWindow, PaymentMonthAndDaysAreStoredWholeAndAnOverflowStoresNothing)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    const struct {
        const char *month, *day, *said, *stored;
    } cases[] = {{"70000", "30", "溢出", "0"}, {"2.5", "12.6", "", "1:2|13"}};
    // The months are typed into a drop-down field.
    auto *months = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboPayMonth")));
    ASSERT_NE(months, nullptr);
    ASSERT_TRUE(months->isEditable());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month);
        months->setEditText(QString::fromLatin1(c.month));
        box("txtPayDay").setText(QString::fromLatin1(c.day));
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ifnull(concat(':', "
                                            "max(concat_ws('|', F_PayMonth, F_PayDay))), '')) "
                                            "from T_BOutMakeh")),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrderChk")),
                  QLatin1String(qstrcmp(c.stored, "0") == 0 ? "0" : "1"));
    }
}

// The monthly pay days are a number from 0 to 999 or nothing; any other text (blanks too) is
// refused with its message, the box emptied and nothing stored.
TEST_F(OutsourcingWindow, PayDaysOutsideNoughtTo999AreRefusedAndEmptied)
{
    const struct {
        const char *day, *said, *left, *stored;
    } cases[] = {{"1000", "月结天数应小于999天，请重填！", "", "0"},
                 {"-1", "月结天数不能小于0，请重填！", "", "0"},
                 {"abc", "月结天数应为数值型数据，请重填！", "", "0"},
                 {"  ", "月结天数应为数值型数据，请重填！", "", "0"},
                 {"999", "", "999", "1:999"},
                 {"", "", "", "2:0"}}; // stored as 0; the saved order keeps its boxes
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        startOrder();
        typeLine(1, QStringLiteral("P1"));
        box("txtPayDay").setText(QString::fromLatin1(c.day));
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(box("txtPayDay").text(), QString::fromLatin1(c.left));
        EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ifnull(concat(':', "
                                            "min(F_PayDay)), '')) from T_BOutMakeh")),
                  QString::fromLatin1(c.stored));
        if (c.said[0] != 0)
            click(Command::Null);
    }
}

TEST_F(OutsourcingWindow, AProductWithoutAnApprovedBillIsRefusedAtTheSave)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P2"));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral(
                          "此物料编号还没有BOM明细资料,或是 没有经过审核/核准的BOM清单,不能保存"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrderChk")), QStringLiteral("0"));
}

// A batch typed into a line: what is refused and what a good batch fills in.
TEST_F(OutsourcingWindow, ATypedBatchIsCheckedAndFillsItsLineWithWhatIsStillOpen)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeBatch(b + 1, 100, "自制");
    storeBatch(b + 2, 100, "外发加工", 1);
    storeOrder(firstOfToday() - 1000, {b}); // 20 of it outsourced already
    open();
    startOrder();
    press("cmdAddDetaile");
    const struct {
        QString typed, message;
    } cases[] = {
        {QStringLiteral("x1"), QStringLiteral("订单批号必须是数值型")},
        // Blanks alone are no empty batch but no number either.
        {QStringLiteral("   "), QStringLiteral("订单批号必须是数值型")},
        {QStringLiteral("999"), QStringLiteral("该订单批号不存在，请重新输入！")},
        {QString::number(b + 1), QStringLiteral("输入订单批号类型不为外发加工，请重新添加！")},
        {QString::number(b + 2),
         QStringLiteral("输入订单批号已结案或取消，请输入未结案的订单批号！")},
        {QString::number(b), QString()},
    };
    for (const auto &c : cases) {
        qe::test::typeIntoCell(grid(), 1, Batch, c.typed);
        EXPECT_EQ(said(), c.message) << c.typed.toStdString();
    }
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("P1"));
    EXPECT_EQ(grid().text(1, Cust), QStringLiteral("C1"));
    EXPECT_EQ(grid().text(1, Qty), QStringLiteral("80")) << "100 ordered, 20 outsourced";

    qe::test::typeIntoCell(grid(), 1, Qty, QStringLiteral("81"));
    EXPECT_EQ(said(), QStringLiteral("该订单批号的外发加工数量大于实际可外发数量,可外发数量为:80"));
    EXPECT_EQ(grid().text(1, Qty), QString());
    qe::test::typeIntoCell(grid(), 1, Qty, QStringLiteral("80"));
    EXPECT_EQ(said(), QString());

    grid().setMaxRows(2);
    qe::test::typeIntoCell(grid(), 2, Batch, QString::number(b));
    EXPECT_EQ(said(), QStringLiteral("输入订单批号重复，请重新添加！"));
    EXPECT_EQ(grid().text(2, Batch), QString());
}

// The processor finder serves only while an order is added; Query and Refresh stand on the
// toolbar, off in every mode.
TEST_F(OutsourcingWindow, TheProcessorFinderServesOnlyWhileAdding)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(firstOfToday(), {b});
    open();
    auto *finder = window->field(QStringLiteral("txtProviderNo"))
                       ->findChild<QAction *>(QStringLiteral("cmdQueryBCust"));
    ASSERT_NE(finder, nullptr);
    const struct {
        const char *step;
        std::optional<Command> command;
        bool finds;
    } cases[] = {{"viewing", std::nullopt, false},
                 {"adding", Command::Add, true},
                 {"cancelled", Command::Null, false},
                 {"modifying", Command::Update, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        if (c.command)
            click(*c.command);
        EXPECT_EQ(finder->isEnabled(), c.finds);
        for (Command off : {Command::Query, Command::Refresh}) {
            EXPECT_FALSE(window->bar().button(off)->isHidden());
            EXPECT_FALSE(window->bar().button(off)->isEnabled());
        }
    }
}

// While an order is modified its stored lines stay on the grid, and each changed one is written
// over the batch it was stored under.
TEST_F(OutsourcingWindow, AModifiedOrderRewritesEachLineOverItsOwnBatch)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeBatch(b + 1, 100);
    storeOrder(number, {b, b + 1});
    open();
    ASSERT_EQ(grid().maxRows(), 2);
    click(Command::Update);
    grid().setActiveCell(1, Batch);
    press("cmdDeleteItem");
    EXPECT_EQ(grid().maxRows(), 2) << "a stored line goes only by Delete";
    qe::test::typeIntoCell(grid(), 2, Qty, QStringLiteral("15"));
    window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
    box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
    for (int row : {1, 2}) // the stored lines carry no due day
        grid().setText(row, 12, QDate::currentDate().addDays(10).toString(Qt::ISODate));
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_ProdNo, "
                                        "F_OrdoutQty) order by F_ProdNo separator ' / ') from "
                                        "T_BOutMakei")),
              QStringLiteral("%1|20 / %2|15").arg(b).arg(b + 1));
}

// The warehouse posts a receipt on a stored line, or takes one back, after the order was shown
// for modifying: before the save, or while the save waits for the line's row. The save rewrites
// the line's terms and leaves its received quantity, receipt date and state as they stand.
struct ReceiptMeanwhileCase {
    const char *name;
    const char *storedReceipt; // the line's receipt columns when the order is shown
    const char *posting;       // what the warehouse writes meanwhile
    bool whileSaving;
    const char *kept; // F_InQty|F_InDate|F_Status after the save
};

class ReceiptMeanwhile : public OutsourcingWindow,
                         public ::testing::WithParamInterface<ReceiptMeanwhileCase> {};

TEST_P(ReceiptMeanwhile, TheSaveLeavesTheLinesReceiptAsTheWarehouseWroteIt)
{
    const ReceiptMeanwhileCase c = GetParam();
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    execute(QStringLiteral("update T_BOutMakei set %1").arg(QString::fromUtf8(c.storedReceipt)));
    open();
    ASSERT_EQ(grid().maxRows(), 1);
    click(Command::Update);
    window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
    const QString due = QDate::currentDate().addDays(10).toString(Qt::ISODate);
    box("txtDueDate").setText(due);
    grid().setText(1, Deliver, due);
    qe::test::typeIntoCell(grid(), 1, Qty, QStringLiteral("15"));
    ASSERT_EQ(said(), QString());
    const QString posting = QStringLiteral("update T_BOutMakei set %1 where F_OrderOutNo = %2")
                                .arg(QString::fromUtf8(c.posting))
                                .arg(number);
    if (c.whileSaving) {
        qe::test::whileAnotherCommits({posting}, [&] { click(Command::Save); });
    } else {
        execute(posting);
        click(Command::Save);
    }
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_OrdoutQty, F_InQty, "
                                        "date(F_InDate), F_Status) from T_BOutMakei")),
              QStringLiteral("15|") + QString::fromUtf8(c.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Warehouse, ReceiptMeanwhile,
    ::testing::Values(
        ReceiptMeanwhileCase{"PostedBeforeTheSave", "F_InQty = 0",
                             "F_InQty = F_InQty + 8, F_InDate = '2026-12-01'", false,
                             "8|2026-12-01|0"},
        ReceiptMeanwhileCase{"PostedWhileTheSaveWaits", "F_InQty = 0",
                             "F_InQty = F_InQty + 20, F_InDate = '2026-12-02', F_Status = 1",
                             true, "20|2026-12-02|1"},
        ReceiptMeanwhileCase{"TakenBackBeforeTheSave",
                             "F_InQty = 8, F_InDate = '2026-11-30', F_Status = 1",
                             "F_InQty = F_InQty - 8, F_Status = 0", false, "0|2026-11-30|0"}),
    [](const auto &info) { return std::string(info.param.name); });

// While an order is modified, a stored line whose batch cell the clerk emptied is asked for its
// batch only where the save writes it: when the line was changed, or when lines were appended
// (every line is then asked). An unchanged line with none appended is neither asked nor written.
TEST_F(OutsourcingWindow, AnEmptiedBatchRefusesTheSaveOnlyWhereTheLinesAreWritten)
{
    const struct {
        const char *name;
        bool changeEmptiedLine;
        bool appendLine;
        const char *stored; // the lines after the save, empty: refused
    } cases[] = {{"unchanged, none appended", false, false, "20 / 15"},
                 {"changed", true, false, ""},
                 {"unchanged, one appended", false, true, ""}};
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei", "T_POrder"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        for (qint64 batch : {b, b + 1, b + 2})
            storeBatch(batch, 100);
        storeOrder(number, {b, b + 1});
        open();
        click(Command::Update);
        window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
        const QString due = QDate::currentDate().addDays(10).toString(Qt::ISODate);
        box("txtDueDate").setText(due);
        for (int row : {1, 2})
            grid().setText(row, Deliver, due);
        qe::test::emptyCell(grid(), 1, Batch);
        EXPECT_EQ(said(), QStringLiteral("订单批号不能为空，请填写!"));
        qe::test::typeIntoCell(grid(), 2, Qty, QStringLiteral("15"));
        if (c.changeEmptiedLine)
            qe::test::typeIntoCell(grid(), 1, Price, QStringLiteral("4"));
        if (c.appendLine) {
            window->setFieldText(QStringLiteral("cboCurrency"), QStringLiteral("RMB"));
            press("cmdAddDetaile");
            qe::test::typeIntoCell(grid(), 3, Batch, QString::number(b + 2));
            qe::test::typeIntoCell(grid(), 3, Price, QStringLiteral("2.5"));
        }
        ASSERT_EQ(said(), QString());
        click(Command::Save);
        const QString stored = QString::fromUtf8(c.stored);
        const QString lines = scalarText(
            QStringLiteral("select group_concat(F_OrdoutQty order by F_ProdNo separator ' / ') "
                           "from T_BOutMakei"));
        if (stored.isEmpty()) {
            EXPECT_EQ(said(), QStringLiteral("订单批号不能为空，请填写!"));
            EXPECT_EQ(lines, QStringLiteral("20 / 20"));
            EXPECT_EQ(grid().activeRow(), 1);
            EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        } else {
            EXPECT_EQ(said(), QString());
            EXPECT_EQ(lines, stored);
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        }
        close();
    }
}

// Another workstation gives some of a batch of 100 out on an order of its own after this order's
// quantity of 60 was typed, and commits while the save waits for the batch's rows. The save
// holds the line against the batch as it stands then (what this order itself stored of the
// batch still counts as open): a line that no longer fits refuses the whole order with the
// cell's message and what is open now, stores nothing and leaves the clerk's typing in the
// window.
struct GivenOutMeanwhileCase {
    const char *name;
    WindowMode mode;
    int takenMeanwhile;
    const char *refusal; // empty: the order is stored
};

class GivenOutMeanwhile : public OutsourcingWindow,
                          public ::testing::WithParamInterface<GivenOutMeanwhileCase> {};

TEST_P(GivenOutMeanwhile, TheSaveHoldsEachLineAgainstItsBatchAsItStandsNow)
{
    const GivenOutMeanwhileCase c = GetParam();
    const bool modifying = c.mode == WindowMode::Modifying;
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    if (modifying)
        storeOrder(number, {b}); // 20 of the batch on this order
    open();
    const QString due = QDate::currentDate().addDays(10).toString(Qt::ISODate);
    if (modifying) {
        click(Command::Update);
        window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
        box("txtDueDate").setText(due);
    } else {
        startOrder();
        press("cmdAddDetaile");
        qe::test::typeIntoCell(grid(), 1, Batch, QString::number(b));
        qe::test::typeIntoCell(grid(), 1, Price, QStringLiteral("2.5"));
    }
    grid().setText(1, 12, due);
    qe::test::typeIntoCell(grid(), 1, Qty, QStringLiteral("60"));
    ASSERT_EQ(said(), QString());
    const QString thisOrder =
        QStringLiteral("select concat(count(*), ':', coalesce(group_concat(concat_ws('|', "
                       "F_ProdNo, F_OrdoutQty)), '')) from T_BOutMakei where F_OrderOutNo = %1")
            .arg(number);
    const QString before = scalarText(thisOrder);

    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, F_ProviderNo) "
                        "values (%1, curdate(), 'W1')")
             .arg(number - 1000),
         QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_OrdoutQty) "
                        "values (%1, %2, 'P1', %3)")
             .arg(number - 1000)
             .arg(b)
             .arg(c.takenMeanwhile)},
        [&] { click(Command::Save); });

    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(said(), refusal);
    EXPECT_EQ(scalarText(thisOrder), refusal.isEmpty() ? QStringLiteral("1:%1|60").arg(b) : before);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh")),
              QString::number(modifying || refusal.isEmpty() ? 2 : 1));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_SItemNo")),
              QString::number(!modifying && refusal.isEmpty() ? 1 : 0));
    EXPECT_EQ(window->windowMode(), refusal.isEmpty() ? WindowMode::Viewing : c.mode);
    EXPECT_EQ(grid().text(1, Qty), QStringLiteral("60"));
}

INSTANTIATE_TEST_SUITE_P(
    OtherOrder, GivenOutMeanwhile,
    ::testing::Values(
        GivenOutMeanwhileCase{"NewOrderStillFits", WindowMode::Adding, 40, ""},
        GivenOutMeanwhileCase{"NewOrderNoLongerFits", WindowMode::Adding, 50,
                              "该订单批号的外发加工数量大于实际可外发数量,可外发数量为:50"},
        GivenOutMeanwhileCase{"ModifiedOrderNoLongerFits", WindowMode::Modifying, 50,
                              "该订单批号的外发加工数量大于实际可外发数量,可外发数量为:50"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutsourcingWindow, TickedOpenBatchesBecomeLinesOnceEach)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeBatch(b + 1, 100, "自制");
    shell::WindowRegistry::instance().add(QStringLiteral("frmBoutMakeChk"),
                                          [] { return new salesapp::frmBoutMakeChk; });
    open();
    startOrder();
    for (int pass = 1; pass <= 2; ++pass) {
        press("cmdCatchOrdList");
        auto *picker = qobject_cast<frame::PickerWindow *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBoutMakeChk")));
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->list().maxRows(), 1) << "only the batch decided for outsourcing";
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdSelectAll")),
                          Qt::LeftButton);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdConfirm")),
                          Qt::LeftButton);
        QTest::qWait(20);
    }
    ASSERT_EQ(grid().maxRows(), 1) << "a batch the order holds is not taken again";
    EXPECT_EQ(grid().text(1, Batch), QString::number(b));
    EXPECT_EQ(grid().text(1, Qty), QStringLiteral("100"));
    EXPECT_EQ(grid().text(1, Currency), QStringLiteral("RMB"));
    EXPECT_EQ(grid().text(1, Supplied), QStringLiteral("1"));
}

// Adding a line and listing the open batches rewrite the delivery date in the workstation's
// short form, and that text reads back as its day: the next line and a taken batch are due on
// it.
TEST_F(OutsourcingWindow, BothButtonsRewriteTheDeliveryDateInTheWorkstationsShortForm)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    shell::WindowRegistry::instance().add(QStringLiteral("frmBoutMakeChk"),
                                          [] { return new salesapp::frmBoutMakeChk; });
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        for (const char *button : {"cmdAddDetaile", "cmdCatchOrdList"}) {
            SCOPED_TRACE(button);
            open();
            startOrder();
            box("txtDueDate").setText(QStringLiteral("2026-3-7"));
            press(button);
            EXPECT_EQ(box("txtDueDate").text(),
                      workstation.toString(QDate(2026, 3, 7), QLocale::ShortFormat));
            if (QWidget *picker = shell::WindowRegistry::instance().openWindow(
                    QStringLiteral("frmBoutMakeChk"))) {
                auto *list = qobject_cast<frame::PickerWindow *>(picker);
                ASSERT_TRUE(list && list->list().maxRows() == 1);
                list->list().setText(1, 1, QStringLiteral("1"));
                QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdConfirm")),
                                  Qt::LeftButton);
                QTest::qWait(20);
            } else {
                qe::test::typeIntoCell(grid(), 1, Batch, QString::number(b));
            }
            press("cmdAddDetaile");
            EXPECT_EQ(said(), QString());
            ASSERT_EQ(grid().maxRows(), 2);
            EXPECT_EQ(grid().text(1, Deliver), QStringLiteral("2026-03-07"));
            EXPECT_EQ(grid().text(2, Deliver), QStringLiteral("2026-03-07"));
            close();
        }
    });
}

// The listed batches are ticked one by one and their texts corrected in place before they are
// taken: a double-click on a batch opens its cell and leaves the picker open with its ticks.
TEST_F(OutsourcingWindow, ListedBatchesAreTickedAndCorrectedInPlaceBeforeTheyAreTaken)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeBatch(b + 1, 50);
    shell::WindowRegistry::instance().add(QStringLiteral("frmBoutMakeChk"),
                                          [] { return new salesapp::frmBoutMakeChk; });
    open();
    startOrder();
    press("cmdCatchOrdList");
    QPointer<frame::PickerWindow> picker = qobject_cast<frame::PickerWindow *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBoutMakeChk")));
    ASSERT_TRUE(picker);
    qe::widgets::Grid &list = picker->list();
    ASSERT_EQ(list.maxRows(), 2);
    const QString ticked = list.text(2, 2);
    EXPECT_TRUE(list.model()->setData(list.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole))
        << "a batch is ticked by itself";
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualRect(list.model()->index(1, 5)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(picker && picker->isVisible()) << "the double-click keeps the picker";
    EXPECT_EQ(list.text(2, 1), QStringLiteral("1"));
    EXPECT_EQ(grid().maxRows(), 0);
    auto *editor = qobject_cast<QLineEdit *>(list.indexWidget(list.currentIndex()));
    ASSERT_TRUE(editor) << "the double-clicked name is open for typing";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Corrected"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdConfirm")),
                      Qt::LeftButton);
    QTest::qWait(20);
    ASSERT_EQ(grid().maxRows(), 1) << "only the ticked batch";
    EXPECT_EQ(grid().text(1, Batch), ticked);
    EXPECT_EQ(grid().text(1, 3), QStringLiteral("Corrected"));
}

// A batch taken from the picker carries the processor's own number for its item, or none:
// never the item master's customer number, which only a typed line falls back on.
TEST_F(OutsourcingWindow, ATakenBatchCarriesOnlyTheProcessorsOwnItemNumber)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    execute(QStringLiteral("update T_EItem set F_CItemNo = 'C-P1' where F_ItemNo = 'P1'"));
    shell::WindowRegistry::instance().add(QStringLiteral("frmBoutMakeChk"),
                                          [] { return new salesapp::frmBoutMakeChk; });
    struct Case {
        const char *own;
        const char *shown;
    } const cases[] = {{"W-P1", "W-P1"}, {nullptr, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        execute(QStringLiteral("delete from T_Oscn"));
        if (c.own)
            execute(QStringLiteral("insert into T_Oscn (F_CardCode, F_CardType, F_ItemCode, "
                                   "F_CardItem) values ('W1', 'S', 'P1', '%1')")
                        .arg(QString::fromLatin1(c.own)));
        open();
        startOrder();
        press("cmdCatchOrdList");
        auto *picker = qobject_cast<frame::PickerWindow *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBoutMakeChk")));
        ASSERT_TRUE(picker);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdSelectAll")),
                          Qt::LeftButton);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdConfirm")),
                          Qt::LeftButton);
        QTest::qWait(20);
        ASSERT_EQ(grid().maxRows(), 1);
        EXPECT_EQ(grid().text(1, 19), QString::fromLatin1(c.shown));
        close();
    }
}

TEST_F(OutsourcingWindow, AnApprovedOrderIsTransferredOntoItsBatchesRequirementRows)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    const QString signs =
        QStringLiteral("select concat_ws('|', F_Checker, F_Approve, F_Flags) from T_BOutMakeh");
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number));
    const QAbstractButton &transfer =
        *window->findChild<QAbstractButton *>(QStringLiteral("cmdToOrderCHK"));
    press("cmdToOrderCHK");
    EXPECT_EQ(said(), QStringLiteral("必须通过“核准”后才能转入订单需求表！"));
    const QAbstractButton &checker = *window->findChild<QAbstractButton *>(u"cmdChecker"_s);
    const QAbstractButton &approver = *window->findChild<QAbstractButton *>(u"cmdApprove"_s);
    const auto audit = [&] { press("cmdChecker"); };
    const auto approve = [&] { press("cmdApprove"); };
    EXPECT_EQ(checker.text(), u"审核"_s);
    EXPECT_EQ(approver.text(), u"核准"_s);
    // Each step as this order's sign-off words it, none of them asking first.
    approve();
    EXPECT_EQ(said(), QStringLiteral("必须先“审核”后才能核准！"));
    audit();
    EXPECT_EQ(checker.text(), u"取消审核"_s) << "the caption says what the next click does";
    approve();
    EXPECT_EQ(approver.text(), u"取消核准"_s);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(signs), QStringLiteral("U1|U1|0"));
    // Taking the approval back takes the transfer away until the next approval.
    approve();
    EXPECT_FALSE(transfer.isEnabled());
    EXPECT_EQ(approver.text(), u"核准"_s);
    approve();
    EXPECT_TRUE(transfer.isEnabled());
    audit();
    EXPECT_EQ(said(), QStringLiteral("必须先“取消核准”后才能取消审核"));
    shell::Session::current().userName = QStringLiteral("李四");
    approve();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().icon, qe::ui::Icon::Information);
    EXPECT_EQ(said(), QStringLiteral("必须“本人”才可以取消核准"));
    shell::Session::current().userName = QStringLiteral("张三");
    click(Command::Update);
    EXPECT_EQ(said(), QStringLiteral("已审核或核准的单不能修改！！！"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);

    press("cmdToOrderCHK");
    EXPECT_EQ(said(), QString()) << "the transfer asks nothing";
    EXPECT_EQ(scalarText(signs), QStringLiteral("U1|U1|1"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_OrderOutNo, F_ProdQty, "
                                        "F_ProdDate = curdate()) from T_POrder")),
              QStringLiteral("%1|25|1").arg(number))
        << "20 given out and 5 spare";
    EXPECT_TRUE(window->isTransferred());
    for (const QAbstractButton *b : {&checker, &approver, &transfer})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

// The signer is told by name, on screen and in the order as stored: a check and an approval
// made by U3, also "张三", are taken back by U1.
TEST_F(OutsourcingWindow, AUserOfTheSignersNameTakesTheSignOffsBack)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    execute(QStringLiteral(
        "insert into T_SUser (F_UserID, F_User, F_UserName) values ('U3', 'zs2', '张三')"));
    execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U3', F_Approve = 'U3'"));
    const QString signs =
        QStringLiteral("select concat_ws('|', F_Checker, F_Approve) from T_BOutMakeh");
    open();
    const auto shown = [this](const char *label) {
        return window->findChild<QLabel *>(QString::fromLatin1(label))->text();
    };
    ASSERT_EQ(shown("txtApprove"), QStringLiteral("张三"));
    press("cmdApprove");
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(signs), QStringLiteral("U3|"));
    press("cmdChecker");
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(signs), QStringLiteral("|"));
    EXPECT_EQ(shown("txtChecker"), QString());
}

// Another workstation transfers the order, or withdraws its approval, while this one's
// transfer runs: the transfer decides on the order as it stands under its lock, books its
// batches nothing more and says why, and the order shows as it stands.
TEST_F(OutsourcingWindow, AnOrderTransferredOrWithdrawnMeanwhileIsNotBookedAgain)
{
    const struct {
        QStringList meanwhile;
        const char *said;
        const char *after; // the mark, and the batch's quantity given out
        bool transferred;  // the order shown afterwards
    } cases[] = {
        {{QStringLiteral("update T_BOutMakeh set F_Flags = 1"),
          QStringLiteral("update T_POrder set F_ProdQty = 25")},
         "更新主表失败", "1|25", true},
        {{QStringLiteral("update T_BOutMakeh set F_Approve = ''")},
         "必须通过“核准”后才能转入订单需求表！", "0|0", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile.join(u';').toStdString());
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei", "T_POrder"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 b = firstBatchOfMonth();
        storeBatch(b, 100);
        storeOrder(firstOfToday(), {b});
        execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1'"));
        open();
        said();
        qe::test::whileAnotherCommits(c.meanwhile, [&] { press("cmdToOrderCHK"); });
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', coalesce(h.F_Flags, 0), "
                                            "coalesce(o.F_ProdQty, 0)) from T_BOutMakeh h, "
                                            "T_POrder o")),
                  QString::fromUtf8(c.after));
        EXPECT_EQ(window->isTransferred(), c.transferred);
        close();
    }
}

// An order another workstation transferred after it was shown is past its sign-offs: the
// approval taken back on the buttons shown writes nothing, and the order shows as transferred
// with its check and approval buttons off.
TEST_F(OutsourcingWindow, AnApprovalTakenBackOfAnOrderTransferredMeanwhileStaysStored)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(firstOfToday(), {b});
    execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1'"));
    open();
    const auto &approve = *window->findChild<QAbstractButton *>(u"cmdApprove"_s);
    ASSERT_EQ(approve.text(), u"取消核准"_s);
    execute(QStringLiteral("update T_BOutMakeh set F_Flags = 1"));
    said();
    press("cmdApprove");
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', F_Checker, F_Approve, F_Flags) from T_BOutMakeh")),
              u"U1|U1|1"_s);
    EXPECT_EQ(window->approverName(), u"张三"_s);
    EXPECT_EQ(approve.text(), u"取消核准"_s);
    EXPECT_TRUE(window->isTransferred());
    EXPECT_FALSE(approve.isEnabled());
}

// A sign-off taken back on an order another workstation signed on and transferred since it
// was shown writes nothing, and the order is locked as any transferred order shown: nothing
// that would change or remove it stays on.
TEST_F(OutsourcingWindow, ASignOffTakenBackOfAnOrderTransferredMeanwhileLocksIt)
{
    const struct {
        const char *what;
        const char *shown; // the sign-offs the order is shown with
        const char *button;
    } cases[] = {{"approval taken back", "F_Checker = 'U1', F_Approve = 'U1'", "cmdApprove"},
                 {"check taken back", "F_Checker = 'U1', F_Approve = ''", "cmdChecker"}};
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(firstOfToday(), {b});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        execute(QStringLiteral("update T_BOutMakeh set F_Flags = 0, %1")
                    .arg(QString::fromLatin1(c.shown)));
        open();
        const auto on = [&](Command command) { return window->bar().button(command)->isEnabled(); };
        ASSERT_TRUE(on(Command::Update));
        execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1', "
                               "F_Flags = 1"));
        said();
        press(c.button);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral(
                      "select concat_ws('|', F_Checker, F_Approve, F_Flags) from T_BOutMakeh")),
                  u"U1|U1|1"_s);
        EXPECT_TRUE(window->isTransferred());
        EXPECT_FALSE(on(Command::Update));
        EXPECT_FALSE(on(Command::Delete));
        EXPECT_FALSE(window->findChild<QAbstractButton *>(u"cmdToOrderCHK"_s)->isEnabled());
        close();
    }
}

// The transfer books what the order's lines hold as stored when it runs, not what the grid
// showed: a line another workstation changed since the order was shown books its stored
// quantity, and an order it deleted meanwhile (its sign-offs taken back first) books nothing
// and gives way to the newest order.
TEST_F(OutsourcingWindow, TheTransferBooksTheOrdersLinesAsTheyAreStoredNow)
{
    const struct {
        QStringList meanwhile;
        const char *booked; // the batch's quantity given out afterwards
        int orders;         // orders the tree lists afterwards
    } cases[] = {
        {{QStringLiteral("update T_BOutMakei set F_OrdoutQty = 30")}, "35", 1},
        {{QStringLiteral("delete from T_BOutMakei"), QStringLiteral("delete from T_BOutMakeh")},
         "0", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile.join(u';').toStdString());
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei", "T_POrder"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 b = firstBatchOfMonth();
        storeBatch(b, 100);
        storeOrder(firstOfToday(), {b});
        execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1'"));
        open();
        ASSERT_EQ(grid().text(1, Qty), QStringLiteral("20"));
        for (const QString &sql : c.meanwhile)
            execute(sql);
        said();
        press("cmdToOrderCHK");
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral("select coalesce(F_ProdQty, 0) from T_POrder")),
                  QString::fromLatin1(c.booked));
        EXPECT_EQ(window->tree().nodeCount() > 1 ? 1 : 0, c.orders);
        close();
    }
}

// 审核 and 核准 beside the names, never the toolbar's: on by their rights while an order is
// browsed, off while none is shown and while one is entered or modified; an order without
// lines is refused and the refused button goes off.
TEST_F(OutsourcingWindow, TheSignOffButtonsAreOnOnlyWhileAnOrderIsBrowsed)
{
    const auto on = [&](const char *name) {
        return window->findChild<QAbstractButton *>(QString::fromLatin1(name))->isEnabled();
    };
    open();
    ASSERT_EQ(window->fieldText(u"txtOrderoutNo"_s), QString());
    for (const char *name : {"cmdtabler", "cmdChecker", "cmdApprove", "cmdToOrderCHK"})
        EXPECT_FALSE(on(name)) << name << " without an order";
    close();

    storeOrder(firstOfToday(), {});
    open();
    EXPECT_FALSE(window->bar().button(Command::Audit)->isEnabled());
    EXPECT_FALSE(window->bar().button(Command::Approved)->isEnabled());
    for (const char *name : {"cmdtabler", "cmdChecker", "cmdApprove", "cmdToOrderCHK"})
        EXPECT_TRUE(on(name)) << name << " with an order shown";
    press("cmdChecker");
    EXPECT_EQ(said(), u"无外发单供审核"_s);
    EXPECT_FALSE(on("cmdChecker"));
    press("cmdApprove");
    EXPECT_EQ(said(), u"无外发单供核准"_s);
    EXPECT_FALSE(on("cmdApprove"));
    EXPECT_EQ(scalarText(u"select concat_ws('|', F_Checker, F_Approve) from T_BOutMakeh"_s),
              u"|"_s);
    // Cancel after the modify removes the order left without lines; Add follows.
    for (Command mode : {Command::Update, Command::Add}) {
        click(mode);
        ASSERT_NE(window->windowMode(), WindowMode::Viewing);
        EXPECT_FALSE(on("cmdChecker"));
        EXPECT_FALSE(on("cmdApprove"));
        click(Command::Null);
    }
}

// Another workstation checks the shown order while this one saves its modification or deletes
// it or one of its lines: the signed order stays as it was signed.
TEST_F(OutsourcingWindow, AnOrderSignedMeanwhileIsNeitherRewrittenNorDeleted)
{
    enum class Change { Save, Order, Line };
    const struct {
        Change change;
        const char *said;
    } cases[] = {
        {Change::Save, "已审核或核准的单不能修改！！！"},
        {Change::Order,
         "注意！你正在执行报价单号为%1的删除操作,执行该操作将删除本报价单号所对应的所有明细！！！，"
         "是否真的执行该命令？/已审核或核准的单不能删除！！！"},
        {Change::Line, "注意！你正在执行明细中订单批号为%2的删除操作！！！/已审核或核准的单不能删除！！！"},
    };
    const QString stored = QStringLiteral(
        "select concat_ws('|', (select count(*) from T_BOutMakeh), (select count(*) from "
        "T_BOutMakei), (select F_DeliverAddr from T_BOutMakeh))");
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.change));
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 number = firstOfToday();
        const qint64 b = firstBatchOfMonth();
        // The header alone is saved, as an order without lines may be.
        const QList<qint64> batches =
            c.change == Change::Save ? QList<qint64>{} : QList<qint64>{b, b + 1};
        storeOrder(number, batches);
        open();
        ASSERT_EQ(grid().maxRows(), batches.size());
        if (c.change == Change::Save) {
            click(Command::Update);
            window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
        } else if (c.change == Change::Line) {
            grid().setActiveCell(1, Batch);
            QTest::keyClick(&grid(), Qt::Key_Down);
        }
        said();
        qe::test::whileAnotherCommits({QStringLiteral("update T_BOutMakeh set F_Checker = 'U2'")},
                                      [&] {
                                          click(c.change == Change::Save ? Command::Save
                                                                         : Command::Delete);
                                      });
        EXPECT_EQ(said(), QString::fromUtf8(c.said)
                              .replace(QStringLiteral("%1"), QString::number(number))
                              .replace(QStringLiteral("%2"), QString::number(b + 1)));
        EXPECT_EQ(scalarText(stored), QStringLiteral("1|%1|").arg(batches.size()));
        close();
    }
}

TEST_F(OutsourcingWindow, DeleteTakesTheWholeOrderOrTheLineTheCursorMovedTo)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeOrder(number, {b, b + 1});
    execute(
        QStringLiteral("insert into T_SItemNo values ('t_boutmakeh', %1, curdate())").arg(number));
    open();
    ASSERT_EQ(grid().maxRows(), 2);
    // The cursor moved down the lines by the keyboard: Delete takes the line it is on.
    grid().setActiveCell(1, Batch);
    QTest::keyClick(&grid(), Qt::Key_Down);
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行明细中订单批号为%1的删除操作！！！").arg(b + 1));
    EXPECT_EQ(scalarText(Lines), QStringLiteral("%1|P1|20|3|0|0").arg(b));
    EXPECT_EQ(grid().maxRows(), 1);

    window->tree().setCurrentItem(window->tree().node(3));
    window->TreeviewClick();
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行报价单号为%1的删除操作,执行该操作将删除本报价单"
                             "号所对应的所有明细！！！，是否真的执行该命令？")
                  .arg(number));
    for (const char *table : {"T_BOutMakeh", "T_BOutMakei", "T_SItemNo"})
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无外发加工单记录"));
}

// A whole delete the database refuses (its error told) leaves nothing of the order deleted,
// and the window shows it as it stands: its lines, its node in the tree.
TEST_F(OutsourcingWindow, ARefusedWholeDeleteLeavesTheOrderShownAsStored)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeOrder(number, {b, b + 1});
    execute(QStringLiteral("create trigger refuse_delete before delete on T_BOutMakeh for each "
                           "row signal sqlstate '45000' set message_text = '拒绝删除'"));
    open();
    ASSERT_EQ(grid().maxRows(), 2);
    messages.clear();
    click(Command::Delete);
    execute(QStringLiteral("drop trigger refuse_delete"));
    EXPECT_TRUE(messages.texts().join(u'|').contains(QStringLiteral("拒绝删除")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_BOutMakeh), "
                                        "(select count(*) from T_BOutMakei))")),
              QStringLiteral("12"));
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number));
    EXPECT_NE(window->tree().findText(QString::number(number)), nullptr);
}

// The lines shown anew by a line delete or a cancel are no move of the clerk's: the next
// Delete asks about the whole order, though the cursor had moved.
TEST_F(OutsourcingWindow, LinesShownAnewTurnTheDeleteBackToTheWholeOrder)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    const struct {
        const char *step;
        std::function<void()> run;
    } cases[] = {
        {"a line delete",
         [this] {
             messages.answerNext(qe::ui::Answer::Yes);
             click(Command::Delete);
         }},
        {"a cancel",
         [this] {
             click(Command::Update);
             grid().setActiveCell(1, Batch);
             QTest::keyClick(&grid(), Qt::Key_Down);
             click(Command::Null);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        execute(QStringLiteral("delete from T_BOutMakei"));
        storeOrder(number, {b, b + 1, b + 2});
        open();
        grid().setActiveCell(1, Batch);
        QTest::keyClick(&grid(), Qt::Key_Down);
        c.run();
        ASSERT_GE(grid().maxRows(), 2);
        said();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(said(),
                  QStringLiteral("注意！你正在执行报价单号为%1的删除操作,执行该操作将删除本报价单"
                                 "号所对应的所有明细！！！，是否真的执行该命令？")
                      .arg(number));
        close();
    }
}

// The line delete names the line by its batch and puts the cursor on that batch before it
// asks; a No leaves the line and the cursor there.
TEST_F(OutsourcingWindow, ALineDeletePutsTheCursorOnTheBatchItNames)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeOrder(number, {b, b + 1});
    open();
    ASSERT_EQ(grid().maxRows(), 2);
    grid().setActiveCell(1, Item);
    QTest::keyClick(&grid(), Qt::Key_Down);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行明细中订单批号为%1的删除操作！！！").arg(b + 1));
    EXPECT_EQ(std::pair(grid().activeRow(), grid().activeCol()), std::pair(2, int(Batch)));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakei")), QStringLiteral("2"));
}

// An order whose last line goes, by Delete on that line or found so by a cancel, goes with
// it without a second question.
// A delete takes the order's node out of the tree, and its month's node when the month keeps no
// order; the tree is not read again, so an order another workstation stored meanwhile is not
// listed until it is. An order the tree does not list (stored meanwhile without lines, which a
// cancel deletes) leaves the tree and the window as they stand.
TEST_F(OutsourcingWindow, ADeleteTakesOnlyTheOrdersNodeOutOfTheTree)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    const QString lastMonthDay =
        scalarText(QStringLiteral("select date_format(curdate() - interval 1 month, '%Y%m%d')"));
    const qint64 older = (lastMonthDay + QStringLiteral("001")).toLongLong();
    const QString lastMonth = QStringLiteral("%1年%2月外发加工单")
                                  .arg(lastMonthDay.left(4), lastMonthDay.mid(4, 2));
    const struct {
        const char *name;
        qint64 deleted;
        bool byCancel;
        bool monthGoes;
        qint64 shown;
    } cases[] = {{"an order of a month that keeps another", number, false, false, number + 2},
                 {"the only order of its month", older, false, true, number + 2},
                 {"an order the tree does not list", number + 2, true, false, number + 2}};
    const auto treeTexts = [&] {
        QStringList texts;
        for (int i = 1; i <= window->tree().nodeCount(); ++i)
            texts.append(window->tree().node(i)->text(0));
        return texts;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        storeOrder(number, {b});
        storeOrder(number + 1, {b + 1});
        execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, "
                               "F_ProviderNo, F_PayMode, F_Tabler) values (%1, curdate() - "
                               "interval 1 month, 'W1', 'P30', 'U1')")
                    .arg(older));
        execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo) "
                               "values (%1, %2, 'P1')")
                    .arg(older)
                    .arg(b + 3));
        open();
        QStringList expected = treeTexts();
        ASSERT_TRUE(expected.contains(lastMonth));
        // Another workstation stores a newer order, with a line unless the cancel is to find
        // it without.
        execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, "
                               "F_ProviderNo, F_PayMode, F_Tabler) values (%1, curdate(), 'W1', "
                               "'P30', 'U1')")
                    .arg(number + 2));
        if (!c.byCancel)
            execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo) "
                                   "values (%1, %2, 'P1')")
                        .arg(number + 2)
                        .arg(b + 2));
        if (c.byCancel) {
            click(Command::Add);
            said();
            click(Command::Null);
        } else {
            window->tree().setCurrentItem(window->tree().findText(QString::number(c.deleted)));
            window->TreeviewClick();
            click(Command::Delete);
            expected.removeOne(QString::number(c.deleted));
            if (c.monthGoes)
                expected.removeOne(lastMonth);
        }
        said();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh where "
                                            "F_OrderOutNo = %1")
                                 .arg(c.deleted)),
                  QStringLiteral("0"));
        EXPECT_EQ(treeTexts(), expected);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(c.shown));
        close();
    }
}

TEST_F(OutsourcingWindow, AnOrderLeftWithoutLinesGoesWithoutAnotherQuestion)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    const struct {
        const char *path;
        QList<qint64> batches;
        QString asked;
    } cases[] = {
        {"the last line deleted", {b},
         QStringLiteral("注意！你正在执行明细中订单批号为%1的删除操作！！！").arg(b)},
        {"a cancel", {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        execute(QStringLiteral("delete from T_BOutMakei"));
        storeOrder(number, c.batches);
        open();
        if (c.batches.isEmpty()) {
            click(Command::Add);
            said();
            click(Command::Null);
        } else {
            grid().setActiveCell(1, Item);
            QTest::keyClick(&grid(), Qt::Key_Right);
            click(Command::Delete);
        }
        EXPECT_EQ(said(), c.asked);
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh")),
                  QStringLiteral("0"));
        close();
    }
}

// An order found without lines keeps its header when another workstation stores a line under
// it meanwhile, by Delete on the last line or by a cancel alike: the order is shown as it
// stands, with that line; after a cancel with the processor's name from the master, as a
// cancel shows the newest order, after a line's delete with the name the order stored.
TEST_F(OutsourcingWindow, AnOrderLeftWithoutLinesStaysWhenAnotherWorkstationStoresALineMeanwhile)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    const struct {
        const char *path;
        QList<qint64> batches;
        QString processorName;
    } cases[] = {{"the last line deleted", {b}, QStringLiteral("精工旧名")},
                 {"a cancel", {}, QStringLiteral("精工")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        execute(QStringLiteral("delete from T_BOutMakei"));
        storeOrder(number, c.batches);
        execute(QStringLiteral("update T_BOutMakeh set F_ProviderName = '精工旧名'"));
        open();
        const QString otherLine =
            QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, "
                           "F_CurrencyID, F_Price, F_OrdoutQty, F_BkQty) values (%1, %2, 'P1', "
                           "'RMB', 3, 20, 5)")
                .arg(number)
                .arg(b + 1);
        if (c.batches.isEmpty()) {
            click(Command::Add);
            said();
            qe::test::whileAnotherCommits({otherLine}, [&] { click(Command::Null); });
        } else {
            grid().setActiveCell(1, Item);
            QTest::keyClick(&grid(), Qt::Key_Right);
            qe::test::whileAnotherCommits({otherLine}, [&] { click(Command::Delete); });
        }
        said();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh")),
                  QStringLiteral("1"));
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ProdNo) from T_BOutMakei")),
                  QString::number(b + 1));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number));
        EXPECT_EQ(grid().maxRows(), 1);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblProviderName")), c.processorName);
        // The cancel ends as a cancel does: the order kept is not approved, so no transfer.
        if (c.batches.isEmpty()) {
            EXPECT_FALSE(
                window->findChild<QAbstractButton *>(QStringLiteral("cmdToOrderCHK"))->isEnabled());
        }
        close();
    }
}

// A whole-order delete takes every line the order holds, as its question says: a line another
// workstation's save stored under the order since it was shown is waited for and goes with the
// order, whose counter follows; no line stays without its order.
TEST_F(OutsourcingWindow, AWholeDeleteTakesTheLineAnotherWorkstationGaveTheOrderMeanwhile)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeOrder(number, {b});
    execute(
        QStringLiteral("insert into T_SItemNo values ('t_boutmakeh', %1, curdate())").arg(number));
    open();
    ASSERT_EQ(grid().maxRows(), 1);
    // The other workstation saves as a save does: the header first, then the new line.
    const QStringList otherSave = {
        QStringLiteral("update T_BOutMakeh set F_Comments = 'x' where F_OrderOutNo = %1")
            .arg(number),
        QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_CurrencyID, "
                       "F_Price, F_OrdoutQty, F_BkQty) values (%1, %2, 'P1', 'RMB', 3, 20, 5)")
            .arg(number)
            .arg(b + 1)};
    qe::test::whileAnotherCommits(otherSave, [&] { click(Command::Delete); });
    said();
    for (const char *table : {"T_BOutMakeh", "T_BOutMakei", "T_SItemNo"})
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无外发加工单记录"));
}

// An order whose lines are gone is still an order: a Modify that leaves the lines alone
// stores its header without asking for lines, and Delete asks before it takes the order.
TEST_F(OutsourcingWindow, AnOrderWithoutLinesStoresItsHeaderAndIsDeletedOnlyWhenConfirmed)
{
    const qint64 number = firstOfToday();
    storeOrder(number, {});
    open();
    ASSERT_EQ(grid().maxRows(), 0);
    click(Command::Update);
    window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_DeliverAddr from T_BOutMakeh")),
              QStringLiteral("深圳"));

    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行报价单号为%1的删除操作,执行该操作将删除本报价单"
                             "号所对应的所有明细！！！，是否真的执行该命令？")
                  .arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOutMakeh")), QStringLiteral("1"));
}

// While the lines of a modified order are worked on, each line is checked for its product
// before the save asks for its batch.
TEST_F(OutsourcingWindow, AModifiedLineIsCheckedForItsProductBeforeItsBatch)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    const struct {
        const char *item;
        const char *message;
        int col;
    } cases[] = {{"", "产品编号不能为空，请选择", Item}, {"P1", "订单批号不能为空，请填写!", Batch}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        click(Command::Update);
        window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
        grid().setText(1, 12, QDate::currentDate().addDays(10).toString(Qt::ISODate));
        grid().setActiveCell(1, Item); // the lines are worked on: the cursor moves in them
        QTest::keyClick(&grid(), Qt::Key_Right);
        qe::test::typeIntoCell(grid(), 1, Price, QStringLiteral("4")); // the line is changed
        grid().setText(1, Item, QString::fromLatin1(c.item));
        grid().setText(1, Batch, {});
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(grid().activeCol(), c.col);
        click(Command::Null);
    }
}

// A cell edit that commits without the cursor leaving its cell leaves the order worked on as a
// whole, yet the changed line is written with the header: it is checked as the lines' save
// checks it, so a line whose batch was emptied is refused and nothing is written.
TEST_F(OutsourcingWindow, ALineChangedInItsCellIsCheckedForItsBatchWhenTheHeaderIsSaved)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    const struct {
        bool emptyBatch;
        const char *message;
        QString stored; // F_ProdNo|F_Price after the save
    } cases[] = {{true, "订单批号不能为空，请填写!", QStringLiteral("%1|3").arg(b)},
                 {false, "", QStringLiteral("%1|4").arg(b)}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.emptyBatch);
        grid().setActiveCell(1, Price);
        click(Command::Update);
        window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
        grid().setText(1, 12, QDate::currentDate().addDays(10).toString(Qt::ISODate));
        // The price typed and its editor left for a header field, the cursor still on the cell.
        grid().edit(grid().currentIndex());
        auto *editor = qobject_cast<QLineEdit *>(grid().indexWidget(grid().currentIndex()));
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("4"));
        window->field(QStringLiteral("txtComments"))->setFocus();
        if (QPointer<QLineEdit> open = editor; open && grid().indexWidget(grid().currentIndex())) {
            QFocusEvent leaving(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(editor, &leaving);
        }
        ASSERT_EQ(grid().text(1, Price), QStringLiteral("4"));
        ASSERT_EQ(grid().activeCol(), Price);
        if (c.emptyBatch)
            grid().setText(1, Batch, {});
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_ProdNo, "
                                            "F_Price)) from T_BOutMakei")),
                  c.stored);
        if (c.emptyBatch)
            click(Command::Null);
    }
}

// A transferred order is past changing: it offers Add by the user's right and Print whatever
// the print right, and nothing that would change, sign or transfer it. Any other order offers
// its transfer to a user who may approve.
TEST_F(OutsourcingWindow, ATransferredOrderOffersOnlyAddAndPrint)
{
    const qint64 number = firstOfToday();
    storeOrder(number, {firstBatchOfMonth()});
    execute(QStringLiteral("update T_SRight set F_PrintRight = 0"));
    const struct {
        int flags, approveRight;
        bool add, print, update, remove, audit, approve, transfer;
    } cases[] = {{0, 1, true, false, true, true, true, true, true},
                 {0, 0, true, false, true, true, true, false, false},
                 {1, 1, true, true, false, false, false, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.flags).arg(c.approveRight).toStdString());
        execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1', "
                               "F_Flags = %1")
                    .arg(c.flags));
        execute(QStringLiteral("update T_SRight set F_ApprovedRight = %1").arg(c.approveRight));
        open();
        const auto button = [&](const char *name) {
            return window->findChild<QAbstractButton *>(QString::fromLatin1(name))->isEnabled();
        };
        EXPECT_EQ(button("cmdToOrderCHK"), c.transfer);
        const auto on = [&](Command command) { return window->bar().button(command)->isEnabled(); };
        EXPECT_EQ(on(Command::Add), c.add);
        EXPECT_EQ(on(Command::Print), c.print);
        EXPECT_EQ(on(Command::Update), c.update);
        EXPECT_EQ(on(Command::Delete), c.remove);
        EXPECT_FALSE(on(Command::Audit));
        EXPECT_FALSE(on(Command::Approved));
        EXPECT_EQ(button("cmdChecker"), c.audit);
        EXPECT_EQ(button("cmdApprove"), c.approve);
        close();
    }
}

// The processor is checked as the clerk leaves its box in every mode, a stored order's too;
// the terms' months lead on to their days whichever control the clerk goes to.
TEST_F(OutsourcingWindow, LeavingTheProcessorChecksItAndTheMonthsLeadToTheDays)
{
    storeOrder(firstOfToday(), {});
    execute(QStringLiteral("update T_BOutMakeh set F_ProviderNo = 'S1'"));
    open();
    ASSERT_EQ(box("txtProviderNo").text(), QStringLiteral("S1"));
    said();
    qe::test::leave(box("txtProviderNo"));
    EXPECT_EQ(said(), QStringLiteral("输入厂商类型不为外发厂商，请重新输入"));
    EXPECT_EQ(box("txtProviderNo").text(), QString());

    startOrder();
    QWidget *months = window->field(QStringLiteral("cboPayMonth"));
    months->setFocus(Qt::TabFocusReason);
    box("txtAttn").setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), window->field(QStringLiteral("txtPayDay")));
}

// Opening and Cancel name the processor as the master names it now, a click in the tree as
// the order stored it; a line whose currency the table no longer holds shows none.
// Enter moves on only from the number, the date, the processor, the terms and the names of
// the tabler, checker and approver; in the other header boxes it stays where it is.
TEST_F(OutsourcingWindow, EnterMovesOnOnlyFromTheNumberDateProcessorAndTerms)
{
    open();
    click(Command::Add);
    const std::pair<const char *, bool> cases[] = {{"txtcorderno", false},   {"txtAttn", false},
                                                   {"txtComments", false},   {"txtPayDay", true},
                                                   {"cboDeliveraddr", true}, {"txtTabler", true},
                                                   {"txtChecker", true},     {"txtApprove", true}};
    for (auto [name, moves] : cases) {
        QWidget *from = window->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(from, nullptr) << name;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget() != from, moves) << name;
    }
}

// A currency added while the window is open is offered to the lines from the next Add on.
TEST_F(OutsourcingWindow, TheLinesOfferTheCurrenciesAsTheTableHoldsThemAtAdd)
{
    open();
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                           "values ('HKD', 0.9)"));
    startOrder();
    press("cmdAddDetaile");
    qe::test::typeIntoCell(grid(), 1, Currency, QStringLiteral("HKD"));
    EXPECT_EQ(grid().text(1, Currency), QStringLiteral("HKD"));
}

// Showing an order reads the currencies again for its lines, so a currency stored since the
// window opened can be chosen once the order is modified.
TEST_F(OutsourcingWindow, AShownOrdersLinesOfferTheCurrenciesAsTheTableHoldsThemWhenShown)
{
    storeOrder(firstOfToday(), {firstBatchOfMonth()});
    open();
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                           "values ('HKD', 0.9)"));
    window->TreeviewClick();
    click(Command::Update);
    EXPECT_TRUE(grid().column(Currency).format.items.contains(QStringLiteral("HKD")));
}

// Enter at the end of the last line reads the currencies again before it asks for the line's
// cells, so a line refused for its price still offers a currency stored meanwhile.
TEST_F(OutsourcingWindow, EnterAtTheEndOffersTheCurrenciesAsTheTableHoldsThemAlsoWhenRefused)
{
    open();
    startOrder();
    press("cmdAddDetaile");
    grid().setText(1, Batch, QStringLiteral("202401001"));
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                           "values ('HKD', 0.9)"));
    messages.clear();
    grid().setActiveCell(1, grid().maxCols());
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("加工单价不能为空，请填写!")});
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_TRUE(grid().column(Currency).format.items.contains(QStringLiteral("HKD")));
}

// The first currency and the first delivery date chosen on a line go to every line, the
// currency with its rate; once another line holds one, a choice changes its own line only. A tax
// group goes to the lines below that have none, never above, a code of no group at rate 0.
TEST_F(OutsourcingWindow, TheFirstCurrencyAndDateGoToEveryLineAndATaxToTheLinesBelow)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                           "values ('USD', 7)"));
    execute(QStringLiteral("insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values "
                           "('I17', '进项17', 17, 'I')"));
    open();
    startOrder();
    for (int row = 1; row <= 3; ++row)
        typeLine(row, QStringList{QStringLiteral("P1"), QStringLiteral("P2"),
                                  QStringLiteral("M1")}[row - 1]);
    ASSERT_EQ(grid().maxRows(), 3);
    const auto column = [this](int col) {
        QStringList texts;
        for (int row = 1; row <= grid().maxRows(); ++row)
            texts << grid().text(row, col);
        return texts.join(QLatin1Char('|'));
    };
    // Lines with no currency, date or tax group yet, as lines taken before the header had them.
    for (int row = 1; row <= 3; ++row)
        for (int col : {int(Currency), int(Rate), int(Deliver), int(TaxSort), int(Tax)})
            grid().setText(row, col, {});
    messages.clear();
    qe::test::typeIntoCell(grid(), 2, Currency, QStringLiteral("USD"));
    EXPECT_EQ(column(Currency), QStringLiteral("USD|USD|USD"));
    EXPECT_EQ(column(Rate), QStringLiteral("7|7|7"));
    qe::test::typeIntoCell(grid(), 3, Currency, QStringLiteral("RMB"));
    EXPECT_EQ(column(Currency), QStringLiteral("USD|USD|RMB"));
    EXPECT_EQ(column(Rate), QStringLiteral("7|7|1"));
    qe::test::typeIntoCell(grid(), 1, Deliver, QStringLiteral("2030-05-06"));
    EXPECT_EQ(column(Deliver), QStringLiteral("2030-05-06|2030-05-06|2030-05-06"));
    qe::test::typeIntoCell(grid(), 2, Deliver, QStringLiteral("2030-05-07"));
    EXPECT_EQ(column(Deliver), QStringLiteral("2030-05-06|2030-05-07|2030-05-06"));
    qe::test::typeIntoCell(grid(), 2, TaxSort, QStringLiteral("I17"));
    EXPECT_EQ(column(TaxSort), QStringLiteral("|I17|I17"));
    EXPECT_EQ(column(Tax), QStringLiteral("|17|17"));
    EXPECT_EQ(messages.texts(), QStringList());
    // One unit at an eighth: the amount's half cent goes to the even cent.
    qe::test::typeIntoCell(grid(), 1, Qty, QStringLiteral("1"));
    qe::test::typeIntoCell(grid(), 1, Price, QStringLiteral("0.125"));
    EXPECT_EQ(grid().text(1, FcTotal), QStringLiteral("0.12"));
}

// A delivery date changed on a line goes to every line until two lines hold one: a date rubbed
// out while only one other line holds a date empties that one too; with two others dated, the
// change stays on its own line.
TEST_F(OutsourcingWindow, AnEmptiedDeliveryDateGoesToEveryLineWhileFewerThanTwoHoldOne)
{
    open();
    startOrder();
    for (int row = 1; row <= 3; ++row)
        typeLine(row, QStringList{QStringLiteral("P1"), QStringLiteral("P2"),
                                  QStringLiteral("M1")}[row - 1]);
    ASSERT_EQ(grid().maxRows(), 3);
    const struct {
        QStringList dates;
        int emptied;
        const char *after;
    } cases[] = {
        {{u"2030-05-06"_s, u"2030-05-06"_s, QString()}, 2, "||"},
        {{u"2030-05-06"_s, u"2030-05-07"_s, u"2030-05-08"_s}, 3, "2030-05-06|2030-05-07|"},
    };
    for (const auto &c : cases) {
        for (int row = 1; row <= 3; ++row)
            grid().setText(row, Deliver, c.dates[row - 1]);
        qe::test::emptyCell(grid(), c.emptied, Deliver);
        QStringList texts;
        for (int row = 1; row <= 3; ++row)
            texts << grid().text(row, Deliver);
        EXPECT_EQ(texts.join(QLatin1Char('|')), QString::fromUtf8(c.after)) << c.emptied;
    }
}

// Each typed item and price is checked as it is entered: a refused one says why and is emptied
// with the cursor on it; an item the master lacks also empties what the line took from it and
// puts the cursor on the processor's item number.
TEST_F(OutsourcingWindow, ALinesItemAndPriceAreCheckedAsTyped)
{
    open();
    startOrder();
    typeLine(1, QStringLiteral("P1"));
    press("cmdAddDetaile");
    ASSERT_EQ(grid().maxRows(), 2);
    const struct {
        int col;
        const char *typed, *message;
        int activeCol;
    } cases[] = {{Item, "P1", "该物料编号已存在，请重新添加！", Item},
                 {Item, "ZZ", "物料编号不正确，请重新填写!", 19},
                 {Item, "   ", "物料编号不正确，请重新填写!", 19},
                 {Price, "abc", "加工单价必须是数值型，请填写！", Price},
                 {Price, "   ", "加工单价必须是数值型，请填写！", Price},
                 {Price, "0", "加工单价必须是大于0，请重填！", Price},
                 {Price, "-1", "加工单价必须是大于0，请重填！", Price}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        qe::test::typeIntoCell(grid(), 2, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(grid().text(2, c.col), QString());
        EXPECT_EQ(grid().activeRow(), 2);
        EXPECT_EQ(grid().activeCol(), c.activeCol);
    }
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("P1")) << "the first line keeps its item";
    // Blanks name no item, so they repeat no line that has none yet (the second line's item is
    // still empty): they are an item the master lacks.
    messages.clear();
    qe::test::typeIntoCell(grid(), 1, Item, QStringLiteral("   "));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编号不正确，请重新填写!")});
    EXPECT_EQ(grid().activeCol(), 19);
}

// The add button wants the processor and a complete last line; Enter at the end of the last line
// wants its batch, currency, price and quantity before it opens the next.
TEST_F(OutsourcingWindow, ANewLineWantsTheProcessorAndACompleteLastLine)
{
    open();
    click(Command::Add);
    messages.clear();
    press("cmdAddDetaile");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("外发厂商不能为空，请选择")});
    EXPECT_EQ(grid().maxRows(), 0);
    box("txtProviderNo").setText(QStringLiteral("W1"));
    box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
    press("cmdAddDetaile");
    ASSERT_EQ(grid().maxRows(), 1);
    messages.clear();
    press("cmdAddDetaile");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("产品编号不能为空，请输入完整的记录后才可以新增")});
    EXPECT_EQ(grid().maxRows(), 1);
    qe::test::typeIntoCell(grid(), 1, Item, QStringLiteral("P1"));
    messages.clear();
    grid().setActiveCell(1, grid().maxCols());
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("订单批号不能为空，请填写!")});
    EXPECT_EQ(grid().maxRows(), 1);
}

// Enter at the end of the last line asks only for cells with no text at all: a batch, currency,
// price or quantity of blanks is a value, and the next line opens.
// The line rules as a clerk meets them: Enter at the end of the last line opens the next one
// also while the order is browsed; an item number counts as typed, repeating another line only
// with the same text and looked up as it stands; with no currency at all a chosen currency
// changes nothing else (no copy to the other lines, no amounts).
TEST_F(OutsourcingWindow, TheLineRulesTakeWhatStandsInTheCell)
{
    const struct {
        const char *name;
        std::function<void()> act;
        QStringList said;
        std::function<void()> check;
    } cases[] = {
        {"Enter at the end while browsing",
         [&] {
             grid().setActiveCell(1, grid().maxCols());
             QTest::keyClick(&grid(), Qt::Key_Return);
         },
         {},
         [&] {
             EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
             ASSERT_EQ(grid().maxRows(), 2);
             EXPECT_EQ(grid().text(2, Supplied), QStringLiteral("1"));
             EXPECT_EQ(grid().text(2, Item), QString());
             EXPECT_EQ(grid().activeRow(), 2);
             EXPECT_EQ(grid().activeCol(), Batch);
         }},
        {"an item with a leading blank",
         [&] { qe::test::typeIntoCell(grid(), 2, Item, QStringLiteral(" P1")); },
         {QStringLiteral("物料编号不正确，请重新填写!")},
         [&] { EXPECT_EQ(grid().text(2, Item), QString()); }},
        {"an item with a trailing blank",
         [&] { qe::test::typeIntoCell(grid(), 2, Item, QStringLiteral("P1 ")); },
         {},
         [&] {
             EXPECT_EQ(grid().text(2, Item), QStringLiteral("P1 "));
             EXPECT_EQ(grid().text(2, 3), QStringLiteral("外壳"));
         }},
        {"a currency with none in the table",
         [&] {
             execute(QStringLiteral("delete from T_SCurrency"));
             grid().setText(2, Currency, {});
             grid().setText(1, Qty, QStringLiteral("20"));
             qe::test::typeIntoCell(grid(), 1, Currency, QStringLiteral("RMB"));
         },
         {},
         [&] {
             EXPECT_EQ(grid().text(2, Currency), QString()) << "nothing is copied down";
             EXPECT_EQ(grid().text(1, FcTotal), QStringLiteral("25")) << "nor recalculated";
         }}};
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        execute(QStringLiteral("delete from T_BOutMakei"));
        execute(QStringLiteral("insert ignore into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                               "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                               "('RMB', '人民币', 1, 1)"));
        const bool browsing = std::string(c.name).find("browsing") != std::string::npos;
        if (browsing)
            storeOrder(firstOfToday(), {b});
        open();
        if (!browsing) {
            startOrder();
            typeLine(1, QStringLiteral("P1"));
            press("cmdAddDetaile");
        }
        messages.clear();
        c.act();
        EXPECT_EQ(messages.texts(), c.said);
        c.check();
        close();
    }
}

TEST_F(OutsourcingWindow, EnterAtTheEndTakesACellOfBlanksForAValue)
{
    open();
    startOrder();
    for (int col : {Batch, Currency, Price, Qty}) {
        SCOPED_TRACE(col);
        press("cmdAddDetaile");
        const int last = grid().maxRows();
        grid().setText(last, Batch, QStringLiteral("202401001"));
        grid().setText(last, Currency, QStringLiteral("RMB"));
        grid().setText(last, Price, QStringLiteral("2"));
        grid().setText(last, Qty, QStringLiteral("5"));
        grid().setText(last, col, QStringLiteral("  "));
        messages.clear();
        grid().setActiveCell(last, grid().maxCols());
        QTest::keyClick(&grid(), Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(grid().text(last, col), QStringLiteral("  "));
        ASSERT_EQ(grid().maxRows(), last + 1);
        // The line Enter opened is the product's to fill; the next round adds its own.
        grid().setText(last + 1, Item, QStringLiteral("P1"));
    }
}

// A last line whose product cell holds blanks (as a batch stored with a product of blanks
// fills it) is not an empty one: the add button opens the next line.
TEST_F(OutsourcingWindow, ALastProductOfBlanksLetsTheNextLineOpen)
{
    open();
    startOrder();
    press("cmdAddDetaile");
    ASSERT_EQ(grid().maxRows(), 1);
    grid().setText(1, Item, QStringLiteral("  "));
    messages.clear();
    press("cmdAddDetaile");
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(grid().maxRows(), 2);
}

// A line's delivery date is typed as a day from 1990-01-01 to 2100-12-31, kept with dashes;
// another text leaves the cell as it was.
TEST_F(OutsourcingWindow, ALinesDeliveryDateIsADayOfItsRange)
{
    open();
    startOrder();
    press("cmdAddDetaile");
    ASSERT_EQ(grid().maxRows(), 1);
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"2024/3/4", "2024-03-04"},
                 {"1989-12-31", "2024-03-04"},
                 {"1990-01-01", "1990-01-01"},
                 {"2100-12-31", "2100-12-31"},
                 {"2101-01-01", "2100-12-31"}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(grid(), 1, Deliver, QString::fromUtf8(c.typed));
        EXPECT_EQ(grid().text(1, Deliver), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// The journal memo and the freight carry their labels on the buttons cmdjrnl "日记账" and
// cmdFreight "运费"; a click on either changes nothing and says nothing.
TEST_F(OutsourcingWindow, TheJournalAndFreightLabelsAreIdleButtons)
{
    open();
    startOrder();
    box("txtjrnlmemo").setText(QStringLiteral("月结"));
    box("txtgreight").setText(QStringLiteral("12"));
    const struct {
        const char *button;
        const char *caption;
        const char *field;
        const char *kept;
    } cases[] = {{"cmdjrnl", "日记账", "txtjrnlmemo", "月结"},
                 {"cmdFreight", "运费", "txtgreight", "12"}};
    for (const auto &c : cases) {
        auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.button;
        EXPECT_TRUE(button->isEnabled()) << c.button;
        press(c.button);
        EXPECT_EQ(window->fieldText(QString::fromLatin1(c.field)), QString::fromUtf8(c.kept))
            << c.button;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(OutsourcingWindow, TheProcessorsNameAndTheLinesCurrencyAsTheirTablesHoldThem)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeOrder(number, {b, b + 1});
    execute(QStringLiteral("update T_BOutMakeh set F_ProviderName = '精工旧名'"));
    execute(QStringLiteral("update T_BOutMakei set F_CurrencyID = 'XXX' where F_ProdNo = %1")
                .arg(b + 1));
    open();
    const auto name = [&] { return window->fieldText(QStringLiteral("lblProviderName")); };
    EXPECT_EQ(name(), QStringLiteral("精工旧名")) << "opening ends on a click on the newest order";
    window->TreeviewClick();
    EXPECT_EQ(name(), QStringLiteral("精工旧名"));
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(name(), QStringLiteral("精工"));
    EXPECT_EQ(grid().text(1, Currency) + u'|' + grid().text(2, Currency), QStringLiteral("RMB|"));
    // A stored name of blanks is a name: a click shows it rather than the master's.
    execute(QStringLiteral("update T_BOutMakeh set F_ProviderName = '  '"));
    window->TreeviewClick();
    EXPECT_EQ(name(), QStringLiteral("  "));
}

// Cancel shows the newest order as the table holds it now, not as the tree read it: one
// another workstation stored since is shown, and when the tree's newest was deleted meanwhile
// the one before it is shown, never the cancelled entry.
TEST_F(OutsourcingWindow, CancelShowsTheNewestOrderAnotherWorkstationLeftMeanwhile)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    const struct {
        const char *meanwhile;
        QStringList sql;
        qint64 shown;
        qint64 batch;
    } cases[] = {
        {"stores a newer order",
         {QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, F_ProviderNo, "
                         "F_PayMode, F_Tabler) values (%1, curdate(), 'W1', 'P30', 'U1')")
              .arg(number + 2),
          QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, "
                         "F_CurrencyID, F_Price, F_OrdoutQty) values (%1, %2, 'P1', 'RMB', 3, 20)")
              .arg(number + 2)
              .arg(b + 2)},
         number + 2,
         b + 2},
        {"deletes the newest order",
         {QStringLiteral("delete from T_BOutMakei where F_OrderOutNo = %1").arg(number + 1),
          QStringLiteral("delete from T_BOutMakeh where F_OrderOutNo = %1").arg(number + 1)},
         number,
         b}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        storeOrder(number, {b});
        storeOrder(number + 1, {b + 1});
        open();
        startOrder();
        typeLine(1, QStringLiteral("P2"));
        for (const QString &sql : c.sql)
            execute(sql);
        click(Command::Null);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(c.shown));
        EXPECT_EQ(grid().maxRows(), 1);
        EXPECT_EQ(grid().text(1, Batch), QString::number(c.batch));
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        close();
    }
}

// Cancel shows the newest order and leaves the tree's choice where the clerk made it.
TEST_F(OutsourcingWindow, CancelShowsTheNewestOrderAndLeavesTheTreeAsChosen)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeOrder(number, {b});
    storeOrder(number + 1, {b + 1});
    open();
    ASSERT_EQ(window->tree().node(4)->text(0), QString::number(number));
    window->tree().setCurrentItem(window->tree().node(4));
    window->TreeviewClick();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number));
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number + 1));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
}

// After a cancel the tree keeps the clerk's choice while the newest order is shown: a transfer
// locks the order it transferred, and a delete refused because the order was signed meanwhile
// shows that order as it stands, never the tree's other choice.
TEST_F(OutsourcingWindow, AfterACancelTheShownOrderIsShownAgainNotTheTreesChoice)
{
    enum class Step { Transfer, RefusedDelete };
    for (Step step : {Step::Transfer, Step::RefusedDelete}) {
        SCOPED_TRACE(int(step));
        for (const char *table : {"T_BOutMakeh", "T_BOutMakei", "T_POrder"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 number = firstOfToday();
        const qint64 b = firstBatchOfMonth();
        storeBatch(b, 100);
        storeBatch(b + 1, 100);
        storeOrder(number, {b});
        storeOrder(number + 1, {b + 1});
        const QString signNewest =
            QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1' where "
                           "F_OrderOutNo = %1")
                .arg(number + 1);
        if (step == Step::Transfer)
            execute(signNewest);
        open();
        window->tree().setCurrentItem(window->tree().node(4));
        window->TreeviewClick();
        click(Command::Update);
        click(Command::Null);
        ASSERT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number + 1));
        said();
        if (step == Step::Transfer)
            press("cmdToOrderCHK");
        else
            qe::test::whileAnotherCommits({signNewest}, [&] { click(Command::Delete); });
        said();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderoutNo")), QString::number(number + 1));
        const QAbstractButton &checker = *window->findChild<QAbstractButton *>(u"cmdChecker"_s);
        EXPECT_EQ(checker.text(), u"取消审核"_s);
        EXPECT_EQ(window->isTransferred(), step == Step::Transfer);
        EXPECT_EQ(checker.isEnabled(), step != Step::Transfer);
        close();
    }
}

// Add empties the names and leaves the transfer button as it stood: off without an order or
// after a cancel of an order not approved, on for an order shown by the tree. A save returns to
// browsing with it on for a user who may approve and gives the tree the focus, which a cancel
// does not.
TEST_F(OutsourcingWindow, AddLeavesTheTransferAsItStoodAndASaveTurnsItOn)
{
    const struct {
        const char *name;
        bool withOrder;
        QList<Command> before; // what the clerk did before Add
        bool transfer;         // the transfer button before and after Add
    } cases[] = {{"no order", false, {}, false},
                 {"shown order", true, {}, true},
                 {"cancelled modify", true, {Command::Update, Command::Null}, false}};
    const auto transferOn = [&] {
        return window->findChild<QAbstractButton *>(u"cmdToOrderCHK"_s)->isEnabled();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        execute(QStringLiteral("delete from T_BOutMakei"));
        if (c.withOrder)
            storeOrder(firstOfToday(), {firstBatchOfMonth()});
        open();
        for (Command command : c.before)
            click(command);
        EXPECT_EQ(transferOn(), c.transfer);
        click(Command::Add);
        EXPECT_EQ(transferOn(), c.transfer);
        click(Command::Null);
        close();
    }

    execute(QStringLiteral("delete from T_BOutMakeh"));
    execute(QStringLiteral("delete from T_BOutMakei"));
    storeBatch(firstBatchOfMonth(), 100);
    storeOrder(firstOfToday(), {firstBatchOfMonth()});
    open();
    click(Command::Update);
    click(Command::Null);
    EXPECT_NE(QApplication::focusWidget(), &window->tree()) << "a cancel gives the tree nothing";
    ASSERT_FALSE(transferOn());
    click(Command::Update);
    window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_TRUE(transferOn());
    EXPECT_EQ(QApplication::focusWidget(), &window->tree());
}

// A cancel shows the newest order after it has set the browse state, so that order's
// approval decides the transfer; with no order at all the signature buttons follow the rights
// as while one is browsed (loading such a window leaves them off).
TEST_F(OutsourcingWindow, AfterACancelTheShownOrdersApprovalDecidesTheTransfer)
{
    const struct {
        const char *order; // none, or how the newest order stands
        bool transfer;     // the transfer after the cancel
    } cases[] = {{"none", true}, {"entered", false}, {"approved", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        execute(QStringLiteral("delete from T_BOutMakei"));
        if (std::string(c.order) != "none")
            storeOrder(firstOfToday(), {firstBatchOfMonth()});
        if (std::string(c.order) == "approved")
            execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1'"));
        open();
        const auto on = [&](const char *name) {
            return window->findChild<QAbstractButton *>(QString::fromLatin1(name))->isEnabled();
        };
        EXPECT_TRUE(on("cmdToOrderCHK") || std::string(c.order) == "none")
            << "a tree click offers the transfer to a user who may approve";
        click(Command::Add);
        said();
        click(Command::Null);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(on("cmdToOrderCHK"), c.transfer);
        for (const char *name : {"cmdtabler", "cmdChecker", "cmdApprove"})
            EXPECT_TRUE(on(name)) << name;
        close();
    }
}

// Without lines to sign, 审核 and 核准 say so first, whether no order is shown (after a cancel
// that found none) or an approved order has lost its lines, and the clicked button goes off;
// the transfer asks for the approval.
TEST_F(OutsourcingWindow, WithoutLinesTheSignOffSaysSoFirst)
{
    const struct {
        const char *order;
        const char *button;
        QString said;
        bool stillOn;
    } cases[] = {
        {"none", "cmdChecker", u"无外发单供审核"_s, false},
        {"none", "cmdApprove", u"无外发单供核准"_s, false},
        {"none", "cmdToOrderCHK", u"必须通过“核准”后才能转入订单需求表！"_s, true},
        {"approved", "cmdChecker", u"无外发单供审核"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.button);
        execute(QStringLiteral("delete from T_BOutMakeh"));
        if (std::string(c.order) == "approved") {
            storeOrder(firstOfToday(), {});
            execute(QStringLiteral("update T_BOutMakeh set F_Checker = 'U1', F_Approve = 'U1'"));
        }
        open();
        if (std::string(c.order) == "none") {
            click(Command::Add);
            said();
            click(Command::Null);
        }
        press(c.button);
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(window->findChild<QAbstractButton *>(QString::fromLatin1(c.button))->isEnabled(),
                  c.stillOn);
        close();
    }
}

// A stored code selects the list entry that is the code, or whose text after its first "_" is
// the code; a code no entry holds selects none.
TEST_F(OutsourcingWindow, AStoredCodeSelectsTheEntryThatEndsInItAfterAnUnderscore)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values "
                           "('HK_HKD', '港币')"));
    const qint64 number = firstOfToday();
    storeOrder(number, {});
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {{"HKD", "HK_HKD"}, {"RMB", "RMB"}, {"EUR", ""}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        execute(QStringLiteral("update T_BOutMakeh set F_Currency = '%1'")
                    .arg(QLatin1String(c.stored)));
        window->tree().setCurrentItem(window->tree().node(3));
        window->TreeviewClick();
        EXPECT_EQ(qobject_cast<QComboBox *>(window->field(QStringLiteral("cboCurrency")))
                      ->currentText(),
                  QString::fromLatin1(c.shown));
    }
}

// The price suggestion only writes the picked currency and price into its line: a cancel leaves
// an unpriced line as it was, without the price cell's message; a pick on a stored line is
// written by the save.
TEST_F(OutsourcingWindow, ThePriceSuggestionWritesOnlyAPickedPrice)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    execute(QStringLiteral("insert into T_CItemPrice (F_PriceNo, F_ProviderNo, F_ItemNo, "
                           "F_CurrencyID, F_Price) values (1, 'W1', 'P1', 'RMB', 4.5)"));
    shell::WindowRegistry::instance().add(QStringLiteral("frmGetcurrencyAndPrice"), [] {
        return new commonapp::frmGetcurrencyAndPrice;
    });
    const auto suggest = [&](int row, const char *button) {
        Q_EMIT grid().buttonClicked(10, row);
        auto *picker = shell::WindowRegistry::instance().openWindow(
            QStringLiteral("frmGetcurrencyAndPrice"));
        ASSERT_TRUE(picker);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        QTest::qWait(20);
    };
    open();
    click(Command::Update);
    said();
    suggest(1, "cmdConfirm");
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(grid().text(1, Price), QStringLiteral("4.5"));
    window->setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳"));
    box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
    grid().setText(1, Deliver, QDate::currentDate().addDays(10).toString(Qt::ISODate));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_Price from T_BOutMakei")), QStringLiteral("4.5"));

    startOrder();
    window->setFieldText(QStringLiteral("cboCurrency"), QStringLiteral("RMB"));
    press("cmdAddDetaile");
    ASSERT_EQ(grid().maxRows(), 1) << qPrintable(said());
    said();
    suggest(1, "cmdConcel");
    EXPECT_EQ(said(), QString()) << "a cancel checks nothing";
    EXPECT_EQ(grid().text(1, Price), QString());
}

// The price suggestion selects the quotations by the processor box and the line's item as
// they stand: a blank is part of the number, and an item of blanks is an item all the same.
TEST_F(OutsourcingWindow, ThePriceSuggestionSelectsByTheTextsAsTheyStand)
{
    const qint64 number = firstOfToday();
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeOrder(number, {b});
    execute(QStringLiteral("insert into T_CItemPrice (F_PriceNo, F_ProviderNo, F_ItemNo, "
                           "F_CurrencyID, F_Price) values (1, 'W1', 'P1', 'RMB', 4.5), "
                           "(2, 'W1', 'P2', 'RMB', 6)"));
    shell::WindowRegistry::instance().add(QStringLiteral("frmGetcurrencyAndPrice"), [] {
        return new commonapp::frmGetcurrencyAndPrice;
    });
    const struct {
        const char *processor, *item;
        int listed;
    } cases[] = {{"W1", "P1", 1}, {" W1", "P1", 0}, {"W1", " P1", 0}, {"W1", "  ", 0}};
    open();
    click(Command::Update);
    said();
    for (const auto &c : cases) {
        {
            // The box as it stands over the lines entered for it: another processor typed
            // there would take the lines away.
            const QSignalBlocker quiet(&box("txtProviderNo"));
            box("txtProviderNo").setText(QString::fromLatin1(c.processor));
        }
        grid().setText(1, Item, QString::fromLatin1(c.item));
        ASSERT_EQ(grid().text(1, Item), QString::fromLatin1(c.item));
        Q_EMIT grid().buttonClicked(10, 1);
        auto *picker = qobject_cast<frame::PickerWindow *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmGetcurrencyAndPrice")));
        ASSERT_TRUE(picker) << c.processor << "/" << c.item;
        EXPECT_EQ(picker->list().maxRows(), c.listed) << c.processor << "/" << c.item;
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QStringLiteral("cmdConcel")),
                          Qt::LeftButton);
        QTest::qWait(20);
    }
}

// The approved batches' list keeps the grid's colour on every row.
TEST_F(OutsourcingWindow, TheBatchPickersRowsAreNotShaded)
{
    const qint64 b = firstBatchOfMonth();
    storeBatch(b, 100);
    storeBatch(b + 1, 50);
    shell::WindowRegistry::instance().add(QStringLiteral("frmBoutMakeChk"),
                                          [] { return new salesapp::frmBoutMakeChk; });
    open();
    startOrder();
    press("cmdCatchOrdList");
    auto *picker = qobject_cast<frame::PickerWindow *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBoutMakeChk")));
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->list().maxRows(), 2);
    for (int row : {1, 2})
        for (int col = 1; col <= picker->list().maxCols(); ++col) {
            const QVariant back =
                picker->list().model()->index(row - 1, col - 1).data(Qt::BackgroundRole);
            EXPECT_FALSE(back.isValid() && back.value<QBrush>().color() == QColor(224, 224, 224))
                << row << "/" << col;
        }
    picker->close();
}

} // namespace
