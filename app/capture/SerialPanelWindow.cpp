/*
 * Builds a dialog of serial attributes and keeps the names beside its item, place and partner
 * codes in step with what is typed. A change of a code runs its lookup, which fills or empties a
 * name label; codeFault() later judges the codes from those labels alone. Date boxes are read-only
 * and share one popup calendar, with m_dateTarget remembering which box it serves. A caller hands
 * over its grid, opens the panel with showModalFor() and is called back after the panel has
 * closed.
 */
#include "SerialPanelWindow.h"

#include "app/engineering/frmQueryEItem.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/warehouse/KeeperPlaceRules.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;

namespace {

// The panel's fields: codes and numbers on the left, dates and attributes on the right, the
// location and remark across the foot.
QList<frame::FieldBinding> panelFields(PanelUse use)
{
    // Rows 1, 8 and 10 of the left column stay free here, because the constructor puts the item,
    // place and partner name labels on them.
    QList<frame::FieldBinding> fields = {
        field(u"txtitemcode"_s, {}, u"物料号"_s).at(0, 0),
        field(u"txtQuantity"_s, {}, u"数量"_s).at(2, 0),
        field(u"txtBatchnum"_s, {}, u"批次编号"_s).at(3, 0),
        field(u"txtIntrSerial"_s, {}, u"序列号"_s).at(4, 0),
        field(u"txtBatchId"_s, {}, u"批号"_s).at(5, 0),
        field(u"txtSuppSerial"_s, {}, u"制造商序列号"_s).at(6, 0),
        field(u"txtWhscode"_s, {}, u"仓库代码"_s).at(7, 0),
        field(u"txtCardCode"_s, {}, u"伙伴代码"_s).at(9, 0),
        field(u"txtLocated"_s, {}, u"地点"_s).as(FieldKind::Lines).at(17, 0, 3),
        field(u"txtRemark"_s, {}, u"备注"_s).as(FieldKind::Lines).at(18, 0, 3),
    };
    // The suffixes that follow each serial a run creates.
    if (use == PanelUse::Creates)
        fields << field(u"txtISBZ"_s, {}).at(4, 1) << field(u"txtSSBZ"_s, {}).at(6, 1);
    // Paired by index with panelDates(), so both lists must keep the same order and length.
    const QStringList dateLabels = {
        u"制造商保修开始日期"_s, u"制造商保修结束日期"_s, u"创建日期"_s, u"制造日期"_s,
        u"准入日期"_s,           u"过期日期"_s,           u"过帐日期"_s};
    for (int i = 0; i < panelDates().size(); ++i)
        fields << field(panelDates()[i], {}, dateLabels[i]).as(FieldKind::Date).at(i, 2);
    const QStringList attributes = {u"生产线别"_s, u"等级"_s,  u"类型"_s,  u"规格"_s,  u"型号"_s,
                                    u"属性6"_s,    u"属性7"_s, u"属性8"_s, u"属性9"_s, u"属性10"_s};
    // Attributes follow the seven dates: txtRowFree1 lands on row 7 and txtRowFree10 on row 16,
    // just above the location on row 17.
    for (int i = 0; i < attributes.size(); ++i)
        fields << field(u"txtRowFree%1"_s.arg(i + 1), {}, attributes[i]).at(7 + i, 2);
    return fields;
}

} // namespace

// One list decides which date boxes are built, which get the event filter and which open the month
// view on a click.
const QStringList &panelDates()
{
    static const QStringList dates = {u"txtGrntStart"_s, u"txtGrntExp"_s, u"txtCreateDate"_s,
                                      u"txtPrdDate"_s,   u"txtInDate"_s,  u"txtExpDate"_s,
                                      u"txtDocDate"_s};
    return dates;
}

