#include "app/frame/CommandTable.h"
#include "app/frame/FieldBindings.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/HandlerTrap.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/ListChoice.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/SysRecords.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/ToolbarDriving.h"
#include "tests/support/Workstations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::ReadAs;
using frame::WindowMode;
using qe::widgets::Grid;

namespace {

TEST(Checks, ATextPassesOrFailsEachKind)
{
    const struct {
        Check check;
        const char *text;
        bool passes;
    } cases[] = {
        {Check::required(u"m"_s), "", false},
        {Check::required(u"m"_s), " ", true},
        {Check::numeric(u"m"_s), " 12.5 ", true},
        {Check::numeric(u"m"_s), "", false},
        {Check::numeric(u"m"_s), "12a", false},
        {Check::numeric(u"m"_s), "nan", false},
        {Check::numeric(u"m"_s), "inf", false},
        {Check::range(1, 10, u"m"_s), "10", true},
        {Check::range(1, 10, u"m"_s), "0", false},
        {Check::range(1, 10, u"m"_s), "abc", true},
        {Check::above(0, u"m"_s), "0", false},
        {Check::above(0, u"m"_s), "0.001", true},
        {Check::date(u"m"_s), "", true},
        {Check::date(u"m"_s), "2024-02-29", true},
        {Check::date(u"m"_s), "2023-02-29", false},
        {Check::maxLength(u"m"_s, 3), "abc", true},
        {Check::maxLength(u"m"_s, 3), "abcd", false},
        {Check::satisfies([](const QString &t) { return t != u"taken"; }, u"m"_s), "taken", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.check.passes(QString::fromUtf8(c.text)), c.passes)
            << int(c.check.kind()) << " '" << c.text << "'";
    EXPECT_FALSE(Check::maxLength(u"m"_s).passes(u"abcd"_s, 3)) << "the column's length";
}

// A quantity must be a finite number: "nan" would pass every comparison a later check makes.
TEST(NumericText, AWholeTextIsNumericWhenItIsAFiniteNumber)
{
    const struct {
        const char *text;
        bool numeric;
    } cases[] = {{"1.5", true},      {" 2 ", true},  {"1e3", true},       {"-0.25", true},
                 {"", false},        {" ", false},   {"1,000", false},    {"12a", false},
                 {"nan", false},     {"NaN", false}, {"inf", false},      {"-inf", false},
                 {"infinity", false}};
    for (const auto &c : cases)
        EXPECT_EQ(frame::isNumeric(QString::fromUtf8(c.text)), c.numeric) << "'" << c.text << "'";
}

// A number conversion reads the whole text as the workstation writes numbers, and converts
// no text that is no finite number.
TEST(NumericText, AConversionTakesTheThousandsSeparatorButNoInfiniteOrUndefinedNumber)
{
    const struct {
        const char *text;
        std::optional<double> value;
    } cases[] = {{" 1,000 ", 1000}, {"-2.5", -2.5}, {"1e3", 1000}, {"", std::nullopt},
                 {"12a", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
                 {"-inf", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(frame::convertedValue(QString::fromUtf8(c.text)), c.value) << "'" << c.text << "'";
}

// A text's leading number: blanks, tabs and line feeds count nowhere; a carriage return, a
// comma or any other character ends the number.
TEST(NumericText, ATextCountsTheNumberItBeginsWith)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {{"12.50", 12.5}, {"-3", -3},   {"1 000", 1000}, {"1\t2\n3", 123},
                 {"1\r2", 1},     {"1,234", 1}, {"2008-1-5", 2008}, {"1.5D2", 150},
                 {"&H1F", 31},    {"&O17", 15}, {"abc", 0},      {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(frame::numericValue(QString::fromUtf8(c.text)), c.value) << "'" << c.text << "'";
}

// A window with one grid whose columns are bound to the currency record, in a mode the test
// sets, shown and active so the focus goes where a person's would.
class BoundGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(600, 300);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&box);
        layout->addWidget(&grid);
        binding = new frame::GridBinding(
            grid,
            {column(u"CurrencyID"_s, u"ID"_s, 9)
                 .asKey()
                 .read(ReadAs::TypedWhenAdding)
                 .check(Check::lookUp(
                            [](const QString &key) -> std::optional<QVariantMap> {
                                if (key.compare(u"usd"_s, Qt::CaseInsensitive) != 0)
                                    return std::nullopt;
                                return QVariantMap{{u"CurrencyID"_s, u"USD"_s},
                                                   {u"CurrencySymbols"_s, u"$"_s}};
                            },
                            u"没有这种货币"_s)
                            .fills({u"CurrencySymbols"_s})),
             column(u"CurrencyName"_s, u"名称"_s, 15).check(Check::unique(u"重名"_s).with({3})),
             column(u"CurrencySymbols"_s, u"符号"_s, 10),
             column(u"CurrencyExchangeRate"_s, u"汇率"_s, 10)
                 .check(Check::numeric(u"汇率必须是数值型"_s))
                 .check(Check::above(0, u"汇率必须大于0"_s).resetTo(u"1"_s)),
             column(u"CurrencyWhetherNational"_s, u"本位币"_s, 6)
                 .type(qe::widgets::GridCellType::CheckBox),
             column(u"CurrencyName"_s, u"名称"_s, 15).shownOnly()},
            [this] { return mode; });
        grid.setMaxRows(3);
        binding->setEditing(true);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types into a cell and ends the entry with a key, as a person does.
    void type(int row, int col, const QString &text, Qt::Key end = Qt::Key_Return)
    {
        grid.setActiveCell(row, col);
        QWidget *editor = grid.indexWidget(grid.currentIndex());
        ASSERT_NE(editor, nullptr);
        static_cast<QLineEdit *>(editor)->insert(text);
        QTest::keyClick(editor, end);
    }
    std::pair<int, int> cursor() const { return {grid.activeRow(), grid.activeCol()}; }
    // What typing goes into now: the cursor's editor, which has the focus.
    QString typingGoesTo() const
    {
        QWidget *editor = grid.indexWidget(grid.currentIndex());
        return editor && editor->hasFocus() ? u"%1,%2"_s.arg(grid.activeRow()).arg(grid.activeCol())
                                            : u"nowhere"_s;
    }

    QWidget window;
    QLineEdit box;
    Grid grid;
    frame::GridBinding *binding = nullptr;
    WindowMode mode = WindowMode::Adding;
    qe::test::MessageRecorder messages;
};

TEST_F(BoundGrid, ARecordIsShownInARowAndReadBackAsTheColumnsSay)
{
    core::clsSCurrency shown;
    shown.CurrencyID = u"USD"_s;
    shown.CurrencyName = u"美元"_s;
    shown.CurrencyExchangeRate = 7.125;
    shown.CurrencyWhetherNational = 1;
    binding->showRow(1, shown);
    EXPECT_EQ(grid.text(1, 4), u"7.125"_s);
    EXPECT_EQ(grid.text(1, 5), u"1"_s);
    EXPECT_EQ(grid.text(1, 6), u"美元"_s);

    grid.setText(1, 1, u" EUR "_s);
    grid.setText(1, 2, u" 欧元 "_s);
    grid.setText(1, 6, u"不读回"_s);
    for (auto [m, id] :
         {std::pair{WindowMode::Adding, u" EUR "_s}, {WindowMode::Modifying, u"EUR"_s}}) {
        mode = m;
        core::clsSCurrency read;
        binding->readRow(1, read);
        EXPECT_EQ(read.CurrencyID, id) << "as typed while adding, trimmed while modifying";
        EXPECT_EQ(read.CurrencyName, u"欧元"_s) << "trimmed, and not from the shown-only column";
        EXPECT_EQ(read.CurrencyExchangeRate, 7.125);
        EXPECT_EQ(read.CurrencyWhetherNational, 1);
    }
}

TEST_F(BoundGrid, ARefusedCellKeepsTheCursorWhateverEndedTheEntry)
{
    const struct {
        const char *what;
        std::function<void()> enter;
    } cases[] = {
        {"Enter", [&] { type(2, 4, u"abc"_s); }},
        {"Tab", [&] { type(2, 4, u"abc"_s, Qt::Key_Tab); }},
        {"a click on another cell",
         [&] {
             grid.setActiveCell(2, 4);
             static_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()))->insert(u"abc"_s);
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                               grid.visualRect(grid.model()->index(0, 0)).center());
         }},
    };
    for (const auto &c : cases) {
        messages.clear();
        grid.setText(2, 4, QString());
        c.enter();
        EXPECT_EQ(messages.texts(), QStringList{u"汇率必须是数值型"_s}) << c.what;
        EXPECT_EQ(grid.text(2, 4), QString()) << c.what;
        EXPECT_EQ(cursor(), std::pair(2, 4)) << c.what;
        EXPECT_EQ(typingGoesTo(), u"2,4"_s) << c.what;
        QCoreApplication::processEvents(); // the event ends
    }
    messages.clear();
    QTest::keyClicks(grid.indexWidget(grid.currentIndex()), u"-2"_s);
    QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{u"汇率必须大于0"_s});
    EXPECT_EQ(grid.text(2, 4), u"1"_s) << "the check's own reset";
    QCoreApplication::processEvents();
    type(2, 4, u"6.5"_s);
    EXPECT_EQ(cursor(), std::pair(2, 5)) << "an accepted entry moves on";
}

