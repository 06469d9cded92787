/*
 * Shows and edits one activity of t_oclg as a card, together with the users notified of it in
 * t_clg1. The card's boxes and columns are declared once in activities(); the window code reaches
 * the boxes by the names given there. The constructor builds the pages and wires the events,
 * loadOwnSteps fills the lists from the database, and the overrides of CardWindow's steps add the
 * times and the notified users to its find, save and delete. Lines of the notified grid are
 * written with the save, but a stored one is deleted at once. Other windows enter through
 * openActivity, newActivity or startActivityWith, and followUp opens a second window and copies
 * this activity into it.
 */
#include "FrmAOclg.h"

#include "DocumentTypes.h"
#include "FrmAQueryNo.h"
#include "Partners.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace crmapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::WindowMode;
using frame::Words;

namespace {

// Grid columns count from 1, and their order is shared by the column table in buildPages, the
// select in loadOwnLists and the insert in saveOwnLines. Moving one here means moving it in all
// three.
enum NotifiedColumn { UserCol = 1, NameCol, CommentCol, RemarkCol };

// The query in loadOwnSteps leaves out the same five words, so none of them is listed twice. A
// change here has to be made there as well.
const QStringList FixedActions = {u"电话"_s, u"会议"_s, u"任务"_s, u"注释"_s, u"其他"_s};

// The parameters are bound to the question marks by position, so a list of values must follow the
// order of the statement's marks.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// Always the 24-hour form with seconds, as 14:05:00, whatever the locale. An invalid time gives an
// empty text.
QString timeText(const QTime &time)
{
    return time.toString(u"hh:mm:ss"_s);
}

// The moment a time box's text stands for: a time alone (no day), or a date with or without
// its time, as dates are typed or as the workstation writes them; none for any other text.
std::optional<QDateTime> momentOf(const QString &text)
{
    // The order of the tries decides the result: a text with a date must be caught as a date
    // before it is tried as a time alone, or its day would be lost.
    const QString trimmed = text.trimmed();
    // The same text is read a second time for its time part; a date without one counts as
    // midnight.
    if (const std::optional<QDate> day = frame::dateValue(trimmed))
        return QDateTime(*day, frame::timeValue(trimmed).value_or(QTime(0, 0)));
    // A time alone travels with a null date. momentText tests for that, so it must not be filled
    // with today.
    if (const std::optional<QTime> time = frame::timeValue(trimmed))
        return QDateTime(QDate(), *time);
    if (const std::optional<qe::OleDate> date = frame::shownDateOf(trimmed))
        return date->toDateTime();
    return std::nullopt;
}

// A moment as the workstation writes it: a time alone as its time, a date in the short date
// form followed by its time of day unless that is midnight.
QString momentText(const QDateTime &moment)
{
    // Without a valid date only the time is written, so 09:30 comes back as 09:30:00 with no day
    // before it.
    if (!moment.date().isValid())
        return timeText(moment.time());
    const QString day = frame::shortDateText(qe::OleDate::fromDate(moment.date()));
    // Midnight stands for "no time given": a date at 00:00:00 is written as the date alone, the
    // same date at 14:30 as the date, a blank and 14:30:00. A midnight typed with its date
    // therefore comes back without it.
    return moment.time() == QTime(0, 0) ? day : day + u' ' + timeText(moment.time());
}

// The first name of each field is the key that box() is called with throughout the window, and it
// is looked up as text at run time. The compiler does not catch a renamed field, so its uses have
// to be changed along with it.
frame::CardDeclaration activities()
{
    const Words priorities{{{u"1"_s, u"低"_s}, {u"2"_s, u"中"_s}, {u"3"_s, u"高"_s}}};
    // No status stored reads as not begun.
    const Words statuses{
        {{u"1"_s, u"没开始"_s}, {u"2"_s, u"进行中"_s}, {u"3"_s, u"已完成"_s}}, u"没开始"_s, u"1"_s};
    // These texts both place the fields and name the pages; buildPages asks for the pages by the
    // same words.
    const QString general = u"常规"_s, content = u"内容"_s, links = u"连接凭证"_s;
    return {
        .form =
            {.window = {.formName = u"FrmAOclg"_s,
                        .caption = u"活动"_s,
                        .logCode = u"Aap040"_s,
                        .loadsGridLayouts = true},
             .toolbarName = u"tlbAOclg"_s,
             .fields =
                 {field(u"action"_s, u"f_action"_s, u"活动"_s)
                      .as(FieldKind::EditableList)
                      .read(ReadAs::Trimmed)
                      .at(0, 0),
                  field(u"clgcode"_s, u"f_clgcode"_s, u"编号"_s).at(0, 1, 2),
                  field(u"cntctType"_s, u"f_cntcttype"_s, u"类型"_s)
                      .as(FieldKind::EditableList)
                      .at(1, 0),
                  field(u"CardType"_s, u"f_cardtype"_s, u"伙伴代码"_s)
                      .as(FieldKind::List)
                      .emptyKeepsShown()
                      .at(1, 1),
                  field(u"cardcode"_s, u"f_cardcode"_s).read(ReadAs::Trimmed).at(1, 2),
                  field(u"Cntctsbjct"_s, u"f_cntctsbjct"_s, u"主题"_s)
                      .as(FieldKind::EditableList)
                      .at(2, 0),
                  field(u"cardname"_s, u"f_cardname"_s, u"伙伴名称"_s)
                      .read(ReadAs::Trimmed)
                      .at(2, 1, 2),
                  field(u"attenduser"_s, u"f_attenduser"_s, u"负责人"_s)
                      .as(FieldKind::EditableList)
                      .at(3, 0),
                  field(u"cntctcode"_s, u"f_cntctcode"_s, u"联系人"_s)
                      .as(FieldKind::EditableList)
                      .at(3, 1, 2),
                  field(u"ownercode"_s, u"f_ownercode"_s, u"所有人"_s).as(FieldKind::List).at(4, 0),
                  field(u"tel"_s, u"f_tel"_s, u"电话号码"_s).read(ReadAs::Trimmed).at(4, 1, 2),
                  field(u"details"_s, u"f_details"_s, u"注释"_s).on(general).at(0, 0, 3),
                  field(u"recontact"_s, u"f_recontact"_s, u"起始时间"_s)
                      .as(FieldKind::Date)
                      .on(general)
                      .at(1, 0),
                  field(u"begintime"_s, u"f_begintime"_s).on(general).at(1, 1),
                  field(u"enddate"_s, u"f_enddate"_s, u"结束时间"_s)
                      .as(FieldKind::Date)
                      .on(general)
                      .at(2, 0),
                  field(u"endtime"_s, u"f_endtime"_s).on(general).at(2, 1),
                  // With no priority chosen the stored one stays.
                  field(u"priority"_s, u"f_priority"_s, u"优先级"_s)
                      .shownAs(priorities)
                      .optional()
                      .on(general)
                      .at(3, 0),
                  field(u"status"_s, u"f_status"_s, u"状态"_s)
                      .shownAs(statuses)
                      .optional()
                      .on(general)
                      .at(3, 1),
                  field(u"location"_s, u"f_location"_s, u"会议地点"_s)
                      .as(FieldKind::Lines)
                      .on(general)
                      .at(4, 0, 3),
                  // Blanks are content too. The refusal leaves the focus where it stands, also
                  // when the content's page is not the one shown.
                  field(u"notes"_s, u"f_notes"_s)
                      .as(FieldKind::Lines)
                      .check(Check::required(u"内容不能为空，请输入"_s).leavesFocus())
                      .on(content),
                  // A document type no longer listed shows no entry.
                  field(u"doctype"_s, u"f_doctype"_s, u"单据类型"_s)
                      .as(FieldKind::List)
                      .whenUnlisted(frame::Unlisted::Cleared)
                      .on(links)
                      .at(0, 0),
                  field(u"docnum"_s, u"f_docnum"_s, u"单据编号"_s)
                      .read(ReadAs::Trimmed)
                      .on(links)
                      .at(1, 0),
                  // Only the partner's documents are listed while it is ticked.
                  field(u"Check2"_s, {}, u"业务伙伴相关凭证"_s)
                      .as(FieldKind::Tick)
                      .on(links)
                      .at(2, 0),
                  field(u"parenttype"_s, u"f_parenttype"_s, u"对象类型"_s).on(links).at(3, 0),
                  field(u"parentid"_s, u"f_parentid"_s, u"对象编号"_s).on(links).at(4, 0),
                  field(u"prevactvty"_s, u"f_prevactvty"_s, u"前一个活动"_s).on(links).at(5, 0)},
             .commands = frame::cardCommands()},
        .findCaption = u"编号"_s,
        .keyField = u"clgcode"_s,
        .table = u"t_oclg"_s,
        .keyColumn = u"f_clgcode"_s,
        .attachmentType = u"oclg"_s,
        .pages = {general, content, links, u"知会"_s, u"附件"_s},
        // A new activity shows no parent or previous activity; either stores as 0 then.
        .stored = {{u"parentid"_s, frame::Stored::Number},
                   {u"prevactvty"_s, frame::Stored::Number}},
    };
}

// A further activity window of its own beside the caller.
FrmAOclg *anotherWindow(QWidget &caller)
{
    // The cast gives null when the registry returns no window or one of another class, so callers
    // test the result before they use it.
    auto *made =
        qobject_cast<FrmAOclg *>(shell::WindowRegistry::instance().newWindow(u"FrmAOclg"_s));
    if (!made)
        return nullptr;
    if (shell::MDIMain *main = shell::MDIMain::current())
        main->placeAtLeftOf(*made, caller);
    else
        made->show();
    return made;
}

} // namespace

