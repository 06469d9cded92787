/*
 * Builds small trees through NodeTree's addNode overloads and checks lookup by key, position and
 * text, removal, the nodeClick signal and the marking of the selected node. The fixture puts the
 * tree beside a line edit in an active window, so focus can move between them. The signal tests
 * attach a spy to nodeClick and compare its count after selection by code, by mouse and by arrow
 * key.
 */
#include "platform/widgets/NodeTree.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using qe::widgets::NodeTree;

namespace {

// A navigator-like tree beside a field that can take the focus from it.
struct NodeTreeTest : ::testing::Test {
    NodeTreeTest()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tree);
        layout->addWidget(field);
        window.resize(300, 400);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Declared before the tree and the field, since both are created with it as parent.
    QWidget window;
    NodeTree *tree = new NodeTree(&window);
    QLineEdit *field = new QLineEdit(&window);
};

TEST_F(NodeTreeTest, NodesHangUnderTheirParentsKeyAndKeepTheOrderOfAdding)
{
    struct Case {
        QString parent, key, text;
        bool added;
    };
    // The rows build on each other: a parent has to be added before a row that names it, so their
    // order matters. Six of the eight are accepted.
    const Case cases[] = {
        {u""_s, u"Administration"_s, u"管理"_s, true},
        {u"Administration"_s, u"Setup"_s, u"设置"_s, true},
        {u"setup"_s, u"General"_s, u"常规"_s, true},         // parent key in other case
        {u"General"_s, u""_s, u"修改密码"_s, true},          // a leaf has no key
        {u"Setup"_s, u""_s, u"修改密码"_s, true},            // leaves may repeat
        {u"Administration"_s, u"SETUP"_s, u"财务"_s, false}, // key taken, any case
        {u"NoSuchKey"_s, u"Other"_s, u"其它"_s, false},      // no such parent
        {u""_s, u"Sales"_s, u"销售管理"_s, true},
    };
    for (const Case &c : cases) {
        QTreeWidgetItem *node = tree->addNode(c.parent, c.key, c.text);
        EXPECT_EQ(node != nullptr, c.added) << c.text.toStdString();
    }
    // An assertion that stops the test, because the loop below dereferences node(1) to node(6).
    ASSERT_EQ(tree->nodeCount(), 6);
    const QStringList order{u"管理"_s,     u"设置"_s,     u"常规"_s,
                            u"修改密码"_s, u"修改密码"_s, u"销售管理"_s};
    // Positions count from 1, so node(1) is compared with order[0], and both 0 and 7 lie outside
    // the six nodes.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(tree->node(i)->text(0), order[i - 1]);
    EXPECT_EQ(tree->node(0), nullptr);
    EXPECT_EQ(tree->node(7), nullptr);

    QTreeWidgetItem *setup = tree->nodeByKey(u"Setup"_s);
    EXPECT_EQ(setup->parent(), tree->nodeByKey(u"administration"_s));
    EXPECT_EQ(setup->childCount(), 2); // 常规, then the leaf
    // The key comes back in the spelling it was added with; the refused SETUP row has not replaced
    // it.
    EXPECT_EQ(tree->key(setup), u"Setup"_s);
    // Two leaves carry this text, at positions 4 and 5, and the first added is found. The next
    // check shows that a beginning of the text is not enough.
    EXPECT_EQ(tree->findText(u"修改密码"_s), tree->node(4));
    EXPECT_EQ(tree->findText(u"修改"_s), nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 2);

    // Emptying the tree has to release the keys too, or adding Setup again would be refused as a
    // duplicate.
    tree->removeAll();
    EXPECT_EQ(tree->nodeCount(), 0);
    EXPECT_EQ(tree->nodeByKey(u"Setup"_s), nullptr);
    EXPECT_NE(tree->addNode(u""_s, u"Setup"_s, u"设置"_s), nullptr);
}

TEST_F(NodeTreeTest, ARemovedNodeLeavesThePositionsAndKeysOfTheOthers)
{
    QTreeWidgetItem *root = tree->addNode(u""_s, u"All"_s, u"所有用户ID"_s);
    tree->addNode(u"All"_s, u"U1"_s, u"U1"_s);
    QTreeWidgetItem *second = tree->addNode(u"All"_s, u"U2"_s, u"U2"_s);
    // This overload takes the parent as an item and gives no key, so the node is reached by
    // position or text.
    QTreeWidgetItem *third = tree->addNode(root, u"U3"_s);
    tree->removeNode(second);
    EXPECT_EQ(tree->nodeCount(), 3);
    // The four nodes stood at 1 to 4; with the third gone, the one at 4 moves up to 3.
    EXPECT_EQ(tree->node(3), third);
    EXPECT_EQ(tree->nodeByKey(u"U2"_s), nullptr);
    EXPECT_EQ(tree->findText(u"U2"_s), nullptr);
    EXPECT_NE(tree->addNode(u"All"_s, u"U2"_s, u"U2"_s), nullptr); // the key is free again
}

