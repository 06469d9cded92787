/*
 * Drives the lookup windows through seeded database tables: a test fills the tables, opens a
 * window, works its buttons, boxes or list, and then checks what is listed, what was handed back
 * to the caller and which messages were recorded. The caller's side is a text box, a grid of
 * lines, a value map or a tree that outlives the window, and it has to be given to the window
 * before a pick can write there. Windows sit in QPointers because a pick may hide or destroy them.
 * Grid rows count from 1, with the headings in row 0.
 */
#include "app/common/RoutingFinder.h"
#include "app/common/frmGetCProviderNo.h"
#include "app/common/frmGetcurrencyAndPrice.h"
#include "app/common/frmLocationQurey.h"
#include "app/common/frmQuery.h"
#include "app/common/frmQueryItem.h"
#include "app/common/frmQueryPrice.h"
#include "app/engineering/frmEItemQueryID.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace commonapp;
using qe::test::execute;

namespace {

// The first column of every row of a finder's list.
QStringList listed(const qe::widgets::Grid &grid, int col)
{
    // The column is the caller's choice. Entry i of the result is grid row i + 1, which is why
    // callers add 1 to an indexOf before using it as a row; an empty grid gives an empty list.
    QStringList keys;
    for (int row = 1; row <= grid.maxRows(); ++row)
        keys << grid.text(row, col);
    return keys;
}

// A double-click on a data row, as the user gives it.
void doubleClick(frame::PickerWindow &finder, int row)
{
    // The signal is raised directly, with no mouse event behind it. Its row is the second
    // argument, whereas text() and setActiveCell() take the row first.
    Q_EMIT finder.list().cellDoubleClicked(1, row);
}

// Three suppliers, one for each case of F_Sort: P1 has 1, P2 has 2 and P3 has 0, which belongs to
// neither kind. The fixture shares its name with frame::SupplierFinder, so the latter is written
// with its namespace throughout.
class SupplierFinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows in t_dataright narrow the supplier lists of the user they name, so one left from
        // another test would hide suppliers here.
        qe::test::clearTables({"T_CProvider", "t_dataright"});
        execute(QStringLiteral(
            "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) values "
            "('P1', '五金', '华南五金', 1), ('P2', '电镀', '外发电镀厂', 2), "
            "('P3', '杂项', ' 杂项 供应', 0)"));
        // The session is shared by the whole process; the data-rights test below inserts its row
        // for this same user.
        shell::Session::current().userId = QStringLiteral("U1");
    }
    // Opens the finder as every window opens it, through the frame's supplier pick with the
    // caller's box and kind, so the kind is the finder's before it loads its first list.
    frmGetCProviderNo &open(const QString &kind)
    {
        // The registry is a single instance that lives on between tests, so the factory is added
        // only when the name is not there yet.
        shell::WindowRegistry &registry = shell::WindowRegistry::instance();
        if (!registry.has(frame::SupplierFinder::windowName))
            registry.add(frame::SupplierFinder::windowName, [] { return new frmGetCProviderNo; });
        frame::pickSupplier(caller, box, kind);
        // The pick itself hands no window back here, so the finder is fetched by its registered
        // name.
        finder = qobject_cast<frmGetCProviderNo *>(
            registry.openWindow(frame::SupplierFinder::windowName));
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_NE(finder, nullptr);
        EXPECT_TRUE(finder && finder->isVisible());
        return *finder;
    }
    // The QPointer is null once the window has been destroyed, and deleting null does nothing, so
    // this works whether or not the test closed the finder. It runs before the members go, so the
    // finder never outlives the box it writes to.
    void TearDown() override { delete finder.data(); }

    // Stands in for the window that asks for a supplier; box receives the chosen number.
    QWidget caller;
    QLineEdit box;
    QPointer<frmGetCProviderNo> finder;
    qe::test::MessageRecorder messages;
};

// The kind limits only the list shown on opening: kind 1 starts with P1 alone, yet a search
// without conditions lists all three suppliers.
TEST_F(SupplierFinder, OpensOnItsKindAndASearchListsEveryKind)
{
    const struct {
        const char *kind;
        QStringList first;
    } cases[] = {
        {"1", {QStringLiteral("P1")}},
        {"2", {QStringLiteral("P2")}},
        {"3", {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}},
    };
    for (const auto &c : cases) {
        frmGetCProviderNo &f = open(QString::fromLatin1(c.kind));
        QStringList first = listed(f.list(), 2);
        // The order of the opening list is not under test, so the keys are sorted before they are
        // compared.
        first.sort();
        EXPECT_EQ(first, c.first) << c.kind;
        f.cmdquery_Click();
        EXPECT_EQ(listed(f.list(), 2).size(), 3) << c.kind;
        // The next case has to open a fresh window, because the kind takes effect when the first
        // list is loaded.
        delete finder.data();
    }
    frmGetCProviderNo &f = open(QStringLiteral("1"));
    EXPECT_EQ(f.list().text(1, 1), QStringLiteral("采购厂商"));
    f.cmdquery_Click();
    // P3 has F_Sort 0, which has no kind name, so its first column stays empty. The + 1 turns the
    // list index into a grid row.
    EXPECT_EQ(f.list().text(listed(f.list(), 2).indexOf(QStringLiteral("P3")) + 1, 1), QString());
}

