/*
 * Binds each code table class to its store by name and to the text told for a code that exists
 * already; the methods the classes add are inline in the header. The store name is a plain string
 * that the compiler does not compare with the store type in the header, so the two have to be
 * changed together.
 */
#include "SuiteCodeTableRules.h"

namespace suiterules {

clsBusSCountry::clsBusSCountry() : CodeTableRules("SuiteStore.clsDataSCountry", "已经成在相同的国家代号！") {}
clsBusOexd::clsBusOexd() : CodeTableRules("SuiteStore.clsDataOexd", "已经成在相同的运费代号！") {}
clsBusOprj::clsBusOprj() : CodeTableRules("SuiteStore.clsDataOprj", "已经成在相同的项目代号！") {}
clsBusOvtg::clsBusOvtg() : CodeTableRules("SuiteStore.clsDataOvtg", "已经成在相同的税收代号！") {}
clsBusOost::clsBusOost() : CodeTableRules("SuiteStore.clsDataOost", "已经成在相同的阶段代号！") {}
clsBusOprt::clsBusOprt() : CodeTableRules("SuiteStore.clsDataOprt", "已经成在相同的伙伴代号！") {}
clsBusOcmt::clsBusOcmt() : CodeTableRules("SuiteStore.clsDataOcmt", "已经成在相同的竞争对手代号！") {}
clsBusOorl::clsBusOorl() : CodeTableRules("SuiteStore.clsDataOorl", "已经成在相同的关系代号！") {}
clsBusObpp::clsBusObpp() : CodeTableRules("SuiteStore.clsDataObpp", "已经成在相同的优先级代号！") {}
clsBusOctg::clsBusOctg() : CodeTableRules("SuiteStore.clsDataOctg", "已经成在相同的付款条件代号！") {}
clsBusOdsc::clsBusOdsc() : CodeTableRules("SuiteStore.clsDataOdsc", "已经成在相同的银行代号！") {}
clsBusOcyc::clsBusOcyc() : CodeTableRules("SuiteStore.clsDataOcyc", "已经成在相同的盘点周期代号！") {}
// This class starts with clsbus in lower case, unlike its neighbours, and its registration uses
// the same spelling.
clsbusSProvince::clsbusSProvince()
    : CodeTableRules("SuiteStore.clsDataSProvince", "已经成在相同的省代号！")
{
}
clsBusSCity::clsBusSCity() : CodeTableRules("SuiteStore.clsDataSCity", "已经成在相同的城市代号！") {}
clsBusOcrg::clsBusOcrg() : CodeTableRules("SuiteStore.clsDataOcrg", "已经成在相同的组别代号！") {}

} // namespace suiterules
