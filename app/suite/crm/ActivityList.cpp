/*
 * Shows the t_oclg rows of one parent document in nine locked columns. The parent type is fixed at
 * construction, but the number is asked through the key function at each load, so the list follows
 * its owner without storing the number. The double-click handler takes the activity's code back
 * from column 1. The add button is only built and laid out here; its click is left to the user of
 * addButton.
 */
#include "ActivityList.h"

#include "FrmAOclg.h"
#include "app/frame/FunctionWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QPushButton>
#include <QVBoxLayout>

namespace crmapp {

using namespace Qt::StringLiterals;

ActivityList::ActivityList(QString parentType, Key key, const QString &buttonName,
                           const QString &caption, QWidget *parent)
    : QWidget(parent), m_parentType(std::move(parentType)), m_key(std::move(key)),
      m_grid(new qe::widgets::Grid(this)), m_add(new QPushButton(caption, this))
{
    m_grid->setObjectName(u"grdoclg"_s);
    m_add->setObjectName(buttonName);
    m_grid->setMaxCols(9);
    // Same order as the select in load: header n, grid column n and query value n - 1 belong
    // together.
    const char *headers[] = {"调用编号", "日期", "主题", "注释", "内容",
                             "活动",     "类型", "用户", "状态"};
    for (int col = 1; col <= 9; ++col) {
        qe::widgets::GridColumn c;
        c.header = QString::fromUtf8(headers[col - 1]);
        c.locked = true;
        m_grid->setColumn(col, c);
    }
    m_grid->setMaxRows(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*m_grid);
    shell::connectTrapped(m_grid, &qe::widgets::Grid::cellDoubleClicked, this,
                          [this](int, int row) {
                              // Beside the card window the list lies on, at its left.
                              QWidget *card = frame::FunctionWindow::holding(this);
                              // Rows count from 1, so a double-click above the first row opens
                              // nothing.
                              if (row >= 1)
                                  FrmAOclg::openActivity(card ? *card : *window(),
                                                         m_grid->text(row, 1));
                          });
}

void ActivityList::load()
{
    // Tested before the rows are cleared, which is what keeps the old list when there is no
    // number.
    const QString key = m_key().trimmed();
    if (key.isEmpty())
        return;
    m_grid->setMaxRows(0);
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select f_clgcode, f_recontact, f_cntctsbjct, f_details, f_notes, f_action, "
         "f_cntcttype, f_attenduser, f_status from t_oclg "
         "where f_parenttype = ? and f_parentid = ? order by f_clgcode"_s,
         {m_parentType, key}});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        // Column 2 is the date; a null date gives an invalid QDate and so an empty cell.
        for (int col = 1; col <= 9; ++col) {
            const QVariant value = rows.value(col - 1);
            m_grid->setText(row, col,
                            col == 2 ? value.toDate().toString(u"yyyy-MM-dd"_s) : value.toString());
        }
    }
}

} // namespace crmapp
