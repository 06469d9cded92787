#include "app/common/FrmAGrossProfit.h"
#include "app/common/frmQueryPrice.h"
#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/ItemPicker.h"
#include "app/sales/SalesWindows.h"
#include "app/sales/frmBOrder.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBOrder;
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

const QString Header = QStringLiteral(
    "select concat_ws('|', F_OrderNo, F_CustNo, F_SalerID, F_IncoMode, F_Total, F_Tabler) "
    "from T_BOrderh");
const QString Lines = QStringLiteral(
    "select group_concat(concat_ws('|', F_No, F_ItemNo, F_OrdQty, F_Price, F_LcTotal, "
    "F_StockPrice, F_StockCurrency) order by F_No separator ' / ') from T_BOrderi");

class OrderWindow : public qe::test::SalesWindowTest<frmBOrder> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BOrderh",
                               "T_BOrderi", "T_SItemNo", "T_BCustom", "T_EItem", "T_SCurrency",
                               "T_BSaler", "T_Octg", "T_Ovtg", "T_Opln", "T_Itm1", "T_Ospp", "T_WStockQtyi",
                               "T_POrderChk", "t_wouti", "t_mreqbuyi"});
        qe::test::signInAsZhang();
        execute(QStringLiteral("update T_SUser set F_UserName = '张三' where F_UserID = 'U1'"));
        shell::Session::current().userName = QStringLiteral("张三");
        qe::test::grantWindow(
            QStringLiteral("Bap006"), QStringLiteral("销售订单"), QStringLiteral("frmBOrder"),
            {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
             QStringLiteral("F_DeleteRight"), QStringLiteral("F_AuditRight"),
             QStringLiteral("F_ApprovedRight"), QStringLiteral("F_TabulationRight")});
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
              "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1)",
              "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽')",
              "insert into T_Octg (F_GroupCode, F_GroupName) values ('P30', '月结')",
              "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values ('O13', '销项', "
              "13, 'O')",
              "insert into T_BCustom (F_CustNo, F_CustName, F_Status, F_SalerID, F_CurrencyID, "
              "F_PayMode, F_VatgroupCode, F_PriceList) values ('C1', '东方', 1, 'S01', 'RMB', "
              "'P30', 'O13', 'PL1')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem, F_PlaceID) values "
              "('P1', '模组', 'PCS', 1, 'A'), ('P2', '旧件', 'PCS', 0, '')",
              "insert into T_Itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) values ('P1', "
              "'PL1', 100, 'RMB')",
              "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
              "F_CurrencyID) values ('P1', 'A', 5, 42.5, '')"})
            execute(QString::fromUtf8(sql));
    }
    QLineEdit &box(const char *name) const
    {
        return *qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)));
    }
    // A new order of customer C1 with one line of item P1, as a clerk types it.
    void typeOrder()
    {
        click(Command::Add);
        box("txtCustNo").setText(QStringLiteral("C1"));
        box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("P1"));
        qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("3"));
    }
    // A stored order of C1 with one line, tabulated by U1, as another session left it.
    void storeOrder(qint64 number)
    {
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                               "F_Tabler) values (%1, curdate(), 'C1', 'U1')")
                    .arg(number));
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty) "
                               "values (%1, '1', 'P1', 2)")
                    .arg(number));
    }
    QAbstractButton &button(const char *name) const
    {
        return *window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    void audit() { QTest::mouseClick(&button("cmdChecker"), Qt::LeftButton); }
    void approve() { QTest::mouseClick(&button("cmdApprove"), Qt::LeftButton); }
    // An order of today's under the number, of customer C1 and salesman S01, without lines.
    static void storeTodaysOrder(qint64 number)
    {
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                               "F_Tabler, F_SalerID, F_IncoMode) values (%1, curdate(), 'C1', "
                               "'U1', 'S01', 'P30')")
                    .arg(number));
    }
};

TEST_F(OrderWindow, ASavedOrderIsStoredWholeWithItsCounterAndStockCost)
{
    open();
    typeOrder();
    EXPECT_EQ(window->grid().text(1, 3), QStringLiteral("模组"));
    EXPECT_EQ(window->grid().text(1, 9), QStringLiteral("100")) << "priced from the list";
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    const qint64 first = firstOfToday();
    EXPECT_EQ(scalarText(Header), QStringLiteral("%1|C1|S01|P30|339|U1").arg(first));
    EXPECT_EQ(scalarText(Lines), QStringLiteral("1|P1|3|100|339|42.5|RMB"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'T_BOrderh'")),
              QString::number(first));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderNo")), QString::number(first));
    EXPECT_EQ(window->tablerName(), QStringLiteral("张三"));
}

// A tree click shows a line's amounts as stored; the order shown at the end of a cancel is shown
// as its entry computes it, the amount to the cent and a rate of 0 as 1.
TEST_F(OrderWindow, TheOrderShownAfterACancelShowsItsLinesAmountsWorkedOut)
{
    const qint64 number = firstOfToday();
    storeTodaysOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_Tax, F_Rate, F_FcTotal, F_LcTotal) values (%1, '1', 'P1', 3, "
                           "3.33333, 0, 0, 9.99999, 9.99999)")
                .arg(number));
    open();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxRows(), 1);
    const auto shown = [&] {
        return grid.text(1, 13) + u'|' + grid.text(1, 14) + u'|' + grid.text(1, 17);
    };
    EXPECT_EQ(shown(), QStringLiteral("9.99999|0|9.99999"));
    click(Command::Add);
    click(Command::Null);
    ASSERT_EQ(grid.maxRows(), 1);
    EXPECT_EQ(shown(), QStringLiteral("10|1|10"));
    EXPECT_EQ(grid.operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
}

// The line button asks for the delivery date when the box holds none or a text that is no day,
// and adds no line.
TEST_F(OrderWindow, TheLineButtonAsksForADeliveryDateThatIsNoneOrNoDay)
{
    open();
    click(Command::Add);
    box("txtCustNo").setText(QStringLiteral("C1"));
    for (const char *due : {"", "2027-02-30", "  "}) {
        SCOPED_TRACE(due);
        box("txtDueDate").setText(QString::fromLatin1(due));
        said();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        EXPECT_EQ(said(), QStringLiteral("请输入交货日期！"));
        EXPECT_EQ(window->grid().maxRows(), 0);
        EXPECT_EQ(QApplication::focusWidget(), &box("txtDueDate"));
    }
}

// The remark is a box of several lines: a remark of two lines is stored and shown again whole.
TEST_F(OrderWindow, ARemarkOfSeveralLinesIsStoredWhole)
{
    open();
    typeOrder();
    auto *remark = qobject_cast<QPlainTextEdit *>(window->field(QStringLiteral("txtComments")));
    ASSERT_NE(remark, nullptr);
    remark->setPlainText(QStringLiteral("第一行\n第二行"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_Comments from T_BOrderh")),
              QStringLiteral("第一行\n第二行"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtComments")), QStringLiteral("第一行\n第二行"));
}

// An order begun before midnight and saved after it, whose number another workstation stored
// meanwhile, is stored under today's first number: on a day without orders the next of the day
// is its first, never 1.
TEST_F(OrderWindow, AnOrderOfYesterdaysNumberStoredMeanwhileTakesTodaysFirst)
{
    open();
    {
        const qe::test::ServerClockAt evening;
        typeOrder();
    }
    ASSERT_EQ(box("txtOrderNo").text(), u"20190305001"_s);
    execute(u"insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo) values "
            "(20190305001, '2019-03-05', 'C9')"_s);
    said();
    click(Command::Save);
    const qint64 first = firstOfToday();
    EXPECT_EQ(said(), u"系统生成的订单号码已经存在，系统重新生成为%1"_s.arg(first));
    EXPECT_EQ(scalarText(u"select group_concat(concat_ws(':', F_OrderNo, F_CustNo) order by "
                         "F_OrderNo) from T_BOrderh"_s),
              u"20190305001:C9,%1:C1"_s.arg(first));
    EXPECT_EQ(scalarText(u"select concat(count(*), ':', min(F_OrderNo)) from T_BOrderi"_s),
              u"1:%1"_s.arg(first));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The payment month and day are whole numbers of the order's header: a figure past their
// range refuses the save with the overflow message and writes nothing; a fraction is rounded,
// a half to the even neighbour.
TEST_F(OrderWindow, PaymentMonthAndDayAreRefusedPastTheirRangeAndRoundedWithin)
{
    open();
    typeOrder();
    const struct {
        const char *month;
        const char *day;
        const char *said;
        const char *stored;
    } cases[] = {{"99999", "0", "溢出", "0"},
                 {"0", "-40000", "溢出", "0"},
                 {"2.5", "3.5", "", "2|4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month);
        said();
        box("txtPayMonth").setText(QString::fromLatin1(c.month));
        box("txtPayDay").setText(QString::fromLatin1(c.day));
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ifnull(concat(':', "
                                            "max(concat_ws('|', F_PayMonth, F_payday))), '')) "
                                            "from T_BOrderh")),
                  qstrcmp(c.stored, "0") == 0 ? QStringLiteral("0")
                                              : QStringLiteral("1:%1").arg(QLatin1String(c.stored)));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderi")),
                  QLatin1String(qstrcmp(c.stored, "0") == 0 ? "0" : "1"));
    }
}

// A new order starts with no payment mode, order type or salesman chosen, whatever the order
// shown before had.
TEST_F(OrderWindow, AddStartsWithNoPaymentModeOrderTypeOrSalesman)
{
    execute(QStringLiteral("insert into T_BOrderType (F_OrderType) values ('外销')"));
    open();
    typeOrder();
    auto &orderType = *qobject_cast<QComboBox *>(window->field(QStringLiteral("CboOrderType")));
    orderType.setCurrentIndex(orderType.findText(QStringLiteral("外销")));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    ASSERT_EQ(scalarText(QStringLiteral("select F_OrderType from T_BOrderh")), QStringLiteral("外销"));
    click(Command::Add);
    for (const char *name : {"cmdIncoMode", "CboOrderType", "cboSalerID"})
        EXPECT_EQ(qobject_cast<QComboBox *>(window->field(QString::fromLatin1(name)))->currentText(),
                  QString())
            << name;
}

TEST_F(OrderWindow, WhenTheDaysNumbersAreUsedUpTheSaveStoresNothing)
{
    const qint64 last = firstOfToday() + 998;
    storeOrder(last);
    execute(QStringLiteral("insert into T_SItemNo values ('T_BOrderh', %1, curdate())").arg(last));
    open();
    messages.clear();
    typeOrder();
    click(Command::Save);
    const QStringList texts = messages.texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), QStringLiteral("单据编号 %1 无效，请重新取号。").arg(last + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderh")), QStringLiteral("1"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderi")), QStringLiteral("1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

// A refused number still ends in the recomputation: an emptied rate is set back to 1 and an
// emptied quantity counts as 0 in the line and the totals.
TEST_F(OrderWindow, ARefusedNumberStillRecomputesTheLineAndTheTotals)
{
    open();
    typeOrder();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.text(1, 17).toDouble(), 339);
    const struct {
        int col;
        const char *cell;
        double lcTotal;
    } cases[] = {{14, "1", 339}, {7, "", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        said();
        qe::test::typeIntoCell(g, 1, c.col, QStringLiteral("x"));
        EXPECT_EQ(said(), QStringLiteral("只能输入数字"));
        EXPECT_EQ(g.text(1, c.col), QString::fromLatin1(c.cell));
        EXPECT_EQ(g.text(1, 17).toDouble(), c.lcTotal);
        EXPECT_DOUBLE_EQ(box("txtTotalBefore").text().toDouble(), c.lcTotal / 1.13);
    }
}

// A line's delivery date is typed as a day from 1900-01-01 to 2099-12-31, kept with dashes;
// another day leaves the cell as it was.
TEST_F(OrderWindow, ALinesDeliveryDateIsADayOfItsRange)
{
    open();
    typeOrder();
    qe::widgets::Grid &g = window->grid();
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"2050/6/1", "2050-06-01"},
                 {"2099-12-31", "2099-12-31"},
                 {"2100-01-01", "2099-12-31"},
                 {"1899-12-31", "2099-12-31"}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(g, 1, 18, QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(1, 18), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(OrderWindow, ASavedOrderIsDeletedWithItsLines)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    open();
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("警告! 您确实需要删除销售单号为 %1 的记录吗？本单号下的所有明细也将"
                             "全部删除")
                  .arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderh")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderi")), QStringLiteral("0"));
    EXPECT_TRUE(window->tree().nodeCount() == 1);
}

