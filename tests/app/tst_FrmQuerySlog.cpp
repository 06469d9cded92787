/*
 * Drives the log report window against a test database and reads the outcome back from the
 * previews it prints. The fixture fills the user, module, company and log tables; a test then
 * calls open(), sets the dates and names it wants, and calls printedAddresses(), which presses the
 * print button, exports the new preview to PDF and picks the entries' addresses out of its text.
 * That text stays in the fixture, so a test can search the same report for names afterwards.
 * open() has to come first, because the helpers work on the window it stores.
 */
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/system/FrmQuerySlog.h"
#include "platform/report/FrmReports.h"
#include "platform/widgets/DateEdit.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

using qe::test::MessageRecorder;
using qe::test::openPreviews;
using sysapp::FrmQuerySlog;

namespace {

// The last digit of an entry's address also sets its hour, and the search pattern reads exactly
// one digit there, so an address must end in a single digit that no other entry uses.
class LogReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::Session::current().userId = QStringLiteral("U1");
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
        qe::test::clearTables({"T_SLog", "T_SUser", "T_SModule", "T_SCompany", "T_SRight"});
        qe::test::execute(QStringLiteral(
            "insert into T_SUser (F_UserID, F_User) values ('U1', 'admin'), ('U2', 'li')"));
        qe::test::execute(QStringLiteral(
            "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Sap003', '部门资料', 'frmSDepartment'), ('Sap004', '币别资料', 'frmSCurrency'), "
            "('Sap005', NULL, 'frmSUnit'), ('Srp001', '系统日记', 'FrmQuerySlog')"));
        qe::test::execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName, "
                                         "F_CompanyEnglishName) values ('1', '全能公司', 'Quennick')"));
        // Each entry is told apart in the report by its address; of one day, the higher
        // address is the later entry.
        entry("U1", "Sap003", 0, "10.0.0.1");
        entry("U2", "Sap004", 0, "10.0.0.2");
        entry("U2", "Sap003", 1, "10.0.0.3");
        entry("U9", "Sap003", 0, "10.0.0.4");  // a user that is gone
        entry("U1", "Zzz001", 0, "10.0.0.5");  // a right code with no window
        entry("U1", "Sap003", -1, "10.0.0.6"); // tomorrow
    }
    void TearDown() override
    {
        for (qe::report::FrmReports *preview : openPreviews())
            preview->close();
        if (window)
            window->close();
        // If closing has already destroyed the window the QPointer is null, and deleting null does
        // nothing.
        delete window;
        // Carries out pending deletions now, as no event loop runs between tests. The range test
        // compares the number of open previews with its number of cases, which a preview left over
        // from an earlier test would upset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void entry(const char *user, const char *module, int daysAgo, const char *address)
    {
        qe::test::execute(QStringLiteral("insert into T_SLog values ('%1', '%2', "
                                         "curdate() - interval %3 day + interval right('%4', 1) hour, "
                                         "NULL, '%4')")
                              .arg(QLatin1StringView(user), QLatin1StringView(module))
                              .arg(daysAgo)
                              .arg(QLatin1StringView(address)));
    }
    FrmQuerySlog &open()
    {
        window = new FrmQuerySlog;
        qe::test::openWithRunRight(*window);
        window->show();
        return *window;
    }
    // Presses "预览报表" and gives the addresses of the entries the new preview lists.
    QStringList printedAddresses()
    {
        // Earlier previews stay open, so the new one is recognised as the one that was not there
        // before the click.
        const QList<qe::report::FrmReports *> before = openPreviews();
        QTest::mouseClick(&window->cmdPrint(), Qt::LeftButton);
        for (qe::report::FrmReports *p : openPreviews()) {
            if (before.contains(p))
                continue;
            const QString pdf = folder.filePath(QStringLiteral("p%1.pdf").arg(++printed));
            p->exportPdf(pdf);
            text = qe::test::pdfText(pdf);
            QStringList addresses;
            for (const auto &m : QRegularExpression(QStringLiteral("10\\.0\\.0\\.\\d")).globalMatch(text))
                addresses << m.captured();
            return addresses;
        }
        // Differs from the empty list of a report without entries, so a click that opens no
        // preview cannot pass for an empty report.
        return {QStringLiteral("no preview")};
    }

    QTemporaryDir folder;
    int printed = 0;
    // Text of the preview exported last; a click that opens none leaves the former text in place.
    QString text;
    MessageRecorder messages;
    QPointer<FrmQuerySlog> window;
};

