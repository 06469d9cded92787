#include "frmWSafe.h"

#include "MaterialNotes.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "frmWCheckQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/warehouse/SafetyStockRules.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using frame::numericValue;
using frame::WindowMode;
using materialnote::figure;
using toolbar::Command;

namespace {

const QString NumberField = u"txtCoNo"_s;
const QString DateField = u"txtCoDate"_s;
const QString TablerField = u"txtTabler"_s;
const QString CheckerField = u"txtChecker"_s;
const QString ApproveField = u"txtApprove"_s;
const QString DeleteTitle = u"物料安全库存设定"_s;

enum Col { ItemCol = 1, NameCol = 3, DescCol, UnitCol, QtyCol };

QList<frame::CommandRow> safeCommands()
{
    using S = CommandState;
    return {
        {Command::Add, S::Right, S::Off, S::Off},
        {Command::Update, S::RightIfAny, S::Off, S::Off},
        {Command::Delete, S::RightIfAny, S::Off, S::Off},
        {Command::Save, S::Off, S::On, S::On},
        {Command::Null, S::Off, S::On, S::On},
        {Command::Print, S::Off, S::Off, S::Off},
        {Command::Query, S::Off, S::Off, S::Off},
        {Command::Refresh, S::Off, S::Off, S::Off},
    };
}

frame::Check lastRowNeeds(const QString &message)
{
    return frame::Check::required(message).when(frame::Check::OnEnterAtEnd);
}

frame::DocumentDeclaration safeWindow()
{
    frame::WindowDeclaration window =
        materialnote::window(u"frmWSafe"_s, u"仓库—安全库存设置表"_s, u"Wap013"_s, true);
    window.otherRightFlags = frame::OtherRightFlags::NoRight;
    window.rightsFormExact = true;
    return {
        .window = window,
        .documentKind = u"安全库存设置单"_s,
        .heading = u"安全库存设置                     X"_s,
        .treeName = u"tvwWSafe"_s,
        .gridName = u"grdWSafei"_s,
        .toolbarName = u"tbarWSafeh"_s,
        .fields = {frame::textField(NumberField, u"安全库存单号"_s, 0, 0).fixed(),
                   frame::textField(DateField, u"单号设置日期"_s, 0, 1).fixed(),
                   frame::textField(TablerField, {}, 1, 0).fixed(),
                   frame::textField(CheckerField, {}, 1, 1).fixed(),
                   frame::textField(ApproveField, {}, 1, 2).fixed()},
        // Enter in the last cell of the last row asks for a new row once the row is whole.
        .columns =
            QList<frame::ColumnBinding>{column(u"ItemNo"_s, u"物料编号"_s, 10)
                                            .check(lastRowNeeds(u"物料编号不能为空，请填写!"_s)),
                                        frame::buttonColumn(2.12)} +
            materialnote::itemColumns(17.75, 22.5, 5) +
            QList<frame::ColumnBinding>{column(u"SafeQty"_s, u"安全库存量"_s, 12.12)
                                            .check(lastRowNeeds(u"安全库存量不能为空，请填写!"_s))},
        .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                        {.name = u"cmdDeleteItem"_s,
                         .caption = u"删除明细"_s,
                         .action = frame::LineButton::Action::Remove,
                         .onWhileModifying = false}},
        .commands = safeCommands(),
        .enterMovesFields = false,
        .enterAddsLine = true,
        // Also while a note is only viewed: the cursor's place alone decides.
        .enterAddsLineInAnyMode = true,
        // A note's stored lines are rewritten over the item each row was loaded with, so the
        // line button takes only rows added since.
        .keepsStoredLines = QString(),
        // No fixed margins: the layouts fill the window.
        .margins = frame::DocumentMargins::none(),
    };
}

} // namespace

