#pragma once

#include <QList>
#include <QString>

namespace qe::widgets {
class NodeTree;
}

// What the planning windows share: the tree of batches by month and the stock totals they
// correct as they open.
namespace planapp {

// Fills the tree: a root of that text, expanded, and under it a node per month (yyyymm, given
// highest first) reading "yyyy-mm月份订单批号", each holding the batches (given highest first)
// whose number begins with the month. With no months or no batches only the root stands.
void fillBatchTree(qe::widgets::NodeTree &tree, const QString &rootText,
                   const QList<double> &months, const QList<double> &batches);

// Whether a node's text names a batch rather than the root or a month.
bool isBatchNode(const QString &text);

// A batch number in plain digits.
QString batchText(double number);

// Stock totals a posting elsewhere left out of step: the stock not tied to a batch never above
// the item's stock nor below nought, and no reservation below nought.
void CorrectStockTotals();

} // namespace planapp
