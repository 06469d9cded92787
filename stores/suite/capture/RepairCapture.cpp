/*
 * Ties the repair stores to their tables; the stores of t_BcMr1 and t_BcMr3 each name the other's
 * table as well.
 */
#include "RepairCapture.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataBcMr::clsDataBcMr() : CaptureHeaderStore({u"t_BcMr"_s, u"t_BcMr1"_s}) {}

clsDataBcMr1::clsDataBcMr1() : CaptureLineStore(u"t_BcMr1"_s, {u"t_BcMr3"_s, 2, true}) {}

clsDataBcMr2::clsDataBcMr2() : DefectLineStore(u"t_BcMr2"_s, u"t_BcMr1"_s) {}

clsDataBcMr3::clsDataBcMr3() : ComponentLineStore(u"t_BcMr3"_s, u"t_BcMr1"_s, true) {}

} // namespace suitestore
