/*
 * Drives DateEdit through its setters and through simulated keys and clicks, comparing the OleDate
 * it holds with the text it shows. Day zero, 1899-12-30, doubles as the empty date and shows blank
 * unless the field is told to always hold a day. Plain tests use an unshown field; those on the
 * fixture need a shown, active window, since they depend on focus. A QSignalSpy on changed
 * separates the user's edits from the program's writes.
 */
#include "platform/widgets/DateEdit.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using qe::OleDate;
using qe::widgets::DateEdit;

namespace {

// A shown date field with a second field after it, as the windows' date ranges have them.
struct DateEditTest : ::testing::Test {
    // The window is waited for before the focus is set, because keys such as Tab act on the focus
    // only in an active window.
    DateEditTest()
    {
        window.resize(300, 80);
        first->move(0, 0);
        second->move(0, 40);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        first->setFocus();
    }

    QWidget window;
    // Both fields are children of the window, which deletes them. The window is declared first so
    // that it exists when they are built.
    DateEdit *first = new DateEdit(&window);
    DateEdit *second = new DateEdit(&window);
};

TEST(DateEdit, WrittenValuesReadBackAsDaysWithTheZeroDateBlank)
{
    const OleDate march15 = OleDate::fromDate(QDate(2024, 3, 15));
    struct Case {
        const char *name;
        OleDate written;
        OleDate read;
        QString shown;
    };
    // Day numbers count from 1899-12-30: 1.0 is 1899-12-31, the 0.75 added to March 15 is 18:00
    // and is cut off, and -3.5 lies before zero and reads back as the empty date.
    const Case cases[] = {
        {"zero", OleDate(), OleDate(), QString()},
        {"a day", march15, march15, QStringLiteral("2024-03-15")},
        {"time of day dropped", OleDate(march15.days() + 0.75), march15, u"2024-03-15"_s},
        {"the day after zero", OleDate(1.0), OleDate(1.0), u"1899-12-31"_s},
        {"before zero is empty", OleDate(-3.5), OleDate(), QString()},
    };
    EXPECT_TRUE(DateEdit().isEmpty());
    for (const Case &c : cases) {
        DateEdit edit;
        // Another day goes in first, so the zero and negative cases have to clear a value and
        // cannot pass on a new field's blank state.
        edit.setValue(OleDate(2.0));
        edit.setValue(c.written);
        EXPECT_EQ(edit.value(), c.read) << c.name;
        EXPECT_EQ(edit.isEmpty(), c.read.isZero()) << c.name;
        EXPECT_EQ(edit.text().trimmed(), c.shown) << c.name;
    }
}

// A field that always holds a day shows date zero as its day, whatever it held before and
// whatever it is told about the empty date afterwards.
TEST(DateEdit, AFieldThatAlwaysHoldsADayShowsDateZeroAsItsDay)
{
    for (const OleDate before : {OleDate(), OleDate::fromDate(QDate(2024, 3, 15))}) {
        for (const bool blankAfterwards : {false, true}) {
            DateEdit edit;
            edit.setEmptyAllowed(false);
            if (blankAfterwards)
                edit.setEmptyDateShown(false);
            edit.setValue(before);
            edit.setValue(OleDate());
            EXPECT_FALSE(edit.isEmpty());
            EXPECT_EQ(edit.text(), u"1899-12-30"_s) << before.days() << blankAfterwards;
        }
    }
    DateEdit edit;
    edit.setEmptyAllowed(false);
    // Allowing the empty date again turns the held day zero back into a blank, which is a single
    // space in the text, not an empty string.
    edit.setEmptyAllowed(true);
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_EQ(edit.text(), u" "_s);
}

TEST_F(DateEditTest, OnlyTheUsersChangesRaiseChanged)
{
    QSignalSpy changes(first, &DateEdit::changed);
    first->setValue(OleDate::fromDate(QDate(2024, 3, 15)));
    first->clearValue();
    first->setValue(OleDate::fromDate(QDate(2024, 3, 15)));
    EXPECT_EQ(changes.count(), 0);

    QTest::keyClick(first, Qt::Key_Up);
    ASSERT_EQ(changes.count(), 1);
    // The signal carries the value the field already holds when it is raised.
    EXPECT_EQ(changes[0][0].value<OleDate>(), first->value());
    EXPECT_NE(first->value(), OleDate::fromDate(QDate(2024, 3, 15)));
}

TEST_F(DateEditTest, TheUserCannotStepBelowTheEmptyDate)
{
    first->setValue(OleDate(1.0));
    // The section is fixed to the day so that one step down is one day: from day 1 to day 0, which
    // is blank. The second step has nowhere to go and leaves the field empty.
    first->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(first->isEmpty());
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(first->isEmpty());
}

TEST_F(DateEditTest, AnEmptyFieldOpensItsCalendarOnTheCurrentMonth)
{
    // A click on the drop-down arrow at the right end opens the calendar.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 4, first->height() / 2));
    QCalendarWidget *calendar = first->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    // The empty value itself lies in December 1899; the calendar opens on today's month instead,
    // and opening it fills nothing in.
    EXPECT_EQ(calendar->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(calendar->monthShown(), QDate::currentDate().month());
    EXPECT_TRUE(first->isEmpty());
}

TEST_F(DateEditTest, AWholeDateTypedOverTheSelectionIsTaken)
{
    struct Case {
        const char *name;
        OleDate before;
        const char *typed;
        QDate taken;
    };
    const OleDate march15 = OleDate::fromDate(QDate(2024, 3, 15));
    const Case cases[] = {
        {"over a date", march15, "2026-12-18", QDate(2026, 12, 18)},
        {"over the empty date", OleDate(), "2026-12-18", QDate(2026, 12, 18)},
        {"with slashes", march15, "2025/1/5", QDate(2025, 1, 5)},
        {"digits only", march15, "20250105", QDate(2025, 1, 5)},
        {"no such day: the date stays", march15, "2025-02-30", QDate(2024, 3, 15)},
    };
    for (const Case &c : cases) {
        first->setValue(c.before);
        // The spy is created after the starting value is written, and anew for each case, so it
        // counts only what the typing raises.
        QSignalSpy changes(first, &DateEdit::changed);
        // The Tab that ended the previous case moved the focus away, so it is brought back here.
        first->setFocus();
        // Selecting everything first makes the typed text replace the whole date and not just one
        // section.
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(first, QString::fromLatin1(c.typed));
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_EQ(first->value().toDate(), c.taken) << c.name;
        EXPECT_EQ(first->text().toStdString(), c.taken.toString(u"yyyy-MM-dd").toStdString())
            << c.name;
        // A whole typed date raises one signal, not one for each key. For 2025-02-30 the day
        // before and the day taken are both 2024-03-15, so none is expected.
        EXPECT_EQ(changes.count(), c.taken == c.before.toDate() ? 0 : 1) << c.name;
    }
}

TEST_F(DateEditTest, AReadOnlyFieldTakesNoTypingEmptyOrNot)
{
    for (const OleDate before : {OleDate(), OleDate::fromDate(QDate(2024, 3, 15))}) {
        // The program's write comes before the lock; what follows tests only the user's keys.
        first->setValue(before);
        first->setReadOnly(true);
        QSignalSpy changes(first, &DateEdit::changed);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(first, QStringLiteral("2026-12-18"));
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_EQ(first->value(), before) << before.days();
        EXPECT_EQ(changes.count(), 0) << before.days();
        // Both rounds share the field, so the lock is lifted before the next one.
        first->setReadOnly(false);
    }
}

TEST_F(DateEditTest, TabLeavesTheFieldInsteadOfSteppingThroughItsParts)
{
    first->setValue(OleDate::fromDate(QDate(2024, 3, 15)));
    // The year comes first in yyyy-MM-dd, so a Tab that stepped through the parts would stop at
    // the month and the second field would not get the focus.
    first->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
}

} // namespace
