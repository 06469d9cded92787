/*
 * Runs the item finder form against a small item table and checks what it lists, what it writes
 * into a caller's grid and which messages it raises. The fixture seeds the tables and the caller.
 * A test then opens the form on a target cell, sets the filters, chooses a type to start the
 * search and drives rows and buttons with simulated input. After a confirm or cancel, the deferred
 * deletion has to be delivered before the form counts as closed; only then is the caller's column
 * read. The last test reaches the same form through the picker interface and the window registry
 * instead of opening it directly.
 */
#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/ItemPicker.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using engapp::frmQueryAllItemNo;
using qe::test::MessageRecorder;
using qe::widgets::Grid;

namespace {

const QString notFound = QStringLiteral("未查到指定记录，请重新输入！");
const QString noRight = QStringLiteral("对不起，您没有查看本表单的权限！");

class ItemFinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the rights table left empty, user U1 holds no rights, which the refusal messages in
        // the rights test depend on.
        qe::test::clearTables({"T_EItem", "T_SRight"});
        // number, type, name, specification, purchase item
        const char *items[][5] = {
            {"I1", "材料", "螺丝", "M3'x%5", "1"},  {"I2", "成品", "螺母", "M3x25", "0"},
            {"I3", "半成品", "垫片", "50%", "1"},    {"I4", "", "螺丝钉", "M4", "1"},
            {"I5", "材料", "垫圈", "M5", "1"}};
        // All five values go into one arg() call, which fills the markers in a single pass. I1's
        // specification itself contains "%5", so chained arg() calls would replace that part with
        // the purchase flag. Its quote is doubled for the SQL literal, so M3''x%5 is stored as
        // M3'x%5.
        for (const auto &i : items)
            qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, "
                                             "F_ItemDesc, F_Unit, F_PurItem) values "
                                             "('%1', '%2', '%3', '%4', 'PCS', %5)")
                                  .arg(QString::fromUtf8(i[0]), QString::fromUtf8(i[1]),
                                       QString::fromUtf8(i[2]),
                                       QString::fromUtf8(i[3]).replace(u"'"_s, u"''"_s),
                                       QString::fromUtf8(i[4])));
        shell::Session::current().userId = QStringLiteral("U1");
        // The caller starts as one column of three rows with I5 on top, which callerColumn() reads
        // as "I5||".
        caller.setMaxCols(1);
        caller.setMaxRows(3);
        caller.setText(1, 1, QStringLiteral("I5"));
    }
    void TearDown() override
    {
        // The QPointer is already null when the form has deleted itself, and deleting null does
        // nothing. A form still alive after a failed assertion is destroyed here, before the
        // caller grid it was given.
        if (finder)
            finder->close();
        delete finder;
    }
    // Opens the form with row and column 1 of the caller as the target cell. The finder member is
    // overwritten, so an earlier form must have been closed and deleted first, or TearDown() can
    // no longer reach it.
    frmQueryAllItemNo &open(int row = 2, const QString &tag = {})
    {
        finder = new frmQueryAllItemNo;
        finder->open();
        finder->Tag = tag;
        finder->getSpreadName(caller, row, 1);
        finder->show();
        return *finder;
    }
    template <class W> W *child(const char *name)
    {
        return finder->findChild<W *>(QString::fromLatin1(name));
    }
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so the signal is sent by hand. Filters and flags that should count in the first search
    // have to be set before this call.
    void chooseType(const QString &type)
    {
        auto *types = child<QComboBox>("cboItem");
        types->setCurrentIndex(types->findText(type));
        Q_EMIT types->activated(types->currentIndex());
    }
    // Collects one column of the list, sorted because the database decides the row order. Once the
    // tick column is shown, the item numbers are in column 2.
    QStringList listed(int col = 1) const
    {
        QStringList numbers;
        for (int row = 1; row <= finder->list().maxRows(); ++row)
            numbers << finder->list().text(row, col);
        numbers.sort();
        return numbers;
    }
    // Grid cells count from 1 and model indexes from 0, hence the subtraction. The point is in
    // viewport coordinates, so clicks go to the viewport and not to the grid itself.
    QPoint cellCentre(int row, int col) const
    {
        Grid &g = finder->list();
        return g.visualRect(g.model()->index(row - 1, col - 1)).center();
    }
    // Where a tick cell draws its box: at the cell's left, beside the cell's margin, however
    // wide the column is.
    QPoint tickBox(int row, int col) const
    {
        Grid &g = finder->list();
        const QRect cell = g.visualRect(g.model()->index(row - 1, col - 1));
        // With a focus margin of 2 and a box 13 wide, the click lands 3 + 6 = 9 pixels right of
        // the cell's left edge.
        const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
        const int box = g.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &g);
        return {cell.left() + margin + box / 2, cell.center().y()};
    }
    // The list comes in the database's order, so cases name the item they click.
    int rowOf(const QString &number, int col = 1) const
    {
        for (int row = 1; row <= finder->list().maxRows(); ++row)
            if (finder->list().text(row, col) == number)
                return row;
        return 0;
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(finder->list().viewport(), Qt::LeftButton, modifiers,
                          cellCentre(row, 2));
    }
    void click(const char *button)
    {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }
    // Deferred deletes are not delivered by ordinary event processing at this nesting level, so
    // they are sent explicitly. A form that was merely hidden survives this and gives false.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return finder.isNull();
    }
    // Joins the rows with bars, so empty rows show too: three rows holding only I5 give "I5||",
    // and one surplus row would add another bar.
    QString callerColumn() const
    {
        QStringList texts;
        for (int row = 1; row <= caller.maxRows(); ++row)
            texts << caller.text(row, 1);
        return texts.join(QLatin1Char('|'));
    }

    MessageRecorder messages;
    Grid caller;
    // Becomes null when the form deletes itself, which is how closed() and TearDown() learn of it.
    QPointer<frmQueryAllItemNo> finder;
};

