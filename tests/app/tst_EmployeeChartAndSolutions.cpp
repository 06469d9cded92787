/*
 * Runs two windows against the test database and compares what they show with what was inserted.
 * The chart tests write employee rows, open the window and flatten its tree into indented text, so
 * one string comparison covers labels, nesting and expansion. The finder test runs a search under
 * several filters, then hands a ticked row to a small receiver window registered under the name
 * the finder calls. Recorded messages let a test demand one complaint or silence, so they are
 * cleared between steps that are counted separately.
 */
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/FrmAFindoslt.h"
#include "app/suite/FrmAOhemView.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using suiteapp::FrmAFindoslt;
using suiteapp::FrmAOhemView;

namespace {

// The tree as text: each node indented under its parent, expanded ones marked "+".
QString treeText(QTreeWidgetItem *node, int depth = 0)
{
    QString text;
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem *child = node->child(i);
        // The "+" follows the node's own expanded flag, not whether it has children, so a leaf can
        // carry it too. An expanded node at depth 1 becomes two spaces, its label, "+" and a
        // newline.
        text += QString(depth * 2, u' ') + child->text(0) +
                (child->isExpanded() ? QStringLiteral("+") : QString()) + u'\n';
        text += treeText(child, depth + 1);
    }
    return text;
}

class OrganisationChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_ohem", "T_SRight"});
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                         "values ('U1', 'Aap074', 1)"));
        // Must name the same user as the right inserted above.
        shell::Session::current().userId = QStringLiteral("U1");
    }
    QString chart()
    {
        // A new window for each call, so a test can change the rows and call again to see a build
        // from the table as it now stands.
        FrmAOhemView view;
        view.open();
        return treeText(view.tree().invisibleRootItem());
    }
    static void employ(const char *rows)
    {
        // The rows are spliced in as SQL value tuples in this column order. Nothing is cleared
        // first, so a second call adds to the first.
        qe::test::execute(
            QStringLiteral("insert into t_ohem (f_code, f_levels, f_deptcode, f_updept, "
                           "f_empcode, f_empname, f_jobs, f_status) values ") +
            QString::fromUtf8(rows));
    }
    qe::test::MessageRecorder messages;
};

