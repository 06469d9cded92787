#include "SuiteRoutingRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsMakeStep)
QE_DEFINE_RECORD(SuiteRecords, clsEquipment)
QE_DEFINE_RECORD(SuiteRecords, clsMGoodsStep)
QE_DEFINE_RECORD(SuiteRecords, clsMCircul)

} // namespace suite
