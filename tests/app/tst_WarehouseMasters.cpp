#include "app/warehouse/KeeperWindows.h"
#include "app/warehouse/WarehousePrints.h"
#include "app/warehouse/frmWarePlace.h"
#include "platform/widgets/NodeTree.h"

#include <QTreeWidgetItem>
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "app/warehouse/frmWSendOuter.h"
#include "app/warehouse/frmWareName.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QRadioButton>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

// Grants user U1 every right of a window catalogued under its code.
void grantAll(const QString &code, const QString &form)
{
    execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('%1', '%2', "
            "'%2')"_s.arg(code, form));
    execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, F_ModifyRight, "
            "F_DeleteRight) values ('U1', '%1', 1, 1, 1, 1)"_s.arg(code));
}

class WarehouseWindow : public qe::test::WindowTest<stockapp::frmWareName> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_warename", "t_wareplace", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap008"_s, u"frmWareName"_s);
        execute(u"insert into t_warename values ('A01', '成品仓'), ('B01', '原料仓')"_s);
        execute(u"insert into t_wareplace values ('A01', 'P1')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    static QString stored()
    {
        return scalar(u"select group_concat(F_WareNameID, '=', F_WareName order by F_WareNameID) "
                      "from t_warename"_s)
            .toString();
    }
};

TEST_F(WarehouseWindow, AddChecksTheCellsAndSavesTheNewWarehouse)
{
    open();
    auto &g = window->grid();
    EXPECT_EQ(g.maxRows(), 2);
    click(Command::Add);
    qe::test::typeIntoCell(g, 3, 1, u"A01"_s);
    qe::test::typeIntoCell(g, 3, 2, u"原料仓"_s);
    EXPECT_EQ(messages.texts(), (QStringList{u"库名ID重复，请重填"_s, u"库名名称重复，请重填"_s}));
    messages.clear();
    g.setText(3, 1, u"C01"_s);
    g.setText(3, 2, u"半成品仓"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), u"A01=成品仓,B01=原料仓,C01=半成品仓"_s);
}

TEST_F(WarehouseWindow, AWarehouseWithPlacesIsNotDeleted)
{
    open();
    auto &g = window->grid();
    const int used = g.text(1, 1) == u"A01"_s ? 1 : 2;
    g.setActiveCell(used, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"已经引用,不能删除"_s});
    messages.clear();
    g.setActiveCell(3 - used, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              u"注意！你正在执行储位员代号为 B01 删除操作！！！，是否真的执行该命令？"_s);
    EXPECT_EQ(stored(), u"A01=成品仓"_s);
}

TEST_F(WarehouseWindow, TheRelationPrintListsThePlacesOfTheChosenWarehouses)
{
    qe::test::clearTables({"T_WPlace", "t_scompany"});
    execute(u"insert into t_scompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    execute(u"insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"_s);
    execute(u"insert into t_wareplace values ('B01', 'P2'), ('B01', 'GONE')"_s);
    const struct {
        QString first, last;
        int rows;
    } cases[] = {{{}, {}, 2}, {u"A01"_s, {}, 1}, {u"B01"_s, u"C99"_s, 1}, {u"C01"_s, {}, 0}};
    for (const auto &c : cases) {
        stockapp::FrmQueryWarePlace print;
        print.txtProdStat().setText(c.first);
        print.txtProdEnd().setText(c.last);
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
        int n = 0;
        while (rows.next())
            ++n;
        EXPECT_EQ(n, c.rows) << c.first.toStdString() << "-" << c.last.toStdString();
    }
}

class IssuerWindow : public qe::test::WindowTest<stockapp::frmWSendOuter> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_WSendOuter", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap010"_s, u"frmWSendOuter"_s);
        execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) "
                "values ('F01', '王发')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
};

TEST_F(IssuerWindow, SaveRefusesLongOrTakenCodes)
{
    const struct {
        QString code;
        QString name;
        QString message;
    } cases[] = {
        {u"F01"_s, u"李四"_s, u"记录重复，添加失败！"_s},
        {u"F02"_s, u""_s, u"发料人不允许为空，请填写完整！"_s},
    };
    open();
    auto &g = window->grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        click(Command::Add);
        g.setText(2, 1, c.code);
        g.setText(2, 2, c.name);
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), c.message)
            << messages.texts().join(u'|').toStdString();
        messages.clear();
        click(Command::Null);
    }
    // The code cell takes no more than the table's 19 characters.
    click(Command::Add);
    qe::test::typeIntoCell(g, 2, 1, QString(20, u'F'));
    g.setText(2, 2, u"李四"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select group_concat(F_WSendOuterID order by F_WSendOuterID) "
                     "from T_WSendOuter"_s)
                  .toString(),
              u"F01,"_s + QString(19, u'F'));
}

