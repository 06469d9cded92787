#include "stores/engineering/clsDataEItem.h"
#include "stores/sales/clsDataBCustom.h"
#include "stores/system/clsDataSDepartment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SchemaInfo.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

const QString codeCollation = QStringLiteral("utf8mb4_uca1400_as_ci");

// Two codes entered one after the other, and whether the second is the first one again.
struct CodePair {
    const char *first;
    const char *second;
    bool sameCode;
};

const CodePair codePairs[] = {
    {"K😀", "K😁", false},     // four-byte characters, one code point apart
    {"K𠀀", "K𠀁", false},   // four-byte ideographs, one code point apart
    {"K😀", "K𠀀", false},    // four-byte characters of different planes
    {"客01", "各01", false}, // Chinese characters that differ
    {"a", "A", true},        // case does not count
    {"a ", "a", true},       // nor do trailing blanks
    {"K😀", "k😀  ", true},    // nor both, beside a four-byte character
};

// A store whose add refuses a code it holds already, with the table and column of that code.
struct CodeStore {
    const char *name;
    const char *table;
    const char *codeColumn;
    std::function<qint16(const QString &)> add;
};

void PrintTo(const CodeStore &store, std::ostream *os)
{
    *os << store.name;
}

const CodeStore codeStores[] = {
    {"Departments", "T_SDepartment", "F_DepartmentID",
     [](const QString &code) {
         core::clsSDepartment d;
         d.DepartmentID = code;
         return sysstore::clsDataSDepartment().AddRecord(d);
     }},
    {"Customers", "T_BCustom", "F_CustNo",
     [](const QString &code) {
         core::clsBCustom c;
         c.CustNo = code;
         return salesstore::clsDataBCustom().AddRecord(c);
     }},
    {"Items", "T_EItem", "F_ItemNo",
     [](const QString &code) {
         core::clsEItem i;
         i.ItemNo = code;
         return engstore::clsDataEItem().AddRecord(i);
     }},
};

// The codes a table holds, byte for byte and in that order, so a code stored as another
// spelling would show; as one line, to read in a failure.
std::string storedCodes(const CodeStore &store)
{
    QStringList out;
    QSqlQuery q(qe::test::database());
    if (!q.exec(QStringLiteral("select %1 from %2 order by %1 collate utf8mb4_bin")
                    .arg(QLatin1StringView(store.codeColumn), QLatin1StringView(store.table))))
        ADD_FAILURE() << qPrintable(q.lastError().text());
    while (q.next())
        out << q.value(0).toString();
    return out.join(QLatin1Char('|')).toStdString();
}

class CodeComparison : public ::testing::TestWithParam<CodeStore> {
protected:
    qe::test::MessageRecorder messages;
};

TEST_P(CodeComparison, AddKeepsCodesApartThatDifferInAnyCharacterButCaseAndTrailingBlanks)
{
    const CodeStore &store = GetParam();
    for (const CodePair &pair : codePairs) {
        const QString first = QString::fromUtf8(pair.first);
        const QString second = QString::fromUtf8(pair.second);
        SCOPED_TRACE(qPrintable(QStringLiteral("'%1' then '%2'").arg(first, second)));
        qe::test::clearTables({store.table});

        EXPECT_EQ(store.add(first), 1);
        EXPECT_EQ(store.add(second), pair.sameCode ? 2 : 1);
        QStringList expected{first};
        if (!pair.sameCode)
            expected << second;
        std::sort(expected.begin(), expected.end(),
                  [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
        EXPECT_EQ(storedCodes(store), expected.join(QLatin1Char('|')).toStdString());
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stores, CodeComparison, ::testing::ValuesIn(codeStores),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SessionComparison, BoundValuesCompareAsStoredCodesDo)
{
    QSqlQuery q(qe::test::database());
    ASSERT_TRUE(q.prepare(QStringLiteral("select ? = ?")));
    for (const CodePair &pair : codePairs) {
        SCOPED_TRACE(pair.first);
        q.addBindValue(QString::fromUtf8(pair.first));
        q.addBindValue(QString::fromUtf8(pair.second));
        ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toBool(), pair.sameCode);
    }
}

TEST(SchemaCollation, EveryTextColumnOfBothDatabasesButTheAlertNamesComparesAsCodesDo)
{
    QStringList otherwise;
    int mainText = 0;
    int pictureText = 0;
    const auto &tables = qe::test::schemaTables();
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        for (const qe::test::ColumnInfo &column : table.value()) {
            if (column.collation.isEmpty())
                continue;
            ++(table.key().startsWith(QStringLiteral("_pic.")) ? pictureText : mainText);
            if (column.collation != codeCollation)
                otherwise << table.key() + QLatin1Char('.') + column.name + QLatin1Char(' ') +
                                 column.collation;
        }
    }
    EXPECT_GT(mainText, 0);
    EXPECT_GT(pictureText, 0);
    // An alert's name counts its letters' case: two alerts may differ only so. So do the keys
    // that keep a currency's name, and a unit's name within its group, unique as their windows
    // compare them.
    otherwise.sort();
    EXPECT_EQ(otherwise, (QStringList{QStringLiteral("t_alert.f_name utf8mb4_bin"),
                                      QStringLiteral("t_scurrency.f_currencynamekey utf8mb4_bin"),
                                      QStringLiteral("t_sunit.f_unitgroupkey utf8mb4_bin"),
                                      QStringLiteral("t_sunit.f_unitnamekey utf8mb4_bin")}))
        << qPrintable(otherwise.mid(0, 10).join(QLatin1Char('\n')));

    // A table added later takes its database's default.
    QSqlQuery q(qe::test::database());
    q.prepare(QStringLiteral("select schema_name, default_collation_name "
                             "from information_schema.schemata where schema_name in (?, ?)"));
    q.addBindValue(qe::test::databaseName());
    q.addBindValue(qe::test::databaseName() + QStringLiteral("_pic"));
    ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
    int databases = 0;
    while (q.next()) {
        ++databases;
        EXPECT_EQ(q.value(1).toString().toStdString(), codeCollation.toStdString())
            << qPrintable(q.value(0).toString());
    }
    EXPECT_EQ(databases, 2);
}

} // namespace
