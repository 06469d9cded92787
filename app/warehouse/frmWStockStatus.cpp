/*
 * Finds items by up to four text criteria, lists each with its stock figures and hands the chosen
 * row to the stock table window. A query fills the grid from the item records and, item by item,
 * from the stock totals and the stock per place. No item list is kept afterwards, so the grid
 * texts are all that the hand-over has to work with. Taking a row copies its texts into the stock
 * table's fields and then has that window fill its own two grids by item number. Constructor,
 * query and hand-over therefore share one column order.
 */
#include "frmWStockStatus.h"

#include "frmWStockQty.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "platform/widgets/ListChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;
using Field = engstore::EItemFilter::Field;

frmWStockStatus::frmWStockStatus(QWidget *parent)
    : FunctionWindow({.formName = u"frmWStockStatus"_s,
                      .caption = u"库存状况"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      cboType(new QComboBox), m_grid(new qe::widgets::Grid(this))
{
    m_grid->setObjectName(u"grdItemInfro"_s);
    // The order here is fixed by the other methods: cmdquery_Click writes columns 1 to 9 by number
    // and cmdok_Click reads them back the same way, so a column moved here has to move in both.
    const std::pair<const char *, double> columns[] = {
        {"物料编号", 12}, {"品名", 14},       {"规格", 14},     {"单位", 6},
        {"子类型", 8},    {"库存量", 9},     {"批号库存量", 9}, {"安全存量", 9},
        {"非批号库存量", 10}};
    m_grid->setMaxCols(int(std::size(columns)));
    for (int c = 0; c < m_grid->maxCols(); ++c)
        m_grid->setColumn(c + 1, frame::listColumn(columns[c].first, columns[c].second));
    m_grid->setMaxRows(0);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    cboType->setObjectName(u"cboType"_s);
    qe::widgets::allowTyping(*cboType);

    auto *fields = new QGridLayout;
    const std::pair<const char *, const char *> boxes[] = {
        {"txtItemNo", "物料编号"}, {"txtItemName", "品名"}, {"txtItemdesc", "规格"}};
    // Label and box pairs stand two to a row: i = 0 takes row 0, columns 0 and 1; i = 1 takes row
    // 0, columns 2 and 3; i = 2 takes row 1, columns 0 and 1. That leaves row 1, columns 2 and 3
    // for the type list, and a fourth entry in boxes would collide with it.
    int i = 0;
    for (const auto &[name, label] : boxes) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        fields->addWidget(new QLabel(QString::fromUtf8(label)), i / 2, (i % 2) * 2);
        fields->addWidget(edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    fields->addWidget(new QLabel(u"物料类型"_s), 1, 2);
    fields->addWidget(cboType, 1, 3);
    auto *query = new QPushButton(u"查询"_s);
    query->setObjectName(u"cmdquery"_s);
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdok"_s);
    auto *cancel = new QPushButton(u"取消"_s);
    cancel->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(query);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(900, 460);

    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    // The stock table comes in front, opened again when it was closed while the finder stayed.
    handle(cancel, &QPushButton::clicked, [this](bool) {
        close();
        if (QWidget *table = shell::WindowRegistry::instance().window(u"frmWStockQty"_s))
            shell::WindowRegistry::showInFront(*table);
    });
    // Rows count from 1, so a double-click on row 0 falls on the header and must not take an item.
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        if (row >= 1)
            cmdok_Click();
        else
            shell::frmAEditGrid::editHeader(*m_grid, col, row);
    });
}

QLineEdit *frmWStockStatus::box(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void frmWStockStatus::addTypes(const QStringList &types)
{
    // The list grows; the entry chosen and the text in the box stay as they are. A list filled
    // from empty would otherwise choose its first entry, and choosing an entry again would
    // write its text over what the user typed since.
    const int chosen = cboType->currentIndex();
    const QString typed = cboType->currentText();
    cboType->addItems(types);
    // The index goes back before the text, because setting the index of an editable list also
    // replaces its text. An index of -1 leaves nothing chosen.
    cboType->setCurrentIndex(chosen);
    cboType->setEditText(typed);
}

void frmWStockStatus::cmdquery_Click()
{
    // Each box holding any text matches it anywhere in its column, with '%' and '_' as wildcards.
    engstore::EItemFilter filter;
    // The type is taken from the text of the box, not from the chosen entry, so a typed part of a
    // type works as well.
    const std::pair<QString, Field> criteria[] = {{box("txtItemNo")->text(), Field::ItemNo},
                                                  {cboType->currentText(), Field::Type},
                                                  {box("txtItemName")->text(), Field::ItemName},
                                                  {box("txtItemdesc")->text(), Field::ItemDesc}};
    // An empty box adds no condition; with all four empty the filter carries no text at all.
    for (const auto &[text, field] : criteria)
        if (!text.isEmpty())
            filter.texts.append({field, engstore::EItemFilter::Match::Contains, text});
    QList<core::clsEItem> items;
    const qint16 found = engrules::clsBusEItem().QueryBy(filter, items);
    // The old rows go before the answer is tested, so a query that finds nothing leaves an empty
    // grid, from which cmdok_Click takes nothing.
    m_grid->setMaxRows(0);
    if (found != 1 || items.isEmpty())
        return say(u"未找到符合条件的记录，请重新输入查询条件！"_s);
    m_grid->setMaxRows(int(items.size()));
    const auto figure = [](double v) { return qe::numberText(v); };
    for (int row = 1; row <= items.size(); ++row) {
        const core::clsEItem &item = items[row - 1];
        const QString texts[] = {item.ItemNo, item.ItemName, item.ItemDesc, item.Unit,
                                 item.ChildType};
        for (int col = 1; col <= 5; ++col)
            m_grid->setText(row, col, texts[col - 1]);
        // Declared inside the loop, so that the figures of the item before cannot show in this
        // row.
        core::clsWStockQtyh totals;
        stockrules::clsBusWStockQtyh().QueryAll(totals, item.ItemNo);
        QList<core::clsWStockQtyi> places;
        stockrules::clsBusWStockQtyi().GetAllRecordByItemNo(places, item.ItemNo);
        // The stock is summed over the places, and the batch stock is what remains after the free
        // stock. Places holding 30 and 20 with a free stock of 15 give 50 in column 6, 35 in
        // column 7 and 15 in column 9.
        double total = 0;
        for (const core::clsWStockQtyi &p : std::as_const(places))
            total += p.StockQty;
        m_grid->setText(row, 6, figure(total));
        m_grid->setText(row, 7, figure(total - totals.NoPoStockQty));
        m_grid->setText(row, 8, figure(totals.SafeQty));
        m_grid->setText(row, 9, figure(totals.NoPoStockQty));
        frame::greyEverySecondRow(*m_grid, row);
    }
}

void frmWStockStatus::cmdok_Click()
{
    // Without this check the fallback to row 1 below would name a row that an empty grid does not
    // have.
    if (m_grid->maxRows() < 1)
        return;
    // The list's cursor stands on its first row until a row is chosen.
    const int row = std::max(m_grid->activeRow(), 1);
    // A stock table closed meanwhile opens again, then shows the taken item.
    auto *table = qobject_cast<frmWStockQty *>(
        shell::WindowRegistry::instance().window(u"frmWStockQty"_s));
    // Also null when the window registered under that name is of another class.
    if (!table)
        return;
    // Field names of the stock table in the order of this grid's columns; entry col - 1 receives
    // column col.
    const char *fields[] = {"txtItemNo",     "txtItemName",   "txtItemdesc",
                            "txtUnit",       "txtChildType",  "txtTotalCount",
                            "txtPoStockQty", "txtSafeQty",    "txtNoPoStockQty"};
    for (int col = 1; col <= 9; ++col)
        table->setFieldText(fields[col - 1], m_grid->text(row, col));
    table->FillGrdi(m_grid->text(row, 1));
    table->FillGrds(m_grid->text(row, 1));
    shell::WindowRegistry::showInFront(*table);
}

} // namespace stockapp