// The kind is checked again at the pick, since a search can list suppliers of the other kind. Kind
// 3 takes a supplier of neither sort, so its case has nothing to refuse and holds null pointers
// there.
TEST_F(SupplierFinder, AChoiceOfTheWrongKindIsRefusedAndTheRightOneWritten)
{
    const struct {
        const char *kind, *refused, *message, *accepted;
    } cases[] = {
        {"1", "P2", "请选取“采购类别”的厂商", "P1"},
        {"2", "P1", "请选取“外发类别”的厂商", "P2"},
        {"3", nullptr, nullptr, "P3"},
    };
    for (const auto &c : cases) {
        frmGetCProviderNo &f = open(QString::fromLatin1(c.kind));
        // Without this search the opening list of kind 1 would hold only P1, and there would be no
        // P2 row to refuse.
        f.cmdquery_Click();
        const QStringList keys = listed(f.list(), 2);
        // Box and recorder are shared by the cases; clearing them keeps the text and messages of
        // one case out of the checks of the next.
        box.clear();
        messages.clear();
        if (c.refused) {
            doubleClick(f, int(keys.indexOf(QString::fromLatin1(c.refused))) + 1);
            EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(box.text().isEmpty());
            // f is a plain reference, so the test must stop here if the refusal destroyed the
            // window; the QPointer is what can tell.
            ASSERT_FALSE(finder.isNull());
            EXPECT_TRUE(f.isVisible());
        }
        doubleClick(f, int(keys.indexOf(QString::fromLatin1(c.accepted))) + 1);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.accepted));
        // Hidden and destroyed both count as closed.
        EXPECT_FALSE(finder && finder->isVisible());
        delete finder.data();
    }
}

// The full name of P3 is stored as " 杂项 供应", with a blank in front and one in the middle. The
// search looks for a fragment of it as stored: "杂项 " is found, while "项供" is not, because a blank
// stands between the two characters.
TEST_F(SupplierFinder, SearchTextsKeepTheirBlanksAndDataRightsNarrowEveryList)
{
    frmGetCProviderNo &f = open(QStringLiteral("0"));
    f.findChild<QLineEdit *>(QStringLiteral("txtCproviderFullName"))
        ->setText(QStringLiteral(" 杂项 "));
    f.cmdquery_Click();
    EXPECT_EQ(listed(f.list(), 2), QStringList{QStringLiteral("P3")});
    f.findChild<QLineEdit *>(QStringLiteral("txtCproviderFullName"))
        ->setText(QStringLiteral("杂项 "));
    f.cmdquery_Click();
    EXPECT_EQ(listed(f.list(), 2), QStringList{QStringLiteral("P3")});
    f.findChild<QLineEdit *>(QStringLiteral("txtCproviderFullName"))
        ->setText(QStringLiteral("项供"));
    f.cmdquery_Click();
    EXPECT_TRUE(listed(f.list(), 2).isEmpty());
    // A search that finds nothing leaves the list empty without a message, unlike the item query
    // further down.
    EXPECT_TRUE(messages.texts().isEmpty());

    // Until now U1 had no row and saw the suppliers unrestricted; one row naming P2 leaves only
    // P2, already in the opening list.
    execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, F_RightID) "
                           "values ('U1', 'S', 'P2')"));
    delete finder.data();
    frmGetCProviderNo &limited = open(QStringLiteral("0"));
    EXPECT_EQ(listed(limited.list(), 2), QStringList{QStringLiteral("P2")});
    // Confirms with no row chosen beforehand: the only listed supplier is the one taken.
    limited.ReturnProvider();
    EXPECT_EQ(box.text(), QStringLiteral("P2"));
}

// With no row to take, confirming must neither write to the box nor close the window, so the user
// can search again.
TEST_F(SupplierFinder, ConfirmWithAnEmptyListKeepsTheFinderOpen)
{
    frmGetCProviderNo &f = open(QStringLiteral("1"));
    f.findChild<QLineEdit *>(QStringLiteral("txtCproviderNo"))->setText(QStringLiteral("none"));
    f.cmdquery_Click();
    f.ReturnProvider();
    ASSERT_FALSE(finder.isNull());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(box.text().isEmpty());
}

