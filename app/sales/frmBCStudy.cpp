/*
 * Runs the window for customer satisfaction surveys: a tree of surveys beside a form with three
 * scored ratings, a result and remarks. The declarations at the top describe the form and its
 * texts to CustomerNoteWindow, which works with the methods here for listing, showing and storing.
 * Plain fields travel by their bindings, while the option groups and the survey number are carried
 * by hand, in showSurvey on the way in and shownSurvey on the way out. The ratings propose the
 * result through ComputeResult, and database work goes through clsBusBCStudy.
 */
#include "frmBCStudy.h"

#include "SalesFields.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/clsBusBCStudy.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::FieldKind;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString NumberField = u"txtInvestNo"_s;
// Also the name under which the rules look up the counter that numbers the surveys: counterOf,
// addNote and deleteNote all pass it on.
const QString Table = u"t_bcstudy"_s;

frame::FieldBinding remark(const QString &name, const QString &property, int row)
{
    return box(name, u"具体说明"_s, property, row, 1).as(FieldKind::Lines);
}

// The survey number is declared with {} for its property and so names none of the record;
// showSurvey and shownSurvey move that value themselves. The windows named in the print panel are
// registered under the same text in SalesWindows.cpp.
frame::FormDeclaration surveyWindow()
{
    using S = frame::CommandState;
    return {
        .window = {.formName = u"frmBCStudy"_s,
                   .caption = u"销售—客户满意度调查计划"_s,
                   .logCode = u"Bap009"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .toolbarName = u"tbarBCStudy"_s,
        // The document bar: its tabulation, audit and approval buttons stay off here.
        .toolbarKind = frame::ToolbarKind::BandBar2,
        .fields = {box(NumberField, u"调查单号"_s, {}, 0, 0),
                   box(u"txtCustNo"_s, u"客户代号"_s, u"CustNo"_s, 0, 1),
                   dateBox(u"txtInvestDate"_s, u"调查日期"_s, u"InvestDate"_s, 1, 0),
                   box(u"txtDirector"_s, u"负责人"_s, u"Director"_s, 1, 1),
                   remark(u"txtSendQcDesc"_s, u"SendQcDesc"_s, 2),
                   remark(u"txtSendDateDesc"_s, u"SendDateDesc"_s, 3),
                   remark(u"txtSendServiceDesc"_s, u"ServiceDesc"_s, 4),
                   box(u"txtSuggestion"_s, u"客户建议"_s, u"Suggestion"_s, 5, 0)
                       .as(FieldKind::Lines)
                       .at(5, 0, 2)},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .enterMovesFocus = true,
        .treeName = u"tvwBCStudy"_s,
        .treeHeading = u"客户满意度调查         x"_s,
        .treeHeadingName = u"cmd1"_s,
        .treeHeadingBold = true,
        .printPanel = {{u"Command1"_s, u"客户满意度（依单号）"_s, u"FrmQueryBCstudy1"_s, u"Brp014"_s},
                       {u"Command2"_s, u"客户满意度（空白）"_s, u"FrmQueryBCstudy2"_s, u"Brp015"_s}},
    };
}

// %1 in the delete question marks the place of the survey number and has to stay in any rewording.
CustomerNoteDeclaration surveyNotes()
{
    return {.rootText = u"客户满意度调查单"_s,
            .emptyRootText = u"无客户满意度调查单存在"_s,
            .deletedRootText = u"无客户调查单存在！"_s,
            .customerSuffix = u"号客户调查单"_s,
            .counterTable = Table,
            .numberColumn = u"F_InvestNo"_s,
            .numberField = NumberField,
            .dateField = u"txtInvestDate"_s,
            .renumbered = u"生成的调查单号已存在，系统自动处理调查单号为"_s,
            .deleteQuestion =
                u"注意！你正在执行编号为%1的客户满意度调查单的删除操作，是否真的执行该命令？"_s,
            .deleteTitle = u"客户满意度调查"_s,
            .showsSavedAgain = true,
            .cancelKeepsTyping = true,
            .shownField = u"txtInvestDate"_s};
}

// A rating group: its caption on the form and its options with their scores.
struct Rating {
    const char16_t *caption;
    const char16_t *frame;
    const char16_t *option;
    QList<std::pair<const char16_t *, int>> choices;
};

// The order of this table is part of the stored data: an option's place, counted from 1, is the
// code saved for it, so reordering options would change the meaning of stored surveys. The groups
// are addressed by position too, 0 to 2 being the ratings that score and 3 the result, whose
// points of 0 are not added up.
const Rating Ratings[] = {{u"交货品质",
                           u"Frame1",
                           u"optSendQc",
                           {{u"满意度 50 分", 50}, {u"满意度 40 分", 40}, {u"满意度 30 分", 30}}},
                          {u"交货交期",
                           u"Frame2",
                           u"optSendDate",
                           {{u"满意度 25 分", 25}, {u"满意度 20 分", 20}, {u"满意度 15 分", 15}}},
                          {u"售后服务",
                           u"Frame3",
                           u"optService",
                           {{u"满意度 25 分", 25}, {u"满意度 20 分", 20}, {u"满意度 15 分", 15}}},
                          {u"调查结果",
                           u"Frame4",
                           u"optResult",
                           {{u"100  分  很满意", 0},
                            {u"80  分  满意，但需针对建议采取适当行为", 0},
                            {u"80  分  以下  不满意，需进行纠正与预防行为", 0}}}};

} // namespace

