/*
 * Runs the same checks over three toolbar kinds, driven by a table that gives each kind a factory,
 * its buttons in order and the five commands its mask switches. Many tests build a fresh bar for
 * each kind or case, write rights or a mask, and compare the enabled buttons at once and again
 * after a click on Exit. That second look matters because a click makes the bar derive its buttons
 * anew, first from the stored rights and then from the mask. Where one kind is enough, a test
 * builds that class directly to check focus, access keys, handler timing or deletion.
 */
#include "controls/toolbar/BandBar1.h"
#include "controls/toolbar/BandBar2.h"
#include "controls/toolbar/BandBar3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using toolbar::BandBar;
using toolbar::Command;

namespace {

// A button as the hosts know it. Property and event go by their text so that one table serves
// all three kinds and checks the published names themselves.
struct Button {
    Command command;
    const char *property; // nullptr for Exit, which has none
    // Holds the text made by SIGNAL(), the form QSignalSpy needs when it looks a signal up by
    // string.
    const char *event;
    // UTF-8 text including the ampersand, which marks the access key and is part of what text()
    // returns.
    const char *caption;
};

// The event text is matched at run time, so a spelling changed here would still compile but leave
// the spy without a signal to count.
const Button Query{Command::Query, "RightQuery", SIGNAL(QureyClick()), "查找&Q"};
const Button Null{Command::Null, "RightNull", SIGNAL(NullClick()), "取消&C"};
const Button Save{Command::Save, "RightSave", SIGNAL(SaveClick()), "保存&S"};
const Button Refresh{Command::Refresh, "RightRefresh", SIGNAL(RefreshClick()), "刷新&R"};
const Button Print{Command::Print, "RightPrint", SIGNAL(PrintClick()), "打印&P"};
const Button Exit{Command::Exit, nullptr, SIGNAL(ExitClick()), "离开&E"};
const Button Delete{Command::Delete, "RightDelete", SIGNAL(DeleteClick()), "删除&D"};
const Button Add{Command::Add, "RightAdd", SIGNAL(AddClick()), "增加&A"};
const Button Update{Command::Update, "RightUpdate", SIGNAL(UpdateClick()), "修改&M"};
const Button Tabulation{Command::Tabulation, "RightTabulation", SIGNAL(TabulationClick()),
                        "制表&T"};
const Button Audit{Command::Audit, "RightAudit", SIGNAL(AuditClick()), "审核&U"};
const Button Approved{Command::Approved, "RightApproved", SIGNAL(ApprovedClick()), "核准&N"};

// One row per toolbar kind: how to make it, its buttons from left to right (which is also the
// numbering of their events) and the five buttons its mask switches.
struct Kind {
    // Goes into the failure trace, since the loops run every kind inside one test.
    const char *name;
    // Returns a bar without a parent; the caller owns it and wraps it in a unique_ptr at once.
    std::function<BandBar *()> make;
    std::vector<Button> buttons;
    // The order is that of the mask's characters: character i switches mask[i]. Five entries are
    // required, because the mask test indexes 0 to 4.
    std::vector<Command> mask;
};

// Copies the constants above, so it must stay below them, and kinds must stay below it. The size
// matters too: the caption test takes nine buttons to mean a kind without Tabulation.
const std::vector<Button> recordButtons{Query, Null,   Save, Refresh, Print,
                                        Exit,  Delete, Add,  Update};
const std::vector<Button> documentButtons{Add,   Update,   Delete,  Save,  Null,  Tabulation,
                                          Audit, Approved, Refresh, Query, Print, Exit};
// With the mask "10000" only the first entry, Add, is switched on; Query and Print are the fourth
// and fifth.
const std::vector<Command> recordMask{Command::Add, Command::Update, Command::Delete,
                                      Command::Query, Command::Print};

// The position of a row counts: the document mask test reaches BandBar2 as kinds[1].
const std::vector<Kind> kinds{
    {"BandBar1", [] { return new toolbar::BandBar1; }, recordButtons, recordMask},
    {"BandBar2",
     [] { return new toolbar::BandBar2; },
     documentButtons,
     {Command::Add, Command::Update, Command::Delete, Command::Tabulation, Command::Audit}},
    {"BandBar3", [] { return new toolbar::BandBar3; }, recordButtons, recordMask},
};

// Pass only commands the kind has. button() gives nullptr for others, such as Tabulation on a
// nine-button bar, and the result is dereferenced here.
bool enabled(const BandBar &bar, Command command)
{
    return bar.button(command)->isEnabled();
}

// Which buttons are on, in the kind's order, to compare a whole toolbar in one assertion.
std::vector<bool> states(const BandBar &bar, const Kind &kind)
{
    std::vector<bool> on;
    for (const Button &b : kind.buttons)
        on.push_back(enabled(bar, b.command));
    return on;
}

// A click on Exit is the re-derivation a host sees after every click.
void clickExit(BandBar &bar)
{
    // Exit is the one button that is on without any right, so this click gets through whatever
    // rights or mask the bar holds.
    QTest::mouseClick(bar.button(Command::Exit), Qt::LeftButton);
}

// Goes through the property names, so it also exercises the published properties. Exit has no
// property and is skipped.
void setEveryRight(BandBar &bar, const Kind &kind, const char *value)
{
    for (const Button &b : kind.buttons)
        if (b.property)
            bar.setProperty(b.property, QString::fromLatin1(value));
}

} // namespace

