#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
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

} // namespace engapp
