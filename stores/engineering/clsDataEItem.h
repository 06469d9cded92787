#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

#include <QStringList>

namespace engstore {

// What the item finders and item query windows select items by. Every part that is set
// narrows the selection (the parts are joined with "and"); an empty filter selects every item.
// Typed texts are compared as given, never trimmed, and always travel as bound values.
struct EItemFilter {
    enum class Field { ItemNo, Type, ChildType, ItemName, ItemDesc };
    // Contains: the text anywhere in the column, its '%' and '_' wildcards.
    enum class Match { Equals, Contains };
    struct Text {
        Field field;
        Match match;
        QString text;
    };
    // Whether the five keepers (place, warehouse keeper, issuing clerk, receiving inspector,
    // buyer) are named: all of them non-empty, or at least one of them null.
    enum class Keepers { Any, AllNamed, SomeNull };

    QList<Text> texts;
    bool typeSet = false;              // F_Type holds a type (not empty, not null)
    QString itemNoFrom;                // F_ItemNo >= it; empty: no lower bound
    QString itemNoTo;                  // F_ItemNo <= it; empty: no upper bound
    // F_ModifyTime >= / <= the text, compared as the database reads it (a text that is no
    // date included); empty: no bound.
    QString modifiedFrom;
    QString modifiedTo;
    bool purchaseItems = false;        // F_PurItem = 1
    bool salesItems = false;           // F_SellItem = 1
    bool stockItems = false;           // F_InvItem = 1
    bool noFixedAssets = false;        // F_AsseItem <> 1
    bool withEngineeringSheet = false; // the item has an engineering sheet header
    QString customerNameContains;      // the name of the item's customer holds it; empty: any
    Keepers keepers = Keepers::Any;
};

// The item master T_EItem.
class clsDataEItem : public qe::db::Store {
public:
    // Sets the item's five keepers; 1 done (also when no item has the number), 2 error.
    qint16 UpdateID(core::clsEItem &entity);
    // Appends the numbers of the items of the type strSql after the array's element 0, which
    // the caller provides; 1 rows, 0 none, 2 error (also an array without element 0).
    qint16 QueryAllItemNo(QStringList &strItemNo, const QString &strSql);
    // Number, name, model description and unit of the product of an order batch, with an ordered
    // quantity in UntWeight; 1 found, 0 none, 2 error.
    qint16 QueryByProdNo(core::clsEItem &entity, double varProdNo);
    // Another item bearing the record's ItemName: its number goes into ItemNo; 1 found,
    // 0 none, 2 error.
    qint16 QueryItemName(core::clsEItem &entity);
    // Every column but the key; 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByItemNo(core::clsEItem &entity);
    // Appends every item of the type strSql; 1 rows, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsEItem> &colEItem, const QString &strSql);
    // 1 added, 2 number taken (nothing written), 0 error.
    qint16 AddRecord(core::clsEItem &entity);
    // 1 deleted, 0 error or no such number.
    qint16 DeleteRecord(core::clsEItem &entity);
    // Rewrites the item stored under strItemNo, giving it the record's ItemNo; 1 done, 2 the
    // new number is taken (nothing written), 0 error or no item under strItemNo.
    qint16 UpdateRecord(const QString &strItemNo, core::clsEItem &entity);
    // Appends the items the filter admits; 1 rows, 0 none, 2 error.
    qint16 QueryBy(const EItemFilter &strSql, QList<core::clsEItem> &colByStrSql);
};

} // namespace engstore
