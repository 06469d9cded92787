#pragma once

#include "FocusMoves.h"
#include "platform/widgets/DateEdit.h"

#include <QDate>
#include <QTest>

#include <functional>
#include <vector>

namespace qe::test {

// A way a clerk tries to take the day out of a date picker that stands on the lowest day it
// may hold (1899-12-30): stepping below it, or clearing the text and moving on.
struct DateClearing {
    const char *name;
    std::function<void(qe::widgets::DateEdit &)> clear;
};

inline std::vector<DateClearing> dateClearings()
{
    const auto lowest = [](qe::widgets::DateEdit &picker) {
        picker.setValue(qe::OleDate::fromDate(QDate(1899, 12, 30)));
        picker.setFocus();
    };
    return {{"stepped below its lowest day",
             [lowest](qe::widgets::DateEdit &picker) {
                 lowest(picker);
                 picker.setCurrentSection(QDateTimeEdit::DaySection);
                 for (int k = 0; k < 3; ++k)
                     QTest::keyClick(&picker, Qt::Key_Down);
             }},
            {"cleared and left", [lowest](qe::widgets::DateEdit &picker) {
                 lowest(picker);
                 QTest::keyClick(&picker, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(&picker, Qt::Key_Delete);
                 leave(picker);
             }}};
}

} // namespace qe::test
