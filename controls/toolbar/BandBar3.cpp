#include "BandBar3.h"

namespace toolbar {

BandBar3::BandBar3(QWidget *parent) : BandBar(Kind::Record, parent) {}

} // namespace toolbar
