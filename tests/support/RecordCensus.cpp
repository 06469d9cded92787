/*
 * Walks the record types registered for a library, once to count them and once to check that they
 * can be created. censusOf sums classes and properties by kind into a Census that tests compare
 * with expected numbers. expectEachClassCreatableOnce creates each type by both its keys and then
 * checks that no key occurs twice.
 */
#include "RecordCensus.h"

#include "platform/runtime/Runtime.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qe::test {

Census censusOf(const QString &library)
{
    Census c;
    for (const RecordType *t : runtime::registeredTypes(library)) {
        ++c.classes;
        for (const Property &p : t->properties()) {
            ++c.properties;
            // Counted besides the kind, not instead of it: a text property without a column raises
            // properties, withoutColumn and text by one each.
            if (!p.hasColumn())
                ++c.withoutColumn;
            switch (p.kind) {
            case Kind::Text:
                ++c.text;
                break;
            case Kind::Double:
                ++c.doubles;
                break;
            case Kind::Date:
                ++c.dates;
                break;
            case Kind::Int16:
                ++c.int16;
                break;
            case Kind::Int32:
                ++c.int32;
                break;
            case Kind::Variant:
                ++c.variants;
                break;
            }
        }
    }
    return c;
}

std::ostream &operator<<(std::ostream &os, const Census &c)
{
    return os << c.classes << " classes, " << c.properties << " properties (" << c.text << " text, "
              << c.doubles << " double, " << c.dates << " date, " << c.int16 << " int16, "
              << c.int32 << " int32, " << c.variants << " variant), " << c.withoutColumn
              << " without a column";
}

void expectEachClassCreatableOnce(const QString &library)
{
    const auto all = runtime::registeredTypes(library);
    QSet<QString> identities;
    QSet<QUuid> classIds;
    for (const RecordType *t : all) {
        SCOPED_TRACE(qPrintable(t->identity()));
        EXPECT_TRUE(t->className().startsWith(QStringLiteral("cls")));
        // Lower case makes identities that differ only in case count as one, so the size check at
        // the end fails for them.
        identities.insert(t->identity().toLower());
        classIds.insert(t->classId());
        const auto byIdentity = runtime::create(t->identity());
        const auto byClassId = runtime::create(t->classId());
        ASSERT_TRUE(byIdentity && byClassId);
        // Addresses are compared: the new object must refer back to the very type registered.
        EXPECT_EQ(&byIdentity->recordType(), t);
        EXPECT_EQ(&byClassId->recordType(), t);
        EXPECT_NE(byIdentity.get(), byClassId.get());
    }
    EXPECT_EQ(identities.size(), all.size());
    EXPECT_EQ(classIds.size(), all.size());
}

} // namespace qe::test
