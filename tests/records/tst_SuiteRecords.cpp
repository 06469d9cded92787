#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"
#include "records/suite/SuiteRecords.h"
#include "tests/support/RecordCensus.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using qe::DispatchError;
using qe::Kind;
using qe::OleDate;

namespace {

class SuiteRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        suite::registerSuiteRecords();
        core::registerCoreRecords();
    }

    static QList<const qe::RecordType *> types()
    {
        return qe::runtime::registeredTypes(QStringLiteral("SuiteRecords"));
    }

    static std::unique_ptr<qe::Record> create(const char *className)
    {
        return qe::runtime::create(QStringLiteral("SuiteRecords.") + QLatin1StringView(className));
    }
};

TEST_F(SuiteRecords, EveryClassIsRegisteredOnceAndCreatedByIdentityOrClassId)
{
    qe::test::expectEachClassCreatableOnce(QStringLiteral("SuiteRecords"));
}

// The item names and specifications of three price classes and the order properties that the
// invoice tables do not keep are carried without a column.
TEST_F(SuiteRecords, ClassesAndPropertiesCountByKindAndColumn)
{
    const qe::test::Census expected{.classes = 76,
                                    .properties = 1403,
                                    .text = 902,
                                    .doubles = 226,
                                    .dates = 159,
                                    .int16 = 115,
                                    .int32 = 1,
                                    .variants = 0,
                                    .withoutColumn = 66};
    EXPECT_EQ(qe::test::censusOf(QStringLiteral("SuiteRecords")), expected);
}

TEST_F(SuiteRecords, TerritoryClassesAreTheirOwnBesideTheCoreOnes)
{
    struct Case {
        const char *suiteClass;
        const char *coreClass;
        const char *suiteOnly; // a property the core class lacks, or null
        const char *coreOnly;  // a property the suite class lacks, or null
    };
    const Case cases[] = {
        {"clsSCountry", "clsSCountry", "CountryID", "CoutryID"},
        {"clssprovince", "clsSProvince", nullptr, nullptr},
        {"clsSCity", "clsSCity", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.suiteClass);
        const qe::RecordType *s = qe::runtime::findType(QStringLiteral("SuiteRecords.") +
                                                        QLatin1StringView(c.suiteClass));
        const qe::RecordType *k =
            qe::runtime::findType(QStringLiteral("CoreRecords.") + QLatin1StringView(c.coreClass));
        ASSERT_TRUE(s && k);
        EXPECT_NE(s, k);
        EXPECT_NE(s->classId(), k->classId());
        EXPECT_NE(s->interfaceId(), k->interfaceId());
        if (c.suiteOnly) {
            EXPECT_NE(s->property(QString::fromLatin1(c.suiteOnly)), nullptr);
            EXPECT_EQ(k->property(QString::fromLatin1(c.suiteOnly)), nullptr);
            EXPECT_EQ(s->property(QString::fromLatin1(c.coreOnly)), nullptr);
            EXPECT_NE(k->property(QString::fromLatin1(c.coreOnly)), nullptr);
        }
        // Both hold the same columns.
        ASSERT_EQ(s->properties().size(), k->properties().size());
        for (std::size_t i = 0; i < s->properties().size(); ++i)
            EXPECT_EQ(s->properties()[i].columnName().toLower(),
                      k->properties()[i].columnName().toLower());
    }
}

TEST_F(SuiteRecords, NewRecordOfEveryClassHoldsTheInitialValueOfEachKind)
{
    for (const qe::RecordType *t : types()) {
        SCOPED_TRACE(qPrintable(t->identity()));
        const auto record = qe::runtime::create(t->classId());
        ASSERT_TRUE(record);
        for (const qe::Property &p : t->properties()) {
            const QVariant v = qe::getProperty(*record, QLatin1StringView(p.name));
            switch (p.kind) {
            case Kind::Text:
                EXPECT_EQ(v.metaType().id(), QMetaType::QString) << p.name;
                // The label line position is a number behind its text.
                EXPECT_EQ(v.toString(),
                          qstrcmp(p.name, "BcLine") == 0 ? QStringLiteral("0") : QString())
                    << p.name;
                break;
            case Kind::Double:
                EXPECT_EQ(v.metaType().id(), QMetaType::Double) << p.name;
                EXPECT_EQ(v.toDouble(), 0.0) << p.name;
                break;
            case Kind::Date:
                ASSERT_EQ(v.metaType(), QMetaType::fromType<OleDate>()) << p.name;
                EXPECT_TRUE(v.value<OleDate>().isZero()) << p.name;
                break;
            case Kind::Int16:
                EXPECT_EQ(v.metaType().id(), QMetaType::Short) << p.name;
                EXPECT_EQ(v.toInt(), 0) << p.name;
                break;
            case Kind::Int32:
                EXPECT_EQ(v.metaType().id(), QMetaType::Int) << p.name;
                EXPECT_EQ(v.toInt(), 0) << p.name;
                break;
            case Kind::Variant:
                ADD_FAILURE() << "no variant property in the suite";
                break;
            }
        }
    }
}

