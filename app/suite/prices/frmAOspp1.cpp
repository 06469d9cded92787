/*
 * Edits the special prices of one business partner, named in a header, with one grid row for each
 * item. A partner arrives through showPartner and applyPartner, or is typed into the header, where
 * a change of the code starts the lookup; both paths end in loadList. Typed cells go through
 * itemTyped or priceOrDiscountTyped, which fill the cells that depend on them. SaveClick joins row
 * and header into one record and adds or updates it according to the window mode. Reads, saves and
 * deletes take the partner from the header fields, so the header is locked once rows are shown or
 * added.
 */
#include "frmAOspp1.h"

#include "PriceWindows.h"
#include "app/frame/CardWindow.h"
#include "app/frame/NumericText.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/PriceRoutingRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace priceapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using SpecialPrices = setupapp::SetupSource<suiterules::clsBusOspp, suite::clsOspp>;

namespace {

// Column numbers follow the order of the declaration in specialPriceList, counted from 1, so a
// column moved there must be renumbered here. Column 5 is not part of what recordOf saves: it is
// shown and serves as the base of the discount.
constexpr int ItemCol = 1;
constexpr int NameCol = 2;
constexpr int DescCol = 3;
constexpr int ListCol = 4;
constexpr int ListPriceCol = 5;
constexpr int DiscountCol = 6;
constexpr int PriceCol = 7;
constexpr int CurrencyCol = 8;

// lookUpItem writes a typed item's name, description, list price and currency into its row;
// it runs before the item is compared with the other rows, so a repeated item is refused with
// its own list price shown.
setupapp::SetupGridDeclaration specialPriceList(const std::function<void(int row)> &lookUpItem)
{
    frame::MasterGridDeclaration master = setupapp::setupGrid(
        u"frmAOspp1"_s, u"特殊价格清单"_s, u"Aap017"_s, u"SpdOspp"_s, u"tlbOspp"_s,
        {column(u"ItemCode"_s, u"产品编号"_s, 14)
             .asKey()
             .check(frame::Check::rule(
                 [lookUpItem](int row, const QString &) {
                     lookUpItem(row);
                     // Passes whatever the lookup found; an item left without a name is refused
                     // later, by rowComplete.
                     return true;
                 },
                 {}))
             .check(frame::Check::unique(u"此特殊价格清单编号 已经存在，不能重复！"_s)),
         column(u"ItemName"_s, u"产品名称"_s, 12), column(u"ItemDesc"_s, u"产品规格"_s, 12),
         column(u"ListCode"_s, u"价格清单"_s, 9).list({}, true),
         column(QString(), u"价格清单价格"_s, 14), column(u"DisCount"_s, u"折扣"_s, 8),
         column(u"Price"_s, u"价格"_s, 9), column(u"Currencys"_s, u"币别"_s, 8).list({}, true)});
    // Its toolbar follows the rights the function catalogue gives the special-price window.
    master.window.rightsForm = u"frmAOspp"_s;
    // The list price is shown unshaded.
    master.shadedColumns = {1, 2, DescCol, ListCol, DiscountCol, PriceCol, CurrencyCol};
    master.window.wheelToArrowKeys = true;
    master.modifyReloads = false;
    master.deleteQuestion = u"您确实需要删除第%1条的记录吗？"_s;
    master.deleteNamesRowNumber = true;
    // The business class answers 0 to every delete, done or refused: the row leaves the grid
    // once the partner's price of the item is no longer stored (a read that fails keeps it).
    master.stillStored = [](const qe::Record &deleted) {
        // The cast relies on the deleted record being a clsOspp, which is what deletedRecordOf
        // builds. The query gets a copy because the record handed in is const.
        suite::clsOspp price = static_cast<const suite::clsOspp &>(deleted);
        return suiterules::clsBusOspp().QueryByID(price) != 0;
    };
    return {
        .master = std::move(master),
        .enterChecks = {{ItemCol, u"产品编号不能为空，请填写完整才可以输入下一行记录"_s},
                        {ListCol, u"价格清单不能为空，请填写完整才可以输入下一行记录"_s},
                        {PriceCol, u"价格不能为空，请填写完整才可以输入下一行记录"_s},
                        {CurrencyCol, u"币别不能为空，请填写完整才可以输入下一行记录"_s}},
    };
}

// A number as the grid shows a computed one: unrounded, without trailing zeros.
QString numberText(double value)
{
    return qe::numberText(value);
}

} // namespace

