#include "frmAMCirculation.h"

#include "app/frame/Checks.h"
#include "app/frame/DateCells.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/QueryBy.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/system/clsBusSDepartment.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using qe::widgets::GridCellType;
using suite::clsMCircul;

namespace {

enum Column {
    NoCol = 1,
    StepCol = 2,
    DepartCol = 3,
    MachineCol = 4,
    HourCol = 7,
    StartDateCol = 8,
    StartTimeCol = 9,
    EndTimeCol = 10,
    StatusCol = 16,
    ItemCol = 19,
    ItemNameCol = 20,
    ItemDescCol = 21,
    TablerCol = 22,
    EndDateCol = 23,
};

const QString Start = u"生产"_s;
const QString Finish = u"完工"_s;

frame::ColumnBinding quantity(const QString &property, const QString &header, double width)
{
    frame::ColumnBinding quantity = column(property, header, width).type(GridCellType::Float);
    quantity.design.format.minimum = -99999999.99;
    quantity.design.format.maximum = 99999999.99;
    return quantity;
}

frame::ColumnBinding date(const QString &property, const QString &header, double width)
{
    return column(property, header, width).dates(QDate(1990, 1, 1), QDate(2100, 12, 31));
}

// A column the window writes and reads itself.
frame::ColumnBinding own(const QString &header, double width)
{
    return column({}, header, width);
}

// A time of day the window writes and reads itself.
frame::ColumnBinding time(const QString &header, double width)
{
    return own(header, width).type(GridCellType::Time);
}

frame::MasterGridDeclaration circulation()
{
    frame::WindowDeclaration window{u"frmAMCirculation"_s, u"生产单流转"_s, u"Aap023"_s};
    window.loadsGridLayouts = true;
    frame::ColumnBinding status = column(u"Status"_s, u"状态"_s, 9).type(GridCellType::ComboBox);
    status.design.format.items = {u"计划"_s, Start, Finish};
    status.design.format.listEditable = true;
    // Each start or finish typed stamps the line again, also over the same word.
    status.design.format.retypingChanges = true;
    frame::ColumnBinding outsourced =
        column(u"WX"_s, u"是否外协"_s, 9).type(GridCellType::CheckBox);
    outsourced.design.format.buttonText = u"外协"_s;
    return {
        .window = window,
        .gridName = u"spdMcircul"_s,
        .toolbarName = u"tbarMcircul"_s,
        .toolbarKind = frame::ToolbarKind::BandBar1,
        // The line number and the step key a line: typed while adding, locked while modifying,
        // so a modify never rewrites another line.
        .columns = {column(u"No"_s, u"序号"_s, 3.87)
                        .asKey()
                        .check(frame::Check::unique(u"此编号 已经存在，不能重复！"_s)),
                    column(u"StepCode"_s, u"工序工艺"_s, 8.12).asKey(),
                    column(u"Depart"_s, u"生产部门"_s, 8.25).read(frame::ReadAs::Typed),
                    column(u"AotoCode"_s, u"生产设备"_s, 8).read(frame::ReadAs::Typed),
                    column(u"Maker"_s, u"生产人"_s, 9).read(frame::ReadAs::Typed),
                    quantity(u"PlanQty"_s, u"计划生产数"_s, 9.75),
                    column(u"MPhour"_s, u"标准工时"_s, 9),
                    // The start date shows always, the empty date as 1899-12-30.
                    date(u"PlanStartTime"_s, u"实际开工日期"_s, 11.12).emptyDateShown(),
                    time(u"实际开工时间"_s, 11.12),
                    time(u"实际完工时间"_s, 11),
                    quantity(u"MakeQty"_s, u"实作数量"_s, 8.5),
                    column(u"Chkcode"_s, u"检验"_s, 7.87).read(frame::ReadAs::Typed),
                    quantity(u"OkQty"_s, u"合格数据"_s, 9),
                    quantity(u"FXQty"_s, u"返修数量"_s, 8),
                    quantity(u"BFQty"_s, u"报废数量"_s, 9),
                    status.read(frame::ReadAs::Typed),
                    outsourced,
                    quantity(u"FY"_s, u"费用"_s, 9),
                    column(u"ItemCode"_s, u"物料编码"_s, 9).read(frame::ReadAs::Typed),
                    own(u"品名"_s, 9),
                    own(u"规格"_s, 9),
                    column(u"Tabler"_s, u"制表人"_s, 9).read(frame::ReadAs::Typed),
                    date(u"TabDate"_s, u"实际完工日期"_s, 11),
                    column(u"Remark"_s, u"备注"_s, 9).read(frame::ReadAs::Typed)},
        .keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s,
        // Add over an incomplete last row only says so: the grid stays viewing.
        .keyFirstLeavesGrid = true,
        .deleteQuestion = u"您确实需要删除%1的记录吗？"_s,
        .addRefused = frame::AddRefused::NotAdded,
        .modifyReloads = false,
        .editCommandsOnActivation = true,
        // The frame, the tabs and the grid follow the window's size.
        .gridFollowsWindow = true,
    };
}

// The time of day of a stored time, "HH:MM:SS"; empty for none.
QString timeText(const qe::OleDate &time)
{
    return time.isZero() ? QString() : time.toDateTime().time().toString(u"HH:mm:ss"_s);
}

// A time of day as its cell shows it (hours and minutes, seconds where there are any) on the
// day the empty date stands for, as times are kept.
qe::OleDate timeValue(const QString &text)
{
    // An empty cell is no time; blanks alone are a text that is no time.
    frame::refuseDateCellOfBlanks(text);
    if (text.isEmpty())
        return {};
    QTime time = QTime::fromString(text.trimmed(), u"H:m:s"_s);
    if (!time.isValid())
        time = QTime::fromString(text.trimmed(), u"H:m"_s);
    if (!time.isValid())
        throw qe::ui::StepFailed(QStringLiteral("时间 %1 不正确").arg(text));
    return qe::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 30), time));
}