frmWSafe::frmWSafe(QWidget *parent)
    : DocumentWindow(safeWindow(), parent), m_checker(new QPushButton(u"审核"_s)),
      m_approve(new QPushButton(u"核准"_s)), m_update(new QPushButton(u"更新安全库存(&U)"_s)),
      m_pick(new QPushButton(u"抓取物料编号&(D)"_s)),
      m_addLine(lineButton(u"cmdAddDetail"_s))
{
    auto *fields = qobject_cast<QGridLayout *>(
        findChild<QGroupBox *>(u"frmFatherMain"_s)->layout());
    const std::pair<const char *, QAbstractButton *> sideButtons[] = {
        {"cmdChecker", m_checker}, {"cmdApprove", m_approve}};
    auto *tabler = new QPushButton(u"制单"_s);
    tabler->setObjectName(u"cmdTabler"_s);
    fields->addWidget(tabler, 1, 0);
    for (int i = 0; i < 2; ++i) {
        sideButtons[i].second->setObjectName(QString::fromLatin1(sideButtons[i].first));
        fields->addWidget(sideButtons[i].second, 1, 2 + 2 * i);
    }
    m_update->setObjectName(u"cmdUpdateSafeQty"_s);
    m_pick->setObjectName(u"cmdDragItemDetail"_s);
    lineButtonRow().insertWidget(2, m_pick);
    lineButtonRow().addWidget(m_update);

    handle(m_checker, &QAbstractButton::clicked, [this](bool) { cmdChecker_Click(); });
    handle(m_approve, &QAbstractButton::clicked, [this](bool) { cmdApprove_Click(); });
    handle(m_update, &QAbstractButton::clicked, [this](bool) { cmdUpdateSafeQty_Click(); });
    handle(m_pick, &QAbstractButton::clicked, [this](bool) {
        // A trailing row without an item gives way to the ticked items. An item a row spells
        // in other letter case is taken beside it; the save's line add then refuses the
        // repeat, as the note keeps one line per item as the database compares them.
        frmWCheckQuery::pickInto(*this, grid(),
                                 {.number = ItemCol,
                                  .name = NameCol,
                                  .desc = DescCol,
                                  .unit = UnitCol,
                                  .emptyLastRowGivesWay = true},
                                 [this](int row) {
                                     for (int col : {NameCol, DescCol, UnitCol})
                                         grid().setBackColor(row, col, QColor(0, 255, 0));
                                 });
    });
    // The number and the date move on with Enter; the other header fields do not.
    qe::widgets::EnterMovesFocus::install({field(NumberField), field(DateField)});
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { lineChange(col, row); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (m_mode == WindowMode::Viewing || col != 2 || row < 1)
            return;
        frame::ItemPicker::pick(*this, frame::GridCellTarget{&grid(), row, ItemCol},
                                frame::ItemPicker::Offer::AllItems, [this, row] {
                                    for (int r = row; r <= grid().maxRows(); ++r)
                                        if (const auto item = engapp::findItem(
                                                grid().text(r, ItemCol).trimmed()))
                                            engapp::showItem(grid(), r, NameCol, *item);
                                });
    });
}

double frmWSafe::number() const
{
    return numericValue(fieldText(NumberField));
}

void frmWSafe::Form_Load()
{
    limitToTables(u"t_wsafeh"_s, core::clsWSafeh::staticType(), u"t_wsafei"_s,
                  core::clsWSafei::staticType());
    // The rights are read once, at opening: the toolbar and the side buttons follow them.
    readRights();
    loadTree();
    showNewest();
}

void frmWSafe::loadTree()
{
    loadMonthTreeOf<stockrules::clsBusWSafeh, core::clsWSafeh>(&core::clsWSafeh::CoNo);
}

void frmWSafe::showNewest()
{
    setMode(WindowMode::Viewing, false);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    forgetChosenLine();
    core::clsWSafeh newest;
    if (stockrules::clsBusWSafeh().GetLastestItem(newest) == 1) {
        showNote(newest);
        selectDocumentNode(digits(newest.CoNo));
    }
    if (treeIsEmpty()) {
        showEmptyTree();
        setButtonState(2);
    }
}

