/*
 * Exercises the currency window, whose one grid serves two views: the currencies themselves and
 * their rates against the base currency. The fixture prepares rights, a log-in and a temporary
 * reports folder for saved layouts; tests then seed the table and reopen the window so that the
 * grid loads the rows. Edits go through cell typing, check state changes and toolbar commands, and
 * are compared with the grid, the messages and the stored table. Several tests run a list of
 * cases, and whether a case restores the tables first depends on whether the cases before it
 * changed them.
 */
#include "app/shell/Session.h"
#include "app/system/frmSCurrency.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using frame::WindowMode;
using sysapp::frmSCurrency;
using toolbar::Command;

namespace {

// Gives each currency as identifier, name, rate and base flag, so CNY:人民币:7:1 is the base stored
// with rate 7. Ordering by identifier keeps the text stable, and an empty table gives an empty
// string.
QString currencies()
{
    return qe::test::scalar(
               QStringLiteral("select group_concat(F_CurrencyID, ':', F_CurrencyName, ':', "
                              "F_CurrencyExchangeRate, ':', F_CurrencyWhetherNational "
                              "order by F_CurrencyID separator ' ') from T_SCurrency"))
        .toString();
}

// Joins a column's cells from row 1 down, leaving out header row 0. The texts are not sorted, so
// comparisons also check the order of the rows.
QString column(const qe::widgets::Grid &grid, int col)
{
    QStringList texts;
    for (int row = 1; row <= grid.maxRows(); ++row)
        texts << grid.text(row, col);
    return texts.join(QLatin1Char(' '));
}

class CurrencyWindow : public qe::test::WindowTest<frmSCurrency> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        arrange();
    }
    // Kept apart from SetUp() so that tests with many cases can return to empty tables and fresh
    // rights between them. Dropping the right rows also takes back any code a test granted itself.
    void arrange()
    {
        qe::test::clearTables({"T_SCurrency", "T_SModule", "T_SRight", "T_SLog"});
        qe::test::execute(
            QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('Sap004', '货币汇率', 'frmSCurrency')"));
        grant("Sap004");
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
        // Saved layouts are looked up below this folder, so a layout saved by a test is found by
        // the windows it opens later.
        shell::Session::current().reportsPath = reports.path();
    }
    // Adds one row with all four rights for U1 under the given module code, next to the rows
    // already there.
    void grant(const char *code)
    {
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                                         "('U1', '%1', 1, 1, 1, 1)")
                              .arg(QLatin1StringView(code)));
    }
    // Renminbi is the base currency, stored with a rate other than 1.
    void seed()
    {
        qe::test::execute(
            QStringLiteral("insert into T_SCurrency values ('CNY', '人民币', '¥', 7, 1), "
                           "('EUR', '欧元', '€', 7.8, 0), ('USD', '美元', '$', 7.1, 0)"));
    }
    // A window reads the table when it opens, so rows seeded beforehand appear after this call. An
    // open window is closed first.
    frmSCurrency &reopen()
    {
        if (window)
            close();
        return open();
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
    // Ticks or clears a flag cell as the user's click on the box does.
    void tick(int row, bool on)
    {
        // setActiveCell() counts from 1 and the model index from 0, so the flag in column 4 is
        // model column 3. The check state role is the one a view writes when a box is clicked.
        grid().setActiveCell(row, 4);
        auto &cells = grid().cells();
        cells.setData(cells.index(row - 1, 3), on ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
    }

    // Belongs to the fixture object, so the folder and any layout in it last for one test and are
    // then removed.
    QTemporaryDir reports;
};

TEST_F(CurrencyWindow, ASavedLayoutIsAppliedAndAMissingOrCorruptOneLeavesTheDesign)
{
    const QString path = qe::widgets::Grid::layoutPath(
        reports.path(), QStringLiteral("frmSCurrency"), QStringLiteral("gridSCurrency"));
    QDir().mkpath(QFileInfo(path).path());
    // This first window still has the designed layout; the three changes below are made in it and
    // then saved as the layout to be found later.
    reopen();
    grid().setText(0, 2, QStringLiteral("币种"));
    grid().setBold(0, 2, true);
    grid().setColHidden(3, true);
    ASSERT_TRUE(grid().SaveToFile(path));
    seed();

    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char *header;
        bool bold;
        bool symbolHidden;
    };
    // The order matters, as each case works on the file left by the one before: first intact, then
    // overwritten with broken JSON, then removed.
    const std::vector<Case> cases = {
        {"saved layout", [] {}, "币种", true, true},
        {"corrupt file",
         [&] {
             // The file object closes at the end of this function, so the broken text is on disk
             // before the window reopens.
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("{\"columns\": [");
         },
         "货币名称", false, false},
        {"missing file", [&] { QFile::remove(path); }, "货币名称", false, false},
    };
    for (const Case &c : cases) {
        c.arrange();
        reopen();
        EXPECT_EQ(grid().text(0, 2), QString::fromUtf8(c.header)) << c.what;
        // The bold setting is optional; a cell without one counts as not bold.
        EXPECT_EQ(grid().cells().cell(0, 2).looks.bold.value_or(false), c.bold) << c.what;
        EXPECT_EQ(grid().column(3).hidden, c.symbolHidden) << c.what;
        EXPECT_TRUE(grid().column(7).hidden) << c.what << ": opens in the currency view";
        // The rows must load whatever became of the layout file.
        EXPECT_EQ(column(grid(), 1), QStringLiteral("CNY EUR USD")) << c.what;
        EXPECT_TRUE(messages.texts().isEmpty()) << c.what;
    }
}

