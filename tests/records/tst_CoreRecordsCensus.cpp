#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>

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

TEST_F(CoreRecordsCensus, LibraryRegistersEveryClassOnceWithItsOwnClassId)
{
    const auto all = types();
    EXPECT_EQ(all.size(), 119);
    QSet<QString> identities;
    QSet<QUuid> classIds;
    for (const qe::RecordType *t : all) {
        EXPECT_TRUE(t->className().startsWith(QStringLiteral("cls"))) << qPrintable(t->className());
        identities.insert(t->identity().toLower());
        classIds.insert(t->classId());
    }
    EXPECT_EQ(identities.size(), all.size());
    EXPECT_EQ(classIds.size(), all.size());
}

TEST_F(CoreRecordsCensus, PropertiesCountByKindAndColumn)
{
    std::map<Kind, int> byKind;
    int total = 0;
    int withoutColumn = 0;
    for (const qe::RecordType *t : types()) {
        for (const qe::Property &p : t->properties()) {
            ++total;
            ++byKind[p.kind];
            if (!p.hasColumn())
                ++withoutColumn;
        }
    }
    EXPECT_EQ(total, 1577);
    EXPECT_EQ(byKind[Kind::Text], 788);
    EXPECT_EQ(byKind[Kind::Double], 467);
    EXPECT_EQ(byKind[Kind::Date], 176);
    EXPECT_EQ(byKind[Kind::Int16], 137);
    EXPECT_EQ(byKind[Kind::Int32], 8);
    EXPECT_EQ(byKind[Kind::Variant], 1);
    EXPECT_EQ(withoutColumn, 239);
}

TEST_F(CoreRecordsCensus, EveryClassIsCreatedByIdentityAndByClassIdAsNewObjects)
{
    for (const qe::RecordType *t : types()) {
        SCOPED_TRACE(qPrintable(t->identity()));
        auto byIdentity = qe::runtime::create(t->identity());
        auto byClassId = qe::runtime::create(t->classId());
        ASSERT_TRUE(byIdentity && byClassId);
        EXPECT_EQ(&byIdentity->recordType(), t);
        EXPECT_EQ(&byClassId->recordType(), t);
        EXPECT_NE(byIdentity.get(), byClassId.get());
    }
}

TEST_F(CoreRecordsCensus, DispatchIdsFollowDeclarationOrderAndNamesFindTheirProperty)
{
    for (const qe::RecordType *t : types()) {
        SCOPED_TRACE(qPrintable(t->identity()));
        const auto props = t->properties();
        for (std::size_t i = 0; i < props.size(); ++i) {
            const qe::Property &p = props[i];
            EXPECT_EQ(p.index, int(i)) << p.name;
            EXPECT_EQ(p.dispatchId(), 0x68030000u + quint32(i)) << p.name;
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
                ASSERT_EQ(v.metaType(), QMetaType::fromType<qe::OleDate>()) << p.name;
                EXPECT_TRUE(v.value<qe::OleDate>().isZero()) << p.name;
                break;
            case Kind::Int16:
            case Kind::Int32:
                EXPECT_EQ(v.metaType().id(), QMetaType::Int) << p.name;
                EXPECT_EQ(v.toInt(), 0) << p.name;
                break;
            }
        }
    }
}

} // namespace