void frmWSafe::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    forgetChosenLine();
    // Any click gives the browsing toolbar back by the user's rights, also after a written
    // note took it away and while no note is shown (whose Delete then says there is none).
    refreshCommands();
    if (!isDocumentNode(node))
        return;
    core::clsWSafeh header;
    header.CoNo = node->text(0).toDouble();
    if (stockrules::clsBusWSafeh().GetItemByCoNo(header) == 1)
        showNote(header);
}

void frmWSafe::showNote(const core::clsWSafeh &header)
{
    setMode(WindowMode::Viewing, true);
    setFieldText(NumberField, digits(header.CoNo));
    setFieldText(DateField, header.CoDate.toText());
    m_checkerId = header.Checker;
    m_approverId = header.Approve;
    // The maker is stored as Add wrote it, the name the clerk logged in with: shown by the name
    // of the user it identifies, and as stored where it identifies none.
    const QString maker = userName(header.Tabler);
    setFieldText(TablerField, maker.isEmpty() ? header.Tabler : maker);
    setFieldText(CheckerField, userName(header.Checker));
    setFieldText(ApproveField, userName(header.Approve));
    // The buttons offer to take back a sign-off whose signer is shown by name.
    m_checker->setText(fieldText(CheckerField).isEmpty() ? u"审核"_s : u"取消审核"_s);
    m_approve->setText(fieldText(ApproveField).isEmpty() ? u"核准"_s : u"取消核准"_s);
    loadNoteLines();
    if (header.Flags == 1)
        lockUpdatedNote();
    else
        setButtonState(2);
}

void frmWSafe::loadNoteLines()
{
    QList<core::clsWSafei> lines;
    stockrules::clsBusWSafei().QueryWSafei(number(), lines);
    m_changedLines.clear();
    grid().setMaxRows(0);
    grid().setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        grid().setText(row, ItemCol, lines[row - 1].ItemNo);
        grid().setRowKey(row, lines[row - 1].ItemNo);
        grid().setText(row, QtyCol, figure(lines[row - 1].SafeQty));
        if (const auto item = engapp::findItem(lines[row - 1].ItemNo))
            engapp::showItem(grid(), row, NameCol, *item);
    }
}

void frmWSafe::setButtonState(int state)
{
    const bool browsing = state == 2;
    m_checker->setEnabled(browsing && rights().AuditRight == 1);
    m_approve->setEnabled(browsing && rights().ApprovedRight == 1);
    if (state != 1)
        m_update->setEnabled(browsing);
    m_addLine->setEnabled(state == 3);
    m_pick->setEnabled(state == 3);
}

void frmWSafe::lockUpdatedNote()
{
    setButtonState(1);
    m_update->setEnabled(false);
    commands().set(Command::Update, CommandState::Off);
    commands().set(Command::Delete, CommandState::Off);
}

void frmWSafe::focusCell(int row, int col)
{
    grid().setText(row, col, {});
    grid().setActiveCell(row, col);
    grid().setFocus();
}

void frmWSafe::addLine()
{
    const int last = grid().maxRows();
    if (last > 0 && grid().text(last, ItemCol).isEmpty()) {
        say(u"产品编号不能为空，请输入完整的记录后才可以新增！"_s);
        return focusCell(last, ItemCol);
    }
    if (last > 0 && grid().text(last, QtyCol).isEmpty()) {
        say(u"安全库存量不能为空，请输入完整的记录后才可以新增！"_s);
        return focusCell(last, QtyCol);
    }
    grid().setMaxRows(last + 1);
    focusCell(last + 1, ItemCol);
}

