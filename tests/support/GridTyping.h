#pragma once

#include "platform/widgets/CellTyping.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace qe::test {

// Types a text into a grid cell as the user does: the cell made active, keys into its editor
// (a choice for a fixed list), then Enter.
inline void typeIntoCell(widgets::Grid &grid, int row, int col, const QString &text)
{
    ASSERT_TRUE(widgets::keyIntoCell(grid, row, col, text)) << "no editor at " << row << "," << col;
}

// Types keys as the user does, each into the widget that has the focus when it comes: the
// first key into a grid opens the cell's editor, and the next ones go into that editor.
inline void typeKeys(const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace qe::test
