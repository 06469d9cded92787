#include "tests/support/ShellFixture.h"
#include "tests/support/Workstations.h"

#include "app/Program.h"
#include "app/frame/CommandTable.h"
#include "app/frame/FieldBindings.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/LostFocus.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/HandlerTrap.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/prices/frmAitm1.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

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
    bool opensForEveryUser = false;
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
            windows.push_back({name, d.formName, d.runRight, d.logCode, d.opensForEveryUser});
        }
    }
    return windows;
}

// The bound text boxes and text cells of an open window that take fewer characters than the
// window declares for them, as "name: takes/declares": a table column narrower than the
// window's length cuts its box.
QStringList boxesCutShort(const QWidget &window)
{
    QStringList cut;
    const auto note = [&cut](const QString &name, int takes, int declared) {
        // A cell of no limit (0) takes any length.
        if (declared > 0 && takes > 0 && takes < declared)
            cut << QStringLiteral("%1: %2/%3").arg(name).arg(takes).arg(declared);
    };
    for (const frame::FieldBindings *fields : window.findChildren<frame::FieldBindings *>())
        for (const frame::FieldBinding &f : fields->fields())
            if (const auto *box = fields->parent()->findChild<QLineEdit *>(f.name))
                note(f.name, box->maxLength(), f.most);
    for (const frame::GridBinding *binding : window.findChildren<frame::GridBinding *>()) {
        const auto *grid = qobject_cast<const qe::widgets::Grid *>(binding->parent());
        for (int c = 1; grid && c <= binding->columns().size(); ++c)
            note(grid->objectName() + QStringLiteral(" column %1").arg(c),
                 grid->column(c).format.maxLength,
                 binding->columns()[c - 1].design.format.maxLength);
    }
    return cut;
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

    // Whether the window checks a run right when it opens: its declared one, the one the
    // function catalogue gives its name, else its usage log's; a window without any of them is
    // refused unless it opens for every user.
    static bool guarded(const RegisteredWindow &w)
    {
        return !w.runRight.isEmpty() || !w.opensForEveryUser ||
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
    if (!w.logCode.isEmpty()) {
        EXPECT_EQ(usageLog(w.logCode), QStringLiteral("1:0"));
    }
    // Every box takes the characters its window declares: where a table column is narrower,
    // the column is what is widened.
    const QStringList cut = boxesCutShort(*window);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u", "));

    exitWindow(*window);
    EXPECT_TRUE(subWindows().isEmpty()) << "an empty frame is left in the main window";
    EXPECT_TRUE(window.isNull());
    if (!w.logCode.isEmpty()) {
        EXPECT_EQ(usageLog(w.logCode), QStringLiteral("1:1"));
    }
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
        if (!w.logCode.isEmpty()) {
            EXPECT_EQ(usageLog(w.logCode), QStringLiteral("0:0"));
        }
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

// What the windows declare of themselves where their rules differ from the frame's default:
// a rights flag other than 1 and 0 that counts as no right, and a window centred on the screen
// when it opens.
class WindowDeclarations : public qe::test::ShellFixture {};

TEST_F(WindowDeclarations, EachWindowReadsRightsFlagsAndIsPlacedAsItsRulesSay)
{
    using namespace Qt::StringLiterals;
    using frame::OtherRightFlags;
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    program::registerClassesAndWindows(registry);
    const QStringList noRight = {
        u"frmSUserRight"_s,    u"frmEItem"_s,      u"frmEBOM"_s,        u"frmEProject"_s,
        u"frmBPrice"_s,        u"frmBCost"_s,      u"frmBOutMake"_s,    u"frmPOrder"_s,
        u"frmCScore"_s,        u"frmCBuyer"_s,     u"frmCPur"_s,        u"frmCPriceSet"_s,
        u"frmWarePlace"_s,     u"frmWareName"_s,   u"frmWSendOuter"_s,  u"frmWInStock"_s,
        u"frmWOut"_s,          u"frmWOutBack"_s,   u"frmWItemChkOut"_s, u"frmWScrap"_s,
        u"frmWTake"_s,         u"frmWSafe"_s,      u"frmMMakePlan"_s,   u"frmMTake"_s,
        u"frmMRepair"_s,       u"frmQTestMode"_s,  u"frmQCustAdvice"_s, u"frmQProviderAdvice"_s,
        u"frmFCustPreMoney"_s, u"frmFCostYMSet"_s, u"FrmAojwo"_s,       u"FrmAOjdt"_s,
        u"FrmAObtd"_s,         u"frmAOinv"_s,      u"frmAOpch"_s,       u"frmAOIGN"_s,
        u"frmAOIGE"_s,         u"frmAOwtr"_s,      u"FrmAOmrv"_s,       u"frmABarCode"_s,
        u"frmBCStudy"_s,       u"frmBSample"_s,    u"frmMScrap"_s,      u"frmMReqBuy"_s};
    const QStringList leaves = {u"frmCChange"_s,  u"frmBCustom"_s,     u"frmWCheck"_s,
                                u"frmWProdOut"_s, u"FrmAReportEdit"_s, u"frmAOcyc"_s};
    const QStringList centred = {u"frmAOIGN"_s, u"frmAOIGE"_s, u"frmAOwtr"_s,
                                 u"FrmAOmrv"_s, u"frmAOinv"_s, u"frmAOpch"_s};
    for (const QStringList *names : {&noRight, &leaves, &centred}) {
        for (const QString &name : *names) {
            SCOPED_TRACE(name.toStdString());
            const std::unique_ptr<QWidget> made(registry.unopened(name));
            const auto *window = qobject_cast<const frame::FunctionWindow *>(made.get());
            ASSERT_NE(window, nullptr);
            const frame::WindowDeclaration &d = window->declaration();
            if (names == &centred) {
                EXPECT_TRUE(d.centred);
            } else {
                EXPECT_EQ(d.otherRightFlags, names == &noRight ? OtherRightFlags::NoRight
                                                               : OtherRightFlags::LeaveButton);
            }
        }
    }
}

// The windows that read the user's rights again on every activation, also while adding: Add
// (and what else the window names) stands beside Save and Cancel again, Modify and Delete only
// over a list with rows (the message tree: more than six nodes); Cancel ends it.
class WindowActivation : public WindowProtocol {};

