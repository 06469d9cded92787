#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// Look-ups of the provinces T_SProvince (identified by country code and province code) for
// the customer and supplier windows. Every operation's result is empty; a look-up that finds
// nothing empties the fields it would set.
class clsDataSProvince : public qe::db::Store {
public:
    // Appends the provinces of the countries called CountryName; errors show "错误提示"
    // with the error icon.
    QVariant QueryAll(QList<core::clsSProvince> &colProvince, QString &CountryName);
    // The province of customer CustNo.
    QVariant QueryByID(core::clsSProvince &objProvince, QString &CustNo);
    // The province of supplier CustNo.
    QVariant QueryByID1(core::clsSProvince &objProvince, QString &CustNo);
    // The province of the record's ProvinceName in its CountryID: sets ProvinceName and
    // ProvinceID.
    QVariant QueryProvincID(core::clsSProvince &Entity);

private:
    void lookUpPartner(const QString &partnerTable, const QString &numberColumn,
                       const QString &number, core::clsSProvince &province);
};

} // namespace sysstore
