/*
 * Looks up one customer or supplier by its code and returns it in a common shape, or nothing when
 * no row matches.
 */
#include "Partners.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

namespace crmapp {

using namespace Qt::StringLiterals;

std::optional<Partner> findPartner(const QString &type, const QString &code)
{
    // Both selects must give their five fields in the same order, because position alone decides
    // which Partner member each one fills.
    qe::db::Cursor row = qe::db::Connection::ofThread().exec(
        {type == u"C"_s ? u"select F_CustNo, F_CustName, F_Linkman_1st, F_Tel, F_SalerID "
                          "from t_bcustom where F_CustNo = ?"_s
                        : u"select F_ProviderNo, F_Name, F_Linkman_1st, F_Tel, F_BuyerID "
                          "from t_cprovider where F_ProviderNo = ?"_s,
         {code}});
    if (!row.next())
        return std::nullopt;
    return Partner{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                   row.value(3).toString(), row.value(4).toString()};
}

} // namespace crmapp