qe::db::Cursor run(const QString &sql, const qe::db::Params &params)
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

} // namespace

frmAMCirculation::frmAMCirculation(QWidget *parent)
    : MasterGridWindow(circulation(),
                       frame::recordSource<suiterules::clsBusMcircul, clsMCircul>(
                           u"T_Mcircul"_s, u"No"_s,
                           [this](QList<clsMCircul> &rows) {
                               double wo = workOrder();
                               suiterules::clsBusMcircul().QueryAll(rows, wo);
                           },
                           // A line is its work order's line of that number.
                           {u"WoNo"_s, u"No"_s}),
                       parent),
      m_woNo(new QLineEdit(this))
{
    // The header: the work order and what its notice says.
    auto *header = new QGroupBox(this);
    header->setObjectName(u"Frame1"_s);
    auto *form = new QGridLayout(header);
    const auto place = [&](QLineEdit *box, const QString &name, const QString &label, int row,
                           int col) {
        box->setObjectName(name);
        form->addWidget(new QLabel(label, header), row, 3 * col);
        form->addWidget(box, row, 3 * col + 1);
        if (box != m_woNo)
            box->setEnabled(false);
    };
    place(m_woNo, u"txtWoNo"_s, u"生产单号"_s, 0, 0);
    auto *finder = new QPushButton(header);
    finder->setObjectName(u"cmdQuerywono"_s);
    finder->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    form->addWidget(finder, 0, 2);
    place(new QLineEdit(header), u"TxtProdNo"_s, u"订单批号"_s, 0, 1);
    place(new QLineEdit(header), u"txtItemNo"_s, u"产品编码"_s, 1, 0);
    place(new QLineEdit(header), u"txtItemName"_s, u"产品名称"_s, 1, 1);
    place(new QLineEdit(header), u"TxtOrdQty"_s, u"销售数量"_s, 2, 0);
    place(new QLineEdit(header), u"TxtProdQty"_s, u"生产数量"_s, 2, 1);

    // The caption button beside the toolbar; a click on it does nothing.
    auto *top = new QHBoxLayout;
    auto *caption = new QPushButton(u"生产单流转"_s, this);
    caption->setObjectName(u"Command1"_s);
    caption->setFocusPolicy(Qt::NoFocus);
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->removeWidget(&bar());
    top->addWidget(caption);
    top->addWidget(&bar(), 1);
    layout->insertLayout(0, top);

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    layout->removeWidget(&grid());
    tabs->addTab(&grid(), u"明细资料"_s);
    layout->addWidget(header);
    layout->addWidget(tabs, 1);
    resize(1000, 560);

    handle(m_woNo, &QLineEdit::textChanged, [this](const QString &) { workOrderChanged(); });
    handle(finder, &QPushButton::clicked, [this](bool) {
        frame::openPicker<frame::PickerWindow>(*this, u"frmMMakePlanQuery"_s,
                                               [this](frame::PickerWindow &picker) {
                                                   picker.setTarget(frame::TextBoxTarget{m_woNo});
                                               });
    });
    handle(&columns(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellChanged(row, col); });
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
}

