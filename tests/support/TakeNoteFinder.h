#pragma once

#include "app/shell/WindowRegistry.h"
#include "app/warehouse/frmWTakeQuery.h"
#include "platform/widgets/Grid.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace qe::test {

// The take-note finder both take-note windows (领料单 and 发料) open from Query, made known to
// the registry as the program makes it known.
inline void offerTakeNoteFinder()
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmWTakeQuery"),
                                          [] { return new stockapp::frmWTakeQuery; });
}

// After Query: the finder shows in front, a search by batch finds the one note `note`, and
// OK takes it back to the window that opened the finder.
inline void chooseInTakeNoteFinder(const QString &batch, qint64 note)
{
    auto *finder = qobject_cast<stockapp::frmWTakeQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWTakeQuery")));
    ASSERT_TRUE(finder);
    EXPECT_TRUE(finder->isVisible());
    finder->findChild<QLineEdit *>(QStringLiteral("txtProdNo2"))->setText(batch);
    finder->cmdQuery_Click();
    ASSERT_EQ(finder->list().maxRows(), 1);
    EXPECT_EQ(finder->list().text(1, 1), QString::number(note));
    finder->list().setActiveCell(1, 1);
    finder->cmdOK_Click();
}

} // namespace qe::test
