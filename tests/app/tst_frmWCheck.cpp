#include "app/engineering/frmQueryAllItemNo.h"
#include "app/warehouse/frmWCheck.h"
#include "app/warehouse/frmWCheckQuery.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/support/GridLooks.h"
#include "tests/support/GridTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWCheck;
using toolbar::Command;

namespace {

class CheckWindow : public qe::test::DocumentWindowTest<frmWCheck> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WCheckh", "T_WChecki", "T_SModule", "T_SRight", "T_SLog",
                               "T_EItem", "T_WPlace", "T_WareEmp", "T_WStockQtyi",
                               "T_WStockQtyh", "T_SCurrency", "T_SItemNo", "t_ibt1", "t_oibt"});
        qe::test::grantWindow(QStringLiteral("Wap011"), QStringLiteral("库存盘点"),
                              QStringLiteral("frmWCheck"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight"),
                               QStringLiteral("F_ApprovedRight")});
        auto &session = shell::Session::current();
        session.userId = QStringLiteral("U1");
        session.loginName = QStringLiteral("zhang");
        shell::WindowRegistry::instance().add(QStringLiteral("frmWCheckQuery"),
                                              [] { return new stockapp::frmWCheckQuery; });
        execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_Type, F_PlaceID, "
            "F_WempID) values ('A1', '螺丝', 'M3', '个', '材料', 'P1', 'K1'), "
            "('A2', '垫片', 'M4', '片', '材料', '', ''), ('B1', '面板', 'X', '块', '成品', '', '')"));
        execute(QStringLiteral("insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"));
        execute(QStringLiteral("insert into T_WareEmp (F_WempID, F_WempName_1st) values "
                               "('K1', '老王'), ('K2', '小李')"));
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                               "F_CurrencyWhetherNational) values ('RMB', '人民币', 1)"));
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                               "F_StockPrice, F_CurrencyID) values ('A1', 'P1', 7, 2.5, 'RMB')"));
    }

    void chooseMode(int index)
    {
        window->findChild<QRadioButton *>(QStringLiteral("optChkMode1_%1").arg(index))->click();
    }
    // Types a line: item, place, keeper, counted and free stock.
    void typeLine(int row, const char *item, const char *place, const char *counted,
                  const char *free)
    {
        qe::test::typeIntoCell(window->grid(), row, 1, QString::fromUtf8(item));
        qe::test::typeIntoCell(window->grid(), row, 7, QString::fromUtf8(place));
        qe::test::typeIntoCell(window->grid(), row, 10, QString::fromUtf8(counted));
        qe::test::typeIntoCell(window->grid(), row, 13, QString::fromUtf8(free));
    }
    void lineButton(const char *name)
    {
        QTest::mouseClick(window->lineButton(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // A note of today with two counted lines, saved through the window.
    void addNote()
    {
        typeNote();
        click(Command::Save);
    }
    // The same note typed, not yet saved.
    void typeNote()
    {
        click(Command::Add);
        chooseMode(4);
        lineButton("cmdAdd");
        typeLine(1, "A1", "一号位", "10", "4");
        lineButton("cmdAdd");
        typeLine(2, "A1", "二号位", "3", "3");
    }
    static std::string stored()
    {
        return scalarText(QStringLiteral(
                              "select concat_ws('|', (select group_concat(F_ChkNo, '/', "
                              "F_ChkMode, '/', F_Tabler, '/', F_Flags) from T_WCheckh), "
                              "(select group_concat(F_No, ':', F_ItemNo, '@', F_PlaceID, '/', "
                              "F_EmpID, '/', F_AccQty + 0, '/', F_ChkQty + 0, '/', "
                              "F_NoPoStockQty + 0 order by F_No) from T_WChecki))"))
            .toStdString();
    }

    const qint64 number = qe::test::firstOfToday();
};

TEST_F(CheckWindow, ANoteIsCountedSavedAndPostedIntoStock)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月所有盘点单号"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    click(Command::Add);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblTabler")), QStringLiteral("zhang"));
    chooseMode(4);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    // The item fills its columns, the place its book quantity, the count its difference.
    EXPECT_EQ(window->grid().text(1, 4), QStringLiteral("螺丝"));
    EXPECT_EQ(window->grid().text(1, 8), QStringLiteral("老王"));
    EXPECT_EQ(window->grid().text(1, 9), QStringLiteral("7"));
    EXPECT_EQ(window->grid().text(1, 11), QStringLiteral("3"));
    EXPECT_EQ(window->grid().text(1, 12), QStringLiteral("盘盈"));
    EXPECT_EQ(window->grid().text(1, 14), QStringLiteral("6"));
    lineButton("cmdAdd");
    typeLine(2, "A1", "二号位", "3", "3");
    click(Command::Save);
    EXPECT_EQ(stored(), QStringLiteral("%1/5/zhang/0|1:A1@P1/K1/7/10/4,2:A1@P2/K1/0/3/3")
                            .arg(number)
                            .toStdString());
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString::number(number));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);

    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要把数据转入库存表吗？")});
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', (select group_concat(F_PlaceID, '=', F_StockQty + 0 "
                  "order by F_PlaceID) from T_WStockQtyi), (select F_NoPoStockQty + 0 from "
                  "T_WStockQtyh), (select F_Flags from T_WCheckh), (select group_concat("
                  "F_StockPrice + 0, F_StockCurrency order by F_No) from T_WChecki))")),
              QStringLiteral("P1=10,P2=3|7|1|2.5RMB,0RMB"));
    EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("cmdFlags"))->isEnabled());
    // The rows' places were looked up in turn: the cursor stands on the last one.
    EXPECT_EQ(std::pair(window->grid().activeRow(), window->grid().activeCol()), std::pair(2, 7));
    messages.clear();
    click(Command::Update);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("已经转入库存表，不能再对此盘点号进行修改操作"),
                           QStringLiteral("已经转入库存表，不能再对此盘点号进行删除操作")}));
}

