// The data-access classes of SuiteStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/suite/capture/PairingCapture.h"
#include "stores/suite/capture/ProductionCapture.h"
#include "stores/suite/capture/QcCapture.h"
#include "stores/suite/capture/RepairCapture.h"
#include "stores/suite/capture/ScanCapture.h"
#include "stores/suite/capture/ShippingInspectionCapture.h"
#include "stores/suite/inventory/InventoryHeaderStore.h"
#include "stores/suite/inventory/InventoryLineStore.h"
#include "stores/suite/invoices/clsDataInv1.h"
#include "stores/suite/invoices/clsDataJwo1.h"
#include "stores/suite/invoices/clsDataOinv.h"
#include "stores/suite/invoices/clsDataOjwo.h"
#include "stores/suite/invoices/clsDataOpch.h"
#include "stores/suite/invoices/clsDataPch1.h"
#include "stores/suite/ledger/clsDataBtd1.h"
#include "stores/suite/ledger/clsDataJdt1.h"
#include "stores/suite/ledger/clsDataObtd.h"
#include "stores/suite/ledger/clsDataOjdt.h"
#include "stores/suite/ledger/clsDataOtrt.h"
#include "stores/suite/ledger/clsDataTrt1.h"
#include "stores/suite/prices/Territories.h"
#include "stores/suite/prices/clsDataItm1.h"
#include "stores/suite/prices/clsDataOpln.h"
#include "stores/suite/prices/clsDataOscn.h"
#include "stores/suite/prices/clsDataOspp.h"
#include "stores/suite/routing/ClsDataMcircul.h"
#include "stores/suite/routing/SuiteCodeTables.h"
#include "stores/suite/routing/clsDataMGoodsStep.h"
#include "stores/suite/serials/clsDataBcOitm.h"
#include "stores/suite/serials/clsDataBcitm1.h"
#include "stores/suite/serials/clsDataBcplist.h"
#include "stores/suite/serials/clsDataBcpmodule.h"
#include "stores/suite/serials/clsDataIbt1.h"
#include "stores/suite/serials/clsDataOibt.h"
#include "stores/suite/serials/clsDatabcprint.h"
#include "stores/suite/stockcost/clsDataManagerSys.h"
#include "stores/suite/stockcost/clsDataMrv1.h"