frmBCStudy::frmBCStudy(QWidget *parent)
    : CustomerNoteWindow(surveyWindow(), surveyNotes(), parent),
      lblCustName(new QLabel(u"用于显示客户名称"_s))
{
    lblCustName->setObjectName(u"lblCustName"_s);
    // The cast is unchecked, so the form must go on using a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(form().layout());
    grid->addWidget(lblCustName, 0, 4);
    for (int g = 0; g < 4; ++g) {
        const Rating &rating = Ratings[g];
        auto *frameBox = new QGroupBox;
        frameBox->setObjectName(QString::fromUtf16(rating.frame));
        auto *options = new QVBoxLayout(frameBox);
        auto *group = new QButtonGroup(this);
        for (int i = 0; i < rating.choices.size(); ++i) {
            auto *option = new QRadioButton(QString::fromUtf16(rating.choices[i].first));
            option->setObjectName(QString::fromUtf16(rating.option) + QString::number(i + 1));
            option->setProperty("score", rating.choices[i].second);
            options->addWidget(option);
            group->addButton(option, i + 1);
        }
        m_groups.append(group);
        const int row = g < 3 ? 2 + g : 6;
        grid->addWidget(new QLabel(QString::fromUtf16(rating.caption)), row, 0);
        grid->addWidget(frameBox, row, 1);
        if (g < 3)
            handle(group, &QButtonGroup::idClicked, [this](int) { ComputeResult(); });
    }
    // The window's tab order, which Enter follows from every text box and option: the tree,
    // then number, date, director, each rating with its remark, the suggestion, the result;
    // then the title button, the toolbar, the customer and the print buttons, and round to the
    // tree again.
    QList<QWidget *> order{recordTree(), &field(NumberField), &field(u"txtInvestDate"_s),
                           &field(u"txtDirector"_s)};
    const QString remarks[] = {u"txtSendQcDesc"_s, u"txtSendDateDesc"_s, u"txtSendServiceDesc"_s,
                               u"txtSuggestion"_s};
    auto *enter = qe::widgets::EnterMovesFocus::install({&field(NumberField)});
    for (int g = 0; g < 4; ++g) {
        if (g == 3)
            order.append(&field(remarks[3]));
        for (QAbstractButton *option : m_groups[g]->buttons()) {
            order.append(option);
            enter->watch(option);
            // Any key in a score option proposes the result first.
            if (g < 3)
                option->installEventFilter(this);
        }
        if (g < 3)
            order.append(&field(remarks[g]));
    }
    for (QPlainTextEdit *text : form().findChildren<QPlainTextEdit *>())
        text->setFixedHeight(text->fontMetrics().lineSpacing() * 3 + 12);
    // setTabOrder ties together only widgets of one window, so the form has to be in place before
    // the chain is set.
    addTreeBody(&form());
    order.append(findChild<QPushButton *>(u"cmd1"_s));
    order.append(&bar());

    QLineEdit &customer = customerBoxWithFinder();
    handle(&customer, &QLineEdit::textChanged, [this](const QString &) { customerChanged(); });
    frame::onLostFocus(customer, [this] { leaveCustomer(); });
    order.append(&customer);
    for (const char16_t *print : {u"Command1", u"Command2"})
        order.append(findChild<QPushButton *>(QString::fromUtf16(print)));
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The name beside the customer keeps the room of its design text, so the boxes stand still
    // whatever name it shows.
    lblCustName->setMinimumWidth(lblCustName->sizeHint().width());
}

