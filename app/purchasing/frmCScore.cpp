/*
 * Runs the supplier evaluation window: a tree of suppliers and evaluation numbers on the left, the
 * fields of one evaluation on the right. A click on a number node reads that evaluation and
 * ShowScore puts it into the fields, while text changes in the supplier and score boxes run a
 * look-up or a range check at once. Add and Modify set m_mode and open the fields; SaveClick
 * checks them, gathers a record through FillScoreRecord, stores it according to that mode and
 * rebuilds the tree. The record's date comes from m_scoreDate, so AddClick or ShowScore must have
 * run before a save. m_evaluationsListed tells through showsRecord whether there is an evaluation
 * to modify or delete.
 */
#include "frmCScore.h"

#include "app/frame/BesideTree.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/NodeTree.h"
#include "rules/purchasing/Suppliers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::WindowMode;
using toolbar::Command;

namespace {

// The two kind names are both the root nodes of the tree and the texts of the supplier kind box:
// Sort 1 is the first, Sort 2 the second.
const QString PurchaseKind = u"采购厂商"_s;
const QString OutsourcingKind = u"外发厂商"_s;
const QString CounterTable = u"t_cscore"_s;
// CheckScoreInput reports the first bad score in this order. The names must match those declared
// in evaluation(), because box() finds a field by its name.
const QStringList Scores = {u"txtSendScore"_s, u"txtQScore"_s, u"txtPriceScore"_s,
                            u"txtServiceScore"_s, u"txtBusyScore"_s};
// Shown only: the number, the date, the supplier's names and kind, the sum.
const QStringList KeyFields = {u"txtScoreNo"_s,      u"txtScoreDate"_s,        u"txtProviderName"_s,
                               u"txtProviderType"_s, u"txtProviderFullName"_s, u"txtAvgScore"_s};

frame::FieldBinding box(const QString &name, const QString &label, int row, int column)
{
    return frame::field(name, {}, label).at(row, column);
}

// Save and Null are off in the first state and on in the other two, the reverse of Add, Update,
// Delete and Print, so a running edit ends with a save or a cancel.
frame::FormDeclaration evaluation()
{
    using S = CommandState;
    // Designated initialisers must keep the order in which the structure declares its members, so
    // a new entry has to go into its proper place.
    return {
        .window = {.formName = u"frmCScore"_s,
                   .caption = u"采购—供应商评估表"_s,
                   .logCode = u"Cap011"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .toolbarName = u"tbarCScore"_s,
        .toolbarKind = frame::ToolbarKind::BandBar2,
        // In tab order, which Enter follows.
        .fields = {box(u"txtScoreNo"_s, u"评估单号"_s, 0, 0),
                   box(u"txtScoreDate"_s, u"评估日期"_s, 0, 1),
                   box(u"txtProviderNo"_s, u"供应商代号"_s, 1, 0),
                   box(u"txtProviderName"_s, u"供应商简称"_s, 1, 1),
                   box(u"txtProviderType"_s, u"供应商类型"_s, 2, 0),
                   box(u"txtProviderFullName"_s, u"供应商全称"_s, 2, 1),
                   box(u"txtSendScore"_s, u"交货周期评分"_s, 3, 0),
                   box(u"txtQScore"_s, u"品质评分"_s, 4, 0),
                   box(u"txtPriceScore"_s, u"价格评分"_s, 5, 0),
                   box(u"txtServiceScore"_s, u"售后服务评分"_s, 6, 0),
                   box(u"txtBusyScore"_s, u"应急评分"_s, 7, 0),
                   box(u"txtAvgScore"_s, u"综合评分"_s, 8, 0)},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off}},
        .enterMovesFocus = true,
    };
}

// Going through qlonglong drops a fraction and keeps all digits: 12345678901 stays as it is, where
// QString::number on the double would give 1.23457e+10. Tree nodes and the number box both use
// this text, so they can be compared.
QString numberText(double number)
{
    return QString::number(qlonglong(number));
}

// A Sort other than 1 or 2 gives an empty text, which ShowScore and lookUpSupplier take as a sign
// to leave the kind box alone.
QString kindText(qint16 sort)
{
    return sort == 1 ? PurchaseKind : sort == 2 ? OutsourcingKind : QString();
}

} // namespace

