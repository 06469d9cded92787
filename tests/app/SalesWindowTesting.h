#pragma once

#include "tests/app/DocumentWindowTesting.h"

#include <QStringList>

namespace qe::test {

// The fixture of the sales windows' tests: the document window fixture, and the messages the
// window showed since they were last asked for.
template <class Window> class SalesWindowTest : public DocumentWindowTest<Window> {
protected:
    // The messages shown since the last call, joined by "/"; they are then forgotten.
    QString said()
    {
        const QStringList texts = this->messages.texts();
        this->messages.clear();
        return texts.join(QLatin1Char('/'));
    }
};

} // namespace qe::test
