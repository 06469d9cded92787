/*
 * Turns a template's XML into a Template: page layout, fonts, bands, groups and their elements.
 * readTemplate builds a short-lived Reader, and control goes down with the nesting of the file,
 * from report to band or group to element. The methods share one XML stream, so each must leave it
 * at the end of its own element before the caller asks for the next. They also share a font list
 * that grows as elements are read and is handed to the Template last. Any fault throws
 * ReportError, so a caller never receives a half-read template.
 */
#include "ReportTemplate.h"

#include "Barcode.h"
#include "ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

namespace qe::report {

namespace {

using Kind = Element::Kind;

// The element names a band accepts, matched with their exact case. A name not listed here stops
// the reading in readBand.
const QHash<QString, Kind> elementKinds{
    {QStringLiteral("text"), Kind::Text},
    {QStringLiteral("field"), Kind::Field},
    {QStringLiteral("textField"), Kind::TextField},
    {QStringLiteral("sum"), Kind::Sum},
    {QStringLiteral("pageNumber"), Kind::PageNumber},
    {QStringLiteral("line"), Kind::Line},
    {QStringLiteral("box"), Kind::Box},
    {QStringLiteral("image"), Kind::Image},
    {QStringLiteral("barcode"), Kind::Barcode},
};

const QHash<QString, QPageSize::PageSizeId> pageSizes{
    {QStringLiteral("A3"), QPageSize::A3},         {QStringLiteral("A4"), QPageSize::A4},
    {QStringLiteral("A5"), QPageSize::A5},         {QStringLiteral("B5"), QPageSize::B5},
    {QStringLiteral("Letter"), QPageSize::Letter}, {QStringLiteral("Legal"), QPageSize::Legal},
};

// Reads one template file element by element; every fault names the file and its line.
class Reader {
public:
    explicit Reader(const QString &path) : m_path(path) {}

    Template read();

private:
    // The attributes of the element being read. Each is taken by name; one that nothing took
    // is a misspelling and an error, so a template never silently loses a setting.
    class Attributes {
    public:
        // Copies the attributes while the stream stands on the start tag, since they are gone from
        // the stream once it moves on. Build it before reading any child.
        explicit Attributes(Reader &reader) : m_reader(reader), m_all(reader.m_xml.attributes()) {}

        bool has(const char *name) const { return m_all.hasAttribute(QLatin1String(name)); }
        QString text(const char *name, const QString &otherwise = {});
        QString required(const char *name);
        double number(const char *name, double otherwise);
        bool flag(const char *name);
        // Throws for an attribute that no step took.
        void finish() const;

    private:
        Reader &m_reader;
        QXmlStreamAttributes m_all;
        // Names asked for and found. finish() compares the file's attributes with this set, so
        // each setting must be fetched before finish() runs.
        QSet<QString> m_taken;
    };

    // Marked noreturn because callers such as flag() end with it and have no value to return after
    // it.
    [[noreturn]] void fail(const QString &what) const;
    void readReport(Template &report);
    QPageLayout readPage(Attributes &attributes);
    // sums tells whether a sum element may stand in this band, which holds for a group footer and
    // the summary.
    void readBand(Band &band, bool sums);
    void readGroup(Group &group);
    Element readElement(Kind kind, bool sums);
    int fontOf(Attributes &attributes);