// An order whose last line was deleted while it was browsed is deleted as any other: the
// header goes although no line is left to go with it.
TEST_F(OrderWindow, AnOrderWhoseLastLineWasDeletedIsDeletedToo)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    open();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxRows(), 1);
    grid.setActiveCell(1, 1);
    Q_EMIT grid.cellClicked(1, 1);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("您确实需要删除产品编号为 P1的记录吗？"));
    ASSERT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderi")), QStringLiteral("0"));
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("警告! 您确实需要删除销售单号为 %1 的记录吗？本单号下的所有明细也将"
                             "全部删除")
                  .arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderh")), QStringLiteral("0"));
    EXPECT_TRUE(window->tree().nodeCount() == 1);
}

// Delete takes one line only when exactly one row is chosen: with two rows chosen it asks for
// a choice and deletes nothing.
TEST_F(OrderWindow, ALineIsDeletedOnlyWhenOneRowIsChosen)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty) values "
                           "(%1, '2', 'P2', 3)")
                .arg(number));
    const struct {
        int last; // the chosen rows run from 1 to this one
        const char *said;
        const char *lines;
        int askedAtColumn; // where the cursor stands while the clerk is asked; 0: not asked
    } cases[] = {{2, "请选择需要删除的记录！", "2", 0},
                 {1, "您确实需要删除产品编号为 P1的记录吗？", "1", 1}};
    open();
    qe::widgets::Grid &grid = window->grid();
    // The cursor's column as the question is shown, before the answer changes the lines.
    int askedAt = 0;
    qe::ui::MessageHandler recorder;
    recorder = qe::ui::setMessageHandler([&](const qe::ui::Message &message) {
        if (message.text.startsWith(u"您确实"_s))
            askedAt = grid.activeCol();
        return recorder(message);
    });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        ASSERT_EQ(grid.maxRows(), 2);
        askedAt = 0;
        grid.setActiveCell(1, 7);
        Q_EMIT grid.cellClicked(1, 7);
        grid.selectionModel()->select(
            QItemSelection(grid.model()->index(0, 0), grid.model()->index(c.last - 1, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        said();
        click(Command::Delete);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(askedAt, c.askedAtColumn);
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderi")),
                  QString::fromLatin1(c.lines));
    }
    qe::ui::setMessageHandler(recorder);
}

// The transfer numbers the order's batches in the order of their items, whatever lines they
// stand on, and each line shows its own batch.
TEST_F(OrderWindow, TheTransferNumbersTheBatchesInItemOrder)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, F_Tabler, "
                           "F_Checker, F_Approve) values (%1, curdate(), 'C1', 'U1', 'U1', 'U1')")
                .arg(number));
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty) values "
                           "(%1, '1', 'P3', 1), (%1, '2', 'P1', 2), (%1, '3', 'P2', 3)")
                .arg(number));
    open();
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(said(),
              QStringLiteral("您确实需要将本销售订单转入订单审核表吗？/成功转入订单审核表！"));
    // The month's first batch, yyyymm0001.
    const qint64 b = qe::test::scalar(QStringLiteral("select left(curdate()+0, 6) * 10000 + 1"))
                         .toLongLong();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ProdNo, ':', F_ItemNo, ':', "
                                        "F_OrderCount order by F_ProdNo) from T_POrderChk")),
              QStringLiteral("%1:P1:2,%2:P2:3,%3:P3:1").arg(b).arg(b + 1).arg(b + 2));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_No, ':', F_ProdNo order by F_No) "
                                        "from T_BOrderi")),
              QStringLiteral("1:%3,2:%1,3:%2").arg(b).arg(b + 1).arg(b + 2));
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxRows(), 3);
    EXPECT_EQ(grid.text(1, 1) + u':' + grid.text(2, 1), QStringLiteral("P1:P2"));
}

// Another workstation transfers the order, or withdraws its approval, while this one's
// transfer runs: the transfer decides on the order as it stands under its lock and numbers no
// batch for it.
TEST_F(OrderWindow, AnOrderTransferredOrWithdrawnMeanwhileIsNotTransferred)
{
    const struct {
        const char *meanwhile;
        const char *said;
    } cases[] = {
        {"update T_BOrderh set F_Flags = 1", "您确实需要将本销售订单转入订单审核表吗？"},
        {"update T_BOrderh set F_Approve = ''",
         "您确实需要将本销售订单转入订单审核表吗？/此订单还没有经过审核或核准，不可以转入订单审核表！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        for (const char *table : {"T_BOrderh", "T_BOrderi", "T_POrderChk"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const qint64 number = firstOfToday();
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                               "F_Tabler, F_Checker, F_Approve) values (%1, curdate(), 'C1', "
                               "'U1', 'U1', 'U1')")
                    .arg(number));
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty) "
                               "values (%1, '1', 'P1', 2)")
                    .arg(number));
        open();
        said();
        qe::test::whileAnotherCommits({QString::fromUtf8(c.meanwhile)}, [&] {
            QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                              Qt::LeftButton);
        });
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrderChk")),
                  QStringLiteral("0"));
        EXPECT_EQ(scalarText(QStringLiteral("select F_ProdNo from T_BOrderi")), QStringLiteral("0"));
        close();
    }
}

// Another workstation changes the order's lines under the order's lock while this one's
// transfer waits for it: the review rows take what the lines hold once the lock is let go,
// not what they held when the transfer began.
TEST_F(OrderWindow, TheTransferTakesTheLinesAsStoredUnderTheOrdersLock)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, F_Tabler, "
                           "F_Checker, F_Approve) values (%1, curdate(), 'C1', 'U1', 'U1', 'U1')")
                .arg(number));
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty) values "
                           "(%1, '1', 'P1', 2)")
                .arg(number));
    open();
    said();
    qe::test::whileAnotherCommits(
        {QStringLiteral("select 1 from T_BOrderh where F_OrderNo = %1 for update").arg(number),
         QStringLiteral("update T_BOrderi set F_OrdQty = 7 where F_OrderNo = %1").arg(number)},
        [&] {
            QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                              Qt::LeftButton);
        });
    EXPECT_EQ(said(),
              QStringLiteral("您确实需要将本销售订单转入订单审核表吗？/成功转入订单审核表！"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, ':', F_OrderCount) from "
                                        "T_POrderChk")),
              QStringLiteral("P1:7"));
}

// While an order is entered every header box is typed into but its number and date, and the
// customer of a stored order; while orders are browsed none is.
TEST_F(OrderWindow, EveryHeaderBoxButTheNumberAndDateIsTypedIntoWhileAnOrderIsEntered)
{
    storeOrder(firstOfToday());
    open();
    const char *const boxes[] = {"txtOrderNo",     "txtOrderDate", "txtCustNo", "lblCustName",
                                 "txtTotalBefore", "txtTax",       "txtTotal",  "txtDisCount"};
    const struct {
        Command command; // Exit: as opened, browsing
        QStringList typed;
    } cases[] = {
        {Command::Exit, {}},
        {Command::Update,
         {QStringLiteral("lblCustName"), QStringLiteral("txtTotalBefore"), QStringLiteral("txtTax"),
          QStringLiteral("txtTotal"), QStringLiteral("txtDisCount")}},
        {Command::Add,
         {QStringLiteral("txtCustNo"), QStringLiteral("lblCustName"),
          QStringLiteral("txtTotalBefore"), QStringLiteral("txtTax"), QStringLiteral("txtTotal"),
          QStringLiteral("txtDisCount")}},
    };
    for (const auto &c : cases) {
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        if (c.command != Command::Exit)
            click(c.command);
        QStringList typed;
        for (const char *name : boxes)
            if (!box(name).isReadOnly())
                typed << QString::fromLatin1(name);
        EXPECT_EQ(typed, c.typed) << int(c.command);
    }
}