FrmAOclg::FrmAOclg(QWidget *parent)
    : CardWindow(activities(), parent), m_notified(new qe::widgets::Grid(this)),
      m_next(new QPushButton(u"后续活动"_s, this)), m_pickDocument(new QPushButton(u"..."_s, this)),
      m_finder(new QPushButton(u"..."_s, this)), m_notifyAdd(new QPushButton(u"添加"_s, this)),
      m_notifyDelete(new QPushButton(u"删除"_s, this))
{
    buildPages();
    // These two codes are compared literally when the finder button is clicked, and
    // startActivityWith looks its partner's kind up among them.
    cardType().addItems({u"C"_s, u"S"_s});
    box<QComboBox>("action").addItems(FixedActions);
    box<QComboBox>("doctype").addItems(documentTypes());
    // Emptying the card leaves the document type of the activity shown before.
    shell::KeepChoiceThroughClear(box<QComboBox>("doctype"));
    // Filled by the find or by copyInto and never typed, so they stay disabled in the add and edit
    // modes too.
    for (const char *name : {"clgcode", "parenttype", "parentid", "prevactvty"})
        box(name).setEnabled(false);

    // QComboBox sends activated only for a choice made by the user. Setting the index in code, as
    // startActivityWith and copyInto do, therefore does not empty the partner boxes.
    handle(&cardType(), &QComboBox::activated, [this](int) { partnerTypeChosen(); });
    frame::onLostFocus(box("cardcode"), [this] { lookUpPartner(); });
    handle(m_finder, &QPushButton::clicked, [this](bool) {
        // The customer finder writes its choice into the code box; the partner is read then.
        // A supplier partner is sought among the suppliers of every kind.
        const QString type = cardType().currentText();
        QLineEdit &code = box("cardcode");
        // With no partner type chosen neither branch runs and the button opens nothing.
        if (type == u"S"_s)
            frame::pickSupplier(*this, code, u"0"_s, [this] { lookUpPartner(); });
        else if (type == u"C"_s)
            frame::openPicker<frame::PickerWindow>(
                *this, u"frmQueryBCust"_s,
                [&code](frame::PickerWindow &p) { p.setTarget(frame::TextBoxTarget{&code}); },
                [this] { lookUpPartner(); });
    });
    for (const char *name : {"begintime", "endtime"}) {
        QLineEdit *time = &box(name);
        // The pointer is captured by value because the loop variable is gone by the time the focus
        // leaves the box.
        frame::onLostFocus(*time, [this, time] { timeLeft(*time); });
    }
    // followUp catches what its steps throw, so a plain connect lets none of it out into Qt's
    // event loop.
    connect(m_next, &QPushButton::clicked, this, [this] { followUp(); });
    handle(m_pickDocument, &QPushButton::clicked, [this](bool) {
        pickDocument(*this, box<QComboBox>("doctype").currentText(),
                     {box<QCheckBox>("Check2").isChecked(), cardType().currentText(),
                      box("cardcode").text()},
                     frame::TextBoxTarget{&box("docnum")});
    });
    openOnDoubleClick(box("docnum"), [this] { return box<QComboBox>("doctype").currentText(); });
    handle(m_notifyAdd, &QPushButton::clicked, [this](bool) { addNotifiedUser(); });
    handle(m_notifyDelete, &QPushButton::clicked, [this](bool) { deleteNotifiedUser(); });
    // Only a change of the user code looks a name up, so the name written here cannot start
    // another lookup. A code without a match leaves the name cell as it stands.
    handle(m_notified, &qe::widgets::Grid::changed, [this](int col, int row) {
        if (col != UserCol)
            return;
        qe::db::Cursor user = run(u"select F_UserName from T_SUser where F_UserID = ?"_s,
                                  {m_notified->text(row, col)});
        if (user.next())
            m_notified->setText(row, NameCol, user.value(0).toString());
    });
}