void frmWSafe::lineChange(int col, int row)
{
    const QString text = grid().text(row, col);
    if (col == ItemCol) {
        if (text.isEmpty())
            return say(u"物料编号不能为空，请填写!"_s), frame::refuseCell(grid(), row, col);
        for (int r = 1; r <= grid().maxRows(); ++r)
            if (r != row && grid().text(r, ItemCol) == text)
                return say(u"该物料编号已存在，请重新添加！"_s), frame::refuseCell(grid(), row, col);
        const std::optional<core::clsEItem> item = engapp::findItem(text);
        if (!item) {
            say(u"物料编号不正确，请重新填写!"_s);
            for (int c : {NameCol, DescCol, UnitCol})
                grid().setText(row, c, {});
            return frame::refuseCell(grid(), row, col);
        }
        engapp::showItem(grid(), row, NameCol, *item);
    } else if (col == QtyCol) {
        if (text.isEmpty())
            return say(u"安全库存量不能为空"_s), frame::refuseCell(grid(), row, col);
        if (!frame::isNumeric(text))
            return say(u"安全库存量必须是数值型"_s), frame::refuseCell(grid(), row, col);
        if (numericValue(text) <= 0)
            return say(u"安全库存量必须是大于0，请重填！"_s), frame::refuseCell(grid(), row, col);
        // The first quantity typed fills every row; once two rows hold one, each its own.
        int filled = 0;
        for (int r = 1; r <= grid().maxRows(); ++r)
            filled += grid().text(r, QtyCol).isEmpty() ? 0 : 1;
        if (filled < 2)
            for (int r = 1; r <= grid().maxRows(); ++r)
                grid().setText(r, QtyCol, text);
    }
    // An accepted change marks its stored line for the save.
    if (const QString loaded = grid().rowKey(row).toString(); !loaded.isEmpty())
        m_changedLines.insert(loaded);
}

void frmWSafe::AddClick()
{
    setMode(WindowMode::Adding);
    setButtonState(3);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    m_checkerId.clear();
    m_approverId.clear();
    setFieldText(TablerField, shell::Session::current().loginName);
    salesrules::clsBusBCStudy study;
    const qe::OleDate today = study.QueryDate();
    setFieldText(DateField, today.toText());
    core::clsSItemNo counter;
    m_counterRowExists = study.QueryCondition(today, u"t_wsafeh"_s, counter) == 1;
    setFieldText(NumberField,
                 m_counterRowExists
                     ? digits(counter.No + 1)
                     : digits(today.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1));
}

void frmWSafe::UpdateClick()
{
    if (!fieldText(CheckerField).isEmpty() || !fieldText(ApproveField).isEmpty())
        return say(u"已被审核或核准的单不允许修改！！！"_s);
    setMode(WindowMode::Modifying);
    setButtonState(3);
}

core::clsWSafeh frmWSafe::headerRecord(const QString &checker, const QString &approver) const
{
    core::clsWSafeh header;
    header.CoNo = number();
    header.CoDate = qe::OleDate::fromDate(
        frame::dateValue(fieldText(DateField)).value_or(shell::GetServerDate().toDate()));
    header.Tabler = fieldText(TablerField);
    header.Checker = checker;
    header.Approve = approver;
    const qe::OleDate now = shell::GetServerTime();
    header.TablerTime = header.CheckerTime = header.ApproveTime = now;
    return header;
}

bool frmWSafe::savesRow(int row) const
{
    const QString loadedItem = grid().rowKey(row).toString();
    const QString item = grid().text(row, ItemCol);
    return loadedItem.isEmpty() || m_changedLines.contains(loadedItem) ||
           (!item.isEmpty() && item != loadedItem);
}

bool frmWSafe::fillLineRecord(int row, core::clsWSafei &line)
{
    if (grid().text(row, ItemCol).isEmpty())
        return say(u"物料编号不能为空，请填写!"_s), focusCell(row, ItemCol), false;
    if (grid().text(row, QtyCol).isEmpty())
        return say(u"安全库存量不能为空，请填写！"_s), focusCell(row, QtyCol), false;
    line.ItemNo = grid().text(row, ItemCol);
    line.SafeQty = numericValue(grid().text(row, QtyCol));
    line.CoNo = number();
    return true;
}