// The base class builds the fields from the declaration first, so box() already finds them in this
// body.
frmCScore::frmCScore(QWidget *parent)
    : FormWindow(evaluation(), nullptr, parent), m_tree(new qe::widgets::NodeTree(this)),
      m_pick(new QPushButton(u"..."_s, this))
{
    m_tree->setObjectName(u"tvwCScore"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_pick->setObjectName(u"cmdDrogProvider"_s);
    m_pick->setFixedWidth(28);
    auto *title = new QPushButton(u"供应商评估表                    X"_s, this);
    title->setObjectName(u"cmdMain"_s);
    title->setFlat(true);

    auto *grid = static_cast<QGridLayout *>(form().layout());
    // The finder's button stands right behind the supplier number.
    QLineEdit *number = &box(u"txtProviderNo"_s);
    // The box has to leave the grid before it joins the new cell layout. A field declared at
    // column 0 has its label there and its box in column 1, which is why the pair goes back to row
    // 1, column 1.
    grid->removeWidget(number);
    auto *numberCell = new QHBoxLayout;
    numberCell->addWidget(number);
    numberCell->addWidget(m_pick);
    grid->addLayout(numberCell, 1, 1);
    // Rows 3 to 7 are the five scores and row 8 their sum, as placed in evaluation(); moving a
    // field there means moving its hint here.
    for (int row = 3; row <= 7; ++row)
        grid->addWidget(new QLabel(u"(  评分上限为20分  )"_s, &form()), row, 2, 1, 3);
    grid->addWidget(new QLabel(u"(  以上五项评分之和  )"_s, &form()), 8, 2, 1, 3);
    // The empty row below the last field takes the spare height, so the fields stay together at
    // the top.
    grid->setRowStretch(9, 1);

    auto *right = new QWidget(this);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title);
    column->addWidget(&form(), 1);
    QSplitter *split = frame::besideTree(*m_tree, *right, 200, this);
    addBody(split);
    resize(760, 460);

    commands().on(Command::Print, [this] { PrintClick(); });
    // A click beside the evaluations shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { nodeChosen(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { nodeChosen(); });
    // The finder is handed the number box itself; a changed text there runs lookUpSupplier, which
    // brings the names along.
    handle(m_pick, &QPushButton::clicked,
           [this](bool) { frame::pickSupplier(*this, box(u"txtProviderNo"_s), u"3"_s); });
    handle(&box(u"txtProviderNo"_s), &QLineEdit::textChanged,
           [this](const QString &) { lookUpSupplier(); });
    // An empty number is let through here, so the user can leave the box; CheckScoreInput refuses
    // it at the save.
    frame::onLostFocus(*number, [this, number] {
        if (!number->text().isEmpty() && !lookUpSupplier()) {
            say(u"输入供应商代号不正确，请重新输入！"_s);
            number->clear();
            number->setFocus();
        }
    });
    for (const QString &name : Scores) {
        QLineEdit *score = &box(name);
        handle(score, &QLineEdit::textChanged,
               [this, score](const QString &) { scoreChanged(*score); });
        // The sum is renewed when a score box is left, not at each key.
        frame::onLostFocus(*score, [this] { ComputeTotalScore(); });
    }
}

// Add, Modify, Delete and Print follow the rights read when the window opened: Save, Cancel
// and a delete restore them, and a right changed meanwhile counts from the next opening.
void frmCScore::rightsStep()
{
    applyRightsRow(bar(), m_rights, false, true);
}

bool frmCScore::showsRecord() const
{
    return m_evaluationsListed;
}

// Modify and Delete stay off while the tree lists no evaluation, as loading, a delete and a
// cancel find it; a save leaves them to the rights.
void frmCScore::noteListedEvaluations()
{
    // BuildScoreTree leaves two kind nodes even when no supplier is listed, so only a count above
    // 2 means an evaluation: one supplier with one number makes 4. The single notice node of
    // showNoEvaluations counts as none.
    m_evaluationsListed = m_tree->nodeCount() > 2;
}

