/*
 * Ties the shipping-inspection stores to their tables, with t_BcOqc1 as the line table all three
 * name.
 */
#include "ShippingInspectionCapture.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataBcOqc::clsDataBcOqc() : CaptureHeaderStore({u"t_BcOqc"_s, u"t_BcOqc1"_s}) {}

clsDataBcOqc1::clsDataBcOqc1() : CaptureLineStore(u"t_BcOqc1"_s) {}

clsDataBcOqc2::clsDataBcOqc2() : DefectLineStore(u"t_BcOqc2"_s, u"t_BcOqc1"_s) {}

} // namespace suitestore
