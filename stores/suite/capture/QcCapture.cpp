/*
 * Sets up two parallel families of QC stores, in which each header and defect store names the line
 * table of its own family, t_BcQc1 or t_BcQcU1.
 */
#include "QcCapture.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataBcQc::clsDataBcQc() : CaptureHeaderStore({u"T_BcQc"_s, u"t_BcQc1"_s}) {}

clsDataBcQc1::clsDataBcQc1() : CaptureLineStore(u"t_BcQc1"_s) {}

clsDataBcQc2::clsDataBcQc2() : DefectLineStore(u"t_BcQc2"_s, u"t_BcQc1"_s) {}

clsDataBcQcU::clsDataBcQcU() : CaptureHeaderStore({u"T_BcQcU"_s, u"t_BcQcU1"_s}) {}

clsDataBcQcU1::clsDataBcQcU1() : CaptureLineStore(u"t_BcQcU1"_s) {}

clsDataBcQcU2::clsDataBcQcU2() : DefectLineStore(u"t_BcQcU2"_s, u"t_BcQcU1"_s) {}

} // namespace suitestore
