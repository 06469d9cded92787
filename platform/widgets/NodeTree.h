#pragma once

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

namespace qe::widgets {

// The tree of the navigator and of the document windows' month trees. Nodes are added at the
// top level or as the last child of a parent, named by its key or given itself; a key is
// unique in the whole tree without regard to letter case. Nodes are counted and taken by
// position (from 1) in the order they were added. A tree whose nodes may repeat a key (the same
// entry listed under two groups of one name) says so; its key then names the first node added
// with it. `nodeClick` is raised by the user alone (a click, or a move with the keys unless the
// tree answers clicks only); selecting a node from the program raises nothing. `spaceClick` is raised by a click on the tree's empty
// space, below or beside its nodes; the selected node stays selected.
class NodeTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit NodeTree(QWidget *parent = nullptr);

    // The pictures that nodes name by number, from 1; 0 names none.
    void setImages(const QList<QIcon> &images) { m_images = images; }
    // Whether a key names one node only (the default) or may be given to several.
    void setUniqueKeys(bool unique) { m_uniqueKeys = unique; }
    // Whether a move with the arrow keys raises `nodeClick` as a click on the node it reaches
    // does (the default), or only chooses that node, for a window that shows a node on a click
    // alone.
    void setKeysClick(bool click) { m_keysClick = click; }

    // Adds a node under the node of `parentKey` (at the top level when empty). Returns
    // nullptr and adds nothing when no node has that key, or when `key` is taken already in a
    // tree whose keys are unique.
    QTreeWidgetItem *addNode(const QString &parentKey, const QString &key, const QString &text,
                             int image = 0, int selectedImage = 0);
    // Adds a node without a key under `parent` (at the top level for nullptr).
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &text);
    // Removes every node.
    void removeAll();
    // Removes a node with every node under it; the nodes added after them move up.
    void removeNode(QTreeWidgetItem *node);

    int nodeCount() const { return int(m_added.size()); }
    QTreeWidgetItem *node(int position) const; // from 1; nullptr outside
    QTreeWidgetItem *nodeByKey(const QString &key) const;
    QString key(const QTreeWidgetItem *node) const;
    // The first node in the order of adding whose text is exactly `text`; nullptr when none.
    QTreeWidgetItem *findText(const QString &text) const;
    // Makes a node the selected one and scrolls it into view; raises no `nodeClick`.
    void selectNode(QTreeWidgetItem *node);

    // The windows that keep their chosen node marked while the user works elsewhere: with
    // the focus every node has the window background; without it the selected node has the
    // background of an inactive title bar.
    void setFocusColours(bool on) { m_focusColours = on; }
    // Every node takes the window background, the selected one too (it no longer stands out
    // while the window works on something else than the tree's choice).
    void unmarkNodes() { paintBackgrounds(true); }
    static QColor inactiveTitleColour() { return QColor(191, 205, 219); }

Q_SIGNALS:
    void nodeClick(QTreeWidgetItem *node);
    void spaceClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QTreeWidgetItem *add(QTreeWidgetItem *parent, const QString &key, const QString &text,
                         int image, int selectedImage);
    QIcon icon(int image, int selectedImage) const;
    void paintBackgrounds(bool focused);

    QList<QIcon> m_images;
    QList<QTreeWidgetItem *> m_added;
    QHash<QString, QTreeWidgetItem *> m_byKey; // keys folded to lower case
    bool m_focusColours = false;
    bool m_uniqueKeys = true;
    bool m_keysClick = true;
};

} // namespace qe::widgets
