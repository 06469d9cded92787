#include "platform/db/StoreClasses.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The store library each folder under stores/ builds.
const std::pair<const char *, const char *> libraries[] = {
    {"system", "SysStore"},         {"engineering", "EngStore"}, {"sales", "SalesStore"},
    {"purchasing", "PurchStore"},   {"warehouse", "StockStore"}, {"production", "ProdStore"},
    {"finance", "FinStore"},        {"planning", "PlanStore"},   {"quality", "QualityStore"},
    {"suite", "SuiteStore"},
};

// Every data-access class declared under stores/ is registered under its library's name, so a
// class added without its line in the library's table is found here and not by a business
// object that cannot be made.
TEST(StoreClasses, EveryDeclaredClassIsRegisteredUnderItsLibrary)
{
    const QRegularExpression declaration(
        QStringLiteral(R"(^class ((?:clsData|ClsData|clsdata)\w+)\s*(?:final\s*)?:\s*public)"),
        QRegularExpression::MultilineOption);
    int declared = 0;
    for (const auto &[folder, library] : libraries) {
        QDirIterator headers(QStringLiteral(QE_SOURCE_DIR "/stores/") + QLatin1StringView(folder),
                             {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (headers.hasNext()) {
            QFile file(headers.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto &match : declaration.globalMatch(text)) {
                ++declared;
                const QString identity = QLatin1StringView(library) + u'.' + match.captured(1);
                EXPECT_TRUE(qe::db::storeClasses().contains(identity)) << identity.toStdString();
            }
        }
    }
    EXPECT_GT(declared, 150);
}

} // namespace
