/*
 * Exercises OLE dates and the record classes as the runtime reaches them: through property and
 * operation tables, creation by class name or id, and puts and gets by property name. A put finds
 * the property, converts the value to its kind and answers with a DispatchError; the tests then
 * read the record's field directly to see what was stored. Each test builds its own records and
 * shares only the class registration.
 */
#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>

using namespace core;
using qe::DispatchError;
using qe::OleDate;

namespace {

class RecordFrame : public ::testing::Test {
protected:
    // Finding and creating classes by name rests on this registration. The framework runs it once,
    // before the first test of the suite.
    static void SetUpTestSuite() { registerCoreRecords(); }
};

TEST_F(RecordFrame, OleDateRoundTripsTextAndKeepsTimeOfDay)
{
    // Day 0 is 30 December 1899 and the fraction is the time of day. Below zero the fraction still
    // counts forward from midnight: -1.25 is day -1, the 29th, plus a quarter day, so 06:00.
    struct Case {
        const char *text;
        double days;
    } const cases[] = {
        {"1899-12-30 00:00:00", 0.0},
        {"1900-01-01 00:00:00", 2.0},
        {"2026-12-17 18:00:00", 46373.75},
        {"1899-12-29 06:00:00", -1.25},
    };
    for (const Case &c : cases) {
        OleDate d;
        ASSERT_TRUE(OleDate::fromText(QString::fromLatin1(c.text), &d)) << c.text;
        EXPECT_DOUBLE_EQ(d.days(), c.days) << c.text;
        EXPECT_EQ(OleDate(c.days).toTextTime(), QString::fromLatin1(c.text));
    }
    OleDate d;
    EXPECT_TRUE(OleDate::fromText(QStringLiteral("2026-12-17"), &d));
    EXPECT_EQ(d.toText(), QStringLiteral("2026-12-17"));
    EXPECT_FALSE(OleDate::fromText(QStringLiteral("not a date"), &d));
}

TEST_F(RecordFrame, OleDateCountsTheDayTowardZeroAndTheTimeForwardFromItsMidnight)
{
    // The day is cut toward zero and the size of the fraction is rounded to a millisecond.
    // -1.99999999 leaves 86399999.136 ms, which stays 23:59:59.999 on the 29th; -1.9999999999
    // leaves 86399999.991 ms, which rounds to a full day and carries to the 30th.
    struct Case {
        double days;
        const char *reads;
    } const cases[] = {
        {-2.0, "1899-12-28 00:00:00.000"},
        {-1.9999999999, "1899-12-30 00:00:00.000"}, // 23:59:59.99999 on the 29th
        {-1.99999999, "1899-12-29 23:59:59.999"},
        {-1.5, "1899-12-29 12:00:00.000"},
        {-1.0000000001, "1899-12-29 00:00:00.000"},
        {-0.9999999999, "1899-12-31 00:00:00.000"},
        {-0.5, "1899-12-30 12:00:00.000"},
        {0.5, "1899-12-30 12:00:00.000"},
        {1.5, "1899-12-31 12:00:00.000"},
        {1.9999999999, "1900-01-01 00:00:00.000"},
        {45000.9999999999, "2023-03-16 00:00:00.000"},
    };
    for (const Case &c : cases) {
        const QDateTime read = OleDate(c.days).toDateTime();
        EXPECT_EQ(read.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                  QString::fromLatin1(c.reads))
            << c.days;
        // Moments are compared, not day counts: -0.5 and 0.5 both mean noon on the 30th, and the
        // way back can give only one of them.
        EXPECT_EQ(OleDate::fromDateTime(read).toDateTime(), read) << c.days;
    }
}

TEST_F(RecordFrame, NewRecordsHoldInitialValuesOfTheirKinds)
{
    const clsSUser user;
    EXPECT_TRUE(user.UserID.isEmpty() && user.User.isEmpty() && user.UserPassword.isEmpty() &&
                user.DepartmentID.isEmpty() && user.UserName.isEmpty());
    EXPECT_TRUE(user.EmploymentDate.isZero());
    EXPECT_EQ(user.UserStatus, 0);
    const clsSCurrency currency;
    EXPECT_EQ(currency.CurrencyExchangeRate, 0.0);
}

TEST_F(RecordFrame, PropertyTableCarriesOrderColumnsAndDispatchIds)
{
    // Indexes start at 0, so the last of eleven is 10, and the dispatch id is 0x68030000 plus the
    // index: 0x6803000A. Column names are found whatever their case, and a property may have no
    // column.
    const qe::RecordType &t = clsSCompany::staticType();
    ASSERT_EQ(t.properties().size(), 11u);
    const qe::Property *www = t.property(u"company_WWW");
    ASSERT_NE(www, nullptr);
    EXPECT_EQ(www->columnName(), QStringLiteral("F_Companywww"));
    EXPECT_EQ(www->index, 10);
    EXPECT_EQ(www->dispatchId(), 0x6803000Au);
    EXPECT_EQ(clsSCountry::staticType().propertyForColumn(u"f_countryid")->name,
              std::string_view("CoutryID"));
    EXPECT_FALSE(clsSSendMode::staticType().property(u"Sendmode1")->hasColumn());
}

TEST_F(RecordFrame, RegisteredClassesAreCreatedByIdentityAndClassId)
{
    const qe::RecordType *t = qe::runtime::findType(u"CoreRecords.clsSDepartment");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, &clsSDepartment::staticType());
    EXPECT_FALSE(t->classId().isNull());
    // Each creation must give a separate object, so a value put into the first may not appear in
    // the second. The class name matches in any case; an unknown one gives null.
    auto a = qe::runtime::create(t->classId());
    auto b = qe::runtime::create(u"coreRECORDS.clssdepartment");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    qe::putProperty(*a, u"DepartmentID", QStringLiteral("D1"));
    EXPECT_EQ(qe::getProperty(*b, u"DepartmentID").toString(), QString());
    EXPECT_EQ(qe::runtime::create(u"CoreRecords.clsNothing"), nullptr);
    EXPECT_NE(clsSUser::staticType().classId(), clsSDepartment::staticType().classId());
}

