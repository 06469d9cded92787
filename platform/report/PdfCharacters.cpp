#include "PdfCharacters.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace qe::report {

namespace {

// The signs below the ideographs whose glyphs a CJK font shares with an ideograph: the CJK
// radicals, the Kangxi radicals, the strokes and the annotation marks.
bool sharedSign(char16_t c)
{
    return c >= 0x2E80 && c <= 0x33FF;
}

// A face of a report's font with, for its glyphs, the ideograph each draws.
struct Face {
    QString postScriptName; // as the PDF names the embedded font, compared without case
    QRawFont raw;
    QHash<quint32, char16_t> ideographOfGlyph;
};

QString postScriptNameOf(const QRawFont &raw)
{
    return QString(raw.familyName() + u'-' + raw.styleName()).remove(u' ');
}

// The faces the report's fonts draw Chinese with: the face of each font and the faces it
// falls back to for the Chinese and Japanese writing systems.
QList<Face> facesOf(const QList<QFont> &fonts)
{
    QList<Face> faces;
    const QFontDatabase::WritingSystem systems[] = {
        QFontDatabase::Any, QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
        QFontDatabase::Japanese, QFontDatabase::Korean};
    for (const QFont &font : fonts)
        for (const QFontDatabase::WritingSystem system : systems) {
            const QRawFont raw = QRawFont::fromFont(font, system);
            if (!raw.isValid())
                continue;
            const QString name = postScriptNameOf(raw);
            if (std::any_of(faces.cbegin(), faces.cend(), [&](const Face &f) {
                    return f.postScriptName.compare(name, Qt::CaseInsensitive) == 0;
                }))
                continue;
            faces.append({name, raw, {}});
        }
    return faces;
}

// The ideograph the face draws with the sign's glyph; none when the sign has a glyph of its
// own there.
std::optional<char16_t> ideographFor(Face &face, char16_t sign)
{
    if (face.ideographOfGlyph.isEmpty()) {
        QString ideographs;
        for (char16_t c = 0x3400; c <= 0x9FFF; ++c)
            ideographs += QChar(c);
        const QList<quint32> glyphs = face.raw.glyphIndexesForString(ideographs);
        // The lowest ideograph of a glyph wins, as the ideographs go up.
        for (qsizetype i = glyphs.size() - 1; i >= 0; --i)
            if (glyphs[i] != 0)
                face.ideographOfGlyph.insert(glyphs[i], ideographs[i].unicode());
    }
    const quint32 glyph = face.raw.glyphIndexesForString(QString(QChar(sign))).value(0);
    if (glyph == 0)
        return std::nullopt;
    if (const auto found = face.ideographOfGlyph.constFind(glyph);
        found != face.ideographOfGlyph.cend())
        return *found;
    return std::nullopt;
}

// Writes each shared sign named by a "<XXXX>" destination of the character map over in place,
// from `from` to `to` in the file's bytes.
void mendMap(QByteArray &pdf, qsizetype from, qsizetype to, QList<Face *> faces)
{
    static const QRegularExpression line(QStringLiteral("^(.*)$"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    const QString map = QString::fromLatin1(pdf.sliced(from, to - from));
    enum { Outside, Ranges, Chars } section = Outside;
    for (auto lines = line.globalMatch(map); lines.hasNext();) {
        const QRegularExpressionMatch l = lines.next();
        const QString text = l.captured(1);
        if (text.endsWith(u"beginbfrange"))
            section = Ranges;
        else if (text.endsWith(u"beginbfchar"))
            section = Chars;
        else if (text.startsWith(u"end"))
            section = Outside;
        if (section == Outside)
            continue;
        // The destinations: every code of a range's list; the second code of a character
        // pair; the third of a range of one code (a longer run counts up from it and stays).
        QList<QRegularExpressionMatch> codes;
        for (auto found = code.globalMatch(text); found.hasNext();)
            codes.append(found.next());
        const qsizetype list = text.indexOf(u'[');
        for (qsizetype k = 0; k < codes.size(); ++k) {
            const QRegularExpressionMatch &c = codes[k];
            const bool destination =
                section == Chars ? k == 1
                : list >= 0      ? c.capturedStart() > list
                                 : k == 2 && codes[0].captured(1) == codes[1].captured(1);
            if (!destination)
                continue;
            const char16_t sign = char16_t(c.captured(1).toUInt(nullptr, 16));
            if (!sharedSign(sign))
                continue;
            for (Face *face : faces)
                if (const std::optional<char16_t> ideograph = ideographFor(*face, sign)) {
                    const QByteArray hex =
                        QByteArray::number(uint(*ideograph), 16).toUpper().rightJustified(4, '0');
                    pdf.replace(from + l.capturedStart(1) + c.capturedStart(1), 4, hex);
                    break;
                }
        }
    }
}

} // namespace

bool restoreIdeographs(const QString &pdfPath, const QList<QFont> &fonts)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray pdf = file.readAll();
    file.close();
    QList<Face> faces = facesOf(fonts);
    // Each font of the file with its character map: "/BaseFont /Name ... /ToUnicode n 0 R".
    static const QRegularExpression font(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/>]+)[^>]*?/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
    const QString text = QString::fromLatin1(pdf);
    bool changed = false;
    for (auto fonts = font.globalMatch(text); fonts.hasNext();) {
        const QRegularExpressionMatch f = fonts.next();
        const QString embedded = f.captured(1);
        const qsizetype object = pdf.indexOf("\n" + f.captured(2).toLatin1() + " 0 obj");
        const qsizetype begin = object < 0 ? -1 : pdf.indexOf("stream", object);
        const qsizetype end = begin < 0 ? -1 : pdf.indexOf("endstream", begin);
        if (end < 0 || pdf.sliced(object, begin - object).contains("/Filter"))
            continue; // no map of characters that can be written over
        // The embedded face first, the other faces of the report after it.
        QList<Face *> tried;
        for (Face &face : faces)
            if (face.postScriptName.compare(embedded, Qt::CaseInsensitive) == 0)
                tried.prepend(&face);
            else
                tried.append(&face);
        const QByteArray before = pdf.sliced(begin, end - begin);
        mendMap(pdf, begin, end, tried);
        changed = changed || pdf.sliced(begin, end - begin) != before;
    }
    if (!changed)
        return true;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(pdf) == pdf.size();
}

} // namespace qe::report
