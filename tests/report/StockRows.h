#pragma once

#include "platform/db/Statement.h"
#include "tests/support/TestDatabase.h"

#include <QFont>
#include <QHash>
#include <QProcess>
#include <QRawFont>

// The rows and the sample template that the report tests print: thirty items in three places
// of ten, item n holding 1.5 × n and taken in on March n (capped at the 28th).
namespace qe::test {

inline const QString stockListTemplate =
    QStringLiteral(QE_TEST_REPORTS "/Warehouse/StockList/RptStockList.dnr");

inline void createStockRows()
{
    execute(QStringLiteral("CREATE TABLE report_stock (F_PlaceName VARCHAR(20), "
                           "F_ItemNo VARCHAR(20), F_ItemName VARCHAR(50), F_Qty DOUBLE, "
                           "F_InDate DATETIME)"));
    execute(QStringLiteral(
        "INSERT INTO report_stock WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
        "FROM seq WHERE n < 30) SELECT elt((n - 1) div 10 + 1, '一号仓', '二号仓', '三号仓'), "
        "concat('M', lpad(n, 3, '0')), concat('六角螺栓 M', n), n * 1.5, "
        "DATE('2024-03-01') + INTERVAL least(n, 28) - 1 DAY FROM seq"));
}

// The stock list's statement: the items holding at least the given quantity, by item, with
// the company's name as CA.
inline db::Statement stockRows(double atLeast = 0)
{
    return {QStringLiteral("SELECT ? AS CA, F_PlaceName, F_ItemNo, F_ItemName, F_Qty, F_InDate "
                           "FROM report_stock WHERE F_Qty >= ? ORDER BY F_ItemNo"),
            {QStringLiteral("泉尼克电子有限公司"), atLeast}};
}

// The text of a PDF file with every blank taken out, so a check does not depend on where the
// extractor puts spaces between the texts of a line. The PDF names each glyph by the first
// character the font maps to it, which for the glyphs that the CJK fonts share between an
// ideograph and a radical is the radical (⼊ for 入, ⻆ for 角): a radical is read as the
// ideograph that the template's font draws with the same glyph.
inline QString pdfText(const QString &path,
                       const QString &family = QStringLiteral("Noto Sans CJK SC"))
{
    static QHash<quint32, QChar> ideographOfGlyph;
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (ideographOfGlyph.isEmpty()) {
        QString ideographs;
        for (char16_t c = 0x4E00; c <= 0x9FFF; ++c)
            ideographs += QChar(c);
        const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
        for (qsizetype i = glyphs.size() - 1; i >= 0; --i)
            ideographOfGlyph.insert(glyphs[i], ideographs[i]);
    }
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    extract.waitForFinished();
    QString text;
    for (const QChar c : QString::fromUtf8(extract.readAllStandardOutput())) {
        if (c.isSpace())
            continue;
        const bool radical = c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF;
        text += radical ? ideographOfGlyph.value(font.glyphIndexesForString(c).value(0), c) : c;
    }
    return text;
}

} // namespace qe::test