QLineEdit &frmAMCirculation::headerBox(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

double frmAMCirculation::workOrder() const
{
    return frame::numericValue(m_woNo->text());
}

void frmAMCirculation::workOrderChanged()
{
    const QString text = m_woNo->text().trimmed();
    if (!text.isEmpty() && !frame::isNumeric(text)) {
        m_woNo->clear();
        return;
    }
    if (text.isEmpty())
        return;
    const auto notice = frame::queryBy<prodrules::clsBusMMakePlanh>(
        &prodrules::clsBusMMakePlanh::QueryByID, &core::clsMMakePlanh::WoNo, text.toDouble());
    const QStringList boxes = {u"TxtProdNo"_s, u"txtItemNo"_s, u"txtItemName"_s, u"TxtOrdQty"_s,
                               u"TxtProdQty"_s};
    if (notice.result != 1) {
        for (const QString &box : boxes)
            headerBox(box).clear();
        emptyGrid();
        refreshCommands();
        return;
    }
    core::clsEItem item;
    item.ItemNo = notice.record.ItemNo;
    engrules::clsBusEItem().QueryByItemNo(item);
    const QStringList values = {qe::numberText(notice.record.ProdNo), notice.record.ItemNo,
                                item.ItemName, qe::numberText(notice.record.OrdQty),
                                qe::numberText(notice.record.ProdQty)};
    for (int i = 0; i < boxes.size(); ++i)
        headerBox(boxes[i]).setText(values[i]);
    loadList();
    // Lines turn Modify and Delete on as the rights allow, also in the middle of an add or a
    // modification (the mode stays); a work order without lines leaves them as they were.
    if (grid().maxRows() == 0)
        return;
    refreshCommands();
    if (windowMode() == WindowMode::Viewing)
        return;
    const core::clsSRight rights = readRightsRow(master().rightCode);
    if (rights.ModifyRight == 1)
        commands().set(toolbar::Command::Update, frame::CommandState::On);
    if (rights.DeleteRight == 1)
        commands().set(toolbar::Command::Delete, frame::CommandState::On);
}

void frmAMCirculation::loadList()
{
    // A work order without lines shows an empty grid, with none of the lines shown before.
    emptyGrid();
    MasterGridWindow::loadList();
}

void frmAMCirculation::showRow(int row, const qe::Record &record)
{
    const auto &line = static_cast<const clsMCircul &>(record);
    MasterGridWindow::showRow(row, record);
    grid().setText(row, StartTimeCol, timeText(line.MakeStarttime));
    grid().setText(row, EndTimeCol, timeText(line.MakeEndtime));
    core::clsEItem item;
    item.ItemNo = line.ItemCode;
    const bool found = !line.ItemCode.isEmpty() && engrules::clsBusEItem().QueryByItemNo(item) == 1;
    grid().setText(row, ItemNameCol, found ? item.ItemName : QString());
    grid().setText(row, ItemDescCol, found ? item.ItemDesc : QString());
}

void frmAMCirculation::cellChanged(int row, int col)
{
    auto &g = grid();
    const QString code = g.text(row, col).trimmed();
    if ((col == StepCol || col == DepartCol || col == MachineCol) && !code.isEmpty()) {
        // The code as the master keeps it (a department as typed, trimmed).
        std::optional<QString> found;
        if (col == StepCol) {
            const auto step = frame::queryBy<suiterules::clsBusMakeStep>(
                &suiterules::clsBusMakeStep::QueryByID, &suite::clsMakeStep::StepCode, code);
            if (step.result == 1)
                found = step.record.StepCode;
        } else if (col == MachineCol) {
            const auto machine = frame::queryBy<suiterules::clsBusEquipment>(
                &suiterules::clsBusEquipment::QueryByID, &suite::clsEquipment::AotoCode, code);
            if (machine.result == 1)
                found = machine.record.AotoCode;
        } else if (frame::queryBy<sysrules::clsBusSDepartment>(
                       &sysrules::clsBusSDepartment::QueryByID, &core::clsSDepartment::DepartmentID,
                       code)
                       .result == 1) {
            found = code;
        }
        if (found) {
            g.setText(row, col, *found);
            return;
        }
        say(col == StepCol     ? u"工序不存在，请重新输入"_s
            : col == DepartCol ? u"部门不存在，请重新输入"_s
                               : u"机器不存在，请重新输入"_s);
        g.setText(row, col, QString());
        g.setFocus();
    } else if (col == StatusCol) {
        if (g.text(row, col) == Start)
            stamp(row, true);
        else if (g.text(row, col) == Finish)
            stamp(row, false);
    } else if (col == ItemCol) {
        core::clsEItem item;
        item.ItemNo = g.text(row, col);
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            g.setText(row, ItemNameCol, item.ItemName);
            g.setText(row, ItemDescCol, item.ItemDesc);
        } else {
            for (int c : {ItemCol, ItemNameCol, ItemDescCol})
                g.setText(row, c, QString());
        }
    }
}