TEST_F(CheckWindow, LineEntryRules)
{
    open();
    click(Command::Add);
    lineButton("cmdAdd");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择盘点性质")});
    chooseMode(0);
    lineButton("cmdAdd");
    lineButton("cmdAdd");
    EXPECT_EQ(window->grid().maxRows(), 1);
    typeLine(1, "A1", "一号位", "10", "4");
    struct Case {
        const char *what;
        int col;
        const char *typed;
        const char *message;
        const char *cellAfter;
    };
    const Case cases[] = {
        {"counted not a number", 10, "x", "输入数据类型不正确", ""},
        {"free above counted", 13, "11", "非批号库存量不能大于 盘存量", "0"},
    };
    for (const Case &c : cases) {
        qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("10"));
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->grid().text(1, c.col), QString::fromUtf8(c.cellAfter)) << c.what;
    }
    // The same item and place on a second row (its place the item's own).
    lineButton("cmdAdd");
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A1"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, 10, QStringLiteral("1"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编号+储位 已经存在，不能重复！")});
    EXPECT_EQ(window->grid().text(2, 1), QString());
    // An item's free stock over all its places may not pass its count there.
    typeLine(2, "A1", "二号位", "3", "");
    qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3"));
    window->grid().setText(1, 13, QStringLiteral("3"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, 13, QStringLiteral("4"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("非批号库存量不能大于 盘存量")});
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, 13, QStringLiteral("3"));
    EXPECT_TRUE(messages.texts().isEmpty());
    // A batch quantity below one is shown without its leading zero.
    qe::test::typeIntoCell(window->grid(), 2, 13, QStringLiteral("2.75"));
    EXPECT_EQ(window->grid().text(2, 14), QStringLiteral(".25"));
    window->grid().setText(1, 13, QStringLiteral("4"));
    window->grid().setText(2, 13, {});
    qe::test::typeIntoCell(window->grid(), 2, 13, QStringLiteral("3"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "物料编号为 A1 的非批号库存量和不能大于相同此物料编号盘存数量的和")});
    EXPECT_EQ(window->grid().text(2, 14), QStringLiteral("0"));
    // A row without an item keeps no free stock: both quantities become 0, without a word.
    lineButton("cmdAdd");
    qe::test::typeIntoCell(window->grid(), 3, 10, QStringLiteral("5"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 3, 13, QStringLiteral("2"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(window->grid().text(3, 13) + u'|' + window->grid().text(3, 14), QStringLiteral("0|0"));
}

// An item taken in the finder of the button column is entered as a typed one: it fills its own
// place and keeper, and that place gives the book quantity, which the count is measured against.
TEST_F(CheckWindow, AnItemTakenInTheFinderTakesItsBookQuantity)
{
    shell::WindowRegistry::instance().add(frame::ItemPicker::windowName,
                                          [] { return new engapp::frmQueryAllItemNo; });
    open();
    click(Command::Add);
    chooseMode(4);
    lineButton("cmdAdd");
    window->grid().setActiveCell(1, 2);
    Q_EMIT window->grid().buttonClicked(2, 1);
    qe::test::pickInItemPicker(QStringLiteral("A1"));
    if (HasFatalFailure())
        return;
    const auto cells = [this] {
        QStringList texts;
        for (int col : {1, 7, 8, 9})
            texts << window->grid().text(1, col);
        return texts.join(u'|').toStdString();
    };
    EXPECT_EQ(cells(), "A1|一号位|老王|7");
    // The item goes into its cell; the cursor stays where the clerk clicked.
    EXPECT_EQ(std::pair(window->grid().activeRow(), window->grid().activeCol()), std::pair(1, 2));
    qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("10"));
    EXPECT_EQ(window->grid().text(1, 11), QStringLiteral("3"));
    click(Command::Save);
    EXPECT_EQ(stored(), QStringLiteral("%1/5/zhang/0|1:A1@P1/K1/7/10/0").arg(number).toStdString());
    // The finder closed without a choice leaves the book quantity as it stood.
    click(Command::Update);
    execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 9"));
    Q_EMIT window->grid().buttonClicked(2, 1);
    auto &registry = shell::WindowRegistry::instance();
    auto *finder =
        qobject_cast<frame::PickerWindow *>(registry.openWindow(frame::ItemPicker::windowName));
    ASSERT_NE(finder, nullptr);
    finder->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !registry.openWindow(frame::ItemPicker::windowName); }));
    EXPECT_EQ(cells(), "A1|一号位|老王|7");
}

// Ticked items fill the rows from the clicked one on: each row the pick wrote is entered as a
// typed item is, with the book quantity at the row's place, not the figures of the item it
// replaced.
TEST_F(CheckWindow, TickedItemsTakeTheBookQuantityOfEveryRowTheyWrite)
{
    shell::WindowRegistry::instance().add(frame::ItemPicker::windowName,
                                          [] { return new engapp::frmQueryAllItemNo; });
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_Type, "
                           "F_PlaceID, F_WempID) values ('A3', '螺母', 'M5', '个', '材料', 'P1', 'K1')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                           "values ('A3', 'P1', 4)"));
    open();
    click(Command::Add);
    chooseMode(4);
    lineButton("cmdAdd");
    typeLine(1, "A2", "二号位", "1", "0");
    lineButton("cmdAdd");
    typeLine(2, "B1", "一号位", "1", "0");
    Q_EMIT window->grid().buttonClicked(2, 1);
    auto &registry = shell::WindowRegistry::instance();
    auto *finder = qe::test::itemPickerOnEveryType();
    ASSERT_NE(finder, nullptr);
    QTest::mouseClick(finder->findChild<QCheckBox *>(QStringLiteral("chkSelMulStatus")),
                      Qt::LeftButton);
    for (int row = 1; row <= finder->list().maxRows(); ++row)
        if (finder->list().text(row, 2) == QStringLiteral("A1") ||
            finder->list().text(row, 2) == QStringLiteral("A3"))
            finder->list().setText(row, 1, QStringLiteral("1"));
    QTest::mouseClick(finder->findChild<QPushButton *>(QStringLiteral("cmdok")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !registry.openWindow(frame::ItemPicker::windowName); }));
    const auto row = [this](int r) {
        QStringList texts;
        for (int col : {1, 4, 7, 9})
            texts << window->grid().text(r, col);
        return texts.join(u'|').toStdString();
    };
    EXPECT_EQ(row(1), "A1|螺丝|二号位|0");
    EXPECT_EQ(row(2), "A3|螺母|一号位|4");
}