// Sees a key before the option does, so the result is worked out from the choice as it stood until
// then; a choice the key changes is covered by idClicked. The key itself is passed on to the base
// class.
bool frmBCStudy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        trapped([this] { ComputeResult(); });
    return CustomerNoteWindow::eventFilter(watched, event);
}

void frmBCStudy::Form_Load()
{
    fields().limitToTable(u"T_BCStudy"_s, &core::clsBCStudy::staticType());
    CustomerNoteWindow::Form_Load();
}

void frmBCStudy::setEditing(bool editing)
{
    for (QButtonGroup *group : std::as_const(m_groups))
        for (QAbstractButton *option : group->buttons())
            option->parentWidget()->setEnabled(editing);
}

// Adds the points of the chosen ratings, 0 for a group without a choice, and ticks the matching
// result: 50 + 25 + 25 = 100 selects option 1, 40 + 20 + 20 = 80 option 2, and 40 + 20 + 15 = 75
// option 3. It replaces whatever result is ticked, so one chosen by hand lasts until the next
// click or key press in a rating.
void frmBCStudy::ComputeResult()
{
    int total = 0;
    for (int g = 0; g < 3; ++g)
        if (QAbstractButton *chosen = m_groups[g]->checkedButton())
            total += chosen->property("score").toInt();
    m_groups[3]->button(total == 100 ? 1 : total >= 80 ? 2 : 3)->setChecked(true);
}

// Option 1 in all four groups fits together: the best ratings make 100 points, which is result 1,
// so ComputeResult need not run.
void frmBCStudy::presetNew()
{
    for (QButtonGroup *group : std::as_const(m_groups))
        group->button(1)->setChecked(true);
    lblCustName->clear();
    field(u"txtCustNo"_s).setFocus();
}

// Runs on every change of the box, whether typed or set by the program. A number that finds no
// customer is passed over in silence, as it may be half typed, and leaves the last name and
// director standing; the message waits for leaveCustomer. A hit also overwrites the director with
// the customer's Linkman_1st.
void frmBCStudy::customerChanged()
{
    const QString number = text(u"txtCustNo"_s).trimmed();
    if (number.isEmpty())
        return;
    core::clsBCustom customer;
    customer.CustNo = number;
    if (salesrules::clsBusBCStudy().queryBCuctom(customer) != 1)
        return;
    lblCustName->setText(customer.CustName);
    setText(u"txtDirector"_s, customer.Linkman_1st);
}

// Checks the finished number when the focus leaves. An empty box may be left without a message; an
// unknown number is reported and cleared, and the box gets the focus back. The director is left
// alone here, so a name typed over the proposal survives another visit to the box.
void frmBCStudy::leaveCustomer()
{
    auto &box = field<QLineEdit>(u"txtCustNo"_s);
    if (box.text().isEmpty())
        return;
    core::clsBCustom customer;
    customer.CustNo = box.text().trimmed();
    if (salesrules::clsBusBCStudy().queryBCuctom(customer) == 1) {
        lblCustName->setText(customer.CustName);
        return;
    }
    say(u"输入客户代号不正确"_s);
    lblCustName->clear();
    box.clear();
    box.setFocus();
}

QStringList frmBCStudy::customersWithNotes()
{
    QList<core::clsBCStudy> customers;
    salesrules::clsBusBCStudy().QueryAll(customers);
    QStringList numbers;
    for (const core::clsBCStudy &c : std::as_const(customers))
        numbers.append(c.CustNo);
    return numbers;
}

QList<double> frmBCStudy::notesOf(const QString &customer)
{
    QList<core::clsBCStudy> surveys;
    salesrules::clsBusBCStudy().QueryAlldetaile(surveys, customer);
    QList<double> numbers;
    for (const core::clsBCStudy &s : std::as_const(surveys))
        numbers.append(s.InvestNo);
    return numbers;
}

bool frmBCStudy::showNote(double number)
{
    return showSurvey(number, true);
}

void frmBCStudy::showNewestLeft()
{
    showSurvey(0, false);
}

