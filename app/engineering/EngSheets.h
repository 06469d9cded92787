#pragma once

#include "app/frame/BesideTree.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

namespace engapp {

// Opens the named window in front, with the sheet as its opener before it loads, and the sheet
// stands aside until that window has closed (frame::hideCallerWhileOpen); the window, or null
// where it does not open (the sheet then stays).
inline QWidget *hideBehind(QWidget &sheet, const QString &window)
{
    QWidget *front = shell::WindowRegistry::instance().open(window, [&sheet](QWidget &opened) {
        if (auto *w = qobject_cast<frame::FunctionWindow *>(&opened))
            w->openedBy(sheet);
    });
    if (front)
        frame::hideCallerWhileOpen(sheet, *front);
    return front;
}

// The layout of the windows kept around a product tree: the toolbar (with a button beside it,
// where one is given) above the tree and the window's own column to its right. Returns that
// column's layout for the window to fill.
inline QVBoxLayout &layOutTreeSheet(QWidget &sheet, QWidget &toolbar, QWidget &tree,
                                    QWidget *besideToolbar = nullptr)
{
    auto *right = new QWidget(&sheet);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    QSplitter *split = frame::besideTree(tree, *right, 200, &sheet);
    auto *layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    if (besideToolbar) {
        auto *top = new QHBoxLayout;
        top->addWidget(&toolbar, 1);
        top->addWidget(besideToolbar);
        layout->addLayout(top);
    } else {
        layout->addWidget(&toolbar);
    }
    layout->addWidget(split, 1);
    return *rightLayout;
}

// A notice with the information icon and one OK button.
inline void sayIn(const QString &text, const QString &title = qe::ui::appTitle())
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, title);
}

} // namespace engapp