void FrmAOclg::buildPages()
{
    // The cast is unchecked: it relies on the card laying its fields out in a QGridLayout. Row 5
    // is the first one below the fields of this page, whose last is the meeting place in row 4.
    auto *general = static_cast<QGridLayout *>(page(u"常规"_s).layout());
    m_next->setObjectName(u"cmdnext"_s);
    general->addWidget(m_next, 5, 0);
    m_pickDocument->setObjectName(u"cmdQueryNo"_s);
    static_cast<QGridLayout *>(page(u"连接凭证"_s).layout())->addWidget(m_pickDocument, 1, 2);

    auto *header = static_cast<QGridLayout *>(form().layout());
    m_finder->setObjectName(u"cmdQueryBCust"_s);
    header->addWidget(m_finder, 1, 6);

    m_notified->setObjectName(u"grdclg1"_s);
    m_notified->setMaxCols(4);
    const struct {
        const char *header;
        double width;
        int most;
    } columns[] = {{"用户代码", 8.75, 60},
                   {"用户名称", 8.87, 60},
                   {"知会事项", 14.12, 200},
                   {"备注", 23.5, 200}};
    // The table counts from 0 and the grid from 1, so UserCol (1) takes columns[0] and RemarkCol
    // (4) takes columns[3]. A column added to the enum needs an entry there and a higher
    // setMaxCols.
    for (int col = UserCol; col <= RemarkCol; ++col) {
        qe::widgets::GridColumn c;
        c.header = QString::fromUtf8(columns[col - 1].header);
        c.width = columns[col - 1].width;
        c.format.maxLength = columns[col - 1].most;
        if (col == UserCol) {
            // The user column offers a list but also takes a typed code. Its entries are missing
            // at this point; loadOwnSteps puts them in.
            c.format.type = qe::widgets::GridCellType::ComboBox;
            c.format.listEditable = true;
        }
        m_notified->setColumn(col, c);
    }
    m_notified->setMaxRows(0);
    editsHeaderOnDoubleClick(*m_notified);
    m_notifyAdd->setObjectName(u"Command3"_s);
    m_notifyDelete->setObjectName(u"Command4"_s);
    // Giving the layout its page as parent installs it there, which Qt refuses for a widget that
    // already has one. No field may therefore be declared on this page.
    auto *notifiedLayout = new QVBoxLayout(&page(u"知会"_s));
    notifiedLayout->addWidget(m_notified, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_notifyAdd);
    buttons->addWidget(m_notifyDelete);
    buttons->addStretch();
    notifiedLayout->addLayout(buttons);
}

