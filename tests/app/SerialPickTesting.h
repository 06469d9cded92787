#pragma once

#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchOutput.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace qe::test {

// The stock-out picker the serial button opens is registered for the test when no library
// did.
inline void registerStockOutPicker()
{
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(QStringLiteral("FrmABatchOutput")))
        registry.add(QStringLiteral("FrmABatchOutput"),
                     [] { return new stockapp::FrmABatchOutput; });
}

// The stock-out picker as it stands open.
inline stockapp::FrmABatchOutput *stockOutPicker()
{
    return qobject_cast<stockapp::FrmABatchOutput *>(
        shell::WindowRegistry::instance().window(QStringLiteral("FrmABatchOutput")));
}

// Picks, on the document's first line, the quantities of the serial or batch rows the picker
// offers, in its order, as the clerk types them, through the document's button "批次(序列号)".
inline void pickOnFirstLine(QWidget &document, const QStringList &quantities)
{
    registerStockOutPicker();
    QTest::mouseClick(document.findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                      Qt::LeftButton);
    auto *picker = stockOutPicker();
    ASSERT_TRUE(picker && picker->isVisible());
    picker->gridOibt().setActiveCell(1, 1);
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridBcprint().maxRows(), quantities.size());
    for (int row = 1; row <= quantities.size(); ++row)
        typeIntoCell(picker->gridBcprint(), row, 13, quantities[row - 1]);
    picker->take();
    ASSERT_TRUE(picker->CommitSelection());
    picker->close();
}

} // namespace qe::test
