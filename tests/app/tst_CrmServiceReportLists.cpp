/*
 * Checks which rows the opportunity, activity and service call lists show, using real report
 * windows over a test database. Each test inserts a few rows that differ in status, owner,
 * customer or date, opens a list by its declaration's name and compares the keys it shows. The
 * window from the latest run stays open, so a test can then read other cells or the column count
 * of that same list.
 */
#include "app/shell/Session.h"
#include "app/suite/ReportListWindow.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using suiteapp::ReportListDeclaration;
using suiteapp::ReportListWindow;

namespace {

class CrmServiceLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // T_SRight is emptied too, so U1's run rights are exactly the eight modules inserted
        // below.
        qe::test::clearTables({"t_oopr", "t_opr1", "t_oclg", "t_clg1", "t_oscl", "T_SRight"});
        for (const char *code :
             {"Aap040", "Aap041", "Aap045", "Aap050", "Aap051", "Aap052", "Aap053", "Aap056"})
            qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, "
                                             "F_RunRight) values ('U1', '%1', 1)")
                                  .arg(QLatin1StringView(code)));
        shell::Session::current().userId = QStringLiteral("U1");
    }
    void TearDown() override { delete window; }

    // The list's key column after a run (after opening, for a list that runs as it opens).
    QString keys(const QString &name, const std::function<void(ReportListWindow &)> &criteria = {})
    {
        // Deleting through the QPointer also nulls it, so the next run or TearDown never deletes
        // the same window twice.
        delete window;
        QList<ReportListDeclaration> all = suiteapp::opportunityReports() +
                                           suiteapp::activityReports() +
                                           suiteapp::serviceCallReports();
        for (const ReportListDeclaration &d : all)
            if (d.name == name)
                window = new ReportListWindow(d);
        window->open();
        // An empty lambda still counts as criteria: it presses OK with the window's initial
        // values. Leaving the argument out reads what the list shows on opening.
        if (criteria) {
            criteria(*window);
            window->cmdok_Click();
        }
        QStringList texts;
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            texts.append(window->grid().text(row, 1));
        // Sorted as text, so expectations don't depend on the list's row order; a key 10 would
        // come before 2. The grid itself keeps its own order, which is what later reads of row 1
        // see.
        texts.sort();
        return texts.join(u',');
    }
    qe::test::MessageRecorder messages;
    QPointer<ReportListWindow> window;
};