// Runs both variants of the finder through one loop. Only T_MakeStep gets a row, so one variant
// has a code to pick and the other takes the empty-list branch.
TEST(RoutingFinders, ADoubleClickWritesTheCodeAsListed)
{
    qe::test::clearTables({"T_MakeStep", "T_Equipment"});
    execute(
        QStringLiteral("insert into T_MakeStep (F_StepCode, F_StepName) values (' S1', '焊接')"));
    for (auto make : {&RoutingFinder::frmQueryStepCode, &RoutingFinder::frmQueryAotoCode}) {
        QPointer<RoutingFinder> finder = make();
        QLineEdit box;
        // The target box is given before the list can be used, as a pick writes straight into it.
        finder->getTextBox(box);
        ASSERT_TRUE(finder->open());
        finder->show();
        if (finder->list().maxRows() == 0) { // the equipment table is empty
            finder->close();
            EXPECT_TRUE(box.text().isEmpty());
        } else {
            doubleClick(*finder, 1);
            // The stored code begins with a blank, and the caller needs it unchanged to match the
            // record again.
            EXPECT_EQ(box.text(), QStringLiteral(" S1"));
        }
        // Deleted inside the loop because box ends with each pass and the finder still refers to
        // it.
        delete finder.data();
    }
}

// Four quotations, of which two fit customer C1 and item I1. Quotation 2 is left out because
// F_Approve is empty, quotation 3 because it belongs to C2, and the I2 line of quotation 1 because
// it is another item.
class PriceLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_BPriceh", "T_BPricei", "T_SCurrency"});
        execute(QStringLiteral(
            "insert into T_BPriceh (F_QuotNo, F_CustNo, F_Approve) values "
            "(1, 'C1', 'boss'), (2, 'C1', ''), (3, 'C2', 'boss'), (4, 'C1', 'boss')"));
        execute(
            QStringLiteral("insert into T_BPricei (F_QuotNo, F_ItemNo, F_Price, F_Currency) values "
                           "(1, 'I1', 12.5, 'USD'), (1, 'I2', 3, 'USD'), (2, 'I1', 9, 'RMB'), (3, "
                           "'I1', 8, 'RMB'), "
                           "(4, 'I1', 11, 'JPY')"));
        // JPY, the currency of quotation 4, is left out on purpose so that one listed price has no
        // exchange rate.
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                               "values ('USD', 7.1), ('RMB', 1)"));
        // The preset price 5.0 and currency RMB match no expected result, so a value that was not
        // replaced shows up in the checks.
        values = {{QStringLiteral("PriceCustNo"), QStringLiteral("C1")},
                  {QStringLiteral("PriceItemNo"), QStringLiteral("I1")},
                  {QStringLiteral("PriceValue"), 5.0},
                  {QStringLiteral("PriceCurrency"), QStringLiteral("RMB")}};
        lookup = new frmQueryPrice;
        // Must come before open(), which already fills the list from the customer and item in the
        // map. The results are written back into this same map, so it has to outlive the window.
        lookup->setSharedValues(values);
        // A fatal failure in SetUp keeps the test body from running with an unopened window.
        ASSERT_TRUE(lookup->open());
        lookup->show();
    }
    void TearDown() override { delete lookup.data(); }

    QVariantMap values;
    QPointer<frmQueryPrice> lookup;
};

TEST_F(PriceLookup, ListsTheApprovedQuotationsOfTheCustomerForTheItem)
{
    // 12.5 comes from quotation 1 and 11 from quotation 4. Figures appear without trailing zeros.
    EXPECT_EQ(listed(lookup->list(), 2),
              (QStringList{QStringLiteral("12.5"), QStringLiteral("11")}));
    // A currency without a rate still keeps its row; only the rate cell is empty.
    EXPECT_EQ(listed(lookup->list(), 4), (QStringList{QStringLiteral("7.1"), QString()}));
}

// Row 1 is quotation 1, so the preset 5.0 and RMB give way to 12.5 and USD, and PriceRate, which
// was not in the map before, becomes 7.1.
TEST_F(PriceLookup, APickHandsBackPriceCurrencyAndRate)
{
    doubleClick(*lookup, 1);
    EXPECT_EQ(values.value(QStringLiteral("PriceValue")).toDouble(), 12.5);
    EXPECT_EQ(values.value(QStringLiteral("PriceCurrency")).toString(), QStringLiteral("USD"));
    EXPECT_EQ(values.value(QStringLiteral("PriceRate")).toDouble(), 7.1);
}

TEST_F(PriceLookup, ACurrencyMissingFromTheTableHandsBackRateNought)
{
    doubleClick(*lookup, 2);
    EXPECT_EQ(values.value(QStringLiteral("PriceCurrency")).toString(), QStringLiteral("JPY"));
    EXPECT_EQ(values.value(QStringLiteral("PriceRate")).toDouble(), 0);
}