TEST_F(BoundGrid, UniqueChecksCompareTheDeclaredColumnsWhileEditing)
{
    grid.setText(1, 2, u"元"_s);
    grid.setText(1, 3, u"A"_s);
    grid.setText(2, 3, u"B"_s);
    type(2, 2, u" 元 "_s);
    EXPECT_TRUE(messages.texts().isEmpty()) << "another symbol: no duplicate";
    grid.setText(2, 3, QString());
    type(2, 3, u"A"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"重名"_s}) << "the symbol made the pair equal";
    EXPECT_EQ(grid.text(2, 2), QString()) << "the name is emptied";
    EXPECT_EQ(cursor(), std::pair(2, 3)) << "the cursor stays where the entry was";

    messages.clear();
    mode = WindowMode::Viewing;
    grid.setText(2, 2, u"元"_s);
    binding->checkCell(2, 2, Check::OnChange);
    EXPECT_TRUE(messages.texts().isEmpty()) << "viewing compares nothing";
}

TEST_F(BoundGrid, ALookUpFillsItsCellsOrSaysItsMessage)
{
    type(1, 1, u"usd"_s);
    EXPECT_EQ(grid.text(1, 1) + grid.text(1, 3), u"USD$"_s) << "the key as found, and its cells";
    EXPECT_TRUE(messages.texts().isEmpty());
    QCoreApplication::processEvents();
    type(1, 1, u"XAU"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"没有这种货币"_s});
    EXPECT_EQ(grid.text(1, 1) + grid.text(1, 3), QString()) << "the key and the cells it fills";
    EXPECT_EQ(cursor(), std::pair(1, 1));
}

TEST_F(BoundGrid, ACellReturnedToAfterAPickerHasTheFocusAndItsEditor)
{
    box.setFocus();
    ASSERT_TRUE(box.hasFocus());
    frame::returnToCell(grid, 3, 2);
    EXPECT_EQ(cursor(), std::pair(3, 2));
    EXPECT_EQ(typingGoesTo(), u"3,2"_s);
    QTest::keyClicks(grid.indexWidget(grid.currentIndex()), u"GBP"_s);
    QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Return);
    EXPECT_EQ(grid.text(3, 2), u"GBP"_s);
}