TEST(BandBar, StartsAndShowsWithOnlyExitEnabledAndEveryRightEmpty)
{
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<BandBar> bar(kind.make());
        bar->show();
        for (const Button &b : kind.buttons) {
            SCOPED_TRACE(b.caption);
            EXPECT_EQ(enabled(*bar, b.command), b.command == Command::Exit);
            if (b.property) {
                // QString equality treats null and empty alike, so either counts as an empty
                // right.
                EXPECT_EQ(bar->property(b.property).toString(), QString());
            }
        }
        EXPECT_EQ(bar->RightStr(), QString());
    }
}

TEST(BandBar, ButtonsCarryTheirCaptionsInEventOrder)
{
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<BandBar> bar(kind.make());
        // The bar is shown before positions are read, because a layout gives its widgets their
        // places only once it is activated.
        bar->show();
        // Starts below zero so that a first button at x = 0 still passes the strict comparison.
        int left = -1;
        for (const Button &b : kind.buttons) {
            QAbstractButton *button = bar->button(b.command);
            // Must stop the test on failure, since the next lines dereference the pointer.
            ASSERT_NE(button, nullptr) << b.caption;
            EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
            EXPECT_GT(button->x(), left) << b.caption;
            left = button->x();
        }
        if (kind.buttons.size() == 9) {
            EXPECT_EQ(bar->button(Command::Tabulation), nullptr);
        }
    }
}

// A window narrowed to the room beside the navigator may squeeze its toolbar to the bar's
// minimum: every button then still shows its whole caption, and the bar is narrower than at
// its ease, so a window of twelve buttons fits a 1280-pixel screen.
TEST(BandBar, ANarrowedBarShrinksItsButtonsToTheirWholeCaptions)
{
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<BandBar> bar(kind.make());
        bar->show();
        // Read from the shown bar, then used as its new width while the height stays as it was.
        const int least = bar->minimumSizeHint().width();
        EXPECT_LT(least, bar->sizeHint().width());
        bar->resize(least, bar->height());
        // Lets pending layout work finish before the buttons are measured.
        QApplication::processEvents();
        for (const Button &b : kind.buttons) {
            QAbstractButton *button = bar->button(b.command);
            SCOPED_TRACE(b.caption);
            // The caption is measured with its ampersand, which is not drawn as a character, so
            // the bound is a little wider than the visible text.
            EXPECT_GE(button->width(),
                      button->fontMetrics().horizontalAdvance(QString::fromUtf8(b.caption)));
            // right() is x + width - 1: a button at x 300 with width 100 has its right edge at
            // 399.
            EXPECT_LE(button->geometry().right(), bar->width());
        }
    }
}

TEST(BandBar, EachClickRaisesItsOwnEventOnce)
{
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<BandBar> bar(kind.make());
        // Without this only Exit would be on, and the clicks on the other buttons would raise
        // nothing.
        setEveryRight(*bar, kind, "1");
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // Spy j listens for the event of button j. The spies are declared after the bar and so are
        // destroyed before it.
        for (const Button &b : kind.buttons)
            spies.push_back(std::make_unique<QSignalSpy>(bar.get(), b.event));
        for (size_t i = 0; i < kind.buttons.size(); ++i) {
            SCOPED_TRACE(kind.buttons[i].caption);
            QTest::mouseClick(bar->button(kind.buttons[i].command), Qt::LeftButton);
            // The counts add up over the clicks: after the third one (i = 2) spies 0 to 2 stand at
            // 1 and the rest at 0. An event raised by the wrong button, or raised twice, breaks
            // the pattern.
            for (size_t j = 0; j < spies.size(); ++j)
                EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0) << kind.buttons[j].caption;
        }
    }
}

