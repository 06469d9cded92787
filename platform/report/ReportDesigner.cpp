/*
 * Edits a report template as a tree of nodes, shown three ways: an outline, a drawn page and a
 * table of settings. The tree in m_document is the only state that counts, and the three views are
 * filled from it. A node is addressed by its path, the child indexes from the root down, and
 * m_selected holds the path of the chosen one. An edit changes the tree, adjusts m_selected where
 * indexes move, rebuilds the views and emits changed. Paths held by views are good only until the
 * next rebuild, because adding or removing a node shifts the indexes.
 */
#include "ReportDesigner.h"

#include "Report.h"
#include "ReportError.h"
#include "ReportTemplate.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qe::report {

namespace {

// Template lengths are millimetres and scene lengths are pixels; at this scale the 190 mm page is
// 760 pixels wide.
constexpr double pixelsPerMm = 4;
constexpr double pageWidthMm = 190;
// The settings row of this name stands for the node's own text, not for an attribute; showSettings
// adds the row and setSetting recognises it.
const QString textSetting = QStringLiteral("文字");

// The elements the designer adds, with the caption of their button and their first settings.
struct ElementKind {
    const char *tag;
    const char *caption;
    QList<QPair<QString, QString>> settings;
    const char *text;
};

// The order here is the order of the buttons, four to a row; a ninth kind would run into the row
// the constructor gives to the band and remove buttons.
const QList<ElementKind> &elementKinds()
{
    const auto box = [](const char *w, const char *h) {
        return QList<QPair<QString, QString>>{{QStringLiteral("x"), QStringLiteral("0")},
                                              {QStringLiteral("y"), QStringLiteral("0")},
                                              {QStringLiteral("w"), QString::fromLatin1(w)},
                                              {QStringLiteral("h"), QString::fromLatin1(h)}};
    };
    static const QList<ElementKind> kinds = {
        {"text", "文字", box("40", "6"), "文字"},
        {"field", "字段", box("40", "6") << QPair{QStringLiteral("column"), QStringLiteral("F_")},
         ""},
        {"textField", "文本域",
         box("60", "6") << QPair{QStringLiteral("name"), QStringLiteral("sDate")}, ""},
        {"sum", "合计", box("30", "6") << QPair{QStringLiteral("column"), QStringLiteral("F_")},
         ""},
        {"pageNumber", "页码",
         box("60", "6") << QPair{QStringLiteral("text"), QStringLiteral("第 %1 页 共 %2 页")}, ""},
        {"line",
         "线",
         {{QStringLiteral("x1"), QStringLiteral("0")},
          {QStringLiteral("y1"), QStringLiteral("0")},
          {QStringLiteral("x2"), QStringLiteral("180")},
          {QStringLiteral("y2"), QStringLiteral("0")}},
         ""},
        {"box", "框", box("60", "8"), ""},
        {"image", "图片",
         box("30", "15") << QPair{QStringLiteral("file"), QStringLiteral("logo.png")}, ""},
    };
    return kinds;
}

// A group is not a band, since it holds no elements itself; its header and footer are the bands,
// one level deeper in the tree.
bool isBand(const QString &tag)
{
    return tag == QLatin1String("groupHeader") || tag == QLatin1String("groupFooter") ||
           std::any_of(bandKinds().cbegin(), bandKinds().cend(), [&](const BandKind &k) {
               return tag == QLatin1String(k.tag) && tag != QLatin1String("group");
           });
}

QString captionOf(const TemplateNode &node)
{
    for (const BandKind &k : bandKinds())
        if (node.tag == QLatin1String(k.tag))
            return node.tag == QLatin1String("group")
                       ? QString::fromUtf8(k.caption) + QStringLiteral("：") +
                             node.attribute(QStringLiteral("column"))
                       : QString::fromUtf8(k.caption);
    if (node.tag == QLatin1String("groupHeader"))
        return QStringLiteral("组头");
    if (node.tag == QLatin1String("groupFooter"))
        return QStringLiteral("组尾");
    for (const ElementKind &k : elementKinds())
        if (node.tag == QLatin1String(k.tag)) {
            // The node's text comes first, then its column, then its name. A new field is
            // captioned 字段：F_, while a new page number shows only 页码, its wording being an
            // attribute and not the node's text.
            const QString shown = !node.text.isEmpty() ? node.text
                                  : !node.attribute(QStringLiteral("column")).isEmpty()
                                      ? node.attribute(QStringLiteral("column"))
                                      : node.attribute(QStringLiteral("name"));
            return QString::fromUtf8(k.caption) +
                   (shown.isEmpty() ? QString() : QStringLiteral("：") + shown);
        }
    return node.tag;
}

// A setting that does not read as a number counts as 0, so a half-typed value still draws.
double number(const TemplateNode &node, const char *name)
{
    return node.attribute(QString::fromLatin1(name)).toDouble();
}

// Rounds to the nearest half millimetre, so 12.3 is written as 12.5 and 12.2 as 12.
QString mm(double value)
{
    return QString::number(std::round(value * 2) / 2, 'g', 6);
}

// An element on the page: moved with the mouse, its place written back into its settings.
class ElementItem : public QGraphicsRectItem {
public:
    ElementItem(ReportDesigner &designer, QList<int> path, const QRectF &rect)
        : QGraphicsRectItem(rect), m_designer(designer), m_path(std::move(path))
    {
        // Only elements carry the selectable flag; select relies on it to tell them from the band
        // rectangles and captions.
        setFlags(ItemIsMovable | ItemIsSelectable);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        QGraphicsRectItem::mousePressEvent(event);
        // The rectangle is given in scene coordinates, so pos() is just the displacement. It may
        // be nonzero already after an earlier tiny drag, hence the difference from the start of
        // this one.
        m_start = pos();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        QGraphicsRectItem::mouseReleaseEvent(event);
        const QPointF moved = (pos() - m_start) / pixelsPerMm;
        m_designer.select(m_path);
        // A quarter millimetre is one pixel at this scale; a smaller jitter during a click selects
        // the element without changing the design.
        if (moved.manhattanLength() >= 0.25)
            m_designer.moveElement(m_path, moved.x(), moved.y());
    }

private:
    ReportDesigner &m_designer;
    QList<int> m_path;
    QPointF m_start;
};

} // namespace

