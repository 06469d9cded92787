#include "tests/support/ShellFixture.h"

#include "app/capture/CaptureWindows.h"
#include "app/frame/CaptureWindow.h"
#include "app/shell/WindowRegistry.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

class CaptureMonthTrees : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
    }
};

// The month tree of every capture window by the user's approval flag: 0 lists the user's own
// documents of today under today's month, 1 every user's documents of every month. Another
// flag takes today's own documents as 0 does, and the tree goes on through the stored months
// as 1 does, so today's month stands once for every stored month; only the inspection windows
// end after the first month for any flag but 1.
TEST_F(CaptureMonthTrees, AFlagNeitherNoughtNorOneGoesOnThroughTheMonthsWhereTheWindowSaysSo)
{
    const struct {
        const char *window;
        const char *headerTable;
        const char *right;
        bool goesOn;
    } windows[] = {
        {"frmABCMOimport", "t_BcMo", "Aap065", true},
        {"frmABcOitm", "t_BcMoBK", "Aap070", true},
        {"frmABCQcimport", "t_BcQc", "Aap066", true},
        {"frmABCQcUpdate", "t_BcQcU", "Aap069", true},
        {"frmABCMrimport", "t_BcMr", "Aap067", true},
        {"frmABClwimport", "t_Bclw", "Aap064", true},
        {"frmABCYsImport", "t_bcys", "Aap062", false},
        {"frmABCYsWimport", "t_Bcwl", "Aap063", false},
        {"FrmABCOQC", "t_BcOqc", "Aap071", false},
    };
    const QString day = qe::test::scalar(u"select curdate()+0"_s).toString();
    const QString own = day + u"001"_s;
    const QString others = day + u"002"_s;
    const QString root = u"最近12个月扫描单据"_s;
    const QString thisMonth = day.left(4) + u'-' + day.mid(4, 2) + u"月扫描单"_s;
    for (const auto &w : windows) {
        const QString table = QString::fromLatin1(w.headerTable);
        qe::test::execute(u"delete from %1"_s.arg(table));
        qe::test::execute(u"insert into %1 (F_Bco, F_UserId) values (%2, 'admin'), "
                          "(%3, 'U2'), (20240315001, 'admin')"_s.arg(table, own, others));
        const struct {
            int flag;
            QStringList nodes;
        } flags[] = {
            {0, {root, thisMonth, own}},
            {1, {root, thisMonth, others, own, u"2024-03月扫描单"_s, u"20240315001"_s}},
            {2,
             w.goesOn ? QStringList{root, thisMonth, own, thisMonth, own}
                      : QStringList{root, thisMonth, own}},
        };
        for (const auto &f : flags) {
            SCOPED_TRACE(std::string(w.window) + " flag " + std::to_string(f.flag));
            qe::test::execute(u"update T_SRight set F_ApprovedRight = %1 "
                              "where F_UserID = 'admin' and F_ModuleID = '%2'"_s.arg(f.flag).arg(
                                  QString::fromLatin1(w.right)));
            auto *window = open<frame::CaptureWindow>(QString::fromLatin1(w.window));
            ASSERT_NE(window, nullptr);
            QStringList texts;
            for (QTreeWidgetItemIterator it(&window->tree()); *it; ++it)
                texts << (*it)->text(0);
            EXPECT_EQ(texts, f.nodes);
            EXPECT_TRUE(shell::WindowRegistry::instance().close(QString::fromLatin1(w.window)));
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qe::test::execute(u"delete from %1"_s.arg(table));
    }
}

} // namespace