// A window that sends the cursor back to a cell while the cell's editor cannot open yet (a
// click on the cell, already the cursor's, has its editor coming once the time for a
// double-click is over): the cursor stands there, Qt has nothing to say, and the editor opens
// once it can, taking the typing.
TEST_F(BoundGrid, ACellReturnedToWhileItsEditorCannotOpenYetGetsItOnceItCan)
{
    grid.setActiveCell(2, 2);
    grid.setFocus(); // the editor closes: the cell takes typing as a viewed cell does
    ASSERT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
    QCoreApplication::processEvents();
    QObject::connect(&grid, &Grid::cellClicked, &grid, [this](int col, int row) { frame::returnToCell(grid, row, col); });
    qe::test::QtWarnings warnings;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(1, 1)).center());
    EXPECT_EQ(warnings.lines().join(u'\n').toStdString(), "");
    EXPECT_EQ(cursor(), std::pair(2, 2));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(typingGoesTo(), u"2,2"_s);
}

// A cell returned to while another window is active (a box of the window's check over it)
// gets its editor, and the grid the window's focus, which it has when the window is active
// again. A move the window then answers by sending the cursor to a third cell, while that
// editor is still open, gives the third cell its editor once the other has closed, with no
// word from Qt.
TEST_F(BoundGrid, ACellReturnedToWhileAnotherCellsEditorIsOpenGetsItOnceThatOneHasClosed)
{
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    frame::returnToCell(grid, 2, 4);
    box.hide();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(grid.hasFocus());
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    bool sent = false;
    QObject::connect(&grid, &Grid::leaveCell, &grid, [&](int, int, int, int, bool &) {
        if (!std::exchange(sent, true))
            frame::returnToCell(grid, 1, 2);
    });
    qe::test::QtWarnings warnings;
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(warnings.lines().join(u'\n').toStdString(), "");
    EXPECT_EQ(cursor(), std::pair(1, 2));
    EXPECT_EQ(typingGoesTo(), u"1,2"_s);
}

TEST_F(BoundGrid, ViewingClosesAnOpenEditorAndTakesNoTyping)
{
    grid.setActiveCell(1, 3);
    QTest::keyClicks(grid.indexWidget(grid.currentIndex()), u"x"_s);
    binding->setEditing(false);
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
    QTest::keyClicks(&grid, u"yz"_s);
    EXPECT_EQ(grid.text(1, 3), QString());
}

// A cell takes what its design takes, whatever its table's column holds: a text too long for
// the column reaches the save whole (which refuses it with its message), never cut as typed or
// pasted. T_SUser's F_UserID holds 19 characters.
TEST(BoundTable, TextCellsTakeTheirDesignedLengthWhateverTheirTableColumnsHold)
{
    Grid grid;
    frame::GridBinding binding(grid,
                               {column(u"UserID"_s, u"编号"_s, 10),
                                column(u"User"_s, u"名称"_s, 10).length(20)},
                               [] { return WindowMode::Adding; });
    binding.limitToTable(u"T_SUser"_s, core::clsSUser::staticType());
    EXPECT_EQ(grid.column(1).format.maxLength, 60) << "the grid's own length over varchar(19)";
    EXPECT_EQ(grid.column(2).format.maxLength, 20) << "the declared length";
    grid.setMaxRows(1);
    const QModelIndex first = grid.model()->index(0, 0);
    EXPECT_TRUE(grid.model()->setData(first, QString(25, u'D'), Qt::EditRole));
    EXPECT_EQ(grid.text(1, 1), QString(25, u'D')) << "taken past the column's 19";
}

// A box keeps the whole text it is given unless its window declares a length for it; the
// table's width is what a length check of no length of its own refuses by.
TEST(BoundTable, ABoxTakesItsDeclaredLengthOrAnyTextAndItsCheckRefusesByTheColumn)
{
    QWidget form;
    auto *id = new QLineEdit(&form);
    id->setObjectName(u"txtUserID"_s);
    auto *name = new QLineEdit(&form);
    name->setObjectName(u"txtUser"_s);
    auto *full = new QLineEdit(&form);
    full->setObjectName(u"txtUserName"_s);
    qe::test::MessageRecorder messages;
    frame::FieldBindings fields(
        form,
        {frame::field(u"txtUserID"_s, u"UserID"_s)
             .check(Check::maxLength(u"用户ID最长不能超过19个字符"_s)),
         frame::field(u"txtUser"_s, u"User"_s).length(20),
         frame::field(u"txtUserName"_s, u"UserName"_s)},
        [] { return WindowMode::Adding; });
    fields.limitToTable(u"T_SUser"_s, &core::clsSUser::staticType());
    const QString pasted(120, u'X');
    for (QLineEdit *box : {id, name, full})
        box->setText(pasted);
    EXPECT_EQ(id->text(), pasted) << "varchar(19), no length of its own";
    EXPECT_EQ(name->text(), QString(20, u'X')) << "its declared length";
    EXPECT_EQ(full->text(), pasted) << "varchar(99), no length of its own";
    EXPECT_FALSE(fields.check(Check::OnSave));
    EXPECT_EQ(messages.texts(), QStringList{u"用户ID最长不能超过19个字符"_s});
    id->setText(QString(19, u'X'));
    messages.clear();
    EXPECT_TRUE(fields.check(Check::OnSave));
}

