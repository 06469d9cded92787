/*
 * Drives the customer lookup window through its own boxes, buttons and list against rows in the
 * test database. A test starts from four customers and a user U1 who has no rights yet, opens the
 * window with the fixture's line edit as its target, and then types, clicks or presses keys. The
 * outcome is read from the numbers listed, from the target's text and change count, and from the
 * recorded messages. Whether the window has gone is seen through a QPointer once pending deletions
 * have been carried out.
 */
#include "app/sales/frmQueryBCust.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using qe::test::MessageRecorder;
using salesapp::frmQueryBCust;

namespace {

class CustomerLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_BCustom", "t_dataright", "T_SRight"});
        // The rows are chosen to tell the search cases apart: 电子 occurs in C01 and K01, C02 holds
        // a percent sign and C10 an apostrophe, doubled here for SQL.
        qe::test::execute(QStringLiteral(
            "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
            "('C01', '华南', '华南电子有限公司'), ('C02', '华北', '华北50%机械厂'), "
            "('C10', '东方', 'O''Neil东方贸易'), ('K01', '西部', '西部电子')"));
        shell::Session::current().userId = QStringLiteral("U1");
        connect();
    }
    void TearDown() override
    {
        // The pointer is null when the test has already seen the window destroyed; deleting a null
        // pointer does nothing.
        if (lookup)
            lookup->close();
        delete lookup;
    }
    void connect()
    {
        // textChanged fires when the text really changes, so clearing an empty box is not counted.
        QObject::connect(&box, &QLineEdit::textChanged, [this] { ++boxChanges; });
    }
    frmQueryBCust &open()
    {
        lookup = new frmQueryBCust;
        lookup->open();
        lookup->FillCustNo(box);
        lookup->show();
        return *lookup;
    }
    QLineEdit *field(const char *name)
    {
        return lookup->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void click(const char *name)
    {
        QTest::mouseClick(lookup->findChild<QPushButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    QString listed() const
    {
        // Grid rows count from 1. Sorting makes the result independent of the order in which the
        // list shows its rows.
        QStringList numbers;
        for (int row = 1; row <= lookup->list().maxRows(); ++row)
            numbers << lookup->list().text(row, 1);
        numbers.sort();
        return numbers.join(QLatin1Char(' '));
    }
    bool closed()
    {
        // A deferred deletion waits for the event loop, which does not run here, so it is
        // delivered by hand; the QPointer turns null once the object is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return lookup.isNull();
    }

    MessageRecorder messages;
    QLineEdit box;
    int boxChanges = 0;
    QPointer<frmQueryBCust> lookup;
};

TEST_F(CustomerLookup, SearchesByTheBoxesWithTheirWildcards)
{
    struct Case {
        const char *number;
        const char *name;
        const char *fullName;
        const char *expected;
    };
    // The boxes are combined with "and": C with 电子 leaves C01, because K01 has the word but no C.
    // C_1 finds C01 but not C10, whose third character is 0, and C__1 needs four characters, which
    // no number has. Blanks around C0 are ignored.
    const Case cases[] = {
        {"", "", "", "C01 C02 C10 K01"},
        {" C0 ", "", "", "C01 C02"},
        {"C", "", "电子", "C01"},
        {"", "", "50%", "C02"},
        {"", "", "O'Neil", "C10"},
        {"C_1", "", "", "C01"}, // _ stands for one character
        {"", "", "%", "C01 C02 C10 K01"},
        {"", "", "北%机", "C02"}, // % for any run
        {"C__1", "", "", ""},
    };
    open();
    // One window serves all cases, so all three boxes are written each time, also with empty text,
    // to remove the previous case's entries.
    for (const Case &c : cases) {
        field("txtBCustNo")->setText(QString::fromUtf8(c.number));
        field("txtBCustName")->setText(QString::fromUtf8(c.name));
        field("txtBCustFullName")->setText(QString::fromUtf8(c.fullName));
        click("cmdQuery");
        EXPECT_EQ(listed(), QString::fromUtf8(c.expected)) << c.number << c.fullName;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A user with customer rights sees only his customers, narrowed by what the boxes hold.
TEST_F(CustomerLookup, AUserWithCustomerRightsSeesOnlyHisCustomersNarrowedBySearching)
{
    // A right row under module C carries the customer number in F_RightID.
    qe::test::execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, F_RightID) "
                                     "values ('U1', 'C', 'C02'), ('U1', 'C', 'K01')"));
    open();
    EXPECT_EQ(listed(), QStringLiteral("C02 K01"));
    field("txtBCustNo")->setText(QStringLiteral("C"));
    click("cmdQuery");
    EXPECT_EQ(listed(), QStringLiteral("C02"));
    // A search that matches none of his customers leaves the list empty instead of falling back to
    // all he may see.
    field("txtBCustNo")->setText(QStringLiteral("Z"));
    click("cmdQuery");
    EXPECT_EQ(listed(), QString());
}

TEST_F(CustomerLookup, ChoosingWritesTheBoxAndRunsItsChangeHandling)
{
    struct Case {
        const char *name;
        std::function<void()> act;
        const char *boxText;
        int changes;
    };
    // The grid counts rows from 1 and its model from 0, so row 2 is model row 1. The rectangle is
    // in viewport coordinates, which is why the mouse events go to the viewport.
    const auto rowCentre = [this](int row) {
        return lookup->list().visualRect(lookup->list().model()->index(row - 1, 0)).center();
    };
    const Case cases[] = {
        {"confirm", [this] { click("cmdConfirm"); }, "first", 1},
        {"double-click a row",
         [&] {
             QTest::mouseDClick(lookup->list().viewport(), Qt::LeftButton, {}, rowCentre(2));
         },
         "second", 1},
        {"Enter on confirm",
         [&] {
             // The single click picks row 2 without closing the window; Return on the focused
             // button then confirms it.
             QTest::mouseClick(lookup->list().viewport(), Qt::LeftButton, {}, rowCentre(2));
             auto *ok = lookup->findChild<QPushButton *>(QStringLiteral("cmdConfirm"));
             ok->setFocus();
             QTest::keyClick(ok, Qt::Key_Return);
         },
         "second", 1},
        {"cancel", [this] { click("cmdConcel"); }, "", 0},
        {"confirm over an empty list",
         [this] {
             field("txtBCustNo")->setText(QStringLiteral("none"));
             click("cmdQuery");
             click("cmdConfirm");
         },
         "", 0},
    };
    for (const Case &c : cases) {
        // The box is cleared before the counter, since clearing the previous case's choice is
        // itself a change.
        box.clear();
        boxChanges = 0;
        open();
        // Both numbers are read before the action, because the list is destroyed with the window.
        const QString first = lookup->list().text(1, 1);
        const QString second = lookup->list().text(2, 1);
        c.act();
        EXPECT_TRUE(closed()) << c.name;
        // Wrapping one side in std::string compares the characters, not the addresses of the
        // literals.
        const QString expected = c.boxText == std::string("first")    ? first
                                 : c.boxText == std::string("second") ? second
                                                                      : QString();
        EXPECT_EQ(box.text(), expected) << c.name;
        EXPECT_EQ(boxChanges, c.changes) << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CustomerLookup, NewCustomerClosesTheLookupBeforeTheRightCheck)
{
    // T_SRight is empty, so the customer form is refused, yet the lookup has already gone and the
    // target box stays untouched.
    open();
    click("cmdnew");
    EXPECT_TRUE(closed());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    EXPECT_TRUE(box.text().isEmpty());
}

TEST_F(CustomerLookup, EnterInTheNumberAndShortNameBoxesMovesOn)
{
    open();
    // Qt reports a focus widget for the active window, so the lookup is activated before the focus
    // is set.
    QApplication::setActiveWindow(lookup);
    field("txtBCustNo")->setFocus();
    QTest::keyClick(field("txtBCustNo"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("txtBCustName"));
    QTest::keyClick(field("txtBCustName"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("txtBCustFullName"));
}

} // namespace