// Closing must also clear what the caller put in: were 5.0 and RMB left in the map, they would
// look like a pick.
TEST_F(PriceLookup, ACloseWithoutAPickHandsBackNothingTheLineWouldTake)
{
    lookup->close();
    EXPECT_EQ(values.value(QStringLiteral("PriceValue")).toDouble(), 0);
    EXPECT_EQ(values.value(QStringLiteral("PriceCurrency")).toString(), QString());
    EXPECT_EQ(values.value(QStringLiteral("PriceRate")).toDouble(), 0);
}

// The supplier is required and the item only narrows: P1 alone lists both of its prices, P1 with
// I1 lists one, and an empty supplier lists nothing even though I1 has prices.
TEST(QuotationPicker, ListsTheSuppliersHistoryAndWritesCurrencyAndPriceIntoTheLine)
{
    qe::test::clearTables({"T_CItemPrice", "T_SCurrency"});
    execute(QStringLiteral("insert into T_CItemPrice (F_PriceNo, F_ProviderNo, F_ItemNo, "
                           "F_CurrencyID, F_Price) values (1, 'P1', 'I1', 'USD', 2.5), "
                           "(2, 'P1', 'I2', 'RMB', 9), (3, 'P2', 'I1', 'RMB', 1)"));
    qe::widgets::Grid lines;
    lines.setMaxCols(10);
    lines.setMaxRows(2);
    // Marks a cell of the target line that the pick has no business with; it is checked again
    // after the pick.
    lines.setText(2, 3, QStringLiteral("别的"));
    const struct {
        const char *supplier, *item;
        int listed;
    } cases[] = {{"P1", "", 2}, {"P1", "I1", 1}, {"", "I1", 0}};
    for (const auto &c : cases) {
        QPointer<frmGetcurrencyAndPrice> picker = new frmGetcurrencyAndPrice;
        ASSERT_TRUE(picker->open());
        picker->fillFor(lines, 2, QString::fromLatin1(c.supplier), QStringLiteral("华南"),
                        QString::fromLatin1(c.item));
        EXPECT_EQ(picker->list().maxRows(), c.listed) << c.supplier << c.item;
        delete picker.data();
    }
    QPointer<frmGetcurrencyAndPrice> picker = new frmGetcurrencyAndPrice;
    ASSERT_TRUE(picker->open());
    picker->show();
    // Row 2 is the line to be filled. The supplier's name is used for the heading of the frame,
    // the number for the search.
    picker->fillFor(lines, 2, QStringLiteral("P1"), QStringLiteral("华南"), QStringLiteral("I1"));
    EXPECT_EQ(picker->findChild<QGroupBox *>(QStringLiteral("framgetprice"))->title(),
              QStringLiteral("华南_物料报价明细"));
    doubleClick(*picker, 1);
    // The pick goes into row 2 only at column 8 for the currency and column 9 for the price.
    EXPECT_EQ(lines.text(2, 8), QStringLiteral("USD"));
    EXPECT_EQ(lines.text(2, 9), QStringLiteral("2.5"));
    EXPECT_EQ(lines.text(2, 3), QStringLiteral("别的"));
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());
    delete picker.data();
}

// M1 and G1 share the description M3x8 but differ in F_Type, so a search for that text shows
// whether finished goods are kept out.
class ItemQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_EItem"});
        execute(
            QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, "
                           "F_Waste, F_UntWeight) values ('M1', '材料', '螺丝', 'M3x8', 0.05, "
                           "3000000), ('M2', '材料', '螺母', 'M3', 0, 0), "
                           "('G1', '成品', '整机', 'M3x8', 0, 0)"));
        // The grid starts without rows; tests that confirm a choice add the lines they need.
        lines.setMaxCols(3);
        query = new frmQuery;
        query->setQuotationLines(lines);
        EXPECT_TRUE(query->open());
        query->show();
    }
    void TearDown() override { delete query.data(); }
    // Searches by description alone. optDark looks for the text as a fragment and optPrecision for
    // the whole text.
    void search(const char *desc, bool fragment)
    {
        query->findChild<QLineEdit *>(QStringLiteral("txtItemDesc"))
            ->setText(QString::fromUtf8(desc));
        query
            ->findChild<QRadioButton *>(fragment ? QStringLiteral("optDark")
                                                 : QStringLiteral("optPrecision"))
            ->setChecked(true);
        query->cmdQuery_Click();
    }

    qe::widgets::Grid lines;
    QPointer<frmQuery> query;
    qe::test::MessageRecorder messages;
};