TEST_F(SuiteRecords, InterfaceListsPropertiesFromTheLastDeclared)
{
    struct Case {
        const char *className;
        std::vector<const char *> first; // the first properties after the standard operations
        const char *last;
    };
    const Case cases[] = {
        {"clsOign", {"Comments", "jrnlMemo"}, "DocNo"},
        {"clsOwtr", {"Greight", "SalesId"}, "DocNo"},
        {"clsIge1", {"Remark", "Free1"}, "DocNo"},
        {"clsWtr1", {"PlaceTo", "Remark"}, "DocNo"},
        {"clsObtd", {"Approver", "Tabler", "AdjTran"}, "TransId"},
        {"clsOjwo", {"Approver", "Checker", "Tabler", "AdjTran"}, "TransId"},
        {"clsJwo1", {"ProJect", "TaxDate"}, "TransId"},
        {"clsOinv", {"Attn", "F_Currency", "Delivery"}, "OinvNo"},
        {"clsOpch", {"DeliverAddr", "Attn", "F_Currency"}, "PchNo"},
        {"clsPch1", {"BaseLine", "BaseCode"}, "PchNo"},
        {"clsMrv1", {"CurrencyOld", "Remark"}, "DocNo"},
        {"clsOibt", {"RowFree10", "RowFree9"}, "SysSerial"},
        {"clsBcMoBK", {"PiLiang", "CreateDate", "UserId"}, "Bco"},
        {"clsBcitm1", {"RowFree10"}, "Bco"},
        {"clsBcOqc2", {"RowFree5"}, "Bco"},
        {"clsBcMr3", {"Remark", "Blyy", "NQuantity"}, "Bco"},
        {"clsBcpModule", {"BcRemark"}, "BcLine"},
        {"clsBcplist", {"BcRemark"}, "BcModule"},
        {"clsOcyc", {"NextDate", "Hour", "Day"}, "Code"},
    };
    constexpr int standardOperations = 7;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        const auto record = create(c.className);
        ASSERT_TRUE(record);
        const QList<qe::Operation> ops = record->recordType().operations();
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            const int put = standardOperations + 2 * int(i);
            ASSERT_LT(put + 1, ops.size());
            EXPECT_EQ(ops[put].name, QLatin1StringView(c.first[i]));
            EXPECT_EQ(ops[put].access, qe::Operation::Put);
            EXPECT_EQ(ops[put + 1].name, QLatin1StringView(c.first[i]));
            EXPECT_EQ(ops[put + 1].access, qe::Operation::Get);
        }
        EXPECT_EQ(ops.last().name, QLatin1StringView(c.last));
        EXPECT_EQ(ops.last().access, qe::Operation::Get);
        EXPECT_EQ(ops.last().dispatchId, 0x68030000u);
    }
}

TEST_F(SuiteRecords, PropertiesStoredUnderAnotherColumnOrNone)
{
    struct Case {
        const char *className;
        const char *property;
        const char *column; // null: carried only
    };
    const Case cases[] = {
        {"clsOprj", "prjName", "F_PrjName"},
        {"clsEquipment", "Aototype", "F_AotoType"},
        {"clsMCircul", "WoNo", "F_Wono"},
        {"clsJdt1", "F_Currency", "F_Currency"},
        {"clsOinv", "F_Currency", "F_Currency"},
        {"clsOpch", "BuYerID", "F_BuyerID"},
        {"clsInv1", "OrdQty", "F_Qty"},
        {"clsPch1", "Qty", "F_Qty"},
        {"clsPch1", "CurrencyID", "F_CurrencyID"},
        {"clsPch1", "OrdQty", nullptr},
        {"clsPch1", "PchType", nullptr},
        {"clsInv1", "OutQty", nullptr},
        {"clsInv1", "BkQty", nullptr},
        {"clsOinv", "Delivery", nullptr},
        {"clsOpch", "CheckTime", nullptr},
        {"clsItm1", "ItemName", nullptr},
        {"clsOspp", "ItemDesc", nullptr},
        {"clsOscn", "ItemName", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.property);
        const auto record = create(c.className);
        ASSERT_TRUE(record);
        const qe::Property *p = record->recordType().property(QString::fromLatin1(c.property));
        ASSERT_NE(p, nullptr);
        if (c.column)
            EXPECT_EQ(p->columnName().toLower(), QLatin1StringView(c.column).toString().toLower());
        else
            EXPECT_FALSE(p->hasColumn());
    }
    // The journal lines' currency keeps its prefix: there is no property named Currency.
    EXPECT_EQ(suite::clsJdt1::staticType().property(u"Currency"), nullptr);
}

