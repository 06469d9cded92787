/*
 * Checks the whole CoreRecords group through its runtime descriptions and not class by class: how
 * many classes and properties there are, how they are registered and created, how properties are
 * numbered and found, and what a new record holds. Registration runs once before the tests, and
 * they then read the shared type list.
 */
#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"
#include "tests/support/RecordCensus.h"

#include <gtest/gtest.h>

using qe::Kind;

namespace {

class CoreRecordsCensus : public ::testing::Test {
protected:
    static void SetUpTestSuite() { core::registerCoreRecords(); }

    static QList<const qe::RecordType *> types()
    {
        return qe::runtime::registeredTypes(QStringLiteral("CoreRecords"));
    }
};

TEST_F(CoreRecordsCensus, ClassesAndPropertiesCountByKindAndColumn)
{
    // The six kinds add up to the total: 788 + 467 + 176 + 137 + 8 + 1 = 1577. The 239 without a
    // column are counted across those kinds, not in addition. Adding, removing or retyping a
    // property means changing these figures too.
    const qe::test::Census expected{.classes = 119,
                                    .properties = 1577,
                                    .text = 788,
                                    .doubles = 467,
                                    .dates = 176,
                                    .int16 = 137,
                                    .int32 = 8,
                                    .variants = 1,
                                    .withoutColumn = 239};
    EXPECT_EQ(qe::test::censusOf(QStringLiteral("CoreRecords")), expected);
}

TEST_F(CoreRecordsCensus, EveryClassIsRegisteredOnceAndCreatedByIdentityOrClassId)
{
    qe::test::expectEachClassCreatableOnce(QStringLiteral("CoreRecords"));
}

TEST_F(CoreRecordsCensus, DispatchIdsFollowDeclarationOrderAndNamesFindTheirProperty)
{
    for (const qe::RecordType *t : types()) {
        SCOPED_TRACE(qPrintable(t->identity()));
        const auto props = t->properties();
        for (std::size_t i = 0; i < props.size(); ++i) {
            const qe::Property &p = props[i];
            EXPECT_EQ(p.index, int(i)) << p.name;
            // The id is a fixed base plus the position, so index 57 gives 0x68030039. Inserting or
            // moving a property shifts the ids of those after it.
            EXPECT_EQ(p.dispatchId(), 0x68030000u + quint32(i)) << p.name;
            // The upper-case spelling must lead to the very same object, which shows that the
            // lookup ignores case.
            EXPECT_EQ(t->property(QString::fromLatin1(p.name).toUpper()), &p) << p.name;
        }
    }
}

TEST_F(CoreRecordsCensus, NewRecordOfEveryClassHoldsTheInitialValueOfEachKind)
{
    for (const qe::RecordType *t : types()) {
        SCOPED_TRACE(qPrintable(t->identity()));
        const auto record = qe::runtime::create(t->classId());
        ASSERT_TRUE(record);
        for (const qe::Property &p : t->properties()) {
            // The type is checked along with the value for text and numbers, because an empty text
            // would also convert to 0 and hide a wrong type.
            const QVariant v = qe::getProperty(*record, QLatin1StringView(p.name));
            switch (p.kind) {
            case Kind::Text:
            case Kind::Variant: // the one variant is backed by text
                EXPECT_EQ(v.metaType().id(), QMetaType::QString) << p.name;
                EXPECT_TRUE(v.toString().isEmpty()) << p.name;
                break;
            case Kind::Double:
                EXPECT_EQ(v.metaType().id(), QMetaType::Double) << p.name;
                EXPECT_EQ(v.toDouble(), 0.0) << p.name;
                break;
            case Kind::Date:
                // Asserted, not just expected: with another type the conversion in the next check
                // would yield a default value.
                ASSERT_EQ(v.metaType(), QMetaType::fromType<qe::OleDate>()) << p.name;
                EXPECT_TRUE(v.value<qe::OleDate>().isZero()) << p.name;
                break;
            case Kind::Int16:
                EXPECT_EQ(v.metaType().id(), QMetaType::Short) << p.name;
                EXPECT_EQ(v.toInt(), 0) << p.name;
                break;
            case Kind::Int32:
                EXPECT_EQ(v.metaType().id(), QMetaType::Int) << p.name;
                EXPECT_EQ(v.toInt(), 0) << p.name;
                break;
            }
        }
    }
}

} // namespace