TEST_F(ItemQuery, FindsMaterialsOnlyExactlyOrByFragment)
{
    // No condition has been entered yet, so the query is refused with a message instead of listing
    // the whole table.
    query->cmdQuery_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请至少输入一个必要的查询条件！")});
    // As a whole text M3 fits only M2; as a fragment it fits M3x8 too and brings in M1. G1
    // contains it as well but is not a material.
    search("M3", false);
    EXPECT_EQ(listed(query->list(), 1), QStringList{QStringLiteral("M2")});
    search("M3", true);
    EXPECT_EQ(listed(query->list(), 1), (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
    // Figures show in their plain text: the loss rate and the unit weight of M1.
    EXPECT_EQ(query->list().text(1, 6), QStringLiteral("0.05"));
    // A default number-to-text conversion in Qt would give 3e+06 for this weight, so the large
    // value checks that the digits are written out.
    EXPECT_EQ(query->list().text(1, 13), QStringLiteral("3000000"));
    // The refusal of the empty query is still recorded and would spoil the comparison below.
    messages.clear();
    search("M9", true);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("未查到指定记录，请重新输入！")});
}

// Each query sets the shown columns to their widest text, so a column widened by one list
// narrows again with the next, shorter one.
TEST_F(ItemQuery, EveryQuerySetsTheColumnsToTheirTexts)
{
    execute(QStringLiteral("update T_EItem set F_ItemDesc = 'M3x8 十字盘头机螺丝 镀锌 加长型' "
                           "where F_ItemNo = 'M1'"));
    // The fragment lists M1 with its long text beside M2, which gives the wide column to compare
    // with; the exact search then leaves only the short M3.
    search("M3", true);
    ASSERT_EQ(query->list().maxRows(), 2);
    const double wide = query->list().colWidth(5);
    search("M3", false);
    ASSERT_EQ(listed(query->list(), 1), QStringList{QStringLiteral("M2")});
    EXPECT_LT(query->list().colWidth(5), wide);
    // Checked again once pending events have run, so that a delayed layout step cannot widen the
    // column unnoticed.
    QApplication::processEvents();
    EXPECT_LT(query->list().colWidth(5), wide);
}

TEST_F(ItemQuery, TheChosenItemGoesIntoTheFirstEmptyLineOnce)
{
    lines.setMaxRows(2);
    lines.setText(1, 1, QStringLiteral("X"));
    search("M3x8", false);
    // The confirm button works from the active cell, so the row has to be made active first.
    query->list().setActiveCell(1, 1);
    query->cmdOK_Click();
    EXPECT_EQ(lines.text(2, 1), QStringLiteral("M1"));
    EXPECT_TRUE(query.isNull() || !query->isVisible());

    // A second window on the same lines chooses M1 again. The lines already hold it, so the choice
    // is refused and the window stays open.
    query = new frmQuery;
    query->setQuotationLines(lines);
    ASSERT_TRUE(query->open());
    query->show();
    search("M3x8", false);
    query->list().setActiveCell(1, 1);
    query->cmdOK_Click();
    // value(0) gives an empty text when nothing was recorded, so a missing message fails the check
    // instead of reading past the end.
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("明细表中已存在该产品编号对应的明细，请重新添加新的产品编号！"));
    EXPECT_TRUE(query->isVisible());
}

// Only the confirm button writes the chosen item: a double-click on a listed row leaves the
// quotation's lines as they are and the window open with its list.
TEST_F(ItemQuery, ADoubleClickOnAListedRowWritesNothing)
{
    // One empty line is ready, so a write caused by the double-click would have a place to appear.
    lines.setMaxRows(1);
    search("M3x8", false);
    ASSERT_EQ(query->list().maxRows(), 1);
    // A real mouse event is sent through the viewport, so the view's own handling runs too. The
    // model counts its rows from 0, hence index row 0 for the first listed row.
    QTest::mouseDClick(query->list().viewport(), Qt::LeftButton, {},
                       query->list().visualRect(query->list().model()->index(0, 1)).center());
    QApplication::processEvents();
    ASSERT_FALSE(query.isNull());
    EXPECT_TRUE(query->isVisible());
    EXPECT_EQ(lines.text(1, 1), QString());
    EXPECT_EQ(query->list().maxRows(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// Two open batches and a closed one, each with planned purchases and component requests; one
// request of the first batch is already on the purchase order.
class RequirementPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_POrder", "T_PMrph", "T_PMrpi", "T_EItem", "T_WStockQtyi"});
        // Only three requirements are expected from these rows: G1, M1 and M2 of batch 20261201.
        // G2 has a planned purchase of 0, the M1 request of 20261202 has status 2, and batch
        // 20261203 is closed, which rules out both G3 and its M1.
        for (const char *sql :
             {"insert into T_POrder (F_ProdNo, F_Status) values (20261201, 0), (20261202, 0), "
              "(20261203, 1)",
              "insert into T_PMrph (F_ProdNo, F_ItemNo, F_PlanPurQty, F_Status) values "
              "(20261201, 'G1', 5, 0), (20261202, 'G2', 0, 0), (20261203, 'G3', 9, 0)",
              "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, F_Status) values "
              "(20261201, 'M1', 30, 0), (20261201, 'M2', 8, 0), (20261202, 'M1', 4, 2), "
              "(20261203, 'M1', 6, 0)",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_BuyerID) values "
              "('G1', '整机', '台', 'B1'), ('M1', '螺丝', '个', 'B2'), ('M2', '垫片', '个', 'B2')",
              "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
              "('M1', 'P1', 100), ('M1', 'P2', 20)"})
            execute(QString::fromUtf8(sql));
        lines.setMaxCols(18);
        lines.setMaxRows(1);
        // Column 3 holds the batch and column 4 the item; together they decide whether a
        // requirement is already on the order.
        lines.setText(1, 3, QStringLiteral("20261201"));
        lines.setText(1, 4, QStringLiteral("M2"));
        picker = new frmQueryItem;
        // Besides the lines, the picker gets a callback that is told the row of a new line and a
        // function that supplies the delivery date. Both lambdas are used at confirm, so lines and
        // added must outlive the picker.
        picker->setPurchaseOrder(
            lines, [this](int row) { added << row; }, [] { return QStringLiteral("2026-12-30"); });
        ASSERT_TRUE(picker->open());
        picker->show();
    }
    void TearDown() override { delete picker.data(); }

    qe::widgets::Grid lines;
    QList<int> added;
    QPointer<frmQueryItem> picker;
    qe::test::MessageRecorder messages;
};

