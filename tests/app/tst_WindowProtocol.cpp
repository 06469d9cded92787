#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/frame/FunctionWindow.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The protocol every function window of the program keeps, run over every window the window
// registry holds, so a window added later is held to it without a test of its own.
namespace {

using qe::test::scalar;

// What the tests need to know of a registered function window before opening it.
struct RegisteredWindow {
    QString name;
    QString formName;
    QString runRight;
    QString logCode;
};

void PrintTo(const RegisteredWindow &window, std::ostream *out)
{
    *out << window.name.toStdString();
}

// Every function window of the registry, read from a window made but not opened (construction
// only builds widgets). The shell's own windows (navigator, about, agreement) are not function
// windows and are tested with the main window.
std::vector<RegisteredWindow> registeredWindows()
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    program::registerClassesAndWindows(registry);
    std::vector<RegisteredWindow> windows;
    for (const QString &name : registry.names()) {
        const std::unique_ptr<QWidget> made(registry.unopened(name));
        if (const auto *window = qobject_cast<const frame::FunctionWindow *>(made.get())) {
            const frame::WindowDeclaration &d = window->declaration();
            windows.push_back({name, d.formName, d.runRight, d.logCode});
        }
    }
    return windows;
}

class WindowProtocol : public qe::test::ShellFixture,
                       public ::testing::WithParamInterface<RegisteredWindow> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // A main window of a full-sized screen, where the work area holds the largest window.
        main->resize(1600, 1000);
        qe::test::clearTables({"T_SLog"});
        shell::Session::current().reportsPath = reports.path();
        logInAsAdministrator();
    }

    // Whether the window checks a run right when it opens: its declared one, or the one the
    // function catalogue gives its name.
    static bool guarded(const RegisteredWindow &w)
    {
        return !w.runRight.isEmpty() ||
               scalar(QStringLiteral("select count(*) from T_SModule where F_Forms = '%1'")
                          .arg(w.formName))
                       .toInt() > 0;
    }
    // The window's usage-log rows as "rows:rows with an end".
    static QString usageLog(const QString &code)
    {
        return scalar(QStringLiteral("select concat(count(*), ':', count(F_EndTime)) from T_SLog "
                                     "where F_ModuleID = '%1' and F_UserID = 'admin'")
                          .arg(code))
            .toString();
    }
    // Closes the window as its user does: 离开 on its toolbar, or its own close where it has
    // no toolbar.
    static void exitWindow(QWidget &window)
    {
        if (auto *bar = window.findChild<toolbar::BandBar *>())
            QTest::mouseClick(bar->button(toolbar::Command::Exit), Qt::LeftButton);
        else
            window.close();
    }

    QTemporaryDir reports;
};

TEST_P(WindowProtocol, OpensInTheMainWindowAtItsSizeAndExitLeavesNoFrame)
{
    const RegisteredWindow &w = GetParam();
    qe::test::QtWarnings warnings;
    QPointer<QWidget> window = openWindow(w.name);
    ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
    auto *function = qobject_cast<frame::FunctionWindow *>(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(subWindows().size(), 1);
    EXPECT_EQ(subWindows().first()->widget(), window);
    const QSize designed = function->designedSize();
    EXPECT_FALSE(designed.isEmpty());
    EXPECT_GE(window->width(), designed.width());
    EXPECT_GE(window->height(), designed.height());
    if (!w.logCode.isEmpty())
        EXPECT_EQ(usageLog(w.logCode), QStringLiteral("1:0"));

    exitWindow(*window);
    EXPECT_TRUE(subWindows().isEmpty()) << "an empty frame is left in the main window";
    EXPECT_TRUE(window.isNull());
    if (!w.logCode.isEmpty())
        EXPECT_EQ(usageLog(w.logCode), QStringLiteral("1:1"));
    EXPECT_TRUE(warnings.lines().isEmpty()) << qPrintable(warnings.lines().join(u'\n'));
}

TEST_P(WindowProtocol, AUserWithoutItsRunRightIsRefusedAndGetsNoWindow)
{
    const RegisteredWindow &w = GetParam();
    addUser(QStringLiteral("U2"), QStringLiteral("li"), QStringLiteral("secret"));
    logIn(QStringLiteral("U2"), QStringLiteral("李四"));
    qe::test::QtWarnings warnings;
    QPointer<QWidget> window = openWindow(w.name);
    if (guarded(w)) {
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(messages.texts().size(), 1) << qPrintable(messages.texts().join(u'|'));
        EXPECT_TRUE(messages.texts().value(0).startsWith(u"对不起，您没有查看本"))
            << qPrintable(messages.texts().join(u'|'));
        EXPECT_TRUE(subWindows().isEmpty());
        if (!w.logCode.isEmpty())
            EXPECT_EQ(usageLog(w.logCode), QStringLiteral("0:0"));
    } else {
        // A window every user may run (a finder, the password change) simply opens.
        ASSERT_NE(window, nullptr);
        exitWindow(*window);
        EXPECT_TRUE(subWindows().isEmpty());
    }
    EXPECT_TRUE(warnings.lines().isEmpty()) << qPrintable(warnings.lines().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, WindowProtocol,
                         ::testing::ValuesIn(registeredWindows()),
                         [](const ::testing::TestParamInfo<RegisteredWindow> &info) {
                             return info.param.name.toStdString();
                         });

class MainWindowClosing : public WindowProtocol {};

// 窗口→关闭所有 with every function window open at once: each closes with its usage-log end,
// and no frame is left.
TEST_F(MainWindowClosing, CloseAllUnloadsEveryWindowAndLeavesNoFrame)
{
    const std::vector<RegisteredWindow> all = registeredWindows();
    for (const RegisteredWindow &w : all)
        ASSERT_NE(openWindow(w.name), nullptr) << qPrintable(w.name);
    ASSERT_EQ(subWindows().size(), qsizetype(all.size()));
    main->findChild<QAction *>(QStringLiteral("mnuCloseAll"))->trigger();
    EXPECT_TRUE(subWindows().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_SLog where F_EndTime is null")).toInt(),
              0);
}

} // namespace
