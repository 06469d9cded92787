#include "app/sales/frmBSample.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBSample;
using toolbar::Command;

namespace {

class SampleWindow : public qe::test::SalesWindowTest<frmBSample> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables(
            {"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BSample", "T_SItemNo", "T_BCustom"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Bap003"), QStringLiteral("样品管理"),
                              QStringLiteral("frmBSample"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight")});
        execute(
            QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '东方')"));
    }
    QLineEdit &box(const char *name) const
    {
        return window->field<QLineEdit>(QString::fromLatin1(name));
    }
};

TEST_F(SampleWindow, SaveChecksTheFieldsInTheirOrderThenStoresTheNotice)
{
    open();
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无样品单记录存在！"));
    click(Command::Add);
    EXPECT_EQ(box("txtNumNo").text(), QString::number(firstOfToday()));
    EXPECT_EQ(box("txtTabler").text(), QStringLiteral("zhang"));
    // Each step: the field typed, and what the save says next.
    const std::pair<const char *, const char *> steps[] = {
        {"txtCustNo=C1", "客户料号不能为空，请填写完整才可以保存"},
        {"txtCItemNo=K-1", "品名不能为空，请填写完整才可以保存"},
        {"txtItemName=样品", "开单日期不能为空！"},
        {"txtCreaDate=2026-13-01", "开单日期必须是日期型"},
        {"txtCreaDate=2026-12-01", "制作数量或送出数量至少一项不能为空"},
        {"txtQty=abc", "制作数量必须是数值型"},
        {"txtQty=5", ""}};
    for (auto [typed, message] : steps) {
        const QStringList parts = QString::fromUtf8(typed).split(QLatin1Char('='));
        box(parts[0].toLatin1().constData()).setText(parts[1]);
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(message)) << typed;
    }
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_NumNo, F_CustNo, F_CitemNO, "
                                        "F_Qty, F_Modoption, F_Tabler) from T_BSample")),
              QStringLiteral("%1|C1|K-1|5|1|zhang").arg(firstOfToday()));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_bsample'")),
              QString::number(firstOfToday()));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->recordTree()->nodeCount(), 3);
}

TEST_F(SampleWindow, ASentSampleStaysAndAnotherIsDeleted)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_SendQty, F_TableTime) "
                           "values (%1, 'C1', 0, curdate()), (%2, 'C1', 3, curdate())")
                .arg(first)
                .arg(first + 1));
    open();
    EXPECT_EQ(box("txtNumNo").text(), QString::number(first + 1));
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("该样品已被送出，不允许删除！！"));
    window->recordTree()->selectNode(window->recordTree()->findText(QString::number(first)));
    window->TreeviewClick();
    click(Command::Delete);
    EXPECT_EQ(
        said(),
        QStringLiteral("注意！你正在执行样品编号为%1的删除操作，是否真的执行该命令？").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_NumNo) from T_BSample")),
              QString::number(first + 1));
}

TEST_F(SampleWindow, APlaceNoLongerListedShowsTheFirstPlaceAndIsSavedBackUnchosen)
{
    qe::test::clearTables({"T_WPlace"});
    execute(QStringLiteral("insert into T_WPlace (F_PlaceID) values ('P1'), ('P2')"));
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CitemNO, F_ItemName, "
                           "F_CreaDate, F_Qty, F_TableTime, F_PlaceID, F_Useful) values "
                           "(%1, 'C1', 'K-1', '样品', '2026-12-01', 5, curdate(), '旧储位', "
                           "'其它')")
                .arg(firstOfToday()));
    open();
    auto &place = window->field<QComboBox>(QStringLiteral("cboPlaceID"));
    EXPECT_EQ(place.currentText(), QStringLiteral("P1"));
    EXPECT_EQ(window->field<QComboBox>(QStringLiteral("cboUseful")).currentText(),
              QStringLiteral("其它"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_PlaceID from T_BSample")),
              QStringLiteral("旧储位"));

    click(Command::Update);
    place.setCurrentIndex(1);
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select F_PlaceID from T_BSample")), QStringLiteral("P2"));
}

} // namespace
