/*
 * Builds a search window from a table of criteria, turns the filled boxes into a filter, and lists
 * the stock-in lines that match together with item details and a waiting quantity. Each search
 * empties the grid before it asks the database, so a refused or fruitless one leaves no old rows
 * behind. OK, or a double-click on a found row, passes the note number in column 1 of the active
 * row to the stock-in window if that is open, then closes. The boxes are reached by object name
 * through box(), so the criteria table and the search code must agree on those names.
 */
#include "frmWInStockQuery.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/Bindings.h"
#include "app/frame/CalendarButton.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/WindowRegistry.h"
#include "frmWInStock.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/StockInRules.h"
#include "rules/warehouse/clsBusWItemi.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// One heading per grid column, in the order cmdquery_Click writes the cells; a change of order or
// number must be made there and in the constructor's column count too.
const char *const Headers[] = {"入库单号", "验收单号", "采购单号", "物料编号",
                               "品名",     "规格",     "送检数量"};

// The criteria boxes: label, from box, to box (none for the supplier).
const struct {
    const char *label;
    // Object names are matched with their case: the batch range runs from TxtProdNo to txtProdNo2,
    // and cmdquery_Click spells them the same way.
    const char *from;
    const char *to;
} Criteria[] = {{"入库日期", "txtItemIDate", "txtItemIDate2"},
                {"物料编号", "txtItemNo", "txtItemNo2"},
                {"验收单号", "txtChkItemINo", "txtChkItemINo2"},
                {"采购单号", "txtPurNo", "txtPurNo2"},
                {"订单批号", "TxtProdNo", "txtProdNo2"},
                {"厂商代号", "txtProviderNo", nullptr}};

// A number box bounds by the number its text begins with, as the database reads a typed text
// against a number column; a box of blanks alone bounds at 0.
std::optional<double> numberIn(const QLineEdit &box)
{
    // No bound differs from a bound of 0: an empty box leaves the filter open on that side, while
    // "12ab" bounds at 12.
    return box.text().isEmpty()
               ? std::nullopt
               : std::optional<double>(qe::db::leadingNumber(box.text()));
}

// A date box's day as the workstation writes dates, or as dates are typed; a box that holds
// other text, blanks alone among them, bounds by its text as typed, as the database compares
// it with the note dates.
std::optional<stockstore::DateBound> dateIn(const QLineEdit &box)
{
    if (box.text().isEmpty())
        return std::nullopt;
    if (const auto day = frame::shownDateOf(box.text()))
        return *day;
    return box.text();
}

// Fixed notation without decimals keeps long numbers whole: 12345678 stays "12345678", where the
// default format would give "1.23457e+07". OK later passes this text on as the note number.
QString number(double value)
{
    return QString::number(value, 'f', 0);
}

} // namespace

frmWInStockQuery::frmWInStockQuery(QWidget *parent)
    : FunctionWindow({.formName = u"frmWInStockQuery"_s,
                      .caption = u"仓库-入库单-查询"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      m_list(new qe::widgets::Grid(this))
{
    m_list->setObjectName(u"vasQuery"_s);
    m_list->setMaxCols(7);
    for (int col = 1; col <= 7; ++col) {
        m_list->setText(0, col, QString::fromUtf8(Headers[col - 1]));
        m_list->setColumnLocked(col, true);
    }
    auto *layout = new QGridLayout(this);
    int row = 0;
    for (const auto &c : Criteria) {
        layout->addWidget(new QLabel(QString::fromUtf8(c.label), this), row, 0);
        auto *from = new QLineEdit(this);
        from->setObjectName(QString::fromLatin1(c.from));
        layout->addWidget(from, row, 1);
        if (c.to) {
            layout->addWidget(new QLabel(u"至"_s, this), row, 2);
            auto *to = new QLineEdit(this);
            to->setObjectName(QString::fromLatin1(c.to));
            layout->addWidget(to, row, 3);
        }
        ++row;
    }
    // The dates have their month view, the items the item finder, the supplier the supplier
    // finder over every kind of supplier.
    for (const auto &[name, button] : {std::pair{u"txtItemIDate"_s, u"cmdItemIDate"_s},
                                       {u"txtItemIDate2"_s, u"cmdItemIDate2"_s}})
        frame::addCalendar(box(name), button, u"MonthView1"_s, frame::CalendarEdge::Left);
    const std::tuple<const char *, const char *, const char *> finders[] = {
        {"cmdItemNo", "txtItemNo", "frmQueryEItem"},
        {"cmdItemNo2", "txtItemNo2", "frmQueryEItem"},
        {"cmdQueryProviderNo", "txtProviderNo", "frmGetCProviderNo"}};
    for (const auto &[button, target, finder] : finders) {
        QLineEdit &into = box(QString::fromLatin1(target));
        QAction *open = into.addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                       QLineEdit::TrailingPosition);
        open->setObjectName(QString::fromLatin1(button));
        // The box is a child of this window, so the reference kept by the handler lasts as long as
        // it is needed; the finder's name is held by value.
        handle(open, &QAction::triggered, [this, &into, name = QString::fromLatin1(finder)](bool) {
            pickInto(name, into);
        });
    }
    // The grid takes the row after the criteria and moves the counter on: six criteria fill rows 0
    // to 5, the grid row 6 and the buttons row 7.
    layout->addWidget(m_list, row++, 0, 1, 4);
    const std::pair<const char *, const char *> buttons[] = {
        {"cmdquery", "查找"}, {"cmdok", "确定"}, {"cmdCancel", "取消"}};
    int col = 1;
    for (const auto &[name, text] : buttons) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        layout->addWidget(b, row, col++);
    }
    resize(760, 560);
    // Search and OK show an unexpected error under the finder's caption, with the error icon;
    // so does OK by a double-click on a found line.
    handle(findChild<QPushButton *>(u"cmdquery"_s), &QPushButton::clicked,
           [this](bool) { cmdquery_Click(); }, ErrorBox::critical());
    handle(findChild<QPushButton *>(u"cmdok"_s), &QPushButton::clicked,
           [this](bool) { cmdok_Click(); }, ErrorBox::critical());
    handle(findChild<QPushButton *>(u"cmdCancel"_s), &QPushButton::clicked,
           [this](bool) { close(); });
    handle(
        m_list, &qe::widgets::Grid::cellDoubleClicked,
        [this](int, int r) {
            // Row 0 holds the headings; without this test a double-click there would run OK and
            // close the window.
            if (r >= 1)
                cmdok_Click();
        },
        ErrorBox::critical());
    editsHeaderOnDoubleClick(*m_list);
}

