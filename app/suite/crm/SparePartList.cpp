/*
 * Lists the lines of the stock documents that belong to one service call and opens new documents
 * for it. load() and addClick() build the document reference with the same helper, so a document
 * stored with the reference it was opened with is found again. Call number, customer and closed
 * state come from callbacks asked at each use, so a change in the card needs no notice here.
 * addClick() does not refresh the grid; a new document's lines show at the next load().
 */
#include "SparePartList.h"

#include "LineList.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/FunctionWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace crmapp {

using namespace Qt::StringLiterals;

namespace {

// The order is that of the fields selected in load(): header, field and grid column are matched by
// position alone. A column added or moved here has to change there too, along with ColumnCount and
// the list of number columns.
const char *const headers[] = {"物料编号", "",     "品名",     "规格",     "单位",     "数量",
                               "储位",     "价格", "折扣",     "币别",     "汇率",     "税率",
                               "项目",     "科目", "客户料号", "厂商料号", "参考资料", "备注"};
constexpr int ColumnCount = 18;

// The reference a service call's documents carry.
QString reference(const QString &callNumber)
{
    // Blanks around the number are dropped, so " 1001 " gives "FWHJ1001"; the query compares the
    // whole reference for equality.
    return u"FWHJ"_s + callNumber.trimmed();
}

} // namespace

SparePartList::SparePartList(SparePartDeclaration declaration, Text callNumber, Text customer,
                             Closed closed, QWidget *parent)
    : QWidget(parent), m_parts(std::move(declaration)), m_callNumber(std::move(callNumber)),
      m_customer(std::move(customer)), m_closed(std::move(closed)),
      m_grid(new qe::widgets::Grid(this)), m_add(new QPushButton(u"添加"_s, this)),
      m_delete(new QPushButton(u"删除"_s, this))
{
    m_grid->setObjectName(m_parts.gridName);
    m_add->setObjectName(m_parts.addName);
    m_delete->setObjectName(m_parts.deleteName);
    m_grid->setMaxCols(ColumnCount);
    for (int col = 1; col <= ColumnCount; ++col) {
        qe::widgets::GridColumn c;
        c.header = QString::fromUtf8(headers[col - 1]);
        m_grid->setColumn(col, c);
    }
    m_grid->setMaxRows(0);
    setEditing(false);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*m_grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    layout->addLayout(buttons);
    shell::connectTrapped(m_add, &QPushButton::clicked, this, [this] { addClick(); });
}

void SparePartList::load()
{
    m_grid->setMaxRows(0);
    // The item name kept on the line wins; an empty or null one falls back to the item master's.
    // The left joins keep a line whose item or storage place is not on file, with empty texts in
    // those cells. Table names cannot be bound as parameters and so go into the text, while the
    // reference is bound.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select l.F_ItemNo, '', if(l.F_ItemName <> '', l.F_ItemName, ifnull(i.F_ItemName, '')), "
         "ifnull(i.F_ItemDesc, ''), ifnull(i.F_Unit, ''), l.F_Qty, ifnull(p.F_PlaceName, ''), "
         "l.F_Price, l.F_DisPerRow, l.F_CurrencyID, l.F_Rate, l.F_Tax, l.F_ProJect, l.F_Accont, "
         "l.F_CItemNo, l.F_SItemNo, l.F_Free1, l.F_Remark from %1 h "
         "join %2 l on l.F_DocNo = h.F_DocNo "
         "left join T_EItem i on i.F_ItemNo = l.F_ItemNo "
         "left join T_WPlace p on p.F_PlaceID = l.F_PlaceId "
         "where h.F_PartNo = ? order by h.F_DocNo, l.F_No"_s.arg(m_parts.headerTable,
                                                                 m_parts.lineTable),
         {reference(m_callNumber())}});
    // Grid columns counted from 1: quantity, price, discount, rate and tax. A null in one of them
    // is formatted as 0, while in the other columns it becomes an empty text.
    const QList<int> numbers = {6, 8, 9, 11, 12};
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        for (int col = 1; col <= ColumnCount; ++col) {
            const QVariant value = rows.value(col - 1);
            m_grid->setText(
                row, col, numbers.contains(col) ? numberText(value.toDouble()) : value.toString());
        }
    }
}

void SparePartList::setEditing(bool editing)
{
    using Mode = qe::widgets::Grid::OperationMode;
    m_grid->setOperationMode(editing ? Mode::Normal : Mode::ExtendedSelection);
}

void SparePartList::addClick()
{
    // The closed state is asked only when there is a call number.
    if (m_callNumber().trimmed().isEmpty() || m_closed()) {
        qe::ui::msgBox(u"服务编码为空或者单据已经结案"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return;
    }
    // The new document names the call in its reference, which stays as given, and is made out
    // to the call's customer; a step that fails is passed over without a word.
    frame::DocumentWindow::addReferenced(m_parts.documentWindow, reference(m_callNumber()),
                                         frame::DocumentWindow::StepFailures::Skipped,
                                         [this](frame::DocumentWindow &document) {
                                             document.setFieldText(u"txtUser"_s, m_customer());
                                         });
}

} // namespace crmapp