// A column with a length check of its own takes a longer text for its check to refuse; the
// check's length is then its table's width.
TEST(BoundTable, AColumnWithALengthCheckTakesALongerTextForItsCheckToRefuse)
{
    Grid grid;
    qe::test::MessageRecorder messages;
    frame::GridBinding binding(
        grid,
        {column(u"UserID"_s, u"编号"_s, 10).check(Check::maxLength(u"编号最长19个字符！"_s)),
         column(u"ModuleID"_s, u"权限"_s, 10)},
        [] { return WindowMode::Adding; });
    binding.limitToTable(u"T_SRight"_s, core::clsSRight::staticType());
    EXPECT_EQ(grid.column(1).format.maxLength, 60) << "the design's own length";
    EXPECT_EQ(grid.column(2).format.maxLength, 60) << "the design's own length";
    grid.setMaxRows(1);
    for (auto [length, refused] : {std::pair{19, false}, std::pair{20, true}}) {
        messages.clear();
        grid.setText(1, 1, QString(length, u'D'));
        EXPECT_EQ(binding.checkRow(1, Check::OnSave), !refused) << length;
        EXPECT_EQ(messages.texts(),
                  refused ? QStringList{u"编号最长19个字符！"_s} : QStringList{})
            << "the table's 19 characters";
    }
}