SerialPanelWindow::SerialPanelWindow(frame::WindowDeclaration declaration, PanelUse use,
                                     const QString &action,
                                     const QList<frame::FieldBinding> &extra, QWidget *parent)
    : FunctionWindow(std::move(declaration), parent), m_monthView(new QCalendarWidget(this))
{
    setWindowTitle(this->declaration().caption);
    setWindowFlag(Qt::Dialog);
    // The fields must exist before anything below: box() and findChild() look them up by name, and
    // the cast needs the grid layout to be in place.
    frame::buildFields(*this, panelFields(use) + extra);
    auto *grid = static_cast<QGridLayout *>(layout());
    for (const auto &[name, row] :
         {std::pair{"lblitemname", 1}, std::pair{"lblWhsname", 8}, std::pair{"lblcardname", 10}}) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        grid->addWidget(label, row, 1, 1, 3);
    }
    auto *finder = new QPushButton(u"..."_s, this);
    finder->setObjectName(u"cmdDragItem"_s);
    grid->addWidget(finder, 0, 2);
    auto *partners = new QPushButton(u"..."_s, this);
    partners->setObjectName(u"cmdQueryCard"_s);
    grid->addWidget(partners, 9, 2);
    auto *act = new QPushButton(action, this);
    act->setObjectName(u"cmdCreate"_s);
    auto *exit = new QPushButton(u"取消"_s, this);
    exit->setObjectName(u"cmdexit"_s);
    grid->addWidget(act, 20, 4);
    grid->addWidget(exit, 20, 5);
    // Caps the location and remark at about three text lines, so that they do not push the rest of
    // the form apart.
    for (auto *lines : findChildren<QPlainTextEdit *>())
        lines->setMaximumHeight(lines->fontMetrics().height() * 3 + 10);
    resize(760, 560);

    // textChanged also fires when code sets the text, so a code written into the box by a finder
    // is looked up just like a typed one.
    handle(&box(u"txtitemcode"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpItem(); });
    handle(&box(u"txtWhscode"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpPlace(); });
    handle(&box(u"txtCardCode"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpPartner(); });
    // The engineering item finder; a run creates serials of items on file only.
    handle(finder, &QPushButton::clicked, [this, use](bool) {
        frame::openPicker<engapp::frmQueryEItem>(
            *this, u"frmQueryEItem"_s, [this, use](engapp::frmQueryEItem &items) {
                items.setTextBox(box(u"txtitemcode"_s));
                items.newButton().setEnabled(use != PanelUse::Creates);
            });
    });
    handle(partners, &QPushButton::clicked, [this](bool) {
        frame::openPicker<frame::PickerWindow>(
            *this, u"FrmAGetGrp"_s, [this](frame::PickerWindow &picker) {
                picker.setTarget(frame::TextBoxTarget{.box = &box(u"txtCardCode"_s),
                                                      .nameLabel = &nameLabel(u"lblcardname"_s)});
            });
    });
    handle(act, &QPushButton::clicked, [this](bool) { actionClicked(); });
    handle(exit, &QPushButton::clicked, [this](bool) { cmdexitClick(); });

    // The date boxes take no typing: a click drops the month view under the box, a date
    // chosen there fills it, and a click elsewhere closes the view leaving the box as it was.
    m_monthView->setObjectName(u"MonthView1"_s);
    m_monthView->setWindowFlags(Qt::Popup);
    m_monthView->hide();
    for (const QString &name : panelDates()) {
        auto *date = findChild<qe::widgets::DateEdit *>(name);
        date->setReadOnly(true);
        date->installEventFilter(this);
        // A press may land on a child widget inside the date box instead of the box itself, so the
        // parts are watched too; eventFilter() climbs from the part to its box.
        for (QWidget *part : date->findChildren<QWidget *>())
            part->installEventFilter(this);
    }
    // Serves both a mouse click and the Enter key. A double-click may run it twice, which merely
    // sets the same date again.
    const auto chosen = [this](QDate date) {
        m_monthView->hide();
        if (m_dateTarget)
            m_dateTarget->setValue(qe::OleDate::fromDate(date));
    };
    handle(m_monthView, &QCalendarWidget::clicked, chosen);
    handle(m_monthView, &QCalendarWidget::activated, chosen);
}

// Climbs from the pressed widget through its parents to a date box named in panelDates(). Such a
// press is consumed, so the box never handles it; other events go on to the base class.
bool SerialPanelWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (QObject *o = watched; o; o = o->parent())
            if (auto *date = qobject_cast<qe::widgets::DateEdit *>(o);
                date && panelDates().contains(date->objectName())) {
                trapped([&] { openMonthView(*date); });
                return true;
            }
    return FunctionWindow::eventFilter(watched, event);
}

void SerialPanelWindow::openMonthView(qe::widgets::DateEdit &box)
{
    // Set before the view is shown, since the handler of a chosen date knows its box only through
    // this pointer. The view opens on the date last selected in it, not on the one in the box.
    m_dateTarget = &box;
    m_monthView->adjustSize();
    // The popup is a top-level window, so the box's lower left corner has to be given in screen
    // coordinates.
    m_monthView->move(box.mapToGlobal(QPoint(0, box.height())));
    m_monthView->show();
    m_monthView->raise();
    m_monthView->setFocus();
}

void SerialPanelWindow::cmdexitClick()
{
    close();
}

// Keeps a pointer, not a copy, so the grid must outlive the panel's use of it. The pointer is set
// before gridHandedOver() runs, which can therefore rely on it.
void SerialPanelWindow::setSpdBarCode(qe::widgets::Grid &grid)
{
    m_grid = &grid;
    gridHandedOver();
}