    QString m_path;
    QXmlStreamReader m_xml;
    // The report's base font is at index 0; fontOf() appends the variants. Elements keep indexes
    // into this list, so entries must not be removed or reordered.
    QList<QFont> m_fonts;
};

QString Reader::Attributes::text(const char *name, const QString &otherwise)
{
    const QString key = QLatin1String(name);
    if (!m_all.hasAttribute(key))
        return otherwise;
    // Marks the name as known only when it is present. An attribute with an empty value counts as
    // present, and its empty text is returned in place of the default.
    m_taken.insert(key);
    return m_all.value(key).toString();
}

QString Reader::Attributes::required(const char *name)
{
    if (!has(name))
        m_reader.fail(QStringLiteral("缺少属性 %1").arg(QLatin1String(name)));
    return text(name);
}

double Reader::Attributes::number(const char *name, double otherwise)
{
    // The default is returned unchecked; the test for a number not below zero applies to what the
    // file says.
    if (!has(name))
        return otherwise;
    bool ok = false;
    const double value = text(name).trimmed().toDouble(&ok);
    if (!ok || value < 0)
        m_reader.fail(QStringLiteral("属性 %1 应为不小于零的数").arg(QLatin1String(name)));
    return value;
}

bool Reader::Attributes::flag(const char *name)
{
    // An absent flag takes the default "false" and so passes through the same comparisons as a
    // written one.
    const QString value = text(name, QStringLiteral("false"));
    if (value == u"true" || value == u"1")
        return true;
    if (value == u"false" || value == u"0")
        return false;
    m_reader.fail(QStringLiteral("属性 %1 应为 true 或 false").arg(QLatin1String(name)));
}

void Reader::Attributes::finish() const
{
    // Has to run while the stream is still on the element's start tag, because the message takes
    // the element's name and line from the stream.
    for (const QXmlStreamAttribute &a : m_all)
        if (!m_taken.contains(a.name().toString()))
            m_reader.fail(QStringLiteral("元素 %1 没有属性 %2")
                              .arg(m_reader.m_xml.name().toString(), a.name().toString()));
}

void Reader::fail(const QString &what) const
{
    throw ReportError(QStringLiteral("报表模板 %1 第 %2 行：%3")
                          .arg(QDir::toNativeSeparators(m_path))
                          .arg(m_xml.lineNumber())
                          .arg(what));
}

Template Reader::read()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("报表模板 %1 不能打开：%2")
                              .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    // The stream reads from this local file as it goes, so all parsing has to end before read()
    // returns.
    m_xml.setDevice(&file);
    Template report;
    report.path = m_path;
    // An empty or broken file gives the parser's own message; well-formed XML with another root
    // element gives the plain one.
    if (!m_xml.readNextStartElement() || m_xml.name() != u"report")
        fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("不是报表模板"));
    readReport(report);
    // A syntax error makes readNextStartElement() return false, just as the end of an element
    // does, so the loops below simply stop. This check tells the two apart; without it a file cut
    // off in the middle would pass as a shorter template.
    if (m_xml.hasError())
        fail(m_xml.errorString());
    // Copied only now, because fontOf() adds fonts while the bands are read.
    report.fonts = m_fonts;
    return report;
}

QPageLayout Reader::readPage(Attributes &attributes)
{
    const QString size = attributes.text("page", QStringLiteral("A4"));
    QPageSize pageSize;
    if (pageSizes.contains(size)) {
        pageSize = QPageSize(pageSizes.value(size));
    } else {
        // Not a named size, so it must be width x height: "210x297" splits into 210 and 297.
        // value() gives an empty string for a missing part, which fails to parse, so "100" or
        // "100x" ends in the error below and not in an index out of range. A zero or negative side
        // is refused through isEmpty().
        const QStringList mm = size.split(u'x');
        bool wide = false, high = false;
        const QSizeF custom(mm.value(0).toDouble(&wide), mm.value(1).toDouble(&high));
        if (mm.size() != 2 || !wide || !high || custom.isEmpty())
            fail(QStringLiteral("纸张 %1 应为 A3、A4、A5、B5、Letter、Legal 或 宽x高（毫米）")
                     .arg(size));
        pageSize = QPageSize(custom, QPageSize::Millimeter);
    }
    const QString orientation = attributes.text("orientation", QStringLiteral("portrait"));
    if (orientation != u"portrait" && orientation != u"landscape")
        fail(QStringLiteral("方向 %1 应为 portrait 或 landscape").arg(orientation));
    // Empty parts are skipped, so several spaces between two numbers do no harm.
    const QStringList margins =
        attributes.text("margins", QStringLiteral("10 10 10 10")).split(u' ', Qt::SkipEmptyParts);
    QList<double> mm;
    for (const QString &m : margins)
        mm << m.toDouble();
    if (mm.size() != 4 || std::any_of(mm.begin(), mm.end(), [](double m) { return m < 0; }))
        fail(QStringLiteral("页边距应为四个毫米数：左 上 右 下"));
    // The margins go in as left, top, right, bottom: "15 12 15 12" gives 15 mm at the sides and 12
    // mm above and below.
    return QPageLayout(pageSize,
                       orientation == u"landscape" ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(mm[0], mm[1], mm[2], mm[3]), QPageLayout::Millimeter);
}