// Empties every field; the scores' rule makes each of them read 0.
void frmCScore::clearFields()
{
    // The scores' rule is run by hand because textChanged stays silent for a box that was empty
    // already.
    shell::ClearForm(form());
    for (const QString &name : Scores)
        scoreChanged(box(name));
}

void frmCScore::Form_Load()
{
    // The rights are read before the mode and the commands are set, so rightsStep works on a
    // filled row.
    m_rights = readRightsRow();
    clearFields();
    setMode(WindowMode::Viewing);
    LockKeyFields();
    core::clsCScore newest;
    // A result of 1 means a record was found; otherwise the fields stay as clearFields left them.
    if (purchrules::clsBusCScore().QueryMaxItem(newest) == 1)
        ShowScore(newest);
    BuildScoreTree();
    // The count needs the finished tree and must come before refreshCommands, since showsRecord
    // answers from it.
    noteListedEvaluations();
    if (!showsRecord())
        showNoEvaluations();
    refreshCommands();
    m_pick->setEnabled(false);
    SelectScoreNode();
}

void frmCScore::LockKeyFields()
{
    // Runs after setMode in Form_Load and in editing, so that a mode which opens the form does not
    // leave these fields open.
    for (const QString &name : KeyFields)
        box(name).setReadOnly(true);
}

// Reads everything afresh, with one query for the suppliers and one more for each listed supplier.
// The old nodes and the selection are gone afterwards, so callers follow up with SelectScoreNode.
void frmCScore::BuildScoreTree()
{
    m_tree->removeAll();
    QTreeWidgetItem *purchase = m_tree->addNode(nullptr, PurchaseKind);
    QTreeWidgetItem *outsourcing = m_tree->addNode(nullptr, OutsourcingKind);
    purchase->setExpanded(true);
    outsourcing->setExpanded(true);
    purchrules::clsBusCScore evaluations;
    QList<core::clsCProvider> suppliers;
    evaluations.GetAllProvider(suppliers);
    for (const core::clsCProvider &s : suppliers) {
        // A supplier of another kind gets no node, and its evaluations are then missing from the
        // tree too; DeleteClick allows for that.
        QTreeWidgetItem *kind = s.Sort == 1 ? purchase : s.Sort == 2 ? outsourcing : nullptr;
        if (!kind)
            continue;
        // DeleteClick cuts the supplier number back out of this text at the first underscore, so
        // the number must come first and hold no underscore itself.
        QTreeWidgetItem *supplier = m_tree->addNode(kind, s.ProviderNo + u"_"_s + s.F_Name);
        QList<core::clsCScore> numbers;
        evaluations.GetScoreNo(numbers, s.ProviderNo);
        // The list is walked backwards, so the number the query returned last stands on top.
        for (auto n = numbers.crbegin(); n != numbers.crend(); ++n)
            m_tree->addNode(supplier, numberText(n->ScoreNo));
    }
}

void frmCScore::SelectScoreNode()
{
    // When no node carries the shown number, the selection is left as it is.
    if (QTreeWidgetItem *node = m_tree->findText(box(u"txtScoreNo"_s).text()))
        m_tree->selectNode(node);
}

// Another window's jump to the selected node shows its errors under the caption with the
// critical icon.
void frmCScore::TreeviewClick()
{
    trapped([this] { nodeChosen(); }, captionedStop());
}

void frmCScore::nodeChosen()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    // Only a text that is a number as a whole passes. The kind names and supplier nodes such as
    // "001_Name" fail the conversion, so a click on them leaves the fields unchanged.
    bool numeric = false;
    const double number = node ? node->text(0).toDouble(&numeric) : 0;
    if (!numeric)
        return;
    core::clsCScore score;
    if (purchrules::clsBusCScore().GetItemByCompNo(score, number) == 1)
        ShowScore(score);
}