// Widgets made without a parent get one when they are put into a splitter or layout. The template
// is created last, because its rebuild fills all the views.
ReportDesigner::ReportDesigner(QWidget *parent)
    : QWidget(parent), m_outline(new QTreeWidget), m_scene(new QGraphicsScene(this)),
      m_view(new QGraphicsView(m_scene)), m_settings(new QTableWidget(0, 2))
{
    m_outline->setObjectName(QStringLiteral("outline"));
    m_outline->setHeaderLabel(QStringLiteral("模板结构"));
    m_settings->setObjectName(QStringLiteral("settings"));
    m_settings->setHorizontalHeaderLabels({QStringLiteral("设置"), QStringLiteral("值")});
    m_settings->horizontalHeader()->setStretchLastSection(true);
    m_settings->verticalHeader()->hide();
    m_view->setObjectName(QStringLiteral("page"));
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setBackgroundBrush(QColor(230, 230, 230));

    auto *palette = new QWidget;
    auto *buttons = new QGridLayout(palette);
    int at = 0;
    for (const ElementKind &k : elementKinds()) {
        auto *b = new QPushButton(QStringLiteral("加") + QString::fromUtf8(k.caption));
        b->setObjectName(QStringLiteral("add_") + QString::fromLatin1(k.tag));
        buttons->addWidget(b, at / 4, at % 4);
        ++at;
        // The tag is captured as a copy, so the connection does not depend on the loop variable.
        connect(b, &QPushButton::clicked, this,
                [this, tag = QString::fromLatin1(k.tag)] { addElement(tag); });
    }
    auto *bandButton = new QPushButton(QStringLiteral("加带区"));
    bandButton->setObjectName(QStringLiteral("addBand"));
    auto *bandMenu = new QMenu(bandButton);
    for (const BandKind &k : bandKinds())
        bandMenu->addAction(QString::fromUtf8(k.caption), this,
                            [this, tag = QString::fromLatin1(k.tag)] { addBand(tag); });
    bandButton->setMenu(bandMenu);
    auto *remove = new QPushButton(QStringLiteral("删除"));
    remove->setObjectName(QStringLiteral("remove"));
    connect(remove, &QPushButton::clicked, this, [this] { removeSelected(); });
    // The eight element buttons fill rows 0 and 1, which leaves row 2 for these two.
    buttons->addWidget(bandButton, 2, 0, 1, 2);
    buttons->addWidget(remove, 2, 2, 1, 2);

    auto *side = new QSplitter(Qt::Vertical);
    side->addWidget(m_outline);
    side->addWidget(palette);
    side->addWidget(m_settings);
    auto *split = new QSplitter;
    split->addWidget(side);
    split->addWidget(m_view);
    split->setStretchFactor(1, 1);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // The signal comes from the user's click only, so rebuild can set the current item without
    // coming back here.
    connect(m_outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        QList<int> path;
        for (const QVariant &step : item->data(0, Qt::UserRole).toList())
            path << step.toInt();
        select(path);
    });
    connect(m_settings, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // showSettings fills the table cell by cell and each cell emits this signal; without the
        // flag, showing a node would count as editing it. Column 0 holds the setting's name.
        if (m_showing || column != 1)
            return;
        setSetting(m_settings->item(row, 0)->text(), m_settings->item(row, 1)->text());
    });
    newTemplate();
}

