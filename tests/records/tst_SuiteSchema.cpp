#include "platform/db/Store.h"
#include "platform/runtime/Runtime.h"
#include "records/suite/SuiteRecords.h"
#include "tests/support/SchemaInfo.h"
#include "tests/support/TestDatabase.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using qe::Kind;
using qe::OleDate;

namespace {

// The table a record class carries: its class name without "cls", behind "T_". The server
// keeps table names in lower case.
QString tableOf(const qe::RecordType &t)
{
    return QStringLiteral("t_") + t.className().mid(3).toLower();
}

// The column types each kind of property is stored in. Whole numbers carried as doubles
// (document, scan and serial numbers) are stored as BIGINT so their text is plain digits.
bool storedAs(const qe::RecordType &t, const qe::Property &p, const QString &type)
{
    // The label line position is text at the interface and a number in its table.
    if (t.className() == QLatin1StringView("clsBcpModule") && qstrcmp(p.name, "BcLine") == 0)
        return type == QLatin1StringView("double");
    switch (p.kind) {
    case Kind::Text:
        return type == QLatin1StringView("varchar");
    case Kind::Double:
        return type == QLatin1StringView("double") || type == QLatin1StringView("bigint");
    case Kind::Date:
        return type == QLatin1StringView("datetime");
    case Kind::Int16:
        return type == QLatin1StringView("smallint");
    case Kind::Int32:
        return type == QLatin1StringView("int");
    case Kind::Variant:
        return false;
    }
    return false;
}

// Gives every property a value of its own, so that a column mixed up with another shows.
void fillDistinct(qe::Record &r)
{
    int i = 0;
    for (const qe::Property &p : r.recordType().properties()) {
        ++i;
        switch (p.kind) {
        case Kind::Text:
            // The label line position takes only numbers as text.
            if (p.put(r, QStringLiteral("值 %1").arg(i)) != qe::DispatchError::None)
                p.put(r, QString::number(i));
            break;
        case Kind::Double:
            p.put(r, 20240615000.0 + i);
            break;
        case Kind::Date:
            p.put(r, QVariant::fromValue(OleDate::fromDateTime(
                         QDateTime(QDate(2024, 6, 15).addDays(i), QTime(10, 20, 30)))));
            break;
        case Kind::Int16:
            p.put(r, 1000 + i);
            break;
        case Kind::Int32:
            p.put(r, 2147483647 - i);
            break;
        case Kind::Variant:
            break;
        }
    }
}

// Writes records as every data-access class does, through the store frame.
class RecordWriter : public qe::db::Store {
public:
    // Adds the record's stored properties as a new row of its table; false with the error's
    // text when the database refuses it.
    bool insert(const qe::Record &r, QString *error)
    {
        try {
            exec(insertOf(tableOf(r.recordType()), r));
            return true;
        } catch (const qe::db::DbError &e) {
            *error = e.text();
            return false;
        }
    }
};

bool insert(const qe::Record &r, QString *error)
{
    static RecordWriter writer;
    return writer.insert(r, error);
}

// Fills a record from the current row, as a list read does.
void loadRow(const qe::db::Cursor &rows, qe::Record &r)
{
    qe::db::Row(rows).fill(r);
}

class SuiteSchema : public ::testing::Test {
protected:
    static void SetUpTestSuite() { suite::registerSuiteRecords(); }