// What the clerk types over the customer's name is stored, on a new order and on a modified
// one; what he types over the three totals gives way at the save to the lines' own figures.
TEST_F(OrderWindow, ATypedCustomerNameIsStoredAndTypedTotalsGiveWayToTheLines)
{
    open();
    const auto type = [this](const char *name, const char *text) {
        box(name).setFocus();
        box(name).selectAll();
        QTest::keyClicks(&box(name), QString::fromLatin1(text));
    };
    const struct {
        Command entry;
        const char *name;
    } cases[] = {{Command::Add, "East Trading"}, {Command::Update, "East Co"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.entry));
        if (c.entry == Command::Add)
            typeOrder();
        else
            click(c.entry);
        type("lblCustName", c.name);
        type("txtTotalBefore", "999");
        type("txtTax", "1");
        type("txtTotal", "5");
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_CustName, F_TotalBefore, "
                                            "F_Tax, F_Total) from T_BOrderh")),
                  QStringLiteral("%1|300|39|339").arg(QString::fromLatin1(c.name)));
    }
}

// A line added to a shown order takes the order's currency and its rate, not the customer's
// nor the previous order's.
TEST_F(OrderWindow, ALineAddedToAShownOrderTakesTheOrdersCurrency)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                           "F_CurrencyExchangeRate) values ('USD', '美元', 7)"));
    const qint64 number = firstOfToday();
    storeOrder(number);
    execute(QStringLiteral("update T_BOrderh set F_CustName = '东方', F_Currency = 'USD', "
                           "F_DueDate = curdate() + interval 9 day"));
    execute(QStringLiteral("update T_BOrderi set F_ItemName = '模组'"));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("cboCurrency")), QStringLiteral("USD"));
    click(Command::Update);
    said();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    EXPECT_EQ(said(), QString());
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxRows(), 2);
    EXPECT_EQ(grid.text(2, 11) + u'|' + grid.text(2, 14), QStringLiteral("USD|7"));
}

// A new line takes the currency the header shows and that currency's rate, however the
// currency came there: from a customer with payment terms, from one without, or chosen.
TEST_F(OrderWindow, ANewLineTakesTheCurrencyTheHeaderShows)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                           "F_CurrencyExchangeRate) values ('USD', '美元', 7), ('HKD', '港币', 0.9)"));
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_Status, F_CurrencyID, "
                           "F_PayMode) values ('C2', '西方', 1, 'USD', ''), ('C3', '南方', 1, "
                           "'USD', 'P30')"));
    struct Case {
        const char *customer;
        const char *chosen; // a currency the clerk then picks, or none
        const char *line;
    };
    const Case cases[] = {{"C3", "", "USD|7"}, {"C2", "", "USD|7"}, {"C2", "HKD", "HKD|0.9"}};
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.customer + std::string(" ") + c.chosen);
        click(Command::Add);
        said();
        box("txtCustNo").setText(QString::fromLatin1(c.customer));
        box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
        qe::test::leave(box("txtCustNo"));
        if (*c.chosen) {
            auto *currencies = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboCurrency")));
            currencies->setCurrentIndex(currencies->findText(QString::fromLatin1(c.chosen)));
        }
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        EXPECT_EQ(said(), QString());
        qe::widgets::Grid &grid = window->grid();
        ASSERT_EQ(grid.maxRows(), 1);
        EXPECT_EQ(grid.text(1, 11) + u'|' + grid.text(1, 14), QString::fromLatin1(c.line));
        click(Command::Null);
        said();
    }
}

// A line's chosen currency goes, with its rate, into the empty lines below it, from that line
// also when the cursor has already moved into another row before the cell was taken.
// The order grid's currency and rate columns.
constexpr int Currency = 11;
constexpr int Rate = 14;

TEST_F(OrderWindow, AChosenCurrencyGoesDownFromItsOwnLine)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                           "F_CurrencyExchangeRate) values ('USD', '美元', 7)"));
    open();
    typeOrder();
    said();
    qe::widgets::Grid &g = window->grid();
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "another row");
        g.setMaxRows(4);
        for (int row = 2; row <= 4; ++row) {
            g.setText(row, Currency, row == 4 ? QStringLiteral("RMB") : QString());
            g.setText(row, Rate, row == 4 ? QStringLiteral("1") : QString());
        }
        g.setText(1, Currency, QStringLiteral("RMB"));
        g.setText(1, Rate, QStringLiteral("1"));
        if (byEnter) {
            qe::test::typeIntoCell(g, 2, Currency, QStringLiteral("USD"));
        } else {
            g.setActiveCell(2, Currency);
            g.edit(g.currentIndex());
            auto *list = qobject_cast<QComboBox *>(g.indexWidget(g.currentIndex()));
            ASSERT_TRUE(list);
            list->setCurrentIndex(list->findText(QStringLiteral("USD")));
            g.setActiveCell(4, 1);
        }
        QStringList currencies;
        for (int row = 1; row <= 4; ++row)
            currencies << g.text(row, Currency) + u':' + g.text(row, Rate);
        EXPECT_EQ(currencies, (QStringList{QStringLiteral("RMB:1"), QStringLiteral("USD:7"),
                                           QStringLiteral("USD:7"), QStringLiteral("RMB:1")}));
    }
    said();
}

// A save takes each line's stock cost onto the line it was written to, by the line's own
// number: here the order's lines are numbered 3 and 7 and shown in item order.
TEST_F(OrderWindow, EachLinesStockCostGoesOntoItsOwnLine)
{
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem, "
                           "F_PlaceID) values ('P3', '外壳', 'PCS', 1, '')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                           "F_StockPrice, F_CurrencyID) values ('P3', 'A', 1, 10, 'RMB'), "
                           "('P3', 'B', 1, 12.5, 'RMB')"));
    const qint64 number = firstOfToday();
    storeTodaysOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_Currency, F_Rate, F_DeliverDate) values "
                           "(%1, '3', 'P3', 2, 100, 'RMB', 1, curdate() + interval 5 day), "
                           "(%1, '7', 'P1', 4, 100, 'RMB', 1, curdate() + interval 9 day)")
                .arg(number));
    open();
    ASSERT_EQ(window->grid().text(1, 1), QStringLiteral("P1"));
    click(Command::Update);
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_No, F_ItemNo, "
                                        "F_StockPrice, F_StockCurrency) order by F_No separator "
                                        "' / ') from T_BOrderi")),
              QStringLiteral("3|P3|12.5|RMB / 7|P1|42.5|RMB"));
}

// An item with a place of its own takes the stock price there or none, whatever other places
// hold; without a home currency the save says so and every line keeps the cost it had.
TEST_F(OrderWindow, TheStockCostIsTheOwnPlacesAndWithoutAHomeCurrencyStaysAsItWas)
{
    const qint64 number = firstOfToday();
    storeTodaysOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_Currency, F_Rate, F_DeliverDate, F_StockPrice, F_StockCurrency) "
                           "values (%1, '1', 'P1', 2, 100, 'RMB', 1, curdate() + interval 5 day, "
                           "7, 'HKD')")
                .arg(number));
    const struct {
        const char *change;
        const char *said;
        const char *cost;
    } cases[] = {
        {"update T_WStockQtyi set F_PlaceID = 'B', F_CurrencyID = 'USD' where F_ItemNo = 'P1'",
         "", "0|RMB"},
        {"update T_SCurrency set F_CurrencyWhetherNational = 0", "没有设置本位币，成本维护失败，请检查",
         "7|HKD"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        execute(QStringLiteral("update T_BOrderi set F_StockPrice = 7, F_StockCurrency = 'HKD'"));
        execute(QString::fromUtf8(c.change));
        click(Command::Update);
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_StockPrice, F_StockCurrency) "
                                            "from T_BOrderi")),
                  QString::fromUtf8(c.cost));
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << "the save itself completes";
    }
}

// A line deleted while the order is browsed is the line its row shows, also where the order
// holds the item on two lines (for two delivery dates); the lines left are numbered anew.
TEST_F(OrderWindow, ALineDeletedWhileBrowsingIsTheLineItsRowShows)
{
    const qint64 number = firstOfToday();
    const QString stored = QStringLiteral(
        "select group_concat(concat_ws('|', F_No, F_ItemNo, F_OrdQty) order by F_No separator "
        "' / ') from T_BOrderi");
    struct Case {
        int row;
        const char *left;
    } const cases[] = {{1, "1|P1|4"}, {2, "1|P1|2"}};
    for (const Case &c : cases) {
        qe::test::clearTables({"T_BOrderh", "T_BOrderi"});
        storeOrder(number);
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, "
                               "F_DeliverDate) values (%1, '2', 'P1', 4, curdate() + interval 9 "
                               "day)")
                    .arg(number));
        open();
        qe::widgets::Grid &grid = window->grid();
        ASSERT_EQ(grid.maxRows(), 2);
        grid.setActiveCell(c.row, 1);
        Q_EMIT grid.cellClicked(1, c.row);
        click(Command::Delete);
        EXPECT_EQ(said(), QStringLiteral("您确实需要删除产品编号为 P1的记录吗？"));
        EXPECT_EQ(scalarText(stored), QString::fromLatin1(c.left)) << "row " << c.row;
        EXPECT_EQ(grid.maxRows(), 1);
        close();
    }
}

