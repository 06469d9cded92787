#include "app/warehouse/WarehousePrints.h"
#include "app/warehouse/frmQueryProdNo.h"
#include "app/warehouse/frmQueryWaitTestNo.h"
#include "app/warehouse/frmQureyOrderProdNo.h"
#include "app/warehouse/frmWItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"

#include <QSqlRecord>
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWItem;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

class PendingInspectionWindow : public qe::test::DocumentWindowTest<frmWItem> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WItemh", "T_WItemi", "T_CPurh", "T_CPuri", "T_CProvider",
                               "T_EItem", "T_SModule", "T_SRight", "T_SLog", "T_SUser",
                               "T_SItemNo", "T_QItemi", "T_SDepartment"});
        qe::test::grantWindow(u"Wap020"_s, u"送检入库单"_s, u"frmWItem"_s,
                              {u"F_AddRight"_s, u"F_ModifyRight"_s, u"F_DeleteRight"_s});
        qe::test::signInAsZhang();
        execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S1', '甲厂', 1)"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('A1', '螺丝')"_s);
        execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
                "values (900, 'S1', 2, 'U1')"_s);
        execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
                "values (900, '1', 'A1', 10, 2)"_s);
    }
};

TEST_F(PendingInspectionWindow, APurchaseArrivalIsSavedAndKeptOnceInspected)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"所有待检单号"_s);
    click(Command::Add);
    EXPECT_EQ(window->sourceType(), 3);
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    EXPECT_EQ(g.text(1, 10), u"10"_s);
    EXPECT_EQ(g.text(1, 7), u"螺丝"_s);
    qe::test::typeIntoCell(g, 1, 10, u"4"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const qint64 number = qe::test::firstOfToday();
    EXPECT_EQ(scalarText(u"select concat(F_WaitTestNo, F_QType, F_DepartNo, F_Tabler) "
                         "from T_WItemh"_s),
              QString::number(number) + u"3S1zhang"_s);
    EXPECT_EQ(scalarText(u"select concat(F_No, F_PurNo, F_ItemNo, F_WaitQty + 0) from T_WItemi"_s),
              u"1900A14"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));

    // Once an inspection takes the note it is neither changed nor deleted.
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo) values (1, '1', %1)"_s.arg(
        number));
    click(Command::Update);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              (QStringList{u"已经引用，不能修改删除"_s, u"已经引用，不能修改删除"_s}));
    execute(u"delete from T_QItemi"_s);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(u"select concat((select count(*) from T_WItemh), "
                         "(select count(*) from T_WItemi))"_s),
              u"00"_s);
}

TEST_F(PendingInspectionWindow, TheSourcePickerWritesTheOpenLinesItTicks)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) values (20240305001, 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
            "values (20240305001, '1', 900, 'A1', 3)"_s);
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    stockapp::frmQureyOrderProdNo picker;
    picker.open();
    picker.getStypeAndGridName(*window, 3, u"S1"_s);
    picker.cmdQueryBCust_Click();
    ASSERT_EQ(picker.gridProdNo().maxRows(), 1);
    EXPECT_EQ(picker.gridProdNo().text(1, 9), u"7"_s); // 10 ordered, 3 waiting already
    picker.cmdAllOrNotAllCheck_Click();
    picker.cmdok_Click();
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 2), u"900"_s);
    EXPECT_EQ(window->grid().text(1, 5), u"A1"_s);
    EXPECT_EQ(window->grid().text(1, 7), u"螺丝"_s);
    EXPECT_EQ(window->grid().text(1, 10), u"7"_s);
}

TEST_F(PendingInspectionWindow, TheLocateDialogShowsTheChosenNote)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240306001, '1', 900, 'A1', 2)"_s);
    open();
    stockapp::frmQueryProdNo locate;
    locate.open();
    locate.forNote(*window);
    locate.box(u"txtWaitNo"_s).setText(u"0305"_s);
    locate.cmdQueryBCust_Click();
    ASSERT_EQ(locate.gridLocationWItem().maxRows(), 1);
    EXPECT_EQ(locate.gridLocationWItem().text(1, 1), u"采购入库"_s);
    EXPECT_EQ(locate.gridLocationWItem().text(1, 4), u"900"_s);
    locate.gridLocationWItem().setActiveCell(1, 2);
    locate.cmdok_Click();
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
}