TEST_F(CrmServiceLists, OpportunitiesGoByTheirLastStageLine)
{
    // The years 2000 and 2999 keep dates past or future whatever day the test runs.
    qe::test::execute(QStringLiteral(
        "insert into t_oopr (F_Opprid, F_Status, F_CardCode, F_preddate) values "
        "(1, 1, 'C1', '2000-01-01'), (2, 2, 'C1', '2000-01-01'), (3, 1, 'C2', '2999-01-01'), "
        "(4, null, 'C1', '2000-01-01'), (5, 1, 'C1', '2000-01-01')"));
    // Opportunity 1 passes from U2 to U1 and 3 from U1 to U2, so going by the first line instead
    // of the last would swap them in the user's lists. Opportunity 5 gets no line.
    qe::test::execute(QStringLiteral(
        "insert into t_opr1 (F_Opprid, F_Line, f_step_id, F_owner) values "
        "(1, 1, '初访', 'U2'), (1, 2, '报价', 'U1'), (2, 1, '签约', 'U1'), (3, 1, '初访', 'U1'), "
        "(3, 2, '谈判', 'U2'), (4, 1, '初访', 'U1')"));
    EXPECT_EQ(keys(QStringLiteral("FrmAcrmReport"), [](ReportListWindow &) {}),
              QStringLiteral("1,2,3,4"))
        << "an opportunity without stages is in no list";
    // Of C1's opportunities only 1 has status 1: 2 has status 2, the null status of 4 does not
    // match, and 5 has no stage. The blanks around C1 must be ignored.
    EXPECT_EQ(
        keys(QStringLiteral("FrmAcrmReport"),
             [](ReportListWindow &w) {
                 static_cast<QComboBox &>(w.criterion(QStringLiteral("status"))).setCurrentIndex(0);
                 static_cast<QLineEdit &>(w.criterion(QStringLiteral("cardcode")))
                     .setText(QStringLiteral(" C1 "));
             }),
        QStringLiteral("1"));
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("报价"));
    EXPECT_EQ(keys(QStringLiteral("FrmAcrmReport1")), QStringLiteral("1"));
    EXPECT_EQ(keys(QStringLiteral("FrmAcrmReport2")), QStringLiteral("1"));
    EXPECT_EQ(keys(QStringLiteral("FrmAcrmReport3")), QStringLiteral("2"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CrmServiceLists, ActivitiesReadAStatusNeverChosenAsNotStarted)
{
    qe::test::execute(QStringLiteral(
        "insert into t_oclg (F_ClgCode, F_status, F_OwnerCode, F_Action, F_CardCode, "
        "F_AttendUser) values (1, null, 'U1', '电话', 'C1', ''), (2, 2, 'U1', '会议', 'C2', ''), "
        "(3, 3, 'U1', '电话', 'C1', ''), (4, 1, 'U2', '电话', 'C1', 'U1')"));
    qe::test::execute(QStringLiteral("insert into t_clg1 (f_clgcode, f_userid, f_comment) values "
                                     "(4, 'U1', '请跟进'), (2, 'U2', '')"));
    EXPECT_EQ(keys(QStringLiteral("FrmAActionReport")), QStringLiteral("1,2"));
    EXPECT_EQ(keys(QStringLiteral("FrmAActionReport1")), QStringLiteral("3"));
    EXPECT_EQ(keys(QStringLiteral("FrmAActionReport3"), [](ReportListWindow &) {}),
              QStringLiteral("4"));
    EXPECT_EQ(window->grid().text(1, 22), QStringLiteral("请跟进"));
    // Activities 1, 3 and 4 are calls (电话), but 3 has status 3. Activity 1 matches with its null
    // status just as 4 does with status 1; 4 also shows that this list is not limited to U1's own
    // activities.
    EXPECT_EQ(keys(QStringLiteral("FrmAActionReport2"),
                   [](ReportListWindow &w) {
                       auto &status =
                           static_cast<QComboBox &>(w.criterion(QStringLiteral("status")));
                       status.setCurrentIndex(0);
                       auto &action =
                           static_cast<QComboBox &>(w.criterion(QStringLiteral("action")));
                       action.setCurrentIndex(action.findText(QStringLiteral("电话")));
                   }),
              QStringLiteral("1,4"));
    EXPECT_EQ(window->grid().text(1, 19), QStringLiteral("1"));
}

TEST_F(CrmServiceLists, ServiceCallsOfTheUserOpenAndOverdue)
{
    qe::test::execute(QStringLiteral(
        "insert into t_oscl (F_callid, F_owner, F_status, F_cstmrcode, F_respbydate, "
        "F_resoldate) values "
        "(1, 'U1', '未清', 'C1', '2000-01-01', '2000-01-01'), "
        "(2, 'U1', '已清', 'C1', '2000-01-01', '2000-01-01'), "
        "(3, 'U1', '未决', 'C2', '2000-01-01', '2999-01-01'), "
        "(4, 'U1', '', 'C1', null, null), "
        "(6, 'U2', '未清', 'C1', '2000-01-01', '2000-01-01')"));
    // Call 6 belongs to U2, so this list is not limited to the current user. The trailing blank in
    // the customer code must not matter.
    EXPECT_EQ(keys(QStringLiteral("FrmAOsclReport"),
                   [](ReportListWindow &w) {
                       static_cast<QLineEdit &>(w.criterion(QStringLiteral("cstmrcode")))
                           .setText(QStringLiteral("C1 "));
                       static_cast<QComboBox &>(w.criterion(QStringLiteral("status")))
                           .setEditText(QStringLiteral("未清"));
                   }),
              QStringLiteral("1,6"));
    EXPECT_EQ(window->grid().maxCols(), 22);
    EXPECT_EQ(keys(QStringLiteral("FrmAOsclReport1"), [](ReportListWindow &) {}),
              QStringLiteral("1,2,3,4"));
    EXPECT_EQ(window->grid().maxCols(), 21);
    // Only 已清 takes a call out; the empty status of call 4 still counts as open.
    EXPECT_EQ(keys(QStringLiteral("FrmAOsclReport2")), QStringLiteral("1,3,4"));
    // Call 3 drops out because its F_resoldate is in 2999, although its F_respbydate has passed.
    // Call 4 has neither date and is still listed.
    EXPECT_EQ(keys(QStringLiteral("FrmAOsclReport3")), QStringLiteral("1,4"));
}

} // namespace