TEST_F(RecordFrame, OperationTableListsPropertiesLastFirstPutBeforeGet)
{
    // Seven entries precede the properties; two properties with a put and a get each make eleven.
    // DepartmentID has the lowest dispatch id yet comes after DepartmentName.
    const auto ops = clsSDepartment::staticType().operations();
    ASSERT_EQ(ops.size(), 7 + 4);
    EXPECT_EQ(ops[0].name, QStringLiteral("QueryInterface"));
    EXPECT_EQ(ops[7].name, QStringLiteral("DepartmentName"));
    EXPECT_EQ(ops[7].access, qe::Operation::Put);
    EXPECT_EQ(ops[8].access, qe::Operation::Get);
    EXPECT_EQ(ops[9].name, QStringLiteral("DepartmentID"));
    EXPECT_EQ(ops[9].dispatchId, 0x68030000u);
}

TEST_F(RecordFrame, PackageVariantListsGetBeforePutAndHoldsText)
{
    const auto ops = clsSPackage::staticType().operations();
    ASSERT_EQ(ops.size(), 11);
    EXPECT_EQ(ops[7].name, QStringLiteral("Package"));
    EXPECT_EQ(ops[7].access, qe::Operation::Put);
    EXPECT_EQ(ops[9].name, QStringLiteral("Package1"));
    EXPECT_EQ(ops[9].access, qe::Operation::Get);
    EXPECT_EQ(ops[10].access, qe::Operation::Put);

    clsSPackage p;
    QVariant v = qe::getProperty(p, u"Package1");
    EXPECT_EQ(v.metaType().id(), QMetaType::QString);
    EXPECT_EQ(v.toString(), QString());

    // Whatever Package1 accepts is held as text, so 42 reads back as "42". Null has its own error
    // here, unlike the TypeMismatch that clsSUser's properties give, and both refusals leave "42"
    // in place.
    EXPECT_EQ(qe::putProperty(p, u"Package1", 42), DispatchError::None);
    v = qe::getProperty(p, u"Package1");
    EXPECT_EQ(v.metaType().id(), QMetaType::QString);
    EXPECT_EQ(v.toString(), QStringLiteral("42"));
    EXPECT_EQ(qe::putProperty(p, u"Package1", qe::nullVariant()), DispatchError::InvalidUseOfNull);
    EXPECT_EQ(qe::putProperty(p, u"Package1", QVariantList{1, 2}), DispatchError::TypeMismatch);
    EXPECT_EQ(p.Package1, QStringLiteral("42"));
    EXPECT_EQ(qe::putProperty(p, u"Package1", QStringLiteral("纸箱")), DispatchError::None);
    EXPECT_EQ(p.Package1, QStringLiteral("纸箱"));
}

