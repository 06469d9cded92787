#pragma once

#include <QSplitter>
#include <QWidget>

namespace frame {

// A tree pane and the window's work side by side in a splitter: the tree keeps its designed
// width however narrow the window opens (the user may still drag it wider), the work side
// takes the rest.
inline QSplitter *besideTree(QWidget &tree, QWidget &work, int treeWidth, QWidget *parent)
{
    auto *split = new QSplitter(parent);
    split->addWidget(&tree);
    split->addWidget(&work);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setCollapsible(0, false);
    tree.setMinimumWidth(treeWidth);
    split->setSizes({treeWidth, work.sizeHint().width()});
    return split;
}

} // namespace frame
