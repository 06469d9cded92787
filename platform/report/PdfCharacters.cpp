#include "PdfCharacters.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMap>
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

// A character map's codes (CIDs) and the text each stands for, as UTF-16 code units.
using CharacterMap = QMap<uint, QList<char16_t>>;

QList<char16_t> unitsOf(QStringView hex)
{
    QList<char16_t> units;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        units << char16_t(hex.mid(i, 4).toUInt(nullptr, 16));
    return units;
}

// The map's entries: "<cid> <text>" pairs, ranges with a list of texts and ranges whose text
// counts up from the first.
CharacterMap entriesOf(const QString &map)
{
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]+)>"));
    CharacterMap entries;
    enum { Outside, Ranges, Chars } section = Outside;
    for (const QString &line : map.split(u'\n')) {
        const QString text = line.trimmed();
        if (text.endsWith(u"beginbfrange"))
            section = Ranges;
        else if (text.endsWith(u"beginbfchar"))
            section = Chars;
        else if (text.startsWith(u"end"))
            section = Outside;
        if (section == Outside)
            continue;
        QStringList codes;
        for (auto found = code.globalMatch(text); found.hasNext();)
            codes << found.next().captured(1);
        if (section == Chars && codes.size() == 2) {
            entries.insert(codes[0].toUInt(nullptr, 16), unitsOf(codes[1]));
        } else if (section == Ranges && codes.size() >= 3) {
            const uint low = codes[0].toUInt(nullptr, 16);
            const uint high = codes[1].toUInt(nullptr, 16);
            const bool listed = text.contains(u'[');
            for (uint cid = low; cid <= high; ++cid) {
                if (listed) {
                    if (qsizetype(2 + cid - low) < codes.size())
                        entries.insert(cid, unitsOf(codes[2 + cid - low]));
                    continue;
                }
                QList<char16_t> units = unitsOf(codes[2]);
                if (!units.isEmpty())
                    units.last() = char16_t(units.last() + (cid - low));
                entries.insert(cid, units);
            }
        }
    }
    return entries;
}

// Every shared sign of the map's texts as the ideograph the faces draw with its glyph, tried
// in order; true when one changed.
bool restoreSigns(CharacterMap &entries, const QList<Face *> &faces)
{
    bool changed = false;
    for (QList<char16_t> &units : entries)
        for (char16_t &unit : units) {
            if (!sharedSign(unit))
                continue;
            for (Face *face : faces)
                if (const std::optional<char16_t> ideograph = ideographFor(*face, unit)) {
                    unit = *ideograph;
                    changed = true;
                    break;
                }
        }
    return changed;
}

// The map again with its entries as character pairs, a hundred to a section as the format
// allows, between the map's own opening (up to its code space) and its close.
QByteArray mapWith(const QString &map, const CharacterMap &entries)
{
    const QString opening = QStringLiteral("endcodespacerange");
    const qsizetype head = map.indexOf(opening);
    const qsizetype tail = map.indexOf(QStringLiteral("endcmap"));
    QString text = map.left(head + opening.size()) + u'\n';
    QList<uint> cids = entries.keys();
    for (qsizetype at = 0; at < cids.size(); at += 100) {
        const qsizetype count = std::min<qsizetype>(100, cids.size() - at);
        text += QStringLiteral("%1 beginbfchar\n").arg(count);
        for (qsizetype k = at; k < at + count; ++k) {
            QString units;
            for (const char16_t unit : entries.value(cids[k]))
                units += QStringLiteral("%1").arg(uint(unit), 4, 16, QChar(u'0')).toUpper();
            text += QStringLiteral("<%1> <%2>\n")
                        .arg(QStringLiteral("%1").arg(cids[k], 4, 16, QChar(u'0')).toUpper(), units);
        }
        text += QStringLiteral("endbfchar\n");
    }
    text += map.mid(tail);
    return text.toLatin1();
}

} // namespace

bool restoreIdeographs(const QString &pdfPath, const QList<QFont> &fonts)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = file.readAll();
    file.close();
    QList<Face> faces = facesOf(fonts);
    // Each font of the file with its character map: "/BaseFont /Name ... /ToUnicode n 0 R".
    static const QRegularExpression font(QStringLiteral(
        "/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/>]+)[^>]*?/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
    const QString text = QString::fromLatin1(pdf);
    // The maps written anew: object number and its new text.
    QList<std::pair<QByteArray, QByteArray>> mended;
    for (auto found = font.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch f = found.next();
        const QByteArray number = f.captured(2).toLatin1();
        const qsizetype object = pdf.indexOf("\n" + number + " 0 obj");
        qsizetype begin = object < 0 ? -1 : pdf.indexOf("stream", object);
        const qsizetype end = begin < 0 ? -1 : pdf.indexOf("endstream", begin);
        if (end < 0 || pdf.sliced(object, begin - object).contains("/Filter"))
            continue; // no map of characters that can be read
        begin += qsizetype(sizeof "stream") - 1;
        const QString map = QString::fromLatin1(pdf.sliced(begin, end - begin));
        if (!map.contains(QStringLiteral("endcodespacerange")) || !map.contains(u"endcmap"))
            continue;
        // The embedded face first, the other faces of the report after it.
        QList<Face *> tried;
        for (Face &face : faces)
            if (face.postScriptName.compare(f.captured(1), Qt::CaseInsensitive) == 0)
                tried.prepend(&face);
            else
                tried.append(&face);
        CharacterMap entries = entriesOf(map);
        if (restoreSigns(entries, tried))
            mended.append({number, mapWith(map, entries)});
    }
    if (mended.isEmpty())
        return true;
    // An update at the end of the file, as the format provides: the new maps under their old
    // object numbers, their places, and a trailer that leads on to the file's own.
    static const QRegularExpression trailer(QStringLiteral(
        "trailer\\s*<<(.*?)>>\\s*startxref\\s*(\\d+)"), QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch last;
    for (auto t = trailer.globalMatch(text); t.hasNext();)
        last = t.next();
    if (!last.hasMatch())
        return false;
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QList<std::pair<QByteArray, qsizetype>> places;
    for (const auto &[number, map] : mended) {
        places.append({number, pdf.size() + update.size()});
        update += number + " 0 obj\n<< /Length " + QByteArray::number(map.size()) +
                  " >>\nstream\n" + map + "\nendstream\nendobj\n";
    }
    const qsizetype xref = pdf.size() + update.size();
    update += "xref\n";
    for (const auto &[number, place] : places)
        update += number + " 1\n" + QByteArray::number(place).rightJustified(10, '0') +
                  " 00000 n \n";
    // The file's own trailer entries but its link to an older table, which becomes this one's.
    QString entries = last.captured(1);
    entries.remove(QRegularExpression(QStringLiteral("/Prev\\s+\\d+")));
    update += "trailer\n<<" + entries.toLatin1() + " /Prev " + last.captured(2).toLatin1() +
              " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    if (!file.open(QIODevice::Append))
        return false;
    return file.write(update) == update.size();
}

} // namespace qe::report