FrmAOclg *FrmAOclg::openActivity(QWidget &caller, const QString &number)
{
    FrmAOclg *made = anotherWindow(caller);
    if (made) {
        // The find goes through the find box and its button's handler, just as if the number had
        // been typed. The window is returned whether or not the activity was found; null means
        // only that no window could be made.
        made->findBox().setText(number);
        made->Command1Click();
    }
    return made;
}

FrmAOclg *FrmAOclg::newActivity(QWidget &caller)
{
    FrmAOclg *made = anotherWindow(caller);
    if (made)
        made->AddClick();
    return made;
}

void FrmAOclg::startActivityWith(const frame::PartnerContact &partner)
{
    // The add has to be begun before the boxes are filled, so that the partner's values have the
    // last word over what starting a new card puts there.
    AddClick();
    // findText gives -1 for a kind that is not listed, which leaves no type chosen.
    cardType().setCurrentIndex(cardType().findText(partner.kind));
    box("cardcode").setText(partner.code);
    box("cardname").setText(partner.name);
    box<QComboBox>("cntctcode").setEditText(partner.contact);
    const QString user = shell::Session::current().userId;
    for (const char *name : {"attenduser", "ownercode"}) {
        auto &list = box<QComboBox>(name);
        list.setEditText(user);
        list.setCurrentIndex(list.findText(user));
    }
    box("tel").setText(partner.tel);
}