TEST_F(WindowActivation, WhileAddingTheCommandsComeOnAgainAsTheRightsAllow)
{
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    qe::test::clearTables({"t_alert", "t_sqlreport", "t_PrintReport", "t_message"});
    const struct {
        const char *name;
        const char *viewing;   // usable when it opens
        const char *adding;    // usable after Add
        const char *activated; // usable after an activation while adding
    } cases[] = {{"FrmAOalr", "A", "SC", "ASC"},
                 {"FrmAReportEdit", "A", "SC", "ASC"},
                 {"FrmAMessage", "A", "SC", "ASC"},
                 {"FrmAReportManager", "AP", "SC", "AMDSCP"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> window = openWindow(QString::fromLatin1(c.name));
        ASSERT_NE(window, nullptr);
        auto &bar = *window->findChild<toolbar::BandBar *>();
        EXPECT_EQ(qe::test::usableCommands(bar), QString::fromLatin1(c.viewing));
        qe::test::clickCommand(bar, toolbar::Command::Add);
        EXPECT_EQ(qe::test::usableCommands(bar), QString::fromLatin1(c.adding));
        qobject_cast<frame::FunctionWindow *>(window)->activate();
        EXPECT_EQ(qe::test::usableCommands(bar), QString::fromLatin1(c.activated));
        qe::test::clickCommand(bar, toolbar::Command::Null);
        EXPECT_EQ(qe::test::usableCommands(bar), QString::fromLatin1(c.viewing));
        exitWindow(*window);
    }
}

// A window that counts its activations.
class CountedActivations : public frame::FunctionWindow {
public:
    CountedActivations()
        : FunctionWindow({.formName = QStringLiteral("CountedActivations"),
                          .caption = QStringLiteral("激活"),
                          .opensForEveryUser = true})
    {
    }
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

// The work area's active window stays the area's active one while a window standing on its own
// is open, and runs its activation once when the main window is the active one again after a
// window of the program closed, also when it stood aside meanwhile; a message box closing, or
// the main window coming back with nothing closed, is no activation of it.
TEST_F(WindowActivation, TheWorkAreasWindowIsActivatedOnceAfterAWindowOfTheProgramClosed)
{
    shell::WindowRegistry::instance().add(QStringLiteral("CountedActivations"),
                                          [] { return new CountedActivations; });
    // A window of the program standing on its own beside the main window, shown active.
    const auto ownWindow = [] {
        auto *own = new CountedActivations;
        own->setAttribute(Qt::WA_DeleteOnClose);
        own->show();
        return own;
    };
    const struct {
        const char *what;
        std::function<QWidget *(QWidget &inner)> open; // the window shown over the main one
        bool closed;
        int activations;
    } cases[] = {
        {"a window of the program closed", [&](QWidget &) { return ownWindow(); }, true, 1},
        {"the caller back from aside",
         [&](QWidget &inner) {
             QWidget *own = ownWindow();
             frame::hideCallerWhileOpen(inner, *own);
             return own;
         },
         true, 1},
        {"a message box closed",
         [](QWidget &) {
             auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quennick软件"),
                                         QStringLiteral("提示"));
             box->setAttribute(Qt::WA_DeleteOnClose);
             box->show();
             return box;
         },
         true, 0},
        {"nothing closed", [&](QWidget &) { return ownWindow(); }, false, 0},
    };
    auto *inner =
        dynamic_cast<CountedActivations *>(openWindow(QStringLiteral("CountedActivations")));
    ASSERT_NE(inner, nullptr);
    for (const auto &c : cases) {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get())) << c.what;
        inner->activations = 0;
        QPointer<QWidget> over = c.open(*inner);
        ASSERT_TRUE(QTest::qWaitForWindowActive(over)) << c.what;
        if (c.closed)
            over->close();
        main->activateWindow(); // the window manager hands the activation back
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get())) << c.what;
        EXPECT_EQ(inner->activations, c.activations) << c.what;
        delete over;
    }
    shell::WindowRegistry::instance().remove(QStringLiteral("CountedActivations"));
}

// Windows whose toolbar takes the user's rights under the code the function catalogue files
// them under: filed under another code than the one their usage log carries, Add follows that
// code's add right, not the usage log's.
// U3 logged in, every window registered.
class CatalogueRights : public WindowProtocol {
protected:
    void SetUp() override
    {
        WindowProtocol::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        addUser(QStringLiteral("U3"), QStringLiteral("wang"), QStringLiteral("secret"));
        logIn(QStringLiteral("U3"), QStringLiteral("王五"));
    }
};

TEST_F(CatalogueRights, TheToolbarFollowsTheCodeTheCatalogueFilesTheWindowUnder)
{
    const struct {
        const char *name;
        const char *logCode;
    } windows[] = {{"frmWScrap", "Wap018"},     {"frmWPurOut", "Wap014"},
                   {"frmMProdOut", "Map004"},   {"FrmATerritory", "Aap001"},
                   {"FrmATprovince", "Aap001"}, {"FrmATcity", "Aap001"}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        const QString name = QString::fromLatin1(w.name);
        qe::test::execute(QStringLiteral("delete from T_SModule where F_Forms = '%1'").arg(name));
        qe::test::execute(QStringLiteral("delete from T_SModule where F_ModuleID = 'Zap901'"));
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Zap901', '另编', '%1')")
                              .arg(name));
        qe::test::execute(QStringLiteral("delete from T_SRight where F_UserID = 'U3'"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight) values ('U3', 'Zap901', 1, 1), "
                                         "('U3', '%1', 1, 0)")
                              .arg(QString::fromLatin1(w.logCode)));
        QPointer<QWidget> window = openWindow(name);
        ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        EXPECT_TRUE(qe::test::usableCommands(*window->findChild<toolbar::BandBar *>())
                        .contains(u'A'));
        exitWindow(*window);
    }
}

// A function catalogue emptied while the window is open leaves the toolbar's rights as the
// last rights step read them: an add or a modify ended by Cancel offers its button again. A
// window whose add switches Add off itself, not by the mask, finds it off after the cancel.
TEST_F(CatalogueRights, AnEmptiedCatalogueLeavesTheRightsAsTheyStood)
{
    const struct {
        const char *name;
        const char *code;
        char edit;  // the button that starts the editing Cancel ends: 'A' Add, 'M' Modify
        bool again; // whether Cancel offers that button again
        const char *rows = ""; // what the window must show for a modify
    } windows[] = {
        {"frmBCustom", "Bap001", 'A', true},
        {"frmWCheck", "Wap011", 'A', true},
        {"frmMProdOut", "Map004", 'A', true},
        {"frmAOprj", "Aap004", 'A', true},
        {"frmAOctg", "Aap012", 'A', true},
        {"frmAOpln", "Aap017", 'A', true},
        {"frmAOcyc", "Aap014", 'A', true},
        {"FrmAOalr", "Aap059", 'A', true},
        {"frmAOspp", "Aap017", 'M', true,
         "insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode) values ('K1', 'C', 'I1')"},
        {"frmAitm1", "Aap016", 'M', true,
         "insert into T_EItem (F_ItemNo, F_ItemName) values ('I1', '螺丝')"},
        {"FrmAOopr", "Aap019", 'A', false},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        const QString name = QString::fromLatin1(w.name), code = QString::fromLatin1(w.code);
        qe::test::clearTables({"T_Ospp", "T_EItem"});
        if (*w.rows)
            qe::test::execute(QString::fromUtf8(w.rows));
        qe::test::execute(QStringLiteral("delete from T_SModule"));
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('%1', '窗口', '%2')")
                              .arg(code, name));
        qe::test::execute(QStringLiteral("delete from T_SRight where F_UserID = 'U3'"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight) values ('U3', '%1', 1, 1, 1)")
                              .arg(code));
        QPointer<QWidget> window = openWindow(name);
        ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        // The item prices show the items with the prices of the list their opener hands over.
        if (auto *prices = qobject_cast<priceapp::frmAitm1 *>(window.data()))
            prices->setParentListCode(QStringLiteral("PL1"));
        auto *bar = window->findChild<toolbar::BandBar *>();
        ASSERT_NE(bar, nullptr);
        const QChar letter = QLatin1Char(w.edit);
        ASSERT_TRUE(qe::test::usableCommands(*bar).contains(letter));
        qe::test::execute(QStringLiteral("delete from T_SModule"));
        // A modify works on the row the cursor stands in.
        if (w.edit == 'M')
            window->findChild<qe::widgets::Grid *>()->setActiveCell(1, 1);
        QTest::mouseClick(
            bar->button(w.edit == 'A' ? toolbar::Command::Add : toolbar::Command::Update),
            Qt::LeftButton);
        QTest::mouseClick(bar->button(toolbar::Command::Null), Qt::LeftButton);
        EXPECT_EQ(qe::test::usableCommands(*bar).contains(letter), w.again);
        exitWindow(*window);
    }
}