TEST_F(RequirementPicker, ListsTheOpenBatchesRequirementsHeadersFirst)
{
    picker->cmdQuery_Click();
    // G1 comes first because it is the batch header's own item; the component requests follow. M2
    // is listed although the order already has it, as only the confirm step leaves it out.
    EXPECT_EQ(listed(picker->list(), 3),
              (QStringList{QStringLiteral("G1"), QStringLiteral("M1"), QStringLiteral("M2")}));
    // The stock is summed over the storage places: 100 + 20 = 120 for M1. G1 has no stock row and
    // shows 0, not an empty cell.
    EXPECT_EQ(picker->list().text(2, 8), QStringLiteral("120"));
    EXPECT_EQ(picker->list().text(1, 8), QStringLiteral("0"));
    // Buyer B2 has M1 and M2 while G1 belongs to B1, so the filter also applies to the header's
    // item.
    picker->findChild<QLineEdit *>(QStringLiteral("txtBuyerID"))->setText(QStringLiteral("B2"));
    picker->findChild<QLineEdit *>(QStringLiteral("txtEnd"))->setText(QStringLiteral("20261201"));
    picker->cmdQuery_Click();
    EXPECT_EQ(listed(picker->list(), 3), (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
}

// Delivery dates typed in the workstation's short form are the days they name, a two-digit
// year one of 1930 to 2029 as the workstation reads it.
TEST_F(RequirementPicker, DeliveryDatesTypedInTheWorkstationsShortFormAreTheDaysTheyName)
{
    // The delivery date lies inside the range from 1 to 31 December typed below. A two-digit 26
    // read as 1926 would put the end of the range before it and list nothing.
    execute(QStringLiteral("update T_POrder set F_DeliverDate = '2026-12-20'"));
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        // click() sends the button's clicked signal as a user would; setChecked() would not.
        picker->findChild<QRadioButton *>(QStringLiteral("optProdDate"))->click();
        for (const auto &[box, day] : {std::pair{"txtStart", 1}, std::pair{"txtEnd", 31}})
            picker->findChild<QLineEdit *>(QString::fromLatin1(box))
                ->setText(workstation.toString(QDate(2026, 12, day), QLocale::ShortFormat));
        messages.clear();
        picker->cmdQuery_Click();
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(listed(picker->list(), 3),
                  (QStringList{QStringLiteral("G1"), QStringLiteral("M1"), QStringLiteral("M2")}));
    });
}

TEST_F(RequirementPicker, TheMarkedRequirementsBecomeNewLinesOnce)
{
    picker->cmdQuery_Click();
    // A √ in column 1 marks a requirement for the order; here all three are marked, M2 included.
    for (int row = 1; row <= picker->list().maxRows(); ++row)
        picker->list().setText(row, 1, QStringLiteral("√"));
    picker->cmdOK_Click();
    // One existing line plus G1 and M1 makes 3.
    ASSERT_EQ(lines.maxRows(), 3); // M2 of the batch was there already
    EXPECT_EQ(lines.text(2, 4), QStringLiteral("G1"));
    EXPECT_EQ(lines.text(3, 1), QStringLiteral("查询物料需求"));
    EXPECT_EQ(lines.text(3, 10), QStringLiteral("30"));
    EXPECT_EQ(lines.text(3, 18), QStringLiteral("2026-12-30"));
    // The item cell of a taken-over line is locked against typing.
    EXPECT_TRUE(lines.isCellLocked(3, 4));
    // The callback ran once for each new line, in order, and not for the skipped M2.
    EXPECT_EQ(added, (QList<int>{2, 3}));
}

