/*
 * Builds a search dialog over manufacturing notices and turns a confirmed row into a result for
 * the caller. The constructor names the filter boxes, and later code finds them again through
 * box() by those names. Form_Load refills them from filters shared by every instance of the window
 * and may start a search by itself. cmdquery_Click reads the boxes, queries the notices and looks
 * up item, batch and order line for each row. chosenRow then reads the number back from the grid's
 * first column, so that column's text is the result and not just display.
 */
#include "frmMMakePlanQuery.h"

#include "app/engineering/frmQueryEItem.h"
#include "app/frame/PickerWindow.h"
#include "frmMMakePlan.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/sales/clsBusBOrderi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace prodapp {

using namespace Qt::StringLiterals;

namespace {

// The filters of the notice window's last confirmed search.
struct SavedFilters {
    QString woNo;
    QString prodNo;
    QString itemNo;
    QString custNo;
};
SavedFilters &saved()
{
    // Created on the first call and kept until the program ends, so the filters outlive the window
    // that stored them. Callers get a reference: Form_Load reads through it and chosenRow assigns
    // to it.
    static SavedFilters filters;
    return filters;
}

QString plain(double value)
{
    return qe::numberText(value);
}

// Opens a finder of the registry with the box as its target.
void pickInto(QWidget &caller, const QString &finder, QLineEdit &box)
{
    frame::openPicker<frame::PickerWindow>(caller, finder, [&box](frame::PickerWindow &picker) {
        // The cast gives null for the other finders, so only the item finder loses its button for
        // new entries.
        if (auto *items = qobject_cast<engapp::frmQueryEItem *>(&picker))
            items->newButton().setEnabled(false);
        // The target holds the box's address, so the box must exist for as long as the picker may
        // write to it.
        picker.setTarget(frame::TextBoxTarget{&box});
    });
}

} // namespace