// A line's delete stores the order's totals without it in the same change: totals that cannot
// be stored keep the line as well. A declined delete brings the totals up to the lines too.
TEST_F(OrderWindow, ALineDeleteAndTheOrdersTotalsAreOneChange)
{
    const qint64 number = firstOfToday();
    const QString state = QStringLiteral(
        "select concat_ws('|', (select group_concat(F_ItemNo order by F_No) from T_BOrderi), "
        "F_Total) from T_BOrderh");
    struct Case {
        const char *name;
        qe::ui::Answer answer;
        bool totalsRefused;
        const char *left;
    } const cases[] = {
        {"deleted", qe::ui::Answer::Ok, false, "P2|30"},
        {"totals refused", qe::ui::Answer::Ok, true, "P1,P2|99"},
        {"declined", qe::ui::Answer::Cancel, false, "P1,P2|50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_BOrderh", "T_BOrderi"});
        execute(QStringLiteral("drop trigger if exists totals_refused"));
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                               "F_Tabler, F_Total) values (%1, curdate(), 'C1', 'U1', 99)")
                    .arg(number));
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, "
                               "F_Price, F_Tax, F_Rate) values (%1, '1', 'P1', 2, 10, 0, 1), "
                               "(%1, '2', 'P2', 3, 10, 0, 1)")
                    .arg(number));
        if (c.totalsRefused)
            execute(QStringLiteral(
                "create trigger totals_refused before update on T_BOrderh for each row "
                "signal sqlstate '45000' set message_text = 'refused'"));
        open();
        qe::widgets::Grid &grid = window->grid();
        ASSERT_EQ(grid.maxRows(), 2);
        grid.setActiveCell(1, 1);
        Q_EMIT grid.cellClicked(1, 1);
        messages.answerNext(c.answer);
        click(Command::Delete);
        said();
        EXPECT_EQ(scalarText(state), QString::fromLatin1(c.left));
        close();
    }
    execute(QStringLiteral("drop trigger if exists totals_refused"));
}

// A row whose line another workstation deleted meanwhile, the order's later lines moving up
// into its number, deletes nothing: the line now under that number is not the row's.
TEST_F(OrderWindow, ALineDeleteTakesNoLineThatMovedUpIntoTheRowsNumber)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty) values "
                           "(%1, '2', 'P2', 3)")
                .arg(number));
    open();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxRows(), 2);
    execute(QStringLiteral("delete from T_BOrderi where F_OrderNo = %1 and F_No = '1'").arg(number));
    execute(QStringLiteral("update T_BOrderi set F_No = '1' where F_OrderNo = %1").arg(number));
    grid.setActiveCell(1, 1);
    Q_EMIT grid.cellClicked(1, 1);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("您确实需要删除产品编号为 P1的记录吗？"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_No, F_ItemNo)) "
                                        "from T_BOrderi")),
              QStringLiteral("1|P2"));
    ASSERT_EQ(grid.maxRows(), 1);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("P2"));
}

TEST_F(OrderWindow, CheckApproveAndTransferFollowTheSignOffRules)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    const QString signs =
        QStringLiteral("select concat_ws('|', F_Checker, F_Approve, F_Flags) from T_BOrderh");
    open();
    // Each step: what is done, what is said, the stored sign-off after it.
    approve();
    EXPECT_EQ(said(), QStringLiteral("还没有审核，不能进行核准操作！"));
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("此订单还没有经过审核或核准，不可以转入订单审核表！"));
    audit();
    EXPECT_EQ(said(), QStringLiteral("您确实需要审核吗？"));
    EXPECT_EQ(scalarText(signs), QStringLiteral("U1||0"));
    EXPECT_EQ(window->checkerName(), QStringLiteral("张三"));
    box("txtDueDate").setFocus();
    click(Command::Update);
    EXPECT_EQ(said(), QStringLiteral("此订单已经单审核不可以进行修改操作！"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(QApplication::focusWidget(), &window->tree()) << "the refusal focuses the tree";
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("此订单已经审核不可以进行删除操作！"));

    shell::Session::current().userName = QStringLiteral("李四");
    audit();
    EXPECT_EQ(said(), QStringLiteral("只有 张三 才能取消"));
    shell::Session::current().userName = QStringLiteral("张三");

    approve();
    EXPECT_EQ(said(), QStringLiteral("您确实需要核准吗？"));
    EXPECT_EQ(scalarText(signs), QStringLiteral("U1|U1|0"));
    audit();
    EXPECT_EQ(said(), QStringLiteral("已经核准，不能取消审核操作，如果想取消审核必须先取消核准！"));

    execute(QStringLiteral("insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_BaseCode) values "
                           "(1, '1', 'P1', %1)")
                .arg(number));
    approve();
    EXPECT_EQ(said(), QStringLiteral("已经出货,不能反审核"));
    execute(QStringLiteral("delete from t_wouti"));

    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(said(),
              QStringLiteral("您确实需要将本销售订单转入订单审核表吗？/成功转入订单审核表！"));
    EXPECT_EQ(scalarText(signs), QStringLiteral("U1|U1|1"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrderChk")), QStringLiteral("1"));
    EXPECT_TRUE(window->isTransferred());
    approve();
    EXPECT_EQ(said(), QStringLiteral("已经转入订单审核表，不能取消"));
    EXPECT_EQ(scalarText(signs), QStringLiteral("U1|U1|1"));
}

// The order is signed off on its own buttons beside the names, the toolbar having none: each
// button on with its right at 1, off at 0, and left as it was for any other flag.
TEST_F(OrderWindow, TheSignOffButtonsFollowTheirRightsFlagByFlag)
{
    storeOrder(firstOfToday());
    const struct {
        int flag;
        bool on;
    } cases[] = {{1, true}, {0, false}, {5, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flag);
        execute(QStringLiteral("update T_SRight set F_TabulationRight = %1, F_AuditRight = %1, "
                               "F_ApprovedRight = %1")
                    .arg(c.flag));
        open();
        EXPECT_EQ(window->bar().button(Command::Audit), nullptr);
        EXPECT_EQ(window->bar().button(Command::Approved), nullptr);
        for (const char *name : {"cmdtabler", "cmdChecker", "cmdApprove"})
            EXPECT_EQ(button(name).isEnabled(), c.on) << name;
        click(Command::Add);
        for (const char *name : {"cmdtabler", "cmdChecker", "cmdApprove"})
            EXPECT_EQ(button(name).isEnabled(), c.on) << name << " while adding";
        close();
    }
}

// The transfer asks for the approve right itself after the signatures: a flag that left 核准 on
// lets no one without the right pass an order on.
TEST_F(OrderWindow, TheTransferNeedsTheApproveRightItselfAfterTheSignatures)
{
    storeOrder(firstOfToday());
    execute(QStringLiteral("update T_BOrderh set F_Checker = 'U1', F_Approve = 'U1'"));
    execute(QStringLiteral("update T_SRight set F_ApprovedRight = 5"));
    open();
    ASSERT_TRUE(button("cmdApprove").isEnabled());
    QTest::mouseClick(&button("cmdFlags"), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("您没有将此销售订单转入订单审核表的权限！"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Flags from T_BOrderh")), QStringLiteral("0"));
}

TEST_F(OrderWindow, CheckingIsRefusedWhileAddingAndForAnOrderWithoutLines)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, F_Tabler) "
                           "values (%1, curdate(), 'C1', 'U1')")
                .arg(number));
    open();
    audit();
    EXPECT_EQ(said(), QStringLiteral("没有明细，还不能审核"));
    click(Command::Add);
    audit();
    EXPECT_EQ(said(), QStringLiteral("还不能审核"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Checker from T_BOrderh")), QString());
}

// The line tools while an order is entered: the quoted-price lookup fills price, currency and
// rate of its line; a line added during this entry may be removed, a stored one not.
TEST_F(OrderWindow, QuotedPricesFillTheLineAndOnlyNewLinesAreRemoved)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmQueryPrice"),
                                          [] { return new commonapp::frmQueryPrice; });
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                           "values ('USD', 7)"));
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_CustNo, F_Approve) values "
                           "(1, 'C1', 'boss')"));
    execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_ItemNo, F_Price, F_Currency) "
                           "values (1, 'P1', 88, 'USD')"));
    open();
    typeOrder();
    qe::widgets::Grid &grid = window->grid();
    Q_EMIT grid.buttonClicked(10, 1);
    auto *lookup = qobject_cast<commonapp::frmQueryPrice *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryPrice")));
    ASSERT_TRUE(lookup);
    ASSERT_EQ(lookup->list().maxRows(), 1);
    Q_EMIT lookup->list().cellDoubleClicked(1, 1);
    for (int wait = 0; wait < 100 && grid.text(1, 14) != QStringLiteral("7"); ++wait)
        QTest::qWait(10);
    EXPECT_EQ(grid.text(1, 9), QStringLiteral("88"));
    EXPECT_EQ(grid.text(1, 11), QStringLiteral("USD"));
    EXPECT_EQ(grid.text(1, 14), QStringLiteral("7"));
    EXPECT_EQ(grid.text(1, 17), QStringLiteral("2088.24")) << "3 x 88 at 7 with 13% tax";

    // A line without an item asks for no price.
    click(Command::Save);
    said();
    click(Command::Update);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    ASSERT_EQ(grid.maxRows(), 2);
    Q_EMIT grid.buttonClicked(10, 2);
    EXPECT_FALSE(shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryPrice")));
    grid.setActiveCell(1, 1);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmddelete")), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("修改状态，不能删除以前的记录，以前的记录只能在预览状态下，"
                                     "选择需要删除的记录，再通过表头的删除按钮删除"));
    grid.setActiveCell(2, 1);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmddelete")), Qt::LeftButton);
    EXPECT_EQ(grid.maxRows(), 1);
}

// The line button takes only rows added since the modify began: an empty row that Enter opened
// while the order was only viewed was there when it began, and stays like a stored line.
TEST_F(OrderWindow, TheLineButtonKeepsEveryRowTheModifyBeganWith)
{
    storeOrder(firstOfToday());
    open();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 2);
    click(Command::Update);
    said();
    const QString kept = QStringLiteral("修改状态，不能删除以前的记录，以前的记录只能在预览状态下，"
                                        "选择需要删除的记录，再通过表头的删除按钮删除");
    const struct {
        int row;
        QString said;
        int rowsAfter;
    } cases[] = {{1, kept, 2}, {2, kept, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        g.setActiveCell(c.row, 1);
        QTest::mouseClick(window->lineButton(QStringLiteral("cmddelete")), Qt::LeftButton);
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
    }
}

// A modified order writes each stored line over its own number, whatever numbers the order's
// lines carry (here one missing between them), never over the line at its row's position.
TEST_F(OrderWindow, AModifiedOrderWritesEachLineOverItsOwnNumber)
{
    const qint64 number = firstOfToday();
    storeTodaysOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_Currency, F_Rate, F_DeliverDate) values "
                           "(%1, '1', 'P1', 2, 100, 'RMB', 1, curdate() + interval 5 day), "
                           "(%1, '3', 'P1', 4, 100, 'RMB', 1, curdate() + interval 9 day)")
                .arg(number));
    open();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxRows(), 2);
    click(Command::Update);
    qe::test::typeIntoCell(grid, 2, 7, QStringLiteral("7"));
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_No, F_OrdQty) "
                                        "order by F_No separator ' / ') from T_BOrderi")),
              QStringLiteral("1|2 / 3|7"));
}