// A requirement is on the order only where a line holds its batch and item texts exactly:
// an item number in other letter case or with a blank behind is another line's.
TEST_F(RequirementPicker, ARequirementIsOnTheOrderOnlyWhereALineHoldsItsTextsExactly)
{
    // lines is the row count after confirming: 1 when the held text is recognised as M2, 2 when it
    // is not and M2 is added.
    const struct {
        const char *held;
        int lines;
    } cases[] = {{"M2", 1}, {"m2", 2}, {"M2 ", 2}};
    for (const auto &c : cases) {
        lines.setMaxRows(1);
        lines.setText(1, 4, QString::fromLatin1(c.held));
        delete picker.data();
        picker = new frmQueryItem;
        // The row callback is left empty, so adding a line in the last two cases also shows that
        // the picker works without one.
        picker->setPurchaseOrder(lines, {}, [] { return QStringLiteral("2026-12-30"); });
        ASSERT_TRUE(picker->open());
        picker->show();
        picker->cmdQuery_Click();
        for (int row = 1; row <= picker->list().maxRows(); ++row)
            if (picker->list().text(row, 3) == u"M2")
                picker->list().setText(row, 1, QStringLiteral("√"));
        picker->cmdOK_Click();
        EXPECT_EQ(lines.maxRows(), c.lines) << c.held;
    }
}

TEST_F(RequirementPicker, ABoundOfTheWrongKindIsSaidAndListsNothing)
{
    // A text that reads as no finite number is no batch number either; in the delivery-date
    // mode a text that is no date fails the same way.
    const struct {
        const char *bound;
        bool byDate;
    } cases[] = {{"abc", false}, {"nan", false}, {"inf", false}, {"abc", true},
                 {"2026-13-45", true}};
    for (const auto &c : cases) {
        // Sets the mode first, because it decides whether the bound is read as a batch number or
        // as a delivery date.
        picker->findChild<QRadioButton *>(QString::fromLatin1(c.byDate ? "optProdDate" : "optProdNo"))
            ->click();
        messages.clear();
        picker->findChild<QLineEdit *>(QStringLiteral("txtStart"))
            ->setText(QString::fromLatin1(c.bound));
        picker->findChild<QPushButton *>(QStringLiteral("cmdQuery"))->click();
        // Stops here unless exactly one message came, since the checks below read the first entry.
        ASSERT_EQ(messages.messages().size(), 1) << c.bound;
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("类型不匹配")) << c.bound;
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical) << c.bound;
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("采购-采购单-查询物料需求"))
            << c.bound;
        EXPECT_EQ(picker->list().maxRows(), 0) << c.bound;
    }
}

// A request whose batch has no MRP header is told once each, a closed request too, and none
// of them is listed.
TEST_F(RequirementPicker, EachRequestWithoutItsBatchHeaderIsTold)
{
    // Batch 20261204 has an open order but no row in T_PMrph, which is what makes its requests
    // incomplete.
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_Status) values (20261204, 0)"));
    execute(QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, F_Status) "
                           "values (20261204, 'M1', 3, 0), (20261204, 'M2', 2, 2)"));
    // The lower bound leaves out the three batches of the fixture, so the two messages can only
    // come from the two requests just added.
    picker->findChild<QLineEdit *>(QStringLiteral("txtStart"))->setText(QStringLiteral("20261204"));
    picker->cmdQuery_Click();
    const QString missing = QStringLiteral("没有找到所选的订单批号记录，数据库中不存在此订单批号或"
                                           "已删除，请关闭界面重新打开！");
    // One message for each request, not one for the batch: M2 counts although its status is 2.
    ASSERT_EQ(messages.messages().size(), 2) << qPrintable(messages.texts().join(u'|'));
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.text, missing);
        EXPECT_EQ(m.title, QStringLiteral("提示"));
    }
    EXPECT_EQ(picker->list().maxRows(), 0);
}