// An item typed in other letters is the item the database stores: its row repeats the row of
// the same place, and its free stock counts with the item's other rows.
TEST_F(CheckWindow, AnItemTypedInOtherLettersIsTheSameItem)
{
    open();
    click(Command::Add);
    chooseMode(0);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    lineButton("cmdAdd");
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("a1"));
    qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("二号位"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("一号位"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编号+储位 已经存在，不能重复！")});
    EXPECT_EQ(window->grid().text(2, 1) + u'|' + window->grid().text(2, 7), QStringLiteral("|"));

    typeLine(2, "a1", "二号位", "3", "");
    qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3"));
    window->grid().setText(1, 13, QStringLiteral("4"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, 13, QStringLiteral("3"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "物料编号为 a1 的非批号库存量和不能大于相同此物料编号盘存数量的和")});
    EXPECT_EQ(window->grid().text(2, 13) + u'|' + window->grid().text(2, 14), QStringLiteral("0|0"));
}

TEST_F(CheckWindow, SaveRefusalsWriteNothing)
{
    open();
    click(Command::Add);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有明细不能保存!")});
    chooseMode(1);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    struct Case {
        int col;
        const char *message;
    };
    for (const Case &c : {Case{1, "物料编号不能为空"}, Case{7, "储位不能为空，请选择"},
                          Case{8, "仓管员不能为空，请选择"}}) {
        const QString kept = window->grid().text(1, c.col);
        window->grid().setText(1, c.col, {});
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        window->grid().setText(1, c.col, kept);
    }
    EXPECT_EQ(stored(), "");
    // Another workstation stored today's number meanwhile: the note takes the next.
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate) values (%1, curdate())")
                .arg(number));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("系统生成的盘点单号已经存在，系统重新生成为%1").arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(distinct F_ChkNo) from T_WChecki")),
              QString::number(number + 1));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the note and its lines go under today's next number, the clerk is
// told as by the look at today's highest, and the window shows the note stored.
TEST_F(CheckWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    typeNote();
    ASSERT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString::number(number));
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, "
                                                  "F_Tabler) values (%1, curdate(), 'li')")
                                       .arg(number)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(
        messages.texts(),
        (QStringList{QStringLiteral("系统生成的盘点单号已经存在，系统重新生成为%1").arg(number + 1),
                     QStringLiteral("添加成功")}));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ChkNo, F_Tabler order by F_ChkNo) "
                                        "from T_WCheckh")),
              QStringLiteral("%1li,%2zhang").arg(number).arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ChkNo, ':', F_No order by F_No) "
                                        "from T_WChecki")),
              QStringLiteral("%1:1,%1:2").arg(number + 1));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString::number(number + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A new note whose lines cannot be stored is not stored either, and is not reported added.
TEST_F(CheckWindow, ANoteUndoneByItsLinesIsNotReportedAdded)
{
    open();
    click(Command::Add);
    chooseMode(1);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    messages.clear();
    execute(QStringLiteral("rename table T_WChecki to w_away"));
    click(Command::Save);
    execute(QStringLiteral("rename table w_away to T_WChecki"));
    EXPECT_FALSE(messages.texts().contains(QStringLiteral("添加成功")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(stored(), "");
}

// A line whose item and place the note holds already (left under the number by another
// workstation) is passed over; the note is saved with its other lines, adding or modifying.
TEST_F(CheckWindow, ALineStoredAlreadyIsPassedOverAndTheNoteSaved)
{
    struct Case {
        bool modifying;
        const char *lines;
    };
    for (const Case &c :
         {Case{false, "1:A1@P1/K1/7/10/4,7:A1@P2/K2/0/99/0"},
          Case{true, "1:A1@P1/K1/7/10/4,2:A1@P2/K1/0/3/3,3:B1@P1/K2/0/99/0"}}) {
        qe::test::clearTables({"T_WCheckh", "T_WChecki", "T_SItemNo"});
        open();
        const auto storedMeanwhile = [&](const char *no, const char *item, const char *place) {
            execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, "
                                   "F_EmpID, F_AccQty, F_ChkQty, F_NoPoStockQty) values "
                                   "(%1, '%2', '%3', '%4', 'K2', 0, 99, 0)")
                        .arg(number)
                        .arg(QLatin1String(no), QLatin1String(item), QLatin1String(place)));
        };
        if (c.modifying) {
            addNote();
            click(Command::Update);
            // The row the item picker appends.
            window->grid().setMaxRows(3);
            typeLine(3, "B1", "一号位", "5", "0");
            window->grid().setText(3, 8, QStringLiteral("小李"));
            storedMeanwhile("3", "B1", "P1");
            messages.clear();
            click(Command::Save);
        } else {
            storedMeanwhile("7", "A1", "P2");
            messages.clear();
            addNote();
            EXPECT_TRUE(messages.texts().contains(QStringLiteral("添加成功")))
                << messages.texts().join(u'|').toStdString();
        }
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << c.modifying;
        EXPECT_EQ(stored(), QStringLiteral("%1/5/zhang/0|").arg(number).toStdString() + c.lines)
            << c.modifying;
        close();
    }
}

// A whole note whose lines cannot go stays and is not reported deleted; a note deleted whole
// leaves the cursor on the tree.
TEST_F(CheckWindow, AWholeDeleteIsReportedOnlyWhenItStandsAndEndsOnTheTree)
{
    open();
    addNote();
    window->TreeviewClick();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    execute(QStringLiteral("rename table T_WChecki to w_away"));
    click(Command::Delete);
    execute(QStringLiteral("rename table w_away to T_WChecki"));
    EXPECT_FALSE(messages.texts().contains(QStringLiteral("成功删除")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_NE(stored(), "");
    // The refused delete leaves the note on show as stored.
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 2);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    window->grid().setFocus();
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("成功删除")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), "");
    EXPECT_TRUE(window->tree().hasFocus());
    // With no note left, the number and the date go; the maker and the check mode stay on show.
    QStringList header;
    for (const char *name : {"lblChkNo", "lblChkDate", "lblTabler"})
        header << window->fieldText(QString::fromLatin1(name));
    EXPECT_EQ(header.join(u'|').toStdString(), "||zhang");
    EXPECT_TRUE(window->findChild<QRadioButton *>(QStringLiteral("optChkMode1_4"))->isChecked());
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// A stored note without count date, make time or mode shows them empty and leaves the options
// as they were; the tree shows no other note while one is entered.
TEST_F(CheckWindow, ShowingANoteAndTheTreeWhileOneIsEntered)
{
    open();
    addNote();
    execute(QStringLiteral("update T_WCheckh set F_ChkDate = '1899-12-30', "
                           "F_TableTime = '1899-12-30', F_ChkMode = 0"));
    window->TreeviewClick();
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkDate")), QString());
    EXPECT_EQ(window->fieldText(QStringLiteral("lblTablerTime")), QString());
    EXPECT_TRUE(window->findChild<QRadioButton *>(QStringLiteral("optChkMode1_4"))->isChecked());

    click(Command::Add);
    chooseMode(1);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    window->TreeviewClick();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("A1"));
}