void ReportDesigner::newTemplate()
{
    m_document = TemplateDocument::blank();
    m_selected.clear();
    rebuild();
}

void ReportDesigner::openTemplate(const QString &path)
{
    readTemplate(path); // a file the engine would refuse is refused here, with its reason
    // When the check above throws, the design being edited and its selection stay as they were.
    m_document = TemplateDocument::read(path);
    m_selected.clear();
    rebuild();
}

void ReportDesigner::saveTemplate(const QString &path) const
{
    // The design is written only when the engine can read it back.
    QTemporaryDir dir;
    const QString check = dir.filePath(QStringLiteral("check.dnr"));
    m_document.write(check);
    readTemplate(check);
    // Reached only when the copy was read back without an exception, so a refused design leaves
    // the file at this path untouched.
    m_document.write(path);
}

void ReportDesigner::handTo(Report &report) const
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("design.dnr"));
    m_document.write(file);
    // The report must take in the template here, as the temporary directory and its file are gone
    // when this method returns.
    report.load(file);
}

// An empty path gives the root, and a path that leads past the children gives null. The pointer
// holds only until the list that contains the node changes, so methods look it up anew for each
// edit.
TemplateNode *ReportDesigner::nodeAt(const QList<int> &path)
{
    TemplateNode *node = &m_document.root();
    for (int step : path) {
        if (step < 0 || step >= node->children.size())
            return nullptr;
        node = &node->children[step];
    }
    return node;
}

void ReportDesigner::select(const QList<int> &path)
{
    // A path that no longer leads to a node falls back to the root, whose settings are then shown.
    m_selected = nodeAt(path) ? path : QList<int>{};
    showSettings();
    const QVariantList chosen(m_selected.cbegin(), m_selected.cend());
    // Each element item keeps its path in data slot 0, put there by drawPage, which is how the
    // item of the chosen node is found.
    for (QGraphicsItem *item : m_scene->items())
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            item->setSelected(item->data(0).toList() == chosen);
}

// Walks up from the selection to the nearest band: with {1, 0, 3} chosen, an element in a group's
// header, the answer is {1, 0}. A chosen group or the root yields an empty path. The cast is there
// because nodeAt is not const; the node is only read.
QList<int> ReportDesigner::chosenBand() const
{
    QList<int> path = m_selected;
    auto *self = const_cast<ReportDesigner *>(this);
    while (!path.isEmpty()) {
        if (const TemplateNode *node = self->nodeAt(path); node && isBand(node->tag))
            return path;
        path.removeLast();
    }
    return {};
}

void ReportDesigner::addElement(const QString &tag)
{
    QList<int> band = chosenBand();
    if (band.isEmpty()) {
        // Without a chosen band the element goes into the detail, or the first band there is.
        for (int i = 0; i < m_document.root().children.size(); ++i)
            if (isBand(m_document.root().children[i].tag) &&
                (band.isEmpty() || m_document.root().children[i].tag == QLatin1String("detail")))
                band = {i};
    }
    TemplateNode *target = nodeAt(band);
    if (band.isEmpty() || !target)
        return;
    for (const ElementKind &k : elementKinds())
        if (tag == QLatin1String(k.tag)) {
            target->children.append({tag, k.settings, QString::fromUtf8(k.text), {}});
            // The new element is the last child, so in band {2} with three elements it becomes {2,
            // 3} and is selected for its settings to be filled in.
            m_selected = band << int(target->children.size() - 1);
        }
    rebuild();
    Q_EMIT changed();
}

