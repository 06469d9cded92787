#pragma once

#include <QFont>
#include <QHash>
#include <QProcess>
#include <QRawFont>

namespace qe::test {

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
