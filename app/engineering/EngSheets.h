#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

namespace engapp {

// The engineering sheets hide while a window they opened (a query, a settings list) is in front
// and come back once it closes. What hides is the sheet's child window in the main window's work
// area, or the sheet itself where it stands alone.
inline QWidget &sheetFrame(QWidget &sheet)
{
    auto *child = qobject_cast<QMdiSubWindow *>(sheet.parentWidget());
    return child ? static_cast<QWidget &>(*child) : sheet;
}

// Opens the named window in front and hides the sheet behind it; the window, or null where it
// does not open (the sheet then stays).
inline QWidget *hideBehind(QWidget &sheet, const QString &window)
{
    // The window in front has the sheet as its opener before it loads.
    QWidget *front = shell::WindowRegistry::instance().open(
        window,
        [&sheet](QWidget &opened) {
            if (auto *w = qobject_cast<frame::FunctionWindow *>(&opened))
                w->openedBy(sheet);
        },
        {});
    if (!front)
        return nullptr;
    sheetFrame(sheet).hide();
    front->show();
    front->raise();
    return front;
}

// Shows a hidden sheet again and makes it the active window of the work area. The caller runs
// its activation itself: the child window may have stayed the active one while hidden, so no
// activation comes.
inline void bringSheetBack(QWidget &sheet)
{
    sheetFrame(sheet).show();
    sheetFrame(sheet).raise();
    if (auto *child = qobject_cast<QMdiSubWindow *>(sheet.parentWidget());
        child && child->mdiArea())
        child->mdiArea()->setActiveSubWindow(child);
    sheet.activateWindow();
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
    auto *split = new QSplitter(&sheet);
    split->addWidget(&tree);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 800});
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