// The catalogue entry that gives a window its right code names the window with the same letter
// case. The windows that compare the names exactly find no entry with a blank before or after
// the name; the others pass such blanks over. Administrator logged in, every window registered.
class CatalogueNames : public WindowProtocol {};

TEST_F(CatalogueNames, AWindowFindsItsEntryByItsNameExactlyOrBlanksAsideAsItsRulesSay)
{
    using namespace Qt::StringLiterals;
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const QStringList exact = {
        u"frmBSample"_s,  u"frmBCStudy"_s,     u"frmBPrice"_s,    u"frmBOutMake"_s,
        u"frmCScore"_s,   u"frmWarePlace"_s,   u"frmWPlaceSet"_s, u"frmWWareEmp"_s,
        u"frmWareName"_s, u"frmWOut"_s,        u"frmWOutBack"_s,  u"frmWItemChkOut"_s,
        u"frmWScrap"_s,   u"frmWSafe"_s,       u"frmWStockQty"_s, u"frmMReqBuy"_s,
        u"frmMRepair"_s,  u"frmQCustAdvice"_s, u"FrmAOtrt"_s,     u"FrmAojwo"_s,
        u"FrmAOjdt"_s,    u"FrmAObtd"_s,       u"frmAOinv"_s,     u"frmAOpch"_s,
        u"frmAOIGN"_s,    u"frmAOIGE"_s,       u"frmAOwtr"_s,     u"FrmAOmrv"_s};
    const QStringList blanksAside = {
        u"frmEBasicSet"_s,      u"frmBCustom"_s,    u"frmBSaler"_s,     u"frmBOrder"_s,
        u"frmBOrdChange"_s,     u"frmBOrderType"_s, u"frmPOrderChk"_s,  u"frmPMrp"_s,
        u"frmCProvider"_s,      u"frmCPrice"_s,     u"frmCProPrice"_s,  u"frmCChange"_s,
        u"frmWItem"_s,          u"frmWPurOut"_s,    u"frmWProdOut"_s,   u"frmWCheck"_s,
        u"frmMTaker"_s,         u"frmQBadCode"_s,   u"frmQCheck"_s,     u"frmQItemCheck"_s,
        u"frmFShouldReceive"_s, u"frmFCustSet"_s,   u"frmFShouldPay"_s, u"frmFSuppPreMoney"_s,
        u"frmFSuppSet"_s,       u"FrmAOact"_s,      u"frmAOcyc"_s};
    for (const QStringList *names : {&exact, &blanksAside}) {
        for (const QString &name : *names) {
            const QString code =
                scalar(u"select F_ModuleID from T_SModule where binary F_Forms = '%1'"_s.arg(name))
                    .toString()
                    .trimmed();
            ASSERT_FALSE(code.isEmpty()) << qPrintable(name);
            QString otherCase = name;
            otherCase[0] = name[0].isUpper() ? name[0].toLower() : name[0].toUpper();
            const struct {
                QString forms;
                bool found;
            } entries[] = {{name, true},
                           {name + u' ', names == &blanksAside},
                           {u"  "_s + name, names == &blanksAside},
                           {otherCase, false}};
            // The entry of the window's code that names it, renamed entry by entry.
            QString stored = name;
            const auto rename = [&](const QString &forms) {
                qe::test::execute(u"update T_SModule set F_Forms = '%1' where F_ModuleID = '%2' "
                                  u"and binary F_Forms = '%3'"_s.arg(forms, code, stored));
                stored = forms;
            };
            for (const auto &entry : entries) {
                SCOPED_TRACE((u'"' + entry.forms + u'"').toStdString());
                rename(entry.forms);
                QPointer<QWidget> window = openWindow(name);
                ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
                EXPECT_EQ(qobject_cast<frame::FunctionWindow *>(window)->moduleId().toStdString(),
                          entry.found ? code.toStdString() : std::string());
                exitWindow(*window);
                // Gone, so that the next opening makes the window anew.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(window, nullptr);
            }
            rename(name);
        }
    }
}

// Add opens every text box of the header to typing, names and totals filled by the window too,
// except the boxes the window keeps to itself (the number, and the date where it is given).
// Viewing locks them from the opening on and again after Cancel (also in a window whose load
// ends no edit of its own), except in a window that locks none in any mode.
class DocumentAdding : public WindowProtocol {};

TEST_F(DocumentAdding,
       AddOpensTheHeaderBoxesButTheOnesTheWindowKeepsAndViewingLocksThemAsItsModesSay)
{
    using namespace Qt::StringLiterals;
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const struct {
        const char *name;
        QStringList typed;
        QStringList kept;
        bool lockedInViewing = true;
        bool adds = true; // the window offers Add
    } windows[] = {
        {"frmBPrice",
         {u"lblCustName"_s, u"txtTotalBefore"_s, u"txtTax"_s, u"txtTotal"_s},
         {u"txtQuotNo"_s, u"txtQuotDate"_s}},
        {"frmBOutMake",
         {u"txtTotalBefore"_s, u"txtTax"_s, u"txtTotal"_s},
         {u"txtOrderoutNo"_s, u"txtOrderoutDate"_s}},
        {"frmCPur",
         {u"txtPurDate"_s, u"lblProviderFullName"_s, u"txtTotalBefore"_s, u"txtTax"_s,
          u"txtTotal"_s},
         {u"txtPurNo"_s}},
        {"frmWOut", {u"lblCustName"_s}, {u"txtOutNo"_s, u"txtOutDate"_s}},
        {"frmWInStock", {u"lblDepartNoTip"_s, u"txtItemINo"_s}, {}},
        {"frmCPrice", {u"txtProviderNo"_s}, {}},
        {"frmMRepair", {u"txtTabler"_s, u"txtRemark"_s}, {u"txtRepairNo"_s, u"txtRepairDate"_s}},
        {"frmMScrap", {u"txtRemark"_s}, {}},
        {"frmAOIGN", {u"txtPartNo"_s, u"txtUser"_s}, {}},
        {"frmWTake", {u"txtRemark"_s, u"txtReceiver"_s}, {u"txtTakeNo"_s}, false, false},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        QPointer<QWidget> window = openWindow(QString::fromLatin1(w.name));
        ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        const auto readOnly = [&](const QString &name) {
            auto *box = window->findChild<QLineEdit *>(name);
            EXPECT_NE(box, nullptr) << qPrintable(name);
            return box && box->isReadOnly();
        };
        const auto expectViewing = [&](const char *after) {
            for (const QString &name : w.typed)
                EXPECT_EQ(readOnly(name), w.lockedInViewing) << qPrintable(name) << after;
            for (const QString &name : w.kept)
                EXPECT_TRUE(readOnly(name)) << qPrintable(name) << after;
        };
        expectViewing(" opened");
        if (!w.adds) {
            exitWindow(*window);
            continue;
        }
        qe::test::clickCommand(*window->findChild<toolbar::BandBar *>(), toolbar::Command::Add);
        for (const QString &name : w.typed)
            EXPECT_FALSE(readOnly(name)) << qPrintable(name);
        for (const QString &name : w.kept)
            EXPECT_TRUE(readOnly(name)) << qPrintable(name);
        qe::test::clickCommand(*window->findChild<toolbar::BandBar *>(), toolbar::Command::Null);
        expectViewing(" cancelled");
        messages.clear();
        exitWindow(*window);
    }
}

