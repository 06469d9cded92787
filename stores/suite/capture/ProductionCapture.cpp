/*
 * Ties the production stores to their tables: t_BcMo and t_BcMoBK name the same line table
 * t_BcMo1, and only t_BcMo adds a QC source.
 */
#include "ProductionCapture.h"

namespace suitestore {

using namespace Qt::StringLiterals;

clsDataBcMo::clsDataBcMo()
    : CaptureHeaderStore(
          {u"t_BcMo"_s, u"t_BcMo1"_s, CaptureSource{u"t_BcQc"_s, false, {u"t_BcQc1"_s, 1}}})
{
}

clsDataBcMoBK::clsDataBcMoBK() : CaptureHeaderStore({u"t_BcMoBK"_s, u"t_BcMo1"_s}) {}

clsDataBcMo1::clsDataBcMo1() : CaptureLineStore(u"t_BcMo1"_s) {}

clsDataBcMo2::clsDataBcMo2() : ComponentLineStore(u"t_BcMo2"_s, u"t_BcMo1"_s) {}

} // namespace suitestore