TEST(BandBar, AccessKeyClicksTheButton)
{
    toolbar::BandBar2 bar;
    // Audit gets the only right, so the two access keys below differ just in whether their button
    // is enabled.
    bar.setRightAudit(QStringLiteral("1"));
    bar.show();
    bar.activateWindow();
    // Shortcuts reach only the active window, so without activation the key presses below would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    QSignalSpy audit(&bar, &toolbar::BandBar2::AuditClick);
    QSignalSpy approved(&bar, &toolbar::BandBar2::ApprovedClick);
    QTest::keyClick(&bar, Qt::Key_U, Qt::AltModifier);
    QTest::keyClick(&bar, Qt::Key_N, Qt::AltModifier); // Approved has no right: disabled
    // An access key presses the button and releases it a moment later, so the event comes from the
    // event loop and has to be waited for.
    EXPECT_TRUE(audit.wait(1000));
    // Leaves time for a late click on Approved, or a second one on Audit, before the counts are
    // read.
    QTest::qWait(200);
    EXPECT_EQ(audit.count(), 1);
    EXPECT_EQ(approved.count(), 0);
}

TEST(BandBar, AClickTakesTheFocusSoTheWindowsFieldIsLeftBeforeTheEvent)
{
    QWidget window;
    // Field, bar and layout belong to the window, which lives on the stack and deletes them.
    auto *field = new QLineEdit(&window);
    auto *bar = new toolbar::BandBar3(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(bar);
    layout->addWidget(field);
    bar->setRightSave(QStringLiteral("1"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // Typed after the field has the focus, so the field holds an edit to finish when it is left.
    QTest::keyClicks(field, QStringLiteral("A01"));
    bool leftBeforeSave = false;
    QObject::connect(field, &QLineEdit::editingFinished, field, [&] { leftBeforeSave = true; });
    bool fieldLeftAtSave = false;
    // Copies the flag at the moment of SaveClick. Looking at it after the click could not tell
    // which of the two came first.
    QObject::connect(bar, &BandBar::SaveClick, bar, [&] { fieldLeftAtSave = leftBeforeSave; });
    QTest::mouseClick(bar->button(Command::Save), Qt::LeftButton);
    EXPECT_TRUE(fieldLeftAtSave);
}

// Only the exact text "1" switches a button on. There is no trimming and no reading as a number or
// truth value, so " 1" and "true" both disable.
TEST(BandBar, ARightOfOneEnablesAndAnyOtherValueDisablesNowAndAfterEveryClick)
{
    const struct {
        const char *value;
        bool on;
    } values[]{{"1", true},  {"0", false},  {"", false},
               {"2", false}, {" 1", false}, {"true", false}};
    for (const Kind &kind : kinds) {
        for (const Button &b : kind.buttons) {
            if (!b.property)
                continue;
            for (const auto &value : values) {
                SCOPED_TRACE(testing::Message()
                             << kind.name << ' ' << b.property << " = \"" << value.value << '"');
                std::unique_ptr<BandBar> bar(kind.make());
                // Switched on first, so that a value that disables has to change the button and
                // cannot pass on its initial state.
                bar->setProperty(b.property, QStringLiteral("1"));
                bar->setProperty(b.property, QString::fromLatin1(value.value));
                EXPECT_EQ(enabled(*bar, b.command), value.on);
                // The value is kept as written: " 1" disables the button yet reads back as " 1".
                EXPECT_EQ(bar->property(b.property).toString(), QString::fromLatin1(value.value));
                // The second derivation must reach the same answer from the stored right alone.
                clickExit(*bar);
                EXPECT_EQ(enabled(*bar, b.command), value.on);
                // Only this button moved.
                for (const Button &other : kind.buttons) {
                    if (other.command != b.command) {
                        EXPECT_EQ(enabled(*bar, other.command), other.command == Command::Exit);
                    }
                }
            }
        }
    }
}

// A mask counts when it has five characters after trimming; "1" switches its button on and any
// other character switches it off. A mask of another length leaves the buttons to their rights.
TEST(BandBar, AFiveCharacterMaskSwitchesItsButtonsNowAndAfterEveryClick)
{
    // Before the mask: Add off, Update on, Delete on, fourth off, fifth off.
    const char *before[5]{"0", "1", "1", "0", "0"};
    const struct {
        const char *mask;
        // Lines up with kind.mask. "1x0x1" gives on, on... only by position: characters 1 and 5
        // are "1", while the second entry follows the expected value listed with the case.
        std::vector<bool> after;
    } cases[]{
        {" 10000 ", {true, false, false, false, false}},
        {"11111", {true, true, true, true, true}},
        {"1x0x1", {true, true, false, false, true}},
        {"1000", {false, true, true, false, false}},
        {"00000000", {false, true, true, false, false}},
        {"", {false, true, true, false, false}},
    };
    for (const Kind &kind : kinds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << kind.name << " mask \"" << c.mask << '"');
            std::unique_ptr<BandBar> bar(kind.make());
            for (int i = 0; i < 5; ++i)
                bar->setRight(kind.mask[i], QString::fromLatin1(before[i]));
            bar->setRightStr(QString::fromLatin1(c.mask));
            // The stored text keeps its blanks; trimming affects only how it is applied.
            EXPECT_EQ(bar->RightStr(), QString::fromLatin1(c.mask));
            std::vector<bool> now;
            for (Command command : kind.mask)
                now.push_back(enabled(*bar, command));
            EXPECT_EQ(now, c.after);
            clickExit(*bar);
            std::vector<bool> afterClick;
            for (Command command : kind.mask)
                afterClick.push_back(enabled(*bar, command));
            EXPECT_EQ(afterClick, c.after);
        }
    }
}

TEST(BandBar, DocumentMaskSwitchesTabulationAndAuditNotQueryAndPrint)
{
    toolbar::BandBar2 bar;
    bar.setRightQuery(QStringLiteral("1"));
    bar.setRightPrint(QStringLiteral("1"));
    // The fourth and fifth characters fall on Tabulation and Audit in this kind, where the record
    // kinds have Query and Print.
    bar.setRightStr(QStringLiteral("00011"));
    clickExit(bar);
    // In the order of documentButtons: Tabulation and Audit are on by the mask, Query and Print by
    // their rights, and Exit as ever.
    const std::vector<bool> expected{false, false, false, false, false, true,
                                     true,  false, false, true,  true,  true};
    EXPECT_EQ(states(bar, kinds[1]), expected);
}

TEST(BandBar, ALongerMaskEndsAFiveCharacterOneAtTheNextClick)
{
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<BandBar> bar(kind.make());
        // The rights stay at "1" beneath the mask, which is what lets every button come back at
        // the end.
        setEveryRight(*bar, kind, "1");
        bar->setRightStr(QStringLiteral("00000"));
        clickExit(*bar);
        for (Command command : kind.mask)
            EXPECT_FALSE(enabled(*bar, command));

        // Storing the longer mask switches nothing; the next re-derivation follows the rights.
        bar->setRightStr(QStringLiteral("00000000"));
        for (Command command : kind.mask)
            EXPECT_FALSE(enabled(*bar, command));
        clickExit(*bar);
        EXPECT_EQ(states(*bar, kind), std::vector<bool>(kind.buttons.size(), true));
    }
}

