#include "ProdRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsMMakePlanh)
QE_DEFINE_RECORD(CoreRecords, clsMMakePlani)
QE_DEFINE_RECORD(CoreRecords, clsMMakePlans)
QE_DEFINE_RECORD(CoreRecords, clsMRepairh)
QE_DEFINE_RECORD(CoreRecords, clsMRepairi)
QE_DEFINE_RECORD(CoreRecords, clsMReqBuyh)
QE_DEFINE_RECORD(CoreRecords, clsMReqBuyi)
QE_DEFINE_RECORD(CoreRecords, clsMScraph)
QE_DEFINE_RECORD(CoreRecords, clsMScrapi)
QE_DEFINE_RECORD(CoreRecords, clsMTaker)

} // namespace core