void FrmAOclg::loadOwnSteps()
{
    auto &attend = box<QComboBox>("attenduser");
    auto &owner = box<QComboBox>("ownercode");
    attend.clear();
    // This is a copy of the column's format: the codes collected in it reach the grid only with
    // setColumnFormat after the loop.
    qe::widgets::GridCellFormat users = m_notified->column(UserCol).format;
    qe::db::Cursor rows = run(u"select F_UserID from t_suser"_s);
    while (rows.next()) {
        const QString user = rows.value(0).toString();
        attend.addItem(user);
        owner.addItem(user);
        users.items.append(user);
    }
    m_notified->setColumnFormat(UserCol, users);
    // The texts already used in stored activities become the suggestions, so a new action, type or
    // subject is offered here once an activity with it has been saved.
    const struct {
        const char *box;
        QString sql;
    } lists[] = {{"action", u"select distinct F_action from t_oclg where f_action not in "
                            "('电话', '会议', '任务', '注释', '其他')"_s},
                 {"cntctType", u"select distinct F_CntctType from t_oclg"_s},
                 {"Cntctsbjct", u"select distinct F_CntctSbjct from t_oclg"_s}};
    for (const auto &list : lists) {
        qe::db::Cursor values = run(list.sql);
        while (values.next())
            box<QComboBox>(list.box).addItem(values.value(0).toString());
    }
    // A QComboBox selects its first entry when an empty list is filled, so the selections are
    // cleared after the filling and not before.
    clearListSelections();
    const qe::OleDate today = shell::GetServerDate();
    box<qe::widgets::DateEdit>("recontact").setValue(today);
    box<qe::widgets::DateEdit>("enddate").setValue(today);
}