TEST_F(LogReport, OpensOnTodayWithTheNamesToPickFrom)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("系统日记"));
    const QDate today = shell::GetServerDate().toDate();
    EXPECT_EQ(window->StarDate().value().toDate(), today);
    EXPECT_EQ(window->EndDate().value().toDate(), today);
    QStringList users, modules;
    for (int i = 0; i < window->txtuser().count(); ++i)
        users << window->txtuser().itemText(i);
    for (int i = 0; i < window->txtmodule().count(); ++i)
        modules << window->txtmodule().itemText(i);
    EXPECT_EQ(users, (QStringList{QStringLiteral("admin"), QStringLiteral("li")}));
    // A window without a name is the blank item; the names in the database's order.
    EXPECT_EQ(modules, (QStringList{QStringLiteral(" "), QStringLiteral("币别资料"),
                                    QStringLiteral("系统日记"), QStringLiteral("部门资料")}));
    EXPECT_TRUE(window->txtuser().currentText().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(LogReport, TheRangeAndNamesChooseTheEntriesNewestFirst)
{
    const QDate today = shell::GetServerDate().toDate();
    const struct {
        int firstDaysAgo, lastDaysAgo;
        const char *user, *module;
        const char *addresses; // in the report's order
    } cases[] = {
        {0, 0, "", "", "10.0.0.2 10.0.0.1"},
        {1, 0, "", "", "10.0.0.2 10.0.0.1 10.0.0.3"},
        {1, 0, "li", " ", "10.0.0.2 10.0.0.3"},
        {1, 0, "", "部门资料", "10.0.0.1 10.0.0.3"},
        {1, 0, "li", "部门资料", "10.0.0.3"},
        {0, 0, "nobody", "", ""},
        {0, 1, "", "", ""}, // the first day after the last
    };
    open();
    for (const auto &c : cases) {
        // Both dates and both names are set anew for each case, so no filter carries over in the
        // one window.
        window->StarDate().setValue(qe::OleDate::fromDate(today.addDays(-c.firstDaysAgo)));
        window->EndDate().setValue(qe::OleDate::fromDate(today.addDays(-c.lastDaysAgo)));
        window->txtuser().setEditText(QString::fromUtf8(c.user));
        window->txtmodule().setEditText(QString::fromUtf8(c.module));
        EXPECT_EQ(printedAddresses().join(u' '), QString::fromLatin1(c.addresses))
            << c.user << c.module << c.firstDaysAgo;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
    // Every preview stays open beside the next.
    EXPECT_EQ(openPreviews().size(), int(std::size(cases)));
}

// A right code that guards two windows: an entry asked for by one window's name is reported
// under that name, once.
TEST_F(LogReport, AnEntryIsReportedUnderTheWindowItWasAskedFor)
{
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Sap003', '部门资料二', 'frmSDepartment2')"));
    open();
    // The longer name contains the shorter one, so the check below looks for the longer name
    // alone; finding the shorter would prove nothing.
    for (const char *asked : {"部门资料二", "部门资料"}) {
        SCOPED_TRACE(asked);
        window->txtmodule().setEditText(QString::fromUtf8(asked));
        EXPECT_EQ(printedAddresses().join(u' '), QStringLiteral("10.0.0.1"));
        EXPECT_EQ(text.contains(QStringLiteral("部门资料二")), asked == std::string_view("部门资料二"))
            << text.toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(LogReport, TheReportIsHeadedByTheCompany)
{
    open();
    // Called for the text it leaves behind; the addresses do not matter here.
    printedAddresses();
    EXPECT_TRUE(text.contains(QStringLiteral("全能公司"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Quennick")));
}

TEST_F(LogReport, AMissingTemplateIsTheOneMessageAndTheWindowStays)
{
    // Nothing has been exported yet, so this directory is empty and holds no template. SetUp
    // restores the real path for the next test.
    shell::Session::current().reportsPath = folder.path();
    open();
    QTest::mouseClick(&window->cmdPrint(), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数据量太大，请缩小查询范围")});
    EXPECT_TRUE(window->isVisible());
}

} // namespace
