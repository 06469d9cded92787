#include "platform/ui/MessageBox.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtWarnings.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qe::ui;

namespace {

// Shows the message as the program shows it and presses Enter on the box once it is up.
Answer enterOn(const Message &message)
{
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
    });
    return showModalBox(message);
}

TEST(MessageBox, EnterPressesTheDefaultButtonOfTheBoxOnScreen)
{
    const struct {
        Buttons buttons;
        Answer defaultAnswer;
    } cases[] = {
        {Buttons::YesNo, Answer::No},           {Buttons::YesNo, Answer::Yes},
        {Buttons::OkCancel, Answer::Cancel},    {Buttons::OkCancel, Answer::Ok},
        {Buttons::YesNoCancel, Answer::Cancel}, {Buttons::Ok, Answer::Ok},
    };
    for (const auto &c : cases)
        EXPECT_EQ(enterOn({QStringLiteral("是否保存?"), appTitle(), Icon::Exclamation, c.buttons,
                           c.defaultAnswer}),
                  c.defaultAnswer)
            << int(c.buttons) << ' ' << int(c.defaultAnswer);
}

TEST(MessageBox, AQuestionNamesItsDefaultAndOtherwiseTheFirstButtonIsIt)
{
    qe::test::MessageRecorder messages;
    msgBox(QStringLiteral("删除?"), Buttons::YesNo, Icon::Question);
    msgBox(QStringLiteral("保存?"), Buttons::YesNo, Answer::No, Icon::Exclamation);
    msgBox(QStringLiteral("继续?"), Buttons::OkCancel);
    ASSERT_EQ(messages.messages().size(), 3);
    EXPECT_EQ(messages.messages()[0].defaultAnswer, Answer::Yes);
    EXPECT_EQ(messages.messages()[1].defaultAnswer, Answer::No);
    EXPECT_EQ(messages.messages()[1].icon, Icon::Exclamation);
    EXPECT_EQ(messages.messages()[2].defaultAnswer, Answer::Ok);
}

// Messages held inside a transaction are shown when it ends; a question there could only be
// answered by a guess, so it is a loud programming error and never a silent Yes.
TEST(MessageBox, AQuestionAskedWhileMessagesAreHeldIsAProgrammingError)
{
    qe::test::MessageRecorder messages;
    qe::test::QtWarnings warnings;
    {
        MessageHold hold;
        EXPECT_EQ(msgBox(QStringLiteral("已保存")), Answer::Ok);
        EXPECT_THROW(msgBox(QStringLiteral("是否删除?"), Buttons::YesNo), std::logic_error);
        EXPECT_THROW(msgBox(QStringLiteral("继续?"), Buttons::OkCancel, Answer::Cancel),
                     std::logic_error);
        EXPECT_TRUE(messages.messages().isEmpty());
    }
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已保存")});
    ASSERT_EQ(warnings.lines().size(), 2);
    EXPECT_TRUE(warnings.lines()[0].contains(u"是否删除?"));
}

// What a rolled-back transaction reported done is dropped; its other messages and those kept
// back before it still show, in their order.
TEST(MessageBox, AReportOfWorkDoneIsDroppedWithItsRolledBackWork)
{
    qe::test::MessageRecorder messages;
    {
        MessageHold outer;
        reportDone(QStringLiteral("修改成功"));
        {
            MessageHold transaction;
            reportDone(QStringLiteral("添加成功"));
            msgBox(QStringLiteral("子表添加失败"));
            transaction.discardReportsOfDone();
        }
        msgBox(QStringLiteral("已保存"));
    }
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("修改成功"),
                                             QStringLiteral("子表添加失败"),
                                             QStringLiteral("已保存")}));
}

} // namespace
