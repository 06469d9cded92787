/*
 * Compares the record classes with the real database schema, so that a mismatch shows up here and
 * not in a query at run time. One test walks over the registered properties and looks up their
 * columns, using the exception tables at the top for columns and classes that live elsewhere. The
 * others guard what the descriptions cannot express: the column order that inserts by position
 * rely on, and the width of columns that store a code from a master table. Class names lead to
 * table names, so the naming pattern is part of what is tested.
 */
#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"
#include "tests/support/SchemaInfo.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using qe::Kind;

namespace {

// Record properties that are filled from a column of another table (table given) or from a
// sum that no table holds (table null); every other column lives in the record's own table.
struct ForeignColumn {
    const char *className;
    const char *property;
    const char *table;
};
// An entry here redirects or switches off the column check for one property. Names must match
// exactly, including case; a misspelt entry has no effect and the property is looked for in its
// own table.
const ForeignColumn foreignColumns[] = {
    {"clsWOutBacki", "OutQty", "t_wouti"},
    {"clsWOutBacki", "CustOrderNo", "t_wouti"},
    {"clsWOutBacki", "BkQty", nullptr},
};

// Record classes whose table lives in the picture database, the main database's twin.
const char *const pictureClasses[] = {"clsBPrice_Attach"};

// Tables that rows are inserted into by position, with their columns in that order.
struct Positional {
    const char *table;
    const char *columns; // separated by blanks
};
// Inserts by position name no columns, so a column that is moved, added or dropped would put
// values in the wrong place or make the statement fail.
const Positional positional[] = {
    {"T_SItemNo", "F_TableName F_No F_FnDate"},
    {"T_WStockQtyh", "F_ItemNo F_SafeQty F_NoPoStockQty F_ReqQty"},
    {"T_WStockQtyi", "F_ItemNo F_PlaceID F_StockQty F_LastDay F_StockPrice F_CurrencyID"},
    {"T_WPlace", "F_PlaceID F_PlaceName"},
    {"T_WareEmp", "F_WempID F_WempName_1st F_WempName_m F_WempName_last"},
};

// A table's key in schemaTables(): the picture database's tables carry its suffix as a prefix.
QString tableKey(const QString &table, bool inPictureDatabase = false)
{
    // Keys are in lower case whatever the spelling in the code. T_BPrice_Attach in the picture
    // database becomes _pic.t_bprice_attach, and T_WPlace in the main one becomes t_wplace.
    return (inPictureDatabase ? QStringLiteral("_pic.") : QString()) + table.toLower();
}

// Decides by family of types, not by size. The type must come in lower case and without a length,
// as varchar and not varchar(20), because whole names are compared.
bool compatible(Kind kind, const QString &type)
{
    static const QStringList text{QStringLiteral("char"),       QStringLiteral("varchar"),
                                  QStringLiteral("tinytext"),   QStringLiteral("text"),
                                  QStringLiteral("mediumtext"), QStringLiteral("longtext")};
    static const QStringList integer{QStringLiteral("tinyint"), QStringLiteral("smallint"),
                                     QStringLiteral("mediumint"), QStringLiteral("int"),
                                     QStringLiteral("bigint")};
    switch (kind) {
    case Kind::Text:
    case Kind::Variant:
        return text.contains(type);
    case Kind::Double:
        // A double property may read an integer column, but not the other way round: an integer
        // property on a decimal column would lose the fraction, so that pair is refused below.
        return type == QLatin1StringView("double") || type == QLatin1StringView("decimal") ||
               integer.contains(type);
    case Kind::Date:
        return type == QLatin1StringView("date") || type == QLatin1StringView("datetime");
    case Kind::Int16:
    case Kind::Int32:
        // The width is not compared, so a 16-bit property on a bigint column passes.
        return integer.contains(type);
    }
    return false;
}

// Returns nullptr for the normal case, a column in the record's own table. A result whose table is
// null means something else: no table holds the value.
const ForeignColumn *foreignColumn(const qe::RecordType &t, const qe::Property &p)
{
    for (const ForeignColumn &f : foreignColumns)
        if (t.className() == QLatin1StringView(f.className) && qstrcmp(p.name, f.property) == 0)
            return &f;
    return nullptr;
}

class CoreSchema : public ::testing::Test {
protected:
    static void SetUpTestSuite() { core::registerCoreRecords(); }
};

TEST_F(CoreSchema, EveryRecordColumnExistsInItsTableWithACompatibleType)
{
    // Mismatches are collected and reported together at the end, so one run shows them all and not
    // just the first.
    QStringList problems;
    for (const qe::RecordType *t : qe::runtime::registeredTypes(QStringLiteral("CoreRecords"))) {
        const bool inPictureDatabase =
            std::any_of(std::begin(pictureClasses), std::end(pictureClasses),
                        [&](const char *c) { return t->className() == QLatin1StringView(c); });
        // mid(3) drops the cls prefix: clsQItemh leads to T_QItemh, and tableKey makes that
        // t_qitemh.
        const QString ownTable =
            tableKey(QStringLiteral("T_") + t->className().mid(3), inPictureDatabase);
        // A missing table counts as one problem. Going on to the properties would only add a line
        // for every column.
        if (!qe::test::schemaTables().contains(ownTable)) {
            problems << QStringLiteral("%1: no table %2").arg(t->className(), ownTable);
            continue;
        }
        for (const qe::Property &p : t->properties()) {
            if (!p.hasColumn())
                continue;
            QString table = ownTable;
            // A property listed as foreign is looked up in the table named there, which is always
            // sought in the main database, or skipped when it is a sum that no table holds.
            if (const ForeignColumn *f = foreignColumn(*t, p)) {
                if (!f->table)
                    continue;
                table = tableKey(QString::fromLatin1(f->table));
            }
            // An empty type means that the column was not found, so this has to be tested before
            // compatible, which would report the wrong reason.
            const QString type = qe::test::columnType(table, p.columnName());
            if (type.isEmpty())
                problems << QStringLiteral("%1.%2: no column %3 in %4")
                                .arg(t->className(), QLatin1StringView(p.name), p.columnName(),
                                     table);
            else if (!compatible(p.kind, type))
                problems << QStringLiteral("%1.%2: %3 column %4.%5 for a %6 property")
                                .arg(t->className(), QLatin1StringView(p.name), type, table,
                                     p.columnName(), qe::kindName(p.kind));
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}

TEST_F(CoreSchema, TablesFilledByPositionKeepTheirColumnOrder)
{
    for (const Positional &pos : positional) {
        // The table's columns are joined in their stored order and compared as one text, so an
        // extra column at the end fails just like a swapped pair. Case is levelled on the expected
        // side.
        QStringList actual;
        for (const auto &c :
             qe::test::schemaTables().value(tableKey(QString::fromLatin1(pos.table))))
            actual << c.name;
        EXPECT_EQ(actual.join(QLatin1Char(' ')).toStdString(),
                  QString::fromLatin1(pos.columns).toLower().toStdString())
            << pos.table;
    }
}

TEST_F(CoreSchema, StockRowInsertedByPositionLeavesItsCostEmpty)
{
    // The six values follow the order listed for T_WStockQtyi above: item, place, quantity, last
    // day, price and currency. The last two are NULL and must be accepted as such.
    qe::test::execute(QStringLiteral(
        "INSERT INTO t_wstockqtyi VALUES ('I-1', 'P-1', 5, '2026-01-02', NULL, NULL)"));
    // Tested with IS NULL in the query, because a NULL read back and converted to a number would
    // look the same as a price of 0.
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("SELECT COUNT(*) FROM T_WStockQtyi WHERE F_ItemNo = "
                                        "'I-1' AND F_StockPrice IS NULL AND F_CurrencyID IS NULL"))
            .toInt(),
        1);
    // Removes the inserted row again, so that other tests do not find it.
    qe::test::clearTables({"T_WStockQtyi"});
}

// A code a master table takes whole is taken whole by every customer, document and item
// column that stores it: none of them is narrower than the master's code.
TEST_F(CoreSchema, ColumnsThatStoreAMasterCodeTakeItsWholeWidth)
{
    // A column may stand under several masters. F_ChildType of T_EItem takes the code of three
    // type tables and F_ID of T_BWageSort that of two, so such a column must be as wide as the
    // widest of them.
    const struct {
        const char *master; // table.column of the code
        const char *columns; // table.column that store it, separated by blanks
    } cases[] = {
        {"T_SCurrency.F_CurrencyID",
         "T_BCustom.F_CurrencyID T_BCosth.F_CurrencyID T_BOrderh.F_Currency T_BOrderi.F_Currency "
         "T_BOrderi.F_StockCurrency T_BOutMakeh.F_Currency T_BOutMakei.F_CurrencyID "
         "T_BPriceh.F_CurrencyID T_BPricei.F_Currency T_BPricei.F_StockCurrency "
         "T_CChangei.F_OldCurrID T_CChangei.F_NewCurrID T_CPriceh.F_Currency T_CPurh.F_Currency "
         "T_CPuri.F_CurrencyID"},
        {"T_BOrderType.F_OrderType",
         "T_BOrderh.F_OrderType T_BOutMakeh.F_OrderType T_BPriceh.F_OrderType "
         "T_CPriceh.F_OrderType T_CPurh.F_OrderType"},
        {"T_BSaler.F_SalerID",
         "T_BCustom.F_SalerID T_BOrderh.F_SalerID T_BPriceh.F_SalerID T_POrder.F_SalerID"},
        {"T_SDepartment.F_DepartmentID",
         "T_SUser.F_DepartmentID T_MMakePlanh.F_DepartmentID t_mrepairh.F_DepartmentID "
         "t_mreqbuyh.F_DepartmentID T_MScraph.F_DepartmentId T_QItemh.F_DepartNo"},
        {"T_SCountry.F_CountryID", "T_BCustom.F_countryid"},
        {"T_SProvince.F_ProvinceID", "T_BCustom.F_provinceid"},
        {"T_SUnit.F_UnitName", "T_EItem.F_Unit T_EItem.F_UWUnit"},
        {"T_SPackage.F_Package",
         "T_BCustom.F_PackPage T_BOrderh.F_Package T_BOrderi.F_Package T_BOutMakeh.F_Package "
         "T_CPriceh.F_Package T_CPricei.F_Package T_CPurh.F_Package T_CPuri.F_Package"},
        {"T_SSendMode.F_SendMode",
         "T_BCustom.F_SendMode T_BOrderh.F_Delivery T_BOrderi.F_SendMode "
         "T_BOutMakeh.F_DeliverMode T_BPriceh.F_Delivery T_CPriceh.F_Delivery "
         "T_CPricei.F_SendMode T_CPurh.F_DeliverMode T_CPuri.F_SendMode "
         "T_CChanges.F_OldSendMode T_CChanges.F_NewSendMode"},
        {"T_EGoodsType.F_GoodsType", "T_EItem.F_ChildType T_EProSort.F_GoodsType"},
        {"T_EHalfGType.F_HalfGtype", "T_EItem.F_ChildType"},
        {"T_EPartType.F_PartType", "T_EItem.F_ChildType"},
        {"T_EGoodsType.F_ID", "T_BWageSort.F_ID"},
        {"T_EHalfGType.F_ID", "T_BWageSort.F_ID"},
        {"T_QBadCode.F_BadNo", "T_QItemi.F_BadNo"},
        {"T_QCheck.F_QCheckerID", "T_EItem.F_QCheckerID T_QItemi.F_QCheckerID"},
        {"T_WSendOuter.F_WSendOuterID", "T_EItem.F_WSendOuterID"},
    };
    // Asks the schema for the length in characters. A column that does not exist, or that is not a
    // text column, has no such length and comes out as 0, so a mistyped name in the cases fails
    // and does not slip through.
    const auto width = [](const QString &column) {
        const QStringList parts = column.split(QLatin1Char('.'));
        return qe::test::scalar(QStringLiteral("select character_maximum_length from "
                                               "information_schema.columns where table_schema "
                                               "= database() and lower(table_name) = lower('%1') "
                                               "and lower(column_name) = lower('%2')")
                                    .arg(parts[0], parts[1]))
            .toInt();
    };
    for (const auto &c : cases) {
        const QString master = QString::fromLatin1(c.master);
        const int whole = width(master);
        // Needed before the comparison: with a master width of 0 every column would count as wide
        // enough.
        ASSERT_GT(whole, 0) << c.master;
        for (const QString &column :
             QString::fromLatin1(c.columns).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_GE(width(column), whole) << qPrintable(column) << " stores " << c.master;
    }
}

} // namespace
