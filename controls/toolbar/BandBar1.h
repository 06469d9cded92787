#pragma once

#include "controls/toolbar/BandBar.h"

namespace toolbar {

// The nine-button toolbar some record windows carry: the buttons, rights and events of
// BandBar3, a kind of its own so that a window names the toolbar it hosts.
class BandBar1 : public BandBar {
    Q_OBJECT

public:
    explicit BandBar1(QWidget *parent = nullptr);
};

} // namespace toolbar
