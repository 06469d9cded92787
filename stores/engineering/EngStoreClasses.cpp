// The data-access classes of EngStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/engineering/clsDataEBOM.h"
#include "stores/engineering/clsDataEBOMCheck.h"
#include "stores/engineering/clsDataEGoodsType.h"
#include "stores/engineering/clsDataEHalfGType.h"
#include "stores/engineering/clsDataEItem.h"
#include "stores/engineering/clsDataEPartType.h"
#include "stores/engineering/clsDataEProSort.h"
#include "stores/engineering/clsDataEProjecth.h"
#include "stores/engineering/clsDataEProjecti.h"
#include "stores/engineering/clsDataEProjects.h"
#include "stores/engineering/clsDataEProjectv.h"

namespace {

const qe::db::StoreLibrary classes("EngStore", {
    qe::db::storeClass<engstore::clsDataEBOM>("clsDataEBOM"),
    qe::db::storeClass<engstore::clsDataEBOMCheck>("clsDataEBOMCheck"),
    qe::db::storeClass<engstore::clsDataEGoodsType>("clsDataEGoodsType"),
    qe::db::storeClass<engstore::clsDataEHalfGType>("clsDataEHalfGType"),
    qe::db::storeClass<engstore::clsDataEItem>("clsDataEItem"),
    qe::db::storeClass<engstore::clsDataEPartType>("clsDataEPartType"),
    qe::db::storeClass<engstore::clsDataEProjecth>("clsDataEProjecth"),
    qe::db::storeClass<engstore::clsDataEProjecti>("clsDataEProjecti"),
    qe::db::storeClass<engstore::clsDataEProjects>("clsDataEProjects"),
    qe::db::storeClass<engstore::clsDataEProjectv>("clsDataEProjectv"),
    qe::db::storeClass<engstore::clsDataEProSort>("clsDataEProSort"),
});

} // namespace
