/*
 * Sets up two separate families of scan stores; the header and defect stores of each name that
 * family's own line table, t_bcys1 or t_bcwl1.
 */
#include "ScanCapture.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataBcys::clsDataBcys() : CaptureHeaderStore({u"t_Bcys"_s, u"t_bcys1"_s}) {}

clsDatabcys1::clsDatabcys1() : CaptureLineStore(u"t_bcys1"_s) {}

clsDataBcys2::clsDataBcys2() : DefectLineStore(u"t_bcys2"_s, u"t_bcys1"_s) {}

clsDataBcwl::clsDataBcwl() : CaptureHeaderStore({u"T_Bcwl"_s, u"t_bcwl1"_s}) {}

clsDataBcwl1::clsDataBcwl1() : CaptureLineStore(u"t_bcwl1"_s) {}

clsDataBcwl2::clsDataBcwl2() : DefectLineStore(u"t_bcwl2"_s, u"t_bcwl1"_s) {}

} // namespace suitestore