TEST(BandBar, WhatTheHandlerWritesDuringAClickDecidesTheButtonsAfterIt)
{
    toolbar::BandBar3 bar;
    bar.setRightAdd(QStringLiteral("1"));
    bar.setRightSave(QStringLiteral("0"));
    bar.setRightPrint(QStringLiteral("1"));
    bool saveDuringHandler = true;
    // The handler runs inside the click, before the bar derives its buttons again, so the rights
    // it writes are the ones used.
    QObject::connect(&bar, &BandBar::AddClick, &bar, [&] {
        bar.setRightAdd(QStringLiteral("0"));
        bar.setRightSave(QStringLiteral("1"));
        saveDuringHandler = bar.RightSave() == u"1";
        // A button switched directly by the host lasts only until the click ends.
        bar.button(Command::Print)->setEnabled(false);
    });
    QTest::mouseClick(bar.button(Command::Add), Qt::LeftButton);
    EXPECT_TRUE(saveDuringHandler);
    EXPECT_EQ(bar.RightSave(), QStringLiteral("1"));
    EXPECT_TRUE(enabled(bar, Command::Save));
    EXPECT_FALSE(enabled(bar, Command::Add));
    // Print's right is still "1", so the derivation undoes the direct setEnabled(false).
    EXPECT_TRUE(enabled(bar, Command::Print));

    // A mask written by the handler is applied over the rights when the click ends.
    QObject::connect(&bar, &BandBar::SaveClick, &bar,
                     [&] { bar.setRightStr(QStringLiteral("10000")); });
    // Gives the mask something to switch off: Query would be on by its right, as Print is.
    bar.setRightQuery(QStringLiteral("1"));
    // Save can be clicked only because the first handler gave it its right.
    QTest::mouseClick(bar.button(Command::Save), Qt::LeftButton);
    EXPECT_TRUE(enabled(bar, Command::Add));
    EXPECT_FALSE(enabled(bar, Command::Query));
    EXPECT_FALSE(enabled(bar, Command::Print));
    // Save is not among the masked commands, so its right "1" still decides.
    EXPECT_TRUE(enabled(bar, Command::Save));
}