// A note's date shows in the workstation's short date form: the stored date of the note the
// window shows, and the day Add proposes where it proposes one.
class ShortDates : public WindowProtocol {};

TEST_F(ShortDates, ANotesDateShowsInTheWorkstationsShortForm)
{
    using namespace Qt::StringLiterals;
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const struct {
        const char *name;
        QString field;
        QString stored; // a note of 2007-03-12
        bool addProposesToday;
    } windows[] = {
        {"frmMMakePlan", u"txtWoDate"_s,
         u"insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_ProdQty, F_ProdDate) "
         "values (20070312001, '2007-03-12', 0, 1, '2007-03-12')"_s,
         true},
        {"frmMMakePlan", u"txtProdDate"_s,
         u"insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_ProdQty, F_ProdDate) "
         "values (20070312001, '2007-03-12 09:30:00', 0, 1, '2007-03-12')"_s,
         false},
        {"frmQItemCheck", u"txtChkitemiDate"_s,
         u"insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, F_DepartNo) "
         "values (20070312001, '2007-03-12', 3, 'P1')"_s,
         true},
        {"frmQCustAdvice", u"txtReplayDate"_s,
         u"insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno, F_ItemNo, F_ReplyDate) "
         "values (20070312001, '2007-03-12 10:00:00', 'C1', 'A1', '2007-03-12')"_s,
         false},
        {"frmQProviderAdvice", u"txtReplayDate"_s,
         u"insert into t_qprovideradvice (F_CompNo, F_CompTime, F_ProviderNo, F_ItemNo, "
         "F_ReplyDate) values (20070312001, '2007-03-12 10:00:00', 'P1', 'A1', '2007-03-12')"_s,
         false},
    };
    const QDate today = QDate::fromString(scalar(u"select curdate()"_s).toString(), Qt::ISODate);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        for (const auto &w : windows) {
            SCOPED_TRACE(std::string(w.name) + " " + w.field.toStdString());
            qe::test::clearTables({"T_MMakePlanh", "T_QItemh", "t_qcustadvice",
                                   "t_qprovideradvice"});
            if (!w.stored.isEmpty())
                qe::test::execute(w.stored);
            QPointer<QWidget> window = openWindow(QString::fromLatin1(w.name));
            ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
            auto *box = window->findChild<QLineEdit *>(w.field);
            ASSERT_NE(box, nullptr);
            if (!w.stored.isEmpty()) {
                EXPECT_EQ(box->text(),
                          workstation.toString(QDate(2007, 3, 12), QLocale::ShortFormat));
            }
            if (w.addProposesToday) {
                qe::test::clickCommand(*window->findChild<toolbar::BandBar *>(),
                                       toolbar::Command::Add);
                EXPECT_EQ(box->text(), workstation.toString(today, QLocale::ShortFormat));
                qe::test::clickCommand(*window->findChild<toolbar::BandBar *>(),
                                       toolbar::Command::Null);
            }
            messages.clear();
            exitWindow(*window);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
}

// A stored code shows as the first list entry whose text, blanks around the entry dropped, is
// the code; blanks around the code itself count. A code no entry holds shows no entry and keeps
// no text in its place.
class ListEntries : public WindowProtocol {};

TEST_F(ListEntries, AStoredCodeChoosesTheEntryThatHoldsItBlanksAroundTheEntryAside)
{
    using namespace Qt::StringLiterals;
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const QString review =
        u"insert into T_POrderChk (F_ProdNo, F_ItemNo, F_OrderCount, F_Way) values "
        "(202601001, 'FG1', 1, '%1')"_s;
    const QStringList customer{
        u"insert into T_Octg (F_GroupCode) values ('N30 ')"_s,
        u"insert into T_BSaler (F_SalerID, F_Saler_1st) values ('01 ', '张三')"_s,
        u"insert into T_BCustom (F_CustNo, F_CustName, F_SalerID, F_PayMode) values "
        "('C1', '光明电子', '01', 'N30')"_s};
    const QStringList supplier{
        u"insert into T_Octg (F_GroupCode) values ('N60 ')"_s,
        u"insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('01 ', '李四')"_s,
        u"insert into T_CProvider (F_ProviderNo, F_Name, F_BuYerID, F_PayMode, F_Sort) values "
        "('S1', '华星', '01', 'N60', 1)"_s};
    const QString order = u"insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, "
                          "F_OrderType) values (20260105001, curdate(), 'C1', '%1')"_s;
    const QString orderTypes = u"insert into T_BOrderType (F_OrderType) values ('内销 ')"_s;
    const QString quotation = u"insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                              "F_OrderType) values (20260105001, curdate(), 'C1', '%1')"_s;
    const struct {
        const char *window;
        QStringList stored;
        const char *partnerField; // typed after Add; none: the stored note is shown at opening
        const char *list;
        const char *entry; // the entry chosen; empty: none, and no text kept in its place
    } cases[] = {
        {"frmPOrderChk", {review.arg(u"外发加工"_s)}, "", "cboWay", "外发加工"},
        {"frmPOrderChk", {review.arg(u" 外发加工"_s)}, "", "cboWay", ""},
        {"frmBOrder", {orderTypes, order.arg(u"内销"_s)}, "", "CboOrderType", "内销 "},
        {"frmBOrder", {orderTypes, order.arg(u"外销"_s)}, "", "CboOrderType", ""},
        {"frmBPrice", {orderTypes, quotation.arg(u"内销"_s)}, "", "CboOrderType", "内销 "},
        {"frmBPrice", {orderTypes, quotation.arg(u"外销"_s)}, "", "CboOrderType", ""},
        {"frmAOinv", customer, "txtCustNo", "cmdIncoMode", "N30 "},
        {"frmAOinv", customer, "txtCustNo", "cboSalerID", "01 -张三"},
        {"frmAOpch", supplier, "txtProviderNo", "cmdpayMode", "N60 "},
        {"frmAOpch", supplier, "txtProviderNo", "cboBuyerID", "01 -李四"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.list + " " + c.entry);
        qe::test::clearTables({"T_POrderChk", "T_Octg", "T_BSaler", "T_CBuyer", "T_BCustom",
                               "T_CProvider", "T_BOrderType", "T_BOrderh", "T_BOrderi", "T_BPriceh",
                               "T_BPricei"});
        for (const QString &sql : c.stored)
            qe::test::execute(sql);
        QPointer<QWidget> window = openWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        if (*c.partnerField) {
            qe::test::clickCommand(*window->findChild<toolbar::BandBar *>(), toolbar::Command::Add);
            auto *partner = window->findChild<QLineEdit *>(QString::fromLatin1(c.partnerField));
            ASSERT_NE(partner, nullptr);
            partner->setText(partner->objectName() == u"txtCustNo"_s ? u"C1"_s : u"S1"_s);
        }
        const auto *list = window->findChild<QComboBox *>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentIndex() >= 0 ? list->currentText()
                                            : qe::widgets::unlistedText(*list).value_or(QString()),
                  QString::fromUtf8(c.entry));
        if (*c.partnerField)
            qe::test::clickCommand(*window->findChild<toolbar::BandBar *>(),
                                   toolbar::Command::Null);
        messages.clear();
        exitWindow(*window);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A customer note's date box shows the workstation's short date form, with the time of day
// where the stored date has one and the empty date as midnight's text; the note saved as
// shown stores the date it was read with, and a date typed in the short form or as
// yyyy-MM-dd is stored as that day; the note is deleted by the entry date its box shows.
TEST_F(ShortDates, ACustomerNotesDateShowsShortWithItsTimeAndSavesBackAsRead)
{
    using namespace Qt::StringLiterals;
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const QString sample = u"insert into T_BSample (F_NumNo, F_CustNo, F_CItemNo, F_ItemName, "
                           "F_Qty, F_CreaDate, F_ReqDate, F_TableTime) values (20261101001, "
                           "'C1', 'K-1', '样品', 5, '2026-11-02 08:30:15', '2026-11-09', "
                           "'2026-11-01')"_s;
    const QString survey = u"insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                           "F_Director) values (20261102001, '2026-11-02', 'C1', '李四')"_s;
    const struct {
        const char *name;
        QString field, stored;
        QDateTime value; // as stored; the empty date's is the zero date
        bool typedShort; // the box typed over with the day in the short form
        QString typed;   // or with this text
        QString column, saved;
    } cases[] = {
        {"frmBSample", u"txtCreaDate"_s, sample, {{2026, 11, 2}, {8, 30, 15}}, false, {},
         u"concat(F_CreaDate) from T_BSample"_s, u"2026-11-02 08:30:15"_s},
        {"frmBSample", u"txtReqDate"_s, sample, {{2026, 11, 9}, {0, 0}}, false, {},
         u"concat(F_ReqDate) from T_BSample"_s, u"2026-11-09 00:00:00"_s},
        {"frmBSample", u"txtSenDate"_s, sample, {}, false, {},
         u"concat(F_SenDate) from T_BSample"_s, u"1899-12-30 00:00:00"_s},
        {"frmBSample", u"txtTableTime"_s, sample, {{2026, 11, 1}, {0, 0}}, false, {},
         u"concat(F_TableTime) from T_BSample"_s, u"2026-11-01"_s},
        {"frmBSample", u"txtOkDate"_s, sample, {}, true, {},
         u"concat(F_OkDate) from T_BSample"_s, u"2026-11-05 00:00:00"_s},
        {"frmBSample", u"txtOkDate"_s, sample, {}, false, u"2026-11-06"_s,
         u"concat(F_OkDate) from T_BSample"_s, u"2026-11-06 00:00:00"_s},
        {"frmBCStudy", u"txtInvestDate"_s, survey, {{2026, 11, 2}, {0, 0}}, false, {},
         u"concat(F_InvestDate) from T_BCStudy"_s, u"2026-11-02"_s},
    };
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + c.field.toStdString() + " " +
                         c.typed.toStdString());
            qe::test::clearTables({"T_BSample", "T_BCStudy", "T_BCustom", "T_SItemNo"});
            qe::test::execute(u"insert into T_BCustom (F_CustNo, F_CustName) values "
                              "('C1', '东方')"_s);
            qe::test::execute(c.stored);
            QPointer<QWidget> window = openWindow(QString::fromLatin1(c.name));
            ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
            auto *box = window->findChild<QLineEdit *>(c.field);
            ASSERT_NE(box, nullptr);
            const QString shown =
                !c.value.isValid()            ? u"00:00:00"_s
                : c.value.time() == QTime(0, 0) ? workstation.toString(c.value.date(),
                                                                       QLocale::ShortFormat)
                                                : workstation.toString(c.value,
                                                                       QLocale::ShortFormat);
            EXPECT_EQ(box->text(), shown);
            auto &bar = *window->findChild<toolbar::BandBar *>();
            qe::test::clickCommand(bar, toolbar::Command::Update);
            if (c.typedShort)
                box->setText(workstation.toString(QDate(2026, 11, 5), QLocale::ShortFormat));
            else if (!c.typed.isEmpty())
                box->setText(c.typed);
            qe::test::clickCommand(bar, toolbar::Command::Save);
            EXPECT_EQ(messages.texts(), QStringList());
            EXPECT_EQ(scalar(u"select "_s + c.column).toString(), c.saved);
            // The delete finds the note's day by its entry date as the box shows it.
            if (c.field == u"txtTableTime"_s || c.field == u"txtInvestDate"_s) {
                qe::test::clickCommand(bar, toolbar::Command::Delete);
                EXPECT_EQ(scalar(u"select count(*) from "_s + c.column.section(u' ', -1))
                              .toInt(),
                          0);
            }
            messages.clear();
            exitWindow(*window);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
}

