#include "app/quality/frmQItemBadRec.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/TreeClicks.h"

#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using qe::test::execute;

namespace {

// Defect lines of two notes: a purchase note of supplier P1 (a line of B1, one of B2 with
// nothing rejected) and an outsourcing note of P2 (a line of B1); B2 has no name in the
// defect table.
class DefectRecords : public qe::test::DocumentWindowTest<qualityapp::frmQItemBadRec> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_SModule", "T_SRight", "T_SLog", "T_QItemh", "T_QItemi",
                               "T_QBadCode", "T_EItem", "T_CProvider"});
        shell::Session::current().userId = QStringLiteral("U1");
        qe::test::grantWindow(QStringLiteral("Qap006"), QStringLiteral("物料不良记录"),
                              QStringLiteral("frmQItemBadRec"), {QStringLiteral("F_QueryRight")});
        for (const char *sql :
             {"insert into T_QBadCode values ('B1', '划伤')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
              "('A1', '螺丝', 'M3', '个')",
              "insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('P1', '华强', 1)",
              "insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, F_DepartNo) values "
              "(20240301001, '2024-03-05', 3, 'P1'), (20240302001, '2024-03-02', 2, 'P2')",
              "insert into T_QItemi (F_ChkItemINo, F_No, F_ItemNo, F_Type, F_BadNo, F_BadQty) "
              "values (20240301001, '1', 'A1', '原料', 'B1', 2), "
              "(20240301001, '2', 'A9', '', 'B2', 0), (20240302001, '1', 'A1', '原料', 'B1', 3)"})
            execute(QString::fromUtf8(sql));
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 1; row <= window->grid().maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 8; ++col)
                cells << window->grid().text(row, col);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
};

TEST_F(DefectRecords, TheTreeListsEachCodeAndTheQueryOneSourceOfGoods)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 3);
    // The first code is shown at once, the date taken from the inspection number.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("20240301001|2024-03-01|A1|原料|螺丝|M3|个|2"),
                                   QStringLiteral("20240302001|2024-03-02|A1|原料|螺丝|M3|个|3")}));
    EXPECT_EQ(window->tabs().tabText(0), QStringLiteral("不良代码名称：划伤"));
    // A code the defect table lacks lists nothing and keeps the caption.
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(window->tabs().tabText(0), QStringLiteral("不良代码名称：划伤"));

    window->cmdQuery_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择不良来由")});
    window->source(3).setChecked(true);
    window->numberBox().setText(QStringLiteral(" P1 "));
    window->cmdQuery_Click();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("20240301001|2024-03-01|A1|原料|螺丝|M3|个|2")});
    window->dateBox().setText(QStringLiteral("2024-03-06"));
    window->cmdQuery_Click();
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// The judgement date is typed as the workstation writes dates, or as yyyy-MM-dd: leaving the
// box keeps it, and the query lists that day's defect lines.
TEST_F(DefectRecords, TheDateIsTakenInTheWorkstationsShortFormAsWellAsYearMonthDay)
{
    const QLocale before;
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->source(3).setChecked(true);
    for (const QLocale &workstation : {QLocale(QLocale::Chinese, QLocale::China),
                                       QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(workstation);
        for (const QString &typed :
             {workstation.toString(QDate(2024, 3, 5), QLocale::ShortFormat), u"2024-03-05"_s}) {
            SCOPED_TRACE((workstation.name() + u' ' + typed).toStdString());
            messages.clear();
            window->dateBox().setText(typed);
            qe::test::leave(window->dateBox());
            EXPECT_EQ(messages.texts(), QStringList());
            EXPECT_EQ(window->dateBox().text(), typed);
            window->cmdQuery_Click();
            EXPECT_EQ(rows(),
                      QStringList{QStringLiteral("20240301001|2024-03-01|A1|原料|螺丝|M3|个|2")});
        }
    }
    QLocale::setDefault(before);
    // A text that is no date is refused as the box is left.
    messages.clear();
    window->dateBox().setText(u"2024-13-45"_s);
    qe::test::leave(window->dateBox());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("判定日期应为日期型！")});
    EXPECT_EQ(window->dateBox().text(), QString());
}

// Leaving the number box looks the number up as typed, as a department under 部门 and as a
// supplier otherwise: a number typed with blanks before it names none and is refused.
TEST_F(DefectRecords, LeavingTheNumberLooksItUpAsTyped)
{
    execute(u"delete from T_SDepartment"_s);
    execute(u"insert into T_SDepartment values ('D1', '生产部')"_s);
    const struct {
        int source;
        QString typed;
        QString message; // empty: the number is kept
    } cases[] = {{1, u"D1"_s, {}},
                 {1, u" D1"_s, u"部门ID不存在！"_s},
                 {3, u"P1"_s, {}},
                 {3, u" P1"_s, u"厂商ID不存在！"_s}};
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::number(c.source) + u" ["_s + c.typed + u"]"_s).toStdString());
        window->source(c.source).setChecked(true);
        messages.clear();
        window->numberBox().setText(c.typed);
        qe::test::leave(window->numberBox());
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(window->numberBox().text(), c.message.isEmpty() ? c.typed : QString());
    }
}

} // namespace

// A click beside the codes shows the chosen code's records again, as a click on it does.
TEST_F(DefectRecords, AClickBesideTheCodesShowsTheChosenCodeAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(window->tree(),
                                                               window->tree().node(2));
    EXPECT_EQ(window->grid().maxRows(), 2);
}

// The window keeps its designed size: grown past it, its tree and its grid keep their size and
// place.
TEST_F(DefectRecords, TheWindowKeepsItsDesignedSizeAsItGrows)
{
    open();
    QWidget *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!holder)
        holder = window;
    holder->show();
    const auto *grid = window->findChild<qe::widgets::Grid *>();
    const auto *tree = window->findChild<qe::widgets::NodeTree *>();
    ASSERT_TRUE(grid && tree);
    const auto places = [&] {
        return QList<QRect>{QRect(tree->mapTo(window, QPoint()), tree->size()),
                            QRect(grid->mapTo(window, QPoint()), grid->size())};
    };
    holder->resize(window->designedSize() + QSize(40, 60));
    QTest::qWait(100);
    const QList<QRect> designed = places();
    holder->resize(holder->size() + QSize(400, 250));
    QTest::qWait(100);
    ASSERT_GT(window->width(), designed.value(1).right() + 400);
    EXPECT_EQ(places(), designed);
}