// Cancel empties the header before it shows the tree's first note: when another workstation has
// deleted that note meanwhile, nothing of the abandoned new note stays on show.
TEST_F(CheckWindow, CancelLeavesNothingOfTheNewNoteWhenTheFirstNoteIsGone)
{
    open();
    addNote();
    click(Command::Add);
    ASSERT_FALSE(window->fieldText(QStringLiteral("lblChkNo")).isEmpty());
    window->setFieldText(QStringLiteral("txtRemark"), QStringLiteral("复盘"));
    execute(QStringLiteral("delete from T_WChecki"));
    execute(QStringLiteral("delete from T_WCheckh"));
    click(Command::Null);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    for (const char *name : {"lblChkNo", "lblChkDate", "lblTabler", "lblTablerTime", "txtRemark"})
        EXPECT_EQ(window->fieldText(QString::fromLatin1(name)), QString()) << name;
}

// Add that cannot tell whether today has notes leaves the number shown as it was; the save then
// refuses a number that is stored already rather than store it twice.
TEST_F(CheckWindow, AddKeepsTheShownNumberWhenTodaysNotesCannotBeRead)
{
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode) "
                           "values (20240305001, '2024-03-05', 5)"));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QStringLiteral("20240305001"));
    execute(QStringLiteral("rename table T_WCheckh to w_away"));
    click(Command::Add);
    execute(QStringLiteral("rename table w_away to T_WCheckh"));
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QStringLiteral("20240305001"));
    chooseMode(1);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("添加记录失败,已经存在相同的盘点单号，请重新输入！"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(stored(), "20240305001/5//0");
}

// Months whose notes cannot be read leave the tree its root alone: no month stands where the
// first note is looked for, and the window opens as on no note at all.
TEST_F(CheckWindow, MonthsWithoutReadableNotesLeaveTheRootAlone)
{
    for (int days : {0, 40})
        execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode) values "
                               "(%1, curdate() - interval %2 day, 5)")
                    .arg(qe::test::firstOfDaysAgo(days))
                    .arg(days));
    execute(QStringLiteral("alter table T_WCheckh rename column F_ChkNo to F_ChkNoGone"));
    open();
    execute(QStringLiteral("alter table T_WCheckh rename column F_ChkNoGone to F_ChkNo"));
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(window->tree().nodeCount(), 1);
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(1));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString());
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// The toolbar follows the rights read at opening, by Cancel and by a save: a right taken away
// meanwhile counts from the next Cancel, not from a click in the tree.
TEST_F(CheckWindow, TheRightsAreReadAtOpeningCancelAndSave)
{
    open();
    addNote();
    execute(QStringLiteral("update T_SRight set F_AddRight = 0"));
    window->TreeviewClick();
    EXPECT_TRUE(usable().contains(u'A')) << usable().toStdString();
    click(Command::Update);
    click(Command::Null);
    EXPECT_FALSE(usable().contains(u'A')) << usable().toStdString();
}

TEST_F(CheckWindow, PostingRefusals)
{
    open();
    addNote();
    const auto post = [this] {
        messages.clear();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                          Qt::LeftButton);
        return messages.texts();
    };
    execute(QStringLiteral("update T_WCheckh set F_ChkDate = curdate() - interval 1 day"));
    window->TreeviewClick();
    EXPECT_EQ(post(), QStringList{QStringLiteral("必须盘点当天转入库存，现在已经过期，请重新盘点")});
    execute(QStringLiteral("update T_SRight set F_ApprovedRight = 0"));
    // The approve right is the one read at opening (or by the last Cancel or save).
    EXPECT_EQ(post(), QStringList{QStringLiteral("必须盘点当天转入库存，现在已经过期，请重新盘点")});
    close();
    open();
    EXPECT_EQ(post(), QStringList{QStringLiteral("您没有期初数转入库存权限")});
    EXPECT_EQ(scalarText(QStringLiteral("select F_StockQty from T_WStockQtyi")),
              QStringLiteral("7"));
}

TEST_F(CheckWindow, BothSerialButtonsWantAPlaceOnEveryLine)
{
    open();
    click(Command::Add);
    chooseMode(4);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    // A2 is kept by no serial and its line counts nothing, yet it names no place.
    lineButton("cmdAdd");
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A2"));
    for (const char *button : {"cmdBarCode1", "cmdBarCode"}) {
        messages.clear();
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("第2行仓库不存在，请检查")})
            << button;
    }
}

// The pickers write the count date into every serial they take: a count date that is no date
// stops both serial buttons with the conversion error before the lines are looked at.
TEST_F(CheckWindow, ACountDateThatIsNoDateOpensNoPicker)
{
    open();
    addNote();
    window->setFieldText(QStringLiteral("lblChkDate"), QString());
    for (const char *button : {"cmdBarCode1", "cmdBarCode"}) {
        messages.clear();
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        ASSERT_EQ(messages.texts().size(), 1) << button;
        EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件")) << button;
    }
}

TEST_F(CheckWindow, ModifyRewritesLinesAndDeleteTakesALineOrTheNote)
{
    open();
    addNote();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("一号位"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("物料编号+储位 已经存在，不能重复！"));
    typeLine(2, "A2", "二号位", "5", "5");
    click(Command::Save);
    EXPECT_EQ(stored(), QStringLiteral("%1/5/zhang/0|1:A1@P1/K1/7/10/4,2:A2@P2/K1/0/5/5")
                            .arg(number)
                            .toStdString());

    // A clicked line goes, and the lines after it close up. Both questions stand under the
    // program's title.
    window->grid().setActiveCell(1, 1);
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(0, 0)).center());
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(stored(),
              QStringLiteral("%1/5/zhang/0|1:A2@P2/K1/0/5/5").arg(number).toStdString());
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    // The note goes with its lines.
    window->TreeviewClick();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(stored(), "") << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
}