void ReportDesigner::addBand(const QString &tag)
{
    TemplateNode &root = m_document.root();
    // Bands stand in the order of the page: before the first band that comes later.
    int order = 0;
    // A band's rank is its index in bandKinds, so that list decides where new bands go.
    while (order < bandKinds().size() && tag != QLatin1String(bandKinds()[order].tag))
        ++order;
    const auto orderOf = [](const QString &t) {
        for (int k = 0; k < bandKinds().size(); ++k)
            if (t == QLatin1String(bandKinds()[k].tag))
                return k;
        // Tags outside the list rank below every band, so they never stop the search for the
        // insertion place.
        return -1;
    };
    int at = 0;
    for (; at < root.children.size(); ++at) {
        const int other = orderOf(root.children[at].tag);
        // Apart from groups a band is not added twice: asking for one that is met here selects it,
        // and the design does not change.
        if (tag != QLatin1String("group") && root.children[at].tag == tag) {
            select({at});
            return;
        }
        // The comparison is strict, so a new group lands after the groups already there. With
        // ranks 0, 1 and 4 in the tree, a band of rank 2 is inserted at index 2.
        if (other > order)
            break;
    }
    TemplateNode band{tag, {}, {}, {}};
    if (tag == QLatin1String("group")) {
        band.attributes = {{QStringLiteral("column"), QStringLiteral("F_")}};
        // A group starts with both its parts, because addBand offers no way to add a header or
        // footer alone.
        band.children = {{QStringLiteral("groupHeader"),
                          {{QStringLiteral("height"), QStringLiteral("7")}},
                          {},
                          {}},
                         {QStringLiteral("groupFooter"),
                          {{QStringLiteral("height"), QStringLiteral("7")}},
                          {},
                          {}}};
    } else {
        band.attributes = {{QStringLiteral("height"), QStringLiteral("10")}};
    }
    root.children.insert(at, band);
    m_selected = {at};
    rebuild();
    Q_EMIT changed();
}

void ReportDesigner::removeSelected()
{
    // An empty path is the root, which cannot be removed.
    if (m_selected.isEmpty())
        return;
    QList<int> parent = m_selected;
    const int last = parent.takeLast();
    TemplateNode *owner = nodeAt(parent);
    // A group's header and footer go with their group only.
    if (!owner || (owner->tag == QLatin1String("group") && isBand(owner->children.value(last).tag)))
        return;
    owner->children.removeAt(last);
    // The removed node's path may now lead to its next sibling, so the parent becomes the
    // selection.
    m_selected = parent;
    rebuild();
    Q_EMIT changed();
}

// Takes the distance in millimetres, relative to the stored place; the result is rounded to the
// half millimetre, and the redraw puts the item at the rounded place.
void ReportDesigner::moveElement(const QList<int> &path, double right, double down)
{
    TemplateNode *node = nodeAt(path);
    if (!node)
        return;
    const bool line = node->tag == QLatin1String("line");
    const auto shift = [node](const char *name, double by) {
        node->setAttribute(QString::fromLatin1(name), mm(number(*node, name) + by));
    };
    shift(line ? "x1" : "x", right);
    shift(line ? "y1" : "y", down);
    // A line is stored by its two ends, and both must shift by the same distance to keep its
    // length and slope.
    if (line) {
        shift("x2", right);
        shift("y2", down);
    }
    // The page is drawn anew once the mouse's event has ended: the moved item goes with it.
    QMetaObject::invokeMethod(
        this, [this] { rebuild(); }, Qt::QueuedConnection);
    // Emitted before the queued rebuild runs: a listener finds the tree already changed and the
    // page still drawn the old way.
    Q_EMIT changed();
}

void ReportDesigner::setSetting(const QString &name, const QString &value)
{
    TemplateNode *node = nodeAt(m_selected);
    if (!node)
        return;
    if (name == textSetting)
        node->text = value;
    else
        node->setAttribute(name, value);
    rebuild();
    Q_EMIT changed();
}

// Run after a change of the tree, with m_selected already adjusted. It deletes every outline and
// scene item, so no pointer to one may be kept across it.
void ReportDesigner::rebuild()
{
    m_outline->clear();
    // A std::function, since the lambda has to call itself for the children, each with its
    // parent's path extended by its own index.
    const std::function<void(QTreeWidgetItem *, const TemplateNode &, const QList<int> &)> add =
        [&](QTreeWidgetItem *parent, const TemplateNode &node, const QList<int> &path) {
            auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_outline);
            item->setText(0, path.isEmpty() ? QStringLiteral("报表") : captionOf(node));
            item->setData(0, Qt::UserRole, QVariantList(path.cbegin(), path.cend()));
            if (path == m_selected)
                m_outline->setCurrentItem(item);
            for (int i = 0; i < node.children.size(); ++i)
                add(item, node.children[i], QList<int>(path) << i);
        };
    add(nullptr, m_document.root(), {});
    m_outline->expandAll();
    drawPage();
    showSettings();
}

