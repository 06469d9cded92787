/*
 * Checks the record classes of several business modules by name, where the census only counts. A
 * fixed list of types drives the general tests: creation, empty initial values, and which
 * properties have no column. The other tests use small tables of cases for column names, and read
 * and write single properties by name to pin down conversion, case and range. All of them depend
 * on the registration that the fixture does once.
 */
#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace core;
using qe::DispatchError;
using qe::Kind;
using qe::OleDate;

namespace {

// The record classes of the engineering, sales, purchasing, planning, production and quality
// modules.
const qe::RecordType *const moduleTypes[] = {
    &clsEItem::staticType(),      &clsEGoodsType::staticType(),  &clsEHalfGType::staticType(),
    &clsEPartType::staticType(),  &clsEBom::staticType(),        &clsEBOMCheck::staticType(),
    &clsEProjecth::staticType(),  &clsEProjecti::staticType(),   &clsEProjects::staticType(),
    &clsEProjectv::staticType(),  &clsEProSort::staticType(),    &clsBOrderh::staticType(),
    &clsBOrderi::staticType(),    &clsBOrderType::staticType(),  &clsBOrdChange::staticType(),
    &clsBPriceh::staticType(),    &clsBPricei::staticType(),     &clsBPrice_Attach::staticType(),
    &clsBCosth::staticType(),     &clsBCosti::staticType(),      &clsBCosts::staticType(),
    &clsBWageSort::staticType(),  &clsBCustom::staticType(),     &clsBSaler::staticType(),
    &clsBCStudy::staticType(),    &clsBSample::staticType(),     &clsBOutMakeh::staticType(),
    &clsBOutMakei::staticType(),  &clsCPurh::staticType(),       &clsCPuri::staticType(),
    &clsCChangeh::staticType(),   &clsCChangei::staticType(),    &clsCChanges::staticType(),
    &clsCPriceSet::staticType(),  &clsCPriceh::staticType(),     &clsCPricei::staticType(),
    &clsPOrder::staticType(),     &clsPOrderChk::staticType(),   &clsPMrph::staticType(),
    &clsPMrpi::staticType(),      &clsMMakePlanh::staticType(),  &clsMMakePlani::staticType(),
    &clsMMakePlans::staticType(), &clsMRepairh::staticType(),    &clsMRepairi::staticType(),
    &clsMReqBuyh::staticType(),   &clsMReqBuyi::staticType(),    &clsMScraph::staticType(),
    &clsMScrapi::staticType(),    &clsMTaker::staticType(),      &clsQItemh::staticType(),
    &clsQItemi::staticType(),     &clsQBadCode::staticType(),    &clsQCheck::staticType(),
    &clsQTestMode::staticType(),  &clsQCustAdvice::staticType(),
};

// Registration has to come first: findType and create look classes up in the runtime, while
// staticType can be reached directly.
class CoreRecordsModules : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerCoreRecords(); }
};

TEST_F(CoreRecordsModules, EveryClassIsCreatedEmptyByItsIdentityAndClassId)
{
    for (const qe::RecordType *type : moduleTypes) {
        SCOPED_TRACE(type->className().toStdString());
        // Compares addresses, so the identity must lead to the same description object that the
        // class itself returns.
        EXPECT_EQ(qe::runtime::findType(type->identity()), type);
        const auto record = qe::runtime::create(type->classId());
        ASSERT_NE(record, nullptr);
        // Without this check a class with no properties would pass, because the loop below would
        // have nothing to test.
        ASSERT_FALSE(type->properties().empty());
        for (const qe::Property &p : type->properties()) {
            SCOPED_TRACE(p.name);
            const QVariant v = qe::getProperty(*record, QLatin1StringView(p.name));
            switch (p.kind) {
            case Kind::Text:
                EXPECT_EQ(v.metaType().id(), QMetaType::QString);
                EXPECT_TRUE(v.toString().isEmpty());
                break;
            case Kind::Double:
                EXPECT_EQ(v.toDouble(), 0.0);
                break;
            case Kind::Date:
                EXPECT_TRUE(v.value<OleDate>().isZero());
                break;
            case Kind::Int16:
            case Kind::Int32:
                EXPECT_EQ(v.toInt(), 0);
                break;
            case Kind::Variant:
                // A variant property added to one of the listed classes fails here, so its initial
                // value has to be considered and a check written for it.
                ADD_FAILURE() << "no variant property in these modules";
                break;
            }
        }
    }
}