void frmCScore::ShowScore(const core::clsCScore &s)
{
    box(u"txtAvgScore"_s).setText(qe::numberText(s.AvgScore));
    box(u"txtBusyScore"_s).setText(qe::numberText(s.BusyScore));
    box(u"txtPriceScore"_s).setText(qe::numberText(s.PriceScore));
    box(u"txtProviderNo"_s).setText(s.ProviderNo);
    box(u"txtQScore"_s).setText(qe::numberText(s.QScore));
    // The member and the box are set together, because FillScoreRecord stores the member and not
    // the shown text.
    m_scoreDate = s.ScoreDate;
    box(u"txtScoreDate"_s).setText(frame::shortDateText(s.ScoreDate));
    box(u"txtScoreNo"_s).setText(numberText(s.ScoreNo));
    box(u"txtSendScore"_s).setText(qe::numberText(s.SendScore));
    box(u"txtServiceScore"_s).setText(qe::numberText(s.ServiceScore));
    // textChanged runs lookUpSupplier only if the number text differs from the one before; this
    // query fills the names in either case.
    core::clsCProvider supplier;
    supplier.ProviderNo = s.ProviderNo;
    purchrules::clsBusCProvider().QueryProviderNobyName(supplier);
    box(u"txtProviderName"_s).setText(supplier.F_Name);
    box(u"txtProviderFullName"_s).setText(supplier.FullName);
    if (!kindText(supplier.Sort).isEmpty())
        box(u"txtProviderType"_s).setText(kindText(supplier.Sort));
}

// The supplier of the typed number, its names and kind shown when it exists.
bool frmCScore::lookUpSupplier()
{
    // While the typed number matches no supplier, the names and kind shown before remain.
    core::clsCProvider supplier;
    supplier.ProviderNo = box(u"txtProviderNo"_s).text();
    if (purchrules::clsBusCProvider().QueryProviderNobyName(supplier) != 1)
        return false;
    box(u"txtProviderName"_s).setText(supplier.F_Name);
    box(u"txtProviderFullName"_s).setText(supplier.FullName);
    if (!kindText(supplier.Sort).isEmpty())
        box(u"txtProviderType"_s).setText(kindText(supplier.Sort));
    return true;
}

// A score reads as the number it begins with, 0 to 20; anything else is refused and reads 0.
void frmCScore::scoreChanged(QLineEdit &score)
{
    const double value = frame::numericValue(score.text());
    if (value >= 0 && value <= 20) {
        // The box is rewritten in plain form: "15kg" becomes "15" and an empty box "0". setText
        // calls this method again, and the comparison ends that second run because the texts are
        // then equal.
        const QString text = qe::numberText(value);
        if (score.text() != text)
            score.setText(text);
        return;
    }
    say(u"你输入的内容不正确"_s);
    // Clearing fires textChanged, so the nested run has already put 0 into the box when the focus
    // returns: after 25 the clerk sees the message and then 0.
    score.clear();
    score.setFocus();
}

void frmCScore::ComputeTotalScore()
{
    // Scores of 18, 15, 20, 16 and 12 give 81; five full scores give 100. One empty box leaves the
    // former sum standing.
    double sum = 0;
    for (const QString &name : Scores) {
        if (box(name).text().isEmpty())
            return;
        sum += frame::numericValue(box(name).text());
    }
    box(u"txtAvgScore"_s).setText(qe::numberText(sum));
}

void frmCScore::editing(WindowMode mode)
{
    setMode(mode);
    LockKeyFields();
    m_pick->setEnabled(true);
}

void frmCScore::AddClick()
{
    // FillScoreRecord and SaveClick read this mode: 1 adds a record, 2 rewrites the shown one, and
    // DeleteClick sets 0.
    m_mode = 1;
    editing(WindowMode::Adding);
    clearFields();
    // With the tree disabled, no click can load another evaluation over the one being typed; a
    // save or a cancel enables it again.
    m_tree->setEnabled(false);
    box(u"txtProviderNo"_s).setFocus();
    purchrules::clsBusCScore evaluations;
    // One value serves the date box, the counter look-up and the number, so the three agree even
    // if midnight passes meanwhile.
    const qe::OleDate today = evaluations.QueryDate();
    m_scoreDate = today;
    box(u"txtScoreDate"_s).setText(frame::shortDateText(today));
    core::clsSItemNo counter;
    // With a counter for the day the next number is offered. m_counterFound keeps the outcome for
    // AddRecord in SaveClick.
    if (evaluations.QueryCondition(today, CounterTable, counter) == 1) {
        box(u"txtScoreNo"_s).setText(numberText(counter.No + 1));
        m_counterFound = 1;
    } else {
        // The day's first number is its eight date digits and 001. These eleven digits exceed a
        // 32-bit integer but fit exactly into a double, the type the numbers are handled in.
        box(u"txtScoreNo"_s).setText(today.toDateTime().toString(u"yyyyMMdd"_s) + u"001"_s);
        m_counterFound = 0;
    }
}