void ReportDesigner::drawPage()
{
    m_scene->clear();
    // The scene position of the band being drawn; drawBand holds it by reference and moves it
    // down. A 10 mm band takes 40 pixels and a gap of 6, so the next one starts 46 lower.
    double top = 0;
    const double width = pageWidthMm * pixelsPerMm;
    const std::function<void(const TemplateNode &, const QList<int> &)> drawBand =
        [&](const TemplateNode &band, const QList<int> &path) {
            // A band with no height, or nearly none, is still drawn 2 mm high to stay visible.
            const double height = std::max(number(band, "height"), 2.0) * pixelsPerMm;
            m_scene->addRect(0, top, width, height, QPen(Qt::gray), QBrush(Qt::white));
            auto *caption = m_scene->addSimpleText(captionOf(band));
            caption->setBrush(Qt::gray);
            caption->setPos(width + 6, top);
            for (int i = 0; i < band.children.size(); ++i) {
                const TemplateNode &e = band.children[i];
                const bool line = e.tag == QLatin1String("line");
                // Normalising lets a line run right to left or upwards without giving a negative
                // size; what is drawn is the rectangle spanned by its ends.
                QRectF rect =
                    line ? QRectF(QPointF(number(e, "x1"), number(e, "y1")),
                                  QPointF(number(e, "x2"), number(e, "y2")))
                               .normalized()
                         : QRectF(number(e, "x"), number(e, "y"), number(e, "w"), number(e, "h"));
                // Element places are relative to their band, hence the added top. The minimum of 2
                // pixels leaves a horizontal line, whose height is 0, something to grab.
                rect = QRectF(rect.x() * pixelsPerMm, top + rect.y() * pixelsPerMm,
                              std::max(rect.width() * pixelsPerMm, 2.0),
                              std::max(rect.height() * pixelsPerMm, 2.0));
                const QList<int> at = QList<int>(path) << i;
                auto *item = new ElementItem(*this, at, rect);
                item->setData(0, QVariantList(at.cbegin(), at.cend()));
                item->setPen(QPen(line ? Qt::black : QColor(70, 110, 200)));
                m_scene->addItem(item);
                if (!line && e.tag != QLatin1String("box")) {
                    // As a child of the element's item, the caption moves along when it is dragged
                    // and is deleted with it.
                    auto *text = new QGraphicsSimpleTextItem(captionOf(e), item);
                    text->setPos(rect.topLeft() + QPointF(2, 1));
                }
            }
            top += height + 6;
        };
    const TemplateNode &root = m_document.root();
    for (int i = 0; i < root.children.size(); ++i) {
        const TemplateNode &node = root.children[i];
        // Groups contribute their children as bands, with two-step paths; other nodes at this
        // level that are not bands are not drawn.
        if (node.tag == QLatin1String("group")) {
            for (int j = 0; j < node.children.size(); ++j)
                drawBand(node.children[j], {i, j});
        } else if (isBand(node.tag)) {
            drawBand(node, {i});
        }
    }
    // The extra width leaves room for the band captions to the right of the page.
    m_scene->setSceneRect(0, 0, width + 80, top);
}

void ReportDesigner::showSettings()
{
    m_showing = true;
    m_settings->setRowCount(0);
    if (const TemplateNode *node = nodeAt(m_selected)) {
        QList<QPair<QString, QString>> rows = node->attributes;
        // Bands, groups and the root get no text row, only their attributes.
        if (!isBand(node->tag) && node->tag != QLatin1String("group") && !m_selected.isEmpty())
            rows.prepend({textSetting, node->text});
        for (const auto &[name, value] : rows) {
            const int row = m_settings->rowCount();
            m_settings->insertRow(row);
            auto *key = new QTableWidgetItem(name);
            // Without the editable flag the name cannot be changed, and setSetting can rely on it
            // as the key.
            key->setFlags(Qt::ItemIsEnabled);
            m_settings->setItem(row, 0, key);
            m_settings->setItem(row, 1, new QTableWidgetItem(value));
        }
    }
    m_showing = false;
}

} // namespace qe::report