TEST_F(CoreRecordsModules, PropertiesStoredUnderAnotherColumnOrNone)
{
    // The cases cover names that differ from the column in spelling (Currency against CurrencyID),
    // only in case (BuYerID against BuyerID) or not at all beyond the prefix, and properties that
    // have no column.
    struct Case {
        const qe::RecordType *type;
        const char *property;
        const char *column; // nullptr: carried only
    } const cases[] = {
        {&clsBPriceh::staticType(), "F_Currency", "F_CurrencyID"},
        {&clsBSample::staticType(), "ModeINo", "F_ModelNo"},
        {&clsBOrderh::staticType(), "F_Currency", "F_Currency"},
        {&clsEItem::staticType(), "F_Type", "F_Type"},
        {&clsCChangei::staticType(), "F_Type", "F_Type"},
        {&clsEItem::staticType(), "BuYerID", "F_BuyerID"},
        {&clsBCustom::staticType(), "Packpage", "F_PackPage"},
        {&clsQItemh::staticType(), "Chkitemino", "F_ChkItemINo"},
        {&clsBOrdChange::staticType(), "Update", "F_UpDate"},
        {&clsBCStudy::staticType(), "ServiceDesc", "F_ServiceDesc"},
        {&clsEItem::staticType(), "F_2", nullptr},
        {&clsBOrdChange::staticType(), "ApproveTime", nullptr},
        {&clsCPriceh::staticType(), "CheckerTime", nullptr},
        {&clsBOutMakei::staticType(), "PrjCode", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type->className().toStdString() + "." + c.property);
        const qe::Property *p = c.type->property(QLatin1StringView(c.property));
        // Stops the test at an unknown name, since the pointer is used in the checks that follow.
        ASSERT_NE(p, nullptr);
        if (!c.column) {
            EXPECT_FALSE(p->hasColumn());
            continue;
        }
        EXPECT_EQ(std::string_view(p->column), c.column);
        // The way back from column to property is tried in lower case and must end at the same
        // property, so the column lookup may not depend on case.
        EXPECT_EQ(c.type->propertyForColumn(QString::fromLatin1(c.column).toLower()), p);
    }
}

TEST_F(CoreRecordsModules, CarriedOnlyPropertiesAreExactlyThoseWithoutColumn)
{
    // Lists just the classes that have such properties. For a class that is not listed the
    // expected text stays empty, so a property that loses its column there is reported as well.
    struct Case {
        const qe::RecordType *type;
        const char *names; // blank-separated, in declaration order
    } const cases[] = {
        {&clsEItem::staticType(), "F_2"},
        {&clsBOrdChange::staticType(), "Approve ApproveTime"},
        {&clsBPricei::staticType(),
         "ProdNo Package InQty InDate OutQty OutDate Status Flags SendMode PrjCode CustOrderNo "
         "ItemGross TrgType TrgCode TrgLine BaseType BaseCode BaseLine"},
        {&clsBPrice_Attach::staticType(), "AttachNo QuotNo ItemNo FileName"},
        {&clsBOutMakei::staticType(),
         "OrdQty PurQty BackQty BackDate Flags SendMode Package PrjCode No SOrderNo ItemGross "
         "TrgType TrgCode TrgLine BaseType BaseCode BaseLine"},
        {&clsCPriceh::staticType(), "CheckerTime ApproveTime"},
        {&clsMTaker::staticType(), "TakerName_m TakerName_last"},
        {&clsQCheck::staticType(), "QCheckerName_m QCheckerName_last"},
    };
    for (const qe::RecordType *type : moduleTypes) {
        SCOPED_TRACE(type->className().toStdString());
        // Collected in declaration order and joined with blanks, so a changed order fails the
        // comparison just as a missing name does.
        QStringList carriedOnly;
        for (const qe::Property &p : type->properties())
            if (!p.hasColumn())
                carriedOnly << QString::fromLatin1(p.name);
        QString expected;
        for (const Case &c : cases)
            if (c.type == type)
                expected = QString::fromLatin1(c.names);
        EXPECT_EQ(carriedOnly.join(QLatin1Char(' ')), expected);
    }
}

