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
    return (inPictureDatabase ? QStringLiteral("_pic.") : QString()) + table.toLower();
}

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
        return type == QLatin1StringView("double") || type == QLatin1StringView("decimal") ||
               integer.contains(type);
    case Kind::Date:
        return type == QLatin1StringView("date") || type == QLatin1StringView("datetime");
    case Kind::Int16:
    case Kind::Int32:
        return integer.contains(type);
    }
    return false;
}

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
    QStringList problems;
    for (const qe::RecordType *t : qe::runtime::registeredTypes(QStringLiteral("CoreRecords"))) {
        const bool inPictureDatabase =
            std::any_of(std::begin(pictureClasses), std::end(pictureClasses),
                        [&](const char *c) { return t->className() == QLatin1StringView(c); });
        const QString ownTable =
            tableKey(QStringLiteral("T_") + t->className().mid(3), inPictureDatabase);
        if (!qe::test::schemaTables().contains(ownTable)) {
            problems << QStringLiteral("%1: no table %2").arg(t->className(), ownTable);
            continue;
        }
        for (const qe::Property &p : t->properties()) {
            if (!p.hasColumn())
                continue;
            QString table = ownTable;
            if (const ForeignColumn *f = foreignColumn(*t, p)) {
                if (!f->table)
                    continue;
                table = tableKey(QString::fromLatin1(f->table));
            }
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
    qe::test::execute(QStringLiteral(
        "INSERT INTO t_wstockqtyi VALUES ('I-1', 'P-1', 5, '2026-01-02', NULL, NULL)"));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("SELECT COUNT(*) FROM T_WStockQtyi WHERE F_ItemNo = "
                                        "'I-1' AND F_StockPrice IS NULL AND F_CurrencyID IS NULL"))
            .toInt(),
        1);
    qe::test::clearTables({"T_WStockQtyi"});
}

} // namespace
