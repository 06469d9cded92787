#pragma once

#include "Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace qe::widgets {

// Types a text into a grid cell as a clerk does: the cell made active, keys into its editor (a
// choice for a fixed list), then Enter. False when the cell opens no editor. For what drives
// the windows from outside (tests, the soak); it needs Qt's test library.
inline bool keyIntoCell(Grid &grid, int row, int col, const QString &text)
{
    grid.setActiveCell(row, col);
    // A cell the cursor stayed on (a refused value) opens its editor at the first key.
    if (!grid.indexWidget(grid.currentIndex()))
        grid.edit(grid.currentIndex());
    QWidget *editor = grid.indexWidget(grid.currentIndex());
    if (!editor)
        return false;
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
    return true;
}

} // namespace qe::widgets