void frmWInStockQuery::pickInto(const QString &finder, QLineEdit &box)
{
    // The supplier finder has its own opening helper because it needs a supplier kind, here "3";
    // the other finders are opened by name and given the box as target.
    if (finder == frame::SupplierFinder::windowName)
        return frame::pickSupplier(*this, box, u"3"_s);
    frame::openPicker<frame::PickerWindow>(*this, finder, [&box](frame::PickerWindow &picker) {
        picker.setTarget(frame::TextBoxTarget{&box});
    });
}

// The name must belong to a box the constructor created, since the result of the look-up is
// dereferenced without a test.
QLineEdit &frmWInStockQuery::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void frmWInStockQuery::Form_Load()
{
    m_list->setMaxRows(0);
    // Several rows can be marked, yet OK takes the active row alone.
    m_list->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
}

void frmWInStockQuery::cmdquery_Click()
{
    m_list->setMaxRows(0);
    stockstore::WInStockiFilter filter;
    filter.ChkItemINoFrom = numberIn(box(u"txtChkItemINo"_s));
    filter.ChkItemINoTo = numberIn(box(u"txtChkItemINo2"_s));
    filter.ProdNoFrom = numberIn(box(u"TxtProdNo"_s));
    filter.ProdNoTo = numberIn(box(u"txtProdNo2"_s));
    filter.PurNoFrom = numberIn(box(u"txtPurNo"_s));
    filter.PurNoTo = numberIn(box(u"txtPurNo2"_s));
    // Item and supplier texts go into the filter as typed, blanks included; an empty box leaves
    // its criterion unset rather than matching an empty text.
    if (!box(u"txtItemNo"_s).text().isEmpty())
        filter.ItemNoFrom = box(u"txtItemNo"_s).text();
    if (!box(u"txtItemNo2"_s).text().isEmpty())
        filter.ItemNoTo = box(u"txtItemNo2"_s).text();
    if (!box(u"txtProviderNo"_s).text().isEmpty())
        filter.DepartNo = box(u"txtProviderNo"_s).text();
    filter.ItemIDateFrom = dateIn(box(u"txtItemIDate"_s));
    filter.ItemIDateTo = dateIn(box(u"txtItemIDate2"_s));
    QList<core::clsWInStocki> found;
    // Any answer but 1 ends the search here with the grid already empty and no message from this
    // method.
    if (stockrules::clsBusWInStocki().QueryByStrSql(found, filter).toInt() != 1)
        return;
    m_list->setMaxRows(int(found.size()));
    for (int row = 1; row <= found.size(); ++row) {
        const core::clsWInStocki &l = found[row - 1];
        m_list->setText(row, 1, number(l.ItemINo));
        m_list->setText(row, 2, number(l.Chkitemino));
        m_list->setText(row, 3, number(l.PurNo));
        m_list->setText(row, 4, l.ItemNo);
        // Looked up once per found line; an item the look-up does not find leaves name and
        // specification blank, but the line stays listed.
        if (const std::optional<core::clsEItem> item = engapp::findItem(l.ItemNo)) {
            m_list->setText(row, 5, item->ItemName);
            m_list->setText(row, 6, item->ItemDesc);
        }
        // The last column is not the stock-in line's own quantity: it is a sum asked for by the
        // line's work order, outsourcing order, purchase order and item.
        core::clsWItemi waiting;
        waiting.WoNo = l.WoNo;
        waiting.OrderOutNo = l.OrderOutNo;
        waiting.PurNo = l.PurNo;
        waiting.ItemNo = l.ItemNo;
        // A negative answer leaves the cell blank, while a sum of 0 is shown.
        if (const double qty = stockrules::clsBusWItemi().QuerySumWaitQtyByCPur(waiting); qty >= 0)
            m_list->setText(row, 7, qe::numberText(qty));
    }
}

void frmWInStockQuery::cmdok_Click()
{
    const int row = m_list->activeRow();
    // Without an active row the number stays empty, and the window then closes without touching
    // the stock-in window.
    const QString note = row > 0 ? m_list->text(row, 1) : QString();
    if (auto *stockIn = qobject_cast<frmWInStock *>(
            shell::WindowRegistry::instance().openWindow(u"frmWInStock"_s));
        stockIn && !note.isEmpty())
        stockIn->showFoundNote(note);
    close();
}

} // namespace stockapp