// A head is labelled with the department, a member with the job: row 4 sits on level 2 like row 2,
// but its department equals its upper one, so it shows as 秘书 under the top. Row 5 has left and
// does not appear.
TEST_F(OrganisationChart, HeadsHangUnderTheirUpperDepartmentAndMembersUnderTheirHead)
{
    employ("(1, 1, '总经办', '总经办', 'E1', '王总', '总经理', '在职'), "
           "(2, 2, '生产部', '总经办', 'E2', '李', '经理', '在职'), "
           "(3, 3, '生产部', '生产部', 'E3', '张', '操作工', '在职'), "
           "(4, 2, '总经办', '总经办', 'E4', '赵', '秘书', '在职'), "
           "(5, 3, '生产部', '生产部', 'E5', '钱', '操作工', '离职')");
    EXPECT_EQ(chart(), QStringLiteral("总经办(E1-王总)+\n"
                                      "  生产部(E2-李)+\n"
                                      "    操作工(E3-张)+\n"
                                      "  秘书(E4-赵)+\n"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Row 3 is a second level 2 head for 生产部. The two nodes built before it stay, but without the "+"
// a complete build gives them.
TEST_F(OrganisationChart, ABrokenOrganisationStopsAtTheRowThatBreaksIt)
{
    employ("(1, 1, '总经办', '总经办', 'E1', '王总', '', '在职'), "
           "(2, 2, '生产部', '总经办', 'E2', '李', '', '在职'), "
           "(3, 2, '生产部', '总经办', 'E3', '孙', '', '在职')");
    EXPECT_EQ(chart(), QStringLiteral("总经办(E1-王总)\n  生产部(E2-李)\n"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("员工主数据中组织结构错误")));

    messages.clear();
    qe::test::execute(QStringLiteral("update t_ohem set f_status = '离职' where f_code = 1"));
    EXPECT_EQ(chart(), QString()) << "the top has left: the first row in service stops it";
    EXPECT_EQ(messages.texts().size(), 1);
    messages.clear();
    // Rows exist but none is in service, which passes silently; a table without rows is reported
    // instead.
    qe::test::execute(QStringLiteral("update t_ohem set f_status = '离职'"));
    EXPECT_EQ(chart(), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << "nobody in service: an empty tree";
}

// A complete build switches label editing off; a build that stops keeps it as designed.
TEST_F(OrganisationChart, OnlyACompleteBuildSwitchesLabelEditingOff)
{
    const auto editing = [] {
        FrmAOhemView view;
        view.open();
        return view.tree().editTriggers() != QAbstractItemView::NoEditTriggers;
    };
    employ("(1, 1, '总经办', '总经办', 'E1', '王总', '', '在职')");
    EXPECT_FALSE(editing());
    // Joins the row already there. No node stands for 人事部, so this build stops, and the one
    // message counted below comes from it.
    employ("(2, 2, '生产部', '人事部', 'E2', '李', '', '在职')");
    EXPECT_TRUE(editing());
    EXPECT_EQ(messages.texts().size(), 1);
}

// The tree keeps the size the window's design gives it, however the window is sized.
TEST_F(OrganisationChart, TheTreeKeepsItsDesignedSizeWhenTheWindowIsResized)
{
    FrmAOhemView view;
    view.open();
    view.show();
    const QSize designed = view.tree().size();
    // QSize rounds when divided: 6000 / 15 is 400 and 7000 / 15 becomes 467.
    EXPECT_EQ(designed, QSize(6000, 7000) / 15);
    for (const QSize &size : {QSize(900, 800), QSize(200, 150)}) {
        view.resize(size);
        // Lets pending resize and layout events run before the size is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(view.tree().size(), designed) << size.width();
    }
}

TEST_F(OrganisationChart, AnEmptyTableHasNoLevelToBuildFromAndSaysSo)
{
    EXPECT_EQ(chart(), QString());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("员工主数据中组织结构错误")));
}

// The service call window as the finder sees it: a taker of solution lines.
class Taker : public QWidget, public suiteapp::TakesSolutions {
public:
    // Joining with "|" keeps empty columns visible in the comparison.
    void appendSolution(const QStringList &columns) override { taken.append(columns.join(u'|')); }
    QStringList taken;
};

TEST(SolutionFinder, SearchesByStatusAndWordsAndHandsOverTheTickedSolutions)
{
    qe::test::MessageRecorder messages;
    qe::test::clearTables({"t_oslt"});
    qe::test::execute(QStringLiteral(
        "insert into t_oslt (f_sltcode, f_statusnum, f_itemcode, f_subject, f_symptom) values "
        "(1, '公布', 'M100', '更换电源', '不开机'), (2, '内部', 'M200', '重装系统', '蓝屏'), "
        "(3, '待审', 'M100', '清洁风扇', '噪音大')"));
    FrmAFindoslt finder;
    finder.open();
    QStringList statuses;
    for (int i = 0; i < finder.statusnum().count(); ++i)
        statuses.append(finder.statusnum().itemText(i));
    EXPECT_EQ(statuses, (QStringList{QString(), QStringLiteral("公布"), QStringLiteral("内部"),
                                     QStringLiteral("检查"), QStringLiteral("待审")}));
    // " M1 " is trimmed and matches part of a number, so it finds both M100 rows; a subject of
    // blanks does not filter. The last case shows that filters combine: the only 待审 row has item
    // M100, not M2.
    const struct {
        const char *status, *item, *subject, *codes;
    } cases[] = {{"", "", "", "1,2,3"}, {"公布", "", "", "1"},   {"", " M1 ", "", "1,3"},
                 {"", "", "电源", "1"}, {"", "", "  ", "1,2,3"}, {"待审", "M2", "", ""}};
    for (const auto &c : cases) {
        finder.statusnum().setCurrentText(QString::fromUtf8(c.status));
        finder.itemcode().setText(QString::fromUtf8(c.item));
        finder.subject().setPlainText(QString::fromUtf8(c.subject));
        finder.Command4_Click();
        QStringList codes;
        // Grid rows count from 1 and column 2 holds the solution code. The codes are sorted
        // afterwards, so the cases do not depend on the order of the result.
        for (int row = 1; row <= finder.grid().maxRows(); ++row)
            codes.append(finder.grid().text(row, 2));
        codes.sort();
        EXPECT_EQ(codes.join(u','), QString::fromUtf8(c.codes)) << c.status << c.item << c.subject;
    }

    // The cast below relies on this factory making a Taker.
    shell::WindowRegistry::instance().add(QStringLiteral("FrmAOscl"), [] { return new Taker; });
    auto *calls =
        static_cast<Taker *>(shell::WindowRegistry::instance().window(QStringLiteral("FrmAOscl")));
    finder.statusnum().setCurrentText(QString());
    finder.itemcode().setText(QStringLiteral("M100"));
    finder.subject().clear();
    finder.Command4_Click();
    // M100 finds codes 1 and 3; sorting by code puts 3 in row 2, the row ticked in column 1 next.
    finder.grid().sortRows(1, finder.grid().maxRows(), 2);
    finder.grid().setText(2, 1, QStringLiteral("1"));
    finder.Command1_Click();
    EXPECT_EQ(calls->taken, QStringList{QStringLiteral("3|清洁风扇|噪音大|||||待审")});
    // The test deletes the window itself and takes the factory out, so later tests do not meet a
    // Taker under this name.
    delete calls;
    shell::WindowRegistry::instance().remove(QStringLiteral("FrmAOscl"));
}

} // namespace
