/*
 * Tests the stocktaking print windows through the statement they build and the text of the
 * previews they open. The fixture seeds two count notes with three lines. items() runs a window's
 * statement directly and gives the item numbers, while printed() clicks print, exports the new
 * preview to a PDF and reads the text back. Fields are reached by object name through findChild(),
 * so renaming one in a window breaks these tests at run time and not when they are built.
 */
#include "app/warehouse/FrmQueryWCheck1.h"
#include "app/warehouse/FrmQueryWCheck2.h"
#include "tests/app/PrintWindowTesting.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using qe::test::execute;

namespace {

class StocktakingPrints : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::Session::current().userId = QStringLiteral("U1");
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
        qe::test::clearTables({"T_WCheckh", "T_WChecki", "T_EItem", "T_SCompany"});
        execute(QStringLiteral("insert into T_SCompany (F_CompanyName, F_CompanyEnglishName) "
                               "values ('求实公司', 'Quennick')"));
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                               "values ('A1', '螺丝', 'M3', '个'), ('A2', '垫片', 'M4', '片'), "
                               "('B1', '面板', 'X', '块')"));
        execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate) values "
                               "(20240305001, '2024-03-05'), (20240306001, '2024-03-06')"));
        // F_ChkQty against F_AccQty decides the state of a line: A1 with 10 to 7 is over, A2 with
        // 5 to 5 is even and B1 with 1 to 4 is short.
        execute(QStringLiteral(
            "insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_EmpID, F_AccQty, "
            "F_ChkQty) values (20240305001, '1', 'A1', 'P1', 'K1', 7, 10), "
            "(20240305001, '2', 'A2', 'P1', 'K2', 5, 5), (20240306001, '1', 'B1', 'P2', 'K1', 4, 1)"));
    }
    // printed() leaves its previews open as windows of their own, so they are closed here.
    void TearDown() override
    {
        for (qe::report::FrmReports *preview : qe::test::openPreviews())
            preview->close();
    }
    // Previews through the window and gives the preview's text; empty when none opened.
    template <class Window> QString printed(Window &window)
    {
        // Previews of earlier prints in the same test are still open; the list taken before the
        // click tells the new one apart.
        const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
        window.cmdPrint_Click();
        for (qe::report::FrmReports *p : qe::test::openPreviews()) {
            if (before.contains(p))
                continue;
            const QString pdf = folder.filePath(QStringLiteral("p%1.pdf").arg(++count));
            p->exportPdf(pdf);
            return qe::test::pdfText(pdf);
        }
        return {};
    }
    // The item numbers the statement selects, in its order.
    template <class Window> static QString items(const Window &window)
    {
        // Runs the statement without printing, so selection and order are checked apart from the
        // report's layout.
        qe::db::Statement s = window.reportStatement();
        QStringList found;
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(s);
        while (rows.next())
            found << rows.value(rows.indexOf(QStringLiteral("F_ItemNo"))).toString();
        return found.join(u',');
    }

    // Holds the exported PDFs; count numbers them, so two prints in one test do not share a file.
    QTemporaryDir folder;
    int count = 0;
    qe::test::MessageRecorder messages;
};