TEST_F(SuiteRecords, TemplateSourceIsTextWhereOtherJournalHeadersHoldANumber)
{
    suite::clsOtrt tmpl;
    ASSERT_EQ(qe::putProperty(tmpl, u"BaseRef", QStringLiteral("月末计提模板")),
              DispatchError::None);
    EXPECT_EQ(tmpl.BaseRef, QStringLiteral("月末计提模板"));

    suite::clsObtd voucher;
    voucher.BaseRef = 20240615999.0;
    EXPECT_EQ(qe::putProperty(voucher, u"BaseRef", QStringLiteral("月末计提模板")),
              DispatchError::TypeMismatch);
    EXPECT_EQ(qe::getProperty(voucher, u"BaseRef").toDouble(), 20240615999.0);
}

TEST_F(SuiteRecords, LabelLinePositionReadsItsTextAsANumber)
{
    struct Case {
        QVariant put;
        DispatchError error;
        const char *reads; // what BcLine reads afterwards; it read "4" before
    };
    const Case cases[] = {
        {QStringLiteral("007"), DispatchError::None, "7"},
        {QStringLiteral("1.50"), DispatchError::None, "1.5"},
        {QStringLiteral(" 12 "), DispatchError::None, "12"},
        {QStringLiteral("-3"), DispatchError::None, "-3"},
        {QStringLiteral("0.1"), DispatchError::None, "0.1"},
        {QVariant(9), DispatchError::None, "9"},
        {QStringLiteral(""), DispatchError::TypeMismatch, "4"},
        {QStringLiteral("   "), DispatchError::TypeMismatch, "4"},
        {QStringLiteral("abc"), DispatchError::TypeMismatch, "4"},
        {QVariant(), DispatchError::TypeMismatch, "4"},
        {qe::nullVariant(), DispatchError::TypeMismatch, "4"},
        {QStringLiteral("1e400"), DispatchError::Overflow, "4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.put.toString()));
        suite::clsBcpModule segment;
        segment.BcLine = 4;
        segment.BcName = QStringLiteral("流水号");
        EXPECT_EQ(qe::putProperty(segment, u"BcLine", c.put), c.error);
        EXPECT_EQ(qe::getProperty(segment, u"BcLine"),
                  QVariant(QLatin1StringView(c.reads).toString()));
        EXPECT_EQ(segment.BcName, QStringLiteral("流水号"));
    }

    // Every grid row number reads back as its own digits.
    suite::clsBcpModule segment;
    for (int row = 1; row <= 32767; ++row) {
        const QString digits = QString::number(row);
        ASSERT_EQ(qe::putProperty(segment, u"BcLine", digits), DispatchError::None);
        ASSERT_EQ(qe::getProperty(segment, u"BcLine").toString(), digits);
    }
}

TEST_F(SuiteRecords, WholeNumbersOutsideTheirRangeAreRefusedKeepingTheOldValue)
{
    struct Case {
        const char *className;
        const char *property;
        qint64 min;
        qint64 max;
    };
    constexpr qint64 i16min = std::numeric_limits<qint16>::min();
    constexpr qint64 i16max = std::numeric_limits<qint16>::max();
    constexpr qint64 i32min = std::numeric_limits<qint32>::min();
    constexpr qint64 i32max = std::numeric_limits<qint32>::max();
    const Case cases[] = {
        {"clsOibt", "Direction", i16min, i16max},  {"clsIbt1", "LineNum", i16min, i16max},
        {"clsMrv1", "LineNum", i16min, i16max},    {"clsIgn1", "No", i16min, i16max},
        {"clsBcMo2", "No", i16min, i16max},        {"clsBcQc2", "Csxh", i16min, i16max},
        {"clsOjdt", "AotoStorno", i16min, i16max}, {"clsOinv", "PayDay", i16min, i16max},
        {"clsOpch", "PayDay", i32min, i32max},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.property);
        const auto record = create(c.className);
        ASSERT_TRUE(record);
        const QString name = QString::fromLatin1(c.property);
        for (const qint64 v : {c.min, qint64(-1), c.max}) {
            EXPECT_EQ(qe::putProperty(*record, name, v), DispatchError::None);
            EXPECT_EQ(qe::getProperty(*record, name).toLongLong(), v);
        }
        for (const qint64 v : {c.max + 1, c.min - 1}) {
            EXPECT_EQ(qe::putProperty(*record, name, v), DispatchError::Overflow);
            EXPECT_EQ(qe::getProperty(*record, name).toLongLong(), c.max);
        }
    }
}

} // namespace