void frmWSafe::SaveClick()
{
    if (m_mode == WindowMode::Adding && grid().maxRows() == 0)
        return say(u"该安全库存单没有具体明细存在，不能保存，请添加明细"_s);
    // The rows added since the note was shown are stored under its number, date and maker,
    // while adding and modifying alike: all three are asked for at the first of them, after
    // the loaded rows typed into have passed.
    core::clsWSafei line;
    bool headerAsked = false;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!savesRow(row))
            continue;
        if (!headerAsked && grid().rowKey(row).toString().isEmpty()) {
            headerAsked = true;
            if (fieldText(NumberField).isEmpty() || fieldText(DateField).isEmpty() ||
                fieldText(TablerField).isEmpty())
                return say(u"安全库存单号、单号设置日期、制单人各项不能为空，请填写！"_s);
        }
        if (!fillLineRecord(row, line))
            return;
    }
    const bool adding = m_mode == WindowMode::Adding;
    if (adding) {
        const double highest = shell::GetTodayMaxNo(u"t_wsafeh"_s, u"F_CoNo"_s);
        if (number() <= highest)
            renumbered(highest + 1);
    }
    // A new note whose number another workstation stored since the look at today's highest is
    // saved again under today's next number, which the clerk is told as by that look.
    // A modify begun while no note was shown has no row to store (the first would have
    // wanted a number): it ends as a save does.
    double shown = number();
    if ((adding ? frame::saveRenumbering(
                      shown, [] { return shell::GetTodayNextNo(u"t_wsafeh"_s, u"F_CoNo"_s); },
                      [this](double next) { renumbered(next); }, [this] { return saveNote(); })
         : fieldText(NumberField).isEmpty() ? qint16(1)
                                            : saveNote()) != 1)
        return;
    const QString saved = fieldText(NumberField);
    loadTree();
    setMode(WindowMode::Viewing, true);
    selectDocumentNode(saved);
    // The side buttons browse again, also where no note is shown to set them.
    setButtonState(2);
    // The maker box keeps what it showed while the note was entered.
    const QString maker = fieldText(TablerField);
    TreeviewClick();
    setFieldText(TablerField, maker);
    // The clerk goes on from the saved note's node.
    tree().setFocus();
}

// Whether the note is stored, and whether it is checked or approved, as it stands now: its
// header read under its lock inside the caller's transaction, so a sign-off another
// workstation gave since the note was shown is seen, and none is given until the change ends.
std::optional<bool> frmWSafe::signedNow()
{
    const std::optional<StoredSignOff> stored = storedNow();
    if (!stored)
        return std::nullopt;
    return !stored->checker.isEmpty() || !stored->approver.isEmpty();
}

std::optional<frmWSafe::StoredSignOff> frmWSafe::storedNow()
{
    qe::db::Cursor signOff = qe::db::Connection::ofThread().exec(
        {u"select F_Checker, F_Approve, F_Flags from t_wsafeh where F_CoNo = ? for update"_s,
         {qe::db::exactNumber(number())}});
    if (!signOff.next())
        return std::nullopt;
    return StoredSignOff{signOff.value(0).toString(), signOff.value(1).toString(),
                         signOff.value(2).toInt() == 1};
}

bool frmWSafe::storeSignOff(bool approval, const QString &userId)
{
    const QString me = shell::Session::current().userName;
    // A check is given or taken back only while the note is not approved and not checked by
    // another user; an approval only while it is checked and not approved by another user.
    // The signer is told by name, as the boxes show it. A note written meanwhile takes no step.
    const auto refusalOf = [&](const StoredSignOff &stored) -> std::optional<QString> {
        if (stored.written)
            return QString();
        if (!approval) {
            if (!stored.approver.isEmpty())
                return u"必须先“取消核准”后才能取消审核"_s;
            if (!stored.checker.isEmpty() && userName(stored.checker) != me)
                return u"必须“本人”才可以取消审核"_s;
            return std::nullopt;
        }
        if (stored.checker.isEmpty())
            return u"必须先“审核”后才能核准！"_s;
        if (!stored.approver.isEmpty() && userName(stored.approver) != me)
            return u"必须“本人”才可以取消核准"_s;
        return std::nullopt;
    };
    std::optional<QString> refusal;
    const qint16 stored = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const std::optional<StoredSignOff> now = storedNow();
        refusal = now ? refusalOf(*now) : std::nullopt;
        if (refusal)
            return 0;
        core::clsWSafei none;
        core::clsWSafeh header = approval ? headerRecord(m_checkerId, userId)
                                          : headerRecord(userId, m_approverId);
        stockrules::clsBusWSafeh().UpdateRecord(header, approval ? (userId.isEmpty() ? 5 : 2)
                                                                 : (userId.isEmpty() ? 4 : 1),
                                                none);
        return 1;
    });
    if (refusal)
        showStoredNote(*refusal);
    return stored == 1;
}