class MainWindowClosing : public WindowProtocol {
protected:
    // Unloads a window as the program does and lets it go.
    static void unloadWindowAndWait(QWidget &window)
    {
        shell::unloadWindow(window);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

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

// A window of the registry whose commands fail as the test says: its toolbar's Query and a
// button of its own, each connected as every window connects its handlers.
class FailingCommands : public frame::FunctionWindow {
public:
    explicit FailingCommands(const shell::ErrorBox &box = {})
        : FunctionWindow({.formName = QStringLiteral("FailingCommands"),
                          .caption = QStringLiteral("失败的命令"),
                          .opensForEveryUser = true,
                          .designSize = QSize(6000, 3000),
                          .errorBox = box})
    {
        using toolbar::Command;
        using S = frame::CommandState;
        m_commands = new frame::CommandTable(
            *frame::makeToolbar(frame::ToolbarKind::BandBar2, this),
            {{Command::Query, S::On, S::On, S::On}}, [] {});
        m_commands->on(Command::Query, [this] { fault(); });
        m_commands->apply(frame::WindowMode::Viewing, true);
        auto *button = new QPushButton(QStringLiteral("执行"), this);
        button->setObjectName(QStringLiteral("cmdRun"));
        button->move(0, 60);
        handle(button, &QPushButton::clicked, [this](bool) { fault(); });
        // A button whose rules show its errors with the stop icon under the window's caption.
        auto *critical = new QPushButton(QStringLiteral("检查"), this);
        critical->setObjectName(QStringLiteral("cmdCheck"));
        critical->move(80, 60);
        handle(critical, &QPushButton::clicked, [this] { fault(); },
               {.icon = qe::ui::Icon::Critical, .title = windowTitle()});
        // A box whose leaving looks its text up, and the box the focus moves on to.
        auto *looked = new QLineEdit(this);
        looked->setObjectName(QStringLiteral("txtLookedUp"));
        looked->move(0, 100);
        frame::onLostFocus(*looked, [this] { fault(); });
        auto *next = new QLineEdit(this);
        next->setObjectName(QStringLiteral("txtNext"));
        next->move(0, 130);
    }
    QAbstractButton &query() const { return *m_commands->bar().button(toolbar::Command::Query); }

    std::function<void()> fault;
    std::function<void()> activated;

protected:
    void Form_Activate() override
    {
        if (activated)
            activated();
    }

    // Event handlers of the window's own, as a window overrides them, with no trap of theirs.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F7)
            fault();
        else
            FunctionWindow::keyPressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *) override { fault(); }

private:
    frame::CommandTable *m_commands = nullptr;
};

// A window of the registry that keeps what its caller gave it and what its load saw of it.
class GivenWindow : public frame::FunctionWindow {
public:
    GivenWindow()
        : FunctionWindow({.formName = QStringLiteral("GivenWindow"),
                          .caption = QStringLiteral("打开参数"),
                          .opensForEveryUser = true,
                          .designSize = QSize(6000, 3000)})
    {
    }
    QString given;
    QString loadedWith;
    QWidget *openerAtLoad = nullptr;
    int loads = 0;

protected:
    void Form_Load() override
    {
        loadedWith = given;
        openerAtLoad = openerOr<QWidget>(QStringLiteral("OpenerWindow"));
        ++loads;
    }
};

// A window whose button opens another, as a document window's print or list buttons do.
class OpenerWindow : public frame::FunctionWindow {
public:
    OpenerWindow()
        : FunctionWindow(
              {.formName = QStringLiteral("OpenerWindow"),
               .caption = QStringLiteral("单据"),
               .opensForEveryUser = true})
    {
    }
    using FunctionWindow::openWindowFromHere;
};

class CommandTrap : public WindowProtocol {
protected:
    void SetUp() override
    {
        WindowProtocol::SetUp();
        shell::WindowRegistry::instance().add(QStringLiteral("FailingCommands"),
                                              [] { return new FailingCommands; });
    }
    void TearDown() override
    {
        shell::WindowRegistry::instance().remove(QStringLiteral("FailingCommands"));
        WindowProtocol::TearDown();
    }
};

// Whatever a command handler or an event handler of the window throws, the clerk gets one
// message in the program's words, the window stays open and works on; a fault of the program
// is logged with its details.
TEST_F(CommandTrap, AnyFailureInsideACommandIsOneMessageInChineseAndTheWindowGoesOn)
{
    const auto tooLong = [] {
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("insert into T_SDepartment (F_DepartmentID) values (repeat('x', 61))"),
             {}});
    };
    const auto keyTwice = [] {
        for (int i = 0; i < 2; ++i)
            qe::db::Connection::ofThread().exec(
                {QStringLiteral("insert into T_SDepartment (F_DepartmentID) values ('D1')"), {}});
    };
    const struct {
        const char *name;
        std::function<void()> fault;
        QString message;
        bool logged;
    } cases[] = {
        {"a value too long for its column", tooLong,
         QStringLiteral("你输入的内容超过了允许长度，请检查"), false},
        {"a key taken", keyTwice, QStringLiteral("不能保存：D1 已被另一条记录使用，请检查。"),
         false},
        {"a step with a message of its own", [] { throw qe::ui::StepFailed("类型不匹配"); },
         QStringLiteral("类型不匹配"), false},
        {"a standard exception", [] { throw std::runtime_error("bad optional access"); },
         shell::programFaultText(), true},
        {"anything else", [] { throw 42; }, shell::programFaultText(), true},
    };
    auto *window = dynamic_cast<FailingCommands *>(openWindow(QStringLiteral("FailingCommands")));
    ASSERT_NE(window, nullptr);
    QAbstractButton *button = window->findChild<QPushButton *>(QStringLiteral("cmdRun"));
    // The toolbar's command and the button run in the frame's trap; the key press, the double
    // click and the queued call reach the window's own handlers untrapped, and the application
    // object traps them.
    const struct {
        const char *name;
        std::function<void()> act;
    } ways[] = {
        {"the toolbar", [&] { QTest::mouseClick(&window->query(), Qt::LeftButton); }},
        {"a button", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
        {"a key press", [&] { QTest::keyClick(window, Qt::Key_F7); }},
        {"a double click",
         [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(200, 150)); }},
        {"a queued call",
         [&] {
             QMetaObject::invokeMethod(
                 window, [window] { window->fault(); }, Qt::QueuedConnection);
             QApplication::sendPostedEvents(window, QEvent::MetaCall);
         }},
    };
    for (const auto &c : cases) {
        for (const auto &way : ways) {
            qe::test::clearTables({"T_SDepartment"});
            window->fault = c.fault;
            messages.clear();
            qe::test::QtWarnings log;
            way.act();
            EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.name << " from " << way.name;
            EXPECT_EQ(log.lines().size(), c.logged ? 1 : 0) << c.name << " from " << way.name;
            EXPECT_TRUE(window->isVisible()) << c.name << " from " << way.name;
        }
    }
    // The window's commands and event handlers still run once the failures are over.
    window->fault = [] { qe::ui::msgBox(QStringLiteral("完成")); };
    for (const auto &way : ways) {
        messages.clear();
        way.act();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("完成")}) << way.name;
    }
}

