#pragma once

#include "TemplateDocument.h"

#include <QWidget>

class QGraphicsScene;
class QGraphicsView;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qe::report {

class Report;

// The designer of the program's report templates: the template's bands stacked as the page
// shows them with their texts, fields, lines, boxes and pictures, which the mouse moves; an
// outline of bands and elements; the settings of the chosen one, each editable; and buttons
// that add elements and bands or take them away. It edits one template at a time and knows no
// file name: it starts anew, takes a template file, writes its design to a file and hands
// its design to a report object for a preview.
class ReportDesigner : public QWidget {
    Q_OBJECT
public:
    explicit ReportDesigner(QWidget *parent = nullptr);

    // Starts a new, empty template.
    void newTemplate();
    // Takes the design of a template file; throws ReportError when the file is no template
    // (the design shown stays as it was).
    void openTemplate(const QString &path);
    // Writes the design to a file; throws ReportError when the design is no valid template or
    // the file cannot be written.
    void saveTemplate(const QString &path) const;
    // Loads the design as it stands into a report object, for a preview.
    void handTo(Report &report) const;

    const TemplateDocument &document() const { return m_document; }
    // The node at a path of child positions from the report element; nullptr for none.
    TemplateNode *nodeAt(const QList<int> &path);
    // Chooses the node at the path for its settings; an empty path chooses the report itself.
    void select(const QList<int> &path);
    const QList<int> &selected() const { return m_selected; }
    // Adds an element of the tag ("text", "field", "textField", "sum", "pageNumber", "line",
    // "box", "image") to the chosen band (or the band of the chosen element), and chooses it.
    void addElement(const QString &tag);
    // Adds a band of the tag; a group gets its header and footer. A band the template has
    // already is only chosen, but groups may be several.
    void addBand(const QString &tag);
    // Takes the chosen band or element away.
    void removeSelected();
    // Moves an element by millimetres to the right and down.
    void moveElement(const QList<int> &path, double right, double down);
    // Sets a setting of the chosen node ("文字" is its text) and draws the page again.
    void setSetting(const QString &name, const QString &value);

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    void drawPage();
    void showSettings();
    // The path of the band the chosen node is or stands in; empty when none.
    QList<int> chosenBand() const;

    TemplateDocument m_document;
    QList<int> m_selected;
    QTreeWidget *m_outline;
    QGraphicsScene *m_scene;
    QGraphicsView *m_view;
    QTableWidget *m_settings;
    bool m_showing = false;
};

} // namespace qe::report
