/*
 * Carries the behaviour that notes written for a customer have in common: numbering, header data
 * taken from the customer, the choice of the note on show, and place and stock look-ups. Field,
 * table and column names that differ between notes come from m_names, so the same code serves
 * several declarations. A new note starts in beginNewNote, which proposes a number; settleNumber
 * and saveNewNote can replace it, and both announce the change through renumbered. The customer
 * box drives the rest of the header: a change of its text empties the lines and refills the
 * customer's defaults, and leaving it checks the number. Code that fills a note must therefore set
 * the customer before the lines.
 */
#include "CustomerStockNoteWindow.h"

#include "SerialCapture.h"
#include "StockLookups.h"
#include "TickedLinePicker.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/sales/SalesLists.h"
#include "app/sales/frmQueryBCust.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

#include <QAction>
#include <QEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;

namespace {

const QString CustNoField = u"txtCustNo"_s;
const QString CustNameField = u"lblCustName"_s;

// Keeps the customer finder on only while its box takes typing: a new note's customer is
// chosen, a shown or modified note's stays.
class FinderFollowsBox : public QObject {
public:
    FinderFollowsBox(QLineEdit &box, QAction &finder) : QObject(&box), m_finder(finder)
    {
        box.installEventFilter(this);
        // ReadOnlyChange reports changes, not the state the box already has, so the starting state
        // is set here.
        m_finder.setEnabled(!box.isReadOnly());
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends this event after the box has switched, so isReadOnly() already gives the new
        // state. The cast holds because the filter is installed on a QLineEdit alone.
        if (event->type() == QEvent::ReadOnlyChange)
            m_finder.setEnabled(!static_cast<QLineEdit *>(watched)->isReadOnly());
        // The event is watched, not consumed; true would keep it from the box itself.
        return false;
    }

private:
    QAction &m_finder;
};

} // namespace

CustomerStockNoteWindow::CustomerStockNoteWindow(frame::DocumentDeclaration declaration,
                                                 CustomerNoteNames names, QWidget *parent)
    : DocumentWindow(std::move(declaration), parent), m_names(std::move(names))
{
    auto *customer = qobject_cast<QLineEdit *>(field(CustNoField));
    QAction *finder = salesapp::frmQueryBCust::addButton(*customer);
    // The box is the filter's QObject parent and deletes it, so no pointer is kept.
    new FinderFollowsBox(*customer, *finder);
    handle(finder, &QAction::triggered, [this, customer](bool) {
        if (windowMode() == WindowMode::Adding)
            salesapp::frmQueryBCust::pickInto(*customer, *this);
    });
    // textChanged also fires when code sets the text, so filling the box from a stored note runs
    // customerChanged too, with its emptied grid and its master defaults.
    handle(customer, &QLineEdit::textChanged, [this](const QString &) { customerChanged(); });
    frame::onLostFocus(*customer, [this] { leaveCustomer(); });
    // The salesman master beside the salesman list, modeless; salesmen added there reach the
    // list when the note window opens again.
    auto *salesmen = new QPushButton(u"..."_s);
    salesmen->setObjectName(u"cmdBSaler"_s);
    salesmen->setMaximumWidth(32);
    frame::placeBeside(*field(u"cboSalerID"_s), salesmen);
    handle(salesmen, &QPushButton::clicked, [this](bool) { openCheckedWindow(u"frmBSaler"_s); });
    // The freight's button stands beside its box and does nothing.
    auto *freight = new QPushButton(u"...."_s);
    freight->setObjectName(u"cmdFreight"_s);
    freight->setMaximumWidth(32);
    frame::placeBeside(*field(u"txtgreight"_s), freight);
}

