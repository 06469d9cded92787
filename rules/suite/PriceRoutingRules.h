/*
 * Forwards price, partner-item and routing operations to the store behind data(); the classes
 * differ mainly in how the answer comes back. List and name look-ups fill the caller's QList and
 * pass the store's answer through qe::rules::empty, so the rows are read from the list. Several
 * edits go through qe::rules::zero, while the price look-ups and nearly all of the item routing
 * return the store's code unchanged. The classes keep no fields of their own, so one call leaves
 * nothing here for the next.
 */
#pragma once

#include "CodeTableRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/prices/clsDataItm1.h"
#include "stores/suite/prices/clsDataOpln.h"
#include "stores/suite/prices/clsDataOscn.h"
#include "stores/suite/prices/clsDataOspp.h"
#include "stores/suite/routing/ClsDataMcircul.h"
#include "stores/suite/routing/SuiteCodeTables.h"
#include "stores/suite/routing/clsDataMGoodsStep.h"

// Price lists, item prices, special prices and partners' item codes; process steps,
// equipment, item routings and work-order circulation. The price list's store derives its
// item prices itself.
namespace suiterules {

class clsBusOpln : public CodeTableRules<suitestore::clsDataOpln, suite::clsOpln> {
public:
    clsBusOpln();
    // OplnID is taken by value, so a temporary will do; the QString & parameters further down need
    // a variable of the caller.
    QVariant QueryOplnName(QList<suite::clsOpln> &colOplnName, QString OplnID)
    {
        return qe::rules::empty(data().QueryListName(colOplnName, OplnID));
    }
};

// An item price is keyed by item and list together, which is why an edit has to name both old
// values.
class clsBusItm1 : public CodeTableRules<suitestore::clsDataItm1, suite::clsItm1> {
public:
    clsBusItm1();
    QVariant QueryAllByListCode(QList<suite::clsItm1> &colItm1, QString &ListCode)
    {
        return qe::rules::empty(data().QueryAllByListCode(colItm1, ListCode));
    }
    QVariant QueryAllByEitemLeftItm1(QList<suite::clsItm1> &colItm1, QString &ListCode)
    {
        return qe::rules::empty(data().QueryAllByEitemLeftItm1(colItm1, ListCode));
    }
    // Itemcode and ListCode: the item and list of the row before the edit.
    qint16 UpdateRecord(suite::clsItm1 &Entity, QString &Itemcode, QString &ListCode)
    {
        // The old key travels beside the new row: to move a price from list 01 to 02, ListCode is
        // 01 while Entity already holds 02.
        return qe::rules::zero(data().UpdateRecord(Entity, Itemcode, ListCode));
    }
    // Appends one record, the price found (1) or a price of 0 (0).
    qint16 QueryItm1price(QList<suite::clsItm1> &colItm1Name, QString Itemcode, QString &ListCode)
    {
        // The code is passed on as it is: a record is appended either way, so the list's size does
        // not show whether a price was found.
        return data().QueryPrice(colItm1Name, Itemcode, ListCode);
    }
};

// Special prices are keyed by item, CardCode and CardType. The operations ending in ByCardCode
// take no item code and so work on the pair as a whole.
class clsBusOspp : public CodeTableRules<suitestore::clsDataOspp, suite::clsOspp> {
public:
    clsBusOspp();
    QVariant QueryAllCardCode(QList<suite::clsOspp> &colOspp)
    {
        return qe::rules::empty(data().QueryAllCardCode(colOspp));
    }
    QVariant QueryAllByEitemJoinOspp(QList<suite::clsOspp> &colOsppItem, QString &CardCode,
                                     QString &CardType)
    {
        return qe::rules::empty(data().QueryAllByEitemJoinOspp(colOsppItem, CardCode, CardType));
    }
    // The row's key before the edit; 1 when the update ran, 0 after an error.
    qint16 UpdateRecord(suite::clsOspp &Entity, QString &Itemcode, QString &CardCode,
                        QString &CardType)
    {
        // Not passed through zero, unlike UpdateRecord of clsBusItm1 and ClsBusOscn, so a test for
        // 1 that is right here must not be assumed to hold there.
        return data().UpdateRecord(Entity, Itemcode, CardCode, CardType);
    }
    // The pair to change comes first and the base pair second. All four are QString &, so swapping
    // the pairs still compiles.
    qint16 UpdateRecordByCardCode(QString &CardCode, QString &CardType, QString &BaseCardCode,
                                  QString &BaseCardType, double &Factor, QString &GroupCode)
    {
        return qe::rules::zero(data().UpdateRecordByCardCode(CardCode, CardType, BaseCardCode,
                                                             BaseCardType, Factor, GroupCode));
    }
    // Takes no item code, so it is not the call for removing the special price of a single item.
    qint16 DeleteRecordByCardCode(QString &CardCode, QString &CardType)
    {
        return qe::rules::zero(data().DeleteRecordByCardCode(CardCode, CardType));
    }
    // Appends one record, the special price found (1) or a price of 0 (0).
    qint16 QueryPrice(QList<suite::clsOspp> &colPrice, QString Itemcode, QString &CardCode,
                      QString &CardType)
    {
        // The search ends with the special prices: on 0 this class does not turn to clsBusItm1, so
        // a caller who wants the list price then has to ask for it.
        return data().QueryPrice(colPrice, Itemcode, CardCode, CardType);
    }
};

class ClsBusOscn : public CodeTableRules<suitestore::clsDataOscn, suite::clsOscn> {
public:
    ClsBusOscn();
    // The old item code is the only old value passed; whatever else the store needs to find the
    // row has to come from Entity.
    qint16 UpdateRecord(suite::clsOscn &Entity, QString &OldItemCode)
    {
        return qe::rules::zero(data().UpdateRecord(Entity, OldItemCode));
    }
    QVariant QueryByCardCodeOrItemCode(QList<suite::clsOscn> &colOscn, QString CardCode,
                                       QString &CardType, QString &Itemcode)
    {
        return qe::rules::empty(
            data().QueryByCardCodeOrItemCode(colOscn, CardCode, CardType, Itemcode));
    }
    // Entity carries the key in, so its key fields must be set before the call; the store's code
    // is returned unchanged.
    qint16 QueryByCardItem(suite::clsOscn &Entity) { return data().QueryByCardItem(Entity); }
};

class clsBusMakeStep : public CodeTableRules<suitestore::clsDataMakeStep, suite::clsMakeStep> {
public:
    clsBusMakeStep();
    QVariant QueryMakeStepName(QList<suite::clsMakeStep> &colMakeStepName, QString StepCode)
    {
        return qe::rules::empty(data().QueryStepName(colMakeStepName, StepCode));
    }
};

class clsBusEquipment : public CodeTableRules<suitestore::clsDataEquipment, suite::clsEquipment> {
public:
    clsBusEquipment();
    QVariant QueryEQuipmentName(QList<suite::clsEquipment> &colEQuipmentName, QString AotoCode)
    {
        return qe::rules::empty(data().QueryAotoName(colEQuipmentName, AotoCode));
    }
};

// An item's routing: its store answers 0 for a step the item has already and 2 for an error.
class clsBusMGoodsStep : public qe::rules::BusinessClass<suitestore::clsDataMGoodsStep> {
public:
    clsBusMGoodsStep();
    qint16 QueryAllItemCode(QList<suite::clsMGoodsStep> &colMGoodsStep, QString &Itemcode)
    {
        // Returned as it is, like every answer of this class but AddRecord's, so the caller has to
        // tell the store's codes apart.
        return data().QueryAllItemCode(colMGoodsStep, Itemcode);
    }
    // Answers with a QVariant, not a qint16 as the other operations here do, because a step the
    // item already has comes with a message.
    QVariant AddRecord(suite::clsMGoodsStep &Entity);
    // No old key is passed, so the row can only be found by what Entity holds.
    qint16 UpdateRecord(suite::clsMGoodsStep &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(suite::clsMGoodsStep &Entity) { return data().DeleteRecord(Entity); }
    qint16 QueryAllStepCodeByItemCode(QList<suite::clsMGoodsStep> &colMGoodsStepStepCode,
                                      QString Itemcode)
    {
        return data().QueryAllStepCodeByItemCode(colMGoodsStepStepCode, Itemcode);
    }
    qint16 QueryByCode(suite::clsMGoodsStep &Entity, QString &Itemcode, QString &StepCode)
    {
        return data().QueryByCode(Entity, Itemcode, StepCode);
    }
};

class clsBusMcircul : public CodeTableRules<suitestore::ClsDataMcircul, suite::clsMCircul> {
public:
    clsBusMcircul();
    // WoNo is a double &, so an int variable does not bind to it. Declaring QueryAll here also
    // hides a base method of that name for calls on this type.
    QVariant QueryAll(QList<suite::clsMCircul> &colmcircul, double &WoNo)
    {
        return qe::rules::empty(data().QueryAll(colmcircul, WoNo));
    }
    // CodeId: the line number the row had before the edit.
    qint16 UpdateRecord(suite::clsMCircul &Entity, QString &CodeId)
    {
        return qe::rules::zero(data().UpdateRecord(Entity, CodeId));
    }
    // Removes every circulation line of the work order (the interface's "delete", a word C++
    // keeps for itself).
    QVariant delete_(double &WoNo) { return qe::rules::empty(data().DeleteByWono(WoNo)); }
    // WoNo is taken by value here, unlike in QueryAll and delete_, so an int or a literal is
    // accepted.
    QVariant QueryNo(QList<suite::clsMCircul> &colmcirculName, double WoNo, QString &No,
                     QString &StepCode)
    {
        return qe::rules::empty(data().QueryNo(colmcirculName, WoNo, No, StepCode));
    }
};

} // namespace suiterules
