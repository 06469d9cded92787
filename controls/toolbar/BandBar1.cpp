#include "BandBar1.h"

namespace toolbar {

BandBar1::BandBar1(QWidget *parent) : BandBar(Kind::Record, parent) {}

} // namespace toolbar