void CustomerStockNoteWindow::fillHeaderLists()
{
    // The result is used unchecked, so each name passed here must belong to a combo box.
    const auto list = [this](const QString &name) {
        return qobject_cast<QComboBox *>(field(name));
    };
    list(u"cboSendmode"_s)->addItems(salesapp::sendModes());
    QList<core::clsBSaler> salesmen;
    salesrules::clsBusBSaler().QueryAll(salesmen);
    for (const core::clsBSaler &s : std::as_const(salesmen))
        list(u"cboSalerID"_s)->addItem(s.SalerID);
    QList<core::clsBOrderType> types;
    salesrules::clsBusBOrderType().QueryAll(types);
    for (const core::clsBOrderType &t : std::as_const(types))
        list(m_names.orderTypeField)->addItem(t.OrderType);
    list(u"cboCurrency"_s)->addItems(salesapp::currencyCodes());
}

QString CustomerStockNoteWindow::userId()
{
    return shell::Session::current().userId;
}

QStringList CustomerStockNoteWindow::sortedDigits(QList<double> numbers)
{
    // The tree adds a month's notes from the last to the first, so the highest comes first.
    std::sort(numbers.begin(), numbers.end());
    // Sorted as numbers before they become text: as text, 10 would come before 9.
    QStringList texts;
    for (double n : std::as_const(numbers))
        texts.append(digits(n));
    return texts;
}

void CustomerStockNoteWindow::showNewestNote(const QString &emptyText)
{
    // Nodes count from 1, so node 3 exists once the count exceeds two. With fewer, the form is
    // emptied and shown without a note.
    if (tree().nodeCount() > 2) {
        tree().selectNode(tree().node(3));
        rereadLists();
        treeClick();
        return;
    }
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    if (!emptyText.isEmpty())
        tree().node(1)->setText(0, emptyText);
    browse(false);
}

void CustomerStockNoteWindow::browse(bool showsNote)
{
    // The mode is set first and the two commands are switched off over it, so that without a note
    // neither Update nor Delete is offered.
    setMode(WindowMode::Viewing, showsNote);
    if (showsNote)
        return;
    commands().set(toolbar::Command::Update, frame::CommandState::Off);
    commands().set(toolbar::Command::Delete, frame::CommandState::Off);
}

// Returns whether the day already had a counter row; beginNewNote hands this on to its caller.
bool CustomerStockNoteWindow::proposeNumber()
{
    salesrules::clsBusBCStudy days;
    // One reading of the day serves the date field, the counter look-up and the first number, so
    // the three agree.
    const qe::OleDate day = days.QueryDate();
    setFieldText(m_names.dateField, frame::shortDateText(day));
    core::clsSItemNo counter;
    counter.TableName = m_names.counterTable;
    counter.FnDate = day;
    const bool counted = days.QueryCondition(day, counter.TableName, counter) == 1;
    // A day with a counter row continues it: No 20240305007 gives 20240305008. A day without one
    // starts at its date times 1000 plus 1, so 5 March 2024 gives 20240305001. A double holds
    // these eleven digits exactly.
    const double number =
        counted ? counter.No + 1 : day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    setFieldText(m_names.numberField, digits(number));
    return counted;
}

double CustomerStockNoteWindow::settleNumber()
{
    double number = frame::numericValue(fieldText(m_names.numberField));
    const double highest = shell::GetTodayMaxNo(m_names.counterTable, m_names.numberColumn);
    // A number at or below the highest stored one moves past it: 20240305004 shown with
    // 20240305006 stored becomes 20240305007. With 20240305003 stored it stays as shown, and
    // nothing is said.
    if (number <= highest) {
        number = highest + 1;
        renumbered(number);
    }
    return number;
}

void CustomerStockNoteWindow::renumbered(double number)
{
    say(m_names.numberTaken + digits(number));
    setFieldText(m_names.numberField, digits(number));
}

// The number is passed by reference and may be replaced on the way, so the caller must go on with
// the value it holds after the call.
qint16 CustomerStockNoteWindow::saveNewNote(double &number, const std::function<qint16()> &write)
{
    return frame::saveRenumbering(
        number,
        [this] { return shell::GetTodayNextNo(m_names.counterTable, m_names.numberColumn); },
        [this](double n) { renumbered(n); }, write);
}