// The serials and batches picked for a note's gains stay when one of its lines is deleted: the
// deleted line's picks go, those of the lines below it follow them up, and the transfer books
// them against the lines they were picked for.
TEST_F(CheckWindow, ALineDeleteKeepsThePicksOfTheOtherLines)
{
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 2, F_WempID = 'K1'"));
    open();
    typeNote(); // gains of 3 at 一号位 and of 3 at 二号位
    lineButton("cmdAdd");
    typeLine(3, "A2", "一号位", "2", "0");
    click(Command::Save);
    ASSERT_EQ(window->grid().maxRows(), 3);
    const struct {
        int line;
        const char *item, *place, *placeName;
        double quantity;
    } picks[] = {{1, "A1", "P1", "一号位", 3},
                 {2, "A1", "P2", "二号位", 3},
                 {3, "A2", "P1", "一号位", 2}};
    for (const auto &p : picks) {
        suite::clsOibt batch;
        batch.SysSerial = p.line;
        batch.ItemCode = QString::fromUtf8(p.item);
        batch.WhsCode = QString::fromUtf8(p.place);
        batch.WhsName = QString::fromUtf8(p.placeName);
        batch.Quantity = p.quantity;
        batch.BaseNum = QString::number(number);
        batch.BaseLinNum = qint16(p.line);
        batch.BaseEntry = QStringLiteral("frmWCheck");
        batch.Direction = 1;
        batch.Status = 1;
        window->gainPicks().append(batch);
    }
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(1, 0)).center());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(window->grid().maxRows(), 2);
    QStringList kept;
    for (const suite::clsOibt &batch : std::as_const(window->gainPicks()))
        kept << QString::number(batch.BaseLinNum) + u':' + batch.ItemCode + u'@' + batch.WhsCode;
    EXPECT_EQ(kept.join(u',').toStdString(), "1:A1@P1,2:A2@P1");
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(messages.texts().join(u'|').toStdString(), "您确实需要把数据转入库存表吗？");
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_BaseLinNum, ':', F_ItemCode, '@', "
                                        "F_WhsCode, '=', F_Quantity + 0 order by F_BaseLinNum) "
                                        "from t_ibt1"))
                  .toStdString(),
              "1:A1@P1=3,2:A2@P1=2");
}

// Another workstation changes the note's lines after this window showed them; then a line is
// deleted here. Whether the clicked line is still stored or went meanwhile, the window ends on
// the lines as stored: a line gone meanwhile leaves nothing to delete, the one still stored
// goes, and no row stays whose line is gone (nor the rows of a note gone, when none is left).
struct LineDeleteCase {
    const char *name;
    QList<const char *> meanwhile;
    const char *lines; // stored lines as F_No:item@place, and the grid as item@place
    const char *rows;
};

class ALineDeleteAfterAnotherChange : public CheckWindow,
                                      public ::testing::WithParamInterface<LineDeleteCase> {};

TEST_P(ALineDeleteAfterAnotherChange, EndsOnTheLinesAsStored)
{
    const LineDeleteCase c = GetParam();
    open();
    addNote();
    ASSERT_EQ(window->grid().maxRows(), 2);
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql).arg(number));
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(1, 0)).center());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_No, ':', F_ItemNo, '@', F_PlaceID "
                                        "order by F_No) from T_WChecki"))
                  .toStdString(),
              c.lines);
    QStringList rows;
    for (int row = 1; row <= window->grid().maxRows(); ++row)
        rows << window->grid().text(row, 1) + u'@' + window->grid().text(row, 7);
    EXPECT_EQ(rows.join(u',').toStdString(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Delete, ALineDeleteAfterAnotherChange,
    ::testing::Values(
        LineDeleteCase{"TheClickedLineWentAndAnotherCame",
                       {"delete from T_WChecki where F_PlaceID = 'P2'",
                        "insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_ChkQty) "
                        "values (%1, '2', 'A2', 'P2', 5)"},
                       "1:A1@P1,2:A2@P2",
                       "A1@一号位,A2@二号位"},
        LineDeleteCase{
            "TheLineAboveItWent",
            {"delete from T_WChecki where F_PlaceID = 'P1'", "update T_WChecki set F_No = '1'"},
            "",
            ""},
        LineDeleteCase{"TheNoteWentAndNoneIsLeft",
                       {"delete from T_WChecki where F_ChkNo = %1",
                        "delete from T_WCheckh where F_ChkNo = %1"},
                       "",
                       ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A note another workstation deleted while it was modified here stays deleted: the header
// update finds no note and the save ends there, telling the clerk, still modifying, none of
// the note's lines written back.
TEST_F(CheckWindow, AModifyOfANoteDeletedMeanwhileWritesNothingAndSaysSo)
{
    open();
    addNote();
    click(Command::Update);
    typeLine(2, "A2", "二号位", "5", "5");
    execute(QStringLiteral("delete from T_WChecki"));
    execute(QStringLiteral("delete from T_WCheckh"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("本单已被其他用户删除，本次操作没有完成！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// Another workstation corrects a count and appends a line after this window showed the note:
// the transfer posts the counts as the note stores them when it runs, not as they were shown.
TEST_F(CheckWindow, ATransferPostsTheCountsAsStoredNow)
{
    open();
    addNote();
    execute(QStringLiteral("update T_WChecki set F_ChkQty = 5, F_NoPoStockQty = 2 "
                           "where F_No = '2'"));
    execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_EmpID, "
                           "F_AccQty, F_ChkQty, F_NoPoStockQty) values (%1, '3', 'A2', 'P1', "
                           "'K1', 0, 6, 1)")
                .arg(number));
    messages.answerNext(qe::ui::Answer::Ok);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', (select group_concat(F_ItemNo, '@', F_PlaceID, '=', "
                  "F_StockQty + 0 order by F_ItemNo, F_PlaceID) from T_WStockQtyi), "
                  "(select group_concat(F_ItemNo, '=', F_NoPoStockQty + 0 order by F_ItemNo) "
                  "from T_WStockQtyh), (select F_Flags from T_WCheckh), (select group_concat("
                  "F_StockPrice + 0, F_StockCurrency order by F_No) from T_WChecki))"))
                  .toStdString(),
              "A1@P1=10,A1@P2=5,A2@P1=6|A1=6,A2=1|1|2.5RMB,0RMB,0RMB");
}

// A place whose code ends in a blank gets its stock under that code as stored.
TEST_F(CheckWindow, ATransferBooksThePlaceUnderItsStoredCode)
{
    execute(QStringLiteral("insert into T_WPlace values ('P3 ', '三号位')"));
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode, F_Tabler) "
                           "values (%1, curdate(), 5, 'zhang')")
                .arg(number));
    execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_EmpID, "
                           "F_AccQty, F_ChkQty) values (%1, '1', 'A2', 'P3 ', 'K1', 0, 4)")
                .arg(number));
    open();
    ASSERT_EQ(window->grid().text(1, 7), QStringLiteral("三号位"));
    messages.answerNext(qe::ui::Answer::Ok);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat('[', F_PlaceID, ']=', F_StockQty + 0) "
                                        "from T_WStockQtyi where F_ItemNo = 'A2'")),
              QStringLiteral("[P3 ]=4"));
}