TEST_F(ItemFinder, CriteriaNarrowTheListAndTypedWildcardsKeepTheirMeaning)
{
    struct Case {
        const char *type;
        const char *number;
        const char *name;
        const char *spec;
        bool purchaseOnly;
        const char *expected; // numbers, sorted; empty: the not-found message
    };
    // The typed text may match anywhere in the field. "x_5" finds x%5 in I1 and x25 in I2; "5_"
    // finds just the 50 in I3, because in the other specifications nothing follows the 5. "M__5"
    // finds nothing, since M3x25 has three characters between M and 5.
    const Case cases[] = {
        {"所有类型", "", "", "", false, "I1 I2 I3 I5"}, // an item without a type never shows
        {"材料", "", "", "", false, "I1 I5"},
        {"半成品", "", "", "", false, "I3"},
        {"所有类型", "", "螺", "", false, "I1 I2"},
        {"所有类型", "  I1 ", "", "", false, "I1"}, // trimmed
        {"所有类型", "", "", "'x%", false, "I1"},     // a quote as typed, % any run
        {"所有类型", "", "", "%", false, "I1 I2 I3 I5"},
        {"所有类型", "", "", "x_5", false, "I1 I2"},  // _ any one character
        {"所有类型", "", "", "5_", false, "I3"},
        {"所有类型", "", "", "M__5", false, ""},      // _ needs its character
        {"所有类型", "I", "螺", "M3", false, "I1 I2"},
        {"所有类型", "I2", "", "", true, ""},         // not a purchase item
        {"所有类型", "", "", "", true, "I1 I3 I5"},
    };
    for (const Case &c : cases) {
        messages.clear();
        open();
        // Set after opening and before chooseType(), so the one search of this round already sees
        // it.
        if (c.purchaseOnly)
            finder->ItemChk.purchaseItems = true;
        child<QLineEdit>("txtItemNo")->setText(QString::fromUtf8(c.number));
        child<QLineEdit>("txtItemName")->setText(QString::fromUtf8(c.name));
        child<QLineEdit>("txtItemdesc")->setText(QString::fromUtf8(c.spec));
        chooseType(QString::fromUtf8(c.type));
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(listed().join(QLatin1Char(' ')), expected) << c.spec << c.number;
        EXPECT_EQ(messages.texts(), expected.isEmpty() ? QStringList{notFound} : QStringList{})
            << c.spec << c.number;
        // Each round needs its own form, and the old one must be gone before open() replaces the
        // pointer.
        finder->close();
        closed();
    }
}