bool CustomerStockNoteWindow::numberTakenNow(double number) const
{
    return shell::NumberStoredNow(m_names.counterTable, m_names.numberColumn, number);
}

// The note table and the line table are both searched by the same number column, so a declaration
// needs it under one name in both.
bool CustomerStockNoteWindow::stillWithoutLinesNow(double number) const
{
    return shell::StoredWithoutLinesNow(m_names.counterTable, m_names.lineTable,
                                        m_names.numberColumn, number);
}

double CustomerStockNoteWindow::shownNumber() const
{
    return frame::numericValue(fieldText(m_names.numberField));
}

bool CustomerStockNoteWindow::beginNewNote()
{
    setMode(frame::WindowMode::Adding);
    // The form is cleared before proposeNumber writes the date and number, which clearing
    // afterwards could wipe out.
    shell::ClearForm(*this);
    // Index -1 leaves the lists their entries but chooses none, so the last note's choices don't
    // carry over.
    for (const QString &name :
         {m_names.orderTypeField, u"cboSalerID"_s, u"cboCurrency"_s, u"cboSendmode"_s})
        qobject_cast<QComboBox *>(field(name))->setCurrentIndex(-1);
    const bool counted = proposeNumber();
    grid().setMaxRows(0);
    return counted;
}

QString CustomerStockNoteWindow::customerNo() const
{
    return fieldText(CustNoField);
}

QString CustomerStockNoteWindow::userLogin()
{
    return shell::Session::current().loginName;
}

double CustomerStockNoteWindow::numberIn(const QString &field) const
{
    return frame::numericValue(fieldText(field));
}

void CustomerStockNoteWindow::clearLines()
{
    grid().setMaxRows(0);
}

void CustomerStockNoteWindow::openLinePicker(const QString &windowName)
{
    // Blanks count as no customer here, and the picker gets the number trimmed.
    if (fieldText(CustNoField).trimmed().isEmpty()) {
        say(u"请输入客户编号"_s);
        field(CustNoField)->setFocus();
        return;
    }
    // The lines the picker brings are offered the lists as they stand now.
    rereadLists();
    TickedLinePicker::openFor(windowName, *this, fieldText(CustNoField).trimmed());
}

frame::SerialPickDocument CustomerStockNoteWindow::pickDocument() const
{
    // The base type is the window's caption, so rewording the caption changes what is handed on.
    // The status is 1 while adding and 0 in the other modes.
    return {.cardCode = fieldText(CustNoField).trimmed(),
            .cardName = fieldText(CustNameField).trimmed(),
            .createDate = pickDate(fieldText(m_names.dateField)),
            .baseType = declaration().caption,
            .baseEntry = declaration().formName,
            .status = qint16(windowMode() == frame::WindowMode::Adding ? 1 : 0)};
}

bool CustomerStockNoteWindow::hasSerialRows(bool unreadRefuses)
{
    return refusedForSavedMovements(declaration().formName, fieldText(m_names.numberField), 0,
                                    unreadRefuses);
}

// The caller sets CustNo first; the query fills in the rest of the same record. An answer other
// than 1 counts as unknown, and with customerWithinDataRights set the query also takes the user
// into account.
bool CustomerStockNoteWindow::knownCustomer(core::clsBCustom &customer) const
{
    salesrules::clsBusBCustom customers;
    return (m_names.customerWithinDataRights
                ? customers.queryBCuctomWithinRights(customer, userId())
                : customers.queryBCuctom(customer)) == 1;
}