// The same entry under two groups of one name: both groups list it, the key names the first
// node until it is removed, then the next.
TEST_F(NodeTreeTest, ATreeOfRepeatedKeysTakesASecondNodeWithTheSameKey)
{
    // Set before any node is added, because a tree with unique keys would refuse the second 12oa.
    tree->setUniqueKeys(false);
    tree->addNode(u""_s, u"G1"_s, u"通知"_s);
    tree->addNode(u""_s, u"G2"_s, u"通知"_s);
    QTreeWidgetItem *first = tree->addNode(u"G1"_s, u"12OA"_s, u"放假"_s);
    QTreeWidgetItem *second = tree->addNode(u"G2"_s, u"12oa"_s, u"放假"_s);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tree->nodeCount(), 4);
    EXPECT_EQ(second->parent(), tree->nodeByKey(u"G2"_s));
    // Lookup ignores case, yet each node keeps its own spelling of the shared key.
    EXPECT_EQ(tree->key(second), u"12oa"_s);
    EXPECT_EQ(tree->nodeByKey(u"12OA"_s), first);
    tree->removeNode(first);
    EXPECT_EQ(tree->nodeByKey(u"12OA"_s), second);
    tree->removeNode(second);
    EXPECT_EQ(tree->nodeByKey(u"12OA"_s), nullptr);
}

TEST_F(NodeTreeTest, OnlyTheUserRaisesNodeClick)
{
    QTreeWidgetItem *root = tree->addNode(nullptr, u"最近12个月的报废单"_s);
    QTreeWidgetItem *month = tree->addNode(root, u"2024-03"_s);
    QTreeWidgetItem *note = tree->addNode(month, u"0001"_s);
    // Both levels are opened so that month has a rectangle to click and Down has a visible row
    // below it to reach.
    root->setExpanded(true);
    month->setExpanded(true);
    QSignalSpy clicks(tree, &NodeTree::nodeClick);

    // The spy is already listening here, so a count of 0 shows that selecting by code stays
    // silent.
    tree->selectNode(note);
    EXPECT_EQ(tree->currentItem(), note);
    EXPECT_EQ(clicks.count(), 0);

    // Item views take mouse events on their viewport, and visualItemRect gives coordinates in it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(month).center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<QTreeWidgetItem *>(), month);

    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[1][0].value<QTreeWidgetItem *>(), note);
}

// A move with the arrow keys raises nodeClick on the node it reaches, unless the tree answers
// clicks only; the move chooses the node either way, and a click raises nodeClick either way.
TEST_F(NodeTreeTest, AMoveWithTheKeysClicksTheNodeItReachesUnlessTheTreeAnswersClicksOnly)
{
    for (const bool keysClick : {true, false}) {
        // One tree serves both passes, so the nodes of the first are cleared before the second
        // builds its own.
        tree->removeAll();
        tree->setKeysClick(keysClick);
        QTreeWidgetItem *root = tree->addNode(nullptr, u"产品工艺工时"_s);
        QTreeWidgetItem *product = tree->addNode(root, u"P1"_s);
        QTreeWidgetItem *step = tree->addNode(product, u"S1"_s);
        root->setExpanded(true);
        product->setExpanded(true);
        tree->selectNode(product);
        tree->setFocus();
        // Created anew after selectNode, so the counts start at 0 in each pass: 1 then 2 when keys
        // click, 0 then 1 when they do not.
        QSignalSpy clicks(tree, &NodeTree::nodeClick);

        QTest::keyClick(tree, Qt::Key_Down);
        EXPECT_EQ(tree->currentItem(), step) << keysClick;
        EXPECT_EQ(clicks.count(), keysClick ? 1 : 0);

        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(product).center());
        EXPECT_EQ(clicks.count(), keysClick ? 2 : 1);
        EXPECT_EQ(clicks.last()[0].value<QTreeWidgetItem *>(), product) << keysClick;
    }
}

TEST_F(NodeTreeTest, TheSelectedNodeStaysMarkedWhileTheFocusIsElsewhere)
{
    tree->setFocusColours(true);
    QTreeWidgetItem *root = tree->addNode(nullptr, u"最近12个月"_s);
    QTreeWidgetItem *month = tree->addNode(root, u"2024-03"_s);
    tree->selectNode(month);
    // The expected colour of an unmarked node. An item with no brush set would report black, so
    // the comparisons look for a brush painted in the tree's own base colour.
    const QColor window = tree->palette().color(QPalette::Base);

    // The tree takes the focus first so that giving it to the field is a real loss of focus for
    // the tree.
    tree->setFocus();
    field->setFocus();
    EXPECT_EQ(month->background(0).color(), NodeTree::inactiveTitleColour());
    EXPECT_EQ(root->background(0).color(), window);

    // Selecting by code while the field has the focus has to move the mark: the new node gains it
    // and the old one goes back to the base colour.
    tree->selectNode(root);
    EXPECT_EQ(root->background(0).color(), NodeTree::inactiveTitleColour());
    EXPECT_EQ(month->background(0).color(), window);

    tree->setFocus();
    EXPECT_EQ(root->background(0).color(), window);
    EXPECT_EQ(month->background(0).color(), window);
}

} // namespace