// The batches picked for the gains must add up to the counts the transfer books: a count
// another workstation changed since the note was shown transfers nothing, and the note is shown
// as stored, its picks given up. Picked again for the stored gains, it transfers with them.
TEST_F(CheckWindow, ATransferOfACountChangedSinceThePicksWritesNothing)
{
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 2 where F_ItemNo = 'A1'"));
    open();
    addNote(); // gains of 3 at 一号位 and of 3 at 二号位
    const auto pick = [this](int line, double quantity) {
        suite::clsOibt batch;
        batch.SysSerial = line;
        batch.ItemCode = QStringLiteral("A1");
        batch.WhsCode = line == 1 ? QStringLiteral("P1") : QStringLiteral("P2");
        batch.WhsName = line == 1 ? QStringLiteral("一号位") : QStringLiteral("二号位");
        batch.Quantity = quantity;
        batch.BaseNum = QString::number(number);
        batch.BaseLinNum = qint16(line);
        batch.BaseEntry = QStringLiteral("frmWCheck");
        batch.Direction = 1;
        batch.Status = 1;
        window->gainPicks().append(batch);
    };
    const auto transfer = [this] {
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                          Qt::LeftButton);
    };
    const auto stock = [] {
        return scalarText(QStringLiteral(
                   "select concat_ws('|', (select F_Flags from T_WCheckh), (select group_concat("
                   "F_PlaceID, '=', F_StockQty + 0 order by F_PlaceID) from T_WStockQtyi), "
                   "(select group_concat(F_BaseLinNum, ':', F_Quantity + 0 order by "
                   "F_BaseLinNum) from t_ibt1))"))
            .toStdString();
    };
    pick(1, 3);
    pick(2, 3);
    execute(QStringLiteral("update T_WChecki set F_ChkQty = 12 where F_No = '1'"));
    transfer();
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("您确实需要把数据转入库存表吗？"),
                           QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")}));
    EXPECT_EQ(stock(), "0|P1=7");
    EXPECT_EQ(window->grid().text(1, 11), QStringLiteral("5"));
    EXPECT_TRUE(window->gainPicks().isEmpty());

    pick(1, 5);
    pick(2, 3);
    transfer();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要把数据转入库存表吗？")});
    EXPECT_EQ(stock(), "1|P1=12,P2=3|1:5,2:3");
}

// Another workstation transfers the note into stock and commits while this change of it, or
// this transfer, waits for the note: it is held against the transferred note and refused whole
// with the window's own message, so the note keeps the lines that went into stock, once.
TEST_F(CheckWindow, AChangeOfANoteTransferredMeanwhileIsRefused)
{
    enum class Change { Modify, DeleteLine, DeleteNote, Transfer };
    const struct {
        Change change;
        const char *message;
    } cases[] = {{Change::Modify, "已经转入库存表，不能再对此盘点号进行修改操作"},
                 {Change::DeleteLine, "已经转入库存表，不能再对此盘点号进行删除操作"},
                 {Change::DeleteNote, "已经转入库存表，不能再对此盘点号进行删除操作"},
                 {Change::Transfer, "已经转入库存表，不能再对此盘点号进行修改操作"}};
    open();
    for (const auto &c : cases) {
        execute(QStringLiteral("delete from T_WCheckh"));
        execute(QStringLiteral("delete from T_WChecki"));
        addNote();
        const std::string before = stored();
        if (c.change == Change::Modify) {
            click(Command::Update);
            typeLine(2, "A2", "二号位", "5", "5");
        } else if (c.change == Change::DeleteLine) {
            window->grid().setActiveCell(1, 1);
            QTest::mouseClick(
                window->grid().viewport(), Qt::LeftButton, {},
                window->grid().visualRect(window->grid().model()->index(0, 0)).center());
        } else {
            window->TreeviewClick();
        }
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        qe::test::whileAnotherCommits({QStringLiteral("update T_WCheckh set F_Flags = 1")}, [&] {
            if (c.change == Change::Transfer)
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdFlags")),
                                  Qt::LeftButton);
            else
                click(c.change == Change::Modify ? Command::Save : Command::Delete);
        });
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
                  QString::fromUtf8(c.message));
        std::string posted = before;
        posted.replace(posted.find("/0|"), 3, "/1|");
        EXPECT_EQ(stored(), posted) << c.message;
        // The stock stays as it stood: the transfer that went first is the other
        // workstation's.
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PlaceID, '=', F_StockQty + 0) "
                                            "from T_WStockQtyi")),
                  QStringLiteral("P1=7"))
            << c.message;
        if (c.change == Change::Modify)
            click(Command::Null);
    }
}

TEST_F(CheckWindow, ThePickerAppendsTheTickedItemsNotYetCounted)
{
    open();
    click(Command::Add);
    chooseMode(0);
    lineButton("cmdAdd");
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::frmWCheckQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWCheckQuery")));
    ASSERT_TRUE(picker);
    auto *types = picker->findChild<QComboBox *>(QStringLiteral("cboItem"));
    types->setCurrentIndex(1); // 材料
    picker->cmdQueryBCust_Click();
    ASSERT_EQ(picker->list().maxRows(), 2);
    // The second row of each pair is the grey one.
    EXPECT_EQ(qe::test::greyRows(picker->list()), QStringLiteral("2"));
    picker->cmdCancelAll_Click();
    picker->cmdOk_Click();
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(window->grid().text(2, 1), QStringLiteral("A2"));
    EXPECT_EQ(window->grid().text(2, 3), QStringLiteral("材料"));
    EXPECT_EQ(window->grid().text(2, 6), QStringLiteral("片"));
}