// A handler connected with the error box its rules give shows every failure in that box.
TEST_F(CommandTrap, AHandlersOwnErrorBoxShowsItsFailures)
{
    auto *window = dynamic_cast<FailingCommands *>(openWindow(QStringLiteral("FailingCommands")));
    ASSERT_NE(window, nullptr);
    QAbstractButton *check = window->findChild<QPushButton *>(QStringLiteral("cmdCheck"));
    const struct {
        const char *name;
        std::function<void()> fault;
        QString message;
    } cases[] = {
        {"a database error",
         [] {
             throw qe::db::DbError(qe::db::DbError::NotConnected,
                                   QStringLiteral("没有连接到数据库。"));
         },
         QStringLiteral("没有连接到数据库。")},
        {"a step with a message of its own", [] { throw qe::ui::StepFailed("类型不匹配"); },
         QStringLiteral("类型不匹配")},
        {"a standard exception", [] { throw std::runtime_error("bad optional access"); },
         shell::programFaultText()},
    };
    for (const auto &c : cases) {
        window->fault = c.fault;
        messages.clear();
        QTest::mouseClick(check, Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1) << c.name;
        EXPECT_EQ(messages.messages()[0].text, c.message) << c.name;
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical) << c.name;
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("失败的命令")) << c.name;
    }
}