TEST_F(StocktakingPrints, NoteLinesByNoteStateAndRangeAndTheBlankList)
{
    stockapp::FrmQueryWCheck1 window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    // The name has to be that of an existing line edit, since findChild() gives null for an
    // unknown one and the result is used at once.
    const auto set = [&](const char *name, const QString &text) {
        window.findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
    };
    auto *state = window.findChild<QComboBox *>(QStringLiteral("Cobcheck"));
    EXPECT_EQ(items(window), QStringLiteral("A1,A2,B1"));
    struct Case {
        const char *note;
        const char *from;
        const char *to;
        const char *state;
        const char *items;
    };
    // A lower bound without an upper one selects that single item: A2 gives A2 and not B1 as well.
    // The state follows the difference, so 盘盈 finds A1 with 10 - 7 = 3 too many, and a text that
    // is none of the three states filters nothing.
    const Case cases[] = {
        {"20240305001", "", "", "", "A1,A2"},
        {"", "A2", "", "", "A2"},
        {"", "A1", "A2", "", "A1,A2"},
        {"", "", "", "盘盈", "A1"},
        {"", "", "", "盘平", "A2"},
        {"", "", "", "盘亏", "B1"},
        {"", "", "", "其它", "A1,A2,B1"},
    };
    // The four fields are set in each round, the empty ones too, so no filter carries over from
    // the case before.
    for (const Case &c : cases) {
        set("txtchkStat", QString::fromUtf8(c.note));
        set("txtCustStat", QString::fromUtf8(c.from));
        set("txtCustEnd", QString::fromUtf8(c.to));
        state->setEditText(QString::fromUtf8(c.state));
        EXPECT_EQ(items(window), QString::fromUtf8(c.items)) << c.note << c.from << c.state;
    }
    // The last case left both range fields empty, so clearing state and note removes the remaining
    // filters and the lines of both notes print.
    state->setEditText({});
    set("txtchkStat", {});
    const QString byNote = printed(window);
    EXPECT_TRUE(byNote.contains(QStringLiteral("20240306001"))) << qPrintable(byNote);
    EXPECT_TRUE(byNote.contains(QStringLiteral("盘盈")));
    // With this option chosen the print has to carry K2, the F_EmpID of the A2 line.
    window.findChild<QRadioButton *>(QStringLiteral("optMOrder2"))->setChecked(true);
    EXPECT_TRUE(printed(window).contains(QStringLiteral("K2")));

    // Blank: every item, sorted, the note and state fields emptied and off.
    set("txtchkStat", QStringLiteral("1"));
    // The 1 typed before gives setBlank() something to empty.
    window.setBlank(true);
    EXPECT_FALSE(window.findChild<QLineEdit *>(QStringLiteral("txtchkStat"))->isEnabled());
    EXPECT_TRUE(window.findChild<QLineEdit *>(QStringLiteral("txtchkStat"))->text().isEmpty());
    EXPECT_EQ(items(window), QStringLiteral("A1,A2,B1"));
    EXPECT_TRUE(printed(window).contains(QStringLiteral("面板")));
    // Going blank and back must not lose the option chosen earlier.
    window.setBlank(false);
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("optMOrder2"))->isChecked());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// A click on the mode already chosen keeps the typed range; a click on the other mode empties
// it and switches.
TEST_F(StocktakingPrints, OnlyAChangeOfModeEmptiesTheRange)
{
    // blankBefore is the mode set by code, clicked the object name of the radio button, and the
    // last two are the state expected after the click. kbgs is the button of the blank list and
    // lysj that of the note lines.
    struct Case {
        bool blankBefore;
        const char *clicked;
        bool blankAfter;
        const char *range;
    };
    const Case cases[] = {
        {false, "lysj", false, "A1"},
        {true, "kbgs", true, "A1"},
        {false, "kbgs", true, ""},
        {true, "lysj", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicked);
        stockapp::FrmQueryWCheck1 window;
        ASSERT_TRUE(qe::test::openWithRunRight(window));
        // The mode is set before the range is typed, so it is the click and not setBlank() that
        // empties A1.
        window.setBlank(c.blankBefore);
        auto *from = window.findChild<QLineEdit *>(QStringLiteral("txtCustStat"));
        from->setText(QStringLiteral("A1"));
        window.findChild<QRadioButton *>(QString::fromLatin1(c.clicked))->click();
        EXPECT_EQ(from->text(), QString::fromUtf8(c.range));
        EXPECT_EQ(window.findChild<QRadioButton *>(QStringLiteral("kbgs"))->isChecked(),
                  c.blankAfter);
        // The note number can be typed only outside the blank mode, so the field's state has to
        // follow the button's.
        EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("txtchkStat"))->isEnabled(),
                  !c.blankAfter);
    }
}

TEST_F(StocktakingPrints, CountCardsCarryTheTypedDate)
{
    stockapp::FrmQueryWCheck2 window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    // StarDate is a line edit that takes free text; the words must appear on the cards as typed,
    // without being read as a date.
    window.findChild<QLineEdit *>(QStringLiteral("StarDate"))->setText(QStringLiteral("三月五日"));
    // B1 limits the cards, so 面板 of B1 is printed and 螺丝 of A1 is not.
    window.findChild<QLineEdit *>(QStringLiteral("txtCustStat"))->setText(QStringLiteral("B1"));
    const QString text = printed(window);
    EXPECT_TRUE(text.contains(QStringLiteral("三月五日"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("面板")));
    EXPECT_FALSE(text.contains(QStringLiteral("螺丝")));
}

} // namespace