frmMMakePlanQuery::frmMMakePlanQuery(QWidget *parent)
    : PickerWindow(u"frmMMakePlanQuery"_s, u"生管-制造通知单-查询"_s, u"vasQuery"_s,
                   {frame::listColumn("制造单号", 18), frame::listColumn("订单批号", 17),
                    frame::listColumn("生产日期", 14), frame::listColumn("物料编号", 12),
                    frame::listColumn("品名", 12), frame::listColumn("规格", 14),
                    frame::listColumn("订单数量", 8), frame::listColumn("备品数量", 8),
                    frame::listColumn("生产数量", 8), frame::listColumn("入库数量", 8),
                    frame::listColumn("状态", 6)},
                   parent),
      m_status(new QComboBox)
{
    auto *filters = new QGridLayout;
    // Each filter takes three grid cells: label, box, finder button. With col 1 these are cells 3,
    // 4 and 5, which is why the status pair starts at cell 6.
    const auto addBox = [&](const QString &name, const QString &caption, int row, int col) {
        auto *box = new QLineEdit;
        box->setObjectName(name);
        filters->addWidget(new QLabel(caption), row, col * 3);
        filters->addWidget(box, row, col * 3 + 1);
        return box;
    };
    const auto finderButton = [&](const QString &name, int row, int col) {
        auto *button = new QPushButton(u"…"_s);
        button->setObjectName(name);
        button->setMaximumWidth(32);
        filters->addWidget(button, row, col * 3 + 2);
        return button;
    };
    addBox(u"txtWoNo"_s, u"制造单号"_s, 0, 0);
    addBox(u"TxtProdNo"_s, u"订单批号"_s, 0, 1);
    QLineEdit *item = addBox(u"txtItemNo"_s, u"产品编号"_s, 1, 0);
    QPushButton *itemFinder = finderButton(u"cmdQueryItemNo"_s, 1, 0);
    QLineEdit *customer = addBox(u"txtCustNo"_s, u"客户代号"_s, 1, 1);
    QPushButton *customerFinder = finderButton(u"cmdQueryCustNo"_s, 1, 1);
    m_status->setObjectName(u"status"_s);
    // The blank first entry lets the user take the progress filter off again; cmdquery_Click trims
    // it to an empty text.
    m_status->addItems({u" "_s, u"结案"_s, u"跟进"_s});
    filters->addWidget(new QLabel(u"状态"_s), 0, 6);
    filters->addWidget(m_status, 0, 7);
    auto *query = new QPushButton(u"查询"_s);
    query->setObjectName(u"cmdquery"_s);
    filters->addWidget(query, 1, 7);
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdok"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    // Adding the filters to the window's layout makes their widgets children of the window. box()
    // and applyCustomer() find them only after this.
    layout->addLayout(filters);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(980, 460);

    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { pickActiveRow(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
    handle(itemFinder, &QPushButton::clicked,
           [this, item](bool) { pickInto(*this, u"frmQueryEItem"_s, *item); });
    handle(customerFinder, &QPushButton::clicked,
           [this, customer](bool) { pickInto(*this, u"frmQueryCustNo"_s, *customer); });
}

// The name must be exactly one given in the constructor, including case (TxtProdNo starts with a
// capital), because the result is dereferenced directly.
QLineEdit &frmMMakePlanQuery::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

// Before the load the number is only kept, and Form_Load applies it. On an open window the box
// changes at once, but rows already listed stay until the next search.
void frmMMakePlanQuery::limitToCustomer(const QString &custNo)
{
    m_customer = custNo;
    if (isOpen())
        applyCustomer();
}

void frmMMakePlanQuery::applyCustomer()
{
    box(u"txtCustNo"_s).setText(m_customer);
    box(u"txtCustNo"_s).setReadOnly(true);
    findChild<QPushButton *>(u"cmdQueryCustNo"_s)->setEnabled(false);
}

void frmMMakePlanQuery::Form_Load()
{
    const SavedFilters &filters = saved();
    box(u"txtWoNo"_s).setText(filters.woNo);
    box(u"TxtProdNo"_s).setText(filters.prodNo);
    box(u"txtItemNo"_s).setText(filters.itemNo);
    box(u"txtCustNo"_s).setText(filters.custNo);
    // With no entry selected the current text is empty, so the opening search does not filter by
    // progress. The status is not among the saved filters.
    m_status->setCurrentIndex(-1);
    // The caller's customer stands in for the saved one before the opening search, so a list
    // made for one customer never hands another customer's notice to the caller.
    if (!m_customer.isEmpty())
        applyCustomer();
    // Tests the saved filters, not the boxes. If only a customer was saved and the caller set
    // another, the search still runs, but for the caller's customer.
    if (!(filters.woNo + filters.prodNo + filters.itemNo + filters.custNo).isEmpty())
        cmdquery_Click();
}

void frmMMakePlanQuery::cmdquery_Click()
{
    trapped(
        [this] {
            // Cleared before the query, so a search that fails leaves an empty list and chosenRow
            // cannot return a row of the previous one.
            list().setMaxRows(0);
            prodstore::MMakePlanhFilter filter{box(u"txtWoNo"_s).text(), box(u"TxtProdNo"_s).text(),
                                               box(u"txtItemNo"_s).text(),
                                               box(u"txtCustNo"_s).text()};
            const QString progress = m_status->currentText().trimmed();
            if (!progress.isEmpty())
                filter.Progress = progress == u"结案"_s ? prodstore::NoticeProgress::Closed
                                                        : prodstore::NoticeProgress::InProgress;
            QList<core::clsMMakePlanh> notices;
            if (prodrules::clsBusMMakePlanh().QueryBySql(notices, filter) != 1)
                return;
            fillList(
                int(notices.size()),
                [&](int row) {
                    // Grid rows count from 1 and the list from 0.
                    const core::clsMMakePlanh &n = notices[row - 1];
                    // Fixed notation without decimals keeps all digits: the default format would
                    // turn 20240105001 into 2.02401e+10, and chosenRow passes this text on.
                    list().setText(row, 1, QString::number(n.WoNo, 'f', 0));
                    list().setText(row, 2, QString::number(n.ProdNo, 'f', 0));
                    list().setText(row, 3, n.ProdDate.isZero() ? QString() : n.ProdDate.toText());
                    list().setText(row, 4, n.ItemNo);
                    core::clsEItem item;
                    item.ItemNo = n.ItemNo;
                    if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
                        list().setText(row, 5, item.ItemName);
                        list().setText(row, 6, item.ItemDesc);
                    }
                    list().setText(row, 7, plain(n.OrdQty));
                    list().setText(row, 9, plain(n.ProdQty));
                    core::clsPOrder batch;
                    batch.ProdNo = n.ProdNo;
                    // Leaves only this row's callback. Without its batch the row keeps columns 8,
                    // 10 and 11 blank, and the remaining rows are still filled.
                    if (planrules::clsBusPOrder().QueryItem(batch) != 1)
                        return;
                    core::clsBOrderi line;
                    // The order line is looked up by the batch's order and item. If there is none,
                    // only the spare quantity stays blank.
                    line.OrderNo = batch.OrderNo;
                    line.ItemNo = batch.ItemNo;
                    if (salesrules::clsBusBOrderi().QueryByID(line) == 1)
                        list().setText(row, 8, plain(line.BkQty));
                    list().setText(row, 10, plain(batch.InQty));
                    // Compares with the batch's own production quantity, not the notice's in
                    // column 9. For a batch of 100, 100 stocked in shows 结案 and 99 shows 跟进.
                    list().setText(row, 11, batch.InQty >= batch.ProdQty ? u"结案"_s : u"跟进"_s);
                },
                1, false);
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

frame::Pick frmMMakePlanQuery::chosenRow() const
{
    // Confirming an empty list hands nothing back.
    if (list().maxRows() < 1)
        return {};
    // With no active row (0 or below) the first row counts as chosen.
    const QString number = list().text(std::max(list().activeRow(), 1), 1);
    if (StrType == u"MMP"_s) {
        if (auto *notices = qobject_cast<frmMMakePlan *>(
                shell::WindowRegistry::instance().openWindow(u"frmMMakePlan"_s)))
            notices->selectNotice(number);
        // Stored only on confirming, so a cancelled search changes nothing. The boxes are taken as
        // they stand now, even if edited since the last query.
        saved() = {box(u"txtWoNo"_s).text(), box(u"TxtProdNo"_s).text(), box(u"txtItemNo"_s).text(),
                   box(u"txtCustNo"_s).text()};
        // The notice window has already been given the number through selectNotice, so no value
        // goes back through the picker.
        return {};
    }
    return {{{number}}};
}

} // namespace prodapp
