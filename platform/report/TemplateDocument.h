#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace qe::report {

// A template as the designer edits it: the file's elements as they stand, each with its
// attributes in their order, its text and its children, so a template opened and saved
// again keeps every setting, also those the designer offers no control for.
struct TemplateNode {
    QString tag;
    QList<QPair<QString, QString>> attributes;
    QString text;
    QList<TemplateNode> children;

    QString attribute(const QString &name) const;
    void setAttribute(const QString &name, const QString &value);
    // The child of that tag; nullptr when there is none.
    TemplateNode *child(const QString &tag);
};

// The bands a template may hold, in the order a page shows them (groups between the column
// header and the detail), with the captions the designer gives them.
struct BandKind {
    const char *tag;
    const char *caption;
};
const QList<BandKind> &bandKinds();

class TemplateDocument {
public:
    // A new, empty template: A4 upright with a page header, a detail and a page footer.
    static TemplateDocument blank();
    // Reads a template file as it stands; throws ReportError when it is no XML.
    static TemplateDocument read(const QString &path);
    // The template as the file's text.
    QString text() const;
    // Writes the template to the file; throws ReportError when it cannot be written.
    void write(const QString &path) const;

    TemplateNode &root() { return m_root; }
    const TemplateNode &root() const { return m_root; }

private:
    TemplateNode m_root;
};

} // namespace qe::report
