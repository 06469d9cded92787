#pragma once

#include "controls/toolbar/BandBar.h"

namespace toolbar {

// The nine-button toolbar of record windows: Query, Cancel, Save, Refresh, Print, Exit, Delete,
// Add and Modify. A five-character mask switches Add, Modify, Delete, Query and Print.
class BandBar3 : public BandBar {
    Q_OBJECT

public:
    explicit BandBar3(QWidget *parent = nullptr);
};

} // namespace toolbar