    static QList<const qe::RecordType *> types()
    {
        return qe::runtime::registeredTypes(QStringLiteral("SuiteRecords"));
    }
};

TEST_F(SuiteSchema, EveryRecordColumnExistsInItsTableWithItsType)
{
    QStringList problems;
    for (const qe::RecordType *t : types()) {
        const QString table = tableOf(*t);
        if (!qe::test::schemaTables().contains(table)) {
            problems << QStringLiteral("%1: no table %2").arg(t->className(), table);
            continue;
        }
        for (const qe::Property &p : t->properties()) {
            if (!p.hasColumn())
                continue;
            const QString type = qe::test::columnType(table, p.columnName());
            if (type.isEmpty())
                problems << QStringLiteral("%1.%2: no column %3 in %4")
                                .arg(t->className(), QLatin1StringView(p.name), p.columnName(),
                                     table);
            else if (!storedAs(*t, p, type))
                problems << QStringLiteral("%1.%2: %3 column for a %4 property")
                                .arg(t->className(), QLatin1StringView(p.name), type,
                                     qe::kindName(p.kind));
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}

TEST_F(SuiteSchema, EveryRecordComesBackFromItsTableAsStored)
{
    for (const qe::RecordType *t : types()) {
        SCOPED_TRACE(qPrintable(t->className()));
        qe::test::execute(QStringLiteral("DELETE FROM %1").arg(tableOf(*t)));
        const auto stored = t->create();
        fillDistinct(*stored);
        QString error;
        ASSERT_TRUE(insert(*stored, &error)) << qPrintable(error);

        QSqlQuery q(qe::test::database());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1").arg(tableOf(*t))));
        qe::db::Cursor rows(std::move(q));
        ASSERT_TRUE(rows.next());
        const auto read = t->create();
        loadRow(rows, *read);
        for (const qe::Property &p : t->properties()) {
            const QVariant expected = p.hasColumn() ? p.get(*stored) : p.get(*t->create());
            if (p.kind == Kind::Date)
                EXPECT_EQ(p.get(*read).value<OleDate>(), expected.value<OleDate>()) << p.name;
            else
                EXPECT_EQ(p.get(*read), expected) << p.name;
        }
    }
}

TEST_F(SuiteSchema, CaptureTablesOfOneShapeKeepOneColumnOrder)
{
    const std::vector<std::vector<const char *>> shapes = {
        {"t_BcMo", "t_BcQc", "t_BcMoBK", "t_Bcys", "t_bcwl", "t_Bclw", "t_BcMr", "t_BcQcU",
         "t_BcOqc"},
        {"t_BcMo1", "t_BcMo2", "t_BcQc1", "t_BcOitm", "t_Bcitm1", "t_bcys1", "t_bcwl1", "t_Bclw1",
         "t_BcMr1", "t_BcQcU1", "t_BcOqc1"},
        {"t_BcQc2", "t_bcys2", "t_bcwl2", "t_Bclw2", "t_BcMr2", "t_BcQcU2", "t_BcOqc2"},
    };
    for (const auto &tables : shapes) {
        const QList<qe::test::ColumnInfo> &first =
            qe::test::schemaTables()[QString::fromLatin1(tables.front()).toLower()];
        ASSERT_FALSE(first.isEmpty()) << tables.front();
        for (const char *table : tables) {
            const QList<qe::test::ColumnInfo> &columns =
                qe::test::schemaTables()[QString::fromLatin1(table).toLower()];
            ASSERT_EQ(columns.size(), first.size()) << table;
            for (qsizetype i = 0; i < columns.size(); ++i) {
                EXPECT_EQ(columns[i].name, first[i].name) << table;
                EXPECT_EQ(columns[i].type, first[i].type) << table;
            }
        }
    }

    // The traceability query reads production and QC capture headers through one union.
    qe::test::execute(QStringLiteral("DELETE FROM t_BcMo"));
    qe::test::execute(QStringLiteral("DELETE FROM t_BcQc"));
    qe::test::execute(QStringLiteral("INSERT INTO t_BcMo (F_Bco, F_Gx, F_CreateDate) "
                                     "VALUES (20240615001, 'MO', '2024-06-15 08:00:00')"));
    qe::test::execute(QStringLiteral("INSERT INTO t_BcQc (F_Bco, F_Gx, F_CreateDate) "
                                     "VALUES (20240614001, 'QC', '2024-06-14 08:00:00')"));
    QSqlQuery q(qe::test::database());
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT * FROM t_BcMo UNION SELECT * FROM t_BcQc ORDER BY F_CreateDate")))
        << qPrintable(q.lastError().text());
    QStringList steps;
    qe::db::Cursor rows(std::move(q));
    while (rows.next()) {
        suite::clsBcMo header;
        loadRow(rows, header);
        steps << header.Gx;
    }
    EXPECT_EQ(steps, (QStringList{QStringLiteral("QC"), QStringLiteral("MO")}));
}

TEST_F(SuiteSchema, KeysAreUniqueAsTheirStoresUseThem)
{
    struct Case {
        const char *table;
        const char *columns; // separated by blanks
    };
    const Case cases[] = {
        {"T_Oexd", "F_ExpnsCode"},
        {"T_Oprj", "F_PrjCode"},
        {"T_Ovtg", "F_Code"},
        {"T_Oost", "F_StepId"},
        {"T_Oprt", "F_PrtId"},
        {"T_Ocmt", "F_CompetId"},
        {"T_Oorl", "F_OrlCode"},
        {"T_Ocrg", "F_GroupCode"},
        {"T_Obpp", "F_PrioCode"},
        {"T_Octg", "F_GroupCode"},
        {"T_Odsc", "F_BankCode"},
        {"T_Ocyc", "F_Code"},
        {"T_Opln", "F_ListCode"},
        {"T_itm1", "F_ItemCode F_ListCode"},
        {"T_Ospp", "F_ItemCode F_CardCode F_CardType"},
        {"T_Oscn", "F_CardCode F_CardType F_ItemCode"},
        {"T_MakeStep", "F_StepCode"},
        {"T_Equipment", "F_AotoCode"},
        {"t_MGoodsStep", "F_ItemCode F_StepCode"},
        {"T_Mcircul", "F_Wono F_No F_StepCode"},
        {"t_oign", "F_DocNo"},
        {"t_Oige", "F_DocNo"},
        {"t_Owtr", "F_DocNo"},
        {"t_ign1", "F_DocNo F_No"},
        {"t_ige1", "F_DocNo F_No"},
        {"t_wtr1", "F_DocNo F_No"},
        {"t_Omrv", "F_DocNo"},
        {"t_mrv1", "F_DocNo F_LineNum"},
        {"t_bcprint", "F_SysSerial F_LineNum"},
        {"t_oibt", "F_SysSerial F_ItemCode F_WhsCode"},
        {"t_Ibt1", "F_SysSerial F_LineNum F_ItemCode F_WhsCode"},
        {"t_oact", "F_AcctCode"},
        {"t_Ojdt", "F_TransId"},
        {"t_Ojdt", "F_Number"},
        {"t_obtd", "F_TransId"},
        {"t_obtd", "F_Number"},
        {"t_Otrt", "F_TransId"},
        {"t_Otrt", "F_TransType"},
        {"t_ojwo", "F_TransId"},
        {"t_ojwo", "F_Number"},
        {"t_Jdt1", "F_TransId F_No"},
        {"t_Btd1", "F_TransId F_No"},
        {"t_Trt1", "F_TransId F_No"},
        {"t_jwo1", "F_TransId F_No"},
        {"t_oinv", "F_OinvNo"},
        {"t_inv1", "F_OinvNo F_No"},
        {"t_Opch", "F_PchNo"},
        {"t_pch1", "F_PchNo F_No"},
        {"t_BcpModule", "F_BcModule F_BcName"},
        {"t_Bcplist", "F_BcModule F_BcName F_BcLCode"},
        {"t_BcMo", "F_Bco"},
        {"t_BcMoBK", "F_Bco"},
        {"t_BcOqc", "F_Bco"},
        {"t_BcMo1", "F_Bco F_No"},
        {"t_BcMo2", "F_Bco F_No F_LineNum"},
        {"t_BcOitm", "F_Bco F_No"},
        {"t_Bcitm1", "F_Bco F_No F_LineNum"},
        {"t_bcwl1", "F_Bco F_No"},
        {"t_BcQc2", "F_Bco F_No F_Csxh"},
        {"t_BcMr2", "F_Bco F_No F_Csxh"},
        {"t_BcMr3", "F_Bco F_No F_LineNum"},
        {"t_atc1", "F_DocType F_AbsEntry F_Line"},
    };
    for (const Case &c : cases) {
        QSet<QString> key;
        for (const QString &column :
             QString::fromLatin1(c.columns).toLower().split(QLatin1Char(' ')))
            key.insert(column);
        EXPECT_TRUE(qe::test::uniqueKeys(QString::fromLatin1(c.table)).contains(key))
            << c.table << ": " << c.columns;
    }
}

TEST_F(SuiteSchema, DocumentNumbersReadAsTheirPlainDigits)
{
    // Month lists take the first six characters of a number's text, so the text must be the
    // eleven digits themselves.
    struct Case {
        const char *table;
        const char *column;
    };
    const Case cases[] = {
        {"t_BcMo", "F_Bco"},    {"t_bcwl", "F_Bco"},    {"t_oign", "F_DocNo"},
        {"t_Owtr", "F_DocNo"},  {"t_Omrv", "F_DocNo"},  {"t_oinv", "F_OinvNo"},
        {"t_Opch", "F_PchNo"},  {"t_Ojdt", "F_Number"}, {"t_obtd", "F_Number"},
        {"t_Otrt", "F_Number"}, {"t_ojwo", "F_Number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        qe::test::execute(QStringLiteral("DELETE FROM %1").arg(table));
        // The journal-shaped headers are keyed by their transaction number beside the number.
        const bool journal = column == QLatin1StringView("F_Number");
        QSqlQuery insert(qe::test::database());
        insert.prepare(
            journal
                ? QStringLiteral("INSERT INTO %1 (F_TransId, %2) VALUES (1, ?)").arg(table, column)
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column));
        insert.addBindValue(20240615001.0);
        ASSERT_TRUE(insert.exec()) << qPrintable(insert.lastError().text());
        EXPECT_EQ(
            qe::test::scalar(QStringLiteral("SELECT cast(%1 as char) FROM %2").arg(column, table))
                .toString(),
            QStringLiteral("20240615001"));
        EXPECT_EQ(qe::test::scalar(QStringLiteral("SELECT left(%1, 6) FROM %2").arg(column, table))
                      .toString(),
                  QStringLiteral("202406"));
    }
}

TEST_F(SuiteSchema, LabelSegmentsReadTheirPositionAsANumber)
{
    qe::test::execute(QStringLiteral("DELETE FROM t_BcpModule"));
    struct Segment {
        const char *name;
        QVariant line; // as the label window puts it; null: stored without a position
    };
    const Segment segments[] = {
        {"年月", QStringLiteral("10")},
        {"流水号", QStringLiteral("2")},
        {"前缀", qe::nullVariant()},
    };
    for (const Segment &s : segments) {
        suite::clsBcpModule segment;
        segment.BcModule = QStringLiteral("成品标签");
        segment.BcName = QString::fromUtf8(s.name);
        QString error;
        if (qe::isNullVariant(s.line)) {
            qe::test::execute(
                QStringLiteral("INSERT INTO t_BcpModule (F_BcModule, F_BcName, F_BcLine) "
                               "VALUES ('%1', '%2', NULL)")
                    .arg(segment.BcModule, segment.BcName));
        } else {
            ASSERT_EQ(qe::putProperty(segment, u"BcLine", s.line), qe::DispatchError::None);
            ASSERT_TRUE(insert(segment, &error)) << qPrintable(error);
        }
    }

    // Segments are listed in the order of their position as a number: 0 before 2 before 10.
    QSqlQuery q(qe::test::database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM t_BcpModule ORDER BY F_BcLine")));
    QStringList read;
    qe::db::Cursor rows(std::move(q));
    while (rows.next()) {
        suite::clsBcpModule segment;
        segment.BcLine = 99; // a value of the window's previous row
        loadRow(rows, segment);
        read << qe::getProperty(segment, u"BcLine").toString() + QLatin1Char(' ') + segment.BcName;
    }
    EXPECT_EQ(read, (QStringList{QStringLiteral("0 前缀"), QStringLiteral("2 流水号"),
                                 QStringLiteral("10 年月")}));
}

} // namespace