// A stored salesman or terms code the lists no longer offer selects nothing when the order is
// shown, so saving its modification asks for one the lists hold and writes nothing.
TEST_F(OrderWindow, AnUnlistedSalesmanOrTermsCodeIsChosenAgainBeforeTheSave)
{
    const qint64 number = firstOfToday();
    const struct {
        const char *saler, *terms, *message;
    } cases[] = {{"GONE", "P30", "业务员不能为空，请填写完整！"},
                 {"S01", "P99", "收款方式不能为空，请填写完整！"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        execute(QStringLiteral("delete from T_BOrderh"));
        execute(QStringLiteral("delete from T_BOrderi"));
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                               "F_Tabler, F_SalerID, F_IncoMode) values (%1, curdate(), 'C1', "
                               "'U1', '%2', '%3')")
                    .arg(number)
                    .arg(QLatin1StringView(c.saler), QLatin1StringView(c.terms)));
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, "
                               "F_Price, F_Currency, F_Rate, F_DeliverDate) values (%1, '1', "
                               "'P1', 2, 100, 'RMB', 1, curdate() + interval 5 day)")
                    .arg(number));
        open();
        EXPECT_EQ(window->fieldText(QStringLiteral("cboSalerID")) + u'|' +
                      window->fieldText(QStringLiteral("cmdIncoMode")),
                  QString::fromLatin1(c.saler == QByteArrayView("GONE") ? "|P30" : "S01|"));
        click(Command::Update);
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_SalerID, F_IncoMode) from "
                                            "T_BOrderh")),
                  QString::fromLatin1(c.saler) + u'|' + QString::fromLatin1(c.terms));
        click(Command::Null);
        close();
    }
}

// A customer whose payment terms the terms list lacks: the terms are refused with their code,
// and the defaults that follow them (the salesman among them) are not taken.
TEST_F(OrderWindow, ACustomersUnlistedTermsEndTheCustomersDefaults)
{
    execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_Status, F_SalerID, F_CurrencyID, "
            "F_PayMode, F_PayMonth, F_PayDay, F_Linkman_1st) values ('C2', '西方', 1, 'S01', "
            "'RMB', 'P99', 1, 15, '李四')"_s);
    open();
    click(Command::Add);
    said();
    box("txtCustNo").setText(u"C2"_s);
    EXPECT_EQ(said(), u"列表中没有此项：P99"_s);
    EXPECT_EQ(QStringList({window->fieldText(u"lblCustName"_s),
                           window->fieldText(u"cmdIncoMode"_s),
                           window->fieldText(u"cboSalerID"_s), box("txtAttn").text()}),
              QStringList({u"西方"_s, QString(), QString(), u"李四"_s}));
}

// Another workstation checks the shown order while this one saves its modification or deletes
// it or one of its lines: the checked order stays as it was checked, and a refused save keeps
// what was typed.
TEST_F(OrderWindow, AnOrderCheckedMeanwhileIsNeitherRewrittenNorDeleted)
{
    enum class Change { Save, Order, Line };
    const struct {
        Change change;
        const char *said;
    } cases[] = {
        {Change::Save, "此订单已经单审核不可以进行修改操作！"},
        {Change::Order,
         "警告! 您确实需要删除销售单号为 %1 的记录吗？本单号下的所有明细也将全部删除/"
         "此订单已经审核不可以进行删除操作！"},
        {Change::Line, "您确实需要删除产品编号为 P1的记录吗？/此订单已经审核不可以进行删除操作！"},
    };
    const QString stored = QStringLiteral(
        "select concat_ws('|', (select count(*) from T_BOrderh), (select group_concat(F_OrdQty "
        "order by F_No) from T_BOrderi))");
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.change));
        qe::test::clearTables({"T_BOrderh", "T_BOrderi"});
        const qint64 number = firstOfToday();
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                               "F_Tabler, F_SalerID, F_IncoMode) values (%1, curdate(), 'C1', "
                               "'U1', 'S01', 'P30')")
                    .arg(number));
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, "
                               "F_Price, F_Currency, F_Rate, F_DeliverDate) values (%1, '1', "
                               "'P1', 2, 100, 'RMB', 1, curdate() + interval 5 day), (%1, '2', "
                               "'P1', 4, 100, 'RMB', 1, curdate() + interval 9 day)")
                    .arg(number));
        open();
        qe::widgets::Grid &grid = window->grid();
        ASSERT_EQ(grid.maxRows(), 2);
        if (c.change == Change::Save) {
            click(Command::Update);
            qe::test::typeIntoCell(grid, 2, 7, QStringLiteral("7"));
        } else if (c.change == Change::Line) {
            grid.setActiveCell(1, 1);
            Q_EMIT grid.cellClicked(1, 1);
        }
        said();
        if (c.change != Change::Save)
            messages.answerNext(qe::ui::Answer::Ok);
        qe::test::whileAnotherCommits({QStringLiteral("update T_BOrderh set F_Checker = 'U2'")},
                                      [&] {
                                          click(c.change == Change::Save ? Command::Save
                                                                         : Command::Delete);
                                      });
        EXPECT_EQ(said(), QString::fromUtf8(c.said).replace(QStringLiteral("%1"),
                                                            QString::number(number)));
        EXPECT_EQ(scalarText(stored), QStringLiteral("1|2,4"));
        // The refused save leaves the entry as typed, as every refused save does.
        if (c.change == Change::Save) {
            EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
            EXPECT_EQ(grid.text(2, 7), QStringLiteral("7"));
        }
        close();
    }
}

// A line's price: the customer's special price as it stands, 0 included; the price list only
// for a line that then still has no price, so a price typed first stays when neither has one.
TEST_F(OrderWindow, ALinesPriceComesFromTheSpecialPriceThenThePriceListOnlyWhenStillNone)
{
    const struct {
        const char *special; // none when empty
        bool listed;         // the price list holds P1 at 100
        const char *typed;
        const char *price;
    } cases[] = {{"", true, "", "100"},  {"", true, "80", "80"},  {"0", false, "80", "0"},
                 {"0", true, "80", "100"}, {"55", true, "80", "55"}, {"", false, "80", "80"}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.special) + "/" + c.typed);
        execute(QStringLiteral("delete from T_Ospp"));
        if (*c.special)
            execute(QStringLiteral("insert into T_Ospp (F_ItemCode, F_CardCode, F_CardType, "
                                   "F_Price, F_Currencys) values ('P1', 'C1', 'C', %1, 'RMB')")
                        .arg(QString::fromLatin1(c.special)));
        execute(c.listed ? QStringLiteral("update T_Itm1 set F_ListCode = 'PL1'")
                         : QStringLiteral("update T_Itm1 set F_ListCode = 'PL9'"));
        click(Command::Add);
        box("txtCustNo").setText(QStringLiteral("C1"));
        box("txtDueDate").setText(QDate::currentDate().addDays(10).toString(Qt::ISODate));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        qe::widgets::Grid &g = window->grid();
        if (*c.typed)
            qe::test::typeIntoCell(g, 1, 9, QString::fromLatin1(c.typed));
        qe::test::typeIntoCell(g, 1, 1, QStringLiteral("P1"));
        EXPECT_EQ(g.text(1, 9).toDouble(), QString::fromLatin1(c.price).toDouble());
        click(Command::Null);
    }
}

// Enter in the last cell of the last line opens an empty line when the line has its name, and
// says what is missing when it has none.
TEST_F(OrderWindow, EnterAtTheEndOfTheLinesOpensAnEmptyLineOnlyAfterANamedOne)
{
    open();
    typeOrder();
    qe::widgets::Grid &g = window->grid();
    const struct {
        int rowsBefore;
        const char *name; // typed into the last line's name first; none: left as it stands
        const char *message;
        int rowsAfter;
    } cases[] = {{1, nullptr, "", 2},
                 {2, nullptr, "不能为空，请填写完整才可以输入下一行记录", 2},
                 // A name of blanks alone is a name: only an empty cell is none.
                 {2, "   ", "", 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rowsBefore);
        ASSERT_EQ(g.maxRows(), c.rowsBefore);
        if (c.name)
            qe::test::typeIntoCell(g, g.maxRows(), 3, QString::fromUtf8(c.name));
        said();
        g.setActiveCell(g.maxRows(), g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
    }
    // The new line takes no defaults: the clerk fills it.
    EXPECT_EQ(g.text(2, 11) + g.text(2, 7) + g.text(2, 24), QString());
}

// Enter at the end of the lines looks at the cursor's place alone: an order only viewed opens
// an empty line after a named one too.
TEST_F(OrderWindow, EnterAtTheEndOpensALineWhileAnOrderIsOnlyViewedToo)
{
    storeOrder(firstOfToday());
    open();
    ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    ASSERT_FALSE(g.text(1, 3).isEmpty());
    const struct {
        int rowsBefore;
        const char *message;
        int rowsAfter;
    } cases[] = {{1, "", 2}, {2, "不能为空，请填写完整才可以输入下一行记录", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rowsBefore);
        ASSERT_EQ(g.maxRows(), c.rowsBefore);
        said();
        g.setActiveCell(g.maxRows(), g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
    }
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// While orders are browsed, a press on the lines offers the bill of materials of the active
// line's item (right button) or takes the offer back (any other), whichever row is pressed; a
// press while the active line has no item leaves the button as it stands.
TEST_F(OrderWindow, TheBillOfMaterialsButtonFollowsTheActiveLinesItem)
{
    storeOrder(firstOfToday());
    open();
    qe::widgets::Grid &g = window->grid();
    g.setMaxRows(2); // row 2 without an item
    auto &bom = *window->findChild<QPushButton *>(QStringLiteral("Command4"));
    const struct {
        int active, pressed;
        Qt::MouseButton button;
        bool before, after;
    } cases[] = {{1, 2, Qt::RightButton, false, true},
                 {1, 2, Qt::LeftButton, true, false},
                 {1, 1, Qt::RightButton, false, true},
                 {2, 1, Qt::RightButton, false, false},
                 {2, 1, Qt::LeftButton, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << "/" << c.pressed << "/" << c.button);
        bom.setEnabled(c.before);
        g.setActiveCell(c.active, 1);
        const QPoint at = g.visualRect(g.model()->index(c.pressed - 1, 0)).center();
        QTest::mousePress(g.viewport(), c.button, {}, at);
        QTest::mouseRelease(g.viewport(), c.button, {}, at);
        EXPECT_EQ(bom.isEnabled(), c.after);
    }
}

// Every use of the item finder ends with the first line's item rules: the cursor comes back to
// the first line, and a first line whose item has been withdrawn from sale meanwhile is refused
// and emptied there, while the picked line takes its item.
TEST_F(OrderWindow, TheItemFinderEndsWithTheFirstLinesItemRules)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(frame::ItemPicker::windowName, [] { return new engapp::frmQueryAllItemNo; });
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem, "
                           "F_Type) values ('P3', '外壳', 'PCS', 1, '成品')"));
    open();
    const struct {
        int firstSellable;
        const char *message;
        const char *firstItem;
    } cases[] = {{1, "", "P1"}, {0, "该物料已经取消，不能下单", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstSellable);
        execute(QStringLiteral("update T_EItem set F_SellItem = 1 where F_ItemNo = 'P1'"));
        typeOrder();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        execute(QStringLiteral("update T_EItem set F_SellItem = %1 where F_ItemNo = 'P1'")
                    .arg(c.firstSellable));
        qe::widgets::Grid &g = window->grid();
        ASSERT_EQ(g.maxRows(), 2);
        g.setActiveCell(2, 2);
        said();
        Q_EMIT g.buttonClicked(2, 2);
        qe::test::pickInItemPicker(QStringLiteral("P3"));
        if (HasFatalFailure())
            return;
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(g.text(1, 1), QString::fromLatin1(c.firstItem));
        EXPECT_EQ(g.text(2, 1), QStringLiteral("P3"));
        EXPECT_EQ(g.activeRow(), 1);
        click(Command::Null);
    }
}