// A stored value other than "1" and "0" in a check box: unticked and read back as "0" by
// default, kept as it was until the box is clicked, or refused with the message of a value the
// box cannot take, in a form's box and in a grid's cell alike.
TEST(Ticks, AValueOtherThanOneOrZeroShowsAndReadsBackAsTheBoxDeclares)
{
    using frame::OtherTick;
    const struct {
        OtherTick how;
        const char *stored;
        bool ticked;
        const char *read; // nullptr: refused
    } cases[] = {
        {OtherTick::Unticked, "5", false, "0"}, {OtherTick::Unticked, "1", true, "1"},
        {OtherTick::Kept, "5", false, "5"},     {OtherTick::Kept, "0", false, "0"},
        {OtherTick::Refused, "5", false, nullptr}, {OtherTick::Refused, "1", true, "1"},
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        QCheckBox box;
        frame::declareShowing(box, frame::field(u"chk"_s, u"Flag"_s).whenOtherTick(c.how));
        Grid grid;
        frame::GridBinding binding(grid,
                                   {column(u"CurrencyWhetherNational"_s, u"本位币"_s, 6)
                                        .tick()
                                        .whenOtherTick(c.how)},
                                   [] { return WindowMode::Modifying; });
        grid.setMaxRows(1);
        core::clsSCurrency shown;
        shown.CurrencyWhetherNational = qint16(stored.toInt());
        if (!c.read) {
            EXPECT_THROW(frame::setFieldText(box, stored), qe::ui::StepFailed) << c.stored;
            EXPECT_THROW(binding.showRow(1, shown), qe::ui::StepFailed) << c.stored;
            continue;
        }
        frame::setFieldText(box, stored);
        binding.showRow(1, shown);
        EXPECT_EQ(box.isChecked(), c.ticked) << c.stored;
        EXPECT_EQ(frame::fieldText(box), QString::fromLatin1(c.read)) << c.stored;
        EXPECT_EQ(grid.model()->index(0, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked,
                  c.ticked)
            << c.stored;
        core::clsSCurrency read;
        binding.readRow(1, read);
        EXPECT_EQ(read.CurrencyWhetherNational, QString::fromLatin1(c.read).toInt()) << c.stored;
    }
    // A kept value gives way to the clerk's click.
    QCheckBox box;
    frame::declareShowing(box, frame::field(u"chk"_s, u"Flag"_s).whenOtherTick(OtherTick::Kept));
    frame::setFieldText(box, u"x"_s);
    box.click();
    EXPECT_EQ(frame::fieldText(box), u"1"_s);
    box.click();
    EXPECT_EQ(frame::fieldText(box), u"0"_s);
}

// A refused entry ends the change unless its check lets it go on: then the window's reaction
// still runs, on the text the check reset (the totals over an emptied quantity).
TEST_F(BoundGrid, ARefusalThatGoesOnStillReachesTheWindowsReaction)
{
    const struct {
        Check check;
        QString reaction;
    } cases[] = {
        {Check::numeric(u"只能输入数字"_s), u"refused"_s},
        {Check::numeric(u"只能输入数字"_s).goOn(), u"accepted ''"_s},
        {Check::numeric(u"只能输入数字"_s).goOn().resetTo(u"1"_s), u"accepted '1'"_s},
    };
    for (const auto &c : cases) {
        // The grid's columns bound anew, the quantity third.
        frame::GridBinding own(grid,
                               {column({}, u"一"_s, 5), column({}, u"二"_s, 5),
                                column({}, u"数量"_s, 5).check(c.check)},
                               [this] { return mode; });
        grid.setMaxRows(3);
        own.setEditing(true);
        QStringList reactions;
        QObject::connect(&own, &frame::GridBinding::changeAccepted, [&](int row, int col) {
            reactions.append(u"accepted '%1'"_s.arg(grid.text(row, col)));
        });
        QObject::connect(&own, &frame::GridBinding::changeRefused,
                         [&](int, int) { reactions.append(u"refused"_s); });
        messages.clear();
        type(2, 3, u"x"_s);
        EXPECT_EQ(messages.texts(), QStringList{u"只能输入数字"_s});
        EXPECT_EQ(reactions, QStringList{c.reaction});
        QCoreApplication::processEvents(); // the event ends
    }
}

// A whole line is checked in the declared order of its columns, then the rest in column order:
// the first empty one in that order is the one said.
TEST_F(BoundGrid, ALineIsCheckedInTheDeclaredOrderOfItsColumns)
{
    frame::GridBinding own(grid,
                           {column({}, u"批号"_s, 5).check(Check::required(u"批号"_s)),
                            column({}, u"储位"_s, 5).check(Check::required(u"储位"_s)),
                            column({}, u"数量"_s, 5).check(Check::required(u"数量"_s))},
                           [this] { return mode; });
    grid.setMaxRows(1);
    const struct {
        QList<int> order;
        QString said;
    } cases[] = {{{}, u"储位"_s}, {{3}, u"数量"_s}, {{3, 2}, u"数量"_s}};
    for (const auto &c : cases) {
        grid.setText(1, 1, u"B1"_s);
        grid.setText(1, 2, QString());
        grid.setText(1, 3, QString());
        own.setRowOrder(c.order);
        messages.clear();
        EXPECT_FALSE(own.checkRow(1, Check::OnSave));
        EXPECT_EQ(messages.texts(), QStringList{c.said}) << c.order.size();
    }
}

// The toolbar of a window pattern driven by its table; the user's rights row grants Add and
// Delete, not Modify.
TEST(PutText, AValueItsPropertyCannotHoldStopsTheStepWithItsMessageAndLeavesTheProperty)
{
    const struct {
        const char *property;
        QString text;
        QString held; // as a cell shows the property afterwards
        QString message;
    } cases[] = {
        {"PayMonth", u"2.5"_s, u"2"_s, {}},
        {"PayMonth", u"3.5"_s, u"4"_s, {}},
        {"PayMonth", u"-1"_s, u"-1"_s, {}},
        {"PayMonth", u"32767"_s, u"32767"_s, {}},
        {"PayMonth", u"40000"_s, u"7"_s, u"溢出"_s},
        {"PayMonth", u"-32769"_s, u"7"_s, u"溢出"_s},
        {"PayDay", u"40000"_s, u"40000"_s, {}},
        {"PayDay", u"2147483648"_s, u"7"_s, u"溢出"_s},
        {"Zip", u"12 ab"_s, u"12"_s, {}},
        {"CreditLimit", u"1234567.891"_s, u"1234567.891"_s, {}},
        {"EndDate", u"2024-03-05"_s, u"2024-03-05"_s, {}},
        {"EndDate", u" 2024/3/5 "_s, u"2024-03-05"_s, {}},
        {"EndDate", u"2024.3.5 08:30"_s, u"2024-03-05"_s, {}},
        {"EndDate", u""_s, u""_s, {}},
        {"EndDate", u"abc"_s, u"2001-01-01"_s, u"类型不匹配"_s},
        {"EndDate", u"2009-02-30"_s, u"2001-01-01"_s, u"类型不匹配"_s},
    };
    qe::test::MessageRecorder messages;
    for (const auto &c : cases) {
        core::clsCProvider supplier;
        supplier.PayMonth = 7;
        supplier.PayDay = 7;
        supplier.Zip = 7;
        supplier.EndDate = qe::OleDate::fromDate(QDate(2001, 1, 1));
        const QString property = QString::fromLatin1(c.property);
        bool stepWentOn = false;
        messages.clear();
        shell::runTrapped([&] {
            frame::putText(supplier, property, c.text);
            stepWentOn = true;
        });
        EXPECT_EQ(frame::valueText({}, qe::getProperty(supplier, property)), c.held)
            << c.property << " " << c.text.toStdString();
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.property << " " << c.text.toStdString();
        EXPECT_EQ(stepWentOn, c.message.isEmpty());
    }
}

// A grid date cell of blanks alone is no empty cell: read back into a date it is a text that
// is no date, refused where its column refuses one and the empty date where its column reads
// such a text as none; only an empty cell is no date without a word. A text cell bound to a
// date reads blanks trimmed, as before.
TEST(PutText, AGridDateCellOfBlanksIsNoDateUnlessItsColumnReadsNoDateEmpty)
{
    using qe::widgets::GridCellType;
    Grid grid;
    WindowMode mode = WindowMode::Adding;
    const frame::ColumnBinding dates =
        column(u"EndDate"_s, u"到期"_s, 9).dates(QDate(1990, 1, 1), QDate(2100, 12, 31));
    const struct {
        const char *column;
        frame::ColumnBinding binding;
        QString cell;
        QString read; // as a cell shows the property afterwards
        QString message;
    } cases[] = {
        {"date", dates, u"   "_s, u"2001-01-01"_s, u"类型不匹配"_s},
        {"date", dates, u""_s, u""_s, {}},
        {"date", dates, u" 2024-03-05 "_s, u"2024-03-05"_s, {}},
        {"date reading no date empty", dates.noDateReadsEmpty(), u"   "_s, u""_s, {}},
        {"text", column(u"EndDate"_s, u"到期"_s, 9), u"   "_s, u""_s, {}},
    };
    qe::test::MessageRecorder messages;
    for (const auto &c : cases) {
        frame::GridBinding binding(grid, {c.binding}, [&] { return mode; });
        grid.setMaxRows(1);
        grid.setText(1, 1, c.cell);
        core::clsCProvider supplier;
        supplier.EndDate = qe::OleDate::fromDate(QDate(2001, 1, 1));
        messages.clear();
        shell::runTrapped([&] { binding.readRow(1, supplier); });
        const std::string what = std::string(c.column) + " '" + c.cell.toStdString() + "'";
        EXPECT_EQ(frame::valueText({}, QVariant::fromValue(supplier.EndDate)), c.read) << what;
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << what;
    }
}

// A date box reads the day as the workstation writes a short date too, under any locale, besides
// the forms the program writes itself, and its date check takes what it reads.
TEST(PutText, ADateTypedInTheWorkstationsShortFormGivesThatDayAndPassesTheDateCheck)
{
    qe::test::MessageRecorder messages;
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QDate day(2026, 12, 30);
        for (const QString &typed : {workstation.toString(day, QLocale::ShortFormat),
                                     u"2026-12-30"_s, u"2026/12/30"_s}) {
            core::clsCProvider supplier;
            messages.clear();
            shell::runTrapped([&] { frame::putText(supplier, u"EndDate"_s, typed); });
            EXPECT_EQ(supplier.EndDate.toDate(), day) << typed.toStdString();
            EXPECT_TRUE(messages.texts().isEmpty()) << typed.toStdString();
            EXPECT_TRUE(Check::date(u"m"_s).passes(typed, 0)) << typed.toStdString();
        }
    });
}