class PlaceAndKeeperWindow : public qe::test::WindowTest<stockapp::frmWPlaceSet> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"T_WPlace", "T_WareEmp", "T_WStockQtyi", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wrp011"_s, u"frmWPlaceSet"_s);
        execute(u"insert into T_WPlace values ('P1', '一号仓')"_s);
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P1', 0)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
};

TEST_F(PlaceAndKeeperWindow, PlacesAndKeepersAreKeptInTheirOwnLists)
{
    open();
    auto &places = window->grid(0);
    EXPECT_EQ(places.maxRows(), 1);
    EXPECT_EQ(window->grid(1).maxRows(), 1); // an empty list shows one empty row
    click(Command::Add);
    qe::test::typeIntoCell(places, 2, 1, u"P1"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"储位ID重复，请核对"_s});
    places.setText(2, 1, u"P2"_s);
    places.setText(2, 2, u"二号仓"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select group_concat(F_PlaceID, F_PlaceName order by F_PlaceID) "
                     "from T_WPlace"_s)
                  .toString(),
              u"P1一号仓,P2二号仓"_s);
    messages.clear();
    places.setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"已经引用，不能删除"_s});

    QTest::mouseClick(&window->option(1), Qt::LeftButton);
    EXPECT_EQ(window->shown(), 1);
    click(Command::Add);
    window->grid(1).setText(1, 1, u"K1"_s);
    window->grid(1).setText(1, 2, u"王五"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select concat(F_WempID, F_WempName_1st) from T_WareEmp"_s).toString(),
              u"K1王五"_s);
}

class RelationWindow : public qe::test::WindowTest<stockapp::frmWarePlace> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_warename", "t_wareplace", "T_WPlace", "T_WStockQtyi",
                               "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap001"_s, u"frmWarePlace"_s);
        execute(u"insert into t_warename values ('A01', '成品仓'), ('B01', '原料仓')"_s);
        execute(u"insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位'), ('P3', '三号位')"_s);
        execute(u"insert into t_wareplace values ('A01', 'P1'), ('B01', 'P3')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
};

TEST_F(RelationWindow, AWarehouseTakesOnlyFreePlaces)
{
    open();
    auto &g = window->grid(0);
    // Clicks a node of the tree as the user does.
    const auto clickNode = [this](QTreeWidgetItem *node) {
        ASSERT_TRUE(node);
        window->tree().selectNode(node);
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(node).center());
    };
    clickNode(window->tree().findText(u"A01_成品仓"_s));
    EXPECT_EQ(window->warehouse(), u"A01"_s);
    EXPECT_EQ(g.text(1, 1), u"P1"_s);
    click(Command::Add);
    const struct {
        QString typed;
        QString message;
    } refused[] = {{u"P9"_s, u"输入储位ID不存在，请重新输入"_s},
                   {u"P3"_s, u"该储位已被其他仓库使用，请重新输入！"_s},
                   {u"P1"_s, u"储位ID重复，请重填"_s}};
    for (const auto &r : refused) {
        messages.clear();
        qe::test::typeIntoCell(g, 2, 1, r.typed);
        EXPECT_EQ(messages.texts().value(0), r.message) << r.typed.toStdString();
    }
    messages.clear();
    qe::test::typeIntoCell(g, 2, 1, u"P2"_s);
    EXPECT_EQ(g.text(2, 2), u"二号位"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(u"select group_concat(F_PlaceID order by F_PlaceID) from t_wareplace "
                     "where F_WareNameID = 'A01'"_s)
                  .toString(),
              u"P1,P2"_s);

    // The warehouses' list refuses to delete a warehouse that has places.
    clickNode(window->tree().node(1));
    EXPECT_EQ(window->shown(), 1);
    auto &warehouses = window->grid(1);
    warehouses.setActiveCell(warehouses.text(1, 1) == u"A01"_s ? 1 : 2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"已经引用,不能删除"_s);
}

} // namespace