// The finder gives every line with a known item the due date's day in the lines' own form,
// whether the due date box shows it in the workstation's short form or as typed; a box without
// a date gives its text as it stands.
TEST_F(OrderWindow, TheItemFinderGivesTheLinesTheDueDatesDay)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(frame::ItemPicker::windowName, [] { return new engapp::frmQueryAllItemNo; });
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem, "
                           "F_Type) values ('P3', '外壳', 'PCS', 1, '成品')"));
    const QDate due(2027, 1, 9);
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const struct {
            QString typed, line;
        } cases[] = {
            {workstation.toString(due, QLocale::ShortFormat), due.toString(Qt::ISODate)},
            {due.toString(QStringLiteral("yyyy-M-d")), due.toString(Qt::ISODate)},
            {QString(), QString()},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            typeOrder();
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            qe::widgets::Grid &g = window->grid();
            ASSERT_EQ(g.maxRows(), 2);
            box("txtDueDate").setText(c.typed);
            g.setActiveCell(2, 2);
            Q_EMIT g.buttonClicked(2, 2);
            qe::test::pickInItemPicker(QStringLiteral("P3"));
            if (HasFatalFailure())
                break;
            EXPECT_EQ(QStringList({g.text(2, 1), g.text(1, 18), g.text(2, 18)}),
                      QStringList({QStringLiteral("P3"), c.line, c.line}));
            click(Command::Null);
        }
    });
}

// A shown order takes its names from the item master until the window first adds or modifies;
// after a cancel or a save it shows the names it stored. Whatever order was saved, the newest
// one is shown after the save.
TEST_F(OrderWindow, NamesComeFromTheItemMasterUntilTheFirstEntryAndASaveShowsTheNewestOrder)
{
    const qint64 number = firstOfToday();
    for (qint64 n : {number, number + 1}) {
        storeOrder(n);
        execute(QStringLiteral("update T_BOrderh set F_SalerID = 'S01', F_IncoMode = 'P30', "
                               "F_DueDate = curdate() + interval 9 day"));
    }
    execute(QStringLiteral("update T_BOrderi set F_ItemName = '旧名', F_DeliverDate = curdate() "
                           "+ interval 5 day, F_Price = 100, F_Currency = 'RMB', F_Rate = 1"));
    open();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOrderNo")), QString::number(number + 1));
    EXPECT_EQ(g.text(1, 3), QStringLiteral("模组"));
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(g.text(1, 3), QStringLiteral("旧名"));

    window->tree().selectNode(window->tree().findText(QString::number(number)));
    Q_EMIT window->tree().nodeClick(window->tree().currentItem());
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOrderNo")), QString::number(number));
    click(Command::Update);
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderNo")), QString::number(number + 1));
}

// Print shows the panel of the two order prints and hides it again; a print the user may not
// run is refused under the order window's caption, one he may opens at the shown order.
TEST_F(OrderWindow, ThePrintPanelOpensTheOrderPrintsTheUserMayRun)
{
    salesapp::registerWindows(shell::WindowRegistry::instance());
    const qint64 number = firstOfToday();
    storeOrder(number);
    execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                           "('Brp005', '销售订单（依单号）', 'FrmQueryBOrder1'), "
                           "('Brp006', '销售订单（依其它）', 'FrmQueryBOrder2')"));
    execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                           "('U1', 'Brp005', 1)"));
    execute(QStringLiteral("update T_SRight set F_PrintRight = 1 where F_ModuleID = 'Bap006'"));
    open();
    QWidget *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(panel);
    click(Command::Print);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("对不起，您没有查看本表单的权限！"));
    EXPECT_FALSE(panel->isVisible());
    click(Command::Print);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    auto *print = qobject_cast<frame::PrintParameterWindow *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQueryBOrder1")));
    ASSERT_TRUE(print);
    EXPECT_EQ(print->txtProdStat().text(), QString::number(number));
    print->close();
}

// Query is offered to a user with the window's query right only.
TEST_F(OrderWindow, QueryFollowsTheUsersQueryRight)
{
    open();
    EXPECT_FALSE(usable().contains(u'Q')) << qPrintable(usable());
    close();
    execute(QStringLiteral("update T_SRight set F_QueryRight = 1 where F_ModuleID = 'Bap006'"));
    open();
    EXPECT_TRUE(usable().contains(u'Q')) << qPrintable(usable());
    // With no order in the tree a cancelled entry offers Add alone.
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// While an order is added or modified, "..." opens the salesmen's window and the delivery
// date's button drops a month view whose clicked day becomes the date.
TEST_F(OrderWindow, TheSalesmanAndDeliveryDateButtonsServeWhileAnOrderIsEntered)
{
    qe::test::grantWindow(QStringLiteral("Bap002"), QStringLiteral("销售员"),
                          QStringLiteral("frmBSaler"), {QStringLiteral("F_AddRight")});
    salesapp::registerWindows(shell::WindowRegistry::instance());
    storeOrder(firstOfToday());
    open();
    auto *salesmen = window->findChild<QPushButton *>(QStringLiteral("cmdBSaler"));
    auto *calendar = window->findChild<QAction *>(QStringLiteral("cmdDate1"));
    ASSERT_TRUE(salesmen && calendar);
    EXPECT_EQ(salesmen->text(), QStringLiteral("..."));
    for (Command entering : {Command::Add, Command::Update}) {
        EXPECT_FALSE(salesmen->isEnabled());
        EXPECT_FALSE(calendar->isEnabled());
        click(entering);
        ASSERT_TRUE(salesmen->isEnabled());
        EXPECT_TRUE(calendar->isEnabled());
        calendar->trigger();
        auto *month = window->findChild<QCalendarWidget *>(QStringLiteral("mtvDate1"));
        ASSERT_TRUE(month);
        EXPECT_TRUE(month->isVisible());
        Q_EMIT month->clicked(QDate(2027, 3, 5));
        EXPECT_EQ(box("txtDueDate").text(),
                  QLocale().toString(QDate(2027, 3, 5), QLocale::ShortFormat));
        EXPECT_FALSE(month->isVisible());
        click(Command::Null);
    }
    click(Command::Add);
    QTest::mouseClick(salesmen, Qt::LeftButton);
    QWidget *shown = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBSaler"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    shown->close();
}

// The delivery date's month view writes the clicked day as the box shows its dates, in the
// workstation's short form, on a Chinese and on a US workstation alike; the line added next
// takes that day.
TEST_F(OrderWindow, TheMonthViewWritesTheDayInTheWorkstationsShortForm)
{
    const QDate day = QDate::currentDate().addDays(20);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        click(Command::Add);
        box("txtCustNo").setText(u"C1"_s);
        window->findChild<QAction *>(u"cmdDate1"_s)->trigger();
        auto *month = window->findChild<QCalendarWidget *>(u"mtvDate1"_s);
        ASSERT_TRUE(month);
        Q_EMIT month->clicked(day);
        EXPECT_EQ(box("txtDueDate").text(), workstation.toString(day, QLocale::ShortFormat));
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        EXPECT_EQ(window->grid().text(1, 18), day.toString(Qt::ISODate));
        click(Command::Null);
        close();
    });
}

// A line's delivery date runs every date check in turn on what the one before left: an empty
// or unreadable date is refused as no date and then as earlier than the order date.
TEST_F(OrderWindow, ALinesDeliveryDateIsCheckedAsADateAndAgainstTheOrderDate)
{
    open();
    typeOrder();
    struct Case {
        const char *date;
        const char16_t *said;
    } const cases[] = {
        {"", u"输入日期的格式错误，请检查/预交日期不能小于接单日期"},
        // The uniqueness check cannot read it as a date: it says so and lets the row pass.
        {"31.02.x", u"类型不匹配/输入日期的格式错误，请检查/预交日期不能小于接单日期"},
        {"2000-01-01", u"预交日期不能小于接单日期"},
    };
    auto &g = window->grid();
    for (const Case &c : cases) {
        said();
        g.setText(1, 18, QString::fromLatin1(c.date));
        Q_EMIT g.changed(18, 1);
        EXPECT_EQ(said(), QString::fromUtf16(c.said)) << c.date;
        EXPECT_EQ(g.text(1, 18), QString());
    }
    said();
    const QString later = QDate::currentDate().addDays(3).toString(Qt::ISODate);
    g.setText(1, 18, later);
    Q_EMIT g.changed(18, 1);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(g.text(1, 18), later);
}