TEST(PutText, AFigureForAWholeNumberRoundsHalvesToEvenAndStopsWhenItDoesNotFit)
{
    qe::test::MessageRecorder messages;
    EXPECT_EQ(frame::int16Value(2.5), 2);
    EXPECT_EQ(frame::int16Value(3.5), 4);
    EXPECT_EQ(frame::int16Value(-2.5), -2);
    EXPECT_EQ(frame::int32Value(40000), 40000);
    for (const auto &convert : {std::function<void()>([] { frame::int16Value(40000); }),
                                std::function<void()>([] { frame::int16Value(-32769); }),
                                std::function<void()>([] { frame::int32Value(3e9); })}) {
        messages.clear();
        shell::runTrapped(convert);
        EXPECT_EQ(messages.texts(), QStringList{u"溢出"_s});
    }
}

// A step whose errors its rules ignore ends at the failure without a box; any other box shows
// the failure's text under its icon and title.
TEST(HandlerTrap, AnIgnoringBoxEndsTheStepWithoutAWord)
{
    qe::test::MessageRecorder messages;
    const std::function<void()> failures[] = {
        [] { throw qe::ui::StepFailed("类型不匹配"); },
        [] { throw std::runtime_error("a fault of the program"); },
    };
    for (const auto &fail : failures) {
        for (const bool ignored : {false, true}) {
            messages.clear();
            bool wentOn = false;
            shell::runTrapped(
                [&] {
                    fail();
                    wentOn = true;
                },
                ignored ? shell::ErrorBox::ignoring() : shell::ErrorBox::critical(u"工程-BOM工单"_s));
            EXPECT_FALSE(wentOn);
            EXPECT_EQ(messages.texts().size(), ignored ? 0 : 1) << ignored;
        }
    }
}

TEST(Commands, EachModeSetsEachCommandAndItsAction)
{
    toolbar::BandBar3 bar;
    frame::CommandTable table(bar, frame::masterDataCommands(), [&] {
        bar.setRightAdd(u"1"_s);
        bar.setRightUpdate(u"0"_s);
        bar.setRightDelete(u"1"_s);
    });
    int added = 0;
    table.on(toolbar::Command::Add, [&] { ++added; });
    const struct {
        WindowMode mode;
        bool rows;
        const char *usable;
    } cases[] = {
        {WindowMode::Viewing, true, "AD"},
        {WindowMode::Viewing, false, "A"},
        {WindowMode::Adding, true, "SC"},
        {WindowMode::Modifying, true, "SC"},
    };
    for (const auto &c : cases) {
        table.apply(c.mode, c.rows);
        EXPECT_EQ(qe::test::usableCommands(bar), QString::fromLatin1(c.usable))
            << int(c.mode) << c.rows;
        EXPECT_EQ(table.action(toolbar::Command::Add).isEnabled(), c.mode == WindowMode::Viewing);
        EXPECT_EQ(table.action(toolbar::Command::Save).isEnabled(), c.mode != WindowMode::Viewing);
    }
    table.apply(WindowMode::Viewing, true);
    table.action(toolbar::Command::Add).trigger();
    QTest::mouseClick(bar.button(toolbar::Command::Add), Qt::LeftButton);
    EXPECT_EQ(added, 2) << "the button and the action run the one handler";
}

// A list chosen from shows a stored text through its entries, trimmed or after their "_", and
// keeps one it lacks as its value as declared, until an entry is chosen.
TEST(ListFields, AStoredTextSelectsItsEntryOrStaysTheListsValueAsDeclared)
{
    using frame::ListEntries;
    using frame::Unlisted;
    QComboBox list;
    list.addItems({u"甲 "_s, u"01_乙"_s, u"丙"_s});
    const struct {
        Unlisted unlisted;
        ListEntries entries;
        const char *stored;
        int index;        // the entry selected
        const char *read; // what a save reads back
        const char *grey; // what the list shows while no entry is selected
    } cases[] = {
        {Unlisted::Kept, ListEntries::Trimmed, "甲", 0, "甲 ", ""},
        {Unlisted::Kept, ListEntries::Trimmed, " 甲", -1, " 甲", " 甲"},
        {Unlisted::Kept, ListEntries::Trimmed, "乙", -1, "乙", "乙"},
        {Unlisted::Kept, ListEntries::AfterUnderscore, "乙", 1, "01_乙", ""},
        {Unlisted::Kept, ListEntries::AfterUnderscore, "丙", 2, "丙", ""},
        {Unlisted::Kept, ListEntries::Trimmed, "", -1, "", ""},
        {Unlisted::FirstEntry, ListEntries::AfterUnderscore, "丁", 0, "丁", ""},
        {Unlisted::FirstEntry, ListEntries::Trimmed, "", -1, "", ""},
        {Unlisted::Cleared, ListEntries::Trimmed, "乙", -1, "", ""},
        {Unlisted::Cleared, ListEntries::Trimmed, "丙", 2, "丙", ""},
    };
    for (const auto &c : cases) {
        frame::FieldBinding binding = frame::field(u"list"_s, u"P"_s).whenUnlisted(c.unlisted);
        if (c.entries == ListEntries::AfterUnderscore)
            binding = binding.entriesAfterUnderscore();
        frame::declareShowing(list, binding);
        frame::setFieldText(list, QString::fromUtf8(c.stored));
        EXPECT_EQ(list.currentIndex(), c.index) << c.stored;
        EXPECT_EQ(frame::fieldText(list), QString::fromUtf8(c.read)) << c.stored;
        // A list showing nothing greyed may hold a blank there.
        const QString grey = list.placeholderText();
        EXPECT_EQ(*c.grey ? grey : grey.trimmed(), QString::fromUtf8(c.grey)) << c.stored;
    }

    // A list that takes typed text shows a text it lacks as typed, or nothing where it clears.
    QComboBox typed;
    qe::widgets::allowTyping(typed);
    typed.addItems({u"甲"_s, u"乙"_s});
    for (const Unlisted rule : {Unlisted::Kept, Unlisted::Cleared}) {
        frame::declareShowing(typed, frame::field(u"typed"_s, u"P"_s).whenUnlisted(rule));
        frame::setFieldText(typed, u"丁"_s);
        EXPECT_EQ(typed.currentIndex(), -1);
        EXPECT_EQ(frame::fieldText(typed), rule == Unlisted::Kept ? u"丁"_s : QString());
        frame::setFieldText(typed, u"乙"_s);
        EXPECT_EQ(typed.currentIndex(), 1);
    }

    // The clerk's choice, or the program's, is what a save reads from then on, also the choice
    // of the entry shown.
    frame::declareShowing(list,
                          frame::field(u"list"_s, u"P"_s).whenUnlisted(Unlisted::FirstEntry));
    frame::setFieldText(list, u"丁"_s);
    Q_EMIT list.activated(0);
    EXPECT_EQ(frame::fieldText(list), u"甲 "_s);
    frame::declareShowing(list, frame::field(u"list"_s, u"P"_s));
    frame::setFieldText(list, u"丁"_s);
    list.setCurrentIndex(2);
    EXPECT_EQ(frame::fieldText(list), u"丙"_s);
    list.setCurrentIndex(-1);
    EXPECT_EQ(frame::fieldText(list), QString());
    EXPECT_EQ(list.placeholderText().trimmed(), QString());

    // A list that refuses a text it lacks stops the showing with a message naming it.
    frame::declareShowing(list, frame::field(u"list"_s, u"P"_s).whenUnlisted(Unlisted::Refused));
    try {
        frame::setFieldText(list, u"丁"_s);
        ADD_FAILURE() << "the text was taken";
    } catch (const qe::ui::StepFailed &e) {
        EXPECT_TRUE(e.text().contains(u"丁"_s)) << e.text().toStdString();
    }
    frame::setFieldText(list, u"丙"_s);
    EXPECT_EQ(list.currentIndex(), 2);
}

