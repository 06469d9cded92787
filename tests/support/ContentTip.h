#pragma once

#include "app/shell/WindowRegistry.h"

#include <QPointer>
#include <QWidget>

namespace qe::test {

// Opens the content tip the documents share, as a window opens it, standing in a plain window
// for it where the test program has none; null when it did not come up.
inline QPointer<QWidget> openContentTip()
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    if (!registry.has(QStringLiteral("frmCommTip")))
        registry.add(QStringLiteral("frmCommTip"), [] { return new QWidget; });
    registry.open(QStringLiteral("frmCommTip"), {});
    return registry.openWindow(QStringLiteral("frmCommTip"));
}

} // namespace qe::test