void FrmAOclg::setAddDefaults()
{
    // Date and times come from one reading of the server's clock, so they belong to the same
    // moment even around midnight and do not depend on the workstation's clock.
    const QDateTime stamp = shell::GetServerTime().toDateTime();
    const qe::OleDate today = qe::OleDate::fromDate(stamp.date());
    box<qe::widgets::DateEdit>("recontact").setValue(today);
    box<qe::widgets::DateEdit>("enddate").setValue(today);
    const QTime now = stamp.time();
    box("begintime").setText(timeText(now));
    // The end is proposed ten minutes after the start: 09:15:00 gives 09:25:00.
    box("endtime").setText(timeText(now.addSecs(600)));
    box<QComboBox>("priority").setCurrentIndex(1);
    const QString user = shell::Session::current().userId;
    box<QComboBox>("attenduser").setEditText(user);
    box<QComboBox>("attenduser").setCurrentIndex(box<QComboBox>("attenduser").findText(user));
    box<QComboBox>("ownercode").setCurrentIndex(box<QComboBox>("ownercode").findText(user));
    // Entry 0 is the first of FixedActions, because the constructor adds them ahead of the stored
    // actions.
    box<QComboBox>("action").setCurrentIndex(0);
}

void FrmAOclg::refreshCommands()
{
    CardWindow::refreshCommands();
    // Every mode but viewing counts as editing, so the dates and these buttons work in an add as
    // well as in a change.
    const bool editing = windowMode() != WindowMode::Viewing;
    for (const char *date : {"recontact", "enddate"})
        box<qe::widgets::DateEdit>(date).setEnabled(editing);
    for (QPushButton *b : {m_finder, m_notifyAdd, m_notifyDelete, m_pickDocument})
        b->setEnabled(editing);
}

void FrmAOclg::Form_Activate()
{
    CardWindow::Form_Activate();
    showPickerAgainFor(*this);
}

void FrmAOclg::rightsStep()
{
    CardWindow::rightsStep();
    // The add right as stored turns the follow-up on or off; a user without a rights row, or
    // a flag that is neither, leaves it as it was.
    const core::clsSRight rights = readRightsRow();
    if (!rights.UserID.trimmed().isEmpty() && (rights.AddRight == 0 || rights.AddRight == 1))
        m_next->setEnabled(rights.AddRight == 1);
}

void FrmAOclg::partnerTypeChosen()
{
    // A partner code means something only within its type, so what was filled in for the old type
    // is dropped.
    for (const char *name : {"cardcode", "cardname", "tel"})
        box(name).clear();
    box<QComboBox>("cntctcode").setEditText(QString());
}

void FrmAOclg::lookUpPartner()
{
    // The code is searched within its type, so without one there is nothing to look up. The code
    // box is left as typed and can be read again once a type is chosen.
    if (cardType().currentText().isEmpty()) {
        say(u"你没有选择伙伴类型，请选择"_s);
        cardType().setFocus();
        return;
    }
    // A code that is not found yields an empty Partner, so the steps below empty the code box too,
    // along with the name, contact and telephone.
    const Partner partner =
        crmapp::findPartner(cardType().currentText(), box("cardcode").text()).value_or(Partner{});
    box("cardcode").setText(partner.code);
    box("cardname").setText(partner.name);
    box<QComboBox>("cntctcode").setEditText(partner.contact);
    box("tel").setText(partner.tel);
}

void FrmAOclg::timeLeft(QLineEdit &box)
{
    // A time, a date or a date with a time comes back as the workstation writes it, a time
    // with its seconds; anything else empties the box.
    const std::optional<QDateTime> moment = momentOf(box.text());
    box.setText(moment ? momentText(*moment) : QString());
}

void FrmAOclg::stampEmptyTimes()
{
    // The server is asked only when a box is empty, and at most once: with both boxes empty they
    // get the very same time.
    std::optional<QTime> now;
    for (const char *name : {"begintime", "endtime"})
        if (box(name).text().trimmed().isEmpty()) {
            if (!now)
                now = shell::GetServerTime().toDateTime().time();
            box(name).setText(timeText(*now));
        }
}