// A refused delivery date ends none of the line's handling: the line amounts and the order's
// totals are computed again, here over the stored amounts a shown order kept.
TEST_F(OrderWindow, ARefusedDeliveryDateStillRecomputesTheLineAndTheTotals)
{
    storeOrder(firstOfToday());
    execute(u"update T_BOrderi set F_Price = 10, F_Rate = 0, F_FcTotal = 999, F_LcTotal = 999"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.text(1, 13), u"999"_s) << "a shown order keeps its stored amounts";
    click(Command::Update);
    said();
    g.setText(1, 18, u"2000-01-01"_s);
    Q_EMIT g.changed(18, 1);
    EXPECT_EQ(said(), u"预交日期不能小于接单日期"_s);
    EXPECT_EQ(g.text(1, 18), QString());
    EXPECT_EQ(g.text(1, 14), u"1"_s) << "an exchange rate of 0 counts as 1";
    EXPECT_EQ(g.text(1, 13), u"20"_s);
    EXPECT_EQ(g.text(1, 17), u"20"_s);
    EXPECT_EQ(box("txtTotalBefore").text(), u"20"_s);
}

// A line's last date runs its checks in turn on what the one before left, against the order
// date and then the line's delivery date; whatever they refuse, the amounts are computed again
// (an exchange rate of 0 is set to 1).
TEST_F(OrderWindow, ALinesLastDateIsCheckedAgainstTheOrderAndDeliveryDates)
{
    open();
    typeOrder();
    auto &g = window->grid();
    const QDate today = QDate::currentDate();
    g.setText(1, 18, today.addDays(10).toString(Qt::ISODate));
    struct Case {
        QString date;
        const char16_t *said;
        QString kept;
    } const cases[] = {
        {QString(),
         u"输入日期的格式错误，请检查/最后出货日期不能小于接单日期/最后出货日期不能小于预交日期",
         QString()},
        {u"2000-01-01"_s, u"最后出货日期不能小于接单日期/最后出货日期不能小于预交日期", QString()},
        {today.addDays(3).toString(Qt::ISODate), u"最后出货日期不能小于预交日期", QString()},
        {today.addDays(10).toString(Qt::ISODate), u"", today.addDays(10).toString(Qt::ISODate)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        g.setText(1, 19, c.date);
        g.setText(1, 14, u"0"_s);
        said();
        Q_EMIT g.changed(19, 1);
        EXPECT_EQ(said(), QString::fromUtf16(c.said));
        EXPECT_EQ(g.text(1, 19), c.kept);
        EXPECT_EQ(g.text(1, 14), u"1"_s);
    }
}

// A delivery date of blanks alone is no empty cell: typed into an empty cell it is refused as
// no date and as earlier than the order date, as an emptied cell is; left in the cell as the
// item finder writes a due date of blanks, it is no date the save can store, and the save
// stops with nothing written.
TEST_F(OrderWindow, ALinesDeliveryDateOfBlanksIsNoDate)
{
    open();
    typeOrder();
    auto &g = window->grid();
    g.setText(1, 18, QString());
    said();
    qe::test::typeIntoCell(g, 1, 18, u"   "_s);
    EXPECT_EQ(said(), u"输入日期的格式错误，请检查/预交日期不能小于接单日期"_s);
    EXPECT_EQ(g.text(1, 18), QString());

    g.setText(1, 18, u"   "_s);
    said();
    click(Command::Save);
    EXPECT_EQ(said(), u"类型不匹配"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(scalarText(u"select count(*) from T_BOrderh"_s), u"0"_s);
    EXPECT_EQ(scalarText(u"select count(*) from T_BOrderi"_s), u"0"_s);
}

// The order, due and posting dates show in the workstation's short date form: the order date
// the day's counter proposes, the due date once a line is added, and all three of a shown order.
// A line's date is checked by day against the shown order's date, and a modified order saved as
// it is shown keeps its days, also one whose year the short form writes in two digits.
TEST_F(OrderWindow, TheHeaderDatesShowInTheWorkstationsShortForm)
{
    const QDate today =
        QDate::fromString(scalarText(QStringLiteral("select curdate()")), Qt::ISODate);
    const QDate due = QDate::currentDate().addDays(10);
    const QDate later(2050, 6, 1);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const auto shown = [&](const QDate &day) {
            return workstation.toString(day, QLocale::ShortFormat);
        };
        qe::test::clearTables({"T_BOrderh", "T_BOrderi", "T_SItemNo"});
        open();
        typeOrder();
        EXPECT_EQ(window->grid().text(1, 18), due.toString(Qt::ISODate));
        const struct {
            const char *name;
            QString added, saved, stored;
        } dates[] = {
            {"txtOrderDate", shown(today), shown(today), today.toString(Qt::ISODate)},
            {"txtDueDate", shown(due), shown(later), later.toString(Qt::ISODate)},
            {"txtTaxDate", {}, shown(today), today.toString(Qt::ISODate)},
        };
        for (const auto &d : dates)
            EXPECT_EQ(box(d.name).text(), d.added) << d.name;
        click(Command::Save);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing) << said().toStdString();
        execute(QStringLiteral("update T_BOrderh set F_DueDate = '2050-06-01'"));
        close();
        open();
        for (const auto &d : dates)
            EXPECT_EQ(box(d.name).text(), d.saved) << d.name;
        click(Command::Update);
        auto &g = window->grid();
        struct LineDay {
            QDate typed;
            const char16_t *said;
        } const lineDays[] = {
            {today.addDays(-1), u"预交日期不能小于接单日期"},
            {today, u""},
            {due, u""},
        };
        for (const LineDay &c : lineDays) {
            said();
            g.setText(1, 18, c.typed.toString(Qt::ISODate));
            Q_EMIT g.changed(18, 1);
            EXPECT_EQ(said(), QString::fromUtf16(c.said)) << c.typed.toString().toStdString();
        }
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << said().toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', date(F_OrderDate), "
                                            "date(F_DueDate), date(F_TaxDate)) from T_BOrderh")),
                  QStringList({dates[0].stored, dates[1].stored, dates[2].stored}).join(u'|'));
        close();
    });
}

// The gross profit of an order viewed takes the cost its lines recorded at the save; of an
// order being changed, the stock price now. The margin is on the sales price or on the cost.
TEST_F(OrderWindow, TheGrossProfitTakesTheRecordedCostOrTheStockPriceNow)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    execute(QStringLiteral("update T_BOrderi set F_Price = 100, F_DisPerRow = 10, F_Rate = 1, "
                           "F_StockPrice = 40, F_StockCurrency = 'RMB'"));
    open();
    commonapp::FrmAGrossProfit view;
    ASSERT_TRUE(view.open());
    const auto show = [&] {
        QList<shell::GrossProfitRow> rows;
        shell::grossProfitRows(*window, rows);
        view.showRows(window->isEditing() ? QStringLiteral("系统成本") : QStringLiteral("项目成本"),
                      rows);
        QStringList cells;
        for (int col = 1; col <= 9; ++col)
            cells << view.grid().text(1, col);
        return cells.join(u'|');
    };
    // Shown before any entry, the line takes its name from the item master.
    EXPECT_EQ(show(), QStringLiteral("P1|模组||RMB|40|90|2|100.|55.56"));
    view.onCost().click();
    EXPECT_EQ(view.grid().text(1, 9), QStringLiteral("125."));
    click(Command::Update);
    view.onSalePrice().click();
    EXPECT_EQ(show(), QStringLiteral("P1|模组|||42.5|90|2|95.|52.78")) << "the stock price now";
    view.close();
}

// A viewed order whose stored line is gone meanwhile ends the fill at that row: the row keeps
// the item it had received, with no cost, sales price or quantity beside it.
TEST_F(OrderWindow, AGrossProfitRowWhoseStoredLineIsGoneShowsOnlyItsItem)
{
    storeOrder(firstOfToday());
    open();
    execute(QStringLiteral("delete from T_BOrderi"));
    commonapp::FrmAGrossProfit view;
    ASSERT_TRUE(view.open());
    QList<shell::GrossProfitRow> rows;
    EXPECT_THROW(shell::grossProfitRows(*window, rows), qe::db::DbError);
    view.showRows(QStringLiteral("项目成本"), rows);
    ASSERT_EQ(view.grid().maxRows(), 1);
    QStringList cells;
    for (int col = 1; col <= 9; ++col)
        cells << view.grid().text(1, col);
    EXPECT_EQ(cells, (QStringList{QStringLiteral("P1"), QStringLiteral("模组"), {}, {}, {}, {}, {},
                              QStringLiteral("."), {}}));
    view.close();
}

// A stored order shows its lines by item, not in the order they were entered: each row takes
// the cost its own line recorded.
TEST_F(OrderWindow, EachShownLineTakesTheCostItsOwnLineRecorded)
{
    const qint64 number = firstOfToday();
    storeOrder(number);
    execute(QStringLiteral("update T_BOrderi set F_ItemNo = 'P2', F_StockPrice = 7"));
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, "
                           "F_StockPrice) values (%1, '2', 'P1', 1, 40)")
                .arg(number));
    open();
    ASSERT_EQ(window->grid().text(1, 1), QStringLiteral("P1"));
    QList<shell::GrossProfitRow> rows;
    shell::grossProfitRows(*window, rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].itemNo + u':' + rows[0].cost + u' ' + rows[1].itemNo + u':' + rows[1].cost,
              QStringLiteral("P1:40 P2:7"));
}