// The base class is built before the header widgets, so these lambdas capture this while m_code
// and the others are not yet set. They may run only after construction, and read the fields anew
// at each call.
frmAOspp1::frmAOspp1(QWidget *parent)
    : SetupGridWindow(specialPriceList([this](int row) { itemTyped(row); }),
                      std::make_unique<SpecialPrices>(
                          u"T_Ospp"_s, u"ItemCode"_s,
                          // A row is found by its item and partner as they were.
                          [](suiterules::clsBusOspp &rules, suite::clsOspp &price,
                             const suite::clsOspp &former) {
                              // SaveClick passes one record as both new and former, so the item
                              // cell must keep its value through a modification for the stored row
                              // to be found.
                              QString item = former.ItemCode, card = former.CardCode,
                                      type = former.CardType;
                              rules.UpdateRecord(price, item, card, type);
                          },
                          [this](suiterules::clsBusOspp &rules, QList<suite::clsOspp> &rows) {
                              QString code = m_code->text().trimmed();
                              QString type = m_type->currentText();
                              rules.QueryAllByEitemJoinOspp(rows, code, type);
                          },
                          [this](suite::clsOspp &price) {
                              price.CardCode = m_code->text().trimmed();
                              price.CardType = m_type->currentText();
                              price.GroupCode = m_group->currentText();
                          },
                          QStringList{u"ItemCode"_s, u"CardCode"_s, u"CardType"_s}),
                      parent),
      m_type(new QComboBox(this)), m_code(new QLineEdit(this)), m_name(new QLabel(this)),
      m_priceList(new QComboBox(this)), m_discount(new QLineEdit(this)),
      m_group(new QComboBox(this))
{
    m_type->setObjectName(u"cboCardType"_s);
    m_type->addItems({u"C"_s, u"S"_s});
    // Filling an empty combo box selects its first entry, so the choice is taken back. Without a
    // type, lookUpPartner and AddClick stop early.
    m_type->setCurrentIndex(-1);
    m_code->setObjectName(u"txtCarCode"_s);
    m_name->setObjectName(u"lblBussnespart"_s);
    m_name->setMinimumWidth(160);
    m_priceList->setObjectName(u"cboPriceList"_s);
    m_discount->setObjectName(u"txtDistCount"_s);
    m_group->setObjectName(u"cboGroupCode"_s);
    auto *header = new QWidget(this);
    auto *form = new QGridLayout(header);
    const std::pair<const char16_t *, QWidget *> fields[] = {
        {u"类型", m_type},          {u"业务伙伴编码", m_code}, {nullptr, m_name},
        {u"价格清单", m_priceList}, {u"折扣", m_discount},     {u"组别", m_group}};
    for (int i = 0; i < 6; ++i) {
        const auto &[caption, field] = fields[i];
        if (caption)
            form->addWidget(new QLabel(QString::fromUtf16(caption), header), i / 3, i % 3 * 2);
        form->addWidget(field, i / 3, i % 3 * 2 + 1);
    }
    // The cast is unchecked: the window's own layout has to be a QVBoxLayout with at least one
    // entry above the header.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, header);

    // activated comes only from a choice by the user, so applyPartner can set the type without
    // typeChosen wiping the header. textChanged also comes from setText and clear, which
    // applyPartner uses to start the lookup.
    handle(m_type, &QComboBox::activated, [this](int) { typeChosen(); });
    handle(m_code, &QLineEdit::textChanged, [this](const QString &) { lookUpPartner(); });
    handle(&columns(), &frame::GridBinding::changeAccepted, [this](int row, int col) {
        if (col == DiscountCol || col == PriceCol)
            priceOrDiscountTyped(row, col);
    });
    // An item refused as typed twice takes its name and description with it.
    handle(&grid(), &qe::widgets::Grid::changed, [this](int col, int row) {
        // Writing the name and description cannot start this again, as only the item column passes
        // the test.
        if (col == ItemCol && grid().text(row, ItemCol).isEmpty())
            for (int c : {NameCol, DescCol})
                grid().setText(row, c, QString());
    });
}

void frmAOspp1::Form_Load()
{
    // The choices are filled before a partner is applied, since applyPartner selects its group
    // among them. Until then the code is empty, and loadList returns without reading.
    m_group->addItems(priceGroups());
    m_group->setCurrentIndex(-1);
    fillPriceLists(QString());
    grid().setColumnList(CurrencyCol, currencyCodes(), true);
    SetupGridWindow::Form_Load();
    applyPartner();
}

