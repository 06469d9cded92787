/*
 * Runs a table of cases through one loop: open a window by name, perform a gesture on it, then
 * look for the expected text among the recorded messages and check that box's title, icon and
 * buttons. A case without a gesture covers a box shown during opening, and the loop provokes it by
 * taking the item table away for that moment.
 */
#include "app/Program.h"
#include "app/common/frmQuery.h"
#include "app/shell/WindowRegistry.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// The boxes of the lookups and of the bill-of-materials tree that have no title of their own
// show the program's title, "QuennickERP", not the system's message title "Quennick软件".
class ProgramTitledBoxes : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        // With no items at all, the number X9 and the search of every type both find nothing.
        qe::test::clearTables({"T_EItem"});
        logInAsAdministrator();
    }
};

TEST_F(ProgramTitledBoxes, TheBoxShowsTheProgramsTitle)
{
    const auto typed = [](QWidget &w, const char *box, const char *text) {
        w.findChild<QLineEdit *>(QString::fromLatin1(box))->setText(QString::fromUtf8(text));
    };
    const auto query = [](QWidget &w) {
        qobject_cast<commonapp::frmQuery *>(&w)->cmdQuery_Click();
    };
    const struct {
        const char *window;
        const char *gesture;
        std::function<void(QWidget &)> act; // empty: the box shows as the window opens
        const char *text;
    } cases[] = {
        {"frmQuery", "a query without any condition", query, "请至少输入一个必要的查询条件！"},
        {"frmQuery", "a query that finds nothing",
         [&](QWidget &w) {
             typed(w, "txtItemNo", "X9");
             query(w);
         },
         "未查到指定记录，请重新输入！"},
        {"frmQueryAllItemNo", "a search of every type that finds nothing",
         [](QWidget &w) {
             w.findChild<QComboBox *>(u"cboItem"_s)->setCurrentIndex(0);
             w.findChild<QAbstractButton *>(u"cmdQueryBCust"_s)->click();
         },
         "未查到指定记录，请重新输入！"},
        {"frmEBOM", "opening while the items cannot be read", {}, "打开物料表失败！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + ": " + c.gesture);
        messages.clear();
        // An empty function converts to false, so the frmEBOM case alone runs with the table
        // renamed.
        const bool itemsGone = !c.act;
        if (itemsGone)
            qe::test::execute(u"rename table T_EItem to eitem_away"_s);
        QWidget *window = openWindow(QString::fromLatin1(c.window));
        // The table comes back before the assertion below can leave the test, so a failed opening
        // does not cost later tests their T_EItem.
        if (itemsGone)
            qe::test::execute(u"rename table eitem_away to T_EItem"_s);
        ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        if (c.act) {
            // Drops whatever opening said, so the text must come from the gesture.
            messages.clear();
            c.act(*window);
        }
        const QString text = QString::fromUtf8(c.text);
        // Searched by text, so other messages may stand beside the expected one.
        const auto shown = std::find_if(messages.messages().begin(), messages.messages().end(),
                                        [&](const qe::ui::Message &m) { return m.text == text; });
        ASSERT_NE(shown, messages.messages().end()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(shown->title, u"QuennickERP"_s);
        EXPECT_EQ(shown->icon, qe::ui::Icon::None);
        EXPECT_EQ(shown->buttons, qe::ui::Buttons::Ok);
    }
}

} // namespace
