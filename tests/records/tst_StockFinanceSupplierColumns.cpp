#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Properties of the warehouse, finance and supplier records that no column stores.
struct CarriedOnly {
    const char *className;
    const char *properties; // separated by blanks
};
const CarriedOnly carriedOnly[] = {
    {"clsCProvider", "Linkman_m Linkman_last"},
    {"clsFShouldReceivei", "ReqPrice ReqQty ActPrice ActQty"},
    {"clsFShouldReceives", "ReqPrice ReqQty ActPrice ActQty"},
    {"clsFShouldPays", "ReqPrice ReqQty ActPrice ActQty"},
    {"clsWareEmp", "Wempname_m Wempname_last"},
    {"clsWSafeh", "ApproveTime"},
    {"clsWInStockh",
     "SOrderNo PayMode PayDay Checker CheckerTime Approve ApproveTime Flags Package "
     "TotalBefore DisCount Tax Total DocType UpdataUser PayMonth"},
    {"clsWInStocki", "F_Currency OrdQty PurQty DeliverDate InDate BackQty BackDate Status Flags "
                     "SendMode Package Rate TaxSort Tax DisPerRow PrjCode ItemName FcTotal LcTotal "
                     "SOrderNo ItemGross TrgType TrgCode TrgLine BaseType BaseCode BaseLine"},
    {"clsWPurOuth", "SOrderNo PayMode PayDay Checker CheckerTime Approve ApproveTime Flags Package "
                    "TotalBefore DisCount Tax Total DocType UpdataUser PayMonth"},
    {"clsWPurOuti",
     "ProdNo F_Currency Price OrdQty PurQty DeliverDate InQty InDate BackDate Status "
     "Flags SendMode Package Rate TaxSort Tax BkQty DisPerRow PrjCode ItemName "
     "FcTotal LcTotal SOrderNo ItemGross TrgType TrgCode TrgLine BaseType BaseCode "
     "BaseLine"},
    {"clsWOuth", "COrderNo PayMode PayDay Checker CheckerTime Approve ApproveTime Flags Package "
                 "TotalBefore DisCount Tax Total DocType UpdataUser PayMonth Delivery"},
    {"clsWOuti", "F_Currency Price OrdQty DeliverDate InQty InDate OutDate Status Flags SendMode "
                 "Package Rate TaxSort Tax BkQty DisPerRow PrjCode ItemName FcTotal LcTotal "
                 "ItemGross TrgType TrgCode TrgLine BaseType"},
    {"clsWOutBackh",
     "COrderNo PayMode PayDay Checker CheckerTime Approve ApproveTime Flags Package "
     "TotalBefore DisCount Tax Total DocType UpdataUser PayMonth"},
    {"clsWOutBacki",
     "F_Currency Price OrdQty DeliverDate InQty InDate OutDate Status Flags SendMode "
     "Package Rate TaxSort Tax DisPerRow PrjCode ItemName FcTotal LcTotal ItemGross "
     "TrgType TrgCode TrgLine BaseType"},
    {"clsWProdOuth", "Status"},
};

// Properties stored under a column other than "F_" followed by their name: the return lines
// carry the customer order and the returned sum of the shipping lines they are offered.
struct Departing {
    const char *className;
    const char *property;
    const char *column;
};
const Departing departing[] = {
    {"clsWOutBacki", "BkQty", "f_OutBackQty"},
    {"clsWOutBacki", "CustOrderNo", "f_corderno"},
};

class StockFinanceSupplierColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite() { core::registerCoreRecords(); }

    // The classes of these modules: all warehouse and finance records and the four of
    // purchasing's master data.
    static QList<const qe::RecordType *> types()
    {
        static const QSet<QString> supplierClasses{
            QStringLiteral("clsCProvider"), QStringLiteral("clsCScore"),
            QStringLiteral("clsCBuyer"), QStringLiteral("clsCItemPrice")};
        QList<const qe::RecordType *> out;
        for (const qe::RecordType *t :
             qe::runtime::registeredTypes(QStringLiteral("CoreRecords"))) {
            const QString n = t->className();
            if (n.startsWith(QStringLiteral("clsW")) || n.startsWith(QStringLiteral("clsF")) ||
                supplierClasses.contains(n))
                out.append(t);
        }
        return out;
    }
};

TEST_F(StockFinanceSupplierColumns, OnlyTheCarriedPropertiesHaveNoColumn)
{
    QHash<QString, QSet<QString>> expected;
    for (const CarriedOnly &c : carriedOnly) {
        const QStringList names = QString::fromLatin1(c.properties).split(QLatin1Char(' '));
        expected.insert(QString::fromLatin1(c.className),
                        QSet<QString>(names.begin(), names.end()));
    }
    for (const qe::RecordType *t : types()) {
        QSet<QString> actual;
        for (const qe::Property &p : t->properties())
            if (!p.hasColumn())
                actual.insert(QString::fromLatin1(p.name));
        EXPECT_EQ(actual, expected.value(t->className())) << qPrintable(t->className());
    }
}

TEST_F(StockFinanceSupplierColumns, ColumnsAreFPrefixedNamesSaveTheDepartingOnes)
{
    for (const Departing &d : departing) {
        const qe::Property *p =
            qe::runtime::findType(QStringLiteral("CoreRecords.") + QLatin1StringView(d.className))
                ->property(QLatin1StringView(d.property));
        ASSERT_NE(p, nullptr) << d.className << '.' << d.property;
        EXPECT_EQ(p->columnName(), QString::fromLatin1(d.column))
            << d.className << '.' << d.property;
    }
    for (const qe::RecordType *t : types()) {
        for (const qe::Property &p : t->properties()) {
            if (!p.hasColumn())
                continue;
            const bool isDeparting =
                std::any_of(std::begin(departing), std::end(departing), [&](const Departing &d) {
                    return t->className() == QLatin1StringView(d.className) &&
                           qstrcmp(p.name, d.property) == 0;
                });
            if (isDeparting)
                continue;
            const QString name = QString::fromLatin1(p.name);
            const QString rule =
                name.startsWith(QStringLiteral("F_")) ? name : QStringLiteral("F_") + name;
            EXPECT_EQ(p.columnName().compare(rule, Qt::CaseInsensitive), 0)
                << qPrintable(t->className()) << '.' << p.name << " -> " << p.column;
        }
    }
}

} // namespace