void frmAMCirculation::stamp(int row, bool start)
{
    // The server's clock, the same for every workstation.
    const QDateTime now = shell::GetServerTime().toDateTime();
    grid().setText(row, start ? StartTimeCol : EndTimeCol, now.time().toString(u"HH:mm:ss"_s));
    grid().setText(row, TablerCol, shell::Session::current().userId);
    grid().setText(row, start ? StartDateCol : EndDateCol, now.date().toString(Qt::ISODate));
    if (start)
        UpdateNoticeDepartment(row);
}

void frmAMCirculation::UpdateNoticeDepartment(int row)
{
    const QString department = grid().text(row, DepartCol);
    if (department.trimmed().isEmpty())
        return;
    run(u"update T_MMakePlanh set F_DepartmentID = ? where F_WoNo = ?"_s,
        {department, m_woNo->text().trimmed()});
}

bool frmAMCirculation::WorkOrderExists() const
{
    // A lookup that fails says why and finds no notice, so the save then says it has none.
    try {
        return run(u"select F_WoNo from T_MMakePlanh where F_WoNo = ?"_s,
                   {m_woNo->text().trimmed()})
            .next();
    } catch (const qe::db::DbError &e) {
        if (e.isServerLost())
            throw;
        say(e.text());
        return false;
    }
}

clsMCircul frmAMCirculation::lineOf(int row) const
{
    std::unique_ptr<qe::Record> read = readRow(row);
    clsMCircul line = static_cast<clsMCircul &>(*read);
    line.WoNo = workOrder();
    line.MPhour = frame::numericValue(grid().text(row, HourCol).trimmed());
    line.MakeStarttime = timeValue(grid().text(row, StartTimeCol));
    line.MakeEndtime = timeValue(grid().text(row, EndTimeCol));
    return line;
}

// The first of the line number, step and hours cells that is empty after trimming, told by
// its message; empty when all three are filled.
QString frmAMCirculation::missingCell(int row, const QStringList &messages) const
{
    const int cols[] = {NoCol, StepCol, HourCol};
    for (int i = 0; i < 3; ++i)
        if (grid().text(row, cols[i]).trimmed().isEmpty())
            return messages[i];
    return {};
}

void frmAMCirculation::AddClick()
{
    if (headerBox(u"TxtProdNo"_s).text().trimmed().isEmpty()) {
        say(u"请输入正确的生产单号！"_s);
        return;
    }
    MasterGridWindow::AddClick();
}

bool frmAMCirculation::lastRowFilled() const
{
    // The last row needs its line number and its step before another is opened; the header
    // row of an empty grid has both.
    const int last = grid().maxRows();
    return !grid().text(last, NoCol).isEmpty() && !grid().text(last, StepCol).isEmpty();
}

void frmAMCirculation::UpdateClick()
{
    if (!frame::isNumeric(m_woNo->text())) {
        // Save and Cancel only; nothing to modify without a work order.
        m_mode = WindowMode::Modifying;
        m_cancelUndoes = WindowMode::Viewing;
        refreshCommands();
        return;
    }
    MasterGridWindow::UpdateClick();
}