TEST_F(ItemFinder, TypingSearchesOnlyOnceATypeIsChosenAndOddRowsAreGrey)
{
    open();
    // insert() reports an edit as typing does, whereas setText() would not emit textEdited().
    child<QLineEdit>("txtItemName")->insert(QStringLiteral("螺"));
    EXPECT_EQ(finder->list().maxRows(), 0);
    // The text typed earlier takes effect now. I4 also has 螺 in its name but is left out for lack
    // of a type.
    chooseType(QStringLiteral("所有类型"));
    EXPECT_EQ(listed(), (QStringList{u"I1"_s, u"I2"_s}));
    child<QLineEdit>("txtItemName")->insert(QStringLiteral("母"));
    EXPECT_EQ(listed(), QStringList{u"I2"_s});
    // Model row 0 is list row 1, the first of the odd rows.
    EXPECT_EQ(finder->list().model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(224, 224, 224));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemFinder, EnterWalksTheFiltersToTheSearchButtonWhichItRuns)
{
    open();
    // focusWidget() gives null while the application has no active window, and the key clicks
    // below are sent to whatever it returns.
    QApplication::setActiveWindow(finder);
    auto *types = child<QComboBox>("cboItem");
    types->setFocus();
    types->setCurrentIndex(types->findText(QStringLiteral("材料")));
    // Four Return keys move the focus from the type box to the search button; the fifth, after the
    // loop, presses that button.
    for (const char *next : {"txtItemNo", "txtItemName", "txtItemdesc", "cmdQueryBCust"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(listed(), (QStringList{u"I1"_s, u"I5"_s}));
}

// The item the caller holds is found by its exact text; the cell written becomes the caller's
// current cell.
TEST_F(ItemFinder, ConfirmWritesTheOneSelectedItemUnlessTheCallerHoldsIt)
{
    struct Case {
        const char *name;
        QString tag;
        QStringList clicked; // items clicked, the later ones with Ctrl
        QString held;        // what the caller's first row holds
        const char *expected;
        std::pair<int, int> current;
    };
    const Case cases[] = {
        {"a new item", {}, {u"I1"_s}, u"I5"_s, "I5|I1|", {2, 1}},
        {"an item the caller holds", {}, {u"I5"_s}, u"I5"_s, "I5||", {1, 1}},
        {"an item the caller holds in other letter case", {}, {u"I5"_s}, u"i5"_s, "i5|I5|",
         {2, 1}},
        {"an item the caller holds with a blank behind", {}, {u"I5"_s}, u"I5 "_s, "I5 |I5|",
         {2, 1}},
        {"the sales order repeats it", QStringLiteral("frmBOrder"), {u"I5"_s}, u"I5"_s,
         "I5|I5|", {2, 1}},
        {"no row selected", {}, {}, u"I5"_s, "I5||", {1, 1}},
        {"two rows selected", {}, {u"I1"_s, u"I5"_s}, u"I5"_s, "I5||", {1, 1}},
    };
    for (const Case &c : cases) {
        // The caller grid is shared by all cases, so both cells are put back. Starting from cell
        // (1, 1) makes an unchanged current cell tell that nothing was written.
        caller.setText(1, 1, c.held);
        caller.setText(2, 1, {});
        caller.setActiveCell(1, 1);
        open(2, c.tag);
        chooseType(QStringLiteral("材料"));
        // A plain click replaces the selection and a Ctrl click adds to it, so two items leave two
        // rows selected. Confirming then writes neither, yet still closes the form.
        for (const QString &item : c.clicked)
            clickRow(rowOf(item), item == c.clicked.front() ? Qt::NoModifier : Qt::ControlModifier);
        // Drops whatever selection filling the list may have left, so the case really confirms
        // with no row selected.
        if (c.clicked.isEmpty())
            finder->list().clearSelection();
        click("cmdok");
        EXPECT_TRUE(closed()) << c.name;
        EXPECT_EQ(callerColumn(), QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(std::pair(caller.activeRow(), caller.activeCol()), c.current) << c.name;
    }
}

TEST_F(ItemFinder, DoubleClickOrEnterOnConfirmChoosesAndCancelWritesNothing)
{
    open();
    // One item has this type, so row 1 is certain to be I3 whatever order the database uses. The
    // same holds for I2 under the type chosen below.
    chooseType(QStringLiteral("半成品"));
    QTest::mouseDClick(finder->list().viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
    EXPECT_TRUE(closed());
    EXPECT_EQ(callerColumn(), QStringLiteral("I5|I3|"));

    open(3);
    chooseType(QStringLiteral("成品"));
    clickRow(1);
    child<QPushButton>("cmdok")->setFocus();
    QTest::keyClick(child<QPushButton>("cmdok"), Qt::Key_Return);
    EXPECT_TRUE(closed());
    EXPECT_EQ(callerColumn(), QStringLiteral("I5|I3|I2"));

    // The target is now the caller's only row, which holds I5. Cancelling with I2 selected must
    // leave it as it was.
    caller.setMaxRows(1);
    open(1);
    chooseType(QStringLiteral("成品"));
    clickRow(1);
    click("cmdCancel");
    EXPECT_TRUE(closed());
    EXPECT_EQ(callerColumn(), QStringLiteral("I5"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemFinder, TickedItemsFillDownSkippingHeldOnesAndGrowTheGridOnlyAsNeeded)
{
    // Two rows with the target in the second leave room for one item. I1 and I3 need rows 2 and 3,
    // so the grid has to grow by exactly one row; the held I5 takes none.
    caller.setMaxRows(2);
    open(2);
    chooseType(QStringLiteral("所有类型"));
    auto *multi = child<QCheckBox>("chkSelMulStatus");
    // A check box reacts only over its box and label, which may be narrower than the widget, so
    // the click is aimed near the left edge instead of the centre.
    QTest::mouseClick(multi, Qt::LeftButton, {}, QPoint(5, multi->height() / 2));
    ASSERT_EQ(listed(2), (QStringList{u"I1"_s, u"I2"_s, u"I3"_s, u"I5"_s}));
    // Tick I1, I3 and I5, which the caller already holds, by clicking their tick boxes.
    QStringList expected = {QStringLiteral("I5")};
    // The expected column is gathered in list order, because the items are written in that order
    // and the database determines it.
    for (int row = 1; row <= finder->list().maxRows(); ++row) {
        const QString number = finder->list().text(row, 2);
        if (number == u"I2")
            continue;
        QTest::mouseClick(finder->list().viewport(), Qt::LeftButton, {}, tickBox(row, 1));
        ASSERT_EQ(finder->list().text(row, 1), QStringLiteral("1")) << number.toStdString();
        if (number != u"I5")
            expected << number;
    }
    click("cmdok");
    EXPECT_TRUE(closed());
    EXPECT_EQ(callerColumn(), expected.join(QLatin1Char('|')));
}

TEST_F(ItemFinder, TheSwitchAddsAndRemovesTheTickColumn)
{
    open();
    chooseType(QStringLiteral("材料"));
    auto *multi = child<QCheckBox>("chkSelMulStatus");
    // Keeps the first and last cell of row 1. With the tick column in front they must turn up in
    // columns 2 and 6, and return to 1 and 5 once it is removed.
    const QStringList before = {finder->list().text(1, 1), finder->list().text(1, 5)};
    // A header the clerk's saved layout gave the list stays with its column both ways.
    qe::widgets::GridColumn typeColumn = finder->list().column(2);
    typeColumn.header = QStringLiteral("类型");
    finder->list().setColumn(2, typeColumn);
    multi->click();
    EXPECT_EQ(finder->list().maxCols(), 6);
    EXPECT_EQ(finder->list().text(0, 1), QStringLiteral("选择"));
    EXPECT_EQ(finder->list().text(0, 3), QStringLiteral("类型"));
    EXPECT_EQ(QStringList({finder->list().text(1, 2), finder->list().text(1, 6)}), before);
    EXPECT_EQ(finder->list().text(1, 1), QString());
    multi->click();
    EXPECT_EQ(finder->list().maxCols(), 5);
    EXPECT_EQ(finder->list().text(0, 1), QStringLiteral("物料编号"));
    EXPECT_EQ(finder->list().text(0, 2), QStringLiteral("类型"));
    EXPECT_EQ(QStringList({finder->list().text(1, 1), finder->list().text(1, 5)}), before);
}

TEST_F(ItemFinder, HeaderEditorAndNewItemNeedTheirRights)
{
    open();
    // The point (5, 5) falls on the first header section. No type has been chosen yet, and the
    // double click is refused with a message.
    QTest::mouseDClick(finder->list().horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(5, 5));
    EXPECT_EQ(messages.texts(), QStringList{noRight});
    messages.clear();
    chooseType(QStringLiteral("材料"));
    QTest::mouseDClick(finder->list().horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(5, 5));
    EXPECT_TRUE(messages.messages().isEmpty());
    // A double click on the header must not be taken as choosing a row, which would have closed
    // the form.
    EXPECT_FALSE(closed());
    // Asking for a new item closes the finder even though the right is missing, and the caller's
    // column stays untouched.
    click("cmdnew");
    EXPECT_TRUE(closed());
    EXPECT_EQ(messages.texts(), QStringList{noRight});
    EXPECT_EQ(callerColumn(), QStringLiteral("I5||"));
}

// A caller asks for the finder through the item-picker interface, which finds it in the window
// registry: it offers the items the caller names, writes into the caller's cell and hands
// control back to the caller once it has closed.
TEST_F(ItemFinder, OpenedThroughTheItemPickerInterfaceItOffersWhatTheCallerNames)
{
    using Offer = frame::ItemPicker::Offer;
    // The seed rows leave the sales and stock flags unset, so these updates alone decide those two
    // offers. For purchases, I4 carries the flag but still stays out because it has no type.
    qe::test::execute(QStringLiteral("update T_EItem set F_SellItem = 1 where F_ItemNo = 'I2'"));
    qe::test::execute(
        QStringLiteral("update T_EItem set F_InvItem = 1 where F_ItemNo in ('I3', 'I5')"));
    auto &registry = shell::WindowRegistry::instance();
    int calls = 0;
    // Without a registered window pick() must return false. Removing the name first makes that
    // hold even if it was registered before this test.
    registry.remove(frame::ItemPicker::windowName);
    EXPECT_FALSE(frame::ItemPicker::pick(caller, {&caller, 2, 1}, Offer::AllItems, [] {}));
    registry.add(frame::ItemPicker::windowName, [] { return new frmQueryAllItemNo; });
    const struct {
        Offer offer;
        const char *listed;
    } cases[] = {{Offer::AllItems, "I1 I2 I3 I5"},
                 {Offer::PurchaseItems, "I1 I3 I5"},
                 {Offer::SalesItems, "I2"},
                 {Offer::StockItems, "I3 I5"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(frame::ItemPicker::pick(caller, {&caller, 2, 1}, c.offer, [&] { ++calls; }));
        // The form is created through the registry here and not by open(), so the pointer is
        // fetched from there for the fixture's helpers to work on.
        finder = qobject_cast<frmQueryAllItemNo *>(
            registry.openWindow(frame::ItemPicker::windowName));
        ASSERT_TRUE(finder);
        chooseType(QStringLiteral("所有类型"));
        EXPECT_EQ(listed().join(u' '), QString::fromLatin1(c.listed)) << c.listed;
        if (c.offer == Offer::PurchaseItems) {
            clickRow(rowOf(QStringLiteral("I3")));
            click("cmdok");
        } else {
            click("cmdCancel");
        }
        EXPECT_TRUE(closed());
    }
    // Lets callbacks still waiting in the event queue run before they are counted: one confirmed
    // and three cancelled rounds make four.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 4) << "closing, chosen or cancelled, hands control back";
    EXPECT_EQ(callerColumn(), QStringLiteral("I5|I3|"));
}

} // namespace