// The picker's cells take typing, which replaces what a cell showed: a ticked row's texts reach
// the note's line as they were typed, trimmed.
TEST_F(CheckWindow, TextsTypedIntoThePickersListReachTheLine)
{
    const struct {
        int col;
        QString typed, written;
    } cases[] = {{4, QStringLiteral("Nut "), QStringLiteral("Nut")},
                 {6, QStringLiteral("pcs"), QStringLiteral("pcs")}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        click(Command::Add);
        chooseMode(0);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        auto *picker = qobject_cast<stockapp::frmWCheckQuery *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWCheckQuery")));
        ASSERT_TRUE(picker);
        picker->findChild<QComboBox *>(QStringLiteral("cboItem"))->setCurrentIndex(1); // 材料
        picker->cmdQueryBCust_Click();
        ASSERT_EQ(picker->list().text(2, 2), QStringLiteral("A2"));
        qe::widgets::Grid &list = picker->list();
        list.setActiveCell(2, c.col);
        // The keys go where the clerk's focus is: the list until a cell's editor opens, then
        // the editor.
        const auto focused = [&list]() -> QWidget * {
            QWidget *editor = list.indexWidget(list.currentIndex());
            return editor ? editor : &list;
        };
        for (QChar key : c.typed)
            QTest::keyClick(focused(), key.toLatin1());
        ASSERT_TRUE(list.indexWidget(list.currentIndex())) << "no editor";
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(list.text(2, c.col), c.typed);
        list.setText(2, 1, QStringLiteral("1"));
        picker->cmdOk_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("A2"));
        EXPECT_EQ(window->grid().text(1, c.col), c.written);
        click(Command::Null);
    }
}

// The picker holds an item present only where a row's number is the picked one exactly: a row
// of the same item spelt in other letter case (it may be counted at another place) takes the
// picked item beside it.
TEST_F(CheckWindow, ThePickerTakesAnItemBesideARowThatSpellsItInOtherCase)
{
    const struct {
        QString typed;
        QString appended;
    } cases[] = {{QStringLiteral("A1"), QStringLiteral("A2")},
                 {QStringLiteral("a1"), QStringLiteral("A1|A2")}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        click(Command::Add);
        chooseMode(0);
        window->grid().setMaxRows(1);
        window->grid().setText(1, 1, c.typed);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        auto *picker = qobject_cast<stockapp::frmWCheckQuery *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWCheckQuery")));
        ASSERT_TRUE(picker);
        picker->findChild<QComboBox *>(QStringLiteral("cboItem"))->setCurrentIndex(1); // 材料
        picker->cmdQueryBCust_Click();
        picker->cmdCancelAll_Click();
        picker->cmdOk_Click();
        // The closed picker goes before the next opening makes a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList appended;
        for (int row = 2; row <= window->grid().maxRows(); ++row)
            appended.append(window->grid().text(row, 1));
        EXPECT_EQ(window->grid().text(1, 1), c.typed);
        EXPECT_EQ(appended.join(u'|'), c.appended);
        click(Command::Null);
    }
}

// The picker's list button cmdQueryBCust shows a picture and no caption; a click lists the
// items of the chosen type.
TEST_F(CheckWindow, ThePickersListButtonIsAPictureWithoutCaption)
{
    open();
    click(Command::Add);
    chooseMode(0);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::frmWCheckQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWCheckQuery")));
    ASSERT_TRUE(picker);
    auto *list = picker->findChild<QPushButton *>(QStringLiteral("cmdQueryBCust"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->text().isEmpty()) << qPrintable(list->text());
    EXPECT_FALSE(list->icon().isNull());
    picker->findChild<QComboBox *>(QStringLiteral("cboItem"))->setCurrentIndex(1); // 材料
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(picker->list().maxRows(), 2);
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
}

// Print shows the panel of the two prints over the header, moving none of its controls; a
// second Print hides it again.
TEST_F(CheckWindow, ThePrintPanelLiesOverTheHeader)
{
    open();
    window->resize(1000, 600);
    window->show();
    QCoreApplication::processEvents();
    auto *post = window->findChild<QPushButton *>(QStringLiteral("cmdFlags"));
    ASSERT_TRUE(post);
    const QRect before = post->geometry();
    click(Command::Print);
    QCoreApplication::processEvents();
    QWidget *panel = window->printPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    for (const char *button : {"Command3", "Command4"})
        EXPECT_TRUE(panel->findChild<QPushButton *>(QString::fromLatin1(button))) << button;
    EXPECT_EQ(post->geometry(), before);
    click(Command::Print);
    EXPECT_FALSE(panel->isVisible());
    // A print the clerk has no right to is refused over the panel, which goes afterwards.
    click(Command::Print);
    bool shownDuringRefusal = false;
    QString refusal;
    qe::ui::MessageHandler recorder =
        qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
            refusal = m.text;
            shownDuringRefusal = panel->isVisible();
            return qe::ui::Answer::Ok;
        });
    panel->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    qe::ui::setMessageHandler(std::move(recorder));
    EXPECT_EQ(refusal, QStringLiteral("对不起，您没有查看本表单的权限！"));
    EXPECT_TRUE(shownDuringRefusal);
    EXPECT_FALSE(panel->isVisible());
}

} // namespace

// Delete takes the whole note only while the note shown is the one chosen in the tree: a note
// chosen there that another workstation deleted meanwhile shows nothing in its place, and
// Delete then asks nothing and leaves the note still on show stored.
TEST_F(CheckWindow, DeleteLeavesTheShownNoteAloneWhenTheTreesChoiceIsGone)
{
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode, F_Tabler) "
                           "values (%1, curdate(), 5, 'zhang'), (%2, curdate(), 5, 'zhang')")
                .arg(number)
                .arg(number + 1));
    execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_ChkQty) "
                           "values (%1, '1', 'A1', 'P1', 7), (%2, '1', 'A1', 'P1', 8)")
                .arg(number)
                .arg(number + 1));
    open();
    const QString shown = window->fieldText(QStringLiteral("lblChkNo"));
    const QString gone = QString::number(shown == QString::number(number) ? number + 1 : number);
    QTreeWidgetItem *goneNode = nullptr;
    for (int n = 3; window->tree().node(n); ++n)
        if (window->tree().node(n)->text(0) == gone)
            goneNode = window->tree().node(n);
    ASSERT_NE(goneNode, nullptr);
    execute(QStringLiteral("delete from T_WChecki where F_ChkNo = %1").arg(gone));
    execute(QStringLiteral("delete from T_WCheckh where F_ChkNo = %1").arg(gone));
    window->tree().selectNode(goneNode);
    window->TreeviewClick();
    ASSERT_EQ(window->fieldText(QStringLiteral("lblChkNo")), shown);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ChkNo) from T_WCheckh")), shown);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WChecki")), QStringLiteral("1"));
}