void CustomerStockNoteWindow::customerChanged()
{
    // Lines belong to the customer they were entered for, so they go at any change of the number,
    // before it is known whether the new one exists.
    grid().setMaxRows(0);
    // An emptied field stops here; a number of blanks is looked up, and no customer has it.
    if (fieldText(CustNoField).isEmpty())
        return;
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField).trimmed();
    auto *addresses = qobject_cast<QComboBox *>(field(u"cboDeliveraddr"_s));
    if (!knownCustomer(customer)) {
        for (const QString &name : {CustNameField, u"txtAttn"_s})
            setFieldText(name, {});
        addresses->setEditText({});
        for (const QString &name : {u"cboSalerID"_s, u"cboCurrency"_s, u"cboSendmode"_s})
            qobject_cast<QComboBox *>(field(name))->setCurrentIndex(-1);
        return;
    }
    setFieldText(CustNameField, customer.CustName);
    // A list finds the customer's value as it is stored among its trimmed entries.
    setFieldText(u"cboSalerID"_s, customer.SalerID);
    setFieldText(u"cboCurrency"_s, customer.CurrencyID);
    setFieldText(u"txtAttn"_s, customer.Linkman_1st);
    setFieldText(u"cboSendmode"_s, customer.SendMode);
    listAddresses(customer);
    // Proposes the first goods address, even when it is blank.
    addresses->setCurrentIndex(0);
}

void CustomerStockNoteWindow::listAddresses(const core::clsBCustom &customer)
{
    auto *addresses = qobject_cast<QComboBox *>(field(u"cboDeliveraddr"_s));
    addresses->clear();
    // Blank addresses are added too, so positions 0 to 2 stand for GoodsAddr1 to GoodsAddr3.
    addresses->addItems({customer.GoodsAddr1, customer.GoodsAddr2, customer.GoodsAddr3});
}

// In every mode, a shown note's customer included: its name as the customer master holds it.
void CustomerStockNoteWindow::leaveCustomer()
{
    // An empty number passes without a message, so a user sent back to the box can leave it again.
    if (fieldText(CustNoField).isEmpty())
        return;
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField).trimmed();
    if (knownCustomer(customer)) {
        setFieldText(CustNameField, customer.CustName);
        return;
    }
    say(u"输入客户代号不正确"_s);
    // Cleared separately, because emptying the number makes customerChanged stop before it touches
    // the name.
    setFieldText(CustNameField, {});
    setFieldText(CustNoField, {});
    field(CustNoField)->setFocus();
}

double CustomerStockNoteWindow::cell(int row, int col) const
{
    return frame::numericValue(grid().text(row, col));
}

QString CustomerStockNoteWindow::plain(double value)
{
    return qe::numberText(value);
}

double CustomerStockNoteWindow::round6(double value)
{
    // Takes off the remainders of binary arithmetic: 0.1 + 0.2 becomes 0.3, and 1.2345678 becomes
    // 1.234568. Halves round away from zero.
    return std::round(value * 1e6) / 1e6;
}

QString CustomerStockNoteWindow::placeId(const QString &placeName) const
{
    core::clsWPlace place;
    // The name as it stands in the line's cell, blanks included.
    place.PlaceName = placeName;
    if (stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place) != 1)
        return {};
    return place.PlaceID;
}

bool CustomerStockNoteWindow::samePlace(const QString &storedId, const QString &shownId)
{
    // No shown place counts as no difference. Blanks around the IDs don't matter: "A1 " equals
    // "A1".
    if (shownId.isEmpty() || storedId.trimmed() == shownId.trimmed())
        return true;
    const QString name = placeNameOf(shownId);
    // Different IDs still match when they carry the same place name. An empty name is ruled out,
    // so two IDs without a name are not taken for one place.
    return !name.isEmpty() && placeNameOf(storedId) == name;
}

std::optional<double> CustomerStockNoteWindow::stockAt(const QString &itemNo,
                                                       const QString &placeName) const
{
    core::clsWStockQtyi stock;
    stock.ItemNo = itemNo.trimmed();
    // A name that finds no place goes into the query as an empty PlaceID.
    stock.PlaceID = placeId(placeName);
    if (stockrules::clsBusWStockQtyi().QueryByID(stock) != 1)
        return std::nullopt;
    return stock.StockQty;
}

} // namespace stockapp
