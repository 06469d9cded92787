// The business classes of EngRules, registered by name when the library is loaded.
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/EngineeringSheets.h"
#include "rules/engineering/ItemTypes.h"
#include "rules/engineering/clsBusEItem.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("EngRules", {
    businessClass<engrules::clsBusEBOM>("clsBusEBOM"),
    businessClass<engrules::clsBusEBOMCheck>("clsBusEBOMCheck"),
    businessClass<engrules::clsBusEHalfGType>("clsBusEHalfGType"),
    businessClass<engrules::clsBusEItem>("clsBusEItem"),
    businessClass<engrules::clsBusEProSort>("clsBusEProSort"),
    businessClass<engrules::clsBusEProjecth>("clsBusEProjecth"),
    businessClass<engrules::clsBusEProjecti>("clsBusEProjecti"),
    businessClass<engrules::clsBusEProjects>("clsBusEProjects"),
    businessClass<engrules::clsBusEProjectv>("clsBusEProjectv"),
    businessClass<engrules::clsBusGoodsType>("clsBusGoodsType"),
    businessClass<engrules::clsBusPartType>("clsBusPartType"),
});

} // namespace
