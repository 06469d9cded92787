/*
 * Builds and runs the editing window shared by two registers of quality cases, one kept by
 * customer and one by supplier, with an AdviceDeclaration supplying the texts and the kind of
 * partner. The constructor turns that declaration into a form and tree for the base window, then
 * adds finders, a month view and checks on typing and on leaving a box. A stored case reaches the
 * boxes through showAdvice and goes back through shownAdvice, which the template in the header
 * hands to the business class. The rights row is cached in m_rights, so it has to be read before
 * the toolbar is set from it.
 */
#include "AdviceWindow.h"

#include "app/engineering/ItemLookup.h"
#include "app/engineering/frmQueryEItem.h"
#include "app/frame/Bindings.h"
#include "app/frame/FieldButton.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/sales/frmQueryBCust.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/Customers.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

namespace qualityapp {

using namespace Qt::StringLiterals;
using frame::FieldKind;
using enum frame::ButtonPlace;
using toolbar::Command;

namespace {

// Both registers use these names, so txtCustNo holds a supplier number when the declaration says
// supplier.
const QString NumberField = u"txtCompNo"_s;
const QString TimeField = u"txtCompTime"_s;
const QString PartnerField = u"txtCustNo"_s;
const QString PartnerName = u"lblCustName"_s;
const QString ItemField = u"txtItemNo"_s;
const QString DateField = u"txtReplayDate"_s;
// The order matters: itemChanged fills these boxes by position with name, specification and unit.
const QStringList ItemDetails = {u"txtItemName"_s, u"txtItemdesc"_s, u"txtUnit"_s};
// The fields of several lines: the anomaly, its tracking and the four departments' answers.
const QStringList Answers = {u"txtqcad"_s, u"txtengad"_s, u"txtpurad"_s, u"txtstockad"_s};

frame::FieldBinding box(const QString &name, const QString &label, int row, int column)
{
    return frame::field(name, {}, label).at(row, column);
}

frame::FieldBinding lines(const QString &name, const QString &label, int row)
{
    return frame::field(name, {}, label).at(row, 0, 2).as(FieldKind::Lines);
}

// The boxes keep the same names for both registers and only labels and window data come from the
// declaration. That lets the rest of the class address a box without asking which register it
// serves.
frame::FormDeclaration adviceForm(const AdviceDeclaration &a)
{
    using S = frame::CommandState;
    return {
        .window = {.formName = a.formName,
                   .caption = a.caption,
                   .logCode = a.logCode,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true,
                   .rightsCode = a.rightCode},
        .toolbarName = u"tbarQCustAdvice"_s,
        .toolbarKind = frame::ToolbarKind::BandBar2,
        .fields = {box(PartnerField, a.partnerLabel, 0, 0),
                   box(PartnerName, a.partnerNameLabel, 0, 1).as(FieldKind::Label),
                   box(NumberField, a.numberLabel, 1, 0), box(TimeField, u"记录时间"_s, 1, 1),
                   box(ItemField, u"产品编号"_s, 2, 0), box(u"txtItemName"_s, u"品名"_s, 2, 1),
                   box(u"txtItemdesc"_s, u"规格"_s, 3, 0), box(u"txtUnit"_s, u"单位"_s, 3, 1),
                   box(DateField, a.dateLabel, 4, 0), lines(u"txtqcad"_s, u"品质处理"_s, 5),
                   lines(u"txtengad"_s, u"工程处理"_s, 6), lines(u"txtpurad"_s, u"采购处理"_s, 7),
                   lines(u"txtstockad"_s, u"仓库处理"_s, 8),
                   lines(u"txtCompDesc"_s, u"异常处理"_s, 9),
                   lines(u"txtAskDesc"_s, u"对策追踪"_s, 10),
                   box(u"txtRemark"_s, u"备注"_s, 11, 0).at(11, 0, 2)},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .treeName = u"tvwQCustAdvice"_s,
        .treeHeading = a.headingButton,
        .treeHeadingName = u"cmdMain"_s,
    };
}

// The table name serves here as the counter's name too, and AdviceWindowOf passes the same name
// when it reads the counter, adds and deletes. The two uses must stay equal, or numbers would be
// drawn from another counter.
salesapp::CustomerNoteDeclaration adviceNotes(const AdviceDeclaration &a)
{
    return {.rootText = a.rootText,
            .emptyRootText = a.emptyRootText,
            .customerSuffix = a.partnerSuffix,
            .counterTable = a.table,
            .numberColumn = u"F_CompNo"_s,
            .numberField = NumberField,
            .dateField = TimeField,
            .renumbered = a.renumbered,
            .deleteQuestion = a.deleteQuestion,
            .deleteTitle = a.deleteTitle,
            .showsSavedAgain = true,
            .deleteSelectsShown = false};
}

// A date or time as its box shows it (the date in the workstation's short date form) or as it
// is typed.
std::optional<qe::OleDate> dateOf(const QString &text)
{
    // An empty result means the text is no date. Callers test for an empty box first, because a
    // missing date and a wrong one get different answers.
    return frame::shownDateOf(text.trimmed());
}

} // namespace

// The base is built from the parameter and not from m_advice, since members are initialised only
// after the base class.
AdviceWindow::AdviceWindow(const AdviceDeclaration &advice, QWidget *parent)
    : CustomerNoteWindow(adviceForm(advice), adviceNotes(advice), parent), m_advice(advice),
      m_calendar(new QCalendarWidget(this))
{
    // Only the multi-line boxes are QPlainTextEdit; txtRemark is a one-line box and would not fit
    // this cast, so it is left out.
    for (const QString &name : Answers + QStringList{u"txtCompDesc"_s, u"txtAskDesc"_s})
        field<QPlainTextEdit>(name).setFixedHeight(44);
    addTreeBody(&form());

    addButtons();
    QLineEdit &partner = field<QLineEdit>(PartnerField);
    // The name follows the number while it is typed. A number not found yet leaves the old name
    // standing without a message, because the user may still be typing; partnerLeft gives the
    // verdict when the focus goes.
    handle(&partner, &QLineEdit::textChanged, [this](const QString &text) {
        if (text.isEmpty())
            return;
        if (const std::optional<QString> name = partnerName(text.trimmed()))
            setText(PartnerName, *name);
    });
    frame::onLostFocus(partner, [this] { partnerLeft(); });
    // The same lookup runs on each change and on leaving the box, and the flag decides whether an
    // unknown number is reported.
    handle(&field<QLineEdit>(ItemField), &QLineEdit::textChanged,
           [this](const QString &) { itemChanged(false); });
    frame::onLostFocus(field(ItemField), [this] { itemChanged(true); });
    frame::onLostFocus(field(DateField), [this] {
        // The month view opened from the box's own button takes the focus for the pick.
        if (QWidget *to = QApplication::focusWidget();
            to != m_calendar && !m_calendar->isAncestorOf(to))
            m_calendar->hide();
        // An empty date may be left here and is refused only by checkFields at saving, so the user
        // can move about the form freely.
        const QString date = text(DateField);
        if (date.isEmpty() || dateOf(date))
            return;
        say(u"输入日期类型不正确"_s);
        setText(DateField, {});
        field(DateField).setFocus();
    });
    qe::widgets::EnterMovesFocus *enter = qe::widgets::EnterMovesFocus::install({&partner});
    // The four department answers are not on this list, so this Enter handling does not cover
    // them.
    for (const QString &name :
         {NumberField, TimeField, ItemField, u"txtItemName"_s, u"txtItemdesc"_s, u"txtUnit"_s,
          DateField, u"txtCompDesc"_s, u"txtAskDesc"_s, u"txtRemark"_s})
        enter->watch(&field(name));
    commands().on(Command::Print, [this] { PrintClick(); });
}

void AdviceWindow::addButtons()
{
    QLineEdit &partner = field<QLineEdit>(PartnerField);
    // The supplier finder is made here, while the customer finder comes from the base. Its object
    // name must stay cmdQueryBCust, because the tab order below looks it up by that name in either
    // case.
    if (m_advice.supplier) {
        QAction *partnerFinder = frame::addFieldButton(partner, QStyle::SP_FileDialogContentsView,
                                                       u"cmdQueryBCust"_s, Beside);
        handle(partnerFinder, &QAction::triggered, [this, &partner](bool) {
            if (windowMode() == frame::WindowMode::Viewing)
                return;
            frame::pickSupplier(*this, partner, u"0"_s);
        });
    } else {
        customerBoxWithFinder(Beside);
    }
    QAction *itemFinder = frame::addFieldButton(
        field<QLineEdit>(ItemField), QStyle::SP_FileDialogContentsView, u"cmdDragItem"_s, Beside);
    handle(itemFinder, &QAction::triggered, [this](bool) { pickItem(); });
    QAction *dateButton = frame::addFieldButton(field<QLineEdit>(DateField), QStyle::SP_ArrowDown,
                                                u"cmdAddDate"_s, Beside);
    handle(dateButton, &QAction::triggered, [this](bool) {
        if (windowMode() == frame::WindowMode::Viewing)
            return;
        // The view opens on the server's day, whatever the box holds, so a wrong workstation clock
        // does not steer the pick.
        m_calendar->setSelectedDate(shell::GetServerDate().toDate());
        // Shown whole, however small the view was made before it was first shown.
        m_calendar->adjustSize();
        QWidget &date = field(DateField);
        // The calendar is a child of the window, so the point just under the date box is converted
        // to window coordinates. Raising it afterwards keeps it above the boxes it covers.
        m_calendar->move(date.mapTo(this, QPoint(0, date.height())));
        m_calendar->show();
        m_calendar->raise();
    });
    m_calendar->setObjectName(u"mtvDate"_s);
    m_calendar->hide();
    handle(m_calendar, &QCalendarWidget::clicked, [this](QDate day) {
        // The day is written in the short date form that dateOf reads back in checkFields and
        // shownAdvice.
        setText(DateField, frame::shortDateText(qe::OleDate::fromDate(day)));
        m_calendar->hide();
    });
    // Tab runs the partner and its finder, the number and time, the product and its finder,
    // the date and its button, what the product looks up, the answers and the texts of the case.
    QWidget *previous = nullptr;
    for (const QString &name :
         {PartnerField, u"cmdQueryBCust"_s, NumberField, TimeField, ItemField, u"cmdDragItem"_s,
          DateField, u"cmdAddDate"_s, u"txtItemName"_s, u"txtItemdesc"_s, u"txtUnit"_s,
          u"txtqcad"_s, u"txtengad"_s, u"txtpurad"_s, u"txtstockad"_s, u"txtCompDesc"_s,
          u"txtAskDesc"_s, u"txtRemark"_s}) {
        // The lookup is by object name, so the buttons above have to be created before this loop
        // runs.
        QWidget *next = findChild<QWidget *>(name);
        // setTabOrder links two widgets at a time, so the first name only starts the chain.
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

// Asks the supplier or the customer master, as the declaration says. Only a result of 1 counts as
// found; any other result, a failed query included, gives no name.
std::optional<QString> AdviceWindow::partnerName(const QString &number) const
{
    if (m_advice.supplier) {
        core::clsCProvider supplier;
        supplier.ProviderNo = number;
        if (purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) != 1)
            return std::nullopt;
        return supplier.F_Name;
    }
    core::clsBCustom customer;
    customer.CustNo = number;
    if (salesrules::clsBusBCustom().queryBCuctom(customer) != 1)
        return std::nullopt;
    return customer.CustName;
}

// Runs when the focus leaves the partner box. An unknown number is reported, number and name are
// emptied and the focus is brought back. Emptying the number fires its textChanged handler, which
// returns at once on empty text, so nothing is looked up again.
void AdviceWindow::partnerLeft()
{
    const QString number = text(PartnerField);
    // Also on a complaint on view: a partner gone from the master is told and emptied.
    if (number.isEmpty())
        return;
    if (const std::optional<QString> name = partnerName(number.trimmed())) {
        setText(PartnerName, *name);
        return;
    }
    say(m_advice.partnerUnknown);
    setText(PartnerName, {});
    setText(PartnerField, {});
    field(PartnerField).setFocus();
}

// With left false the call comes from typing, with left true from leaving the box. If only A10
// exists, typing A1 finds nothing and stays silent, A10 then fills the three details, and leaving
// the box at A1 brings the message. The number is looked up as typed, without trimming, unlike the
// partner's.
void AdviceWindow::itemChanged(bool left)
{
    const QString number = text(ItemField);
    if (number.isEmpty())
        return;
    if (const std::optional<core::clsEItem> item = engapp::findItem(number)) {
        const QStringList values = {item->ItemName, item->ItemDesc, item->Unit};
        for (int i = 0; i < 3; ++i)
            setText(ItemDetails[i], values[i]);
        return;
    }
    if (!left)
        return;
    say(u"输入产品编号不正确，请重新输入"_s);
    setText(ItemField, {});
    // A notice's unknown item takes its name, specification and unit with it.
    if (m_advice.supplier)
        for (const QString &name : ItemDetails)
            setText(name, {});
    field(ItemField).setFocus();
}

void AdviceWindow::pickItem()
{
    if (windowMode() == frame::WindowMode::Viewing)
        return;
    // The finder is given the item box itself. A number written there fires textChanged, and
    // itemChanged then fills the details, so nothing has to be copied here.
    frame::openPicker<engapp::frmQueryEItem>(
        *this, u"frmQueryEItem"_s,
        [&](engapp::frmQueryEItem &finder) { finder.setTextBox(field<QLineEdit>(ItemField)); });
}

void AdviceWindow::showAdvice(const core::clsQCustAdvice &a)
{
    // The number is a double, and the default format keeps six significant digits: 12345678 would
    // show as 1.23457e+07. Fixed format without decimals shows each digit, which matters because
    // the number is read back from the box.
    setText(NumberField, QString::number(a.CompNo, 'f', 0));
    setText(TimeField, a.CompTime.toTextTime());
    setText(PartnerField, a.CustNo);
    setText(ItemField, a.ItemNo);
    setText(DateField, frame::shortDateText(a.ReplyDate));
    const std::pair<QString, QString> texts[] = {
        {u"txtCompDesc"_s, a.CompDesc}, {u"txtAskDesc"_s, a.AskDesc}, {u"txtRemark"_s, a.Remark},
        {u"txtqcad"_s, a.QcAd},         {u"txtengad"_s, a.EngAd},     {u"txtpurad"_s, a.PurAd},
        {u"txtstockad"_s, a.StockAd}};
    for (const auto &[name, value] : texts)
        setText(name, value);
    // The details and the partner's name are set outright, not left to the change handlers, which
    // keep the previous text when a lookup fails. Otherwise a case whose item or partner is gone
    // would show the details of the case viewed before it.
    const std::optional<core::clsEItem> item = engapp::findItem(a.ItemNo);
    setText(u"txtItemName"_s, item ? item->ItemName : QString());
    setText(u"txtItemdesc"_s, item ? item->ItemDesc : QString());
    setText(u"txtUnit"_s, item ? item->Unit : QString());
    setText(PartnerName, partnerName(a.CustNo.trimmed()).value_or(QString()));
}

std::optional<qe::OleDate> AdviceWindow::recordTime() const
{
    // A new case takes its time from enteredAt and not from the box, so text typed over the time
    // while adding has no effect on the record.
    if (windowMode() == frame::WindowMode::Adding)
        return enteredAt();
    return dateOf(text(TimeField));
}

// Adding, updating and deleting all take their record from here. Texts are trimmed, but the item
// number is passed on exactly as its box holds it.
core::clsQCustAdvice AdviceWindow::shownAdvice() const
{
    core::clsQCustAdvice a;
    a.CompNo = shownNumber();
    a.CustNo = text(PartnerField).trimmed();
    a.ItemNo = text(ItemField);
    a.CompDesc = text(u"txtCompDesc"_s).trimmed();
    a.AskDesc = text(u"txtAskDesc"_s).trimmed();
    a.Remark = text(u"txtRemark"_s).trimmed();
    a.QcAd = text(u"txtqcad"_s).trimmed();
    a.EngAd = text(u"txtengad"_s).trimmed();
    a.PurAd = text(u"txtpurad"_s).trimmed();
    a.StockAd = text(u"txtstockad"_s).trimmed();
    // A text that is no date becomes a default OleDate; for the reply date, checkFields refuses
    // such a text.
    a.CompTime = recordTime().value_or(qe::OleDate());
    a.ReplyDate = dateOf(text(DateField)).value_or(qe::OleDate());
    return a;
}

// Tests run in a fixed order, item, date, partner, and stop at the first failure, so the user gets
// one message and the focus in the box concerned. A wrong date is cleared, while a missing value
// leaves nothing to clear. For the partner only emptiness is tested here; whether it exists is
// asked in partnerLeft.
bool AdviceWindow::checkFields()
{
    const auto refuse = [this](const QString &name, const QString &message, bool clear) {
        say(message);
        if (clear)
            setText(name, {});
        field(name).setFocus();
        return false;
    };
    if (text(ItemField).isEmpty())
        return refuse(ItemField, u"产品编号不能为空，请填写完整才可以保存"_s, false);
    const QString date = text(DateField);
    if (date.isEmpty())
        return refuse(DateField, m_advice.dateMissing, false);
    const std::optional<qe::OleDate> day = dateOf(date);
    if (!day)
        return refuse(DateField, m_advice.dateNotDate, true);
    const std::optional<qe::OleDate> recorded = recordTime();
    // Only calendar days are compared. For a case recorded on 5 March at 14:30, a date of 5 March
    // passes and 6 March is refused.
    if (recorded && day->toDate() > recorded->toDateTime().date())
        return refuse(DateField, m_advice.dateTooLate, true);
    if (text(PartnerField).isEmpty())
        return refuse(PartnerField, m_advice.partnerMissing, false);
    return true;
}

void AdviceWindow::presetNew()
{
    setText(TimeField, frame::generalDateTimeText(enteredAt()));
    // Emptying the partner number does not clear the name, since the change handler ignores empty
    // text, so the name is cleared here.
    setText(PartnerName, {});
}

void AdviceWindow::setEditing(bool editing)
{
    // The item's name, specification and unit only ever follow the item.
    for (const QString &name : ItemDetails)
        field<QLineEdit>(name).setReadOnly(true);
    // Buttons are recognised by the cmd prefix of their object names, so a new field button named
    // that way is switched along with the others.
    for (QAction *button : findChildren<QAction *>())
        if (button->objectName().startsWith(u"cmd"_s))
            button->setEnabled(editing);
    // A click on a day writes to the date box without asking the mode, so the month view must not
    // stay open once editing ends.
    if (!editing)
        m_calendar->hide();
}

void AdviceWindow::Form_Load()
{
    // The rights are read at opening and again after a save; Cancel and Delete put the
    // toolbar back from the ones read last.
    m_rights = readRightsRow();
    // m_rights is filled before this call, so that a rightsStep run during the load finds the row
    // already there.
    CustomerNoteWindow::Form_Load();
    // Until a case's partner is looked up, the name's place says what it will show; a case on
    // view has looked its partner up, and one gone from the master leaves the place empty.
    if (text(NumberField).isEmpty())
        setText(PartnerName, m_advice.partnerNameHint);
}

void AdviceWindow::rightsStep()
{
    applyRightsRow(bar(), m_rights, false, true);
}

void AdviceWindow::SaveClick()
{
    CustomerNoteWindow::SaveClick();
    // A window that is still not viewing has not completed its save, so the rights read earlier
    // stay in use.
    if (windowMode() != frame::WindowMode::Viewing)
        return;
    m_rights = readRightsRow();
    refreshCommands();
}

void AdviceWindow::PrintClick()
{
    openPrintWindow(u"FrmQueryQCustAdvice"_s, u"Qrp005"_s);
}

} // namespace qualityapp