// Entries that go into a list showing none leave it showing none, however it is filled and
// whatever text it kept before, where Qt alone would choose the first entry.
TEST(ListFields, EntriesFilledIntoAListShowingNoneChooseNone)
{
    const struct {
        bool typable;
        bool keptAText; // a stored text it lacked was kept and then dropped
        bool emptiedFirst;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false},
                 {false, false, true},  {true, true, true}};
    for (const auto &c : cases) {
        QComboBox list;
        qe::widgets::allowTyping(list, c.typable);
        qe::widgets::fillUnchosen(list);
        if (c.keptAText) {
            qe::widgets::keepUnlisted(list, u"旧"_s);
            qe::widgets::dropUnlisted(list);
        }
        if (c.emptiedFirst) {
            list.addItem(u"旧"_s);
            list.setCurrentIndex(-1);
            list.clear();
        }
        list.addItem(u"甲"_s);
        list.addItems({u"乙"_s, u"丙"_s});
        EXPECT_EQ(list.currentIndex(), -1) << c.typable << c.keptAText << c.emptiedFirst;
        EXPECT_EQ(list.currentText(), QString()) << c.typable << c.keptAText << c.emptiedFirst;
        list.setCurrentIndex(1);
        EXPECT_EQ(list.currentText(), u"乙"_s);
    }
}

// ClearForm empties the texts; a list chosen from shows no entry unless it keeps its choice,
// when it keeps its entry (or takes its empty one), and a date field keeps its date and shows
// it.
TEST(ClearForm, EmptiesTheTextsAndLeavesListsChosenFromAsDeclared)
{
    for (const bool kept : {false, true}) {
        QWidget form;
        auto *line = new QLineEdit(u"文字"_s, &form);
        auto *typed = new QComboBox(&form);
        typed->setEditable(true);
        typed->addItems({u"a"_s, u"b"_s});
        typed->setCurrentIndex(1);
        auto *chosen = new QComboBox(&form);
        chosen->addItems({u"x"_s, u"y"_s});
        chosen->setCurrentIndex(1);
        auto *withEmpty = new QComboBox(&form);
        withEmpty->addItems({u"z"_s, QString()});
        withEmpty->setCurrentIndex(0);
        auto *unlisted = new QComboBox(&form);
        unlisted->addItems({u"x"_s});
        frame::setFieldText(*unlisted, u"旧"_s);
        auto *date = new qe::widgets::DateEdit(&form);
        date->setValue(qe::OleDate::fromDate(QDate(2026, 1, 2)));
        if (kept)
            for (QComboBox *list : {typed, chosen, withEmpty, unlisted})
                shell::KeepChoiceThroughClear(*list);

        shell::ClearForm(form);
        EXPECT_EQ(line->text(), QString());
        EXPECT_EQ(typed->currentText(), QString());
        EXPECT_EQ(chosen->currentIndex(), kept ? 1 : -1);
        EXPECT_EQ(withEmpty->currentIndex(), kept ? 1 : -1);
        EXPECT_EQ(frame::fieldText(*unlisted), QString());
        EXPECT_EQ(unlisted->placeholderText(), QString());
        EXPECT_EQ(date->value().toText(), u"2026-01-02"_s);
        EXPECT_EQ(date->text(), u"2026-01-02"_s);
    }
}