// Parent, window flags and modality are set before showing, because setParent() hides the window
// and modality takes no effect on a visible one. The panel deletes itself on closing, so a caller
// must not use it after that.
void SerialPanelWindow::showModalFor(QWidget &caller, std::function<void()> closed)
{
    m_caller = &caller;
    m_closed = std::move(closed);
    setParent(caller.window(), Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    showNormal();
    // Every caller opens the panel in the middle of the screen its window stands on.
    if (const QScreen *screen = caller.window()->screen()) {
        const QRect area = screen->geometry();
        // Done after showNormal(), when frameGeometry() can include the window frame. On a screen
        // 1920 wide starting at x = 0, a frame 780 wide goes to x = 570.
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    raise();
}

// The base class decides first whether the window may close; if it refuses, m_closed stays in
// place for the next attempt.
void SerialPanelWindow::closeEvent(QCloseEvent *event)
{
    FunctionWindow::closeEvent(event);
    if (!event->isAccepted() || !m_caller || !m_closed)
        return;
    // Queued: the caller goes on once this window is out of the way.
    QWidget *caller = m_caller;
    // The lambda holds copies and not this, as the panel may already be deleted when it runs.
    // Taking m_closed out with exchange keeps a second close event from calling back twice, and
    // with the caller as context Qt drops the call if the caller is destroyed first.
    QMetaObject::invokeMethod(
        caller, [caller, closed = std::exchange(m_closed, {})] { trappedIn(*caller, closed); },
        Qt::QueuedConnection);
}

// The name must be that of an existing line edit, as the result is dereferenced unchecked; dates
// and multi-line fields have their own accessors.
QLineEdit &SerialPanelWindow::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

QLabel &SerialPanelWindow::nameLabel(const QString &name) const
{
    return *findChild<QLabel *>(name);
}

QString SerialPanelWindow::text(const char *name) const
{
    return box(QString::fromLatin1(name)).text().trimmed();
}

QString SerialPanelWindow::located() const
{
    return findChild<QPlainTextEdit *>(u"txtLocated"_s)->toPlainText().trimmed();
}

QString SerialPanelWindow::remark() const
{
    return findChild<QPlainTextEdit *>(u"txtRemark"_s)->toPlainText().trimmed();
}

qe::OleDate SerialPanelWindow::date(const QString &name) const
{
    return findChild<qe::widgets::DateEdit *>(name)->value();
}

// Empties the dates in a step of their own after ClearForm(), and starts the month view on the
// server's date rather than the workstation's.
void SerialPanelWindow::Form_Load()
{
    shell::ClearForm(*this);
    for (auto *date : findChildren<qe::widgets::DateEdit *>())
        date->clearValue();
    m_monthView->setSelectedDate(shell::GetServerDate().toDate());
    m_monthView->hide();
}

// Runs no query: a filled code beside an empty name label means its lookup found nothing. Blank
// codes pass, and the first fault in the order item, place, partner is returned, or an empty
// string when there is none.
QString SerialPanelWindow::codeFault() const
{
    const auto label = [this](const char *name) {
        return nameLabel(QString::fromLatin1(name)).text().trimmed();
    };
    if (label("lblitemname").isEmpty() && !text("txtitemcode").isEmpty())
        return u"物料编号输入错误"_s;
    if (label("lblWhsname").isEmpty() && !text("txtWhscode").isEmpty())
        return u"仓库代码输入错误"_s;
    if (label("lblcardname").isEmpty() && !text("txtCardCode").isEmpty())
        return u"伙伴代码输入错误"_s;
    return {};
}

// The query's result is not tested; a name still blank afterwards stands for an unknown item. An
// item on file with a blank name therefore counts as unknown in codeFault() as well.
void SerialPanelWindow::lookUpItem()
{
    core::clsEItem item;
    item.ItemNo = text("txtitemcode");
    engrules::clsBusEItem().QueryByItemNo(item);
    nameLabel(u"lblitemname"_s)
        .setText(item.ItemName.trimmed().isEmpty() ? QString() : item.ItemName);
}

// Follows the same rule as lookUpItem(): a blank place name leaves the label empty, which
// codeFault() reports once a code is typed.
void SerialPanelWindow::lookUpPlace()
{
    core::clsWPlace place;
    place.PlaceID = text("txtWhscode");
    stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
    nameLabel(u"lblWhsname"_s)
        .setText(place.PlaceName.trimmed().isEmpty() ? QString() : place.PlaceName);
}

void SerialPanelWindow::lookUpPartner()
{
    const QString code = text("txtCardCode");
    // A customer's number wins over a supplier's of the same code.
    qe::db::Cursor partner = qe::db::Connection::ofThread().exec(
        {u"select 'C', F_CustName, F_GoodsAddr1 from T_BCustom where F_CustNo = ? "
         "union all select 'S', F_Name, F_GoodsAddr1 from T_CProvider where F_ProviderNo = ?"_s,
         {code, code}});
    auto *located = findChild<QPlainTextEdit *>(u"txtLocated"_s);
    // Runs at each change of the code, so a half-typed one ends here too; name and location are
    // both emptied, lest those of the previous partner stay.
    if (!partner.next()) {
        nameLabel(u"lblcardname"_s).clear();
        located->clear();
        return;
    }
    // The prefix tells a customer from a supplier, as in C_ or S_ before the name. It also keeps
    // the label filled for a partner without a name, so codeFault() accepts that code.
    nameLabel(u"lblcardname"_s)
        .setText(partner.value(0).toString() + u"_"_s + partner.value(1).toString());
    // Replaces whatever the location box held, including text the user typed there before changing
    // the partner code.
    located->setPlainText(partner.value(2).toString());
}

} // namespace captureapp