void Reader::readReport(Template &report)
{
    Attributes attributes(*this);
    report.page = readPage(attributes);
    QFont base;
    // Glyphs are drawn as the font maps the characters, without the substitutions of text
    // shaping (the CJK fonts swap digits after a letter for glyphs of their own): a PDF reader
    // then finds each character behind its glyph, so the text can be searched and copied.
    // Chinese and Latin text need no shaping to read right.
    base.setStyleStrategy(QFont::PreferNoShaping);
    const QString family = attributes.text("font");
    if (!family.isEmpty())
        base.setFamily(family);
    base.setPointSizeF(attributes.number("size", 9));
    attributes.finish();
    // Must come before any band is read, as fontOf() starts from the first font in the list.
    m_fonts << base;

    // Maps each tag to the band it fills inside the caller's report. A tag not found yields a null
    // pointer, which leads to the unknown-element error.
    const QHash<QString, Band *> bands{
        {QStringLiteral("pageHeader"), &report.pageHeader},
        {QStringLiteral("columnHeader"), &report.columnHeader},
        {QStringLiteral("detail"), &report.detail},
        {QStringLiteral("summary"), &report.summary},
        {QStringLiteral("pageFooter"), &report.pageFooter},
    };
    while (m_xml.readNextStartElement()) {
        const QString name = m_xml.name().toString();
        if (name == u"query") {
            report.query = m_xml.readElementText().trimmed();
        } else if (name == u"group") {
            // Groups are kept in file order, so the first group element is the outermost. The
            // entry is appended first and then filled in place.
            report.groups.append(Group());
            readGroup(report.groups.last());
        } else if (Band *band = bands.value(name)) {
            // present is set by readBand(), so a second band of the same name is caught here
            // before its elements could mix with those of the first.
            if (band->present)
                fail(QStringLiteral("%1 只能有一个").arg(name));
            readBand(*band, name == u"summary");
        } else {
            fail(QStringLiteral("未知的元素 %1").arg(name));
        }
    }
}

void Reader::readGroup(Group &group)
{
    Attributes attributes(*this);
    group.column = attributes.required("column");
    group.newPage = attributes.flag("newPage");
    attributes.finish();
    while (m_xml.readNextStartElement()) {
        const QString name = m_xml.name().toString();
        Band *band = name == u"groupHeader"   ? &group.header
                     : name == u"groupFooter" ? &group.footer
                                              : nullptr;
        if (!band)
            fail(QStringLiteral("分组里只能有 groupHeader 和 groupFooter，不能有 %1").arg(name));
        if (band->present)
            fail(QStringLiteral("%1 只能有一个").arg(name));
        // Sums are allowed in the footer and refused in the header.
        readBand(*band, band == &group.footer);
    }
}

void Reader::readBand(Band &band, bool sums)
{
    Attributes attributes(*this);
    band.present = true;
    band.height = attributes.number("height", 0);
    attributes.finish();
    while (m_xml.readNextStartElement()) {
        const QString name = m_xml.name().toString();
        if (!elementKinds.contains(name))
            fail(QStringLiteral("未知的元素 %1").arg(name));
        band.elements << readElement(elementKinds.value(name), sums);
    }
}

