/*
 * Draws the departments and the people in service as a tree, built in one pass over the employees
 * sorted by level. Each row becomes a node that is remembered under a key, and later rows look up
 * their parent by that key, so a parent has to come before its children. The first inconsistency
 * in the data ends the build with a message.
 */
#include "FrmAOhemView.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"

#include <QHash>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace suiteapp {

using namespace Qt::StringLiterals;

FrmAOhemView::FrmAOhemView(QWidget *parent)
    : FunctionWindow({.formName = u"FrmAOhemView"_s,
                      .caption = u"公司组织结构"_s,
                      .runRight = u"Aap074"_s,
                      .designSize = {6000, 7000}},
                     parent),
      m_tree(new QTreeWidget(this))
{
    m_tree->setObjectName(u"AohemView"_s);
    m_tree->setHeaderHidden(true);
    // As designed a node's label opens for editing; a complete build switches that off.
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // The tree keeps the window's designed size: a window made larger or smaller leaves it as
    // it is.
    m_tree->setFixedSize(designedSize());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 0, Qt::AlignLeft | Qt::AlignTop);
}

void FrmAOhemView::Form_Load()
{
    m_tree->clear();
    QHash<QString, QTreeWidgetItem *> nodes;
    try {
        auto &db = qe::db::Connection::ofThread();
        qe::db::Cursor lowest = db.exec({u"select min(f_levels) from t_ohem"_s, {}});
        // An aggregate without grouping returns exactly one row, even for an empty table, so the
        // result is tested for null and not for a missing row.
        lowest.next();
        // A table without a level (an empty one) has no top to build from.
        if (lowest.value(0).isNull())
            throw qe::db::DbError::invalidUseOfNull();
        // The lowest level as a whole number, halves to the even one.
        const double top = std::nearbyint(lowest.value(0).toDouble());
        qe::db::Cursor rows = db.exec(
            {u"select f_levels, f_deptcode, f_updept, f_empcode, f_empname, f_jobs from t_ohem "
             "where f_status = '在职' order by f_levels, f_updept, f_empcode"_s,
             {}});
        while (rows.next()) {
            const QString dept = rows.value(1).toString(), up = rows.value(2).toString();
            const QString person =
                u"(%1-%2)"_s.arg(rows.value(3).toString(), rows.value(4).toString());
            const bool isTop = rows.value(0).toDouble() == top;
            const bool member = !isTop && dept == up;
            // A top row is filed under its upper department, a department head under his own
            // department, and a member under "key" plus his code, which keeps members apart from
            // departments. For example, a top row with upper department A gets key A, a head of B
            // under A gets key B below it, and member 007 of B gets key007 below B.
            const QString key = isTop ? up : member ? u"key"_s + rows.value(3).toString() : dept;
            const QString text = (member ? rows.value(5).toString() : dept) + person;
            // The hash would silently replace an earlier node, so a repeated key is refused here.
            // Two heads of the same department, for example, stop the build.
            if (nodes.contains(key))
                throw qe::ui::StepFailed(u"关键字不唯一: %1"_s.arg(key));
            QTreeWidgetItem *node = nullptr;
            if (isTop) {
                node = new QTreeWidgetItem(m_tree, {text});
            } else {
                QTreeWidgetItem *parent = nodes.value(up);
                if (!parent)
                    throw qe::ui::StepFailed(u"未找到节点: %1"_s.arg(up));
                node = new QTreeWidgetItem(parent, {text});
            }
            node->setFlags(node->flags() | Qt::ItemIsEditable);
            nodes.insert(key, node);
        }
    } catch (const qe::db::DbError &e) {
        qe::ui::msgBox(u"员工主数据中组织结构错误"_s + e.text(), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        // Nodes added before the failure stay visible, and the lines after the try block, which
        // end label editing and expand the tree, are skipped.
        return;
    } catch (const std::exception &e) {
        qe::ui::msgBox(u"员工主数据中组织结构错误"_s + QString::fromLocal8Bit(e.what()),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return;
    }
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->expandAll();
}

} // namespace suiteapp
