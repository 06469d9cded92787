#include "app/Program.h"
#include "app/engineering/frmEBOM.h"
#include "app/engineering/frmEProject.h"
#include "app/production/frmMMakePlan.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

// Product P1 made of the materials M1 and M2, and its batch 7001 of ten ordered for its own
// production: the bill and the process sheet are made through their windows as a clerk makes
// them, then a manufacturing notice is started on the batch.
class NoticeMaterials : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_EItem", "T_EBom", "T_EBOMCheck", "T_EProjecth", "T_EProjecti",
                               "T_EProjects", "T_EProjectv", "T_POrder", "T_BOrderi",
                               "T_MMakePlanh", "T_MMakePlani", "T_MMakePlans", "T_SItemNo"});
        logInAsAdministrator();
        qe::test::execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_Type, F_Unit) values "
                          "('M1', '电阻', '材料', '个'), ('M2', '电容', '材料', '个'), "
                          "('P1', '控制板', '成品', '个')"_s);
        qe::test::execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_CustNo, F_ItemNo, "
                          "F_OrdQty, F_OrderMode, F_Status) values "
                          "(7001, 9, 'C01', 'P1', 10, '自制加工', 0)"_s);
        qe::test::execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, F_OrdQty) "
                          "values (9, '1', 7001, 'P1', 10)"_s);
    }
    template <class W> W &window(const char *name)
    {
        auto *w = open<W>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(name);
        return *w;
    }
    // The bill of P1: M1 four a piece, M2 two, typed line by line, then checked and approved.
    void makeBill()
    {
        auto &w = window<engapp::frmEBOM>("frmEBOM");
        w.tree().selectNode(w.tree().findText(u"P1"_s));
        w.TreeviewClick();
        for (const auto &[part, dosage] : {std::pair{u"M1"_s, u"4"_s}, {u"M2"_s, u"2"_s}}) {
            qe::test::clickCommand(w.bar(), Command::Add);
            auto &g = w.grid();
            qe::test::typeIntoCell(g, g.maxRows(), 1, part);
            qe::test::typeIntoCell(g, g.maxRows(), 6, dosage);
            qe::test::clickCommand(w.bar(), Command::Save);
        }
        messages.answerNext(qe::ui::Answer::Yes);
        w.findChild<QPushButton *>(u"cmdChecker"_s)->click();
        messages.answerNext(qe::ui::Answer::Yes);
        w.findChild<QPushButton *>(u"cmdApprove"_s)->click();
        messages.clear();
    }
    // The process sheet of P1, its materials taken from the approved bill: the number typed
    // into its box and the box left (offscreen no window holds the focus, so the box's leaving
    // is signalled as the box signals it).
    void makeProcessSheet()
    {
        auto &w = window<engapp::frmEProject>("frmEProject");
        qe::test::clickCommand(w.bar(), Command::Add);
        w.itemNoBox().setText(u"P1"_s);
        Q_EMIT w.itemNoBox().editingFinished();
        qe::test::clickCommand(w.bar(), Command::Save);
    }
    // The notice's material lines: item, unit dosage and need quantity.
    static std::string materials(const qe::widgets::Grid &g)
    {
        QStringList rows;
        for (int row = 1; row <= g.maxRows(); ++row)
            rows << g.text(row, 1) + u':' + g.text(row, 5) + u':' + g.text(row, 7);
        return rows.join(u',').toStdString();
    }
};

// The notice's materials are the product's process sheet ("制程设置"), which the process-sheet
// window takes from the approved bill: without one the batch's entry says so and the refresh
// lists nothing; with one made through the windows the entry and the refresh list the bill's
// lines with their usage.
TEST_F(NoticeMaterials, ANoticeOnAnApprovedBillListsTheBillsLinesWithTheirUsage)
{
    makeBill();
    ASSERT_EQ(qe::test::scalar(u"select group_concat(F_PartNo, ':', F_Dosage + 0 order by "
                               "F_PartNo) from T_EBom where F_GoodsNo = 'P1'"_s)
                  .toString()
                  .toStdString(),
              "M1:4,M2:2");
    const auto startNotice = [&]() -> prodapp::frmMMakePlan & {
        auto &w = window<prodapp::frmMMakePlan>("frmMMakePlan");
        qe::test::clickCommand(w.bar(), Command::Add);
        auto *batch = qobject_cast<QLineEdit *>(w.field(u"TxtProdNo"_s));
        batch->clear();
        QTest::keyClicks(batch, u"7001"_s);
        return w;
    };
    {
        auto &w = startNotice();
        EXPECT_EQ(messages.texts(),
                  QStringList{u"该物料还没有维护制程设置，请到“工程管理－制程设置”模块维护"_s});
        messages.clear();
        QTest::mouseClick(&w.button(u"cmdRefresh"_s), Qt::LeftButton);
        EXPECT_EQ(materials(w.grid()), "");
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        qe::test::clickCommand(w.bar(), Command::Null);
    }

    makeProcessSheet();
    EXPECT_EQ(qe::test::scalar(u"select group_concat(F_PartNo, ':', F_Dosage + 0 order by "
                               "F_PartNo) from T_EProjecti where F_GoodsNo = 'P1'"_s)
                  .toString()
                  .toStdString(),
              "M1:4,M2:2")
        << qPrintable(messages.texts().join(u'|'));
    messages.clear();
    auto &w = startNotice();
    EXPECT_EQ(materials(w.grid()), "M1:4:40,M2:2:20") << qPrintable(messages.texts().join(u'|'));
    w.grid().setMaxRows(0);
    QTest::mouseClick(&w.button(u"cmdRefresh"_s), Qt::LeftButton);
    EXPECT_EQ(materials(w.grid()), "M1:4:40,M2:2:20") << qPrintable(messages.texts().join(u'|'));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

} // namespace