void frmWSafe::showStoredNote(const QString &refusal)
{
    core::clsWSafeh header;
    header.CoNo = number();
    if (stockrules::clsBusWSafeh().GetItemByCoNo(header) == 1)
        showNote(header);
    if (!refusal.isEmpty())
        say(refusal);
}

void frmWSafe::renumbered(double number)
{
    say(u"生成的安全库存单号已存在，系统自动处理安全库存单号为"_s + digits(number));
    setFieldText(NumberField, digits(number));
}

qint16 frmWSafe::saveNote()
{
    // The header, the changed lines and the new ones, or nothing.
    bool signedMeanwhile = false;
    bool deletedMeanwhile = false;
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // A note another workstation deleted since it was shown gets none of its lines back:
        // the clerk is told and sees the notes as they stand. One it checked or approved is
        // not rewritten.
        if (m_mode != WindowMode::Adding) {
            const std::optional<bool> signedOff = signedNow();
            signedMeanwhile = signedOff.value_or(false);
            deletedMeanwhile = !signedOff;
            if (!signedOff || signedMeanwhile)
                return 0;
        }
        stockrules::clsBusWSafei lineRules;
        if (m_mode == WindowMode::Adding) {
            if (shell::TodaysNumberStoredNow(u"t_wsafeh"_s, u"F_CoNo"_s, number()))
                return frame::NumberTakenMeanwhile;
            core::clsWSafeh header = headerRecord({}, {});
            if (stockrules::clsBusWSafeh().AddRecord(header, u"t_wsafeh"_s,
                                                     m_counterRowExists ? 1 : 0) != 1)
                return 0;
        }
        // A loaded row typed into is written over the line it was loaded from, found by the
        // item it carries as its key: a line another workstation added or deleted meanwhile
        // shifts no row onto another item's line, and a changed line deleted meanwhile stops
        // the save. The stored lines left untouched stay as they are stored now; a loaded row
        // the item finder wrote another item into is changed as a typed one is.
        for (int row = 1; row <= grid().maxRows(); ++row) {
            if (!savesRow(row))
                continue;
            const QString loadedItem = grid().rowKey(row).toString();
            core::clsWSafei line;
            fillLineRecord(row, line);
            if ((loadedItem.isEmpty() ? lineRules.AddRecord(line)
                                      : lineRules.UpdateRecord(line, loadedItem)) != 1)
                return 0;
        }
        return 1;
    });
    if (signedMeanwhile)
        say(u"已被审核或核准的单不允许修改！！！"_s);
    if (deletedMeanwhile)
        refuseChangedMeanwhile(ChangedMeanwhile::Deleted);
    return saved;
}

// The tree read again, and the note of the shown number as stored now; the newest where it
// has gone.
void frmWSafe::showAsStored()
{
    const QString shown = fieldText(NumberField);
    tree().setEnabled(true);
    loadTree();
    showNewest();
    if (!shown.isEmpty() && selectDocumentNode(shown))
        TreeviewClick();
}