bool FrmAOclg::checkOwnFields()
{
    // Stamped before the save's work runs, so a run of it again stores the same times.
    stampEmptyTimes();
    // This step fills in and never refuses; the required notes are declared as a check on their
    // field.
    return true;
}

void FrmAOclg::SaveClick()
{
    // Read before the base save, because checkOwnFields may stamp the boxes during it. A begin
    // time left empty would otherwise keep the stamp of a save that was refused.
    const QString begin = box("begintime").text();
    const QString end = box("endtime").text();
    CardWindow::SaveClick();
    // A save that did not end leaves the times as the clerk left them: the next save takes
    // its own time for an empty one.
    if (windowMode() != WindowMode::Viewing) {
        box("begintime").setText(begin);
        box("endtime").setText(end);
    }
}

void FrmAOclg::deleteRecord(const QString &key)
{
    // The activity goes first and its notified users after it. If the first delete throws, the
    // second does not run and the users' rows stay.
    CardWindow::deleteRecord(key);
    run(u"delete from t_clg1 where f_clgcode = ?"_s, {key});
}

bool FrmAOclg::findRecord(const QString &key)
{
    // The base find fills the boxes, so the times can be rewritten only after it. Unlike timeLeft,
    // which keeps a date, this shows the time of day alone: a stored date with 14:30 appears as
    // 14:30:00.
    if (!CardWindow::findRecord(key))
        return false;
    // A time is stored as its box held it, a date with it or not: it shows as its time of day
    // with seconds, and a text that is no time shows as it is.
    for (const char *name : {"begintime", "endtime"})
        if (const std::optional<QDateTime> moment = momentOf(box(name).text()))
            box(name).setText(timeText(moment->time()));
    return true;
}

void FrmAOclg::loadOwnLists()
{
    // A list that cannot be read says why and keeps the rows read; the find goes on.
    trapped([this] {
        // Emptied before the query, so an activity without notified users, or a query that fails,
        // does not go on showing the rows of the one before.
        m_notified->setMaxRows(0);
        qe::db::Cursor rows = run(u"select f_userid, f_username, f_comment, f_remark from t_clg1 "
                                  "where f_clgcode = ? order by f_userid"_s,
                                  {clgcode().text().trimmed()});
        while (rows.next()) {
            // Rows count from 1 and the row must exist before its cells are set. The selected
            // columns stand in the order of the enum, so grid column 1 takes value 0.
            const int row = m_notified->maxRows() + 1;
            m_notified->setMaxRows(row);
            for (int col = UserCol; col <= RemarkCol; ++col)
                m_notified->setText(row, col, rows.value(col - 1).toString());
        }
    });
}

void FrmAOclg::saveOwnLines()
{
    // One row per user of the activity: a user listed twice keeps the later row's texts.
    for (int row = 1; row <= m_notified->maxRows(); ++row) {
        // A row without a user code is passed over without a message; it stays in the grid but is
        // not stored.
        if (m_notified->text(row, UserCol).isEmpty())
            continue;
        QVariantList values = {clgcode().text().trimmed()};
        for (int col = UserCol; col <= RemarkCol; ++col)
            values.append(m_notified->text(row, col));
        // The update branch needs a unique key on t_clg1 over the activity and the user. With the
        // same user in rows 1 and 3, row 1 is inserted and row 3 then overwrites its name, comment
        // and remark. Nothing is deleted here; stored rows are removed by deleteNotifiedUser.
        run(u"insert into t_clg1 (f_clgcode, f_userid, f_username, f_comment, f_remark) "
            "values (?, ?, ?, ?, ?) on duplicate key update f_username = values(f_username), "
            "f_comment = values(f_comment), f_remark = values(f_remark)"_s,
            values);
    }
}

