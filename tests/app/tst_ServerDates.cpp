#include "app/Program.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/DateEdit.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using qe::test::ServerClockAt;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

// Which day a window proposes, counted from the server's date.
enum class Day { Today, MonthStart, LastMonthStart, LastMonthEnd };

QDate dayFrom(const QDate &today, Day day)
{
    const QDate lastMonthEnd = today.addDays(-today.day());
    switch (day) {
    case Day::Today:
        return today;
    case Day::MonthStart:
        return QDate(today.year(), today.month(), 1);
    case Day::LastMonthStart:
        return lastMonthEnd.addDays(1 - lastMonthEnd.day());
    case Day::LastMonthEnd:
        return lastMonthEnd;
    }
    return {};
}

// A window that shows a proposed date when it opens, or once a toolbar command has run.
struct ProposedDates {
    const char *window;
    std::optional<Command> command;
    std::vector<std::pair<const char *, Day>> fields;
};

void PrintTo(const ProposedDates &c, std::ostream *os)
{
    *os << c.window;
}

const ProposedDates proposedDates[] = {
    // The frame's report query grid and print-parameter window, and the report windows.
    {"frmAQueryMake1", {}, {{"txtRqS", Day::MonthStart}, {"txtRqE", Day::Today}}},
    {"frmAQuerybank3", {}, {{"txtRqS", Day::MonthStart}, {"txtRqE", Day::Today}}},
    {"FrmQueryFSuppPreMoney", {}, {{"PayDateStart", Day::MonthStart}, {"PayDateEnd", Day::Today}}},
    {"FrmQueryStock", {}, {{"StarDate", Day::MonthStart}, {"enddate", Day::Today}}},
    {"FrmQueryPorder1", {}, {{"StarDate", Day::MonthStart}, {"enddate", Day::Today}}},
    {"FrmQueryFItemCost", {}, {{"StarDate", Day::MonthStart}, {"enddate", Day::Today}}},
    {"FrmQueryCPrice", {}, {{"StarDate", Day::MonthStart}, {"EndDate", Day::Today}}},
    {"FrmAccpd", {}, {{"sdate", Day::LastMonthStart}, {"edate", Day::LastMonthEnd}}},
    {"FrmAotoGZ", {}, {{"datef", Day::LastMonthStart}, {"datee", Day::LastMonthEnd}}},
    {"FrmAOrtm", {}, {{"edate", Day::Today}}},
    // Card windows: their date boxes at load, and what Add proposes.
    {"FrmAOopr", {}, {{"opendate", Day::Today}, {"preddate", Day::Today}}},
    {"FrmAOclg", {}, {{"recontact", Day::Today}, {"enddate", Day::Today}}},
    {"FrmAOscl", {}, {{"createdate", Day::Today}, {"ExpDate", Day::Today}}},
    {"FrmAOscl", Command::Add, {{"createdate", Day::Today}}},
    {"FrmADocmanager", {}, {{"dateupdate", Day::Today}}},
    // Master and document windows: the dates Add writes into the new record.
    {"frmBCustom", Command::Add, {{"dtpCreateDate", Day::Today}}},
    {"frmCProvider", Command::Add, {{"dtpCreateDate", Day::Today}}},
    {"FrmAMessage", Command::Add, {{"creatdate", Day::Today}}},
    {"FrmAObtd",
     {},
     {{"txtRefDate", Day::Today}, {"txtDueDate", Day::Today}, {"txtTaxDate", Day::Today}}},
    {"FrmAOjdt",
     Command::Add,
     {{"txtRefDate", Day::Today}, {"txtDueDate", Day::Today}, {"txtTaxDate", Day::Today}}},
};

// The main window with every window of the program, its administrator logged in, the server's
// clock apart from the workstation's.
class ServerDates : public qe::test::ShellFixture {
protected:
    static void SetUpTestSuite()
    {
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
    }
    void SetUp() override
    {
        ShellFixture::SetUp();
        logInAsAdministrator();
        qe::test::clearTables({"T_SLog"});
    }
};

// The date a field shows: a date box's value, or a text box's or label's text in the forms the
// windows write (yyyy-MM-dd, the short date form); invalid when it shows none of them.
QDate shownDate(QWidget &window, const char *name, const QDate &expected)
{
    QWidget *field = window.findChild<QWidget *>(QString::fromLatin1(name));
    if (!field)
        return {};
    if (auto *box = qobject_cast<qe::widgets::DateEdit *>(field))
        return box->value().toDate();
    QString text;
    if (auto *line = qobject_cast<QLineEdit *>(field))
        text = line->text();
    else if (auto *label = qobject_cast<QLabel *>(field))
        text = label->text();
    text = text.trimmed();
    const bool shown = text == expected.toString(u"yyyy-MM-dd"_s) ||
                       text == QLocale().toString(expected, QLocale::ShortFormat);
    return shown ? expected : QDate::fromString(text, u"yyyy-MM-dd"_s);
}

class WindowsProposeTheServersDate : public ServerDates,
                                     public ::testing::WithParamInterface<ProposedDates> {};

TEST_P(WindowsProposeTheServersDate, NotTheWorkstations)
{
    const ProposedDates &c = GetParam();
    const ServerClockAt server;
    QWidget *window = openWindow(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
    if (c.command) {
        auto *bar = window->findChild<toolbar::BandBar *>();
        ASSERT_NE(bar, nullptr);
        qe::test::clickCommand(*bar, *c.command);
    }
    for (const auto &[name, day] : c.fields) {
        const QDate expected = dayFrom(server.date(), day);
        EXPECT_EQ(shownDate(*window, name, expected), expected) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsProposeTheServersDate, ::testing::ValuesIn(proposedDates));

// The usage log of windows whose rows the workstation stamped before: the start row at the
// open and the end row at the close carry the server's time.
TEST_F(ServerDates, TheUsageLogCarriesTheServersTime)
{
    const ServerClockAt server;
    const char *const names[] = {"frmSUnit",       "frmSCurrency", "frmSDepartment",
                                 "frmEBasicSet",   "frmCProvider", "FrmAOscl",
                                 "frmMTaker",      "frmQItemCheck", "frmQBadCode",
                                 "frmQCheck",      "frmAMakeStep", "frmAEquipment",
                                 "frmAMCirculation"};
    for (const char *name : names) {
        QWidget *window = openWindow(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr) << name;
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(qe::test::scalar(u"select concat(count(*), ' ', min(F_StartTime), ' ', "
                               "max(F_EndTime)) from T_SLog"_s)
                  .toString(),
              u"%1 2019-03-05 10:20:30 2019-03-05 10:20:30"_s.arg(std::size(names)));
}

} // namespace
