#include "BatchTree.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/NodeTree.h"

namespace planapp {

using namespace Qt::StringLiterals;

QString batchText(double number)
{
    return QString::number(number, 'f', 0);
}

bool isBatchNode(const QString &text)
{
    return !text.endsWith(u"订单批号"_s);
}

void fillBatchTree(qe::widgets::NodeTree &tree, const QString &rootText,
                   const QList<double> &months, const QList<double> &batches)
{
    tree.removeAll();
    QTreeWidgetItem *root = tree.addNode(nullptr, rootText);
    root->setExpanded(true);
    if (months.isEmpty() || batches.isEmpty())
        return;
    for (double m : months) {
        const QString month = batchText(m);
        QTreeWidgetItem *node =
            tree.addNode(root, month.left(4) + u"-"_s + month.mid(4, 2) + u"月份订单批号"_s);
        for (double b : batches)
            if (batchText(b).startsWith(month))
                tree.addNode(node, batchText(b));
    }
}

void CorrectStockTotals()
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    db.exec({uR"(update t_wstockqtyh h
  join (select f_itemno, sum(f_stockqty) total from t_wstockqtyi group by f_itemno) i
    on h.f_itemno = i.f_itemno
  set h.f_nopostockqty = i.total
  where h.f_nopostockqty > i.total or h.f_nopostockqty < 0)"_s,
             {}});
    db.exec({u"update t_wstockqtyh set f_reqqty = 0 where f_reqqty < 0"_s, {}});
}

} // namespace planapp