void frmCScore::UpdateClick()
{
    // The fields keep the shown evaluation, so the save writes it back under the same number and
    // with the date ShowScore kept.
    m_mode = 2;
    editing(WindowMode::Modifying);
}

bool frmCScore::CheckScoreField(QLineEdit &score)
{
    // The tests go from empty to not numeric to out of range, and the first that applies gives the
    // message. 0 and 20 pass, 20.5 does not.
    const QString text = score.text();
    QString message;
    if (text.isEmpty())
        message = u"评分不能为空，请输入"_s;
    else if (!frame::isNumeric(text))
        message = u"评分应为数值型，请重新输入！"_s;
    else if (const double v = text.trimmed().toDouble(); v < 0 || v > 20)
        message = u"评分必须在0—20之间，请重新输入!"_s;
    if (message.isEmpty())
        return true;
    say(message);
    if (!text.isEmpty())
        score.clear();
    score.setFocus();
    return false;
}

// Stops at the first field that fails, so the clerk gets one message and the focus stands in the
// box concerned.
bool frmCScore::CheckScoreInput()
{
    if (box(u"txtProviderNo"_s).text().isEmpty()) {
        say(u"供应商代号不能为空"_s);
        box(u"txtProviderNo"_s).setFocus();
        return false;
    }
    for (const QString &name : Scores)
        if (!CheckScoreField(box(name)))
            return false;
    return true;
}

// The new evaluation's number taken again, as the clerk is told.
void frmCScore::renumber(double number)
{
    say(u"生成的评估单号已存在，系统自动处理评估单号为"_s + numberText(number));
    box(u"txtScoreNo"_s).setText(numberText(number));
}

core::clsCScore frmCScore::FillScoreRecord()
{
    if (m_mode == 1) {
        // Another workstation may have saved this number meanwhile: the next after today's
        // highest then.
        const double highest = shell::GetTodayMaxNo(CounterTable, u"F_ScoreNo"_s);
        // If the box shows a number ending in 003 and today's highest ends in 005, the record
        // takes 006; a number already above the highest stays.
        if (frame::numericValue(box(u"txtScoreNo"_s).text()) <= highest)
            renumber(highest + 1);
    }
    const auto value = [this](const QString &name) {
        return frame::numericValue(box(name).text().trimmed());
    };
    core::clsCScore s;
    s.AvgScore = value(u"txtAvgScore"_s);
    s.BusyScore = value(u"txtBusyScore"_s);
    s.PriceScore = value(u"txtPriceScore"_s);
    s.ProviderNo = box(u"txtProviderNo"_s).text().trimmed();
    s.QScore = value(u"txtQScore"_s);
    // The date box is never typed into: the date it shows is kept, whatever form it takes.
    s.ScoreDate = m_scoreDate;
    s.ScoreNo = value(u"txtScoreNo"_s);
    s.SendScore = value(u"txtSendScore"_s);
    s.ServiceScore = value(u"txtServiceScore"_s);
    return s;
}

