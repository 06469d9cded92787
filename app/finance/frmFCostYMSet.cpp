#include "frmFCostYMSet.h"

#include "app/frame/Bindings.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/finance/clsBusFCostYMSet.h"
#include "rules/warehouse/StocktakingRules.h"

#include <QDate>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>

namespace finapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString Caption = u"财务-财务启用年月设定"_s;

frame::MasterGridDeclaration costMonth()
{
    return {
        .window = {.formName = u"frmFCostYMSet"_s,
                   .caption = Caption,
                   .logCode = u"Fap001"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .gridName = u"vasFCostYMSet"_s,
        .toolbarName = u"tlbFCostYMSet"_s,
        .columns = {frame::column(u"CostYMSet"_s, u"财务启用年月"_s, 20)},
        .modifyReloads = false,
        .rightCode = u"Fap001"_s,
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
        .modifyStartsAtFirstCell = true,
        // Back in viewing, by a save or by Cancel, the grid takes the focus.
        .browseFocusesGrid = true,
    };
}

QString monthText(qe::OleDate date)
{
    const QDate d = date.toDateTime().date();
    return u"%1-%2"_s.arg(d.year()).arg(d.month());
}

} // namespace

frmFCostYMSet::frmFCostYMSet(QWidget *parent)
    : MasterGridWindow(costMonth(),
                       frame::recordSource<finrules::clsBusFCostYMSet, core::clsFCostYMSet>(
                           u"T_FCostYMSet"_s, u"CostYMSet"_s),
                       parent),
      m_clear(new QPushButton(u"清除应收应付"_s, this))
{
    m_clear->setObjectName(u"cmdClear"_s);
    layout()->addWidget(m_clear);
    resize(360, 300);
    handle(m_clear, &QPushButton::clicked, [](bool) { say(u"防止错误操作，暂时屏蔽此功能"_s); });
    // Enter saves while editing, as the Save button does.
    handle(&grid(), &qe::widgets::Grid::keyDown, [this](int key, Qt::KeyboardModifiers) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && windowMode() != WindowMode::Viewing)
            SaveClick();
    });
}

void frmFCostYMSet::showRow(int row, const qe::Record &record)
{
    grid().setText(row, 1, monthText(static_cast<const core::clsFCostYMSet &>(record).CostYMSet));
}

void frmFCostYMSet::refreshCommands()
{
    MasterGridWindow::refreshCommands();
    // One start month: Add only while none is stored.
    if (windowMode() == WindowMode::Viewing && grid().maxRows() > 0)
        commands().set(Command::Add, frame::CommandState::Off);
}

std::optional<qe::OleDate> frmFCostYMSet::monthOf(int row) const
{
    // Only an empty cell is no month at all; blanks alone are a text that is no date.
    if (grid().text(row, 1).isEmpty()) {
        say(u"成本核算启用年月不允许为空，请填写完整！"_s);
        return std::nullopt;
    }
    const QString text = grid().text(row, 1).trimmed();
    // A year and month alone stand for the first day of that month.
    static const QRegularExpression yearMonth(u"^(\\d{4})[-/](\\d{1,2})$"_s);
    const QRegularExpressionMatch m = yearMonth.match(text);
    if (m.hasMatch()) {
        const QDate first(m.captured(1).toInt(), m.captured(2).toInt(), 1);
        if (first.isValid())
            return qe::OleDate::fromDate(first);
    } else if (const std::optional<QDate> d = frame::shownDayOf(text)) {
        // A day as dates are typed or in the workstation's short form.
        return qe::OleDate::fromDate(QDate(d->year(), d->month(), 1));
    }
    say(u"成本核算启用年月必须是日期！"_s);
    return std::nullopt;
}

bool frmFCostYMSet::mayStart(qe::OleDate month) const
{
    core::clsFCostYMSet probe;
    probe.CostYMSet = month;
    const qint16 result = stockrules::clsBusWCheckh().QueryFirstDate(probe);
    if (result == 0)
        qe::ui::msgBox(u"设定日期不得早于最早的一次物料盘点时间，请重新输入！"_s,
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
    return result == 1;
}

void frmFCostYMSet::SaveClick()
{
    trapped(
        [this] {
            if (windowMode() == WindowMode::Adding)
                saveAddedRow();
            else if (windowMode() == WindowMode::Modifying)
                saveModifiedMonths();
        },
        {qe::ui::Icon::Critical, Caption});
}

void frmFCostYMSet::saveAddedRow()
{
    const int row = grid().maxRows();
    const std::optional<qe::OleDate> month = monthOf(row);
    if (!month || !mayStart(*month))
        return;
    core::clsFCostYMSet added;
    added.CostYMSet = *month;
    if (source().add(added) != 1) {
        say(u"添加失败！请核对您输入的是合法日期，且数据库中不存在！"_s);
        return;
    }
    grid().setText(row, 1, monthText(*month));
    keepShown(row, added);
    browse();
}

void frmFCostYMSet::saveModifiedMonths()
{
    QList<qe::OleDate> months;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const std::optional<qe::OleDate> month = monthOf(row);
        if (!month)
            return;
        months.append(*month);
    }
    for (int row = 1; row <= months.size(); ++row) {
        const auto *kept = static_cast<const core::clsFCostYMSet *>(shown(row));
        if (!kept || kept->CostYMSet == months[row - 1])
            continue;
        if (!mayStart(months[row - 1]))
            return;
        // The kept month is rewritten as the new one in one statement: when the new month
        // cannot be stored, the kept one stays. Once stored, the new month is the one kept, so
        // a save run again after a later month was refused does not write this row again.
        core::clsFCostYMSet changed;
        changed.CostYMSet = months[row - 1];
        int result = 0;
        const bool written = writeWhole([&] {
            result = source().update(changed, *kept);
            if (result == 1)
                wrote(row, changed);
            return result == 1;
        });
        // 2: the new month is stored already; otherwise the kept month could not be replaced.
        if (!written && result == 2) {
            qe::ui::msgBox(u"修改失败！请核对您输入的是合法日期，且数据库中不存在！"_s,
                           qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            return;
        }
        if (!written) {
            qe::ui::msgBox(u"修改失败，请联系系统管理员！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information, Caption);
            return;
        }
        grid().setText(row, 1, monthText(changed.CostYMSet));
    }
    loadList();
    browse();
}

void frmFCostYMSet::DeleteClick()
{
    const int row = grid().activeRow();
    if (row < 1 || row > grid().maxRows()) {
        say(u"请选择一条记录！"_s);
        return;
    }
    if (qe::ui::msgBox(u"您确定要删除所选择的记录吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Exclamation) != qe::ui::Answer::Yes)
        return;
    const std::optional<qe::OleDate> month = monthOf(row);
    if (!month)
        return;
    core::clsFCostYMSet removed;
    removed.CostYMSet = *month;
    if (source().remove(removed) != 1)
        return;
    removeActiveRow();
    refreshCommands();
}

} // namespace finapp
