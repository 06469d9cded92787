#pragma once

#include "platform/widgets/NodeTree.h"
#include "platform/db/Connection.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace qe::test {

// How many statements a step runs on the workstation's connection, as the server counts this
// session's plain and prepared ones (less those the counting itself runs).
inline qlonglong statementsRunBy(const std::function<void()> &step)
{
    const auto count = [] {
        QSqlQuery q(qe::db::Connection::ofThread().database());
        EXPECT_TRUE(q.exec(QStringLiteral("select sum(variable_value) from "
                                          "information_schema.session_status where variable_name "
                                          "in ('Com_select', 'Com_stmt_execute')")) &&
                    q.next());
        return q.value(0).toLongLong();
    };
    const qlonglong first = count();
    const qlonglong counting = count() - first;
    const qlonglong before = count();
    step();
    return count() - before - counting;
}

// A mouse click on node runs as many statements as the node chosen once, so a window that
// answers both the tree's click and its choice of a node does not show the node twice; other
// is a node shown before each of the two.
inline void expectAClickShowsTheNodeOnce(qe::widgets::NodeTree &tree, QTreeWidgetItem *node,
                                         QTreeWidgetItem *other)
{
    ASSERT_TRUE(node && other);
    const auto showOther = [&] {
        tree.setCurrentItem(other);
        Q_EMIT tree.nodeClick(other);
    };
    showOther();
    const qlonglong chosen = statementsRunBy([&] {
        tree.setCurrentItem(node);
        Q_EMIT tree.nodeClick(node);
    });
    showOther();
    const qlonglong clicked = statementsRunBy([&] {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    });
    EXPECT_EQ(tree.currentItem(), node);
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(clicked, chosen);
}

// A click on the tree's empty space, beside or below its nodes, is a click on the tree: the
// node chosen before stays chosen and is shown again, as many statements as choosing it runs.
inline void expectAClickBesideTheNodesShowsTheChosenNodeAgain(qe::widgets::NodeTree &tree,
                                                             QTreeWidgetItem *node)
{
    ASSERT_TRUE(node);
    const auto choose = [&] {
        tree.setCurrentItem(node);
        Q_EMIT tree.nodeClick(node);
    };
    // Shown once, then counted as it is shown again: what a showing reads may depend on the
    // node shown before it.
    choose();
    const qlonglong chosen = statementsRunBy(choose);
    const QPoint below(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
    ASSERT_EQ(tree.itemAt(below), nullptr) << "the nodes fill the tree";
    const qlonglong clicked = statementsRunBy(
        [&] { QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, below); });
    EXPECT_EQ(tree.currentItem(), node);
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(clicked, chosen);
}

} // namespace qe::test
