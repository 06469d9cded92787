#pragma once

#include <QLocale>

#include <gtest/gtest.h>

namespace qe::test {

// Runs body once on a Chinese workstation and once on a US one, whose short dates differ in
// order and in the year's digits, each run traced by the locale's name; the locale set before
// is back afterwards, also when the body ends on a failed assertion.
template <typename Body> void underEachWorkstationLocale(Body body)
{
    struct Restore {
        QLocale before;
        ~Restore() { QLocale::setDefault(before); }
    } restore;
    for (const QLocale &workstation : {QLocale(QLocale::Chinese, QLocale::China),
                                       QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(workstation.name().toStdString());
        QLocale::setDefault(workstation);
        body(workstation);
    }
}

} // namespace qe::test