TEST_F(CoreRecordsModules, SurveyServiceDescBehavesAsText)
{
    clsBCStudy survey;
    EXPECT_EQ(clsBCStudy::staticType().property(u"ServiceDesc")->kind, Kind::Text);
    // A new survey already answers with a text value, though an empty one, and not with an invalid
    // variant.
    QVariant v = qe::getProperty(survey, u"ServiceDesc");
    EXPECT_EQ(v.metaType().id(), QMetaType::QString);
    EXPECT_TRUE(v.toString().isEmpty());

    // A number is accepted and converted, so 12 is read back as the text 12.
    EXPECT_EQ(qe::putProperty(survey, u"ServiceDesc", 12), DispatchError::None);
    EXPECT_EQ(qe::getProperty(survey, u"ServiceDesc").toString(), QStringLiteral("12"));
    EXPECT_EQ(qe::putProperty(survey, u"ServiceDesc", QStringLiteral("售后及时")),
              DispatchError::None);
    // A null value is refused, and the refusal leaves the earlier text in place. An empty QString,
    // by contrast, is accepted and clears the field.
    EXPECT_EQ(qe::putProperty(survey, u"ServiceDesc", qe::nullVariant()),
              DispatchError::TypeMismatch);
    EXPECT_EQ(survey.ServiceDesc, QStringLiteral("售后及时"));
    EXPECT_EQ(qe::putProperty(survey, u"ServiceDesc", QString()), DispatchError::None);
    EXPECT_TRUE(qe::getProperty(survey, u"ServiceDesc").toString().isEmpty());
}

TEST_F(CoreRecordsModules, PutAndGetByNameKeepNumbersDatesAndRanges)
{
    // The second record is never written. It shows that a value put into one record does not reach
    // another of the same class.
    clsBOrderi line;
    clsBOrderi other;
    EXPECT_EQ(qe::putProperty(line, u"ProdNo", 2024050001.0), DispatchError::None);
    // Two things at once: the name is given in lower case, and the number arrives as text and is
    // converted. Numbers of eleven digits do not fit in 32 bits, which is why the field has to be
    // a double.
    EXPECT_EQ(qe::putProperty(line, u"orderno", QStringLiteral("20240501001")),
              DispatchError::None);
    // The date is a count of days with the time as a fraction, so .75 is 18:00. Reading back the
    // exact value shows that the time of day is not lost.
    EXPECT_EQ(qe::putProperty(line, u"DeliverDate", QVariant::fromValue(OleDate(45413.75))),
              DispatchError::None);
    EXPECT_EQ(qe::getProperty(line, u"ProdNo").toDouble(), 2024050001.0);
    EXPECT_EQ(line.OrderNo, 20240501001.0);
    EXPECT_EQ(qe::getProperty(line, u"DeliverDate").value<OleDate>().days(), 45413.75);
    EXPECT_EQ(other.ProdNo, 0.0);

    // The sample notice's whole-number quantities are 32-bit; the purchase order's status is
    // 16-bit.
    clsBSample sample;
    // The values sit on either side of the type limits. 70000 is above 32767 but fits in 32 bits;
    // 3.0e9 is above 2147483647 and overflows; 40000 is too large for a 16-bit status, yet PayDay
    // takes it.
    clsCPurh order;
    struct Case {
        qe::Record *record;
        const char *property;
        QVariant value;
        DispatchError expected;
    } const cases[] = {
        {&sample, "Qty", 70000, DispatchError::None},
        {&sample, "SendQty", 3.0e9, DispatchError::Overflow},
        {&order, "PayDay", 40000, DispatchError::None},
        {&order, "Status", 40000, DispatchError::Overflow},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qe::putProperty(*c.record, QLatin1StringView(c.property), c.value), c.expected)
            << c.property;
    // A write that overflows changes nothing: SendQty and Status still hold their initial 0,
    // neither cut off nor wrapped round.
    EXPECT_EQ(sample.Qty, 70000);
    EXPECT_EQ(sample.SendQty, 0);
    EXPECT_EQ(order.PayDay, 40000);
    EXPECT_EQ(order.Status, 0);
    // 0x39 is 57, so this property stands at index 57. A property inserted before it would change
    // the id and fail here.
    EXPECT_EQ(clsEItem::staticType().property(u"PrcrmntMtd")->dispatchId(), 0x68030039u);
}

} // namespace