TEST_F(PendingInspectionWindow, TheNumberPickerWritesTheLinesStillToInspect)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S2')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty, "
            "F_SendQtySum) values (20240305001, '1', 900, 'A1', 5, 2), "
            "(20240305001, '2', 900, 'B2', 4, 4), (20240306001, '1', 901, 'A1', 6, 0)"_s);
    qe::widgets::Grid inspection; // the inspection note's lines
    inspection.setMaxCols(12);
    inspection.setMaxRows(1);
    inspection.setActiveCell(1, 2);
    stockapp::frmQueryWaitTestNo picker;
    picker.open();
    // The picker opens on this month; these notes are of March 2024.
    picker.findChild<qe::widgets::DateEdit *>(u"WaitDate"_s)
        ->setValue(qe::OleDate::fromDate(QDate(2024, 3, 1)));
    picker.getStypeAndGridName(inspection, 3, u" S1 "_s);
    picker.cmdQueryBCust_Click();
    ASSERT_EQ(picker.gridWaitTest().maxRows(), 1); // fully sent and other suppliers' left out
    EXPECT_EQ(picker.gridWaitTest().text(1, 11), u"3"_s);
    // The tick-all button turns into untick-all and back.
    auto &all = *picker.findChild<QPushButton *>(u"cmdAllOrNotAllCheck"_s);
    for (const auto &[tick, caption] :
         {std::pair{u"1"_s, u"反选（&N）"_s}, {u"0"_s, u"全选（&A）"_s}, {u"1"_s, u"反选（&N）"_s}}) {
        picker.cmdAllOrNotAllCheck_Click();
        EXPECT_EQ(picker.gridWaitTest().text(1, 1), tick);
        EXPECT_EQ(all.text(), caption);
    }
    picker.cmdok_Click();
    EXPECT_EQ(QStringList({inspection.text(1, 2), inspection.text(1, 4), inspection.text(1, 6),
                           inspection.text(1, 11)}),
              QStringList({u"20240305001"_s, u"900"_s, u"A1"_s, u"3"_s}));
}

TEST_F(PendingInspectionWindow, ASourceOfAnotherSupplierIsRefused)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S2', '乙厂', 1)"_s);
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S2"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(window->grid(), 1, 2, u"900"_s);
    qe::test::typeIntoCell(window->grid(), 1, 5, u"A1"_s);
    EXPECT_EQ(messages.texts().value(0), u"您输入的单号或物料编码与厂商不相符，请查证后再输入"_s);
    EXPECT_EQ(window->grid().text(1, 2), QString());
}

TEST_F(PendingInspectionWindow, TheLineReportShowsEachLineWithItsSourceAndOrderedQuantity)
{
    qe::test::clearTables({"t_scompany"});
    execute(u"insert into t_scompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
            "values (20240305001, '1', 900, 'A1', 4)"_s);
    stockapp::FrmQueryWItem print;
    print.datePicker(0).setValue(qe::OleDate::fromDate(QDate(2024, 3, 5)));
    print.datePicker(1).setValue(qe::OleDate::fromDate(QDate(2024, 3, 5)));
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
    QStringList printed;
    while (rows.next()) {
        const QSqlRecord r = rows.record();
        printed << QStringList{r.value(u"f_qtype"_s).toString(), r.value(u"F_DepartName"_s).toString(),
                               r.value(u"F_wonoNo"_s).toString(), r.value(u"f_count"_s).toString(),
                               r.value(u"F_WaitQty"_s).toString()}
                       .join(u' ');
    }
    EXPECT_EQ(printed, QStringList{u"采购入库 甲厂 900 10 4"_s});
}

// Enter in the last cell of the last row opens the next row once the row's key is filled: the
// item of a purchase line, the batch of a line of own production.
TEST_F(PendingInspectionWindow, EnterInTheLastCellAppendsARowOnlyAfterTheKey)
{
    struct Case {
        int type;        // index in the source list
        int keyColumn;   // the cell that must be filled
        bool filled;
        int rowsAfter;
        QString message;
    };
    const QList<Case> cases = {
        {2, 5, true, 2, {}},
        {2, 5, false, 1, u"不能为空，请填写完整才可以输入下一行记录"_s},
        {0, 4, false, 1, u"不能为空，请填写完整才可以输入下一行记录"_s},
        {0, 4, true, 2, {}},
    };
    open();
    for (const Case &c : cases) {
        messages.clear();
        click(Command::Add);
        qobject_cast<QComboBox *>(window->field(u"cboQType"_s))->setCurrentIndex(c.type);
        window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
        auto &g = window->grid();
        g.setMaxRows(1);
        g.setText(1, 1, u"1"_s);
        if (c.filled)
            g.setText(1, c.keyColumn, u"A1"_s);
        g.setActiveCell(1, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(g.maxRows(), c.rowsAfter) << c.type << c.filled;
        EXPECT_EQ(messages.texts().value(0), c.message) << c.type << c.filled;
        if (c.rowsAfter == 2)
            EXPECT_EQ(g.text(2, 1), u"2"_s);
        click(Command::Null);
    }
}

TEST_F(PendingInspectionWindow, AStoredLineIsDeletedAtOnceAndTheRestNumberedAgain)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 1), (20240305001, '2', 900, 'A1', 2), "
            "(20240305001, '3', 900, 'A1', 3)"_s);
    const auto stored = [] {
        return scalarText(u"select concat((select count(*) from T_WItemh), '|', "
                          "coalesce((select group_concat(F_No, '=', F_WaitQty + 0 order by F_No) "
                          "from T_WItemi), ''))"_s);
    };
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 3);
    g.setActiveCell(2, 5);
    g.cellClicked(5, 2);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"您确实需要删除表格中选中的记录吗？"_s);
    EXPECT_EQ(stored(), u"1|1=1,2=3"_s);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 1), u"2"_s);

    // With the last lines gone the note stays; a further Delete offers the note itself.
    for (int i = 0; i < 2; ++i) {
        g.setActiveCell(1, 5);
        g.cellClicked(5, 1);
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
    }
    EXPECT_EQ(stored(), u"1|"_s);
    EXPECT_EQ(g.maxRows(), 0);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"警告! 您确实需要删除单号为 20240305001 的记录吗？"_s);
    EXPECT_EQ(stored(), u"0|"_s);
}

} // namespace