TEST_F(CurrencyWindow, TheHeaderEditorOpensOnlyOnTheHeaderOfAnEmptyGridWithAap079)
{
    QString opened;
    const auto doubleClickHeader = [&] {
        opened.clear();
        // A modal editor would block the emit below until it is closed. The timer is therefore
        // started first and fires inside the editor's own event loop, where it notes the name and
        // closes it. If no editor opens, there is no modal widget to find and the noted name stays
        // empty.
        QTimer::singleShot(0, [&] {
            if (QWidget *editor = QApplication::activeModalWidget()) {
                opened = editor->objectName();
                editor->close();
            }
        });
        Q_EMIT grid().horizontalHeader()->sectionDoubleClicked(1);
    };
    reopen();
    doubleClickHeader();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    EXPECT_TRUE(opened.isEmpty());

    messages.clear();
    // The window is not reopened after this, so the right must be looked up at the double-click
    // and not at opening.
    grant("Aap079");
    doubleClickHeader();
    EXPECT_EQ(opened, QStringLiteral("frmAEditGrid"));

    seed();
    reopen();
    doubleClickHeader();
    // A double-click on a body cell must not open the editor either.
    Q_EMIT grid().cellDoubleClicked(1, 1);
    EXPECT_TRUE(opened.isEmpty()) << "a grid with rows keeps its headers";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CurrencyWindow, TheRateViewShowsRatesAgainstTheBaseAndChecksThemBeforeSaving)
{
    seed();
    reopen();
    // The rate view swaps columns of the same grid: identifier column 1 is hidden and rate column
    // 7 appears, with the currency's name in column 5 and the base's name in column 6.
    QTest::mouseClick(&window->opt2(), Qt::LeftButton);
    auto &g = grid();
    EXPECT_TRUE(g.column(1).hidden);
    EXPECT_FALSE(g.column(7).hidden);
    EXPECT_EQ(column(g, 5), QStringLiteral("人民币 欧元 美元"));
    EXPECT_EQ(column(g, 6), QStringLiteral("人民币 人民币 人民币"));
    EXPECT_EQ(column(g, 7), QStringLiteral("1 7.8 7.1")) << "the base shows 1 whatever is stored";
    // Rates can be modified, but currencies cannot be added or deleted from this view.
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("M"));

    click(Command::Update);
    // The other view's option is switched off during an edit, so the view cannot change under
    // unsaved entries.
    EXPECT_FALSE(window->opt1().isEnabled());
    g.setActiveCell(2, 7);
    // The signal carries column 7 and then row 2, whereas setActiveCell() above takes the row
    // first.
    Q_EMIT g.cellClicked(7, 2); // remembers 7.8
    struct Case {
        const char *typed;
        const char *message;
        const char *cellAfter;
    };
    // A text that is no number empties the cell. Zero and negative rates put back the remembered
    // value, which is the 7.8 of the clicked row 2 and not the 7.1 that row 3 held.
    const Case cases[] = {
        {"abc", "输入的类型不正确", ""},
        {"0", "输入的汇率不能小于零 或 等于0", "7.8"},
        {"-2", "输入的汇率不能小于零 或 等于0", "7.8"},
    };
    for (const Case &c : cases) {
        messages.clear();
        g.setActiveCell(3, 5); // Enter left the cursor on the rate cell; the user clicks it again
        qe::test::typeIntoCell(g, 3, 7, QString::fromUtf8(c.typed));
        click(Command::Save);
        // One message covers both the typing and the Save after it: a second complaint from either
        // would fail here.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(g.text(3, 7), QString::fromUtf8(c.cellAfter)) << c.typed;
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.typed;
        // No part of a refused save reaches the table; even the base keeps its stored 7.
        EXPECT_EQ(currencies(), QStringLiteral("CNY:人民币:7:1 EUR:欧元:7.8:0 USD:美元:7.1:0"))
            << c.typed;
    }

    messages.clear();
    qe::test::typeIntoCell(g, 1, 7, QStringLiteral("5"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral("1")) << "the base's rate turns back to 1";
    qe::test::typeIntoCell(g, 3, 7, QStringLiteral("7.2"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    // Saving writes the shown 1 over the base's stored 7, along with the new 7.2, and leaves the
    // euro as it was.
    EXPECT_EQ(currencies(), QStringLiteral("CNY:人民币:1:1 EUR:欧元:7.8:0 USD:美元:7.2:0"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("M"));
}

// The navigator's 汇率 opens the window on its rate view.
TEST_F(CurrencyWindow, TheNavigatorsExchangeRateEntryChoosesTheRateView)
{
    seed();
    reopen();
    // The window is asked for the interface at run time, as its use here does not depend on the
    // window's own type; data() supplies the plain pointer the cast needs.
    auto *rates = dynamic_cast<navigator::ExchangeRateEditing *>(window.data());
    ASSERT_NE(rates, nullptr);
    rates->chooseExchangeRates();
    EXPECT_TRUE(window->opt2().isChecked());
    EXPECT_FALSE(grid().column(7).hidden);
}

TEST_F(CurrencyWindow, WithoutABaseCurrencyTheRateViewIsRefused)
{
    // The only row has its base flag at 0, so there is no currency to express rates against.
    qe::test::execute(
        QStringLiteral("insert into T_SCurrency values ('USD', '美元', '$', 7.1, 0)"));
    reopen();
    QTest::mouseClick(&window->opt2(), Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("没有本位币，请设置本位币才可以设置汇率")});
    // The refusal also moves the option back, so the checked button and the visible columns still
    // agree.
    EXPECT_TRUE(window->opt1().isChecked());
    EXPECT_TRUE(grid().column(7).hidden);
    EXPECT_FALSE(grid().column(1).hidden);
}

TEST_F(CurrencyWindow, AnEmptyTableOffersOnlyAddAndTheFirstCurrencyMayBeTheBase)
{
    reopen();
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("A"));
    // With no currency there is nothing to rate, so the second view cannot be chosen.
    EXPECT_FALSE(window->opt2().isEnabled());
    // A cancelled add that leaves the grid empty offers only Add again, the rate view off.
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("A"));
    EXPECT_FALSE(window->opt2().isEnabled());
    click(Command::Add);
    EXPECT_EQ(grid().maxRows(), 1);
    // The blanks must be gone in the stored identifier.
    grid().setText(1, 1, QStringLiteral(" CNY "));
    grid().setText(1, 2, QStringLiteral("人民币"));
    grid().setText(1, 3, QStringLiteral("¥"));
    // No base exists yet, so the flag is accepted. No rate is typed, and the base is stored with
    // rate 1.
    tick(1, true);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(currencies(), QStringLiteral("CNY:人民币:1:1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_TRUE(window->opt2().isEnabled());
}

// Cancel ends an add or a modification with the rows as the table holds them, also what
// another workstation stored meanwhile.
TEST_F(CurrencyWindow, CancelShowsTheStoredCurrenciesAgain)
{
    struct Case {
        const char *what;
        bool rates;
        Command edit;
        // The name stands in column 2 in the currency view and in column 5 in the rate view.
        int nameCol;
    };
    const std::vector<Case> cases = {
        {"an add", false, Command::Add, 2},
        {"a modification of the currencies", false, Command::Update, 2},
        {"a modification of the rates", true, Command::Update, 5},
    };
    for (const Case &c : cases) {
        // Each case changes the table behind the window's back, so the next one needs the seeded
        // rows again.
        arrange();
        seed();
        reopen();
        if (c.rates)
            window->opt2().click();
        click(c.edit);
        // Row 2 is the euro, the same currency that the update below renames, so the cell could
        // show the typed, the old or the new name.
        grid().setText(2, c.nameCol, QStringLiteral("typed"));
        // Written straight to the table while the edit is open. After Cancel the new name can come
        // from a fresh read alone, not from a copy kept when the edit began.
        qe::test::execute(QStringLiteral(
            "update T_SCurrency set F_CurrencyName = '欧洲元' where F_CurrencyID = 'EUR'"));
        qe::test::execute(
            QStringLiteral("insert into T_SCurrency values ('ZAR', '兰特', 'R', 9.1, 0)"));
        click(Command::Null);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.what;
        EXPECT_EQ(column(grid(), c.nameCol), QStringLiteral("人民币 欧洲元 美元 兰特")) << c.what;
        // The added currency brings its rate of 9.1, and the base again shows 1 in place of its
        // stored 7.
        EXPECT_EQ(column(grid(), 7), QStringLiteral("1 7.8 7.1 9.1")) << c.what;
    }
}

// While adding or modifying only the shown view's option stays on; a click on it keeps the
// entries, the mode and Save and Cancel.
TEST_F(CurrencyWindow, AClickOnTheShownViewWhileEditingKeepsTheEntries)
{
    const struct {
        const char *what;
        bool rates;
        Command edit;
        int typedCol;
    } cases[] = {
        {"an add", false, Command::Add, 2},
        {"a modification of the currencies", false, Command::Update, 2},
        {"a modification of the rates", true, Command::Update, 7},
    };
    // Seeding once is enough, because each case ends with Cancel and stores nothing.
    seed();
    for (const auto &c : cases) {
        reopen();
        if (c.rates)
            window->opt2().click();
        click(c.edit);
        // While adding, the last row is the new row 4; while modifying, it is the dollar in row 3.
        const int row = grid().maxRows();
        grid().setText(row, c.typedCol, QStringLiteral("9.9"));
        const WindowMode mode = window->windowMode();
        QRadioButton &shown = c.rates ? window->opt2() : window->opt1();
        ASSERT_TRUE(shown.isEnabled()) << c.what;
        // The button is already checked, so this click changes no option; it must not reload the
        // grid and lose the entry either.
        QTest::mouseClick(&shown, Qt::LeftButton);
        EXPECT_EQ(window->windowMode(), mode) << c.what;
        EXPECT_EQ(grid().text(row, c.typedCol), QStringLiteral("9.9")) << c.what;
        EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("SC")) << c.what;
        click(Command::Null);
    }
}

TEST_F(CurrencyWindow, CurrencyMessages)
{
    // A null stored text means that the table must still hold the seeded rows; the messages are
    // compared in full, so an empty list demands silence.
    struct Case {
        const char *what;
        std::function<void()> act;
        QStringList messages;
        const char *stored;
    };
    const QString seeded = QStringLiteral("CNY:人民币:7:1 EUR:欧元:7.8:0 USD:美元:7.1:0");
    const std::vector<Case> cases = {
        {"flagging a new row while a base exists",
         [this] {
             // Three currencies are seeded, so the added row is row 4 in this and the following
             // cases.
             click(Command::Add);
             tick(4, true);
             EXPECT_EQ(grid().text(4, 4), QStringLiteral("0"));
         },
         {QStringLiteral("已经存在本位币，不能设置本条记录为本位币")},
         nullptr},
        {"a second base while modifying",
         [this] {
             click(Command::Update);
             // This entry is a probe: the refused second base reloads the grid, and the typed name
             // gives way to the stored one while the window stays in modification.
             grid().setText(2, 2, QStringLiteral("欧洲元"));
             tick(3, true);
             EXPECT_EQ(grid().text(2, 2), QStringLiteral("欧元")) << "reloaded";
             EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
         },
         {QStringLiteral("本位币是唯一的，不能重复！")},
         nullptr},
        {"moving the base clears the old flag first",
         [this] {
             // The old flag has to go before the new one is set, since two bases at once are
             // refused. Renminbi ends with flag 0 and the dollar with 1, while both keep their
             // rates of 7 and 7.1.
             click(Command::Update);
             tick(1, false);
             tick(3, true);
             click(Command::Save);
         },
         {},
         "CNY:人民币:7:0 EUR:欧元:7.8:0 USD:美元:7.1:1"},
        {"a name another row has",
         [this] {
             click(Command::Add);
             // The blanks do not make the name a new one: it is compared trimmed, found in the
             // dollar's row, and the cell is emptied.
             qe::test::typeIntoCell(grid(), 4, 2, QStringLiteral(" 美元 "));
             EXPECT_EQ(grid().text(4, 2), QString());
         },
         {QStringLiteral("此货币名称 已经存在，不能重复！")},
         nullptr},
        {"saving a new row without its symbol",
         [this] {
             click(Command::Add);
             // Identifier and name are filled while symbol column 3 stays empty, which is enough
             // to refuse the save and keep the window adding.
             grid().setText(4, 1, QStringLiteral("JPY"));
             grid().setText(4, 2, QStringLiteral("日元"));
             click(Command::Save);
             EXPECT_EQ(window->windowMode(), WindowMode::Adding);
         },
         {QStringLiteral("不能保存空记录，请填写完整")},
         nullptr},
        // Only an empty identifier is none: one of blanks alone is a filled cell, and the
        // currency is stored under it trimmed.
        {"an identifier of blanks is a filled cell",
         [this] {
             click(Command::Add);
             grid().setText(4, 1, QStringLiteral("   "));
             grid().setText(4, 2, QStringLiteral("日元"));
             grid().setText(4, 3, QStringLiteral("¥"));
             click(Command::Save);
             EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
         },
         {},
         ":日元:1:0 CNY:人民币:7:1 EUR:欧元:7.8:0 USD:美元:7.1:0"},
        {"a second Add before typing",
         [this] {
             click(Command::Add);
             // Called directly because the toolbar offers just Save and Cancel while adding. The
             // unfinished row blocks another, so the grid stays at four rows.
             window->AddClick();
             EXPECT_EQ(grid().maxRows(), 4);
         },
         {QStringLiteral("不能为空，请填写完整才可以输入下一行记录")},
         nullptr},
        {"an identifier that exists",
         [this] {
             click(Command::Add);
             grid().setText(4, 1, QStringLiteral("USD"));
             grid().setText(4, 2, QStringLiteral("美金"));
             grid().setText(4, 3, QStringLiteral("US$"));
             // The cursor is placed on the identifier, the cell that the save then empties. This
             // refusal shows no message; the emptied cell and the unchanged mode are its signs.
             grid().setActiveCell(4, 1);
             click(Command::Save);
             EXPECT_EQ(grid().text(4, 1), QString());
             EXPECT_EQ(window->windowMode(), WindowMode::Adding);
         },
         {},
         nullptr},
        {"delete",
         [this] { click(Command::Delete); },
         {QStringLiteral("货币为基础设置，不能删除")},
         nullptr},
    };
    for (const Case &c : cases) {
        // Some cases store changes, so tables and rights are rebuilt for each one before the
        // window reads them.
        arrange();
        seed();
        reopen();
        // Drops what the previous case and the reopening recorded, leaving the messages of this
        // case's action.
        messages.clear();
        c.act();
        EXPECT_EQ(messages.texts(), c.messages) << c.what;
        EXPECT_EQ(currencies(), c.stored ? QString::fromUtf8(c.stored) : seeded) << c.what;
    }
}

} // namespace
