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

// Empties a cell as a clerk does: the text in its editor selected and rubbed out, then Enter.
inline void emptyCell(widgets::Grid &grid, int row, int col)
{
    grid.setActiveCell(row, col);
    if (!grid.indexWidget(grid.currentIndex()))
        grid.edit(grid.currentIndex());
    QWidget *editor = grid.indexWidget(grid.currentIndex());
    ASSERT_TRUE(editor) << "no editor at " << row << "," << col;
    auto *combo = qobject_cast<QComboBox *>(editor);
    QWidget *target = combo && combo->isEditable() ? combo->lineEdit() : editor;
    if (auto *line = qobject_cast<QLineEdit *>(target)) {
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
    }
    QTest::keyClick(editor, Qt::Key_Return);
}

// Types keys as the user does, each into the widget that has the focus when it comes: the
// first key into a grid opens the cell's editor, and the next ones go into that editor.
inline void typeKeys(const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace qe::test
