/*
 * Holds the QE_DEFINE_RECORD line of each engineering record that EngRecords.h declares.
 */
#include "EngRecords.h"

namespace core {

// The first argument names the library and the second the record, spelt as in its QE_RECORD line.
// A record added to the header needs its own line here.
QE_DEFINE_RECORD(CoreRecords, clsEItem)
QE_DEFINE_RECORD(CoreRecords, clsEGoodsType)
QE_DEFINE_RECORD(CoreRecords, clsEHalfGType)
QE_DEFINE_RECORD(CoreRecords, clsEPartType)
QE_DEFINE_RECORD(CoreRecords, clsEBom)
QE_DEFINE_RECORD(CoreRecords, clsEBOMCheck)
QE_DEFINE_RECORD(CoreRecords, clsEProjecth)
QE_DEFINE_RECORD(CoreRecords, clsEProjecti)
QE_DEFINE_RECORD(CoreRecords, clsEProjects)
QE_DEFINE_RECORD(CoreRecords, clsEProjectv)
QE_DEFINE_RECORD(CoreRecords, clsEProSort)

} // namespace core
