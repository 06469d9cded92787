#include "rules/engineering/EngRules.h"

#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/EngineeringSheets.h"
#include "rules/engineering/ItemTypes.h"
#include "rules/engineering/clsBusEItem.h"

namespace engrules {

void registerClasses()
{
    using qe::rules::businessClass;
    static const qe::rules::BusinessLibrary classes("EngRules", {
        businessClass<clsBusEBOM>("clsBusEBOM"),
        businessClass<clsBusEBOMCheck>("clsBusEBOMCheck"),
        businessClass<clsBusEHalfGType>("clsBusEHalfGType"),
        businessClass<clsBusEItem>("clsBusEItem"),
        businessClass<clsBusEProSort>("clsBusEProSort"),
        businessClass<clsBusEProjecth>("clsBusEProjecth"),
        businessClass<clsBusEProjecti>("clsBusEProjecti"),
        businessClass<clsBusEProjects>("clsBusEProjects"),
        businessClass<clsBusEProjectv>("clsBusEProjectv"),
        businessClass<clsBusGoodsType>("clsBusGoodsType"),
        businessClass<clsBusPartType>("clsBusPartType"),
    });
}

} // namespace engrules
