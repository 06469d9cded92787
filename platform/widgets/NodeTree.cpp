/*
 * Adds, finds, removes and marks nodes on top of QTreeWidget, which owns the items. Beside the
 * tree it keeps a list of the items in adding order and a hash from lower-case key to item. Both
 * hold bare pointers, so `add` and the two removing functions must change them together with the
 * tree. Clicks and key moves end in `nodeClick`, and the focus events in `paintBackgrounds`.
 */
#include "NodeTree.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qe::widgets {

namespace {
constexpr int KeyRole = Qt::UserRole + 1;
}

NodeTree::NodeTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Labels are never edited in place; a window that renames a node does so itself.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { Q_EMIT nodeClick(item); });
}

QTreeWidgetItem *NodeTree::addNode(const QString &parentKey, const QString &key,
                                   const QString &text, int image, int selectedImage)
{
    QTreeWidgetItem *parent = nullptr;
    // The assignment inside the condition is meant: an empty parent key leaves `parent` null,
    // which `add` takes as the top level, while an unknown key ends the call.
    if (!parentKey.isEmpty() && !(parent = nodeByKey(parentKey)))
        return nullptr;
    if (m_uniqueKeys && !key.isEmpty() && nodeByKey(key))
        return nullptr;
    return add(parent, key, text, image, selectedImage);
}

QTreeWidgetItem *NodeTree::addNode(QTreeWidgetItem *parent, const QString &text)
{
    return add(parent, QString(), text, 0, 0);
}

QTreeWidgetItem *NodeTree::add(QTreeWidgetItem *parent, const QString &key, const QString &text,
                               int image, int selectedImage)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    if (!key.isEmpty()) {
        item->setData(0, KeyRole, key);
        // The first holder keeps the key: with "A" added and then "a", both items store their own
        // spelling but the hash still gives the first.
        if (!m_byKey.contains(key.toLower()))
            m_byKey.insert(key.toLower(), item);
    }
    if (image > 0 || selectedImage > 0)
        item->setIcon(0, icon(image, selectedImage));
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    m_added.append(item);
    return item;
}

QIcon NodeTree::icon(int image, int selectedImage) const
{
    auto picture = [this](int number) {
        return number > 0 && number <= m_images.size() ? m_images[number - 1] : QIcon();
    };
    QIcon result = picture(image);
    const QIcon selected = picture(selectedImage);
    // QIcon falls back to another mode's picture when one is absent. So with only a selected
    // picture, a transparent one stands in for the normal state, or the node would show the
    // selected picture all the time.
    if (!selected.isNull()) {
        const QSize size = iconSize().isValid() ? iconSize() : QSize(16, 16);
        if (result.isNull()) {
            QPixmap none(size);
            none.fill(Qt::transparent);
            result.addPixmap(none, QIcon::Normal);
        }
        result.addPixmap(selected.pixmap(size), QIcon::Selected);
    }
    return result;
}

void NodeTree::removeAll()
{
    m_added.clear();
    m_byKey.clear();
    clear();
}

void NodeTree::removeNode(QTreeWidgetItem *node)
{
    // Deleting a child takes it out of its parent, so the count falls to 0 and the loop ends.
    while (node->childCount() > 0)
        removeNode(node->child(node->childCount() - 1));
    // Taken out before the search below, so that the node cannot be found as its own successor.
    m_added.removeOne(node);
    const QString folded = key(node).toLower();
    // False for a node without a key, as `add` never puts an empty key into the hash, and for a
    // repeat that the hash does not name.
    if (m_byKey.value(folded) == node) {
        // The key now names the next node added with it, if any.
        m_byKey.remove(folded);
        for (QTreeWidgetItem *other : std::as_const(m_added)) {
            if (key(other).toLower() == folded) {
                m_byKey.insert(folded, other);
                break;
            }
        }
    }
    delete node;
}

QTreeWidgetItem *NodeTree::node(int position) const
{
    return position >= 1 && position <= m_added.size() ? m_added[position - 1] : nullptr;
}

QTreeWidgetItem *NodeTree::nodeByKey(const QString &key) const
{
    return m_byKey.value(key.toLower());
}

QString NodeTree::key(const QTreeWidgetItem *node) const
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

QTreeWidgetItem *NodeTree::findText(const QString &text) const
{
    for (QTreeWidgetItem *item : m_added) {
        if (item->text(0) == text)
            return item;
    }
    return nullptr;
}

void NodeTree::selectNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    setCurrentItem(node);
    scrollToItem(node);
    if (m_focusColours)
        paintBackgrounds(hasFocus());
}

void NodeTree::keyPressEvent(QKeyEvent *event)
{
    // A move with the arrow keys chooses a node as a click does, unless the tree answers
    // clicks only.
    QTreeWidgetItem *before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // The base class has moved the current item by now; a key that leaves it in place, such as Up
    // on the first node, raises nothing.
    if (m_keysClick && currentItem() && currentItem() != before)
        Q_EMIT nodeClick(currentItem());
}

void NodeTree::mouseReleaseEvent(QMouseEvent *event)
{
    // Looked up before the base class handles the release, since that may raise `itemClicked` and
    // a receiver may change the nodes.
    const bool onNode = itemAt(event->position().toPoint()) != nullptr;
    QTreeWidget::mouseReleaseEvent(event);
    if (!onNode && event->button() == Qt::LeftButton)
        Q_EMIT spaceClick();
}

void NodeTree::focusInEvent(QFocusEvent *event)
{
    if (m_focusColours)
        paintBackgrounds(true);
    QTreeWidget::focusInEvent(event);
}

void NodeTree::focusOutEvent(QFocusEvent *event)
{
    if (m_focusColours)
        paintBackgrounds(false);
    QTreeWidget::focusOutEvent(event);
}

void NodeTree::paintBackgrounds(bool focused)
{
    const QBrush window = palette().brush(QPalette::Base);
    // Clears the mark wherever it was, so at most the current node is marked afterwards.
    for (QTreeWidgetItem *item : std::as_const(m_added))
        item->setBackground(0, window);
    if (!focused && currentItem())
        currentItem()->setBackground(0, inactiveTitleColour());
}

} // namespace qe::widgets