// A label field shows the value the window puts in it and reads it back; emptying and locking
// the form's boxes pass it by, and it takes neither the focus nor typing.
TEST(LabelFields, ShowAndReadTheirValueAndStayThroughClearingTheBoxes)
{
    QWidget form;
    frame::buildFields(form,
                       {frame::field(u"lblShown"_s, u"No"_s, u"单号"_s).as(frame::FieldKind::Label),
                        frame::field(u"txtTyped"_s, u"Name"_s, u"名称"_s)});
    auto *label = form.findChild<QLabel *>(u"lblShown"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(form.findChild<QLineEdit *>(u"lblShown"_s), nullptr);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    frame::setFieldText(*label, u"<b>20261231001</b>"_s);
    EXPECT_EQ(frame::fieldText(*label), u"<b>20261231001</b>"_s);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    frame::setFieldText(*form.findChild<QLineEdit *>(u"txtTyped"_s), u"甲"_s);

    shell::ClearForm(form);
    shell::SetFormLocked(form, true);
    EXPECT_EQ(frame::fieldText(*label), u"<b>20261231001</b>"_s);
    EXPECT_EQ(form.findChild<QLineEdit *>(u"txtTyped"_s)->text(), QString());
}

// The empty date shows blank, where a column or date field is declared to show it as
// 1899-12-30.
TEST(EmptyDates, ShowBlankUnlessTheirColumnOrFieldShowsThem)
{
    qe::widgets::GridCellFormat shows;
    shows.emptyDateShown = true;
    EXPECT_EQ(frame::valueText({}, QVariant::fromValue(qe::OleDate())), QString());
    EXPECT_EQ(frame::valueText(shows, QVariant::fromValue(qe::OleDate())), u"1899-12-30"_s);

    Grid grid;
    grid.setMaxCols(2);
    qe::widgets::GridColumn shown;
    shown.format = column({}, {}, 9).emptyDateShown().design.format;
    grid.setColumn(2, shown);
    grid.setMaxRows(1);
    for (const int col : {1, 2})
        grid.setText(1, col, u"1899-12-30"_s);
    EXPECT_EQ(grid.cells().data(grid.cells().index(0, 0), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(grid.cells().data(grid.cells().index(0, 1), Qt::DisplayRole).toString(), u"1899-12-30"_s);
    EXPECT_EQ(grid.text(1, 1), u"1899-12-30"_s) << "the text stays as written";

    QWidget form;
    auto *blank = new qe::widgets::DateEdit(&form);
    auto *stated = new qe::widgets::DateEdit(&form);
    frame::declareShowing(*blank, frame::field({}, {}).as(frame::FieldKind::Date));
    frame::declareShowing(*stated, frame::field({}, {}).as(frame::FieldKind::Date).emptyDateShown());
    for (qe::widgets::DateEdit *date : {blank, stated})
        frame::setFieldText(*date, QString());
    EXPECT_EQ(blank->text().trimmed(), QString());
    EXPECT_EQ(stated->text(), u"1899-12-30"_s);
    EXPECT_EQ(frame::fieldText(*stated), QString()) << "it holds no date";
}

} // namespace

namespace {

// Two windows of a workstation: the first with a box whose leaving runs a look-up and a box
// the focus moves on to, the second where the clerk switches to.
class LeavingABox : public ::testing::Test {
protected:
    LeavingABox()
    {
        auto *layout = new QVBoxLayout(&first);
        layout->addWidget(looked);
        layout->addWidget(next);
        (new QVBoxLayout(&second))->addWidget(elsewhere);
        frame::onLostFocus(*looked, [this] { ++lookUps; });
        for (QWidget *w : {&first, &second})
            w->show();
    }
    static void activate(QWidget &window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget first, second;
    QLineEdit *looked = new QLineEdit(&first);
    QLineEdit *next = new QLineEdit(&first);
    QLineEdit *elsewhere = new QLineEdit(&second);
    int lookUps = 0;
};

// Only the focus moving to another control of the window is a lost focus: a context menu,
// the menu bar, another window or program leave the box as it was.
TEST_F(LeavingABox, OnlyAMoveToAnotherControlOfTheWindowIsALostFocus)
{
    enum class FocusNow { NextControl, OtherWindow, Nowhere };
    const struct {
        const char *name;
        Qt::FocusReason reason;
        FocusNow now;
        bool lost;
    } cases[] = {
        {"Tab to the next box", Qt::TabFocusReason, FocusNow::NextControl, true},
        {"a click on the next box", Qt::MouseFocusReason, FocusNow::NextControl, true},
        {"the program moves it", Qt::OtherFocusReason, FocusNow::NextControl, true},
        {"the program clears it", Qt::OtherFocusReason, FocusNow::Nowhere, true},
        {"a context menu", Qt::PopupFocusReason, FocusNow::NextControl, false},
        {"the menu bar", Qt::MenuBarFocusReason, FocusNow::NextControl, false},
        {"another program", Qt::ActiveWindowFocusReason, FocusNow::Nowhere, false},
        {"a click in another window", Qt::MouseFocusReason, FocusNow::OtherWindow, false},
    };
    for (const auto &c : cases) {
        switch (c.now) {
        case FocusNow::NextControl:
            activate(first);
            next->setFocus();
            break;
        case FocusNow::OtherWindow:
            activate(second);
            elsewhere->setFocus();
            break;
        case FocusNow::Nowhere:
            activate(first);
            next->setFocus();
            next->clearFocus();
            break;
        }
        lookUps = 0;
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(looked, &out);
        EXPECT_EQ(lookUps, c.lost ? 1 : 0) << c.name;
    }
}

// The clerk switches to another window with a box half typed and comes back: nothing runs
// until the focus moves on to the next box.
TEST_F(LeavingABox, SwitchingWindowsAndBackThenTabbingOnLooksUpOnce)
{
    activate(first);
    looked->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(looked, QStringLiteral("8:"));
    activate(second);
    elsewhere->setFocus(Qt::MouseFocusReason);
    activate(first);
    EXPECT_EQ(QApplication::focusWidget(), looked);
    EXPECT_EQ(lookUps, 0);
    EXPECT_EQ(looked->text(), QStringLiteral("8:"));
    QTest::keyClick(looked, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(lookUps, 1);
}

} // namespace
