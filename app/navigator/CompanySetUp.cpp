#include "CompanySetUp.h"

#include "FunctionCatalogue.h"
#include "RightGroupCatalogue.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "records/core/SysRecords.h"
#include "stores/system/clsDataSUser.h"

#include <initializer_list>
#include <optional>

namespace navigator {

namespace {

using qe::db::Connection;

const QString Administrator = QStringLiteral("admin");

// A database made before the catalogue held one row per window keys T_SModule by the right
// code alone; its key takes the window too, so a code can guard several windows.
void keyFunctionCatalogueByWindow(Connection &db)
{
    qe::db::Cursor key = db.exec(
        {QStringLiteral("select count(*) from information_schema.key_column_usage "
                        "where table_schema = database() and table_name = 't_smodule' "
                        "and constraint_name = 'PRIMARY'")});
    if (!key.next() || key.value(0).toInt() != 1)
        return;
    db.exec({QStringLiteral("update T_SModule set F_Forms = '' where F_Forms is null")});
    db.exec({QStringLiteral("alter table T_SModule modify F_Forms varchar(99) not null "
                            "default '', drop primary key, add primary key (F_ModuleID, F_Forms)")});
}

// The text columns whose boxes take more characters than an earlier build's schema gave them
// (a company name of 200 characters, codes of 60), and the columns of customers, documents and
// items that store or copy one of those texts, at the widths schema/main gives them now.
struct WiderColumns {
    const char *table;
    int width;
    std::initializer_list<const char *> columns;
};
const WiderColumns widerColumns[] = {
    {"T_SCompany", 200,
     {"F_CompanyAddress", "F_CompanyEnglishName", "F_CompanyName", "F_Companywww"}},
    {"T_SCompany", 100, {"F_CompanyEmail", "F_CompanyShort"}},
    {"T_SCompany", 50, {"F_CompanyContact", "F_CompanyFax", "F_CompanyTelephone"}},
    {"T_BCosth", 60, {"F_CurrencyID"}},
    {"T_BCosti", 60, {"F_CurrencyID", "F_ItemNo"}},
    {"T_BCustom", 60,
     {"F_countryid", "F_CurrencyID", "F_PackPage", "F_provinceid", "F_SalerID", "F_SendMode"}},
    {"T_BOrderType", 60, {"F_OrderType"}},
    {"T_BOrderh", 60, {"F_Currency", "F_Delivery", "F_OrderType", "F_Package", "F_SalerID"}},
    {"T_BOrderi", 60,
     {"F_BaseLine", "F_BaseType", "F_Currency", "F_CustItemNo", "F_ItemNo", "F_Package",
      "F_PrjCode", "F_SendMode", "F_StockCurrency", "F_TrgLine", "F_TrgType"}},
    {"T_BOutMakeh", 60, {"F_Currency", "F_DeliverMode", "F_OrderType", "F_Package"}},
    {"T_BOutMakei", 60,
     {"F_CurrencyID", "F_CustNo", "F_Eitem", "F_ItemNo", "F_SItemNo", "F_StepCode"}},
    {"T_BPriceh", 60, {"F_CurrencyID", "F_Delivery", "F_OrderType", "F_SalerID"}},
    {"T_BPricei", 60, {"F_CitemNO", "F_Currency", "F_ItemNo", "F_StockCurrency"}},
    {"T_BSaler", 60, {"F_SalerID"}},
    {"T_BWageSort", 60, {"F_ID"}},
    {"T_CChangei", 60, {"F_NewCurrID", "F_OldCurrID"}},
    {"T_CChanges", 60, {"F_NewSendMode", "F_OldSendMode"}},
    {"T_CPriceh", 60, {"F_Currency", "F_Delivery", "F_OrderType", "F_Package"}},
    {"T_CPricei", 60,
     {"F_CurrencyID", "F_ItemNo", "F_Package", "F_SendMode", "F_SItemNo", "F_TaxSort"}},
    {"T_CPurh", 60, {"F_Currency", "F_DeliverMode", "F_OrderType", "F_Package"}},
    {"T_CPuri", 60,
     {"F_CurrencyID", "F_ItemNo", "F_Package", "F_SendMode", "F_SItemNo", "F_TestMode"}},
    {"T_EGoodsType", 60, {"F_GoodsType", "F_ID"}},
    {"T_EHalfGType", 60, {"F_HalfGtype", "F_ID"}},
    {"T_EItem", 60, {"F_ChildType", "F_QCheckerID", "F_Unit", "F_UWUnit", "F_WSendOuterID"}},
    {"T_EPartType", 60, {"F_ID", "F_PartType"}},
    {"T_EProSort", 60, {"F_GoodsType"}},
    {"T_MMakePlanh", 60, {"F_DepartmentID"}},
    {"T_MScraph", 60, {"F_DepartmentId"}},
    {"T_MScrapi", 60, {"F_ItemNo"}},
    {"T_MTaker", 60, {"F_TakerID"}},
    // A review sheet takes its sales line's customer item number whole.
    {"T_POrderChk", 60, {"F_CItemNo"}},
    {"T_POrder", 60, {"F_SalerID"}},
    {"T_QBadCode", 60, {"F_BadNo"}},
    {"T_QCheck", 60, {"F_QCheckerID"}},
    {"T_QItemh", 60, {"F_DepartNo"}},
    {"T_QItemi", 60, {"F_BadNo", "F_QCheckerID"}},
    {"T_SCity", 60, {"F_CountryID", "F_ProvinceID"}},
    {"T_SCountry", 60, {"F_CountryID"}},
    {"T_SCurrency", 60, {"F_CurrencyID", "F_CurrencyName", "F_CurrencySymbols"}},
    {"T_SDepartment", 60, {"F_DepartmentID", "F_DepartmentName"}},
    {"T_SPackage", 60, {"F_Package"}},
    {"T_SProvince", 60, {"F_CountryID", "F_ProvinceID"}},
    {"T_SSendMode", 60, {"F_SendMode"}},
    {"T_SUnit", 60, {"F_UnitGroup", "F_UnitID", "F_UnitName", "F_UnitSymbols"}},
    {"T_SUser", 60, {"F_DepartmentID"}},
    {"T_WSendOuter", 60, {"F_WSendOuterID", "F_WSendOuter_1st"}},
    {"t_mrepairh", 60, {"F_DepartmentID"}},
    {"t_mrepairi", 60, {"F_ItemNo"}},
    {"t_mreqbuyh", 60, {"F_DepartmentID"}},
    {"t_mreqbuyi", 60, {"F_ItemNo"}},
    // An opportunity's competitor note, kept in f_threatlevl, as its cell takes it.
    {"t_opr3", 200, {"f_threatlevl"}},
};

// The null rule and the default of a column as information_schema gives them (is_nullable at
// the index, column_default after it), for a modify that keeps them.
QString keptRules(const qe::db::Cursor &column, int index)
{
    QString rules;
    if (column.value(index).toString() == QLatin1String("NO"))
        rules += QStringLiteral(" not null");
    if (!column.value(index + 1).isNull())
        rules += QStringLiteral(" default ") + column.value(index + 1).toString();
    return rules;
}

// Widens those columns of a database made before, in place: the stored texts, the column's
// null rule, default and collation stay as they were.
void widenTextColumns(Connection &db)
{
    for (const WiderColumns &wider : widerColumns) {
        for (const char *name : wider.columns) {
            const QString table = QString::fromLatin1(wider.table);
            const QString column = QString::fromLatin1(name);
            qe::db::Cursor c = db.exec(
                {QStringLiteral("select character_maximum_length, is_nullable, column_default, "
                                "collation_name from information_schema.columns "
                                "where table_schema = database() and lower(table_name) = "
                                "lower(?) and lower(column_name) = lower(?)"),
                 {table, column}});
            if (!c.next() || c.value(0).toInt() >= wider.width)
                continue;
            QString sql = QStringLiteral("alter table `%1` modify `%2` varchar(%3) collate %4")
                              .arg(table, column)
                              .arg(wider.width)
                              .arg(c.value(3).toString());
            db.exec({sql + keptRules(c, 1)});
        }
    }
}

// Numbers with a fraction that an earlier build's schema made whole numbers, which rounded what
// was stored: the capture headers' F_Qo (every header table shares the layout), and the source
// document number typed into journal entries, their drafts and expense claims.
struct FractionColumn {
    const char *table;
    const char *column;
};
const FractionColumn fractionColumns[] = {
    {"t_Bcys", "F_Qo"},      {"t_bcwl", "F_Qo"},    {"t_Bclw", "F_Qo"},
    {"t_BcMo", "F_Qo"},      {"t_BcQc", "F_Qo"},    {"t_BcMr", "F_Qo"},
    {"t_BcQcU", "F_Qo"},     {"t_BcMoBK", "F_Qo"},  {"t_BcOqc", "F_Qo"},
    {"t_Ojdt", "F_BaseRef"}, {"t_obtd", "F_BaseRef"}, {"t_ojwo", "F_BaseRef"}};

// Makes those columns DOUBLE in place: the stored numbers, the null rule and the default stay.
void storeNumbersWithTheirFraction(Connection &db)
{
    for (const FractionColumn &fraction : fractionColumns) {
        qe::db::Cursor c = db.exec(
            {QStringLiteral("select table_name, column_name, data_type, is_nullable, "
                            "column_default from information_schema.columns where table_schema "
                            "= database() and lower(table_name) = lower(?) and "
                            "lower(column_name) = lower(?)"),
             {QString::fromLatin1(fraction.table), QString::fromLatin1(fraction.column)}});
        if (!c.next() ||
            c.value(2).toString().compare(QLatin1String("double"), Qt::CaseInsensitive) == 0)
            continue;
        QString sql = QStringLiteral("alter table `%1` modify `%2` double")
                          .arg(c.value(0).toString(), c.value(1).toString());
        db.exec({sql + keptRules(c, 3)});
    }
}

// The keys that keep a name unique as its window compares it (trimmed, letter case counting;
// an empty name is none), each over columns that hold the names so, as schema/main gives them.
// A database made before has neither.
struct NameKey {
    const char *table;
    const char *key;
    std::initializer_list<std::pair<const char *, const char *>> columns; // key column, value
};
const NameKey nameKeys[] = {
    {"T_SCurrency",
     "uq_scurrency_name",
     {{"F_CurrencyNameKey", "nullif(trim(F_CurrencyName), '')"}}},
    {"T_SUnit",
     "uq_sunit_group_name",
     {{"F_UnitGroupKey", "trim(F_UnitGroup)"}, {"F_UnitNameKey", "nullif(trim(F_UnitName), '')"}}},
};

// Gives a database made before the key columns, and each key once the stored names allow it:
// while a name is stored twice the adds still look names up by the columns, and a later start
// adds the key.
void keyNamesAsTheirWindowsCompareThem(Connection &db)
{
    for (const NameKey &name : nameKeys) {
        const QString table = QString::fromLatin1(name.table);
        QStringList keyColumns;
        for (const auto &[key, source] : name.columns) {
            keyColumns << QString::fromLatin1(key);
            if (!db.exec({QStringLiteral("select 1 from information_schema.columns where "
                                         "table_schema = database() and lower(table_name) = "
                                         "lower(?) and lower(column_name) = lower(?)"),
                          {table, keyColumns.last()}})
                     .next())
                db.exec({QStringLiteral("alter table `%1` add column `%2` varchar(60) collate "
                                        "utf8mb4_bin as (%3) virtual invisible")
                             .arg(table, keyColumns.last(), QString::fromLatin1(source))});
        }
        const QString columns = keyColumns.join(QStringLiteral(", "));
        const QString named = keyColumns.join(QStringLiteral(" is not null and ")) +
                              QStringLiteral(" is not null");
        if (db.exec({QStringLiteral("select 1 from information_schema.statistics where "
                                    "table_schema = database() and lower(table_name) = lower(?) "
                                    "and index_name = ?"),
                     {table, QString::fromLatin1(name.key)}})
                .next() ||
            db.exec({QStringLiteral("select 1 from `%1` where %2 group by %3 having count(*) > 1 "
                                    "limit 1")
                         .arg(table, named, columns)})
                .next())
            continue;
        db.exec({QStringLiteral("alter table `%1` add unique key `%2` (%3)")
                     .arg(table, QString::fromLatin1(name.key), columns)});
    }
}

bool administratorExists(Connection &db)
{
    return db
        .exec({QStringLiteral("select 1 from T_SUser where F_UserID = ?"), {Administrator}})
        .next();
}

bool makeAdministrator(const QString &password)
{
    core::clsSUser admin;
    admin.UserID = Administrator;
    admin.User = Administrator;
    admin.UserName = QStringLiteral("系统管理员");
    admin.UserPassword = password;
    admin.UserStatus = 1;
    return sysstore::clsDataSUser().AddRecord(admin) == 1;
}

} // namespace

SetUpResult prepareCompany(Connection &db, const QString &reportsFolder,
                           const QString &adminPassword)
{
    // A change of a table's key or columns ends any open transaction, so these come first.
    keyFunctionCatalogueByWindow(db);
    widenTextColumns(db);
    storeNumbersWithTheirFraction(db);
    keyNamesAsTheirWindowsCompareThem(db);
    // The filing runs again after a deadlock, from the tables as they then stand; an error it
    // cannot get past is passed on to the caller.
    std::optional<qe::db::DbError> failed;
    SetUpResult result = SetUpResult::Ready;
    const qe::db::Trap passedOn = qe::db::Trap::telling([&](const qe::db::DbError &e) {
        failed = e;
    });
    qe::db::atomically(passedOn, 0, [&]() -> qint16 {
        seedModuleTable(db);
        seedGroupRights(db);
        if (!administratorExists(db)) {
            if (adminPassword.isEmpty()) {
                result = SetUpResult::NoAdministrator;
                return 1;
            }
            if (!makeAdministrator(adminPassword)) {
                result = SetUpResult::AdministratorNotMade;
                return 0;
            }
        }
        grantEveryRight(db, Administrator);
        grantWorkingGroupRights(db, Administrator);
        seedPrintTree(db, reportsFolder);
        result = SetUpResult::Ready;
        return 1;
    });
    if (failed)
        throw *failed;
    return result;
}

} // namespace navigator
