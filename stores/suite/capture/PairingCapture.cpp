/*
 * Ties the three pairing stores to their tables; the header and defect stores also name the line
 * table t_Bclw1.
 */
#include "PairingCapture.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataBclw::clsDataBclw() : CaptureHeaderStore({u"t_Bclw"_s, u"t_Bclw1"_s}) {}

clsDataBclw1::clsDataBclw1() : CaptureLineStore(u"t_Bclw1"_s) {}

clsDataBclw2::clsDataBclw2() : DefectLineStore(u"t_Bclw2"_s, u"t_Bclw1"_s) {}

} // namespace suitestore