namespace {

const qe::db::StoreLibrary classes("SuiteStore", {
    qe::db::storeClass<suitestore::clsDataBcitm1>("clsDataBcitm1"),
    qe::db::storeClass<suitestore::clsDataBclw>("clsDataBclw"),
    qe::db::storeClass<suitestore::clsDataBclw1>("clsDataBclw1"),
    qe::db::storeClass<suitestore::clsDataBclw2>("clsDataBclw2"),
    qe::db::storeClass<suitestore::clsDataBcMo>("clsDataBcMo"),
    qe::db::storeClass<suitestore::clsDataBcMo1>("clsDataBcMo1"),
    qe::db::storeClass<suitestore::clsDataBcMo2>("clsDataBcMo2"),
    qe::db::storeClass<suitestore::clsDataBcMoBK>("clsDataBcMoBK"),
    qe::db::storeClass<suitestore::clsDataBcMr>("clsDataBcMr"),
    qe::db::storeClass<suitestore::clsDataBcMr1>("clsDataBcMr1"),
    qe::db::storeClass<suitestore::clsDataBcMr2>("clsDataBcMr2"),
    qe::db::storeClass<suitestore::clsDataBcMr3>("clsDataBcMr3"),
    qe::db::storeClass<suitestore::clsDataBcOitm>("clsDataBcOitm"),
    qe::db::storeClass<suitestore::clsDataBcOqc>("clsDataBcOqc"),
    qe::db::storeClass<suitestore::clsDataBcOqc1>("clsDataBcOqc1"),
    qe::db::storeClass<suitestore::clsDataBcOqc2>("clsDataBcOqc2"),
    qe::db::storeClass<suitestore::clsDataBcplist>("clsDataBcplist"),
    qe::db::storeClass<suitestore::clsDataBcpmodule>("clsDataBcpmodule"),
    qe::db::storeClass<suitestore::clsDatabcprint>("clsDatabcprint"),
    qe::db::storeClass<suitestore::clsDataBcQc>("clsDataBcQc"),
    qe::db::storeClass<suitestore::clsDataBcQc1>("clsDataBcQc1"),
    qe::db::storeClass<suitestore::clsDataBcQc2>("clsDataBcQc2"),
    qe::db::storeClass<suitestore::clsDataBcQcU>("clsDataBcQcU"),
    qe::db::storeClass<suitestore::clsDataBcQcU1>("clsDataBcQcU1"),
    qe::db::storeClass<suitestore::clsDataBcQcU2>("clsDataBcQcU2"),
    qe::db::storeClass<suitestore::clsDataBcwl>("clsDataBcwl"),
    qe::db::storeClass<suitestore::clsDataBcwl1>("clsDataBcwl1"),
    qe::db::storeClass<suitestore::clsDataBcwl2>("clsDataBcwl2"),
    qe::db::storeClass<suitestore::clsDataBcys>("clsDataBcys"),
    qe::db::storeClass<suitestore::clsDatabcys1>("clsDatabcys1"),
    qe::db::storeClass<suitestore::clsDataBcys2>("clsDataBcys2"),
    qe::db::storeClass<suitestore::clsDataBtd1>("clsDataBtd1"),
    qe::db::storeClass<suitestore::clsDataEquipment>("clsDataEquipment"),
    qe::db::storeClass<suitestore::clsDataIbt1>("clsDataIbt1"),
    qe::db::storeClass<suitestore::clsDataIge1>("clsDataIge1"),
    qe::db::storeClass<suitestore::clsDataIgn1>("clsDataIgn1"),
    qe::db::storeClass<suitestore::clsDataInv1>("clsDataInv1"),
    qe::db::storeClass<suitestore::clsDataItm1>("clsDataItm1"),
    qe::db::storeClass<suitestore::clsDataJdt1>("clsDataJdt1"),
    qe::db::storeClass<suitestore::clsDataJwo1>("clsDataJwo1"),
    qe::db::storeClass<suitestore::clsDataMakeStep>("clsDataMakeStep"),
    qe::db::storeClass<suitestore::clsDataManagerSys>("clsDataManagerSys"),
    qe::db::storeClass<suitestore::ClsDataMcircul>("ClsDataMcircul"),
    qe::db::storeClass<suitestore::clsDataMGoodsStep>("clsDataMGoodsStep"),
    qe::db::storeClass<suitestore::clsDataMrv1>("clsDataMrv1"),
    qe::db::storeClass<suitestore::clsDataObpp>("clsDataObpp"),
    qe::db::storeClass<suitestore::clsDataObtd>("clsDataObtd"),
    qe::db::storeClass<suitestore::clsDataOcmt>("clsDataOcmt"),
    qe::db::storeClass<suitestore::clsDataOcrg>("clsDataOcrg"),
    qe::db::storeClass<suitestore::clsDataOctg>("clsDataOctg"),
    qe::db::storeClass<suitestore::clsDataOcyc>("clsDataOcyc"),
    qe::db::storeClass<suitestore::clsDataOdsc>("clsDataOdsc"),
    qe::db::storeClass<suitestore::clsDataOexd>("clsDataOexd"),
    qe::db::storeClass<suitestore::clsDataOibt>("clsDataOibt"),
    qe::db::storeClass<suitestore::clsDataOige>("clsDataOige"),
    qe::db::storeClass<suitestore::clsDataOign>("clsDataOign"),
    qe::db::storeClass<suitestore::clsDataOinv>("clsDataOinv"),
    qe::db::storeClass<suitestore::clsDataOjdt>("clsDataOjdt"),
    qe::db::storeClass<suitestore::clsDataOjwo>("clsDataOjwo"),
    qe::db::storeClass<suitestore::clsDataOmrv>("clsDataOmrv"),
    qe::db::storeClass<suitestore::clsDataOorl>("clsDataOorl"),
    qe::db::storeClass<suitestore::clsDataOost>("clsDataOost"),
    qe::db::storeClass<suitestore::clsDataOpch>("clsDataOpch"),
    qe::db::storeClass<suitestore::clsDataOpln>("clsDataOpln"),
    qe::db::storeClass<suitestore::clsDataOprj>("clsDataOprj"),
    qe::db::storeClass<suitestore::clsDataOprt>("clsDataOprt"),
    qe::db::storeClass<suitestore::clsDataOscn>("clsDataOscn"),
    qe::db::storeClass<suitestore::clsDataOspp>("clsDataOspp"),
    qe::db::storeClass<suitestore::clsDataOtrt>("clsDataOtrt"),
    qe::db::storeClass<suitestore::clsDataOvtg>("clsDataOvtg"),
    qe::db::storeClass<suitestore::clsDataOwtr>("clsDataOwtr"),
    qe::db::storeClass<suitestore::clsDataPch1>("clsDataPch1"),
    qe::db::storeClass<suitestore::clsDataSCity>("clsDataSCity"),
    qe::db::storeClass<suitestore::clsDataSCountry>("clsDataSCountry"),
    qe::db::storeClass<suitestore::clsDataSProvince>("clsDataSProvince"),
    qe::db::storeClass<suitestore::clsDataTrt1>("clsDataTrt1"),
    qe::db::storeClass<suitestore::clsDataWtr1>("clsDataWtr1"),
});

} // namespace