TEST_F(RecordFrame, PutByNameConvertsOrFailsKeepingTheOldValue)
{
    clsSUser u;
    u.UserName = QStringLiteral("旧");
    u.UserStatus = 1;
    u.EmploymentDate = OleDate(100);
    // All rows write to one record, so the old values are checked once, after the loop. 40000 is a
    // number but out of range for UserStatus, hence Overflow; "abc" is no number, hence
    // TypeMismatch.
    struct Case {
        const char *property;
        QVariant value;
        DispatchError expected;
    } const cases[] = {
        {"UserName", qe::nullVariant(), DispatchError::TypeMismatch},
        {"EmploymentDate", qe::nullVariant(), DispatchError::TypeMismatch},
        {"UserStatus", qe::nullVariant(), DispatchError::TypeMismatch},
        {"UserStatus", 40000, DispatchError::Overflow},
        {"UserStatus", QStringLiteral("abc"), DispatchError::TypeMismatch},
        {"EmploymentDate", QStringLiteral("not a date"), DispatchError::TypeMismatch},
        {"NoSuchProperty", 1, DispatchError::UnknownName},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qe::putProperty(u, QLatin1StringView(c.property), c.value), c.expected)
            << c.property;
    EXPECT_EQ(u.UserName, QStringLiteral("旧"));
    EXPECT_EQ(u.UserStatus, 1);
    EXPECT_EQ(u.EmploymentDate, OleDate(100));

    EXPECT_EQ(qe::putProperty(u, u"UserStatus", QStringLiteral("2")), DispatchError::None);
    EXPECT_EQ(u.UserStatus, 2);
    EXPECT_EQ(qe::putProperty(u, u"UserStatus", 2.5), DispatchError::None);
    EXPECT_EQ(u.UserStatus, 2); // halves round to even
    EXPECT_EQ(qe::putProperty(u, u"EmploymentDate", QStringLiteral("2026-01-02")),
              DispatchError::None);
    EXPECT_EQ(u.EmploymentDate.toText(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(qe::putProperty(u, u"UserName", 12.5), DispatchError::None);
    EXPECT_EQ(u.UserName, QStringLiteral("12.5"));
    EXPECT_EQ(qe::getProperty(u, u"userstatus").toInt(), 2);
}

TEST_F(RecordFrame, PutByNameOfAnObjectTakesItsDefaultValue)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("研发部"));
    clsSDepartment d;
    // The put takes the line edit's text as its default value. The explicit template argument
    // makes the variant hold a QObject pointer rather than a QLineEdit pointer. A bare QObject has
    // no such value and is refused.
    EXPECT_EQ(qe::putProperty(d, u"DepartmentName", QVariant::fromValue<QObject *>(&edit)),
              DispatchError::None);
    EXPECT_EQ(d.DepartmentName, QStringLiteral("研发部"));
    QObject plain;
    EXPECT_EQ(qe::putProperty(d, u"DepartmentName", QVariant::fromValue(&plain)),
              DispatchError::TypeMismatch);
    EXPECT_EQ(d.DepartmentName, QStringLiteral("研发部"));
}

TEST_F(RecordFrame, DoublesAndDatesKeepEveryBit)
{
    clsSItemNo n;
    const double number = 20261217001.0;
    n.No = number;
    n.FnDate = OleDate(46373.123456789012);
    EXPECT_EQ(qe::getProperty(n, u"No").toDouble(), number);
    EXPECT_EQ(qe::getProperty(n, u"FnDate").value<OleDate>().days(), 46373.123456789012);
    // The next double above 1.0 differs by about 2.2e-16, which a detour through 15-digit text
    // would lose. EXPECT_EQ demands the exact value, where EXPECT_DOUBLE_EQ would accept a close
    // neighbour.
    const double tiny = std::nextafter(1.0, 2.0);
    EXPECT_EQ(qe::putProperty(n, u"No", tiny), DispatchError::None);
    EXPECT_EQ(n.No, tiny);
}

} // namespace