// Cancel with no note stored gives up the new note without wiping it: its rows and its check
// mode stay on show, read-only, as the tree has no note to show instead.
TEST_F(CheckWindow, CancelWithoutNotesKeepsTheRowsOnShowReadOnly)
{
    open();
    click(Command::Add);
    chooseMode(4);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    click(Command::Null);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("A1"));
    EXPECT_TRUE(window->findChild<QRadioButton *>(QStringLiteral("optChkMode1_4"))->isChecked());
    EXPECT_FALSE(window->findChild<QWidget *>(QStringLiteral("Frame1"))->isEnabled());
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WCheckh")), QStringLiteral("0"));
}

// Delete takes what the clerk chose last: nothing right after opening (the window's own choice
// of the first note is none), the whole shown note after Cancel or a click on its node.
TEST_F(CheckWindow, DeleteTakesOnlyWhatTheClerkChose)
{
    struct Case {
        const char *name;
        std::function<void()> before;
        bool asks;
    };
    const Case cases[] = {
        {"opened", [] {}, false},
        {"cancelled",
         [this] {
             click(Command::Add);
             click(Command::Null);
         },
         true},
        {"node clicked", [this] { window->TreeviewClick(); }, true},
    };
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode, F_Tabler) "
                           "values (%1, curdate(), 5, 'zhang')")
                .arg(number));
    execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_ChkQty) "
                           "values (%1, '1', 'A1', 'P1', 7)")
                .arg(number));
    for (const Case &c : cases) {
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("lblChkNo")), QString::number(number));
        c.before();
        messages.clear();
        messages.answerNext(qe::ui::Answer::Cancel);
        click(Command::Delete);
        EXPECT_EQ(!messages.texts().isEmpty(), c.asks)
            << c.name << ": " << messages.texts().join(u'|').toStdString();
        if (c.asks && !messages.texts().isEmpty()) {
            EXPECT_TRUE(messages.texts().first().contains(QString::number(number))) << c.name;
        }
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WCheckh")), QStringLiteral("1"))
            << c.name;
        close();
    }
}

// A note shown leaves the cursor on the keeper of its last line, where its look-ups ended.
TEST_F(CheckWindow, AShownNoteLeavesTheCursorOnItsLastKeeper)
{
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode, F_Tabler) "
                           "values (%1, curdate(), 5, 'zhang')")
                .arg(number));
    execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_EmpID, "
                           "F_ChkQty) values (%1, '1', 'A1', 'P1', 'K1', 7), "
                           "(%1, '2', 'A2', 'P2', 'K2', 3)")
                .arg(number));
    open();
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(std::pair(window->grid().activeRow(), window->grid().activeCol()), std::pair(2, 8));
}

// A unit or place typed looks the row's place up by its name, which takes the cursor to the
// place cell; the Enter that ends the typing moves on from there. Other cells leave the cursor
// where the Enter takes it.
TEST_F(CheckWindow, APlaceLookUpTakesTheCursorToThePlaceCell)
{
    // A place stored without a name is listed among the places.
    execute(QStringLiteral("insert into T_WPlace values ('P0', '')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                           "values ('A1', 'P0', 5)"));
    open();
    click(Command::Add);
    chooseMode(0);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    struct Case {
        int col;
        const char *typed;
        int colAfter;
    };
    const Case cases[] = {{6, "箱", 8}, {7, "二号位", 8}, {10, "6", 11}};
    for (const Case &c : cases) {
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(window->grid().activeRow(), 1) << c.col;
        EXPECT_EQ(window->grid().activeCol(), c.colAfter) << c.col;
    }
    EXPECT_EQ(window->grid().text(1, 9), QStringLiteral("0"));
    // An empty place is no place, also where a place is stored without a name.
    qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("一号位"));
    ASSERT_EQ(window->grid().text(1, 9), QStringLiteral("7"));
    qe::test::typeIntoCell(window->grid(), 1, 7, QString());
    ASSERT_EQ(window->grid().text(1, 7), QString());
    EXPECT_EQ(window->grid().text(1, 9), QStringLiteral("0"));
    // A line appended leaves the cursor where it stood.
    lineButton("cmdAdd");
    EXPECT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(std::pair(window->grid().activeRow(), window->grid().activeCol()), std::pair(1, 8));
}

// A stored line deleted leaves the cursor on the place cell it read, on the line that moved up
// into its row or on the last line: a second Delete takes that line.
TEST_F(CheckWindow, ALineDeleteLeavesTheCursorOnThePlaceOfItsRow)
{
    struct Case {
        int clicked;
        int rowAfter;
        const char *nextQuestion;
    };
    const Case cases[] = {{2, 2, "您确实需要删除物料编号为 B1的记录吗？"},
                          {3, 2, "您确实需要删除物料编号为 A2的记录吗？"}};
    for (const Case &c : cases) {
        qe::test::clearTables({"T_WCheckh", "T_WChecki"});
        execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_ChkMode, F_Tabler) "
                               "values (%1, curdate(), 5, 'zhang')")
                    .arg(number));
        execute(QStringLiteral("insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, "
                               "F_EmpID, F_ChkQty) values (%1, '1', 'A1', 'P1', 'K1', 7), "
                               "(%1, '2', 'A2', 'P2', 'K2', 3), (%1, '3', 'B1', 'P1', 'K1', 1)")
                    .arg(number));
        open();
        ASSERT_EQ(window->grid().maxRows(), 3);
        QTest::mouseClick(
            window->grid().viewport(), Qt::LeftButton, {},
            window->grid().visualRect(window->grid().model()->index(c.clicked - 1, 0)).center());
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        ASSERT_EQ(window->grid().maxRows(), 2) << c.clicked;
        EXPECT_EQ(std::pair(window->grid().activeRow(), window->grid().activeCol()),
                  std::pair(c.rowAfter, 7))
            << c.clicked;
        messages.clear();
        messages.answerNext(qe::ui::Answer::Cancel);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.nextQuestion)}) << c.clicked;
        close();
    }
}

// An item number the item master does not know changes nothing else of its row, not even the
// book quantity taken for the item it replaces.
TEST_F(CheckWindow, AnUnknownItemLeavesItsRowAsItWas)
{
    open();
    click(Command::Add);
    chooseMode(0);
    lineButton("cmdAdd");
    typeLine(1, "A1", "一号位", "10", "4");
    const auto columns = [this] {
        QStringList texts;
        for (int col = 3; col <= 9; ++col)
            texts << window->grid().text(1, col);
        return texts.join(u'|').toStdString();
    };
    const std::string before = columns();
    ASSERT_EQ(before, "材料|螺丝|M3|个|一号位|老王|7");
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("ZZ9"));
    EXPECT_EQ(columns(), before);
}