// A window declares the box its handlers show their failures in: the toolbar's commands, its
// buttons, its activation and its lost-focus reactions all show it; a handler with a box of its
// own keeps that one. Without a declaration the box is the program's.
TEST_F(CommandTrap, TheWindowsDeclaredErrorBoxShowsTheFailuresOfEveryHandler)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    struct Declared {
        const char *name;
        shell::ErrorBox box;
        qe::ui::Icon icon;
        QString title;
    };
    const Declared declarations[] = {
        {"no declaration", {}, qe::ui::Icon::Information, qe::ui::appTitle()},
        {"the caption", shell::ErrorBox::critical(), qe::ui::Icon::Critical,
         QStringLiteral("失败的命令")},
        {"a title", shell::ErrorBox::critical(QStringLiteral("错误提示")), qe::ui::Icon::Critical,
         QStringLiteral("错误提示")},
    };
    for (const Declared &d : declarations) {
        registry.add(QStringLiteral("FailingCommands"),
                     [box = d.box] { return new FailingCommands(box); });
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        auto *window = dynamic_cast<FailingCommands *>(openWindow(QStringLiteral("FailingCommands")));
        ASSERT_NE(window, nullptr) << d.name;
        auto *area = main->findChild<QMdiArea *>();
        QMdiSubWindow *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(holder, nullptr) << d.name;
        auto *looked = window->findChild<QLineEdit *>(QStringLiteral("txtLookedUp"));
        auto *next = window->findChild<QLineEdit *>(QStringLiteral("txtNext"));
        const struct {
            const char *name;
            std::function<void()> act;
            qe::ui::Icon icon;
            QString title;
        } ways[] = {
            {"the toolbar", [&] { QTest::mouseClick(&window->query(), Qt::LeftButton); }, d.icon,
             d.title},
            {"a button",
             [&] {
                 QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdRun")),
                                   Qt::LeftButton);
             },
             d.icon, d.title},
            {"a button with its own box",
             [&] {
                 QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdCheck")),
                                   Qt::LeftButton);
             },
             qe::ui::Icon::Critical, QStringLiteral("失败的命令")},
            {"the activation",
             [&] {
                 window->activated = window->fault;
                 area->setActiveSubWindow(nullptr);
                 area->setActiveSubWindow(holder);
                 window->activated = nullptr;
             },
             d.icon, d.title},
            {"leaving a box",
             [&] {
                 looked->setFocus(Qt::TabFocusReason);
                 next->setFocus(Qt::TabFocusReason);
             },
             d.icon, d.title},
        };
        for (const auto &way : ways) {
            window->fault = [] {
                throw qe::db::DbError(qe::db::DbError::NotConnected,
                                      QStringLiteral("没有连接到数据库。"));
            };
            messages.clear();
            way.act();
            ASSERT_EQ(messages.messages().size(), 1) << d.name << ", " << way.name;
            EXPECT_EQ(messages.messages()[0].text, QStringLiteral("没有连接到数据库。"))
                << d.name << ", " << way.name;
            EXPECT_EQ(messages.messages()[0].icon, way.icon) << d.name << ", " << way.name;
            EXPECT_EQ(messages.messages()[0].title, way.title) << d.name << ", " << way.name;
        }
        window->fault = nullptr;
        main->mnuCloseAll_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The main window's own commands run in the same trap: a database failure inside one is its
// message, not an exception leaving the menu's slot.
TEST_F(CommandTrap, TheMainWindowsCommandsRunInTheTrapToo)
{
    QAction *about = main->findChild<QAction *>(QStringLiteral("mnuHelpAbout"));
    ASSERT_NE(about, nullptr);
    // The about window cannot be made: its command's failure is the trap's message.
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    registry.add(QStringLiteral("frmAbout"), []() -> QWidget * {
        throw qe::db::DbError(qe::db::DbError::NotConnected, QStringLiteral("没有连接到数据库。"));
    });
    about->trigger();
    program::registerClassesAndWindows(registry);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有连接到数据库。")});
}

class OpeningWithArguments : public WindowProtocol {
protected:
    void SetUp() override
    {
        WindowProtocol::SetUp();
        shell::WindowRegistry::instance().add(QStringLiteral("GivenWindow"),
                                              [] { return new GivenWindow; });
    }
    void TearDown() override
    {
        shell::WindowRegistry::instance().remove(QStringLiteral("GivenWindow"));
        WindowProtocol::TearDown();
    }
};

// A window opened by another has what it was opened with before it loads, and stands in
// front; opened again while open, it takes the new arguments without loading again.
TEST_F(OpeningWithArguments, TheCallersArgumentsAreThereBeforeTheLoadAndTheWindowIsInFront)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    QPointer<GivenWindow> window = registry.open<GivenWindow>(
        QStringLiteral("GivenWindow"), [](GivenWindow &w) { w.given = QStringLiteral("2"); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->loadedWith, QStringLiteral("2"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(registry.openWindow(QStringLiteral("GivenWindow")), window.data());

    GivenWindow *again = registry.open<GivenWindow>(
        QStringLiteral("GivenWindow"), [](GivenWindow &w) { w.given = QStringLiteral("1"); });
    EXPECT_EQ(again, window.data());
    EXPECT_EQ(window->given, QStringLiteral("1"));
    EXPECT_EQ(window->loads, 1);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// A window of the declaration given, for the run-right check of the frame alone.
class DeclaredWindow : public frame::FunctionWindow {
public:
    explicit DeclaredWindow(frame::WindowDeclaration declaration)
        : FunctionWindow(std::move(declaration))
    {
    }
};

// A window the function catalogue does not name checks the code its usage log carries, and
// without one is refused in the wording of its kind, unless it opens for every user.
TEST_F(WindowProtocol, AWindowTheCatalogueDoesNotNameIsRefusedUnlessItOpensForEveryUser)
{
    addUser(QStringLiteral("U2"), QStringLiteral("li"), QStringLiteral("secret"));
    grant(QStringLiteral("U2"), {QStringLiteral("Xap901")});
    logIn(QStringLiteral("U2"), QStringLiteral("李四"));
    const struct {
        const char *how;
        frame::WindowDeclaration declaration;
        const char *refusal; // nullptr: the window opens
    } cases[] = {
        {"no code", {.formName = u"NotCatalogued"_qs}, "对不起，您没有查看本表单的权限！"},
        {"a report without a code",
         {.formName = u"NotCatalogued"_qs, .runRightKind = shell::ReportKind},
         "对不起，您没有查看本报表的权限！"},
        {"its log's code granted", {.formName = u"NotCatalogued"_qs, .logCode = u"Xap901"_qs},
         nullptr},
        {"its log's code not granted",
         {.formName = u"NotCatalogued"_qs, .logCode = u"Xap902"_qs},
         "对不起，您没有查看本表单的权限！"},
        {"for every user", {.formName = u"NotCatalogued"_qs, .opensForEveryUser = true}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        messages.clear();
        DeclaredWindow window(c.declaration);
        EXPECT_EQ(window.open(), c.refusal == nullptr);
        EXPECT_EQ(messages.texts(),
                  c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{});
    }
}

// A window the user may not run is refused before anything is given to it or shown.
TEST_F(OpeningWithArguments, ARefusedWindowIsNeitherConfiguredNorShown)
{
    addUser(QStringLiteral("U2"), QStringLiteral("li"), QStringLiteral("secret"));
    logIn(QStringLiteral("U2"), QStringLiteral("李四"));
    bool configured = false;
    bool shown = false;
    QWidget *window = shell::WindowRegistry::instance().open(
        QStringLiteral("frmSDepartment"), [&configured](QWidget &) { configured = true; },
        [&shown](QWidget &) { shown = true; });
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(configured);
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages.texts().size(), 1);
}

// A window opened from another's button has that window as its opener before it loads, whichever
// window of the class is the open one; opened by name alone, it reads the open window of the
// class instead.
TEST_F(OpeningWithArguments, AWindowOpenedFromAnotherReadsThatWindowAtItsLoad)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    registry.add(QStringLiteral("OpenerWindow"), [] { return new OpenerWindow; });
    QPointer<OpenerWindow> open = registry.open<OpenerWindow>(QStringLiteral("OpenerWindow"), {});
    ASSERT_NE(open, nullptr);
    OpenerWindow another;
    QPointer<GivenWindow> fromButton =
        dynamic_cast<GivenWindow *>(another.openWindowFromHere(QStringLiteral("GivenWindow")));
    ASSERT_NE(fromButton, nullptr);
    EXPECT_EQ(fromButton->openerAtLoad, &another);
    EXPECT_EQ(fromButton->opener(), &another);
    EXPECT_TRUE(fromButton->isVisible());
    fromButton->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fromButton.isNull());

    GivenWindow *byName = registry.open<GivenWindow>(QStringLiteral("GivenWindow"), {});
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->opener(), nullptr);
    EXPECT_EQ(byName->openerAtLoad, open.data());
    byName->close();
    open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registry.remove(QStringLiteral("OpenerWindow"));
}