// Fills the form from the survey of the given number, or from the newest when number is 0, so 0
// cannot serve as a real survey number. Returns false, with the form untouched, only if no newest
// survey is found.
bool frmBCStudy::showSurvey(double number, bool looksUpName)
{
    core::clsBCStudy survey;
    salesrules::clsBusBCStudy surveys;
    // Format 'f' with no decimals writes the whole number out; the default would turn 123456789
    // into 1.23457e+08, which no longer names the survey.
    const qint16 found = number == 0 ? surveys.QueryMaxItem(survey)
                                     : surveys.BackEntity(survey, QString::number(number, 'f', 0));
    // The newest survey shows only when there is one; a survey of the tree that another
    // workstation deleted meanwhile shows as an empty survey under its node's number.
    if (found != 1 && number == 0)
        return false;
    fields().show(survey);
    // A survey of the tree shows the number its node names; the newest its own.
    setText(NumberField, QString::number(number == 0 ? survey.InvestNo : number, 'f', 0));
    // Each rating newly chosen proposes the result, as its click does; the stored result then
    // stands over the proposal, and one outside 1 to 3 leaves what the ratings proposed.
    const qint16 codes[] = {survey.SendQc, survey.SendDate, survey.Service, survey.Result};
    for (int g = 0; g < 4; ++g) {
        QAbstractButton *option = m_groups[g]->button(codes[g]);
        if (!option || option->isChecked())
            continue;
        // setChecked emits no idClicked, so the proposal a click would make is asked for by hand.
        // The result is last in the list, so the stored one is applied after the proposals.
        option->setChecked(true);
        if (g < 3)
            ComputeResult();
    }
    // The customer's name as the look-up finds it, empty for a customer no longer there; without
    // the look-up the name follows the customer number's change alone.
    if (looksUpName) {
        core::clsBCustom customer;
        customer.CustNo = text(u"txtCustNo"_s).trimmed();
        salesrules::clsBusBCStudy().queryBCuctom(customer);
        lblCustName->setText(customer.CustName);
    }
    // Set again because a changed customer number makes customerChanged put the customer's
    // Linkman_1st in this box; the survey's own director has to win.
    setText(u"txtDirector"_s, survey.Director);
    return true;
}

std::optional<double> frmBCStudy::counterOf(const qe::OleDate &date)
{
    core::clsSItemNo counter;
    if (salesrules::clsBusBCStudy().QueryCondition(date, Table, counter) != 1)
        return std::nullopt;
    return counter.No;
}

double frmBCStudy::highestOf(const qe::OleDate &date)
{
    core::clsBCStudy newest;
    salesrules::clsBusBCStudy().QueryMaxItemDelete(newest, date);
    return newest.InvestNo;
}

// Gathers the form into a record for adding, updating and deleting alike. The number comes from
// shownNumber because its field names no property; checkedId is -1 for a group without a choice,
// which is stored as 3, though ComputeResult gives such a group 0 points.
core::clsBCStudy frmBCStudy::shownSurvey() const
{
    core::clsBCStudy survey;
    fields().read(survey);
    survey.InvestNo = shownNumber();
    // An unchosen group counts as its lowest rating.
    qint16 *codes[] = {&survey.SendQc, &survey.SendDate, &survey.Service, &survey.Result};
    for (int g = 0; g < 4; ++g)
        *codes[g] = qint16(m_groups[g]->checkedId() > 0 ? m_groups[g]->checkedId() : 3);
    return survey;
}

// The date argument stays unused: the survey takes its date from the form through the binding.
qint16 frmBCStudy::addNote(bool counterFound, const qe::OleDate &)
{
    core::clsBCStudy survey = shownSurvey();
    return salesrules::clsBusBCStudy().AddRecord(survey, Table, counterFound);
}

qint16 frmBCStudy::updateNote()
{
    core::clsBCStudy survey = shownSurvey();
    return salesrules::clsBusBCStudy().UpdateRecord(survey,
                                                    QString::number(survey.InvestNo, 'f', 0));
}

qint16 frmBCStudy::deleteNote(bool lastOfDay)
{
    core::clsBCStudy survey = shownSurvey();
    return salesrules::clsBusBCStudy().DeleteRecord(survey, lastOfDay ? 1 : 0, Table);
}

// Stops at the first empty field, customer before director, tells the user and puts the focus
// there, so one message appears at a time.
bool frmBCStudy::checkFields()
{
    const std::pair<const char16_t *, const char16_t *> required[] = {
        {u"txtCustNo", u"客户代号不能为空，请填写完整才可以保存"},
        {u"txtDirector", u"负责人不能为空，请填写完整才可以保存"}};
    for (auto [name, message] : required) {
        if (text(QString::fromUtf16(name)).isEmpty()) {
            say(QString::fromUtf16(message));
            field(QString::fromUtf16(name)).setFocus();
            return false;
        }
    }
    return true;
}

} // namespace salesapp