TEST(BandBar, ShowingDerivesTheButtonsAgainWithTheMaskLast)
{
    toolbar::BandBar3 bar;
    bar.setRightStr(QStringLiteral("00000"));
    // Writing a right acts on its button at once without consulting the mask, so Add is on until
    // the next derivation puts the mask's "0" over it.
    bar.setRightAdd(QStringLiteral("1"));
    EXPECT_TRUE(enabled(bar, Command::Add));
    bar.show();
    EXPECT_FALSE(enabled(bar, Command::Add));
}

TEST(BandBar, ExitIsNeverDisabled)
{
    // Each attempt tries another way to switch Exit off: through the rights, the mask, or a right
    // written for Exit itself.
    const std::vector<std::pair<const char *, std::function<void(BandBar &, const Kind &)>>>
        attempts{
            {"every right 0",
             [](BandBar &bar, const Kind &kind) { setEveryRight(bar, kind, "0"); }},
            {"mask 00000",
             [](BandBar &bar, const Kind &) { bar.setRightStr(QStringLiteral("00000")); }},
            {"right of Exit",
             [](BandBar &bar, const Kind &) { bar.setRight(Command::Exit, QStringLiteral("0")); }},
        };
    for (const Kind &kind : kinds) {
        for (const auto &[name, attempt] : attempts) {
            SCOPED_TRACE(testing::Message() << kind.name << ' ' << name);
            std::unique_ptr<BandBar> bar(kind.make());
            // A host that switches Exit off itself has it back once its handler returns.
            QObject::connect(bar.get(), &BandBar::ExitClick, bar.get(),
                             [&] { bar->button(Command::Exit)->setEnabled(false); });
            attempt(*bar, kind);
            EXPECT_TRUE(enabled(*bar, Command::Exit));
            clickExit(*bar);
            EXPECT_TRUE(enabled(*bar, Command::Exit));
            // Holds after the attempt that writes "0" for Exit as well: that right is not kept.
            EXPECT_EQ(bar->right(Command::Exit), QString());
        }
    }
}

TEST(BandBar, ADisabledButtonRaisesNothing)
{
    toolbar::BandBar2 bar;
    // No right is set, so Add is in its initial disabled state.
    QSignalSpy add(&bar, &BandBar::AddClick);
    QTest::mouseClick(bar.button(Command::Add), Qt::LeftButton);
    EXPECT_EQ(add.count(), 0);
}

TEST(BandBar, AHandlerMayDeleteItsToolbar)
{
    // A plain pointer, because the handler does the deleting; a unique_ptr here would delete the
    // bar a second time.
    auto *bar = new toolbar::BandBar3;
    // Becomes null when the bar is destroyed, which shows that the handler ran without touching
    // the dead object.
    QPointer<BandBar> watch(bar);
    QObject::connect(bar, &BandBar::ExitClick, [bar] { delete bar; });
    // The bar goes away while the click is still being delivered, so its click code must not use
    // the bar's members after a handler has deleted it.
    QTest::mouseClick(bar->button(Command::Exit), Qt::LeftButton);
    EXPECT_TRUE(watch.isNull());
}

TEST(BandBar, AWindowShowsOnlyTheButtonsItUsesAndRightsWorkAsBefore)
{
    toolbar::BandBar2 bar;
    // Hidden before the bar is shown, as a window would set up its toolbar.
    for (Command unused :
         {Command::Tabulation, Command::Audit, Command::Approved, Command::Refresh, Command::Query})
        bar.setCommandShown(unused, false);
    bar.show();
    EXPECT_FALSE(bar.button(Command::Query)->isVisible());
    EXPECT_TRUE(bar.button(Command::Print)->isVisible());
    bar.setRightPrint(QStringLiteral("1"));
    clickExit(bar);
    EXPECT_TRUE(enabled(bar, Command::Print));
    // Deriving the buttons again changes what is enabled and must not bring a hidden button back.
    EXPECT_FALSE(bar.button(Command::Query)->isVisible());
}