// What the opener gives a window runs in the handlers' trap: when it fails, its message is shown
// once and the window is neither loaded nor shown, nor kept as the open instance.
TEST_F(OpeningWithArguments, AFailingGivenStepLeavesNoWindowBehind)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    bool shown = false;
    GivenWindow *window = registry.open<GivenWindow>(
        QStringLiteral("GivenWindow"),
        [](GivenWindow &) { throw qe::ui::StepFailed("没有这张单据"); },
        [&shown](GivenWindow &) { shown = true; });
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有这张单据")});
    EXPECT_EQ(registry.openWindow(QStringLiteral("GivenWindow")), nullptr);
}

// The main window carries no report menu: the print windows of the modules stay registered
// and open from their modules' windows, modeless, each under its report code's right.
TEST_F(MainWindowClosing, ThePrintWindowsOpenWithoutAReportMenu)
{
    const struct {
        const char *window, *right;
    } entries[] = {
        {"FrmQueryWItem", "Wrp019"},
        {"FrmQueryStock1", "Wrp005"},
        {"FrmQueryStock2", "Wrp006"},
        {"FrmQueryStock3", "Wrp007"},
        {"FrmQueryQitem1", "Qrp001"},
        {"FrmQueryQitem2", "Qrp002"},
        {"FrmQueryQitem3", "Qrp003"},
        {"FrmQueryQitem4", "Qrp004"},
        {"FrmQueryQCustAdvice", "Qrp005"},
        {"FrmQueryMScrap", "Mrp004"},
        {"FrmQueryMRepair", "Mrp005"},
        {"FrmQueryMReqBuy", "Mrp006"},
        {"FrmQueryFCustPreMoney", "Frp001"},
        {"FrmQueryFShouldReceive1", "Frp003"},
        {"FrmQueryFShouldReceive2", "Frp004"},
        {"FrmQueryFItemCost", "Frp007"},
        {"FrmQueryFWareCost", "Frp008"},
        {"FrmQueryEBom1", "Erp001"},
        {"FrmQueryEBom2", "Erp002"},
        {"FrmQueryBCustom1", "Brp001"},
        {"FrmQueryBCustom2", "Brp002"},
        {"FrmQueryBSample1", "Brp003"},
        {"FrmQueryBSample2", "Brp004"},
        {"FrmQueryBCstudy1", "Brp014"},
        {"FrmQueryBCstudy2", "Brp015"},
        {"FrmQueryCProvider", "Crp001"},
        {"FrmQueryCPrice", "Crp002"},
        {"FrmQueryCItemPrice", "Crp003"},
        {"FrmQueryCProPrice", "Crp004"},
        {"FrmQueryCScore", "Crp008"},
    };
    EXPECT_EQ(main->findChild<QMenu *>(QStringLiteral("mnuReport")), nullptr);
    for (QAction *action : main->findChildren<QAction *>())
        EXPECT_FALSE(action->objectName().startsWith(QStringLiteral("mnuRpt")))
            << qPrintable(action->objectName());
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    for (const auto &e : entries) {
        const QString window = QString::fromLatin1(e.window);
        ASSERT_TRUE(registry.has(window)) << e.window;
        qe::test::execute(QStringLiteral("delete from T_SRight where F_UserID = 'admin' and "
                                         "F_ModuleID = '%1'")
                              .arg(QString::fromLatin1(e.right)));
        grant(QStringLiteral("admin"), {QString::fromLatin1(e.right)});
        messages.clear();
        registry.open(window, {});
        EXPECT_TRUE(messages.texts().isEmpty()) << e.window << ": " << qPrintable(messages.texts().join(u'|'));
        QWidget *opened = registry.openWindow(window);
        ASSERT_NE(opened, nullptr) << e.window;
        EXPECT_TRUE(opened->isVisible()) << e.window;
        unloadWindowAndWait(*opened);
    }
}

// 文件>退出 closes every window the program opened, in the work area or on its own (a print
// window opened from a document's print panel), so nothing keeps the program running.
TEST_F(MainWindowClosing, ExitClosesEveryWindowTheProgramOpenedWhateverItsParent)
{
    main->show();
    QPointer<QWidget> inside = openWindow(QStringLiteral("frmBOrder"));
    ASSERT_NE(inside, nullptr);
    QPointer<QWidget> onItsOwn = shell::WindowRegistry::instance().open(
        QStringLiteral("FrmQueryBOrder1"), [](QWidget &) {});
    ASSERT_NE(onItsOwn, nullptr);
    ASSERT_TRUE(onItsOwn->isWindow());
    QPointer<QWidget> hidden = shell::WindowRegistry::instance().open(
        QStringLiteral("FrmQueryWPurOut"), [](QWidget &) {}, [](QWidget &) {});
    ASSERT_NE(hidden, nullptr);
    main->findChild<QAction *>(QStringLiteral("mnuFileExit"))->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(inside.isNull());
    EXPECT_TRUE(onItsOwn.isNull());
    EXPECT_TRUE(hidden.isNull());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_SLog where F_EndTime is null")).toInt(),
              0);
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

} // namespace