void frmCScore::SaveClick()
{
    if (!CheckScoreInput())
        return;
    // Taken after the checks, because this call may renumber a new evaluation and tell the clerk
    // so.
    core::clsCScore s = FillScoreRecord();
    purchrules::clsBusCScore evaluations;
    // A refused store has said so below; the window returns to viewing all the same. A number
    // another workstation stores while this add writes is taken again: the evaluation goes under
    // today's next number.
    if (m_mode == 1)
        frame::saveRenumbering(
            s.ScoreNo, [] { return shell::GetTodayNextNo(CounterTable, u"F_ScoreNo"_s); },
            [this](double number) { renumber(number); },
            [&] {
                // The test for the number and the store share one transaction. The record is
                // captured by reference, so a repeated attempt tests and writes the number
                // saveRenumbering has just put into it.
                return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                    if (shell::NumberStoredNow(CounterTable, u"F_ScoreNo"_s, s.ScoreNo))
                        return frame::NumberTakenMeanwhile;
                    return evaluations.AddRecord(s, CounterTable, m_counterFound, s.ScoreDate);
                });
            });
    else
        evaluations.UpdateRecord(s, numberText(s.ScoreNo));
    m_tree->setEnabled(true);
    BuildScoreTree();
    m_tree->setFocus();
    SelectScoreNode();
    // Set without counting the tree and ahead of setMode, so showsRecord already answers true when
    // the window returns to viewing.
    m_evaluationsListed = true;
    setMode(WindowMode::Viewing);
    m_pick->setEnabled(false);
}

bool frmCScore::showNewest()
{
    core::clsCScore newest;
    // Without any record the fields are left untouched, so callers that need them empty must clear
    // them.
    if (purchrules::clsBusCScore().QueryMaxItem(newest) != 1)
        return false;
    ShowScore(newest);
    return true;
}

void frmCScore::showNoEvaluations()
{
    // The kind nodes go as well. The notice is no number, so nodeChosen ignores a click on it.
    m_tree->removeAll();
    m_tree->addNode(nullptr, u"无供应商评估记录存在"_s);
}

void frmCScore::DeleteClick()
{
    // Mode 0 keeps FillScoreRecord below from giving the record a new number, as it may for an
    // add.
    m_mode = 0;
    const QString number = box(u"txtScoreNo"_s).text();
    if (number.isEmpty()) {
        say(u"已无记录可删除！！！"_s);
        return;
    }
    // No is the preset answer, and anything but Yes leaves the record alone.
    if (qe::ui::msgBox(u"注意！你正在执行供应商评估编号为"_s + number +
                           u"的删除操作，是否真的执行该命令？"_s,
                       qe::ui::Buttons::YesNo, qe::ui::Answer::No, qe::ui::Icon::Exclamation,
                       u"供应商评估管理表"_s) != qe::ui::Answer::Yes)
        return;
    core::clsCScore s = FillScoreRecord();
    if (purchrules::clsBusCScore().DeleteRecord(s, CounterTable) != 1)
        return;
    m_tree->setEnabled(true);
    // An evaluation of a supplier the tree does not list leaves the window as it is.
    QTreeWidgetItem *node = m_tree->findText(number);
    if (!node)
        return;
    m_tree->selectNode(node);
    // The supplier's node goes with its last evaluation.
    QTreeWidgetItem *supplier = node->parent();
    // Asked after the delete, so a result of 1 means the supplier still has evaluations and only
    // the number's node goes. The section call turns "S01_Name" into "S01".
    QList<core::clsCScore> left;
    if (!supplier || purchrules::clsBusCScore().GetScoreNo(
                         left, supplier->text(0).section(u'_', 0, 0)) == 1)
        m_tree->removeNode(node);
    else
        m_tree->removeNode(supplier);
    showNewest();
    noteListedEvaluations();
    // showNewest changes nothing when no record is left, so without this clearing the deleted
    // evaluation would still stand in the fields.
    if (!showsRecord()) {
        clearFields();
        showNoEvaluations();
    }
    refreshCommands();
}

void frmCScore::NullClick()
{
    noteListedEvaluations();
    setMode(WindowMode::Viewing);
    m_tree->setEnabled(true);
    // Cleared first, so the form is empty if no evaluation is stored; otherwise the newest one is
    // shown, not the one that was being edited.
    clearFields();
    showNewest();
    shell::SetFormLocked(form(), true);
    m_pick->setEnabled(false);
    SelectScoreNode();
}

void frmCScore::PrintClick()
{
    openPrintWindow(u"FrmQueryCScore"_s, u"Crp008"_s);
}

} // namespace purchapp