// Gives the index of the font for an element's size and bold settings, adding it if no equal font
// is listed. With a 9 point base, the first bold element adds index 1, the next bold 9 point one
// gets 1 again, and an element with neither setting gets 0.
int Reader::fontOf(Attributes &attributes)
{
    QFont font = m_fonts.first();
    font.setPointSizeF(attributes.number("size", font.pointSizeF()));
    font.setBold(attributes.flag("bold"));
    const qsizetype known = m_fonts.indexOf(font);
    if (known >= 0)
        return int(known);
    m_fonts << font;
    return int(m_fonts.size() - 1);
}

Element Reader::readElement(Kind kind, bool sums)
{
    Attributes attributes(*this);
    Element e;
    e.kind = kind;
    if (kind == Kind::Line) {
        // The two end points are stored as corners, so a line drawn up or to the left has a
        // negative height or width: x1=10, x2=4 gives a width of -6. Normalizing this rectangle
        // would change the line's slope.
        e.rect.setCoords(attributes.number("x1", 0), attributes.number("y1", 0),
                         attributes.number("x2", 0), attributes.number("y2", 0));
    } else {
        e.rect = QRectF(attributes.number("x", 0), attributes.number("y", 0),
                        attributes.number("w", 0), attributes.number("h", 0));
    }
    switch (kind) {
    case Kind::Line:
    case Kind::Box:
        // Passing the current pen keeps the default from Element when no width is given.
        e.pen = attributes.number("width", e.pen);
        break;
    case Kind::Image:
        // A relative picture path is resolved against the template's own folder, not the working
        // directory; an absolute one stays as it is.
        e.name = QFileInfo(m_path).dir().filePath(attributes.required("file").replace(u'\\', u'/'));
        break;
    case Kind::Sum:
        if (!sums)
            fail(QStringLiteral("合计 sum 只能放在 groupFooter 或 summary 里"));
        // A sum needs the same column and format as a field.
        [[fallthrough]];
    case Kind::Field:
        e.name = attributes.required("column");
        e.format = ValueFormat(attributes.text("format"));
        break;
    case Kind::TextField:
        e.name = attributes.required("name");
        break;
    case Kind::Barcode: {
        e.name = attributes.required("column");
        const QString symbology = attributes.text("symbology", QStringLiteral("code128"));
        // Zero stands for a name that is not known.
        e.symbology = symbologyNamed(symbology);
        if (e.symbology == 0)
            fail(QStringLiteral("条码 %1 应为 code128、code39、qr 或 datamatrix").arg(symbology));
        break;
    }
    case Kind::PageNumber:
        e.text = attributes.text("text", QStringLiteral("%1/%2"));
        break;
    case Kind::Text:
        break;
    }
    // Only the kinds that draw text take align, size and bold. On the others nothing fetches them,
    // so finish() reports them as errors.
    if (kind != Kind::Line && kind != Kind::Box && kind != Kind::Image && kind != Kind::Barcode) {
        const QString align = attributes.text("align", QStringLiteral("left"));
        if (align == u"center")
            e.align = Qt::AlignHCenter;
        else if (align == u"right")
            e.align = Qt::AlignRight;
        else if (align != u"left")
            fail(QStringLiteral("对齐 %1 应为 left、center 或 right").arg(align));
        e.font = fontOf(attributes);
    }
    attributes.finish();
    // Both branches move the stream to the element's end tag, which the loop in readBand() relies
    // on. A text element may not contain child elements: readElementText() raises a stream error,
    // which read() then reports.
    if (kind == Kind::Text)
        e.text = m_xml.readElementText();
    else
        m_xml.skipCurrentElement();
    return e;
}

} // namespace

Template readTemplate(const QString &path)
{
    // Backslashes become slashes first, so the folder of the template is found the same way on
    // each platform; fail() turns them back to the native form for display.
    return Reader(QString(path).replace(u'\\', u'/')).read();
}

} // namespace qe::report