void frmWSafe::NullClick()
{
    tree().setEnabled(true);
    loadTree();
    showNewest();
    // The newest note shown without lines is one no save finished: it goes with its day
    // counter, as a delete of its last line takes them, and the next newest is shown. One
    // that another workstation stored lines under meanwhile stays and is shown as it stands.
    if (fieldText(NumberField).isEmpty() || grid().maxRows() > 0)
        return;
    bool noteGone = false;
    if (qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            return shell::StoredWithoutLinesNow(u"t_wsafeh"_s, u"t_wsafei"_s, u"F_CoNo"_s,
                                                number()) &&
                           deleteNote(std::nullopt, noteGone)
                       ? 1
                       : 0;
        }) == 1)
        loadTree();
    showNewest();
}

bool frmWSafe::deleteNote(const std::optional<QString> &item, bool &noteGone)
{
    // The item's line, or every line the note holds now, read under the note's lock; the note
    // goes with them once no stored line is left, so lines another workstation stored
    // meanwhile keep their note, and no line stays without one.
    // A note checked or approved on another workstation since it was shown is not deleted:
    // its sign-off is read again under its lock first.
    bool signedMeanwhile = false;
    const bool deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        noteGone = false;
        signedMeanwhile = signedNow().value_or(false);
        if (signedMeanwhile)
            return 0;
        stockrules::clsBusWSafei lineRules;
        QList<QString> items;
        if (item)
            items.append(*item);
        else if (shell::NumberStoredNow(u"t_wsafei"_s, u"F_CoNo"_s, number())) {
            // Locked first, so no line joins the note while it goes.
            QList<core::clsWSafei> stored;
            if (lineRules.QueryWSafei(number(), stored) == 2)
                return 0;
            for (const core::clsWSafei &line : std::as_const(stored))
                items.append(line.ItemNo);
        }
        for (const QString &each : std::as_const(items)) {
            core::clsWSafei line;
            line.ItemNo = each;
            if (lineRules.DeleteRecord(line, number()) != 1)
                return 0;
        }
        if (!shell::StoredWithoutLinesNow(u"t_wsafeh"_s, u"t_wsafei"_s, u"F_CoNo"_s, number()))
            return 1;
        core::clsWSafeh note = headerRecord(m_checkerId, m_approverId);
        noteGone = stockrules::clsBusWSafeh().DeleteRecord(note, u"t_wsafeh"_s) == 1;
        return noteGone ? 1 : 0;
    }) == 1;
    if (signedMeanwhile) {
        say(u"已被审核或核准的单不允许删除！！！"_s);
        core::clsWSafeh header;
        header.CoNo = number();
        if (stockrules::clsBusWSafeh().GetItemByCoNo(header) == 1)
            showNote(header);
    }
    return deleted;
}

void frmWSafe::DeleteClick()
{
    if (!fieldText(CheckerField).isEmpty() || !fieldText(ApproveField).isEmpty())
        return say(u"已被审核或核准的单不允许删除！！！"_s);
    const int row = grid().activeRow();
    bool noteGone = false;
    if (!lineChosen() || row < 1) {
        if (fieldText(NumberField).isEmpty())
            return say(u"已无记录可删除！！！"_s);
        if (!ask(u"注意！你正在执行安全库存单号为"_s + fieldText(NumberField) +
                     u"的删除操作,该操作将删除其所有明细！，是否真的执行该命令？"_s,
                 DeleteTitle))
            return;
        if (deleteNote(std::nullopt, noteGone)) {
            loadTree();
            showNewest();
        }
        return;
    }
    forgetChosenLine();
    const QString item = grid().text(row, ItemCol);
    if (!ask(u"注意！你正在执行明细中物料编号为"_s + item + u"的删除操作！！！"_s, DeleteTitle))
        return;
    if (!deleteNote(item, noteGone))
        return;
    // The note's lines as stored now; a note left without any has gone with its last line.
    if (!noteGone)
        loadNoteLines();
    if (noteGone || grid().maxRows() == 0) {
        loadTree();
        showNewest();
    }
}