void frmAOspp1::fillPriceLists(const QString &group)
{
    // The lists of the partner's group (without a group: the lists that have none).
    QList<suite::clsOpln> lists;
    suiterules::clsBusOpln().QueryAll(lists);
    QStringList codes;
    for (const suite::clsOpln &list : std::as_const(lists))
        if (list.GroupCode == group)
            codes.append(list.ListCode);
    m_priceList->clear();
    m_priceList->addItems(codes);
    m_priceList->setCurrentIndex(-1);
    grid().setColumnList(ListCol, codes, true);
    // Remembered so that applyPartner queries the lists again only for a partner of another group.
    m_groupOfLists = group;
}

void frmAOspp1::showPartner(const QString &code, const QString &type, const QString &group)
{
    // Kept also while the window is not open yet; Form_Load then applies it as its last step.
    m_partner = Partner{code, type, group};
    if (isOpen())
        applyPartner();
}

void frmAOspp1::applyPartner()
{
    if (!m_partner)
        return;
    const auto [code, type, group] = *m_partner;
    if (windowMode() != WindowMode::Viewing)
        setMode(WindowMode::Viewing);
    lockHeader(false);
    emptyGrid();
    m_discount->clear();
    if (m_groupOfLists != group)
        fillPriceLists(group);
    // The type must stand before the code is set, because lookUpPartner reads it. findText gives
    // -1 for a type not in the list, which leaves none chosen.
    m_type->setCurrentIndex(m_type->findText(type));
    m_group->setCurrentIndex(frame::FindListIndex(*m_group, group));
    {
        // Cleared in silence, so that setting the code below counts as a change and starts the
        // lookup even when the same partner is shown again. For an empty code nothing changes and
        // no lookup runs.
        QSignalBlocker quiet(m_code);
        m_code->clear();
        m_name->clear();
    }
    m_code->setText(code);
    // The partner's list is read for its code also where the lookup finds no customer or
    // supplier of it (a partner whose record is gone still shows its special prices).
    loadList();
    // For a partner without stored prices loadList returns before its own lock, so the header is
    // locked here too.
    if (!code.isEmpty())
        lockHeader(true);
    refreshCommands();
}

void frmAOspp1::typeChosen()
{
    // A partner is found by type and code together, so a new type drops the code and what was
    // chosen for it.
    m_code->clear();
    m_name->clear();
    m_discount->clear();
    m_priceList->setCurrentIndex(-1);
    m_group->setCurrentIndex(-1);
    emptyGrid();
    refreshCommands();
}

void frmAOspp1::lookUpPartner()
{
    const QString type = m_type->currentText();
    if (type.isEmpty())
        return;
    // Runs at each change of the text, so a partly typed code that matches no partner just shows
    // an empty name and leaves the grid alone.
    const auto [name, priceList] = findPartner(type, m_code->text());
    m_name->setText(name);
    if (name.isEmpty())
        return;
    spdOsppView();
    // With no list on offer for the group, the partner's own price list becomes the one choice in
    // header and grid. Adding to an empty combo box also selects the entry, which AddClick needs.
    if (m_priceList->count() == 0) {
        m_priceList->addItem(priceList);
        grid().setColumnList(ListCol, {priceList}, true);
    }
}

void frmAOspp1::spdOsppView()
{
    loadList();
    refreshCommands();
}

void frmAOspp1::loadList()
{
    if (m_code->text().trimmed().isEmpty())
        return;
    source().read();
    // Nothing stored: the header stays open and the grid is not touched, which is why applyPartner
    // and typeChosen empty it themselves.
    if (source().count() == 0)
        return;
    // The partner's prices show only to a user who holds the group they are filed under.
    const QString group = static_cast<const suite::clsOspp &>(source().at(0)).GroupCode;
    m_group->setCurrentIndex(frame::FindListIndex(*m_group, group));
    if (!holdsPriceGroup(group)) {
        say(u"你没有查看业务伙伴"_s + m_code->text() + u"的权限，请联系系统管理员"_s);
        // Cleared only after the message has used it. The change runs lookUpPartner once more
        // within this call, but a further loadList stops at the empty code.
        m_code->clear();
        m_name->clear();
        m_group->setCurrentIndex(-1);
        return;
    }
    lockHeader(true);
    SetupGridWindow::loadList();
}