TEST(GrossProfitView, ProfitAndRateOverSalesOrCost)
{
    commonapp::FrmAGrossProfit window;
    const auto row = [](const char *item, const char *cost, double sale, double quantity) {
        return shell::GrossProfitRow{.itemNo = QString::fromLatin1(item),
                                     .costCurrency = QStringLiteral("RMB"),
                                     .cost = QString::fromLatin1(cost),
                                     .salePrice = sale,
                                     .quantity = quantity};
    };
    window.showRows(QStringLiteral("项目成本"),
                    {row("P1", "12", 15, 2), row("P2", "0", 0, 0), row("P3", "0", 4, 1)});
    auto &grid = window.grid();
    const auto figures = [&] {
        QStringList rows;
        for (int r = 1; r <= grid.maxRows(); ++r)
            rows.append(grid.text(r, 8) + u'/' + grid.text(r, 9));
        return rows.join(u' ');
    };
    // Written as ".##": a whole number keeps its point; a rate over a zero keeps its cell.
    EXPECT_EQ(figures(), QStringLiteral("6./20. ./ 4./100."));
    window.onCost().click();
    EXPECT_EQ(figures(), QStringLiteral("6./25. ./ 4./100."));
    window.onSalePrice().click();
    EXPECT_EQ(figures(), QStringLiteral("6./20. ./ 4./100."));
}

// The cost basis stands in the list labelled 价格清单, enabled until the opener fills it in;
// then the user does not change it.
TEST(GrossProfitView, TheCostBasisListIsThePriceList)
{
    commonapp::FrmAGrossProfit window;
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cboPriceList"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isEnabled());
    window.showRows(QStringLiteral("系统成本"), {});
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->currentText(), QStringLiteral("系统成本"));
    QString label;
    for (const QLabel *l : window.findChildren<QLabel *>())
        if (l->buddy() == list)
            label = l->text();
    EXPECT_EQ(label, QStringLiteral("价格清单"));
}

// Another workstation changed the order's lines, or deleted the order, while it was modified
// here. A stored row is written over the line of its number only while that line still holds
// the item the row was shown with; otherwise the save writes nothing, tells the clerk what
// happened and shows the order as it stands.
struct LinesMeanwhileCase {
    const char *name;
    QList<const char *> meanwhile;
    const char *lines; // the stored lines after the save, as number|item|quantity
    const char16_t *said = u"本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！";
    bool addsALine = false; // the modify adds a line of P1, quantity 4, after the shown ones
};

class LinesChangedMeanwhile : public OrderWindow,
                              public ::testing::WithParamInterface<LinesMeanwhileCase> {};

TEST_P(LinesChangedMeanwhile, AModifyWritesARowOnlyOverTheLineItWasShownFrom)
{
    const LinesMeanwhileCase c = GetParam();
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem, "
                           "F_PlaceID) values ('P3', '外壳', 'PCS', 1, '')"));
    const qint64 number = firstOfToday();
    storeTodaysOrder(number);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_Currency, F_Rate, F_DeliverDate) values "
                           "(%1, '1', 'P1', 2, 100, 'RMB', 1, curdate() + interval 5 day), "
                           "(%1, '2', 'P3', 3, 100, 'RMB', 1, curdate() + interval 9 day)")
                .arg(number));
    open();
    ASSERT_EQ(window->grid().maxRows(), 2);
    click(Command::Update);
    said();
    qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("5"));
    if (c.addsALine) {
        box("lblCustName").setText(QStringLiteral("东方"));
        box("txtDueDate").setText(QDate::currentDate().addDays(20).toString(Qt::ISODate));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        ASSERT_EQ(window->grid().maxRows(), 3);
        qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("P1"));
        qe::test::typeIntoCell(window->grid(), 3, 7, QStringLiteral("4"));
    }
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    said();
    click(Command::Save);
    EXPECT_EQ(said().toStdString(),
              c.meanwhile.isEmpty() ? std::string() : QString::fromUtf16(c.said).toStdString());
    EXPECT_EQ(scalarText(QStringLiteral("select coalesce(group_concat(concat_ws('|', F_No, "
                                        "F_ItemNo, F_OrdQty + 0) order by F_No), '') "
                                        "from T_BOrderi"))
                  .toStdString(),
              c.lines);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

INSTANTIATE_TEST_SUITE_P(
    Save, LinesChangedMeanwhile,
    ::testing::Values(
        LinesMeanwhileCase{"TheFirstLineWentAndTheSecondMovedUp",
                           {"delete from T_BOrderi where F_No = '1'",
                            "update T_BOrderi set F_No = '1' where F_No = '2'"},
                           "1|P3|3"},
        LinesMeanwhileCase{"TheFirstLineWentTheSecondMovedUpAndALineCame",
                           {"delete from T_BOrderi where F_No = '1'",
                            "update T_BOrderi set F_No = '1' where F_No = '2'",
                            "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                            "F_Currency, F_Rate, F_DeliverDate) select F_OrderNo, '2', 'P1', 7, "
                            "100, 'RMB', 1, curdate() from T_BOrderh"},
                           "1|P3|3,2|P1|7"},
        LinesMeanwhileCase{
            "TheSecondLineWent", {"delete from T_BOrderi where F_No = '2'"}, "1|P1|2"},
        LinesMeanwhileCase{"TheOrderWasDeleted",
                           {"delete from T_BOrderi", "delete from T_BOrderh"},
                           "",
                           u"本单已被其他用户删除，本次操作没有完成！"},
        LinesMeanwhileCase{"NothingChanged", {}, "1|P1|5,2|P3|3"},
        LinesMeanwhileCase{"NothingChangedAndALineIsAdded", {}, "1|P1|5,2|P3|3,3|P1|4", u"",
                           true},
        // The added row takes the number after the line stored meanwhile, never that line's.
        LinesMeanwhileCase{"ALineCameWhileALineIsAdded",
                           {"insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                            "F_Currency, F_Rate, F_DeliverDate) select F_OrderNo, '3', 'P3', 9, "
                            "100, 'RMB', 1, curdate() from T_BOrderh"},
                           "1|P1|5,2|P3|3,3|P3|9,4|P1|4",
                           u"",
                           true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// Another workstation stores the number this order was settled on (with its counter step)
// while its save runs: the save takes the day's next number, says so, and stores the order
// whole under it.
TEST_F(OrderWindow, ANumberTakenDuringTheSaveIsTakenAgainAndTheOrderStored)
{
    open();
    typeOrder();
    messages.clear();
    const qint64 first = firstOfToday();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate, "
                                                  "F_CustNo, F_Tabler) values (%1, curdate(), "
                                                  "'C1', 'U2')")
                                       .arg(first),
                                   QStringLiteral("insert into T_SItemNo values ('T_BOrderh', "
                                                  "%1, curdate())")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("系统生成的订单号码已经存在，系统重新生成为%1").arg(first + 1)});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OrderNo order by F_OrderNo) "
                                        "from T_BOrderh")),
              QStringLiteral("%1,%2").arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OrderNo, ':', F_ItemNo) "
                                        "from T_BOrderi")),
              QStringLiteral("%1:P1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'T_BOrderh'")),
              QString::number(first + 1));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOrderNo")), QString::number(first + 1));
}

// The order number and date stand on the background a menu's palette gives, also where the
// style draws menus in another colour than windows and buttons, in every mode of the window.
TEST_F(OrderWindow, TheNumberAndDateStandOnTheMenuBackgroundInEveryMode)
{
    const QPalette before = QApplication::palette("QMenu");
    QPalette menus = before;
    menus.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    menus.setColor(QPalette::Button, QColor(0xAB, 0xCD, 0xEF));
    QApplication::setPalette(menus, "QMenu");
    storeOrder(firstOfToday());
    open();
    for (Command command : {Command::Exit, Command::Add, Command::Null, Command::Update,
                            Command::Null}) {
        SCOPED_TRACE(int(command));
        if (command != Command::Exit)
            click(command);
        for (const char *name : {"txtOrderNo", "txtOrderDate"})
            EXPECT_EQ(box(name).palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56))
                << name;
    }
    QApplication::setPalette(before, "QMenu");
}

// A line's send mode, packing and remark are stored as typed, blanks around them included, on
// a new order as on a modified one.
TEST_F(OrderWindow, ALinesSendModePackingAndRemarkAreStoredAsTyped)
{
    const qint64 stored = firstOfToday();
    storeTodaysOrder(stored);
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_Currency, F_Rate, F_DeliverDate) values "
                           "(%1, '1', 'P1', 2, 100, 'RMB', 1, curdate() + interval 5 day)")
                .arg(stored));
    open();
    const QString Typed = QStringLiteral(
        "select concat('[', F_SendMode, '|', F_Package, '|', F_Remark, ']') from T_BOrderi "
        "where F_OrderNo = %1");
    const struct {
        Command start;
        const char *remark;
    } cases[] = {{Command::Update, " 改后 "}, {Command::Add, "  新单  "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.start));
        if (c.start == Command::Add) {
            typeOrder();
        } else {
            click(Command::Update);
        }
        qe::widgets::Grid &g = window->grid();
        g.setText(1, 26, QStringLiteral(" 快递 "));
        g.setText(1, 27, QStringLiteral("纸箱  "));
        qe::test::typeIntoCell(g, 1, 30, QString::fromUtf8(c.remark));
        said();
        click(Command::Save);
        ASSERT_EQ(said(), QString());
        const qint64 number = c.start == Command::Add ? stored + 1 : stored;
        EXPECT_EQ(scalarText(Typed.arg(number)),
                  QStringLiteral("[ 快递 |纸箱  |%1]").arg(QString::fromUtf8(c.remark)));
    }
}

// A quantity cell of blanks alone is not empty: the spare quantity is then no number, told and
// set to 0, and the order quantity is no quantity above 0; nothing is stored.
TEST_F(OrderWindow, AQuantityCellOfBlanksIsNoNumberRatherThanEmpty)
{
    open();
    const struct {
        int col;
        const char *said;
        const char *cellAfter;
    } cases[] = {{8, "输入备品数量类型不正确，请重新输入", "0"},
                 {7, "订单数量不能小于等于0！", "  "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        typeOrder();
        qe::widgets::Grid &g = window->grid();
        g.setText(1, c.col, QStringLiteral("  "));
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(g.text(1, c.col), QString::fromLatin1(c.cellAfter));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrderh")), u"0"_s);
        click(Command::Null);
    }
}
