#pragma once

#include "DocumentRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/ledger/clsDataBtd1.h"
#include "stores/suite/ledger/clsDataJdt1.h"
#include "stores/suite/ledger/clsDataObtd.h"
#include "stores/suite/ledger/clsDataOjdt.h"
#include "stores/suite/ledger/clsDataOtrt.h"
#include "stores/suite/ledger/clsDataTrt1.h"

// Journal entries, vouchers and voucher templates, each a header keyed by TransId and its lines.
namespace suiterules {

class clsBusOjdt : public JournalHeaderRules<suitestore::clsDataOjdt, suite::clsOjdt> {
public:
    clsBusOjdt();
    QVariant QueryLasted24month(QList<suite::clsOjdt> &objcollMonth)
    {
        return data().QueryLasted24month(objcollMonth);
    }
};

class clsBusObtd : public JournalHeaderRules<suitestore::clsDataObtd, suite::clsObtd> {
public:
    clsBusObtd();
};

class clsBusOtrt : public JournalHeaderRules<suitestore::clsDataOtrt, suite::clsOtrt> {
public:
    clsBusOtrt();
};

// Journal-entry lines, which move their accounts' balances.
class clsBusJdt1 : public ListedLineRules<suitestore::clsDataJdt1, suite::clsJdt1> {
public:
    clsBusJdt1();
    qint16 QueryJdt1(double DocNo, QList<suite::clsJdt1> &collJdt1)
    {
        return data().QueryJdt1(DocNo, collJdt1);
    }
    // 1 deleted (also when none matched); 0 its account is missing ("子表删除失败" after the
    // store's own message); 2 error.
    qint16 DeleteRecord(suite::clsJdt1 &Entity, double DocNo);
};

class clsBusBtd1 : public ListedLineRules<suitestore::clsDataBtd1, suite::clsbtd1> {
public:
    clsBusBtd1();
    qint16 QueryBtd1(double DocNo, QList<suite::clsbtd1> &collBtd1)
    {
        return data().QueryBtd1(DocNo, collBtd1);
    }
};

class clsBusTrt1 : public ListedLineRules<suitestore::clsDataTrt1, suite::clsTrt1> {
public:
    clsBusTrt1();
    qint16 QueryTrt1(double DocNo, QList<suite::clsTrt1> &collTrt1)
    {
        return data().QueryTrt1(DocNo, collTrt1);
    }
};

} // namespace suiterules