void frmAOspp1::showRow(int row, const qe::Record &record)
{
    SetupGridWindow::showRow(row, record);
    // The empty cell makes rowComplete ask for a price when such a row is modified and saved.
    if (static_cast<const suite::clsOspp &>(record).Price == 0)
        grid().setText(row, PriceCol, QString());
}

void frmAOspp1::lockHeader(bool locked)
{
    // The price list and discount stay open, as they are the defaults AddClick puts into each new
    // row.
    m_type->setEnabled(!locked);
    m_code->setReadOnly(locked);
    m_group->setEnabled(!locked);
}

void frmAOspp1::AddClick()
{
    // The first failing test gives the message. An empty name means the lookup found no partner
    // for the code, so a code alone is not enough.
    const std::pair<bool, const char16_t *> refusals[] = {
        {m_type->currentText().isEmpty(), u"类型不能为空"},
        {m_name->text().isEmpty(), u"伙伴不能为空"},
        {m_priceList->currentText().isEmpty(), u"价格清单不能为空"},
        {m_group->currentText().isEmpty(), u"组别不能为空"}};
    for (const auto &[refused, message] : refusals)
        if (refused) {
            say(QString::fromUtf16(message));
            return;
        }
    lockHeader(true);
    const int rows = grid().maxRows();
    SetupGridWindow::AddClick();
    // An unchanged row count means the base window added no row, and there is nothing to fill.
    if (grid().maxRows() == rows)
        return;
    // The list has to be in the row before an item is typed, because itemTyped looks up the price
    // by item and list.
    grid().setText(rows + 1, ListCol, m_priceList->currentText());
    grid().setText(rows + 1, DiscountCol, numberText(frame::numericValue(m_discount->text())));
}

void frmAOspp1::UpdateClick()
{
    const int row = grid().activeRow();
    if (row < 1)
        return;
    // recordOf does not save the list price, so it is looked up before the modification starts;
    // priceOrDiscountTyped computes from this cell.
    grid().setText(row, ListPriceCol, numberText(listPrice(row)));
    SetupGridWindow::UpdateClick();
    holdToRow(row, true);
    for (int col : {PriceCol, CurrencyCol})
        grid().setBackColor(row, col, Qt::red);
    frame::returnToCell(grid(), row, PriceCol);
}

double frmAOspp1::listPrice(int row) const
{
    QList<suite::clsItm1> found;
    QString list = grid().text(row, ListCol);
    suiterules::clsBusItm1().QueryItm1price(found, grid().text(row, ItemCol), list);
    // An item the list does not price counts as 0, which priceOrDiscountTyped keeps out of its
    // division.
    return found.isEmpty() ? 0 : found.first().Price;
}

bool frmAOspp1::rowComplete(int row)
{
    auto &g = grid();
    const auto refuse = [&](const QString &message, bool emptiesItem) {
        say(message);
        // Emptying the item also clears its name and description, through the grid handler set in
        // the constructor.
        if (emptiesItem)
            g.setText(row, ItemCol, QString());
        return false;
    };
    if (g.text(row, ItemCol).trimmed().isEmpty())
        return refuse(setupapp::Incomplete, true);
    if (g.text(row, NameCol).trimmed().isEmpty())
        return refuse(windowMode() == WindowMode::Adding ? u"产品编号不存在，请填写完整"_s
                                                         : setupapp::Incomplete,
                      true);
    if (g.text(row, PriceCol).trimmed().isEmpty())
        return refuse(u"价格不能保存空记录，请填写完整"_s, false);
    if (g.text(row, CurrencyCol).trimmed().isEmpty())
        return refuse(u"币别不能保存空记录，请填写完整"_s, false);
    return true;
}

// The one place where row and header become a record, for SaveClick and enteredRecordOf alike. The
// partner code is trimmed as it is for the read, so a saved row is found again under the same
// code.
suite::clsOspp frmAOspp1::recordOf(int row) const
{
    const auto &g = grid();
    suite::clsOspp price;
    price.ItemCode = g.text(row, ItemCol).trimmed();
    price.ListCode = g.text(row, ListCol).trimmed();
    price.DisCount = frame::numericValue(g.text(row, DiscountCol));
    price.Price = frame::numericValue(g.text(row, PriceCol));
    price.Currencys = g.text(row, CurrencyCol);
    price.GroupCode = m_group->currentText();
    price.CardCode = m_code->text().trimmed();
    price.CardType = m_type->currentText();
    return price;
}

