#pragma once

#include "CodeTable.h"
#include "records/suite/SuiteCodeRecords.h"
#include "records/suite/SuiteRoutingRecords.h"

namespace suitestore {

// The suite's code tables, each one table on the shared code-table frame with its own name
// look-up (one record per call: the code's key and name, or an empty name).

class clsDataOexd : public CodeTable<suite::clsOexd> {
public:
    clsDataOexd();
    QVariant QueryExpnsName(QList<suite::clsOexd> &colOexd, const QString &ExpnsCode)
    {
        return queryName(colOexd, ExpnsCode);
    }
};

class clsDataOprj : public CodeTable<suite::clsOprj> {
public:
    clsDataOprj();
    QVariant QueryPrjName(QList<suite::clsOprj> &colOprj, const QString &PrjCode)
    {
        return queryName(colOprj, PrjCode);
    }
};

class clsDataOvtg : public CodeTable<suite::clsOvtg> {
public:
    clsDataOvtg();
    QVariant QueryName(QList<suite::clsOvtg> &colOvtg, const QString &Code)
    {
        return queryName(colOvtg, Code);
    }
};

class clsDataOdsc : public CodeTable<suite::clsOdsc> {
public:
    clsDataOdsc();
    QVariant QueryBankName(QList<suite::clsOdsc> &colOdsc, const QString &BankCode)
    {
        return queryName(colOdsc, BankCode);
    }
};

class clsDataOctg : public CodeTable<suite::clsOctg> {
public:
    clsDataOctg();
    QVariant QueryGroupName(QList<suite::clsOctg> &colOctg, const QString &GroupCode)
    {
        return queryName(colOctg, GroupCode);
    }
};

class clsDataOcyc : public CodeTable<suite::clsOcyc> {
public:
    clsDataOcyc();
    QVariant QueryName(QList<suite::clsOcyc> &colOcyc, const QString &Code)
    {
        return queryName(colOcyc, Code);
    }
};

class clsDataOost : public CodeTable<suite::clsOost> {
public:
    clsDataOost();
    QVariant QueryStepName(QList<suite::clsOost> &colOost, const QString &StepId)
    {
        return queryName(colOost, StepId);
    }
};

class clsDataOcmt : public CodeTable<suite::clsOcmt> {
public:
    clsDataOcmt();
    QVariant QueryCompetName(QList<suite::clsOcmt> &colOcmt, const QString &CompetId)
    {
        return queryName(colOcmt, CompetId);
    }
};

class clsDataOprt : public CodeTable<suite::clsOprt> {
public:
    clsDataOprt();
    QVariant QueryPrtName(QList<suite::clsOprt> &colOprt, const QString &PrtId)
    {
        return queryName(colOprt, PrtId);
    }
};

class clsDataOorl : public CodeTable<suite::clsOorl> {
public:
    clsDataOorl();
    QVariant QueryOrlName(QList<suite::clsOorl> &colOorl, const QString &OrlCode)
    {
        return queryName(colOorl, OrlCode);
    }
};

class clsDataObpp : public CodeTable<suite::clsObpp> {
public:
    clsDataObpp();
    QVariant QueryPrioName(QList<suite::clsObpp> &colObpp, const QString &PrioCode)
    {
        return queryName(colObpp, PrioCode);
    }
};

class clsDataOcrg : public CodeTable<suite::clsOcrg> {
public:
    clsDataOcrg();
    QVariant QueryGroupName(QList<suite::clsOcrg> &colOcrg, const QString &GroupCode)
    {
        return queryName(colOcrg, GroupCode);
    }
    // Appends the groups of one type ("C" customers, "S" suppliers); always empty.
    QVariant QueryAllByType(QList<suite::clsOcrg> &colOcrg, const QString &GroupType);
};

class clsDataMakeStep : public CodeTable<suite::clsMakeStep> {
public:
    clsDataMakeStep();
    QVariant QueryStepName(QList<suite::clsMakeStep> &colMakeStep, const QString &StepCode)
    {
        return queryName(colMakeStep, StepCode);
    }
};

class clsDataEquipment : public CodeTable<suite::clsEquipment> {
public:
    clsDataEquipment();
    QVariant QueryAotoName(QList<suite::clsEquipment> &colEquipment, const QString &AotoCode)
    {
        return queryName(colEquipment, AotoCode);
    }
};

} // namespace suitestore