void frmWSafe::cmdChecker_Click()
{
    if (grid().maxRows() == 0) {
        say(u"无库存单供审核"_s);
        m_checker->setEnabled(false);
        return;
    }
    const shell::Session &session = shell::Session::current();
    if (m_checker->text() == u"审核"_s) {
        if (!storeSignOff(false, session.userId))
            return;
        m_checkerId = session.userId;
        m_checker->setText(u"取消审核"_s);
        setFieldText(CheckerField, session.userName);
        return;
    }
    if (!fieldText(ApproveField).isEmpty())
        return say(u"必须先“取消核准”后才能取消审核"_s);
    if (fieldText(CheckerField) != session.userName)
        return say(u"必须“本人”才可以取消审核"_s);
    if (!storeSignOff(false, {}))
        return;
    m_checkerId.clear();
    m_checker->setText(u"审核"_s);
    setFieldText(CheckerField, {});
}

void frmWSafe::cmdApprove_Click()
{
    if (grid().maxRows() == 0) {
        say(u"无库存单供核准"_s);
        m_approve->setEnabled(false);
        return;
    }
    if (fieldText(CheckerField).isEmpty())
        return say(u"必须先“审核”后才能核准！"_s);
    const shell::Session &session = shell::Session::current();
    if (m_approve->text() == u"核准"_s) {
        if (!storeSignOff(true, session.userId))
            return;
        m_approverId = session.userId;
        m_approve->setText(u"取消核准"_s);
        setFieldText(ApproveField, session.userName);
        return;
    }
    if (fieldText(ApproveField) != session.userName)
        return say(u"必须“本人”才可以取消核准"_s);
    if (!storeSignOff(true, {}))
        return;
    m_approverId.clear();
    m_approve->setText(u"核准"_s);
    setFieldText(ApproveField, {});
}

void frmWSafe::cmdUpdateSafeQty_Click()
{
    if (rights().ApprovedRight != 1)
        return say(u"Sorry!你没权限更新安全库存！"_s);
    if (fieldText(ApproveField).isEmpty())
        return say(u"必须通过“核准”后才能更新安全库存！"_s);
    core::clsWSafeh header;
    header.CoNo = number();
    header.Flags = 1;
    // Every line's quantity and the note's mark, or none of them: the note as it is stored now,
    // read under its lock, still approved and not yet written, with the lines it shows. One
    // another workstation took the approval back from, wrote, or whose lines it changed since
    // they were shown writes nothing and is shown as it stands; one it deleted writes nothing.
    std::optional<QString> refusal;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const std::optional<StoredSignOff> stored = storedNow();
        if (!stored)
            return 0;
        if (stored->written || stored->approver.isEmpty()) {
            refusal = stored->written ? QString() : u"必须通过“核准”后才能更新安全库存！"_s;
            return 0;
        }
        QList<core::clsWSafei> lines;
        if (stockrules::clsBusWSafei().QueryWSafei(number(), lines) == 2)
            return 0;
        QHash<QString, double> storedQty;
        for (const core::clsWSafei &line : std::as_const(lines))
            storedQty.insert(line.ItemNo, line.SafeQty);
        stockrules::clsBusWSafeh headers;
        bool asShown = grid().maxRows() == storedQty.size();
        for (int row = 1; row <= grid().maxRows(); ++row) {
            core::clsWSafei line;
            line.ItemNo = grid().text(row, ItemCol);
            // A quantity that is no number stops the update with the conversion error.
            if (!frame::isNumeric(grid().text(row, QtyCol)))
                frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
            line.SafeQty = numericValue(grid().text(row, QtyCol));
            // The quantity as the grid spells it: a stored one with more digits shows rounded.
            asShown = asShown && storedQty.contains(line.ItemNo) &&
                      figure(storedQty.value(line.ItemNo)) == figure(line.SafeQty);
            if (!asShown) {
                refusal = QString();
                return 0;
            }
            if (headers.UpdateRecord(header, 3, line) != 1)
                return 0;
        }
        return 1;
    });
    if (written == 1)
        lockUpdatedNote();
    else if (refusal)
        showStoredNote(*refusal);
}

} // namespace stockapp