void frmAOspp1::SaveClick()
{
    // An added row is the last one; a modified row is the active one, to which UpdateClick holds
    // the grid.
    const int row = windowMode() == WindowMode::Adding ? grid().maxRows() : grid().activeRow();
    if (windowMode() == WindowMode::Viewing || row < 1) {
        finishSave();
        return;
    }
    // Standing on the last row's header ends the edit of any cell, its text kept for the save.
    if (windowMode() == WindowMode::Adding)
        grid().setActiveCell(row, 0);
    if (!rowComplete(row))
        return;
    suite::clsOspp price = recordOf(row);
    if (windowMode() == WindowMode::Adding) {
        // Any answer but 1 leaves the window adding, with the item emptied so that it has to be
        // typed again.
        if (source().add(price) != 1) {
            grid().setText(row, ItemCol, QString());
            return;
        }
        keepShown(row, price);
    } else {
        // The partner's price of the item, found under the update's lock: one another
        // workstation deleted meanwhile is told, nothing is written and the row stays modifying.
        // Any other answer says nothing (the business class answers 0 to every update).
        const qint16 updated = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            const int answer = source().update(price, price);
            // Only RecordGone is passed on; the class's usual 0 becomes 1, and the save then ends
            // as done.
            return answer == frame::RecordSource::RecordGone ? qint16(answer) : qint16(1);
        });
        if (updated == frame::RecordSource::RecordGone) {
            say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
            return;
        }
    }
    finishSave();
}

void frmAOspp1::finishSave()
{
    // The grid keeps what was typed; only a reload shows the table again.
    holdToRow(0, false);
    // Undoes the key lock of a modification, so that the next added row can take an item.
    columns().lockKeys(false);
    setMode(WindowMode::Viewing);
}

void frmAOspp1::NullClick()
{
    SetupGridWindow::NullClick();
    holdToRow(0, false);
    columns().lockKeys(false);
}

std::unique_ptr<qe::Record> frmAOspp1::enteredRecordOf(int row) const
{
    return std::make_unique<suite::clsOspp>(recordOf(row));
}

// Fills just the three fields that the record source was given as its key: item, partner code and
// type.
std::unique_ptr<qe::Record> frmAOspp1::deletedRecordOf(int row) const
{
    auto price = std::make_unique<suite::clsOspp>();
    price->ItemCode = grid().text(row, ItemCol);
    price->CardCode = m_code->text();
    price->CardType = m_type->currentText();
    return price;
}

void frmAOspp1::itemTyped(int row)
{
    auto &g = grid();
    core::clsEItem item;
    item.ItemNo = g.text(row, ItemCol);
    engrules::clsBusEItem().QueryByItemNo(item);
    g.setText(row, NameCol, item.ItemName);
    g.setText(row, DescCol, item.ItemDesc);
    QList<suite::clsItm1> found;
    QString list = g.text(row, ListCol);
    suiterules::clsBusItm1().QueryItm1price(found, item.ItemNo, list);
    // value(0) yields a default record when nothing was found, so an item without a price does not
    // index an empty list.
    const suite::clsItm1 price = found.value(0);
    g.setText(row, ListPriceCol, numberText(price.Price));
    g.setText(row, CurrencyCol, price.Currencys);
}

// Typing either cell writes the other. With a list price of 200, a discount of 15 gives 200 * (1 -
// 0.15) = 170, and a price of 170 gives 30 / 200 * 100 = 15. A price above the list price gives a
// negative discount.
void frmAOspp1::priceOrDiscountTyped(int row, int col)
{
    if (windowMode() == WindowMode::Viewing)
        return;
    auto &g = grid();
    const double list = frame::numericValue(g.text(row, ListPriceCol));
    if (col == DiscountCol) {
        const double discount = frame::numericValue(g.text(row, DiscountCol));
        g.setText(row, PriceCol, numberText(list * (1 - discount / 100)));
    } else {
        const double price = frame::numericValue(g.text(row, PriceCol));
        // Four decimals, halves to the even digit.
        const double discount =
            list == 0 ? 0 : std::nearbyint((list - price) / list * 100 * 10000) / 10000;
        // Only the discount is rounded; the typed price stays. List price 3 and price 2 give
        // 33.3333, from which the price would come back as 2.000001.
        g.setText(row, DiscountCol, numberText(discount));
    }
}

} // namespace priceapp
