#pragma once

#include "app/frame/ItemPicker.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qe::test {

// The open item picker listing every type, as a clerk first sets it; null when none is open.
inline frame::PickerWindow *itemPickerOnEveryType()
{
    auto *finder = qobject_cast<frame::PickerWindow *>(
        shell::WindowRegistry::instance().openWindow(frame::ItemPicker::windowName));
    if (!finder)
        return nullptr;
    auto *types = finder->findChild<QComboBox *>(QStringLiteral("cboItem"));
    types->setCurrentIndex(types->findText(QStringLiteral("所有类型")));
    Q_EMIT types->activated(types->currentIndex());
    return finder;
}

// Takes one item in the open item picker as a clerk does: every type, the item's row, 确定;
// the lines' item-finder tests of several documents share it.
inline void pickInItemPicker(const QString &itemNo)
{
    auto &registry = shell::WindowRegistry::instance();
    auto *finder = itemPickerOnEveryType();
    ASSERT_NE(finder, nullptr);
    int picked = 0;
    for (int row = 1; row <= finder->list().maxRows(); ++row)
        if (finder->list().text(row, 1) == itemNo)
            picked = row;
    ASSERT_NE(picked, 0);
    finder->list().selectRow(picked - 1);
    QTest::mouseClick(finder->findChild<QPushButton *>(QStringLiteral("cmdok")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !registry.openWindow(frame::ItemPicker::windowName); }));
}

} // namespace qe::test