void frmAMCirculation::SaveClick()
{
    const QString wo = m_woNo->text();
    const QString fault = grid().maxRows() == 0               ? u"没有明细，不能保存"_s
                          : wo.size() < 11 || workOrder() < 1 ? u"你的生产单号不正确，请检查"_s
                          : !WorkOrderExists() ? u"你的生产单号不存在，请检查"_s
                          : headerBox(u"TxtProdNo"_s).text().isEmpty()
                              ? u"你的生产单号有错误，请检查"_s
                              : QString();
    if (!fault.isEmpty()) {
        say(fault);
        return;
    }
    if (windowMode() == WindowMode::Adding) {
        const int row = grid().maxRows();
        // The last row's header takes the cursor, which ends a cell edit; a refused row
        // leaves it there.
        grid().setActiveCell(row, 0);
        const QString missing = missingCell(row, {u"序号不能保存空记录，请填写完整"_s,
                                                  u"工序不能保存空记录，请填写完整"_s,
                                                  u"工时不能保存空记录，请填写完整"_s});
        if (!missing.isEmpty()) {
            say(missing);
            return;
        }
        clsMCircul line = lineOf(row);
        if (source().add(line) != 1) {
            grid().setText(row, NoCol, QString());
            grid().setText(row, StepCol, QString());
            return;
        }
    } else if (windowMode() == WindowMode::Modifying) {
        // Every row in one transaction, the save finished when all are written.
        MasterGridWindow::SaveClick();
        return;
    }
    finishSave();
}

bool frmAMCirculation::saveModifiedRows()
{
    // Each row is rewritten over the line it was loaded as; a row without one (typed since)
    // is none of the stored lines and is left alone.
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const QString missing =
            missingCell(row, {u"不能保存空记录，请填写完整"_s, u"不能保存空记录，请填写完整"_s,
                              u"工时不能保存空记录，请填写完整"_s});
        if (!missing.isEmpty()) {
            say(missing);
            return false;
        }
        clsMCircul line = lineOf(row);
        const qe::Record *former = shown(row);
        if (!former)
            continue;
        if (!updateRow(line, *former)) {
            frame::returnToCell(grid(), row, NoCol);
            return false;
        }
        wrote(row, line);
    }
    return true;
}

void frmAMCirculation::gridKeyDown(int key)
{
    auto &g = grid();
    const int row = g.activeRow();
    // Nothing happens while the grid is in its browse state (an Add that opened no row).
    if (!enterOnLastCell(key))
        return;
    const QStringList messages = {u"序号不能为空，请填写完整才可以输入下一行记录"_s,
                                  u"工序不能为空，请填写完整才可以输入下一行记录"_s,
                                  u"工时不能为空，请填写完整才可以输入下一行记录"_s};
    const int cols[] = {NoCol, StepCol, HourCol};
    for (int i = 0; i < 3; ++i)
        if (g.text(row, cols[i]).isEmpty()) {
            say(messages[i]);
            return;
        }
    appendEnteredRow();
    clsMCircul line = lineOf(row);
    line.No = g.text(row, NoCol);
    line.StepCode = g.text(row, StepCol);
    if (source().add(line) == 1) {
        keepShown(row, line);
        return;
    }
    g.setMaxRows(row);
    g.setText(row, NoCol, QString());
    frame::returnToCell(g, row, NoCol);
}

void frmAMCirculation::DeleteClick()
{
    beginDelete();
    auto &g = grid();
    const int row = g.activeRow();
    if (row < 1 || row > g.maxRows()) {
        say(u"请选择需要删除的记录"_s);
        return;
    }
    if (confirm(master().deleteQuestion.arg(g.text(row, NoCol)))) {
        clsMCircul line;
        if (!frame::isNumeric(m_woNo->text()))
            throw qe::ui::StepFailed("类型不匹配");
        line.WoNo = m_woNo->text().toDouble();
        line.No = g.text(row, NoCol);
        line.StepCode = g.text(row, StepCol);
        source().remove(line);
        // The class answers 0 done or refused: the row goes once its line is no longer stored,
        // so a delete the database refused keeps it.
        const bool stillStored =
            qe::db::Connection::ofThread()
                .exec({u"select 1 from T_Mcircul where F_Wono = ? and F_No = ? and F_StepCode = ? "
                       "limit 1"_s,
                       {line.WoNo, line.No, line.StepCode}})
                .next();
        if (!stillStored)
            removeActiveRow();
    }
    dropLoneRowWithoutKey();
    endDelete();
}

} // namespace suiteapp
