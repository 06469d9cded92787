#pragma once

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
    grid.setActiveCell(row, col);
    // A cell the cursor stayed on (a refused value) opens its editor at the first key.
    if (!grid.indexWidget(grid.currentIndex()))
        grid.edit(grid.currentIndex());
    QWidget *editor = grid.indexWidget(grid.currentIndex());
    ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << col;
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && !combo->isEditable()) {
        combo->setCurrentIndex(combo->findText(text));
    } else {
        QWidget *target = combo ? static_cast<QWidget *>(combo->lineEdit()) : editor;
        auto *line = qobject_cast<QLineEdit *>(target);
        // Chinese text reaches an editor as one input-method commit, not as key presses.
        if (line && std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 127; }))
            line->insert(text);
        else
            QTest::keyClicks(target, text);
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