// The buyer button lists the buyers in the item master's finder and the chosen one filters.
TEST_F(RequirementPicker, TheBuyerButtonHandsTheChosenBuyerBack)
{
    qe::test::clearTables({"T_CBuyer"});
    execute(QStringLiteral("insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('B1', '陈采购'), "
                           "('B2', '林采购')"));
    auto &registry = shell::WindowRegistry::instance();
    // Registered under the name the buyer button opens, and removed again at the end because the
    // registry outlives the test.
    registry.add(QStringLiteral("frmEItemQueryID"), [] { return new engapp::frmEItemQueryID; });
    picker->findChild<QPushButton *>(QStringLiteral("cmdBuyerID"))->click();
    // Gets hold of the finder by the name it was registered under, to choose a buyer in it.
    auto *finder =
        qobject_cast<engapp::frmEItemQueryID *>(registry.openWindow(QStringLiteral("frmEItemQueryID")));
    ASSERT_TRUE(finder);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(finder->list().text(0, 1), QStringLiteral("采购员ID"));
    const QStringList buyers = listed(finder->list(), 1);
    EXPECT_EQ(buyers.size(), 2);
    ASSERT_TRUE(buyers.contains(QStringLiteral("B2")));
    // The buyers may be listed in either order, so the row is worked out from the position of B2.
    finder->list().setActiveCell(int(buyers.indexOf(QStringLiteral("B2"))) + 1, 1);
    finder->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(picker->findChild<QLineEdit *>(QStringLiteral("txtBuyerID"))->text(),
              QStringLiteral("B2"));
    // The text handed back works like one typed by hand: only the items of buyer B2 remain.
    picker->cmdQuery_Click();
    EXPECT_EQ(listed(picker->list(), 3), (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
    registry.remove(QStringLiteral("frmEItemQueryID"));
}

// Three orders, one without a customer order number; the order tree shows the two newest.
class LocateDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_BOrderh", "T_BOrderi", "T_EItem", "T_BCustom"});
        // The gaps in these rows are wanted: item I9 is not in the item master, customer C2 has no
        // name, the name of C1 has blanks around it, and the oldest line has batch number 0 and
        // status 1.
        for (const char *sql :
             {"insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, F_CorderNo) values "
              "(20060105001, '2006-01-05', 'C1', 'PO-1'), (20060210001, '2006-02-10', 'C2', "
              "'PO-2'), "
              "(20060211001, '2006-02-11', 'C1', '')",
              "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, F_Status) values "
              "(20060105001, 1, 'I1', 0, 1), (20060210001, 1, 'I9', 20060201, 0), "
              "(20060211001, 1, 'I1', 20060202, 0)",
              "insert into T_EItem (F_ItemNo, F_ItemName) values ('I1', '外壳')",
              "insert into T_BCustom (F_CustNo, F_CustName) values ('C1', ' 华南 ')"})
            execute(QString::fromUtf8(sql));
        // The tree holds the two orders that have a customer order number, so 20060210001 is node
        // 1 and 20060105001 is node 2. Order 20060211001 has none and is not in the tree.
        for (const char *order : {"20060210001", "20060105001"})
            tree.addNode(nullptr, QString::fromLatin1(order));
        dialog = new frmLocationQurey;
        // The callback only counts its calls, which is enough to tell that the chosen order was
        // shown once.
        dialog->getTreeName(tree, [this] { ++shown; });
        ASSERT_TRUE(dialog->open());
        dialog->show();
    }
    void TearDown() override { delete dialog.data(); }

    qe::widgets::NodeTree tree;
    int shown = 0;
    QPointer<frmLocationQurey> dialog;
    qe::test::MessageRecorder messages;
};

TEST_F(LocateDialog, ListsTheLinesOfOrdersWithACustomerOrderNewestFirst)
{
    dialog->cmdQueryBCust_Click();
    // 20060211001 would be the newest, but its empty F_CorderNo keeps it out.
    EXPECT_EQ(listed(dialog->list(), 1),
              (QStringList{QStringLiteral("20060210001"), QStringLiteral("20060105001")}));
    // Batch number 0 is shown as an empty cell.
    EXPECT_EQ(dialog->list().text(2, 3), QString()); // batch 0
    EXPECT_EQ(dialog->list().text(2, 5), QStringLiteral("外壳"));
    // The stored blanks around the customer's name are dropped for display.
    EXPECT_EQ(dialog->list().text(2, 8), QStringLiteral("华南"));
    EXPECT_EQ(dialog->list().text(1, 5), QString()); // an item the master lacks
    // Part of a date is enough: 2006-01 finds the order of 2006-01-05.
    dialog->findChild<QLineEdit *>(QStringLiteral("txtOrderDate"))
        ->setText(QStringLiteral("2006-01"));
    dialog->cmdQueryBCust_Click();
    EXPECT_EQ(listed(dialog->list(), 1), QStringList{QStringLiteral("20060105001")});
    // The date text is still in its box, so both conditions apply. The only January line has
    // status 1, and the first status choice leaves nothing to list.
    dialog->findChild<QComboBox *>(QStringLiteral("cbostatus"))->setCurrentIndex(0);
    dialog->cmdQueryBCust_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("未查到指定记录，请重新输入！")});
}

TEST_F(LocateDialog, AChosenOrderIsSelectedInTheTreeAndShown)
{
    dialog->cmdQueryBCust_Click();
    // Row 1 is selected first and then the active cell moves to row 2. Confirming takes row 2,
    // order 20060105001, so the active cell decides.
    dialog->list().selectRow(1);
    dialog->list().setActiveCell(2, 1);
    dialog->cmdok_Click();
    // The value is the node's number in the tree, counted from 1. It equals the list row here only
    // because list and tree hold the same orders in the same sequence.
    EXPECT_EQ(dialog->SendTreeValue(), 2);
    EXPECT_EQ(tree.currentItem(), tree.node(2));
    EXPECT_EQ(shown, 1);
}

} // namespace
