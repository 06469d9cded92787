#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"

#include <QLineEdit>

#include <functional>

#include <gtest/gtest.h>

namespace qe::test {

// A note window's print by note number opens at the number the window shows in numberField,
// both ends of its range, whether the note is shown, modified or being added; toUpdate and
// toAdd take the window from a shown note into the other two modes.
template <class Print>
void expectPrintStartsAtShownNoteInEveryMode(frame::DocumentWindow &window,
                                              const QString &numberField,
                                              const std::function<void()> &toUpdate,
                                              const std::function<void()> &toAdd)
{
    const struct {
        const char *mode;
        std::function<void()> step;
    } cases[] = {{"viewing", [] {}}, {"modifying", toUpdate}, {"adding", toAdd}};
    for (const auto &c : cases) {
        c.step();
        const QString shown = window.fieldText(numberField);
        EXPECT_FALSE(shown.isEmpty()) << c.mode;
        Print print;
        print.openedBy(window);
        ASSERT_TRUE(print.open()) << c.mode;
        EXPECT_EQ(print.txtProdStat().text(), shown) << c.mode;
        EXPECT_EQ(print.txtProdEnd().text(), shown) << c.mode;
    }
}

} // namespace qe::test
