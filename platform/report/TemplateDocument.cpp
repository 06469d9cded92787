/*
 * Holds a template as a plain tree of XML nodes and moves it between file and memory without
 * judging its content. read() builds the tree with a stack of open elements, and text() walks it
 * recursively to produce XML again, which write() saves. Apart from the root having to be a report
 * element, names and values are not checked here. Failures to open, parse or save are thrown as
 * ReportError.
 */
#include "TemplateDocument.h"

#include "ReportError.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qe::report {

// An absent attribute and an empty one both come back as an empty string.
QString TemplateNode::attribute(const QString &name) const
{
    for (const auto &[key, value] : attributes)
        if (key == name)
            return value;
    return {};
}

void TemplateNode::setAttribute(const QString &name, const QString &value)
{
    for (auto &[key, stored] : attributes)
        if (key == name) {
            // Overwrites in place, so a changed attribute keeps its position in the saved file; a
            // new one goes to the end.
            stored = value;
            return;
        }
    attributes.append({name, value});
}

// Finds the first direct child with the tag and does not search deeper. The pointer leads into the
// children list, so adding or removing children can make it invalid.
TemplateNode *TemplateNode::child(const QString &tag)
{
    for (TemplateNode &c : children)
        if (c.tag == tag)
            return &c;
    return nullptr;
}

const QList<BandKind> &bandKinds()
{
    static const QList<BandKind> kinds = {{"pageHeader", "页眉"}, {"columnHeader", "列标题"},
                                          {"group", "分组"},      {"detail", "明细"},
                                          {"summary", "汇总"},    {"pageFooter", "页脚"}};
    return kinds;
}

TemplateDocument TemplateDocument::blank()
{
    TemplateDocument document;
    TemplateNode &root = document.m_root;
    root.tag = QStringLiteral("report");
    root.attributes = {{QStringLiteral("page"), QStringLiteral("A4")},
                       {QStringLiteral("orientation"), QStringLiteral("portrait")},
                       {QStringLiteral("margins"), QStringLiteral("15 12 15 12")},
                       {QStringLiteral("font"), QStringLiteral("Noto Sans CJK SC")},
                       {QStringLiteral("size"), QStringLiteral("9")}};
    // Each band starts 10 mm high and without elements.
    for (const char *band : {"pageHeader", "detail", "pageFooter"})
        root.children.append({QString::fromLatin1(band),
                              {{QStringLiteral("height"), QStringLiteral("10")}},
                              {},
                              {}});
    return document;
}

TemplateDocument TemplateDocument::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("报表模板 %1 无法打开：%2").arg(path, file.errorString()));
    QXmlStreamReader xml(&file);
    TemplateDocument document;
    // The path from the root to the element being read. The pointers stay good because a node's
    // children list grows only while that node is the last on the stack, when none of its children
    // is open any more.
    QList<TemplateNode *> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            TemplateNode node{xml.name().toString(), {}, {}, {}};
            for (const QXmlStreamAttribute &a : xml.attributes())
                node.attributes.append({a.name().toString(), a.value().toString()});
            if (open.isEmpty()) {
                document.m_root = node;
                open.append(&document.m_root);
            } else {
                open.last()->children.append(node);
                // Points at the stored copy, not at the local node, so later text and children
                // land in the tree.
                open.append(&open.last()->children.last());
            }
        } else if (xml.isEndElement()) {
            // The parser reports an unmatched end tag as an error, so the stack is never empty
            // here.
            open.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace() && !open.isEmpty()) {
            // Whitespace between elements is dropped, as the writer makes its own indentation.
            // Text may arrive in several pieces, hence the appending.
            open.last()->text += xml.text();
        }
    }
    if (xml.hasError() || document.m_root.tag != QLatin1String("report"))
        throw ReportError(
            QStringLiteral("报表模板 %1 第 %2 行：%3")
                .arg(path)
                .arg(xml.lineNumber())
                .arg(xml.hasError() ? xml.errorString() : QStringLiteral("不是报表模板")));
    return document;
}

namespace {

void writeNode(QXmlStreamWriter &xml, const TemplateNode &node)
{
    xml.writeStartElement(node.tag);
    for (const auto &[name, value] : node.attributes)
        xml.writeAttribute(name, value);
    if (!node.text.isEmpty())
        xml.writeCharacters(node.text);
    for (const TemplateNode &child : node.children)
        writeNode(xml, child);
    xml.writeEndElement();
}

} // namespace

QString TemplateDocument::text() const
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    writeNode(xml, m_root);
    xml.writeEndDocument();
    return out;
}

void TemplateDocument::write(const QString &path) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target at commit(). The steps run in
    // order and stop at the first failure, which leaves an existing template as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text().toUtf8()) < 0 || !file.commit())
        throw ReportError(QStringLiteral("报表模板 %1 无法写入：%2").arg(path, file.errorString()));
}

} // namespace qe::report
