#pragma once

// What the tests of the special-right and data-right windows share: the users-and-rights
// window opened through the registry on an account, its grant window and picker, row
// selection in blocks, and the grants as stored.

#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/system/GrantWindows.h"
#include "app/system/SysWindows.h"
#include "app/system/frmSUserRight.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qe::test {

class GrantWindowTest : public ::testing::Test {
protected:
    // The names of one pair: the users-and-rights button that opens the grant window, the
    // grant window, its picker, and the table the grants are stored in.
    GrantWindowTest(const char *openButton, const char *grantForm, const char *pickerForm,
                    const char *table)
        : m_openButton(openButton), m_grantForm(QString::fromLatin1(grantForm)),
          m_pickerForm(QString::fromLatin1(pickerForm)), m_table(QString::fromLatin1(table))
    {
    }

    void SetUp() override
    {
        clearTables({"T_SUser", "T_SRight", "T_SSpecRight", "t_dataright", "T_SSpecModule",
                     "T_BCustom", "T_CProvider", "T_SModule", "T_SLog"});
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                               "('Sap001', '用户权限', 'frmSUserRight')"));
        execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserPassword, "
                               "F_UserName, F_UserStatus) values ('admin', 'admin', '', '管理员', "
                               "1), ('U2', 'li', '', '李四', 1)"));
        execute(QStringLiteral(
            "insert into T_SRight values ('admin', 'Sap001', 1, 1, 1, 1, 1, 1, 1, 1, 1)"));
        shell::Session::current().userId = QStringLiteral("admin");
        sysapp::registerWindows(shell::WindowRegistry::instance());
    }
    void TearDown() override
    {
        for (const QString &name : {m_pickerForm, m_grantForm, QStringLiteral("frmSUserRight")})
            if (QWidget *w = registry().openWindow(name))
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static shell::WindowRegistry &registry() { return shell::WindowRegistry::instance(); }

    // The users-and-rights window, modifying account U2 (where its grant buttons work).
    sysapp::frmSUserRight &users()
    {
        auto *w = qobject_cast<sysapp::frmSUserRight *>(
            registry().window(QStringLiteral("frmSUserRight")));
        w->show();
        QApplication::setActiveWindow(w);
        QTreeWidgetItem *node = w->tree().findText(QStringLiteral("U2"));
        w->tree().setCurrentItem(node);
        Q_EMIT w->tree().itemClicked(node, 0);
        clickCommand(w->bar(), toolbar::Command::Update);
        return *w;
    }
    // Opens the grant window from the users-and-rights window.
    sysapp::GrantWindow &grants()
    {
        QPushButton *open = users().findChild<QPushButton *>(QLatin1StringView(m_openButton));
        open->click();
        auto *w = qobject_cast<sysapp::GrantWindow *>(registry().openWindow(m_grantForm));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    sysapp::GrantWindow *openGrants() const
    {
        return qobject_cast<sysapp::GrantWindow *>(registry().openWindow(m_grantForm));
    }
    // Opens the picker from the open grant window.
    sysapp::GrantPicker &picker()
    {
        button(*openGrants(), "cmdAdd")->click();
        auto *w = qobject_cast<sysapp::GrantPicker *>(registry().openWindow(m_pickerForm));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    sysapp::GrantPicker *openPicker() const
    {
        return qobject_cast<sysapp::GrantPicker *>(registry().openWindow(m_pickerForm));
    }

    static QPushButton *button(QWidget &window, const char *name)
    {
        return window.findChild<QPushButton *>(QLatin1StringView(name));
    }
    // Chooses a group in a window's combo as the user does.
    static void chooseGroup(QWidget &window, int index)
    {
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("cboModule"));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    static int chosenGroup(QWidget &window)
    {
        return window.findChild<QComboBox *>(QStringLiteral("cboModule"))->currentIndex();
    }
    // Selects blocks of rows (first, last) in the order given, as ctrl-clicks do.
    static void selectBlocks(widgets::Grid &grid, const QList<std::pair<int, int>> &blocks)
    {
        grid.clearSelection();
        for (const auto &[first, last] : blocks)
            grid.selectionModel()->select(
                QItemSelection(grid.model()->index(first - 1, 0), grid.model()->index(last - 1, 2)),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The rows of a grid, "group/right/name" each, joined by "|".
    static QString rows(const widgets::Grid &grid)
    {
        QStringList out;
        for (int r = 1; r <= grid.maxRows(); ++r)
            out << grid.text(r, 1) + u'/' + grid.text(r, 2) + u'/' + grid.text(r, 3);
        return out.join(u'|');
    }
    // The account's stored grants, "group/right" each in key order, joined by "|".
    QString stored(const char *account = "U2") const
    {
        return scalar(QStringLiteral("select group_concat(concat(F_ModuleID, '/', F_RightID) order "
                                  "by F_ModuleID, F_RightID separator '|') from %1 where "
                                  "F_UserID = '%2'")
                       .arg(m_table, QLatin1StringView(account)))
            .toString();
    }
    void grant(const char *account, const char *group, const char *right) const
    {
        execute(QStringLiteral("insert into %1 values ('%2', '%3', '%4')")
                    .arg(m_table, QLatin1StringView(account), QLatin1StringView(group),
                         QLatin1StringView(right)));
    }

    // The users-and-rights window is hidden while the grant window is open and shown again
    // after it closed; the grant window in turn while its picker is open.
    void expectHandOverAndBack(const char *grantCaption, const char *pickerCaption)
    {
        sysapp::frmSUserRight &owner = users();
        sysapp::GrantWindow &g = grants();
        EXPECT_FALSE(owner.isVisible());
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ(g.windowTitle(), QString::fromUtf8(grantCaption));
        sysapp::GrantPicker &p = picker();
        EXPECT_TRUE(p.isVisible());
        EXPECT_FALSE(g.isVisible());
        EXPECT_EQ(p.windowTitle(), QString::fromUtf8(pickerCaption));
        button(p, "cmdCancel")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(openPicker(), nullptr);
        EXPECT_TRUE(g.isVisible());
        button(g, "cmdExit")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(openGrants(), nullptr);
        EXPECT_TRUE(owner.isVisible());
    }

    MessageRecorder messages;

private:
    const char *m_openButton;
    QString m_grantForm;
    QString m_pickerForm;
    QString m_table;
};

} // namespace qe::test