void FrmAOclg::addNotifiedUser()
{
    // Only the last row is tested: it must have a user and a name before another one is opened
    // below it.
    const int last = m_notified->maxRows();
    if (m_notified->text(last, UserCol).trimmed().isEmpty()) {
        say(u"用户编码不能为空"_s);
        m_notified->setFocus();
        return;
    }
    // The name normally comes from the lookup on the user column, so a code unknown to T_SUser
    // stops here until a name is typed in.
    if (m_notified->text(last, NameCol).trimmed().isEmpty()) {
        say(u"用户名称不能为空"_s);
        m_notified->setFocus();
        return;
    }
    m_notified->setMaxRows(last + 1);
}

void FrmAOclg::deleteNotifiedUser()
{
    const int row = m_notified->activeRow();
    // Rows start at 1, so this also covers an empty grid, where no row can be active.
    if (row < 1 || row > m_notified->maxRows())
        return;
    const QString key = clgcode().text().trimmed();
    // Without an activity number there can be no stored row, so the line leaves the grid with no
    // question asked.
    if (!key.isEmpty()) {
        const QString user = m_notified->text(row, UserCol);
        // Asked under the program's own title, with no icon.
        if (qe::ui::msgBox(u"您确实需要删除%1的记录吗？"_s.arg(user), qe::ui::Buttons::OkCancel,
                           qe::ui::Icon::None, qe::ui::programTitle()) != qe::ui::Answer::Ok)
            return;
        // Takes effect at once and does not wait for the card's save. It comes before the grid's
        // row is removed, so if the statement throws, the line stays visible.
        run(u"delete from t_clg1 where f_clgcode = ? and f_userid = ?"_s, {key, user});
    }
    m_notified->deleteRow(row);
}

void FrmAOclg::followUp()
{
    // The new activity refers back to this one by its number, so a card without one has nothing to
    // follow up.
    if (clgcode().text().isEmpty())
        return;
    // Each step of the follow-up runs on its own: one that fails is passed over unsaid and the
    // next runs all the same; this activity stays as it is.
    const auto quietly = [](const std::function<void()> &step) {
        try {
            step();
        } catch (...) {
        }
    };
    FrmAOclg *next = nullptr;
    quietly([&] { next = anotherWindow(*this); });
    // Null here covers both a window that could not be made and an exception swallowed in the step
    // before.
    if (!next)
        return;
    // Kept apart from the copy, so the fields are still copied when starting the add fails. The
    // order matters: the copied values go in over those of the new card.
    quietly([next] { next->AddClick(); });
    quietly([&] { copyInto(*next); });
}

void FrmAOclg::copyInto(FrmAOclg &next) const
{
    // An index can be carried over because both windows fill this list with the same entries in
    // the constructor; the same holds for the document types below. The dates, times, priority and
    // status are not copied and stay as the new card set them.
    if (!cardType().currentText().isEmpty())
        next.cardType().setCurrentIndex(cardType().currentIndex());
    for (const char *name : {"cardcode", "cardname", "parenttype", "parentid", "tel", "docnum"})
        next.box(name).setText(box(name).text());
    next.box<QComboBox>("cntctcode").setEditText(box<QComboBox>("cntctcode").currentText());
    // The mark is put before whatever is there, so it adds up along a chain: "回访" becomes "继续：回访",
    // and the follow-up of that one "继续：继续：回访".
    next.box("details").setText(u"继续："_s + box("details").text());
    // The leading line break leaves an empty first line for the new text, above a rule of 36
    // dashes and the earlier notes.
    next.box<QPlainTextEdit>("notes").setPlainText(u"\n"_s + QString(36, u'-') + u"\n"_s +
                                                   box<QPlainTextEdit>("notes").toPlainText());
    next.box<QComboBox>("doctype").setCurrentIndex(box<QComboBox>("doctype").currentIndex());
    // This is the link between the two activities: the new one stores this one's number as its
    // previous activity, while nothing is written to this one.
    next.box("prevactvty").setText(clgcode().text());
}

} // namespace crmapp
