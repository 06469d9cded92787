/*
 * Gives the tests of a card window a prepared database, a signed-in user and helpers that drive
 * the window by clicks and sent events. SetUp empties the tables, stores users, module and rights,
 * and signs U1 in; the test then calls open(), and only after that the helpers that use the
 * window. TearDown closes and deletes it.
 */
#pragma once

#include "app/frame/AttachmentList.h"
#include "app/frame/CardWindow.h"
#include "app/shell/Session.h"
#include "controls/toolbar/BandBar.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The fixture of a card window's tests: the user U1 with every right of the window's code,
// the window made, opened and activated as the main window does, its toolbar clicked as a
// person clicks it, the file dialogs answered from a queue.
template <class Window> class CardTest : public ::testing::Test {
protected:
    // The table names are kept as bare pointers, so they must outlive the fixture, as string
    // literals do.
    CardTest(QString rightCode, std::initializer_list<const char *> tables)
        : m_right(std::move(rightCode)), m_tables(tables)
    {
    }
    void SetUp() override
    {
        // The window's own tables are emptied first, in the order given, and the shared ones after
        // them.
        std::vector<const char *> all(m_tables);
        for (const char *t : {"t_atc1", "T_SModule", "T_SRight", "T_SLog", "T_SUser"})
            all.push_back(t);
        for (const char *t : all)
            qe::test::execute(QStringLiteral("delete from %1").arg(QLatin1StringView(t)));
        qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) "
                                         "values ('U1', '张三', '张三'), ('U2', '李四', '李四')"));
        // Keeps what follows the last "::" of the class name, so a class a::b::FrmX is entered as
        // FrmX; a name without a namespace stays whole.
        const QString name = QString::fromLatin1(Window::staticMetaObject.className())
                                 .section(QStringLiteral("::"), -1);
        qe::test::execute(
            QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('%1', '%2', '%2')")
                .arg(m_right, name));
        // Only U1 gets a rights row; U2 exists as a user without one.
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight, F_DeleteRight, F_QueryRight) "
                                         "values ('U1', '%1', 1, 1, 1, 1, 1)")
                              .arg(m_right));
        shell::Session::current().userId = QStringLiteral("U1");
    }
    void TearDown() override
    {
        // Closing may already destroy the window; the QPointer is then null and the delete below
        // does nothing.
        if (window)
            window->close();
        delete window;
    }
    Window &open()
    {
        // Call this once per test: a second call would replace the pointer, and TearDown would no
        // longer reach the first window.
        window = new Window;
        window->open();
        window->show();
        activate();
        return *window;
    }
    void activate()
    {
        // Sent directly, so the window handles its activation before this returns, whether or not
        // the desktop really activates it.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
    }
    void click(toolbar::Command command)
    {
        QAbstractButton *b = window->bar().button(command);
        // A failed assertion leaves only this helper; the calling test runs on unless it checks
        // for the failure itself.
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void press(const QString &button)
    {
        auto *b = window->template findChild<QPushButton *>(button);
        ASSERT_TRUE(b && b->isEnabled()) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void find(const QString &key)
    {
        click(toolbar::Command::Query);
        window->findBox().setText(key);
        QTest::mouseClick(&window->findButton(), Qt::LeftButton);
    }
    template <class Field = QLineEdit> Field &field(const char *name)
    {
        return window->template field<Field>(QString::fromUtf8(name));
    }
    // Types into a text box and leaves it, as a person tabs out of it.
    void type(const char *name, const QString &text)
    {
        auto &box = field(name);
        box.setText(text);
        leave(box);
    }
    static void leave(QWidget &widget)
    {
        // Only the event is delivered. The keyboard focus does not move, so no other widget is
        // told that it gained it.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&widget, &out);
    }
    qe::test::MessageRecorder messages;
    QPointer<Window> window;
    qe::test::FileAnswers dialogs;
    // These two refer into dialogs and so are declared after it, which makes it the first to be
    // constructed.
    QList<qe::ui::FileRequest> &questions = dialogs.requests;
    QStringList &answers = dialogs.answers;

private:
    QString m_right;
    std::vector<const char *> m_tables;
};
